#pragma once

#include "platform/di/Roles.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Device {

// Engine parameters set once at launch: log stack traces, the mipmap streaming budget, screen sleep.
class RuntimeParametersSystem final : public Platform::IInitializable {
public:
    static constexpr std::string_view LOG = "RuntimeParametersSystem";

    void Initialize() override;

    void SetLogsOutput();
    void SetMipStreaming();
    void DisableScreenDimming();

private:
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Systems::Device

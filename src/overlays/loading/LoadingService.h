#pragma once

#include <optional>
#include <string>

namespace VMR::Core::Services::Loading {

// The loading overlay. Built by the overlay subsystem.
class LoadingService {
public:
    virtual ~LoadingService() = default;
    // True opens the blocking loading overlay with the message (may be absent); false closes it.
    virtual void EnableBlockingLoading(bool isVisible, const std::optional<std::string>& loadingMsg) = 0;
    virtual void Hide() = 0;
};

}  // namespace VMR::Core::Services::Loading

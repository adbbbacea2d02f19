#pragma once

#include <memory>
#include <optional>
#include <string>

#include "utils/IVerifiableDisposable.h"

namespace VMR::Core::Services::Audio {

enum class AudioLoopTransition { Raw = 0, Fade = 1 };

// The one entry point for sounds; only what the toolkit asks of it so far.
class AudioService {
public:
    virtual ~AudioService() = default;

    // No transition plays a one-shot; the handle stops the sound, absent when nothing plays.
    virtual std::shared_ptr<Utils::IVerifiableDisposable> PlaySound(const std::string& key,
                                                                     std::optional<AudioLoopTransition> transition = std::nullopt,
                                                                     float delay = 0.0f) = 0;
};

}  // namespace VMR::Core::Services::Audio

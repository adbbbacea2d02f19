#pragma once

#include <optional>
#include <string>
#include <utility>

#include "overlays/audio/AudioUiSounds.h"

namespace VMR::Core::Scenes::Context::Toast {

// One toast: its text, already localised, and the sorting order of its canvas, so a caller can put it
// above the overlay it runs in. The sound is carried for callers; the toast layer plays none.
struct ToastModel {
    ToastModel(std::string text, int sortOrder, std::optional<Services::Audio::AudioUiSounds> audioSound = std::nullopt)
        : Text(std::move(text)), CanvasSortOrder(sortOrder), AudioSound(audioSound) {}

    std::string Text;
    int CanvasSortOrder = 0;
    std::optional<Services::Audio::AudioUiSounds> AudioSound;
};

// The direction of a slide.
enum class ToastSlide { SlideIn = 0, SlideOut = 1 };

}  // namespace VMR::Core::Scenes::Context::Toast

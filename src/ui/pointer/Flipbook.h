/*
 * Keeps an image and a list of shared sprites, and offers playback as tasks that the caller can
 * await and cancel. A list set during playback is used from the next run on.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Image;
class Sprite;
}  // namespace VMR::Platform

namespace VMR::Core::UI {

// Plays a list of sprites on an image, frame by frame over a duration, then hides itself.
class Flipbook : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "Flipbook";
    // Replaces a duration of zero or less. It is no lower limit: 0.05 stays 0.05.
    static constexpr float MIN_DURATION = 0.1f;

    Flipbook() = default;
    Flipbook(const Flipbook&) = default;

    void SetImage(Platform::Image* image) { _image = image; }
    void SetFrames(std::vector<std::shared_ptr<Platform::Sprite>> frames) { _frames = std::move(frames); }

    Platform::Task<> PlayAsync(float duration, Platform::CancellationToken token);
    Platform::Task<> PlayWithDelay(float delay, float duration, Platform::CancellationToken token);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override { map.Remap(_image); }

private:
    void Show(const std::shared_ptr<Platform::Sprite>& frame);

    // Remapped in RemapReferences; a handle that yields no image makes Show do nothing.
    Platform::Handle<Platform::Image> _image;
    std::vector<std::shared_ptr<Platform::Sprite>> _frames;
};

}  // namespace VMR::Core::UI

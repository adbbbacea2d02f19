#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class CancellationToken;
class Image;
class Sprite;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes::Reception {

// One side's emote bubble: it grows in, stays a second and shrinks away.
class PlayEmoteReceptionWidget : public Platform::Behaviour {
public:
    static constexpr float GROW_SECONDS = 0.25f;
    static constexpr double STAY_SECONDS = 1.0;

    Platform::Handle<Platform::Image> Artwork;

    PlayEmoteReceptionWidget() = default;
    ~PlayEmoteReceptionWidget() override = default;

    Platform::Task<> ShowAsync(std::shared_ptr<Platform::Sprite> sprite, Platform::CancellationToken token);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
};

// The two bubbles, the player's over the footer's avatar and the opponent's under the header's.
class PlayEmoteReceptionController : public Platform::Behaviour {
public:
    Platform::Handle<PlayEmoteReceptionWidget> Player;
    Platform::Handle<PlayEmoteReceptionWidget> Opponent;

    PlayEmoteReceptionController() = default;
    ~PlayEmoteReceptionController() override = default;

    // Completes once the bubble is gone.
    Platform::Task<> ShowAsync(std::shared_ptr<Platform::Sprite> sprite, bool isPlayer, Platform::CancellationToken token);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes::Reception

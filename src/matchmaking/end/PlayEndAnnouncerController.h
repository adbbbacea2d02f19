/*
 * Declares the banner that announces a duel's outcome. The parts come in through SetParts, and
 * ShowAsync calls Hide first, so the banner can be shown again without a reset by the caller.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/math/AnimationCurve.h"
#include "platform/render/Texture.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Image;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::End {

// The result banner: its background fills in behind the result and reason texts.
class PlayEndAnnouncerController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Image> ResultBackground;
        Platform::Handle<Platform::Text> ResultTxt, ReasonTxt;
        // ShowAsync picks the first for a victory and the second for the other outcomes, a draw
        // included.
        std::shared_ptr<Platform::Sprite> VictorySprite, DefeatSprite;
        // Seconds the fill takes.
        float Duration = 0.5f;
        Platform::AnimationCurve Easing = Platform::AnimationCurve::Linear(0, 0, 1, 1);
    };
    PlayEndAnnouncerController() = default;
    PlayEndAnnouncerController(const PlayEndAnnouncerController&) = default;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // Empties the background's fill; the texts and the sprite stay as they were.
    void Hide();
    Platform::Task<> ShowAsync(bool isVictory, std::string result, std::string reason, Platform::CancellationToken token);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Play::End

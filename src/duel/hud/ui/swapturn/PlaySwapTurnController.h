/*
 * Holds the scene objects, artwork and timing of the turn banner and offers a task that plays it
 * once. A caller sets it up with SetParts and SetLook and then awaits ShowAsync, so it can hold
 * back a second banner until the first has gone. The title and turn bands have separate progress
 * setters and separate easings in the look, so each can move at its own pace.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class CancellationToken;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::UI::SwapTurn {

// The banner that crosses the screen at each turn swap: two bands moving opposite ways, in the colours
// of the side whose turn it is.
class PlaySwapTurnController : public Platform::Behaviour {
public:
    static constexpr float PLAYER_TITLE_OFFSET = 60.0f;
    static constexpr float OPPONENT_TITLE_OFFSET = 40.0f;

    // Handles refer to scene objects without owning them; replacing the parts destroys nothing in
    // the scene.
    struct Parts {
        Platform::Handle<Platform::CanvasGroup> Group;
        Platform::Handle<Platform::RectTransform> Container;
        Platform::Handle<Platform::Text> TitleText;
        Platform::Handle<Platform::Text> TurnText;
        Platform::Handle<Platform::Image> TitleBackground;
        Platform::Handle<Platform::Image> TurnBackground;
    };
    // Shared pointers keep the sprites alive for as long as this look is set. A look left at its
    // defaults has white for both sides and no sprites.
    struct Look {
        std::shared_ptr<Platform::Sprite> PlayerTitleBackground;
        std::shared_ptr<Platform::Sprite> PlayerTurnBackground;
        std::shared_ptr<Platform::Sprite> OpponentTitleBackground;
        std::shared_ptr<Platform::Sprite> OpponentTurnBackground;
        Platform::Color PlayerColor = Platform::Color::White();
        Platform::Color OpponentColor = Platform::Color::White();
        Platform::AnimationCurve TitleEasing;
        Platform::AnimationCurve TurnEasing;
        float Duration = 1.5f;
        float Angle = 0.0f;
    };

    // Replaces the whole set, so a handle left out of the new parts ends up empty and does not
    // keep its former value.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    void SetLook(Look look) { _look = std::move(look); }
    const Parts& GetParts() const { return _parts; }
    const Look& GetLook() const { return _look; }

    // Completes when the banner has left the screen.
    Platform::Task<> ShowAsync(std::string title, std::string turn, bool isPlayersTurn, Platform::CancellationToken token);
    void SetTitleProgress(float progress);
    void SetTurnProgress(float progress);

protected:
    void Awake() override;

private:
    Parts _parts;
    Look _look;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::SwapTurn

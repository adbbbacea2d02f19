/*
 * Declares the widget that shows a participant's attack and plays its skin's frames. The owner
 * first hands over the parts and the parameters, then drives it through setters that take effect
 * at once, except SetTurn, which starts a timed transition. ReadFramesSequenceAsync is the one
 * public call to be awaited, and it makes transitions wait through _isReadingFrames.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Button;
class CancellationTokenSource;
class CancellationToken;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayAttackParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common {

class PlayBumper;

// A participant's end-of-turn attack: its value, its skin's icon and a light that follows whose turn it
// is; the skin's frame sequence plays on the icon before the sword leaves.
class PlayAttackWidget : public Platform::Behaviour {
public:
    static constexpr float TURN_SECONDS = 0.25f;
    static constexpr float FRAME_SECONDS = 1.0f / 32.0f;

    struct Parts {
        Platform::Handle<Platform::CanvasGroup> Group;
        Platform::Handle<PlayBumper> Bumper;
        Platform::Handle<Platform::Button> Button;
        Platform::Handle<Platform::Text> AttackText;
        Platform::Handle<Platform::Image> EnabledBackground;
        Platform::Handle<Platform::Image> EnabledPanel;
        // The widget's methods leave this background and the disabled panel as they were built;
        // the light comes from the alpha of the enabled pair.
        Platform::Handle<Platform::Image> DisabledBackground;
        Platform::Handle<Platform::Image> DisabledPanel;
        Platform::Handle<Platform::Image> EnabledIcon;
        Platform::Handle<Platform::Image> DisabledIcon;
        Platform::Handle<Platform::Text> TitleText;
        Platform::Handle<Platform::RectTransform> AttackSource;
    };

    PlayAttackWidget() = default;
    // Defined in the source file, where the token source behind unique_ptr is a complete type.
    ~PlayAttackWidget() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    // Only the address is kept, so the parameters must outlive the widget.
    void SetParameters(const Root::Parameters::PlayAttackParameters& params) { _params = &params; }

    Platform::Observable<Platform::Unit> ClickEvent() const;
    void SetSkin(std::shared_ptr<Platform::Sprite> enabledIcon, std::shared_ptr<Platform::Sprite> disabledIcon,
                 std::vector<std::shared_ptr<Platform::Sprite>> frames);
    void SetEnabledIcon(std::shared_ptr<Platform::Sprite> icon);
    void SetAttack(int attack);
    void SetTurn(bool isPlayersTurn);
    void SetInteractable(bool isInteractable);
    void SetVisibility(float visibility);
    void Bump();
    Platform::Vector3 GetAttackSourcePosition() const;
    // Completes once the last frame has been held for its time, or at once when the skin has no
    // frames.
    Platform::Task<> ReadFramesSequenceAsync(Platform::CancellationToken token);

    float TurnProgress() const { return _turnProgress; }
    bool IsReadingFrames() const { return _isReadingFrames; }

protected:
    void OnDestroy() override;

private:
    Platform::Task<> TurnAsync(bool isPlayersTurn, Platform::CancellationToken token);
    void ApplyTurnProgress();

    Parts _parts;
    const Root::Parameters::PlayAttackParameters* _params = nullptr;
    // 0 is the opponent's turn and 1 the player's; values between them occur only during a
    // transition or after one that was cut short.
    float _turnProgress = 0.0f;
    bool _isReadingFrames = false;
    std::unique_ptr<Platform::CancellationTokenSource> _turnToken;
    // Sprites in playing order, replaced as a whole by SetSkin.
    std::vector<std::shared_ptr<Platform::Sprite>> _framesSequence;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common

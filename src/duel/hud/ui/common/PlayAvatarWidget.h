/*
 * Declares the portrait widget that shows a participant's health. A caller hands over the scene
 * objects with SetParts and the settings record with SetParameters, then drives the picture
 * through the Set methods and Bump. Work that takes time is declared as private coroutines that
 * each take a cancellation token, while the fill value, the record pointer and three token sources
 * are the state kept between calls.
 */
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Observable.h"
#include "platform/task/Task.h"
#include "ui/pointer/ClickEvent.h"

namespace VMR::Platform {
class CancellationTokenSource;
class CancellationToken;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayAttackParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common {

class PlayBumper;

// A participant's portrait with its health number and two-layer gauge: a loss empties the front at once
// and the back a moment later, flashes the edge and floats the damage.
class PlayAvatarWidget : public Platform::Behaviour {
public:
    // The gauge pictures draw a full gauge at this fill amount.
    static constexpr float MAX_FILL = 0.38f;
    // Fill amounts on screen top out at MAX_FILL, not 1, so a share of health has to be scaled
    // before it is drawn: half health is 0.5 * 0.38 = 0.19.
    static constexpr float FILL_DURATION = 0.25f;
    static constexpr float FILL_DELAY = 0.5f;

    struct Parts {
        Platform::Handle<Platform::CanvasGroup> Group;
        Platform::Handle<PlayBumper> Bumper;
        Platform::Handle<Platform::Image> Avatar;
        Platform::Handle<Platform::CanvasGroup> CrossGroup;
        Platform::Handle<Platform::Image> MainFill;
        Platform::Handle<Platform::Image> SubFill;
        Platform::Handle<Platform::Text> ValueText;
        Platform::Handle<Platform::Text> DamagesText;
        Platform::Handle<Platform::Image> Hit;
        Platform::Handle<Platform::RectTransform> AttackTarget;
        Platform::Handle<Core::UI::Clickable> Clickable;
    };

    PlayAvatarWidget() = default;
    // Defined out of line because CancellationTokenSource is only forward declared here, and
    // destroying a unique_ptr needs the complete type.
    ~PlayAvatarWidget() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    // The record lives in the duel root's container, longer than the widget.
    void SetParameters(const Root::Parameters::PlayAttackParameters& params) { _params = &params; }

    Platform::Observable<Core::UI::ClickEvent> LeftClickEvent() const;
    Platform::Observable<Core::UI::ClickEvent> RightClickEvent() const;

    float Fill() const { return _fill; }
    void SetAvatar(std::shared_ptr<Platform::Sprite> sprite);
    void SetHealth(int health, int maxHealth, int healthDiff);
    void SetVisibility(float visibility);
    void SetCrossVisible(bool isVisible);
    void Bump();
    Platform::Vector3 GetAttackTargetPosition() const;

protected:
    void OnDestroy() override;

private:
    void SetFill(float fill);
    void Damage(int damages);
    // The token is taken by value: a coroutine keeps its own copy of such a parameter, so it stays
    // valid after the caller returns.
    Platform::Task<> FillAsync(float endFill, Platform::CancellationToken token);
    Platform::Task<> SetCrossVisibleAsync(bool isVisible, Platform::CancellationToken token);
    Platform::Task<> DamageAsync(int damages, Platform::CancellationToken token);
    Platform::Task<> HitAsync(Platform::CancellationToken token);

    Parts _parts;
    // Not owned, and null until SetParameters is called.
    const Root::Parameters::PlayAttackParameters* _params = nullptr;
    float _fill = 0.0f;
    // Fill, cross and damage have separate sources, so one can be cancelled without stopping the
    // others.
    std::unique_ptr<Platform::CancellationTokenSource> _fillToken;
    std::unique_ptr<Platform::CancellationTokenSource> _crossToken;
    std::unique_ptr<Platform::CancellationTokenSource> _damagesToken;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common

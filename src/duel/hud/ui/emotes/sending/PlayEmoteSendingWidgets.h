/*
 * Declares the two small building blocks of the emote row: a slot that shows one picture, and the
 * toggle that picks the page. Both turn button presses into a click stream and leave the reaction
 * to their owner. Parts have to be set before Awake, which is where the button is wired.
 */
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Button;
class CancellationToken;
class CancellationTokenSource;
class Image;
class RectTransform;
class Sprite;
template <class T>
class Subject;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common {
class PlayBumper;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes::Sending {

// One slot of the emote row: its picture, hidden while it has none, and a bump on a tap.
class PlayEmoteSendingWidget : public Platform::Behaviour {
public:
    // Each part may be missing; the methods check the handle and then do nothing for it.
    struct Parts {
        Platform::Handle<Platform::Image> Image;
        Platform::Handle<Platform::Button> Button;
        Platform::Handle<Common::PlayBumper> Bumper;
    };

    PlayEmoteSendingWidget();
    // A clone publishes its own clicks.
    PlayEmoteSendingWidget(const PlayEmoteSendingWidget& other);
    ~PlayEmoteSendingWidget() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> ClickEvent() const;
    // A null picture hides the image object and a later one shows it again.
    void Set(std::shared_ptr<Platform::Sprite> emote);
    // The click path only publishes the tap, so the owner has to call this for the bump to be
    // seen.
    void Bump();

protected:
    void Awake() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;
    void OnDestroy() override;

private:
    Parts _parts;
    // Made in both constructors and never replaced, so ClickEvent can be subscribed to before
    // Awake.
    std::unique_ptr<Platform::Subject<Platform::Unit>> _onClick;
    bool _wired = false;
};

// The page toggle: its knob slides to the left for the second page.
class PlayEmoteSendingToggleWidget : public Platform::Behaviour {
public:
    // As long as the manager's flip of the slots; change them together to keep the two in step.
    static constexpr float SLIDE_SECONDS = 0.25f;

    struct Parts {
        Platform::Handle<Platform::Button> Button;
        Platform::Handle<Platform::RectTransform> Dot;
    };

    PlayEmoteSendingToggleWidget();
    PlayEmoteSendingToggleWidget(const PlayEmoteSendingToggleWidget& other);
    ~PlayEmoteSendingToggleWidget() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> ClickEvent() const;
    bool IsToggled() const { return _isToggled; }
    void Toggle() { SetToggled(!_isToggled); }
    void SetToggled(bool isToggled);
    // Moves only the dot; _isToggled stays as it was, so use SetToggled to change the page state.
    Platform::Task<> SetToggledAsync(bool isToggled, Platform::CancellationToken token);

protected:
    void Awake() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;
    void OnDestroy() override;

private:
    Parts _parts;
    std::unique_ptr<Platform::Subject<Platform::Unit>> _onClick;
    // Source for the latest slide, replaced each time SetToggled is called.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    bool _isToggled = false;
    // Guards against adding the button listener twice if Awake runs again.
    bool _wired = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes::Sending

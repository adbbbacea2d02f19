/*
 * Declares a popup view that is injected, given its parts, filled through setters and then shown,
 * one instance serving popup after popup. Construct and SetParts both need to run before Awake,
 * which works on the parts and subscribes to resizes only if the platform service is set. Among
 * the content setters, the warning box comes before the buttons and the reminder box before its
 * action. Hide ends each round and leaves the view ready for new content.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/UiEvent.h"

namespace VMR::Platform {
class Animator;
class Button;
class Image;
class Text;
class RectTransform;
class HorizontalLayoutGroup;
}  // namespace VMR::Platform
namespace VMR::Core::Systems::Device {
class PlatformSystem;
}
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}

namespace VMR::Core::Scenes::Context::Popup::View {

// The popup's view: title, message, cloned buttons, the close control and the two check boxes.
class PopUpUIController : public Platform::Behaviour {
public:
    static constexpr std::string_view GENERIC_TITLE_KEY = "common/popup-generic-title";
    static constexpr float LAYOUT_REBUILD_DELAY = 0.1f;
    // The side inset of the panel when MiddleNormalized is 1; other values scale it in proportion.
    static constexpr float PANEL_INSET = 128.0f;

    // What the editor sets.
    struct Parts {
        Platform::Handle<Platform::Text> TitleTxt;
        Platform::Handle<Platform::Text> MessageTxt;
        Platform::Handle<Platform::HorizontalLayoutGroup> ButtonContainer;
        // A template, as is the emphasized one below: AddButton clones it, and the original stays
        // inactive.
        Platform::Handle<Platform::GameObject> ButtonSecondary;
        Platform::Handle<Platform::GameObject> ButtonEmphasized;
        Platform::Handle<Platform::RectTransform> Container;
        Platform::Handle<Platform::RectTransform> Panel;
        Platform::Handle<Platform::Button> QuitBtn;
        // Runs the same quit action as QuitBtn. When closing is disabled it only stops being
        // interactable, while QuitBtn is switched off altogether.
        Platform::Handle<Platform::Button> BgBtn;
        Platform::Handle<Platform::Animator> Animator;
        Platform::Handle<Platform::GameObject> WarningTitle;
        Platform::Handle<Platform::GameObject> WarningCheck;
        // Whether this object is active is the only record of the warning being ticked; no
        // separate flag is kept. The reminder's tick works the same way.
        Platform::Handle<Platform::GameObject> WarningCheckSprite;
        Platform::Handle<Platform::Button> WarningCheckButton;
        Platform::Handle<Platform::Text> WarningCheckTxt;
        Platform::Handle<Platform::GameObject> ReminderCheck;
        Platform::Handle<Platform::GameObject> ReminderCheckSprite;
        Platform::Handle<Platform::Button> ReminderCheckButton;
        Platform::Handle<Platform::Text> ReminderCheckTxt;
    };

    PopUpUIController() = default;
    // Listeners and subscriptions capture this, so those of a copied view would still act on the
    // first one.
    PopUpUIController(const PopUpUIController&) = delete;
    ~PopUpUIController() override;

    using InjectMethod = Platform::Deps<Systems::Device::PlatformSystem, Services::Instantiation::InstantiationService,
                                        Services::Localization::LocalizationService>;
    void Construct(Systems::Device::PlatformSystem& platform, Services::Instantiation::InstantiationService& instantiation,
                   Services::Localization::LocalizationService& localization);
    void SetParts(Parts parts) { _parts = std::move(parts); }

    // Raised at the end of every hide.
    Platform::Observable<Platform::Unit> HideEvent() const { return _hideEvent.AsObservable(); }

    // A blank title shows the generic localised one.
    void SetTitle(const std::string& title);
    void SetMessage(const std::string& message);
    void HideWarningTitle();
    // With false the text is ignored, and the box loses its label, tick and listeners.
    void SetWarningCheckVisible(bool isVisible, const std::string& text);
    void SetReminderCheckVisible(bool isVisible, const std::string& text);
    // The callback receives true when the click has ticked the box and false when it has cleared
    // it; an empty callback is accepted and ignored.
    void AddReminderBtnAction(std::function<void(bool)> callback);
    void EnableQuitBtn(bool state);
    // Unlike a button's click, a quit click does not call Hide itself, so the action has to close
    // the popup.
    void AddQuitBtnAction(std::function<void()> callback);
    void EnableButtonContainer(bool state);
    // With isCheckNeeded, a click counts only while the warning is ticked. An empty callback makes
    // a button that just closes the popup.
    void AddButton(const std::string& content, std::function<void()> callback, bool isEmphasized, bool isCheckNeeded);
    void Show(bool withAnimatorTrigger);
    // The flag decides only whether the animator plays a part; the content is cleared either way.
    void Hide(bool withAnimatorTrigger);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClickWarningCheck();
    void OnClickReminderCheck();
    void CheckButtonMargins();
    void OnResize();
    static void ResetCheck(Platform::GameObject* root, Platform::GameObject* tick, Platform::Button* area,
                           Platform::Text* label);

    Parts _parts;
    // The three services are borrowed, not owned, and null until Construct; their uses check for
    // that.
    Systems::Device::PlatformSystem* _platform = nullptr;
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
    Services::Localization::LocalizationService* _localization = nullptr;
    // Clones made for the current popup; their number sets the container's margins.
    std::vector<Platform::Handle<Platform::GameObject>> _buttons;
    std::function<void()> _quitAction;
    // Holds ids from QuitBtn alone, valid until the next Hide removes those listeners.
    std::vector<Platform::UiEvent<>::ListenerId> _quitListeners;
    Platform::Subject<Platform::Unit> _hideEvent;
    Platform::Disposable _resizeSub;
    // Covers the delayed layout rebuild, and is renewed by each Show.
    std::unique_ptr<Platform::CancellationTokenSource> _layoutToken;
};

}  // namespace VMR::Core::Scenes::Context::Popup::View

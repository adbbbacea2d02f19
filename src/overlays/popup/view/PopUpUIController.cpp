/*
 * Fills, shows and clears one popup view that is used again and again. A caller sets the texts and
 * check boxes, adds the buttons and the quit action, then calls Show; Hide removes the buttons,
 * the quit action and the ticks so that nothing leaks into the next popup. The warning box has to
 * be set up before the buttons, because each new button looks at it to decide whether it starts
 * locked. Parts are looked up through their handles at each use, and a step whose part is missing
 * is skipped.
 */
#include "overlays/popup/view/PopUpUIController.h"

#include "contracts/helpers/StringUtils.h"
#include "overlays/popup/PopupUtils.h"
#include "platform/di/InstantiationService.h"
#include "platform/render/Animator.h"
#include "platform/task/Tasks.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/LocalizationService.h"
#include "systems/device/PlatformSystem.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/RectTransformExtensions.h"

namespace VMR::Core::Scenes::Context::Popup::View {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;
using Utils::Extensions::RectTransformExtensions;

namespace {

// Takes a handle and not a reference, since the container may be destroyed during the delay.
Task<> RebuildLaterAsync(Handle<RectTransform> container, CancellationToken token) {
    co_await Delay(PopUpUIController::LAYOUT_REBUILD_DELAY, token);
    if (auto* rect = container.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace

PopUpUIController::~PopUpUIController() { CancellationTokenSourceExtensions::CancelAndDispose(_layoutToken); }

void PopUpUIController::Construct(Systems::Device::PlatformSystem& platform,
                                  Services::Instantiation::InstantiationService& instantiation,
                                  Services::Localization::LocalizationService& localization) {
    _platform = &platform;
    _instantiation = &instantiation;
    _localization = &localization;
}

// The two button templates are switched off so that only their clones appear. Hide(false) clears
// the view without touching the animator, but it still raises the hide event, so anyone subscribed
// before Awake hears one although no popup was shown. OnResize is called once directly so that the
// first layout does not wait for a resize event.
void PopUpUIController::Awake() {
    if (auto* secondary = _parts.ButtonSecondary.Get()) secondary->SetActive(false);
    if (auto* emphasized = _parts.ButtonEmphasized.Get()) emphasized->SetActive(false);
    Hide(false);
    OnResize();
    if (_platform) _resizeSub = _platform->ObservableResizeEvent().Subscribe([this](const Unit&) { OnResize(); });
}

void PopUpUIController::OnDestroy() {
    _resizeSub.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_layoutToken);
}

void PopUpUIController::OnResize() {
    if (!_platform) return;
    if (auto* panel = _parts.Panel.Get()) {
        // The same inset goes to both sides: a MiddleNormalized of 0.5 gives 0.5 * 128 = 64 on the
        // left and 64 on the right.
        const float inset = _platform->MiddleNormalized() * PANEL_INSET;
        RectTransformExtensions::SetLeft(*panel, inset);
        RectTransformExtensions::SetRight(*panel, inset);
    }
}

void PopUpUIController::SetTitle(const std::string& title) {
    if (auto* text = _parts.TitleTxt.Get()) {
        const bool blank = Utils::StringUtils::IsBlank(title);
        // With no localization service, a blank title is set as it came.
        text->SetText(blank && _localization ? _localization->Get(GENERIC_TITLE_KEY) : title);
    }
}

void PopUpUIController::SetMessage(const std::string& message) {
    if (auto* text = _parts.MessageTxt.Get()) text->SetText(message);
}

void PopUpUIController::HideWarningTitle() {
    if (auto* heading = _parts.WarningTitle.Get()) heading->SetActive(false);
}

// Dropping every listener of the box also drops the callback added by AddReminderBtnAction, so a
// later popup cannot call an earlier one's callback.
void PopUpUIController::ResetCheck(GameObject* root, GameObject* tick, Button* area, Text* label) {
    if (root) root->SetActive(false);
    if (label) label->SetText("");
    if (tick) tick->SetActive(false);
    if (area) area->OnClick().RemoveAllListeners();
}

void PopUpUIController::SetWarningCheckVisible(bool isVisible, const std::string& text) {
    if (!isVisible) {
        ResetCheck(_parts.WarningCheck.Get(), _parts.WarningCheckSprite.Get(), _parts.WarningCheckButton.Get(),
                   _parts.WarningCheckTxt.Get());
        return;
    }
    if (auto* root = _parts.WarningCheck.Get()) root->SetActive(true);
    if (auto* label = _parts.WarningCheckTxt.Get()) label->SetText(text);
    // Each call with true adds one more listener, and two of them would flip the tick twice on a
    // click. A call with false, which Hide makes, has to come between two showings.
    if (auto* area = _parts.WarningCheckButton.Get()) area->OnClick().AddListener([this] { OnClickWarningCheck(); });
}

void PopUpUIController::SetReminderCheckVisible(bool isVisible, const std::string& text) {
    if (!isVisible) {
        ResetCheck(_parts.ReminderCheck.Get(), _parts.ReminderCheckSprite.Get(), _parts.ReminderCheckButton.Get(),
                   _parts.ReminderCheckTxt.Get());
        return;
    }
    if (auto* root = _parts.ReminderCheck.Get()) root->SetActive(true);
    if (auto* label = _parts.ReminderCheckTxt.Get()) label->SetText(text);
    if (auto* area = _parts.ReminderCheckButton.Get()) area->OnClick().AddListener([this] { OnClickReminderCheck(); });
}

// Call this after SetReminderCheckVisible(true), whose listener flips the tick; added earlier, the
// callback would be handed the state from before the click.
void PopUpUIController::AddReminderBtnAction(std::function<void(bool)> callback) {
    auto* area = _parts.ReminderCheckButton.Get();
    if (!area) return;
    // Runs after the tick listener of the same click, so it reads the new state.
    area->OnClick().AddListener([this, callback = std::move(callback)] {
        if (!callback) return;
        auto* tick = _parts.ReminderCheckSprite.Get();
        callback(tick && tick->ActiveSelf());
    });
}

void PopUpUIController::OnClickWarningCheck() {
    auto* tick = _parts.WarningCheckSprite.Get();
    if (!tick) return;
    tick->SetActive(!tick->ActiveSelf());
    for (const auto& clone : _buttons) {
        // The state is flipped, not set: buttons start locked beside an unticked box, so the first
        // click unlocks them and the second locks them again. This holds only while tick and
        // buttons stay in step, so a button added before the box was shown would be locked by the
        // tick.
        if (auto* button = clone ? clone->GetComponent<Button>() : nullptr) button->SetInteractable(!button->Interactable());
    }
}

void PopUpUIController::OnClickReminderCheck() {
    if (auto* tick = _parts.ReminderCheckSprite.Get()) tick->SetActive(!tick->ActiveSelf());
}

void PopUpUIController::EnableQuitBtn(bool state) {
    if (auto* quit = _parts.QuitBtn.Get()) quit->GetGameObject().SetActive(state);
    if (auto* background = _parts.BgBtn.Get()) background->SetInteractable(state);
}

void PopUpUIController::AddQuitBtnAction(std::function<void()> callback) {
    // The listeners look the action up when clicked, so once Hide has cleared it they do nothing.
    _quitAction = std::move(callback);
    auto run = [this] {
        // Copied: the action hides this view, which clears the kept one.
        if (auto action = _quitAction) action();
    };
    // The id is kept so that Hide can take just this listener off the close button. The background
    // button needs none, as Hide removes all its listeners.
    if (auto* quit = _parts.QuitBtn.Get()) _quitListeners.push_back(quit->OnClick().AddListener(run));
    if (auto* background = _parts.BgBtn.Get()) background->OnClick().AddListener(run);
}

void PopUpUIController::EnableButtonContainer(bool state) {
    if (auto* container = _parts.ButtonContainer.Get()) container->GetGameObject().SetActive(state);
}

void PopUpUIController::AddButton(const std::string& content, std::function<void()> callback, bool isEmphasized,
                                  bool isCheckNeeded) {
    GameObject* original = isEmphasized ? _parts.ButtonEmphasized.Get() : _parts.ButtonSecondary.Get();
    auto* container = _parts.ButtonContainer.Get();
    // Without a template, a container or the instantiation service no button appears, and the
    // callback is dropped.
    if (!original || !container || !_instantiation) return;
    GameObject& clone = _instantiation->Instantiate(*original, &container->GetGameObject().GetTransform());
    // The clone is made from an inactive template, so its label is filled in before it is switched
    // on.
    if (auto* label = clone.GetComponentInChildren<Text>(true)) label->SetText(content);
    clone.SetActive(true);
    if (auto* button = clone.GetComponent<Button>()) {
        button->OnClick().AddListener([this, isCheckNeeded, callback = std::move(callback)] {
            auto* tick = _parts.WarningCheckSprite.Get();
            // A second guard beside the locked state: with the box unticked, the click neither
            // closes the popup nor runs the callback.
            if (isCheckNeeded && !(tick && tick->ActiveSelf())) return;
            // Hidden first, so the callback may open the next popup.
            auto run = callback;
            Hide(true);
            if (run) run();
        });
        // The lock follows the visible warning box, not isCheckNeeded, because a click on the box
        // flips every button alike.
        if (auto* check = _parts.WarningCheck.Get(); check && check->ActiveSelf()) button->SetInteractable(false);
    }
    _buttons.emplace_back(clone);
    CheckButtonMargins();
}

void PopUpUIController::CheckButtonMargins() {
    auto* container = _parts.ButtonContainer.Get();
    if (!container) return;
    const size_t count = _buttons.size();
    // Fewer buttons get wider side margins: none or one gives 240, two give 150, three or more
    // give 100. Each AddButton recomputes this from the new count.
    const int margin = count <= 1 ? 240 : count == 2 ? 150 : 100;
    RectOffset padding = container->Padding();
    padding.Left = margin;
    padding.Right = margin;
    container->SetPadding(padding);
}

void PopUpUIController::Show(bool withAnimatorTrigger) {
    if (withAnimatorTrigger) {
        if (auto* animator = _parts.Animator.Get()) PopupUtils::Show(*animator);
    }
    _layoutToken = CancellationTokenSourceExtensions::Renew(_layoutToken);
    // The rebuild is not awaited, so Show returns at once; the token lets OnDestroy stop it while
    // it is still waiting.
    RebuildLaterAsync(_parts.Container, _layoutToken->Token()).Forget();
}

void PopUpUIController::Hide(bool withAnimatorTrigger) {
    if (withAnimatorTrigger) {
        if (auto* animator = _parts.Animator.Get()) PopupUtils::Hide(*animator);
    }
    if (auto* background = _parts.BgBtn.Get()) background->OnClick().RemoveAllListeners();
    if (auto* quit = _parts.QuitBtn.Get()) {
        for (auto id : _quitListeners) quit->OnClick().RemoveListener(id);
    }
    _quitListeners.clear();
    _quitAction = nullptr;
    for (const auto& clone : _buttons) {
        if (auto* object = clone.Get()) {
            // Out of the layout at once; the object itself goes at the end of the frame.
            object->SetActive(false);
            Platform::Destroy(*object);
        }
    }
    // Emptied so that the next popup's first button is counted as one and gets the margin for one.
    _buttons.clear();
    // This also clears the tick, so the next popup's warning has to be ticked afresh.
    if (_parts.WarningCheck) SetWarningCheckVisible(false, "");
    if (_parts.ReminderCheck) SetReminderCheckVisible(false, "");
    // Raised last, so a subscriber that fills the next popup right away does not have its content
    // wiped by the steps above. After a click on a popup button it comes before that button's
    // callback.
    _hideEvent.OnNext(Unit{});
}

}  // namespace VMR::Core::Scenes::Context::Popup::View

/*
 * Runs the profile editor's options menu and the cosmetics popup with its three pages. The option
 * buttons go through OpenPage and the popup's navigation through SwitchPopup; both hide all pages
 * and then show one with ShowPage. ShowPage also opens the popup if it is still closed, so no
 * caller has to do that first. The open state of the options panel is kept in _optionsAreOpened,
 * which EnableOptionsPanel updates together with the objects.
 */
#include "profile/ui/NewProfileEditionUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/rx/Unit.h"
#include "platform/ui/Button.h"
#include "ui/pointer/MultiToggleSwitch.h"
#include "ui/widgets/OutsideClickDetectionWithEvent.h"
#include "ui/widgets/ToggleSwitch.h"

namespace VMR::Core::Scenes::Transition::Profile::UI {

using namespace Platform;

void NewProfileEditionUIController::Start() {
    // One button both opens and closes the panel, by inverting the stored flag at the time of the
    // click.
    if (auto* open = _parts.OpenOptionsBtn.Get())
        _subscriptions.Add(open->OnClickAsObservable().Subscribe([this](const Unit&) { EnableOptionsPanel(!_optionsAreOpened); }));
    if (auto* outside = _parts.OutsideClickDetection.Get())
        _subscriptions.Add(outside->CloseTargetEvent().Subscribe([this](const Unit&) { EnableOptionsPanel(false); }));
    // The index is captured by value, because the callback outlives this call.
    const auto wire = [this](const Handle<Button>& handle, int index) {
        if (auto* button = handle.Get()) _subscriptions.Add(button->OnClickAsObservable().Subscribe([this, index](const Unit&) { OpenPage(index); }));
    };
    wire(_parts.EditProfileBtn, PROFILE_PAGE);
    wire(_parts.EditBoardBtn, BOARD_PAGE);
    wire(_parts.EditEmotesBtn, EMOTES_PAGE);
    if (auto* toggle = _parts.PrivateProfileSwitch.Get()) {
        // The callback keeps a handle instead of the raw pointer and asks it again on every click,
        // so a switch that is gone by then is skipped.
        Handle<Common::ToggleSwitch> handle(toggle);
        _subscriptions.Add(toggle->ClickEvent().Subscribe([this, handle](const Unit&) {
            auto* shown = handle.Get();
            if (!shown) return;
            // The switch is flipped first, so the event carries the new state: a click while it is
            // off publishes true.
            shown->Toggle();
            _onTogglePrivateSwitch->OnNext(shown->GetIsOn());
        }));
    }
    // The navigation reports the chosen index, which has to follow the same numbering as the page
    // constants.
    if (auto* nav = _parts.CosmeticsNavSwitch.Get())
        _subscriptions.Add(nav->ClickEvent().Subscribe([this](const int& index) { SwitchPopup(index); }));
}

void NewProfileEditionUIController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.OpenOptionsBtn, _parts.OutsideClickDetection, _parts.OptionsContainer, _parts.EditProfileBtn, _parts.EditBoardBtn,
                 _parts.EditEmotesBtn, _parts.PrivateProfileSwitch, _parts.CosmeticsPopup, _parts.ProfileCosmeticsContainer,
                 _parts.BoardCosmeticsContainer, _parts.EmotesCosmeticsContainer, _parts.CosmeticsNavSwitch);
}

// Closes the options panel last, whichever page was asked for. An index that matches none of the
// three leaves all pages hidden and does not open the popup.
void NewProfileEditionUIController::OpenPage(int index) {
    HideAll();
    if (index == PROFILE_PAGE) ShowProfileContainer(true);
    if (index == BOARD_PAGE) ShowBoardContainer(true);
    if (index == EMOTES_PAGE) ShowEmotesContainer(true);
    EnableOptionsPanel(false);
}

// The outside-click detector is active only along with the panel, so it reports no clicks while
// there is nothing to close. The flag is updated even if one of the objects is missing.
void NewProfileEditionUIController::EnableOptionsPanel(bool show) {
    if (auto* options = _parts.OptionsContainer.Get()) options->SetActive(show);
    if (auto* outside = _parts.OutsideClickDetection.Get()) outside->GetGameObject().SetActive(show);
    _optionsAreOpened = show;
}

// Looks at the popup's own active flag, not at that of its parents; a missing popup counts as not
// shown.
bool NewProfileEditionUIController::IsCosmeticsPopupShown() const {
    const auto* popup = _parts.CosmeticsPopup.Get();
    return popup && popup->ActiveSelf();
}

// Publishes on every call, also when the popup already had the requested state.
void NewProfileEditionUIController::ShowGlobalCosmeticsPopup(bool show) {
    if (auto* popup = _parts.CosmeticsPopup.Get()) popup->SetActive(show);
    _onOpenCosmeticPopup->OnNext(show);
}

// Sets the page first and opens the popup only when showing a page while the popup is closed. For
// BOARD_PAGE on a closed popup: the board page goes on, the popup opens, true is published and the
// navigation is focused on BOARD_PAGE. With the popup already open, only the page changes.
void NewProfileEditionUIController::ShowPage(const Handle<GameObject>& page, bool show, int index) {
    if (auto* object = page.Get()) object->SetActive(show);
    if (!show || IsCosmeticsPopupShown()) return;
    // Opened before the focus call, so if focusing leads back into SwitchPopup, ShowPage finds the
    // popup open and stops there.
    ShowGlobalCosmeticsPopup(true);
    if (auto* nav = _parts.CosmeticsNavSwitch.Get()) nav->ForceFocus(index);
}

void NewProfileEditionUIController::ShowProfileContainer(bool show) { ShowPage(_parts.ProfileCosmeticsContainer, show, PROFILE_PAGE); }
void NewProfileEditionUIController::ShowBoardContainer(bool show) { ShowPage(_parts.BoardCosmeticsContainer, show, BOARD_PAGE); }
void NewProfileEditionUIController::ShowEmotesContainer(bool show) { ShowPage(_parts.EmotesCosmeticsContainer, show, EMOTES_PAGE); }

// Passing false makes ShowPage return early, so the pages go off while the popup itself stays as
// it is and no event is published.
void NewProfileEditionUIController::HideAll() {
    ShowEmotesContainer(false);
    ShowBoardContainer(false);
    ShowProfileContainer(false);
}

// Unlike OpenPage, this leaves the options panel alone. Hiding everything first is needed because
// ShowPage does not turn the other pages off.
void NewProfileEditionUIController::SwitchPopup(int index) {
    HideAll();
    if (index == EMOTES_PAGE) ShowEmotesContainer(true);
    if (index == BOARD_PAGE) ShowBoardContainer(true);
    if (index == PROFILE_PAGE) ShowProfileContainer(true);
}

// Brings the switch in line with a known state. This method does not publish
// _onTogglePrivateSwitch itself; that is done in the click callback.
void NewProfileEditionUIController::SetPrivateSwitch(bool isOn) {
    if (auto* toggle = _parts.PrivateProfileSwitch.Get()) toggle->SetIsOn(isOn, true);
}

}  // namespace VMR::Core::Scenes::Transition::Profile::UI

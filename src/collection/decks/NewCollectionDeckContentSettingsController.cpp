/*
 * Wires the settings buttons to the panels and to the subjects others listen to. Handlers only
 * switch containers and push events; the import, delete, copy and duplicate work is left to the
 * subscribers. A failed import comes back through OnImportFailed, and hiding the import popup
 * clears that state again. Handles are resolved at each use and skipped when they give null, so a
 * missing part disables only its own piece.
 */
#include "collection/decks/NewCollectionDeckContentSettingsController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/widgets/OutsideClickDetectionWithEvent.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

using namespace Platform;

namespace DeckSettingsViewHelpers {
void ShowObject(const Handle<GameObject>& object, bool show) {
    if (auto* found = object.Get()) found->SetActive(show);
}
}  // namespace DeckSettingsViewHelpers

using DeckSettingsViewHelpers::ShowObject;

// A button that is missing gets no subscription. The action moves into the handler and lives as
// long as the subscription does; since the actions capture this, _subscriptions has to be disposed
// before the controller is gone.
void NewCollectionDeckContentSettingsController::OnClick(const Handle<Button>& button, std::function<void()> action) {
    if (auto* found = button.Get()) _subscriptions.Add(found->OnClickAsObservable().Subscribe([action = std::move(action)](const Unit&) { action(); }));
}

void NewCollectionDeckContentSettingsController::Start() {
    OnClick(_parts.SettingsBtn, [this] {
        // The toggle reads the container's real state instead of a flag, so it stays right after
        // an outside click or a menu entry has closed the menu. A missing menu counts as closed.
        auto* menu = _parts.SettingsContainer.Get();
        ShowSettingsPanel(!(menu && menu->ActiveSelf()));
    });
    if (auto* detector = _parts.OutsideClickDetector.Get())
        _subscriptions.Add(detector->CloseTargetEvent().Subscribe([this](const Unit&) { ShowSettingsPanel(false); }));
    OnClick(_parts.ChangesAreAlreadyMadeCancelBtn, [this] { ShowChangesAreAlreayMadePopup(false); });
    OnClick(_parts.ChangesAreAlreadyMadeConfirmBtn, [this] {
        // Hidden before the event goes out, so a subscriber that opens the popup again is not
        // overruled.
        ShowChangesAreAlreayMadePopup(false);
        _confirmReplace.OnNext(Unit{});
    });
    // Choosing an entry closes the menu under the popup it opens.
    for (const auto* entry : {&_parts.ImportBtn, &_parts.ExportBtn, &_parts.DuplicateBtn, &_parts.DeleteBtn})
        OnClick(*entry, [this] { ShowSettingsPanel(false); });
    OnClick(_parts.ImportBtn, [this] { ShowImportPopup(true); });
    OnClick(_parts.CancelImportBtn, [this] { ShowImportPopup(false); });
    // The popup stays open here; whoever handles the event closes it or reports a failure.
    OnClick(_parts.ConfirmImportBtn, [this] { _importDeckEvent.OnNext(GetImportString()); });
    if (auto* field = _parts.ImportInputField.Get()) {
        _subscriptions.Add(field->OnSubmit().AsObservable().Subscribe([this](const std::string& text) { _importDeckEvent.OnNext(text); }));
        _subscriptions.Add(field->OnValueChangedAsObservable().Subscribe([this](const std::string& text) { OnImportFieldUpdate(text); }));
        // Brings the confirm button in line with the text already in the field: an empty field
        // starts with it disabled.
        OnImportFieldUpdate(field->GetText());
    }
    OnClick(_parts.DuplicateBtn, [this] {
        ShowExportPopup(false);
        _duplicate.OnNext(Unit{});
    });
    OnClick(_parts.DeleteBtn, [this] { ShowDeletePopup(true); });
    OnClick(_parts.ExportBtn, [this] {
        // The popup is already showing when subscribers hear of it and supply the export text.
        ShowExportPopup(true);
        _openExport.OnNext(Unit{});
    });
    OnClick(_parts.CancelDeleteBtn, [this] { ShowDeletePopup(false); });
    OnClick(_parts.ConfirmDeleteBtn, [this] { _delete.OnNext(Unit{}); });
    OnClick(_parts.CloseExportBtn, [this] { ShowExportPopup(false); });
    OnClick(_parts.CopyExportChainBtn, [this] { _copy.OnNext(Unit{}); });
    // Remembered so that ShowImportMessages can undo the failure colour later.
    if (auto* field = _parts.ImportInputField.Get())
        if (auto* text = field->TextComponent()) _importStringBaseColor = text->GetColor();
}

void NewCollectionDeckContentSettingsController::ShowSettingsPanel(bool show) {
    ShowObject(_parts.SettingsContainer, show);
    // The detector is active only together with the menu, so outside clicks count only while there
    // is something to close.
    if (auto* detector = _parts.OutsideClickDetector.Get()) detector->GetGameObject().SetActive(show);
}

void NewCollectionDeckContentSettingsController::ShowChangesAreAlreayMadePopup(bool show) { ShowObject(_parts.ChangesAreAlreadyMadePopupContainer, show); }

// One flag drives the text colour and both messages, so the base and the error message are not
// shown together.
void NewCollectionDeckContentSettingsController::ShowImportMessages(bool failed) {
    if (auto* field = _parts.ImportInputField.Get())
        if (auto* text = field->TextComponent()) text->SetColor(failed ? _parts.ImportFailStringColor : _importStringBaseColor);
    ShowObject(_parts.ImportBaseMessage, !failed);
    ShowObject(_parts.ImportErrorMessage, failed);
}

void NewCollectionDeckContentSettingsController::ShowImportPopup(bool show) {
    // Subscribers are told before the container switches, and at each call, even if the popup
    // already is in that state.
    _showImportPopup.OnNext(show);
    ShowObject(_parts.ImportContainer, show);
    if (!show) ShowImportMessages(false);
}

std::string NewCollectionDeckContentSettingsController::GetImportString() const {
    auto* field = _parts.ImportInputField.Get();
    return field ? field->GetText() : std::string();
}

// The popup and its text stay, so the player can correct the string and confirm again.
void NewCollectionDeckContentSettingsController::OnImportFailed() { ShowImportMessages(true); }

void NewCollectionDeckContentSettingsController::OnImportFieldUpdate(const std::string& text) {
    if (auto* confirm = _parts.ConfirmImportBtn.Get()) confirm->SetInteractable(!text.empty());
}

void NewCollectionDeckContentSettingsController::ShowExportPopup(bool show) {
    _showExportPopup.OnNext(show);
    ShowObject(_parts.ExportContainer, show);
}

void NewCollectionDeckContentSettingsController::ShowDeletePopup(bool show) {
    _showDeletePopup.OnNext(show);
    ShowObject(_parts.DeleteContainer, show);
}

void NewCollectionDeckContentSettingsController::SetExportStringOnPopup(const std::string& exportString) {
    if (auto* text = _parts.ExportChainText.Get()) text->SetText(exportString);
}

// The value is used directly as the alpha: 0 hides the feedback, 1 shows it fully. It is not
// clamped here.
void NewCollectionDeckContentSettingsController::SetCopiedProgress(float progress) {
    if (auto* group = _parts.CopiedGroup.Get()) group->SetAlpha(progress);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent

/*
 * Declares a behaviour that turns presses on the settings menu into observables and lets its owner
 * switch the popups and fill in their texts. The handles have to be in place through SetParts
 * before Start runs, because Start subscribes to whatever it finds then. The subjects stay private
 * and are handed out as observables, so only the controller itself can raise the events.
 */
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
// Handles to these types need no full definition here; the source file includes the real headers
// before it uses them.
class Button;
class CanvasGroup;
class InputField;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Common::UI {
class OutsideClickDetectionWithEvent;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

// The deck page's settings menu and its popups: import (with its replace confirmation and error state),
// export with the copy button and its "copied" feedback, delete, and the duplicate button.
class NewCollectionDeckContentSettingsController : public Platform::Behaviour {
public:
    // The objects the controller works on. Handles left unset are allowed, as each use tests what
    // it gets.
    struct Parts {
        Platform::Handle<Platform::GameObject> SettingsContainer;
        Platform::Handle<Platform::Button> SettingsBtn, ImportBtn, DeleteBtn, ExportBtn, DuplicateBtn;
        Platform::Handle<Common::UI::OutsideClickDetectionWithEvent> OutsideClickDetector;
        Platform::Handle<Platform::GameObject> ChangesAreAlreadyMadePopupContainer;
        Platform::Handle<Platform::Button> ChangesAreAlreadyMadeCancelBtn, ChangesAreAlreadyMadeConfirmBtn;
        Platform::Handle<Platform::GameObject> ImportContainer;
        Platform::Handle<Platform::InputField> ImportInputField;
        // Default colour for a rejected import string; the owner may put another one in before
        // SetParts.
        Platform::Color ImportFailStringColor{0.93f, 0.35f, 0.30f, 1.0f};
        Platform::Handle<Platform::GameObject> ImportBaseMessage, ImportErrorMessage;
        Platform::Handle<Platform::Button> CancelImportBtn, ConfirmImportBtn;
        Platform::Handle<Platform::GameObject> DeleteContainer;
        Platform::Handle<Platform::Button> CancelDeleteBtn, ConfirmDeleteBtn;
        Platform::Handle<Platform::GameObject> ExportContainer;
        Platform::Handle<Platform::Text> ExportChainText;
        Platform::Handle<Platform::Button> CopyExportChainBtn, CloseExportBtn;
        // Its alpha is what SetCopiedProgress changes.
        Platform::Handle<Platform::CanvasGroup> CopiedGroup;
    };

    NewCollectionDeckContentSettingsController() = default;
    // Handlers capture the address of this object, so a copy would share subscriptions that still
    // point at the first one.
    NewCollectionDeckContentSettingsController(const NewCollectionDeckContentSettingsController&) = delete;
    // Disposes here as well as in OnDestroy, so no handler outlives an instance that is destroyed
    // without that call.
    ~NewCollectionDeckContentSettingsController() override { _subscriptions.Dispose(); }
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    float CopiedAnimationDuration = 1.2f;
    // The curve starts and ends at 0 and holds 1 from 0.25 to 0.75. Fed to SetCopiedProgress, that
    // fades the feedback in, keeps it and fades it out.
    Platform::AnimationCurve CopiedCurve = Platform::AnimationCurve{{0, 0, 0, 6}, {0.25f, 1, 0, 0}, {0.75f, 1, 0, 0}, {1, 0, -4, 0}};

    // Carries the text to import, whether it came from the confirm button or from submitting the
    // field.
    Platform::Observable<std::string> ImportDeckEvent() const { return _importDeckEvent.AsObservable(); }
    // Raised once the confirmation popup has been hidden.
    Platform::Observable<Platform::Unit> ConfirmReplaceCurrentDeckEvent() const { return _confirmReplace.AsObservable(); }
    Platform::Observable<Platform::Unit> DeleteDeckEvent() const { return _delete.AsObservable(); }
    Platform::Observable<Platform::Unit> OpenExportPopupEvent() const { return _openExport.AsObservable(); }
    Platform::Observable<Platform::Unit> CopyDeckExportStringEvent() const { return _copy.AsObservable(); }
    Platform::Observable<Platform::Unit> DuplicateDeckEvent() const { return _duplicate.AsObservable(); }
    // True on showing, false on hiding; the same holds for the export and delete events below.
    Platform::Observable<bool> ShowImportPopupEvent() const { return _showImportPopup.AsObservable(); }
    Platform::Observable<bool> ShowExportPopupEvent() const { return _showExportPopup.AsObservable(); }
    Platform::Observable<bool> ShowDeletePopupEvent() const { return _showDeletePopup.AsObservable(); }

    // Switches the menu together with its outside click detector.
    void ShowSettingsPanel(bool show);
    // Unlike the import, export and delete popups, this one has no event of its own.
    void ShowChangesAreAlreayMadePopup(bool show);
    // Hiding restores the text's colour and the base message; the typed text stays.
    void ShowImportPopup(bool show);
    // Empty when there is no input field.
    std::string GetImportString() const;
    void OnImportFailed();
    // Confirming needs a text.
    void OnImportFieldUpdate(const std::string& text);
    void ShowExportPopup(bool show);
    void ShowDeletePopup(bool show);
    // Sets the text only; showing the popup is a separate call.
    void SetExportStringOnPopup(const std::string& exportString);
    void SetCopiedProgress(float progress);

protected:
    void Start() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    void OnClick(const Platform::Handle<Platform::Button>& button, std::function<void()> action);
    void ShowImportMessages(bool failed);

    Parts _parts;
    // White until Start reads the field's own colour.
    Platform::Color _importStringBaseColor{1, 1, 1, 1};
    Platform::Subject<std::string> _importDeckEvent;
    Platform::Subject<Platform::Unit> _confirmReplace, _delete, _openExport, _copy, _duplicate;
    Platform::Subject<bool> _showImportPopup, _showExportPopup, _showDeletePopup;
    // Holds the subscriptions made in Start, button clicks and field events alike.
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent

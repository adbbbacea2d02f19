/*
 * Turns the manager's requests into changes on the scene's UI parts. Each part is looked up
 * through its handle at the time of the call, and a missing one makes the call do nothing, so a
 * partly built view still works with the same manager.
 */
#include "collection/operations/stack/NewCollectionCardStackUIController.h"

#include "collection/operations/stack/NewCollectionnCardStackPoolContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardStack {

using namespace Platform;

namespace CardStackViewParts {

// Switches the part's whole game object, and with it whatever lies beneath it; an empty handle is
// passed over.
template <class T>
void Show(const Handle<T>& part, bool show) {
    if (T* found = part.Get()) found->GetGameObject().SetActive(show);
}

}  // namespace CardStackViewParts

Observable<Unit> NewCollectionCardStackUIController::ShredEvent() const {
    if (Button* button = _parts.ShredBtn.Get()) return button->OnClickAsObservable();
    // Without a button the caller still gets an observable and can subscribe without a check of
    // its own.
    return Observable<Unit>();
}

void NewCollectionCardStackUIController::SetCanvasVisible(bool visible) { CardStackViewParts::Show(_parts.Canvas, visible); }
void NewCollectionCardStackUIController::EnableLoading(bool state) { CardStackViewParts::Show(_parts.LoadingSpinner, state); }
void NewCollectionCardStackUIController::ShowShredButton(bool show) { CardStackViewParts::Show(_parts.ShredBtn, show); }
void NewCollectionCardStackUIController::ShowNoCardsFount(bool show) { CardStackViewParts::Show(_parts.NoCardsFoundRect, show); }

// Changes only whether the button reacts. It stays visible, and its visibility is set apart from
// this in ShowShredButton.
void NewCollectionCardStackUIController::EnableShred(bool enable) {
    if (Button* button = _parts.ShredBtn.Get()) button->SetInteractable(enable);
}

void NewCollectionCardStackUIController::SetCardCount(const std::string& count) {
    if (Text* text = _parts.CardCount.Get()) text->SetText(count);
}

// Null when no grid was set, so callers check the result before use.
NewCollectionnCardStackPoolContainer* NewCollectionCardStackUIController::Pooler() const { return _parts.Pooler.Get(); }

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardStack

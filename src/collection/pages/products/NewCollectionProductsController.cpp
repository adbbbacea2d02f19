/*
 * Turns plain values from the products manager into changes on the placed UI parts: showing or
 * hiding containers, writing the three counters, and sizing and filling the set's box. SetParts
 * comes first, because it stores the handles the other methods read and saves the counters'
 * starting colours. After that each setter stands alone and skips a part whose handle gives null,
 * so a partly built view still works. Clicks travel the other way, as streams the manager
 * subscribes to.
 */
#include "collection/pages/products/NewCollectionProductsController.h"

#include <string>

#include "collection/pages/products/NewCollectionProductPoolContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/CompositeFormat.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products {

using namespace Platform;

namespace ProductsControllerParts {

// Takes a handle to any component type and switches the whole game object it sits on, so children
// of that object go with it. A null handle is passed over.
template <class T>
void Show(const Handle<T>& part, bool show) {
    if (T* found = part.Get()) found->GetGameObject().SetActive(show);
}

// Without a button the caller still gets a stream object, built by default, so the manager can
// subscribe without checking that the button was placed.
Observable<Unit> Clicks(const Handle<Button>& part) {
    if (Button* found = part.Get()) return found->OnClickAsObservable();
    return Observable<Unit>();
}

// Falls back to opaque white when the text is missing, the same value the colour fields start
// with.
Color ColorOf(const Handle<Text>& text) { return text.Get() ? text.Get()->GetColor() : Color{1, 1, 1, 1}; }

}  // namespace ProductsControllerParts

using ProductsControllerParts::Show;

// Must run before any counter is painted. The own colours are read from the labels as they look
// now; run again after a counter was completed, this would save the completed colour as the
// label's own.
void NewCollectionProductsController::SetParts(Parts parts) {
    _parts = std::move(parts);
    _foilColor = ProductsControllerParts::ColorOf(_parts.FoilCountText);
    _cardsColor = ProductsControllerParts::ColorOf(_parts.CardsCountText);
    _gradeColor = ProductsControllerParts::ColorOf(_parts.GradeCountText);
}

Observable<Unit> NewCollectionProductsController::ToggleFilterEvent() const { return ProductsControllerParts::Clicks(_parts.FilterButton); }
Observable<Unit> NewCollectionProductsController::OpenMissionEvent() const { return ProductsControllerParts::Clicks(_parts.MissionButton); }

void NewCollectionProductsController::EnableCanvas(bool state) { Show(_parts.CanvasContainer, state); }
void NewCollectionProductsController::EnableFlags(bool state) { Show(_parts.FlagContainer, state); }
void NewCollectionProductsController::EnableMissions(bool state) { Show(_parts.MissionContainer, state); }

// Shared by the three counters. With 3 of 10 and tagIncomplete set, the text becomes
// "<color=#ffffff>3</color>/10", so the tag colours the 3 while "/10" takes the label's colour;
// without the flag it is "3/10". At 10 of 10 the plain format is used in either case. 0 of 0 also
// counts as complete.
void NewCollectionProductsController::SetCounter(const Handle<Text>& text, const Handle<RectTransform>& complete, Color ownColor,
                                                 int current, int max, bool tagIncomplete) {
    if (Text* shown = text.Get()) {
        const std::string_view format = tagIncomplete && current < max ? INCOMPLETE_COUNT_FORMAT : COUNT_FORMAT;
        // A format that yields no value leaves the label empty instead of failing.
        shown->SetText(Utils::CompositeFormat::Format(format, {std::to_string(current), std::to_string(max)}).value_or(""));
        shown->SetColor(current == max ? _parts.CompletedColor : ownColor);
    }
    Show(complete, current >= max);
}

void NewCollectionProductsController::SetFoil(int current, int max) {
    SetCounter(_parts.FoilCountText, _parts.FoilComplete, _foilColor, current, max, true);
}
void NewCollectionProductsController::SetCards(int current, int max) {
    SetCounter(_parts.CardsCountText, _parts.CardsComplete, _cardsColor, current, max, true);
}
void NewCollectionProductsController::SetGrade(int current, int max) {
    SetCounter(_parts.GradeCountText, _parts.GradeComplete, _gradeColor, current, max, false);
}

void NewCollectionProductsController::SetNotification(bool enable) { Show(_parts.ClaimableNotification, enable); }

// Changes the height alone and keeps the width the scene gave the box. Which edge moves depends on
// the box's pivot, which the scene puts at the top, so the box grows and shrinks at its lower
// edge.
void NewCollectionProductsController::SetBoxPosition(bool isPrestige) {
    RectTransform* box = _parts.SetContainer.Get();
    if (!box) return;
    box->SetSizeDelta({box->SizeDelta().x, isPrestige ? PRESTIGE_BOX_HEIGHT : BOX_HEIGHT});
}

void NewCollectionProductsController::SetBoxSprite(std::shared_ptr<Sprite> box) {
    if (Image* image = _parts.BoxImage.Get()) image->SetSprite(std::move(box));
}

void NewCollectionProductsController::ShowPrestigeTitle(bool isPrestige) { Show(_parts.PrestigeTextRect, isPrestige); }
void NewCollectionProductsController::EnableLoading(bool state) { Show(_parts.LoadingSpinner, state); }
void NewCollectionProductsController::ShowNoCardsFound(bool show) { Show(_parts.NoCardsFoundRect, show); }

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products

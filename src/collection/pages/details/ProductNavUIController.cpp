/*
 * Gives the tab buttons' clicks as observables and shows or hides what belongs to each tab. It
 * holds no tab state: the Show methods are independent, so the caller must hide the old tab as
 * well as show the new one.
 */
#include "collection/pages/details/ProductNavUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails {

namespace ProductNavParts {

// Works on the part's game object; an unset or gone part is skipped.
void Show(const Platform::Handle<Platform::RectTransform>& part, bool show) {
    if (auto* found = part.Get()) found->GetGameObject().SetActive(show);
}

// Without a button the caller gets a default-constructed Observable, so it needs no check of its
// own.
Platform::Observable<Platform::Unit> Clicks(const Platform::Handle<Platform::Button>& part) {
    if (auto* found = part.Get()) return found->OnClickAsObservable();
    return Platform::Observable<Platform::Unit>();
}

}  // namespace ProductNavParts

Platform::Observable<Platform::Unit> ProductNavUIController::OverviewClicked() const { return ProductNavParts::Clicks(_parts.OverviewButton); }
Platform::Observable<Platform::Unit> ProductNavUIController::SkinClicked() const { return ProductNavParts::Clicks(_parts.SkinButton); }
Platform::Observable<Platform::Unit> ProductNavUIController::LoreClicked() const { return ProductNavParts::Clicks(_parts.LoreButton); }

void ProductNavUIController::ShowOverview(bool show) {
    ProductNavParts::Show(_parts.OverviewContainer, show);
    ProductNavParts::Show(_parts.OverviewHighlight, show);
}
void ProductNavUIController::ShowSkin(bool show) {
    ProductNavParts::Show(_parts.SkinContainer, show);
    ProductNavParts::Show(_parts.SkinHighlight, show);
}
void ProductNavUIController::ShowLore(bool show) {
    ProductNavParts::Show(_parts.LoreContainer, show);
    ProductNavParts::Show(_parts.LoreHighlight, show);
}
// Separate from the tab methods because the container belongs to two tabs and has no highlight.
void ProductNavUIController::ShowShared(bool show) { ProductNavParts::Show(_parts.SharedContainer, show); }

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails

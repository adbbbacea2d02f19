/*
 * Fills the series popup from one model and shows it once its parts are written; a null model
 * hides it and leaves the old contents in place. Button presses leave as observables built from
 * the parts at the time of the call, so SetParts comes first. A missing part is skipped.
 */
#include "shop/popups/NewShopSerieDetailsController.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/localization/LocalizationService.h"
#include "shop/popups/NewShopPityContainerWidget.h"

namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie {

using namespace Platform;

namespace SerieDetailsView {

Observable<Unit> SerieClicksOf(const Handle<Button>& button) {
    if (auto* live = button.Get()) return live->OnClickAsObservable();
    return Observable<Unit>();
}

}  // namespace SerieDetailsView

void NewShopSerieDetailsController::Show(const NewShopSerieDetailsPtr& model) {
    if (!model) {
        SetVisible(false);
        return;
    }
    // The optional list is handed over without a check, so dealing with an absent one is left to
    // the container widget.
    if (auto* foil = _parts.Foil.Get()) foil->SetCards(model->PityFoilCards);
    if (auto* normal = _parts.Normal.Get()) normal->SetCards(model->PityNormalCards);
    // With 12 boosters left, the label reads the translated word followed by ": 12"; before
    // Construct has run, the word is empty and only ": 12" is written.
    if (auto* remaining = _parts.RemainingText.Get())
        remaining->SetText((_localization ? _localization->Get("shop/remaining") : std::string()) + ": " +
                           std::to_string(model->RemainingBoostersCount));
    SetVisible(true);
}

void NewShopSerieDetailsController::SetVisible(bool visible) { GetGameObject().SetActive(visible); }

Observable<Unit> NewShopSerieDetailsController::RefillEvent() const { return SerieDetailsView::SerieClicksOf(_parts.RefillButton); }

Observable<Unit> NewShopSerieDetailsController::InfoEvent() const { return SerieDetailsView::SerieClicksOf(_parts.InfoButton); }

Observable<Unit> NewShopSerieDetailsController::QuitEvent() const {
    return SerieDetailsView::SerieClicksOf(_parts.BackButton).Merge(SerieDetailsView::SerieClicksOf(_parts.BackgroundButton));
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie

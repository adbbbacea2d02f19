/*
 * Fills one page with a set's picture and its card and foil counts, taken from a stats model
 * passed in. Set turns the numbers into text and writes it through the handles in _parts, skipping
 * a handle that gives no object. The handles come from SetParts, so that call has to precede Set
 * for anything to appear.
 */
#include "inventory/result/CollectionProgressWidget.h"

#include "cards/chests/CardChestOpeningStatsModel.h"
#include "contracts/helpers/ColorUtils.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::CollectionProgress {

using namespace Platform;

RectTransform* CollectionProgressWidget::Rect() const { return _parts.Rect.Get(); }

void CollectionProgressWidget::Show(bool visible) { GetGameObject().SetActive(visible); }

std::string CollectionProgressWidget::CountText(int count, int total, Color color) {
    // A full set is written plain: 10 of 10 gives "10/10", while 7 of 10 gets its 7 wrapped in a
    // colour tag. An empty set, 0 of 0, takes the plain path too.
    if (count >= total) return std::to_string(count) + "/" + std::to_string(total);
    // The tag takes the six digits without their "#".
    const std::string hex = Utils::ColorUtils::ToHexa(color, false).substr(1);
    return "<color=#" + hex + ">" + std::to_string(count) + "</color>/" + std::to_string(total);
}

void CollectionProgressWidget::Set(std::shared_ptr<Sprite> box, const Main::Loot::Models::CardChestOpeningStatsModel& model) {
    if (auto* image = _parts.Box.Get()) image->SetSprite(std::move(box));
    auto write = [](const Handle<Text>& handle, const std::string& text) {
        if (auto* label = handle.Get()) label->SetText(text);
    };
    write(_parts.TotalNewCardsCount, model.TotalNewCardsCount);
    write(_parts.PreviousCardCount, CountText(model.CountBefore, model.Total, _parts.WhiteColor));
    // The gain is derived from the two totals: 12 before and 15 after gives "+3", and no change
    // gives "+0".
    write(_parts.NewCardsCount, "+" + std::to_string(model.CountAfter - model.CountBefore));
    write(_parts.FinalCardsCount, CountText(model.CountAfter, model.Total, _parts.GreenColor));
    write(_parts.PreviousFoilCardCount, CountText(model.FoilBefore, model.FoilTotal, _parts.WhiteColor));
    write(_parts.NewFoilCardsCount, "+" + std::to_string(model.FoilAfter - model.FoilBefore));
    write(_parts.FinalFoilCardsCount, CountText(model.FoilAfter, model.FoilTotal, _parts.GreenColor));
}

void CollectionProgressWidget::RemapReferences(const ReferenceMap& map) {
    // A handle added to Parts has to be listed here as well; the two colours are plain values and
    // stay out.
    map.RemapAll(_parts.Rect, _parts.Box, _parts.TotalNewCardsCount, _parts.PreviousCardCount, _parts.NewCardsCount,
                 _parts.FinalCardsCount, _parts.PreviousFoilCardCount, _parts.NewFoilCardsCount, _parts.FinalFoilCardsCount);
}

}  // namespace VMR::Core::Scenes::Transition::CollectionProgress

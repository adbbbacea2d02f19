/*
 * Fills one card of a selection list and switches it between three states: data, skeleton and
 * empty. The methods that enter a state turn the other two containers off, so one replaces another
 * in any order of calls. The selected and swap marks are independent of the state and stay as last
 * set.
 */
#include "cards/display/CardForSelectionUIDisplayer.h"

#include "cards/CardModel.h"
#include "cards/display/CardSprites.h"
#include "cards/display/CardViewHelpers.h"
#include "cards/display/RunesDisplayerUI.h"
#include "platform/engine/ReferenceMap.h"
#include "ui/Clickable.h"

namespace VMR::Core::Services::Cards {

using namespace Platform;
using namespace CardViewHelpers;

void CardForSelectionUIDisplayer::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.DataContainer, _parts.SkeletonContainer, _parts.EmptyContainer, _parts.SelectedContainer, _parts.SwapContainer,
                 _parts.Art, _parts.Border, _parts.Color, _parts.PowerBorder, _parts.Power, _parts.Runes, _parts.Clickable);
}

void CardForSelectionUIDisplayer::DisplaySkeleton() {
    Show(_parts.DataContainer, false);
    Show(_parts.EmptyContainer, false);
    Show(_parts.SkeletonContainer, true);
}

void CardForSelectionUIDisplayer::DisplayEmpty() {
    Show(_parts.DataContainer, false);
    Show(_parts.SkeletonContainer, false);
    Show(_parts.EmptyContainer, true);
}

void CardForSelectionUIDisplayer::EnableSelected(bool enable) { Show(_parts.SelectedContainer, enable); }
void CardForSelectionUIDisplayer::EnableSwap(bool enable) { Show(_parts.SwapContainer, enable); }

void CardForSelectionUIDisplayer::DisplayModel(const CardModelPtr& model, const CardSprites* sprites, const CardMaterials& materials,
                                               bool isFoil, bool isGreyScale) {
    Show(_parts.DataContainer, true);
    Show(_parts.SkeletonContainer, false);
    Show(_parts.EmptyContainer, false);
    // The data container is already on by now, so without a model or sprites the card shows
    // whatever its widgets held before.
    if (!model || !sprites) return;
    Put(_parts.PowerBorder, sprites->PowerBackgroundSprite);
    Write(_parts.Power, std::to_string(model->CurrentPower));
    // The art goes straight into an image, with the materials and flags passed along, as this view
    // has no art displayer.
    PaintArt(_parts.Art, sprites->ArtworkSprite, materials, isFoil, isGreyScale);
    Put(_parts.Border, sprites->BorderSprite);
    Put(_parts.Color, sprites->ElementSprite);
    // The runes view is optional and picks what it needs from the same set of sprites.
    if (auto* runes = _parts.Runes.Get()) runes->Display(sprites);
}

}  // namespace VMR::Core::Services::Cards

/*
 * Fills a rectangular card strip and switches it between three states: card data, skeleton and
 * empty slot. Each display call shows one of the three containers and hides the other two, so the
 * calls can come in any order.
 */
#include "cards/display/RectCardUIDisplayer.h"

#include "cards/CardModel.h"
#include "cards/display/CardSprites.h"
#include "cards/display/CardViewHelpers.h"
#include "platform/engine/ReferenceMap.h"
#include "ui/Clickable.h"

namespace VMR::Core::Services::Cards {

using namespace Platform;
using namespace CardViewHelpers;

void RectCardUIDisplayer::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.DataContainer, _parts.SkeletonContainer, _parts.EmptyContainer, _parts.Art, _parts.Border, _parts.Color,
                 _parts.Leader, _parts.Power, _parts.Clickable);
}

void RectCardUIDisplayer::DisplaySkeleton() {
    Show(_parts.DataContainer, false);
    Show(_parts.EmptyContainer, false);
    Show(_parts.SkeletonContainer, true);
}

void RectCardUIDisplayer::DisplayEmpty(bool isLeader) {
    Show(_parts.DataContainer, false);
    Show(_parts.SkeletonContainer, false);
    Show(_parts.EmptyContainer, true);
    // The leader mark is set only here; DisplayModel and DisplaySkeleton leave it as it was.
    Show(_parts.Leader, isLeader);
}

void RectCardUIDisplayer::DisplayModel(const CardModelPtr& model, const CardSprites* sprites, const CardMaterials& materials, bool isFoil,
                                       bool isGreyScale) {
    Show(_parts.DataContainer, true);
    Show(_parts.SkeletonContainer, false);
    Show(_parts.EmptyContainer, false);
    // The containers are switched before this test, so a call without a model or sprites still
    // leaves the skeleton and shows the data container, with the power text and images of the
    // previous call.
    if (!model || !sprites) return;
    Write(_parts.Power, std::to_string(model->CurrentPower));
    PaintArt(_parts.Art, sprites->ArtworkSprite, materials, isFoil, isGreyScale);
    Put(_parts.Border, sprites->BorderSprite);
    Put(_parts.Color, sprites->ElementSprite);
}

}  // namespace VMR::Core::Services::Cards

/*
 * Draws a small card tile from a card model and its sprites, and switches it to a skeleton or an
 * empty slot. DisplayModel does most of the work: it writes the sprites and power, then uses the
 * tile's own public setters for the lock, deck, rune, rank and grade marks. A caller that wants to
 * override one of those marks must therefore do so after DisplayModel. The selection and swap
 * marks are outside that path and keep their state from card to card.
 */
#include "cards/display/SquareCardUIDisplayer.h"

#include "cards/CardModel.h"
#include "cards/display/CardSprites.h"
#include "cards/display/CardViewHelpers.h"
#include "platform/engine/ReferenceMap.h"
#include "ui/Clickable.h"

namespace VMR::Core::Services::Cards {

using namespace Platform;
using namespace CardViewHelpers;

void SquareCardUIDisplayer::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.DataContainer, _parts.SkeletonContainer, _parts.GradeContainer, _parts.RankContainer, _parts.Selected,
                 _parts.LockedContainer, _parts.UsedInDeckContainer, _parts.RuneContainer, _parts.SwapContainer, _parts.EmptyContainer,
                 _parts.Art, _parts.Border, _parts.PowerBg, _parts.Color, _parts.RuneBg, _parts.TopRightBorder, _parts.GradeIcon,
                 _parts.RankFill, _parts.RarityIcon, _parts.BlockchainStateIcon, _parts.RankValue, _parts.Power, _parts.Clickable);
    // RuneIcon is a vector of handles, so it goes through its own Remap call, apart from the
    // single handles above.
    map.Remap(_parts.RuneIcon);
}

void SquareCardUIDisplayer::DisplaySkeleton() {
    Show(_parts.DataContainer, false);
    Show(_parts.EmptyContainer, false);
    Show(_parts.SkeletonContainer, true);
}

void SquareCardUIDisplayer::DisplayEmpty() {
    Show(_parts.DataContainer, false);
    Show(_parts.SkeletonContainer, false);
    Show(_parts.EmptyContainer, true);
}

void SquareCardUIDisplayer::DisplayModel(const CardModelPtr& model, const CardSprites* sprites, const CardMaterials& materials,
                                         bool isFoil, bool isGreyScale) {
    Show(_parts.DataContainer, true);
    Show(_parts.SkeletonContainer, false);
    // Without a model or sprites the tile still changes from skeleton to data, but its contents
    // and marks stay as the last full call left them.
    if (!model || !sprites) return;
    Write(_parts.Power, std::to_string(model->CurrentPower));
    Put(_parts.PowerBg, sprites->PowerBackgroundSprite);
    PaintArt(_parts.Art, sprites->ArtworkSprite, materials, isFoil, isGreyScale);
    Put(_parts.Border, sprites->BorderSprite);
    Put(_parts.Color, sprites->ElementSprite);
    Put(_parts.TopRightBorder, sprites->GradeContainerSprite);
    Put(_parts.RarityIcon, sprites->RaritySprite);
    // The tile has a single rune background, so it takes the Big container sprite whatever the
    // number of runes.
    Put(_parts.RuneBg, sprites->RunesContainerSprite ? sprites->RunesContainerSprite->Big : nullptr);
    Put(_parts.BlockchainStateIcon, sprites->BlockchainStateSprite);
    Put(_parts.GradeIcon, sprites->GradeSprite);
    // The loop runs over the icons, not the sprites, so icons left over from a card with more
    // runes are hidden. With three icons and two sprites, icons 0 and 1 are shown and icon 2 is
    // hidden; sprites beyond the last icon are ignored.
    for (size_t i = 0; i < _parts.RuneIcon.size(); ++i) {
        const bool shown = sprites->RunesSprites && sprites->RunesSprites->size() > i;
        Show(_parts.RuneIcon[i], shown);
        if (shown) Put(_parts.RuneIcon[i], (*sprites->RunesSprites)[i]);
    }
    ShowIsLocked(model->IsLocked);
    // A locked card is never marked as used in a deck at the same time.
    ShowUsedInDeck(model->IsInDeck && !model->IsLocked);
    // The container follows the runes of the model, whereas the icons inside it follow the loaded
    // rune sprites.
    ShowRune(model->Runes && !model->Runes->empty());
    // Rank and grade exclude each other: a STANDARD card shows its rank gauge, and any other
    // advancement shows the grade, whose icon was already set above.
    if (model->Advancement == DTO::TcgCommon::CardAdvancement::STANDARD) {
        EnableGradeContainer(false);
        EnableRankContainer(true);
        SetRankText(std::to_string(model->Rank));
        SetRankFill(model->Rank, MAX_RANK);
    } else {
        EnableRankContainer(false);
        EnableGradeContainer(true);
    }
}

void SquareCardUIDisplayer::EnableSelected(bool state) { Show(_parts.Selected, state); }
void SquareCardUIDisplayer::EnableSwap(bool state) { Show(_parts.SwapContainer, state); }
void SquareCardUIDisplayer::ShowIsLocked(bool isLocked) { Show(_parts.LockedContainer, isLocked); }
void SquareCardUIDisplayer::ShowUsedInDeck(bool isInDeck) { Show(_parts.UsedInDeckContainer, isInDeck); }
void SquareCardUIDisplayer::ShowRune(bool show) { Show(_parts.RuneContainer, show); }
void SquareCardUIDisplayer::EnableGradeContainer(bool state) { Show(_parts.GradeContainer, state); }
void SquareCardUIDisplayer::EnableRankContainer(bool state) { Show(_parts.RankContainer, state); }
void SquareCardUIDisplayer::SetRankText(const std::string& rank) { Write(_parts.RankValue, rank); }

// Rank 1 is the empty end of the gauge, so both numbers drop by one before dividing. With a
// maximum of 5, rank 3 gives 2 / 4 = 0.5 and rank 5 gives 1. The casts matter, since integer
// division would turn 2 / 4 into 0. A rank above the maximum gives more than 1, as there is no
// upper clamp here.
void SquareCardUIDisplayer::SetRankFill(int rank, int maxRank) {
    auto* fill = _parts.RankFill.Get();
    if (!fill) return;
    // A one-rank gauge would divide by zero; it reads empty.
    const float amount = rank < 2 || maxRank < 2 ? 0.0f : static_cast<float>(rank - 1) / static_cast<float>(maxRank - 1);
    fill->SetFillAmount(amount);
}

}  // namespace VMR::Core::Services::Cards

/*
 * Declares the tile both as an ICardDisplayer and as a set of separate switches for its marks.
 * SetParts comes first, then DisplayModel for the card, then any mark that should differ from what
 * the model says.
 */
#pragma once

#include <string>
#include <vector>

#include "cards/display/ICardDisplayer.h"
#include "platform/engine/Engine.h"

namespace VMR::Platform {
class Image;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
}

namespace VMR::Core::Services::Cards {

// The small square card tile of card selection, deck slots and deck editing.
class SquareCardUIDisplayer : public Platform::Behaviour, public ICardDisplayer {
public:
    // The rank at which the gauge is full; DisplayModel passes it to SetRankFill.
    static constexpr int MAX_RANK = 5;

    struct Parts {
        Platform::Handle<Platform::GameObject> DataContainer, SkeletonContainer, GradeContainer, RankContainer, Selected, LockedContainer,
            UsedInDeckContainer, RuneContainer, SwapContainer, EmptyContainer;
        Platform::Handle<Platform::Image> Art, Border, PowerBg, Color, RuneBg, TopRightBorder, GradeIcon, RankFill, RarityIcon,
            BlockchainStateIcon;
        // The length of this list limits how many runes the tile can show.
        std::vector<Platform::Handle<Platform::Image>> RuneIcon;
        Platform::Handle<Platform::Text> RankValue, Power;
        Platform::Handle<UI::Clickable> Clickable;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    CardDisplayerType Type() const override { return CardDisplayerType::Square; }
    // Null because the tile paints its art straight into the Art image; callers must check for it.
    IArtDisplayer* ArtDisplayer() override { return nullptr; }
    Platform::Transform& DisplayerTransform() override { return GetTransform(); }
    Platform::Object& DisplayerObject() override { return *this; }
    void DisplayModel(const CardModelPtr& model, const CardSprites* sprites, const CardMaterials& materials, bool isFoil,
                      bool isGreyScale) override;
    void DisplaySkeleton() override;

    // Not part of the overrides, so callers need the concrete type.
    void DisplayEmpty();
    // DisplayModel does not touch the selection or swap mark, so whoever reuses a tile for another
    // card has to reset them.
    void EnableSelected(bool state);
    void EnableSwap(bool state);
    // DisplayModel calls this and the setters below with values from the model, which replaces
    // anything set by hand earlier.
    void ShowIsLocked(bool isLocked);
    void ShowUsedInDeck(bool isInDeck);
    void ShowRune(bool show);
    void EnableGradeContainer(bool state);
    void EnableRankContainer(bool state);
    void SetRankText(const std::string& rank);
    void SetRankFill(int rank, int maxRank);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Services::Cards

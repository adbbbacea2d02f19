#pragma once

#include <string>

#include "platform/math/Vector2.h"

namespace VMR::Platform {
class RectTransform;
class Transform;
}  // namespace VMR::Platform

namespace VMR::Core::Services::Cards {

class ArtworkDisplayerUI;
class CardColorWidget;
class CardForSelectionUIDisplayer;
class NewCardUIDisplayer;
class ProductUIDisplayer;
class RectCardUIDisplayer;
class RunesDisplayerUI;
class SquareCardUIDisplayer;
struct CardViewSettings;

// The card views as their editor lays them out, built in code. Every part is a named object, so screens
// and tests reach it by path ("Data/Art/Rotation/ArtContainer/Layers/Layer0"); screens clone a built view.
class CardViewTemplates {
public:
    static constexpr int LAYER_COUNT = 4;
    static constexpr int RUNE_SLOTS = 3;

    // A frame of the given size over an artwork larger than it, which the pivot moves inside.
    static ArtworkDisplayerUI& BuildArtworkDisplayerUI(std::string name, Platform::Transform& parent, Platform::Vector2 position,
                                                       Platform::Vector2 frameSize, Platform::Vector2 artSize,
                                                       const CardViewSettings& settings);
    static RunesDisplayerUI& BuildRunes(std::string name, Platform::Transform& parent, Platform::Vector2 position);
    static NewCardUIDisplayer& BuildNewCard(std::string name, Platform::Transform& parent, const CardViewSettings& settings);
    // A card drawn at that scale as a tile of a grid: its lines of small print, which cannot be read there,
    // are hidden; its power (and its name, when kept) grow to be read at the tile's size.
    static void ShowAsThumbnail(NewCardUIDisplayer& card, float scale, bool keepName);
    // A thumbnail drawn at full size again (a copy grown out of a grid): its small print shows, its name
    // and power take back a full card's sizes and places.
    static void ShowAtFullSize(NewCardUIDisplayer& card);
    static SquareCardUIDisplayer& BuildSquare(std::string name, Platform::Transform& parent);
    static RectCardUIDisplayer& BuildRect(std::string name, Platform::Transform& parent);
    static CardForSelectionUIDisplayer& BuildForSelection(std::string name, Platform::Transform& parent);
    static CardColorWidget& BuildColorWidget(std::string name, Platform::Transform& parent);
    static ProductUIDisplayer& BuildProduct(std::string name, Platform::Transform& parent, const CardViewSettings& settings);
};

}  // namespace VMR::Core::Services::Cards

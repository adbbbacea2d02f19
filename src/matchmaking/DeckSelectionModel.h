/*
 * Carries plain deck data and ready-made pictures from the selection service to the view, so that
 * filling a tile needs no lookup.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "contracts/common/CommonEnums.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Scenes::Transition::DeckSelection::Models {

// One deck as the picker shows it, built from the server's deck record and never changed afterwards.
struct DeckSelectionModel {
    using SpritePtr = std::shared_ptr<Platform::Sprite>;

    DeckSelectionModel(std::string deckUuid, std::string name, int32_t power, std::optional<DTO::TcgCommon::SpecialAttack> blast,
                       std::optional<DTO::TcgCommon::CardElement> element, std::optional<std::string> featuredCardIan,
                       SpritePtr blastIcon, SpritePtr boxIcon, SpritePtr infosBackground)
        : DeckUuid(std::move(deckUuid)),
          Name(std::move(name)),
          Power(power),
          Blast(blast),
          Element(element),
          FeaturedCardIAN(std::move(featuredCardIan)),
          BlastIcon(std::move(blastIcon)),
          BoxIcon(std::move(boxIcon)),
          InfosBackground(std::move(infosBackground)) {}

    // Empty when the deck record has no uuid.
    std::string DeckUuid;
    std::string Name;
    int32_t Power = 0;
    // Unset when the deck has no special attack; otherwise the last one in its list.
    std::optional<DTO::TcgCommon::SpecialAttack> Blast;
    std::optional<DTO::TcgCommon::CardElement> Element;
    // When unset or blank, the tile shows no artwork.
    std::optional<std::string> FeaturedCardIAN;
    // Can be null, as the service looks it up only when the deck has a blast.
    SpritePtr BlastIcon;
    SpritePtr BoxIcon;
    SpritePtr InfosBackground;
};

}  // namespace VMR::Core::Scenes::Transition::DeckSelection::Models

/*
 * Plain data for showing one deck, where copies of the struct share a single showcase card.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/api/records/FGqlDeckSpecialAttack.h"
#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Services::Cards {

// A declaration is enough here, since a shared_ptr member can be declared on an incomplete type.
class CardModel;

// What a deck tile shows of a deck.
struct DeckDisplayModel {
    std::string Uuid;
    std::string Name;
    std::vector<DTO::TcgApi::FGqlDeckSpecialAttack> SpecialAttacks;
    std::shared_ptr<CardModel> ShowcaseCard;
    int32_t Power = 0;
    std::optional<DTO::TcgCommon::CardElement> Element;
};

}  // namespace VMR::Core::Services::Cards

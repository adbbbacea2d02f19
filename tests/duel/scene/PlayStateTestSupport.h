#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "contracts/common/CommonEnums.h"
#include "duel/scene/models/PlayCardModel.h"

namespace VMR::Tests::PlayState {

using CardValue = std::shared_ptr<Core::Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel>;

// A duel card as the mappers make one: a fresh card model with its uuid, element and current power.
inline CardValue MakeCard(const std::string& uuid, std::optional<DTO::TcgCommon::CardElement> element = std::nullopt,
                          int32_t currentPower = 0) {
    auto model = std::make_shared<Core::Services::Cards::CardModel>();
    model->Uuid = uuid;
    model->Element = element;
    model->CurrentPower = currentPower;
    return std::make_shared<Core::Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel>(model);
}

// The uuids of cards in order, "-" for an absent card.
inline std::vector<std::string> Uuids(const std::vector<CardValue>& cards) {
    std::vector<std::string> uuids;
    uuids.reserve(cards.size());
    for (const auto& card : cards) uuids.push_back(card && card->Uuid() ? *card->Uuid() : std::string("-"));
    return uuids;
}

}  // namespace VMR::Tests::PlayState

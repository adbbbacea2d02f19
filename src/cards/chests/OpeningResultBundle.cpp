/*
 * Prepares the result overlay's data along two routes. A chest opening takes two steps, ForOpening
 * when the server accepts it and FillContent once the content has arrived, while a mail recap is
 * complete after ForMailRecap.
 */
#include "cards/chests/OpeningResultBundle.h"

namespace VMR::Core::Scenes::Main::Loot::Models {

std::shared_ptr<OpeningResultBundle> OpeningResultBundle::ForOpening(std::shared_ptr<ChestModel> chest, std::string openingResultUuid) {
    auto bundle = std::make_shared<OpeningResultBundle>();
    if (chest) {
        // The uuid lives in the stash block, so a chest without one gets a default block; an
        // existing block keeps its other values.
        if (!chest->StashData) chest->StashData.emplace();
        chest->StashData->OpeningResultUuid = std::move(openingResultUuid);
    }
    // The move comes last because it empties `chest`. The caller's shared chest model carries the
    // uuid too.
    bundle->Chest = std::move(chest);
    bundle->Rewards.emplace();
    return bundle;
}

void OpeningResultBundle::FillContent(const DTO::TcgApi::FCardChestContentFromOpeningPreview& content,
                                      std::vector<std::shared_ptr<Services::Cards::CardModel>> mappedCards,
                                      std::vector<Services::Cards::NewRewardModelPtr> mergedRewards) {
    Cards = content.Cards.value_or(std::vector<DTO::TcgApi::FGqlCard>{});
    auto& all = AllCardModels.emplace(std::move(mappedCards));
    // Must run before the rewards are moved into the bundle below. With 5 mapped cards and one
    // reward holding 2 cards, the list ends with 7; null rewards and null reward cards are
    // skipped.
    for (const auto& reward : mergedRewards) {
        if (!reward || !reward->CardRewardData) continue;
        for (const auto& card : *reward->CardRewardData)
            if (card.Card) all.push_back(card.Card);
    }
    Rewards = std::move(mergedRewards);
    // Present even without server statistics, so after this call an empty list means none were
    // sent.
    auto& stats = CollectionsStats.emplace();
    if (content.Stats) {
        stats.reserve(content.Stats->size());
        for (const auto& entry : *content.Stats) stats.emplace_back(entry);
    }
}

std::shared_ptr<OpeningResultBundle> OpeningResultBundle::ForMailRecap(std::vector<std::shared_ptr<Services::Cards::CardModel>> cards) {
    auto bundle = std::make_shared<OpeningResultBundle>();
    bundle->Rewards.emplace();
    bundle->AllCardModels = std::move(cards);
    bundle->ShowSummaryOnly = true;
    bundle->CloseButtonKey = std::string(MAIL_CLOSE_BUTTON_KEY);
    return bundle;
}

}  // namespace VMR::Core::Scenes::Main::Loot::Models

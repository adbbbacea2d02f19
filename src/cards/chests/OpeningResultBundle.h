#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/chests/CardChestOpeningStatsModel.h"
#include "cards/chests/ChestModel.h"
#include "cards/rewards/NewRewardModel.h"
#include "contracts/api/records/FCardChestContentFromOpeningPreview.h"
#include "contracts/api/records/FGqlCard.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Scenes::Main::Loot::Models {

// The request data of the opening result overlay. Its creator fills it and hands it to navigation; the
// overlay only reads it from then on. Nothing is validated here.
struct OpeningResultBundle {
    static constexpr std::string_view DEFAULT_CLOSE_BUTTON_KEY = "loot/opening/add-to-collection";

    // With its stash data, the opening the overlay acknowledges when it closes.
    std::shared_ptr<ChestModel> Chest;
    std::optional<std::vector<DTO::TcgApi::FGqlCard>> Cards;
    std::optional<std::vector<Services::Cards::NewRewardModelPtr>> Rewards;
    std::optional<std::vector<std::shared_ptr<Services::Cards::CardModel>>> AllCardModels;
    std::optional<std::vector<CardChestOpeningStatsModel>> CollectionsStats;
    bool ShowSummaryOnly = false;
    std::optional<std::string> CloseButtonKey;

    static constexpr std::string_view MAIL_CLOSE_BUTTON_KEY = "common/close";

    // The chest opening's bundle as soon as the server accepted the opening: the opened chest with the
    // opening's uuid and an empty reward list; the content comes later through FillContent.
    static std::shared_ptr<OpeningResultBundle> ForOpening(std::shared_ptr<ChestModel> chest, std::string openingResultUuid);
    // The opening's content: its cards, the mapped cards followed by the cards of card rewards, the merged
    // bonus rewards and one statistics entry per set, in the server's order.
    void FillContent(const DTO::TcgApi::FCardChestContentFromOpeningPreview& content,
                     std::vector<std::shared_ptr<Services::Cards::CardModel>> mappedCards,
                     std::vector<Services::Cards::NewRewardModelPtr> mergedRewards);
    // A mail's recap: the cards it granted, shown as a summary alone and closed with "common/close".
    static std::shared_ptr<OpeningResultBundle> ForMailRecap(std::vector<std::shared_ptr<Services::Cards::CardModel>> cards);

    // The key of the summary's button: the given one, else the default for an absent or empty key.
    std::string_view CloseButtonKeyOrDefault() const {
        return CloseButtonKey && !CloseButtonKey->empty() ? std::string_view(*CloseButtonKey) : DEFAULT_CLOSE_BUTTON_KEY;
    }
};

}  // namespace VMR::Core::Scenes::Main::Loot::Models

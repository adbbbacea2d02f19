#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collection/operations/FooderCardModel.h"
#include "platform/math/Color.h"

namespace VMR::DTO::TcgApi {
struct FCardCraftDataGradeOdds;
struct FCardCraftPriceData;
}  // namespace VMR::DTO::TcgApi

namespace VMR::Core::Scenes::Main::NewCollection::Merge::Logic {

// What the merge screen decides from a preview, kept apart from the views so each rule reads as a table.
struct MergeRules {
    static constexpr std::string_view EMPTY_COST = "Ø";
    static constexpr Platform::Color PRICE_OK{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Platform::Color PRICE_SHORT{1.0f, 0.61f, 0.61f, 1.0f};

    // "[+15]" when every positive odd gains the same, "[+0 ~ 45]" for a range; empty without a positive
    // odd, so no earlier preview's range stays on screen.
    static std::string PowerGainText(const std::vector<DTO::TcgApi::FCardCraftDataGradeOdds>& odds);
    // The currency part, then the stone part, each only for a known kind and an amount above 0.
    static std::vector<std::string> GetCurrenciesFromPriceData(const DTO::TcgApi::FCardCraftPriceData& price);
    // A cost popup line: the parts one per line, or "Ø" when there are none.
    static std::string CostText(const DTO::TcgApi::FCardCraftPriceData& price);

    struct Action {
        enum class Kind { Nothing, Merge, PowerUpAndAwaken };
        Kind What = Kind::Nothing;
        std::vector<std::string> Uuids;
        // A grade-S copy would be consumed: the player confirms first.
        bool AskFirst = false;
    };
    static Action ActionFor(const std::vector<FooderCardModel>& fooders);

    struct PriceLook {
        std::string_view TitleKey;
        std::string_view FeedbackKey;
        bool Enabled = false;
        bool Interactable = false;
        Platform::Color Color = PRICE_OK;
    };
    static PriceLook LookFor(const std::vector<FooderCardModel>& fooders, bool hasEnoughCurrencies);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::Logic

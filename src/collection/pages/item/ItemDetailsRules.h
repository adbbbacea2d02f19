#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "utils/DateTime.h"
#include "wallet/TokenAmount.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}

// The item page's rules, apart from its scene so they read as tables.
namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails::ItemDetailsRules {

bool CardIsCraftable(const Services::Cards::CardModel& card, bool isLocked);
// Rank 1 is an empty circle, rank 5 a full one.
float RankFill(int rank);
// "#?" while the chain has not numbered the copy.
std::string NumberingLabel(int numbering);
bool ShowsWeb3(const Services::Cards::CardModel& card);
bool ShowsConvert(const Services::Cards::CardModel& card);
bool ShowsShred(const Services::Cards::CardModel& card, bool shredEnabled);
// Whole days and the hours part of `date - now`, both in UTC; a past date gives negative parts.
std::string CountdownText(Utils::DateTime date, Utils::DateTime now, std::string_view dayShort, std::string_view hourShort);
std::string NumberingText(int numbering);
// The portal's inventory page on one asset; the id is server data, encoded so it stays one path segment.
std::string InventoryAddress(std::string_view portalRoot, std::string_view searchTerm, std::string_view nftId);

// One mint preview's price and what the player holds of each part.
struct MintPrice {
    int FreeMints = 0;
    std::string TokenText;
    Services::Blockchain::TokenAmount Token;
    int EternalStones = 0;
    int FreeGems = 0;
};
struct MintHoldings {
    int FreeMints = 0;
    // Absent without a token account read from the chain.
    std::optional<Services::Blockchain::TokenAmount> Tokens;
    int EternalStones = 0;
    int FreeGems = 0;
};
struct MintPriceView {
    std::string Text;
    bool HasEnough = true;
    bool HasToken = false;
};
MintPriceView DescribeMintPrice(const MintPrice& price, const MintHoldings& holdings);
// An integer text with 9 implied decimals; absent for anything else.
std::optional<Services::Blockchain::TokenAmount> TokenFromDeci9(std::string_view text);

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails::ItemDetailsRules

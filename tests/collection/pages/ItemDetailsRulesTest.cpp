/*
 * Checks the rules behind the item details page: which actions a copy allows, how labels and
 * addresses are written, and whether a mint price can be paid. The rules are free functions that
 * get all they need as arguments, the current time included, so no scene, clock or server is
 * involved. Most tests walk a table and print the row's name or values when one fails.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "cards/CardModel.h"
#include "collection/pages/item/ItemDetailsRules.h"
#include "wallet/TokenAmount.h"

namespace {

using namespace VMR;
namespace Rules = Core::Scenes::Main::NewCollection::Branches::ItemDetails::ItemDetailsRules;
using Core::Services::Blockchain::TokenAmount;
using DTO::TcgCommon::BlockchainState;
using DTO::TcgCommon::CardAdvancement;
using DTO::TcgCommon::CardRarity;

// The defaults pass every craft rule except, perhaps, that of the chain state, so a row in the
// tables names only what sets it apart.
Core::Services::Cards::CardModel Card(BlockchainState state, CardRarity rarity = CardRarity::RARE,
                                      CardAdvancement advancement = CardAdvancement::STANDARD, bool craftable = true) {
    Core::Services::Cards::CardModel card;
    card.BlockchainState = state;
    card.Rarity = rarity;
    card.Advancement = advancement;
    card.IsCraftable = craftable;
    return card;
}

// After the three craftable rows at the top, a refused row differs in one point from a craftable
// card, so a failure names the broken rule. The row with the alternative advancement shows that
// combo is refused for itself and not for being other than standard.
TEST(ItemDetailsRulesTest, CraftableOnlyWhenFreeOffChainOrMintedAndNotOfAProtectedRarityOrCombo) {
    struct Case {
        const char* name;
        Core::Services::Cards::CardModel card;
        bool locked;
        bool craftable;
    };
    const Case cases[] = {
        {"not mintable", Card(BlockchainState::NOT_MINTABLE), false, true},
        {"minted", Card(BlockchainState::MINTED), false, true},
        {"pending mint", Card(BlockchainState::PENDING_MINT), false, true},
        {"locked", Card(BlockchainState::NOT_MINTABLE), true, false},
        {"mintable", Card(BlockchainState::MINTABLE), false, false},
        {"frozen", Card(BlockchainState::FROZEN), false, false},
        {"physical", Card(BlockchainState::PHYSICAL), false, false},
        {"exclusive minted", Card(BlockchainState::MINTED, CardRarity::EXCLUSIVE), false, false},
        {"divine", Card(BlockchainState::NOT_MINTABLE, CardRarity::DIVINE), false, false},
        {"unique", Card(BlockchainState::NOT_MINTABLE, CardRarity::UNIQUE), false, false},
        {"combo", Card(BlockchainState::NOT_MINTABLE, CardRarity::RARE, CardAdvancement::COMBO), false, false},
        {"alternative", Card(BlockchainState::NOT_MINTABLE, CardRarity::RARE, CardAdvancement::ALTERNATIVE), false, true},
        {"server says no", Card(BlockchainState::NOT_MINTABLE, CardRarity::RARE, CardAdvancement::STANDARD, false), false, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Rules::CardIsCraftable(c.card, c.locked), c.craftable) << c.name;
}

// The first two rows differ in the season alone: season 3 cannot be converted, season 4 can.
// Divine and unique copies may be converted but not shredded, while an exclusive one that is
// minted may be shredded although it cannot be crafted.
TEST(ItemDetailsRulesTest, ConvertShredAndWeb3BlocksByState) {
    struct Case {
        BlockchainState state;
        int season;
        CardRarity rarity;
        bool convert, shred, web3;
    };
    const Case cases[] = {
        {BlockchainState::MINTABLE, 3, CardRarity::RARE, false, true, false},
        {BlockchainState::MINTABLE, 4, CardRarity::RARE, true, true, false},
        {BlockchainState::NOT_MINTABLE, 4, CardRarity::RARE, true, true, false},
        {BlockchainState::MINTED, 4, CardRarity::EXCLUSIVE, false, true, true},
        {BlockchainState::PENDING_MINT, 4, CardRarity::RARE, false, true, false},
        {BlockchainState::FROZEN, 4, CardRarity::RARE, false, false, true},
        {BlockchainState::PHYSICAL, 4, CardRarity::RARE, false, false, true},
        {BlockchainState::NOT_MINTABLE, 4, CardRarity::DIVINE, true, false, false},
        {BlockchainState::NOT_MINTABLE, 4, CardRarity::UNIQUE, true, false, false},
    };
    for (const auto& c : cases) {
        auto card = Card(c.state, c.rarity);
        card.Season = c.season;
        const std::string label = std::to_string(static_cast<int>(c.state)) + " season " + std::to_string(c.season);
        EXPECT_EQ(Rules::ShowsConvert(card), c.convert) << label;
        EXPECT_EQ(Rules::ShowsShred(card, true), c.shred) << label;
        // With the second argument false, no state or rarity brings the shred button back.
        EXPECT_FALSE(Rules::ShowsShred(card, false)) << label;
        EXPECT_EQ(Rules::ShowsWeb3(card), c.web3) << label;
    }
}

// Ranks 1 to 5 spread evenly over 0 to 1, so rank 3 gives (3 - 1) / 4 = 0.5. A number of zero or
// below is shown as a question mark.
TEST(ItemDetailsRulesTest, RankFillAndNumberingLabels) {
    EXPECT_FLOAT_EQ(Rules::RankFill(1), 0.0f);
    EXPECT_FLOAT_EQ(Rules::RankFill(3), 0.5f);
    EXPECT_FLOAT_EQ(Rules::RankFill(5), 1.0f);
    EXPECT_EQ(Rules::NumberingLabel(0), "#?");
    EXPECT_EQ(Rules::NumberingLabel(-3), "#?");
    EXPECT_EQ(Rules::NumberingLabel(12), "#12");
    EXPECT_EQ(Rules::NumberingText(7), "Numbering: <color=#0DE1F4><b>#7</b></color>");
}

// Both parts are cut toward zero and the minutes dropped. A date 29 hours in the past reads -1d
// -5h, where rounding down would give -2d and 19h.
TEST(ItemDetailsRulesTest, CountdownTakesWholeDaysAndTheHoursPart_NegativeOncePast) {
    using namespace std::chrono;
    const Core::Utils::DateTime now{sys_days{year{2026} / 12 / 29} + hours{10}};
    struct Case {
        Core::Utils::DateTime date;
        const char* text;
    };
    const Case cases[] = {
        {now + days{2} + hours{5} + minutes{59}, "2d 5h"},
        {now + minutes{30}, "0d 0h"},
        {now - days{1} - hours{5}, "-1d -5h"},
        {now - hours{3}, "0d -3h"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rules::CountdownText(c.date, now, "d", "h"), std::string("Numbering: <color=#0DE1F4><b>") + c.text + "</b></color>");
}

// A slash, question mark or hash in the id is percent-encoded, so it cannot start a new segment,
// query or fragment. The search term is encoded too, with a space written as %20.
TEST(ItemDetailsRulesTest, TheInventoryAddressKeepsAnOddNftIdInsideItsSegment) {
    EXPECT_EQ(Rules::InventoryAddress("https://portal.example", "TCG", "nft-42"),
              "https://portal.example/inventory/assets?stacksMode=false&nftType=TCG_CARD&orderBy=NAME_ASC&search=TCG#asset/nft-42/overview");
    EXPECT_EQ(Rules::InventoryAddress("https://portal.example", "a b", "x/../y?z#w&k=v"),
              "https://portal.example/inventory/assets?stacksMode=false&nftType=TCG_CARD&orderBy=NAME_ASC&search=a%20b"
              "#asset/x%2F..%2Fy%3Fz%23w%26k%3Dv/overview");
}

// Parts that are zero are left out and the rest joined in a fixed order. One shortage is enough to
// refuse: the row with all four parts lacks a single vudoru, 8 held against 9. A price of nothing
// gives an empty text and can be paid by anyone.
TEST(ItemDetailsRulesTest, MintPricePartsJoinInOrder_EachJudgedAgainstItsOwnHolding) {
    using Price = Rules::MintPrice;
    using Held = Rules::MintHoldings;
    // The text counts billionths of a token, so 25500000000 is 25.5.
    const TokenAmount price = *Rules::TokenFromDeci9("25500000000");
    struct Case {
        const char* name;
        Price price;
        Held held;
        const char* text;
        bool enough;
        bool token;
    };
    const Case cases[] = {
        {"free mint only, none held", {1, "", {}, 0, 0}, {0, std::nullopt, 0, 0}, "<sprite name=free-mint>1", false, false},
        {"free mint only, one held", {1, "", {}, 0, 0}, {1, std::nullopt, 0, 0}, "<sprite name=free-mint>1", true, false},
        {"token and stones", {0, "25.5", price, 40, 0}, {0, price, 40, 0}, "<sprite name=token>25.5 + <sprite name=eternal-stone>40", true, true},
        {"token without an account", {0, "25.5", price, 0, 0}, {0, std::nullopt, 0, 0}, "<sprite name=token>25.5", false, true},
        {"all four", {2, "25.5", price, 40, 9}, {2, price, 40, 8},
         "<sprite name=free-mint>2 + <sprite name=token>25.5 + <sprite name=eternal-stone>40 + <sprite name=vudoru>9", false, true},
        {"all zero", {0, "0", {}, 0, 0}, {0, std::nullopt, 0, 0}, "", true, false},
    };
    for (const auto& c : cases) {
        const auto view = Rules::DescribeMintPrice(c.price, c.held);
        EXPECT_EQ(view.Text, c.text) << c.name;
        EXPECT_EQ(view.HasEnough, c.enough) << c.name;
        EXPECT_EQ(view.HasToken, c.token) << c.name;
    }
}

// Raw amounts are compared by value across different decimals: 255000000000 at 10 equals
// 25500000000 at 9, both 25.5. At 0 decimals there are only whole tokens, so 25 falls short and 26
// is enough.
TEST(ItemDetailsRulesTest, ABalanceExactlyThePriceIsEnoughUnderItsMintsOwnDecimals) {
    const TokenAmount price = *Rules::TokenFromDeci9("25500000000");
    const Rules::MintPrice mint{0, "25.5", price, 0, 0};
    struct Case {
        uint64_t raw;
        uint8_t decimals;
        bool enough;
    };
    const Case cases[] = {
        {25'500'000'000ULL, 9, true},   {25'499'999'999ULL, 9, false}, {255'000'000'000ULL, 10, true},
        {254'999'999'999ULL, 10, false}, {26ULL, 0, true},              {25ULL, 0, false},
    };
    for (const auto& c : cases) {
        const Rules::MintHoldings held{0, TokenAmount::FromRaw(c.raw, c.decimals), 0, 0};
        // The cast prints the decimals as a number, since a uint8_t is streamed as a character.
        EXPECT_EQ(Rules::DescribeMintPrice(mint, held).HasEnough, c.enough) << c.raw << " at " << int(c.decimals);
    }
    // A sign, a fraction and an empty text are refused with an empty optional. Zero is a valid
    // amount and equals the default one.
    EXPECT_FALSE(Rules::TokenFromDeci9("-5").has_value());
    EXPECT_FALSE(Rules::TokenFromDeci9("1.5").has_value());
    EXPECT_FALSE(Rules::TokenFromDeci9("").has_value());
    EXPECT_EQ(*Rules::TokenFromDeci9("0"), TokenAmount{});
}

}  // namespace

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cards/CollectionNetService.h"
#include "cards/filters/NewCollectionFiltersModel.h"
#include "net/NetworkTestSupport.h"

namespace VMR::Tests::Collection {
namespace {

using namespace VMR::DTO::TcgCommon;
using namespace VMR::Core::Scenes::Main::NewCollection::Filters;
using Api = Core::Services::Cards::CollectionNetService;

// The collection's card queries sent by the real network service to the stand-in's owned collection; each
// answer is checked card by card against the catalogue facts the collection was made with.
class OwnedCollectionQueriesTest : public NetworkTesting::NetworkFixture {
protected:
    OwnedCollectionQueriesTest() {
        // The uuid is the one link between an answered card and its facts, so two owned cards with
        // the same uuid would leave just the later one's facts here.
        for (const auto& owned : _standin.Owned().Cards()) Facts[std::string(owned.Card.at("uuid").as_string())] = owned.Facts.as_object();
    }
    // Fetches a single answer starting at skip, not a walk over the pages; the paging test does
    // that walk itself. A failed request is recorded as a test failure and yields an empty list,
    // so a case that expects no cards cannot pass on an error.
    std::vector<DTO::TcgApi::FGqlCard> All(const NewCollectionFiltersModel& model, int skip = 0, bool ignorePending = false) {
        auto response = Await(Net.GetAllCardsAsync(&model, {}, skip, ignorePending));
        EXPECT_TRUE(response.IsSuccess());
        return response.IsSuccess() ? *response.Data() : std::vector<DTO::TcgApi::FGqlCard>{};
    }
    const boost::json::object& Of(const DTO::TcgApi::FGqlCard& card) { return Facts.at(card.Uuid.value_or("")); }

    Api Net{*_network};
    std::map<std::string, boost::json::object> Facts;
};

NewCollectionFiltersModel With(const std::function<void(NewCollectionFiltersModel&)>& change) {
    NewCollectionFiltersModel model;
    change(model);
    return model;
}

TEST_F(OwnedCollectionQueriesTest, TheOwnedCollectionIsMadeOfEveryKindOfCard) {
    ASSERT_EQ(_standin.Owned().Count(), 5000u);
    // Reading a kind that never occurred adds it with a count of zero, so a missing kind fails the
    // check below under its own name instead of throwing.
    std::map<std::string, int> seen;
    for (const auto& owned : _standin.Owned().Cards()) {
        ++seen["state " + std::string(owned.Card.at("blockchainState").as_string())];
        ++seen[owned.Facts.at("foil").as_bool() ? "foil" : "normal"];
        ++seen["rank " + std::to_string(owned.Facts.at("rank").as_int64())];
        ++seen[owned.Card.at("isLocked").as_bool() ? "locked" : "free"];
        ++seen[std::string(owned.Facts.at("type").as_string())];
    }
    for (const char* kind : {"state NOT_MINTABLE", "state MINTABLE", "state MINTED", "state PENDING_MINT", "state FROZEN", "state PHYSICAL", "foil",
                             "normal", "rank 1", "rank 5", "locked", "free", "BATTLE", "FIELD"})
        EXPECT_GT(seen[kind], 0) << kind;
}

TEST_F(OwnedCollectionQueriesTest, EachFilterFieldKeepsOnlyTheCardsItAsksFor) {
    // Holds is the condition an answered card must meet. Where None is true the answer must be
    // empty, so Holds stays null and is not called.
    struct Case {
        std::string Name;
        NewCollectionFiltersModel Model;
        bool IgnorePending;
        std::function<bool(const boost::json::object&, const DTO::TcgApi::FGqlCard&)> Holds;
        bool None = false;
    };
    // The two NFT cases differ in the ignorePending argument alone: true leaves MINTED cards,
    // false lets PENDING_MINT in as well. The rank case asks for III and V yet expects rank 3
    // alone, although the collection also has rank 5 cards. The field band includes both its ends,
    // 50 and 200, and the name case finds "Warden" from "WARDEN", so letter case must not matter.
    const std::vector<Case> cases = {
        {"element", With([](auto& m) { m.Colors = {CardElement::FIRE, CardElement::WATER}; }), false,
         [](const auto& f, const auto&) { return f.at("element") == "FIRE" || f.at("element") == "WATER"; }},
        {"rarity", With([](auto& m) { m.Rarities = {CardRarity::MYTHIC}; }), false, [](const auto& f, const auto&) { return f.at("rarity") == "MYTHIC"; }},
        {"grade", With([](auto& m) { m.Grades = {CardGrade::S}; }), false, [](const auto& f, const auto&) { return f.at("grade") == "S"; }},
        {"minted only", With([](auto& m) { m.Natures = {NatureType::NFT}; }), true,
         [](const auto&, const auto& c) { return c.BlockchainState == BlockchainState::MINTED; }},
        {"minted and pending", With([](auto& m) { m.Natures = {NatureType::NFT}; }), false,
         [](const auto&, const auto& c) { return c.BlockchainState == BlockchainState::MINTED || c.BlockchainState == BlockchainState::PENDING_MINT; }},
        {"foil", With([](auto& m) { m.Qualities = {QualityType::FOIL}; }), false, [](const auto& f, const auto&) { return f.at("foil") == true; }},
        {"normal", With([](auto& m) { m.Qualities = {QualityType::NORMAL}; }), false, [](const auto& f, const auto&) { return f.at("foil") == false; }},
        {"locked", With([](auto& m) { m.IsLocked = true; }), false, [](const auto&, const auto& c) { return c.IsLocked == true; }},
        {"rank", With([](auto& m) { m.Ranks = {RankType::III, RankType::V}; }), false, [](const auto& f, const auto&) { return f.at("rank") == 3; }},
        {"set", With([](auto& m) { m.Collections = {CollectionType::KORVELL}; }), false,
         [](const auto& f, const auto&) { return f.at("season") == 2 && f.at("set") == 1; }},
        {"field band", With([](auto& m) { m.PowerRanges = {RangeType::FIELD}; }), false,
         [](const auto& f, const auto&) { return f.at("type") == "FIELD" && f.at("power").as_int64() >= 50 && f.at("power").as_int64() <= 200; }},
        {"name", With([](auto& m) { m.CardName = "WARDEN"; }), false,
         [](const auto& f, const auto&) { return std::string(f.at("name").as_string()).find("Warden") != std::string::npos; }},
        {"unowned", With([](auto& m) { m.Possessions = {PossessionType::UNOWNED}; }), false, nullptr, true},
        {"a rune", With([](auto& m) { m.Runes = {ECardRune::LOOT}; }), false, nullptr, true},
        {"battle band", With([](auto& m) { m.PowerRanges = {RangeType::HIGH}; }), false, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto cards = All(c.Model, 0, c.IgnorePending);
        if (c.None) {
            EXPECT_TRUE(cards.empty());
            continue;
        }
        // Without this an empty answer would pass the loop below unnoticed. As an ASSERT it also
        // ends the whole test, so later cases do not run after a failure here.
        ASSERT_FALSE(cards.empty());
        for (const auto& card : cards) ASSERT_TRUE(c.Holds(Of(card), card)) << card.Uuid.value_or("") << " " << card.CatalogId.value_or("");
    }
}

TEST_F(OwnedCollectionQueriesTest, PagesFollowSkipAndTakeInTheSortKeysOrder) {
    const auto byPower = With([](auto& m) {
        m.SortOptions = {{SortOrderDirection::DESC, CardBattleSortName::POWER}, {SortOrderDirection::ASC, CardBattleSortName::NAME}};
    });
    std::vector<DTO::TcgApi::FGqlCard> all;
    // The walk stops at the first page shorter than PAGE_SIZE. If the total were an exact multiple
    // of it, one more request would be made and its empty page would end the loop.
    for (int skip = 0;; skip += Api::PAGE_SIZE) {
        const auto page = All(byPower, skip);
        all.insert(all.end(), page.begin(), page.end());
        if (page.size() < static_cast<size_t>(Api::PAGE_SIZE)) break;
    }
    ASSERT_EQ(all.size(), 5000u);
    for (size_t i = 1; i < all.size(); ++i) {
        const auto& before = Of(all[i - 1]);
        const auto& after = Of(all[i]);
        ASSERT_GE(before.at("power").as_int64(), after.at("power").as_int64()) << i;
        // Names may jump back when the power changes: for powers 90, 90, 80 only the first two
        // names are compared.
        if (before.at("power") == after.at("power")) {
            ASSERT_LE(before.at("name").as_string(), after.at("name").as_string()) << i;
        }
    }
    EXPECT_EQ(All(byPower, 4500).size(), 500u);
    EXPECT_TRUE(All(byPower, 6000).empty());
}

TEST_F(OwnedCollectionQueriesTest, StacksCountTheCopiesTheyGather) {
    const auto fire = With([](auto& m) { m.Colors = {CardElement::FIRE}; });
    const size_t cards = All(fire).size();
    // Both ways of stacking must add up to the same number of fire cards. With variations a stack
    // is told apart by ian and foil, without them by CatalogId.
    for (const bool variations : {false, true}) {
        SCOPED_TRACE(variations);
        int total = 0;
        std::map<std::string, int> keys;
        if (variations) {
            auto stacks = Await(Net.GetCardBattleAllNominalPower(&fire, {}, 0));
            ASSERT_TRUE(stacks.IsSuccess());
            for (const auto& stack : *stacks.Data()) {
                total += stack.Count;
                ++keys[std::string(Of(*stack.Card).at("ian").as_string()) + (Of(*stack.Card).at("foil").as_bool() ? "1" : "0")];
            }
        } else {
            auto stacks = Await(Net.GetCardBattleStackAsync(&fire, false, {}, 0));
            ASSERT_TRUE(stacks.IsSuccess());
            for (const auto& stack : *stacks.Data()) {
                total += stack.Count;
                ++keys[stack.Card->CatalogId.value_or("")];
            }
        }
        // The counts must neither lose nor double a copy, and a key seen twice would mean one
        // stack was split. Five cards in stacks of 3 and 2 give a total of 5 from two keys.
        EXPECT_EQ(static_cast<size_t>(total), cards);
        for (const auto& [key, count] : keys) EXPECT_EQ(count, 1) << key << " is one stack";
        EXPECT_LT(keys.size(), cards) << "copies share a stack";
    }
    const std::string ian(Of(All(fire).front()).at("ian").as_string());
    auto copies = Await(Net.GetCardFindManyByIanAsync(ian, {}, nullptr, 0, false));
    ASSERT_TRUE(copies.IsSuccess());
    ASSERT_GT(copies.Data()->size(), 1u);
    for (const auto& copy : *copies.Data()) EXPECT_EQ(Of(*copy.Card).at("ian").as_string(), ian);
    const auto foil = With([](auto& m) { m.Qualities = {QualityType::FOIL}; m.Collections = {CollectionType::SOLVANE}; });
    auto found = Await(Net.CardFindManyAsync(&foil, {}, 0));
    ASSERT_TRUE(found.IsSuccess() && !found.Data()->empty());
    for (const auto& card : *found.Data()) EXPECT_TRUE(Of(card).at("foil") == true && Of(card).at("season") == 1 && Of(card).at("set") == 1);
}

// A design's made-up copies come from those of its owned ones that its filter keeps: the merge's fodder
// design answers all its 5,000 copies to the merge selection's own filter of plain, unlocked, static copies.
TEST_F(OwnedCollectionQueriesTest, TheFodderDesignsCopiesAllPassTheMergeSelectionsFilter) {
    NewCollectionFiltersModel merge;
    merge.Qualities = {QualityType::NORMAL};
    merge.Natures = {NatureType::STATIC};
    merge.IsLocked = false;
    for (const NewCollectionFiltersModel* filter : std::vector<const NewCollectionFiltersModel*>{nullptr, &merge}) {
        SCOPED_TRACE(filter ? "the merge's filter" : "no filter");
        size_t total = 0;
        // Full pages at skips 0 to 4,000 make 5,000, and the empty one at 5,000 ends the loop. The
        // upper bound of 6,000 stops it even if pages never ran short; seven full pages would then
        // give 7,000 and fail the total.
        for (int skip = 0; skip <= 6000; skip += 1000) {
            auto page = Await(Net.GetCardFindManyByIanAsync("1020110005001", {}, filter, skip, true));
            ASSERT_TRUE(page.IsSuccess());
            total += page.Data()->size();
            if (page.Data()->size() < 1000) break;
        }
        EXPECT_EQ(total, 5000u);
    }
}

}  // namespace
}  // namespace VMR::Tests::Collection

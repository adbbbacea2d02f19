/*
 * Checks how a card filter model is copied and compared, how it is filled from a stored preset,
 * and how it is turned into the two filter inputs that are sent as JSON. After copying and
 * equality, the tests follow the data: preset to model, model to input struct, input struct to
 * text. The builders take the model by pointer, so a case can set just the fields it is about and
 * leave the rest at their defaults. Much of what is pinned down is the difference between an
 * absent value and an empty list, because the two give different documents.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cards/filters/NewCollectionFilterUtils.h"
#include "cards/filters/NewCollectionFiltersModel.h"
#include "utils/json/Json.h"

namespace {

using namespace VMR;
using namespace VMR::DTO::TcgCommon;
using namespace VMR::Core::Scenes::Main::NewCollection::Filters;
namespace Api = DTO::TcgApi;

// The aggregate is filled direction first, although the parameters come name first. The stored
// FCardBattleSortOrder used further down is braced name first, so the two initialisers are not
// interchangeable.
Api::CardBattleSortOrder Sort(CardBattleSortName name, SortOrderDirection direction) { return Api::CardBattleSortOrder{direction, name}; }

TEST(FilterModelTest, CopyOwnsItsListsAndEqualsItsSource) {
    NewCollectionFiltersModel source(std::string("Preset"));
    source.Colors = {CardElement::FIRE};
    source.SetData = Core::Services::Cards::SetDataModel(2, 1, std::vector<int32_t>{7});
    source.SortOptions = {Sort(CardBattleSortName::POWER, SortOrderDirection::DESC)};
    source.IsLocked = true;
    NewCollectionFiltersModel copy(source);
    EXPECT_TRUE(copy.IsEquals(&source));
    // The copy needs lists of its own. If Colors or SortOptions were shared, these two writes
    // would show up in source, whose colour count must stay 1 and whose sort direction must stay
    // DESC.
    copy.Colors.push_back(CardElement::WATER);
    copy.SortOptions[0].Direction = SortOrderDirection::ASC;
    EXPECT_EQ(source.Colors.size(), 1u);
    EXPECT_EQ(source.SortOptions[0].Direction, SortOrderDirection::DESC);
    EXPECT_FALSE(copy.IsEquals(&source));
}

TEST(FilterModelTest, EqualityByMembershipSortKeysAndSearchedFields) {
    // Applies one change to a default model and returns it by value, so a row below states just
    // how it departs from the defaults.
    const auto with = [](auto change) {
        NewCollectionFiltersModel model;
        change(model);
        return model;
    };
    // Left and Right cannot be swapped: Equal is the expected result of calling IsEquals on Left
    // with Right as the argument.
    struct Case {
        std::string Name;
        NewCollectionFiltersModel Left;
        NewCollectionFiltersModel Right;
        bool Equal;
    };
    // The colour rows show that lists with duplicates do not compare symmetrically, because the
    // left entries are looked up on the right. {FIRE, FIRE} against {FIRE, WATER} passes since
    // FIRE is found both times, while {FIRE, WATER} against {FIRE, FIRE} fails since WATER is not
    // found. Sort keys may stand in a different order but must agree in direction. A default
    // CardName is an empty text, so one that has been reset counts as different.
    const std::vector<Case> cases = {
        {"names differ", with([](auto& m) { m.Name = "A"; }), with([](auto& m) { m.Name = "B"; }), true},
        {"fire fire vs fire water", with([](auto& m) { m.Colors = {CardElement::FIRE, CardElement::FIRE}; }),
         with([](auto& m) { m.Colors = {CardElement::FIRE, CardElement::WATER}; }), true},
        {"fire water vs fire fire", with([](auto& m) { m.Colors = {CardElement::FIRE, CardElement::WATER}; }),
         with([](auto& m) { m.Colors = {CardElement::FIRE, CardElement::FIRE}; }), false},
        {"sort keys in any order",
         with([](auto& m) { m.SortOptions = {Sort(CardBattleSortName::POWER, SortOrderDirection::DESC), Sort(CardBattleSortName::NAME, SortOrderDirection::ASC)}; }),
         with([](auto& m) { m.SortOptions = {Sort(CardBattleSortName::NAME, SortOrderDirection::ASC), Sort(CardBattleSortName::POWER, SortOrderDirection::DESC)}; }),
         true},
        {"sort direction", with([](auto& m) { m.SortOptions = {Sort(CardBattleSortName::POWER, SortOrderDirection::DESC)}; }),
         with([](auto& m) { m.SortOptions = {Sort(CardBattleSortName::POWER, SortOrderDirection::ASC)}; }), false},
        {"physical sets take no part", with([](auto& m) { m.SetData = {2, 2, std::vector<int32_t>{1}}; }),
         with([](auto& m) { m.SetData = {2, 2, std::nullopt}; }), true},
        {"season", with([](auto& m) { m.SetData = {2, 2, std::nullopt}; }), with([](auto& m) { m.SetData = {3, 2, std::nullopt}; }), false},
        {"absent name text differs from empty", with([](auto& m) { m.CardName.reset(); }), with([](auto&) {}), false},
        {"lock filter", with([](auto& m) { m.IsLocked = false; }), with([](auto&) {}), false},
        {"ranks", with([](auto& m) { m.Ranks = {RankType::II}; }), with([](auto& m) { m.Ranks = {RankType::III}; }), false},
        {"simple sort takes no part", with([](auto& m) { m.IsSimpleSort = true; }), with([](auto&) {}), true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Left.IsEquals(&c.Right), c.Equal) << c.Name;
    // A null argument gives false, even for a model that is still at its defaults.
    EXPECT_FALSE(NewCollectionFiltersModel().IsEquals(nullptr));
}

TEST(FilterModelTest, StoredPresetsReadBack) {
    Api::FUserExtraCardFilterPreset preset;
    preset.Name = "Mine";
    preset.CardName = "warden";
    preset.FieldPowerRange = std::vector<Api::FCardPowerRange>{{50, 200}};
    // {450, 520} reads back as SMALL and {625, 1000} as HIGH. {100, 300} matches no range and is
    // dropped without an error, so the four stored ranges, counting the field one, become three
    // entries.
    preset.BattlePowerRange = std::vector<Api::FCardPowerRange>{{450, 520}, {625, 1000}, {100, 300}};
    // MINTABLE is enough to read back as STATIC, although the builder sends NOT_MINTABLE along
    // with it. FROZEN adds no further nature.
    preset.BlockchainStates = std::vector<BlockchainState>{BlockchainState::MINTABLE, BlockchainState::FROZEN};
    // {2, 2} gives the collection GREY_SENTRY and also the model's single season and set. {5, 1}
    // adds no collection.
    preset.SeasonAndSets = std::vector<Api::FSeasonAndSet>{{2, 2}, {5, 1}};
    preset.PhysicalSets = std::vector<int32_t>{21};
    preset.Owned = false;
    preset.Foil = true;
    // The stored rank does not reach the model: Ranks is expected to be empty below.
    preset.Rank = 3;
    preset.IsLocked = true;
    preset.Elements = std::vector<CardElement>{CardElement::AIR};
    preset.SortOptions = std::vector<Api::FCardBattleSortOrder>{{CardBattleSortName::POWER, SortOrderDirection::DESC}};

    const NewCollectionFiltersModel model(preset);
    EXPECT_EQ(model.Name, "Mine");
    EXPECT_EQ(model.CardName, "warden");
    // The field range comes first, then the battle ranges in stored order. The extra parentheses
    // keep the commas of the braced list from splitting the macro's arguments.
    EXPECT_EQ(model.PowerRanges, (std::vector<RangeType>{RangeType::FIELD, RangeType::SMALL, RangeType::HIGH}));
    EXPECT_EQ(model.Natures, std::vector<NatureType>{NatureType::STATIC});
    EXPECT_EQ(model.Collections, std::vector<CollectionType>{CollectionType::GREY_SENTRY});
    EXPECT_EQ(model.SetData.Season, 2);
    EXPECT_EQ(model.SetData.Set, 2);
    EXPECT_EQ(model.SetData.PhysicalSets, std::vector<int32_t>{21});
    EXPECT_EQ(model.Possessions, std::vector<PossessionType>{PossessionType::UNOWNED});
    EXPECT_EQ(model.Qualities, std::vector<QualityType>{QualityType::FOIL});
    EXPECT_TRUE(model.Ranks.empty());
    EXPECT_EQ(model.IsLocked, true);
    EXPECT_EQ(model.Colors, std::vector<CardElement>{CardElement::AIR});
    EXPECT_TRUE(model.Runes.empty());
    ASSERT_EQ(model.SortOptions.size(), 1u);
    EXPECT_FALSE(model.IsSimpleSort);

    struct SortCase {
        std::optional<std::vector<Api::FCardBattleSortOrder>> Stored;
        size_t Count;
        bool Simple;
    };
    const Api::FCardBattleSortOrder key{CardBattleSortName::NAME, SortOrderDirection::ASC};
    // The simple sort flag follows from the number of stored keys: none or one gives false, two
    // give true, here even though both keys are the same. The duplicate is kept, so the count is
    // 2.
    for (const SortCase& c : {SortCase{std::nullopt, 0, false}, SortCase{std::vector{key}, 1, false}, SortCase{std::vector{key, key}, 2, true}}) {
        Api::FUserExtraCardFilterPreset sorted;
        sorted.SortOptions = c.Stored;
        const NewCollectionFiltersModel read(sorted);
        EXPECT_EQ(read.SortOptions.size(), c.Count);
        EXPECT_EQ(read.IsSimpleSort, c.Simple);
        // A preset without ownership or sets has to leave these unset instead of falling back to
        // some choice.
        EXPECT_TRUE(read.Possessions.empty());
        EXPECT_FALSE(read.SetData.Season.has_value());
    }
}

TEST(CardQueryBuilderTest, EmptyModelSendsEmptyListsAndNoOptionalValues) {
    const NewCollectionFiltersModel empty;
    const auto filters = NewCollectionFilterUtils::CreateCardFilterFromModel(&empty, false);
    // These lists are sent even when nothing is selected, so the optionals must hold a value, and
    // that value is an empty list.
    for (const bool present : {filters.Elements.has_value(), filters.Runes.has_value(), filters.Rarities.has_value(),
                               filters.Grade.has_value(), filters.Advancement.has_value(), filters.BlockchainStates.has_value()})
        EXPECT_TRUE(present);
    EXPECT_TRUE(filters.Elements->empty());
    EXPECT_TRUE(filters.BlockchainStates->empty());
    // These have to stay absent, because a value here is itself a criterion: false in Owned, for
    // example, is what choosing UNOWNED sends.
    for (const bool present : {filters.Name.has_value(), filters.Foil.has_value(), filters.Owned.has_value(), filters.Rank.has_value(),
                               filters.IsLocked.has_value(), filters.IsUserLocked.has_value(), filters.BattlePowerRange.has_value(),
                               filters.FieldPowerRange.has_value(), filters.SeasonAndSets.has_value(), filters.PhysicalSets.has_value()})
        EXPECT_FALSE(present);
    // Both builders accept a null model and answer with a default-constructed input.
    EXPECT_EQ(NewCollectionFilterUtils::CreateCardFilterFromModel(nullptr, false), Api::CardFilters{});
    EXPECT_EQ(NewCollectionFilterUtils::CreateCardFindManyFilterFromModel(nullptr), Api::CardFindManyFiltersInput{});
}

TEST(CardQueryBuilderTest, EachCriterionOnTheWire) {
    NewCollectionFiltersModel model;
    model.CardName = "imp";
    // Battle ranges keep the model's order, HIGH before SMALL, while FIELD is taken out from
    // between them and goes into a list of its own.
    model.PowerRanges = {RangeType::HIGH, RangeType::FIELD, RangeType::SMALL};
    model.Collections = {CollectionType::VARROW, CollectionType::SOLVANE};
    // A chosen collection takes precedence over the set data, so neither {2, 2} nor the physical
    // set 7 is sent while Collections has entries. Both come back in the second half, once it is
    // cleared.
    model.SetData = {2, 2, std::vector<int32_t>{7}};
    model.Natures = {NatureType::NFT, NatureType::STATIC};
    model.Possessions = {PossessionType::UNOWNED};
    model.Qualities = {QualityType::FOIL};
    model.Ranks = {RankType::III, RankType::V};
    model.IsLocked = false;
    auto filters = NewCollectionFilterUtils::CreateCardFilterFromModel(&model, false);
    EXPECT_EQ(filters.Name, "imp");
    EXPECT_EQ(filters.BattlePowerRange, (std::vector<Api::CardPowerRange>{{.MaxPower = 1000, .MinPower = 625}, {.MaxPower = 520, .MinPower = 450}}));
    EXPECT_EQ(filters.FieldPowerRange, (std::vector<Api::CardPowerRange>{{.MaxPower = 200, .MinPower = 50}}));
    EXPECT_EQ(filters.SeasonAndSets, (std::vector<Api::CardSeasonAndSet>{{3, 1}, {1, 1}}));
    EXPECT_FALSE(filters.PhysicalSets);
    // The natures expand in model order: NFT to MINTED and PENDING_MINT, then STATIC to
    // NOT_MINTABLE and MINTABLE.
    EXPECT_EQ(filters.BlockchainStates, (std::vector<BlockchainState>{BlockchainState::MINTED, BlockchainState::PENDING_MINT,
                                                                      BlockchainState::NOT_MINTABLE, BlockchainState::MINTABLE}));
    // Comparing the optional with false also demands that a value is present.
    // EXPECT_FALSE(filters.Owned), used further down, checks for absence instead, so the two forms
    // must not be exchanged.
    EXPECT_EQ(filters.Owned, false);
    EXPECT_EQ(filters.Foil, true);
    // The input has room for one rank, so {III, V} sends 3, taken from the first entry.
    EXPECT_EQ(filters.Rank, 3);
    // The one lock choice fills both lock fields with the same value.
    EXPECT_EQ(filters.IsLocked, false);
    EXPECT_EQ(filters.IsUserLocked, false);
    // With true as the second argument PENDING_MINT is left out, and the other three states keep
    // their order.
    EXPECT_EQ(NewCollectionFilterUtils::CreateCardFilterFromModel(&model, true).BlockchainStates,
              (std::vector<BlockchainState>{BlockchainState::MINTED, BlockchainState::NOT_MINTABLE, BlockchainState::MINTABLE}));

    model.Collections.clear();
    model.CardName = "";
    // Choosing both sides of a pair restricts nothing, so ownership and foil are left out
    // altogether, just like the emptied name.
    model.Possessions = {PossessionType::OWNED, PossessionType::UNOWNED};
    model.Qualities = {QualityType::NORMAL, QualityType::FOIL};
    filters = NewCollectionFilterUtils::CreateCardFilterFromModel(&model, false);
    EXPECT_FALSE(filters.Name);
    EXPECT_EQ(filters.SeasonAndSets, (std::vector<Api::CardSeasonAndSet>{{2, 2}}));
    EXPECT_EQ(filters.PhysicalSets, std::vector<int32_t>{7});
    EXPECT_FALSE(filters.Owned);
    EXPECT_FALSE(filters.Foil);
    // Two entries count as both sides even when they are equal, so OWNED twice sends no ownership
    // at all.
    model.Possessions = {PossessionType::OWNED, PossessionType::OWNED};
    EXPECT_FALSE(NewCollectionFilterUtils::CreateCardFilterFromModel(&model, false).Owned);
}

TEST(CardQueryBuilderTest, FindManyFilterSendsSetsAndPendingMints) {
    NewCollectionFiltersModel model;
    model.Collections = {CollectionType::KORVELL, CollectionType::GREY_SENTRY};
    model.Natures = {NatureType::NFT};
    model.Qualities = {QualityType::NORMAL};
    // This builder takes no flag, and NFT brings PENDING_MINT along with MINTED.
    auto filters = NewCollectionFilterUtils::CreateCardFindManyFilterFromModel(&model);
    EXPECT_EQ(filters.SeasonAndSets, (std::vector<Api::CardSeasonAndSet>{{2, 1}, {2, 2}}));
    EXPECT_EQ(filters.BlockchainStates, (std::vector<BlockchainState>{BlockchainState::MINTED, BlockchainState::PENDING_MINT}));
    EXPECT_EQ(filters.Foil, false);
    const NewCollectionFiltersModel none;
    filters = NewCollectionFilterUtils::CreateCardFindManyFilterFromModel(&none);
    // Here the sets are an empty list when nothing is chosen, whereas the card filter leaves them
    // absent. The assertion ends the test before the next line dereferences the optional.
    ASSERT_TRUE(filters.SeasonAndSets);
    EXPECT_TRUE(filters.SeasonAndSets->empty());
    EXPECT_FALSE(filters.Foil);
}

// The documents as the server receives them: a field the builder leaves absent is not sent at all, and an
// empty list is sent as one.
TEST(CardQueryBuilderTest, DocumentsOnTheWire) {
    const auto with = [](auto change) {
        NewCollectionFiltersModel model;
        change(model);
        return model;
    };
    struct Case {
        std::string Name;
        NewCollectionFiltersModel Model;
        std::string Full;
        std::string FindMany;
    };
    // Whole strings are compared and their keys stand in alphabetical order, so a change of key
    // order or spacing fails just like a wrong value. In the set row Full lists MINTED alone
    // because the flag is on, while FindMany lists PENDING_MINT too. The advancement key is
    // singular in one document and plural in the other.
    const std::vector<Case> cases = {
        {"empty model", NewCollectionFiltersModel(),
         R"({"advancement":[],"blockchainStates":[],"elements":[],"grade":[],"rarities":[],"runes":[]})",
         R"({"advancements":[],"blockchainStates":[],"seasonAndSets":[]})"},
        {"a set screen's set", with([](auto& m) { m.SetData = {2, 2, std::vector<int32_t>{7}}; m.Natures = {NatureType::NFT}; }),
         R"({"advancement":[],"blockchainStates":["MINTED"],"elements":[],"grade":[],"physicalSets":[7],"rarities":[],"runes":[],"seasonAndSets":[{"season":2,"set":2}]})",
         R"({"advancements":[],"blockchainStates":["MINTED","PENDING_MINT"],"physicalSets":[7],"seasonAndSets":[{"season":2,"set":2}]})"},
        {"every criterion",
         with([](auto& m) {
             m.CardName = "imp";
             m.Colors = {CardElement::FIRE};
             // FIELD is listed twice but yields a single entry in fieldPowerRange, and MEDIUM
             // becomes 525 to 620. The FindMany text has no name, element, power, ownership, rank
             // or lock keys, so those choices appear in Full alone.
             m.PowerRanges = {RangeType::FIELD, RangeType::MEDIUM, RangeType::FIELD};
             m.Collections = {CollectionType::IRON_DUSK};
             m.Possessions = {PossessionType::OWNED};
             m.Qualities = {QualityType::NORMAL};
             m.Ranks = {RankType::V};
             m.IsLocked = true;
         }),

         R"({"advancement":[],"battlePowerRange":[{"maxPower":620,"minPower":525}],"blockchainStates":[],"elements":["FIRE"],"fieldPowerRange":[{"maxPower":200,"minPower":50}],"foil":false,"grade":[],"isLocked":true,"isUserLocked":true,"name":"imp","owned":true,"rank":5,"rarities":[],"runes":[],"seasonAndSets":[{"season":4,"set":1}]})",
         R"({"advancements":[],"blockchainStates":[],"foil":false,"seasonAndSets":[{"season":4,"set":1}]})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Core::Utils::Json::Serialize(NewCollectionFilterUtils::CreateCardFilterFromModel(&c.Model, true)), c.Full) << c.Name;
        EXPECT_EQ(Core::Utils::Json::Serialize(NewCollectionFilterUtils::CreateCardFindManyFilterFromModel(&c.Model)), c.FindMany) << c.Name;
    }
}

}  // namespace

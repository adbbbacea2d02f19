/*
 * Drives the filter hub directly, without any filter screen, and checks what it publishes. The hub
 * keeps one model for each feature and one current feature, and setters such as SetRarities write
 * to the current one. Reading a feature's filters also makes it current, so the order of reads and
 * writes matters throughout these tests. The last test uses the hub held by the collection's root
 * instead of the fixture's own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collection/shell/CollectionWorld.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"

namespace VMR::Tests::Collection {
namespace {

using namespace VMR::DTO::TcgCommon;
using namespace VMR::Core::Scenes::Main::NewCollection::Filters;
using Hub = NewCollectionFiltersService;

// A hub on the shell's own navigation, outside the collection, so a main-scene change leaves it alive.
class FiltersHubTest : public ::testing::Test {
protected:
    void SetUp() override { Service.Initialize(); }
    void TearDown() override {
        // Some handlers refer to locals of a test body that has already ended, so they are
        // detached before the hub is disposed and could publish again.
        for (auto& subscription : Subscriptions) subscription.Dispose();
        Service.Dispose();
    }
    // Every model published for feature, from the subscription on.
    std::vector<Hub::ModelPtr>& Record(FilterRelatedFeature feature) {
        // The feature's number is the index, so it must lie between 0 and 4. The array never
        // moves, so the returned reference stays valid while other features are recorded.
        auto& seen = Published[static_cast<int>(feature)];
        // GetFiltersOf makes the feature current, so calling Record also redirects later setters
        // to it.
        Subscriptions.push_back(Service.GetFiltersOf(feature).Subscribe([&seen](const Hub::ModelPtr& model) { seen.push_back(model); }));
        return seen;
    }

    // Declaration order matters here: the world is built on the loop and the hub on the world's
    // navigation, and they are destroyed in reverse.
    Platform::TestLoop Loop;
    CollectionWorld World{Loop};
    Hub Service{World.Nav()};
    std::vector<Hub::ModelPtr> Published[5];
    std::vector<Platform::Disposable> Subscriptions;
};

TEST_F(FiltersHubTest, ReadingOrApplyingAFeatureMakesItCurrent) {
    auto& stack = Record(FilterRelatedFeature::CARD_STACK);
    ASSERT_EQ(stack.size(), 1u) << "a subscriber gets the current model at once";
    Service.SetCurrentFeature(FilterRelatedFeature::GLOBAL_LIST);
    // The result is dropped on purpose: the read alone moves the current feature from GLOBAL_LIST
    // back to CARD_STACK, where the rarities below then land.
    Service.GetFiltersOf(FilterRelatedFeature::CARD_STACK);
    Service.SetRarities({CardRarity::RARE});
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack.back()->Rarities, std::vector<CardRarity>{CardRarity::RARE});
    EXPECT_TRUE(Service.GetFiltersOf(FilterRelatedFeature::GLOBAL_LIST).Value()->Rarities.empty());

    NewCollectionFiltersModel model;
    model.Colors = {CardElement::AIR};
    Service.ApplyTo(&model, FilterRelatedFeature::DECK_EDITION);
    EXPECT_EQ(Service.CurrentFeature(), FilterRelatedFeature::DECK_EDITION);
    EXPECT_EQ(Service.CurrentFilters()->Colors, std::vector<CardElement>{CardElement::AIR});
    EXPECT_NE(Service.CurrentFilters().get(), &model) << "the hub publishes a copy of its own";
    // A null model is ignored completely: the current feature does not even switch to CARD_STACK.
    Service.ApplyTo(nullptr, FilterRelatedFeature::CARD_STACK);
    EXPECT_EQ(Service.CurrentFeature(), FilterRelatedFeature::DECK_EDITION);
}

TEST_F(FiltersHubTest, EveryChangeAndResetPublishesEvenWhenEqual) {
    auto& global = Record(FilterRelatedFeature::GLOBAL_LIST);
    Service.SetElements({CardElement::FIRE});
    Service.SetElements({CardElement::FIRE});
    // One model arrives on subscribing and one for each of the two equal calls, which makes three;
    // the two resets below bring it to five.
    ASSERT_EQ(global.size(), 3u);
    EXPECT_TRUE(global[1]->IsEquals(global[2].get()));
    Service.ResetFilterOf(FilterRelatedFeature::GLOBAL_LIST);
    Service.ResetFilterOf(FilterRelatedFeature::GLOBAL_LIST);
    ASSERT_EQ(global.size(), 5u);
    EXPECT_TRUE(global.back()->Colors.empty());
    EXPECT_TRUE(global.back()->IsEquals(std::make_shared<NewCollectionFiltersModel>().get()));
}

TEST_F(FiltersHubTest, AnOptionTakesOutTheFirstOccurrenceOfEachForbiddenValueButNeverRanks) {
    NewCollectionFilterOption option;
    option.ElementsNotAllowed = std::vector<CardElement>{CardElement::FIRE};
    // Each entry in a forbidden list removes one occurrence. FIRE is listed once and removes one
    // of two, while FOIL is listed twice and removes both.
    option.QualitiesNotAllowed = std::vector<QualityType>{QualityType::FOIL, QualityType::FOIL};
    option.RanksNotAllowed = std::vector<int>{2};
    // Both rank settings are filled in to show that neither one touches the model's ranks.
    option.DisableRanks = true;
    Service.SetOption(option);
    NewCollectionFiltersModel model;
    model.Colors = {CardElement::FIRE, CardElement::WATER, CardElement::FIRE};
    model.Qualities = {QualityType::FOIL, QualityType::NORMAL, QualityType::FOIL};
    model.Ranks = {RankType::II, RankType::III};
    model.Natures = {NatureType::NFT};
    Service.ApplyTo(&model, FilterRelatedFeature::PRODUCT_LIST);
    const auto published = Service.CurrentFilters();
    // FIRE, WATER, FIRE loses its first FIRE and keeps the order of the rest, leaving WATER, FIRE.
    EXPECT_EQ(published->Colors, (std::vector<CardElement>{CardElement::WATER, CardElement::FIRE}));
    EXPECT_EQ(published->Qualities, std::vector<QualityType>{QualityType::NORMAL});
    EXPECT_EQ(published->Ranks, (std::vector<RankType>{RankType::II, RankType::III}));
    EXPECT_EQ(published->Natures, std::vector<NatureType>{NatureType::NFT});
    EXPECT_EQ(model.Colors.size(), 3u) << "the caller's model is not edited";

    // Without an option the copy is whole; without a model it is empty.
    EXPECT_TRUE(Hub::CreateNewFilter(&model, std::nullopt)->IsEquals(&model));
    // With no model the option has nothing to filter, and the result is an empty model rather than
    // null.
    EXPECT_TRUE(Hub::CreateNewFilter(nullptr, option)->IsEquals(std::make_shared<NewCollectionFiltersModel>().get()));

    // A new option publishes an empty model for the current feature.
    auto& product = Record(FilterRelatedFeature::PRODUCT_LIST);
    Service.SetNewFilter(std::nullopt);
    // The first entry is the model held when Record subscribed, the second is the empty one that
    // SetNewFilter published.
    ASSERT_EQ(product.size(), 2u);
    EXPECT_TRUE(product.back()->Colors.empty());
    EXPECT_FALSE(Service.Option());
}

TEST_F(FiltersHubTest, PanelRequestsPublishAsPropertiesOrAsEvents) {
    std::vector<FilterShortcutPreset> shortcuts;
    std::vector<CardRarity> sprites;
    std::vector<Hub::RarityTable> rarities;
    Subscriptions.push_back(Service.ShortcutPresetRequested().Subscribe([&](FilterShortcutPreset p) { shortcuts.push_back(p); }));
    Subscriptions.push_back(Service.OnChangeCardGradeSpritesEvent().Subscribe([&](CardRarity r) { sprites.push_back(r); }));
    Subscriptions.push_back(Service.OnAvailableCardRaritiesOnContextChangedEvent().Subscribe([&](const auto& t) { rarities.push_back(t); }));
    Service.ShowFilterShortcut(FilterShortcutPreset::MANUAL_SHRED);
    Service.ShowFilterShortcut(FilterShortcutPreset::MANUAL_SHRED);
    Service.ChangeGradeFilterSpritesFromCardRarity(CardRarity::RARE);
    Service.ChangeGradeFilterSpritesFromCardRarity(CardRarity::RARE);
    // The preset is a property: a subscriber gets NONE at once, and repeating the same preset
    // publishes nothing. The sprite request is an event: it has no starting value and fires on
    // both calls.
    EXPECT_EQ(shortcuts, (std::vector<FilterShortcutPreset>{FilterShortcutPreset::NONE, FilterShortcutPreset::MANUAL_SHRED}));
    EXPECT_EQ(sprites, (std::vector<CardRarity>{CardRarity::RARE, CardRarity::RARE}));

    NewCollectionFiltersRarityOptions offered;
    offered.ShowUncommon = true;
    offered.ShowDivine = true;
    Service.ChangeAvailableCardRaritiesOnContext(offered);
    ASSERT_EQ(rarities.size(), 1u);
    // The table carries a row for each of nine rarities, including those not offered, so a
    // listener can hide as well as show.
    EXPECT_EQ(rarities[0].size(), 9u);
    for (const auto& [rarity, shown] : rarities[0])
        EXPECT_EQ(shown, rarity == CardRarity::UNCOMMON || rarity == CardRarity::DIVINE) << static_cast<int>(rarity);

    Service.Open();
    EXPECT_TRUE(Service.IsMainOpened().Value());
    Service.Close();
    EXPECT_FALSE(Service.IsMainOpened().Value());
    Service.ChangeMainFiltersShowState(MainFiltersPreset::MULTI_LOCK);
    EXPECT_EQ(Service.MainFiltersPresetRequested().Value(), MainFiltersPreset::MULTI_LOCK);
}

TEST_F(FiltersHubTest, AMainSceneChangePublishesTheClearAndKeepsTheModels) {
    int clears = 0;
    Subscriptions.push_back(Service.ClearUIOnSceneChange().Subscribe([&](const Platform::Unit&) { ++clears; }));
    // Makes CARD_SELECTION current, so the grade set next is stored in that feature's model.
    Service.GetFiltersOf(FilterRelatedFeature::CARD_SELECTION);
    Service.SetGrades({CardGrade::A});
    const auto kept = Service.CurrentFilters();
    ASSERT_TRUE(World.Open());
    EXPECT_EQ(clears, 1);
    // Compares pointers, so the hub must still hold the same model object and not merely an equal
    // one.
    EXPECT_EQ(Service.GetFiltersOf(FilterRelatedFeature::CARD_SELECTION).Value(), kept);
}

// A plain test without the fixture, so the hub checked is the one the opened collection made for
// itself.
TEST(FiltersHubRootTest, TheCollectionRootHoldsOneHubWithEveryFeature) {
    Platform::TestLoop loop;
    CollectionWorld world(loop);
    ASSERT_TRUE(world.Open());
    auto& filters = world.FromRoot<Hub>();
    for (int feature = 0; feature < 5; ++feature)
        EXPECT_NE(filters.GetFiltersOf(static_cast<FilterRelatedFeature>(feature)).Value(), nullptr) << feature;
}

}  // namespace
}  // namespace VMR::Tests::Collection

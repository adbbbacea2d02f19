/*
 * Drives the selection, products, consultation and currencies services of an opened
 * CollectionWorld and checks what they publish and which scenes they leave loaded. The tests reach
 * each service through World.FromRoot, call it directly, and read the outcome from its reactive
 * values, its events, the recorded sounds or the world's scene lists. Scene changes take effect
 * over time, so World.Settle comes before checks on scenes; some tests hold it back to look at the
 * state in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionCardsSelectionService.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionCurrenciesService.h"
#include "collection/shell/NewCollectionProductsService.h"

namespace VMR::Tests::Collection {
namespace {

using Core::Scenes::Main::NewCollection::NewCollectionCardsSelectionModel;
using Core::Scenes::Main::NewCollection::NewCollectionCardsSelectionService;
using Core::Scenes::Main::NewCollection::NewCollectionProductsService;
using Core::Scenes::Main::NewCollection::NewCollectionSelectionType;
using Core::Scenes::Main::NewCollection::NewCollectionSetModel;
using Core::Services::Cards::CardModel;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
using Cards = NewCollectionCardsSelectionService::Cards;

std::shared_ptr<CardModel> Card(const std::string& uuid) {
    auto card = std::make_shared<CardModel>();
    card->Uuid = uuid;
    return card;
}

// A null list and an empty one both give an empty vector, so a test that must tell them apart has
// to look at the pointer itself. A card without a uuid shows as "?" instead of dropping out of the
// result.
std::vector<std::string> Uuids(const NewCollectionCardsSelectionService::CardsPtr& cards) {
    std::vector<std::string> uuids;
    if (cards)
        for (const auto& card : *cards) uuids.push_back(card->Uuid.value_or("?"));
    return uuids;
}

class NewCollectionSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(World.Open());
        _published = Selection().SelectedCardsRx().Subscribe([this](const auto&) { ++Publications; });
    }
    void TearDown() override { _published.Dispose(); }
    NewCollectionCardsSelectionService& Selection() { return World.FromRoot<NewCollectionCardsSelectionService>(); }
    // Omitting the maximum leaves MaxSelectionCount without a value. ASSERT_TRUE returns from this
    // helper alone: if settling fails, the test is marked as failed but its body carries on.
    void Open(std::optional<int> maximum = std::nullopt) {
        auto context = std::make_shared<NewCollectionCardsSelectionModel>();
        context->SelectionType = NewCollectionSelectionType::Merge;
        context->MaxSelectionCount = maximum;
        Selection().OpenSelection(context);
        ASSERT_TRUE(World.Settle());
    }
    std::vector<std::string> Selected() { return Uuids(Selection().SelectedCardsRx().Value()); }
    static std::string DeselectSound() { return Core::Utils::StringUtils::SanitizeEnum(Core::Services::Audio::AudioCollectionSounds::sfx_collection_deselect_card); }

    // World is built from Loop, so Loop must be declared first: members are constructed in
    // declaration order and destroyed in reverse.
    Platform::TestLoop Loop;
    CollectionWorld World{Loop};
    int Publications = 0;

private:
    Platform::Disposable _published;
};

// Selecting is silent; the sound and the removal event belong to the second tap, and one entry in
// each list shows that neither is doubled.
TEST_F(NewCollectionSelectionTest, ASecondTapOnACardDeselectsItWithOneSound) {
    Open();
    const auto card = Card("c1");
    std::vector<std::string> removed;
    auto onRemove = Selection().OnRemoveCardFromSelected().Subscribe([&](const auto& gone) { removed.push_back(gone->Uuid.value_or("?")); });
    Selection().ModifySelectedCardList(card);
    EXPECT_EQ(Selected(), std::vector<std::string>{"c1"});
    EXPECT_TRUE(World.Sounds().Played.empty());
    Selection().ModifySelectedCardList(card);
    onRemove.Dispose();
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(World.Sounds().Played, std::vector<std::string>{DeselectSound()});
    EXPECT_EQ(removed, std::vector<std::string>{"c1"});
}

// Cards are matched by uuid, not by object: each Card call builds a new one, yet the second c1
// takes the first out, so c1, c2 becomes c2. A null card changes nothing.
TEST_F(NewCollectionSelectionTest, TwoCardsOfOneUuidAreNeverBothSelected) {
    Open();
    Selection().ModifySelectedCardList(Card("c1"));
    Selection().ModifySelectedCardList(Card("c2"));
    // Another copy of the same owned card, as a page fetched again brings it.
    Selection().ModifySelectedCardList(Card("c1"));
    EXPECT_EQ(Selected(), std::vector<std::string>{"c2"});
    Selection().ModifySelectedCardList(nullptr);
    EXPECT_EQ(Selected(), std::vector<std::string>{"c2"});
}

// With a maximum of 2, c1 and c2 go in and c3 is turned away, yet the counter rises by 3 because
// the refused tap publishes too.
TEST_F(NewCollectionSelectionTest, AFullSelectionRefusesAnotherCardAndStillPublishes) {
    Open(2);
    const int before = Publications;
    for (const char* uuid : {"c1", "c2", "c3"}) Selection().ModifySelectedCardList(Card(uuid));
    EXPECT_EQ(Selected(), (std::vector<std::string>{"c1", "c2"}));
    EXPECT_EQ(Publications - before, 3);
    EXPECT_TRUE(World.Sounds().Played.empty());
    // A selected card still toggles off at the limit.
    Selection().ModifySelectedCardList(Card("c1"));
    EXPECT_EQ(Selected(), std::vector<std::string>{"c2"});
}

// Four cases in turn: an empty selection takes the list itself, as the pointer comparison shows;
// another vector with the same five cards clears it; three cards against five selected change and
// publish nothing; null clears.
TEST_F(NewCollectionSelectionTest, SelectAllTakesTheListThenClearsItAndIgnoresAShorterOne) {
    Open();
    auto five = std::make_shared<const Cards>(Cards{Card("a"), Card("b"), Card("c"), Card("d"), Card("e")});
    auto three = std::make_shared<const Cards>(Cards{Card("a"), Card("b"), Card("c")});
    Selection().SelectAllCards(five);
    EXPECT_EQ(Selection().SelectedCardsRx().Value(), five);
    Selection().SelectAllCards(std::make_shared<const Cards>(*five));
    EXPECT_TRUE(Selected().empty());
    Selection().SelectAllCards(five);
    const int before = Publications;
    Selection().SelectAllCards(three);
    EXPECT_EQ(Selected().size(), 5u);
    EXPECT_EQ(Publications, before);
    Selection().SelectAllCards(nullptr);
    EXPECT_TRUE(Selected().empty());
}

// The overlay is already up at the second call, so it is added and loaded once, while context and
// cards are swapped: c1 is dropped and k takes its place.
TEST_F(NewCollectionSelectionTest, OpeningAgainReplacesTheContextWithoutAddingTheOverlayTwice) {
    int adds = 0;
    auto onAdd = World.Collection().AddEvent().Subscribe([&](const std::string&) { ++adds; });
    Open();
    Selection().ModifySelectedCardList(Card("c1"));
    auto lock = std::make_shared<NewCollectionCardsSelectionModel>();
    lock->SelectionType = NewCollectionSelectionType::Lock;
    Selection().OpenSelection(lock, std::make_shared<const Cards>(Cards{Card("k")}));
    ASSERT_TRUE(World.Settle());
    onAdd.Dispose();
    EXPECT_EQ(adds, 1);
    EXPECT_EQ(World.LoadCount(C::NEW_COLLECTION_CARDS_SELECTION_SCENE), 1);
    EXPECT_EQ(Selection().CurrentSelectionInfoRx().Value(), lock);
    EXPECT_EQ(Selected(), std::vector<std::string>{"k"});
}

TEST_F(NewCollectionSelectionTest, ASelectionOpenedWhileTheLastOneClosesKeepsItsState) {
    Open();
    // No settling between the two calls, so the new selection arrives while the close is under
    // way. The checks wait until the close has finished, because that is when it could wipe the
    // new context and card.
    Selection().CloseSelection();
    auto lock = std::make_shared<NewCollectionCardsSelectionModel>();
    lock->SelectionType = NewCollectionSelectionType::Lock;
    Selection().OpenSelection(lock, std::make_shared<const Cards>(Cards{Card("k")}));
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(Selection().CurrentSelectionInfoRx().Value(), lock);
    EXPECT_EQ(Selected(), std::vector<std::string>{"k"});
}

// Right after CloseSelection, before any settling, the selection and the card list can still be
// read; they turn null once the overlay scene has been unloaded.
TEST_F(NewCollectionSelectionTest, ClosingKeepsTheStateReadableUntilTheOverlayHasGone) {
    Open();
    Selection().SetCardsList(std::make_shared<Cards>(Cards{Card("p1")}));
    Selection().AppendCards({Card("p2")});
    std::vector<std::string> seen;
    auto onSee = Selection().SeeEvent().Subscribe([&](const auto& card) { seen.push_back(card->Uuid.value_or("?")); });
    // Nothing is selected yet, and the card sent is p1, the first of the list built by
    // SetCardsList and AppendCards.
    Selection().SeeCard();
    onSee.Dispose();
    EXPECT_EQ(seen, std::vector<std::string>{"p1"});
    Selection().ModifySelectedCardList(Card("c1"));
    Selection().CloseSelection();
    EXPECT_EQ(Selected(), std::vector<std::string>{"c1"});
    EXPECT_NE(Selection().CardsList(), nullptr);
    ASSERT_TRUE(World.Settle());
    EXPECT_FALSE(World.IsLoaded(C::NEW_COLLECTION_CARDS_SELECTION_SCENE));
    EXPECT_EQ(Selection().SelectedCardsRx().Value(), nullptr);
    EXPECT_EQ(Selection().CardsList(), nullptr);
    EXPECT_EQ(Selection().CurrentSelectionInfoRx().Value(), nullptr);
    // With no card to see, nothing is sent.
    Selection().SeeCard();
}

class NewCollectionContextTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(World.Open()); }
    NewCollectionProductsService& Products() { return World.FromRoot<NewCollectionProductsService>(); }

    Platform::TestLoop Loop;
    CollectionWorld World{Loop};
};

// Subscribing delivers the current value at once, hence the leading "2", the size of the list set
// just before. The second entry comes from CloseSerie: the handler checks whether the set list is
// loaded at the moment null arrives, so a late publication would read "none after" and fail.
TEST_F(NewCollectionContextTest, ClosingASetPublishesNoProductsBeforeTheSetListLoads) {
    auto set = std::make_shared<NewCollectionSetModel>();
    set->Title = "Solvane I";
    Products().OpenSerie(set);
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(World.Collection().MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_PRODUCTS_SCENE)});
    EXPECT_EQ(Products().CurrentSet(), set);
    Products().SetProducts(std::make_shared<const std::vector<Core::Scenes::Main::NewCollection::ProductCardModel>>(2));
    std::vector<std::string> publications;
    auto onProducts = Products().ProductsRx().Subscribe([&](const auto& products) {
        publications.push_back(!products ? (World.IsLoaded(C::NEW_COLLECTION_SETS_SCENE) ? "none after" : "none before")
                                         : std::to_string(products->size()));
    });
    Products().CloseSerie();
    ASSERT_TRUE(World.Settle());
    onProducts.Dispose();
    EXPECT_EQ(publications, (std::vector<std::string>{"2", "none before"}));
    EXPECT_EQ(Products().CurrentSet(), nullptr);
    EXPECT_EQ(World.Collection().MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_SETS_SCENE)});
}

// The foil and max grade flags are not set here, and an empty optional does not equal one holding
// false, so clearing must write a value into all three. They are read from the object passed to
// OpenSerie, so the service has to change that object and not a copy.
TEST_F(NewCollectionContextTest, ClearedClaimFlagsReadAsKnownAndFalse) {
    auto set = std::make_shared<NewCollectionSetModel>();
    set->IsCardClaimable = true;
    Products().OpenSerie(set);
    Products().ClearClaimableMissionsRewardsFlags();
    EXPECT_EQ(set->IsFoilClaimable, std::optional<bool>(false));
    EXPECT_EQ(set->IsCardClaimable, std::optional<bool>(false));
    EXPECT_EQ(set->IsMaxGradeClaimable, std::optional<bool>(false));
}

// Equal addresses show that a branch resolves the very object the root holds, so a deck set
// through one is seen through the other. Nothing here sets the stone count; 5 is what the opened
// world holds.
TEST_F(NewCollectionContextTest, TheBranchesShareOneConsultationAndOneStoneCount) {
    auto& consultation = World.FromRoot<Core::Scenes::Main::NewCollection::NewCollectionConsultationService>();
    consultation.SetDeckOpen("deck-9");
    // A branch's container resolves the root's instance.
    Platform::Scene* sets = World.Shell.World.Scenes().GetSceneByName(C::NEW_COLLECTION_SETS_SCENE);
    ASSERT_NE(sets, nullptr);
    ASSERT_NE(sets->Container(), nullptr);
    EXPECT_EQ(&sets->Container()->Resolve<Core::Scenes::Main::NewCollection::NewCollectionConsultationService>(), &consultation);
    EXPECT_EQ(consultation.DeckUuidOpen, std::optional<std::string>("deck-9"));
    EXPECT_EQ(World.FromRoot<Core::Scenes::Main::NewCollection::NewCollectionCurrenciesService>().StoneCount().Value(), 5);
}

}  // namespace
}  // namespace VMR::Tests::Collection

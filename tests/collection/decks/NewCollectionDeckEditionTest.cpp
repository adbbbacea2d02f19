/*
 * Tests deck editing from the rules up to the pixels. The first fixture opens the collection and
 * drives the edition service directly, journalling the lists and removals it publishes. The second
 * opens the editor scene and works it through taps, wheel turns and the back key, while the third
 * loads the full catalogue so that pool pages come back filled. Canned replies are queued before
 * the action that sends the request, and Settle lets navigation and loading finish before results
 * are read. Rendering tests open an off-screen display before the editor and restore the screen
 * size at the end.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "collection/decks/CollectionRootWorld.h"
#include "collection/decks/DecksWorld.h"
#include "collection/decks/NewCollectionDeckBuilderService.h"
#include "collection/decks/NewCollectionDeckEditionService.h"
#include "collection/decks/NewCollectionDeckEditionCardsPoolContainer.h"
#include "collection/decks/NewCollectionDeckEditionController.h"
#include "collection/decks/NewCollectionAutoDeckService.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "duel/hud/heptagram/PlayHeptagramController.h"
#include "duel/hud/heptagram/PlayHeptagramWidget.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "ui/pooling/PoolScrollRect.h"
#include "support/FrameFile.h"
#include "support/SceneSteps.h"
#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionRootScene.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/toast/ToastService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventSystem.h"
#include "shell/ShellDoubles.h"
#include "shell/back/BackService.h"
#include "app/ApplicationShutdown.h"
#include "standin/Standin.h"

namespace VMR::Tests::DeckEdition {

using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
namespace Collection = Core::Scenes::Main::NewCollection;
using Collection::NewCollectionDeckEditionService;
using DTO::TcgCommon::CardElement;
using DTO::TcgCommon::CardType;
using CardPtr = std::shared_ptr<Core::Services::Cards::CardModel>;
using CardVector = std::vector<CardPtr>;

// A card of the pool: its id, its root design and its element; field cards carry no element.
CardPtr Card(const std::string& uuid, const std::string& root, std::optional<CardElement> element, CardType type = CardType::BATTLE) {
    // One root value fills both RootIAN and IAN. Two cards made with the same root but different
    // ids therefore count as prints of one design, which is what triggers a replacement.
    auto card = std::make_shared<Core::Services::Cards::CardModel>();
    card->Uuid = uuid;
    card->RootIAN = root;
    card->IAN = root;
    card->Element = element;
    card->Type = type;
    return card;
}
// The root is derived from the id, so two field cards with different ids are different designs and
// never replace each other.
CardPtr Field(const std::string& uuid) { return Card(uuid, "root-" + uuid, std::nullopt, CardType::FIELD); }

// A null list gives an empty result, a null card shows as "-" and a card without an id as "?", so
// a failed comparison prints what was wrong instead of crashing.
std::vector<std::string> Ids(const NewCollectionDeckEditionService::CardList& cards) {
    std::vector<std::string> ids;
    if (cards)
        for (const auto& card : *cards) ids.push_back(card ? card->Uuid.value_or("?") : "-");
    return ids;
}

// The collection root on the stand-in's deck store, which binds the edition service for its lifetime.
class DeckEditionTest : public ::testing::Test, protected VMR::Tests::Decks::CollectionRootWorld {
protected:
    explicit DeckEditionTest(const std::string& catalogue = "complete") : CollectionRootWorld(catalogue) {
        // The toast service is bound before Start, so it is available by the time the collection
        // scenes ask for it.
        World.App.Bind<Core::Scenes::Context::Toast::ToastService>().AsSingle();
        EXPECT_TRUE(Start());
    }
    // The callbacks write into Journal and Locks, so they are cut off before those members and the
    // world are destroyed.
    ~DeckEditionTest() override { _subscriptions.Dispose(); }

    Collection::NewCollectionNavigationService& Branches() { return FromRoot<Collection::NewCollectionNavigationService>(); }
    NewCollectionDeckEditionService& Edition() { return FromRoot<NewCollectionDeckEditionService>(); }
    // The cast relies on the world having bound its recording double as the AudioService; it is
    // unchecked.
    VMR::Tests::Collection::RecordingSounds& Sounds() {
        return static_cast<VMR::Tests::Collection::RecordingSounds&>(World.Resolve<Core::Services::Audio::AudioService>());
    }

    // The first six frames give an action time to start its navigation or loading; testing at once
    // could find nothing busy yet and return too early. The last six let the new scene lay itself
    // out. A false result means that the wait reached its limit.
    bool Settle() {
        Loop.StepFrames(6);
        if (!Loop.RunUntil([&] { return !Nav().IsBusy() && !World.Loading.Blocking; }, 3000)) return false;
        Loop.StepFrames(6);
        return true;
    }
    // The collection entered on the deck list, its services recording what the rules publish.
    bool OpenCollection() {
        // Signing in comes first, then the collection root is pushed and its branch replaced by
        // the deck list. Each step must finish and settle before the next, since the services
        // resolved below belong to the root scene.
        World.SignIn(10);
        auto push = Nav().PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
        if (!Loop.RunUntil([&] { return push.IsCompleted(); }, 200)) return false;
        if (!Settle()) return false;
        auto replace = Branches().ReplaceAsync(std::string(C::NEW_COLLECTION_DECK_SELECTION_SCENE));
        if (!Loop.RunUntil([&] { return replace.IsCompleted(); }, 200) || !Settle()) return false;
        _subscriptions.Add(Edition().SelectedCardsRx().Subscribe([this](const NewCollectionDeckEditionService::CardList& list) {
            Journal.push_back("list " + std::to_string(list ? list->size() : 0));
        }));
        _subscriptions.Add(Edition().OnRemoveCardFromSelected().Subscribe([this](const CardPtr& card) {
            Journal.push_back("removed " + card->Uuid.value_or("?"));
        }));
        _subscriptions.Add(Edition().DeckIsLockedEvent().Subscribe([this](const Platform::Unit&) { ++Locks; }));
        // Subscribing may already have recorded the current list, so the journal is emptied to
        // leave only what a test causes.
        Journal.clear();
        return true;
    }
    // A deck of the stand-in opened in the editor, as the deck page opens it.
    std::shared_ptr<Collection::DeckModel> OpenDeck(const std::string& uuid = "deck-embers") {
        // The deck is read through the builder and handed to the edition service, as a real
        // opening does. An unknown id returns null and opens nothing, so callers assert on the
        // result.
        auto deck = World.Run(FromRoot<Collection::NewCollectionDeckBuilderService>().GetDeckFindOneAsync(uuid, {}));
        if (deck) Edition().OpenSelection(deck);
        Journal.clear();
        return deck;
    }
    void Toggle(const CardPtr& card) { Edition().ModifySelectedCardList(card); }
    std::vector<std::string> Selection() { return Ids(Edition().SelectedCardsRx().Value()); }
    bool Holds(const std::string& uuid) {
        const auto ids = Selection();
        return std::find(ids.begin(), ids.end(), uuid) != ids.end();
    }
    // Counts over everything played so far, so a test that needs the sounds of one action compares
    // totals before and after.
    size_t DeselectSounds() {
        return static_cast<size_t>(std::count(Sounds().Played.begin(), Sounds().Played.end(), "sfx-collection-deselect-card"));
    }

    // Entries read "list N" or "removed id" in the order published. One shared journal for both
    // streams is what lets a test check which came first.
    std::vector<std::string> Journal;
    int Locks = 0;

private:
    Platform::CompositeDisposable _subscriptions;
};

// Thirty battle cards of distinct root designs, all FIRE.
CardVector FullDeck() {
    CardVector cards;
    for (int i = 0; i < NewCollectionDeckEditionService::MAX_CARDS_IN_DECK; ++i)
        cards.push_back(Card("full-" + std::to_string(i), "root-" + std::to_string(i), CardElement::FIRE));
    return cards;
}

// A toggle has four outcomes here: a new design is refused at 30 cards, another print of a held
// design takes its place, a held id is removed, and null does nothing. Only a removal is announced
// and makes the deselect sound.
TEST_F(DeckEditionTest, AFullDeckRefusesANewDesignButReplacesAndRemoves) {
    ASSERT_TRUE(OpenCollection());
    const CardVector full = FullDeck();
    Edition().ResetSelectedCards(full);
    Journal.clear();

    Toggle(Card("stranger", "root-new", CardElement::FIRE));
    // A refusal still publishes the list once, so a subscriber sees a publication even when
    // nothing changed.
    EXPECT_EQ(Selection().size(), 30u);
    EXPECT_FALSE(Holds("stranger"));
    EXPECT_EQ(Journal, (std::vector<std::string>{"list 30"})) << "refused, but republished";

    Journal.clear();
    Toggle(Card("other-print", "root-7", CardElement::FIRE));
    // The new print shares root-7 with the card at index 7, and it must take that index. This also
    // shows that the limit of 30 does not block a replacement, which leaves the number of cards as
    // it was.
    EXPECT_EQ(Selection()[7], "other-print") << "replaced in place";
    EXPECT_EQ(Selection().size(), 30u);
    EXPECT_EQ(Journal, (std::vector<std::string>{"list 30"})) << "a replacement reports no removal";
    EXPECT_EQ(DeselectSounds(), 0u);

    Journal.clear();
    Toggle(full[3]);
    EXPECT_EQ(Selection().size(), 29u);
    EXPECT_FALSE(Holds("full-3"));
    EXPECT_EQ(Journal, (std::vector<std::string>{"removed full-3", "list 29"})) << "the removal comes before the list";
    EXPECT_EQ(DeselectSounds(), 1u);

    // The same id removes even through another object of that card.
    Toggle(Card("full-4", "root-4", CardElement::FIRE));
    // The id decides, not the object: a newly built "full-4" takes out the deck's own, from 29
    // cards to 28.
    EXPECT_EQ(Selection().size(), 28u);
    Toggle(nullptr);
    EXPECT_EQ(Selection().size(), 28u);
}

// The first battle card in the list fixes where the ring of elements starts, and later cards are
// inserted by their distance from it. The ring is cyclic: led by WATER the order is WATER, FIRE,
// LIFE, EARTH; led by EARTH, LIFE wraps round to the end.
TEST_F(DeckEditionTest, BattleCardsFollowTheRingFromTheLeadingElementAndFieldCardsLead) {
    ASSERT_TRUE(OpenCollection());
    Edition().ResetSelectedCards({});
    Toggle(Card("earth-first", "r0", CardElement::EARTH));
    EXPECT_EQ(Selection(), (std::vector<std::string>{"earth-first"})) << "the first battle card starts the ring";
    Toggle(Card("life", "r1", CardElement::LIFE));
    EXPECT_EQ(Selection(), (std::vector<std::string>{"earth-first", "life"})) << "the ring from EARTH puts LIFE last";

    Edition().ResetSelectedCards({});
    const CardPtr water = Card("water", "r2", CardElement::WATER);
    for (const CardPtr& card : {water, Card("fire", "r3", CardElement::FIRE), Card("life", "r1", CardElement::LIFE)}) Toggle(card);
    EXPECT_EQ(Selection(), (std::vector<std::string>{"water", "fire", "life"}));
    Toggle(Card("earth", "r0", CardElement::EARTH));
    EXPECT_EQ(Selection(), (std::vector<std::string>{"water", "fire", "life", "earth"}));
    // Taking out the leader moves the start of the ring to the next battle card. The next
    // insertion is then measured from FIRE, which puts "fire-2" behind "fire" and ahead of "life".
    Toggle(water);
    EXPECT_EQ(Selection(), (std::vector<std::string>{"fire", "life", "earth"})) << "the ring now starts at FIRE";
    Toggle(Card("fire-2", "r4", CardElement::FIRE));
    EXPECT_EQ(Selection(), (std::vector<std::string>{"fire", "fire-2", "life", "earth"})) << "the end of its element's group";

    // Field cards go in front, a new one after those already there.
    Edition().ResetSelectedCards({Field("f1"), Card("b1", "r5", CardElement::AIR)});
    Toggle(Field("f2"));
    EXPECT_EQ(Selection(), (std::vector<std::string>{"f1", "f2", "b1"}));
    // A battle card without an element goes after the ring.
    Toggle(Card("plain", "r6", std::nullopt));
    // "dark" is added after "plain" yet lands before it: every card with an element has a place on
    // the ring, while one without is kept behind it.
    Toggle(Card("dark", "r7", CardElement::DARK));
    EXPECT_EQ(Selection(), (std::vector<std::string>{"f1", "f2", "b1", "dark", "plain"}));
}

TEST_F(DeckEditionTest, TheChangedTestComparesCardObjectsOfTheDeck) {
    ASSERT_TRUE(OpenCollection());
    auto deck = std::make_shared<Collection::DeckModel>();
    // The deck is built in memory, which gives the test the exact objects that the comparison
    // uses.
    deck->SetCardModels({Card("a", "ra", CardElement::FIRE), Card("b", "rb", CardElement::FIRE), Field("f")});
    Edition().OpenSelection(deck);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Edition().CardListHasChanged()) << "just opened";
    // This list keeps the deck's own card objects. They are needed again for the reset, because
    // equal copies would still count as a change.
    const auto all = deck->GetAllCardModels();
    Toggle(all.front());
    EXPECT_TRUE(Edition().CardListHasChanged()) << "removed";
    // The same card chosen again from the pool is another object: still a change.
    Toggle(std::make_shared<Core::Services::Cards::CardModel>(*all.front()));
    EXPECT_EQ(Selection().size(), all.size());
    EXPECT_TRUE(Edition().CardListHasChanged());
    Edition().ResetSelectedCards(all);
    EXPECT_FALSE(Edition().CardListHasChanged()) << "reset from the deck";
    // "c" shares the root "rb" with "b" and replaces it, so the number of cards is unchanged. The
    // changed test must notice this without relying on the size.
    Toggle(Card("c", "rb", CardElement::FIRE));
    EXPECT_TRUE(Edition().CardListHasChanged()) << "replaced";
}

TEST_F(DeckEditionTest, ASaveSendsTheListAndPublishesTheDeckReadAgain) {
    ASSERT_TRUE(OpenCollection());
    const auto deck = OpenDeck();
    ASSERT_NE(deck, nullptr);
    ASSERT_TRUE(Settle());
    // The count is taken before the save, because saving writes the edited list into this same
    // deck object; afterwards TotalCardsInDeck already gives the lower number.
    const int count = deck->TotalCardsInDeck();
    const CardPtr removed = deck->GetAllCardModels().back();
    Toggle(removed);
    const size_t reads = World.Count("DeckFindOne");
    World.Run(Edition().SaveDeckCardList({}));
    const auto sent = World.Sent("DeckUpdateOne");
    ASSERT_TRUE(sent.contains("cardsUuids")) << boost::json::serialize(sent);
    const auto& uuids = sent.at("cardsUuids").as_array();
    // By now the deck holds the edited list, so the request must carry exactly as many ids as the
    // deck has cards, and the removed card's id must not be among them.
    EXPECT_EQ(uuids.size(), static_cast<size_t>(deck->TotalCardsInDeck()));
    EXPECT_EQ(std::count(uuids.begin(), uuids.end(), boost::json::value(*removed->Uuid)), 0);
    EXPECT_EQ(World.Count("DeckFindOne"), reads + 1);
    const auto fresh = Edition().DeckRx().Value();
    ASSERT_NE(fresh, nullptr);
    // The published deck is a new object, read after the save, while the page's deck remains a
    // separate one. Both show one card fewer.
    EXPECT_NE(fresh, deck);
    EXPECT_EQ(fresh->TotalCardsInDeck(), count - 1);
    EXPECT_EQ(deck->TotalCardsInDeck(), count - 1) << "the page's deck holds the edited cards too";
    // The fresh deck's objects are new: the kept selection counts as changed until it is reset.
    EXPECT_TRUE(Edition().CardListHasChanged());
    EXPECT_EQ(Locks, 0);
}

TEST_F(DeckEditionTest, ALockedSaveRaisesTheEventOnceAndFetchesNothing) {
    ASSERT_TRUE(OpenCollection());
    const auto deck = OpenDeck();
    ASSERT_NE(deck, nullptr);
    ASSERT_TRUE(Settle());
    const int count = deck->TotalCardsInDeck();
    Toggle(deck->GetAllCardModels().front());
    // The reply carries the service's own lock constant, so the test follows the constant if its
    // text changes.
    World.Server().Api().AnswerOnce("DeckUpdateOne",
                                    Standin::GraphQLEndpoint::ErrorsDocument({std::string(NewCollectionDeckEditionService::LOCK_DECK_MUTATION_ERROR)}));
    const size_t reads = World.Count("DeckFindOne");
    World.Run(Edition().SaveDeckCardList({}));
    EXPECT_EQ(Locks, 1);
    EXPECT_EQ(World.Count("DeckFindOne"), reads);
    EXPECT_EQ(Edition().DeckRx().Value(), deck) << "not republished";
    // A locked save is not undone locally: the deck object already lost the card, although the
    // server kept its list.
    EXPECT_EQ(deck->TotalCardsInDeck(), count - 1) << "the deck keeps the edited cards";

    // Any other failure reads the deck again; a read that yields nothing keeps the deck compared against.
    World.Server().Api().AnswerOnce("DeckUpdateOne", Standin::GraphQLEndpoint::ErrorsDocument({"SOMETHING_ELSE"}));
    World.Server().Api().AnswerOnce("DeckFindOne", Standin::GraphQLEndpoint::ErrorsDocument({"GONE"}));
    World.Run(Edition().SaveDeckCardList({}));
    // The total is still 1, so the second failure raised no locked event. It did cost one read,
    // and because that read failed too, the deck published before stays in place.
    EXPECT_EQ(Locks, 1);
    EXPECT_EQ(World.Count("DeckFindOne"), reads + 1);
    EXPECT_EQ(Edition().DeckRx().Value(), deck);
}


// The editor opened from a deck, its pool fetched from the stand-in's owned collection of 5,000 cards.
class DeckEditionScreenTest : public DeckEditionTest {
protected:
    // The catalogue name is passed down to the world; the derived fixture replaces it with a
    // directory of full catalogues.
    explicit DeckEditionScreenTest(const std::string& catalogue = "complete") : DeckEditionTest(catalogue) {}
    using Controller = Core::Scenes::Main::NewCollection::Branches::DeckEdition::NewCollectionDeckEditionController;
    using Pool = Core::Scenes::Main::NewCollection::Branches::DeckEdition::NewCollectionDeckEditionCardsPoolContainer;
    // The operation name under which pool pages are requested. It serves as the key for canned
    // replies, delays and recorded requests.
    static constexpr const char* POOL_QUERY = "CardBattleAllNominalPowerVariationsStackFindMany";

    // Without a deck the seeded "deck-embers" is read; a given deck is used as it is, even an
    // empty one. Opening the selection brings up the editor scene, so success also means that this
    // scene is present. Replies for the first pool page must be queued before this call.
    bool OpenEditor(std::shared_ptr<Collection::DeckModel> deck = nullptr) {
        if (!OpenCollection()) return false;
        if (!deck) deck = World.Run(FromRoot<Collection::NewCollectionDeckBuilderService>().GetDeckFindOneAsync("deck-embers", {}));
        if (!deck) return false;
        Deck = deck;
        Edition().OpenSelection(deck);
        return Settle() && Editor() != nullptr;
    }
    // Gives null once the editor has been left. Ui, View, Grid and OnScreen all go through it
    // without a check, so they may be used only while the editor is open.
    Platform::Scene* Editor() { return Scenes().GetSceneByName(C::NEW_COLLECTION_DECK_EDITION_SCENE); }
    const Controller::Parts& Ui() { return Editor()->Container()->Resolve<Controller>().GetParts(); }
    Controller& View() { return Editor()->Container()->Resolve<Controller>(); }
    Pool& Grid() { return *Ui().CardListPooler.Get(); }
    // Searches every root object of the scene and may return one that is hidden. Shown adds the
    // check for visibility.
    Platform::GameObject* OnScreen(const std::string& name) {
        for (Platform::GameObject* root : Editor()->GetRootGameObjects())
            if (auto* found = Platform::UiTreeQuery::FindByName(*root, name)) return found;
        return nullptr;
    }
    bool Shown(const std::string& name) {
        auto* found = OnScreen(name);
        return found && found->ActiveInHierarchy();
    }
    // Taps the midpoint of two opposite corners: a box from (100, 40) to (180, 120) is tapped at
    // (140, 80). The object must be on screen and uncovered there, because this is real input and
    // not a direct call. Two frames let the tap take effect.
    void Tap(const Platform::GameObject& object) {
        const auto& rect = static_cast<const Platform::RectTransform&>(object.GetTransform());
        const auto corners = rect.GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop.StepFrames(2);
    }
    // Returns void so that ASSERT can stop it when the name is not found. That ends only this
    // helper, and the test itself goes on.
    void TapNamed(const std::string& name) {
        auto* found = OnScreen(name);
        ASSERT_NE(found, nullptr) << name;
        Tap(*found);
    }
    void PressBack() { PressEscape(Loop, World.Resolve<Core::Services::Navigation::Back::BackService>()); }
    std::string Count() { return Ui().CardCountText->GetText(); }
    bool SaveShown() { return Ui().SaveBtn->GetGameObject().ActiveSelf(); }
    // The pooled entries that show a card, in window order.
    std::vector<Pool::Entry*> Entries() {
        // Pooled entries are reused while scrolling, so those without a card or not active are
        // left out. The pointers hold for the current window only; after a scroll an entry may
        // show another card.
        std::vector<Pool::Entry*> entries;
        for (const auto& handle : Grid().GetEntries())
            if (auto* entry = handle.Get(); entry && entry->Model && entry->GetGameObject().ActiveInHierarchy()) entries.push_back(entry);
        return entries;
    }
    static Core::Services::Cards::SquareCardUIDisplayer& Square(Pool::Entry& entry) { return *entry.Displayer->Square(); }
    static bool Marked(Pool::Entry& entry) { return Square(entry).GetParts().Selected->ActiveSelf(); }
    static bool Swapped(Pool::Entry& entry) { return Square(entry).GetParts().SwapContainer->ActiveSelf(); }
    // Two visible pool cards of one root design, in window order.
    // The entry lies whole inside the grid's view.
    bool InView(const Pool::Entry& entry) {
        // Corner 0 holds the smallest coordinates and corner 2 the largest, so two comparisons per
        // axis decide containment. A box that touches the edge counts as inside, and a grid
        // without a viewport contains nothing.
        const auto* scroll = Grid().GetComponent<Core::UI::PoolScrollRect>();
        const auto* viewport = scroll ? scroll->Viewport() : nullptr;
        if (!viewport) return false;
        const auto view = viewport->GetWorldCorners();
        const auto box = static_cast<const Platform::RectTransform&>(entry.GetTransform()).GetWorldCorners();
        return box[0].x >= view[0].x && box[0].y >= view[0].y && box[2].x <= view[2].x && box[2].y <= view[2].y;
    }
    // Two prints of one design; the second inside the grid's view when `secondShown` is asked.
    std::pair<Pool::Entry*, Pool::Entry*> TwoOfOneDesign(bool secondShown = false) {
        // Without secondShown only pairs with j > i count, so the first entry returned comes
        // earlier in the window. With it both orders are tried, since the visible print may be the
        // earlier one. The test on RootIAN itself matters because two empty optionals compare
        // equal and would pass for one design. No pair gives two nulls.
        const auto entries = Entries();
        for (size_t i = 0; i < entries.size(); ++i)
            for (size_t j = 0; j < entries.size(); ++j)
                if (i != j && (secondShown || j > i) && entries[i]->Model->RootIAN && entries[i]->Model->RootIAN == entries[j]->Model->RootIAN &&
                    (!secondShown || InView(*entries[j])))
                    return {entries[i], entries[j]};
        return {nullptr, nullptr};
    }
    // Wheel turns over the pool until the grid has shown past its paging threshold.
    void ScrollPool(float until) {
        // The wheel acts on what lies under the pointer, hence the centre of the grid. The cap of
        // 3000 turns ends the loop when the value cannot rise any further, so a caller must check
        // the outcome and not assume that the position was reached.
        const auto corners = static_cast<const Platform::RectTransform&>(Grid().GetTransform()).GetWorldCorners();
        const Platform::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        for (int turn = 0; turn < 3000 && Grid().GetCurrentScrollValue() <= until; ++turn) {
            Platform::TestInput::Scroll(centre, {0, -40});
            Loop.Step();
        }
    }
    // This is the number of cards the grid was given, which tests set against the service's
    // CardsList to see that both hold the same pool.
    int Loaded() { return Grid().Models ? static_cast<int>(Grid().Models->size()) : 0; }
    std::vector<int64_t> Skips() {
        // One value per pool request in the order sent, canned replies included, so the list shows
        // both how many pages were asked for and where each began.
        std::vector<int64_t> skips;
        for (const auto& request : World.Server().Api().Requests())
            if (request.OperationName == POOL_QUERY) skips.push_back(request.Variables.as_object().at("input").as_object().at("skip").to_number<int64_t>());
        return skips;
    }
    std::shared_ptr<Collection::DeckModel> Deck;
};

// The pool over the whole owned collection: the shipped catalogues know every card of it, so pages are full.
class DeckEditionOwnedPoolTest : public DeckEditionScreenTest {
protected:
    DeckEditionOwnedPoolTest() : DeckEditionScreenTest(VMR::Tests::SourceDir() + "/data") {}
    // A reply of count single-copy stacks of the owned collection, from its card at from on.
    std::string PageDocument(size_t from, size_t count) {
        // Stops at the end of the owned cards, so a page may be shorter than asked. A count of 0
        // gives a valid reply with an empty list, which is how the end of the pool is played.
        boost::json::array entries;
        const auto& owned = World.Server().Owned().Cards();
        for (size_t i = from; i < from + count && i < owned.size(); ++i) entries.push_back(boost::json::object{{"count", 1}, {"card", owned[i].Card}});
        return boost::json::serialize(boost::json::object{{"data", boost::json::object{{POOL_QUERY_FIELD, std::move(entries)}}}});
    }
    // The reply's field differs from the operation name in its first letter, which is lower case
    // here. The two are not interchangeable.
    static constexpr const char* POOL_QUERY_FIELD = "cardBattleAllNominalPowerVariationsStackFindMany";
};

TEST_F(DeckEditionOwnedPoolTest, TheFirstPageFillsThePoolAndTheStripShowsTheDeck) {
    // The editor asks for its first page while opening, so the reply has to be waiting beforehand.
    World.Server().Api().AnswerOnce(POOL_QUERY, PageDocument(0, 1000));
    ASSERT_TRUE(OpenEditor());
    const auto sent = World.Sent(POOL_QUERY);
    EXPECT_EQ(sent.at("take").to_number<int64_t>(), 1000);
    EXPECT_EQ(sent.at("skip").to_number<int64_t>(), 0);
    EXPECT_EQ(Edition().CardsList().size(), 1000u);
    EXPECT_FALSE(Entries().empty());
    EXPECT_FALSE(Shown("NoCardsFound"));
    const size_t cards = static_cast<size_t>(Deck->TotalCardsInDeck());
    EXPECT_EQ(Count(), std::to_string(cards) + "/30");
    ASSERT_EQ(View().Slots().size(), 30u);
    // The strip keeps 30 slots whatever the deck holds, and the unused ones show their empty
    // container. With 12 cards, 18 slots would have to be empty.
    size_t empty = 0;
    for (const auto& slot : View().Slots()) empty += slot->GetParts().EmptyContainer->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(empty, 30 - cards);
    EXPECT_FALSE(SaveShown());
    // The automatic deck is offered only while there is room: the button is shut at exactly 30
    // cards.
    EXPECT_EQ(Ui().AutoDeckBtn->Interactable(), cards != 30);
    ASSERT_NE(World.Resolve<Core::Services::Layout::LayoutService>().Footer().Value(), nullptr);
    auto& filters = FromRoot<Collection::Filters::NewCollectionFiltersService>();
    EXPECT_EQ(filters.ShortcutPresetRequested().Value(), Collection::Filters::FilterShortcutPreset::DECK_EDITION);
    EXPECT_EQ(filters.MainFiltersPresetRequested().Value(), Collection::Filters::MainFiltersPreset::DECK_EDITION);
}

TEST_F(DeckEditionScreenTest, AFullDeckKeepsTheAutomaticDeckShutAndASlotTapTakesItsCardOut) {
    auto deck = std::make_shared<Collection::DeckModel>();
    // The made-up ids need not exist in the catalogue, because the strip is filled from the model
    // given here.
    deck->SetCardModels(FullDeck());
    ASSERT_TRUE(OpenEditor(deck));
    EXPECT_EQ(Count(), "30/30");
    EXPECT_FALSE(SaveShown());
    EXPECT_FALSE(Ui().AutoDeckBtn->Interactable());
    const std::string first = Selection().front();
    Tap(View().Slots().front()->GetGameObject());
    EXPECT_EQ(Count(), "29/30");
    // The slot showed the card at the front of the selection, so that card must be the one taken
    // out, and the same tap brings the save button up and opens the automatic deck.
    EXPECT_FALSE(Holds(first));
    EXPECT_TRUE(SaveShown());
    EXPECT_TRUE(Ui().AutoDeckBtn->Interactable());
    // The empty slot at the end takes no tap.
    Tap(View().Slots().back()->GetGameObject());
    EXPECT_EQ(Count(), "29/30");
    TapNamed("ResetBtn");
    EXPECT_EQ(Count(), "30/30");
    EXPECT_FALSE(SaveShown()) << "reset to the deck's own cards";
}

// Each change draws the strip anew and its cards' pictures come frames later (the client's content loads
// them on later frames): meanwhile a card's slot shows its placeholder, drawn apart from the strip's frame
// and from the empty slot's fill. A blank placeholder emptied the whole strip at each tap.
TEST_F(DeckEditionScreenTest, ACardWaitingForItsPicturesShowsAPlaceholderInItsSlot) {
    // The size is set before the display opens and the editor is laid out, so that corner
    // positions and frame pixels share one scale.
    Platform::Screen::SetSize(1920, 1080);
    auto display = Platform::Display::Open(World.Cards.Extras->Shell.World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    auto deck = std::make_shared<Collection::DeckModel>();
    deck->SetCardModels(FullDeck());
    ASSERT_TRUE(OpenEditor(deck));
    // Taking one card out leaves 29, which makes the last slot empty and gives the placeholder
    // something to be compared with in the same frame.
    Tap(View().Slots().front()->GetGameObject());
    ASSERT_EQ(View().Slots().size(), 30u);
    // The placeholder is asked for directly, so the check does not depend on catching the few
    // frames in which pictures are still loading.
    View().Slots()[0]->DisplaySkeleton();
    Loop.StepFrames(2);
    const Platform::RgbaImage frame = display->ReadFrame();
    // dx is counted in widths of the object from its centre: 0 is the centre, 0.5 the right edge.
    // The gap is sampled at 0.525, so for a slot 80 wide that is 42 from the centre, 2 past the
    // edge. Layout runs upwards and image rows run downwards, hence the flip: at a height of 1080,
    // y = 200 is row 879.
    const auto at = [&](const Platform::GameObject& object, float dx) {
        const auto corners = static_cast<const Platform::RectTransform&>(object.GetTransform()).GetWorldCorners();
        return frame.GetPixel(static_cast<int>((corners[0].x + corners[2].x) * 0.5f + dx * (corners[2].x - corners[0].x)),
                              frame.Height() - 1 - static_cast<int>((corners[0].y + corners[2].y) * 0.5f));
    };
    const auto& first = View().Slots()[0]->GetGameObject();
    const auto placeholder = at(first, 0.0f);
    // Just right of the first slot: the strip's frame in the gap between two slots.
    const auto gap = at(first, 0.5f + 0.5f * 0.05f);
    const auto empty = at(View().Slots()[29]->GetGameObject(), 0.0f);
    // The differences of the three channels are added up, so a small shift in each is enough: (10,
    // 10, 10) and (14, 14, 14) differ by 12 and count as apart.
    const auto apart = [](const Platform::RgbaImage::Pixel& a, const Platform::RgbaImage::Pixel& b) {
        return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B) >= 12;
    };
    EXPECT_TRUE(apart(placeholder, gap)) << int(placeholder.R) << "," << int(placeholder.G) << "," << int(placeholder.B) << " on "
                                         << int(gap.R) << "," << int(gap.G) << "," << int(gap.B);
    EXPECT_TRUE(apart(placeholder, empty)) << int(empty.R) << "," << int(empty.G) << "," << int(empty.B);
    // The display is closed before the screen size is restored, which later tests rely on finding
    // unchanged.
    display.reset();
    Platform::Screen::Reset();
}

// The strip draws its tiles at half size and the pool a little under full size: on a 1920 x 1080 screen
// the chain-state and rarity icons of both stay large enough to read (the strip's were 11 px there).
TEST_F(DeckEditionScreenTest, TheStripsAndThePoolsSideIconsReadOnAFullHdScreen) {
    Platform::Screen::SetSize(1920, 1080);
    auto deck = std::make_shared<Collection::DeckModel>();
    deck->SetCardModels(FullDeck());
    ASSERT_TRUE(OpenEditor(deck));
    ASSERT_EQ(View().Slots().size(), 30u);
    ASSERT_FALSE(Entries().empty());
    struct Case {
        const char* Where;
        const Core::Services::Cards::SquareCardUIDisplayer* Square;
    };
    // Both ends of the strip are measured, since a layout that squeezed its tiles could spare the
    // first and shrink the last. The pool cell stands for the other scale at which the same tile
    // is drawn.
    const Case cases[] = {{"first strip slot", View().Slots().front().Get()},
                          {"last strip slot", View().Slots().back().Get()},
                          {"first pool cell", &Square(*Entries().front())}};
    for (const Case& c : cases) {
        ASSERT_NE(c.Square, nullptr) << c.Where;
        for (const auto* icon : {c.Square->GetParts().BlockchainStateIcon.Get(), c.Square->GetParts().RarityIcon.Get()}) {
            // Names the tile and the icon in any failure below, where the bare sizes would not
            // tell which of the six measurements was wrong.
            SCOPED_TRACE(std::string(c.Where) + " / " + icon->GetGameObject().Name());
            const auto corners = icon->RectRef().GetWorldCorners();
            EXPECT_GE(corners[2].x - corners[0].x, 14.0f);
            EXPECT_GE(corners[2].y - corners[0].y, 14.0f);
        }
    }
    Platform::Screen::Reset();
}

TEST_F(DeckEditionOwnedPoolTest, AFullPageAllowsPagingAndAShortPageIsFollowedByOneEmptyRequest) {
    auto& api = World.Server().Api();
    // Canned replies to one operation are used up in the order queued: a full page, a page of one
    // card, then an empty page.
    api.AnswerOnce(POOL_QUERY, PageDocument(0, 1000));
    api.AnswerOnce(POOL_QUERY, PageDocument(1000, 1));
    api.AnswerOnce(POOL_QUERY, PageDocument(0, 0));
    ASSERT_TRUE(OpenEditor());
    ASSERT_EQ(Edition().CardsList().size(), 1000u);
    // The grid asks for the next page once it is scrolled past its threshold, and a value above
    // 0.6 is enough for that here.
    ScrollPool(0.61f);
    ASSERT_TRUE(Settle());
    // Asserted first because the next line reads index 1.
    ASSERT_GE(Skips().size(), 2u);
    EXPECT_EQ(Skips()[1], 1000);
    EXPECT_EQ(Edition().CardsList().size(), 1001u);
    EXPECT_EQ(Loaded(), 1001);
    ScrollPool(0.99f);
    ASSERT_TRUE(Settle());
    // The skip grows by the page size and not by the cards received: after 1000 + 1 cards the
    // third request starts at 2000, not at 1001. A short page alone does not end the paging; only
    // the empty one does.
    EXPECT_EQ(Skips(), (std::vector<int64_t>{0, 1000, 2000})) << "a page of one asks once more";
    ScrollPool(0.99f);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Skips().size(), 3u) << "the empty page ended the paging";
    EXPECT_EQ(Edition().CardsList().size(), 1001u);
}

TEST_F(DeckEditionOwnedPoolTest, AFailedPageStopsThePagingUntilTheNextQuery) {
    auto& api = World.Server().Api();
    api.AnswerOnce(POOL_QUERY, PageDocument(0, 1000));
    // The second page is the one that fails, so the pool already holds 1000 cards and the test can
    // tell keeping them from losing them.
    api.AnswerOnce(POOL_QUERY, Standin::GraphQLEndpoint::ErrorsDocument({"INTERNAL"}));
    ASSERT_TRUE(OpenEditor());
    ScrollPool(0.61f);
    ASSERT_TRUE(Settle());
    // The failed request is recorded as well, so the list has two entries. Scrolling on to 0.99
    // must not add a third.
    EXPECT_EQ(Skips(), (std::vector<int64_t>{0, 1000}));
    ScrollPool(0.99f);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Skips().size(), 2u) << "no paging after a failed page";
    EXPECT_EQ(Edition().CardsList().size(), 1000u) << "the grid keeps what it had";
    EXPECT_EQ(Loaded(), 1000);

    // A new query starts again from the top, and may page again.
    api.AnswerOnce(POOL_QUERY, PageDocument(0, 1000));
    // Changing a filter sends a new query, which clears the stop left by the failed page: the skip
    // goes back to 0, and scrolling leads to 1000 again.
    FromRoot<Collection::Filters::NewCollectionFiltersService>().SetElements({CardElement::FIRE});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Skips().back(), 0);
    ScrollPool(0.61f);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Skips().back(), 1000);
}

TEST_F(DeckEditionOwnedPoolTest, AFilterChangeDuringAPageRequestKeepsTheOldPageOut) {
    World.Server().Api().AnswerOnce(POOL_QUERY, PageDocument(0, 1000));
    World.Server().Api().AnswerOnce(POOL_QUERY, PageDocument(1000, 1000));
    ASSERT_TRUE(OpenEditor());
    // The delay is set only after the editor has opened, so the first page arrives at once and
    // just the request made by scrolling is held back.
    World.Server().Api().DelayFrames(POOL_QUERY, 30);
    ScrollPool(0.61f);
    ASSERT_EQ(Skips().size(), 2u) << "the page request is in flight";
    // The filter changes while the older page is still on its way, so two results compete for the
    // same pool.
    FromRoot<Collection::Filters::NewCollectionFiltersService>().SetElements({CardElement::WATER});
    World.Server().Api().DelayFrames(POOL_QUERY, 0);
    ASSERT_TRUE(Settle());
    // The extra second gives the delayed page time to arrive. Without it the checks could pass
    // simply because the late reply had not come in yet.
    Loop.StepSeconds(1.0);
    ASSERT_TRUE(Settle());
    const auto pool = Edition().CardsList();
    // all_of is true for an empty range, so the pool must be shown to hold cards before the
    // element check means anything.
    ASSERT_FALSE(pool.empty());
    EXPECT_TRUE(std::all_of(pool.begin(), pool.end(), [](const CardPtr& card) { return card->Element == CardElement::WATER; }));
    EXPECT_EQ(static_cast<size_t>(Loaded()), pool.size());
}

TEST_F(DeckEditionScreenTest, AnEmptyPoolShowsItsPanel) {
    // The reply is valid but holds no cards, which makes this an empty pool and not a failed
    // request.
    World.Server().Api().AnswerOnce(POOL_QUERY, R"({"data":{"cardBattleAllNominalPowerVariationsStackFindMany":[]}})");
    ASSERT_TRUE(OpenEditor());
    EXPECT_TRUE(Shown("NoCardsFound"));
    EXPECT_TRUE(Edition().CardsList().empty());
}

TEST_F(DeckEditionScreenTest, APoolCardOfADesignInTheDeckReplacesItAndMarksTheOldCardForSwap) {
    // Starting from an empty deck means that the selection and the marks below come only from the
    // two taps.
    auto deck = std::make_shared<Collection::DeckModel>();
    ASSERT_TRUE(OpenEditor(deck));
    auto [first, second] = TwoOfOneDesign();
    ASSERT_NE(first, nullptr) << "the owned collection holds prints of one design";
    // The ids are copied out as strings, so the later comparisons do not depend on what the pooled
    // entries show after each redraw.
    const std::string firstId = *first->Model->Uuid;
    const std::string secondId = *second->Model->Uuid;
    Tap(first->GetGameObject());
    // The tapped print is marked as selected, while another print of its design gets the swap mark
    // instead. The two marks exclude each other on one tile and change places after the second
    // tap.
    EXPECT_EQ(Selection(), std::vector<std::string>{firstId});
    EXPECT_TRUE(Marked(*first));
    EXPECT_FALSE(Swapped(*first));
    EXPECT_FALSE(Marked(*second));
    EXPECT_TRUE(Swapped(*second)) << "choosing it would replace the deck's print";
    EXPECT_EQ(std::count(Sounds().Played.begin(), Sounds().Played.end(), "sfx-collection-select-card"), 1);

    Tap(second->GetGameObject());
    EXPECT_EQ(Selection(), std::vector<std::string>{secondId}) << "replaced in place";
    EXPECT_TRUE(Marked(*second));
    EXPECT_FALSE(Swapped(*second));
    EXPECT_FALSE(Marked(*first));
    EXPECT_TRUE(Swapped(*first));

    // Taken out again: no print of the design is in the deck, no swap mark stays.
    Tap(second->GetGameObject());
    // With no print of the design left in the deck, choosing one would be a plain addition, so
    // neither tile may keep a mark.
    EXPECT_TRUE(Selection().empty());
    EXPECT_FALSE(Swapped(*first));
    EXPECT_FALSE(Marked(*second));
}

TEST_F(DeckEditionScreenTest, ASaveRunsUnderTheOverlayAndALockedDeckShowsItsPanelUntilBack) {
    ASSERT_TRUE(OpenEditor());
    Tap(View().Slots().front()->GetGameObject());
    ASSERT_TRUE(SaveShown());
    // Opening the editor has already used the overlay, so the record is emptied to hold only the
    // calls made by the save: shown once, hidden once.
    World.Loading.Calls.clear();
    TapNamed("SaveBtn");
    // Checked before Settle: the button is gone as soon as the save starts, which keeps a second
    // tap from sending the same list again.
    EXPECT_FALSE(SaveShown());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(World.Loading.Calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(World.Count("DeckUpdateOne"), 1u);
    EXPECT_FALSE(Shown("DeckLockedPopup"));

    // Another card has to go first, because the save button shows only when the list differs from
    // the deck.
    Tap(View().Slots().front()->GetGameObject());
    World.Server().Api().AnswerOnce("DeckUpdateOne",
                                    Standin::GraphQLEndpoint::ErrorsDocument({std::string(NewCollectionDeckEditionService::LOCK_DECK_MUTATION_ERROR)}));
    TapNamed("SaveBtn");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("DeckLockedPopup"));
    // The locked panel takes the back key while it is open, so this press must not reach the
    // editor's own way out.
    PressBack();
    EXPECT_FALSE(Shown("DeckLockedPopup"));
    EXPECT_NE(Editor(), nullptr) << "the back key closed only the panel";
}

// Each panel's way out closes only that panel, and once closed it no longer takes the back key.
TEST_F(DeckEditionScreenTest, TheLockedPanelsCloseButtonAndTheStatisticsBackKeyCloseOnlyTheirPanel) {
    ASSERT_TRUE(OpenEditor());
    Tap(View().Slots().front()->GetGameObject());
    World.Server().Api().AnswerOnce("DeckUpdateOne",
                                    Standin::GraphQLEndpoint::ErrorsDocument({std::string(NewCollectionDeckEditionService::LOCK_DECK_MUTATION_ERROR)}));
    TapNamed("SaveBtn");
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Shown("DeckLockedPopup"));
    TapNamed("CloseDeckLockedPopupBtn");
    EXPECT_FALSE(Shown("DeckLockedPopup"));
    EXPECT_NE(Editor(), nullptr);

    // The statistics open with the click sound and close on the back key with the closing one.
    Sounds().Played.clear();
    TapNamed("OpenStatsBtn");
    EXPECT_TRUE(Shown("StatsContainer"));
    EXPECT_EQ(Sounds().Played, std::vector<std::string>{"sfx-ui-click-global"});
    PressBack();
    EXPECT_FALSE(Shown("StatsContainer"));
    EXPECT_EQ(Sounds().Played, (std::vector<std::string>{"sfx-ui-click-global", "sfx-ui-click-close-global"}));
    EXPECT_NE(Editor(), nullptr) << "the back key closed only the statistics";
    // Opened again and closed by its own button: the next back key leaves the editor.
    TapNamed("OpenStatsBtn");
    TapNamed("CloseStatsBtn");
    EXPECT_FALSE(Shown("StatsContainer"));
    // Two sounds from the first opening and closing, and two more from the second, make four.
    EXPECT_EQ(Sounds().Played.size(), 4u);
    // If the closed panel were still registered for the back key, it would swallow this press and
    // the editor would stay open.
    PressBack();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_NE(Scenes().GetSceneByName(C::NEW_COLLECTION_DECK_CONTENT_SCENE), nullptr);
}

TEST_F(DeckEditionScreenTest, BackClosesTheWheelThenLeavesForTheDeckPageAndTheFiltersAreReset) {
    ASSERT_TRUE(OpenEditor());
    auto& filters = FromRoot<Collection::Filters::NewCollectionFiltersService>();
    // A filter is set first so that the reset at the end has something to clear.
    filters.SetElements({CardElement::FIRE});
    ASSERT_TRUE(Settle());
    TapNamed("HeptagramBtn");
    EXPECT_TRUE(Shown("HeptagramContainer"));
    // The two presses have different targets: the first only hides the wheel, and the second, with
    // nothing open above the editor, leaves for the deck page.
    PressBack();
    EXPECT_FALSE(Shown("HeptagramContainer"));
    EXPECT_NE(Editor(), nullptr);
    PressBack();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_NE(Scenes().GetSceneByName(C::NEW_COLLECTION_DECK_CONTENT_SCENE), nullptr);
    EXPECT_EQ(filters.ShortcutPresetRequested().Value(), Collection::Filters::FilterShortcutPreset::NONE);
    // The filters live in the collection root, which outlasts the editor, so they can still be
    // read here and would otherwise carry over into the next editing.
    const auto reset = filters.GetFiltersOf(Collection::Filters::FilterRelatedFeature::DECK_EDITION).Value();
    ASSERT_NE(reset, nullptr);
    EXPECT_TRUE(reset->Colors.empty()) << "the deck-edition filters were reset";
}

TEST_F(DeckEditionScreenTest, TheAutomaticDeckButtonHandsTheEditedDeckToTheWizard) {
    ASSERT_TRUE(OpenEditor());
    Tap(View().Slots().front()->GetGameObject());
    // The selection is noted before the button is tapped, because the editor it came from is left
    // on the way to the wizard.
    const auto edited = Selection();
    TapNamed("AutoDeckBtn");
    ASSERT_TRUE(Settle());
    auto& autoDeck = FromRoot<Collection::NewCollectionAutoDeckService>();
    EXPECT_EQ(autoDeck.PreviousSceneName, std::string(C::NEW_COLLECTION_DECK_EDITION_SCENE));
    // Compares pointers: the wizard receives the very deck being edited, and not a copy. That is
    // why the edited list has to be written into it first.
    EXPECT_EQ(autoDeck.PrefilledAutoDeck, Deck);
    EXPECT_EQ(static_cast<size_t>(Deck->TotalCardsInDeck()), edited.size()) << "the edited list written into the deck, unsaved";
    EXPECT_EQ(World.Count("DeckUpdateOne"), 0u);
    EXPECT_NE(Scenes().GetSceneByName(C::NEW_COLLECTION_AUTO_DECK_SCENE), nullptr);
}

// Twelve cards in the strip and a swap mark in the pool, drawn off-screen.
TEST_F(DeckEditionOwnedPoolTest, TheStripAndThePoolMarksDrawInsideTheirBoxes) {
    Platform::Screen::SetSize(1920, 1080);
    auto display = Platform::Display::Open(World.Cards.Extras->Shell.World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    auto deck = std::make_shared<Collection::DeckModel>();
    ASSERT_TRUE(OpenEditor(deck));
    // The second print must lie inside the grid's view because its pixels are read later. The
    // first may lie outside it.
    auto [first, second] = TwoOfOneDesign(true);
    ASSERT_NE(first, nullptr) << "a print in view whose design has another print";
    // The card is chosen through the service and not by a tap, since its tile may be out of view
    // and could not be hit.
    Edition().ModifySelectedCardList(first->Model);
    // Eleven more cards of other designs from the pool.
    for (const CardPtr& card : Edition().CardsList()) {
        if (Selection().size() >= 12) break;
        // Another print of the chosen design would replace it and remove the swap mark under test.
        // Repeated designs among the rest only replace one another, so the loop goes on until
        // twelve are held.
        if (card->RootIAN != first->Model->RootIAN) Edition().ModifySelectedCardList(card);
    }
    ASSERT_EQ(Selection().size(), 12u);
    Loop.StepFrames(4);
    const Platform::RgbaImage frame = display->ReadFrame();
    // Setting the environment variable keeps the frame as a PNG for viewing; unset, nothing is
    // written.
    if (const char* path = std::getenv("VMR_DECK_EDITION_SCREENSHOT")) VMR::Tests::WritePng(frame, path);
    // The offset is in layout units from the object's centre, with y pointing up. The row is then
    // flipped for the image, whose first row is the top one.
    const auto at = [&](const Platform::GameObject& object, Platform::Vector2 offset) {
        const auto corners = static_cast<const Platform::RectTransform&>(object.GetTransform()).GetWorldCorners();
        const Platform::Vector2 point{(corners[0].x + corners[2].x) * 0.5f + offset.x, (corners[0].y + corners[2].y) * 0.5f + offset.y};
        return frame.GetPixel(static_cast<int>(point.x), frame.Height() - 1 - static_cast<int>(point.y));
    };
    // The swap badge is orange at the centre of the second print; the chosen print is framed in gold.
    const auto badge = at(*Square(*second).GetParts().SwapContainer, {0, 0});
    EXPECT_GT(badge.R, 180);
    EXPECT_LT(badge.B, 90);
    // Takes the first entry in view that the deck holds, because the print chosen above may be out
    // of sight and have no pixels to read.
    Pool::Entry* chosen = nullptr;
    for (Pool::Entry* entry : Entries())
        if (!chosen && entry->Model && entry->Model->Uuid && Holds(*entry->Model->Uuid) && InView(*entry)) chosen = entry;
    ASSERT_NE(chosen, nullptr);
    const auto corners = static_cast<const Platform::RectTransform&>(chosen->GetTransform()).GetWorldCorners();
    // Half the height less 3 lands just inside the top edge: for a tile 100 high the sample lies
    // 47 above its centre, on the frame and not on the card picture.
    const float halfHeight = (corners[1].y - corners[0].y) * 0.5f;
    const auto frameTop = at(chosen->GetGameObject(), {0, halfHeight - 3});
    EXPECT_GT(frameTop.R, 180);
    EXPECT_GT(frameTop.G, 150);
    // Twelve slots filled, the thirteenth shows the empty slot's fill.
    ASSERT_EQ(View().Slots().size(), 30u);
    for (size_t i = 0; i < 30; ++i) EXPECT_EQ(View().Slots()[i]->GetParts().EmptyContainer->ActiveSelf(), i >= 12) << i;
    const auto empty = at(View().Slots()[12]->GetGameObject(), {0, 0});
    // Each channel may differ by 12, which allows for blending and rounding in the renderer while
    // still telling the fill from a filled slot.
    EXPECT_NEAR(empty.R, 61, 12);
    EXPECT_NEAR(empty.G, 71, 12);
    EXPECT_NEAR(empty.B, 97, 12);
    display.reset();
    Platform::Screen::Reset();
}

// The wheel opened from the editor: its seven elements, each in its own place on the panel, under the title.
TEST_F(DeckEditionOwnedPoolTest, TheWheelDrawsItsSevenElementsApartOnItsPanelUnderTheTitle) {
    using Wheel = Core::Scenes::Main::Play::Branches::UI::Heptagram::View::PlayHeptagramController;
    using Element = Wheel::CardElement;
    Platform::Screen::SetSize(1920, 1080);
    auto display = Platform::Display::Open(World.Cards.Extras->Shell.World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    ASSERT_TRUE(OpenEditor());
    TapNamed("HeptagramBtn");
    ASSERT_TRUE(Shown("HeptagramContainer"));
    auto* wheelObject = OnScreen("Heptagram");
    ASSERT_NE(wheelObject, nullptr);
    auto* wheel = wheelObject->GetComponent<Wheel>();
    ASSERT_NE(wheel, nullptr);
    const std::vector<Element> elements{Element::AIR, Element::DARK, Element::EARTH, Element::FIRE,
                                        Element::LIFE, Element::LIGHT, Element::WATER};
    // The wheel fills its widgets some time after it is shown. Reading them at once could give
    // null, so the test waits for one of them first.
    ASSERT_TRUE(Loop.RunUntil([&] { return wheel->Widget(Element::WATER) != nullptr; }, 600)) << "the wheel is filled";
    // A further second lets the icons be drawn before the frame is read.
    Loop.StepSeconds(1.0);
    const Platform::RgbaImage frame = display->ReadFrame();
    if (const char* path = std::getenv("VMR_DECK_WHEEL_SCREENSHOT")) VMR::Tests::WritePng(frame, path);

    using Corners = std::array<Platform::Vector3, 4>;
    const auto cornersOf = [](const Platform::GameObject& object) {
        return static_cast<const Platform::RectTransform&>(object.GetTransform()).GetWorldCorners();
    };
    const auto inside = [](const Corners& box, const Corners& outer) {
        return box[0].x >= outer[0].x && box[0].y >= outer[0].y && box[2].x <= outer[2].x && box[2].y <= outer[2].y;
    };
    // Two boxes are apart when one ends before the other begins on either axis. Touching edges
    // count as apart: a box ending at x = 100 and one starting at 100 do not overlap.
    const auto apart = [](const Corners& a, const Corners& b) {
        return a[2].x <= b[0].x || b[2].x <= a[0].x || a[2].y <= b[0].y || b[2].y <= a[0].y;
    };
    const Corners panel = cornersOf(*OnScreen("Panel"));
    const Corners title = cornersOf(*OnScreen("Title"));
    std::vector<Corners> slots;
    for (Element element : elements) {
        auto* widget = wheel->Widget(element);
        ASSERT_NE(widget, nullptr) << static_cast<int>(element);
        ASSERT_TRUE(widget->GetGameObject().ActiveInHierarchy());
        const auto& slot = widget->GetParts().Button->GetGameObject();
        const Corners box = cornersOf(slot);
        EXPECT_TRUE(inside(box, panel)) << static_cast<int>(element);
        EXPECT_TRUE(apart(box, title)) << static_cast<int>(element);
        // Each box is compared with those already stored and only then added, so every pair is
        // tested once, 21 pairs for seven elements, and no box is compared with itself.
        for (const Corners& other : slots) EXPECT_TRUE(apart(box, other)) << static_cast<int>(element);
        slots.push_back(box);
        // Its icon is drawn at its centre, over the wheel's dark border.
        const auto icon = frame.GetPixel(static_cast<int>((box[0].x + box[2].x) * 0.5f), frame.Height() - 1 - static_cast<int>((box[0].y + box[2].y) * 0.5f));
        // The distance from the border colour is summed over the channels and must exceed 90, so a
        // slot whose centre shows only the border, with a sum near 0, fails. (61, 58, 86) gives
        // exactly 90 and would fail too.
        EXPECT_GT(std::abs(icon.R - 31) + std::abs(icon.G - 28) + std::abs(icon.B - 56), 90) << static_cast<int>(element);
    }
    display.reset();
    Platform::Screen::Reset();
}

}  // namespace VMR::Tests::DeckEdition

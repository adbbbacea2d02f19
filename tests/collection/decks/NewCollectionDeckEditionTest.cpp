#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "collection/decks/DecksWorld.h"
#include "collection/decks/NewCollectionDeckBuilderService.h"
#include "collection/decks/NewCollectionDeckEditionService.h"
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
#include "shell/injection/ApplicationShutdown.h"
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
    auto card = std::make_shared<Core::Services::Cards::CardModel>();
    card->Uuid = uuid;
    card->RootIAN = root;
    card->IAN = root;
    card->Element = element;
    card->Type = type;
    return card;
}
CardPtr Field(const std::string& uuid) { return Card(uuid, "root-" + uuid, std::nullopt, CardType::FIELD); }

std::vector<std::string> Ids(const NewCollectionDeckEditionService::CardList& cards) {
    std::vector<std::string> ids;
    if (cards)
        for (const auto& card : *cards) ids.push_back(card ? card->Uuid.value_or("?") : "-");
    return ids;
}

// The collection root on the stand-in's deck store, which binds the edition service for its lifetime.
class DeckEditionTest : public ::testing::Test {
protected:
    DeckEditionTest() {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1920, 1080);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        Platform::Application::SetReadOnlyDataPath(VMR::Tests::SourceDir() + "/data");
        auto& app = World.App;
        app.Bind<Core::Scenes::Context::Popup::PopupService>().To<VMR::Tests::RecordingPopupService>();
        app.Bind<Core::Scenes::Context::Toast::ToastService>().AsSingle();
        app.Bind<Core::Services::Audio::AudioService>().To<VMR::Tests::Collection::RecordingSounds>();
        app.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>();
        app.BindInterfacesAndSelfTo<Core::Services::Navigation::Back::BackService>();
        app.Bind<Collection::NewCollectionDeckBundleService>().AsSingle();
        EXPECT_TRUE(World.Start());
        Scenes().SetApplicationContainer(&app);
        Collection::NewCollectionRootScene::Register(Scenes());
    }
    ~DeckEditionTest() override {
        _subscriptions.Dispose();
        Core::Injection::ShutDownApplication(World.Cards.Extras->Shell.World, World.App);
        Scenes().SetApplicationContainer(&World.Cards.Extras->Shell.Container);
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
    }

    Platform::SceneManager& Scenes() { return World.Cards.Extras->Shell.World.Scenes(); }
    Core::Services::Navigation::NavigationService& Nav() { return World.Cards.Extras->Shell.Nav(); }
    Platform::Scene* Root() { return Scenes().GetSceneByName(C::NEW_COLLECTION_ROOT_SCENE); }
    template <class T>
    T& FromRoot() {
        return Root()->Container()->Resolve<T>();
    }
    Collection::NewCollectionNavigationService& Branches() { return FromRoot<Collection::NewCollectionNavigationService>(); }
    NewCollectionDeckEditionService& Edition() { return FromRoot<NewCollectionDeckEditionService>(); }
    VMR::Tests::Collection::RecordingSounds& Sounds() {
        return static_cast<VMR::Tests::Collection::RecordingSounds&>(World.Resolve<Core::Services::Audio::AudioService>());
    }

    bool Settle() {
        Loop.StepFrames(6);
        if (!Loop.RunUntil([&] { return !Nav().IsBusy() && !World.Loading.Blocking; }, 3000)) return false;
        Loop.StepFrames(6);
        return true;
    }
    // The collection entered on the deck list, its services recording what the rules publish.
    bool OpenCollection() {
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
        Journal.clear();
        return true;
    }
    // A deck of the stand-in opened in the editor, as the deck page opens it.
    std::shared_ptr<Collection::DeckModel> OpenDeck(const std::string& uuid = "deck-embers") {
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
    size_t DeselectSounds() {
        return static_cast<size_t>(std::count(Sounds().Played.begin(), Sounds().Played.end(), "sfx-collection-deselect-card"));
    }

    Platform::TestLoop Loop;
    VMR::Tests::Decks::DecksWorld World{Loop};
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

TEST_F(DeckEditionTest, AFullDeckRefusesANewDesignButReplacesAndRemoves) {
    ASSERT_TRUE(OpenCollection());
    const CardVector full = FullDeck();
    Edition().ResetSelectedCards(full);
    Journal.clear();

    Toggle(Card("stranger", "root-new", CardElement::FIRE));
    EXPECT_EQ(Selection().size(), 30u);
    EXPECT_FALSE(Holds("stranger"));
    EXPECT_EQ(Journal, (std::vector<std::string>{"list 30"})) << "refused, but republished";

    Journal.clear();
    Toggle(Card("other-print", "root-7", CardElement::FIRE));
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
    EXPECT_EQ(Selection().size(), 28u);
    Toggle(nullptr);
    EXPECT_EQ(Selection().size(), 28u);
}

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
    Toggle(Card("dark", "r7", CardElement::DARK));
    EXPECT_EQ(Selection(), (std::vector<std::string>{"f1", "f2", "b1", "dark", "plain"}));
}

TEST_F(DeckEditionTest, TheChangedTestComparesCardObjectsOfTheDeck) {
    ASSERT_TRUE(OpenCollection());
    auto deck = std::make_shared<Collection::DeckModel>();
    deck->SetCardModels({Card("a", "ra", CardElement::FIRE), Card("b", "rb", CardElement::FIRE), Field("f")});
    Edition().OpenSelection(deck);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Edition().CardListHasChanged()) << "just opened";
    const auto all = deck->GetAllCardModels();
    Toggle(all.front());
    EXPECT_TRUE(Edition().CardListHasChanged()) << "removed";
    // The same card chosen again from the pool is another object: still a change.
    Toggle(std::make_shared<Core::Services::Cards::CardModel>(*all.front()));
    EXPECT_EQ(Selection().size(), all.size());
    EXPECT_TRUE(Edition().CardListHasChanged());
    Edition().ResetSelectedCards(all);
    EXPECT_FALSE(Edition().CardListHasChanged()) << "reset from the deck";
    Toggle(Card("c", "rb", CardElement::FIRE));
    EXPECT_TRUE(Edition().CardListHasChanged()) << "replaced";
}

TEST_F(DeckEditionTest, ASaveSendsTheListAndPublishesTheDeckReadAgain) {
    ASSERT_TRUE(OpenCollection());
    const auto deck = OpenDeck();
    ASSERT_NE(deck, nullptr);
    ASSERT_TRUE(Settle());
    const int count = deck->TotalCardsInDeck();
    const CardPtr removed = deck->GetAllCardModels().back();
    Toggle(removed);
    const size_t reads = World.Count("DeckFindOne");
    World.Run(Edition().SaveDeckCardList({}));
    const auto sent = World.Sent("DeckUpdateOne");
    ASSERT_TRUE(sent.contains("cardsUuids")) << boost::json::serialize(sent);
    const auto& uuids = sent.at("cardsUuids").as_array();
    EXPECT_EQ(uuids.size(), static_cast<size_t>(deck->TotalCardsInDeck()));
    EXPECT_EQ(std::count(uuids.begin(), uuids.end(), boost::json::value(*removed->Uuid)), 0);
    EXPECT_EQ(World.Count("DeckFindOne"), reads + 1);
    const auto fresh = Edition().DeckRx().Value();
    ASSERT_NE(fresh, nullptr);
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
    World.Server().Api().AnswerOnce("DeckUpdateOne",
                                    Standin::GraphQLEndpoint::ErrorsDocument({std::string(NewCollectionDeckEditionService::LOCK_DECK_MUTATION_ERROR)}));
    const size_t reads = World.Count("DeckFindOne");
    World.Run(Edition().SaveDeckCardList({}));
    EXPECT_EQ(Locks, 1);
    EXPECT_EQ(World.Count("DeckFindOne"), reads);
    EXPECT_EQ(Edition().DeckRx().Value(), deck) << "not republished";
    EXPECT_EQ(deck->TotalCardsInDeck(), count - 1) << "the deck keeps the edited cards";

    // Any other failure reads the deck again; a read that yields nothing keeps the deck compared against.
    World.Server().Api().AnswerOnce("DeckUpdateOne", Standin::GraphQLEndpoint::ErrorsDocument({"SOMETHING_ELSE"}));
    World.Server().Api().AnswerOnce("DeckFindOne", Standin::GraphQLEndpoint::ErrorsDocument({"GONE"}));
    World.Run(Edition().SaveDeckCardList({}));
    EXPECT_EQ(Locks, 1);
    EXPECT_EQ(World.Count("DeckFindOne"), reads + 1);
    EXPECT_EQ(Edition().DeckRx().Value(), deck);
}

}  // namespace VMR::Tests::DeckEdition

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "collection/decks/DecksWorld.h"
#include "collection/decks/NewCollectionAutoDeckService.h"
#include "collection/decks/NewCollectionDeckContentController.h"
#include "collection/decks/NewCollectionDeckContentService.h"
#include "collection/decks/NewCollectionDeckContentStatisticsController.h"
#include "collection/decks/NewCollectionDeckSelectionController.h"
#include "collection/decks/NewCollectionDeckWidget.h"
#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionRootScene.h"
#include "matchmaking/DeckSelectionWidget.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/ShellDoubles.h"
#include "shell/back/BackService.h"
#include "shell/injection/ApplicationShutdown.h"
#include "shell/localization/Localizable.h"
#include "standin/Standin.h"

namespace {

using namespace VMR;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
using Core::Scenes::Main::NewCollection::Branches::DeckSelection::NewCollectionDeckSelectionController;
using Core::Scenes::Main::NewCollection::Branches::DeckSelection::NewCollectionDeckWidget;
namespace Collection = Core::Scenes::Main::NewCollection;

// The deck list over the collection root, on the stand-in's deck store: its four seeded decks.
class NewCollectionDeckSelectionTest : public ::testing::Test {
protected:
    NewCollectionDeckSelectionTest() {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1920, 1080);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        auto& app = World.App;
        app.Bind<Core::Scenes::Context::Popup::PopupService>().To<VMR::Tests::RecordingPopupService>();
        app.Bind<Core::Services::Audio::AudioService>().To<VMR::Tests::Collection::RecordingSounds>();
        app.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>();
        app.BindInterfacesAndSelfTo<Core::Services::Navigation::Back::BackService>();
        app.Bind<Collection::NewCollectionDeckBundleService>().AsSingle();
        EXPECT_TRUE(World.Start());
        Scenes().SetApplicationContainer(&app);
        Collection::NewCollectionRootScene::Register(Scenes());
    }
    ~NewCollectionDeckSelectionTest() override {
        // The scenes, whose services call the application's as they go, before those.
        Core::Injection::ShutDownApplication(World.Cards.Extras->Shell.World, World.App);
        Scenes().SetApplicationContainer(&World.Cards.Extras->Shell.Container);
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
    }

    Platform::SceneManager& Scenes() { return World.Cards.Extras->Shell.World.Scenes(); }
    Core::Services::Navigation::NavigationService& Nav() { return World.Cards.Extras->Shell.Nav(); }
    Collection::NewCollectionDeckBundleService& Bundle() { return World.Resolve<Collection::NewCollectionDeckBundleService>(); }
    Platform::Scene* Root() { return Scenes().GetSceneByName(C::NEW_COLLECTION_ROOT_SCENE); }
    template <class T>
    T& FromRoot() {
        return Root()->Container()->Resolve<T>();
    }
    Collection::NewCollectionNavigationService& Branches() { return FromRoot<Collection::NewCollectionNavigationService>(); }

    // The collection entered on the deck list, then its first load answered.
    bool Open(int limit, bool fromDashboard = false) {
        World.SignIn(limit);
        if (fromDashboard) Bundle().CreateDeck = true;
        auto push = Nav().PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
        if (!Loop.RunUntil([&] { return push.IsCompleted(); }, 200)) return false;
        if (!Settle()) return false;
        if (!fromDashboard) {
            auto replace = Branches().ReplaceAsync(std::string(C::NEW_COLLECTION_DECK_SELECTION_SCENE));
            if (!Loop.RunUntil([&] { return replace.IsCompleted(); }, 200)) return false;
        }
        return Settle();
    }
    bool Settle() {
        Loop.StepFrames(6);
        if (!Loop.RunUntil([&] { return !Nav().IsBusy() && !World.Loading.Blocking; }, 2000)) return false;
        Loop.StepFrames(6);
        return true;
    }
    Platform::Scene* DeckList() { return Scenes().GetSceneByName(C::NEW_COLLECTION_DECK_SELECTION_SCENE); }
    NewCollectionDeckSelectionController& View() { return DeckList()->Container()->Resolve<NewCollectionDeckSelectionController>(); }
    Platform::GameObject* Find(const std::string& name) {
        auto* scene = DeckList();
        if (!scene) return nullptr;
        for (Platform::GameObject* root : scene->GetRootGameObjects())
            if (auto* found = Platform::UiTreeQuery::FindByName(*root, name)) return found;
        return nullptr;
    }
    bool Shown(const std::string& name) {
        auto* found = Find(name);
        return found && found->ActiveInHierarchy();
    }
    // Each tile's kind, in order: "deck:<name>", "new" or "locked".
    std::vector<std::string> Tiles() {
        std::vector<std::string> kinds;
        for (const auto& handle : View().Tiles()) {
            auto* tile = handle.Get();
            if (!tile) continue;
            const auto& parts = tile->GetParts();
            if (parts.FilledDeckState->GetGameObject().ActiveSelf())
                kinds.push_back("deck:" + Platform::UiTreeQuery::FindByName(tile->GetGameObject(), "Name")->GetComponent<Platform::Text>()->GetText());
            else if (parts.NewDeckState->GetGameObject().ActiveSelf())
                kinds.push_back("new");
            else if (parts.UnavailableState->GetGameObject().ActiveSelf())
                kinds.push_back("locked");
        }
        return kinds;
    }
    std::string Count() { return Find("DeckCountText")->GetComponent<Platform::Text>()->GetText(); }
    void Tap(const Platform::GameObject& object) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&object.GetTransform());
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop.Step();
    }
    void TapNamed(const std::string& name) {
        auto* found = Find(name);
        ASSERT_NE(found, nullptr) << name;
        Tap(*found);
    }
    std::vector<std::string> MainScenes() { return Branches().MainScenes(); }
    std::shared_ptr<const Core::Services::Layout::LayoutFooterModel> Footer() {
        return World.Resolve<Core::Services::Layout::LayoutService>().Footer().Value();
    }

    Platform::TestLoop Loop;
    VMR::Tests::Decks::DecksWorld World{Loop};
};

TEST_F(NewCollectionDeckSelectionTest, TheDecksComeInServerOrderThenTheNewDeckTileThenLockedTilesUpToTheLimit) {
    ASSERT_TRUE(Open(7));
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 7u);
    EXPECT_EQ(tiles[0], "deck:Embers");
    // A deck's name is shown as typed, never as markup.
    EXPECT_EQ(tiles[1], "deck:Gale <noparse><</noparse>b>Riders<noparse><</noparse>/b>");
    EXPECT_EQ(std::vector<std::string>(tiles.begin() + 4, tiles.end()), (std::vector<std::string>{"new", "locked", "locked"}));
    EXPECT_EQ(Count(), "4 / 7");
    ASSERT_NE(Footer(), nullptr);
    EXPECT_EQ(Footer()->Tab, std::nullopt);
    EXPECT_EQ(World.Loading.Calls, (std::vector<bool>{true, false}));
}

// The keys the stand-in serves for the collection in one language.
std::set<std::string> ServedCollectionKeys(const std::string& language) {
    std::ifstream file(VMR::Standin::FixturesDir() / "media" / "text" / language / "Localization" / ("localization-collection-" + language + ".json"));
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::set<std::string> keys;
    boost::system::error_code error;
    const boost::json::value parsed = boost::json::parse(text, error);
    if (!error && parsed.is_object())
        for (const auto& entry : parsed.as_object()) keys.insert(std::string(entry.key()));
    return keys;
}

// A word set in code would stay English in French; a key one language lacks would show blank there.
TEST_F(NewCollectionDeckSelectionTest, EveryWordOfTheListComesFromAKeyServedInBothLanguages) {
    ASSERT_TRUE(Open(10, true));
    const auto english = ServedCollectionKeys("en-en");
    const auto french = ServedCollectionKeys("fr-fr");
    ASSERT_FALSE(english.empty());
    size_t keyed = 0;
    for (Platform::GameObject* root : DeckList()->GetRootGameObjects()) {
        for (auto* text : root->GetComponentsInChildren<Platform::Text>(true)) {
            const auto& object = text->GetGameObject();
            // A deck's own name and figures, and the count, are data.
            if (object.GetComponentInParent<Core::Services::Matchmaking::DeckSelectionWidget>(true) || object.Name() == "DeckCountText")
                continue;
            auto* localizable = object.GetComponent<Core::Services::Localization::Localizable>();
            if (!localizable) {
                const std::string shown = text->GetText();
                EXPECT_FALSE(std::any_of(shown.begin(), shown.end(), [](unsigned char c) { return std::isalpha(c); }))
                    << object.Name() << " shows \"" << shown << "\" without a key";
                continue;
            }
            ++keyed;
            EXPECT_TRUE(english.contains(localizable->Key())) << localizable->Key();
            EXPECT_TRUE(french.contains(localizable->Key())) << localizable->Key();
        }
    }
    EXPECT_GT(keyed, 0u);
}

struct WizardCase {
    const char* Name;
    int Limit;
    bool Full;
    const char* Count;
};

class NewCollectionDeckSelectionWizardTest : public NewCollectionDeckSelectionTest, public ::testing::WithParamInterface<WizardCase> {};

// Opened from the dashboard's new-deck command: the choice over the hidden list.
TEST_P(NewCollectionDeckSelectionWizardTest, OnlyAListAsLongAsTheLimitIsFullKeepsTheWizardShut) {
    const auto& c = GetParam();
    ASSERT_TRUE(Open(c.Limit, true));
    EXPECT_FALSE(Shown("MainContainer"));
    EXPECT_TRUE(Shown("NewDeckChoiceContainer"));
    EXPECT_EQ(Tiles().size(), 4u) << "no new-deck or locked tile";
    EXPECT_EQ(Count(), c.Count);
    TapNamed("AutoDeckButton");
    ASSERT_TRUE(Settle());
    if (c.Full) {
        EXPECT_TRUE(Shown("DeckListIsFullContainer"));
        EXPECT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_DECK_SELECTION_SCENE)});
        TapNamed("CloseButton");
        EXPECT_FALSE(Shown("DeckListIsFullContainer"));
    } else {
        EXPECT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_AUTO_DECK_SCENE)});
        EXPECT_EQ(FromRoot<Collection::NewCollectionAutoDeckService>().PreviousSceneName, C::NEW_COLLECTION_DECK_SELECTION_SCENE);
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, NewCollectionDeckSelectionWizardTest,
                         ::testing::Values(WizardCase{"Equal", 4, true, "4 / 4"}, WizardCase{"Exceeded", 3, false, "4 / 3"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(NewCollectionDeckSelectionTest, ATileShowsOnlyTheFirstSlotBlastAndOpensItsDeckOnceItsArtworkShows) {
    World.Artworks.Hold = true;
    ASSERT_TRUE(Open(10));
    auto* embers = View().Tiles()[0].Get();
    auto* gale = View().Tiles()[1].Get();
    ASSERT_TRUE(embers && gale);
    // Embers fills slot 0; Gale only slot 1.
    EXPECT_TRUE(embers->FilledDeckWidget()->GetParts().Blast->GetGameObject().ActiveSelf());
    EXPECT_FALSE(gale->FilledDeckWidget()->GetParts().Blast->GetGameObject().ActiveSelf());
    EXPECT_FALSE(World.Artworks.Painted.empty());

    // Embers' artwork is still on its way: its tile does not react yet.
    Tap(embers->GetGameObject());
    ASSERT_TRUE(Settle());
    ASSERT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_DECK_SELECTION_SCENE)});
    World.Artworks.Hold = false;
    Loop.StepFrames(3);
    ASSERT_NE(View().Tiles()[0].Get(), nullptr);
    Tap(View().Tiles()[0]->GetGameObject());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_DECK_CONTENT_SCENE)});
    EXPECT_EQ(FromRoot<Collection::NewCollectionConsultationService>().DeckUuidOpen, std::optional<std::string>("deck-embers"));
}

TEST_F(NewCollectionDeckSelectionTest, TheNewDeckChoiceClosesBackOnTheListAndABlankDeckOpensItsPage) {
    ASSERT_TRUE(Open(10, true));
    EXPECT_FALSE(Shown("MainContainer"));
    TapNamed("BackButton");
    EXPECT_FALSE(Shown("NewDeckChoiceContainer"));
    EXPECT_TRUE(Shown("MainContainer"));

    Tap(View().Tiles()[4]->GetParts().NewDeckButton->GetGameObject());
    EXPECT_TRUE(Shown("NewDeckChoiceContainer"));
    TapNamed("EmptyDeckButton");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(World.Sent("DeckCreateOne").at("name").as_string(), "BlankDeck");
    EXPECT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_DECK_CONTENT_SCENE)});
    const auto open = FromRoot<Collection::NewCollectionConsultationService>().DeckUuidOpen;
    ASSERT_TRUE(open.has_value());
    EXPECT_EQ(*open, std::string(World.Server().Decks().Decks().back().at("uuid").as_string()));
    EXPECT_FALSE(World.Loading.Blocking);
}

TEST_F(NewCollectionDeckSelectionTest, ARefusedBlankDeckStillOpensAnEmptyPage) {
    ASSERT_TRUE(Open(4, true));
    TapNamed("EmptyDeckButton");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(World.Count("DeckCreateOne"), 1u);
    EXPECT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_DECK_CONTENT_SCENE)});
    EXPECT_EQ(FromRoot<Collection::NewCollectionConsultationService>().DeckUuidOpen, std::optional<std::string>(""));
}

TEST_F(NewCollectionDeckSelectionTest, LeavingDuringTheCreateClosesTheOverlayAndOpensNoPage) {
    ASSERT_TRUE(Open(10, true));
    World.Server().Api().Delay("DeckCreateOne", 0.5);
    TapNamed("EmptyDeckButton");
    Loop.StepFrames(2);
    ASSERT_TRUE(World.Loading.Blocking);
    World.Resolve<Core::Services::Layout::LayoutService>().TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
    Loop.StepSeconds(1.0);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(World.Loading.Blocking);
    EXPECT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_SETS_SCENE)});
    ASSERT_NE(Footer(), nullptr);
    EXPECT_EQ(Footer()->Tab, std::optional<Core::Services::Layout::LayoutFooterTab>(Core::Services::Layout::LayoutFooterTab::Collection));
}

TEST_F(NewCollectionDeckSelectionTest, ADeckNamedFromOutsideOpensItsPageAndSpendsTheBundle) {
    Bundle().SetEditDeckBundle("deck-stone");
    ASSERT_TRUE(Open(10, true));
    EXPECT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_DECK_CONTENT_SCENE)});
    EXPECT_EQ(FromRoot<Collection::NewCollectionConsultationService>().DeckUuidOpen, std::optional<std::string>("deck-stone"));
    EXPECT_FALSE(Bundle().EditDeck);
    EXPECT_FALSE(Bundle().CreateDeck);
    EXPECT_TRUE(Bundle().UuidDeckEdit.empty());
}

}  // namespace

namespace {

struct LeaveCase {
    const char* Name;
    void (*Leave)(NewCollectionDeckSelectionTest&);
};

class NewCollectionDeckSelectionLeaveTest : public NewCollectionDeckSelectionTest, public ::testing::WithParamInterface<LeaveCase> {
public:
    void PressBack() {
        auto& back = World.Resolve<Core::Services::Navigation::Back::BackService>();
        Platform::Input::PressKey(Platform::KeyCode::Escape);
        Loop.Step();
        back.Tick();
        Platform::Input::ReleaseKey(Platform::KeyCode::Escape);
        Loop.Step();
        back.Tick();
    }
    void Quit() { World.Resolve<Core::Services::Layout::LayoutService>().TriggerClick(Core::Services::Layout::LayoutClickType::Quit); }
};

TEST_P(NewCollectionDeckSelectionLeaveTest, LeavingLandsOnTheCardSetsWithTheCollectionTab) {
    ASSERT_TRUE(Open(10));
    GetParam().Leave(*this);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_SETS_SCENE)});
    ASSERT_NE(Footer(), nullptr);
    EXPECT_EQ(Footer()->Tab, std::optional<Core::Services::Layout::LayoutFooterTab>(Core::Services::Layout::LayoutFooterTab::Collection));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, NewCollectionDeckSelectionLeaveTest,
    ::testing::Values(LeaveCase{"BackKey", [](NewCollectionDeckSelectionTest& test) { static_cast<NewCollectionDeckSelectionLeaveTest&>(test).PressBack(); }},
                      LeaveCase{"Quit", [](NewCollectionDeckSelectionTest& test) { static_cast<NewCollectionDeckSelectionLeaveTest&>(test).Quit(); }}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

namespace {

using Core::Scenes::Main::NewCollection::Branches::DeckContent::NewCollectionDeckContentController;

// The deck page opened on a deck of the stand-in's store.
class NewCollectionDeckContentTest : public NewCollectionDeckSelectionTest {
protected:
    bool OpenPage(const std::string& uuid) {
        if (!Open(10)) return false;
        FromRoot<Collection::NewCollectionConsultationService>().SetDeckOpen(uuid);
        auto replace = Branches().ReplaceAsync(std::string(C::NEW_COLLECTION_DECK_CONTENT_SCENE));
        if (!Loop.RunUntil([&] { return replace.IsCompleted(); }, 200)) return false;
        return Settle() && Page() != nullptr;
    }
    Platform::Scene* Page() { return Scenes().GetSceneByName(C::NEW_COLLECTION_DECK_CONTENT_SCENE); }
    const NewCollectionDeckContentController::Parts& Ui() { return Page()->Container()->Resolve<NewCollectionDeckContentController>().GetParts(); }
    Platform::GameObject* OnPage(const std::string& name) {
        for (Platform::GameObject* root : Page()->GetRootGameObjects())
            if (auto* found = Platform::UiTreeQuery::FindByName(*root, name)) return found;
        return nullptr;
    }
    std::string TextOf(const Platform::Handle<Platform::Text>& text) { return text.Get() ? text.Get()->GetText() : std::string("<none>"); }
    int FilledSlots() {
        int filled = 0;
        for (const auto& slot : Ui().CardSlots) filled += slot.Get() && !slot.Get()->GetText().empty() ? 1 : 0;
        return filled;
    }
    void PressBack() {
        auto& back = World.Resolve<Core::Services::Navigation::Back::BackService>();
        Platform::Input::PressKey(Platform::KeyCode::Escape);
        Loop.Step();
        back.Tick();
        Platform::Input::ReleaseKey(Platform::KeyCode::Escape);
        Loop.Step();
        back.Tick();
    }
};

TEST_F(NewCollectionDeckContentTest, ThePageShowsItsDeckCardsCountAndWarnsOnlyWhenTheDeckIsNotThirty) {
    // Embers holds its cards on the stand-in; Tide lists counts only and comes empty.
    for (const char* uuid : {"deck-embers", "deck-tide"}) {
        SCOPED_TRACE(uuid);
        ASSERT_TRUE(OpenPage(uuid));
        const auto deck = FromRoot<Collection::NewCollectionDeckContentService>().DeckModel().Value();
        ASSERT_NE(deck, nullptr);
        const int cards = deck->TotalCardsInDeck();
        EXPECT_EQ(TextOf(Ui().CardCountText), std::to_string(cards) + "/30");
        EXPECT_EQ(FilledSlots(), cards);
        EXPECT_EQ(Ui().CardCountWarning->GetGameObject().ActiveSelf(), cards != 30);
        EXPECT_FALSE(World.Loading.Blocking);
        PressBack();
        ASSERT_TRUE(Settle());
        ASSERT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_DECK_SELECTION_SCENE)});
        // The closed page leaves no deck behind for the next one to paint first.
        EXPECT_EQ(FromRoot<Collection::NewCollectionDeckContentService>().DeckModel().Value(), nullptr);
    }
}

TEST_F(NewCollectionDeckContentTest, TheBlastSlotsShowTheirLevelsWithAnEmptyMiddleSlot) {
    ASSERT_TRUE(OpenPage("deck-embers"));
    const auto& blasts = Ui().BlastSlots;
    ASSERT_EQ(blasts.size(), 3u);
    EXPECT_NE(TextOf(blasts[0].Title), "-");
    EXPECT_EQ(TextOf(blasts[1].Title), "-");
    EXPECT_NE(TextOf(blasts[2].Title), "-");
    for (size_t slot = 0; slot < blasts.size(); ++slot) EXPECT_TRUE(TextOf(blasts[slot].Level).ends_with(std::to_string(slot + 1))) << slot;
}

TEST_F(NewCollectionDeckContentTest, TheNameFieldHoldsTheStoredNameAndARenameSavesTheFieldsWholeText) {
    ASSERT_TRUE(OpenPage("deck-gale"));
    auto* field = Ui().DeckNameInput.Get();
    ASSERT_NE(field, nullptr);
    // Markup in a name is shown and sent back as typed, never read as styling.
    EXPECT_EQ(field->GetText(), "Gale <b>Riders</b>");
    EXPECT_FALSE(field->TextComponent()->SupportRichText());

    Tap(field->GetGameObject());
    Platform::TestInput::KeyDown(Platform::EditKey::End);
    Platform::TestInput::TypeText(" II");
    Platform::TestInput::KeyDown(Platform::EditKey::Return);
    Loop.Step();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(World.Count("DeckUpdateOne"), 1u);
    EXPECT_EQ(World.Sent("DeckUpdateOne").at("name").as_string(), "Gale <b>Riders</b> II");
    EXPECT_EQ(World.Loading.Calls.back(), false);
    EXPECT_EQ(field->GetText(), "Gale <b>Riders</b> II");
}

TEST_F(NewCollectionDeckContentTest, TheStatisticsPanelOpensFromItsButtonWithTheDecksNumbers) {
    ASSERT_TRUE(OpenPage("deck-embers"));
    EXPECT_FALSE(OnPage("StatsContainer")->ActiveSelf());
    Tap(*OnPage("OpenStatsBtn"));
    ASSERT_TRUE(OnPage("StatsContainer")->ActiveSelf());
    // The panel holds the page's deck, not the empty list it started with.
    const auto deck = FromRoot<Collection::NewCollectionDeckContentService>().DeckModel().Value();
    ASSERT_NE(deck, nullptr);
    const auto stats = Collection::NewCollectionDeckStatistics::Of(deck->GetAllCardModels());
    ASSERT_GT(stats.TotalPower, 0);
    EXPECT_EQ(OnPage("StatsTotalPowerText")->GetComponent<Platform::Text>()->GetText(), std::to_string(stats.TotalPower));
    Tap(*OnPage("CloseStatsBtn"));
    EXPECT_FALSE(OnPage("StatsContainer")->ActiveSelf());
}

}  // namespace

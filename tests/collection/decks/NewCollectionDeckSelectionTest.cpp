#include <gtest/gtest.h>

#include <functional>

#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "collection/decks/DecksWorld.h"
#include "collection/decks/NewCollectionAutoDeckService.h"
#include "cards/display/CardForSelectionUIDisplayer.h"
#include "collection/decks/CardForSelectionPoolEntry.h"
#include "collection/decks/NewCollectionDeckContentController.h"
#include "collection/decks/NewCollectionDeckContentFavoriteCardPoolContainer.h"
#include "collection/decks/NewCollectionDeckEditionService.h"
#include "collection/decks/NewCollectionDeckRuneDetails.h"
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
#include "cards/DeckSelectionWidget.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/toast/ToastService.h"
#include "collection/decks/CardBackWidget.h"
#include "collection/decks/NewCollectionCardBackController.h"
#include "collection/decks/NewCollectionDeckCardSlotWidget.h"
#include "collection/decks/NewCollectionDeckContentSettingsController.h"
#include "collection/decks/NewCollectionDeckSAManager.h"
#include "collection/decks/NewCollectionDeckSAService.h"
#include "collection/decks/NewCollectionDeckSAUIController.h"
#include "collection/decks/NewCollectionSAWidget.h"
#include "contracts/LogCapture.h"
#include "platform/app/Application.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/CanvasGroup.h"
#include "support/FrameFile.h"
#include "support/OverlayReopen.h"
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
#include "app/ApplicationShutdown.h"
#include "shell/localization/Localizable.h"
#include "standin/Standin.h"
#include "support/SceneSteps.h"
#include "ui/Clickable.h"

namespace {

using namespace VMR;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
using Core::Scenes::Main::NewCollection::Branches::DeckSelection::NewCollectionDeckSelectionController;
using Core::Scenes::Main::NewCollection::Branches::DeckSelection::NewCollectionDeckWidget;
namespace Collection = Core::Scenes::Main::NewCollection;

// The deck list over the collection root, on the stand-in's deck store: its four seeded decks.
class NewCollectionDeckSelectionTest : public ::testing::Test {
protected:
    // Screen, input and pending events are static platform state that outlives one test, so they
    // are reset before anything is built. The 1920x1080 size fixes the layout from which tap
    // positions and pixel samples are computed. Bindings come before World.Start(), and the root
    // scene is registered last, once the scene manager has the application's container.
    NewCollectionDeckSelectionTest() {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1920, 1080);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        // The shipped tuning and fonts.
        Platform::Application::SetReadOnlyDataPath(VMR::Tests::SourceDir() + "/data");
        auto& app = World.App;
        // The popup and audio services are bound to recording doubles. The import tests cast the
        // resolved popup service down to RecordingPopupService to read Shown, so this binding and
        // those static_casts have to change together.
        app.Bind<Core::Scenes::Context::Popup::PopupService>().To<VMR::Tests::RecordingPopupService>();
        app.Bind<Core::Scenes::Context::Toast::ToastService>().AsSingle();
        app.Bind<Core::Services::Audio::AudioService>().To<VMR::Tests::Collection::RecordingSounds>();
        app.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>();
        app.BindInterfacesAndSelfTo<Core::Services::Navigation::Back::BackService>();
        app.Bind<Collection::NewCollectionDeckBundleService>().AsSingle();
        // An EXPECT is used because GoogleTest's fatal ASSERT macros return from the enclosing
        // function and cannot be used in a constructor. A failed start is recorded, and the test
        // body still runs after it.
        EXPECT_TRUE(World.Start());
        // From here the scene manager works with the application's container, so the collection
        // scenes can reach the services bound above. The destructor swaps the shell's own
        // container back in.
        Scenes().SetApplicationContainer(&app);
        Collection::NewCollectionRootScene::Register(Scenes());
    }
    ~NewCollectionDeckSelectionTest() override {
        // The scenes, whose services call the application's as they go, before those.
        Core::Injection::ShutDownApplication(World.Cards.Extras->Shell.World, World.App);
        // The scene manager was given the address of World.App in the constructor. It is pointed
        // back at the shell's container before the members are destroyed, and leftover input is
        // dropped so the next test starts idle.
        Scenes().SetApplicationContainer(&World.Cards.Extras->Shell.Container);
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
    }

    Platform::SceneManager& Scenes() { return World.Cards.Extras->Shell.World.Scenes(); }
    Core::Services::Navigation::NavigationService& Nav() { return World.Cards.Extras->Shell.Nav(); }
    // The application-wide note left for the collection before it opens: create a deck, or edit a
    // named one. It is bound as a single instance, so what a test writes here is what the
    // collection reads.
    Collection::NewCollectionDeckBundleService& Bundle() { return World.Resolve<Collection::NewCollectionDeckBundleService>(); }
    // Null while the collection root is not loaded. FromRoot dereferences it without a check, so
    // Open has to succeed before anything is resolved through it.
    Platform::Scene* Root() { return Scenes().GetSceneByName(C::NEW_COLLECTION_ROOT_SCENE); }
    template <class T>
    T& FromRoot() {
        return Root()->Container()->Resolve<T>();
    }
    Collection::NewCollectionNavigationService& Branches() { return FromRoot<Collection::NewCollectionNavigationService>(); }

    // The collection entered on the deck list, then its first load answered.
    bool Open(int limit, bool fromDashboard = false) {
        // The limit ends up as the number after the slash in the deck count: Open(7) with the four
        // seeded decks reads "4 / 7". The waits below are bounded, so a transition that never ends
        // makes Open return false instead of hanging the run.
        World.SignIn(limit);
        // The flag has to be set before the push, because the collection reads it while entering.
        // With it the collection goes to the deck list by itself, which is why the explicit
        // replace below is skipped in that case.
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
    // Frames run before the wait because just after a tap neither the navigation nor the loading
    // cover may have started, and the idle condition would hold at once. The frames after it let
    // work begun at the end of the transition run. It waits on navigation and the cover alone, so
    // held artwork does not keep it from returning.
    bool Settle() {
        Loop.StepFrames(6);
        if (!Loop.RunUntil([&] { return !Nav().IsBusy() && !World.Loading.Blocking; }, 2000)) return false;
        Loop.StepFrames(6);
        return true;
    }
    // Null once the deck list scene is not loaded. Find allows for that, while View dereferences
    // the scene directly and so needs the list to be present.
    Platform::Scene* DeckList() { return Scenes().GetSceneByName(C::NEW_COLLECTION_DECK_SELECTION_SCENE); }
    NewCollectionDeckSelectionController& View() { return DeckList()->Container()->Resolve<NewCollectionDeckSelectionController>(); }
    // Returns the first match over the scene's root objects, in their order. Hidden objects are
    // found too, so a non-null result says nothing about visibility; Shown is the check for that.
    Platform::GameObject* Find(const std::string& name) {
        auto* scene = DeckList();
        if (!scene) return nullptr;
        for (Platform::GameObject* root : scene->GetRootGameObjects())
            if (auto* found = Platform::UiTreeQuery::FindByName(*root, name)) return found;
        return nullptr;
    }
    // Uses the state in the hierarchy, so an active object under a hidden parent counts as not
    // shown. An unknown name or an unloaded list also gives false, so an EXPECT_FALSE on a
    // misspelt name would pass.
    bool Shown(const std::string& name) {
        auto* found = Find(name);
        return found && found->ActiveInHierarchy();
    }
    // Each tile's kind, in order: "deck:<name>", "new" or "locked".
    std::vector<std::string> Tiles() {
        // The kind is read from which of the three state containers is active, tested in the order
        // filled, new, locked. An emptied handle or a tile with none of them active adds nothing,
        // so the result can be shorter than the controller's own list. Four decks under a limit of
        // 7 give four "deck:" entries, one "new" and two "locked".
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
    // Corners 0 and 2 are diagonally opposite, so their mean is the centre: (100, 200) and (300,
    // 260) give (200, 230). The tap is sent to that point and not to the object, so whatever lies
    // on top there is what gets it. One loop step then delivers it.
    void Tap(const Platform::GameObject& object) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&object.GetTransform());
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop.Step();
    }
    // The fatal assertion returns from this helper alone. After a missing name the calling test
    // carries on, with the failure recorded under that name.
    void TapNamed(const std::string& name) {
        auto* found = Find(name);
        ASSERT_NE(found, nullptr) << name;
        Tap(*found);
    }
    // Listed from the top of the stack down: a list pushed over a deck page comes first and the
    // page second.
    std::vector<std::string> MainScenes() { return Branches().MainScenes(); }
    // Tests tell three states apart: a null model is a hidden footer, a model without a Tab is a
    // footer with no collection tab on it, and a model with a Tab names the one shown.
    std::shared_ptr<const Core::Services::Layout::LayoutFooterModel> Footer() {
        return World.Resolve<Core::Services::Layout::LayoutService>().Footer().Value();
    }

    // World takes Loop in its initialiser, so Loop has to be declared first. Members are destroyed
    // in reverse order, which also keeps Loop alive until World is gone.
    Platform::TestLoop Loop;
    VMR::Tests::Decks::DecksWorld World{Loop};
};

TEST_F(NewCollectionDeckSelectionTest, TheDecksComeInServerOrderThenTheNewDeckTileThenLockedTilesUpToTheLimit) {
    // A limit of 7 against four stored decks leaves three tiles to fill: the first becomes the
    // new-deck tile and the other two are locked.
    ASSERT_TRUE(Open(7));
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 7u);
    EXPECT_EQ(tiles[0], "deck:Embers");
    // A deck's name keeps its emphasis: "Riders" is drawn bold, no tag shows as text.
    EXPECT_EQ(tiles[1], "deck:Gale <b>Riders</b>");
    // Tiles 2 and 3 are the remaining seeded decks and are left unnamed here. The slice from index
    // 4 to the end covers what follows the four decks.
    EXPECT_EQ(std::vector<std::string>(tiles.begin() + 4, tiles.end()), (std::vector<std::string>{"new", "locked", "locked"}));
    EXPECT_EQ(Count(), "4 / 7");
    ASSERT_NE(Footer(), nullptr);
    EXPECT_EQ(Footer()->Tab, std::nullopt);
    // The loading cover went up once and came down once over the whole opening. A second pair
    // would mean that it flickered between the push and the list's first load.
    EXPECT_EQ(World.Loading.Calls, (std::vector<bool>{true, false}));
}

// Two whole rows show in the list's viewport: the second row was cut by the panel's edge before.
TEST_F(NewCollectionDeckSelectionTest, TheFirstTwoRowsOfTilesLieWhollyInsideTheViewport) {
    // A limit of 8 gives four decks, one new-deck tile and three locked ones, which is exactly two
    // rows of four.
    ASSERT_TRUE(Open(8));
    auto* viewport = Find("Viewport");
    ASSERT_NE(viewport, nullptr);
    // The dynamic_cast to a reference throws when the object is not laid out by a RectTransform,
    // so a wrong node fails the test instead of yielding meaningless corners.
    const auto box = dynamic_cast<const Platform::RectTransform&>(viewport->GetTransform()).GetWorldCorners();
    int inside = 0;
    for (const auto& handle : View().Tiles()) {
        auto* tile = handle.Get();
        if (!tile || !tile->GetGameObject().ActiveInHierarchy()) continue;
        const auto corners = dynamic_cast<const Platform::RectTransform&>(tile->GetTransform()).GetWorldCorners();
        // Corner 0 holds the low x and y and corner 2 the high ones, so two comparisons at each
        // corner prove containment. The half-unit margin absorbs layout rounding: a tile edge at
        // 99.6 still counts as inside a box that starts at 100.
        const bool whole = corners[0].x >= box[0].x - 0.5f && corners[0].y >= box[0].y - 0.5f && corners[2].x <= box[2].x + 0.5f &&
                           corners[2].y <= box[2].y + 0.5f;
        inside += whole ? 1 : 0;
    }
    EXPECT_EQ(inside, 8) << "four tiles a row, two rows";
}

// The keys the stand-in serves for the collection in one language.
std::set<std::string> ServedCollectionKeys(const std::string& language) {
    // A file that cannot be opened reads as empty text, which fails to parse, and a document that
    // is not an object is ignored. In these cases the set comes back empty without an exception,
    // so callers guard against a check that passes for lack of data.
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
    // Opened with the new-deck choice, so the list and the choice panel above it are both built
    // when their texts are gathered.
    ASSERT_TRUE(Open(10, true));
    const auto english = ServedCollectionKeys("en-en");
    const auto french = ServedCollectionKeys("fr-fr");
    // Stops early when the fixture file could not be read; otherwise each key below would be
    // reported on its own and hide the real cause.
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
                // A text without a key may hold digits or signs such as "+", but a letter in it
                // fails. The lambda takes unsigned char because std::isalpha has undefined
                // behaviour for negative values, which a plain char can hold for bytes above 127.
                EXPECT_FALSE(std::any_of(shown.begin(), shown.end(), [](unsigned char c) { return std::isalpha(c); }))
                    << object.Name() << " shows \"" << shown << "\" without a key";
                continue;
            }
            ++keyed;
            EXPECT_TRUE(english.contains(localizable->Key())) << localizable->Key();
            EXPECT_TRUE(french.contains(localizable->Key())) << localizable->Key();
        }
    }
    // Guards against an empty pass: if the search found no localised text at all, the loop above
    // would have checked nothing.
    EXPECT_GT(keyed, 0u);
}

// One deck limit for the wizard test, with the count text expected for it. Full tells whether the
// auto-deck command should be stopped by the full-list popup. Name becomes part of the generated
// test name, so it has to keep to letters, digits and underscores.
struct WizardCase {
    const char* Name;
    int Limit;
    bool Full;
    const char* Count;
};

// Joins the deck-list fixture with GoogleTest's parameter interface, so the cases share the same
// World setup and read their values through GetParam.
class NewCollectionDeckSelectionWizardTest : public NewCollectionDeckSelectionTest, public ::testing::WithParamInterface<WizardCase> {};

// Opened from the dashboard's new-deck command: the choice over the hidden list.
TEST_P(NewCollectionDeckSelectionWizardTest, OnlyAListAsLongAsTheLimitIsFullKeepsTheWizardShut) {
    const auto& c = GetParam();
    ASSERT_TRUE(Open(c.Limit, true));
    EXPECT_FALSE(Shown("MainContainer"));
    EXPECT_TRUE(Shown("NewDeckChoiceContainer"));
    EXPECT_EQ(Tiles().size(), 4u) << "no new-deck or locked tile";
    EXPECT_EQ(Count(), c.Count);
    // The choice itself opens at both limits; the limit is looked at once a command is chosen.
    // That is why the panel is checked before this tap and the outcome after it.
    TapNamed("AutoDeckButton");
    ASSERT_TRUE(Settle());
    // In the full case the popup comes up over the same scene and no navigation happens. In the
    // other the auto-deck scene replaces the list, and its service remembers the list as the scene
    // to return to.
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
    // Set before Open, because the tiles ask for their artwork during the first load. Set later,
    // those requests could already have been answered.
    World.Artworks.Hold = true;
    ASSERT_TRUE(Open(10));
    auto* embers = View().Tiles()[0].Get();
    auto* gale = View().Tiles()[1].Get();
    ASSERT_TRUE(embers && gale);
    // Embers fills slot 0; Gale only slot 1.
    EXPECT_TRUE(embers->FilledDeckWidget()->GetParts().Blast->GetGameObject().ActiveSelf());
    // The blast mark follows slot 0 alone. A deck whose first blast sits in slot 1 shows none,
    // even though it does have one.
    EXPECT_FALSE(gale->FilledDeckWidget()->GetParts().Blast->GetGameObject().ActiveSelf());
    EXPECT_FALSE(World.Artworks.Painted.empty());

    // Embers' artwork is still on its way: its tile does not react yet.
    Tap(embers->GetGameObject());
    // Settle returns although the artwork is still held, since it waits on navigation and the
    // loading cover. Staying on the list therefore means the tap was ignored, not that it is still
    // being handled.
    ASSERT_TRUE(Settle());
    ASSERT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_DECK_SELECTION_SCENE)});
    // Releasing the hold lets the waiting artwork be delivered; the frames that follow give the
    // tiles time to take it and start reacting.
    World.Artworks.Hold = false;
    Loop.StepFrames(3);
    // The tile is looked up again through its handle and not through the earlier pointer, which
    // would dangle if the list had rebuilt its tiles meanwhile.
    ASSERT_NE(View().Tiles()[0].Get(), nullptr);
    Tap(View().Tiles()[0]->GetGameObject());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_DECK_CONTENT_SCENE)});
    EXPECT_EQ(FromRoot<Collection::NewCollectionConsultationService>().DeckUuidOpen, std::optional<std::string>("deck-embers"));
}

TEST_F(NewCollectionDeckSelectionTest, TheNewDeckChoiceClosesBackOnTheListAndABlankDeckOpensItsPage) {
    ASSERT_TRUE(Open(10, true));
    EXPECT_FALSE(Shown("MainContainer"));
    // Closing the choice uncovers the list in the same scene. No Settle is needed, because the
    // tap's own loop step is enough for the two containers to swap.
    TapNamed("BackButton");
    EXPECT_FALSE(Shown("NewDeckChoiceContainer"));
    EXPECT_TRUE(Shown("MainContainer"));

    // Index 4 is the tile right after the four seeded decks. With a limit of 10 it is the new-deck
    // tile, so its button can be tapped.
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

// The new-deck choice is the list's own bundle, not a flag spent by the first list built: a copy of the
// list given the same bundle opens on the choice too, and the list entered again later does not.
TEST_F(NewCollectionDeckSelectionTest, TheNewDeckChoiceTravelsAsTheListsBundle) {
    ASSERT_TRUE(Open(10, true));
    ASSERT_TRUE(Shown("NewDeckChoiceContainer"));
    // The shared flag is already cleared at this point, yet the choice is on screen: the list
    // works from its own copy, which the next lines fetch from the navigation service.
    EXPECT_FALSE(Bundle().CreateDeck) << "handed over to the list";
    const std::string list(C::NEW_COLLECTION_DECK_SELECTION_SCENE);
    Collection::DeckListBundle given;
    ASSERT_TRUE(Nav().GetTransitionBundle(list, given));
    EXPECT_TRUE(given.CreateDeck);
    // The same bundle is given to a second instance of the list. Were the choice spent by the
    // first list built, this one would open on the plain list instead.
    auto copy = VMR::Tests::ReopenOverlayAsync(Nav(), list, given);
    ASSERT_TRUE(Loop.RunUntil([&] { return copy.IsCompleted(); }, 300));
    copy.Result();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("NewDeckChoiceContainer")) << "the copy opens on the choice";
    EXPECT_FALSE(Shown("MainContainer"));

    // Going to the card sets ends the list's visit. Entering it again without a bundle then shows
    // that the earlier one does not stick to the scene's name.
    auto sets = Branches().ReplaceAsync(std::string(C::NEW_COLLECTION_SETS_SCENE));
    ASSERT_TRUE(Loop.RunUntil([&] { return sets.IsCompleted(); }, 200));
    auto again = Branches().ReplaceAsync(list);
    ASSERT_TRUE(Loop.RunUntil([&] { return again.IsCompleted(); }, 200));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("NewDeckChoiceContainer")) << "a later visit opens on the list";
    EXPECT_TRUE(Shown("MainContainer"));
}

TEST_F(NewCollectionDeckSelectionTest, ARefusedBlankDeckStillOpensAnEmptyPage) {
    // With a limit of 4 and four decks stored the server has no room left. The request is still
    // sent, as the count of one below shows, and it is the server that refuses.
    ASSERT_TRUE(Open(4, true));
    TapNamed("EmptyDeckButton");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(World.Count("DeckCreateOne"), 1u);
    EXPECT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_DECK_CONTENT_SCENE)});
    // The optional is engaged and holds an empty string. That differs from having no value: the
    // page was opened, but on no stored deck.
    EXPECT_EQ(FromRoot<Collection::NewCollectionConsultationService>().DeckUuidOpen, std::optional<std::string>(""));
}

TEST_F(NewCollectionDeckSelectionTest, LeavingDuringTheCreateClosesTheOverlayAndOpensNoPage) {
    ASSERT_TRUE(Open(10, true));
    // The answer is held for 30 frames so that the quit below falls between the request and its
    // reply.
    World.Server().Api().DelayFrames("DeckCreateOne", 30);
    TapNamed("EmptyDeckButton");
    Loop.StepFrames(2);
    // Proves that the create is in flight before the test leaves. Without this check a create that
    // had already finished, or had not begun, would pass for the case under test.
    ASSERT_TRUE(World.Loading.Blocking);
    World.Resolve<Core::Services::Layout::LayoutService>().TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
    // Time runs on past the quit so that the late answer can arrive while the list is already
    // gone. It must then neither open a deck page nor leave the cover up.
    Loop.StepSeconds(1.0);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(World.Loading.Blocking);
    EXPECT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_SETS_SCENE)});
    ASSERT_NE(Footer(), nullptr);
    EXPECT_EQ(Footer()->Tab, std::optional<Core::Services::Layout::LayoutFooterTab>(Core::Services::Layout::LayoutFooterTab::Collection));
}

TEST_F(NewCollectionDeckSelectionTest, ADeckNamedFromOutsideOpensItsPageAndSpendsTheBundle) {
    // Both requests are set here: this one to edit a deck, and Open's second argument to create
    // one. The edit wins, and both flags and the uuid are cleared afterwards, so a later visit
    // starts without them.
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

// One way to leave the deck list. The function takes the base fixture because the derived one is
// declared further down, and a plain function pointer is enough since the lambdas capture nothing.
struct LeaveCase {
    const char* Name;
    void (*Leave)(NewCollectionDeckSelectionTest&);
};

// PressBack and Quit are public because the lambdas that call them stand outside the class, where
// the base fixture's protected members are out of reach.
class NewCollectionDeckSelectionLeaveTest : public NewCollectionDeckSelectionTest, public ::testing::WithParamInterface<LeaveCase> {
public:
    void PressBack() { VMR::Tests::PressEscape(Loop, World.Resolve<Core::Services::Navigation::Back::BackService>()); }
    void Quit() { World.Resolve<Core::Services::Layout::LayoutService>().TriggerClick(Core::Services::Layout::LayoutClickType::Quit); }
};

TEST_P(NewCollectionDeckSelectionLeaveTest, LeavingLandsOnTheCardSetsWithTheCollectionTab) {
    // Opened without the dashboard flag, so the plain list is on top and no panel stands in the
    // way of the back key.
    ASSERT_TRUE(Open(10));
    GetParam().Leave(*this);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_SETS_SCENE)});
    ASSERT_NE(Footer(), nullptr);
    EXPECT_EQ(Footer()->Tab, std::optional<Core::Services::Layout::LayoutFooterTab>(Core::Services::Layout::LayoutFooterTab::Collection));
}

// The downcasts hold because these cases are instantiated for this fixture alone, so the object
// passed in is a NewCollectionDeckSelectionLeaveTest. Reusing LeaveCase with another fixture would
// break that.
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
    // The deck to show is handed over through the consultation service, as the scene change itself
    // carries no uuid. SetDeckOpen therefore has to come before the replace. Success also requires
    // the page to be still loaded once everything has settled.
    bool OpenPage(const std::string& uuid) {
        if (!Open(10)) return false;
        FromRoot<Collection::NewCollectionConsultationService>().SetDeckOpen(uuid);
        auto replace = Branches().ReplaceAsync(std::string(C::NEW_COLLECTION_DECK_CONTENT_SCENE));
        if (!Loop.RunUntil([&] { return replace.IsCompleted(); }, 200)) return false;
        return Settle() && Page() != nullptr;
    }
    // Null when the page is not loaded, which the leave test relies on. Ui, OnPage and the helpers
    // built on them dereference it unchecked and need OpenPage or OpenBlankPage to have succeeded.
    Platform::Scene* Page() { return Scenes().GetSceneByName(C::NEW_COLLECTION_DECK_CONTENT_SCENE); }
    // The page of a deck made blank on the stand-in, as the deck list's blank-deck command makes it.
    bool OpenBlankPage() {
        if (!Open(10)) return false;
        auto create = FromRoot<Collection::NewCollectionDeckBuilderService>().DeckCreateOneAsync("BlankDeck", {});
        const std::string uuid = World.Run(create);
        if (uuid.empty()) return false;
        FromRoot<Collection::NewCollectionConsultationService>().SetDeckOpen(uuid);
        auto replace = Branches().ReplaceAsync(std::string(C::NEW_COLLECTION_DECK_CONTENT_SCENE));
        if (!Loop.RunUntil([&] { return replace.IsCompleted(); }, 200)) return false;
        return Settle() && Page() != nullptr;
    }
    // The reference points into the controller owned by the page's scene, so it must not be kept
    // across a scene change or a second OpenPage.
    const NewCollectionDeckContentController::Parts& Ui() { return Page()->Container()->Resolve<NewCollectionDeckContentController>().GetParts(); }
    // By name, or by a path under the first object of its first name ("BlastPanel/Panel/ConfirmButton").
    Platform::GameObject* OnPage(const std::string& name) {
        // "BlastPanel/Panel/ConfirmButton" splits into "BlastPanel", searched by name, and
        // "Panel/ConfirmButton", followed as a path below it. Without a slash, find gives npos and
        // the whole string is the name. Once the first part is found the answer is final: if the
        // path fails below it, other roots are not tried. Paths are needed where several panels
        // have a button of the same name.
        const auto slash = name.find('/');
        const std::string first = name.substr(0, slash);
        for (Platform::GameObject* root : Page()->GetRootGameObjects())
            if (auto* found = Platform::UiTreeQuery::FindByName(*root, first))
                return slash == std::string::npos ? found : Platform::UiTreeQuery::FindByPath(*found, name.substr(slash + 1));
        return nullptr;
    }
    // An empty handle yields a marker text instead of a crash, so a comparison fails with a
    // readable message.
    std::string TextOf(const Platform::Handle<Platform::Text>& text) { return text.Get() ? text.Get()->GetText() : std::string("<none>"); }
    int FilledSlots() {
        // A slot whose handle is empty counts as not filled, so the sum can be compared directly
        // with the deck's card total.
        int filled = 0;
        for (const auto& slot : Ui().CardSlots) filled += slot.Get() && !slot.Get()->IsEmpty() ? 1 : 0;
        return filled;
    }
    // Sends Escape by way of the application's back service, so it reaches whichever panel, popup
    // or page should react first. The tests that press it in turn rely on that order.
    void PressBack() { VMR::Tests::PressEscape(Loop, World.Resolve<Core::Services::Navigation::Back::BackService>()); }
    // The page's leaving pushes the deck list over it: the list on top, the page kept under it.
    static std::vector<std::string> ListOverThePage() {
        return {std::string(C::NEW_COLLECTION_DECK_SELECTION_SCENE), std::string(C::NEW_COLLECTION_DECK_CONTENT_SCENE)};
    }
    // False for an unknown name as well as for a hidden object, so a test using EXPECT_FALSE here
    // should see the same name shown elsewhere.
    bool ShownOnPage(const std::string& name) {
        auto* found = OnPage(name);
        return found && found->ActiveInHierarchy();
    }
    // Runs one more step than Tap does, so that what the click handler set off gets a frame.
    // Longer effects, such as requests or panels that load, still need StepFrames or Settle.
    void TapOnPage(const std::string& name) {
        auto* found = OnPage(name);
        ASSERT_NE(found, nullptr) << name;
        Tap(*found);
        Loop.Step();
    }
    // The blast panel's items in carousel order, once the blasts have come.
    std::vector<Collection::NewCollectionSAWidget*> BlastItems() {
        // Empty until the blasts have arrived, which is why tests step a few frames after opening
        // the panel. The raw pointers are good only while the panel keeps these items.
        std::vector<Collection::NewCollectionSAWidget*> items;
        for (const auto& item : Page()->Container()->Resolve<Collection::NewCollectionDeckSAManager>().Items())
            if (item.Get()) items.push_back(item.Get());
        return items;
    }
    // Null when no blast is focused, so callers assert on it before reading its ID.
    Collection::NewCollectionSAWidget* Selected() {
        return Page()->Container()->Resolve<Collection::NewCollectionDeckSAService>().CurrentSelectedSA.Get();
    }
    std::string BlastName() { return TextOf(Page()->Container()->Resolve<Collection::NewCollectionDeckSAUIController>().GetParts().BlastName); }
    // The levels the last write sent, by blast name.
    std::vector<std::pair<std::string, int64_t>> SentBlasts() {
        // Gives an empty list both when the write carried no blasts field and when it carried an
        // empty one. The levels here count from 1, while the widgets' GetLevel counts from 0: the
        // middle slot is level 1 on its widget and 2 in the request.
        std::vector<std::pair<std::string, int64_t>> blasts;
        const auto input = World.Sent("DeckUpdateOne");
        if (!input.contains("specialAttacks")) return blasts;
        for (const auto& entry : input.at("specialAttacks").as_array())
            blasts.emplace_back(std::string(entry.at("name").as_string()), entry.at("level").to_number<int64_t>());
        return blasts;
    }
    // Toasts is declared before the subscription that appends to it, so it is built first and
    // destroyed last. The subscription can resolve the toast service in its initialiser because
    // the base constructor has already bound it and started World.
    std::vector<std::string> Toasts;
    Platform::Disposable ToastSubscription = World.Resolve<Core::Scenes::Context::Toast::ToastService>().ShowEvent().Subscribe(
        [this](const Core::Scenes::Context::Toast::ToastModel& toast) { Toasts.push_back(toast.Text); });
    // Expected wording is looked up by key through the same localization service, so the tests do
    // not break when a translation changes.
    const Core::Services::Localization::LocalizationService& Texts() { return World.Cards.Localization; }
};

TEST_F(NewCollectionDeckContentTest, ThePageShowsItsDeckCardsCountAndWarnsOnlyWhenTheDeckIsNotThirty) {
    // Embers holds its cards on the stand-in; Tide lists counts only and comes empty.
    for (const char* uuid : {"deck-embers", "deck-tide"}) {
        SCOPED_TRACE(uuid);
        // On the second pass this signs in and pushes the collection again over the same World, so
        // the check at the end of the loop covers a deck left behind by the first pass.
        ASSERT_TRUE(OpenPage(uuid));
        const auto deck = FromRoot<Collection::NewCollectionDeckContentService>().DeckModel().Value();
        ASSERT_NE(deck, nullptr);
        const int cards = deck->TotalCardsInDeck();
        // The expected number comes from the loaded model, so text, filled slots and warning are
        // checked against one source. A deck of 30 reads "30/30" without a warning, and one with
        // no cards reads "0/30" with it.
        EXPECT_EQ(TextOf(Ui().CardCountText), std::to_string(cards) + "/30");
        EXPECT_EQ(FilledSlots(), cards);
        EXPECT_EQ(Ui().CardCountWarning->GetGameObject().ActiveSelf(), cards != 30);
        EXPECT_FALSE(World.Loading.Blocking);
        PressBack();
        ASSERT_TRUE(Settle());
        // The page stays loaded under the list that was pushed over it, so clearing the deck model
        // cannot come from the scene's removal and has to be done on leaving.
        ASSERT_EQ(MainScenes(), ListOverThePage());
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
    // Slots count from 0 and the displayed levels from 1, so slot 0 ends in "1" and slot 2 in "3".
    // The empty middle slot still shows its level, "2", under the dash that stands for no blast.
    for (size_t slot = 0; slot < blasts.size(); ++slot) EXPECT_TRUE(TextOf(blasts[slot].Level).ends_with(std::to_string(slot + 1))) << slot;
}

TEST_F(NewCollectionDeckContentTest, TheNameFieldHoldsTheStoredNameAndARenameSavesTheFieldsWholeText) {
    ASSERT_TRUE(OpenPage("deck-gale"));
    auto* field = Ui().DeckNameInput.Get();
    ASSERT_NE(field, nullptr);
    // Markup in a name is shown and sent back as typed, never read as styling.
    EXPECT_EQ(field->GetText(), "Gale <b>Riders</b>");
    // With rich text on, the tags would be drawn as bold type and not as characters. The list tile
    // does style the same name, so the two places differ on purpose.
    EXPECT_FALSE(field->TextComponent()->SupportRichText());

    // The tap gives the field the focus, End puts the caret behind the last character so the typed
    // text is appended, and Return submits. Without End the insertion point would depend on where
    // the tap landed.
    Tap(field->GetGameObject());
    Platform::TestInput::KeyDown(Platform::EditKey::End);
    Platform::TestInput::TypeText(" II");
    Platform::TestInput::KeyDown(Platform::EditKey::Return);
    Loop.Step();
    ASSERT_TRUE(Settle());
    // A single write for the submit; losing the focus afterwards must not send the name a second
    // time.
    EXPECT_EQ(World.Count("DeckUpdateOne"), 1u);
    EXPECT_EQ(World.Sent("DeckUpdateOne").at("name").as_string(), "Gale <b>Riders</b> II");
    EXPECT_EQ(World.Loading.Calls.back(), false);
    EXPECT_EQ(field->GetText(), "Gale <b>Riders</b> II");
}

TEST_F(NewCollectionDeckContentTest, LeavingTheNameFieldWithoutSubmittingSavesNothingEvenOnALockedDeck) {
    ASSERT_TRUE(OpenPage("deck-gale"));
    // Locked after the page has opened, so that a save would be refused and bring up the locked
    // popup. The popup's absence is then a second sign, beside the request count, that nothing was
    // sent.
    World.Server().Decks().Lock("deck-gale");
    auto* field = Ui().DeckNameInput.Get();
    ASSERT_NE(field, nullptr);
    // Pairs a way of leaving the field with a label for the failure trace. Both run on the same
    // page, so the count of zero is cumulative over the cases.
    struct Case {
        const char* What;
        std::function<void()> Leave;
    };
    const std::vector<Case> cases{
        {"a tap elsewhere", [&] { TapOnPage("CardCountText"); }},
        {"Escape", [&] { Platform::TestInput::KeyDown(Platform::EditKey::Escape); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Tap(field->GetGameObject());
        Platform::TestInput::KeyDown(Platform::EditKey::End);
        c.Leave();
        Loop.Step();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(World.Count("DeckUpdateOne"), 0u);
        EXPECT_FALSE(ShownOnPage("DeckLockedPopup"));
    }
}

TEST_F(NewCollectionDeckContentTest, TheStatisticsPanelOpensFromItsButtonWithTheDecksNumbers) {
    ASSERT_TRUE(OpenPage("deck-embers"));
    EXPECT_FALSE(OnPage("StatsContainer")->ActiveSelf());
    Tap(*OnPage("OpenStatsBtn"));
    ASSERT_TRUE(OnPage("StatsContainer")->ActiveSelf());
    // The panel holds the page's deck, not the empty list it started with.
    const auto deck = FromRoot<Collection::NewCollectionDeckContentService>().DeckModel().Value();
    ASSERT_NE(deck, nullptr);
    // The expected figures are computed from the page's own cards. The check that the total is
    // above zero matters: an unfilled panel showing 0 would otherwise match a deck without power.
    const auto stats = Collection::NewCollectionDeckStatistics::Of(deck->GetAllCardModels());
    ASSERT_GT(stats.TotalPower, 0);
    EXPECT_EQ(OnPage("StatsTotalPowerText")->GetComponent<Platform::Text>()->GetText(), std::to_string(stats.TotalPower));
    Tap(*OnPage("CloseStatsBtn"));
    EXPECT_FALSE(OnPage("StatsContainer")->ActiveSelf());
}

}  // namespace

namespace {

using DTO::TcgCommon::SpecialAttack;

TEST_F(NewCollectionDeckContentTest, AnEmptySlotOpensThePanelOnTheFirstBlastAndAConfirmSavesItBetweenTheOthersThenReadsTheDeck) {
    ASSERT_TRUE(OpenPage("deck-embers"));
    const auto shown = FromRoot<Collection::NewCollectionDeckContentService>().DeckModel().Value();
    ASSERT_NE(shown, nullptr);
    // The number of card artworks painted is compared with the deck's total, so a slot that was
    // filled but not painted would show up here.
    EXPECT_EQ(World.Artworks.PaintedCards.size(), static_cast<size_t>(shown->TotalCardsInDeck())) << "every card is painted into its slot";
    EXPECT_TRUE(ShownOnPage("BlastSlot1/Warning")) << "the empty middle slot warns";
    EXPECT_FALSE(ShownOnPage("BlastSlot0/Warning"));
    EXPECT_FALSE(ShownOnPage("BlastPanel"));
    TapOnPage("BlastSlot1");
    Loop.StepFrames(4);
    ASSERT_TRUE(ShownOnPage("BlastPanel"));
    const auto items = BlastItems();
    ASSERT_EQ(items.size(), 5u) << "one item per blast the server offers";
    // Slot 1 is the second slot, and GetLevel counts from 0, so an item at the second level
    // reports 1.
    for (auto* item : items) EXPECT_EQ(item->GetLevel(), 1) << "every blast at the slot's level";
    // No blast in the slot focuses the first blast of the game.
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->GetID(), SpecialAttack::SA_DRAW_OF_FATE);
    EXPECT_EQ(BlastName(), Texts().Get("entity/blast/sa-draw-of-fate/name"));

    // Opening the page has already read the deck, so the read after the save is checked as one
    // more than this number and not as an absolute count.
    const size_t reads = World.Count("DeckFindOne");
    TapOnPage("BlastPanel/Panel/ConfirmButton");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(World.Count("DeckUpdateOne"), 1u);
    // The write carries the whole set of blasts in slot order. The new one goes between the two
    // existing ones with level 2, so confirming one slot must not drop or renumber its neighbours.
    EXPECT_EQ(SentBlasts(), (std::vector<std::pair<std::string, int64_t>>{{"SA_FIREBALL", 1}, {"SA_DRAW_OF_FATE", 2}, {"SA_HACK", 3}}));
    EXPECT_EQ(World.Count("DeckFindOne"), reads + 1) << "the deck is read again after the write";
    EXPECT_FALSE(ShownOnPage("BlastPanel")) << "a saved blast closes the panel";
    EXPECT_FALSE(ShownOnPage("BlastSlot1/Warning"));
    EXPECT_FALSE(World.Loading.Blocking);
}

TEST_F(NewCollectionDeckContentTest, TheThirdSlotShowsEveryBlastAtItsThirdLevelAndTheBackKeyClosesOnlyThePanel) {
    ASSERT_TRUE(OpenPage("deck-embers"));
    // The slot's edit button opens the panel just as a tap on the slot does; the path picks the
    // button of this slot.
    TapOnPage("BlastSlot2/EditBtn");
    Loop.StepFrames(4);
    ASSERT_TRUE(ShownOnPage("BlastPanel"));
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->GetID(), SpecialAttack::SA_HACK) << "the slot's own blast is focused";
    // The stand-in's blasts, in its order, locked at the third level as it lists them.
    const std::vector<std::pair<SpecialAttack, bool>> expected{{SpecialAttack::SA_FIREBALL, false},
                                                               {SpecialAttack::SA_GRAVITATIONAL_WAVE, true},
                                                               {SpecialAttack::SA_HACK, true},
                                                               {SpecialAttack::SA_DRONE_COMMAND, false},
                                                               {SpecialAttack::SA_DRAW_OF_FATE, true}};
    const auto items = BlastItems();
    ASSERT_EQ(items.size(), expected.size());
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->GetID(), expected[i].first);
        EXPECT_EQ(items[i]->GetLevel(), 2);
        EXPECT_EQ(items[i]->IsLocked(), expected[i].second);
        // The icon is asked for by a level counted from 1, hence 3 here, for the same third level
        // that GetLevel reports as 2.
        EXPECT_EQ(items[i]->GetIcon(), World.Blasts.GetIcon(expected[i].first, 3));
    }
    // The first press is taken by the open panel and the second by the page. Settling in between
    // makes sure the page has not started to leave on the first press.
    PressBack();
    EXPECT_FALSE(ShownOnPage("BlastPanel"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_DECK_CONTENT_SCENE)}) << "the page stays";
    PressBack();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(MainScenes(), ListOverThePage());
}

TEST_F(NewCollectionDeckContentTest, ALockedDeckShowsItsPopupKeepsThePanelOpenAndTheBackKeyClosesThemInTurn) {
    ASSERT_TRUE(OpenPage("deck-embers"));
    // The lock is set once the page is open, so the deck loads normally and the refusal comes from
    // the save.
    World.Server().Decks().Lock("deck-embers");
    TapOnPage("BlastSlot0");
    Loop.StepFrames(4);
    TapOnPage("BlastPanel/Panel/ConfirmButton");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(ShownOnPage("DeckLockedPopup"));
    EXPECT_TRUE(ShownOnPage("BlastPanel")) << "a refused save leaves the panel open";
    EXPECT_FALSE(World.Loading.Blocking);
    // The popup lies over the panel, so it takes the first press and the panel the second. The
    // page is still there at the end, which shows that neither press was passed on.
    PressBack();
    EXPECT_FALSE(ShownOnPage("DeckLockedPopup"));
    EXPECT_TRUE(ShownOnPage("BlastPanel"));
    PressBack();
    EXPECT_FALSE(ShownOnPage("BlastPanel"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_DECK_CONTENT_SCENE)});
}

TEST_F(NewCollectionDeckContentTest, TheExportShowsAndCopiesTheServersStringWithTheCopiedFadeAndACopyAsksAgain) {
    ASSERT_TRUE(OpenPage("deck-embers"));
    // The clipboard is emptied first, so the text found later can come from this export and not
    // from an earlier one.
    Platform::Application::SetClipboard("");
    TapOnPage("SettingsBtn");
    ASSERT_TRUE(ShownOnPage("SettingsContainer"));
    TapOnPage("ExportBtn");
    Loop.StepFrames(2);
    ASSERT_TRUE(ShownOnPage("ExportContainer"));
    // Waits for both the request and the lowered cover. The count alone would be reached while the
    // answer is still on its way.
    ASSERT_TRUE(Loop.RunUntil([&] { return !World.Loading.Blocking && World.Count("DeckGetExportString") == 1; }, 600));
    Loop.StepFrames(2);
    const std::string expected = Standin::DeckStore::ExportString(World.Server().Decks().Decks().front());
    EXPECT_EQ(OnPage("ExportChainText")->GetComponent<Platform::Text>()->GetText(), expected);
    EXPECT_EQ(Platform::Application::Clipboard(), expected);
    auto* copied = OnPage("CopiedGroup")->GetComponent<Platform::CanvasGroup>();
    Loop.StepSeconds(0.4);
    EXPECT_GT(copied->Alpha(), 0.5f) << "the copied notice shows";

    // Emptied again, so that the second check proves a fresh copy and does not find the first one
    // still in place.
    Platform::Application::SetClipboard("");
    TapOnPage("CopyExportChainBtn");
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("DeckGetExportString") == 2 && !World.Loading.Blocking; }, 600));
    EXPECT_EQ(Platform::Application::Clipboard(), expected) << "every copy asks the server again";
    // Two seconds are enough for the notice to go. The alpha is compared with a small tolerance
    // because a fade need not end on exactly zero.
    Loop.StepSeconds(2.0);
    EXPECT_NEAR(copied->Alpha(), 0.0f, 0.02f) << "the notice fades out once";
    EXPECT_TRUE(Toasts.empty()) << "a copy shows no toast";
    PressBack();
    EXPECT_FALSE(ShownOnPage("ExportContainer")) << "the back key closes the export popup first";
}

TEST_F(NewCollectionDeckContentTest, ADuplicateIsNamedWithAStarAndShownAndADeleteReturnsToTheList) {
    ASSERT_TRUE(OpenPage("deck-embers"));
    // Taken before the duplicate is made, because the page switches to the copy and the source's
    // count is no longer on screen then.
    const std::string cardsOfSource = TextOf(Ui().CardCountText);
    TapOnPage("SettingsBtn");
    TapOnPage("DuplicateBtn");
    ASSERT_TRUE(Settle());
    // Settling may end before the page has taken up the copy, so the wait is on the model's name.
    // The null test comes first because the model can be empty while the page changes decks.
    ASSERT_TRUE(Loop.RunUntil([&] { return FromRoot<Collection::NewCollectionDeckContentService>().DeckModel().Value() &&
                                           FromRoot<Collection::NewCollectionDeckContentService>().DeckModel().Value()->Name == "Embers*"; },
                              600));
    const auto names = World.StoredNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "Embers*"), names.end());
    EXPECT_EQ(Ui().DeckNameInput->GetText(), "Embers*");
    EXPECT_EQ(TextOf(Ui().CardCountText), cardsOfSource) << "the copy holds the source's cards";
    EXPECT_EQ(Toasts, std::vector<std::string>{Texts().Get("collection/deck/toast-duplicated")});

    // Copied out while the duplicate is open, and used only to name the deck if the last check
    // fails.
    const auto copyUuid = FromRoot<Collection::NewCollectionConsultationService>().DeckUuidOpen;
    TapOnPage("SettingsBtn");
    TapOnPage("DeleteBtn");
    ASSERT_TRUE(ShownOnPage("DeleteContainer"));
    TapOnPage("ConfirmDeleteBtn");
    ASSERT_TRUE(Settle());
    // Deleting leaves the page the way the back key does: the list is pushed on top and the page
    // remains under it.
    EXPECT_EQ(MainScenes(), ListOverThePage());
    EXPECT_EQ(Toasts.back(), Texts().Get("collection/deck/toast-deleted"));
    const auto left = World.StoredNames();
    EXPECT_EQ(std::find(left.begin(), left.end(), "Embers*"), left.end()) << *copyUuid;
}

// A page action whose request is held while the page is replaced: its manager is gone when the answer comes.
struct HeldActionCase {
    const char* Name;
    const char* Operation;
    // Object names tapped in order, from the settings button to the one that sends the request. An
    // action with a confirmation, such as delete, needs that tap as well.
    std::vector<std::string> Taps;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it the
// struct would be dumped as raw bytes, which differ between runs.
void PrintTo(const HeldActionCase& action, std::ostream* out) { *out << action.Name; }

// Adds a held action as the parameter to the deck page fixture; the page helpers and the toast
// recording come along from it.
class NewCollectionDeckContentLeaveTest : public NewCollectionDeckContentTest, public ::testing::WithParamInterface<HeldActionCase> {};

TEST_P(NewCollectionDeckContentLeaveTest, ThePageReplacedWhileItsRequestIsHeldLeavesNoCover) {
    ASSERT_TRUE(OpenPage("deck-embers"));
    // The delay is set after the page has opened, so it holds the action's own request. It is long
    // enough for the request to be still pending when the card sets replace the page.
    World.Server().Api().DelayFrames(GetParam().Operation, 200);
    for (const auto& name : GetParam().Taps) TapOnPage(name);
    Loop.StepFrames(2);
    ASSERT_TRUE(World.Loading.Blocking);
    auto sets = Branches().ReplaceAsync(std::string(C::NEW_COLLECTION_SETS_SCENE));
    ASSERT_TRUE(Loop.RunUntil([&] { return sets.IsCompleted(); }, 200));
    // Confirms that the page is really unloaded, so the answer reaches an action whose owner is
    // gone. The cover still has to come down, since it lies over the whole collection.
    ASSERT_EQ(Page(), nullptr);
    EXPECT_TRUE(Loop.RunUntil([&] { return !World.Loading.Blocking; }, 600));
    EXPECT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_SETS_SCENE)});
}

// Each row pairs an action with the operation it sends: a duplicate is a DeckCreateOne, an export
// a DeckGetExportString and a delete a DeckDeleteOne.
INSTANTIATE_TEST_SUITE_P(
    Actions, NewCollectionDeckContentLeaveTest,
    ::testing::Values(HeldActionCase{"Export", "DeckGetExportString", {"SettingsBtn", "ExportBtn"}},
                      HeldActionCase{"Duplicate", "DeckCreateOne", {"SettingsBtn", "DuplicateBtn"}},
                      HeldActionCase{"Delete", "DeckDeleteOne", {"SettingsBtn", "DeleteBtn", "ConfirmDeleteBtn"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(NewCollectionDeckContentTest, ACopyWhoseSaveFailsLeavesTheEmptyCopyAndShowsTheFullListPopupWithoutAToast) {
    ASSERT_TRUE(OpenPage("deck-embers"));
    // The create goes through; the write of the copy is refused.
    World.Server().Api().AnswerErrors("DeckUpdateOne", {"SERVER_ERROR"});
    TapOnPage("SettingsBtn");
    TapOnPage("DuplicateBtn");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(ShownOnPage("DeckListFullPopup"));
    EXPECT_TRUE(Toasts.empty());
    const auto names = World.StoredNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "Embers*"), names.end()) << "the server keeps the empty copy";
    EXPECT_EQ(Ui().DeckNameInput->GetText(), "Embers") << "the page stays on its own deck";
    TapOnPage("CloseDeckListFullBtn");
    EXPECT_FALSE(ShownOnPage("DeckListFullPopup"));
}

TEST_F(NewCollectionDeckContentTest, ImportingIntoAnEmptyDeckSavesAtOnceAndIntoAFullOneAsksFirst) {
    // The export string of the first stored deck serves as valid import text, so the test needs no
    // hand-written sample.
    const std::string deckString = Standin::DeckStore::ExportString(World.Server().Decks().Decks().front());
    ASSERT_TRUE(OpenBlankPage());
    TapOnPage("SettingsBtn");
    TapOnPage("ImportBtn");
    ASSERT_TRUE(ShownOnPage("ImportContainer"));
    auto* field = OnPage("ImportInputField")->GetComponent<Platform::InputField>();
    // Set directly and not typed key by key. The confirm button reads the field's text, so the way
    // it got there does not matter here.
    field->SetText(deckString);
    TapOnPage("ConfirmImportBtn");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(World.Count("DeckFromImportString"), 1u);
    // Import takes two steps: the server turns the string into cards, then the deck is written
    // with them. With an empty deck both follow the first confirm, as there is nothing to
    // overwrite.
    EXPECT_EQ(World.Count("DeckUpdateOne"), 1u);
    EXPECT_FALSE(ShownOnPage("ImportContainer"));
    EXPECT_NE(TextOf(Ui().CardCountText), "0/30") << "the imported cards are shown";
    EXPECT_EQ(Toasts, std::vector<std::string>{Texts().Get("collection/deck/toast-import")});

    // The deck now holds cards: another import asks before it replaces them.
    TapOnPage("SettingsBtn");
    TapOnPage("ImportBtn");
    // Nothing is entered this time: the field still holds the earlier string. Confirming on a deck
    // with cards brings up the question first and sends no request yet.
    TapOnPage("ConfirmImportBtn");
    Loop.StepFrames(2);
    EXPECT_TRUE(ShownOnPage("ChangesAreAlreadyMadePopup"));
    EXPECT_EQ(World.Count("DeckFromImportString"), 1u) << "nothing is read before the player confirms";
    // The full path is used because the import popup has a confirm button of its own and this
    // press has to reach the one in the question.
    TapOnPage("ChangesAreAlreadyMadePopup/Panel/ConfirmBtn");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(World.Count("DeckFromImportString"), 2u) << "the text still in the field is imported";
    EXPECT_EQ(World.Count("DeckUpdateOne"), 2u);
}

TEST_F(NewCollectionDeckContentTest, AnImportListingMoreCardsThanTheServerKeepsWarnsThenToasts) {
    // Thirty entries of an IAN the stand-in has no card for: the server keeps none of them.
    std::string text;
    // Thirty entries are listed and none come back as cards, so the number listed and the number
    // kept differ. That difference is what raises the incomplete-import warning.
    for (int i = 0; i < 30; ++i) text += "9999999999:1:FIRE;";
    const std::string deckString = Standin::DeckStore::Base32(text);
    ASSERT_TRUE(OpenBlankPage());
    TapOnPage("SettingsBtn");
    TapOnPage("ImportBtn");
    OnPage("ImportInputField")->GetComponent<Platform::InputField>()->SetText(deckString);
    TapOnPage("ConfirmImportBtn");
    ASSERT_TRUE(Settle());
    // The cast matches the double bound in the fixture's constructor. The recorded entry joins
    // title and text with a colon, which is how the expected string is put together.
    auto& popups = static_cast<VMR::Tests::RecordingPopupService&>(World.Resolve<Core::Scenes::Context::Popup::PopupService>());
    ASSERT_EQ(popups.Shown.size(), 1u);
    EXPECT_EQ(popups.Shown.front(), Texts().Get("common/warning") + ": " + Texts().Get("collection/deck/import-not-complete"));
    EXPECT_EQ(Toasts, std::vector<std::string>{Texts().Get("collection/deck/toast-import")});
}

TEST_F(NewCollectionDeckContentTest, AStringTheServerTakesButTheClientCannotDecodeSkipsTheCountWithAWarning) {
    const std::string deckString = Standin::DeckStore::ExportString(World.Server().Decks().Decks().front()) + "\n";
    ASSERT_TRUE(OpenBlankPage());
    // Started after the page has opened, so that warnings logged while it loaded are not counted
    // with the one expected from the import.
    VMR::Tests::LogCapture log;
    TapOnPage("SettingsBtn");
    TapOnPage("ImportBtn");
    OnPage("ImportInputField")->GetComponent<Platform::InputField>()->SetText(deckString);
    TapOnPage("ConfirmImportBtn");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(World.Sent("DeckFromImportString").at("importStr").as_string(), deckString) << "the string is sent as pasted";
    const auto warnings = log.LinesAt(Platform::LogLevel::Warning);
    // Exactly one line is expected, matched by a fragment of its text. Rewording the log message
    // in the import code therefore means changing this search too.
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(), [](const std::string& line) { return line.find("does not decode") != std::string::npos; }), 1);
    EXPECT_EQ(Toasts, std::vector<std::string>{Texts().Get("collection/deck/toast-import")});
    EXPECT_FALSE(World.Loading.Blocking);
    EXPECT_TRUE(static_cast<VMR::Tests::RecordingPopupService&>(World.Resolve<Core::Scenes::Context::Popup::PopupService>()).Shown.empty());
}

TEST_F(NewCollectionDeckContentTest, ARejectedStringLeavesTheImportPopupOpenInItsErrorState) {
    ASSERT_TRUE(OpenBlankPage());
    TapOnPage("SettingsBtn");
    TapOnPage("ImportBtn");
    // The spaces and the exclamation mark make this text invalid for the server, so the failure
    // comes from its answer and the deck is not written.
    OnPage("ImportInputField")->GetComponent<Platform::InputField>()->SetText("not a deck string!");
    TapOnPage("ConfirmImportBtn");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(ShownOnPage("ImportContainer"));
    EXPECT_TRUE(ShownOnPage("ImportErrorMessage"));
    EXPECT_FALSE(ShownOnPage("ImportBaseMessage"));
    EXPECT_EQ(World.Count("DeckUpdateOne"), 0u);
    // Closing restores the messages but keeps the typed text.
    TapOnPage("CancelImportBtn");
    EXPECT_FALSE(ShownOnPage("ImportContainer"));
    EXPECT_EQ(OnPage("ImportInputField")->GetComponent<Platform::InputField>()->GetText(), "not a deck string!");
    // The popup is closed by now, so these checks use the objects' own state; asked through the
    // hierarchy, both messages would count as hidden.
    EXPECT_TRUE(OnPage("ImportBaseMessage")->ActiveSelf());
    EXPECT_FALSE(OnPage("ImportErrorMessage")->ActiveSelf());
}

// The card-back panel's tiles in the server's order: the first set's back, owned, then a locked one.
class NewCollectionCardBackTest : public NewCollectionDeckContentTest {
protected:
    // Hides the deck-list Tiles of the base fixture and returns the panel's widgets instead. The
    // list is filled as soon as the page has loaded, even with the panel still closed.
    std::vector<Collection::CardBackWidget*> Tiles() {
        std::vector<Collection::CardBackWidget*> tiles;
        for (const auto& tile : Page()->Container()->Resolve<Collection::NewCollectionCardBackController>().Tiles())
            if (tile.Get()) tiles.push_back(tile.Get());
        return tiles;
    }
    // One flag per tile, in tile order: {true, false} means the first back is the marked one.
    // Comparing the whole vector also catches two marks at once.
    std::vector<bool> Marks() {
        std::vector<bool> marks;
        for (auto* tile : Tiles()) marks.push_back(Active(tile->GetParts().Selected));
        return marks;
    }
    // A missing object is reported as a failure and then read as inactive, so a broken reference
    // cannot pass for a hidden mark.
    static bool Active(const Platform::Handle<Platform::GameObject>& object) {
        EXPECT_NE(object.Get(), nullptr);
        return object.Get() && object.Get()->ActiveSelf();
    }
    std::string PreviewName() { return TextOf(Page()->Container()->Resolve<Collection::NewCollectionCardBackController>().GetParts().CardBackName); }
    // Taps the tile's clickable part, which is where the press is handled. The tiles are fetched
    // anew on each call, so the index refers to the current list.
    void TapTile(size_t index) {
        ASSERT_LT(index, Tiles().size());
        auto* clickable = Tiles()[index]->GetParts().Clickable.Get();
        ASSERT_NE(clickable, nullptr);
        Tap(clickable->GetGameObject());
        Loop.Step();
    }
};

TEST_F(NewCollectionCardBackTest, TheDefaultIsMarkedALockedBackCannotBePickedAndAnUnchangedConfirmSendsNothing) {
    // Gale is stored without a card back: it shows the default one.
    ASSERT_TRUE(OpenPage("deck-gale"));
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->Model->Id, "card-back-s1-1");
    EXPECT_EQ(tiles[1]->Model->Id, "card-back-solvane");
    for (size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(i);
        // Of the two backs the second is the one not owned. Its lock and its unlock tooltip go
        // together, and the owned one has neither.
        const bool locked = i == 1;
        EXPECT_EQ(Active(tiles[i]->GetParts().Lock), locked);
        EXPECT_EQ(Active(tiles[i]->GetParts().Tooltip), locked);
    }
    EXPECT_EQ(TextOf(tiles[1]->GetParts().UnlockCondition), Texts().Get("entity/card-back/card-back-solvane/unlock"));
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false}));

    TapOnPage("CardBackArea");
    ASSERT_TRUE(ShownOnPage("CardBackPanel"));
    EXPECT_EQ(Footer(), nullptr) << "the footer hides while the panel is open";
    // The preview's name is kept so that the tap on the locked tile can be shown to change neither
    // the mark nor the preview.
    const std::string preview = PreviewName();
    TapTile(1);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false})) << "a locked back is not picked";
    EXPECT_EQ(PreviewName(), preview);

    TapOnPage("CardBackPanel/Panel/ConfirmButton");
    ASSERT_TRUE(Settle());
    // Confirming the back the deck already shows closes the panel without a write. Gale has no
    // back stored, so sending the default would turn a missing value into a stored one.
    EXPECT_EQ(World.Count("DeckUpdateOne"), 0u);
    EXPECT_FALSE(ShownOnPage("CardBackPanel"));
    ASSERT_NE(Footer(), nullptr);
    EXPECT_FALSE(Footer()->Tab.has_value()) << "the footer comes back with its quit button only";

    // The back key closes the panel first, then leaves the page.
    TapOnPage("CardBackArea/CardBackEditBtn");
    ASSERT_TRUE(ShownOnPage("CardBackPanel"));
    PressBack();
    EXPECT_FALSE(ShownOnPage("CardBackPanel"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_DECK_CONTENT_SCENE)});
    PressBack();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(MainScenes(), ListOverThePage());
    EXPECT_EQ(World.Count("DeckUpdateOne"), 0u);
}

TEST_F(NewCollectionCardBackTest, APickedBackIsPreviewedAndOnConfirmSavedUnderTheOverlayThenShownAsTheDecks) {
    ASSERT_TRUE(OpenPage("deck-embers"));
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true})) << "Embers carries the Solvane back";
    TapOnPage("CardBackArea");
    TapTile(0);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false}));
    EXPECT_EQ(PreviewName(), Texts().Get("entity/card-back/card-back-s1-1/name"));
    EXPECT_EQ(World.Count("DeckUpdateOne"), 0u) << "a pick alone saves nothing";

    // The calls from opening the page are dropped, so the comparison further down sees just the
    // cover going up and down for this save.
    World.Loading.Calls.clear();
    const size_t reads = World.Count("DeckFindOne");
    TapOnPage("CardBackPanel/Panel/ConfirmButton");
    ASSERT_TRUE(Settle());
    ASSERT_EQ(World.Count("DeckUpdateOne"), 1u);
    EXPECT_EQ(World.Sent("DeckUpdateOne").at("cardBack").as_string(), "card-back-s1-1");
    // The deck is read once more after the write. The back shown at the end is therefore the one
    // the server holds, not the local pick.
    EXPECT_EQ(World.Count("DeckFindOne"), reads + 1);
    EXPECT_EQ(World.Loading.Calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(ShownOnPage("CardBackPanel"));
    const auto deck = FromRoot<Collection::NewCollectionDeckContentService>().DeckModel().Value();
    ASSERT_NE(deck, nullptr);
    ASSERT_NE(deck->CardBack, nullptr);
    EXPECT_EQ(deck->CardBack->Id, "card-back-s1-1");
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false})) << "the page shows the saved back again";
}

// The page of a full deck with a blast in every slot and its statistics panel open, drawn off-screen.
TEST_F(NewCollectionDeckContentTest, AFullDeckWithThreeBlastsDrawsItsSlotsAndTheStatisticsPanelInsideTheirBoxes) {
    Platform::Screen::SetSize(1920, 1080);
    // Opened before the page, so the frames are drawn to a surface that can be read back. The mode
    // check stops the test where no off-screen drawing is available.
    auto display = Platform::Display::Open(World.Cards.Extras->Shell.World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    ASSERT_TRUE(OpenPage("deck-embers"));
    // Embers comes with an empty middle slot. Confirming the blast that is focused first fills it,
    // so the later frame shows three filled slots.
    TapOnPage("BlastSlot1");
    Loop.StepFrames(4);
    TapOnPage("BlastPanel/Panel/ConfirmButton");
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(ShownOnPage("BlastSlot1/Warning"));
    Loop.StepFrames(3);
    // The picture is written when the environment variable is set, with a suffix so that it does
    // not overwrite the second one. An ordinary run writes no file.
    if (const char* path = std::getenv("VMR_DECK_PAGE_SCREENSHOT")) VMR::Tests::WritePng(display->ReadFrame(), std::string(path) + ".page.png");
    TapOnPage("OpenStatsBtn");
    Loop.StepFrames(3);
    const Platform::RgbaImage frame = display->ReadFrame();
    if (const char* path = std::getenv("VMR_DECK_PAGE_SCREENSHOT")) VMR::Tests::WritePng(frame, path);
    // Samples the frame at an object's centre plus an offset in screen units. World y grows
    // upwards and image rows grow downwards, so the row is flipped: in a frame 1080 high, y = 200
    // is read from row 1080 - 1 - 200 = 879.
    const auto at = [&](const std::string& name, Platform::Vector2 offset) {
        const auto corners = static_cast<const Platform::RectTransform&>(OnPage(name)->GetTransform()).GetWorldCorners();
        const Platform::Vector2 point{(corners[0].x + corners[2].x) * 0.5f + offset.x, (corners[0].y + corners[2].y) * 0.5f + offset.y};
        return frame.GetPixel(static_cast<int>(point.x), frame.Height() - 1 - static_cast<int>(point.y));
    };
    // The statistics panel's own fill, inside its box and clear of its texts and gauges.
    const auto panel = at("StatsPanel", {-560, -330});
    // Each colour channel may differ by up to 10, which leaves room for blending and rounding but
    // not for another panel's colour.
    EXPECT_NEAR(panel.R, 28, 10);
    EXPECT_NEAR(panel.G, 36, 10);
    EXPECT_NEAR(panel.B, 51, 10);
    // A full gauge is gold at its top, an empty one shows its track there.
    const auto deck = FromRoot<Collection::NewCollectionDeckContentService>().DeckModel().Value();
    ASSERT_NE(deck, nullptr);
    const auto stats = Collection::NewCollectionDeckStatistics::Of(deck->GetAllCardModels());
    int full = 0;
    // The sample lies 140 units above the middle of the gauge, close to its top. A fill of 0.99 or
    // more has to reach it and look gold, a fill under 0.5 must leave the track visible, and the
    // values between are not checked.
    for (size_t i = 0; i < stats.GaugeFills.size(); ++i) {
        SCOPED_TRACE(i);
        const auto top = at("GaugeTrack" + std::to_string(i), {0, 140});
        if (stats.GaugeFills[i] >= 0.99f) {
            ++full;
            EXPECT_GT(top.R, 180);
            // Red well above blue is what tells gold from a white or grey highlight, which would
            // pass the brightness check alone.
            EXPECT_GT(top.R, top.B + 100);
        } else if (stats.GaugeFills[i] < 0.5f) {
            EXPECT_LT(top.R, 70);
        }
    }
    EXPECT_GE(full, 1) << "the largest element fills its gauge";
    // One column per rune under the gauges, the template kept hidden.
    int columns = 0;
    const auto& runes = OnPage("RuneInfosContainer")->GetTransform();
    // Counts active children, since the hidden template sits in the same container and would
    // otherwise make the number one too high.
    for (int i = 0; i < runes.ChildCount(); ++i) columns += runes.GetChild(i).GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(columns, 5);
    // The third blast slot now shows its icon rather than its warning.
    EXPECT_FALSE(ShownOnPage("BlastSlot2/Warning"));
    // The display is released explicitly so that it is gone before the screen settings it was
    // opened under are reset.
    display.reset();
    Platform::Screen::Reset();
}

}  // namespace

namespace {

TEST_F(NewCollectionDeckContentTest, TheElementWheelOpensFromItsButtonAndClosesByItsShadeOrTheBackKeyBeforeThePageDoes) {
    ASSERT_TRUE(OpenPage("deck-embers"));
    EXPECT_FALSE(ShownOnPage("HeptagramContainer"));
    TapOnPage("HeptagramBtn");
    ASSERT_TRUE(ShownOnPage("HeptagramContainer"));
    // The tap lands on the shade around the wheel.
    auto* shade = OnPage("HeptagramContainer");
    const auto corners = static_cast<const Platform::RectTransform&>(shade->GetTransform()).GetWorldCorners();
    // The point is 40 units in from the low corner, clear of the wheel in the middle. The centre,
    // where TapOnPage would press, lies on the wheel itself.
    Platform::TestInput::Tap({corners[0].x + 40, corners[0].y + 40});
    Loop.Step();
    EXPECT_FALSE(ShownOnPage("HeptagramContainer"));

    TapOnPage("HeptagramBtn");
    ASSERT_TRUE(ShownOnPage("HeptagramContainer"));
    // The wheel was closed by its shade once already, so this round proves that reopening makes it
    // take the back key again.
    PressBack();
    EXPECT_FALSE(ShownOnPage("HeptagramContainer"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_DECK_CONTENT_SCENE)}) << "the key closed only the wheel";
    PressBack();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(MainScenes(), ListOverThePage());
}

// The showcase selection on the page's deck: its cells by card uuid and which of them are marked.
class NewCollectionShowcaseTest : public NewCollectionDeckContentTest {
protected:
    using Entry = Core::Scenes::Main::NewCollection::Branches::DeckContent::CardForSelectionPoolEntry;
    // The pool can hold entries without a card, and these are left out. An empty pooler handle
    // gives an empty list, so a size check fails without a crash.
    std::vector<Entry*> Cells() {
        std::vector<Entry*> cells;
        if (auto* pooler = Ui().FavoriteCardPooler.Get())
            for (const auto& entry : pooler->GetEntries())
                if (entry.Get() && entry->Model) cells.push_back(entry.Get());
        return cells;
    }
    // Returns the uuids of the marked cells and not a single value, so a selection that marked two
    // cards, or none, is caught by the comparison.
    std::vector<std::string> Marked() {
        std::vector<std::string> marked;
        for (auto* cell : Cells())
            if (cell->Displayer->GetParts().SelectedContainer->ActiveSelf()) marked.push_back(cell->Model->Uuid.value_or(""));
        return marked;
    }
    // Returns right after the tap, because picking a card may refresh the cells and the loop's
    // pointers could then be stale. If no cell has the uuid the failure is recorded and the test
    // goes on.
    void TapCell(const std::string& uuid) {
        for (auto* cell : Cells())
            if (cell->Model->Uuid == uuid) {
                Tap(cell->Displayer->GetParts().Clickable->GetGameObject());
                Loop.Step();
                return;
            }
        ADD_FAILURE() << "no cell for " << uuid;
    }
    // Reads the current model on each call. After a save the page holds a newly read deck, so an
    // earlier pointer would still show the old showcase.
    Collection::NewCollectionDeckContentService::DeckPtr Deck() { return FromRoot<Collection::NewCollectionDeckContentService>().DeckModel().Value(); }
};

TEST_F(NewCollectionShowcaseTest, TheSelectionListsTheDecksCardsMarksThePickAndSavesItOnCloseEvenUnchanged) {
    ASSERT_TRUE(OpenPage("deck-embers"));
    const auto deck = Deck();
    ASSERT_NE(deck, nullptr);
    ASSERT_NE(deck->ShowcasedCard, nullptr);
    const std::string showcased = deck->ShowcasedCard->Uuid.value_or("");
    // The stand-in's Embers showcases one of its own thirty cards, so the page counts no extra one.
    const auto& stored = World.Server().Decks().Decks().front();
    ASSERT_EQ(stored.at("uuid").as_string(), "deck-embers");
    const auto& storedCards = stored.at("cards").as_array();
    EXPECT_EQ(storedCards.size(), 30u);
    // The showcased card is one of the thirty and not an extra one, which is why the page's count
    // is compared with the deck's plain total.
    EXPECT_TRUE(std::any_of(storedCards.begin(), storedCards.end(), [&](const auto& card) { return card.at("uuid").as_string() == showcased; }));
    EXPECT_EQ(TextOf(Ui().CardCountText), std::to_string(deck->TotalCardsInDeck()) + "/30");
    EXPECT_TRUE(ShownOnPage("FavoriteCardArea/Filled"));
    EXPECT_FALSE(ShownOnPage("FavoriteCardArea/Empty"));
    ASSERT_FALSE(World.Artworks.Painted.empty());
    // The last painted artwork belongs to the showcase, so it has to be painted after the others
    // while the page loads.
    EXPECT_EQ(World.Artworks.Painted.back(), deck->ShowcasedCard->IAN.value_or("")) << "the page shows the showcased card's artwork";

    TapOnPage("FavoriteCardArea");
    Loop.StepFrames(3);
    ASSERT_TRUE(ShownOnPage("FavoriteCardSelection"));
    EXPECT_EQ(Footer(), nullptr) << "the footer hides while the selection is open";
    EXPECT_EQ(Cells().size(), static_cast<size_t>(deck->TotalCardsInDeck())) << "one cell per card of the deck";
    EXPECT_EQ(Marked(), std::vector<std::string>{showcased});

    const auto cards = deck->GetAllCardModels();
    // Takes the first card that is not the showcased one, so the pick below really changes the
    // mark whatever the stored order is.
    const auto other = std::find_if(cards.begin(), cards.end(), [&](const auto& card) { return card->Uuid != showcased; });
    ASSERT_NE(other, cards.end());
    const std::string picked = (*other)->Uuid.value_or("");
    TapCell(picked);
    EXPECT_EQ(Marked(), std::vector<std::string>{picked}) << "the mark follows the pick";
    EXPECT_EQ(World.Artworks.Painted.back(), (*other)->IAN.value_or("")) << "the pick is previewed";
    EXPECT_EQ(World.Count("DeckUpdateOne"), 0u) << "a pick alone saves nothing";

    World.Loading.Calls.clear();
    const size_t reads = World.Count("DeckFindOne");
    TapOnPage("FavoriteCardSelection/Panel/CloseFavoriteCardSelectionBtn");
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(ShownOnPage("FavoriteCardSelection"));
    ASSERT_NE(Footer(), nullptr);
    EXPECT_FALSE(Footer()->Tab.has_value());
    ASSERT_EQ(World.Count("DeckUpdateOne"), 1u);
    // Closing the selection is what saves; there is no separate confirm. The request carries the
    // card picked before the close.
    EXPECT_EQ(World.Sent("DeckUpdateOne").at("showcasedCardUuid").as_string(), picked);
    EXPECT_EQ(World.Count("DeckFindOne"), reads + 1);
    EXPECT_EQ(World.Loading.Calls, (std::vector<bool>{true, false}));
    ASSERT_NE(Deck(), nullptr);
    ASSERT_NE(Deck()->ShowcasedCard, nullptr);
    EXPECT_EQ(Deck()->ShowcasedCard->Uuid, picked) << "the page shows the saved showcase";

    // Opened and closed by the back key without a pick: saved again all the same.
    TapOnPage("FavoriteCardArea/FavoriteCardEditBtn");
    Loop.StepFrames(3);
    ASSERT_TRUE(ShownOnPage("FavoriteCardSelection"));
    EXPECT_EQ(Marked(), std::vector<std::string>{picked});
    PressBack();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(ShownOnPage("FavoriteCardSelection"));
    // A second write is expected although nothing was picked. This differs from the card-back
    // panel, where an unchanged choice sends nothing.
    EXPECT_EQ(World.Count("DeckUpdateOne"), 2u);
    EXPECT_EQ(World.Sent("DeckUpdateOne").at("showcasedCardUuid").as_string(), picked);
    EXPECT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_DECK_CONTENT_SCENE)}) << "the key closed only the selection";
}

TEST_F(NewCollectionShowcaseTest, AShowcasedCardOutsideTheDeckIsNeverSent) {
    ASSERT_TRUE(OpenPage("deck-embers"));
    TapOnPage("FavoriteCardArea");
    Loop.StepFrames(3);
    ASSERT_TRUE(ShownOnPage("FavoriteCardSelection"));
    auto outsider = std::make_shared<Core::Services::Cards::CardModel>();
    outsider->Uuid = "card-not-in-deck";
    outsider->IAN = "1020110009999";
    // Set through the service because the selection lists the deck's own cards and offers no way
    // to pick another one.
    FromRoot<Collection::NewCollectionDeckContentService>().UpdateShowcasedCard(outsider);
    EXPECT_TRUE(Marked().empty()) << "no cell of the deck is that card";
    TapOnPage("FavoriteCardSelection/Panel/CloseFavoriteCardSelectionBtn");
    ASSERT_TRUE(Settle());
    ASSERT_EQ(World.Count("DeckUpdateOne"), 1u);
    const auto sent = World.Sent("DeckUpdateOne");
    // An absent field and an explicit null both mean that no showcase was sent, so either form is
    // accepted.
    EXPECT_TRUE(!sent.contains("showcasedCardUuid") || sent.at("showcasedCardUuid").is_null());
    ASSERT_NE(Deck(), nullptr);
    EXPECT_EQ(sent.at("cardsUuids").as_array().size(), static_cast<size_t>(Deck()->TotalCardsInDeck())) << "the deck's cards go all the same";
}

TEST_F(NewCollectionShowcaseTest, ADeckWithoutCardsShowsTheNoCardsPopupAndKeepsItsFooter) {
    // Tide lists counts only and comes without cards or showcase.
    ASSERT_TRUE(OpenPage("deck-tide"));
    EXPECT_TRUE(ShownOnPage("FavoriteCardArea/Empty"));
    EXPECT_FALSE(ShownOnPage("FavoriteCardArea/Filled"));
    // The edit button answers with the popup instead of an empty selection. The footer stays
    // because it is the opening selection that hides it.
    TapOnPage("FavoriteCardArea/FavoriteCardEditBtn");
    EXPECT_TRUE(ShownOnPage("NoCardsForShowcasedSelectionPopup"));
    EXPECT_FALSE(ShownOnPage("FavoriteCardSelection"));
    EXPECT_NE(Footer(), nullptr) << "the footer stays";
    TapOnPage("NoCardsForShowcasedSelectionPopup/Panel/CloseNoCardsBtn");
    EXPECT_FALSE(ShownOnPage("NoCardsForShowcasedSelectionPopup"));
    EXPECT_EQ(World.Count("DeckUpdateOne"), 0u);
}

TEST_F(NewCollectionDeckContentTest, TheEditorButtonOpensTheEditorOnThePagesOwnDeck) {
    ASSERT_TRUE(OpenPage("deck-embers"));
    const auto deck = FromRoot<Collection::NewCollectionDeckContentService>().DeckModel().Value();
    ASSERT_NE(deck, nullptr);
    TapOnPage("OpenCardsEditionBtn");
    ASSERT_TRUE(Settle());
    auto& edition = FromRoot<Collection::NewCollectionDeckEditionService>();
    // Compares the shared pointers, not their contents: the editor has to work on the very object
    // the page shows, and a copy with equal cards would fail.
    EXPECT_EQ(edition.DeckRx().Value(), deck) << "the editor writes into the deck the page shows";
    ASSERT_NE(edition.SelectedCardsRx().Value(), nullptr);
    EXPECT_EQ(edition.SelectedCardsRx().Value()->size(), static_cast<size_t>(deck->TotalCardsInDeck()));
    const auto scenes = MainScenes();
    // Counts the editor's entry and does not compare the whole stack, so the check holds whether
    // or not the page stays loaded under it.
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), std::string(C::NEW_COLLECTION_DECK_EDITION_SCENE)), 1);
}

TEST_F(NewCollectionDeckContentTest, ADragOfTheCardListKeepsTheEditorButtonFromTakingTheTap) {
    ASSERT_TRUE(OpenPage("deck-embers"));
    auto* edit = Ui().OpenCardsEditionBtn.Get();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->Interactable());
    const auto list = static_cast<const Platform::RectTransform&>(OnPage("CardsScroll")->GetTransform()).GetWorldCorners();
    const auto button = static_cast<const Platform::RectTransform&>(edit->GetGameObject().GetTransform()).GetWorldCorners();
    // The drag starts in the middle of the card list and ends in the middle of the editor button,
    // so the release falls exactly where a tap would open the editor.
    const Platform::Vector2 from{(list[0].x + list[2].x) * 0.5f, (list[0].y + list[2].y) * 0.5f};
    const Platform::Vector2 to{(button[0].x + button[2].x) * 0.5f, (button[0].y + button[2].y) * 0.5f};
    Platform::TestInput::PointerDown(0, from);
    Loop.Step();
    // Six even moves, one per loop step: step 3 gives t = 0.5, the midpoint, and step 6 gives t =
    // 1, the button. A single jump would not give the list the run of moves that makes a drag.
    for (int step = 1; step <= 6; ++step) {
        const float t = static_cast<float>(step) / 6.0f;
        Platform::TestInput::PointerMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        Loop.Step();
    }
    EXPECT_FALSE(edit->Interactable()) << "not while the list is dragged";
    // The release comes while the button is disabled, so it is not taken as a click. The button
    // can be used again one step later.
    Platform::TestInput::PointerUp(0, to);
    Loop.Step();
    EXPECT_TRUE(edit->Interactable());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_DECK_CONTENT_SCENE)}) << "the drag opened no editor";
}

TEST_F(NewCollectionDeckContentTest, ARuneColumnShowsItsTooltipOnlyWhileHovered) {
    ASSERT_TRUE(OpenPage("deck-embers"));
    Tap(*OnPage("OpenStatsBtn"));
    Loop.StepFrames(2);
    // The columns are filled with the statistics panel, so it is opened first; the reference is to
    // the controller's own list and stays valid while the page is loaded.
    const auto& runes = Page()->Container()->Resolve<Collection::NewCollectionDeckContentStatisticsController>().Runes();
    ASSERT_EQ(runes.size(), 5u);
    const auto tooltips = [&] {
        std::vector<bool> shown;
        for (const auto& rune : runes) shown.push_back(rune->GetParts().TooltipContent->GetGameObject().ActiveSelf());
        return shown;
    };
    EXPECT_EQ(tooltips(), std::vector<bool>(5, false));
    const auto corners = static_cast<const Platform::RectTransform&>(runes[2]->GetGameObject().GetTransform()).GetWorldCorners();
    // Aims at the middle of the third column, 20 units above its lower edge. Only that column's
    // tooltip may show, and moving the pointer away has to hide it again.
    Platform::TestInput::Hover({(corners[0].x + corners[2].x) * 0.5f, corners[0].y + 20});
    Loop.StepFrames(2);
    EXPECT_EQ(tooltips(), (std::vector<bool>{false, false, true, false, false}));
    Platform::TestInput::Leave();
    Loop.StepFrames(2);
    EXPECT_EQ(tooltips(), std::vector<bool>(5, false));
}

}  // namespace

namespace {

// The wheel's, the showcase's and the no-cards popup's words, in both languages.
TEST_F(NewCollectionDeckContentTest, TheWheelAndShowcaseWordsComeFromKeysServedInBothLanguages) {
    ASSERT_TRUE(OpenPage("deck-embers"));
    const auto english = ServedCollectionKeys("en-en");
    const auto french = ServedCollectionKeys("fr-fr");
    // Each part is checked on its own, so one without localised texts fails under its own name
    // instead of being covered by the others.
    for (const char* part : {"HeptagramBtn", "HeptagramContainer", "FavoriteCardSelection", "NoCardsForShowcasedSelectionPopup"}) {
        SCOPED_TRACE(part);
        auto* root = OnPage(part);
        ASSERT_NE(root, nullptr);
        size_t keyed = 0;
        for (auto* localizable : root->GetComponentsInChildren<Core::Services::Localization::Localizable>(true)) {
            // The selection's cards carry the cards' own words.
            if (localizable->GetGameObject().GetComponentInParent<Core::Services::Cards::CardForSelectionUIDisplayer>(true)) continue;
            // Counted before the prefix test, so a part whose words all come from the common table
            // still counts as localised. Its keys are then not looked up, as the sets hold the
            // collection's keys.
            ++keyed;
            // The shared words ("common/close") live in the common table.
            if (!localizable->Key().starts_with("collection/")) continue;
            EXPECT_TRUE(english.contains(localizable->Key())) << localizable->Key();
            EXPECT_TRUE(french.contains(localizable->Key())) << localizable->Key();
        }
        EXPECT_GT(keyed, 0u);
    }
}

}  // namespace

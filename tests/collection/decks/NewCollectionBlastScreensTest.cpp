/*
 * Drives the blast menu and blast information screens through a running collection world, then
 * checks what they show: texts, icons, locks, video playback, request counts and drawn pixels. The
 * fixture binds the services, starts the world and registers the collection scenes; its open
 * helpers push screens through navigation, and its query helpers read live state from the open
 * scene's container. Every wait goes through one shared test loop, so nothing moves unless a test
 * steps it. A test opens a screen first, acts by tapping or going back, steps the loop, and then
 * reads. The query helpers dereference the scene they ask about, so calling them before that
 * screen is open has no valid result.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/libraries/EditorAssets.h"
#include "assets/libraries/SeasonExtrasLibrary.h"
#include "assets/libraries/SeasonExtrasService.h"
#include "cards/CollectionNetService.h"
#include "collection/decks/BlastMenuManager.h"
#include "collection/decks/BlastMenuUIController.h"
#include "collection/decks/DecksWorld.h"
#include "collection/decks/NewCollectionBlastInfoDataService.h"
#include "collection/decks/NewCollectionBlastInfoManager.h"
#include "collection/decks/NewCollectionBlastInfoService.h"
#include "collection/decks/NewCollectionBlastInfoUIController.h"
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
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/ShellDoubles.h"
#include "shell/back/BackService.h"
#include "app/ApplicationShutdown.h"
#include "standin/Standin.h"
#include "support/FrameFile.h"
#include "systems/video/system/VideosSystem.h"
#include "ui/widgets/BlastWidget.h"

namespace VMR::Tests::BlastScreens {

using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
namespace Collection = Core::Scenes::Main::NewCollection;
namespace Info = Collection::Branches::BlastInfo;
namespace Menu = Collection::Branches::Blast;
using DTO::TcgApi::FDeckSpecialAttack;
using DTO::TcgApi::FSpecialAttackLevelData;
using DTO::TcgCommon::SpecialAttack;
using DTO::TcgCommon::SpecialAttackStatus;

// The card world's texts with the blasts' own: every level's description and unlock condition names
// its blast and level, so a text shows which level it was read for.
std::string BlastTexts() {
    // Starts from the shared card texts and adds or overwrites keys, so the screens still find
    // their other strings. For "sa-hack" and level 2 the loop writes "About sa-hack 2" under
    // entity/blast/sa-hack/description/level-2 and "Unlock sa-hack 2" under the matching unlock
    // key.
    auto texts = boost::json::parse(CARD_TEXTS).as_object();
    for (const char* blast : {"sa-fireball", "sa-gravitational-wave", "sa-hack", "sa-drone-command", "sa-draw-of-fate"})
        for (int level = 1; level <= 3; ++level) {
            const std::string suffix = std::string(blast) + " " + std::to_string(level);
            texts[std::string("entity/blast/") + blast + "/description/level-" + std::to_string(level)] = "About " + suffix;
            texts[std::string("entity/blast/") + blast + "/unlock/level-" + std::to_string(level)] = "Unlock " + suffix;
        }
    // Mixed case on purpose of the check: the menu test expects this name in capitals, which shows
    // that the label changes the case and does not merely copy the text.
    texts["entity/blast/sa-gravitational-wave/name"] = "Gravitational wave";
    texts["collection/blast-menu/cost"] = "Cost {0}";
    texts["collection/blast-menu/charges"] = "Charges: {0}";
    texts["collection/blast-menu/no-charge"] = "Unlimited";
    return boost::json::serialize(texts);
}

// Builds one level as the server would describe it. Passing std::nullopt for uses means a level
// without a charge count, which the information screen words as "Unlimited"; leaving the argument
// out gives one charge instead.
FSpecialAttackLevelData Level(int level, bool unlocked, int cost = 2, std::optional<int> uses = 1) {
    FSpecialAttackLevelData data;
    data.Level = level;
    data.Status = unlocked ? SpecialAttackStatus::UNLOCKED : SpecialAttackStatus::LOCKED;
    data.Cost = cost;
    data.Uses = uses;
    return data;
}

// The order of the levels is kept as given and they need not be complete or consecutive, which the
// two-level cases rely on. Season and set are fixed at 1, and the information test expects a
// season icon for that pair.
FDeckSpecialAttack Blast(SpecialAttack attack, std::vector<FSpecialAttackLevelData> levels) {
    FDeckSpecialAttack blast;
    blast.Season = 1;
    blast.Set = 1;
    blast.SpecialAttack = attack;
    blast.LevelData = std::move(levels);
    return blast;
}

// The collection root on the stand-in, with the real video system on its media cache and the shipped
// season icons.
class BlastScreensTest : public ::testing::Test {
protected:
    // Screen, input and data path are process-wide, so they are put into a known state before
    // anything is bound. The 1920 by 1080 size matters to the tests that tap at computed positions
    // and read pixels.
    BlastScreensTest() : World(Loop, "complete", BlastTexts()) {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1920, 1080);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        Platform::Application::SetReadOnlyDataPath(VMR::Tests::SourceDir() + "/data");
        auto assets = Core::Services::Addressables::EditorAssets::Load(Decks::DecksWorld::DATA);
        // A library that fails to load leaves the default-constructed one in place, so
        // construction carries on and a test that needs a season icon fails at its own check.
        if (assets)
            SeasonLibrary = Core::Services::Addressables::SeasonExtrasLibrary::Load(Decks::DecksWorld::DATA + "/SeasonExtrasLibrary.json", *assets)
                                .value_or(SeasonLibrary);
        Seasons = std::make_unique<Core::Services::Addressables::SeasonExtrasService>(SeasonLibrary);
        Seasons->Initialize();
        // The bindings have to be in place before World.Start() below, since the started
        // application resolves its services from this container.
        auto& app = World.App;
        app.Bind<Core::Scenes::Context::Popup::PopupService>().To<VMR::Tests::RecordingPopupService>();
        app.Bind<Core::Scenes::Context::Toast::ToastService>().AsSingle();
        app.Bind<Core::Services::Audio::AudioService>().To<VMR::Tests::Collection::RecordingSounds>();
        app.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>();
        app.BindInterfacesAndSelfTo<Core::Services::Navigation::Back::BackService>();
        app.Bind<Collection::NewCollectionDeckBundleService>().AsSingle();
        app.Bind<Core::Services::Addressables::SeasonExtrasService>().FromInstance(*Seasons);
        // The shell's video double stays behind: these screens play through the real system.
        app.BindInterfacesAndSelfTo<Core::Systems::Video::VideosSystem>().AsSingle();
        // EXPECT and not ASSERT, because the fatal form returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(World.Start());
        // Scenes take the application container as their parent, so it is set before the
        // collection's scenes are registered and pushed.
        Scenes().SetApplicationContainer(&app);
        Collection::NewCollectionRootScene::Register(Scenes());
    }
    ~BlastScreensTest() override {
        // The application is shut down while its container and the world still exist. The scene
        // manager is then pointed back at the shell's container, because World.App is destroyed
        // with this fixture and must not stay referenced.
        Core::Injection::ShutDownApplication(World.Cards.Extras->Shell.World, World.App);
        Scenes().SetApplicationContainer(&World.Cards.Extras->Shell.Container);
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
    }

    Platform::SceneManager& Scenes() { return World.Cards.Extras->Shell.World.Scenes(); }
    Core::Services::Navigation::NavigationService& Nav() { return World.Cards.Extras->Shell.Nav(); }
    // Null while the collection is not open; OpenInfo uses that to decide whether it has to enter
    // the collection first.
    Platform::Scene* Root() { return Scenes().GetSceneByName(C::NEW_COLLECTION_ROOT_SCENE); }
    Collection::NewCollectionNavigationService& Branches() { return Root()->Container()->Resolve<Collection::NewCollectionNavigationService>(); }
    Info::Service::NewCollectionBlastInfoService& InfoService() { return Root()->Container()->Resolve<Info::Service::NewCollectionBlastInfoService>(); }
    Core::Systems::Video::VideosSystem& Videos() { return World.Resolve<Core::Systems::Video::VideosSystem>(); }
    const auto& Icons() { return World.Blasts; }

    // Waits for navigation to come to rest. The first six frames give an action just triggered
    // time to mark navigation busy; without them the condition could hold at once, before the
    // change began. The six frames after it let the new screen finish its first updates. Returns
    // false if navigation or the loading block does not end within the limit.
    bool Settle() {
        Loop.StepFrames(6);
        if (!Loop.RunUntil([&] { return !Nav().IsBusy() && !World.Loading.Blocking; }, 3000)) return false;
        Loop.StepFrames(6);
        return true;
    }
    // The collection entered, its media cache prepared so that videos download on demand.
    bool OpenCollection() {
        // Sign-in comes first, then the cache, then the push. A failed preparation ends here with
        // false, so a video test does not go on to wait for downloads that cannot come.
        World.SignIn(10);
        auto prepare = World.Cards.Extras->Reachables().PrepareAsync({});
        if (!Loop.RunUntil([&] { return prepare.IsCompleted(); }, 3000) || !prepare.IsSucceeded()) return false;
        auto push = Nav().PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
        return Loop.RunUntil([&] { return push.IsCompleted(); }, 200) && Settle();
    }
    // Can be called repeatedly in one test: the collection is entered on the first call and reused
    // afterwards. The service lives in the root scene's container, so the root must exist before
    // InfoService() is called.
    bool OpenInfo(const FDeckSpecialAttack& blast) {
        if (!Root() && !OpenCollection()) return false;
        InfoService().OpenBlastInfo(blast);
        return Settle() && InfoScene() != nullptr;
    }
    // Waits for the push alone and does not settle, so the list request may still be running on
    // return. Tests that need entries wait for their number; the disposal test depends on the
    // request being unfinished.
    bool OpenMenu() {
        if (!OpenCollection()) return false;
        auto push = Branches().PushAsync(std::string(C::NEW_COLLECTION_BLAST_MENU_SCENE));
        return Loop.RunUntil([&] { return push.IsCompleted(); }, 300) && MenuScene() != nullptr;
    }
    Platform::Scene* InfoScene() { return Scenes().GetSceneByName(C::NEW_COLLECTION_BLAST_INFO_SCENE); }
    Platform::Scene* MenuScene() { return Scenes().GetSceneByName(C::NEW_COLLECTION_BLAST_MENU_SCENE); }
    // The reference belongs to the open scene's controller and ends with that scene, so tests ask
    // again after navigating and do not keep it.
    const Info::UI::NewCollectionBlastInfoUIController::Parts& InfoUi() {
        return InfoScene()->Container()->Resolve<Info::UI::NewCollectionBlastInfoUIController>().GetParts();
    }
    int SelectedIndex() { return InfoScene()->Container()->Resolve<Info::Service::NewCollectionBlastInfoDataService>().CurrentIndexRx().Value(); }
    // Takes a zero-based index, so level 1 is widget 0. An index outside the list throws from
    // at().
    Core::Scenes::Common::UI::Gameplay::BlastWidget& Widget(int index) { return *InfoUi().BlastWidgets.at(static_cast<size_t>(index)).Get(); }
    // Looks at direct children only and reads their own active flag, not whether a parent hides
    // them. A child that is not found counts as inactive.
    static bool Active(Platform::Component& part, const char* child) {
        auto& children = part.GetTransform();
        for (int i = 0; i < children.ChildCount(); ++i)
            if (children.GetChild(i).GetGameObject().Name() == child) return children.GetChild(i).GetGameObject().ActiveSelf();
        return false;
    }
    bool Locked(int index) { return Active(Widget(index), "Lock"); }
    bool Selected(int index) { return Active(Widget(index), "Selected"); }
    std::string Description() { return InfoUi().BlastDescription->GetText(); }
    std::string Unlock() { return InfoUi().UnlockDescription->GetText(); }
    bool UnlockShown() { return InfoUi().UnlockPanel->ActiveSelf(); }
    // Taps the middle of the part, taken from two opposite corners: corners at (100, 200) and
    // (300, 260) give a tap at (200, 230). The part must sit on a RectTransform for the cast to
    // hold. The two frames let the event system deliver the press and the screen react, so callers
    // can check straight away.
    void Tap(const Platform::Component& part) {
        const auto& rect = static_cast<const Platform::RectTransform&>(part.GetTransform());
        const auto corners = rect.GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop.StepFrames(2);
    }
    static std::string Key(SpecialAttack blast, int level) { return Info::Logic::NewCollectionBlastInfoManager::VideoKey(blast, level); }
    // True when the key has a reader and that reader feeds this screen's renderer. This is
    // separate from IsPlaying, as a video could play without being the one on display.
    bool Shows(const std::string& key) {
        const auto* reader = Videos().GetReader(key);
        return reader && reader->IsUsing(InfoUi().VideoRenderer.Get());
    }
    // The menu's entries with a blast, in list order.
    std::vector<Menu::UI::BlastMenuWidget*> Entries() {
        // Empty both before the list has been built and when the server sent no blasts, so a test
        // for emptiness must first make sure the answer has arrived. The pointers are not owned
        // and are valid only as long as the menu keeps its widgets.
        std::vector<Menu::UI::BlastMenuWidget*> entries;
        const auto& widgets = MenuScene()->Container()->Resolve<Menu::UI::BlastMenuUIController>().Widgets();
        if (widgets)
            for (const auto& widget : *widgets)
                if (auto* live = widget.Get()) entries.push_back(live);
        return entries;
    }

    // Declaration order matters here. World is built with Loop, so Loop comes first, and the
    // container in World holds a reference to *Seasons, so World is declared last and destroyed
    // first.
    Platform::TestLoop Loop;
    Core::Services::Addressables::SeasonExtrasLibrary SeasonLibrary;
    std::unique_ptr<Core::Services::Addressables::SeasonExtrasService> Seasons;
    Decks::DecksWorld World;
};

TEST_F(BlastScreensTest, TheScreenOpensOnTheHighestUnlockedLevelAmongThoseTheBlastHas) {
    struct Case {
        const char* Name;
        FDeckSpecialAttack Blast;
        int Index;
        std::vector<bool> Locks;
    };
    // The expected index is the highest unlocked level minus one, whatever lies below it: with
    // only level 3 unlocked it is 2, although levels 1 and 2 are locked. With nothing unlocked it
    // falls back to 0.
    const std::vector<Case> cases = {
        {"none unlocked", Blast(SpecialAttack::SA_DRAW_OF_FATE, {Level(1, false), Level(2, false), Level(3, false)}), 0, {true, true, true}},
        {"levels 1 and 2", Blast(SpecialAttack::SA_GRAVITATIONAL_WAVE, {Level(1, true), Level(2, true), Level(3, false)}), 1, {false, false, true}},
        {"only level 3", Blast(SpecialAttack::SA_HACK, {Level(1, false), Level(2, false), Level(3, true)}), 2, {true, true, false}},
        // Two levels: the third shows locked; a level number past the list opens on the last present one.
        {"two levels", Blast(SpecialAttack::SA_FIREBALL, {Level(1, true), Level(2, true)}), 1, {false, false, true}},
        {"two levels, third named", Blast(SpecialAttack::SA_FIREBALL, {Level(1, true), Level(3, true)}), 1, {false, false, true}},
    };
    ASSERT_TRUE(OpenCollection());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(OpenInfo(c.Blast));
        EXPECT_EQ(SelectedIndex(), c.Index);
        // Three buttons are checked even for blasts with two levels, since the screen keeps a
        // button for the level that is not there.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Locked(i), c.Locks[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(Selected(i), i == c.Index) << i;
        }
        // The selected button grows over time, so its scale is read after 0.3 seconds. The
        // neighbour is picked with a wrap: for index 2 it is (2 + 1) % 3 = 0.
        Loop.StepSeconds(0.3);
        EXPECT_FLOAT_EQ(Widget(c.Index).GetTransform().LocalScale().x, 1.15f);
        EXPECT_FLOAT_EQ(Widget((c.Index + 1) % 3).GetTransform().LocalScale().x, 1.0f);
        // Each case leaves the screen again, so the next one opens a new screen and cannot pass on
        // the selection left by the one before.
        Branches().Back();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(InfoScene(), nullptr);
    }
}

TEST_F(BlastScreensTest, TheLevelTextsTellCostChargesAndTheUnlockConditionOfALockedLevel) {
    // Charges absent on level 1, a locked level 3.
    ASSERT_TRUE(OpenInfo(Blast(SpecialAttack::SA_HACK, {Level(1, true, 3, std::nullopt), Level(2, true, 5, 2), Level(3, false, 7, 4)})));
    EXPECT_EQ(InfoUi().BlastName->GetText(), "HACK");
    EXPECT_NE(InfoUi().SeasonIcon->GetSprite(), nullptr);
    // Level 2 is the highest unlocked level here, so the screen starts at index 1 and its texts
    // can be read without a tap.
    EXPECT_EQ(SelectedIndex(), 1);
    EXPECT_EQ(Description(), "About sa-hack 2\n\nCost 5\nCharges: 2");
    EXPECT_FALSE(UnlockShown());
    Tap(Widget(0));
    EXPECT_EQ(SelectedIndex(), 0);
    EXPECT_EQ(Description(), "About sa-hack 1\n\nCost 3\nCharges: Unlimited");
    EXPECT_FALSE(UnlockShown());
    // A locked level can still be selected. It tells its cost and charges like the others, and the
    // unlock panel appears in addition.
    Tap(Widget(2));
    EXPECT_EQ(SelectedIndex(), 2);
    EXPECT_TRUE(Locked(2));
    EXPECT_TRUE(UnlockShown());
    EXPECT_EQ(Unlock(), "Unlock sa-hack 3");
    EXPECT_EQ(Description(), "About sa-hack 3\n\nCost 7\nCharges: 4");
}

TEST_F(BlastScreensTest, QuickLevelSwitchesBindAndPlayOnlyTheLastLevelsVideo) {
    // With three levels unlocked the screen opens on level 3, which leaves levels 1 and 2 as
    // videos not yet requested by this screen.
    const auto blast = Blast(SpecialAttack::SA_FIREBALL, {Level(1, true), Level(2, true), Level(3, true)});
    ASSERT_TRUE(OpenInfo(blast));
    const std::string third = Key(SpecialAttack::SA_FIREBALL, 3);
    EXPECT_EQ(third, "ui-blast-sa-fireball-3");
    ASSERT_TRUE(Loop.RunUntil([&] { return Videos().IsPlaying(third); }, 900)) << "the start level's video downloads and plays";
    EXPECT_TRUE(Shows(third));
    EXPECT_FLOAT_EQ(InfoUi().VideoOverlay->GetColor().a, 0.0f);

    // Level 1, then level 2 before level 1's video is ready.
    Tap(Widget(0));
    EXPECT_FLOAT_EQ(InfoUi().VideoOverlay->GetColor().a, 1.0f) << "the overlay hides the change";
    EXPECT_EQ(Videos().GetReader(third), nullptr) << "unbinding let the previous video go";
    Tap(Widget(1));
    const std::string second = Key(SpecialAttack::SA_FIREBALL, 2);
    ASSERT_TRUE(Loop.RunUntil([&] { return Videos().IsPlaying(second); }, 900));
    // The extra half second gives a late result for level 1 time to turn up and take over the
    // renderer, if it were not dropped. It also covers the overlay's fade, which is expected to be
    // at 0 below.
    Loop.StepSeconds(0.5);
    EXPECT_TRUE(Shows(second));
    EXPECT_EQ(Videos().GetReader(Key(SpecialAttack::SA_FIREBALL, 1)), nullptr) << "the earlier display released its video";
    EXPECT_EQ(Videos().ReaderCount(), 1u);
    EXPECT_FLOAT_EQ(InfoUi().VideoOverlay->GetColor().a, 0.0f);

    // The level already on show: nothing starts again.
    Tap(Widget(1));
    // A restart would put the overlay back to 1 right after the tap, as the switch to level 1 did
    // above. Reading 0 here shows that the second tap on the same level was ignored.
    EXPECT_FLOAT_EQ(InfoUi().VideoOverlay->GetColor().a, 0.0f);
    EXPECT_TRUE(Videos().IsPlaying(second));

    // Away and back to the same level before it is ready: that video stays and plays.
    Tap(Widget(0));
    Tap(Widget(1));
    // Both conditions are needed: the request for level 2 made first and the one made after
    // returning share a key, and releasing the earlier must not take the reader away from the
    // later.
    ASSERT_TRUE(Loop.RunUntil([&] { return Videos().IsPlaying(second) && Shows(second); }, 900));
    Loop.StepSeconds(0.5);
    EXPECT_TRUE(Videos().IsPlaying(second));
    EXPECT_EQ(Videos().ReaderCount(), 1u);

    // Leaving stops the display and the video goes with the screen.
    Branches().Back();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(InfoScene(), nullptr);
    EXPECT_EQ(Videos().GetReader(second), nullptr);
}

TEST_F(BlastScreensTest, ABlastWithTwoLevelsShowsTheThirdLockedWithoutTextsOrVideo) {
    ASSERT_TRUE(OpenInfo(Blast(SpecialAttack::SA_DRONE_COMMAND, {Level(1, true, 2, 1), Level(2, false, 4, 2)})));
    EXPECT_EQ(SelectedIndex(), 0);
    EXPECT_TRUE(Locked(1));
    EXPECT_TRUE(Locked(2));
    // The first level's video is awaited before moving on, so the reader count of 0 further down
    // shows that it was released and not that it had yet to start.
    ASSERT_TRUE(Loop.RunUntil([&] { return Videos().IsPlaying(Key(SpecialAttack::SA_DRONE_COMMAND, 1)); }, 900));
    Tap(Widget(2));
    EXPECT_EQ(SelectedIndex(), 2);
    EXPECT_EQ(Description(), "");
    EXPECT_EQ(Unlock(), "");
    EXPECT_FALSE(UnlockShown());
    Loop.StepSeconds(0.5);
    EXPECT_EQ(Videos().ReaderCount(), 0u) << "no video for a level the blast lacks";
    // The overlay stays opaque because no video arrives to be uncovered.
    EXPECT_FLOAT_EQ(InfoUi().VideoOverlay->GetColor().a, 1.0f);
    // The locked second level still tells its condition.
    Tap(Widget(1));
    EXPECT_TRUE(UnlockShown());
    EXPECT_EQ(Unlock(), "Unlock sa-drone-command 2");
}

TEST_F(BlastScreensTest, TheMenuListsTheServersBlastsAtTheirHighestUnlockedLevelAndOpensTheirInformation) {
    ASSERT_TRUE(OpenMenu());
    ASSERT_TRUE(Loop.RunUntil([&] { return Entries().size() == 5; }, 600));
    // Taken once the count is right, since the list is built after the server's answer and not
    // when the screen opens.
    const auto entries = Entries();
    // The stand-in's list: fireball all unlocked, the wave up to 2, hack 1, drones 1 to 3, draw of fate none.
    const std::vector<std::shared_ptr<Platform::Sprite>> icons = {Icons().Fireball.Level3, Icons().Wave.Level2, Icons().Hack.Level1,
                                                                  Icons().Drone.Level3, Icons().DrawOfFate.Level1};
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        // Checked before the comparison, because two null sprites would be equal and the next
        // check would pass without an icon. Draw of fate has nothing unlocked and is expected with
        // its level 1 icon.
        ASSERT_NE(icons[i], nullptr);
        EXPECT_EQ(entries[i]->Icon()->GetSprite(), icons[i]);
    }
    EXPECT_EQ(entries[0]->Name()->GetText(), "FIREBALL");
    EXPECT_EQ(entries[1]->Name()->GetText(), "GRAVITATIONAL WAVE");
    EXPECT_EQ(World.Count("DeckFindManySpecialAttack"), 1u);

    // Entry 2 is hack, so the information service must hold that blast afterwards; this follows
    // the choice from the menu's widget into the other screen.
    Tap(*entries[2]);
    ASSERT_TRUE(Settle());
    ASSERT_NE(InfoScene(), nullptr);
    ASSERT_TRUE(InfoService().CurrentBlast.has_value());
    EXPECT_EQ(InfoService().CurrentBlast->SpecialAttack, SpecialAttack::SA_HACK);
    EXPECT_EQ(InfoUi().BlastName->GetText(), "HACK");
    // Back on the menu: it fetches its list again.
    Branches().Back();
    ASSERT_TRUE(Settle());
    ASSERT_NE(MenuScene(), nullptr);
    ASSERT_TRUE(Loop.RunUntil([&] { return Entries().size() == 5; }, 600));
    EXPECT_EQ(World.Count("DeckFindManySpecialAttack"), 2u);
}

TEST_F(BlastScreensTest, TheMenuShowsATwoLevelBlastAndAnEmptyListLeavesItEmpty) {
    // The answer is set before the menu opens, as the screen sends its request on opening. Level 1
    // carries no "uses" field, so reading the list must accept a level without charges.
    World.Server().Api().AnswerOnce("DeckFindManySpecialAttack", R"({"data":{"deckFindManySpecialAttack":[
        {"season":1,"set":1,"specialAttack":"SA_HACK","levelData":[
            {"level":1,"status":"UNLOCKED","cost":3},{"level":2,"status":"UNLOCKED","cost":5,"uses":1}]}]}})");
    ASSERT_TRUE(OpenMenu());
    ASSERT_TRUE(Loop.RunUntil([&] { return Entries().size() == 1; }, 600));
    EXPECT_EQ(Entries()[0]->Icon()->GetSprite(), Icons().Hack.Level2);
    Tap(*Entries()[0]);
    ASSERT_TRUE(Settle());
    ASSERT_NE(InfoScene(), nullptr);
    // Two levels, both unlocked: the menu shows the level 2 icon and the information screen starts
    // at index 1, so both screens agree on the level.
    EXPECT_EQ(SelectedIndex(), 1);
    EXPECT_TRUE(Locked(2));

    // Set before going back, because returning to the menu triggers the request that should
    // receive this empty list.
    World.Server().Api().AnswerOnce("DeckFindManySpecialAttack", R"({"data":{"deckFindManySpecialAttack":[]}})");
    Branches().Back();
    ASSERT_TRUE(Settle());
    ASSERT_NE(MenuScene(), nullptr);
    // Waits for the second request and not for the entries, since an empty list looks the same as
    // one that has not arrived. The ten frames after it leave time for the answer to be handled.
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("DeckFindManySpecialAttack") == 2; }, 600));
    Loop.StepFrames(10);
    EXPECT_TRUE(Entries().empty());
}

TEST_F(BlastScreensTest, ADisposedMenuBuildsNothingFromAFetchStillRunningAndLeavingDuringItIsQuiet) {
    // The delay holds the answer back for long enough to dispose the manager while its request is
    // still open.
    World.Server().Api().DelayFrames("DeckFindManySpecialAttack", 30);
    ASSERT_TRUE(OpenMenu());
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("DeckFindManySpecialAttack") == 1; }, 600)) << "the screen's fetch is on its way";
    auto& manager = MenuScene()->Container()->Resolve<Menu::Logic::BlastMenuManager>();
    manager.Dispose();
    // The network joins a second request of the same list to the one in flight: once it is answered, so is
    // the screen's.
    auto& net = World.Resolve<Core::Services::Cards::CollectionNetService>();
    auto joined = net.GetDeckSpecialAttacksAsync({});
    // Completion of the joined request is the sign that the list has arrived, so the emptiness
    // check does not depend on a guessed wait. The five frames after it let the disposed manager's
    // continuation run, if it is going to do something.
    ASSERT_TRUE(World.Run(joined).IsSuccess());
    Loop.StepFrames(5);
    EXPECT_TRUE(Entries().empty());

    // Leaving while the next fetch is pending.
    Branches().Back();
    ASSERT_TRUE(Settle());
    // The count is remembered and compared with "greater than", so the wait ends at the new
    // screen's request however many were sent before it.
    const size_t sent = World.Count("DeckFindManySpecialAttack");
    auto push = Branches().PushAsync(std::string(C::NEW_COLLECTION_BLAST_MENU_SCENE));
    ASSERT_TRUE(Loop.RunUntil([&] { return push.IsCompleted() && World.Count("DeckFindManySpecialAttack") > sent; }, 600));
    auto& layout = World.Resolve<Core::Services::Layout::LayoutService>();
    // Leaves through the layout's quit click this time and not through Branches().Back(), so that
    // route is covered while a request is pending.
    layout.TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(MenuScene(), nullptr);
    // Asks for the list again so that the pending answer has come through before the final checks;
    // a late answer must not bring either screen back.
    auto last = net.GetDeckSpecialAttacksAsync({});
    ASSERT_TRUE(World.Run(last).IsSuccess());
    Loop.StepFrames(5);
    EXPECT_EQ(MenuScene(), nullptr);
    EXPECT_EQ(InfoScene(), nullptr);
}

TEST_F(BlastScreensTest, TheInformationScreenDrawsItsPartsInsideTheirBoxes) {
    auto display = Platform::Display::Open(World.Cards.Extras->Shell.World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    ASSERT_TRUE(OpenInfo(Blast(SpecialAttack::SA_HACK, {Level(1, true, 3, std::nullopt), Level(2, false, 5, 2), Level(3, false, 7, 4)})));
    // The screen opens on level 1, the only unlocked one. Tapping level 2 gives both things the
    // pixel checks need: a selected button other than the first and a visible unlock panel.
    Tap(Widget(1));
    ASSERT_TRUE(UnlockShown());
    // The selected button has reached its full size by then, so the corner positions read below
    // match the frame that is drawn.
    Loop.StepSeconds(0.5);
    const Platform::RgbaImage frame = display->ReadFrame();
    if (const char* path = std::getenv("VMR_BLAST_INFO_SCREENSHOT")) VMR::Tests::WritePng(frame, path);
    // Reads the pixel at a part's centre plus an offset. World y grows upwards while image rows
    // count from the top, so y is flipped: in a frame 1080 high, y = 70 is row 1080 - 1 - 70 =
    // 1009.
    const auto at = [&](const Platform::Component& part, Platform::Vector2 offset) {
        const auto corners = static_cast<const Platform::RectTransform&>(part.GetTransform()).GetWorldCorners();
        const Platform::Vector2 point{(corners[0].x + corners[2].x) * 0.5f + offset.x, (corners[0].y + corners[2].y) * 0.5f + offset.y};
        return frame.GetPixel(static_cast<int>(point.x), frame.Height() - 1 - static_cast<int>(point.y));
    };
    // The selected level's gold frame shows just outside its button, and no other button has one.
    const auto corners = static_cast<const Platform::RectTransform&>(Widget(1).GetTransform()).GetWorldCorners();
    const float halfWidth = (corners[2].x - corners[0].x) * 0.5f;
    const auto frameEdge = at(Widget(1), {halfWidth + 4, 0});
    EXPECT_GT(frameEdge.R, 180);
    EXPECT_GT(frameEdge.G, 150);
    // halfWidth was measured on the selected button, which is scaled by 1.15, so it is divided
    // back for the normal one. A measured 115 becomes 100, and the sample lies 106 from the centre
    // of button 0.
    const auto unselectedEdge = at(Widget(0), {halfWidth * 1.0f / 1.15f + 6, 0});
    EXPECT_LT(unselectedEdge.R, 80);
    // The unlock panel's fill, right of its text.
    const auto panel = at(*InfoUi().UnlockPanel->GetComponent<Platform::RectTransform>(), {330, 70});
    EXPECT_NEAR(panel.R, 41, 12);
    EXPECT_NEAR(panel.B, 69, 12);
    display.reset();
}

TEST_F(BlastScreensTest, TheMenuDrawsItsFiveEntriesSideBySideInsideItsPanel) {
    auto display = Platform::Display::Open(World.Cards.Extras->Shell.World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    ASSERT_TRUE(OpenMenu());
    ASSERT_TRUE(Loop.RunUntil([&] { return Entries().size() == 5; }, 600));
    Loop.StepFrames(4);
    // Frame first, boxes after, with no loop step between them, so the positions computed below
    // belong to the picture that was read.
    const Platform::RgbaImage frame = display->ReadFrame();
    if (const char* path = std::getenv("VMR_BLAST_MENU_SCREENSHOT")) VMR::Tests::WritePng(frame, path);
    const auto entries = Entries();
    // Returns the lower left and upper right corners, which is enough for the containment and
    // overlap checks because the parts are not rotated.
    const auto box = [](const Platform::Component& part) {
        const auto corners = static_cast<const Platform::RectTransform&>(part.GetTransform()).GetWorldCorners();
        return std::pair<Platform::Vector3, Platform::Vector3>{corners[0], corners[2]};
    };
    auto* main = Platform::UiTreeQuery::FindByName(*MenuScene()->GetRootGameObjects().front(), "MainContainer");
    ASSERT_NE(main, nullptr);
    const auto panel = box(*main->GetComponent<Platform::RectTransform>());
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        const auto [low, high] = box(*entries[i]);
        EXPECT_GE(low.x, panel.first.x);
        EXPECT_LE(high.x, panel.second.x);
        EXPECT_GE(low.y, panel.first.y);
        EXPECT_LE(high.y, panel.second.y);
        const auto [iconLow, iconHigh] = box(*entries[i]->Icon());
        const auto [seasonLow, seasonHigh] = box(*entries[i]->Season());
        // Either gap is enough: the season icon may end left of the blast icon or begin above it,
        // with y growing upwards.
        EXPECT_TRUE(seasonHigh.x <= iconLow.x || seasonLow.y >= iconHigh.y) << "the season icon clear of the blast icon";
        if (i > 0) {
            EXPECT_GT(low.x, box(*entries[i - 1]).second.x) << "no overlap with the entry before";
        }
        // The entry's fill under its name's line, left of the text.
        const auto fill = frame.GetPixel(static_cast<int>(low.x + 6), frame.Height() - 1 - static_cast<int>(low.y + 6));
        EXPECT_NEAR(fill.R, 41, 12);
        EXPECT_NEAR(fill.B, 69, 12);
    }
    display.reset();
}

}  // namespace VMR::Tests::BlastScreens

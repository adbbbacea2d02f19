/*
 * Tests of the screen that closes a duel: its sound, texts, reward pages, recap and footer
 * buttons. PlayEndFlowTest writes initialise, end and result steps straight into the duel status,
 * while PlayEndSocketTest gets the same steps from a scripted server through the socket and the
 * duel facade. In both, the scene reads the status, and the tests check the object tree, the
 * recorded sounds and the lines in Shown. The usual order is an initialise step, an end step,
 * opening the scene, playing the presentation through, then a result and taps. Containers are
 * nested, so each fixture points the scene system at its own container and hands it back before
 * disposing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/libraries/EditorAssets.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelFacadeFixture.h"
#include "duel/client/DuelNetService.h"
#include "duel/client/DuelParameters.h"
#include "duel/client/DuelStatusService.h"
#include "duel/scene/parameters/PlayTuningRecords.h"
#include "matchmaking/end/PlayEndAvatarWidget.h"
#include "matchmaking/end/PlayEndDebugger.h"
#include "matchmaking/end/PlayEndScene.h"
#include "missions/rewards/NewRewardServiceWorld.h"
#include "overlays/audio/AudioService.h"
#include "overlays/settings/accessibility/PlayGlowParameters.h"
#include "platform/app/Application.h"
#include "platform/engine/Scene.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "support/FrameFile.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include "account/TimeService.h"
#include "duel/client/mappers/DuelActionMapper.h"
#include "duel/client/mappers/DuelLobbyMapper.h"
#include "duel/client/mappers/DuelStepMapper.h"
#include "duel/client/mappers/DuelSupplementMapper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "profile/rank/RankIconLibrary.h"
#include "profile/rank/RankService.h"

namespace VMR::Tests::NewRewardServiceTesting {
namespace {

using namespace Core::Services::Duel;
using namespace Core::Services::Duel::Models::Protocol;
using DTO::TcgCommon::DuelResultType;
using DTO::TcgCommon::DuelWinType;
using DTO::TcgCommon::ERating;

// Records each requested key in order and returns no handle, so the scene has to cope with a null
// one.
class RecordingAudio final : public Core::Services::Audio::AudioService {
public:
    Handle PlaySound(const std::string& key, std::optional<Core::Services::Audio::AudioLoopTransition>, float) override {
        Sounds.push_back(key);
        return nullptr;
    }
    std::vector<std::string> Sounds;
};

// Counts quit requests instead of leaving the duel, which lets a test press several buttons in a
// row.
class RecordingBootstrap final : public DuelBootstrapService {
public:
    void Quit() override { ++Quits; }
    int Quits = 0;
};

// The end scene as the client builds it, over the reward overlay service whose placeholder scene writes
// each page it is shown, with the shipped sequence records and the stand-in's texts.
class PlayEndFlowTest : public NewRewardServiceWorld {
protected:
    // All bindings are made before Start, and the container is handed to the scene system before
    // the end scene is registered, so that scenes loaded later resolve from it.
    PlayEndFlowTest() {
        auto records = Core::Scenes::Main::Play::Root::Parameters::PlayTuningRecords::Load(SourceDir() + "/data");
        // ASSERT cannot be used in a constructor, so a failed load is reported here and the
        // default records stay in place.
        EXPECT_TRUE(records.has_value());
        if (records) _records = std::move(*records);
        auto assets = Core::Services::Addressables::EditorAssets::Load(SourceDir() + "/data");
        // If either load fails, the default icon library is kept and no failure is reported at
        // this point.
        if (assets) _icons = Core::Services::Rank::RankIconLibrary::Load(SourceDir() + "/data/RankIconLibrary.json", *assets).value_or(_icons);
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        _end.Bind<DuelParameters>().FromInstance(_duelParameters);
        _end.BindInterfacesAndSelfTo<DuelStatusService>().AsSingle();
        _end.Bind<Core::Services::Rank::RankIconLibrary>().FromInstance(_icons);
        // One rank service answers both for its own type and for the interface that supplies rank
        // icons to the reward overlay.
        _end.Bind<Core::Services::Rank::RankService>().AsSingle().AlsoAs<Core::Scenes::Transition::NewReward::Logic::IRankIcons>();
        _end.Bind<Core::Services::Audio::AudioService>().FromInstance(Audio);
        _end.Bind<DuelBootstrapService>().FromInstance(Bootstrap);
        _records.Bind(_end, _glow);
        _end.Start();
        _end.AttachToLoop(Loop.Loop());
        Shell().World.Scenes().SetApplicationContainer(&_end);
        Core::Scenes::Main::Play::End::PlayEndScene::Register(Shell().World.Scenes());
    }
    // The scene is unloaded while its container still works. The scene system then gets the outer
    // container back, so it holds no pointer to the one disposed next.
    ~PlayEndFlowTest() override {
        if (Scene()) {
            auto unload = Shell().World.Scenes().UnloadSceneAsync("PlayEndScene");
            Loop.RunUntil([&] { return unload.IsCompleted(); }, 10);
        }
        Shell().World.Scenes().SetApplicationContainer(&Shell().Container);
        _end.Dispose();
    }

    DuelStatusService& Status() { return _end.Resolve<DuelStatusService>(); }
    Platform::Scene* Scene() { return Shell().World.Scenes().GetSceneByName("PlayEndScene"); }
    // Paths are relative to the PlayEndCanvas root, so "View/Footer" leaves the canvas name out.
    // The result is null when the scene is not loaded or nothing matches.
    Platform::GameObject* Find(const std::string& path) {
        auto* scene = Scene();
        if (!scene) return nullptr;
        for (auto* root : scene->GetRootGameObjects())
            if (root->Name() == "PlayEndCanvas") return Platform::UiTreeQuery::FindByPath(*root, path);
        return nullptr;
    }
    // An object under an inactive parent counts as hidden, and so does a missing one: false does
    // not prove that the path exists.
    bool Visible(const std::string& path) {
        auto* found = Find(path);
        return found && found->ActiveInHierarchy();
    }
    // The "(none)" result tells a missing object or text component apart from a label that is
    // merely empty. Inactive labels are read too.
    std::string TextOf(const std::string& path) {
        auto* found = Find(path);
        auto* text = found ? found->GetComponent<Platform::Text>() : nullptr;
        return text ? text->GetText() : "(none)";
    }

    // The step is sent without waiting for it, so a test has to advance the loop before it checks
    // what the step caused.
    void Set(std::shared_ptr<const DuelStep> step) { Status().SetStepAsync(std::move(step), {}).Forget(); }
    // The rank given here is the one held before the duel. The recap compares it with the rank in
    // the result: SILVER here and GOLD there gives "New rank: Gold".
    void Init(ERating rank, int level = 7) {
        DTO::TcgGame::FInitializeStep record;
        record.DuelUuid = "duel-1";
        record.DuelType = DTO::TcgCommon::DuelType::RANKED;
        DTO::TcgGame::FInitializeStepPlayer player;
        player.AvatarId = "avatar-1";
        player.AvatarFrameId = "frame-1";
        player.Level = level;
        player.Rank = DTO::TcgGame::FUserRank{rank, 1500};
        record.Player = player;
        Set(std::make_shared<const DuelStep>(std::make_shared<const Steps::InitializeStep>(record, MessageSource::WebSocket)));
    }
    void End(DuelResultType result, DuelWinType winType) {
        DTO::TcgGame::FEndStep record;
        record.Result = result;
        record.WinType = winType;
        Set(std::make_shared<const DuelStep>(std::make_shared<const Steps::EndStep>(record, MessageSource::WebSocket)));
    }
    void Result(const DTO::TcgGame::FResultPvpStep& record) {
        Set(std::make_shared<const DuelStep>(std::make_shared<const Steps::ResultStep>(record, MessageSource::WebSocket)));
    }
    // Level and experience are fixed, so the first page of such a result reads "exp 30". The
    // points are the new total and the gain is the change, and neither is worked out from the
    // other.
    static DTO::TcgGame::FResultPvpStep Ranked(ERating rank, int points, int gained) {
        DTO::TcgGame::FResultPvpStep record;
        record.IsRanked = true;
        record.Level = 8;
        record.LevelPercent = 40;
        record.LevelExpGain = 30;
        record.MmrGain = gained;
        record.Rank = DTO::TcgGame::FUserRank{rank, points};
        return record;
    }
    // The duel root adds the scene once the end step is out.
    bool OpenEnd() {
        // False if loading takes more than 20 frames or the scene cannot be found afterwards.
        auto load = Shell().World.Scenes().LoadSceneAsync("PlayEndScene");
        return Loop.RunUntil([&] { return load.IsCompleted(); }, 20) && Scene();
    }
    // Until the presentation is over: the bar is up.
    void PlayThrough() { Loop.StepSeconds(4.0); }
    // Taps through every page the overlay shows until the recap or the timeout.
    void TapThroughPages(int pages) {
        // Page i is awaited as line i of Shown.Lines, counted from zero, so a test that repeats
        // the flow must clear the lines first. The wait's outcome is ignored: a page that never
        // comes costs 300 frames and shows up in the caller's checks.
        for (int i = 0; i < pages; ++i) {
            Loop.RunUntil([&] { return SceneLoaded() && Shown.Lines.size() > static_cast<size_t>(i); }, 300);
            Loop.StepFrames(2);
            Tap();
        }
        // Leaves time for the last tap to take effect, and is all that happens when the number of
        // pages is 0.
        Loop.StepFrames(30);
    }
    std::vector<std::string> Warnings() { return Rewards.Cards.Lines(Platform::LogLevel::Warning); }

    RecordingAudio Audio;
    RecordingBootstrap Bootstrap;

protected:
    // The end scene's own container, below which a duel's socket services may sit.
    Platform::DiContainer& EndContainer() { return _end; }

private:
    // Records are bound by address, not copied, so they are declared above the container and
    // outlive it.
    Core::Scenes::Main::Play::Root::Parameters::PlayTuningRecords _records;
    Core::Scenes::Main::Play::Root::Parameters::PlayGlowParameters _glow;
    Core::Services::Rank::RankIconLibrary _icons;
    DuelParameters _duelParameters;
    // A child of the reward world's container: what is not bound here is looked up there.
    Platform::DiContainer _end{&_services};
};

TEST_F(PlayEndFlowTest, InADuelTheEndSceneResolvesTheDuelRootsRecords) {
    // The root binds its own copies: the application's are not the ones a duel's end plays.
    auto rootRecords = Core::Scenes::Main::Play::Root::Parameters::PlayTuningRecords::Load(SourceDir() + "/data");
    auto rootGlow = Core::Scenes::Main::Play::Root::Parameters::PlayGlowParameters::Load(SourceDir() + "/data/PlayGlowParameters.json");
    ASSERT_TRUE(rootRecords && rootGlow);
    // Both lambdas capture by reference, so the two record sets must live until the root scene is
    // unloaded at the end of the test.
    Shell().World.Scenes().Register("Scenes/Play/PlayRootScene.scene", [&](Platform::SceneBuildContext& context) {
        context.CreateRoot("PlayRootSceneRoot");
        context.SetInstaller([&](Platform::DiContainer& container) { rootRecords->Bind(container, *rootGlow); });
    });
    // The root goes first, because the end scene has to find the root's container in place when it
    // loads.
    auto root = Shell().World.Scenes().LoadSceneAsync("PlayRootScene");
    ASSERT_TRUE(Loop.RunUntil([&] { return root.IsCompleted(); }, 20));
    ASSERT_TRUE(OpenEnd());
    // Addresses are compared, not values: both record sets are loaded from the same data, so equal
    // values would not show which one was resolved.
    EXPECT_EQ(&Scene()->Container()->Resolve<Core::Scenes::Main::Play::Root::Parameters::PlayEndVictoryParameters>(),
              &rootRecords->EndVictory);
    auto unload = Shell().World.Scenes().UnloadSceneAsync("PlayRootScene");
    ASSERT_TRUE(Loop.RunUntil([&] { return unload.IsCompleted(); }, 20));
    EXPECT_EQ(Scene(), nullptr) << "the end scene goes with the root";
}

// Runs three outcomes through one loaded scene. A draw shares the sound, layer and tear of a
// defeat and differs only in its texts.
TEST_F(PlayEndFlowTest, EachResultPlaysItsSoundSequenceTearAndTexts) {
    ASSERT_TRUE(TextsReady());
    struct Case {
        DuelResultType Result;
        DuelWinType WinType;
        const char* Sound;
        const char* Layer;
        float Fill;
        const char* ResultText;
        const char* ReasonText;
    };
    for (const Case c : {Case{DuelResultType::VICTORY, DuelWinType::SURRENDER, "sfx-play-end-victory", "View/Victory", 0.5f, "Victory",
                              "Victory by surrender"},
                         Case{DuelResultType::DEFEAT, DuelWinType::TIMEOUT, "sfx-play-end-defeat", "View/Defeat", 0.375f, "Defeat",
                              "Time ran out"},
                         Case{DuelResultType::DRAW, DuelWinType::DRAW, "sfx-play-end-defeat", "View/Defeat", 0.375f, "Draw",
                              "Nobody came out ahead"}}) {
        // Drops the previous outcome, so the next end step starts a fresh flow.
        Status().Clear();
        Audio.Sounds.clear();
        Init(ERating::GOLD);
        End(c.Result, c.WinType);
        // Only the first case opens the scene. Later ones reach a scene that is already running,
        // which also tests that it restarts on a new end step.
        if (!Scene()) {
            ASSERT_TRUE(OpenEnd());
        }
        PlayThrough();
        // The whole list is compared, so a sound played twice fails as surely as a wrong one.
        EXPECT_EQ(Audio.Sounds, (std::vector<std::string>{c.Sound})) << c.ResultText;
        EXPECT_TRUE(Visible(c.Layer)) << c.ResultText;
        auto* left = Find("View/Avatar/Widget");
        ASSERT_NE(left, nullptr);
        EXPECT_FLOAT_EQ(left->GetComponent<Core::Scenes::Main::Play::End::PlayEndAvatarWidget>()->Left().Mask->FillAmount(), c.Fill);
        EXPECT_EQ(TextOf("View/Announcer/Result"), c.ResultText);
        EXPECT_EQ(TextOf("View/Announcer/Reason"), c.ReasonText);
        EXPECT_FALSE(Visible("View/Footer/Quit")) << "held while the result is awaited";
    }
}

// Covers the full chain: a result with experience, a rank and gems gives three pages in that
// order, then the recap once the last has been tapped away.
TEST_F(PlayEndFlowTest, ARankedVictoryShowsExperienceRankAndRewardPagesThenTheRecap) {
    ASSERT_TRUE(TextsReady());
    Init(ERating::SILVER);
    End(DuelResultType::VICTORY, DuelWinType::HIGHEST_HEALTH);
    ASSERT_TRUE(OpenEnd());
    PlayThrough();
    auto result = Ranked(ERating::GOLD, 1510, 5);
    // With experience and rank already present, the gems add a third page. On their own they would
    // give none.
    result.FreeGemsGain = 40;
    Result(result);
    TapThroughPages(3);
    ASSERT_GE(Shown.Lines.size(), 3u);
    EXPECT_EQ(Shown.Lines[0], "exp 30");
    EXPECT_EQ(Shown.Lines[1], "rank 1510");
    // Only the start of the line is checked, since the rest lists the rewards.
    EXPECT_EQ(Shown.Lines[2].rfind("list", 0), 0u);
    ASSERT_TRUE(Loop.RunUntil([&] { return Visible("Recap"); }, 300));
    EXPECT_TRUE(Visible("Recap/VictoryTitle"));
    EXPECT_EQ(TextOf("Recap/Rank/RankGained"), "+5");
    // Taken from the result as it stands: the starting 1500 plus the gain of 5 would be 1505.
    EXPECT_EQ(TextOf("Recap/Rank/CurrentPoints"), "1510");
    EXPECT_TRUE(Visible("Recap/Rank/RankUp"));
    EXPECT_EQ(TextOf("Recap/Rank/RankUp"), "New rank: Gold");
    EXPECT_EQ(TextOf("Recap/Experience/CurrentLv"), "8");
    EXPECT_FALSE(Visible("View/Footer/Quit"));
}

// Checks real pixels, which the object tree cannot vouch for: a label may be active and hold the
// right text yet be drawn off screen or in the wrong colour.
TEST_F(PlayEndFlowTest, TheRecapOfARankedVictoryIsDrawnOnScreenWithItsGainInGreen) {
    ASSERT_TRUE(TextsReady());
    auto display = Platform::Display::Open(Shell().World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    Init(ERating::SILVER);
    End(DuelResultType::VICTORY, DuelWinType::DESTROYED_TOTEMS);
    ASSERT_TRUE(OpenEnd());
    PlayThrough();
    Result(Ranked(ERating::GOLD, 1510, 5));
    // Two pages this time, experience and rank, because this result carries no gems.
    TapThroughPages(2);
    ASSERT_TRUE(Loop.RunUntil([&] { return Visible("Recap"); }, 300));
    // A few frames pass so that the recap has been drawn before the picture is read.
    Loop.StepFrames(3);
    const auto frame = display->ReadFrame();
    // With VMR_KEEP_FRAMES set to a folder, the picture is saved there for a look by eye.
    if (const char* keep = std::getenv("VMR_KEEP_FRAMES")) WritePng(frame, std::string(keep) + "/end-recap.png");
    // Returns left, bottom, right and top, taken from two opposite corners.
    const auto boxOf = [&](const std::string& path) {
        const auto corners = dynamic_cast<const Platform::RectTransform&>(Find(path)->GetTransform()).GetWorldCorners();
        return std::array<float, 4>{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    // Counts the pixels inside the box that pass the test. Rounding goes inwards, so edges at 10.4
    // and 20.7 cover columns 11 to 19. World y grows upwards and picture rows grow downwards,
    // hence the flip: in a picture 1080 high, y 0 is row 1079.
    const auto count = [&](const std::array<float, 4>& box, auto test) {
        int n = 0;
        for (float y = std::ceil(box[1]); y < std::floor(box[3]); y += 1)
            for (float x = std::ceil(box[0]); x < std::floor(box[2]); x += 1)
                n += test(frame.GetPixel(static_cast<int>(x), frame.Height() - 1 - static_cast<int>(y))) ? 1 : 0;
        return n;
    };
    const auto recap = boxOf("Recap");
    EXPECT_GE(recap[0], 0.0f);
    EXPECT_GE(recap[1], 0.0f);
    EXPECT_LE(recap[2], static_cast<float>(frame.Width()));
    EXPECT_LE(recap[3], static_cast<float>(frame.Height()));
    // The bounds leave room for blended edges, and more than ten matching pixels are needed, so a
    // few stray ones do not pass for text.
    EXPECT_GT(count(boxOf("Recap/Rank/RankGained"), [](auto p) { return p.G > 180 && p.R < 90 && p.B > 90; }), 10) << "+5 in green";
    EXPECT_GT(count(boxOf("Recap/VictoryTitle"), [](auto p) { return p.G > 180 && p.R < 90; }), 10);
}

// The title follows the duel's result and not the points: a draw that costs 12 points and a tier
// still gets the draw title. A lower tier is announced through the same label as a higher one.
TEST_F(PlayEndFlowTest, ARankedLossOfATierNamesTheLowerRankAndADrawGetsTheDrawTitle) {
    ASSERT_TRUE(TextsReady());
    Init(ERating::GOLD);
    End(DuelResultType::DRAW, DuelWinType::DRAW);
    ASSERT_TRUE(OpenEnd());
    PlayThrough();
    Result(Ranked(ERating::SILVER, 1188, -12));
    TapThroughPages(2);
    ASSERT_TRUE(Loop.RunUntil([&] { return Visible("Recap"); }, 300));
    EXPECT_TRUE(Visible("Recap/DrawTitle"));
    EXPECT_FALSE(Visible("Recap/VictoryTitle"));
    EXPECT_EQ(TextOf("Recap/Rank/RankGained"), "-12");
    EXPECT_EQ(TextOf("Recap/Rank/RankUp"), "New rank: Silver");
    EXPECT_TRUE(Visible("Recap/Rank/RankUp"));
}

// The only gain set is free gems, which leads to neither pages nor a recap, so the footer is the
// sole way out.
TEST_F(PlayEndFlowTest, FreeGemsAloneOfferOnlyTheQuitWhichLeavesTheDuel) {
    Init(ERating::GOLD);
    End(DuelResultType::VICTORY, DuelWinType::SURRENDER);
    ASSERT_TRUE(OpenEnd());
    PlayThrough();
    DTO::TcgGame::FResultPvpStep result;
    result.FreeGemsGain = 25;
    Result(result);
    Loop.StepFrames(10);
    EXPECT_TRUE(Visible("View/Footer/Quit"));
    EXPECT_TRUE(Shown.Lines.empty()) << "no page";
    EXPECT_FALSE(Visible("Recap"));
    auto* quit = Find("View/Footer/Quit");
    ASSERT_NE(quit, nullptr);
    quit->GetComponent<Platform::Button>()->OnClick().Invoke();
    EXPECT_EQ(Bootstrap.Quits, 1);
    // Play again also leaves through the bootstrap service's Quit, so the running count goes from
    // 1 to 2.
    Find("View/Footer/PlayAgain")->GetComponent<Platform::Button>()->OnClick().Invoke();
    EXPECT_EQ(Bootstrap.Quits, 2);
}

// Measures the footer before and after the result arrives, since Play again has to move aside once
// Quit appears.
TEST_F(PlayEndFlowTest, PlayAgainAloneIsCentredOnTheBarAndTheQuitComesBesideItEvenly) {
    Init(ERating::GOLD);
    End(DuelResultType::VICTORY, DuelWinType::SURRENDER);
    ASSERT_TRUE(OpenEnd());
    PlayThrough();
    // Only the left and right edges are kept, as the layout under test is horizontal.
    const auto box = [&](const std::string& path) {
        const auto corners = dynamic_cast<const Platform::RectTransform&>(Find(path)->GetTransform()).GetWorldCorners();
        return std::array<float, 2>{corners[0].x, corners[2].x};
    };
    const auto centre = [&](const std::string& path) {
        const auto edges = box(path);
        return (edges[0] + edges[1]) * 0.5f;
    };
    // Taken before the result arrives and used for both checks, as the bar itself is expected to
    // stay where it is.
    const float bar = centre("View/Footer");
    ASSERT_FALSE(Visible("View/Footer/Quit"));
    EXPECT_NEAR(centre("View/Footer/PlayAgain"), bar, 1.0f) << "alone, in the middle";

    DTO::TcgGame::FResultPvpStep result;
    result.FreeGemsGain = 25;
    Result(result);
    Loop.StepFrames(10);
    ASSERT_TRUE(Visible("View/Footer/Quit"));
    const float quit = centre("View/Footer/Quit");
    const float again = centre("View/Footer/PlayAgain");
    // Both differences are negative when Quit is on the left: centres at 400, 500 and 600 give
    // -100 on each side. Equal values mean equal distances from the middle.
    EXPECT_NEAR(quit - bar, bar - again, 1.0f) << "the two sit evenly about the middle";
    EXPECT_LT(box("View/Footer/Quit")[1], box("View/Footer/PlayAgain")[0]) << "Quit on the left, apart from Play again";
}

// The limit is bracketed rather than hit exactly: 14 seconds after opening, Quit is still hidden,
// and 25 seconds after opening it is there.
TEST_F(PlayEndFlowTest, AMissingResultOffersTheQuitAfterTheLimitAndALateOneStillRunsThePages) {
    Init(ERating::GOLD);
    End(DuelResultType::DEFEAT, DuelWinType::TIMEOUT);
    ASSERT_TRUE(OpenEnd());
    PlayThrough();
    Loop.StepSeconds(10);
    EXPECT_FALSE(Visible("View/Footer/Quit"));
    Loop.StepSeconds(11);
    EXPECT_TRUE(Visible("View/Footer/Quit"));
    const auto warnings = Warnings();
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& line) { return line.find("No result step") != std::string::npos; }));
    DTO::TcgGame::FResultPvpStep result;
    result.Level = 3;
    result.LevelExpGain = 12;
    // Arrives after the limit has passed. The flow must still take it up and go on to its page and
    // recap.
    Result(result);
    TapThroughPages(1);
    EXPECT_EQ(Shown.Lines.front(), "exp 12");
    EXPECT_TRUE(Loop.RunUntil([&] { return Visible("Recap"); }, 300));
}

// The result claims to be ranked but has no rank record. The recap must leave out the rank part
// and log a warning instead of showing made-up values.
TEST_F(PlayEndFlowTest, ARankedResultWithoutARankShowsAsUnranked) {
    Init(ERating::GOLD);
    End(DuelResultType::VICTORY, DuelWinType::SURRENDER);
    ASSERT_TRUE(OpenEnd());
    PlayThrough();
    DTO::TcgGame::FResultPvpStep result;
    result.IsRanked = true;
    result.MmrGain = 8;
    result.Level = 4;
    Result(result);
    Loop.StepFrames(30);
    // The empty check comes first because front() on an empty vector is undefined. The test
    // accepts any other page here.
    EXPECT_TRUE(Shown.Lines.empty() || Shown.Lines.front().rfind("rank", 0) != 0) << "no rank page";
    ASSERT_TRUE(Loop.RunUntil([&] { return Visible("Recap"); }, 300));
    EXPECT_FALSE(Visible("Recap/Rank"));
    EXPECT_FALSE(Visible("Recap/Rank/RankUp"));
    const auto warnings = Warnings();
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& line) { return line.find("carries no rank") != std::string::npos; }));
}

// Covers the two ways a running flow is interrupted: by another end step, which starts over, and
// by clearing the status, which stops it for good.
TEST_F(PlayEndFlowTest, ASecondEndRestartsTheFlowAndAnEmptyOneOnlyCancels) {
    Init(ERating::GOLD);
    End(DuelResultType::VICTORY, DuelWinType::SURRENDER);
    ASSERT_TRUE(OpenEnd());
    // Long enough for the victory to have asked for its sound, far too short for its presentation
    // to finish.
    Loop.StepFrames(5);
    End(DuelResultType::DEFEAT, DuelWinType::SURRENDER);
    PlayThrough();
    EXPECT_EQ(Audio.Sounds, (std::vector<std::string>{"sfx-play-end-victory", "sfx-play-end-defeat"}));
    EXPECT_TRUE(Visible("View/Defeat"));
    // After this there is no end step, so the result sent next must not bring up Quit as it would
    // in a live flow.
    Status().Clear();
    DTO::TcgGame::FResultPvpStep result;
    result.FreeGemsGain = 5;
    Result(result);
    Loop.StepFrames(10);
    EXPECT_FALSE(Visible("View/Footer/Quit")) << "the cancelled flow shows nothing more";
    EXPECT_EQ(Audio.Sounds.size(), 2u);
}

// The end scene fed as the client feeds it: the stand-in's scripted duel "ends" pushes its initialise step
// on the game socket after the join, and each later batch an end or a result step, which the real duel
// facade reads into the duel status.
class PlayEndSocketTest : public PlayEndFlowTest {
protected:
    // The socket services live in a third container below the end scene's, so the facade writes to
    // the same duel status that the scene and the inherited helpers read.
    PlayEndSocketTest() {
        using namespace Core::Services;
        _game.Bind<Time::TimeService>().AsSingle();
        _game.Bind<Cards::NetCardService>().To<FakeNetCardService>();
        _game.Bind<Reconnection::ReconnectionService>().FromInstance(_reconnection);
        _game.Bind<Core::Scenes::Context::Popup::PopupService>().FromInstance(_popups);
        _game.Bind<Mappers::DuelStepMapper>().AsSingle();
        _game.Bind<Mappers::DuelActionMapper>().AsSingle();
        _game.Bind<Mappers::DuelSupplementMapper>().AsSingle();
        _game.Bind<Mappers::DuelLobbyMapper>().AsSingle();
        _game.BindInterfacesAndSelfTo<DuelFacade>().AsSingle();
        _game.Start();
        _game.AttachToLoop(Loop.Loop());
        // The end scene's components find the facade, as in the duel scene.
        Shell().World.Scenes().SetApplicationContainer(&_game);
    }
    // This body runs before the base destructor, and the game container is gone by then. The scene
    // must therefore be unloaded here and the scene system pointed back at the end container. The
    // editor flag is global and is reset so that it cannot leak into the next test.
    ~PlayEndSocketTest() override {
        Platform::Application::SetEditor(false);
        if (Scene()) {
            auto unload = Shell().World.Scenes().UnloadSceneAsync("PlayEndScene");
            Loop.RunUntil([&] { return unload.IsCompleted(); }, 10);
        }
        Shell().World.Scenes().SetApplicationContainer(&EndContainer());
        Server().Duels().Stop();
        _game.Dispose();
    }

    DuelFacade& Facade() { return _game.Resolve<DuelFacade>(); }

    // Signed in, the game socket open and an AI duel of the script joined: its initialise step is held.
    bool Joined() {
        // Each step depends on the one before, so the first failure ends the attempt. The script
        // is chosen before the join, because the join sets it going.
        if (!ApiSocketOpen() || !Server().Duels().Play("ends")) return false;
        auto connect = Sockets().ConnectToGameAwaitable();
        if (!Finish(connect, 3000) || !connect.IsSucceeded() || !connect.Result()) return false;
        // Needed only for the join request. The steps that follow arrive through the facade.
        DuelNetService net(_game.Resolve<Core::Systems::Network::NetworkSystem>());
        auto join = net.StartAIDuelAsync("deck-gale", {});
        if (!Finish(join, 3000) || !join.IsSucceeded() || !join.Result().IsSuccess()) return false;
        // Comes before the wait: the initialise step is held until play is ready, so waiting first
        // would run into the timeout.
        Facade().SetPlayReady();
        return Loop.RunUntil([&] { return Status().IsDuelInitialized(); }, 600);
    }
    // The batches go out on the socket; true once the end step is published.
    bool Pushed(std::initializer_list<const char*> batches) {
        // Taken before producing, so batches from earlier in the duel do not count: with 1 already
        // out and 2 requested, the wait is for 3. One of them must be an end batch, or the end
        // step stays null and the wait times out.
        const size_t written = Server().Duels().Pushed().size();
        for (const char* batch : batches)
            if (!Server().Duels().Produce(batch)) return false;
        return Loop.RunUntil([&] { return Status().End().Value() != nullptr && Server().Duels().Pushed().size() == written + batches.size(); },
                             600);
    }
    // Separate from Pushed, which waits for a result batch to go out but not for it to be read
    // into the status.
    bool ResultRead() {
        return Loop.RunUntil([&] { return Status().Result().Value() != nullptr; }, 600);
    }
    // Returns everything to the state Joined expects, so one test can play several duels. A
    // leftover end step would satisfy part of the wait in Pushed, and a leftover initialise step
    // would do the same for Joined.
    void Leave() {
        if (Scene()) {
            auto unload = Shell().World.Scenes().UnloadSceneAsync("PlayEndScene");
            Loop.RunUntil([&] { return unload.IsCompleted(); }, 10);
        }
        Server().Duels().Stop();
        Sockets().DisconnectFromGame();
        Facade().Clear();
        Status().Clear();
        Loop.StepFrames(10);
    }

private:
    DuelTesting::RecordingReconnection _reconnection;
    DuelTesting::ShownPopups _popups;
    // Declared below the two fakes it refers to, so it is destroyed before them.
    Platform::DiContainer _game{&EndContainer()};
};

// Repeats the outcome table over the socket and adds the recap title, playing a separate duel for
// each case.
TEST_F(PlayEndSocketTest, EachScriptedEndPlaysItsSoundSequenceTearTextsAndRecapTitle) {
    ASSERT_TRUE(TextsReady());
    struct Case {
        const char* Batch;
        const char* Sound;
        const char* Layer;
        float Fill;
        const char* ResultText;
        const char* ReasonText;
        const char* Title;
    };
    for (const Case c : {Case{"end-victory-surrender", "sfx-play-end-victory", "View/Victory", 0.5f, "Victory", "Victory by surrender",
                              "Recap/VictoryTitle"},
                         Case{"end-defeat-timeout", "sfx-play-end-defeat", "View/Defeat", 0.375f, "Defeat", "Time ran out",
                              "Recap/DefeatTitle"},
                         Case{"end-draw-draw", "sfx-play-end-defeat", "View/Defeat", 0.375f, "Draw", "Nobody came out ahead",
                              "Recap/DrawTitle"}}) {
        Audio.Sounds.clear();
        Shown.Lines.clear();
        ASSERT_TRUE(Joined()) << c.Batch;
        // Both steps are sent before the scene is opened, so the scene has to pick up an end that
        // is already in the status rather than one that arrives later.
        ASSERT_TRUE(Pushed({c.Batch, "result-experience"})) << c.Batch;
        ASSERT_TRUE(OpenEnd()) << c.Batch;
        PlayThrough();
        EXPECT_EQ(Audio.Sounds, (std::vector<std::string>{c.Sound})) << c.Batch;
        EXPECT_TRUE(Visible(c.Layer)) << c.Batch;
        auto* avatar = Find("View/Avatar/Widget");
        ASSERT_NE(avatar, nullptr);
        EXPECT_FLOAT_EQ(avatar->GetComponent<Core::Scenes::Main::Play::End::PlayEndAvatarWidget>()->Left().Mask->FillAmount(), c.Fill)
            << c.Batch;
        EXPECT_EQ(TextOf("View/Announcer/Result"), c.ResultText);
        EXPECT_EQ(TextOf("View/Announcer/Reason"), c.ReasonText);
        ASSERT_TRUE(ResultRead()) << c.Batch;
        TapThroughPages(1);
        ASSERT_FALSE(Shown.Lines.empty()) << c.Batch;
        EXPECT_EQ(Shown.Lines.front(), "exp 30");
        ASSERT_TRUE(Loop.RunUntil([&] { return Visible("Recap"); }, 300)) << c.Batch;
        // All three titles are checked each time, so a second title left visible is caught as well
        // as a missing one.
        for (const char* title : {"Recap/VictoryTitle", "Recap/DefeatTitle", "Recap/DrawTitle"})
            EXPECT_EQ(Visible(title), std::string(title) == c.Title) << c.Batch << " " << title;
        EXPECT_FALSE(Visible("Recap/Rank")) << "an unranked result";
        Leave();
    }
}

// The result holds 1188 points, a change of -12 and a lower tier. Both pages and the recap must
// show those values as they were sent.
TEST_F(PlayEndSocketTest, ARankedLossOfATierPushedOnTheSocketNamesTheLowerRank) {
    ASSERT_TRUE(TextsReady());
    ASSERT_TRUE(Joined());
    ASSERT_TRUE(Pushed({"end-defeat-surrender", "result-ranked-down"}));
    ASSERT_TRUE(OpenEnd());
    PlayThrough();
    ASSERT_TRUE(ResultRead());
    TapThroughPages(2);
    ASSERT_GE(Shown.Lines.size(), 2u);
    EXPECT_EQ(Shown.Lines[0], "exp 10");
    EXPECT_EQ(Shown.Lines[1], "rank 1188");
    ASSERT_TRUE(Loop.RunUntil([&] { return Visible("Recap"); }, 300));
    EXPECT_TRUE(Visible("Recap/DefeatTitle"));
    EXPECT_EQ(TextOf("Recap/Rank/RankGained"), "-12");
    EXPECT_EQ(TextOf("Recap/Rank/CurrentPoints"), "1188");
    EXPECT_TRUE(Visible("Recap/Rank/RankUp"));
    EXPECT_EQ(TextOf("Recap/Rank/RankUp"), "New rank: Silver");
}

// Each kind of result follows the same victory, so differences in pages, recap and footer come
// from the result alone.
TEST_F(PlayEndSocketTest, EachScriptedResultShowsItsPagesAndRecap) {
    ASSERT_TRUE(TextsReady());
    struct Case {
        const char* Batch;
        std::vector<std::string> Pages;
        bool Recap;
        const char* Gained;  // nullptr: no rank container
        const char* NewRank;  // nullptr: no rank label
    };
    // Having no new rank differs from having no rank at all: the zero result shows "+0" and its
    // rank page but no rank label, while the one without a rank loses the whole rank part and
    // keeps only its experience page.
    const std::vector<Case> cases = {
        {"result-no-gain", {}, false, nullptr, nullptr},
        {"result-experience", {"exp 30"}, true, nullptr, nullptr},
        {"result-ranked-up", {"exp 30", "rank 2010"}, true, "+12", "New rank: Platinum"},
        {"result-ranked-zero", {"exp 10", "rank 1500"}, true, "+0", nullptr},
        {"result-ranked-without-rank", {"exp 10"}, true, nullptr, nullptr},
        {"result-cards-and-chest", {"exp 20", "list"}, true, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        Shown.Lines.clear();
        ASSERT_TRUE(Joined()) << c.Batch;
        ASSERT_TRUE(Pushed({"end-victory-destroyed-totems", c.Batch})) << c.Batch;
        ASSERT_TRUE(OpenEnd()) << c.Batch;
        PlayThrough();
        ASSERT_TRUE(ResultRead()) << c.Batch;
        TapThroughPages(static_cast<int>(c.Pages.size()));
        std::vector<std::string> pages;
        // List pages are cut down to "list" because their contents vary, while the other pages are
        // compared word for word.
        for (const auto& line : Shown.Lines) pages.push_back(line.rfind("list", 0) == 0 ? "list" : line);
        EXPECT_EQ(pages, c.Pages) << c.Batch;
        // The return value is compared with the expectation. A recap that should come gets up to
        // 300 frames, and one that should not is watched for 30.
        EXPECT_EQ(Loop.RunUntil([&] { return Visible("Recap"); }, c.Recap ? 300 : 30), c.Recap) << c.Batch;
        // Quit and the recap exclude each other: with no gain there is no recap, so the footer
        // must offer the way out.
        EXPECT_EQ(Visible("View/Footer/Quit"), !c.Recap) << c.Batch;
        EXPECT_EQ(Visible("Recap/Rank"), c.Gained != nullptr) << c.Batch;
        if (c.Gained) {
            EXPECT_EQ(TextOf("Recap/Rank/RankGained"), c.Gained) << c.Batch;
        }
        EXPECT_EQ(Visible("Recap/Rank/RankUp"), c.NewRank != nullptr) << c.Batch;
        if (c.NewRank) {
            EXPECT_EQ(TextOf("Recap/Rank/RankUp"), c.NewRank) << c.Batch;
        }
        Leave();
    }
}

// No duel is joined here, so an end step in the status can only have come from the debugger.
TEST_F(PlayEndSocketTest, TheDebuggerExistsOnlyInEditorRunsAndOutsideThemFeedsNothing) {
    using Core::Scenes::Main::Play::End::PlayEndDebugger;
    // Searches the roots because the debugger sits beside the canvas, out of reach of Find. The
    // scene must be loaded, as it is not checked for null.
    const auto debugger = [&]() -> PlayEndDebugger* {
        for (auto* root : Scene()->GetRootGameObjects())
            if (root->Name() == "PlayEndDebugger") return root->GetComponent<PlayEndDebugger>();
        return nullptr;
    };
    ASSERT_TRUE(OpenEnd());
    EXPECT_EQ(debugger(), nullptr) << "not in a default run";
    auto unload = Shell().World.Scenes().UnloadSceneAsync("PlayEndScene");
    ASSERT_TRUE(Loop.RunUntil([&] { return unload.IsCompleted(); }, 10));

    // Set before loading, since the scene decides while it is being built whether to include the
    // debugger.
    Platform::Application::SetEditor(true);
    ASSERT_TRUE(OpenEnd());
    ASSERT_NE(debugger(), nullptr);
    // The same debugger once the run is no editor run any more: its commands go nowhere.
    Platform::Application::SetEditor(false);
    debugger()->MockVictory();
    debugger()->MockDefeat();
    // The commands may take effect some frames later, so checking at once would prove nothing.
    Loop.StepFrames(30);
    EXPECT_EQ(Status().End().Value(), nullptr);
    EXPECT_FALSE(Facade().IsMock());
    EXPECT_TRUE(Audio.Sounds.empty());

    // In an editor run the same command reaches the duel pipe.
    Platform::Application::SetEditor(true);
    // The same object that was ignored a moment ago now works, which shows that the flag is read
    // on each command and not just when the scene is built.
    debugger()->MockDefeat();
    ASSERT_TRUE(Loop.RunUntil([&] { return Status().End().Value() != nullptr; }, 300));
    EXPECT_EQ(Status().End().Value()->Result, DuelResultType::DEFEAT);
}

// The socket counterpart of the gems-only case: nothing to page through, no recap, and Quit
// available shortly after the presentation.
TEST_F(PlayEndSocketTest, FreeGemsAlonePushedOnTheSocketOfferOnlyTheQuit) {
    ASSERT_TRUE(Joined());
    ASSERT_TRUE(Pushed({"end-victory-highest-health", "result-free-gems"}));
    ASSERT_TRUE(OpenEnd());
    PlayThrough();
    ASSERT_TRUE(ResultRead());
    Loop.StepFrames(10);
    EXPECT_TRUE(Visible("View/Footer/Quit"));
    EXPECT_TRUE(Shown.Lines.empty()) << "no page";
    EXPECT_FALSE(Visible("Recap"));
}

}  // namespace
}  // namespace VMR::Tests::NewRewardServiceTesting

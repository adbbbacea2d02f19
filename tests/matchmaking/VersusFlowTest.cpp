/*
 * Runs the versus overlay through the real bootstrap, navigation and queue services, with the
 * server, decks, lobby and sounds replaced by doubles. A test opens the overlay by joining a
 * queue, starting an AI duel or adding the scene directly, then steps simulated time and checks
 * positions, scales, sounds and scene names. The match is announced by an INIT step, which plays
 * the match-found sequence and ends with the overlay removed. Waiting times are mostly computed
 * from the loaded records, so the tests follow the data when its timings change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "VersusViewsWorld.h"
#include "shell/assets/AccountAssetsService.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelFacadeFixture.h"
#include "duel/client/DuelNetService.h"
#include "duel/client/LobbyRole.h"
#include "duel/client/models/protocol/entities/DuelLobbyState.h"
#include "matchmaking/DeckSelectionService.h"
#include "matchmaking/LobbyNetService.h"
#include "matchmaking/LobbyService.h"
#include "matchmaking/QueueService.h"
#include "matchmaking/versus/VersusParticipantWidget.h"
#include "matchmaking/versus/VersusScene.h"
#include "overlays/layout/LayoutService.h"
#include "platform/app/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/rx/ReactiveProperty.h"
#include "duel/client/models/protocol/entities/DuelLobbyParticipant.h"
#include "duel/client/DuelRole.h"
#include "platform/app/Screen.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "support/FrameFile.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/ShellDoubles.h"
#include "shell/localization/LocalizationService.h"
#include "shell/localization/ParseCustomTagService.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/NavigationSetup.h"
#include "support/OverlayReopen.h"
#include "support/TestPaths.h"
#include "support/WrittenTexts.h"
#include "systems/device/ExitSystem.h"
#include "systems/env/EnvVariables.h"
#include "utils/JSON.h"

using namespace VMR;
using namespace VMR::Tests::DuelTesting;
using Core::Scenes::Transition::Versus::VersusParticipantWidget;
using VMR::Tests::VersusTesting::VersusSounds;
using Core::Scenes::Transition::Versus::VersusRecords;
using Core::Services::Duel::DuelBootstrapService;
using Core::Services::Navigation::NavigationService;
using DTO::TcgGame::StepTypes;

namespace {

// Answers with a fixed deck at once, so joining a queue never has to open the deck picker.
class VersusDecks final : public Core::Services::Matchmaking::DeckSelectionService {
public:
    Platform::Task<std::string> GetOrSelectDeckAsync(Core::Services::Cards::DeckFilters, Platform::CancellationToken) override {
        co_return std::string("deck-5a");
    }
};

// A lobby held in memory and driven by the tests. Membership depends on the code alone, while the
// two seats are published separately, so a test can fill or empty a seat without leaving the
// lobby.
class VersusLobby final : public Core::Services::Matchmaking::LobbyService {
public:
    void Clear() override {
        Code.clear();
        Seats[0].SetValue(nullptr);
        Seats[1].SetValue(nullptr);
    }
    Platform::Observable<ParticipantPtr> Player() const override { return Seats[0].AsObservable(); }
    Platform::Observable<ParticipantPtr> Opponent() const override { return Seats[1].AsObservable(); }
    // Index 0 is the player and index 1 the opponent; a null value stands for an empty seat.
    Platform::ReactiveProperty<ParticipantPtr> Seats[2];
    bool IsInLobby() const override { return !Code.empty(); }
    // Takes over just the code. The seats keep their values, because the tests set those
    // themselves.
    void Set(const Core::Services::Duel::Models::Protocol::Entities::DuelLobbyState& lobby, Core::Services::Duel::LobbyRole) override {
        Code = lobby.Code;
    }
    std::string Code;
};

// If serialising fails, the expectation is recorded and whatever text was produced is still
// returned.
std::string VersusStepJson(const FGameMessage& message) {
    std::string json;
    EXPECT_TRUE(Core::Utils::JSON::TrySerialize(message, json));
    return json;
}

// The versus overlay as the client builds it, added and left by the real duel bootstrap service over a
// placeholder dashboard, against the stand-in on loopback; its records are the shipped ones.
class VersusFlowTest : public DuelFacadeFixture {
protected:
    // The base is told not to do its own start, and StartContainer is called further down once the
    // bindings, the scenes and the dashboard are in place. _texts writes into the base's temporary
    // directory.
    VersusFlowTest() : DuelFacadeFixture(false), _world(Loop().Loop()), _texts(_data.Path(), R"({"play/versus/searching-for-opponent": "Searching\nfor an opponent"})") {
        // The path is process-wide, so the earlier value is kept for the destructor to put back.
        _readOnly = Platform::Application::ReadOnlyDataPath();
        Platform::Application::SetReadOnlyDataPath(Tests::SourceDir() + "/data");
        // If the records cannot be loaded, default ones are used and the first test's timing
        // checks are where that would show.
        Records = VersusRecords::Load(Tests::SourceDir() + "/data").value_or(VersusRecords{});
        for (const char* scene : {"AuthScene", "DashboardV2Scene", "LobbyScene", "PlayRootScene"}) {
            const std::string name(scene);
            // The name is captured by value because the builder runs when the scene is loaded,
            // long after this loop variable is gone.
            _world.Scenes().Register("Scenes/" + name + ".scene",
                                     [name](Platform::SceneBuildContext& context) { context.CreateRoot(name + "Root"); });
        }
        Core::Scenes::Transition::Versus::VersusScene::Register(_world.Scenes());
        auto& container = Container();
        // Lets the scenes resolve their services from this container. The destructor clears it
        // again, since the container belongs to the base and _world does not.
        _world.Scenes().SetApplicationContainer(&container);
        _env.Set(Core::Systems::Env::EnvVariables::KEY_IS_EXTERNAL_TEST, "False");
        container.Bind<Core::Services::Navigation::NavigationSetup>().FromInstance(_setup);
        container.Bind<Core::Systems::Env::EnvVariables>().FromInstance(_env);
        container.Bind<Core::Systems::Video::Files::VideoMaterialsLibrary>().AsSingle();
        container.Bind<Core::Systems::Video::VideosSystem>().To<Tests::RecordingVideosSystem>();
        container.Bind<Platform::ContentSystem>().AsSingle();
        container.Bind<Core::Services::Addressables::AddressablesLibrary>().FromInstance(_labels);
        container.Bind<Core::Services::Addressables::AddressablesService>().To<Tests::RecordingAddressablesService>();
        container.Bind<Core::Services::Addressables::AccountAssetsService>().AsSingle();
        container.BindInterfacesAndSelfTo<NavigationService>().AsSingle();
        container.Bind<Core::Services::Localization::LocalizationTextSource>().FromInstance(_texts);
        container.BindInterfacesAndSelfTo<Core::Services::Localization::ParseCustomTagService>().AsSingle();
        container.BindInterfacesAndSelfTo<Core::Services::Localization::LocalizationService>().AsSingle();
        container.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>().AsSingle();
        container.Bind<Core::Services::Audio::AudioService>().FromInstance(Sounds);
        // The double is bound under both the service and the interface the bootstrap uses, so both
        // routes reach the same object. The lobby below is bound in the same way.
        container.Bind<Core::Services::Matchmaking::DeckSelectionService>().FromInstance(_decks).AlsoAs<Core::Services::Duel::IDuelDeckPicker>();
        container.Bind<Core::Services::Matchmaking::LobbyService>().FromInstance(Lobby).AlsoAs<Core::Services::Duel::ILobbyHandOver>();
        container.Bind<Core::Scenes::Transition::Lobby::LobbyNetService>().AsSingle().AlsoAs<Core::Services::Duel::ILobbyServer>();
        container.BindInterfacesAndSelfTo<DuelBootstrapService>().AsSingle();
        container.Bind<Core::Services::Matchmaking::QueueService>().AsSingle().AlsoAs<Core::Services::Duel::IDuelQueue>();
        container.Bind<Core::Services::Duel::DuelNetService>().AsSingle();
        // The dashboard has to be the loaded scene before the container starts, so that navigation
        // finds a current scene to work over.
        auto load = _world.Scenes().LoadSceneAsync("DashboardV2Scene");
        EXPECT_TRUE(Loop().RunUntil([&] { return load.IsCompleted(); }, 10));
        container.BindInterfacesAndSelfTo<Core::Systems::Device::ExitSystem>();
        StartContainer();
        EXPECT_TRUE(Until([&] { return Nav().IsReady(); }, 50));
        // Counts the leave events raised on the client. This number can differ from the leave
        // requests the server receives, and the quit test compares both.
        _subscriptions.Add(Bootstrap().LeaveQueueEvent().Subscribe([this](Platform::Unit) { ++QueueLeaves; }));
        auto language = Container().Resolve<Core::Services::Localization::LocalizationService>().ChangeLanguageAsync(
            DTO::TcgCommon::LanguageCode::EN_EN);
        EXPECT_TRUE(Until([&] { return language.IsCompleted(); }, 600));
        SignIn();
        // The current user is copied before it is changed, so the published object stays as it was
        // and SetUser hands over a new one.
        auto user = std::make_shared<Core::Models::UserModel>(*Users().CurrentUserRx().Value());
        user->Username = "Ada";
        user->AvatarId = "avatar-1";
        user->AvatarFrameId = "frame-1";
        Users().SetUser(user);
        // Canned replies for joining and leaving the ranked queue; neither makes a match by
        // itself, so a test decides when the INIT step arrives.
        _standin.Game().Answer("MatchmakingEnterRankedQueue", R"({"data":{"matchmakingEnterRankedQueue":{"success":true}}})");
        _standin.Game().Answer("MatchmakingLeaveQueue", R"({"data":{"matchmakingLeaveQueue":{"success":true}}})");
    }
    ~VersusFlowTest() override {
        // A scene change still running would otherwise meet the removal below. The wait is
        // bounded, so a stuck navigation cannot hang the run.
        if (Container().IsStarted()) Loop().RunUntil([&] { return !Nav().IsBusy(); }, 200);
        // Some tests end with the overlay still open. It is removed while the container is alive,
        // because the removal goes through the navigation service.
        if (Open()) {
            auto unload = Nav().RemoveTransitionSceneAsync("VersusScene");
            Loop().RunUntil([&] { return unload.IsCompleted(); }, 50);
        }
        // The subscription counts into this fixture, so it is dropped before the services that
        // raise the event are disposed.
        _subscriptions.Dispose();
        if (Container().IsStarted()) Container().Dispose();
        Loop().StepFrames(5);
        _world.Scenes().SetApplicationContainer(nullptr);
        Platform::Application::SetReadOnlyDataPath(_readOnly);
    }

    DuelBootstrapService& Bootstrap() { return Container().Resolve<DuelBootstrapService>(); }
    NavigationService& Nav() { return Container().Resolve<NavigationService>(); }
    Core::Services::Layout::LayoutService& Layout() { return Container().Resolve<Core::Services::Layout::LayoutService>(); }
    bool Open() { return _world.Scenes().GetSceneByName("VersusScene") != nullptr; }
    void Seconds(double seconds) { Loop().StepSeconds(seconds); }
    void PushInit() { _standin.GameSocket().Push(VersusStepJson(Step(1, StepTypes::INIT))); }
    void Quit() {
        Layout().TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
        // One frame is stepped so that the effects of the click have begun when the caller looks.
        Loop().Step();
    }
    // The queue joined and the overlay loaded, in the frame it starts.
    Platform::Task<bool> JoinRanked() {
        // The returned task is still running: it ends when the duel has started or the search has
        // been given up, so the caller has to keep stepping the loop.
        auto join = Bootstrap().JoinQueueAwaitable(true);
        EXPECT_TRUE(Until([&] { return Open(); }, 2000));
        return join;
    }

    // Paths are relative to the VersusCanvas root. Null stands for a closed overlay, a missing
    // canvas and a path that is not there.
    Platform::GameObject* Find(const std::string& path) {
        Platform::Scene* scene = _world.Scenes().GetSceneByName("VersusScene");
        if (!scene) return nullptr;
        for (Platform::GameObject* root : scene->GetRootGameObjects())
            if (root->Name() == "VersusCanvas") return Platform::UiTreeQuery::FindByPath(*root, path);
        return nullptr;
    }
    float CardX(const std::string& side) {
        auto* card = Find("Zoom/Participants/" + side + "Side/" + side);
        // The anchor gives the slide position: 0 is in place, -1 is the player's card out on its
        // side and 1 the opponent's. A missing card gives -99, a value neither end of the slide
        // can produce.
        return card ? dynamic_cast<Platform::RectTransform&>(card->GetTransform()).AnchorMin().x : -99.0f;
    }
    float LabelScale() {
        auto* label = Find("Zoom/Participants/SearchingText");
        // A hidden label has scale 0, so -1 is kept for a label that does not exist.
        return label ? label->GetTransform().LocalScale().x : -1.0f;
    }
    float BurstScale() {
        auto* burst = Find("Zoom/BurstFront");
        // Stays 0 until the explosion begins, which is how the tests detect its start. A missing
        // burst gives -1 and therefore never passes as started.
        return burst ? burst->GetTransform().LocalScale().y : -1.0f;
    }
    std::string Name(const std::string& side) {
        auto* name = Find("Zoom/Participants/" + side + "Side/" + side + "/Panel/Name");
        return name ? name->GetComponent<Platform::Text>()->GetText() : std::string("?");
    }
    bool FooterQuitOnly() {
        const auto footer = Layout().Footer().Value();
        // No footer at all counts as false, so this also checks that one is shown.
        return footer && footer->IsQuitOnly();
    }

    Platform::Engine& World() { return _world; }

    VersusSounds Sounds;
    VersusLobby Lobby;
    VersusRecords Records;
    int QueueLeaves = 0;

private:
    Platform::Engine _world;
    Tests::WrittenTexts _texts;
    VersusDecks _decks;
    Core::Services::Navigation::NavigationSetup _setup;
    Core::Systems::Env::EnvVariables _env;
    Core::Services::Addressables::AddressablesLibrary _labels;
    Platform::CompositeDisposable _subscriptions;
    std::string _readOnly;
};

// Checks the loaded data with a tolerance: a background time of 0.6 passes anywhere from 0.45 to
// 0.75 seconds. The later tests rely on these being sensible, since they derive their waits from
// them.
TEST_F(VersusFlowTest, TheShippedRecordsTimeTheEntryTheBurstAndTheZoom) {
    EXPECT_NEAR(Records.Background.ShowTime(), 0.6f, 0.15f);
    EXPECT_NEAR(Records.Explosion.Time(), 0.8f, 0.15f);
    EXPECT_NEAR(Records.Zoom.Time(), 0.7f, 0.15f);
    EXPECT_GT(Records.Participants.SearchingDeltaTime, 0.0f);
    EXPECT_GT(Records.Lightning.MaxDelay, Records.Lightning.MinDelay);
}

// Follows one ranked search from the entry to the duel scene. The opponent's card stays out during
// the whole search, and the join task ends only after the match has been announced.
TEST_F(VersusFlowTest, ASearchEntersThenLoopsShowsThePlayerAndPlaysTheMatchFoundBeforeTheDuel) {
    auto join = JoinRanked();
    EXPECT_TRUE(FooterQuitOnly());
    ASSERT_GE(Sounds.Keys.size(), 2u);
    EXPECT_EQ(Sounds.Keys[0], "sfx-play-versus-enter");
    EXPECT_EQ(Sounds.Keys[1], "sfx-play-versus-loop");
    ASSERT_EQ(Sounds.Loops.size(), 1u);
    // The label and the player's card wait for the backdrop.
    Seconds(Records.Background.ShowTime() - 0.1);
    EXPECT_FLOAT_EQ(LabelScale(), 0.0f);
    EXPECT_FLOAT_EQ(CardX("Player"), -1.0f);
    // The 0.2 carries time from 0.1 before the end of the backdrop to 0.1 past it. The label's
    // duration and the slide are added in full, so both are done whether they run together or one
    // after the other.
    Seconds(0.2 + Records.Participants.SearchingDuration + VersusParticipantWidget::SLIDE_DURATION);
    EXPECT_FLOAT_EQ(LabelScale(), 1.0f);
    EXPECT_FLOAT_EQ(CardX("Player"), 0.0f);
    EXPECT_EQ(Name("Player"), "Ada");
    EXPECT_FLOAT_EQ(CardX("Opponent"), 1.0f);
    Seconds(2.0);
    // Two more seconds without a step from the server must leave the search open.
    EXPECT_FALSE(join.IsCompleted());

    PushInit();
    ASSERT_TRUE(Until([&] { return Sounds.Count("sfx-play-versus-match-found") == 1; }, 200));
    // The match-found sound replaces the loop that accompanied the search, and the footer with its
    // quit button goes at the same moment.
    EXPECT_TRUE(Sounds.Loops[0]->Disposed);
    EXPECT_EQ(Layout().Footer().Value(), nullptr);
    EXPECT_EQ(Layout().Header().Value(), nullptr);
    // Half of the explosion is enough to see the burst growing. The overlay has to be present
    // while it does.
    Seconds(Records.Explosion.Time() * 0.5);
    EXPECT_GT(BurstScale(), 0.0f);
    EXPECT_TRUE(Open());
    // With an explosion of 0.8 and a zoom of 0.7 seconds this waits 0.4 + 1.0 + 0.35 = 1.75
    // seconds, which ends in the middle of the zoom.
    Seconds(Records.Explosion.Time() * 0.5 + 1.0 + Records.Zoom.Time() * 0.5);
    EXPECT_TRUE(Open()) << "the zoom still runs";
    EXPECT_TRUE(Until([&] { return !Open(); }, 120));
    EXPECT_TRUE(Until([&] { return join.IsCompleted(); }, 200));
    // Success is tested first, so the result is read only from a task that has one.
    EXPECT_TRUE(join.IsSucceeded() && join.Result());
    EXPECT_EQ(Nav().CurrentSceneName(), "PlayRootScene");
}

// Pushes the step as soon as the overlay opens. The sound and the footer react right away, while
// the explosion is held back until the backdrop is in.
TEST_F(VersusFlowTest, AStepDuringTheEntryWaitsForTheEntryToEnd) {
    auto join = JoinRanked();
    PushInit();
    ASSERT_TRUE(Until([&] { return Sounds.Count("sfx-play-versus-match-found") == 1; }, 100));
    EXPECT_EQ(Layout().Footer().Value(), nullptr);
    Seconds(Records.Background.ShowTime() * 0.5);
    EXPECT_FLOAT_EQ(BurstScale(), 0.0f) << "no explosion during the entry";
    EXPECT_TRUE(Until([&] { return BurstScale() > 0.0f; }, 120));
    EXPECT_TRUE(Until([&] { return !Open(); }, 400));
    EXPECT_TRUE(Until([&] { return join.IsCompleted(); }, 200));
}

// All cases share one fixture, so each round has to leave the queue, the socket and the navigation
// ready for the next.
TEST_F(VersusFlowTest, AQuitLeavesTheQueueAndTheOverlayGoesOnceTheBackdropIsOut) {
    struct Case {
        const char* Name;
        double WaitBefore;
        int Clicks;
    };
    // The first wait of 0.1 seconds falls inside the backdrop's entry, which takes about 0.6; the
    // waits of 2.0 are well past it.
    const std::vector<Case> cases = {
        {"during the backdrop's entry", 0.1, 1},
        {"while waiting", 2.0, 1},
        {"a second click during the cancel sequence", 2.0, 2},
    };
    for (const auto& c : cases) {
        // The server's count runs on across the cases, so it is compared with its value at the
        // start of the round. QueueLeaves belongs to the fixture and is set back to zero instead.
        const size_t leavesBefore = _standin.Game().Count("MatchmakingLeaveQueue");
        QueueLeaves = 0;
        auto join = JoinRanked();
        Seconds(c.WaitBefore);
        Quit();
        if (c.Clicks > 1) {
            Seconds(0.1);
            Quit();
        }
        // A second cancel finds the backdrop already bound out: it removes the overlay at once.
        if (c.Clicks == 1) {
            EXPECT_TRUE(Open()) << c.Name << ": the backdrop goes out first";
        }
        EXPECT_TRUE(Until([&] { return !Open(); }, 200)) << c.Name;
        EXPECT_TRUE(Until([&] { return join.IsCompleted(); }, 200)) << c.Name;
        // Accepts a join that failed as well as one that returned false; what it rules out is a
        // join that reports a started duel.
        EXPECT_FALSE(join.IsSucceeded() && join.Result()) << c.Name;
        // The second leave finds the queue already left and sends nothing.
        EXPECT_EQ(_standin.Game().Count("MatchmakingLeaveQueue") - leavesBefore, 1u) << c.Name;
        // Each click raises an event on the client, so two clicks give 2 here against the single
        // request counted above.
        EXPECT_EQ(QueueLeaves, c.Clicks) << c.Name;
        // The search's socket has to be closed before the next round opens another, and the wait
        // after it lets the scene changes settle.
        EXPECT_TRUE(Until([&] { return _standin.GameSocket().OpenCount() == 0; }, 200)) << c.Name;
        Loop().RunUntil([&] { return !Nav().IsBusy(); }, 200);
    }
}

// Muting is set before the join, because the loop would start with the overlay. The sequence must
// not depend on a loop being there to stop.
TEST_F(VersusFlowTest, WithEffectsMutedTheSearchHasNoLoopAndTheMatchStillPlays) {
    Sounds.Muted = true;
    auto join = JoinRanked();
    EXPECT_TRUE(Sounds.Loops.empty());
    Seconds(1.0);
    PushInit();
    EXPECT_TRUE(Until([&] { return !Open(); }, 400));
    EXPECT_TRUE(Until([&] { return join.IsCompleted(); }, 200));
    EXPECT_EQ(Nav().CurrentSceneName(), "PlayRootScene");
}

TEST_F(VersusFlowTest, AnAiDuelHasNoQuitNoFooterNoLabelAndGoesWithALobbyLeave) {
    ASSERT_TRUE(_standin.Duels().Play("ranked"));
    // Keeps the server from starting the duel, so the overlay stays in its waiting state for as
    // long as the checks need.
    _standin.Duels().HoldAiStarts(true);
    auto start = Bootstrap().StartAIDuelAwaitable();
    ASSERT_TRUE(Until([&] { return Open(); }, 2000));
    EXPECT_EQ(Layout().Footer().Value(), nullptr);
    Seconds(2.0);
    // The searching label never grows in, although two seconds are enough for the player's card to
    // arrive.
    EXPECT_FLOAT_EQ(LabelScale(), 0.0f);
    EXPECT_FLOAT_EQ(CardX("Player"), 0.0f);
    Quit();
    Seconds(1.0);
    EXPECT_TRUE(Open()) << "a quit click is no part of an AI duel";
    // The click sent no queue request either, as no queue was joined.
    EXPECT_EQ(_standin.Game().Count("MatchmakingLeaveQueue"), 0u);
    // With quit clicks ignored, a lobby leave is what takes this overlay down, and it must also
    // end the pending start task.
    Bootstrap().LeaveLobby(false);
    EXPECT_TRUE(Until([&] { return !Open(); }, 200));
    EXPECT_TRUE(Until([&] { return start.IsCompleted(); }, 200));
}

}  // namespace

namespace {

TEST_F(VersusFlowTest, AScriptedMatchFoundThreeSecondsAfterTheJoinPlaysOverTheDuelSceneThenTheOverlayGoes) {
    ASSERT_TRUE(_standin.Duels().Play("ranked"));
    _standin.Duels().SetMatchAfter(3.0);
    auto join = JoinRanked();
    // At 2.8 of the 3.0 seconds neither the sound nor the duel state may have changed.
    Seconds(2.8);
    EXPECT_EQ(Sounds.Count("sfx-play-versus-match-found"), 0u);
    EXPECT_FALSE(Status().IsDuelInitialized());
    ASSERT_TRUE(Until([&] { return Sounds.Count("sfx-play-versus-match-found") == 1; }, 120));
    // The duel scene loads under the overlay while the match-found sequence plays.
    EXPECT_TRUE(Until([&] { return Nav().CurrentSceneName() == "PlayRootScene"; }, 60));
    EXPECT_TRUE(Open());
    EXPECT_TRUE(Until([&] { return !Open(); }, 400));
    EXPECT_TRUE(Until([&] { return join.IsCompleted(); }, 200));
    EXPECT_TRUE(join.IsSucceeded() && join.Result());
    _standin.Duels().SetMatchAfter(std::nullopt);
}

TEST_F(VersusFlowTest, AHeldSearchNeverMatchesAndItsQuitSendsOneLeave) {
    ASSERT_TRUE(_standin.Duels().Play("ranked"));
    // Holding the matches keeps the scripted server from ending the search, so five seconds pass
    // without a duel and the quit is the only way out.
    _standin.Duels().HoldQueueMatches(true);
    auto join = JoinRanked();
    Seconds(5.0);
    EXPECT_FALSE(Status().IsDuelInitialized());
    Quit();
    EXPECT_TRUE(Until([&] { return !Open(); }, 200));
    EXPECT_EQ(_standin.Game().Count("MatchmakingLeaveQueue"), 1u);
    EXPECT_EQ(QueueLeaves, 1);
    EXPECT_TRUE(Until([&] { return _standin.GameSocket().OpenCount() == 0; }, 200));
    // The overlay and the socket are gone by now, so the join is given just a few frames to
    // finish.
    EXPECT_TRUE(Until([&] { return join.IsCompleted(); }, 20));
    _standin.Duels().HoldQueueMatches(false);
}

}  // namespace

namespace {

struct VersusBox {
    float X0, Y0, X1, Y1;
    // Edges may coincide: a box that fills the outer one exactly is inside it.
    bool Inside(const VersusBox& outer) const { return X0 >= outer.X0 && Y0 >= outer.Y0 && X1 <= outer.X1 && Y1 <= outer.Y1; }
    bool Overlaps(const VersusBox& other) const {
        // The comparison is strict, so boxes that only touch do not overlap. One ending at x 640
        // and one starting there give 640 > 640, which is false.
        return std::min(X1, other.X1) > std::max(X0, other.X0) && std::min(Y1, other.Y1) > std::max(Y0, other.Y0);
    }
};

// Two opposite corners are enough for a box without rotation. Y grows upwards here, so Y0 is the
// lower edge.
VersusBox VersusBoxOf(const Platform::GameObject& object) {
    const auto corners = dynamic_cast<const Platform::RectTransform&>(object.GetTransform()).GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

TEST_F(VersusFlowTest, ASearchIsDrawnWithItsBackdropThePlayersCardAndTheLabel) {
    // The size is fixed because the pixel positions and the half-way line below are written for
    // 1280 by 720.
    Platform::Screen::SetSize(1280, 720);
    auto display = Platform::Display::Open(World());
    // The pixels are read back from the display, so the test goes on only with an offscreen one
    // and not with a window.
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    auto join = JoinRanked();
    // By 2.5 seconds the entry, the label and the player's card have settled; one more step draws
    // a frame in that state.
    Seconds(2.5);
    Loop().Step();
    const Platform::RgbaImage frame = display->ReadFrame();
    // Writes the picture out for a person to look at when the variable names a directory. The
    // checks do not depend on it.
    if (const char* keep = std::getenv("VMR_KEEP_FRAMES")) Tests::WritePng(frame, std::string(keep) + "/versus-searching.png");
    // Layout coordinates count y from the bottom and image rows from the top, so y is flipped: y
    // 700 in a frame of 720 rows reads row 720 - 1 - 700 = 19.
    const auto at = [&](float x, float y) { return frame.GetPixel(static_cast<int>(x), frame.Height() - 1 - static_cast<int>(y)); };
    const VersusBox screen{0, 0, 1280, 720};

    // The backdrop, under the foreground's veil, is a deep violet in a corner.
    const auto corner = at(20, 700);
    // Compares the channels with each other instead of with one exact colour, so the check allows
    // for some change in the shade while still demanding blue over red. The casts print the
    // channels as numbers.
    EXPECT_GT(corner.B, corner.R + 10) << int(corner.R) << "," << int(corner.G) << "," << int(corner.B);
    EXPECT_GT(corner.B, 25);

    const auto* panel = Find("Zoom/Participants/PlayerSide/Player/Panel");
    ASSERT_NE(panel, nullptr);
    const VersusBox card = VersusBoxOf(*panel);
    EXPECT_TRUE(card.Inside(screen));
    EXPECT_LT(card.X1, 640.0f) << "the player's card stays on its half";
    // Its panel's colour at its foot, below the texts.
    const auto foot = at((card.X0 + card.X1) * 0.5f, card.Y0 + 6);
    EXPECT_NEAR(foot.R, 26, 6);
    EXPECT_NEAR(foot.G, 28, 6);
    EXPECT_NEAR(foot.B, 51, 8);

    const auto* platform = Find("Zoom/Center/Platform");
    ASSERT_NE(platform, nullptr);
    EXPECT_FALSE(VersusBoxOf(*platform).Overlaps(card));

    const auto* label = Find("Zoom/Participants/SearchingText");
    ASSERT_NE(label, nullptr);
    const VersusBox text = VersusBoxOf(*label);
    EXPECT_TRUE(text.Inside(screen));
    EXPECT_FALSE(text.Overlaps(card));
    int bright = 0;
    // Samples every second pixel in both directions, so about a quarter of the box is read. More
    // than 40 near-white samples then stand for roughly 160 bright pixels, which a plain backdrop
    // would not give.
    for (float y = text.Y0; y < text.Y1; y += 2)
        for (float x = text.X0; x < text.X1; x += 2) {
            const auto pixel = at(x, y);
            if (pixel.R > 200 && pixel.G > 200 && pixel.B > 200) ++bright;
        }
    EXPECT_GT(bright, 40) << "the searching text is drawn";
    // The display is released before the screen size goes back to its default, so it never sees
    // the change.
    display.reset();
    Platform::Screen::Reset();
}

}  // namespace

namespace {

// The identifiers are derived from the name: "Rook" gives "prf-Rook", "avatar-Rook" and
// "frame-Rook". Two seats with different names therefore differ in each of them.
std::shared_ptr<const Core::Services::Duel::Models::Protocol::Entities::DuelLobbyParticipant> VersusSeat(const std::string& name,
                                                                                                      bool ready) {
    return std::make_shared<const Core::Services::Duel::Models::Protocol::Entities::DuelLobbyParticipant>(
        "prf-" + name, name, "avatar-" + name, "frame-" + name, 7, nullptr, ready, nullptr);
}

TEST_F(VersusFlowTest, InALobbyEachSideFollowsItsSeatAndAQuitLeavesTheLobby) {
    // The code is what makes IsInLobby true, so it and the first seat are set before the overlay
    // is added and decides what to show.
    Lobby.Code = "123456";
    Lobby.Seats[0].SetValue(VersusSeat("Host", false));
    auto adding = Nav().AddTransitionSceneAsync("VersusScene");
    ASSERT_TRUE(Until([&] { return Open(); }, 200));
    EXPECT_EQ(Layout().Footer().Value(), nullptr) << "the lobby's footer stays as it was";
    // Covers the backdrop and then one slide, with 0.2 seconds to spare.
    Seconds(Records.Background.ShowTime() + VersusParticipantWidget::SLIDE_DURATION + 0.2);
    EXPECT_FLOAT_EQ(CardX("Player"), 0.0f);
    EXPECT_EQ(Name("Player"), "Host");
    EXPECT_FLOAT_EQ(CardX("Opponent"), 1.0f) << "nobody has joined";
    EXPECT_FLOAT_EQ(LabelScale(), 0.0f);

    // Filling the seat while the overlay is open must bring the card in by itself.
    Lobby.Seats[1].SetValue(VersusSeat("Rook", false));
    Seconds(VersusParticipantWidget::SLIDE_DURATION + 0.2);
    EXPECT_FLOAT_EQ(CardX("Opponent"), 0.0f);
    EXPECT_EQ(Name("Opponent"), "Rook");
    auto* ready = Find("Zoom/Participants/OpponentSide/Opponent/Panel/Ready");
    ASSERT_NE(ready, nullptr);
    EXPECT_FALSE(ready->ActiveSelf());
    // Publishes a changed copy of the same participant. The mark must follow without a frame being
    // stepped, as the next check runs at once.
    Lobby.Seats[1].SetValue(Lobby.Seats[1].Value()->WithIsReady(true));
    EXPECT_TRUE(ready->ActiveSelf());
    // Looks at every frame, because a card that slid out and back in would be in place again by
    // the end and a single late check would miss it.
    for (int frame = 0; frame < 40; ++frame) {
        Loop().Step();
        ASSERT_FLOAT_EQ(CardX("Opponent"), 0.0f) << "a ready change never hides the side";
    }
    // An empty seat sends the card back out; the wait is one slide and a small margin.
    Lobby.Seats[1].SetValue(nullptr);
    Seconds(VersusParticipantWidget::SLIDE_DURATION + 0.05);
    EXPECT_FLOAT_EQ(CardX("Opponent"), 1.0f);

    Quit();
    // The lobby's code was emptied by Clear, which shows that the quit took the lobby's way out.
    // The count of queue leaves further down confirms that the other way was not used.
    EXPECT_FALSE(Lobby.IsInLobby()) << "the bootstrap left the lobby";
    EXPECT_TRUE(Until([&] { return !Open(); }, 200));
    EXPECT_EQ(_standin.Game().Count("MatchmakingLeaveQueue"), 0u);
}

// Quits of a lobby's overlay in its last frames, while a fresh copy replaces it: the second finds the
// backdrop already out and removes the overlay at once, which must be the old one, not the copy.
TEST_F(VersusFlowTest, QuitsInTheLastFramesOfAReplacedOverlayLeaveTheFreshCopy) {
    Lobby.Code = "123456";
    Lobby.Seats[0].SetValue(VersusSeat("Host", false));
    auto adding = Nav().AddTransitionSceneAsync("VersusScene");
    ASSERT_TRUE(Until([&] { return Open(); }, 200));
    Seconds(Records.Background.ShowTime() + VersusParticipantWidget::SLIDE_DURATION + 0.2);
    // Only the click is passed, not the Quit helper, which would also step a frame. The timing of
    // the clicks stays with the called check, which gets the loop for that purpose.
    Tests::ExpectTheCopyStays(Loop(), Nav(), World().Scenes(), "VersusScene",
                              [&] { Layout().TriggerClick(Core::Services::Layout::LayoutClickType::Quit); }, 2);
}

TEST_F(VersusFlowTest, ASpectatorGetsBothSidesFromTheStep) {
    Lobby.Code = "654321";
    Lobby.Seats[0].SetValue(VersusSeat("Host", false));
    Lobby.Seats[1].SetValue(VersusSeat("Rook", false));
    auto adding = Nav().AddTransitionSceneAsync("VersusScene");
    ASSERT_TRUE(Until([&] { return Open(); }, 200));
    Seconds(Records.Background.ShowTime() + 0.1);
    // The role has to be known before the step arrives, since a spectator has no side of their own
    // and takes both from the step.
    Status().SetRole(Core::Services::Duel::DuelRole::Spectator);
    // The lobby state goes first at the step, as the lobby flow clears it.
    Lobby.Clear();
    FGameMessage init = Step(1, StepTypes::INIT);
    // Names that differ from the seated "Host" and "Rook" prove that the cards were filled from
    // the step and not from what the lobby showed before.
    init.Step->Initialize->Player->Username = "Watched";
    init.Step->Initialize->Opponent->Username = "Other";
    // The message goes straight into the client's queue, as this test joined no queue that would
    // have opened the game socket.
    Enqueue(std::move(init));
    ASSERT_TRUE(Until([&] { return Sounds.Count("sfx-play-versus-match-found") == 1; }, 60));
    // One slide is allowed for the new participants, after which both cards have to be in place.
    Seconds(VersusParticipantWidget::SLIDE_DURATION + 0.1);
    EXPECT_EQ(Name("Player"), "Watched");
    EXPECT_EQ(Name("Opponent"), "Other");
    EXPECT_FLOAT_EQ(CardX("Player"), 0.0f);
    EXPECT_FLOAT_EQ(CardX("Opponent"), 0.0f);
    EXPECT_TRUE(Until([&] { return !Open(); }, 400));
}

}  // namespace

namespace {

TEST_F(VersusFlowTest, ARefusedAiStartTakesTheOverlayAway) {
    ASSERT_TRUE(_standin.Duels().Play("ranked"));
    // The refusal is switched on before the start, so the overlay goes up for a duel that will not
    // begin.
    _standin.Duels().RefuseJoins(true);
    auto start = Bootstrap().StartAIDuelAwaitable();
    EXPECT_TRUE(Until([&] { return start.IsCompleted(); }, 2000));
    EXPECT_FALSE(start.Result());
    // Checks the scene itself and the navigation's own record of it, because a record left behind
    // would affect the next attempt to add the overlay.
    EXPECT_TRUE(Until([&] { return !Open() && !Nav().IsTransitionSceneLoaded("VersusScene"); }, 60));
    _standin.Duels().RefuseJoins(false);
}

}  // namespace

namespace {

// The flag is set before the scene is added, because the debugger's root is created or left out
// while the scene is built. Starting with false shows that it is absent by default and not left
// over from an earlier round.
TEST_F(VersusFlowTest, TheDebuggerIsBuiltInEditorRunsOnly) {
    for (const bool editor : {false, true}) {
        Platform::Application::SetEditor(editor);
        auto adding = Nav().AddTransitionSceneAsync("VersusScene");
        ASSERT_TRUE(Until([&] { return Open(); }, 200)) << editor;
        bool found = false;
        for (Platform::GameObject* root : World().Scenes().GetSceneByName("VersusScene")->GetRootGameObjects())
            found = found || root->Name() == "VersusDebugger";
        EXPECT_EQ(found, editor);
        // The overlay is taken away before the next round, so that the scene found there is one
        // built under the new flag.
        auto removing = Nav().RemoveTransitionSceneAsync("VersusScene");
        ASSERT_TRUE(Until([&] { return !Open(); }, 200)) << editor;
    }
    // The flag is process-wide, so it is put back for the tests that follow.
    Platform::Application::SetEditor(false);
}

}  // namespace

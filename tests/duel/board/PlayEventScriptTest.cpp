/*
 * Runs a whole scripted duel through the client's sockets and checks the event board at both ends:
 * the state of its widgets and the pixels of the drawn frame. Join signs in, connects, queues,
 * opens the duel root and starts the script, so it comes first in each test. After that, Produce
 * pushes one named batch and returns once the client has read it, and the test steps the loop
 * until the animations are over. The second fixture adds an off-screen display and turns world
 * points into pixels to sample.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/ReconnectionService.h"
#include "duel/board/event/PlayEventScene.h"
#include "duel/board/event/decor/PlayDecorController.h"
#include "duel/board/event/roots/PlayRootWidget.h"
#include "duel/board/event/roots/PlayRootsController.h"
#include "duel/board/event/totems/view/PlayTotemDestructionCountController.h"
#include "duel/board/event/totems/view/PlayTotemDestructionCountWidget.h"
#include "duel/board/event/totems/view/PlayTotemWidget.h"
#include "duel/board/event/totems/view/PlayTotemsController.h"
#include "duel/board/fields/PlayFieldsScene.h"
#include "duel/board/fields/view/PlayFieldWidget.h"
#include "duel/board/fields/view/PlayFieldsController.h"
#include "duel/board/world/affinities/view/PlayAffinityCrystalWidget.h"
#include "duel/board/world/affinities/view/PlayAffinityCrystalsController.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelNetService.h"
#include "duel/hud/HudSceneWorld.h"
#include "duel/root/ScriptedDuelDoubles.h"
#include "duel/scene/parameters/PlayTotemsParameters.h"
#include "matchmaking/DeckSelectionService.h"
#include "matchmaking/LobbyNetService.h"
#include "matchmaking/LobbyService.h"
#include "matchmaking/QueueService.h"
#include "overlays/layout/LayoutService.h"
#include "platform/engine/GameObject.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextSpriteSet.h"
#include "shell/pause/PauseService.h"
#include "support/FrameFile.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

namespace Event = Core::Scenes::Main::Play::Branches::Event;
namespace Fields = Core::Scenes::Main::Play::Branches::Fields;
using DTO::TcgCommon::CardElement;
using Pixel = Platform::RgbaImage::Pixel;

// The stand-in's pumpkin duel, joined on loopback and read from the game socket, under the real duel root
// with its world, HUD, event and fields sub-scenes.
class PlayEventScriptTest : public HudSceneWorld {
protected:
    // The profile id that Join gives the signed-in user; it ties that user to the script's player,
    // whose side the counters then show as the player's.
    static constexpr const char* PLAYER = "standin-player";

    PlayEventScriptTest() : HudSceneWorld(true) {
        // A constructor can't use the ASSERT macros, which return from the function, so a script
        // that fails to load is recorded as a failure and setup goes on.
        EXPECT_TRUE(_standin.Duels().Play("curse-of-the-pumpkin"));
        Event::PlayEventScene::Register(World.Scenes());
        Fields::PlayFieldsScene::Register(World.Scenes());
        auto& c = Container();
        // The fixture's own object answers both for the service and for the narrower interface, so
        // whoever resolves either one sees the same deck. The lobby below is bound in the same
        // way.
        c.Bind<Core::Services::Matchmaking::DeckSelectionService>().FromInstance(_decks).AlsoAs<Core::Services::Duel::IDuelDeckPicker>();
        c.Bind<Core::Services::Matchmaking::LobbyService>().FromInstance(_lobby).AlsoAs<Core::Services::Reconnection::ILobbyPresence>().AlsoAs<Core::Services::Duel::ILobbyHandOver>();
        c.BindInterfacesAndSelfTo<Core::Services::Pause::PauseService>().AsSingle();
        c.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>().AsSingle();
        c.Bind<Core::Services::Duel::DuelNetService>().AsSingle();
        c.Bind<Core::Scenes::Transition::Lobby::LobbyNetService>().AsSingle().AlsoAs<Core::Services::Duel::ILobbyServer>();
        // One queue service is shared by reconnection and by the duel, each through its own
        // interface, so both see the same queue state.
        c.Bind<Core::Services::Matchmaking::QueueService>().AsSingle().AlsoAs<Core::Services::Reconnection::IQueuePresence>().AlsoAs<Core::Services::Duel::IDuelQueue>();
        c.BindInterfacesAndSelfTo<Core::Services::Duel::DuelBootstrapService>().AsSingle().AlsoAs<Core::Services::Reconnection::IGameResumption>();
        c.BindInterfacesAndSelfTo<Core::Services::Reconnection::ReconnectionService>().AsSingle();
    }
    // The deck and lobby members are destroyed right after this body, before the base fixture. A
    // reconnection or navigation still under way could reach them through the container, so it is
    // given a bounded time to finish first.
    ~PlayEventScriptTest() override { Loop().RunUntil([&] { return !Facade().IsReconnecting() && !Nav().IsBusy(); }, 2000); }

    // Signed in as the script's player, the queue joined, the duel root opened on the initialise step and
    // the script's start produced once the sub-scenes stand.
    void Join() {
        Start();
        // The same token goes to the network and to the socket header, and must be in place before
        // either socket connects.
        _network->SetAccessToken("standin-token");
        Sockets().SetHeader("standin-token");
        auto user = std::make_shared<Core::Models::UserModel>();
        user->Uuid = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
        user->ProfileId = PLAYER;
        Users().SetUser(user);
        auto texts = Container().Resolve<Core::Services::Localization::LocalizationService>().ChangeLanguageAsync(
            DTO::TcgCommon::LanguageCode::EN_EN, {});
        // The texts are loaded before the duel opens, so that no widget is built without its
        // language.
        ASSERT_TRUE(Until([&] { return texts.IsCompleted(); }, 200));
        auto api = Sockets().ConnectToApiAwaitable();
        ASSERT_TRUE(Until([&] { return api.IsCompleted(); }, 500));
        auto game = Sockets().ConnectToGameAwaitable();
        ASSERT_TRUE(Until([&] { return game.IsCompleted(); }, 500));
        // A completed connection may still have failed, so the result is checked apart from the
        // completion.
        ASSERT_TRUE(game.Result());
        // The deck id is the one the fixture's deck double is built with.
        auto join = Container().Resolve<Core::Services::Duel::DuelNetService>().EnterRankedQueueAsync("deck-event", {});
        ASSERT_TRUE(Until([&] { return join.IsCompleted(); }, 500));
        // The duel root is pushed only after the initialise step has been read, since it opens on
        // that state.
        ASSERT_TRUE(Until([&] { return Status().IsDuelInitialized(); }, 500));
        ASSERT_TRUE(PushRoot());
        ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
        Loop().StepFrames(2);
        ASSERT_TRUE(Produce("start"));
        ASSERT_TRUE(Until([&] { return Status().Start().Value() != nullptr; }, 500));
        // Later checks project world points to the screen, which needs a camera that no longer
        // moves.
        SettleCamera();
    }
    // A batch of the script pushed on the game socket, and read.
    bool Produce(const std::string& batch) {
        // The numbers before and after tell what the batch added: if the last was 4 and the batch
        // holds three records, the wait is for 7. A batch that adds no number gives false, because
        // there would be nothing to wait for and the test would check an unchanged board.
        const int32_t last = _standin.Duels().LastNumber();
        if (!_standin.Duels().Produce(batch)) return false;
        const int32_t expected = _standin.Duels().LastNumber();
        // Waiting for the facade to reach the number means the records were read, not that their
        // animations are over; callers step the loop for those.
        return last < expected && Until([&] { return Facade().Numbering() == expected; }, 500);
    }

    // Dereferenced without a check, so the sub-scenes must be loaded, which Join waits for.
    Platform::Scene& EventScene() { return *SceneOf(std::string(Event::PlayEventScene::NAME)); }
    Event::Totems::View::PlayTotemWidget* TotemAt(int32_t x, int32_t y) {
        return EventScene().Container()->Resolve<Event::Totems::View::PlayTotemsController>().Get(Coordinates(x, y));
    }
    Event::Roots::PlayRootWidget* RootAt(int32_t x, int32_t y) {
        return EventScene().Container()->Resolve<Event::Roots::PlayRootsController>().Get(Coordinates(x, y));
    }
    std::optional<std::string> Counter(bool isPlayer) {
        auto* widget = EventScene().Container()->Resolve<Event::Totems::View::PlayTotemDestructionCountController>().Widget(isPlayer);
        // A counter hidden by itself or by a parent gives nullopt.
        if (!widget || !widget->GetGameObject().ActiveInHierarchy()) return std::nullopt;
        return widget->CountText()->GetText();
    }
    const Core::Scenes::Main::Play::Root::Parameters::PlayTotemsParameters& Params() {
        return RootService<Core::Scenes::Main::Play::Root::Parameters::PlayTotemsParameters>();
    }
    float Distance(Event::Totems::View::PlayTotemWidget& totem, int32_t x, int32_t y) {
        return (totem.GetTransform().LocalPosition() - Positions().GetPosition(Coordinates(x, y))).Magnitude();
    }
    size_t Malformed() { return _standin.Duels().MalformedCount(); }

private:
    // This id must stay equal to the one Join queues with.
    ScriptDeck _decks{"deck-event"};
    ScriptLobby _lobby;
};

TEST_F(PlayEventScriptTest, TheScriptedTotemsSlideOnTheWaveInTurnSwapIgnoreDamageAndOnDestructionCountForTheirSide) {
    Join();
    auto& decor = *EventScene().GetRootGameObjects().front()->GetComponentInChildren<Event::Decor::PlayDecorController>(true);
    EXPECT_TRUE(decor.Decor()->ActiveInHierarchy()) << "the pumpkin mode shows its decor";
    ASSERT_TRUE(Produce("totems"));
    Loop().StepSeconds(Params().TotemDuration + 0.1);
    // Both widgets are kept by pointer, so that the steps below can follow each totem from cell to
    // cell.
    auto* first = TotemAt(0, 1);
    auto* second = TotemAt(3, 2);
    ASSERT_TRUE(first && second);
    EXPECT_FLOAT_EQ(first->Progress(), 1.0f);

    // The wave moves the totems one after another: the first waits less than the second.
    ASSERT_TRUE(Produce("wave"));
    // Two frames are too short for even the first delay, so the totem must still be missing from
    // its target.
    Loop().StepFrames(2);
    EXPECT_EQ(TotemAt(0, 2), nullptr) << "a moved totem waits for its delay";
    // Polling for the arrival keeps the test free of the script's exact delays. What matters is
    // the order: when the first totem has changed cells, the second is still on its old one.
    ASSERT_TRUE(Until([&] { return TotemAt(0, 2) == first; }, 400));
    EXPECT_EQ(TotemAt(3, 2), second) << "the second totem's delay is longer";
    ASSERT_TRUE(Until([&] { return TotemAt(2, 2) == second; }, 400));
    // A totem is listed under its new cell when the slide begins, so the slide itself still needs
    // its time before positions are compared.
    Loop().StepSeconds(Params().TotemMoveDuration + 0.1);
    EXPECT_LT(Distance(*first, 0, 2), 1e-3f);
    EXPECT_LT(Distance(*second, 2, 2), 1e-3f);

    ASSERT_TRUE(Produce("swap"));
    Loop().StepSeconds(Params().TotemMoveDuration + 0.1);
    // The pointers have crossed: from here on second stands on (0, 2) and first on (2, 2), which
    // decides whose destruction is checked below.
    EXPECT_EQ(TotemAt(0, 2), second);
    EXPECT_EQ(TotemAt(2, 2), first);
    EXPECT_LT(Distance(*second, 0, 2), 1e-3f);

    ASSERT_TRUE(Produce("damage"));
    Loop().StepSeconds(Params().TotemDuration);
    EXPECT_FLOAT_EQ(second->Progress(), 1.0f) << "damage alone shows nothing";
    EXPECT_EQ(Counter(true), std::nullopt);

    // This destroys the totem now on (0, 2) and counts for the player; the rival's batch then
    // takes the other one and counts for the other side.
    ASSERT_TRUE(Produce("destroy"));
    Loop().StepSeconds(Params().TotemDuration + 0.1);
    EXPECT_FALSE(second->GetGameObject().ActiveSelf());
    EXPECT_EQ(Counter(true), "1");
    EXPECT_EQ(Counter(false), std::nullopt);
    ASSERT_TRUE(Produce("destroy-rival"));
    Loop().StepSeconds(Params().TotemDuration + 0.1);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(Counter(false), "1");

    ASSERT_TRUE(Produce("roots-in"));
    Loop().StepSeconds(Params().RootDuration + 0.1);
    auto* roots = RootAt(1, 3);
    ASSERT_NE(roots, nullptr);
    EXPECT_FLOAT_EQ(roots->Alpha(), 1.0f);
    ASSERT_TRUE(Produce("roots-out"));
    Loop().StepSeconds(Params().RootDuration + 0.1);
    EXPECT_FALSE(roots->GetGameObject().ActiveSelf());

    // The hole leaves under a field and comes back once it ends.
    ASSERT_TRUE(Produce("field-fire"));
    // The wait has to outlast the hole's fade, because the alpha is compared with its exact end
    // value.
    Loop().StepSeconds(0.4);
    EXPECT_FLOAT_EQ(decor.HoleAlpha(), 0.0f);
    ASSERT_TRUE(Produce("field-none"));
    Loop().StepSeconds(0.4);
    EXPECT_FLOAT_EQ(decor.HoleAlpha(), 1.0f);
    EXPECT_EQ(Malformed(), 0u);
}

// The event board drawn off-screen with the HUD: two totems, roots, a FIRE field and the player's
// affinity crystal.
class PlayEventFrameTest : public PlayEventScriptTest {
protected:
    // The display is opened over the world before Join runs, and the mode is asserted so that the
    // frames never depend on a visible window.
    void SetUp() override {
        _display = Platform::Display::Open(World);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
        // Only the frames looked at are drawn: the frames stepped between them are not read.
        _display->SetDrawing(false);
    }
    // The display is released while the world it was opened on still stands, as the base fixtures
    // are destroyed afterwards. The default sprite set is static, so it is cleared rather than
    // left for the next test.
    ~PlayEventFrameTest() override {
        _display.reset();
        Platform::TextSpriteSet::SetDefault(nullptr);
    }
    // Drawing is switched off, so the frame has to be redrawn explicitly after the step or the
    // read would give an old picture. With VMR_FRAME_DIR set, the frame is also written there as a
    // PNG for a look by eye.
    Platform::RgbaImage Shot(const std::string& name) {
        Loop().StepFrames(1);
        _display->Redraw();
        auto frame = _display->ReadFrame();
        if (const char* folder = std::getenv("VMR_FRAME_DIR")) WritePng(frame, std::string(folder) + "/" + name + ".png");
        return frame;
    }
    // Drops the depth and keeps the pixel position. The point must lie within the camera's view
    // for At to read it.
    Platform::Vector2 ScreenOfWorld(Platform::Vector3 point) {
        const auto screen = Cam().GetCamera()->WorldToScreenPoint(point);
        return {screen.x, screen.y};
    }
    // Screen y counts from the bottom and image rows from the top, so the row is flipped: in a
    // frame 720 high, a y of 100.7 is cut to 100 and reads row 720 - 1 - 100 = 619.
    static Pixel At(const Platform::RgbaImage& frame, Platform::Vector2 screen) {
        return frame.GetPixel(static_cast<int>(screen.x), frame.Height() - 1 - static_cast<int>(screen.y));
    }
    // Gives the sampled colour as text, so that a failed check shows the pixel it read.
    static std::string Text(Pixel p) { return std::to_string(p.R) + "," + std::to_string(p.G) + "," + std::to_string(p.B); }

private:
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(PlayEventFrameTest, TheEventBoardShowsItsPumpkinsRootsFireFieldAndThePlayersCrystal) {
    Join();
    ASSERT_TRUE(Produce("cards"));
    ASSERT_TRUE(Produce("totems"));
    ASSERT_TRUE(Produce("roots-in"));
    ASSERT_TRUE(Produce("counts"));
    // The totems and roots fade in during this second, before the first picture is taken.
    Loop().StepSeconds(1.0);
    // Without a field the pit around the board glows warm, on the purple ground of the decor.
    const auto bare = Shot("duel-event-board-no-field");
    // Colours are compared by the gap between channels and not by exact values, which leaves room
    // for lighting and blending. The point lies beside the board and a little below its surface.
    const Pixel pit = At(bare, ScreenOfWorld({6.8f, -0.25f, 0.0f}));
    EXPECT_GT(pit.R, pit.B + 60) << Text(pit);
    const Pixel ground = At(bare, ScreenOfWorld({9.5f, -0.25f, 0.0f}));
    EXPECT_GT(ground.B, ground.G + 10) << Text(ground);
    ASSERT_TRUE(Produce("field-fire"));
    ASSERT_TRUE(Produce("affinities"));
    // The field and the crystal get time to finish appearing before the second picture.
    Loop().StepSeconds(3.0);
    const auto frame = Shot("duel-event-board");

    // A pumpkin's body, halfway up, is orange: much more red than blue.
    for (const auto& [x, y] : {std::pair{0, 1}, std::pair{3, 2}}) {
        auto centre = Positions().GetPosition(Coordinates(x, y));
        // Half a unit up, the sample lands on the pumpkin's body instead of the tile it stands on.
        centre.y += 0.5f;
        const Pixel pumpkin = At(frame, ScreenOfWorld(centre));
        EXPECT_GT(pumpkin.R, pumpkin.B + 80) << x << "," << y << ": " << Text(pumpkin);
        // The channel gap alone would accept a fairly dark red of 90 over 5, so a minimum
        // brightness is asked for too.
        EXPECT_GT(pumpkin.R, 120) << Text(pumpkin);
    }
    // A free cell under the FIRE field is tinted warm.
    const Pixel fire = At(frame, ScreenOf(2, 1));
    EXPECT_GT(fire.R, fire.B + 20) << Text(fire);
    // The roots are brown on their cell's edge, away from the tile's centre.
    auto rootsEdge = Positions().GetPosition(Coordinates(1, 3));
    // One unit along x from the centre reaches the edge where the roots show.
    rootsEdge.x += 1.0f;
    const Pixel roots = At(frame, ScreenOfWorld(rootsEdge));
    EXPECT_GT(roots.R, roots.B) << Text(roots);
    // The crystal between the player's two cards glows in the player's colours.
    auto* crystal = WorldService<World::Affinities::View::PlayAffinityCrystalsController>().Get(Coordinates(0, 0), Coordinates(1, 0));
    ASSERT_NE(crystal, nullptr);
    EXPECT_TRUE(crystal->GetGameObject().ActiveInHierarchy());
    // The totals come from the counts batch and are read from the widgets, not from the picture.
    EXPECT_EQ(Counter(true), "2");
    EXPECT_EQ(Counter(false), "1");
    EXPECT_EQ(Malformed(), 0u);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting

/*
 * Loads the helpers scene beneath the duel root and checks two things. The first is that its
 * selection and rune services are shared with the sub scenes loaded after it. The second is that a
 * card selection counts down on the server's clock and not the device's. In both tests the scene
 * is registered before Start and PushRoot, and its container is used only once the sub scenes have
 * loaded. The timing test also replaces the system clock with one driven by the loop, so both
 * clocks move together.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "duel/hud/CardSelectionWorld.h"
#include "duel/hud/PlayHelpersScene.h"
#include "duel/hud/PlayHelpersSceneRecord.h"
#include "duel/hud/runeinput/PlayRuneInputService.h"
#include "duel/hud/slotselection/PlaySlotSelectionController.h"
#include "duel/hud/slotselection/PlaySlotSelectionService.h"
#include "duel/root/PlayRootWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/loop/Clock.h"
#include "platform/loop/Time.h"
#include "support/CanvasQuery.h"
#include "ui/Clickable.h"

namespace VMR::Tests::DuelTesting {
namespace {

namespace Helpers = Core::Scenes::Main::Play::Branches::Helpers;

// The root world with what the card selection asks of the application: sound, the card painter, the
// texts and the screen's shape.
class PlayHelpersSceneTest : public PlayRootWorld {
protected:
    // The members are built before this body runs, so _texts is ready when it is bound.
    PlayHelpersSceneTest() {
        auto& c = Container();
        c.Bind<Core::Services::Audio::AudioService>().To<DuelHelpers::SelectionSounds>();
        c.Bind<Core::Services::Cards::DisplayCardsService>().To<DuelHelpers::SelectionPainter>();
        c.Bind<Core::Services::Localization::LocalizationTextSource>().FromInstance(_texts);
        c.BindInterfacesAndSelfTo<Core::Services::Localization::ParseCustomTagService>();
        c.BindInterfacesAndSelfTo<Core::Services::Localization::LocalizationService>();
        c.BindInterfacesAndSelfTo<Core::Systems::Device::PlatformSystem>();
    }

private:
    TempDirectory _folder;
    // Built from the folder's path, so _folder has to stay declared above it. Members are
    // destroyed in reverse order, which also keeps the folder alive longer than the texts.
    WrittenTexts _texts = DuelHelpers::SelectionTexts(_folder.Path());
};

TEST_F(PlayHelpersSceneTest, TheHelpersSceneLoadsFirstUnderTheRootAndItsServicesResolveFromTheLaterSubScenes) {
    const auto record = Helpers::PlayHelpersSceneRecord::Load(SourceDir() + "/data");
    ASSERT_TRUE(record);
    Helpers::PlayHelpersScene::Register(World.Scenes(), *record);
    Start();
    ASSERT_TRUE(PushRoot());
    ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
    // Stops the test before the two index reads below could run past the end of the list.
    ASSERT_GE(Loaded.size(), 2u);
    EXPECT_EQ(Loaded[0], "PlayRootScene");
    EXPECT_EQ(Loaded[1], "PlayHelpersScene");

    auto* helpers = SceneOf("PlayHelpersScene");
    ASSERT_TRUE(helpers && helpers->Container());
    auto& slots = helpers->Container()->Resolve<Helpers::SlotSelection::PlaySlotSelectionService>();
    auto& runes = helpers->Container()->Resolve<Helpers::RuneInput::PlayRuneInputService>();
    auto& cards = helpers->Container()->Resolve<Helpers::CardSelection::PlayCardSelectionService>();
    // The addresses are compared, not the values: a sub scene that built its own copy of a service
    // would resolve without error, yet a selection started there would not reach the helpers'
    // view.
    for (const char* later : {"PlayWorldScene", "PlayUiScene", "PlayEventScene", "PlayBlastsScene", "PlayFieldsScene"}) {
        SCOPED_TRACE(later);
        auto* container = SceneOf(later)->Container();
        EXPECT_EQ(&container->Resolve<Helpers::SlotSelection::PlaySlotSelectionService>(), &slots);
        EXPECT_EQ(&container->Resolve<Helpers::RuneInput::PlayRuneInputService>(), &runes);
        EXPECT_EQ(&container->Resolve<Helpers::CardSelection::PlayCardSelectionService>(), &cards);
        EXPECT_EQ(&container->Resolve<Helpers::SlotSelection::PlaySlotSelectionController>(),
                  &helpers->Container()->Resolve<Helpers::SlotSelection::PlaySlotSelectionController>());
    }
    EXPECT_FALSE(slots.IsSelecting());
    // The view's pieces keep stable names for the tree queries.
    auto& view = helpers->Container()->Resolve<Helpers::SlotSelection::PlaySlotSelectionController>();
    EXPECT_EQ(view.GetGameObject().Name(), "SlotSelection");
    EXPECT_EQ(view.SelectorsContainer->GetGameObject().Name(), "Selectors");
    EXPECT_EQ(view.SelectedsContainer->GetGameObject().Name(), "Selecteds");
    // The scene is passed as a function, so it can be looked up when a query runs.
    const CanvasQuery overlay([&] { return SceneOf("PlayHelpersScene"); }, "CardSelectionCanvas");
    for (const char* path : {"CardSelection", "CardSelection/Cards/CardTemplate", "CardSelection/Title",
                             "CardSelection/Separator", "CardSelection/Timer/TimerTitle", "CardSelection/Timer/TimerValue",
                             "CardSelection/ValidateButton", "CardSelection/RevealBoardButton"})
        EXPECT_NE(overlay.Find(path), nullptr) << path;
    // Hidden until a selection shows it, and the long press of the reveal-board button never swallows its release.
    EXPECT_FALSE(overlay.Shown("CardSelection"));
    EXPECT_TRUE(overlay.Get("CardSelection/RevealBoardButton").GetComponent<Core::UI::Clickable>()->DisableLongClick);
    EXPECT_FALSE(cards.Selection().Value().has_value());
}

// The device's date as the loop runs: the real date when the test starts, then the loop's own seconds, so
// that server-time countdowns follow the manual clock.
class LoopDeviceClock final : public Platform::ISystemClock {
public:
    // Both starting points are taken together, so the two clocks agree at construction.
    LoopDeviceClock() : _start(std::chrono::system_clock::now()), _loopStart(Platform::Time::TimeSinceStart()) {}
    // Adds the loop seconds passed since construction to the real starting date: a loop that stood
    // at 2.0 then and stands at 5.5 now gives the start plus 3.5 seconds. The cast turns the
    // fractional seconds into the clock's own ticks.
    std::chrono::system_clock::time_point UtcNow() const override {
        return _start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                            std::chrono::duration<double>(Platform::Time::TimeSinceStart() - _loopStart));
    }
    // A zero offset makes local time equal UTC, so the result does not depend on the machine's
    // time zone.
    std::chrono::seconds LocalOffset() const override { return std::chrono::seconds(0); }

private:
    std::chrono::system_clock::time_point _start;
    double _loopStart;
};

// Holds the replaced clock for one scope. The destructor hands back null even when a failed
// assertion leaves the test early, so the loop's clock does not carry over into the next test.
struct DeviceClockPin {
    explicit DeviceClockPin(std::shared_ptr<Platform::ISystemClock> clock) { Platform::SystemClock::Set(std::move(clock)); }
    ~DeviceClockPin() { Platform::SystemClock::Set(nullptr); }
};

TEST_F(PlayHelpersSceneTest, WithTheServersClockThirtySecondsAheadASelectionEndingTenServerSecondsOnCountsThemDownAndTimesOut) {
    // Made before anything reads the date. As the first local it is also destroyed last, so the
    // clock stays in place while the others are torn down.
    const DeviceClockPin pin(std::make_shared<LoopDeviceClock>());
    // Set before the socket connects, so the first ping answer already carries the shift.
    _standin.ApiSocket().SetServerDateShift(30.0);
    const auto record = Helpers::PlayHelpersSceneRecord::Load(SourceDir() + "/data");
    ASSERT_TRUE(record);
    Helpers::PlayHelpersScene::Register(World.Scenes(), *record);
    Start();
    auto& time = Container().Resolve<Core::Services::Time::TimeService>();
    auto connect = Sockets().ConnectToApiAwaitable();
    ASSERT_TRUE(Until([&] { return connect.IsCompleted(); }, 3000));
    ASSERT_TRUE(connect.Result()) << "the API socket did not open";
    // An open socket does not mean the shift is known yet; that takes a ping answer. Anything
    // above 20 shows that one has arrived, and the next line then holds the value to between 29
    // and 31.
    ASSERT_TRUE(Until([&] { return std::chrono::duration<double>(time.Shift()).count() > 20.0; }, 3000)) << "no ping answer";
    EXPECT_NEAR(std::chrono::duration<double>(time.Shift()).count(), 30.0, 1.0);
    StartAt(1);
    ASSERT_TRUE(Until([&] { return Status().IsDuelInitialized(); }, 200));
    ASSERT_TRUE(PushRoot());
    ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
    auto& cards = SceneOf("PlayHelpersScene")->Container()->Resolve<Helpers::CardSelection::PlayCardSelectionService>();

    Helpers::CardSelection::PlayCardSelectionService::Request request;
    // Two cards with a count of one leave a real choice, so the selection stays open until its
    // time runs out.
    for (const char* uuid : {"c1", "c2"}) {
        auto model = std::make_shared<Core::Services::Cards::CardModel>();
        model->Uuid = uuid;
        request.Cards.push_back(std::make_shared<Core::Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel>(model));
    }
    request.Count = 1;
    // The end is given in server time, which is the device's time plus about 30 plus 10. Measured
    // against the device's clock the same end would be 40 seconds away.
    request.EndAt = time.ServerUtcNow() + std::chrono::seconds(10);
    // Read from the loop's time, the source the pinned clock uses too, so the elapsed time does
    // not depend on how fast the test runs.
    const double started = Platform::Time::TimeSinceStart();
    auto task = cards.SelectAwaitable(request);
    const CanvasQuery overlay([&] { return SceneOf("PlayHelpersScene"); }, "CardSelectionCanvas");
    std::vector<std::string> shown;
    // The condition also samples the timer on each check. A text is stored only when it differs
    // from the last one, so readings of "10", "10", "9" leave "10" and "9"; a hidden timer or an
    // empty text is skipped.
    ASSERT_TRUE(Until(
        [&] {
            if (overlay.Shown("CardSelection/Timer")) {
                const std::string value = overlay.TextOf("CardSelection/Timer/TimerValue");
                if (!value.empty() && (shown.empty() || shown.back() != value)) shown.push_back(value);
            }
            return task.IsCompleted();
        },
        1200));
    const double elapsed = Platform::Time::TimeSinceStart() - started;
    EXPECT_NEAR(elapsed, 10.0, 0.6) << "the end is ten server seconds on, not forty";
    // Running out of time is a normal end: the task succeeds and its result is empty, rather than
    // the task failing.
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_FALSE(task.Result().has_value());
    // The countdown began at ten (or nine, once the fan was in) and went down second by second.
    ASSERT_FALSE(shown.empty());
    EXPECT_GE(std::stoi(shown.front()), 9);
    EXPECT_LE(std::stoi(shown.front()), 10);
    // Each stored value must be exactly one below the previous: 10, 9, 8 passes, while 10, 8 or a
    // step back up fails.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(std::stoi(shown[i]), std::stoi(shown[i - 1]) - 1) << i;
    // The last text must be 1 or lower, so a countdown that froze or was hidden early does not
    // pass.
    EXPECT_LE(std::stoi(shown.back()), 1);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AddressablesService.h"
#include "contracts/LogCapture.h"
#include "duel/client/DuelRole.h"
#include "duel/client/DuelStatusService.h"
#include "duel/hud/HudLogsWorld.h"
#include "duel/hud/ui/common/PlayBumper.h"
#include "duel/hud/ui/emotes/sending/PlayEmoteSendingController.h"
#include "duel/hud/ui/emotes/sending/PlayEmoteSendingManager.h"
#include "duel/hud/ui/emotes/sending/PlayEmoteSendingWidgets.h"
#include "duel/scene/supplement/services/PlayEmoteService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/persistance/PersistanceService.h"
#include "systems/device/PlatformSystem.h"
#include "systems/persistance/AccountSettings.h"

namespace VMR::Tests::DuelTesting {
namespace {

using Core::Scenes::Main::Play::Branches::UI::Emotes::Sending::PlayEmoteSendingController;
using Core::Scenes::Main::Play::Branches::UI::Emotes::Sending::PlayEmoteSendingManager;

// Every emote picture is there at once, named after its id, except the ones marked missing.
class EmotePictures final : public Core::Services::Addressables::AccountAssetsService {
public:
    using Inject = Platform::Deps<Core::Services::Addressables::AddressablesService, Core::Services::Localization::LocalizationService>;
    EmotePictures(Core::Services::Addressables::AddressablesService& assets, Core::Services::Localization::LocalizationService& texts)
        : AccountAssetsService(assets, texts) {}
    // The name is recorded before the check for a missing picture, so a failed load is listed too.
    // Both answers are tasks that are already completed, so no frames are spent waiting for a
    // picture. Because the sprite carries the id as its name, Slots and BubblePicture can compare
    // pictures as plain strings.
    Platform::Task<SpritePtr> GetEmoteAsync(std::string name) override {
        Loads.push_back(name);
        if (name == Missing) return Platform::Task<SpritePtr>::FromResult(nullptr);
        return Platform::Task<SpritePtr>::FromResult(std::make_shared<Platform::Sprite>(name, nullptr, Platform::Rect{}));
    }
    // Names in the order they were asked for, repeats kept, so that loading a picture twice would
    // show up in a comparison.
    std::vector<std::string> Loads;
    std::string Missing;
};

// Ids are padded to two digits: 9 gives "emote-09" and 10 gives "emote-10". A count of zero gives
// an empty list.
std::vector<std::string> OwnedEmotes(int count) {
    std::vector<std::string> ids;
    for (int i = 1; i <= count; ++i) ids.push_back((i < 10 ? "emote-0" : "emote-") + std::to_string(i));
    return ids;
}

class PlayEmotesTest : public HudLogsWorld {
protected:
    // The picture service is bound here, ahead of any OpenWith, so the HUD is opened with the
    // binding already in place.
    PlayEmotesTest() : HudLogsWorld(false) {
        Container().Bind<Core::Services::Addressables::AccountAssetsService>().To<EmotePictures>();
    }

    // An empty optional leaves the player without a list, which is a different input from a list
    // with no entries. The 0.3 seconds let the opened HUD settle before a test looks at it.
    void OpenWith(std::optional<std::vector<std::string>> emotes) {
        OpenHudWith([&](DTO::TcgGame::FInitializeStep& init) { init.Player->EmoteIds = emotes; });
        Loop().StepSeconds(0.3);
    }
    Core::Scenes::Main::Play::Root::UI::PlayUiService& Ui() { return RootService<Core::Scenes::Main::Play::Root::UI::PlayUiService>(); }
    // The cast is unchecked; it holds because the constructor binds this service type to
    // EmotePictures.
    EmotePictures& Pictures() {
        return static_cast<EmotePictures&>(Container().Resolve<Core::Services::Addressables::AccountAssetsService>());
    }
    PlayEmoteSendingController& Row() { return *Hud("PlayUiCanvas/EmoteSending")->GetComponent<PlayEmoteSendingController>(); }
    Platform::GameObject& Panel() { return *Hud("PlayUiCanvas/EmoteSending"); }
    float PanelAlpha() { return Panel().GetComponent<Platform::CanvasGroup>()->Alpha(); }
    Platform::GameObject& Toggle() { return *Hud("PlayUiCanvas/EmoteSending/Container/Toggle"); }
    Platform::GameObject& Bubble(bool isPlayer) {
        return *Hud(std::string("PlayUiCanvas/EmoteReception/") + (isPlayer ? "Player" : "Opponent"));
    }
    // The picture sits on the bubble's first child. A child without an image, or an image without
    // a sprite, reads as an empty string.
    std::string BubblePicture(bool isPlayer) {
        auto* image = Bubble(isPlayer).GetTransform().GetChild(0).GetGameObject().GetComponent<Platform::Image>();
        return image && image->GetSprite() ? image->GetSprite()->Name : std::string();
    }

    // What each slot shows, "-" for a hidden picture.
    std::vector<std::string> Slots() {
        std::vector<std::string> shown;
        // A slot counts as hidden when its picture object is inactive or has no sprite. Three
        // owned emotes in four slots therefore read "emote-01", "emote-02", "emote-03", "-".
        for (const auto& held : Row().Widgets()) {
            auto* image = held->GetParts().Image.Get();
            shown.push_back(image->GetGameObject().ActiveSelf() && image->GetSprite() ? image->GetSprite()->Name : "-");
        }
        return shown;
    }
    // Counts the active separators among the container's direct children. Searching backwards from
    // position 0 can match only at the start of the name, so the rfind works as a prefix test.
    int Separators() {
        int count = 0;
        auto& container = Hud("PlayUiCanvas/EmoteSending/Container")->GetTransform();
        for (int i = 0; i < container.ChildCount(); ++i) {
            auto& child = container.GetChild(i).GetGameObject();
            if (child.Name().rfind("Separator", 0) == 0 && child.ActiveSelf()) ++count;
        }
        return count;
    }
    // A tap on the object's centre, through the event system.
    void TapOn(Platform::GameObject& object) {
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: x values of 100
        // and 180 give 140. An object without a RectTransform fails here, and the assertion leaves
        // only this helper, so the calling test carries on without the tap.
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&object.GetTransform());
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop().StepFrames(2);
    }
    // The index is a position in the row, not in the list of owned emotes. An index outside the
    // row makes at() throw.
    void TapSlot(int index) { TapOn(Row().Widgets().at(static_cast<size_t>(index))->GetGameObject()); }
    // Both taps land in one frame, before any answer can come back.
    void TapSlotsAtOnce(int first, int second) {
        // The centre is worked out here again instead of calling TapOn, because TapOn steps two
        // frames after its tap and the second tap would then arrive later than the first.
        for (const int index : {first, second}) {
            const auto* rect = dynamic_cast<const Platform::RectTransform*>(&Row().Widgets().at(static_cast<size_t>(index))->GetTransform());
            const auto corners = rect->GetWorldCorners();
            Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        }
        Loop().StepFrames(2);
    }
    // The avatar toggles the panel, so calling this while the panel is open closes it. The wait
    // lets the opening run before a slot is tapped.
    void OpenPanel() {
        TapOn(*Hud("PlayUiCanvas/Footer/Avatar"));
        Loop().StepSeconds(0.3);
    }
    // Reads the latest request only; an empty string means none was sent.
    std::string SentEmote() {
        const auto* request = _standin.Game().Last("DuelSendEmote");
        if (!request) return "";
        return std::string(request->Variables.at("input").at("emoteId").as_string());
    }
};

// One row of the page table. SecondPage is read only when HasToggle is set, and an empty
// FirstSlotSends means that the tap must send nothing.
struct PagesCase {
    const char* Name;
    std::optional<int> Owned;
    std::vector<std::string> FirstPage;
    int Separators;
    bool HasToggle;
    std::vector<std::string> SecondPage;
    // The id the first slot of the shown page sends.
    std::string FirstSlotSends;
};

class PlayEmotePagesTest : public PlayEmotesTest, public ::testing::WithParamInterface<PagesCase> {};

TEST_P(PlayEmotePagesTest, TheOwnedEmotesFillPagesOfFourAndTheFirstSlotSendsItsPagesFirstId) {
    const PagesCase& c = GetParam();
    // The expected loads are the whole owned list: with ten emotes all ten pictures are asked for,
    // although the two pages show eight.
    OpenWith(c.Owned ? std::optional(OwnedEmotes(*c.Owned)) : std::nullopt);
    // Loaded in list order, once.
    EXPECT_EQ(Pictures().Loads, c.Owned ? OwnedEmotes(*c.Owned) : std::vector<std::string>{});
    // The slots are read before the panel is opened, so the first page has to be filled by the
    // opening of the HUD and not by the avatar tap.
    EXPECT_EQ(Slots(), c.FirstPage);
    EXPECT_EQ(Separators(), c.Separators);
    EXPECT_EQ(Toggle().ActiveSelf(), c.HasToggle);
    OpenPanel();
    ASSERT_TRUE(Ui().AreEmotesVisible().Value());
    EXPECT_EQ(PanelAlpha(), 1.0f);
    if (c.HasToggle) {
        TapOn(Toggle());
        EXPECT_TRUE(Row().IsToggled());
        // Edge-on half-way through the flip, the pictures change; flat again at its end.
        Loop().StepSeconds(0.3);
        EXPECT_EQ(Slots(), c.SecondPage);
        EXPECT_NEAR(Row().Widgets()[0]->GetTransform().LocalEulerAngles().y, 0.0f, 0.01f);
    }
    // Slot 0 belongs to the page now on show. With six owned emotes the flip has put the fifth id
    // there, so "emote-05" is expected and not "emote-01".
    TapSlot(0);
    // With nothing to send there is no event to wait for, so ten more frames give a wrong request
    // time to turn up before the count is checked.
    if (c.FirstSlotSends.empty()) {
        Loop().StepFrames(10);
        EXPECT_EQ(_standin.Game().Count("DuelSendEmote"), 0u);
        return;
    }
    ASSERT_TRUE(Until([&] { return _standin.Game().Count("DuelSendEmote") == 1u; }, 300));
    EXPECT_EQ(SentEmote(), c.FirstSlotSends);
}

// The last argument turns each Name into the suffix of the test's name, so the names have to be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Owned, PlayEmotePagesTest,
                         ::testing::Values(PagesCase{"Three", 3, {"emote-01", "emote-02", "emote-03", "-"}, 2, false, {}, "emote-01"},
                                           PagesCase{"Six", 6, {"emote-01", "emote-02", "emote-03", "emote-04"}, 3, true,
                                                     {"emote-05", "emote-06", "-", "-"}, "emote-05"},
                                           // Only the first eight can be reached.
                                           PagesCase{"Ten", 10, {"emote-01", "emote-02", "emote-03", "emote-04"}, 3, true,
                                                     {"emote-05", "emote-06", "emote-07", "emote-08"}, "emote-05"},
                                           // An absent list is no emotes: nothing to tap.
                                           PagesCase{"Absent", std::nullopt, {"-", "-", "-", "-"}, 0, false, {}, ""}),
                         [](const ::testing::TestParamInfo<PagesCase>& info) { return std::string(info.param.Name); });

TEST_F(PlayEmotesTest, ATapWhileASendIsInFlightLogsAndSendsNothingAndARefusalKeepsThePanelOpen) {
    OpenWith(OwnedEmotes(3));
    OpenPanel();
    LogCapture logs;
    // Slot 1 holds emote-02 and slot 2 holds emote-03. The first tap takes the pending place, so
    // the second is logged as an error and dropped.
    TapSlotsAtOnce(1, 2);
    ASSERT_TRUE(Until([&] { return _standin.Game().Count("DuelSendEmote") >= 1u; }, 300));
    // The extra frames do two jobs: a second request would have time to be counted, and the
    // refusal has time to come back and be logged.
    Loop().StepFrames(30);
    EXPECT_EQ(_standin.Game().Count("DuelSendEmote"), 1u);
    EXPECT_EQ(SentEmote(), "emote-02");
    // A copy taken after the wait, so it holds both the pending error and the failed send looked
    // up further down.
    const auto errors = logs.LinesAt(Platform::LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "PlayEmoteSendingManager | There is already an emote pending!"), errors.end());
    const auto infos = logs.LinesAt(Platform::LogLevel::Info);
    EXPECT_NE(std::find(infos.begin(), infos.end(), "PlayEmoteSendingManager | Clicked on emote : emote-02"), infos.end());
    // The stand-in holds no duel for this world: the command is refused and the panel stays open.
    EXPECT_NE(std::find(errors.begin(), errors.end(), "PlayEmoteSendingManager | Failed to send emote : emote-02"), errors.end());
    EXPECT_TRUE(Ui().AreEmotesVisible().Value());
    // Once the answer is in, a new tap is sent.
    TapSlot(0);
    ASSERT_TRUE(Until([&] { return _standin.Game().Count("DuelSendEmote") == 2u; }, 300));
    EXPECT_EQ(SentEmote(), "emote-01");
}

TEST_F(PlayEmotesTest, TheAvatarTogglesThePanelWithItsCrossAndSoundsAndTheBlastBarClosesIt) {
    OpenWith(OwnedEmotes(3));
    EXPECT_FALSE(Panel().ActiveSelf());
    // Cleared so that the counts below start with the opening of the panel.
    Sounds.Played.clear();
    OpenPanel();
    EXPECT_TRUE(Panel().ActiveSelf());
    EXPECT_EQ(Sounds.Count("sfx-play-emotes-show"), 1u);
    auto* cross = Hud("PlayUiCanvas/Footer/Avatar/Cross");
    Loop().StepSeconds(0.3);
    // Compared with a threshold instead of 1, so a fade that is just short of its end still
    // passes.
    EXPECT_GT(cross->GetComponent<Platform::CanvasGroup>()->Alpha(), 0.9f);
    // The row has slid up out of the bar.
    EXPECT_EQ(Hud("PlayUiCanvas/EmoteSending/Container")->GetComponent<Platform::RectTransform>()->Pivot().y, 0.0f);

    // Opening the blast bar closes the emotes, and the emotes close the blast bar.
    Ui().SetBlastsVisible(true);
    // The flag changes within two frames, while the panel object stays active until its hiding has
    // run. That is why the object is checked only after a further 0.3 seconds.
    Loop().StepFrames(2);
    EXPECT_FALSE(Ui().AreEmotesVisible().Value());
    EXPECT_EQ(Sounds.Count("sfx-play-emotes-hide"), 1u);
    Loop().StepSeconds(0.3);
    EXPECT_FALSE(Panel().ActiveSelf());
    Ui().SetEmotesVisible(true);
    Loop().StepFrames(2);
    EXPECT_FALSE(Ui().AreBlastsVisible().Value());

    // A second tap on the avatar closes it again.
    Loop().StepSeconds(0.3);
    // The emotes were reopened through the service and not by a tap, so this also checks that the
    // avatar follows the shared state instead of counting its own taps.
    TapOn(*Hud("PlayUiCanvas/Footer/Avatar"));
    EXPECT_FALSE(Ui().AreEmotesVisible().Value());
    Loop().StepSeconds(0.3);
    EXPECT_FALSE(Panel().ActiveSelf());
    EXPECT_EQ(PanelAlpha(), 0.0f);
}

TEST_F(PlayEmotesTest, TheRowFollowsTheScreenShape) {
    struct Case {
        float Middle;
        float Y;
    };
    // The expected heights run in a straight line from 220 at 0 to 260 at 1, so 0.5 gives 240.
    // Inputs outside that range are held at its ends: -1 gives 220 and 3 gives 260.
    for (const Case& c : {Case{0.5f, 240.0f}, Case{0.0f, 220.0f}, Case{1.0f, 260.0f}, Case{-1.0f, 220.0f}, Case{3.0f, 260.0f}})
        EXPECT_FLOAT_EQ(PlayEmoteSendingManager::PositionY(c.Middle), c.Y) << c.Middle;
    OpenWith(OwnedEmotes(3));
    // The expected height is computed from the device's own value, so this part holds for whatever
    // screen shape the test runs with.
    const float middle = Container().Resolve<Core::Systems::Device::PlatformSystem>().MiddleNormalized();
    EXPECT_FLOAT_EQ(Hud("PlayUiCanvas/EmoteSending/Container")->GetComponent<Platform::RectTransform>()->AnchoredPosition().y,
                    PlayEmoteSendingManager::PositionY(middle));
}

TEST_F(PlayEmotesTest, RelayedEmotesShowInTheirSidesBubbleAndASecondOneStartsOverOnIt) {
    OpenWith(OwnedEmotes(3));
    auto& emotes = RootService<Core::Scenes::Main::Play::Root::Supplement::Services::PlayEmoteService>();
    // Triggered on the service itself, so this test needs no relay from the server.
    emotes.TriggerEmote(true, "emote-02");
    Loop().StepFrames(2);
    EXPECT_TRUE(Bubble(true).ActiveSelf());
    EXPECT_FALSE(Bubble(false).ActiveSelf());
    EXPECT_EQ(BubblePicture(true), "emote-02");
    EXPECT_EQ(Sounds.Count("sfx-play-emote-trigger"), 1u);
    Loop().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Bubble(true).GetTransform().LocalScale().x, 1.0f);
    // Together with the 0.3 seconds above, this is about 1.7 seconds after the trigger, by which
    // time the bubble must have gone.
    Loop().StepSeconds(1.4);
    EXPECT_FALSE(Bubble(true).ActiveSelf());

    // Two of the opponent's within a second: the second picture shows, and the first run's shrink may
    // end it early.
    emotes.TriggerEmote(false, "emote-wave");
    // Half a second leaves the first run still going when the second emote arrives.
    Loop().StepSeconds(0.5);
    emotes.TriggerEmote(false, "emote-laugh");
    Loop().StepFrames(2);
    EXPECT_EQ(BubblePicture(false), "emote-laugh");
    EXPECT_TRUE(Bubble(false).ActiveSelf());
    // This is about 1.6 seconds after the first trigger but only 1.1 after the second. The bubble
    // is expected to be gone already, which follows the first run's timing.
    Loop().StepSeconds(1.1);
    EXPECT_FALSE(Bubble(false).ActiveSelf());
}

TEST_F(PlayEmotesTest, MutingOpponentsShowsNoBubbleOfEitherSide) {
    OpenWith(OwnedEmotes(3));
    // As the settings store it.
    Persistance().Set(Core::Systems::Persistance::AccountSettings::MuteOpponents, true, true);
    // The setting was stored with the HUD already open, so a value read once during opening would
    // not pass here. Both sides are triggered because the player's own bubble has to stay hidden
    // as well.
    auto& emotes = RootService<Core::Scenes::Main::Play::Root::Supplement::Services::PlayEmoteService>();
    emotes.TriggerEmote(true, "emote-01");
    emotes.TriggerEmote(false, "emote-02");
    Loop().StepSeconds(0.3);
    EXPECT_FALSE(Bubble(true).ActiveSelf());
    EXPECT_FALSE(Bubble(false).ActiveSelf());
    EXPECT_EQ(Sounds.Count("sfx-play-emote-trigger"), 0u);
}

TEST_F(PlayEmotesTest, ASpectatorGetsNoPanel) {
    // The role is set before the HUD opens, so the row is opened for a spectator from the start.
    Container().Resolve<Core::Services::Duel::DuelStatusService>().SetRole(Core::Services::Duel::DuelRole::Spectator);
    OpenWith(OwnedEmotes(3));
    // The initialize step still carries three ids; for a spectator none of their pictures may be
    // asked for.
    EXPECT_TRUE(Pictures().Loads.empty());
    Ui().SetEmotesVisible(true);
    Loop().StepSeconds(0.3);
    EXPECT_EQ(PanelAlpha(), 0.0f);
    // Being transparent is not enough: a panel that still blocked raycasts would take taps meant
    // for what lies beneath it.
    EXPECT_FALSE(Panel().GetComponent<Platform::CanvasGroup>()->BlocksRaycasts());
    EXPECT_EQ(Sounds.Count("sfx-play-emotes-show"), 0u);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting

/*
 * Runs the lobby room's real views, lobby service and settings manager together, and checks what a
 * player sees, what is sent to the server and what is drawn. The fixture builds the views for each
 * test; StartRoom then connects them to the services, and EnterLobby or Lobbies.Set puts a lobby
 * in place. Tests that need only one view skip StartRoom and call that view directly. RoomNet
 * takes the server's place: it records each request as a short string and answers at once from its
 * Accept flag. Results of taps, keys and answers are read after the loop has stepped, so the order
 * of tap, step and check matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VersusViewsWorld.h"
#include "duel/client/models/protocol/entities/DuelCustomOptions.h"
#include "duel/client/models/protocol/entities/DuelCustomOptionsAvailableValues.h"
#include "duel/client/models/protocol/entities/DuelLobbyParticipant.h"
#include "duel/client/models/protocol/entities/DuelLobbyState.h"
#include "matchmaking/LobbyNetService.h"
#include "matchmaking/lobby/LobbyScene.h"
#include "matchmaking/lobby/LobbyService.h"
#include "matchmaking/lobby/preparation/view/LobbyBackgroundController.h"
#include "matchmaking/lobby/preparation/view/LobbyCodeController.h"
#include "matchmaking/lobby/settings/logic/LobbySettingsManager.h"
#include "matchmaking/lobby/settings/view/LobbyCustomOptionsController.h"
#include "matchmaking/lobby/settings/view/LobbySpectatedParticipantController.h"
#include "matchmaking/lobby/settings/view/LobbySpectatedParticipantWidget.h"
#include "matchmaking/lobby/settings/view/LobbySpectatorsController.h"
#include "matchmaking/lobby/settings/view/LobbyStateController.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "overlays/common/OverlayElements.h"
#include "platform/app/Screen.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "support/FrameFile.h"
#include "support/TestPaths.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "utils/RichTextEscape.h"
#include "shell/back/BackService.h"
#include "shell/persistance/PersistanceService.h"
#include "ui/widgets/CustomDropdown.h"
#include "ui/widgets/CustomDropdownEntry.h"

using namespace VMR;
using namespace Core::Scenes::Transition::Lobby;
using Core::Services::Duel::LobbyRole;
using namespace Core::Services::Duel::Models::Protocol::Entities;

namespace {

// The lobby operations the room sends, answered as the test says.
class RoomNet final : public LobbyNetService {
public:
    using Http = Core::Systems::Network::Http::NetworkResponseStatus;
    // The request is recorded before the answer is made, so a refused one is in Sent as well: a
    // refused tap on ready still leaves "ready:true" there.
    Platform::Task<BoolResponse> SetReadyAsync(bool isReady, Platform::CancellationToken) override {
        Sent.push_back(std::string("ready:") + (isReady ? "true" : "false"));
        return Answer();
    }
    // Only the turn time goes into the record, so options that differ just in health or power look
    // alike in Sent. No turn limit is recorded as "options:-1".
    Platform::Task<BoolResponse> SetCustomOptionsAsync(const DuelCustomOptions& options, Platform::CancellationToken) override {
        Sent.push_back("options:" + std::to_string(options.TurnTimeLimit));
        return Answer();
    }
    Platform::Task<BoolResponse> KickSpectatorAsync(std::string profileId, Platform::CancellationToken) override {
        Sent.push_back("kick:" + profileId);
        return Answer();
    }
    // The task is already complete when it is returned, and Accept is read at the moment of the
    // call, so a test has to set Accept before it taps. False is a refusal carried in a successful
    // response, not a failed request.
    Platform::Task<BoolResponse> Answer() {
        return Platform::Task<BoolResponse>::FromResult(BoolResponse::Success(Accept));
    }
    std::vector<std::string> Sent;
    bool Accept = true;
};

// Each participant starts not ready and without a deck; only the id and the name differ between
// seats.
std::shared_ptr<const DuelLobbyParticipant> RoomSeat(const std::string& id, const std::string& name) {
    return std::make_shared<const DuelLobbyParticipant>(id, name, "avatar", "frame", 3, nullptr, false, nullptr);
}

// The offered turn times leave out the default of 40, so a test that reads 40 knows it did not
// come from a dropdown entry. -1 is the value shown as "Unlimited". The three power lists hold one
// value each, equal to the defaults.
DTO::TcgGame::FLobbyAvailableCustomOptionsValues RoomValues() {
    DTO::TcgGame::FLobbyAvailableCustomOptionsValues values;
    values.TurnTimeLimit = std::vector<int32_t>{-1, 30, 60};
    values.StartingHealth = std::vector<int32_t>{5000, 10000};
    values.StartingPlayablePower = std::vector<int32_t>{1000};
    values.PlayablePowerEarnedEachTurn = std::vector<int32_t>{500};
    values.MaximumPlayablePower = std::vector<int32_t>{1200};
    return values;
}

class LobbyRoomTest : public Tests::VersusTesting::VersusViewsWorld {
protected:
    // Input is static and outlives a test, so it is reset here and again in the destructor;
    // otherwise a key left down by one test would reach the next. The views are built and given
    // their texts before the two holders are woken.
    LobbyRoomTest() {
        Platform::Input::Reset();
        Lobbies.Initialize();
        auto& back = Holder("Back");
        auto& room = Holder("Room");
        // Two screen canvases as the scene has them, the room drawn over the backdrop.
        for (auto [canvas, order] : {std::pair{&back, 4}, std::pair{&room, 6}}) {
            auto& drawn = canvas->GetGameObject().AddComponent<Platform::Canvas>();
            drawn.SetRenderMode(Platform::RenderMode::ScreenSpaceOverlay);
            drawn.SetSortingOrder(order);
            Core::Scenes::Context::OverlayElements::ScaleWithScreen(*canvas);
        }
        Views = LobbyScene::BuildViews(back, room);
        Views.SpectatedParticipant->Construct(Localization());
        Wake(back);
        Wake(room);
    }
    // The room goes first because it was given references to the lobby service and the views. Room
    // is null in tests that never called StartRoom, hence the check.
    ~LobbyRoomTest() override {
        if (Room) Room->Dispose();
        Lobbies.Dispose();
        Platform::Input::Reset();
    }

    // These two texts are read back by the tests: the title of the spectator list, as in
    // "Spectators [2/4]", and the label of an empty seat. The dropdown's "Unlimited" is not in
    // this table.
    Core::Services::Localization::LocalizationService& Localization() {
        return Texts(R"({"lobby/spectators":"Spectators","lobby/waiting":"Waiting..."})");
    }

    // Joins views and services, in a fixed order: the account settings are read to the end, then
    // the persistence service is initialised, and only then is the manager built on top of it.
    // Tests call this before they set a lobby.
    void StartRoom() {
        auto read = Store.ReadAccountSettingsAsync("player-one");
        ASSERT_TRUE(Loop.RunUntil([&] { return read.IsCompleted(); }, 50));
        Persistance.Initialize();
        Room = std::make_unique<Settings::Logic::LobbySettingsManager>(Localization(), Persistance, Back, Lobbies, Net, *Views.State,
                                                                       *Views.Settings, *Views.Spectators,
                                                                       *Views.SpectatedParticipant);
        Room->Initialize();
    }

    // The lobby has a fixed code and host, no options, no spectator list and no offered option
    // values. Tests that need filled dropdowns therefore build their state from an FLobby record
    // instead. The half second gives the views time to settle before a test reads them.
    void EnterLobby(LobbyRole role, std::shared_ptr<const DuelLobbyParticipant> joiner = nullptr) {
        Lobbies.Set(DuelLobbyState("123456", nullptr, RoomSeat("host-id", "Hana"), std::move(joiner), std::nullopt), role);
        Loop.StepSeconds(0.5f);
    }

    // Raises the click event directly, with no pointer input and no look at whether the button is
    // shown or interactable, so tests check those states themselves. It returns void because the
    // ASSERT macros leave the enclosing function without a value.
    static void Tap(Platform::Button* button) {
        ASSERT_NE(button, nullptr);
        button->OnClick().Invoke();
    }
    // The key is down for one step and up for the next, so both edges are seen. The back service
    // is ticked by hand after that, and the half second lets a closing panel finish before a test
    // asks whether it is visible.
    void PressBack() {
        Platform::Input::PressKey(Platform::KeyCode::Escape);
        Loop.Step();
        Platform::Input::ReleaseKey(Platform::KeyCode::Escape);
        Loop.Step();
        Back.Tick();
        Loop.StepSeconds(0.5f);
    }
    Core::UI::CustomDropdown& TurnTime() const { return *Views.Settings->GetParts().TurnTime.Get(); }

    // The order of these fields matters: the credentials and the store take the folder's path, and
    // the persistence service takes both of them. Destruction runs the other way, so the folder
    // outlives everything that was given its path.
    TempDirectory Folder;
    // The lambda holds its own copy of the path, so it can run at any later time without touching
    // Folder.
    Core::Systems::Persistance::CredentialStore Credentials{
        "dev1", [data = Folder.Path()] { return Platform::SecretBackends::OpenAsync(data, Platform::SecretBackends::Probe::FileOnly); }};
    Core::Systems::Persistance::PersistanceSystem Store{Credentials, (Folder.Path() / "data").string(), "dev1"};
    Platform::DiContainer Unused;
    Core::Services::Persistance::PersistanceService Persistance{Store, Credentials, Unused};
    Core::Services::Navigation::Back::BackService Back;
    LobbyService Lobbies;
    RoomNet Net;
    LobbyInstaller::Views Views;
    // Null until StartRoom. As the last field it is also destroyed first, before the services and
    // views it was given.
    std::unique_ptr<Settings::Logic::LobbySettingsManager> Room;
};

// Before any fill the dropdowns have no entries, so Get answers with the defaults, and with no
// value at all for who starts.
TEST_F(LobbyRoomTest, TheOptionsPanelReadsItsDropdownsWithTheDefaultsForAnythingElse) {
    auto& panel = *Views.Settings;
    auto none = panel.Get();
    EXPECT_FALSE(none->HostStarts.has_value());
    EXPECT_EQ(none->TurnTimeLimit, 40);
    EXPECT_EQ(none->StartingHealth, 10000);
    EXPECT_EQ(none->StartingPlayablePower, 1000);
    EXPECT_EQ(none->PlayablePowerEarnedEachTurn, 500);
    EXPECT_EQ(none->MaximumPlayablePower, 1200);

    panel.Fill(nullptr);
    EXPECT_TRUE(TurnTime().Entries().empty()) << "absent values leave the dropdowns as they were";

    const DuelCustomOptionsAvailableValues values(RoomValues());
    panel.Fill(&values);
    std::vector<std::string> shown;
    // The labels are taken from the entry widgets and not from the values, so the check covers the
    // step that turns -1 into "Unlimited". Entries without a widget or a text are passed over and
    // would show up as a shorter list.
    for (const auto& entry : TurnTime().Entries())
        if (auto* text = entry.Get() ? entry.Get()->GetGameObject().GetComponentInChildren<Platform::Text>(true) : nullptr)
            shown.push_back(text->GetText());
    EXPECT_EQ(shown, (std::vector<std::string>{"Unlimited", "30", "60"}));
    EXPECT_EQ(TurnTime().SelectedValue().Value(), std::optional<std::string>("Unlimited")) << "a fill selects the first entry";

    struct Case {
        const char* Name;
        std::optional<bool> HostStarts;
        int32_t TurnTime;
        int32_t Health;
        std::optional<bool> ReadStarts;
        int32_t ReadTurnTime;
        int32_t ReadHealth;
    };
    // The cases share one panel and depend on their order. In the third, 45 and 7777 are not
    // offered, so the dropdowns keep 60 and 10000 from the second. The absent HostStarts is a
    // choice of its own, though, and does replace the second case's false.
    for (const Case& c : std::vector<Case>{
             {"host starts, no turn limit", true, -1, 5000, true, -1, 5000},
             {"joiner starts, 60 s", false, 60, 10000, false, 60, 10000},
             {"a value not offered keeps the entry before it", std::nullopt, 45, 7777, std::nullopt, 60, 10000},
         }) {
        // The last three numbers are the single values offered for each power setting, so only the
        // first three arguments vary between cases.
        const DuelCustomOptions wanted(c.HostStarts, c.TurnTime, c.Health, 1000, 500, 1200);
        panel.SetSelection(&wanted);
        auto read = panel.Get();
        EXPECT_EQ(read->HostStarts, c.ReadStarts) << c.Name;
        EXPECT_EQ(read->TurnTimeLimit, c.ReadTurnTime) << c.Name;
        EXPECT_EQ(read->StartingHealth, c.ReadHealth) << c.Name;
    }

    // "Unlimited" is the turn time's alone: elsewhere it is no number and reads as the default.
    panel.GetParts().StartHealth.Get()->Fill(std::vector<std::string>{"Unlimited"});
    EXPECT_EQ(panel.Get()->StartingHealth, 10000);
}

// Rows are tracked by spectator, one each. The second Add takes over the tracked place while the
// first row stays in the container, which is why one Remove succeeds, the next finds nothing, and
// only Clear, which empties the container, takes both.
TEST_F(LobbyRoomTest, ASpectatorAddedTwiceShowsTwoRowsAndTheNextResetLeavesNone) {
    auto& list = *Views.Spectators;
    // Counts the active children of the container. The button row lives in the same container and
    // is left out by its name.
    const auto rows = [&] {
        int count = 0;
        auto* container = list.GetParts().Container.Get();
        for (int i = 0; i < container->GetTransform().ChildCount(); ++i) {
            auto& child = container->GetTransform().GetChild(i).GetGameObject();
            if (child.ActiveSelf() && child.Name() != "ButtonRaw") ++count;
        }
        return count;
    };
    const DuelSpectator ann("Ann", "s1");
    list.Add(&ann, true);
    list.Add(&ann, true);
    Loop.Step();
    EXPECT_EQ(rows(), 2);
    EXPECT_TRUE(list.Remove(&ann));
    Loop.Step();
    EXPECT_EQ(rows(), 1) << "only the second row goes";
    EXPECT_FALSE(list.Remove(&ann)) << "the first is no longer tracked";
    list.Clear();
    Loop.Step();
    EXPECT_EQ(rows(), 0) << "the reset takes the untracked row too";
    // The button row has to survive the reset and stay the last child, since the order of the
    // children decides the order on screen and it belongs under the spectators.
    auto& container = list.GetParts().Container.Get()->GetTransform();
    EXPECT_EQ(container.GetChild(container.ChildCount() - 1).GetGameObject().Name(), "ButtonRaw");
}

// The field is rewritten during a step and not inside SetText, so the typed text can still be read
// until the loop moves on. The view is shown and given half a second first.
TEST_F(LobbyRoomTest, TheCodeFieldShowsGroupsOfThreeDigitsAFrameAfterEachChange) {
    auto& field = *Views.Code->GetParts().CodeField.Get();
    Views.Code->SetVisible(true);
    Loop.StepSeconds(0.5f);
    struct Case {
        const char* Typed;
        const char* Shown;
    };
    // The space in "123 456" is dropped and a dash set after the third character. Four characters
    // give "123-4", with no dash at the end. A letter is kept and counted like a digit, so
    // "a12345" becomes "a12-345".
    for (const Case& c : std::vector<Case>{{"123 456", "123-456"}, {"1234", "123-4"}, {"a12345", "a12-345"}}) {
        field.SetText(c.Typed);
        EXPECT_EQ(field.GetText(), c.Typed) << "unchanged until the next frame";
        Loop.Step();
        EXPECT_EQ(field.GetText(), c.Shown) << c.Typed;
        // The caret has to move to the end of the new text and count the dash too: after "1234" it
        // stands at 5, not at 4.
        EXPECT_EQ(field.CaretPosition(), static_cast<int>(std::string(c.Shown).size())) << c.Typed;
    }
}

TEST_F(LobbyRoomTest, ReadyIsShownOnlyOnceTheServerAccepted) {
    StartRoom();
    EnterLobby(LobbyRole::Host);
    auto* ready = Views.State->GetParts().ReadyButton.Get();
    auto* cancel = Views.State->GetParts().CancelReadyButton.Get();
    EXPECT_TRUE(ready->GetGameObject().ActiveSelf());
    EXPECT_FALSE(cancel->GetGameObject().ActiveSelf());

    // Set before the tap, because the answer is made while the request is being sent.
    Net.Accept = false;
    Tap(ready);
    Loop.Step();
    EXPECT_EQ(Net.Sent, std::vector<std::string>{"ready:true"});
    EXPECT_TRUE(ready->GetGameObject().ActiveSelf()) << "a refusal leaves the shown state";
    // The button must be usable again after a refusal, or the player could not try a second time
    // as the next tap does.
    EXPECT_TRUE(ready->IsInteractable());
    EXPECT_FALSE(Lobbies.Host().Value()->IsReady);

    Net.Accept = true;
    Tap(ready);
    Loop.Step();
    EXPECT_FALSE(ready->GetGameObject().ActiveSelf());
    EXPECT_TRUE(cancel->GetGameObject().ActiveSelf());
    // The seat's own flag changes together with the buttons, and only on the accepted answer.
    EXPECT_TRUE(Lobbies.Host().Value()->IsReady);
}

TEST_F(LobbyRoomTest, OnlyTheHostsCloseOfTheOptionsSendsThem) {
    StartRoom();
    struct Case {
        const char* Name;
        LobbyRole Role;
        bool Interactable;
        std::vector<std::string> Sent;
    };
    for (const Case& c : std::vector<Case>{{"host", LobbyRole::Host, true, {"options:-1"}},
                                           {"joiner", LobbyRole::Joiner, false, {}},
                                           {"spectator", LobbyRole::Spectator, false, {}}}) {
        // One room and one recorder serve all three cases, so what the host sent must not be left
        // over for the joiner.
        Net.Sent.clear();
        DTO::TcgGame::FLobby record;
        record.Code = "123456";
        record.AvailableCustomOptionsValues = RoomValues();
        Lobbies.Set(DuelLobbyState(record), c.Role);
        Tap(Views.State->GetParts().SettingsButton.Get());
        Loop.StepSeconds(0.5f);
        EXPECT_TRUE(Views.Settings->IsVisible()) << c.Name;
        EXPECT_EQ(TurnTime().IsInteractable, c.Interactable) << c.Name;
        // The choice is made from code and for every role, so each close has a selection that
        // could be sent. Only the host's close sends it: "Unlimited" is read back as -1 and
        // recorded as "options:-1".
        TurnTime().TrySelect(std::string("Unlimited"));
        Tap(Views.Settings->GetParts().CloseButton.Get());
        Loop.StepSeconds(0.5f);
        EXPECT_FALSE(Views.Settings->IsVisible()) << c.Name;
        EXPECT_EQ(Net.Sent, c.Sent) << c.Name;
    }
    // The record had no options, so Set gave the default of 40. Had the close written the
    // spectator's dropdown into the lobby, this would be -1.
    EXPECT_EQ(Lobbies.CustomOptions().Value()->TurnTimeLimit, 40) << "the spectator's lobby kept its options";
}

TEST_F(LobbyRoomTest, TheBackKeyClosesTheOptionsWithoutSendingAndTheNextOpeningShowsTheLobbysOptions) {
    StartRoom();
    DTO::TcgGame::FLobby record;
    record.Code = "123456";
    record.AvailableCustomOptionsValues = RoomValues();
    DTO::TcgGame::FCustomOptions options;
    options.TurnTimeLimit = 30;
    options.StartingHealth = 10000;
    options.StartingPlayablePower = 1000;
    options.PlayablePowerEarnedEachTurn = 500;
    options.MaximumPlayablePower = 1200;
    record.CustomOptions = options;
    Lobbies.Set(DuelLobbyState(record), LobbyRole::Host);
    Tap(Views.State->GetParts().SettingsButton.Get());
    Loop.StepSeconds(0.5f);
    // "30" is the second entry and a fill selects the first, so this selection can only come from
    // the lobby's options.
    EXPECT_EQ(TurnTime().SelectedValue().Value(), std::optional<std::string>("30"));
    TurnTime().TrySelect(std::string("60"));
    // The host has changed 30 to 60 by now. Leaving with the back key drops that choice, whereas
    // the close button would send it.
    PressBack();
    EXPECT_FALSE(Views.Settings->IsVisible());
    EXPECT_TRUE(Net.Sent.empty());
    Tap(Views.State->GetParts().SettingsButton.Get());
    Loop.StepSeconds(0.5f);
    // Opening selects from the lobby's options again, so the abandoned 60 is gone from the
    // dropdown.
    EXPECT_EQ(TurnTime().SelectedValue().Value(), std::optional<std::string>("30"));
}

TEST_F(LobbyRoomTest, ASpectatorsChoiceOfSideIsStoredAndAnEmptySeatStoresNothing) {
    StartRoom();
    // Only the host's seat is taken, so the joiner's side shows its placeholder: the waiting text
    // in italics at three quarters of full opacity.
    EnterLobby(LobbyRole::Spectator);
    EXPECT_FALSE(Views.State->GetParts().ReadyButton.Get()->GetGameObject().ActiveSelf()) << "no ready buttons";
    EXPECT_FALSE(Views.State->GetParts().CancelReadyButton.Get()->GetGameObject().ActiveSelf());
    auto* joinerName = Views.SpectatedParticipant->GetParts().SpectateJoiner.Get()->GetParts().NameTxt.Get();
    EXPECT_EQ(joinerName->GetText(), "<i>Waiting...</i>");
    EXPECT_FLOAT_EQ(joinerName->GetColor().a, 0.75f);

    using Settings = Core::Services::Persistance::PersistanceService::AccountSettings;
    Tap(Views.SpectatedParticipant->GetParts().SpectateJoiner.Get()->GetParts().Button.Get());
    // Within this test Settings means the account setting keys, not the namespace used in
    // StartRoom. The "unset" fallback would show that nothing was stored under the key. An empty
    // seat has no profile id to give, while the tap on the host's side stores "host-id".
    EXPECT_EQ(Persistance.GetString(Settings::SpectatedPlayerProfileId, "unset"), "");
    Tap(Views.SpectatedParticipant->GetParts().SpectateHost.Get()->GetParts().Button.Get());
    EXPECT_EQ(Persistance.GetString(Settings::SpectatedPlayerProfileId, "unset"), "host-id");
}

TEST_F(LobbyRoomTest, KicksAreTheHostsAndTheRowsFollowTheNextList) {
    StartRoom();
    EnterLobby(LobbyRole::Host);
    // The first name holds markup on purpose: it has to appear as written and not turn the text
    // bold. The 4 is the maximum in the title's "[2/4]".
    Lobbies.SetSpectators({DuelSpectator("<b>Ann</b>", "s1"), DuelSpectator("Bob", "s2")}, 4);
    Tap(Views.State->GetParts().SpectatorsButton.Get());
    Loop.StepSeconds(0.5f);
    EXPECT_EQ(Views.Spectators->GetParts().TitleText.Get()->GetText(), "Spectators [2/4]");
    auto* container = Views.Spectators->GetParts().Container.Get();
    Platform::Button* firstKick = nullptr;
    std::vector<std::string> names;
    for (auto* text : container->GetGameObject().GetComponentsInChildren<Platform::Text>(false))
        if (text->GetGameObject().Name() == "NameText") names.push_back(text->GetText());
    // The expected name comes from the same escape helper, so this checks that names are escaped,
    // not what the escaped form looks like.
    EXPECT_EQ(names, (std::vector<std::string>{Core::Utils::RichTextEscape::Escape("<b>Ann</b>"), "Bob"}));
    // The search goes through the container in child order, so the first button found belongs to
    // the first spectator, s1. If none is found the pointer stays null and Tap reports it.
    for (auto* button : container->GetGameObject().GetComponentsInChildren<Platform::Button>(false))
        if (button->GetGameObject().Name() == "KickButton") {
            firstKick = button;
            break;
        }
    Tap(firstKick);
    Loop.Step();
    EXPECT_EQ(Net.Sent, std::vector<std::string>{"kick:s1"});
    // The kick is only a request. The row goes when a new list without s1 arrives, which the test
    // supplies here in the server's place.
    Lobbies.SetSpectators({DuelSpectator("Bob", "s2")}, 4);
    Loop.Step();
    names.clear();
    for (auto* text : container->GetGameObject().GetComponentsInChildren<Platform::Text>(false))
        if (text->GetGameObject().Name() == "NameText") names.push_back(text->GetText());
    EXPECT_EQ(names, std::vector<std::string>{"Bob"});
}

// Draws the whole room into an offscreen frame and checks it in two ways: by the boxes of the
// widgets, and by single pixels, which show that the widgets were really drawn and not covered.
TEST_F(LobbyRoomTest, TheHostsRoomWithAJoinerAndTwoSpectatorsIsDrawnInsideTheScreen) {
    Platform::Application::SetReadOnlyDataPath(Tests::SourceDir() + "/data");
    // The size must agree with the screen box below, since widget corners are compared with pixel
    // positions.
    Platform::Screen::SetSize(1280, 720);
    auto display = Platform::Display::Open(World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    StartRoom();
    EnterLobby(LobbyRole::Host, RoomSeat("joiner-id", "Joe"));
    Lobbies.SetSpectators({DuelSpectator("Ann", "s1"), DuelSpectator("Bob", "s2")}, 8);
    Tap(Views.State->GetParts().SpectatorsButton.Get());
    // The panel needs time to finish opening; a frame read earlier could catch it on the way.
    Loop.StepSeconds(0.6f);
    Loop.Step();
    const Platform::RgbaImage frame = display->ReadFrame();
    // With this variable set, the frame is also written to that directory to be looked at. The
    // checks do not depend on it.
    if (const char* keep = std::getenv("VMR_KEEP_FRAMES")) Tests::WritePng(frame, std::string(keep) + "/lobby-room.png");
    // Widget positions count upwards from the bottom and image rows downwards from the top, so y
    // is turned over: in a frame 720 high, y 716 is row 3.
    const auto at = [&](float x, float y) { return frame.GetPixel(static_cast<int>(x), frame.Height() - 1 - static_cast<int>(y)); };
    struct Box {
        float X0, Y0, X1, Y1;
    };
    // Corner 0 is the lower left and corner 2 the upper right, so X0 and Y0 are the smaller
    // values. The cast to a reference throws if the part has no RectTransform.
    const auto boxOf = [](const Platform::Component& part) {
        const auto corners = dynamic_cast<const Platform::RectTransform&>(part.GetTransform()).GetWorldCorners();
        return Box{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    // Touching edges count as inside.
    const auto inside = [](const Box& inner, const Box& outer) {
        return inner.X0 >= outer.X0 && inner.Y0 >= outer.Y0 && inner.X1 <= outer.X1 && inner.Y1 <= outer.Y1;
    };
    const Box screen{0, 0, 1280, 720};

    // The bar across the top, in the panel's dark blue.
    const Box bar = boxOf(*Views.State);
    EXPECT_TRUE(inside(bar, screen));
    // Taken 4 pixels below the bar's upper edge, in the middle of the screen's width.
    const auto barColour = at(640, bar.Y1 - 4);
    EXPECT_LT(barColour.R, 60);
    EXPECT_GT(barColour.B, barColour.R);

    // The list's rows and its button row, one under the other, inside the panel's box.
    auto* container = Views.Spectators->GetParts().Container.Get();
    std::vector<Box> rows;
    for (int i = 0; i < container->GetTransform().ChildCount(); ++i) {
        auto& child = container->GetTransform().GetChild(i).GetGameObject();
        if (child.ActiveSelf()) rows.push_back(boxOf(static_cast<const Platform::RectTransform&>(child.GetTransform())));
    }
    // An ASSERT, because the checks below index into rows.
    ASSERT_EQ(rows.size(), 3u) << "two spectators and the button row";
    const Box panelBox = boxOf(*container->GetTransform().Parent()->GetGameObject().GetComponent<Platform::RectTransform>());
    // Y grows upwards, so a lower row has its top (Y1) at or under the bottom (Y0) of the one
    // before. Half a pixel is allowed for rounding: with a bottom at 400, the next top may be at
    // 400.5.
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(inside(rows[i], panelBox)) << i;
        if (i > 0) {
            EXPECT_LE(rows[i].Y1, rows[i - 1].Y0 + 0.5f) << "row " << i << " lies under the one before";
        }
    }
    // A row's own key colour at its left edge, under the shade of nothing: the panel is on top.
    const auto rowColour = at(rows[0].X0 + 6, (rows[0].Y0 + rows[0].Y1) * 0.5f);
    // The tolerances allow red from 59 to 83 and blue from 103 to 131.
    EXPECT_NEAR(rowColour.R, 71, 12);
    EXPECT_NEAR(rowColour.B, 117, 14);
    // The kick button's red on the first row.
    auto* kick = rows.empty() ? nullptr : container->GetTransform().GetChild(1).GetGameObject().GetComponentInChildren<Platform::Button>();
    ASSERT_NE(kick, nullptr);
    const Box kickBox = boxOf(*kick);
    EXPECT_TRUE(inside(kickBox, rows[0]));
    // Sampled 4 pixels above the button's lower edge, to stay clear of its label.
    const auto red = at((kickBox.X0 + kickBox.X1) * 0.5f, kickBox.Y0 + 4);
    EXPECT_GT(red.R, red.B + 60);
}

TEST_F(LobbyRoomTest, TheBackgroundKeysActOnlyInEditorRuns) {
    struct Case {
        const char* Name;
        bool Editor;
        bool ShownByG;
    };
    for (const Case& c : std::vector<Case>{{"a player's run", false, false}, {"an editor run", true, true}}) {
        // The editor flag is global to the application. It is set before the views are built, and
        // put back after the loop so that later tests do not run as an editor.
        Platform::Application::SetEditor(c.Editor);
        // Each case gets its own holders and views, so what G showed in one case cannot be seen in
        // the other.
        auto& back = Holder(std::string("Keys") + c.Name);
        auto& room = Holder(std::string("KeysRoom") + c.Name);
        auto views = LobbyScene::BuildViews(back, room);
        Wake(back);
        Wake(room);
        Loop.Step();
        Platform::Input::PressKey(Platform::KeyCode::G);
        Loop.Step();
        Platform::Input::ReleaseKey(Platform::KeyCode::G);
        Loop.Step();
        Loop.StepSeconds(0.5f);
        EXPECT_EQ(views.Background->IsVisible(), c.ShownByG) << c.Name;
        EXPECT_EQ(views.Background->GetParts().Underlay.Get()->GetGameObject().ActiveSelf(), c.ShownByG) << c.Name;
        // H is tried only where G had shown the background, as otherwise there would be nothing to
        // hide.
        if (c.ShownByG) {
            Platform::Input::PressKey(Platform::KeyCode::H);
            Loop.Step();
            Platform::Input::ReleaseKey(Platform::KeyCode::H);
            Loop.StepSeconds(0.5f);
            EXPECT_FALSE(views.Background->IsVisible()) << c.Name;
            EXPECT_FALSE(views.Background->GetParts().Top.Get()->GetGameObject().ActiveSelf()) << "hidden bands are switched off";
        }
    }
    Platform::Application::SetEditor(false);
}

}  // namespace

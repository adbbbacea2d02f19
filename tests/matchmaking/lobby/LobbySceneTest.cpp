/*
 * Plays whole lobby flows against a scripted server: a test taps buttons in the lobby overlay,
 * pumps the loop until a condition holds, then compares what the client shows and stores with what
 * the server received. Back holds the method and code panels and Room the state bar with its
 * settings and spectator panels; Lobby() is the client's state and Store() the server's side of
 * it, through which other players come, ready up or leave. Until gives up at its limit, so a wait
 * that a later step depends on is wrapped in ASSERT_TRUE. The last test renders the room
 * off-screen and checks pixels and boxes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "LobbySceneWorld.h"
#include "duel/client/LobbyRole.h"
#include "duel/client/models/protocol/entities/DuelLobbyState.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "support/FrameFile.h"
#include "utils/RichTextEscape.h"

namespace VMR::Tests::LobbySceneTesting {
namespace {

using Core::Services::Duel::LobbyRole;
using Core::Services::Duel::Models::Protocol::Entities::DuelLobbyState;

// Adds nothing to the shared world; it gives the suite its own name for TEST_F.
class LobbySceneTest : public LobbySceneWorld {};

TEST_F(LobbySceneTest, AHostsCreateSendsTheDeckBeforeTheLobbyIsStoredThenTheVersusOverlayAndTheRoomShow) {
    // Emptied first, so that finding the lobby code there later can only come from this create.
    Platform::Application::SetClipboard("");
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Usable(Back, "MethodPanel/CreateButton"));
    size_t decksSentWhenStored = 0;
    // Takes the number of deck requests at the moment the client's code becomes non-empty. If the
    // lobby were stored first, the sample would be 0 and not 1, a difference that the order of the
    // requests alone could not reveal.
    auto stored = Lobby().Code().Subscribe([&](const auto& code) {
        if (!code.empty()) decksSentWhenStored = Server.Game().Count("LobbySelectDeck");
    });
    Tap(Back, "MethodPanel/CreateButton");
    ASSERT_TRUE(Until([&] { return Lobby().IsInLobby(); }, 120));
    // The handler writes to a local by reference, so it is detached as soon as its sample is
    // taken.
    stored.Dispose();
    EXPECT_EQ(LobbyOperations(), (std::vector<std::string>{"LobbyCreate", "LobbySelectDeck"}));
    EXPECT_EQ(decksSentWhenStored, 1u) << "the deck goes before the lobby is stored";
    EXPECT_EQ(SentText("LobbySelectDeck", "deckUuid"), LOBBY_DECK);
    const std::string code = Lobby().Code().Value();
    EXPECT_EQ(code, Store().CodeOf(LobbyStore::DefaultPlayer));
    EXPECT_EQ(Platform::Application::Clipboard(), code);
    ASSERT_TRUE(Until([&] { return Loaded(VERSUS); }, 60));

    // The panels wait for the longest of the four durations of the lobby's record (0.6 s) before they fade.
    Loop.StepSeconds(0.4, FRAME);
    EXPECT_TRUE(Shown(Back, "MethodPanel")) << "still there while the versus overlay comes in";
    ASSERT_TRUE(Until([&] { return !Back.Shown("MethodPanel"); }, 60));
    EXPECT_FALSE(Back.Shown("CodePanel"));
    ASSERT_TRUE(Until([&] { return Shown(Room, "StateBar"); }, 60));
    EXPECT_EQ(Room.TextOf("StateBar/RoleText"), "Role: Host");
    // The shown code is split after its third character, so 123456 reads 123-456, while the
    // clipboard and the state keep it without the dash.
    EXPECT_EQ(Room.TextOf("StateBar/Code/CodeText"), code.substr(0, 3) + "-" + code.substr(3));

    // The server tells every member of the deck just chosen; the seats keep what they had.
    ASSERT_TRUE(Until([&] { return Lines("Lobby event of type PLAYER_SELECTED_DECK is not implemented!") == 1; }, 120));
    EXPECT_EQ(Lobby().Host().Value()->Deck, nullptr);

    // The stand-in's join carries a ready joiner with a deck; the seat shows neither.
    ASSERT_TRUE(Store().PeerJoins(code));
    ASSERT_TRUE(Until([&] { return Lobby().Joiner().Value() != nullptr; }, 120));
    EXPECT_EQ(Lobby().Joiner().Value()->ProfileId, LobbyStore::PeerJoiner);
    // The ready flag and the deck are read from the client's seat, not from the server, because it
    // is the seat that must ignore what the join message carried.
    EXPECT_FALSE(Lobby().Joiner().Value()->IsReady);
    EXPECT_EQ(Lobby().Joiner().Value()->Deck, nullptr);
}

// The ready state follows the server's answer and not the tap. The first half accepts a change,
// the second refuses one, and the buttons and the host's seat must agree after both.
TEST_F(LobbySceneTest, ReadyShowsCancelReadyOnlyOnceTheServerAcceptedAndARefusalLeavesItAsItWas) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Create());
    Tap(Room, "StateBar/ReadyButton");
    ASSERT_TRUE(Until([&] { return Room.Shown("StateBar/CancelReadyButton"); }, 120));
    // Sent returns a pointer that is null when no such request or field was recorded, so it is
    // checked before it is read.
    ASSERT_NE(Sent("LobbyUpdateReady", "ready"), nullptr);
    EXPECT_EQ(*Sent("LobbyUpdateReady", "ready"), true);
    EXPECT_FALSE(Room.Shown("StateBar/ReadyButton"));
    EXPECT_TRUE(Lobby().Host().Value()->IsReady);

    Server.Game().AnswerErrors("LobbyUpdateReady", {"PLAYER_IS_NOT_IN_A_LOBBY"});
    Tap(Room, "StateBar/CancelReadyButton");
    // The second request being counted and the button being usable again together mark the refused
    // attempt as finished. The count alone could be reached while the answer is still on its way,
    // and the checks would then pass too early.
    ASSERT_TRUE(Until([&] { return Server.Game().Count("LobbyUpdateReady") == 2 && Usable(Room, "StateBar/CancelReadyButton"); }, 120));
    Loop.StepFrames(5);
    EXPECT_TRUE(Room.Shown("StateBar/CancelReadyButton")) << "the refusal leaves the shown state";
    EXPECT_FALSE(Room.Shown("StateBar/ReadyButton"));
    EXPECT_TRUE(Lobby().Host().Value()->IsReady);
}

// Compares the two ways out of the options panel: its close button sends the chosen options, the
// back key drops them.
TEST_F(LobbySceneTest, TheHostsCloseSendsUnlimitedAsMinusOneAndABackKeyCloseSendsNothing) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Create());
    Tap(Room, "StateBar/SettingsButton");
    ASSERT_TRUE(Until([&] { return Shown(Room, "CustomOptionsPanel"); }, 60));
    EXPECT_TRUE(Dropdown("TurnTime").IsInteractable);
    EXPECT_EQ(Dropdown("TurnTime").SelectedValue().Value(), std::optional<std::string>("40"));
    ASSERT_TRUE(Dropdown("TurnTime").TrySelect(std::string("Unlimited")));
    Tap(Room, "CustomOptionsPanel/Box/CloseButton");
    // The label Unlimited travels as the number -1. The wait is on the client's own state, and the
    // same value is then checked in the request and in the server's lobby.
    ASSERT_TRUE(Until([&] { return Lobby().CustomOptions().Value()->TurnTimeLimit == -1; }, 120));
    ASSERT_NE(Sent("LobbySelectCustomOptions", "turnTimeLimit"), nullptr);
    EXPECT_EQ(*Sent("LobbySelectCustomOptions", "turnTimeLimit"), -1);
    // The untouched starting health is sent as well, so a close transmits more than the one option
    // that changed.
    EXPECT_EQ(*Sent("LobbySelectCustomOptions", "startingHealth"), 10000);
    EXPECT_EQ(Store().Lobby(Lobby().Code().Value())->at("customOptions").at("turnTimeLimit"), -1);
    Loop.StepSeconds(0.6, FRAME);
    EXPECT_FALSE(Room.Shown("CustomOptionsPanel"));

    Tap(Room, "StateBar/SettingsButton");
    ASSERT_TRUE(Until([&] { return Shown(Room, "CustomOptionsPanel"); }, 60));
    ASSERT_TRUE(Dropdown("TurnTime").TrySelect(std::string("60")));
    PressBack();
    EXPECT_FALSE(Room.Shown("CustomOptionsPanel"));
    // The single request counted here is the one from the earlier close; the selection of 60 never
    // left the client.
    EXPECT_EQ(Server.Game().Count("LobbySelectCustomOptions"), 1u) << "the back key sends nothing";
    Tap(Room, "StateBar/SettingsButton");
    ASSERT_TRUE(Until([&] { return Shown(Room, "CustomOptionsPanel"); }, 60));
    // Reopening fills the dropdown from the lobby's stored options, so -1 comes back as Unlimited
    // and the abandoned 60 is gone.
    EXPECT_EQ(Dropdown("TurnTime").SelectedValue().Value(), std::optional<std::string>("Unlimited")) << "the lobby's options again";
}

// Uses one name with markup in it, so the same rows check both the escaping and the removal after
// a kick.
TEST_F(LobbySceneTest, AKickSendsTheSpectatorsIdAndTheRowsFollowTheNextList) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Create());
    const std::string code = Lobby().Code().Value();
    ASSERT_TRUE(Store().SpectatorComes(code, "watcher-1", "<b>First</b>"));
    ASSERT_TRUE(Store().SpectatorComes(code, "watcher-2", "Second"));
    ASSERT_TRUE(Until([&] { return Lobby().Spectators().Count() == 2; }, 120));
    Tap(Room, "StateBar/SpectatorsButton");
    ASSERT_TRUE(Until([&] { return Shown(Room, "SpectatorsPanel"); }, 60));
    EXPECT_EQ(Room.TextOf("SpectatorsPanel/Box/TitleText"), "Spectators [2/10]");
    EXPECT_EQ(SpectatorRows(), (std::vector<std::string>{Core::Utils::RichTextEscape::Escape("<b>First</b>"), "Second"})) << "names are shown, never read as markup";
    auto rows = Room.Children("SpectatorsPanel/Box/Container");
    ASSERT_GE(rows.size(), 1u);
    // The row is tapped through the object found inside it, since the container's children are
    // reached by position and not by a path of their own.
    AuthSceneWorld::Tap(*Platform::UiTreeQuery::FindByName(*rows[0], "KickButton"));
    // The row disappears when the server's next spectator list arrives, so the wait is on the rows
    // and the request is examined afterwards.
    ASSERT_TRUE(Until([&] { return SpectatorRows().size() == 1; }, 120));
    EXPECT_EQ(SentText("LobbyKickSpectator", "userProfileIdToKick"), "watcher-1");
    EXPECT_EQ(SpectatorRows(), std::vector<std::string>{"Second"});
    EXPECT_TRUE(Lobby().IsInLobby()) << "the expulsion was the kicked one's alone";
}

// A joiner may type the code the way the room displays it: 123-456 has to reach the server as
// 123456. The role then decides what the options panel allows.
TEST_F(LobbySceneTest, AJoinersTypedCodeGoesWithoutItsSeparatorAndItsOptionsAreReadOnly) {
    ASSERT_TRUE(Open());
    const std::string code = Store().OpenPeerLobby();
    EnterCode(code.substr(0, 3) + "-" + code.substr(3), "JoinButton");
    ASSERT_TRUE(Until([&] { return Lobby().IsInLobby(); }, 120));
    EXPECT_EQ(SentText("LobbyJoin", "code"), code);
    EXPECT_EQ(LobbyOperations(), (std::vector<std::string>{"LobbyJoin", "LobbySelectDeck"}));
    EXPECT_EQ(Lobby().LocalRole(), LobbyRole::Joiner);
    // The state bar can show while the code panel is still leaving, so both conditions are awaited
    // together before the room is used.
    ASSERT_TRUE(Until([&] { return Shown(Room, "StateBar") && !Back.Shown("CodePanel"); }, 120));
    EXPECT_EQ(Room.TextOf("StateBar/RoleText"), "Role: Joiner");
    EXPECT_TRUE(Room.Shown("StateBar/ReadyButton"));

    Tap(Room, "StateBar/SettingsButton");
    ASSERT_TRUE(Until([&] { return Shown(Room, "CustomOptionsPanel"); }, 60));
    for (const char* option : {"StartingPlayer", "TurnTime", "StartHealth", "StartPower", "PowerPerRound", "MaxPlayablePower"})
        EXPECT_FALSE(Dropdown(option).IsInteractable) << option;
    Tap(Room, "CustomOptionsPanel/Box/CloseButton");
    Loop.StepSeconds(0.6, FRAME);
    EXPECT_FALSE(Room.Shown("CustomOptionsPanel"));
    // The joiner used the same close button that sends the options for a host, yet no request may
    // go out.
    EXPECT_EQ(Server.Game().Count("LobbySelectCustomOptions"), 0u);
}

// Follows the stored id of the watched player: the host on entry, the joiner after a tap, and then
// a tap on a seat that has just become empty.
TEST_F(LobbySceneTest, ASpectatorWatchesTheHostFirstHasNoReadyButtonsAndAnEmptySeatStoresNothing) {
    ASSERT_TRUE(Open());
    const std::string code = Store().OpenPeerLobby();
    ASSERT_TRUE(Store().PeerJoins(code));
    EnterCode(code, "SpectateButton");
    ASSERT_TRUE(Until([&] { return Lobby().IsInLobby(); }, 120));
    EXPECT_EQ(SentText("LobbySpectate", "code"), code);
    EXPECT_EQ(LobbyOperations(), std::vector<std::string>{"LobbySpectate"}) << "a spectator sends no deck";
    EXPECT_EQ(Stored(AccountSettings::SpectatedPlayerProfileId), LobbyStore::PeerHost);
    // The panel for choosing whom to watch is awaited before the missing ready buttons are
    // checked; before the room is up they would be hidden for any role.
    ASSERT_TRUE(Until([&] { return Shown(Room, "SpectatedParticipantPanel"); }, 120));
    EXPECT_EQ(Room.TextOf("StateBar/RoleText"), "Role: Spectator");
    EXPECT_FALSE(Room.Shown("StateBar/ReadyButton"));
    EXPECT_FALSE(Room.Shown("StateBar/CancelReadyButton"));

    Tap(Room, "SpectatedParticipantPanel/SpectateJoiner");
    EXPECT_EQ(Stored(AccountSettings::SpectatedPlayerProfileId), LobbyStore::PeerJoiner);
    ASSERT_TRUE(Store().PeerLeaves(code));
    // The seat has to be empty on the client before the tap, otherwise the tap would still pick
    // the joiner who is leaving.
    ASSERT_TRUE(Until([&] { return Lobby().Joiner().Value() == nullptr; }, 120));
    EXPECT_EQ(Room.TextOf("SpectatedParticipantPanel/SpectateJoiner/NameTxt"), "<i>Waiting for a player...</i>");
    Tap(Room, "SpectatedParticipantPanel/SpectateJoiner");
    EXPECT_EQ(Stored(AccountSettings::SpectatedPlayerProfileId), "");
}

// The server's end of the lobby: the state is empty before the popup shows, both overlays go and the
// popup stays.
TEST_F(LobbySceneTest, ACloseOrAnExpulsionEmptiesTheLobbyBeforeItsPopupAndTakesBothOverlays) {
    const auto expel = [](LobbyStore& store, const std::string& code) { return store.HostKicks(code, LobbyStore::DefaultPlayer); };
    // Both endings run in one world, one after the other. The second pass can open the lobby again
    // only because the first dismisses its popup and leaves no lobby behind.
    for (int index = 0; index < 2; ++index) {
        const bool spectating = index == 1;
        SCOPED_TRACE(spectating ? "a kicked spectator" : "a joiner whose host closes");
        ASSERT_TRUE(Open());
        const std::string code = Store().OpenPeerLobby();
        EnterCode(code, spectating ? "SpectateButton" : "JoinButton");
        ASSERT_TRUE(Until([&] { return Lobby().IsInLobby() && Loaded(VERSUS) && Shown(Room, "StateBar"); }, 200));
        // Cleared in each pass, since the list is later compared as a whole and an entry from the
        // pass before would break the match.
        PopupsSeen.clear();
        ASSERT_TRUE(spectating ? expel(Store(), code) : Store().HostCloses(code));
        ASSERT_TRUE(Until([&] { return !Loaded(LOBBY) && !Loaded(VERSUS); }, 200));
        const std::string text = spectating ? "You have been kicked from the lobby!" : "Lobby has been closed!";
        // The order is proved by this recorded entry with its suffix. The IsInLobby check at the
        // end would also hold if the popup had come first and the state had been emptied after it.
        EXPECT_EQ(PopupsSeen, std::vector<std::string>{text + " (lobby left)"});
        Loop.StepSeconds(1.0, FRAME);
        EXPECT_TRUE(PopupShown()) << "the popup outlives the overlays";
        EXPECT_EQ(PopupText("Panel/Container/Message"), text);
        auto buttons = PopupButtons();
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(ButtonLabel(*buttons[0]), "Ok");
        AuthSceneWorld::Tap(*buttons[0]);
        ASSERT_TRUE(Until([&] { return !PopupShown(); }, 120));
        EXPECT_FALSE(Lobby().IsInLobby());
    }
}

// Creates the lobby through the network service and fills the client state by hand, so a lobby
// exists while its overlay was never opened.
TEST_F(LobbySceneTest, LobbyMessagesWithoutTheOverlayChangeNothing) {
    auto connecting = Resolve<Core::Services::Network::WebSocketService>().ConnectToGameAwaitable();
    ASSERT_TRUE(Until([&] { return connecting.IsCompleted(); }, 300));
    ASSERT_TRUE(connecting.IsSucceeded() && connecting.Result());
    size_t messages = 0;
    // Counts lobby events on the facade itself. Without this count an empty joiner seat could
    // simply mean that the message had not arrived yet.
    auto counting = Resolve<Core::Services::Duel::DuelFacade>().LobbyEvent().Subscribe([&](const auto&) { ++messages; });
    auto created = LobbyNet().CreateLobbyAsync({});
    ASSERT_TRUE(Until([&] { return created.IsCompleted(); }, 120));
    // The result is dereferenced in the next statement, so both success and the presence of data
    // are required first.
    ASSERT_TRUE(created.Result().IsSuccess() && created.Result().Data());
    Lobby().Set(DuelLobbyState(*created.Result().Data()), LobbyRole::Host);
    ASSERT_TRUE(Store().PeerJoins(Lobby().Code().Value()));
    ASSERT_TRUE(Until([&] { return messages == 1; }, 300));
    Loop.StepFrames(5);
    EXPECT_EQ(Lobby().Joiner().Value(), nullptr) << "nobody applies lobby messages while the overlay is not loaded";
    counting.Dispose();
    // The state was set by hand, so it is emptied by hand too; no overlay is there to do it.
    Lobby().Clear();
}

TEST_F(LobbySceneTest, FooterQuitWithBothOverlaysSendsOneLeaveAndTakesThemAway) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Create());
    ASSERT_TRUE(Until([&] { return Shown(Room, "StateBar"); }, 60));
    TapQuit();
    ASSERT_TRUE(Until([&] { return !Loaded(LOBBY) && !Loaded(VERSUS); }, 300));
    // The extra second comes after both overlays are gone, so that a second leave request, if one
    // were sent late, would be included in the count.
    Loop.StepSeconds(1.0, FRAME);
    EXPECT_EQ(Server.Game().Count("LobbyLeave"), 1u) << "the two overlays' leaves go out as one";
    EXPECT_TRUE(Store().CodeOf(LobbyStore::DefaultPlayer).empty());
    EXPECT_FALSE(Lobby().IsInLobby());
}

// On the code panel the footer's quit is a step back within the overlay and not a way out of the
// lobby scene.
TEST_F(LobbySceneTest, FooterQuitOnTheCodePanelGoesBackToTheMethodPanelWithoutARequest) {
    ASSERT_TRUE(Open());
    Tap(Back, "MethodPanel/JoinButton");
    ASSERT_TRUE(Until([&] { return Shown(Back, "CodePanel"); }, 120));
    // Counts requests of every kind, and only once the code panel is up, so whatever opening the
    // scene sent is not held against the quit.
    const size_t before = Server.Game().Count();
    TapQuit();
    ASSERT_TRUE(Until([&] { return Shown(Back, "MethodPanel") && !Back.Shown("CodePanel"); }, 120));
    // A panel can be visible before its buttons accept input, so their usability is awaited
    // separately from the panel itself.
    ASSERT_TRUE(Until([&] { return Usable(Back, "MethodPanel/CreateButton"); }, 60));
    EXPECT_TRUE(Usable(Back, "MethodPanel/VersusAiButton"));
    EXPECT_TRUE(Usable(Back, "MethodPanel/JoinButton"));
    EXPECT_EQ(Server.Game().Count(), before);
    EXPECT_TRUE(Loaded(LOBBY));
}

// With the deck picker open above the lobby, one quit must close the picker alone. The lobby stays
// loaded, no leave is sent and the selected deck is still the one from before.
TEST_F(LobbySceneTest, FooterQuitWhileThePickerChangesARememberedDeckBelongsToThePicker) {
    ASSERT_TRUE(Open());
    Tap(Back, "MethodPanel/DeckTemplate");
    // The picker's own request for the decks has to be finished too, so that the quit meets a
    // picker at rest.
    ASSERT_TRUE(Until([&] { return Loaded(PICKER) && Decks().IsRequestFinished; }, 300));
    Settle();
    TapQuit();
    ASSERT_TRUE(Until([&] { return !Loaded(PICKER); }, 300));
    // Gives the lobby a second in which it could wrongly unload as well before it is declared
    // still there.
    Loop.StepSeconds(1.0, FRAME);
    EXPECT_TRUE(Loaded(LOBBY));
    EXPECT_TRUE(Shown(Back, "MethodPanel"));
    EXPECT_EQ(Lines("Quitting selection, won't unload lobby scene!"), 1u);
    EXPECT_EQ(Server.Game().Count("LobbyLeave"), 0u);
    EXPECT_EQ(Decks().SelectedDeck().Value(), std::optional<std::string>(LOBBY_DECK));
}

TEST_F(LobbySceneTest, FooterQuitDuringAnAcceptedAiStartWithoutItsInitialiseStepLeavesTheLobbyAndBothOverlays) {
    // The server accepts the start, but this canned answer brings no initialise step with it. The
    // client is therefore left waiting with both overlays up, which is the state the quit has to
    // get out of.
    Server.Game().Answer("DuelPvPAiInitializeDuel", R"({"data":{"duelPvPAiInitializeDuel":{"success":true}}})");
    ASSERT_TRUE(Open());
    Tap(Back, "MethodPanel/VersusAiButton");
    ASSERT_TRUE(Until([&] { return Loaded(VERSUS) && Server.Game().Count("DuelPvPAiInitializeDuel") == 1; }, 300));
    // While the start is pending the other ways into a lobby are locked; only the footer's quit
    // remains as a way out.
    EXPECT_FALSE(Usable(Back, "MethodPanel/CreateButton"));
    Loop.StepSeconds(1.0, FRAME);
    TapQuit();
    ASSERT_TRUE(Until([&] { return !Loaded(LOBBY) && !Loaded(VERSUS); }, 300));
    Loop.StepSeconds(1.0, FRAME);
    EXPECT_EQ(Server.Game().Count("LobbyLeave"), 1u);
    // Leaving must not carry the player into the duel that was accepted but never initialised.
    EXPECT_NE(Nav().CurrentSceneName(), PLAY);
}

// Checks an order of three steps: the client's lobby empties, the lobby overlay unloads after a
// delay, and the duel scene becomes current last.
TEST_F(LobbySceneTest, TheInitialiseStepEmptiesTheLobbyAtOnceThenTheOverlayGoesAndTheDuelLoads) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Create());
    const std::string code = Lobby().Code().Value();
    ASSERT_TRUE(Store().PeerJoins(code));
    ASSERT_TRUE(Until([&] { return Lobby().Joiner().Value() != nullptr; }, 120));
    ASSERT_TRUE(Store().StartDuel(code, "duel-of-the-lobby"));
    ASSERT_TRUE(Until([&] { return !Lobby().IsInLobby(); }, 200));
    EXPECT_TRUE(Loaded(LOBBY)) << "the overlay waits before it goes";
    // The longest of three of the record's durations, 0.5 s, then the removal.
    Loop.StepSeconds(0.3, FRAME);
    // Only 0.3 s have been stepped since the lobby was seen empty, less than the 0.5 s delay, so
    // the overlay must still be loaded.
    EXPECT_TRUE(Loaded(LOBBY));
    ASSERT_TRUE(Until([&] { return !Loaded(LOBBY); }, 60));
    float burst = 0.0f;
    // The burst's height is sampled on every poll and the largest value is kept, because a single
    // look at the end could miss the animation. The lookup may find nothing when the overlay is
    // not there, hence the test of the pointer.
    ASSERT_TRUE(Until([&] {
        if (auto* found = Find(VERSUS, "VersusCanvas/Zoom/BurstFront")) burst = std::max(burst, found->GetTransform().LocalScale().y);
        return Nav().CurrentSceneName() == PLAY && !Nav().IsBusy();
    }, 900));
    EXPECT_GT(burst, 0.0f) << "the versus overlay played its match-found burst";
}

TEST_F(LobbySceneTest, RefusedCreateJoinAndSpectateShowTheirPopupsAndLeaveTheButtonsUsable) {
    Server.Game().AnswerErrors("LobbyCreate", {"LOBBY_ERROR"});
    ASSERT_TRUE(Open());
    struct Case {
        const char* Name;
        const char* Button;
        const char* Text;
        const char* Usable;
    };
    // The order of the cases matters. Create needs the method panel and so runs first; join then
    // opens the code panel, and spectate finds that panel still open. A null Button marks the
    // create case.
    for (const Case& c : std::vector<Case>{{"create", nullptr, "The lobby could not be created.", "MethodPanel/CreateButton"},
                                           {"join", "JoinButton", "No lobby could be joined with this code.", "CodePanel/Box/JoinButton"},
                                           {"spectate", "SpectateButton", "No lobby could be watched with this code.",
                                            "CodePanel/Box/SpectateButton"}}) {
        SCOPED_TRACE(c.Name);
        PopupsSeen.clear();
        if (c.Button) {
            // The code is entered only when the panel is not yet up; a later case just taps its
            // own button on the open panel.
            if (!Shown(Back, "CodePanel")) EnterCode("999-999", c.Button);
            else Tap(Back, std::string("CodePanel/Box/") + c.Button);
        } else {
            Tap(Back, "MethodPanel/CreateButton");
        }
        ASSERT_TRUE(Until([&] { return PopupShown(); }, 200));
        EXPECT_EQ(PopupText("Panel/Container/Message"), c.Text);
        EXPECT_EQ(PopupsSeen, std::vector<std::string>{std::string(c.Text) + " (lobby left)"});
        // Looks at the button while the popup is still up: the refusal has to unlock it without
        // waiting for the popup to be dismissed.
        EXPECT_TRUE(Usable(Back, c.Usable));
        auto buttons = PopupButtons();
        ASSERT_EQ(buttons.size(), 1u);
        AuthSceneWorld::Tap(*buttons[0]);
        ASSERT_TRUE(Until([&] { return !PopupShown(); }, 120));
        EXPECT_FALSE(Lobby().IsInLobby());
        // A refused attempt may not leave the versus overlay behind, or the next case would start
        // from a different scene.
        EXPECT_FALSE(Loaded(VERSUS));
    }
}

// A refused deck is logged and nothing more: the lobby already exists on the server, so the host
// is still taken into it.
TEST_F(LobbySceneTest, ARefusedDeckSelectionStillStoresTheLobby) {
    Server.Game().AnswerErrors("LobbySelectDeck", {"DECK_NOT_FOUND"});
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Create());
    EXPECT_EQ(ErrorLines("Deck selection result : "), 1u);
    EXPECT_EQ(Lobby().LocalRole(), LobbyRole::Host);
}

// The joiner comes and readies while the server is slow to answer the host's deck: the lobby stored
// after that answer is older than those messages and must not empty the seat again.
TEST_F(LobbySceneTest, AJoinerWhoComesWhileTheDeckIsAnsweredKeepsTheSeatAndItsReadyState) {
    ASSERT_TRUE(Open());
    // The deck's answer is held back for 90 frames. That leaves a window in which the lobby exists
    // on the server while the client has not stored it yet, and the joiner's two messages are sent
    // inside it.
    Server.Game().DelayFrames("LobbySelectDeck", 90);
    Tap(Back, "MethodPanel/CreateButton");
    ASSERT_TRUE(Until([&] { return Server.Game().Count("LobbySelectDeck") == 1; }, 120));
    // The code is read from the server's side, because the client's own state has none at this
    // point.
    const std::string code = Store().CodeOf(LobbyStore::DefaultPlayer);
    ASSERT_TRUE(Store().PeerJoins(code));
    ASSERT_TRUE(Store().PeerReadies(code, true));
    // Ten frames let the join and ready messages arrive and are far fewer than the 90 of the
    // delay, so they come before the lobby is stored.
    Loop.StepFrames(10);
    EXPECT_FALSE(Lobby().IsInLobby()) << "the deck's answer is still on its way";
    ASSERT_TRUE(Until([&] { return Lobby().IsInLobby(); }, 300));
    Loop.StepFrames(5);
    const auto joiner = Lobby().Joiner().Value();
    ASSERT_NE(joiner, nullptr) << "the stored lobby undid the join";
    EXPECT_EQ(joiner->ProfileId, LobbyStore::PeerJoiner);
    EXPECT_TRUE(joiner->IsReady);
    // The early ready message has to be kept until there is a seat to apply it to; handling it on
    // arrival would log this error.
    EXPECT_EQ(ErrorLines("Cannot set lobby ready state"), 0u);

    // Once stored, messages apply at once again.
    ASSERT_TRUE(Store().PeerReadies(code, false));
    // The opposite value is sent this time, so the change can only come from the new message and
    // not from the one that was held back.
    ASSERT_TRUE(Until([&] { return !Lobby().Joiner().Value()->IsReady; }, 120));
}

// Without a deck nobody can be seated: no lobby may stay open on the server for this player.
TEST_F(LobbySceneTest, WithoutASelectedDeckNoLobbyStaysOpenOnTheServer) {
    // Covers two moments at which the deck can be missing: before the create is sent, and while
    // its answer is on the way.
    ASSERT_TRUE(Open());
    Decks().ClearSelection();
    Tap(Back, "MethodPanel/CreateButton");
    ASSERT_TRUE(Until([&] { return PopupShown(); }, 120));
    EXPECT_EQ(PopupText("Panel/Container/Message"), "The lobby could not be created.");
    EXPECT_EQ(Server.Game().Count("LobbyCreate"), 0u) << "no lobby is opened for a host without a deck";
    EXPECT_TRUE(Usable(Back, "MethodPanel/CreateButton"));
    // The popup of the first attempt has to go, since the second attempt is again judged by a
    // popup being shown.
    AuthSceneWorld::Tap(*PopupButtons().at(0));
    ASSERT_TRUE(Until([&] { return !PopupShown(); }, 120));

    // The deck goes while the server opens the lobby: it is left again at once.
    Decks().SetSelection(LOBBY_DECK);
    // The answer is delayed by 6 frames so that the deck is cleared after the request has gone out
    // and before the client can act on the reply.
    Server.Game().DelayFrames("LobbyCreate", 6);
    Tap(Back, "MethodPanel/CreateButton");
    Decks().ClearSelection();
    ASSERT_TRUE(Until([&] { return Server.Game().Count("LobbyLeave") == 1; }, 200));
    Loop.StepFrames(10);
    // The single create belongs to the second attempt, as the first was stopped before it reached
    // the server.
    EXPECT_EQ(Server.Game().Count("LobbyCreate"), 1u);
    EXPECT_EQ(Server.Game().Count("LobbySelectDeck"), 0u);
    EXPECT_TRUE(Store().CodeOf(LobbyStore::DefaultPlayer).empty()) << "the server's lobby is closed";
    EXPECT_FALSE(Lobby().IsInLobby());
    EXPECT_FALSE(Loaded(VERSUS));
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(Usable(Back, "MethodPanel/CreateButton"));
    // One line for each of the two attempts.
    EXPECT_EQ(ErrorLines("Selected deck is null!"), 2u);
}

// A lobby the server still has for the player after a restart: no method panel, the room in the role the
// seats give.
TEST_F(LobbySceneTest, ARestoredLobbyShowsNoMethodPanelAndTakesTheRoleOfItsSeat) {
    struct Case {
        const char* Name;
        LobbyRole Role;
        const char* RoleText;
        bool Ready;
    };
    // Ready tells whether the ready button is expected; the two seated roles have it and the
    // spectator does not.
    for (const Case& c : std::vector<Case>{{"host", LobbyRole::Host, "Role: Host", true},
                                           {"joiner", LobbyRole::Joiner, "Role: Joiner", true},
                                           {"spectator", LobbyRole::Spectator, "Role: Spectator", false}}) {
        SCOPED_TRACE(c.Name);
        if (c.Role == LobbyRole::Host) {
            // The lobby is opened through the network service and not through the overlay, so the
            // server knows of it while the client's lobby state has not been filled, much as after
            // a restart.
            auto created = LobbyNet().CreateLobbyAsync({});
            ASSERT_TRUE(Until([&] { return created.IsCompleted(); }, 120));
        } else {
            const std::string code = Store().OpenPeerLobby();
            // Joining and spectating return the same type, so a single wait covers both roles. In
            // either case the host is the scripted one.
            auto entered = c.Role == LobbyRole::Joiner ? LobbyNet().JoinLobbyAsync(code, {}) : LobbyNet().SpectateLobbyAsync(code, {});
            ASSERT_TRUE(Until([&] { return entered.IsCompleted(); }, 120));
        }
        // Without a lobby on the server there would be nothing to restore, and the wait below
        // would run to its limit with a less telling failure.
        ASSERT_FALSE(Store().CodeOf(LobbyStore::DefaultPlayer).empty());
        auto restoring = Bootstrap().StartReconnectionLobbyAwaitable(false);
        ASSERT_TRUE(Until([&] { return Loaded(LOBBY) && Loaded(VERSUS) && Shown(Room, "StateBar"); }, 600));
        // Two more seconds after the room appears give the method panel time to show up, if it
        // were going to.
        Loop.StepSeconds(2.0, FRAME);
        EXPECT_EQ(Lobby().LocalRole(), c.Role);
        EXPECT_FALSE(Back.Shown("MethodPanel")) << "the lobby is already there";
        EXPECT_EQ(Room.TextOf("StateBar/RoleText"), c.RoleText);
        EXPECT_EQ(Room.Shown("StateBar/ReadyButton"), c.Ready);
        TapQuit();
        ASSERT_TRUE(Until([&] { return !Loaded(LOBBY) && !Loaded(VERSUS); }, 300));
        Loop.StepSeconds(0.5, FRAME);
        // The next pass enters a lobby with the same player, so the server must have let go of
        // this one first.
        ASSERT_TRUE(Store().CodeOf(LobbyStore::DefaultPlayer).empty());
    }
}

}  // namespace
}  // namespace VMR::Tests::LobbySceneTesting

namespace VMR::Tests::LobbySceneTesting {
namespace {

// The host's room drawn off-screen over the versus overlay, with the scripted joiner and two spectators, the
// spectator list open: each part in its own colour, inside its box.
TEST_F(LobbySceneTest, TheHostsRoomWithAJoinerAndTwoSpectatorsIsDrawnWithTheListOpen) {
    // The size is set before the display opens and matches the screen box used below, so box
    // coordinates can be used as pixel coordinates.
    Platform::Screen::SetSize(1280, 720);
    auto display = Platform::Display::Open(*World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Create());
    const std::string code = Lobby().Code().Value();
    ASSERT_TRUE(Store().PeerJoins(code));
    ASSERT_TRUE(Store().PeerReadies(code, true));
    ASSERT_TRUE(Store().SpectatorComes(code, "watcher-1", "Ann"));
    ASSERT_TRUE(Store().SpectatorComes(code, "watcher-2", "Bob"));
    ASSERT_TRUE(Until([&] { return Lobby().Spectators().Count() == 2 && Lobby().Joiner().Value(); }, 200));
    Tap(Room, "StateBar/SpectatorsButton");
    ASSERT_TRUE(Until([&] { return Shown(Room, "SpectatorsPanel"); }, 60));
    // Lets the fades settle before the frame is read; a panel still coming in would give blended
    // colours.
    Loop.StepSeconds(1.5, FRAME);
    const Platform::RgbaImage frame = display->ReadFrame();
    // Setting VMR_KEEP_FRAMES to a folder writes the frame there as a PNG for viewing; the checks
    // run the same either way.
    if (const char* keep = std::getenv("VMR_KEEP_FRAMES")) WritePng(frame, std::string(keep) + "/lobby-scene-room.png");
    EXPECT_EQ(Room.TextOf("SpectatorsPanel/Box/TitleText"), "Spectators [2/10]");
    EXPECT_EQ(SpectatorRows(), (std::vector<std::string>{"Ann", "Bob"}));

    // X0 and Y0 are the lower left corner and X1 and Y1 the upper right one, with y growing
    // upwards as in the UI.
    struct Box {
        float X0, Y0, X1, Y1;
    };
    const auto boxOf = [](const Platform::GameObject& part) {
        // Corners 0 and 2 lie diagonally opposite each other, so two of the four describe the box.
        // The cast to a reference throws if a part has no rect transform.
        const auto corners = dynamic_cast<const Platform::RectTransform&>(part.GetTransform()).GetWorldCorners();
        return Box{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    const auto inside = [](const Box& inner, const Box& outer) {
        // Half a pixel of slack on every side keeps rounding in the layout from failing a part
        // that lies exactly on the edge.
        return inner.X0 >= outer.X0 - 0.5f && inner.Y0 >= outer.Y0 - 0.5f && inner.X1 <= outer.X1 + 0.5f && inner.Y1 <= outer.Y1 + 0.5f;
    };
    // The image counts its rows from the top while the UI counts from the bottom, so y is turned
    // over: in a frame 720 high, y = 8 reads row 720 - 1 - 8 = 711.
    const auto at = [&](float x, float y) { return frame.GetPixel(static_cast<int>(x), frame.Height() - 1 - static_cast<int>(y)); };
    const Box screen{0, 0, 1280, 720};
    const Box panel = boxOf(Room.Get("SpectatorsPanel/Box"));
    EXPECT_TRUE(inside(panel, screen));

    // The shade over the room and the versus overlay, outside the panel.
    const auto shaded = at(12, 360);
    EXPECT_LT(shaded.R, 60);
    EXPECT_LT(shaded.G, 60);
    // The panel's own dark blue, below its rows.
    const auto panelColour = at(panel.X0 + 8, panel.Y0 + 8);
    EXPECT_NEAR(panelColour.R, 26, 10);
    EXPECT_NEAR(panelColour.B, 48, 12);

    const auto rows = Room.Children("SpectatorsPanel/Box/Container");
    // Asserted before the boxes are used, because the checks below index the first row directly.
    ASSERT_EQ(rows.size(), 3u) << "two spectators and the button row";
    std::vector<Box> boxes;
    for (auto* row : rows) boxes.push_back(boxOf(*row));
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(inside(boxes[i], panel)) << i;
        if (i > 0) {
            // As y grows upwards, a row that lies lower has its top edge, Y1, at or below the
            // bottom edge, Y0, of the row before it.
            EXPECT_LE(boxes[i].Y1, boxes[i - 1].Y0 + 0.5f) << "row " << i << " lies under the one before";
        }
    }
    // Sampled 6 units in from the left edge at half the row's height, so the pixel belongs to the
    // row's own background.
    const auto rowColour = at(boxes[0].X0 + 6, (boxes[0].Y0 + boxes[0].Y1) * 0.5f);
    EXPECT_NEAR(rowColour.R, 71, 12);
    EXPECT_NEAR(rowColour.B, 117, 14);
    const Box kick = boxOf(*Platform::UiTreeQuery::FindByName(*rows[0], "KickButton"));
    EXPECT_TRUE(inside(kick, boxes[0]));
    // Taken 4 units above the button's lower edge, off the middle where a label would sit.
    const auto red = at((kick.X0 + kick.X1) * 0.5f, kick.Y0 + 4);
    // Red is compared with blue in the same pixel and not with a fixed value, so the check is
    // about the hue: at least 61 more red than blue, unlike the bluish row around it.
    EXPECT_GT(red.R, red.B + 60);
    // The bar across the top keeps to the screen.
    EXPECT_TRUE(inside(boxOf(Room.Get("StateBar")), screen));
}

}  // namespace
}  // namespace VMR::Tests::LobbySceneTesting

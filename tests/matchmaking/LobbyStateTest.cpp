/*
 * Checks the lobby state held by LobbyService and how LobbyApplier turns server messages into
 * changes of it, without views or a running loop. LobbyStateTest calls the service directly and
 * reads back its code, role, seats, options and spectators. LobbyApplierTest inherits that service
 * and passes messages to the applier, with small subclasses in place of the bootstrap, the facade
 * and the popups. Each table case sets a whole lobby first, so cases do not build on one another.
 * Log lines are captured too, because for some messages a log line is the only result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/models/protocol/DuelLobby.h"
#include "duel/client/models/protocol/lobby/CloseLobby.h"
#include "duel/client/models/protocol/lobby/CustomOptionsUpdateLobby.h"
#include "duel/client/models/protocol/lobby/DeckSelectionLobby.h"
#include "duel/client/models/protocol/lobby/LeaveLobby.h"
#include "duel/client/models/protocol/lobby/SpectatorsListUpdateLobby.h"
#include "duel/client/models/protocol/lobby/JoinLobby.h"
#include "duel/client/models/protocol/lobby/ReadyUpdateLobby.h"
#include "duel/client/models/protocol/lobby/SpectatorExpulsionLobby.h"
#include "matchmaking/lobby/LobbyApplier.h"
#include "matchmaking/lobby/LobbyService.h"
#include "overlays/popup/PopupService.h"
#include "platform/app/Application.h"

using namespace VMR;
using Core::Scenes::Transition::Lobby::LobbyApplier;
using Core::Scenes::Transition::Lobby::LobbyService;
using Core::Services::Duel::LobbyRole;
using namespace Core::Services::Duel::Models::Protocol::Entities;
namespace Protocol = Core::Services::Duel::Models::Protocol;

namespace {

// The name is derived from the id, so "h" is called "name-h". Seats have no deck and are not ready
// unless asked for.
std::shared_ptr<const DuelLobbyParticipant> Seat(const std::string& id, bool ready = false) {
    return std::make_shared<const DuelLobbyParticipant>(id, "name-" + id, "avatar", "frame", 3, nullptr, ready, nullptr);
}

// Options come last here but second in the state's constructor, so most tests can leave them out.
// Left out they are null, and Set then fills in the defaults. Without a spectator argument the
// state carries no list at all, which is not the same as an empty one.
DuelLobbyState Lobby(std::string code, std::shared_ptr<const DuelLobbyParticipant> host,
                     std::shared_ptr<const DuelLobbyParticipant> joiner, DuelLobbyState::SpectatorList spectators = std::nullopt,
                     std::shared_ptr<const DuelCustomOptions> options = nullptr) {
    return DuelLobbyState(std::move(code), std::move(options), std::move(host), std::move(joiner), std::move(spectators));
}

// An empty seat becomes "none", so seats can be compared as plain strings in the tables.
std::string IdOf(const LobbyService::Participant& participant) { return participant ? participant->ProfileId : "none"; }

class LobbyStateTest : public ::testing::Test {
protected:
    LobbyStateTest() { Lobbies.Initialize(); }
    ~LobbyStateTest() override { Lobbies.Dispose(); }

    // Declared before Lobbies, so it is in place before the service is built and is destroyed
    // after it.
    Tests::LogCapture Log;
    LobbyService Lobbies;
};

TEST_F(LobbyStateTest, TheLocalSeatFollowsTheRole) {
    struct Case {
        const char* Name;
        LobbyRole Role;
        const char* Player;
        const char* Opponent;
    };
    for (const Case& c : std::vector<Case>{{"host", LobbyRole::Host, "h", "j"},
                                           {"joiner", LobbyRole::Joiner, "j", "h"},
                                           {"spectator watches from the host's side", LobbyRole::Spectator, "h", "j"}}) {
        Lobbies.Set(Lobby("123456", Seat("h"), Seat("j")), c.Role);
        std::string seen;
        // Subscribing delivers the current value at once, so seen is filled before the next line.
        // The callback holds seen by reference, so the subscription is disposed before seen goes
        // out of scope.
        auto sub = Lobbies.Player().Subscribe([&](const LobbyService::ParticipantPtr& p) { seen = IdOf(p); });
        EXPECT_EQ(seen, c.Player) << c.Name;
        EXPECT_EQ(IdOf(Lobbies.OpponentValue()), c.Opponent) << c.Name;
        sub.Dispose();
    }
}

TEST_F(LobbyStateTest, SetCopiesTheCodeAndGivesDefaultOptionsWhileKeepingTheSpectatorMaximum) {
    // The clipboard belongs to the application and outlives a test, so it is reset to make sure
    // that the code found below was put there by Set.
    Platform::Application::SetClipboard("");
    Lobbies.Set(Lobby("  ", nullptr, nullptr), LobbyRole::Host);
    EXPECT_FALSE(Lobbies.IsInLobby()) << "a code of spaces is no lobby";

    // Puts a maximum of 8 in place with no spectators. The Set that follows brings one spectator,
    // which changes the count to 1 and leaves the 8 alone.
    Lobbies.SetSpectators({}, 8);
    Lobbies.Set(Lobby("654321", Seat("h"), nullptr, std::vector<DuelSpectator>{{"Ann", "s1"}}), LobbyRole::Host);
    EXPECT_TRUE(Lobbies.IsInLobby());
    EXPECT_EQ(Platform::Application::Clipboard(), "654321");
    ASSERT_NE(Lobbies.CustomOptions().Value(), nullptr);
    // The lobby was set with null options, so all of these are the defaults, with nobody chosen to
    // start.
    const auto& options = *Lobbies.CustomOptions().Value();
    EXPECT_EQ(options.TurnTimeLimit, 40);
    EXPECT_EQ(options.StartingHealth, 10000);
    EXPECT_EQ(options.StartingPlayablePower, 1000);
    EXPECT_EQ(options.PlayablePowerEarnedEachTurn, 500);
    EXPECT_EQ(options.MaximumPlayablePower, 1200);
    EXPECT_FALSE(options.HostStarts.has_value());
    EXPECT_EQ(Lobbies.Spectators().Count(), 1u);
    EXPECT_EQ(Lobbies.SpectatorsCountMax(), 8) << "only a spectator list message sets the maximum";

    Lobbies.Clear();
    Lobbies.Set(Lobby("654321", Seat("h"), nullptr, std::vector<DuelSpectator>{{"Ann", "s1"}}), LobbyRole::Host);
    EXPECT_EQ(Lobbies.SpectatorsCountMax(), 0) << "cleared, and a stored lobby's spectators do not set it";
}

// Fixes the order inside Set: the role is stored before the code is published, and the seats are
// replaced after it. A subscriber to the code may therefore rely on LocalRole, but must not expect
// the new players yet.
TEST_F(LobbyStateTest, ACodeSubscriberSeesTheNewRoleAndValuesButTheOldSeats) {
    Lobbies.Set(Lobby("111111", Seat("old-host"), nullptr), LobbyRole::Host);
    std::vector<std::string> seen;
    auto sub = Lobbies.Code().Subscribe([&](const std::string& code) {
        seen.push_back(code + ":" + std::to_string(static_cast<int>(Lobbies.LocalRole())) + ":" + IdOf(Lobbies.Host().Value()));
    });
    Lobbies.Set(Lobby("222222", Seat("new-host"), nullptr), LobbyRole::Spectator);
    // The first entry is the replay on subscribing, with role 0 for the host. The second has the
    // new code and role 2 for the spectator, but still the old host.
    EXPECT_EQ(seen, (std::vector<std::string>{"111111:0:old-host", "222222:2:old-host"}));
    sub.Dispose();
}

TEST_F(LobbyStateTest, ClearEmptiesEverySeatAndMakesTheRoleSpectator) {
    Lobbies.Set(Lobby("123456", Seat("h"), Seat("j"), std::vector<DuelSpectator>{{"Ann", "s1"}}), LobbyRole::Joiner);
    Lobbies.Clear();
    EXPECT_FALSE(Lobbies.IsInLobby());
    EXPECT_EQ(Lobbies.LocalRole(), LobbyRole::Spectator);
    // A spectator watches from the host's side, so with the role now Spectator a null player means
    // an empty host seat and a null opponent an empty joiner seat.
    EXPECT_EQ(Lobbies.PlayerValue(), nullptr);
    EXPECT_EQ(Lobbies.OpponentValue(), nullptr);
    EXPECT_EQ(Lobbies.CustomOptions().Value(), nullptr);
    EXPECT_EQ(Lobbies.CustomOptionsAvailableValues(), nullptr);
    EXPECT_EQ(Lobbies.Spectators().Count(), 0u);
}

TEST_F(LobbyStateTest, ReadyFlagsChangeTheMatchingSeatByANewRecord) {
    struct Case {
        const char* Name;
        const char* HostId;
        const char* JoinerId;
        const char* Target;
        bool HostReady;
        bool JoinerReady;
        bool LogsError;
    };
    // The host's seat is compared first and ends the search, so an id on both seats marks only the
    // host. An unknown id changes neither seat and is logged as an error.
    for (const Case& c : std::vector<Case>{{"the host", "h", "j", "h", true, false, false},
                                           {"the joiner", "h", "j", "j", false, true, false},
                                           {"an id on both seats is the host's", "same", "same", "same", true, false, false},
                                           {"an unknown player", "h", "j", "x", false, false, true}}) {
        Lobbies.Set(Lobby("123456", Seat(c.HostId), Seat(c.JoinerId)), LobbyRole::Host);
        // The capture runs through all cases, so earlier lines are dropped to count only this
        // call's errors.
        Log.Lines.clear();
        Lobbies.SetReady(c.Target, true);
        EXPECT_EQ(Lobbies.Host().Value()->IsReady, c.HostReady) << c.Name;
        EXPECT_EQ(Lobbies.Joiner().Value()->IsReady, c.JoinerReady) << c.Name;
        const auto errors = Log.LinesAt(Platform::LogLevel::Error);
        EXPECT_EQ(!errors.empty(), c.LogsError) << c.Name;
        if (c.LogsError) {
            // An ASSERT, because front() on an empty list is undefined.
            ASSERT_FALSE(errors.empty());
            EXPECT_NE(errors.front().find("NewLobbyService"), std::string::npos);
            EXPECT_NE(errors.front().find("Cannot set lobby ready state (isReady:True) of unknown player x"), std::string::npos);
        }
    }

    Lobbies.Set(Lobby("123456", Seat("h"), Seat("j")), LobbyRole::Host);
    int published = 0;
    auto sub = Lobbies.Host().Subscribe([&](const LobbyService::Participant&) { ++published; });
    Lobbies.SetReady("h", true);
    Lobbies.SetReady("h", true);
    // Participants are const, so a flag changes by putting a new record in the seat. The second
    // call leaves the flag as it was and still publishes: one replay and two records make 3.
    EXPECT_EQ(published, 3) << "the replay, then one new record per message";
    sub.Dispose();
}

// With the role Joiner the flag goes to the joiner's seat and the host's stays as it was.
TEST_F(LobbyStateTest, ThePlayersOwnReadyFlagGoesToItsSeatOrNowhere) {
    Lobbies.Set(Lobby("123456", Seat("h"), Seat("j")), LobbyRole::Joiner);
    Lobbies.SetPlayerReady(true);
    EXPECT_TRUE(Lobbies.Joiner().Value()->IsReady);
    EXPECT_FALSE(Lobbies.Host().Value()->IsReady);

    // The role says joiner but the seat is empty. The call must do nothing here, neither fail nor
    // make up a participant.
    Lobbies.Set(Lobby("123456", Seat("h"), nullptr), LobbyRole::Joiner);
    Lobbies.SetPlayerReady(true);
    EXPECT_EQ(Lobbies.Joiner().Value(), nullptr);
}

// The bootstrap's leave, as the applier asks for it.
class LeavingBootstrap final : public Core::Services::Duel::DuelBootstrapService {
public:
    explicit LeavingBootstrap(LobbyService& lobby) : _lobby(lobby) {}
    // Whether the lobby is still there is noted before Clear empties it. The clearing matters to
    // the tests: it lets a popup shown afterwards be told from one shown before.
    void LeaveLobby(bool unloadScenes) override {
        Leaves.push_back(unloadScenes);
        LobbyWasInPlace = _lobby.IsInLobby();
        _lobby.Clear();
    }
    std::vector<bool> Leaves;
    bool LobbyWasInPlace = false;

private:
    LobbyService& _lobby;
};

// Adds nothing to DuelFacade; the applier's constructor needs one.
class SilentFacade final : public Core::Services::Duel::DuelFacade {};

// The recording is done by the subscription in the fixture below, not by this class.
class RecordedPopups final : public Core::Scenes::Context::Popup::PopupService {};

class LobbyApplierTest : public LobbyStateTest {
protected:
    // Each popup request is stored as the lobby's state at that moment, so a test can check
    // afterwards whether leaving came before the popup.
    LobbyApplierTest() {
        Popups.ShowEvent().Subscribe([this](const Core::Scenes::Context::Popup::PopupService::Request&) {
            Shown.push_back(Lobbies.IsInLobby() ? "in lobby" : "left");
        });
    }

    // Calls the applier's handler directly, so the tests check the result on the very next line.
    void Apply(std::shared_ptr<const Protocol::DuelLobby> message) { Applier.OnLobbyReceived(message); }

    // The applier takes the three objects above it, so it has to be declared after them. Lobbies
    // is part of the base class and already exists by then.
    LeavingBootstrap Bootstrap{Lobbies};
    SilentFacade Facade;
    RecordedPopups Popups;
    LobbyApplier Applier{Lobbies, Facade, Bootstrap, Popups};
    std::vector<std::string> Shown;
};

TEST_F(LobbyApplierTest, AJoinerArrivesNotReadyAndWithoutDeckWhateverTheMessageCarries) {
    // The joiner's seat starts empty, so the participant found later can only come from the
    // message.
    Lobbies.Set(Lobby("123456", Seat("h"), nullptr), LobbyRole::Host);
    auto join = std::make_shared<const Protocol::Lobby::JoinLobby>("j", "Joe", "a", "f", 5, nullptr,
                                                                   Core::Services::Duel::MessageSource::WebSocket);
    Apply(std::make_shared<const Protocol::DuelLobby>(join));
    ASSERT_NE(Lobbies.Joiner().Value(), nullptr);
    EXPECT_EQ(Lobbies.Joiner().Value()->Username, "Joe");
    EXPECT_FALSE(Lobbies.Joiner().Value()->IsReady);
    EXPECT_EQ(Lobbies.Joiner().Value()->Deck, nullptr);
}

TEST_F(LobbyApplierTest, TheServersEndOfTheLobbyLeavesFirstThenShowsItsPopup) {
    struct Case {
        const char* Name;
        std::shared_ptr<const Protocol::DuelLobby> Message;
    };
    const auto source = Core::Services::Duel::MessageSource::WebSocket;
    using Reason = DTO::TcgCommon::SpectatorUpdateListReason;
    // A kick and a ban are the same message type with different reasons, and both must end like a
    // closed lobby.
    for (const Case& c :
         std::vector<Case>{{"closed", std::make_shared<const Protocol::DuelLobby>(std::make_shared<const Protocol::Lobby::CloseLobby>(source))},
                           {"kicked", std::make_shared<const Protocol::DuelLobby>(
                                          std::make_shared<const Protocol::Lobby::SpectatorExpulsionLobby>(Reason::KICK, source))},
                           {"banned", std::make_shared<const Protocol::DuelLobby>(
                                          std::make_shared<const Protocol::Lobby::SpectatorExpulsionLobby>(Reason::BAN, source))}}) {
        Lobbies.Set(Lobby("123456", Seat("h"), nullptr), LobbyRole::Spectator);
        // Leaves and Shown are emptied so that each case counts its own calls. LobbyWasInPlace
        // needs no reset, since every leave overwrites it.
        Bootstrap.Leaves.clear();
        Shown.clear();
        Apply(c.Message);
        // One entry means a single leave, and true is the flag for unloading the scenes.
        EXPECT_EQ(Bootstrap.Leaves, std::vector<bool>{true}) << c.Name << ": both overlays removed";
        EXPECT_TRUE(Bootstrap.LobbyWasInPlace) << c.Name;
        // The leave clears the lobby, so "left" proves that the popup came second; the other order
        // would give "in lobby". A second popup would add an entry and fail as well.
        EXPECT_EQ(Shown, std::vector<std::string>{"left"}) << c.Name;
    }
}

TEST_F(LobbyApplierTest, EachMessageChangesOnlyWhatItCarries) {
    const auto source = Core::Services::Duel::MessageSource::WebSocket;
    using Protocol::DuelLobby;
    namespace L = Protocol::Lobby;
    // The turn time of 60 differs from the default of 40, which is how the options case is
    // recognised.
    const auto options = std::make_shared<const DuelCustomOptions>(true, 60, 5000, 1000, 500, 1200);
    struct Case {
        const char* Name;
        std::shared_ptr<const DuelLobby> Message;
        const char* Joiner;
        bool HostReady;
        int32_t TurnTime;
        size_t Spectators;
        bool Logged;
    };
    // Every case starts from the same lobby: joiner j, host not ready, a turn time of 40 and one
    // spectator. Each line repeats these values except for what its message changes. The spectator
    // list replaces the old one, so Cid goes and the count is 2, not 3.
    for (const Case& c : std::vector<Case>{
             {"the joiner leaves", std::make_shared<const DuelLobby>(std::make_shared<const L::LeaveLobby>(source)), "none", false, 40, 1,
              false},
             {"options", std::make_shared<const DuelLobby>(std::make_shared<const L::CustomOptionsUpdateLobby>(options, source)), "j",
              false, 60, 1, false},
             {"ready", std::make_shared<const DuelLobby>(std::make_shared<const L::ReadyUpdateLobby>("h", true, source)), "j", true, 40,
              1, false},
             {"spectators",
              std::make_shared<const DuelLobby>(std::make_shared<const L::SpectatorsListUpdateLobby>(
                  2, 8, DTO::TcgCommon::SpectatorUpdateListReason::JOIN,
                  std::vector<DuelSpectator>{{"Ann", "s1"}, {"Bob", "s2"}}, source)),
              "j", false, 40, 2, false},
             {"a deck choice only logs",
              std::make_shared<const DuelLobby>(std::make_shared<const L::DeckSelectionLobby>("j", 900, "back", std::nullopt, source)),
              "j", false, 40, 1, true},
         }) {
        Lobbies.Set(Lobby("123456", Seat("h"), Seat("j"), std::vector<DuelSpectator>{{"Cid", "s0"}}), LobbyRole::Host);
        Log.Lines.clear();
        Apply(c.Message);
        EXPECT_EQ(IdOf(Lobbies.Joiner().Value()), c.Joiner) << c.Name;
        EXPECT_EQ(Lobbies.Host().Value()->IsReady, c.HostReady) << c.Name;
        EXPECT_EQ(Lobbies.CustomOptions().Value()->TurnTimeLimit, c.TurnTime) << c.Name;
        EXPECT_EQ(Lobbies.Spectators().Count(), c.Spectators) << c.Name;
        // Looks for the message in any of the info lines, so other info logging does not disturb
        // the check.
        bool logged = false;
        for (const auto& line : Log.LinesAt(Platform::LogLevel::Info))
            logged = logged || line.find("Lobby event of type PLAYER_SELECTED_DECK is not implemented!") != std::string::npos;
        EXPECT_EQ(logged, c.Logged) << c.Name;
        // Leaves is not emptied between the cases, so this also covers the ones before: none of
        // these messages may take the player out of the lobby.
        EXPECT_TRUE(Bootstrap.Leaves.empty()) << c.Name;
    }
}

}  // namespace

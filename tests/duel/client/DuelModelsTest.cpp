/*
 * Checks the client's duel models by themselves, built straight from wire records, plain values or
 * JSON text with no mapper or loop between. Missing wire fields have to end as defaults, absent
 * values or null pointers, and the input that cannot be used is answered with a flag or an error
 * line rather than an exception. Tests that expect a log line create their LogCapture before the
 * model, because the constructor is what logs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "duel/client/DuelRole.h"
#include "duel/client/LobbyRole.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/extensions/DuelDtoExtensions.h"
#include "duel/client/models/protocol/DuelLobby.h"
#include "duel/client/models/protocol/DuelStep.h"
#include "duel/client/models/protocol/DuelSupplement.h"
#include "duel/client/models/protocol/entities/DuelLobbyState.h"
#include "duel/client/models/reconnection/DuelReconnectionData.h"

using namespace VMR;
using namespace VMR::Core::Services::Duel;
using namespace VMR::Core::Services::Duel::Models::Protocol;
using Core::Services::Duel::Models::Extensions::DuelDtoExtensions;
using Core::Services::Duel::Models::Reconnection::DuelReconnectionData;
using Coordinates = Core::Scenes::Main::Play::Utils::Grid::Coordinates;
using PlayRuneInputModel = Core::Scenes::Main::Play::Branches::Helpers::RuneInput::PlayRuneInputModel;

namespace {

// Compares level and whole line, so a change to the prefix or the ending of a message fails the
// test.
bool HasLine(const Tests::LogCapture& logs, Platform::LogLevel level, const std::string& line) {
    for (const auto& [l, text] : logs.Lines)
        if (l == level && text == line) return true;
    return false;
}

}  // namespace

// A value-initialised enumeration is zero, so these checks tie zero to WebSocket, Player and Host.
// Putting another member in front of one of them would change what an unset value means.
TEST(DuelRolesTest, DefaultOfEachEnumerationIsItsFirstMember) {
    EXPECT_EQ(MessageSource{}, MessageSource::WebSocket);
    EXPECT_EQ(DuelRole{}, DuelRole::Player);
    EXPECT_EQ(LobbyRole{}, LobbyRole::Host);
}

TEST(ResultStepTest, ShouldBeDisplayedOnlyWithSomethingToShow) {
    // The PvE model has no rating, rank, chest or rewards here and fills them with zero, null or
    // absent. Experience then decides alone: 0 hides the result, 15 shows it.
    DTO::TcgGame::FResultPveStep pve;
    pve.LevelExpGain = 0;
    const Steps::ResultStep pveNothing(pve, MessageSource::WebSocket);
    EXPECT_FALSE(pveNothing.IsRanked);
    EXPECT_EQ(pveNothing.MmrGain, 0);
    EXPECT_EQ(pveNothing.Rank, nullptr);
    EXPECT_FALSE(pveNothing.ChestTypeGain);
    EXPECT_FALSE(pveNothing.Rewarded);
    EXPECT_FALSE(pveNothing.ShouldBeDisplayed());
    pve.LevelExpGain = 15;
    EXPECT_TRUE(Steps::ResultStep(pve, MessageSource::WebSocket).ShouldBeDisplayed());

    struct Case {
        const char* Name;
        int32_t ExpGain;
        int32_t MmrGain;
        std::optional<std::string> Chest;
        // -1 leaves the reward list out of the record, 0 gives an empty list and 1 a list with one
        // default reward.
        int Rewards;
        bool Displayed;
    };
    // A rating change of -12 still counts as something to show, so the condition is "not zero"
    // rather than "greater than zero". A chest name made of blanks counts as no chest.
    const std::vector<Case> cases = {
        {"nothing", 0, 0, std::nullopt, -1, false},
        {"rating loss only", 0, -12, std::nullopt, -1, true},
        {"blank chest and empty rewards", 0, 0, "  ", 0, false},
        {"a chest", 0, 0, "CHEST_GOLD", 0, true},
        {"one reward", 0, 0, std::nullopt, 1, true},
        {"experience", 3, 0, std::nullopt, -1, true},
    };
    for (const auto& c : cases) {
        DTO::TcgGame::FResultPvpStep pvp;
        pvp.LevelExpGain = c.ExpGain;
        pvp.MmrGain = c.MmrGain;
        pvp.ChestTypeGain = c.Chest;
        if (c.Rewards >= 0) pvp.Rewarded = std::vector<DTO::TcgGame::FGrantedReward>(static_cast<size_t>(c.Rewards));
        EXPECT_EQ(Steps::ResultStep(pvp, MessageSource::GraphQL).ShouldBeDisplayed(), c.Displayed) << c.Name;
    }
}

TEST(DuelParticipantTest, EmptyEmoteListIsAbsentAndMissingBlastsAreLogged) {
    Tests::LogCapture logs;
    DTO::TcgGame::FInitializeStepPlayer record;
    record.Username = "Kaelith";
    // Present but empty, which the model turns into an absent list. SpecialAttackLevels stays
    // unset, and that costs an error line but not the participant, which is still built.
    record.EmoteIds = std::vector<std::string>{};
    const Entities::DuelParticipant participant(record);
    EXPECT_FALSE(participant.EmoteIds);
    EXPECT_TRUE(participant.CanDiscard);
    EXPECT_FALSE(participant.SpecialAttacks);
    EXPECT_TRUE(HasLine(logs, Platform::LogLevel::Error,
                        "DuelParticipant | Received a null SpecialAttack list for player Kaelith"));

    record.EmoteIds = std::vector<std::string>{"e1"};
    // The values are positional: the first is read back as Name, the third, 300, as Cost and the
    // fifth, 3, as InitialUsesMax. Reordering the record's integer fields would still compile and
    // change what they mean.
    record.SpecialAttackLevels = std::vector<DTO::TcgGame::FSpecialAttackLevel>{{DTO::TcgCommon::SpecialAttack::SA_HACK, 2, 300, 1, 3}};
    const Entities::DuelParticipant full(record);
    ASSERT_TRUE(full.EmoteIds);
    EXPECT_EQ(*full.EmoteIds, std::vector<std::string>{"e1"});
    ASSERT_TRUE(full.SpecialAttacks);
    ASSERT_EQ(full.SpecialAttacks->size(), 1u);
    EXPECT_EQ((*full.SpecialAttacks)[0].Name, DTO::TcgCommon::SpecialAttack::SA_HACK);
    EXPECT_EQ((*full.SpecialAttacks)[0].Cost, 300);
    EXPECT_EQ((*full.SpecialAttacks)[0].InitialUsesMax, 3);
}

TEST(DuelCustomOptionsTest, DefaultHoldsTheSharedValuesAndALobbyWithoutOptionsRefersToIt) {
    const auto& options = Entities::DuelCustomOptions::Default();
    EXPECT_FALSE(options->HostStarts);
    EXPECT_EQ(options->TurnTimeLimit, 40);
    EXPECT_EQ(options->StartingHealth, 10000);
    EXPECT_EQ(options->StartingPlayablePower, 1000);
    EXPECT_EQ(options->PlayablePowerEarnedEachTurn, 500);
    EXPECT_EQ(options->MaximumPlayablePower, 1200);

    DTO::TcgGame::FLobby record;
    // With no options in the record the lobby takes the shared default, while the available values
    // stay null and the spectators absent.
    record.Code = "ABCD";
    const Entities::DuelLobbyState lobby(record);
    EXPECT_EQ(lobby.CustomOptions, Entities::DuelCustomOptions::Default());
    EXPECT_EQ(lobby.CustomOptionsAvailableValues, nullptr);
    EXPECT_FALSE(lobby.Spectators);
}

TEST(DuelLobbyStateTest, DefaultSpectatedProfileIdPrefersHostThenJoiner) {
    DTO::TcgGame::FLobbyPlayer host;
    host.ProfileId = "prf-host";
    DTO::TcgGame::FLobbyPlayer joiner;
    joiner.ProfileId = "prf-joiner";
    struct Case {
        bool Host;
        bool Joiner;
        const char* Expected;
    };
    // All four combinations of the two seats: the joiner counts only when there is no host, and an
    // empty string stands for nobody.
    for (const Case& c : {Case{false, false, ""}, Case{false, true, "prf-joiner"}, Case{true, true, "prf-host"},
                          Case{true, false, "prf-host"}}) {
        DTO::TcgGame::FLobby record;
        if (c.Host) record.Host = host;
        if (c.Joiner) record.Joiner = joiner;
        EXPECT_EQ(Entities::DuelLobbyState(record).GetDefaultSpectatedProfileId(), c.Expected);
    }
}

TEST(DuelLobbyParticipantTest, CopiesChangeOneAspectAndLeaveTheOriginal) {
    auto deck = std::make_shared<const Entities::DuelLobbyDeck>(900, "back-1", std::nullopt);
    const Entities::DuelLobbyParticipant original("prf-1", "Kaelith", "a", "f", 4, nullptr, false, deck);
    // Returns a new participant and leaves the original as it was. The copy shares the deck by
    // pointer, which is harmless because the deck is const.
    const auto ready = original.WithIsReady(true);
    EXPECT_TRUE(ready->IsReady);
    EXPECT_EQ(ready->Deck, deck);
    EXPECT_FALSE(original.IsReady);

    auto other = std::make_shared<const Entities::DuelLobbyDeck>(100, "back-2", std::nullopt);
    // Copied from ready and not from original, so IsReady has to stay true through the change of
    // deck.
    const auto redecked = ready->WithDeck(other);
    EXPECT_TRUE(redecked->IsReady);
    EXPECT_EQ(redecked->Deck, other);
    EXPECT_EQ(ready->Deck, deck);
}

TEST(DuelEnvelopeTest, EachPayloadFillsExactlyItsSlotAndGivesItsSource) {
    DTO::TcgGame::FEndStep end;
    // The envelope is given neither type nor source and takes both from its payload. The accessors
    // of other kinds return null, so a reader has to test the pointer or the Type before using
    // one.
    const DuelStep step(std::make_shared<const Steps::EndStep>(end, MessageSource::Spectator));
    EXPECT_EQ(step.Type, DTO::TcgGame::StepTypes::END);
    EXPECT_EQ(step.Source, MessageSource::Spectator);
    EXPECT_NE(step.End(), nullptr);
    EXPECT_EQ(step.Initialize(), nullptr);
    EXPECT_EQ(step.Result(), nullptr);

    const DuelSupplement emote(std::make_shared<const Supplements::EmoteSupplement>("wave", true, MessageSource::Mock));
    EXPECT_EQ(emote.Type, DTO::TcgGame::SupplementTypes::EMOTE);
    EXPECT_EQ(emote.Source, MessageSource::Mock);
    EXPECT_EQ(emote.CapturePreview(), nullptr);

    const DuelLobby leave(std::make_shared<const Lobby::LeaveLobby>(MessageSource::Reconnection));
    EXPECT_EQ(leave.Type, DTO::TcgGame::LobbyTypes::PLAYER_LEFT);
    EXPECT_EQ(leave.Source, MessageSource::Reconnection);
    EXPECT_NE(leave.Leave(), nullptr);
    EXPECT_EQ(leave.Close(), nullptr);
    EXPECT_EQ(leave.Join(), nullptr);
}

TEST(DuelReconnectionDataTest, AddPlayerAnswersEveryInputWithoutRaising) {
    Tests::LogCapture logs;
    struct Case {
        const char* Name;
        const char* Id;
        const char* Json;
        bool Added;
    };
    // The text null is valid JSON and is still refused, as is an object in place of a list. An
    // empty list is accepted, but a blank id is refused even with one.
    const std::vector<Case> cases = {
        {"null text", "prf-1", "null", false},
        {"empty list", "prf-1", "[]", true},
        {"blanks", "prf-1", "  ", false},
        {"not JSON", "prf-1", "[{\"type\":", false},
        {"an object, not a list", "prf-1", "{\"type\":\"STEP\"}", false},
        {"blank id", "  ", "[]", false},
    };
    for (const auto& c : cases) {
        // New data for each case, since a player accepted earlier would keep IsValid true for a
        // refused input.
        DuelReconnectionData data;
        EXPECT_EQ(data.AddPlayer(c.Id, c.Json), c.Added) << c.Name;
        EXPECT_EQ(data.IsValid(), c.Added) << c.Name;
    }
    DuelReconnectionData empty;
    ASSERT_TRUE(empty.AddPlayer("prf-1", "[]"));
    // Validity has two levels: the data counts as valid once a player was added, while the player
    // needs something to replay. The empty list passes the first and fails the second.
    EXPECT_FALSE(empty.Players().at("prf-1").IsValid());
}

TEST(DuelReconnectionDataTest, SplitsByTypeDropsLobbyProbeAndNullEntriesAndKeepsTheLaterEntry) {
    // Of the eight entries four remain: step 0, actions 2 and 5, and supplement 4. They keep their
    // own numbering, so the gaps left by the dropped ones stay visible.
    const std::string stream =
        R"([null,{"type":"STEP","numbering":0,"step":{"type":"INIT"}},{"type":"PROBE","numbering":1},)"
        R"({"type":"ACTION","numbering":2,"actions":[]},{"type":"LOBBY","numbering":3},null,)"
        R"({"type":"SUPPLEMENT","numbering":4},{"type":"ACTION","numbering":5,"actions":[]}])";
    DuelReconnectionData data;
    // These streams hold nothing to replay, so they are accepted but leave a player that is not
    // valid. The same id is used again for the full stream below, which replaces the entry, so
    // Players ends with one.
    for (const char* nothing : {R"([{"type":"LOBBY","numbering":9},{"type":"PROBE","numbering":8}])", "[null]", "[null, null]"}) {
        ASSERT_TRUE(data.AddPlayer("prf-1", nothing)) << nothing;
        EXPECT_FALSE(data.Players().at("prf-1").IsValid()) << nothing;
    }
    ASSERT_TRUE(data.AddPlayer("prf-1", stream));
    ASSERT_EQ(data.Players().size(), 1u);
    EXPECT_EQ(data.Role(), DuelRole::Player);
    const auto& player = data.Players().at("prf-1");
    ASSERT_TRUE(player.Steps && player.Actions && player.Supplements);
    EXPECT_EQ(player.Steps->size(), 1u);
    ASSERT_EQ(player.Actions->size(), 2u);
    EXPECT_EQ((*player.Actions)[0].Numbering, 2);
    EXPECT_EQ((*player.Actions)[1].Numbering, 5);
    EXPECT_EQ((*player.Supplements)[0].Numbering, 4);

    // The role follows the number of streams: one gives Player, two give Spectator, and so does
    // data without any player.
    ASSERT_TRUE(data.AddPlayer("prf-2", "[]"));
    EXPECT_EQ(data.Role(), DuelRole::Spectator);
    EXPECT_EQ(DuelReconnectionData().Role(), DuelRole::Spectator);
}

TEST(SpectatorEventsTest, UnparsableTextKeepsTheRawTextAndLogs) {
    Tests::LogCapture logs;
    // The raw text survives a failed parse, so RawEvents can be read even when ParsedEvents is
    // absent.
    const Lobby::SpectatorEvents bad("prf-1", "not json");
    EXPECT_EQ(bad.RawEvents, "not json");
    EXPECT_FALSE(bad.ParsedEvents);
    EXPECT_TRUE(HasLine(logs, Platform::LogLevel::Error, "SpectatorEvents | Failed to parse spectator events!"));
    const Lobby::SpectatorEvents good("prf-1", R"([{"type":"STEP","numbering":3}])");
    ASSERT_TRUE(good.ParsedEvents);
    EXPECT_EQ((*good.ParsedEvents)[0].Numbering, 3);
}

TEST(DuelDtoExtensionsTest, RuneInputKeepsOnlyTheChosenSlots) {
    // The cast selects the pointer overload, as ToDTO also takes an optional position. A null
    // model and one with neither rune chosen both give no input at all.
    EXPECT_FALSE(DuelDtoExtensions::ToDTO(static_cast<const PlayRuneInputModel*>(nullptr)));
    const PlayRuneInputModel none(std::nullopt, std::nullopt);
    EXPECT_FALSE(DuelDtoExtensions::ToDTO(&none));
    // The first argument is the mage rune's target, the second the overpowering rune's. With only
    // the second set, the input leaves out the mage rune, and (2, 3) arrives as X 2 and Y 3.
    const PlayRuneInputModel overpowering(std::nullopt, Coordinates(2, 3));
    const auto input = DuelDtoExtensions::ToDTO(&overpowering);
    ASSERT_TRUE(input);
    EXPECT_FALSE(input->MageRune);
    ASSERT_TRUE(input->OverpoweringRune && input->OverpoweringRune->TargetPosition);
    EXPECT_EQ(input->OverpoweringRune->TargetPosition->X, 2);
    EXPECT_EQ(input->OverpoweringRune->TargetPosition->Y, 3);
    const PlayRuneInputModel both(Coordinates(0, 1), Coordinates(3, 0));
    const auto two = DuelDtoExtensions::ToDTO(&both);
    ASSERT_TRUE(two && two->MageRune && two->OverpoweringRune);
    EXPECT_EQ(two->MageRune->TargetPosition->Y, 1);
    EXPECT_FALSE(DuelDtoExtensions::ToDTO(std::optional<Coordinates>{}));
    EXPECT_EQ(DuelDtoExtensions::ToDTO(std::optional<Coordinates>(Coordinates(1, 2)))->X, 1);
}

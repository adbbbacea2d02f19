#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DuelFacadeFixture.h"
#include "duel/client/DuelMockService.h"
#include "duel/client/PlayNetService.h"
#include "duel/client/models/protocol/DuelStep.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/client/models/protocol/steps/StartStep.h"
#include "platform/loop/TestLoop.h"
#include "utils/json/Json.h"

using namespace VMR;
using namespace VMR::Tests::DuelTesting;
using Core::Services::Duel::DuelMockService;
using Core::Services::Duel::PlayNetService;
using Core::Services::Duel::Models::Protocol::DuelStep;
using PlayCardModel = Core::Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel;
using namespace DTO::TcgGame;
using DTO::TcgCommon::ActionTypes;
using DTO::TcgCommon::CardElement;
using DTO::TcgCommon::SpecialAttack;

namespace {

// Listens to the service's error event for the whole test and collects each text in Published.
// gtest builds a fresh fixture for each test, so the list starts empty, but tests that loop over
// cases have to clear it themselves.
class PlayNetServiceTest : public NetworkFixture {
protected:
    PlayNetServiceTest() {
        _subscription = Net.MutationErrorEvent().Subscribe([this](const std::string& text) { Published.push_back(text); });
    }
    ~PlayNetServiceTest() override {
        // The handler captures this and writes to Published, so it is detached while the members
        // still exist. Net follows, before the base fixture gives up the network that Net was
        // built on.
        _subscription.Dispose();
        Net.Dispose();
    }

    // Dereferences _network during member initialization. The base class must therefore create the
    // network in its constructor; SetUp would be too late, because gtest calls it after
    // construction.
    PlayNetService Net{*_network};
    std::vector<std::string> Published;

private:
    Platform::Disposable _subscription;
};

}  // namespace

TEST_F(PlayNetServiceTest, EachCommandSendsItsMutationWithItsInputOrNoVariables) {
    struct Case {
        const char* Operation;
        std::function<Platform::Task<PlayNetService::Response>(PlayNetService&)> Send;
        // False for pause and resume, which take just a cancellation token.
        bool HasInput;
    };
    const std::vector<Case> cases = {
        {"DuelMulligan", [](PlayNetService& n) { return n.MulliganAsync({.DuelUuid = DUEL, .Validate = true}, {}); }, true},
        {"DuelPlayCard", [](PlayNetService& n) { return n.PlayCardAsync({.CardUuid = "card-1", .DuelUuid = DUEL}, {}); }, true},
        {"DuelDiscard", [](PlayNetService& n) { return n.DiscardAsync({.CardUuid = "card-1", .DuelUuid = DUEL}, {}); }, true},
        {"DuelUseSpecialAttack", [](PlayNetService& n) { return n.SpecialAttackAsync({.DuelUuid = DUEL, .Phase = 1}, {}); }, true},
        {"DuelSurrender", [](PlayNetService& n) { return n.SurrenderAsync({.DuelUuid = DUEL}, {}); }, true},
        {"DuelEndTurn", [](PlayNetService& n) { return n.EndTurnAsync({.DuelUuid = DUEL}, {}); }, true},
        {"DuelSendEmote", [](PlayNetService& n) { return n.EmoteAsync({.DuelUuid = DUEL, .EmoteId = "wave"}, {}); }, true},
        {"DuelPauseCurrentDuel", [](PlayNetService& n) { return n.PauseAsync({}); }, false},
        {"DuelResumeCurrentDuel", [](PlayNetService& n) { return n.ResumeAsync({}); }, false},
    };
    for (const auto& c : cases) {
        // The reply field is the operation name with a small first letter: 'D' - 'A' + 'a' gives
        // 'd', so DuelPlayCard is answered under duelPlayCard. The arithmetic holds only for names
        // that start with an ASCII capital.
        std::string field(c.Operation);
        field[0] = static_cast<char>(field[0] - 'A' + 'a');
        std::string json;
        // The numbering 9 is a marker: finding it again in the response shows that the message was
        // read from this operation's own field.
        ASSERT_TRUE(Core::Utils::JSON::TrySerialize(Action(9), json));
        _standin.Game().Answer(c.Operation, R"({"data":{")" + field + R"(":[)" + json + "]}}");
        const auto response = Await(c.Send(Net));
        ASSERT_TRUE(response.IsSuccess()) << c.Operation;
        // Fatal on purpose, since front() on an empty list below would be undefined behaviour.
        ASSERT_EQ(response.Data()->size(), 1u) << c.Operation;
        EXPECT_EQ(response.Data()->front().Numbering, 9) << c.Operation;
        const auto* request = _standin.Game().Last(c.Operation);
        ASSERT_NE(request, nullptr) << c.Operation;
        // Yields a null pointer when the variables are not a JSON object, which is why the checks
        // below test the pointer before using it.
        const auto* variables = request->Variables.if_object();
        EXPECT_EQ(variables != nullptr && variables->contains("input"), c.HasInput) << c.Operation;
        // A command without input may send null or an empty object; both count as no variables,
        // while a stray member of another name would fail here.
        if (!c.HasInput) {
            EXPECT_TRUE(request->Variables.is_null() || (variables && variables->empty())) << c.Operation;
        }
    }
    // Checked once after all nine commands, so a success that published anything in any row would
    // show.
    EXPECT_TRUE(Published.empty());
}

TEST_F(PlayNetServiceTest, OnlyFailedPlayDiscardBlastAndSurrenderPublishTheirNonBlankErrors) {
    struct Case {
        const char* Operation;
        std::function<Platform::Task<PlayNetService::Response>(PlayNetService&)> Send;
        // What the fixture's list must hold after the failure; empty for the commands that fail
        // without publishing.
        std::vector<std::string> Published;
    };
    // One real code, one empty text and one of blanks only. A publishing command must drop the
    // last two, so its row expects one entry and not three.
    const std::vector<std::string> codes = {"DUEL_NOT_ENOUGH_PLAYABLE_POWER", "", "  "};
    const std::vector<Case> cases = {
        {"DuelPlayCard", [](PlayNetService& n) { return n.PlayCardAsync({}, {}); }, {"DUEL_NOT_ENOUGH_PLAYABLE_POWER"}},
        {"DuelDiscard", [](PlayNetService& n) { return n.DiscardAsync({}, {}); }, {"DUEL_NOT_ENOUGH_PLAYABLE_POWER"}},
        {"DuelUseSpecialAttack", [](PlayNetService& n) { return n.SpecialAttackAsync({}, {}); }, {"DUEL_NOT_ENOUGH_PLAYABLE_POWER"}},
        {"DuelSurrender", [](PlayNetService& n) { return n.SurrenderAsync({}, {}); }, {"DUEL_NOT_ENOUGH_PLAYABLE_POWER"}},
        {"DuelEndTurn", [](PlayNetService& n) { return n.EndTurnAsync({}, {}); }, {}},
        {"DuelMulligan", [](PlayNetService& n) { return n.MulliganAsync({}, {}); }, {}},
        {"DuelSendEmote", [](PlayNetService& n) { return n.EmoteAsync({}, {}); }, {}},
    };
    for (const auto& c : cases) {
        // The list would otherwise keep the entries of earlier rows, and the second row would
        // already see two codes instead of one.
        Published.clear();
        _standin.Game().AnswerErrors(c.Operation, codes);
        const auto response = Await(c.Send(Net));
        // Holds for the commands that publish nothing as well: their caller still learns of the
        // failure through the response.
        EXPECT_EQ(response.Status(), NetworkResponseStatus::Failure) << c.Operation;
        EXPECT_EQ(Published, c.Published) << c.Operation;
    }
}

TEST_F(PlayNetServiceTest, ACancelledPlayPublishesNothingAndComesBackCancelled) {
    // The prepared reply is an error that a failed play does publish, as the table above shows, so
    // an empty list at the end is due to the cancellation and not to a harmless reply.
    _standin.Game().AnswerErrors("DuelPlayCard", {"DUEL_NOT_ENOUGH_PLAYABLE_POWER"});
    // Sixty frames keep the reply well behind the two frames stepped below, so the cancel reaches
    // a command that is still waiting.
    _standin.Game().DelayFrames("DuelPlayCard", 60);
    Platform::CancellationTokenSource source;
    auto task = Net.PlayCardAsync({.CardUuid = "card-1"}, source.Token());
    Loop().StepFrames(2);
    source.Cancel();
    const auto response = Await(task);
    EXPECT_EQ(response.Status(), NetworkResponseStatus::Canceled);
    EXPECT_TRUE(Published.empty());
}

namespace {

// Summarises an answer the way the duel scene would read it.
std::string Describe(const DuelMockService::Answer& answer) {
    // An empty answer and a failed one are different results: a card outside the start hand gives
    // "none", a surrender gives "failure". The empty case has to be tested first, because the next
    // line dereferences the answer.
    if (!answer) return "none";
    if (!answer->IsSuccess()) return "failure";
    std::string text;
    for (const auto& message : *answer->Data()) {
        // Each message starts as type#numbering, with @ and the duel id added only if one is set.
        // Expected strings such as "ACTION#0 ..." therefore also assert that the mock leaves the
        // duel id out. Nothing separates two messages, which is enough for the single-message
        // answers compared here.
        text += std::string(Core::Utils::Json::EnumToName(message.Type)) + "#" + std::to_string(message.Numbering);
        if (message.DuelUuid) text += "@" + *message.DuelUuid;
        if (message.Supplement && message.Supplement->Emote)
            text += " EMOTE " + message.Supplement->Emote->EmoteId.value_or("") +
                    (message.Supplement->Emote->IsYours ? " yours" : " theirs");
        // Messages without actions end here, after any emote text; the emote row, for instance,
        // stops at "SUPPLEMENT#0 EMOTE wave yours".
        if (!message.Actions) continue;
        for (const auto& action : *message.Actions) {
            // A missing initiator prints as "?", so it shows up as a mismatch and does not read an
            // empty optional.
            text += " " + std::string(Core::Utils::Json::EnumToName(action.Type)) + " by " + action.InitiatorProfileId.value_or("?");
            if (action.HandCardRemove) text += " " + action.HandCardRemove->CardUuid.value_or("");
            // Card and position are both needed for this part. If the mock left one out, the text
            // would lack its "at x,y cost n" and the comparison would fail.
            if (action.BoardCardInsert && action.BoardCardInsert->Card && action.BoardCardInsert->Position)
                text += " " + action.BoardCardInsert->Card->Uuid.value_or("") + " at " +
                        std::to_string(action.BoardCardInsert->Position->X) + "," +
                        std::to_string(action.BoardCardInsert->Position->Y) + " cost " +
                        std::to_string(action.BoardCardInsert->Card->Cost);
            if (action.FieldUpdate)
                text += " " + std::string(Core::Utils::Json::EnumToName(action.FieldUpdate->Element)) + " for " +
                        std::to_string(action.FieldUpdate->TurnLeft);
            // Reads "mine" only if both flags are set; a turn that is yours but not playable reads
            // "theirs".
            if (action.SwapTurn) text += action.SwapTurn->YourTurn && action.SwapTurn->AllowedToPlay ? " mine" : " theirs";
            if (const auto& blast = action.SpecialAttack) {
                text += " " + std::string(Core::Utils::Json::EnumToName(blast->Name)) + " level " + std::to_string(blast->Level) +
                        " phase " + std::to_string(blast->CurrentPhase);
                // The word "hack" appears only when the answer carries hack data, and a missing
                // opponent hand counts as 0. This separates "phase 1 hack 6" from the second
                // phase, which ends at "phase 0".
                if (blast->Hack) text += " hack " + std::to_string(blast->Hack->OpponentHand ? blast->Hack->OpponentHand->size() : 0);
                if (blast->FireBall && blast->FireBall->TargetPosition)
                    text += " fireball " + std::to_string(blast->FireBall->TargetPosition->X) + "," +
                            std::to_string(blast->FireBall->TargetPosition->Y);
            }
        }
    }
    return text;
}

// Puts a real DuelStatusService into a started duel and runs the mock on top of it. No command in
// the table passes a profile id, a card cost or a field element, so those parts of the answers
// rest on the steps set here.
class DuelMockServiceTest : public ::testing::Test {
protected:
    DuelMockServiceTest() {
        FInitializeStep init;
        init.DuelUuid = DUEL;
        // Player and Opponent are optionals, so each is created before its profile id is written
        // through it.
        init.Player.emplace();
        init.Player->ProfileId = LOCAL;
        init.Opponent.emplace();
        init.Opponent->ProfileId = OPPONENT;
        SetStep(std::make_shared<const DuelStep>(std::make_shared<const Core::Services::Duel::Models::Protocol::Steps::InitializeStep>(
            init, MessageSource::Mock)));
        std::vector<std::shared_ptr<PlayCardModel>> hand;
        // Gives card-0 to card-7 as battle cards; the two field cards after them differ only in
        // having an element or not, which decides between a field update and no answer.
        for (int i = 0; i < 8; ++i) hand.push_back(Card("card-" + std::to_string(i)));
        hand.push_back(Card("field-fire", DTO::TcgCommon::CardType::FIELD, CardElement::FIRE));
        hand.push_back(Card("field-none", DTO::TcgCommon::CardType::FIELD));
        SetStep(std::make_shared<const DuelStep>(std::make_shared<const Core::Services::Duel::Models::Protocol::Steps::StartStep>(
            Core::Utils::DateTime{}, Core::Utils::DateTime{}, std::move(hand), MessageSource::Mock)));
    }

    static std::shared_ptr<PlayCardModel> Card(std::string uuid, DTO::TcgCommon::CardType type = DTO::TcgCommon::CardType::BATTLE,
                                               std::optional<CardElement> element = std::nullopt) {
        auto model = std::make_shared<Core::Services::Cards::CardModel>();
        model->Uuid = std::move(uuid);
        model->Type = type;
        model->Element = element;
        // Shows up as "cost 3" in the battle card row. The 3 in "FIRE for 3" is printed from
        // TurnLeft instead.
        model->PowerCost = 3;
        return std::make_shared<PlayCardModel>(std::move(model));
    }
    // Setting a step is asynchronous. Waiting here makes sure the initialize step is complete
    // before the start step is sent, and the start step before the test body runs.
    void SetStep(std::shared_ptr<const DuelStep> step) {
        auto task = Status.SetStepAsync(std::move(step), {});
        EXPECT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, 5));
    }
    // Uses EXPECT because gtest's fatal assertions cannot be used in a function that returns a
    // value. A task that is late, failed or cancelled then yields "not answered", and its result
    // is not read.
    std::string Run(const Platform::Task<DuelMockService::Answer>& task) {
        EXPECT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, 5));
        return task.IsSucceeded() ? Describe(task.Result()) : "not answered";
    }

    // Order matters: members are built from top to bottom, Status takes Parameters and Mock takes
    // Status. Loop stands first, so it is there before anything that runs on it and is destroyed
    // last.
    Platform::TestLoop Loop;
    Tests::LogCapture Logs;
    Core::Services::Duel::DuelParameters Parameters;
    DuelStatusService Status{Parameters};
    DuelMockService Mock{Status};
};

}  // namespace

TEST_F(DuelMockServiceTest, AnswersAsTheServerWouldWithNumberingZeroAndNoDuel) {
    const auto cell = [](int32_t x, int32_t y) { return BoardCoordinatesInput{.X = x, .Y = y}; };
    struct Case {
        const char* Name;
        std::function<Platform::Task<DuelMockService::Answer>(DuelMockService&)> Call;
        // Written in the format of Describe, so a change to that function has to be carried over
        // to these strings.
        std::string Expected;
    };
    const std::vector<Case> cases = {
        {"battle card", [&](DuelMockService& m) { return m.MockPlayCardAsync({.CardUuid = "card-2", .Position = cell(1, 3)}, {}); },
         "ACTION#0 HAND_CARD_REMOVE by prf-7f3a21 card-2 BOARD_CARD_INSERT by prf-7f3a21 card-2 at 1,3 cost 3"},
        {"field card", [&](DuelMockService& m) { return m.MockPlayCardAsync({.CardUuid = "field-fire", .Position = cell(0, 0)}, {}); },
         "ACTION#0 FIELD_UPDATE by prf-7f3a21 FIRE for 3"},
        {"field card without element", [&](DuelMockService& m) { return m.MockPlayCardAsync({.CardUuid = "field-none"}, {}); }, "none"},
        {"card not in the start hand", [&](DuelMockService& m) { return m.MockPlayCardAsync({.CardUuid = "card-drawn"}, {}); }, "none"},
        {"discard", [&](DuelMockService& m) { return m.MockDiscardAsync({.CardUuid = "card-5"}, {}); },
         "ACTION#0 HAND_CARD_REMOVE by prf-7f3a21 card-5"},
        {"emote", [&](DuelMockService& m) { return m.MockEmoteAsync({.EmoteId = "wave"}, {}); }, "SUPPLEMENT#0 EMOTE wave yours"},
        {"end turn", [&](DuelMockService& m) { return m.MockEndTurnAsync({}, {}); }, "ACTION#0 SWAP_TURN by prf-7f3a21 mine"},
        {"hack, phase 1", [&](DuelMockService& m) {
             // Of the blast rows this is the only one answered with phase 1, together with an
             // opponent hand of six cards. The others, even those sent with phase 1, come back
             // with phase 0.
             return m.MockBlastAsync({.Phase = 1, .SpecialAttackLevel = 2, .SpecialAttackName = SpecialAttack::SA_HACK}, {});
         },
         "ACTION#0 SPECIAL_ATTACK by prf-7f3a21 SA_HACK level 2 phase 1 hack 6"},
        {"hack, phase 2", [&](DuelMockService& m) {
             return m.MockBlastAsync({.Hack = SaHackInput{.CardUuid = "card-1"}, .Phase = 2, .SpecialAttackLevel = 2,
                                      .SpecialAttackName = SpecialAttack::SA_HACK}, {});
         },
         "ACTION#0 SPECIAL_ATTACK by prf-7f3a21 SA_HACK level 2 phase 0"},
        {"fireball", [&](DuelMockService& m) {
             return m.MockBlastAsync({.FireBall = SaFireBallInput{.TargetPosition = cell(2, 1)}, .Phase = 1,
                                      .SpecialAttackLevel = 1, .SpecialAttackName = SpecialAttack::SA_FIREBALL}, {});
         },
         "ACTION#0 SPECIAL_ATTACK by prf-7f3a21 SA_FIREBALL level 1 phase 0 fireball 2,1"},
        {"draw of fate, phase 1", [&](DuelMockService& m) {
             return m.MockBlastAsync({.Phase = 1, .SpecialAttackLevel = 1, .SpecialAttackName = SpecialAttack::SA_DRAW_OF_FATE}, {});
         },
         "ACTION#0 SPECIAL_ATTACK by prf-7f3a21 SA_DRAW_OF_FATE level 1 phase 0"},
        {"surrender", [&](DuelMockService& m) { return m.MockSurrenderAsync({}, {}); }, "failure"},
    };
    // All rows share one Mock and one Status. Each card uuid is used by a single row, so no result
    // depends on whether an earlier command used up its card.
    for (const auto& c : cases) EXPECT_EQ(Run(c.Call(Mock)), c.Expected) << c.Name;
    // Counts the lines instead of searching for one, so the unknown card must be logged exactly
    // once, and as an error.
    EXPECT_EQ(std::count_if(Logs.Lines.begin(), Logs.Lines.end(),
                            [](const auto& line) {
                                return line.first == Platform::LogLevel::Error &&
                                       line.second.find("No card found for uuid : card-drawn") != std::string::npos;
                            }),
              1);
}

TEST_F(DuelMockServiceTest, ACancelledCommandBuildsNothing) {
    Platform::CancellationTokenSource source;
    // Cancelled before the call, so the returned task must be cancelled at once; the loop is not
    // stepped. The card is in the start hand, which rules out a failed lookup as the cause.
    source.Cancel();
    auto task = Mock.MockDiscardAsync({.CardUuid = "card-1"}, source.Token());
    EXPECT_TRUE(task.IsCanceled());
}

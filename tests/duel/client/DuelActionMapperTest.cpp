/*
 * Checks how incoming duel records become typed actions, running the mapper in a container that
 * joins persistence and status services with fake user and card services. Record and Blast build
 * the input, Map drives the asynchronous mapping by stepping the loop, and SetSlots or the
 * action's accessors read the result. Errors counts captured error lines, which is how the tests
 * tell why a record gave no action, since Map returns null in each such case. Side flags depend on
 * the signed-in user, the duel role and the stored spectated player, so the tests about sides set
 * that state before they map.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DuelTestSupport.h"
#include "contracts/LogCapture.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/mappers/DuelActionMapper.h"
#include "platform/di/Di.h"
#include "platform/loop/TestLoop.h"
#include "platform/secrets/SecretBackends.h"
#include "shell/persistance/PersistanceService.h"
#include "support/FakeUserService.h"
#include "support/TempDirectory.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"
#include "utils/json/Json.h"

using namespace VMR;
using namespace VMR::Core::Services::Duel;
using namespace VMR::Core::Services::Duel::Models::Protocol;
using Core::Services::Duel::Mappers::DuelActionMapper;
using Core::Services::Persistance::PersistanceService;
using Core::Systems::Persistance::AccountSettings;
using Core::Systems::Persistance::CredentialStore;
using Core::Systems::Persistance::PersistanceSystem;
using Coordinates = Core::Scenes::Main::Play::Utils::Grid::Coordinates;
using DTO::TcgCommon::ActionTypes;
using DTO::TcgCommon::SpecialAttack;
using DTO::TcgGame::FActionMessage;
using DTO::TcgGame::FBoardCoordinates;

namespace {

// SignIn gives the user this profile id, and Record uses it as the default initiator, so a record
// built without an explicit initiator belongs to the local side once SignIn has run.
constexpr const char* LOCAL_PLAYER = "prf-7f3a21";
constexpr const char* OTHER = "prf-09bc44";

// Whether each of the 34 slots is set, with the type each belongs to.
const std::vector<std::pair<ActionTypes, std::function<bool(const DuelAction&)>>>& Slots() {
    // Pairs each type with the accessor of its slot, because the names do not always match:
    // BOARD_TOTEM_HEALTH_UPDATE fills BoardTotemUpdate, RUNE_ACTION fills Rune and
    // DAMAGE_PREVIEW_UPDATE fills DamagePreview. A new action type needs a row here, or SetSlots
    // cannot see its slot. The table is static, so it is built once and shared by the calls.
    static const std::vector<std::pair<ActionTypes, std::function<bool(const DuelAction&)>>> slots = {
        {ActionTypes::BOARD_CARD_INSERT, [](const DuelAction& a) { return a.BoardCardInsert() != nullptr; }},
        {ActionTypes::BOARD_CARD_REMOVE, [](const DuelAction& a) { return a.BoardCardRemove() != nullptr; }},
        {ActionTypes::BOARD_CARD_MOVE, [](const DuelAction& a) { return a.BoardCardMove() != nullptr; }},
        {ActionTypes::BOARD_CARD_SWAP, [](const DuelAction& a) { return a.BoardCardSwap() != nullptr; }},
        {ActionTypes::BOARD_CARD_UPDATE, [](const DuelAction& a) { return a.BoardCardUpdate() != nullptr; }},
        {ActionTypes::BOARD_TOTEM_INSERT,
         [](const DuelAction& a) { return a.BoardTotemInsert() != nullptr; }},
        {ActionTypes::BOARD_TOTEM_REMOVE,
         [](const DuelAction& a) { return a.BoardTotemRemove() != nullptr; }},
        {ActionTypes::BOARD_TOTEM_MOVE, [](const DuelAction& a) { return a.BoardTotemMove() != nullptr; }},
        {ActionTypes::BOARD_TOTEM_SWAP, [](const DuelAction& a) { return a.BoardTotemSwap() != nullptr; }},
        {ActionTypes::BOARD_TOTEM_HEALTH_UPDATE,
         [](const DuelAction& a) { return a.BoardTotemUpdate() != nullptr; }},
        {ActionTypes::BOARD_ROOT_INSERT, [](const DuelAction& a) { return a.BoardRootInsert() != nullptr; }},
        {ActionTypes::BOARD_ROOT_REMOVE, [](const DuelAction& a) { return a.BoardRootRemove() != nullptr; }},
        {ActionTypes::HAND_CARD_INSERT, [](const DuelAction& a) { return a.HandCardInsert() != nullptr; }},
        {ActionTypes::HAND_CARD_REMOVE, [](const DuelAction& a) { return a.HandCardRemove() != nullptr; }},
        {ActionTypes::HAND_CARD_UPDATE, [](const DuelAction& a) { return a.HandCardUpdate() != nullptr; }},
        {ActionTypes::HAND_OVERFLOW, [](const DuelAction& a) { return a.HandOverflow() != nullptr; }},
        {ActionTypes::OPPONENT_HAND_SIZE_UPDATE,
         [](const DuelAction& a) { return a.OpponentHandSizeUpdate() != nullptr; }},
        {ActionTypes::SPECIAL_ATTACK, [](const DuelAction& a) { return a.SpecialAttack() != nullptr; }},
        {ActionTypes::SPECIAL_ATTACK_COUNT_UPDATE,
         [](const DuelAction& a) { return a.SpecialAttackCountUpdate() != nullptr; }},
        {ActionTypes::FIELD_UPDATE, [](const DuelAction& a) { return a.FieldUpdate() != nullptr; }},
        {ActionTypes::AFFINITY_ADD, [](const DuelAction& a) { return a.AffinityAdd() != nullptr; }},
        {ActionTypes::AFFINITY_REMOVE, [](const DuelAction& a) { return a.AffinityRemove() != nullptr; }},
        {ActionTypes::HEALTH_UPDATE, [](const DuelAction& a) { return a.HealthUpdate() != nullptr; }},
        {ActionTypes::PLAYABLE_POWER_UPDATE,
         [](const DuelAction& a) { return a.PlayablePowerUpdate() != nullptr; }},
        {ActionTypes::SWAP_TURN, [](const DuelAction& a) { return a.SwapTurn() != nullptr; }},
        {ActionTypes::ATTACK, [](const DuelAction& a) { return a.Attack() != nullptr; }},
        {ActionTypes::RUNE_ACTION, [](const DuelAction& a) { return a.Rune() != nullptr; }},
        {ActionTypes::DISCARD_INFO_UPDATE,
         [](const DuelAction& a) { return a.DiscardInfoUpdate() != nullptr; }},
        {ActionTypes::DAMAGE_PREVIEW_UPDATE,
         [](const DuelAction& a) { return a.DamagePreview() != nullptr; }},
        {ActionTypes::DECK_SIZE_UPDATE, [](const DuelAction& a) { return a.DeckSizeUpdate() != nullptr; }},
        {ActionTypes::LOOT_CHARGE_UPDATE,
         [](const DuelAction& a) { return a.LootChargeUpdate() != nullptr; }},
        {ActionTypes::DESTROYED_TOTEM_COUNT_UPDATE,
         [](const DuelAction& a) { return a.DestroyedTotemCountUpdate() != nullptr; }},
        {ActionTypes::ROOT_ATTACK, [](const DuelAction& a) { return a.RootAttack() != nullptr; }},
        {ActionTypes::TOTEM_ATTACK, [](const DuelAction& a) { return a.TotemAttack() != nullptr; }},
    };
    return slots;
}

// Walks the whole table instead of stopping at the first hit. Comparing the result with a
// one-element list therefore proves two things: the right slot is set, and no other slot is.
std::vector<ActionTypes> SetSlots(const DuelAction& action) {
    std::vector<ActionTypes> set;
    for (const auto& [type, isSet] : Slots())
        if (isSet(action))
            set.push_back(type);
    return set;
}

// Sets no payload at all. For a type that needs one, the result is a malformed record, which the
// tests on malformed input rely on. An explicit std::nullopt as initiator gives a record without
// one.
FActionMessage Record(ActionTypes type, std::optional<std::string> initiator = std::string(LOCAL_PLAYER)) {
    FActionMessage record;
    record.Type = type;
    record.InitiatorProfileId = std::move(initiator);
    return record;
}

// Nested records are stored whole, never half-built in place.
template <class Member>
FActionMessage Record(ActionTypes type, std::optional<Member> FActionMessage::*slot, Member member,
                      std::optional<std::string> initiator = std::string(LOCAL_PLAYER)) {
    auto record = Record(type, std::move(initiator));
    // The member pointer picks the payload field, so one template serves the different record
    // types. Nothing ties the field to the type: the caller has to pass a matching pair.
    record.*slot = std::move(member);
    return record;
}

// Builds a blast with three different numbers, so a mapper that mixed up level and phases would be
// noticed. The callback adds the member that belongs to the blast's name; without it the blast has
// a name and no member, which is the input for the fallback cases. The initiator stays the local
// player, which is why the blast tests can expect IsPlayers to be true.
FActionMessage Blast(SpecialAttack name, std::function<void(DTO::TcgGame::FSpecialAttackAction&)> fill = {}) {
    DTO::TcgGame::FSpecialAttackAction blast;
    blast.Name = name;
    blast.Level = 3;
    blast.CurrentPhase = 1;
    blast.MaxPhase = 2;
    if (fill)
        fill(blast);
    return Record(ActionTypes::SPECIAL_ATTACK, &FActionMessage::SpecialAttack, blast);
}

FBoardCoordinates Cell(int32_t x, int32_t y) {
    return FBoardCoordinates{.X = x, .Y = y};
}

// Sets up a fresh container, temporary folder and log capture for each test, so stored settings
// and error counts do not carry over from one test to the next. Nobody is signed in at the start;
// tests that depend on the local user call SignIn first.
class DuelActionMapperTest : public ::testing::Test {
protected:
    DuelActionMapperTest() {
        const auto data = Folder.Path() / "data";
        // The path is captured by value because the factory runs after this constructor's local
        // variable may be gone. The same holds for the inner lambda, which the store keeps and
        // calls to open its backend.
        Container.Bind<CredentialStore>().FromMethod([data](Platform::DiContainer&) {
            return std::make_unique<CredentialStore>("dev1", [data] {
                // The file-only probe keeps the secrets in the test's own folder, so a run does
                // not touch the machine's credential storage.
                return Platform::SecretBackends::OpenAsync(data, Platform::SecretBackends::Probe::FileOnly);
            });
        });
        // Resolves its credential store from the container, and uses the same folder and "dev1"
        // name as that store.
        Container.Bind<PersistanceSystem>().FromMethod([data](Platform::DiContainer& c) {
            return std::make_unique<PersistanceSystem>(c.Resolve<CredentialStore>(), data.string(), "dev1");
        });
        // The fake user service is also bound under the signed-in account interface, so SetUser on
        // the fake is what code depending on either type gets to see.
        Container.Bind<Core::Services::User::UserService>().To<Tests::FakeUserService>().AlsoAs<VMR::Core::Services::User::ISignedInAccount>();
        Container.Bind<Core::Services::Cards::NetCardService>().To<Tests::FakeNetCardService>();
        Container.Bind<DuelParameters>().FromInstance(Parameters);
        Container.BindInterfacesAndSelfTo<PersistanceService>().AsSingle();
        Container.BindInterfacesAndSelfTo<DuelStatusService>().AsSingle();
        Container.Bind<DuelActionMapper>().AsSingle();
        // Comes after the last binding, so the services that start here find their dependencies
        // already registered.
        Container.Start();
    }

    // Signs the local user in and waits for its account settings, where the spectated id is kept.
    void SignIn() {
        auto user = std::make_shared<Core::Models::UserModel>();
        user->Uuid = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
        user->ProfileId = LOCAL_PLAYER;
        Users().SetUser(user);
        // Loading the settings takes several loop steps after SetUser. A failed ASSERT in a void
        // helper leaves just that helper, so the failure is recorded while the calling test goes
        // on.
        ASSERT_TRUE(Loop.RunUntil([&] { return Persistance().AccountSettingsReady(); }, 100));
        // Lets the account file's first write finish inside the test.
        Loop.StepFrames(30);
    }

    // Turns the asynchronous mapping into a plain call: it starts the task, steps the loop until
    // it completes, within a bound of 100, and hands back the action. Null stands both for a task
    // that failed and for one that succeeded without an action, so tests on refused records also
    // look at the log. The record is taken by value and moved on, which leaves the caller's own
    // copy intact for later comparison.
    std::shared_ptr<DuelAction> Map(FActionMessage record, MessageSource source = MessageSource::WebSocket) {
        auto task = Mapper().MapAsync(std::move(record), source, {});
        EXPECT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, 100));
        return task.IsSucceeded() ? task.Result() : nullptr;
    }
    // Counts the error lines that contain the text; the bool adds 0 or 1 per line. The total
    // covers the whole test so far, so a test that repeats an input must expect a higher count or
    // compare against an earlier reading.
    int Errors(const std::string& text = "") const {
        int count = 0;
        for (const auto& [level, line] : Logs.Lines)
            count += level == Platform::LogLevel::Error && line.find(text) != std::string::npos;
        return count;
    }

    DuelActionMapper& Mapper() { return Container.Resolve<DuelActionMapper>(); }
    DuelStatusService& Status() { return Container.Resolve<DuelStatusService>(); }
    PersistanceService& Persistance() { return Container.Resolve<PersistanceService>(); }
    Tests::FakeUserService& Users() {
        // The cast holds because the constructor binds UserService to this fake. If that binding
        // changes, the cast has to change with it.
        return static_cast<Tests::FakeUserService&>(Container.Resolve<Core::Services::User::UserService>());
    }
    Tests::FakeNetCardService& Cards() {
        return static_cast<Tests::FakeNetCardService&>(
            Container.Resolve<Core::Services::Cards::NetCardService>());
    }

    Platform::TestLoop Loop;
    Tests::LogCapture Logs;
    TempDirectory Folder;
    DuelParameters Parameters;
    // Declared last and therefore destroyed first: the services in the container go away while the
    // loop, the log capture, the folder and the parameters they work with still exist.
    Platform::DiContainer Container;
};

}  // namespace

TEST_F(DuelActionMapperTest, FixtureStreamMapsEveryTypeToItsOwnSlotWithTheMessageSource) {
    SignIn();
    std::vector<ActionTypes> mapped;
    int none = 0;
    for (const auto& message : Tests::ReadGameStream()) {
        if (!message.Actions)
            continue;
        for (const auto& record : *message.Actions) {
            // GraphQL differs from the default source of Map, so a mapper that ignored the
            // argument and filled in WebSocket would fail the check on Source.
            const auto action = Map(record, MessageSource::GraphQL);
            if (!action) {
                ++none;
                continue;
            }
            EXPECT_EQ(action->Type, record.Type);
            // Checks both that the record's own slot is filled and that the mapper left the other
            // 33 slots empty.
            EXPECT_EQ(SetSlots(*action), std::vector<ActionTypes>{record.Type})
                << Core::Utils::Json::EnumToName(record.Type);
            EXPECT_EQ(action->Source, MessageSource::GraphQL);
            mapped.push_back(action->Type);
        }
    }
    // Every type with a payload is in the stream; CHAIN_UPDATE and WAIT give none, one line each.
    EXPECT_EQ(none, 2);
    // Guards the fixture itself: if the stream lost a type, the loop above would still pass
    // without having tested it.
    for (const auto& [type, isSet] : Slots())
        EXPECT_NE(std::find(mapped.begin(), mapped.end(), type), mapped.end())
            << Core::Utils::Json::EnumToName(type);
    EXPECT_EQ(Errors("DuelActionMapper | CHAIN_UPDATE not implemented!"), 1);
    EXPECT_EQ(Errors("DuelActionMapper | WAIT not implemented!"), 1);
    // The two messages above already account for this total, so a further error line from another
    // record would show up here.
    EXPECT_EQ(Errors(), 2);
}

TEST_F(DuelActionMapperTest, FixtureRecordsKeepTheirValues) {
    SignIn();
    std::vector<std::shared_ptr<DuelAction>> actions;
    std::vector<FActionMessage> records;
    for (const auto& message : Tests::ReadGameStream())
        if (message.Actions)
            for (const auto& record : *message.Actions) {
                // Record and action are pushed together so that they share an index. That is what
                // lets the lookup below hand back the input next to its result, including a null
                // action where nothing was mapped.
                records.push_back(record);
                actions.push_back(Map(record));
            }
    // Returns the first record of a type with its action, or two nulls if the type is absent. The
    // record comes back as a pointer into the vector, which stays valid because the vector no
    // longer grows from here on.
    auto find = [&](ActionTypes type) -> std::pair<const FActionMessage*, std::shared_ptr<const DuelAction>> {
        for (size_t i = 0; i < records.size(); ++i)
            if (records[i].Type == type)
                return {&records[i], actions[i]};
        return {nullptr, nullptr};
    };

    const auto [updateRecord, update] = find(ActionTypes::BOARD_CARD_UPDATE);
    // Fails both when the type is missing from the stream and when its record did not map, so the
    // dereferences below are reached with a real action.
    ASSERT_TRUE(update);
    const auto& board = *update->BoardCardUpdate();
    EXPECT_EQ(board.CardUuid, updateRecord->BoardCardUpdate->CardUuid);
    ASSERT_TRUE(board.Control && board.Power && board.Alterations);
    EXPECT_TRUE(board.Control->IsYours);
    EXPECT_EQ(board.Power->PowerCost, updateRecord->BoardCardUpdate->Power->Cost);
    ASSERT_EQ(board.Alterations->size(), 2u);
    // The second alteration is checked by index, which also fixes the order of the list.
    EXPECT_EQ((*board.Alterations)[1].Source, DTO::TcgCommon::AlterationType::BLAST_GRAVITATIONAL_WAVE);
    EXPECT_EQ((*board.Alterations)[1].RemainingTurnCount, 1);

    const auto [handRecord, hand] = find(ActionTypes::HAND_CARD_UPDATE);
    ASSERT_TRUE(hand && hand->HandCardUpdate()->State && hand->HandCardUpdate()->Alterations);
    EXPECT_FALSE(hand->HandCardUpdate()->State->IsPlayable);
    // A level missing from the record has to stay absent; turning it into 0 would make it look
    // like a real level.
    EXPECT_EQ((*hand->HandCardUpdate()->Alterations)[1].Level, std::nullopt);

    const auto [turnRecord, turn] = find(ActionTypes::SWAP_TURN);
    ASSERT_TRUE(turn);
    // The fields change their names on the way: TurnEndAt becomes TurnEndDate and YourTurn becomes
    // IsPlayersTurn.
    EXPECT_EQ(turn->SwapTurn()->TurnEndDate, turnRecord->SwapTurn->TurnEndAt);
    EXPECT_EQ(turn->SwapTurn()->IsPlayersTurn, turnRecord->SwapTurn->YourTurn);

    const auto [totemRecord, totem] = find(ActionTypes::BOARD_TOTEM_INSERT);
    ASSERT_TRUE(totem);
    EXPECT_EQ(totem->BoardTotemInsert()->Totem->Uuid, totemRecord->BoardTotemInsert->Totem->Uuid);
    // The position arrives as a nested record with X and Y and leaves as grid coordinates; two
    // different numbers make a swap of the axes visible.
    EXPECT_EQ(totem->BoardTotemInsert()->Position, Coordinates(1, 2));

    const auto [countRecord, count] = find(ActionTypes::SPECIAL_ATTACK_COUNT_UPDATE);
    ASSERT_TRUE(count);
    // Compares with the size in the record rather than a fixed number, so the fixture can gain or
    // lose counts without a change here.
    ASSERT_EQ(count->SpecialAttackCountUpdate()->Counts.size(),
              countRecord->SpecialAttackCountUpdate->Counts->size());
}

TEST_F(DuelActionMapperTest, CardlessUpdatesAndEmptyListsGiveAbsentParts) {
    // The record has an alteration list that is present but empty, and no control or power. The
    // three parts must come out absent, so code reading the action can treat "no value" as
    // "nothing to update". No sign-in is needed, as no side flag is checked.
    const auto board = Map(Record(
        ActionTypes::BOARD_CARD_UPDATE, &FActionMessage::BoardCardUpdate,
        DTO::TcgGame::FBoardCardUpdateAction{.Alterations = std::vector<DTO::TcgGame::FAlteration>{}}));
    ASSERT_TRUE(board);
    EXPECT_FALSE(board->BoardCardUpdate()->Alterations);
    EXPECT_FALSE(board->BoardCardUpdate()->Control);
    EXPECT_FALSE(board->BoardCardUpdate()->Power);

    const auto empty =
        Map(Record(ActionTypes::RUNE_ACTION, &FActionMessage::RuneAction,
                   DTO::TcgGame::FRuneAction{.TargetsPositions = std::vector<FBoardCoordinates>{}}));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->Rune()->TargetCardsPositions);
    // Two targets in an order that sorting would change: (3, 1) stays ahead of (0, 2), so the
    // mapper has to keep the order of the record.
    const auto targeted =
        Map(Record(ActionTypes::RUNE_ACTION, &FActionMessage::RuneAction,
                   DTO::TcgGame::FRuneAction{.TargetsPositions = std::vector{Cell(3, 1), Cell(0, 2)}}));
    ASSERT_TRUE(targeted && targeted->Rune()->TargetCardsPositions);
    EXPECT_EQ(*targeted->Rune()->TargetCardsPositions, (std::vector<Coordinates>{{3, 1}, {0, 2}}));
}

TEST_F(DuelActionMapperTest, TheInitiatorDecidesTheSide) {
    SignIn();
    struct Case {
        const char* initiator;
        bool isLocal;
    };
    // Running the same checks for both initiators catches a flag that is fixed to one value, which
    // a single side would let through.
    for (const auto& [initiator, isLocal] : {Case{LOCAL_PLAYER, true}, Case{OTHER, false}}) {
        SCOPED_TRACE(initiator);
        // An empty payload is enough here, because the side comes from the initiator on the record
        // and not from the payload.
        const auto health = Map(Record(ActionTypes::HEALTH_UPDATE, &FActionMessage::HealthUpdate,
                                       DTO::TcgGame::FHealthUpdateAction{}, initiator));
        EXPECT_EQ(health->HealthUpdate()->IsPlayers, isLocal);

        const auto loot = Map(Record(ActionTypes::LOOT_CHARGE_UPDATE, &FActionMessage::LootChargeUpdate,
                                     DTO::TcgGame::FLootChargeUpdateAction{}, initiator));
        EXPECT_EQ(loot->LootChargeUpdate()->IsPlayer, isLocal);

        const auto inserted = Map(Record(
            ActionTypes::BOARD_CARD_INSERT, &FActionMessage::BoardCardInsert,
            DTO::TcgGame::FBoardCardInsertAction{.Card = Tests::CardRecord("card-1"), .Position = Cell(2, 3)},
            initiator));
        ASSERT_TRUE(inserted);
        EXPECT_EQ(inserted->BoardCardInsert()->Card->IsControlled, isLocal);
        // A card inserted on the board does not count as drawn, whichever side it belongs to.
        EXPECT_FALSE(inserted->BoardCardInsert()->Card->IsDrawn);

        // The defender goes to the side that did not attack: the two flags must not follow each other.
        const auto attacked =
            Map(Record(ActionTypes::ATTACK, &FActionMessage::Attack,
                       DTO::TcgGame::FAttackAction{.NewOwnerProfileId = isLocal ? OTHER : LOCAL_PLAYER,
                                                   .AttackerCoordinates = Cell(0, 0),
                                                   .DefenderCoordinates = Cell(0, 1)},
                       initiator));
        ASSERT_TRUE(attacked);
        EXPECT_EQ(attacked->Attack()->IsInitiatedByPlayer, isLocal);
        EXPECT_EQ(attacked->Attack()->NewOwnerIsPlayer, !isLocal);

        // Told from the local side's view already: no side test.
        const auto turn = Map(Record(ActionTypes::SWAP_TURN, &FActionMessage::SwapTurn,
                                     DTO::TcgGame::FSwapTurnAction{.YourTurn = true}, initiator));
        EXPECT_TRUE(turn->SwapTurn()->IsPlayersTurn);
    }
}

TEST_F(DuelActionMapperTest, SpectatingComparesWithTheStoredSpectatedPlayer) {
    struct Case {
        std::optional<std::string> id;
        bool isLocal;
    };
    // Nobody signed in: only records without an initiator are the local side's.
    for (const auto& [id, isLocal] : {Case{std::nullopt, true}, Case{std::string(LOCAL_PLAYER), false}})
        EXPECT_EQ(Mapper().IsPlayer(id), isLocal);

    SignIn();
    // From here on the reference is the stored spectated player and no longer the signed-in user.
    // While none is stored, the outcome is the same as with nobody signed in.
    Status().SetRole(DuelRole::Spectator);
    // No spectated player stored: the signed-in user is not the reference either.
    for (const auto& [id, isLocal] : {Case{std::nullopt, true}, Case{std::string(LOCAL_PLAYER), false}})
        EXPECT_EQ(Mapper().IsPlayer(id), isLocal) << id.value_or("(none)");

    // Storing an id turns the result round: that player now counts as the local side, while the
    // signed-in user and a record without an initiator do not.
    Persistance().Set(AccountSettings::SpectatedPlayerProfileId, std::string(OTHER), false);
    for (const auto& [id, isLocal] :
         {Case{std::string(OTHER), true}, Case{std::string(LOCAL_PLAYER), false}, Case{std::nullopt, false}})
        EXPECT_EQ(Mapper().IsPlayer(id), isLocal) << id.value_or("(none)");
    const auto health = Record(ActionTypes::HEALTH_UPDATE, &FActionMessage::HealthUpdate,
                               DTO::TcgGame::FHealthUpdateAction{}, OTHER);
    // Runs the same rule through a full mapping, so the flag on an action is checked as well as
    // IsPlayer itself.
    EXPECT_TRUE(Map(health)->HealthUpdate()->IsPlayers);

    // The role is read anew on each call.
    Status().SetRole(DuelRole::Player);
    // The spectated id is still stored, but in the Player role the signed-in user is the reference
    // again, so the same record now belongs to the other side.
    EXPECT_FALSE(Map(health)->HealthUpdate()->IsPlayers);
}

TEST_F(DuelActionMapperTest, CardFlagsFollowTheKindAndTheSource) {
    SignIn();
    using PlayCard = std::shared_ptr<Core::Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel>;
    // The function pulls the cards out of the action as a list, so kinds with a single card and
    // kinds with several can share the loop below. The two booleans are the flags expected for the
    // kind, whatever the source.
    struct Case {
        const char* label;
        FActionMessage record;
        std::function<std::vector<PlayCard>(const DuelAction&)> cards;
        bool isControlled;
        bool isDrawn;
    };
    // A card that enters the hand by an insert counts as drawn, whereas the overflow card of the
    // next record is controlled without being drawn.
    const auto handInsert = Record(ActionTypes::HAND_CARD_INSERT, &FActionMessage::HandCardInsert,
                                   DTO::TcgGame::FHandCardInsertAction{.Card = Tests::CardRecord("card-1")});
    const auto overflow = Record(ActionTypes::HAND_OVERFLOW, &FActionMessage::HandOverflow,
                                 DTO::TcgGame::FHandOverflowAction{.Card = Tests::CardRecord("card-2")});
    // A hack started by the local player shows the opponent's hand, so its cards must not be
    // marked as controlled although the initiator is local.
    const auto hack = Blast(SpecialAttack::SA_HACK, [](auto& blast) {
        blast.Hack = DTO::TcgGame::FSAHack{
            .OpponentHand = std::vector{Tests::CardRecord("card-3"), Tests::CardRecord("card-4")}};
    });
    const auto drawOfFate = Blast(SpecialAttack::SA_DRAW_OF_FATE, [](auto& blast) {
        blast.DrawOfFate = DTO::TcgGame::FSADrawOfFate{.Cards = std::vector{Tests::CardRecord("card-5")}};
    });
    const std::vector<Case> cases = {
        {"hand insert", handInsert, [](const DuelAction& a) { return std::vector{a.HandCardInsert()->Card}; },
         true, true},
        {"overflow", overflow, [](const DuelAction& a) { return std::vector{a.HandOverflow()->Card}; }, true,
         false},
        {"hack", hack, [](const DuelAction& a) { return *a.SpecialAttack()->Hack()->OpponentHand; }, false,
         false},
        {"draw of fate", drawOfFate,
         [](const DuelAction& a) { return *a.SpecialAttack()->DrawOfFate()->Cards; }, false, false},
    };
    for (const auto& test : cases) {
        // The sources differ in a single expected flag: IsFromReconnection is true for
        // Reconnection and false for the other four. The remaining expectations must hold
        // unchanged for all five.
        for (const auto source :
             {MessageSource::WebSocket, MessageSource::GraphQL, MessageSource::Reconnection,
              MessageSource::Spectator, MessageSource::Mock}) {
            SCOPED_TRACE(std::string(test.label) + " from source " +
                         std::to_string(static_cast<int>(source)));
            const auto action = Map(test.record, source);
            ASSERT_TRUE(action);
            const auto cards = test.cards(*action);
            // An empty list would let the loop below pass without checking a card.
            ASSERT_FALSE(cards.empty());
            for (const auto& card : cards) {
                ASSERT_TRUE(card && card->Model());
                EXPECT_EQ(card->IsControlled, test.isControlled);
                EXPECT_EQ(card->IsDrawn, test.isDrawn);
                EXPECT_EQ(card->IsFromReconnection, source == MessageSource::Reconnection);
                EXPECT_FALSE(card->IsHack || card->IsTransfer || card->IsPlayable || card->IsDiscarded);
            }
        }
    }
    // Blast lists go through the list conversion in batches of ten; single cards one by one.
    EXPECT_EQ(Cards().BatchSizes, std::vector<int>(10, DuelActionMapper::CARD_LIST_BATCH_SIZE));
}

TEST_F(DuelActionMapperTest, BlastsFollowTheirNameAndMember) {
    SignIn();
    // The expected name is separate from the name in the record, because a blast that lacks its
    // member can come out as SA_NONE. The last field says how many error lines mapping this one
    // case may add.
    struct Case {
        const char* label;
        FActionMessage record;
        SpecialAttack name;
        std::function<bool(const Actions::SpecialAttackAction&)> payload;
        int errors;
    };
    // Stands for a blast without any payload: the five members and the coordinates must all be
    // absent.
    const auto none = [](const Actions::SpecialAttackAction& blast) {
        return !blast.Fireball() && !blast.Wave() && !blast.Hack() && !blast.Drone() && !blast.DrawOfFate() &&
               !blast.GetCoordinates();
    };
    const std::vector<Case> cases = {
        {"fireball",
         Blast(SpecialAttack::SA_FIREBALL,
               [](auto& b) { b.FireBall = DTO::TcgGame::FSAFireBall{.TargetPosition = Cell(2, 0)}; }),
         SpecialAttack::SA_FIREBALL,
         [](const auto& b) {
             return b.Fireball() && b.GetCoordinates() == std::vector<Coordinates>{{2, 0}};
         },
         0},
        {"fireball without its member", Blast(SpecialAttack::SA_FIREBALL), SpecialAttack::SA_NONE, none, 1},
        {"wave without a cell",
         Blast(SpecialAttack::SA_GRAVITATIONAL_WAVE,
               [](auto& b) {
                   // Has a direction and no cell. That is a valid wave, so the blast keeps its
                   // name and just the coordinates are absent, unlike the case below where the
                   // whole member is missing.
                   b.Wave = DTO::TcgGame::FSAWave{.Direction = DTO::TcgCommon::BoardDirection::NORTH};
               }),
         SpecialAttack::SA_GRAVITATIONAL_WAVE,
         [](const auto& b) { return b.Wave() && b.Wave()->Direction && !b.GetCoordinates(); }, 0},
        {"wave without its member", Blast(SpecialAttack::SA_GRAVITATIONAL_WAVE), SpecialAttack::SA_NONE, none,
         1},
        {"drone",
         Blast(SpecialAttack::SA_DRONE_COMMAND,
               [](auto& b) {
                   // The coordinates must list the first target before the second, (1, 2) and then
                   // (3, 0).
                   b.Drone =
                       DTO::TcgGame::FSADrone{.Target1Position = Cell(1, 2), .Target2Position = Cell(3, 0)};
               }),
         SpecialAttack::SA_DRONE_COMMAND,
         [](const auto& b) {
             return b.Drone() && b.GetCoordinates() == std::vector<Coordinates>{{1, 2}, {3, 0}};
         },
         0},
        {"hack over an empty hand",
         Blast(SpecialAttack::SA_HACK,
               [](auto& b) {
                   // An empty hand becomes an absent list while the hack member itself remains, so
                   // the blast still counts as a hack and logs nothing.
                   b.Hack = DTO::TcgGame::FSAHack{.OpponentHand = std::vector<DTO::TcgGame::FCardForDuel>{}};
               }),
         SpecialAttack::SA_HACK,
         [](const auto& b) { return b.Hack() && !b.Hack()->OpponentHand && !b.GetCoordinates(); }, 0},
        {"hack whose cards all fail",
         Blast(SpecialAttack::SA_HACK,
               [](auto& b) {
                   // The card list is not empty in the record, but its one card is refused by the
                   // conversion. With nothing left the list is absent, just as for an empty hand,
                   // and the action survives.
                   b.Hack = DTO::TcgGame::FSAHack{.OpponentHand = std::vector{Tests::CardRecord("bad-1")}};
               }),
         SpecialAttack::SA_HACK, [](const auto& b) { return b.Hack() && !b.Hack()->OpponentHand; }, 0},
        {"draw of fate without its member", Blast(SpecialAttack::SA_DRAW_OF_FATE),
         SpecialAttack::SA_DRAW_OF_FATE, none, 0},
        {"draw of fate without cards",
         Blast(SpecialAttack::SA_DRAW_OF_FATE,
               [](auto& b) { b.DrawOfFate = DTO::TcgGame::FSADrawOfFate{.Success = true}; }),
         SpecialAttack::SA_DRAW_OF_FATE,
         [](const auto& b) {
             // A missing card list does not hide the rest of the member: the success flag must
             // still arrive. A draw of fate with no member at all keeps its name too, where a
             // fireball or wave falls back to SA_NONE.
             return b.DrawOfFate() && b.DrawOfFate()->Success == true && !b.DrawOfFate()->Cards;
         },
         0},
        {"none", Blast(SpecialAttack::SA_NONE), SpecialAttack::SA_NONE, none, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        // The log grows over the whole loop, so the count is read before mapping and the
        // difference belongs to this case alone.
        const int before = Errors();
        const auto action = Map(test.record);
        // Even a blast that falls back gives an action with a filled slot; it is not treated as a
        // malformed record.
        ASSERT_TRUE(action && action->SpecialAttack());
        const auto& blast = *action->SpecialAttack();
        EXPECT_EQ(blast.Name, test.name);
        EXPECT_TRUE(test.payload(blast));
        // The blast's own values survive a fallback to SA_NONE.
        EXPECT_EQ(blast.Level, 3);
        EXPECT_EQ(blast.CurrentPhase, 1);
        EXPECT_EQ(blast.MaxPhase, 2);
        EXPECT_TRUE(blast.IsPlayers);
        EXPECT_EQ(Errors() - before, test.errors);
        if (test.errors) {
            // The message carries the name from the record, not SA_NONE as the result does.
            // Expecting exactly one line works because each blast name appears in a single failing
            // case; a second failing case with the same name would raise the count to 2.
            EXPECT_EQ(Errors("DuelActionMapper | Blast of type " +
                             std::string(Core::Utils::Json::EnumToName(test.record.SpecialAttack->Name)) +
                             " is not implemented or payload is null, using SA_NONE as default!"),
                      1);
        }
    }
}

TEST_F(DuelActionMapperTest, MalformedRecordGivesNoneAndTheNextActionStillMaps) {
    // The second field is the path that the error must name. It goes down to the innermost missing
    // part: a record without its payload is reported as "BoardCardMove", one that lacks a cell
    // inside it as "BoardCardSwap.TargetPosition".
    struct Case {
        FActionMessage record;
        const char* member;
    };
    const auto move = Record(ActionTypes::BOARD_CARD_MOVE);
    const auto swapWithoutTarget = Record(ActionTypes::BOARD_CARD_SWAP, &FActionMessage::BoardCardSwap,
                                          DTO::TcgGame::FBoardCardSwapAction{.InitialPosition = Cell(1, 1)});
    const auto insertWithoutCard = Record(ActionTypes::HAND_CARD_INSERT, &FActionMessage::HandCardInsert,
                                          DTO::TcgGame::FHandCardInsertAction{});
    // The fireball member is present but has no cell, which makes the record malformed. This
    // differs from a fireball without its member, which still maps and falls back to SA_NONE.
    const auto fireballWithoutCell =
        Blast(SpecialAttack::SA_FIREBALL, [](auto& b) { b.FireBall = DTO::TcgGame::FSAFireBall{}; });
    // The first target is set, so the error has to name the second one.
    const auto droneWithOneCell = Blast(SpecialAttack::SA_DRONE_COMMAND, [](auto& b) {
        b.Drone = DTO::TcgGame::FSADrone{.Target1Position = Cell(0, 0)};
    });
    const std::vector<Case> cases = {
        {move, "BoardCardMove"},
        {swapWithoutTarget, "BoardCardSwap.TargetPosition"},
        {insertWithoutCard, "HandCardInsert.Card"},
        {Record(ActionTypes::SPECIAL_ATTACK), "SpecialAttack"},
        {fireballWithoutCell, "SpecialAttack.FireBall.TargetPosition"},
        {droneWithOneCell, "SpecialAttack.Drone.Target2Position"},
        {Record(ActionTypes::HEALTH_UPDATE), "HealthUpdate"},
    };
    for (const auto& [record, member] : cases) {
        SCOPED_TRACE(member);
        // Mapping such a record must end in a null action, and the next round then uses the same
        // mapper, so one bad record must not disturb the one after it.
        EXPECT_EQ(Map(record), nullptr);
        EXPECT_EQ(
            Errors("DuelActionMapper | Malformed " + std::string(Core::Utils::Json::EnumToName(record.Type)) +
                   " action: " + member + " is missing!"),
            1);
    }
    // One line per case and nothing more: a record that logged a second error, under another
    // wording, would break this total.
    EXPECT_EQ(Errors(), static_cast<int>(cases.size()));

    // One message's records, mapped in turn as the facade does: the malformed one drops out alone.
    const auto swap = Record(
        ActionTypes::BOARD_CARD_SWAP, &FActionMessage::BoardCardSwap,
        DTO::TcgGame::FBoardCardSwapAction{.InitialPosition = Cell(1, 1), .TargetPosition = Cell(2, 1)});
    std::vector<std::shared_ptr<DuelAction>> published;
    // The malformed move goes first, so the swap is mapped right after a failure. Null results are
    // skipped, which leaves the swap as the single published action.
    for (const auto& record : {move, swap})
        if (auto action = Map(record))
            published.push_back(std::move(action));
    // Asserted rather than expected, because the next line reads the first element.
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->BoardCardSwap()->TargetPosition, Coordinates(2, 1));
}

TEST_F(DuelActionMapperTest, CardTheConverterRefusesGivesNoActionAndNamesTheCard) {
    // The payload is complete here, with card and position present, so the refusal comes from
    // converting the card and not from a missing member.
    const auto board =
        Record(ActionTypes::BOARD_CARD_INSERT, &FActionMessage::BoardCardInsert,
               DTO::TcgGame::FBoardCardInsertAction{.Card = Tests::CardRecord("bad-1", "S1-WATER-007"),
                                                    .Position = Cell(0, 0)});
    const auto hand =
        Record(ActionTypes::HAND_CARD_INSERT, &FActionMessage::HandCardInsert,
               DTO::TcgGame::FHandCardInsertAction{.Card = Tests::CardRecord("bad-2", "S1-AIR-003")});
    const auto overflow =
        Record(ActionTypes::HAND_OVERFLOW, &FActionMessage::HandOverflow,
               DTO::TcgGame::FHandOverflowAction{.Card = Tests::CardRecord("bad-3", "S1-FIRE-101")});
    // The expected text is the card's uuid followed by its key in brackets, which lets a log line
    // be traced to one card. The three kinds each carry a single card, and without it there is
    // nothing to act on, so the whole action is dropped; in a blast's list a refused card does not
    // cost the action.
    for (const auto& [record, card] :
         {std::pair{board, "bad-1 (S1-WATER-007)"}, std::pair{hand, "bad-2 (S1-AIR-003)"},
          std::pair{overflow, "bad-3 (S1-FIRE-101)"}}) {
        SCOPED_TRACE(card);
        EXPECT_EQ(Map(record), nullptr);
        // Each card has its own uuid, so the count stays at one per round although the log is
        // shared by the three.
        EXPECT_EQ(Errors(std::string("DuelActionMapper | Card ") + card), 1);
    }
}

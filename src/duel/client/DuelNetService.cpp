/*
 * Sends the duel and matchmaking operations through NetworkSystem and reduces each typed reply to
 * what a caller needs. Every method pairs a request with a small function that picks the wanted
 * part out of the reply, then awaits the result. Starting a duel and entering a queue return that
 * result unchanged, while reading the game state and leaving a queue rework the data afterwards.
 * The calls share nothing but the network reference, so this class imposes no order on them.
 */
#include "duel/client/DuelNetService.h"

#include <algorithm>
#include <utility>

#include "contracts/common/CommonEnums.h"
#include "contracts/game/operations/DuelGetCurrentStateGQL.h"
#include "contracts/game/operations/DuelPvPAiInitializeDuelGQL.h"
#include "contracts/game/operations/DuelPveInitializeDuelGQL.h"
#include "contracts/game/operations/MatchmakingEnterEventQueueGQL.h"
#include "contracts/game/operations/MatchmakingEnterRankedQueueGQL.h"
#include "contracts/game/operations/MatchmakingLeaveQueueGQL.h"
#include "contracts/game/records/FDuelCurrentState.h"
#include "contracts/game/records/FSuccess.h"
#include "contracts/helpers/StringUtils.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Services::Duel {

namespace {

using namespace DTO::TcgGame;
using Models::Reconnection::DuelReconnectionData;

// A reply without the record counts as not accepted. The response status is separate, so it can be
// Success while this is false.
bool SuccessOf(const std::optional<FSuccess>& record) { return record && record->Success; }

}  // namespace

// Works in two stages: the request yields the raw state, and the event entries are then gathered
// per player into reconnection data.
Platform::Task<DuelNetService::StateResponse> DuelNetService::GetGameStateAsync(Platform::CancellationToken token) {
    auto request = _net.RequestGameAsync<DuelGetCurrentStateGQL::Response, std::optional<FDuelCurrentState>>(
        DuelGetCurrentStateGQL::Request(), [](const DuelGetCurrentStateGQL::Response& r) { return r.DuelGetCurrentState; },
        std::move(token));
    const auto response = co_await request;
    std::optional<DuelReconnectionData> data;
    if (response.Status() == Systems::Network::Http::NetworkResponseStatus::Success) {
        // Created before the state is examined, so a successful reply with no state or no events
        // still yields an empty object. The nullopt is thereby kept for failures.
        data.emplace();
        // The state and its event list can each be absent, so both are tested before the loop.
        // Missing fields of an entry reach AddPlayer as empty strings, which leaves the decision
        // to refuse it there.
        if (const auto& state = response.Data(); state && state->DuelEvents)
            // A refused entry is left out; a later entry of the same player replaces an earlier one.
            for (const auto& entry : *state->DuelEvents)
                data->AddPlayer(entry.PlayerProfileId.value_or(""), entry.Events.value_or(""));
    }
    // Changes the payload type from the raw state to the reconnection data while building on the
    // same response.
    co_return response.OverrideData(std::move(data));
}

// The deck uuid is moved into the request variables and the token into the call, so neither may be
// used after that point.
Platform::Task<DuelNetService::Response<bool>> DuelNetService::StartAIDuelAsync(std::string deckUuid,
                                                                               Platform::CancellationToken token) {
    DuelPvPAiInitializeDuelGQL::Variables variables;
    variables.Input.DeckUuid = std::move(deckUuid);
    auto request = _net.RequestGameAsync<DuelPvPAiInitializeDuelGQL::Response, bool>(
        DuelPvPAiInitializeDuelGQL::Request(std::move(variables)),
        [](const DuelPvPAiInitializeDuelGQL::Response& r) { return SuccessOf(r.DuelPvPAiInitializeDuel); }, std::move(token));
    co_return co_await request;
}

Platform::Task<DuelNetService::Response<bool>> DuelNetService::StartRaidDuelAsync(std::string deckUuid,
                                                                                 Platform::CancellationToken token) {
    DuelPveInitializeDuelGQL::Variables variables;
    variables.Input.DeckUuid = std::move(deckUuid);
    // The mode is fixed here, so a caller chooses only the deck; another mode would need its own
    // method or a parameter.
    variables.Input.Mode = DTO::TcgCommon::PveMode::RAID;
    auto request = _net.RequestGameAsync<DuelPveInitializeDuelGQL::Response, bool>(
        DuelPveInitializeDuelGQL::Request(std::move(variables)),
        [](const DuelPveInitializeDuelGQL::Response& r) { return SuccessOf(r.DuelPveInitializeDuel); }, std::move(token));
    co_return co_await request;
}

// Data true reports that the request to enter was accepted, not that an opponent was found.
Platform::Task<DuelNetService::Response<bool>> DuelNetService::EnterRankedQueueAsync(std::string deckUuid,
                                                                                    Platform::CancellationToken token) {
    MatchmakingEnterRankedQueueGQL::Variables variables;
    variables.Input.DeckUuid = std::move(deckUuid);
    auto request = _net.RequestGameAsync<MatchmakingEnterRankedQueueGQL::Response, bool>(
        MatchmakingEnterRankedQueueGQL::Request(std::move(variables)),
        [](const MatchmakingEnterRankedQueueGQL::Response& r) { return SuccessOf(r.MatchmakingEnterRankedQueue); },
        std::move(token));
    co_return co_await request;
}

// Has the same shape as the ranked entry but uses a separate operation with its own variables
// type, so a change to one does not carry over to the other.
Platform::Task<DuelNetService::Response<bool>> DuelNetService::EnterEventQueueAsync(std::string deckUuid,
                                                                                   Platform::CancellationToken token) {
    MatchmakingEnterEventQueueGQL::Variables variables;
    variables.Input.DeckUuid = std::move(deckUuid);
    auto request = _net.RequestGameAsync<MatchmakingEnterEventQueueGQL::Response, bool>(
        MatchmakingEnterEventQueueGQL::Request(std::move(variables)),
        [](const MatchmakingEnterEventQueueGQL::Response& r) { return SuccessOf(r.MatchmakingEnterEventQueue); },
        std::move(token));
    co_return co_await request;
}

Platform::Task<DuelNetService::Response<bool>> DuelNetService::LeaveQueueAsync(Platform::CancellationToken token) {
    auto request = _net.RequestGameAsync<MatchmakingLeaveQueueGQL::Response, bool>(
        MatchmakingLeaveQueueGQL::Request(),
        [](const MatchmakingLeaveQueueGQL::Response& r) { return SuccessOf(r.MatchmakingLeaveQueue); }, std::move(token));
    const auto response = co_await request;
    // A successful reply goes back with the server's own bool. The error search below is for
    // failures only.
    if (response.IsSuccess()) co_return response;
    bool notInQueue = false;
    // One matching error among several is enough, and a failure without an error list gives false.
    // The message is compared after SanitizeEnum, so the literal must be in the form that function
    // produces, and the whole text must match.
    if (const auto& errors = response.Errors())
        notInQueue = std::any_of(errors->begin(), errors->end(), [](const auto& error) {
            return Utils::StringUtils::SanitizeEnum(error.Message, true) == "player-is-not-in-queue";
        });
    // Callers must read the data together with the status: true on a failure means there was no
    // queue to leave, while true on a success means the server accepted the request.
    co_return response.OverrideData(notInQueue);
}

}  // namespace VMR::Core::Services::Duel

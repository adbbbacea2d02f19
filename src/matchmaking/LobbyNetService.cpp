/*
 * Turns each lobby operation into one game-server request and awaits its answer. Methods with
 * input fill the operation's variables first; all then give the network system a request, a
 * selector that picks the useful part out of the typed response, and the cancellation token. The
 * selectors reduce the differing response shapes to two: an optional lobby record or a bool. No
 * lobby state is kept here and no order of calls is enforced, so both are up to the callers.
 */
#include "matchmaking/LobbyNetService.h"

#include <algorithm>
#include <utility>

#include "contracts/common/CommonEnums.h"
#include "contracts/game/operations/LobbyBanSpectatorGQL.h"
#include "contracts/game/operations/LobbyCreateGQL.h"
#include "contracts/game/operations/LobbyGetStateGQL.h"
#include "contracts/game/operations/LobbyJoinGQL.h"
#include "contracts/game/operations/LobbyKickSpectatorGQL.h"
#include "contracts/game/operations/LobbyLeaveGQL.h"
#include "contracts/game/operations/LobbySelectCustomOptionsGQL.h"
#include "contracts/game/operations/LobbySelectDeckGQL.h"
#include "contracts/game/operations/LobbySpectateGQL.h"
#include "contracts/game/operations/LobbyUpdateReadyGQL.h"
#include "contracts/game/records/FSuccess.h"
#include "duel/client/models/protocol/entities/DuelCustomOptions.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Scenes::Transition::Lobby {

namespace {

using namespace DTO::TcgGame;

// An absent record counts as false, just like a record whose Success is false; the bool alone does
// not tell a caller which of the two came back.
bool SuccessOf(const std::optional<FSuccess>& record) { return record && record->Success; }

// Drops every "-" wherever it stands and closes the gaps, so "AB-12-CD" becomes "AB12CD". Spaces
// and letter case stay as typed, and a code of dashes alone becomes empty.
std::string WithoutDashes(std::string code) {
    code.erase(std::remove(code.begin(), code.end(), '-'), code.end());
    return code;
}

}  // namespace

Platform::Task<LobbyNetService::LobbyResponse> LobbyNetService::GetLobbyAsync(Platform::CancellationToken token) {
    // The operation takes no input, and its response field already is the lobby, so the selector
    // hands it over unchanged; an absent lobby stays absent in the answer's data.
    auto request = _net->RequestGameAsync<LobbyGetStateGQL::Response, std::optional<FLobby>>(
        LobbyGetStateGQL::Request(), [](const LobbyGetStateGQL::Response& r) { return r.LobbyGetState; }, std::move(token));
    co_return co_await request;
}

Platform::Task<LobbyNetService::LobbyResponse> LobbyNetService::CreateLobbyAsync(Platform::CancellationToken token) {
    LobbyCreateGQL::Variables variables;
    // The type is the one input set here; a lobby made through this service is thus requested as a
    // friendly one.
    variables.Input.Type = DTO::TcgCommon::LobbyType::FRIENDLY;
    // The lobby sits one level deeper in this response than in the get and join ones. The selector
    // therefore tests the outer record before reading its Lobby, and an absent outer record gives
    // no lobby.
    auto request = _net->RequestGameAsync<LobbyCreateGQL::Response, std::optional<FLobby>>(
        LobbyCreateGQL::Request(std::move(variables)),
        [](const LobbyCreateGQL::Response& r) { return r.LobbyCreate ? r.LobbyCreate->Lobby : std::nullopt; },
        std::move(token));
    co_return co_await request;
}

Platform::Task<LobbyNetService::LobbyResponse> LobbyNetService::JoinLobbyAsync(std::string code,
                                                                              Platform::CancellationToken token) {
    LobbyJoinGQL::Variables variables;
    // The code arrives by value, so the coroutine owns it and can strip it and move it on without
    // touching the caller's string.
    variables.Input.Code = WithoutDashes(std::move(code));
    // Joining answers with the lobby itself, so there is no wrapper to unpack as there is for
    // creating and spectating.
    auto request = _net->RequestGameAsync<LobbyJoinGQL::Response, std::optional<FLobby>>(
        LobbyJoinGQL::Request(std::move(variables)), [](const LobbyJoinGQL::Response& r) { return r.LobbyJoin; },
        std::move(token));
    co_return co_await request;
}

Platform::Task<LobbyNetService::LobbyResponse> LobbyNetService::SpectateLobbyAsync(std::string code,
                                                                                  Platform::CancellationToken token) {
    LobbySpectateGQL::Variables variables;
    // Must be cleaned in the same way as for joining, so that one shared code works for both
    // operations whether or not it was typed with dashes.
    variables.Input.Code = WithoutDashes(std::move(code));
    // The response wraps the lobby as the create one does, and an absent wrapper again becomes no
    // lobby instead of being dereferenced.
    auto request = _net->RequestGameAsync<LobbySpectateGQL::Response, std::optional<FLobby>>(
        LobbySpectateGQL::Request(std::move(variables)),
        [](const LobbySpectateGQL::Response& r) { return r.LobbySpectate ? r.LobbySpectate->Lobby : std::nullopt; },
        std::move(token));
    co_return co_await request;
}

Platform::Task<LobbyNetService::BoolResponse> LobbyNetService::LeaveLobbyAsync(Platform::CancellationToken token) {
    // Sends no lobby id or other input; the selector only reduces the success record to a bool.
    auto request = _net->RequestGameAsync<LobbyLeaveGQL::Response, bool>(
        LobbyLeaveGQL::Request(), [](const LobbyLeaveGQL::Response& r) { return SuccessOf(r.LobbyLeave); }, std::move(token));
    co_return co_await request;
}

Platform::Task<LobbyNetService::BoolResponse> LobbyNetService::KickSpectatorAsync(std::string profileId,
                                                                                 Platform::CancellationToken token) {
    LobbyKickSpectatorGQL::Variables variables;
    // Kick and ban have separate input types whose id fields differ in name, so the two methods
    // cannot share one variables object.
    variables.Input.UserProfileIdToKick = std::move(profileId);
    auto request = _net->RequestGameAsync<LobbyKickSpectatorGQL::Response, bool>(
        LobbyKickSpectatorGQL::Request(std::move(variables)),
        [](const LobbyKickSpectatorGQL::Response& r) { return SuccessOf(r.LobbyKickSpectator); }, std::move(token));
    co_return co_await request;
}

Platform::Task<LobbyNetService::BoolResponse> LobbyNetService::BanSpectatorAsync(std::string profileId,
                                                                                Platform::CancellationToken token) {
    LobbyBanSpectatorGQL::Variables variables;
    variables.Input.UserProfileIdToBan = std::move(profileId);
    auto request = _net->RequestGameAsync<LobbyBanSpectatorGQL::Response, bool>(
        LobbyBanSpectatorGQL::Request(std::move(variables)),
        [](const LobbyBanSpectatorGQL::Response& r) { return SuccessOf(r.LobbyBanSpectator); }, std::move(token));
    co_return co_await request;
}

Platform::Task<LobbyNetService::BoolResponse> LobbyNetService::SelectDeckAsync(std::string deckUuid,
                                                                              Platform::CancellationToken token) {
    LobbySelectDeckGQL::Variables variables;
    // The uuid is forwarded as given, with no test for a blank one; a caller that can end up
    // without a deck has to check before calling.
    variables.Input.DeckUuid = std::move(deckUuid);
    auto request = _net->RequestGameAsync<LobbySelectDeckGQL::Response, bool>(
        LobbySelectDeckGQL::Request(std::move(variables)),
        [](const LobbySelectDeckGQL::Response& r) { return SuccessOf(r.LobbySelectDeck); }, std::move(token));
    co_return co_await request;
}

Platform::Task<LobbyNetService::BoolResponse> LobbyNetService::SetReadyAsync(bool isReady, Platform::CancellationToken token) {
    LobbyUpdateReadyGQL::Variables variables;
    // Sends the wanted state and not a toggle, so the same call serves both setting and
    // withdrawing readiness.
    variables.Input.Ready = isReady;
    auto request = _net->RequestGameAsync<LobbyUpdateReadyGQL::Response, bool>(
        LobbyUpdateReadyGQL::Request(std::move(variables)),
        [](const LobbyUpdateReadyGQL::Response& r) { return SuccessOf(r.LobbyUpdateReady); }, std::move(token));
    co_return co_await request;
}

// The options come by reference, unlike the other inputs, which are held by value. The caller must
// keep the object alive until the body has copied its fields; the request itself then works on the
// copies.
Platform::Task<LobbyNetService::BoolResponse> LobbyNetService::SetCustomOptionsAsync(
    const Services::Duel::Models::Protocol::Entities::DuelCustomOptions& options, Platform::CancellationToken token) {
    LobbySelectCustomOptionsGQL::Variables variables;
    // All six options go out on each call, so changing one means passing an object that also holds
    // the current values of the other five. An option added later has to be copied here too, or it
    // is not sent.
    variables.Input.HostStarts = options.HostStarts;
    variables.Input.TurnTimeLimit = options.TurnTimeLimit;
    variables.Input.StartingHealth = options.StartingHealth;
    variables.Input.StartingPlayablePower = options.StartingPlayablePower;
    variables.Input.PlayablePowerEarnedEachTurn = options.PlayablePowerEarnedEachTurn;
    variables.Input.MaximumPlayablePower = options.MaximumPlayablePower;
    auto request = _net->RequestGameAsync<LobbySelectCustomOptionsGQL::Response, bool>(
        LobbySelectCustomOptionsGQL::Request(std::move(variables)),
        [](const LobbySelectCustomOptionsGQL::Response& r) { return SuccessOf(r.LobbySelectCustomOptions); },
        std::move(token));
    co_return co_await request;
}

}  // namespace VMR::Core::Scenes::Transition::Lobby

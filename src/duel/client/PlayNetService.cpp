/*
 * Sends the player's duel commands to the game server, one mutation per method, and hands back the
 * server's answer unchanged. Each method wraps its input in a request, picks the answer's field
 * with a small lambda and awaits the network system. Play, discard, special attack and surrender
 * also run their answer through CheckResponseErrors, which publishes the error texts before the
 * caller gets the response. The other commands publish nothing, so their failures show only in the
 * response.
 */
#include "duel/client/PlayNetService.h"

#include <algorithm>
#include <cctype>

#include "contracts/game/operations/DuelDiscardGQL.h"
#include "contracts/game/operations/DuelEndTurnGQL.h"
#include "contracts/game/operations/DuelMulliganGQL.h"
#include "contracts/game/operations/DuelPauseCurrentDuelGQL.h"
#include "contracts/game/operations/DuelPlayCardGQL.h"
#include "contracts/game/operations/DuelResumeCurrentDuelGQL.h"
#include "contracts/game/operations/DuelSendEmoteGQL.h"
#include "contracts/game/operations/DuelSurrenderGQL.h"
#include "contracts/game/operations/DuelUseSpecialAttackGQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Services::Duel {

namespace {

using namespace DTO::TcgGame;
using Response = PlayNetService::Response;
using Messages = PlayNetService::Messages;

// An empty text counts as blank, because all_of holds for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which non-ASCII bytes become where
// char is signed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

Platform::Task<Response> PlayNetService::MulliganAsync(MulliganInput input, Platform::CancellationToken token) {
    // The lambda takes the messages out of this mutation's own response record, which is how every
    // command ends in the same Response type. Input and token are moved away here and must not be
    // read afterwards.
    auto request = _net.RequestGameAsync<DuelMulliganGQL::Response, Messages>(
        DuelMulliganGQL::Request({std::move(input)}), [](const DuelMulliganGQL::Response& r) { return r.DuelMulligan; },
        std::move(token));
    co_return co_await request;
}

Platform::Task<Response> PlayNetService::PlayCardAsync(PlayCardInput input, Platform::CancellationToken token) {
    auto request = _net.RequestGameAsync<DuelPlayCardGQL::Response, Messages>(
        DuelPlayCardGQL::Request({std::move(input)}), [](const DuelPlayCardGQL::Response& r) { return r.DuelPlayCard; },
        std::move(token));
    // The answer is kept in a local because the error check has to read it before it is returned.
    // That check runs after the await resumes and uses this object, so the service has to outlive
    // the request.
    auto response = co_await request;
    CheckResponseErrors(response);
    co_return response;
}

Platform::Task<Response> PlayNetService::DiscardAsync(DiscardInput input, Platform::CancellationToken token) {
    auto request = _net.RequestGameAsync<DuelDiscardGQL::Response, Messages>(
        DuelDiscardGQL::Request({std::move(input)}), [](const DuelDiscardGQL::Response& r) { return r.DuelDiscard; },
        std::move(token));
    auto response = co_await request;
    CheckResponseErrors(response);
    co_return response;
}

Platform::Task<Response> PlayNetService::SpecialAttackAsync(SpecialAttackInput input,
                                                            Platform::CancellationToken token) {
    auto request = _net.RequestGameAsync<DuelUseSpecialAttackGQL::Response, Messages>(
        DuelUseSpecialAttackGQL::Request({std::move(input)}),
        [](const DuelUseSpecialAttackGQL::Response& r) { return r.DuelUseSpecialAttack; }, std::move(token));
    auto response = co_await request;
    CheckResponseErrors(response);
    co_return response;
}

Platform::Task<Response> PlayNetService::SurrenderAsync(DuelSurrenderInput input, Platform::CancellationToken token) {
    auto request = _net.RequestGameAsync<DuelSurrenderGQL::Response, Messages>(
        DuelSurrenderGQL::Request({std::move(input)}),
        [](const DuelSurrenderGQL::Response& r) { return r.DuelSurrender; }, std::move(token));
    auto response = co_await request;
    CheckResponseErrors(response);
    co_return response;
}

Platform::Task<Response> PlayNetService::EndTurnAsync(DuelEndTurnInput input, Platform::CancellationToken token) {
    auto request = _net.RequestGameAsync<DuelEndTurnGQL::Response, Messages>(
        DuelEndTurnGQL::Request({std::move(input)}), [](const DuelEndTurnGQL::Response& r) { return r.DuelEndTurn; },
        std::move(token));
    // A refused end of turn raises no error event here; the caller has to look at the response.
    co_return co_await request;
}

Platform::Task<Response> PlayNetService::EmoteAsync(SendEmoteInput input, Platform::CancellationToken token) {
    auto request = _net.RequestGameAsync<DuelSendEmoteGQL::Response, Messages>(
        DuelSendEmoteGQL::Request({std::move(input)}),
        [](const DuelSendEmoteGQL::Response& r) { return r.DuelSendEmote; }, std::move(token));
    co_return co_await request;
}

Platform::Task<Response> PlayNetService::PauseAsync(Platform::CancellationToken token) {
    // No input is sent, so nothing here names the duel to pause.
    auto request = _net.RequestGameAsync<DuelPauseCurrentDuelGQL::Response, Messages>(
        DuelPauseCurrentDuelGQL::Request(),
        [](const DuelPauseCurrentDuelGQL::Response& r) { return r.DuelPauseCurrentDuel; }, std::move(token));
    co_return co_await request;
}

Platform::Task<Response> PlayNetService::ResumeAsync(Platform::CancellationToken token) {
    auto request = _net.RequestGameAsync<DuelResumeCurrentDuelGQL::Response, Messages>(
        DuelResumeCurrentDuelGQL::Request(),
        [](const DuelResumeCurrentDuelGQL::Response& r) { return r.DuelResumeCurrentDuel; }, std::move(token));
    co_return co_await request;
}

void PlayNetService::CheckResponseErrors(const Response& response) {
    // A failure without an error list also publishes nothing, so silence on the event is no proof
    // of success. Leaving here also protects the loop below, which dereferences Errors() and needs
    // the list to exist.
    if (response.IsSuccess() || !response.HasErrors()) return;
    // One event goes out per text, not per response: the errors "Not enough power", "  " and ""
    // give a single event with the first text.
    for (const auto& error : *response.Errors())
        if (!IsBlank(error.Message)) _mutationErrorEvent.OnNext(error.Message);
}

}  // namespace VMR::Core::Services::Duel

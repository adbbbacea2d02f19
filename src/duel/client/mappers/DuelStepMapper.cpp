/*
 * Turns one step record into a shared, immutable duel step. The public MapAsync picks the record
 * member by type: initialize, end and result steps are wrapped directly, while mulligan and start
 * steps go to the private overloads, which await the card converter for the player's hand.
 * HandCard marks the converted cards and WrapStep builds the envelope. Null comes back for a null
 * message, an absent member or an unmapped type.
 */
#include "duel/client/mappers/DuelStepMapper.h"

#include "platform/app/Application.h"
#include "utils/JSON.h"
#include "utils/json/Json.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Duel::Mappers {

namespace {

using namespace Models::Protocol;
using DTO::TcgGame::StepTypes;
using Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel;
using Utils::Logging::Log;

// There is no default case, so a compiler that checks switches can point out a new source left
// unnamed here. A value outside the enumerators is printed as its number.
std::string NameOf(MessageSource source) {
    switch (source) {
        case MessageSource::WebSocket: return "WebSocket";
        case MessageSource::GraphQL: return "GraphQL";
        case MessageSource::Reconnection: return "Reconnection";
        case MessageSource::Spectator: return "Spectator";
        case MessageSource::Mock: return "Mock";
    }
    return std::to_string(static_cast<int32_t>(source));
}

// Payload is named by the caller; the arguments go straight to its constructor, with the source
// last.
template <class Payload, class... Args>
std::shared_ptr<const DuelStep> WrapStep(Args&&... args) {
    return std::make_shared<const DuelStep>(std::make_shared<const Payload>(std::forward<Args>(args)...));
}

// Both hands mapped here are the player's own, hence IsControlled is set without a check. The
// reconnection flag follows from the source alone.
std::shared_ptr<PlayCardModel> HandCard(std::shared_ptr<Cards::CardModel> model, MessageSource source) {
    auto card = std::make_shared<PlayCardModel>(std::move(model));
    card->IsControlled = true;
    card->IsFromReconnection = source == MessageSource::Reconnection;
    return card;
}

}  // namespace

// The message is borrowed, so it must live until the body has read it. The private overloads take
// their record by value and so keep their own copy while they wait for cards.
Platform::Task<std::shared_ptr<const DuelStep>> DuelStepMapper::MapAsync(const DTO::TcgGame::FStepMessage* message,
                                                                         MessageSource source,
                                                                         Platform::CancellationToken token) {
    if (!message) {
        Log::Error("Cannot map a null message!", LOG);
        co_return nullptr;
    }
    if (Platform::Application::IsEditor()) {
        std::string json;
        Utils::JSON::TrySerialize(*message, json, true);
        Log::Info("Received step of type " + Utils::Json::NameOrNumber(message->Type) + " from " + NameOf(source) + "\n" + json, LOG);
    }
    switch (message->Type) {
        case StepTypes::INIT:
            if (!message->Initialize) co_return nullptr;
            co_return WrapStep<Steps::InitializeStep>(*message->Initialize, source);
        case StepTypes::MULLIGAN:
            if (!message->Mulligan) co_return nullptr;
            co_return co_await MapAsync(*message->Mulligan, source, token);
        case StepTypes::START:
            if (!message->Start) co_return nullptr;
            co_return co_await MapAsync(*message->Start, source, token);
        case StepTypes::END:
            if (!message->End) co_return nullptr;
            co_return WrapStep<Steps::EndStep>(*message->End, source);
        case StepTypes::RESULT:
            if (!message->Result) co_return nullptr;
            // One step type serves both result kinds; if a record held both, the Pvp result would
            // win.
            if (message->Result->Pvp) co_return WrapStep<Steps::ResultStep>(*message->Result->Pvp, source);
            if (message->Result->Pve) co_return WrapStep<Steps::ResultStep>(*message->Result->Pve, source);
            co_return nullptr;
        default:
            Log::Error(Utils::Json::NameOrNumber(message->Type) + " step type not implemented!", LOG);
            co_return nullptr;
    }
}

Platform::Task<std::shared_ptr<const DuelStep>> DuelStepMapper::MapAsync(DTO::TcgGame::FMulliganStep record,
                                                                         MessageSource source,
                                                                         Platform::CancellationToken token) {
    std::vector<Entities::DuelMulliganCard> hand;
    if (record.PlayerHand) {
        hand.reserve(record.PlayerHand->size());
        // One at a time, in order: the mulligan screen shows the hand as the server dealt it.
        for (const auto& entry : *record.PlayerHand) {
            // An entry without a card is passed on as an empty record, so the converter decides
            // its fate and the check below covers it too.
            const auto cardRecord = entry.Card.value_or(DTO::TcgGame::FCardForDuel{});
            auto model = co_await _netCardService.MapAsync(cardRecord, token);
            // The mulligan screens read every card's model: a card without one is left out.
            if (!model) {
                Log::Error("Mulligan card " + cardRecord.Uuid.value_or("") + " (" + cardRecord.CatalogId.value_or("") +
                               ") could not be converted and is left out!",
                           LOG);
                continue;
            }
            // The discard flag stays paired with its card. Since cards can be left out, a position
            // here may differ from the record's: if the second of 5 entries fails, the third lands
            // at index 1 and the hand holds 4.
            hand.emplace_back(HandCard(std::move(model), source), entry.Discarded);
        }
    }
    co_return WrapStep<Steps::MulliganStep>(record.DiscardsCountLimit, std::move(hand), source);
}

Platform::Task<std::shared_ptr<const DuelStep>> DuelStepMapper::MapAsync(DTO::TcgGame::FStartStep record,
                                                                         MessageSource source,
                                                                         Platform::CancellationToken token) {
    // Unlike the mulligan hand, the whole list goes to the converter in one call, with a batch
    // size of 10.
    auto models = co_await _netCardService.MapListAsync(record.PlayerHand, START_HAND_BATCH_SIZE, token);
    Steps::StartStep::Hand hand;
    // No converted cards leaves the hand unset rather than set and empty, so readers must check
    // for it before walking it.
    if (!models.empty()) {
        hand.emplace();
        hand->reserve(models.size());
        for (auto& model : models) hand->push_back(HandCard(std::move(model), source));
    }
    co_return WrapStep<Steps::StartStep>(record.PlayAllowedAt, record.TurnEndAt, std::move(hand), source);
}

}  // namespace VMR::Core::Services::Duel::Mappers

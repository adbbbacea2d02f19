#include "contracts/game/GameMessageReader.h"

#include <algorithm>

#include "contracts/ContractJson.h"

namespace VMR::DTO::TcgGame {

namespace {

// Runs a read, turning a failure of the text into its reason.
template <class F>
bool Reading(std::string& error, F&& read) {
    try {
        read();
        return true;
    } catch (const Core::Utils::Json::Error& failure) {
        error = failure.what();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    return false;
}

}  // namespace

std::optional<FGameMessage> GameMessageReader::ReadMessage(std::string_view text, std::string& error) {
    std::optional<FGameMessage> message(std::in_place);
    if (!Reading(error, [&] { ContractJson::Read(text, *message); })) return std::nullopt;
    DropUnknown(*message);
    return message;
}

std::optional<std::vector<FGameMessage>> GameMessageReader::ReadMessages(std::string_view text, std::string& error) {
    namespace Json = Core::Utils::Json;
    std::vector<FGameMessage> messages;
    const bool read = Reading(error, [&] {
        Json::ScratchArena arena(text.size());
        boost::json::monotonic_resource resource(arena.Data(), arena.Size());
        const auto json = Json::Parse(text, &resource);
        // Like any plain field, a null document is no list at all: nothing to read.
        if (json.is_null()) return;
        const auto* entries = json.if_array();
        if (!entries) Json::Detail::Mismatch(json, "a list");
        // Read in place: a message is kilobytes of optional records, and moving it from a list of
        // optional entries would copy each of them once more.
        messages.reserve(static_cast<size_t>(
            std::count_if(entries->begin(), entries->end(), [](const auto& entry) { return !entry.is_null(); })));
        for (size_t index = 0; index < entries->size(); ++index) {
            const auto& entry = (*entries)[index];
            // A null entry is no message: read as one, it would be an empty action of number 0.
            if (entry.is_null()) continue;
            try {
                Json::FromJson(entry, messages.emplace_back(), ContractJson::ReadContext());
            } catch (Json::Error& failure) {
                failure.PrependIndex(index);
                throw;
            }
        }
    });
    if (!read) return std::nullopt;
    DropUnknown(messages);
    return messages;
}

void GameMessageReader::DropUnknown(FGameMessage& message) {
    if (message.Type == MessageTypes::Unknown) {
        message.Step.reset();
        message.Actions.reset();
        message.Supplement.reset();
        message.Probe.reset();
        message.Lobby.reset();
        return;
    }
    if (message.Actions) {
        auto& actions = *message.Actions;
        actions.erase(std::remove_if(actions.begin(), actions.end(),
                                     [](const FActionMessage& action) {
                                         return action.Type == TcgCommon::ActionTypes::Unknown;
                                     }),
                      actions.end());
    }
}

void GameMessageReader::DropUnknown(std::vector<FGameMessage>& messages) {
    for (auto& message : messages) DropUnknown(message);
}

}  // namespace VMR::DTO::TcgGame

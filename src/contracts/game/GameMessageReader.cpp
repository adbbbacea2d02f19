#include "contracts/game/GameMessageReader.h"

#include <algorithm>

#include "contracts/ContractJson.h"

namespace VMR::DTO::TcgGame {

namespace {

template <class T>
std::optional<T> ReadText(std::string_view text, std::string& error) {
    T value{};
    try {
        ContractJson::Read(text, value);
    } catch (const Core::Utils::Json::Error& failure) {
        error = failure.what();
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<FGameMessage> GameMessageReader::ReadMessage(std::string_view text, std::string& error) {
    auto message = ReadText<FGameMessage>(text, error);
    if (message) DropUnknown(*message);
    return message;
}

std::optional<std::vector<FGameMessage>> GameMessageReader::ReadMessages(std::string_view text, std::string& error) {
    // A null entry is no message: read as one, it would be an empty action of number 0.
    auto entries = ReadText<std::vector<std::optional<FGameMessage>>>(text, error);
    if (!entries) return std::nullopt;
    std::vector<FGameMessage> messages;
    messages.reserve(entries->size());
    for (auto& entry : *entries)
        if (entry) messages.push_back(std::move(*entry));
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

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/game/records/FGameMessage.h"

namespace VMR::DTO::TcgGame {

// Reads game messages from the game socket (one JSON object per text) and from recorded duel events or
// duel command answers (a JSON array of messages). An enumeration member unknown to this build never
// fails the text: a message of unknown type keeps only its duel, numbering and execution time (so the
// ordered stream does not stall), and an action of unknown type is dropped from its list.
class GameMessageReader {
public:
    // Empty with the reason in `error` when the text is not one game message.
    static std::optional<FGameMessage> ReadMessage(std::string_view text, std::string& error);
    // Empty with the reason in `error` when the text is not a JSON array of game messages; null entries
    // are left out.
    static std::optional<std::vector<FGameMessage>> ReadMessages(std::string_view text, std::string& error);

    // Applies the unknown-member rule above to a message read by other means (a command's answer).
    static void DropUnknown(FGameMessage& message);
    static void DropUnknown(std::vector<FGameMessage>& messages);
};

}  // namespace VMR::DTO::TcgGame

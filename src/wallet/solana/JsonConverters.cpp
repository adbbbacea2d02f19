/*
 * Turns JSON values that may arrive in several shapes into typed ones: account data as a list of
 * strings or an object, a transaction error as null, a name or an object with one member. A shape
 * that is not known gives an absent or false result and, if the caller asked for it, a text,
 * rather than an exception.
 */
#include "wallet/solana/JsonConverters.h"

#include <boost/json.hpp>

#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Solana::Stolen::JsonConverters {

namespace json = boost::json;

namespace JsonConvertersDetail {

// Returns false in every case, so a bool reader can record the text and leave in one statement; a
// null `problem` is allowed.
bool Fail(std::string* problem, std::string_view text) {
    if (problem) *problem = text;
    return false;
}

}  // namespace JsonConvertersDetail

// The list's length is not checked: an empty array gives an empty list, so look at the size before
// indexing.
std::optional<std::vector<std::string>> AccountDataConverter::Read(const json::value& data, std::string* error) {
    if (data.is_array()) {
        std::vector<std::string> list;
        for (const auto& item : data.as_array()) {
            if (!item.is_string()) {
                JsonConvertersDetail::Fail(error, UNABLE);
                return std::nullopt;
            }
            list.emplace_back(item.as_string());
        }
        return list;
    }
    // An object is put in the same data-then-encoding form as the array: {"a":1} becomes the two
    // strings {"a":1} and jsonParsed.
    if (data.is_object()) return std::vector<std::string>{json::serialize(data), "jsonParsed"};
    JsonConvertersDetail::Fail(error, UNABLE);
    return std::nullopt;
}

bool TransactionErrorJsonConverter::Read(const json::value& value, std::optional<TransactionError>& error, std::string* problem) {
    using JsonConvertersDetail::Fail;
    // Cleared first and set only on success, so it is empty both for JSON null and after a
    // failure; the returned bool alone tells the two apart.
    error.reset();
    if (value.is_null()) return true;
    if (value.is_string()) {
        const auto type = Utils::Json::EnumFromName<TransactionErrorType>(std::string_view(value.as_string()));
        if (!type) return Fail(problem, UNEXPECTED);
        error = TransactionError{*type, std::nullopt};
        return true;
    }
    if (!value.is_object() || value.as_object().size() != 1) return Fail(problem, UNEXPECTED);
    // Safe to dereference because the size was just found to be 1. For example,
    // {"InstructionError":[2,{"Custom":6001}]} gives InstructionIndex 2, Type Custom and
    // CustomError 6001.
    const auto& [name, content] = *value.as_object().begin();
    const auto type = Utils::Json::EnumFromName<TransactionErrorType>(std::string_view(name));
    if (!type || !content.is_array() || content.as_array().size() != 2 || !content.as_array()[0].is_int64())
        return Fail(problem, UNEXPECTED);
    InstructionError instruction;
    instruction.InstructionIndex = static_cast<int32_t>(content.as_array()[0].as_int64());
    const auto& detail = content.as_array()[1];
    if (detail.is_string()) {
        const auto kind = Utils::Json::EnumFromName<InstructionErrorType>(std::string_view(detail.as_string()));
        if (!kind) return Fail(problem, UNEXPECTED);
        instruction.Type = *kind;
    } else if (detail.is_object() && detail.as_object().size() == 1) {
        const auto& [kindName, kindValue] = *detail.as_object().begin();
        boost::system::error_code ec;
        // The conversion must be exact: -1, 1.5 or 4294967296 sets `ec` and is refused below. The
        // 0 for a non-number is never stored, since the Custom branch tests is_number again.
        const uint32_t custom = kindValue.is_number() ? kindValue.to_number<uint32_t>(ec) : 0;
        if (kindName == "Custom" && kindValue.is_number() && !ec) {
            instruction.Type = InstructionErrorType::Custom;
            instruction.CustomError = custom;
        } else if (kindName == "BorshIoError" && kindValue.is_string()) {
            instruction.Type = InstructionErrorType::BorshIoError;
            instruction.BorshIoError = std::string(kindValue.as_string());
        } else {
            return Fail(problem, UNEXPECTED);
        }
    } else {
        return Fail(problem, UNEXPECTED);
    }
    error = TransactionError{*type, instruction};
    return true;
}

json::value TransactionErrorJsonConverter::Write(const TransactionError& error) {
    if (!error.InstructionError) return nullptr;
    return json::object{{"InstructionError", json::array{error.InstructionError->InstructionIndex,
                                                         json::string(Utils::Json::EnumToName(error.InstructionError->Type))}}};
}

}  // namespace VMR::Core::Services::Solana::Stolen::JsonConverters

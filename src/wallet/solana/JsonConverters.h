#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wallet/solana/JsonRpcRecords.h"

namespace boost::json {
class value;
}

namespace VMR::Core::Services::Solana::Stolen::JsonConverters {

// An account's "data" member: an array of texts as it is, an object as its JSON text and "jsonParsed".
// Anything else is refused with UNABLE.
struct AccountDataConverter {
    static constexpr std::string_view UNABLE = "Unable to parse account data";
    static std::optional<std::vector<std::string>> Read(const boost::json::value& data, std::string* error = nullptr);
};

// A transaction error value: null, a bare error name, or {"<name>": [index, instruction error]} where the
// instruction error is a name, {"Custom": n} or {"BorshIoError": text}. Other shapes are UNEXPECTED.
struct TransactionErrorJsonConverter {
    static constexpr std::string_view UNEXPECTED = "Unexpected error value.";
    // False with the reason for a shape it does not know; true with no error for null.
    static bool Read(const boost::json::value& value, std::optional<TransactionError>& error, std::string* problem = nullptr);
    // Only errors with an instruction error are written, as {"InstructionError": [index, type name]}; null
    // otherwise.
    static boost::json::value Write(const TransactionError& error);
};

}  // namespace VMR::Core::Services::Solana::Stolen::JsonConverters

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wallet/solana/RpcEnums.h"

namespace VMR::Core::Services::Solana::Stolen {

// The JSON-RPC 2.0 envelope and the chain's answers, shaped after what a node sends (members in camel
// case on the wire). Only what "getAccountInfo" answers is read; the error records are kept whole.

struct JsonRpcBase {
    std::string Jsonrpc;
    std::optional<int32_t> Id;
};

template <class T>
struct JsonRpcResponse : JsonRpcBase {
    std::optional<T> Result;
};

struct InstructionError {
    int32_t InstructionIndex = 0;
    InstructionErrorType Type = InstructionErrorType::GenericError;
    std::optional<uint32_t> CustomError;
    std::optional<std::string> BorshIoError;
};

struct TransactionError {
    TransactionErrorType Type = TransactionErrorType::AccountInUse;
    std::optional<Stolen::InstructionError> InstructionError;
};

struct ContextObj {
    uint64_t Slot = 0;
};

template <class T>
struct ResponseValue {
    ContextObj Context;
    // Absent for an account that does not exist.
    std::optional<T> Value;
};

struct AccountInfoBase {
    uint64_t Lamports = 0;
    std::string Owner;
    bool Executable = false;
    uint64_t RentEpoch = 0;
};

struct AccountInfo : AccountInfoBase {
    // Base64 data: the encoded bytes, then "base64". Parsed data: its JSON text, then "jsonParsed".
    std::vector<std::string> Data;
};

struct SimulationLogs {
    std::vector<AccountInfo> Accounts;
    std::optional<TransactionError> Error;
    std::vector<std::string> Logs;
};

struct ErrorData : SimulationLogs {
    uint64_t UnitsConsumed = 0;
};

struct ErrorContent {
    int32_t Code = 0;
    std::string Message;
    std::optional<ErrorData> Data;
};

struct JsonRpcErrorResponse : JsonRpcBase {
    std::optional<ErrorContent> Error;
    std::optional<std::string> ErrorMessage;
};

}  // namespace VMR::Core::Services::Solana::Stolen

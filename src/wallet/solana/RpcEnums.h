/*
 * Pairs each enum of the Solana RPC calls with the texts that stand for its members in JSON. Every
 * enum has a JsonEnumTable overload beside it, and the shared helpers in EnumTable.h work from
 * these tables, as when RpcClient calls EnumToName to fill in the encoding and commitment of a
 * request. The first two enums shape what is asked; the two error enums give the Type fields of
 * TransactionError and InstructionError. The tables are written by hand, so an enum and its table
 * must be changed together.
 */
#pragma once

#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Solana::Stolen {

// How settled the read state must be; only Finalized is asked for, and it is the node's default.
enum class Commitment { Finalized = 0, Confirmed = 1, Processed = 2 };

// The parameter has no name because its value is not used: its type alone picks the overload. The
// overload sits in the enum's own namespace, where argument-dependent lookup can find it from code
// elsewhere.
constexpr auto JsonEnumTable(Commitment) {
    using enum Commitment;
    // The text differs from the member name in its first letter, so it cannot be taken from the
    // name as it stands. RpcClient leaves out the commitment when it is Finalized, so of these
    // texts its requests carry only "confirmed" or "processed".
    return Utils::Json::MakeEnumTable<Commitment>({{Finalized, "finalized"}, {Confirmed, "confirmed"}, {Processed, "processed"}});
}

// Sent as the member's name in lower case.
enum class BinaryEncoding { JsonParsed = 0, Base64 = 1, Base64Zstd = 2 };

// The chosen text goes out as the "encoding" member of the getAccountInfo config.
// GetAccountInfoAsync asks for Base64 unless its caller names another.
constexpr auto JsonEnumTable(BinaryEncoding) {
    using enum BinaryEncoding;
    return Utils::Json::MakeEnumTable<BinaryEncoding>({{JsonParsed, "jsonparsed"}, {Base64, "base64"}, {Base64Zstd, "base64zstd"}});
}

// The chain's transaction errors, read by member name.
enum class TransactionErrorType {
    // As the first member this is 0, and it is also the default of TransactionError::Type. A
    // default-built record therefore reads as AccountInUse, so whether there was an error must be
    // told from the optional around the record, not from its Type.
    AccountInUse,
    AccountLoadedTwice,
    AccountNotFound,
    ProgramAccountNotFound,
    InsufficientFundsForFee,
    InvalidAccountForFee,
    AlreadyProcessed,
    BlockhashNotFound,
    // The one member with a detail record of its own: the failing instruction's index and its
    // InstructionErrorType go into TransactionError::InstructionError. The struct in
    // JsonRpcRecords.h has the same name, which works because a scoped enum keeps its members out
    // of the namespace.
    InstructionError,
    CallChainTooDeep,
    MissingSignatureForFee,
    InvalidAccountIndex,
    SignatureFailure,
    InvalidProgramForExecution,
    SanitizeFailure,
    ClusterMaintenance,
    // InstructionErrorType has a member of this name too. The same text gives a different value
    // through each table, so the table must be picked by where the text stands: bare for a
    // transaction error, inside the pair for an instruction error.
    AccountBorrowOutstanding,
    WouldExceedMaxBlockCostLimit,
    UnsupportedVersion,
    InvalidWritableAccount,
    WouldExceedMaxAccountCostLimit,
    WouldExceedMaxAccountDataCostLimit,
    TooManyAccountLocks,
    AddressLookupTableNotFound,
    InvalidAddressLookupTableOwner,
    InvalidAddressLookupTableData,
    InvalidAddressLookupTableIndex,
    InvalidRentPayingAccount,
    WouldExceedMaxVoteCostLimit,
    // Members are numbered by position, from 0 to 29 here. Inserting one in the middle shifts the
    // later numbers but not the JSON, which carries names; a number kept elsewhere would change
    // its meaning.
    InsufficientFundsForRent,
};

// The using enum must stay inside the function. At namespace level it would bring in
// InstructionError, which is also a struct there, and AccountBorrowOutstanding, which would clash
// with the other error enum if both were opened.
constexpr auto JsonEnumTable(TransactionErrorType) {
    using enum TransactionErrorType;
    // Here each text equals its member name, letter case included. A new member needs its own row,
    // since nothing in the enum itself supplies the text.
    return Utils::Json::MakeEnumTable<TransactionErrorType>({
        {AccountInUse, "AccountInUse"},
        {AccountLoadedTwice, "AccountLoadedTwice"},
        {AccountNotFound, "AccountNotFound"},
        {ProgramAccountNotFound, "ProgramAccountNotFound"},
        {InsufficientFundsForFee, "InsufficientFundsForFee"},
        {InvalidAccountForFee, "InvalidAccountForFee"},
        {AlreadyProcessed, "AlreadyProcessed"},
        {BlockhashNotFound, "BlockhashNotFound"},
        {InstructionError, "InstructionError"},
        {CallChainTooDeep, "CallChainTooDeep"},
        {MissingSignatureForFee, "MissingSignatureForFee"},
        {InvalidAccountIndex, "InvalidAccountIndex"},
        {SignatureFailure, "SignatureFailure"},
        {InvalidProgramForExecution, "InvalidProgramForExecution"},
        {SanitizeFailure, "SanitizeFailure"},
        {ClusterMaintenance, "ClusterMaintenance"},
        {AccountBorrowOutstanding, "AccountBorrowOutstanding"},
        {WouldExceedMaxBlockCostLimit, "WouldExceedMaxBlockCostLimit"},
        {UnsupportedVersion, "UnsupportedVersion"},
        {InvalidWritableAccount, "InvalidWritableAccount"},
        {WouldExceedMaxAccountCostLimit, "WouldExceedMaxAccountCostLimit"},
        {WouldExceedMaxAccountDataCostLimit, "WouldExceedMaxAccountDataCostLimit"},
        {TooManyAccountLocks, "TooManyAccountLocks"},
        {AddressLookupTableNotFound, "AddressLookupTableNotFound"},
        {InvalidAddressLookupTableOwner, "InvalidAddressLookupTableOwner"},
        {InvalidAddressLookupTableData, "InvalidAddressLookupTableData"},
        {InvalidAddressLookupTableIndex, "InvalidAddressLookupTableIndex"},
        {InvalidRentPayingAccount, "InvalidRentPayingAccount"},
        {WouldExceedMaxVoteCostLimit, "WouldExceedMaxVoteCostLimit"},
        {InsufficientFundsForRent, "InsufficientFundsForRent"},
    });
}

// The chain's instruction errors, read by member name.
enum class InstructionErrorType {
    // The default of InstructionError::Type, so a record whose Type was not filled in looks the
    // same as a real GenericError.
    GenericError,
    InvalidArgument,
    InvalidInstructionData,
    InvalidAccountData,
    AccountDataTooSmall,
    InsufficientFunds,
    IncorrectProgramId,
    MissingRequiredSignature,
    AccountAlreadyInitialized,
    UninitializedAccount,
    UnbalancedInstruction,
    ModifiedProgramId,
    ExternalAccountLamportSpend,
    ExternalAccountDataModified,
    ReadonlyLamportChange,
    ReadonlyDataModified,
    DuplicateAccountIndex,
    ExecutableModified,
    RentEpochModified,
    NotEnoughAccountKeys,
    AccountDataSizeChanged,
    AccountNotExecutable,
    AccountBorrowFailed,
    AccountBorrowOutstanding,
    DuplicateAccountOutOfSync,
    // The failing program chooses the number, which goes into InstructionError::CustomError. For
    // example, {"InstructionError":[2,{"Custom":1}]} means index 2, Type Custom and CustomError 1.
    // The number has a meaning only together with the program that ran.
    Custom,
    InvalidError,
    ExecutableDataModified,
    ExecutableLamportChange,
    ExecutableAccountNotRentExempt,
    UnsupportedProgramId,
    CallDepth,
    MissingAccount,
    ReentrancyNotAllowed,
    // The chain's own report of a seed that is too long. PublicKey checks the same 32-byte limit
    // locally and reports it with its MAX_SEED_LENGTH text, not with this value.
    MaxSeedLengthExceeded,
    InvalidSeeds,
    InvalidRealloc,
    ComputationalBudgetExceeded,
    PrivilegeEscalation,
    ProgramEnvironmentSetupFailure,
    ProgramFailedToComplete,
    ProgramFailedToCompile,
    Immutable,
    IncorrectAuthority,
    // Comes with a text instead of a number, kept in InstructionError::BorshIoError, while
    // CustomError belongs to Custom.
    BorshIoError,
    AccountNotRentExempt,
    InvalidAccountOwner,
    ArithmeticOverflow,
    UnsupportedSysvar,
    IllegalOwner,
    MaxAccountsDataSizeExceeded,
    ActiveVoteAccountClose,
};

constexpr auto JsonEnumTable(InstructionErrorType) {
    using enum InstructionErrorType;
    // Custom and BorshIoError have plain rows like the rest: the table maps only the name, and the
    // number or text beside it has to be read separately.
    return Utils::Json::MakeEnumTable<InstructionErrorType>({
        {GenericError, "GenericError"},
        {InvalidArgument, "InvalidArgument"},
        {InvalidInstructionData, "InvalidInstructionData"},
        {InvalidAccountData, "InvalidAccountData"},
        {AccountDataTooSmall, "AccountDataTooSmall"},
        {InsufficientFunds, "InsufficientFunds"},
        {IncorrectProgramId, "IncorrectProgramId"},
        {MissingRequiredSignature, "MissingRequiredSignature"},
        {AccountAlreadyInitialized, "AccountAlreadyInitialized"},
        {UninitializedAccount, "UninitializedAccount"},
        {UnbalancedInstruction, "UnbalancedInstruction"},
        {ModifiedProgramId, "ModifiedProgramId"},
        {ExternalAccountLamportSpend, "ExternalAccountLamportSpend"},
        {ExternalAccountDataModified, "ExternalAccountDataModified"},
        {ReadonlyLamportChange, "ReadonlyLamportChange"},
        {ReadonlyDataModified, "ReadonlyDataModified"},
        {DuplicateAccountIndex, "DuplicateAccountIndex"},
        {ExecutableModified, "ExecutableModified"},
        {RentEpochModified, "RentEpochModified"},
        {NotEnoughAccountKeys, "NotEnoughAccountKeys"},
        {AccountDataSizeChanged, "AccountDataSizeChanged"},
        {AccountNotExecutable, "AccountNotExecutable"},
        {AccountBorrowFailed, "AccountBorrowFailed"},
        {AccountBorrowOutstanding, "AccountBorrowOutstanding"},
        {DuplicateAccountOutOfSync, "DuplicateAccountOutOfSync"},
        {Custom, "Custom"},
        {InvalidError, "InvalidError"},
        {ExecutableDataModified, "ExecutableDataModified"},
        {ExecutableLamportChange, "ExecutableLamportChange"},
        {ExecutableAccountNotRentExempt, "ExecutableAccountNotRentExempt"},
        {UnsupportedProgramId, "UnsupportedProgramId"},
        {CallDepth, "CallDepth"},
        {MissingAccount, "MissingAccount"},
        {ReentrancyNotAllowed, "ReentrancyNotAllowed"},
        {MaxSeedLengthExceeded, "MaxSeedLengthExceeded"},
        {InvalidSeeds, "InvalidSeeds"},
        {InvalidRealloc, "InvalidRealloc"},
        {ComputationalBudgetExceeded, "ComputationalBudgetExceeded"},
        {PrivilegeEscalation, "PrivilegeEscalation"},
        {ProgramEnvironmentSetupFailure, "ProgramEnvironmentSetupFailure"},
        {ProgramFailedToComplete, "ProgramFailedToComplete"},
        {ProgramFailedToCompile, "ProgramFailedToCompile"},
        {Immutable, "Immutable"},
        {IncorrectAuthority, "IncorrectAuthority"},
        {BorshIoError, "BorshIoError"},
        {AccountNotRentExempt, "AccountNotRentExempt"},
        {InvalidAccountOwner, "InvalidAccountOwner"},
        {ArithmeticOverflow, "ArithmeticOverflow"},
        {UnsupportedSysvar, "UnsupportedSysvar"},
        {IllegalOwner, "IllegalOwner"},
        {MaxAccountsDataSizeExceeded, "MaxAccountsDataSizeExceeded"},
        {ActiveVoteAccountClose, "ActiveVoteAccountClose"},
    });
}

}  // namespace VMR::Core::Services::Solana::Stolen

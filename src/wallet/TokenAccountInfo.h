#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "wallet/TokenAmount.h"

namespace VMR::Core::Services::Blockchain {

// The signed-in player's token account as read from the chain, with the decimals of the token's mint.
struct TokenAccountInfo {
    // In the token's smallest unit.
    uint64_t BalanceRaw = 0;
    // Truncated, not rounded, to two places.
    TokenAmount BalanceUi;
    // What the delegate may still spend; 0 without a delegate.
    uint64_t DelegatedAmountRaw = 0;
    TokenAmount DelegatedAmountUi;
    // Base58; absent unless the account is initialised (its key may then be 32 zero bytes: no delegate).
    std::optional<std::string> Delegate;
    uint8_t Decimals = 0;
};

}  // namespace VMR::Core::Services::Blockchain

#pragma once

#include <cstdint>

namespace VMR::Core::Services::Wallet {

// The signed-in player's token account as read from the chain.
struct TokenAccountInfo {
    // The balance with 10 implied decimals.
    uint64_t BalanceRaw = 0;
    // The balance for display.
    double BalanceUi = 0.0;
};

}  // namespace VMR::Core::Services::Wallet

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "wallet/TokenAccountInfo.h"
#include "wallet/solana/PublicKey.h"

namespace VMR::Core::Services::Solana {

namespace Substitute {
class RpcClient;
}

// What one read of the player's token account came to.
struct AccountRead {
    enum class Outcome {
        // Info holds the record (zeros for a wallet without a token account).
        Read,
        // The caller's token was cancelled: nothing to publish.
        Canceled,
        // The wallet is not a 32-byte base58 key: nothing was sent.
        InvalidWallet,
        // An answer without a result, malformed account data, or no usable mint: no balance known.
        Failed,
    };
    Outcome Result = Outcome::Failed;
    Blockchain::TokenAccountInfo Info;
    // Why a read did not give a record.
    std::string Reason;
};

// Reads the player's token account for the game's token and, on the first read that gets that far, the
// token's mint, and turns their bytes into a TokenAccountInfo. It never signs or sends a transaction.
class SolanaClient {
public:
    static constexpr std::string_view TOKEN_2022_PROGRAM_ID = "TokenzQdBNbLqP5VEhdkAS6EPFLC1PHnBqCXEpPxuEb";

    SolanaClient(std::string endpoint, std::string_view mintKey, double callTimeLimitSeconds);
    ~SolanaClient();
    SolanaClient(const SolanaClient&) = delete;
    SolanaClient& operator=(const SolanaClient&) = delete;

    const Stolen::PublicKey& MintKey() const { return _mintKey; }

    // The token is consulted after each call, so a cancelled read still ends its exchange.
    Platform::Task<AccountRead> GetAccountInfoAsync(std::string walletId, Platform::CancellationToken token);

    // The token account's address of a wallet; absent with the reason for a wallet that is not a key.
    std::optional<Stolen::PublicKey> TokenAccountOf(std::string_view walletId, std::string* error = nullptr) const;

private:
    std::unique_ptr<Substitute::RpcClient> _client;
    Stolen::PublicKey _mintKey;
    // The last wallet's token account: a start reads the same wallet's balance more than once, and each
    // derivation digests the seeds of up to 256 candidate addresses.
    mutable std::string _lastWallet;
    mutable std::optional<Stolen::PublicKey> _lastAccount;
    // A mint's decimals are set when it is made and never change: once read, no read asks the mint again.
    std::optional<uint8_t> _decimals;
};

}  // namespace VMR::Core::Services::Solana

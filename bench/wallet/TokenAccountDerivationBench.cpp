/*
 * Times deriving a wallet's token account for a mint against hashing one prepared byte string with
 * SHA-256. The keys and the string are built once, before timing; each round then times a batch of
 * derivations and a batch of digests back to back, and the pair goes to ReportFastestPairs with
 * the names of the counters.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "../platform/gfx/PairedRounds.h"
#include "wallet/solana/PublicKey.h"
#include "wallet/solana/Sha256Substitute.h"
#include "wallet/solana/SolanaClient.h"

namespace {

using VMR::Core::Services::Solana::SolanaClient;
using VMR::Core::Services::Solana::Stolen::PublicKey;
using VMR::Core::Services::Solana::Substitute::Sha256Substitute;

// The stand-in player's wallet and the configured mint.
constexpr const char* WALLET = "2X7aYXxVRR2ZBduXjyg2zXUwDDLqtbodRKdyJhdw3Kht";
constexpr const char* MINT = "58HEXZNG8GTCLCGrYqag6fM2UXziQxPNHoxuWAgP5Rn7";
// Calls per timed batch; dividing by it afterwards gives the time of one call and spreads the cost
// of reading the clock.
constexpr int BATCH = 32;

// One token-account derivation (a bump search: digests and on-curve tests) against one SHA-256 of the
// same seeds, program and suffix: what the curve test costs beside the digest.
void BM_TokenAccountDerivationAgainstOneDigest(benchmark::State& state) {
    const PublicKey wallet = PublicKey::FromKnownText(WALLET);
    const PublicKey mint = PublicKey::FromKnownText(MINT);
    const PublicKey tokenProgram = PublicKey::FromKnownText(SolanaClient::TOKEN_2022_PROGRAM_ID);
    const PublicKey owner = PublicKey::FromKnownText(PublicKey::ASSOCIATED_TOKEN_PROGRAM_ID);
    // Joined in the order of a Solana program-derived address: wallet, token program, mint, bump
    // byte, owning program, fixed suffix. The bump is 255, the first one such a search tries.
    std::vector<uint8_t> seeds;
    for (const PublicKey* key : {&wallet, &tokenProgram, &mint}) seeds.insert(seeds.end(), key->KeyBytes().begin(), key->KeyBytes().end());
    seeds.push_back(255);
    seeds.insert(seeds.end(), owner.KeyBytes().begin(), owner.KeyBytes().end());
    seeds.insert(seeds.end(), PublicKey::ProgramDerivedAddressText.begin(), PublicKey::ProgramDerivedAddressText.end());
    VMR::Bench::ReportFastestPairs(
        state,
        [&] {
            const double derived = VMR::Bench::SecondsOf([&] {
                for (int i = 0; i < BATCH; ++i) benchmark::DoNotOptimize(wallet.DeriveAssociatedTokenAccount(mint, tokenProgram));
            });
            const double hashed = VMR::Bench::SecondsOf([&] {
                for (int i = 0; i < BATCH; ++i) benchmark::DoNotOptimize(Sha256Substitute::Hash(seeds));
            });
            // Seconds per call; the 1e6 below matches the microsecond names.
            return std::pair{derived / BATCH, hashed / BATCH};
        },
        {"derivation_us", "sha256_us", "derivation_per_sha256", 1e6});
}
BENCHMARK(BM_TokenAccountDerivationAgainstOneDigest)->UseManualTime()->Iterations(200);

}  // namespace

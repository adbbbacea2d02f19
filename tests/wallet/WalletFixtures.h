#pragma once

#include <boost/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "utils/Base64Utils.h"
#include "wallet/solana/Encoders.h"

namespace VMR::Tests::WalletTesting {

// The stand-in player's invented wallet and the invented keys of data/ChainConfig.json and the fixtures.
constexpr const char* WALLET = "2X7aYXxVRR2ZBduXjyg2zXUwDDLqtbodRKdyJhdw3Kht";
// The address asked for when WALLET signs in, so scripted answers for that player are tied to it.
constexpr const char* TOKEN_ACCOUNT = "GFKiP2fmMPVL7JJeLpN48APjoZv1mz519GEqm83PdaSW";
constexpr const char* MINT = "58HEXZNG8GTCLCGrYqag6fM2UXziQxPNHoxuWAgP5Rn7";
constexpr const char* GAME_DELEGATE = "FfSy1gHZ3EzMhyK92v2GL7svAbqGojiJXbAE31UL9n5g";
constexpr const char* OTHER_DELEGATE = "9pue585MagTbZm396vzQ2rShqyZcxwMxfjmLfC7rNMfD";

// Writes the lowest byte first: 258 becomes 2, 1 and six zeros. Eight bytes must exist from the
// offset on, as nothing is resized.
inline void PutU64(std::vector<unsigned char>& bytes, size_t offset, uint64_t value) {
    for (size_t i = 0; i < 8; ++i) bytes[offset + i] = static_cast<unsigned char>(value >> (8 * i));
}

// A token account's bytes: the amount at 64, the delegate at 76, the state at 108, the delegated amount at
// 121; cut to `size` bytes.
inline std::string TokenAccountData(uint64_t amount, uint8_t state, const std::string& delegate, uint64_t delegated, size_t size = 165) {
    std::vector<unsigned char> bytes(165, 0);
    PutU64(bytes, 64, amount);
    const auto key = Core::Services::Solana::Stolen::Encoders::Base58().DecodeData(delegate);
    if (key && key->size() == 32) std::copy(key->begin(), key->end(), bytes.begin() + 76);
    // Marks the delegate as present; it is set even if the text did not decode to 32 bytes.
    bytes[72] = 1;
    bytes[108] = state;
    PutU64(bytes, 121, delegated);
    // Cutting comes last, so the writes above have the full length. A size above 165 pads with
    // zeros.
    bytes.resize(size);
    return Core::Utils::Base64Utils::EncodeBytes(bytes);
}

inline std::string MintData(uint8_t decimals, size_t size = 82) {
    std::vector<unsigned char> bytes(82, 0);
    bytes[44] = decimals;
    // Marks the mint as initialized, next to its decimals at 44.
    bytes[45] = 1;
    bytes.resize(size);
    return Core::Utils::Base64Utils::EncodeBytes(bytes);
}

inline boost::json::value Account(const std::string& data) {
    // Solana's JSON-RPC gives binary data as a pair, the text first and its encoding second.
    return boost::json::object{{"data", boost::json::array{data, "base64"}},
                               {"executable", false},
                               {"lamports", 2039280},
                               {"owner", "TokenzQdBNbLqP5VEhdkAS6EPFLC1PHnBqCXEpPxuEb"},
                               {"rentEpoch", UINT64_MAX}};
}

}  // namespace VMR::Tests::WalletTesting

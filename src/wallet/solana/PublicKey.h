#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VMR::Core::Services::Solana::Stolen {

// A chain address: 32 bytes, written as base58 text. Made only through the Try forms, which refuse text
// outside the alphabet and anything that is not exactly 32 bytes, so a key always has both forms (the
// text one made on first use from bytes).
class PublicKey {
public:
    static constexpr size_t PublicKeyLength = 32;
    static constexpr std::string_view ProgramDerivedAddressText = "ProgramDerivedAddress";
    static constexpr std::string_view NON_BASE58 = "publickey contains a non-base58 character";
    static constexpr std::string_view INVALID_LENGTH = "invalid key length";
    static constexpr std::string_view MAX_SEED_LENGTH = "max seed length exceeded";
    static constexpr size_t MaxSeedLength = 32;

    static constexpr std::string_view TOKEN_PROGRAM_ID = "TokenkegQfeZyiNwAJbNbGKPFXCWuBvf9Ss623VQ5DA";
    static constexpr std::string_view ASSOCIATED_TOKEN_PROGRAM_ID = "ATokenGPvbdGVxr1b2hvZbsiqW5xWH25efTNsLJA8knL";

    using Bytes = std::array<uint8_t, PublicKeyLength>;
    using Seeds = std::vector<std::vector<uint8_t>>;

    // Absent, with NON_BASE58 or INVALID_LENGTH as the reason.
    static std::optional<PublicKey> TryCreate(std::string_view key, std::string* error = nullptr);
    static std::optional<PublicKey> TryCreate(std::span<const uint8_t> key, std::string* error = nullptr);
    // For texts the program knows to be valid (constants); a refused one gives 32 zero bytes.
    static PublicKey FromKnownText(std::string_view key);

    const std::string& Key() const;
    const Bytes& KeyBytes() const { return _keyBytes; }
    std::string ToString() const { return Key(); }

    bool operator==(const PublicKey& other) const { return _keyBytes == other._keyBytes; }

    bool IsOnCurve() const;
    // False for an empty text, one outside the alphabet, or one that is not 32 bytes; with validateCurve,
    // also for bytes off the curve.
    static bool IsValid(std::string_view key, bool validateCurve);
    static bool IsValid(std::span<const uint8_t> key, bool validateCurve);
    static bool FastCheck(std::string_view value);

    // The Ed25519 signature check of the message with this key.
    bool Verify(std::span<const uint8_t> message, std::span<const uint8_t> signature) const;

    // The seeds in order, the program id and "ProgramDerivedAddress", hashed: false with no key when the
    // hash is on the curve, or (with MAX_SEED_LENGTH) when a seed is longer than 32 bytes.
    static bool TryCreateProgramAddress(const Seeds& seeds, const PublicKey& programId, std::optional<PublicKey>& publicKey,
                                        std::string* error = nullptr);
    // The seeds plus one bump byte, from 255 down to 1; the first address off the curve and its bump. False
    // with no key and bump 0 when every bump fails.
    static bool TryFindProgramAddress(const Seeds& seeds, const PublicKey& programId, std::optional<PublicKey>& address,
                                      uint8_t& bump, std::string* error = nullptr);
    // The SHA-256 of the base key, the seed's bytes and the program id; false when they end with
    // "ProgramDerivedAddress". No limit on the seed's length.
    static bool TryCreateWithSeed(const PublicKey& fromPublicKey, std::string_view seed, const PublicKey& programId,
                                  std::optional<PublicKey>& publicKeyOut);

    // This owner's token account for the mint: seeds owner, token program, mint, under the
    // associated-token program. Absent when no bump gives an address.
    std::optional<PublicKey> DeriveAssociatedTokenAccount(const PublicKey& mint, const std::optional<PublicKey>& tokenProgramKey = std::nullopt,
                                                          const std::optional<PublicKey>& sharedMemoryProgramKey = std::nullopt) const;

private:
    explicit PublicKey(const Bytes& bytes) : _keyBytes(bytes) {}

    Bytes _keyBytes{};
    mutable std::optional<std::string> _key;
};

}  // namespace VMR::Core::Services::Solana::Stolen

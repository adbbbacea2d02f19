/*
 * Turns base58 text or raw bytes into 32-byte Solana keys, checks Ed25519 signatures with OpenSSL,
 * and derives new addresses from existing keys and seeds. Both ways of making a key from outside
 * data end in the span form of TryCreate, where the length is checked. Derivations skip that step
 * and wrap a SHA-256 hash, which is already 32 bytes. DeriveAssociatedTokenAccount goes through
 * TryFindProgramAddress, which calls TryCreateProgramAddress once per bump until a hash falls off
 * the curve.
 */
#include "wallet/solana/PublicKey.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "wallet/solana/Ed25519Extensions.h"
#include "wallet/solana/Encoders.h"
#include "wallet/solana/Sha256Substitute.h"

namespace VMR::Core::Services::Solana::Stolen {

using Substitute::Sha256Substitute;

namespace PublicKeyDetail {

void SetError(std::string* error, std::string_view text) {
    if (error) *error = text;
}

// Lets unique_ptr release the OpenSSL object on each return path of Verify.
struct PkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

}  // namespace PublicKeyDetail

std::optional<PublicKey> PublicKey::TryCreate(std::string_view key, std::string* error) {
    if (!Base58Encoder::IsValidWithoutWhitespace(key)) {
        PublicKeyDetail::SetError(error, NON_BASE58);
        return std::nullopt;
    }
    auto bytes = Encoders::Base58().DecodeData(key, error);
    if (!bytes) return std::nullopt;
    // The number of base58 characters does not fix the number of bytes, so the length is checked
    // on the decoded form.
    auto made = TryCreate(std::span<const uint8_t>(*bytes), error);
    // Keeps the caller's text, so Key() need not encode the bytes again.
    if (made) made->_key = std::string(key);
    return made;
}

std::optional<PublicKey> PublicKey::TryCreate(std::span<const uint8_t> key, std::string* error) {
    if (key.size() != PublicKeyLength) {
        PublicKeyDetail::SetError(error, INVALID_LENGTH);
        return std::nullopt;
    }
    Bytes bytes{};
    std::copy(key.begin(), key.end(), bytes.begin());
    return PublicKey(bytes);
}

PublicKey PublicKey::FromKnownText(std::string_view key) {
    auto made = TryCreate(key);
    return made ? *made : PublicKey(Bytes{});
}

const std::string& PublicKey::Key() const {
    // Encoded once, on the first call for a key made from bytes. The returned reference points
    // into this object and lives no longer than it does.
    if (!_key) _key = Encoders::Base58().EncodeData(_keyBytes);
    return *_key;
}

bool PublicKey::IsOnCurve() const { return Ed25519Extensions::IsOnCurve(_keyBytes); }

bool PublicKey::IsValid(std::string_view key, bool validateCurve) {
    if (key.empty() || !Base58Encoder::IsValidWithoutWhitespace(key)) return false;
    auto bytes = Encoders::Base58().DecodeData(key);
    return bytes && IsValid(std::span<const uint8_t>(*bytes), validateCurve);
}

bool PublicKey::IsValid(std::span<const uint8_t> key, bool validateCurve) {
    if (key.size() != PublicKeyLength) return false;
    return !validateCurve || Ed25519Extensions::IsOnCurve(key);
}

bool PublicKey::FastCheck(std::string_view value) { return Base58Encoder::IsValidWithoutWhitespace(value); }

bool PublicKey::Verify(std::span<const uint8_t> message, std::span<const uint8_t> signature) const {
    std::unique_ptr<EVP_PKEY, PublicKeyDetail::PkeyFree> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, _keyBytes.data(), _keyBytes.size()));
    std::unique_ptr<EVP_MD_CTX, PublicKeyDetail::MdCtxFree> context(EVP_MD_CTX_new());
    if (!key || !context) return false;
    // Ed25519 hashes the message itself: no digest is named.
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    // One call takes the whole message, since plain Ed25519 in OpenSSL has no update-and-final
    // form. Only 1 means a match; 0 and negative results both read as false.
    return EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

bool PublicKey::TryCreateProgramAddress(const Seeds& seeds, const PublicKey& programId, std::optional<PublicKey>& publicKey,
                                        std::string* error) {
    publicKey.reset();
    std::vector<uint8_t> buffer;
    // Room for the largest input that passes the length check: three seeds and a bump need at most
    // 4 * 32 + 32 + 21 = 181 bytes.
    buffer.reserve(seeds.size() * MaxSeedLength + PublicKeyLength + ProgramDerivedAddressText.size());
    for (const auto& seed : seeds) {
        if (seed.size() > MaxSeedLength) {
            PublicKeyDetail::SetError(error, MAX_SEED_LENGTH);
            return false;
        }
        // Seeds are joined with no separator, so {1, 2}, {3} and {1}, {2, 3} give the same
        // address.
        buffer.insert(buffer.end(), seed.begin(), seed.end());
    }
    buffer.insert(buffer.end(), programId._keyBytes.begin(), programId._keyBytes.end());
    buffer.insert(buffer.end(), ProgramDerivedAddressText.begin(), ProgramDerivedAddressText.end());
    const auto hash = Sha256Substitute::Hash(buffer);
    // A point on the curve could be a public key with a private key behind it, so such a hash is
    // refused. No error text is set here, which is how TryFindProgramAddress tells this case from
    // a seed that is too long.
    if (Ed25519Extensions::IsOnCurve(hash)) return false;
    publicKey = PublicKey(hash);
    return true;
}

bool PublicKey::TryFindProgramAddress(const Seeds& seeds, const PublicKey& programId, std::optional<PublicKey>& address, uint8_t& bump,
                                      std::string* error) {
    address.reset();
    bump = 0;
    Seeds withBump = seeds;
    // The bump is a one-byte seed of its own after the caller's seeds. Rebuilding the address with
    // TryCreateProgramAddress needs it in that same last place.
    withBump.push_back({0});
    // If the hash for 255 is on the curve and the one for 254 is not, the result is 254's address
    // with bump 254. A bump of 0 is not tried.
    for (int candidate = 255; candidate >= 1; --candidate) {
        withBump.back()[0] = static_cast<uint8_t>(candidate);
        std::string problem;
        if (TryCreateProgramAddress(withBump, programId, address, &problem)) {
            bump = static_cast<uint8_t>(candidate);
            return true;
        }
        // A too-long seed fails every bump alike.
        if (!problem.empty()) {
            PublicKeyDetail::SetError(error, problem);
            return false;
        }
    }
    return false;
}

bool PublicKey::TryCreateWithSeed(const PublicKey& fromPublicKey, std::string_view seed, const PublicKey& programId,
                                  std::optional<PublicKey>& publicKeyOut) {
    publicKeyOut.reset();
    std::vector<uint8_t> buffer(fromPublicKey._keyBytes.begin(), fromPublicKey._keyBytes.end());
    buffer.insert(buffer.end(), seed.begin(), seed.end());
    buffer.insert(buffer.end(), programId._keyBytes.begin(), programId._keyBytes.end());
    // The program id fills the last 32 bytes, so the 21-byte marker is compared with bytes 11 to
    // 31 of that id. Refusing a match keeps this hash input from ending the way
    // TryCreateProgramAddress's does. The result is not tested against the curve.
    if (buffer.size() >= ProgramDerivedAddressText.size() &&
        std::equal(ProgramDerivedAddressText.begin(), ProgramDerivedAddressText.end(), buffer.end() - ProgramDerivedAddressText.size()))
        return false;
    publicKeyOut = PublicKey(Sha256Substitute::Hash(buffer));
    return true;
}

std::optional<PublicKey> PublicKey::DeriveAssociatedTokenAccount(const PublicKey& mint, const std::optional<PublicKey>& tokenProgramKey,
                                                                 const std::optional<PublicKey>& sharedMemoryProgramKey) const {
    const PublicKey tokenProgram = tokenProgramKey ? *tokenProgramKey : FromKnownText(TOKEN_PROGRAM_ID);
    const PublicKey owningProgram = sharedMemoryProgramKey ? *sharedMemoryProgramKey : FromKnownText(ASSOCIATED_TOKEN_PROGRAM_ID);
    // The same keys in another order hash to a different address, so the order must stay as it is.
    const Seeds seeds{{_keyBytes.begin(), _keyBytes.end()},
                      {tokenProgram._keyBytes.begin(), tokenProgram._keyBytes.end()},
                      {mint._keyBytes.begin(), mint._keyBytes.end()}};
    std::optional<PublicKey> address;
    uint8_t bump = 0;
    // The returned flag can be ignored because a failed search leaves address empty.
    TryFindProgramAddress(seeds, owningProgram, address, bump);
    return address;
}

}  // namespace VMR::Core::Services::Solana::Stolen

#include "wallet/solana/Sha256Substitute.h"

#include <openssl/evp.h>

namespace VMR::Core::Services::Solana::Substitute {

Sha256Substitute::Digest Sha256Substitute::Hash(std::span<const uint8_t> bytes) {
    Digest digest{};
    unsigned int length = 0;
    // A one-shot digest cannot fail for SHA-256 short of memory; a zero digest then fails every use.
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return digest;
}

}  // namespace VMR::Core::Services::Solana::Substitute

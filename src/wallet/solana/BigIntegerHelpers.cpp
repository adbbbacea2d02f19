#include "wallet/solana/BigIntegerHelpers.h"

#include <openssl/bn.h>

namespace VMR::Core::Services::Solana::Stolen {

bool BigIntegerHelpers::Mod(BIGNUM* result, const BIGNUM* num, const BIGNUM* modulo, BN_CTX* context) {
    // BN_mod keeps the dividend's sign, as a truncating division does.
    if (!BN_mod(result, num, modulo, context)) return false;
    if (BN_is_negative(result)) return BN_add(result, result, modulo) == 1;
    return true;
}

}  // namespace VMR::Core::Services::Solana::Stolen

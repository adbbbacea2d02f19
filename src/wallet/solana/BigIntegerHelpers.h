#pragma once

struct bignum_st;
struct bignum_ctx;

namespace VMR::Core::Services::Solana::Stolen {

// Reductions on OpenSSL's big numbers.
struct BigIntegerHelpers {
    // result = num mod modulo, always in [0, modulo): a negative remainder gets the modulo added. False
    // when OpenSSL fails (out of memory).
    static bool Mod(bignum_st* result, const bignum_st* num, const bignum_st* modulo, bignum_ctx* context);
};

}  // namespace VMR::Core::Services::Solana::Stolen

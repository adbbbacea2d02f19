/*
 * Hands out one shared base58 encoder by reference, built on the first call.
 */
#pragma once

#include "wallet/solana/Base58Encoder.h"

namespace VMR::Core::Services::Solana::Stolen {

struct Encoders {
    static const Base58Encoder& Base58() {
        static const Base58Encoder encoder;
        return encoder;
    }
};

}  // namespace VMR::Core::Services::Solana::Stolen

#pragma once

namespace VMR::Core::Services::Blockchain {

struct MintConsts {
    // Polls of a mint request before the player is told it takes too long.
    static constexpr int MAX_MINT_ATTEMPT = 10;
    // The account level from which minting is allowed.
    static constexpr int MIN_LEVEL_REQIRED_TO_UNLOCK_MINT = 10;
};

}  // namespace VMR::Core::Services::Blockchain

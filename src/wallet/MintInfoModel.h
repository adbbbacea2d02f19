#pragma once

#include <cstdint>
#include <string>

namespace VMR::Core::Services::Blockchain {

// A card minted, as the server reports it once the mint request is under way.
struct MintInfoModel {
    std::string CardUuid;
    // The card's token id on the chain (its NftId).
    std::string TokenId;
    // Always 0 from the mint flow.
    int32_t Level = 0;
    int32_t Numbering = 0;
};

}  // namespace VMR::Core::Services::Blockchain

#pragma once

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// A blockchain nature: NFT stands for MINTED and PENDING_MINT, STATIC for NOT_MINTABLE and MINTABLE.
enum class NatureType {
    NFT = 0,
    STATIC = 1,
    FROZEN = 2,
    PHYSICAL = 3,
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters

#pragma once

#include <memory>
#include <optional>

#include "contracts/api/records/FGqlCardChest.h"
#include "contracts/api/records/FGqlMintPass.h"
#include "contracts/common/CommonEnums.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Scenes::Main::Inventory::Logic {

// One owned loot entry of the inventory, as the server listed it, with its loaded icon.
struct ItemModel {
    std::shared_ptr<Platform::Sprite> Icon;
    DTO::TcgCommon::LootType Type = DTO::TcgCommon::LootType::CARD_CHEST;
    int Count = 0;
    DTO::TcgCommon::BlockchainState BlockchainSate = DTO::TcgCommon::BlockchainState::NOT_MINTABLE;
    // A minted chest asks for confirmation before it is opened.
    bool IsMinted = false;
    bool IsMintable = false;
    std::optional<DTO::TcgApi::FGqlCardChest> CardChest;
    std::optional<DTO::TcgApi::FGqlMintPass> MintPass;
    // Most chests one opening request may take.
    int BulkOpenAmoutLimit = 0;
    // A chest the catalogue lacks: no picture or name to show, so it carries a mark of its own.
    bool UnknownChest = false;
};

}  // namespace VMR::Core::Scenes::Main::Inventory::Logic

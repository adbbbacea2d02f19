#pragma once

#include <string>
#include <vector>

namespace VMR::Core::Services::Catalogs {

// The game's catalogues. Built by the cards subsystem; the shell only reads the shop items.
class CatalogsService {
public:
    virtual ~CatalogsService() = default;
    // True once the catalogues are loaded.
    virtual bool IsReady() const = 0;
    // SKUs of the shop items without a price in the in-game currency (0 or less counts as none).
    virtual std::vector<std::string> GetShopItemsSku() const = 0;
};

}  // namespace VMR::Core::Services::Catalogs

#pragma once

#include <string>
#include <vector>

#include "platform/store/StoreTypes.h"

namespace VMR::Platform {

// The products the client asks the store to sell, in the order declared.
class StoreConfiguration {
public:
    StoreConfiguration& AddProduct(std::string id, ProductType type) {
        _products.push_back({std::move(id), type});
        return *this;
    }
    const std::vector<ProductDefinition>& Products() const { return _products; }

private:
    std::vector<ProductDefinition> _products;
};

}  // namespace VMR::Platform

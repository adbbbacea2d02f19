#pragma once

namespace VMR::Core::Services::Shop {

// The shop's entry point. Built by the shop subsystem.
class NewShopService {
public:
    virtual ~NewShopService() = default;
    // Replaces the current main scene with the shop (not forced, with the fade).
    virtual void OpenShop() = 0;
};

}  // namespace VMR::Core::Services::Shop

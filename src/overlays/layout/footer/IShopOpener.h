#pragma once

namespace VMR::Core::Services::Layout {

// What the footer's shop tab needs of the shop, which sits above the bars: the shop's service answers for it.
class IShopOpener {
public:
    virtual ~IShopOpener() = default;
    virtual void OpenShop() = 0;
};

}  // namespace VMR::Core::Services::Layout

#pragma once

#include "platform/di/Di.h"

namespace VMR::Core::Services::Layout {
class LayoutService;
}

namespace VMR::Core::Scenes::Main::NewShop::Common::Logic {

// The bars while the shop is shown: the footer on its shop tab, the header with the shop's currencies.
class NewShopNavigationManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<Core::Services::Layout::LayoutService>;
    explicit NewShopNavigationManager(Core::Services::Layout::LayoutService& layout) : _layout(layout) {}

    void Initialize() override;
    // The header goes; the footer stays for the next scene to set.
    void Dispose() override;

private:
    Core::Services::Layout::LayoutService& _layout;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Common::Logic

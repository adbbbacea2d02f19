#pragma once

#include <optional>

#include "contracts/api/ApiEnums.h"
#include "overlays/layout/footer/IShopOpener.h"
#include "platform/di/Di.h"

namespace VMR::Core::Services::Navigation {
class NavigationService;
}

namespace VMR::Core::Services::Shop {

// The application's way into the shop, optionally on a section. The section lives here so that it
// outlives the scene change; the shop's list takes it once it has scrolled there.
class NewShopService : public Layout::IShopOpener {
public:
    using Inject = Platform::Deps<Navigation::NavigationService>;
    explicit NewShopService(Navigation::NavigationService& nav) : _nav(&nav) {}
    virtual ~NewShopService() = default;

    // Replaces the current main scene with the shop (not forced, with the fade); ignored during a change.
    void OpenShop() override;
    void OpenShop(DTO::TcgApi::EShopSection anchor);
    void ResetAnchor() { _anchor.reset(); }
    const std::optional<DTO::TcgApi::EShopSection>& Anchor() const { return _anchor; }

protected:
    // For doubles that only record the calls.
    NewShopService() = default;

private:
    Navigation::NavigationService* _nav = nullptr;
    std::optional<DTO::TcgApi::EShopSection> _anchor;
};

}  // namespace VMR::Core::Services::Shop

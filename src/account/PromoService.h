#pragma once

#include <optional>

#include "cards/models/CatalogShopItem.h"
#include "contracts/gameplay/records/ApiMessage.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Services::Catalogs {
class CatalogsService;
}
namespace VMR::Core::Services::Network {
class WebSocketService;
}

namespace VMR::Core::Services::Promo {

// The promotion pack the API server announces: the catalogue's shop item of the first product of its
// latest new-products push. The dashboard's promotion popup shows it once, then clears it.
class PromoService : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<Network::WebSocketService, Catalogs::CatalogsService>;
    PromoService(Network::WebSocketService& sockets, Catalogs::CatalogsService& catalogs);
    ~PromoService() override = default;

    void Initialize() override;
    void Dispose() override;

    std::optional<Catalogs::Models::CatalogShopItem> PromoPack;
    void ClearPromo() { PromoPack.reset(); }

private:
    void OnMessage(const DTO::TcgGameplay::ApiMessage& message);

    Network::WebSocketService& _sockets;
    Catalogs::CatalogsService& _catalogs;
    Platform::CompositeDisposable _lifeDisposables;
};

}  // namespace VMR::Core::Services::Promo

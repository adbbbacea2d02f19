/*
 * Listens to the API socket's typed messages and keeps the shop item of the latest new-products
 * push in PromoPack, where a later push replaces it.
 */
#include "account/PromoService.h"

#include "account/WebSocketService.h"
#include "cards/CatalogsService.h"

namespace VMR::Core::Services::Promo {

PromoService::PromoService(Network::WebSocketService& sockets, Catalogs::CatalogsService& catalogs)
    : _sockets(sockets), _catalogs(catalogs) {}

void PromoService::Initialize() {
    _lifeDisposables.Add(_sockets.Api().TypedReceptionEvent().Subscribe(
        [this](const DTO::TcgGameplay::ApiMessage& message) { OnMessage(message); }));
}

void PromoService::Dispose() { _lifeDisposables.Dispose(); }

void PromoService::OnMessage(const DTO::TcgGameplay::ApiMessage& message) {
    if (!message.EventType || *message.EventType != DTO::TcgCommon::ApiEvents::SHOP_NEW_PRODUCTS) return;
    // A push without products leaves the current pack as it is, and so do messages of other types.
    if (!message.PayloadShopNewProducts || message.PayloadShopNewProducts->empty()) return;
    const auto& sku = message.PayloadShopNewProducts->front().Sku;
    // An unknown or blank product clears the previous pack too.
    const auto* item = sku ? _catalogs.GetShopItem(*sku) : nullptr;
    if (item) {
        // Copied, so the pack does not depend on the catalogue keeping its item.
        PromoPack = *item;
    } else {
        PromoPack.reset();
    }
}

}  // namespace VMR::Core::Services::Promo

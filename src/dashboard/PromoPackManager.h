/*
 * Declares the manager that links the promotion service, which holds the pack, with the popup that
 * shows it. Its work runs between Initialize and Dispose, and the token and subscriptions kept
 * here end with that span.
 */
#pragma once

#include <memory>
#include <string_view>

#include "cards/models/CatalogShopItem.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Cards {
class DisplayCardsService;
class RewardDisplayService;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Promo {
class PromoService;
}

namespace VMR::Core::Scenes::Main::Dashboard {

namespace UI {
class PromoPopupUIController;
}

// Shows the promotion pack the server announced, once: at the dashboard's start, filled with its
// rewards and its first card; forgotten only once shown.
class PromoPackManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PromoPackManager";

    using Inject = Platform::Deps<Services::Promo::PromoService, UI::PromoPopupUIController, Services::Localization::LocalizationService,
                                  Services::Cards::RewardDisplayService, Platform::DiContainer>;
    // Keeps references to all five arguments, so they have to outlive the manager. Nothing is
    // subscribed or shown until Initialize.
    PromoPackManager(Services::Promo::PromoService& promo, UI::PromoPopupUIController& ui, Services::Localization::LocalizationService& localization,
                     Services::Cards::RewardDisplayService& display, Platform::DiContainer& container);
    ~PromoPackManager() override;

    void Initialize() override;
    void Dispose() override;
    // Hides the popup only; the tiles already made stay in it.
    void OnClose();
    void OnShop();

private:
    // Both arguments are by value, since the coroutine may outlast the caller's own.
    Platform::Task<> DisplayPromoPackAsync(Services::Catalogs::Models::CatalogShopItem item, Platform::CancellationToken token);

    Services::Promo::PromoService& _promo;
    UI::PromoPopupUIController& _ui;
    Services::Localization::LocalizationService& _localization;
    Services::Cards::RewardDisplayService& _display;
    // Asked for the shop and the card display when they are needed; either may be absent.
    Platform::DiContainer& _container;
    // Null before Initialize and after Dispose.
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    Platform::CompositeDisposable _lifeDisposables;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard

/*
 * Loads the details of a series and publishes them through one reactive value. Show starts a
 * background load under a fresh token; ShowAsync fetches, maps and publishes, provided that token
 * has not been cancelled.
 */
#include "shop/popups/NewShopSerieDetailsService.h"

#include "shop/content/NewShopContentNetService.h"
#include "shop/content/NewShopMapper.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewShop::Services {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;

NewShopSerieDetailsService::~NewShopSerieDetailsService() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void NewShopSerieDetailsService::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    _serie.Dispose();
}

void NewShopSerieDetailsService::Show(DTO::TcgCommon::ECardSerie serie) {
    _token = CancellationTokenSourceExtensions::Renew(_token);
    ShowAsync(serie, _token->Token()).Forget();
}

Task<> NewShopSerieDetailsService::ShowAsync(DTO::TcgCommon::ECardSerie serie, CancellationToken token) {
    auto response = co_await _net.GetSerieDetailsAsync(serie, token);
    // A reply to a cancelled load stops here, before any mapping is done.
    if (token.IsCancellationRequested()) co_return;
    // Stays null when the request fails, and that null is published like any other result.
    Popups::Serie::NewShopSerieDetailsPtr model;
    if (response.IsSuccess())
        model = std::make_shared<const Popups::Serie::NewShopSerieDetailsModel>(co_await _mapper.MapSerieAsync(serie, *response.Data(), token));
    // Tested again because the mapping awaits too; without this, an older series could overwrite
    // one requested in the meantime.
    if (token.IsCancellationRequested()) co_return;
    _serie.SetValue(model);
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Services

/*
 * Loads the shop content and publishes it as one shared, read-only snapshot. Each refresh swaps
 * the cancellation source first, then fetches and maps in the background under the new source's
 * token.
 */
#include "shop/content/NewShopContentService.h"

#include "shop/content/NewShopContentNetService.h"
#include "shop/content/NewShopMapper.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewShop::Services {

using Utils::Extensions::CancellationTokenSourceExtensions;

NewShopContentService::~NewShopContentService() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
}

void NewShopContentService::Initialize() { Refresh(); }

void NewShopContentService::Dispose() {
    // The load is cancelled before the property is disposed, so that it does not publish into it
    // afterwards.
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    _content.Dispose();
}

void NewShopContentService::Refresh() {
    _token = CancellationTokenSourceExtensions::Renew(_token);
    LoadAsync(_token->Token()).Forget();
}

Platform::Task<> NewShopContentService::LoadAsync(Platform::CancellationToken token) {
    auto response = co_await _net.GetShopContentAsync(token);
    if (!response.IsSuccess()) {
        _log.Error("Failed to fetch shop content!");
        co_return;
    }
    auto content = co_await _mapper.MapContentAsync(*response.Data(), token);
    // A newer refresh may have started during the mapping; without this check the older content
    // could overwrite the newer.
    if (token.IsCancellationRequested()) co_return;
    _content.SetValueAndForceNotify(std::make_shared<const Common::Models::NewShopContentModel>(std::move(content)));
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Services

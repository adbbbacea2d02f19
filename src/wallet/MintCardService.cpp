/*
 * Runs the mint of a card from the first request to the event that announces it. MintCardAsync
 * sends the mint, polls the resulting request through the blockchain service, reads the card again
 * and publishes it on the subject behind MintEvent; MintCardAwaitable runs the same flow under the
 * service's own token. Initialize must come first, since it creates that token, and Dispose
 * cancels it. Separately, Initialize starts a background wait for the system infos, from which the
 * list behind IsLv3Available is copied.
 */
#include "wallet/MintCardService.h"

#include <algorithm>

#include "cards/CardModel.h"
#include "cards/CollectionNetService.h"
#include "net/SystemInfoService.h"
#include "overlays/popup/PopupService.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/MintConsts.h"
#include "wallet/MintNetService.h"

namespace VMR::Core::Services::Blockchain {

using Extensions = Utils::Extensions::CancellationTokenSourceExtensions;
using Utils::Logging::Log;

MintCardService::MintCardService(Platform::Lazy<MintNetService> net, Platform::Lazy<Cards::CollectionNetService> netCollection,
                                 Platform::Lazy<BlockchainNetService> netBlockchain, Platform::Lazy<Scenes::Context::Popup::PopupService> popup,
                                 Platform::Lazy<Localization::LocalizationService> localization, SystemInfo::SystemInfoService& systemInfos,
                                 Platform::Lazy<WebView::WebViewService> webView)
    : _net(std::move(net)),
      _netCollection(std::move(netCollection)),
      _netBlockchain(std::move(netBlockchain)),
      _popup(std::move(popup)),
      _localization(std::move(localization)),
      _systemInfos(systemInfos),
      _webView(std::move(webView)) {}

// The token source has to exist before the task starts, as the task waits under it. Nobody awaits
// the task, so Dispose ends it through the token.
void MintCardService::Initialize() {
    _lifeToken = std::make_unique<Platform::CancellationTokenSource>();
    InitializeAsync(_lifeToken->Token()).Forget();
}

void MintCardService::Dispose() {
    Extensions::CancelAndDispose(_lifeToken);
    _lifeToken.reset();
}

Platform::Task<> MintCardService::InitializeAsync(Platform::CancellationToken token) {
    try {
        co_await Platform::WaitUntil([this] { return _systemInfos.IsReady(); }, token);
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    // Without system infos the optional stays empty, and IsLv3Available then answers false.
    if (const auto* infos = _systemInfos.GetSystemInfos()) _unavailableLv3 = infos->UnavailableAnimLv3Ians;
}

// The list names the exclusions: with "a" and "b" loaded, "c" gives true and "a" gives false.
bool MintCardService::IsLv3Available(const std::string& ian) const {
    if (!_unavailableLv3 || _unavailableLv3->empty()) return false;
    return std::find(_unavailableLv3->begin(), _unavailableLv3->end(), ian) == _unavailableLv3->end();
}

// Does nothing before Initialize or after Dispose, when there is no token. Only cancellation is
// swallowed here; other exceptions reach the awaiter.
Platform::Task<> MintCardService::MintCardAwaitable(const Cards::CardModel* model, std::string timestamp) {
    if (!_lifeToken) co_return;
    try {
        co_await MintCardAsync(model, std::move(timestamp), _lifeToken->Token());
    } catch (const Platform::OperationCanceledException&) {
    }
}

Platform::Task<bool> MintCardService::MintCardAsync(const Cards::CardModel* model, std::string timestamp, Platform::CancellationToken token) {
    if (!model) co_return false;
    // Copied before the first await, so the model is not read again once the coroutine has been
    // suspended.
    const std::string uuid = model->Uuid.value_or("");
    auto& localization = *_localization;
    const auto mint = co_await _net->MintCardAsync(uuid, std::move(timestamp), token);
    if (!mint.IsSuccess()) {
        std::string message = localization.Get("error/card-failed-to-mint");
        // Only the first error is compared with the level code; other failures show the general
        // message.
        if (mint.HasErrors() && mint.Errors()->front().Message == LEVEL_ERROR)
            message = localization.Get("error/card-cannot-mint-user-does-not-meet-level-requirement");
        _popup->Display(message, localization.Get("common/error"), "Ok", nullptr);
        co_return false;
    }
    const std::string mintRequestUuid = mint.Data()->MintRequestUuid.value_or("");

    // The wait ends once the server has the mint request pending on the chain, not when it completes.
    int attempts = 0;
    // A failed response counts as an attempt like one with another status. The delay also follows
    // the last miss, so ten attempts take at least 10 * 1.5 = 15 seconds before the popup.
    bool reached = false;
    do {
        const auto poll = co_await _netBlockchain->BlockchainMintRequestFindOneAsync(mintRequestUuid, token);
        ++attempts;
        reached = poll.IsSuccess() && poll.Data()->Status == DTO::TcgCommon::BcMintRequestStatus::PENDING;
        if (!reached) co_await Platform::Delay(POLL_INTERVAL_SECONDS, token);
    } while (!reached && !token.IsCancellationRequested() && attempts < MintConsts::MAX_MINT_ATTEMPT);
    if (!reached && attempts >= MintConsts::MAX_MINT_ATTEMPT) {
        _popup->Display(localization.Get("mint/too-many-attempt"), "", "Ok", nullptr);
        co_return false;
    }
    // Getting here without the status means the token was cancelled before the attempts ran out.
    // The exception keeps that apart from false, which stands for a mint that failed.
    if (!reached) throw Platform::OperationCanceledException();

    // The event needs the token id and numbering as the server now holds them, hence a new read
    // instead of the caller's model. If it fails, no event is raised.
    const auto card = co_await _netCollection->GetCardFindByUuidAsync(uuid, token);
    if (!card.IsSuccess()) {
        Log::Error("Can't fint card " + uuid, LOG);
        co_return false;
    }
    const auto& read = *card.Data();
    _mintSubject.OnNext(MintInfoModel{read.Uuid.value_or(""), read.NftId.value_or(""), 0, read.Numbering});
    co_return true;
}

}  // namespace VMR::Core::Services::Blockchain

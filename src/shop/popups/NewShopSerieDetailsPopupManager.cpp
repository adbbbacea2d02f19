/*
 * Connects the series details popup, the rules popup and the details service. The details on
 * screen follow the service's value: quitting or a finished reset acts on the service, and the
 * subscription made in Initialize redraws the view. The lifetime token links a running reset to
 * this object, so a reply that comes after Dispose starts no reload.
 */
#include "shop/popups/NewShopSerieDetailsPopupManager.h"

#include <vector>

#include "contracts/helpers/StringUtils.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "shell/localization/LocalizationService.h"
#include "shop/content/NewShopContentNetService.h"
#include "shop/popups/NewShopSerieDetailsController.h"
#include "shop/popups/NewShopSerieDetailsService.h"
#include "shop/popups/NewShopSerieInfoController.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;

NewShopSerieDetailsPopupManager::~NewShopSerieDetailsPopupManager() { CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken); }

void NewShopSerieDetailsPopupManager::Initialize() {
    // Without this token the confirm handler does nothing, so it is created before any button is
    // wired.
    _lifeToken = std::make_unique<CancellationTokenSource>();
    _disposables.Add(_service.Serie().Subscribe([this](const NewShopSerieDetailsPtr& model) { _view.Show(model); }));
    _disposables.Add(_view.RefillEvent().Subscribe([this](const Unit&) { OnRefill(); }));
    _disposables.Add(_view.InfoEvent().Subscribe([this](const Unit&) { OnInfo(); }));
    // Quitting goes through the service and not the view, so the published value and the screen
    // stay in step. The rules popup has no such value and is hidden directly.
    _disposables.Add(_view.QuitEvent().Subscribe([this](const Unit&) { _service.Hide(); }));
    _disposables.Add(_info.QuitEvent().Subscribe([this](const Unit&) { _info.SetVisible(false); }));
}

void NewShopSerieDetailsPopupManager::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    // The pointer is cleared as well as cancelled, because the confirm callback tests it before
    // starting a reset.
    _lifeToken.reset();
    _disposables.Dispose();
}

void NewShopSerieDetailsPopupManager::OnRefill() {
    // With no series shown there is nothing to reset, so the question is not asked.
    if (!_service.Serie().Value()) return;
    _popup.DisplayVariant(_localization.Get("shop/reset-serie"), _localization.Get("shop/serie/important-notice"),
                          {{_localization.Get("common/cancel"), nullptr, true},
                           {_localization.Get("common/confirm"),
                            [this] {
                                // The series shown when the player confirms, not when the popup opened.
                                const auto& shown = _service.Serie().Value();
                                // Both are tested here because time passes while the question is
                                // open: the details may have been closed or this manager disposed.
                                if (shown && _lifeToken) RefillAsync(shown->Serie, _lifeToken->Token()).Forget();
                            },
                            false}});
}

// Both arguments are taken by value, since the coroutine goes on after the callback that started
// it has returned.
Task<> NewShopSerieDetailsPopupManager::RefillAsync(DTO::TcgCommon::ECardSerie serie, CancellationToken token) {
    // The cover lives in the coroutine's frame, so it lasts through the request and goes away on
    // every way out, an exception included.
    Transition::Loading::BlockingCover cover(_loading);
    auto response = co_await _net.ResetSerieAsync(serie, token);
    // The request succeeding is what counts; its flag is not read.
    if (response.Status() == Systems::Network::Http::NetworkResponseStatus::Success && !token.IsCancellationRequested()) _service.Show(serie);
}

// Builds one block per pack: a coloured heading, a blank line, a line for each listed rarity with
// a positive count, and a closing blank line. If the second pack holds 3 common and 1 rare, its
// heading gets the number 2 and is followed by "3" with the common word and "1" with the rare
// word. No packs gives an empty string.
std::string NewShopSerieDetailsPopupManager::PacksText(const NewShopSerieDetailsModel& model) const {
    std::string packs;
    if (model.Packs.empty()) return packs;
    // Looked up once for all packs. The order must match the counts array below, as both are read
    // with the same index, and the loop bound of 5 has to change with them.
    const std::string words[] = {_localization.Get("cards-template/rarity/common"), _localization.Get("cards-template/rarity/uncommon"),
                                 _localization.Get("cards-template/rarity/rare"), _localization.Get("cards-template/rarity/ultra-rare"),
                                 _localization.Get("cards-template/rarity/mythic")};
    for (size_t i = 0; i < model.Packs.size(); ++i) {
        const auto& pack = model.Packs[i];
        const int counts[] = {pack.Common, pack.Uncommon, pack.Rare, pack.UltraRare, pack.Mythic};
        std::string body;
        for (size_t kind = 0; kind < 5; ++kind)
            if (counts[kind] > 0) body += std::to_string(counts[kind]) + " " + words[kind] + "\n";
        // The index starts at 0 while the packs are numbered from 1.
        packs += "<color=#F5CD87>" + _localization.Get("loot/opening/pack", {std::to_string(i + 1)}) + "</color>" + "\n\n" + body + "\n";
    }
    return packs;
}

void NewShopSerieDetailsPopupManager::OnInfo() {
    const auto& model = _service.Serie().Value();
    if (!model) return;
    using Utils::StringUtils;
    // The rules popup pairs titles and paragraphs by position, so both lists keep the same order
    // and length; a surplus entry in either would not be shown.
    std::vector<std::string> titles;
    for (const char* key : {"shop/serie/important-notice/1/title", "shop/serie/important-notice/2/title", "shop/serie/important-notice/3/title",
                            "shop/serie/important-notice/4/title"})
        titles.push_back(StringUtils::ToUpper(_localization.Get(key)));
    // Only the second paragraph takes an argument, the text built from the packs of the series on
    // show.
    const std::vector<std::string> paragraphs = {_localization.Get("shop/serie/important-notice/1"),
                                                 _localization.Get("shop/serie/important-notice/2", {PacksText(*model)}),
                                                 _localization.Get("shop/serie/important-notice/3"),
                                                 _localization.Get("shop/serie/important-notice/4")};
    _info.Show(titles, paragraphs);
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie

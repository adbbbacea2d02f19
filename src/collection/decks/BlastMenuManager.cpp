/*
 * Fills the blast menu from one server request and routes its clicks. Initialize sets the footer
 * and header, listens for quit and starts the fetch; the fetch then rebuilds the view's widgets
 * and subscribes to each one's click. A click opens the blast's information screen, and quit
 * navigates back. Dispose ends the subscriptions and cancels the fetch, which checks its token
 * before it touches any member again.
 */
#include "collection/decks/BlastMenuManager.h"

#include <algorithm>
#include <string>

#include "assets/libraries/SeasonExtrasService.h"
#include "cards/CollectionNetService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "collection/decks/BlastMenuUIController.h"
#include "collection/decks/NewCollectionBlastInfoManager.h"
#include "collection/decks/NewCollectionBlastInfoService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "contracts/helpers/StringUtils.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutHeaderModel.h"
#include "overlays/layout/LayoutService.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Blast::Logic {

using namespace Platform;
using DTO::TcgApi::FDeckSpecialAttack;
using Extensions = Utils::Extensions::CancellationTokenSourceExtensions;
using Services::Layout::LayoutHeaderCurrency;

BlastMenuManager::BlastMenuManager(Services::Cards::CollectionNetService& net, NewCollectionNavigationService& navigation,
                                   Services::Localization::LocalizationService& localization, Services::Layout::LayoutService& layout,
                                   BlastInfo::Service::NewCollectionBlastInfoService& blastInfo, UI::BlastMenuUIController& view,
                                   Play::Branches::UI::Blasts::View::PlayBlastsLibrary& blastIcons,
                                   Services::Addressables::SeasonExtrasService& seasons)
    : _net(net), _navigation(navigation), _localization(localization), _layout(layout), _blastInfo(blastInfo), _view(view),
      _blastIcons(blastIcons), _seasons(seasons) {}

BlastMenuManager::~BlastMenuManager() { Dispose(); }

void BlastMenuManager::Initialize() {
    // Drops the quit subscription of an earlier Initialize, so that one quit does not navigate
    // back twice.
    _lifeDisposables.Clear();
    _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
    _layout.ShowHeader(std::make_shared<const Services::Layout::LayoutHeaderModel>(
        std::string(), Services::Layout::LayoutHeaderModel::Currencies{LayoutHeaderCurrency::Rir, LayoutHeaderCurrency::StaticStones,
                                                                       LayoutHeaderCurrency::EternalStones, LayoutHeaderCurrency::Vudoru}));
    _lifeDisposables.Add(_layout.QuitEvent().Subscribe([this](const Unit&) { OnQuit(); }));
    FetchBlasts();
}

// Also run by the destructor, so it has to bear being called again after an explicit Dispose.
void BlastMenuManager::Dispose() {
    _lifeDisposables.Dispose();
    _widgetsDisposables.Dispose();
    Extensions::CancelAndDispose(_fetchToken);
}

// The maximum is taken whatever the order and gaps: with levels 1 and 3 unlocked and 2 locked the
// result is 3. Missing level data counts as nothing unlocked.
int BlastMenuManager::HighestUnlockedLevel(const FDeckSpecialAttack& blast) {
    int level = 0;
    if (blast.LevelData)
        for (const auto& item : *blast.LevelData)
            if (item.Status == DTO::TcgCommon::SpecialAttackStatus::UNLOCKED) level = std::max(level, item.Level);
    return level;
}

void BlastMenuManager::OnClickOnBlast(const std::optional<FDeckSpecialAttack>& blast) {
    if (!blast) return;
    _blastInfo.OpenBlastInfo(blast);
}

void BlastMenuManager::FetchBlasts() {
    // The source is kept in the member because the task is forgotten: cancelling through it is the
    // only hold Dispose has on a running fetch.
    _fetchToken = Extensions::Renew(_fetchToken);
    FetchBlastAsync(_fetchToken->Token()).Forget();
}

// Nothing of the screen is touched once the token is cancelled: the scene may be gone.
Task<> BlastMenuManager::FetchBlastAsync(CancellationToken token) {
    auto response = co_await _net.GetDeckSpecialAttacksAsync(token);
    // Both tests use only the coroutine's own values, so they hold even if the manager was
    // destroyed during the wait. A failed response leaves the widgets already listed in place.
    if (!response.IsSuccess() || token.IsCancellationRequested()) co_return;
    // The old click subscriptions go before the widgets they listen to are destroyed.
    _widgetsDisposables.Clear();
    _view.ClearWidgets();
    for (const auto& blast : *response.Data()) {
        auto* widget = _view.CreateBlastWidget();
        // CreateBlastWidget returns null when the view lacks its template, container or injection,
        // which the next entry would meet as well, so the loop stops.
        if (!widget) break;
        const int level = HighestUnlockedLevel(blast);
        widget->SetIcon(_blastIcons.GetIcon(blast.SpecialAttack, level));
        widget->SetSeason(_seasons.GetSeasonSprite(blast.Season, blast.Set));
        widget->SetName(Utils::StringUtils::ToUpper(
            _localization.Get("entity/blast/" + BlastInfo::Logic::NewCollectionBlastInfoManager::BlastName(blast.SpecialAttack) + "/name")));
        // The blast is captured by copy because the loop variable refers into the response, which
        // ends with this coroutine while clicks come later.
        _widgetsDisposables.Add(widget->ClickEvent().Subscribe([this, blast](const Unit&) { OnClickOnBlast(blast); }));
    }
}

void BlastMenuManager::OnQuit() { _navigation.Back(); }

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Blast::Logic

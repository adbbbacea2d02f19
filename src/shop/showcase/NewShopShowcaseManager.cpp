/*
 * Turns each content that arrives into a carousel: the first SHOWCASE section is found, its rows
 * are flattened into one item list, and that list goes to the view, the reward display and the
 * countdowns. The view's events come back in through the subscriptions made in Initialize, where
 * next and previous meet in Select, which keeps _index and the view on the same item.
 * _contentToken ties the running countdowns to the content that started them.
 */
#include "shop/showcase/NewShopShowcaseManager.h"

#include "account/TimeService.h"
#include "cards/rewards/RewardDisplayService.h"
#include "platform/engine/Handle.h"
#include "shell/localization/LocalizationService.h"
#include "shop/content/NewShopContentService.h"
#include "shop/content/NewShopCountdown.h"
#include "shop/purchase/NewShopBuyService.h"
#include "shop/showcase/NewShopShowcaseController.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewShop::Content::Showcase::Logic {

using namespace Platform;
using Common::Models::NewShopContentPtr;
using Common::Models::NewShopItemModel;
using Utils::Extensions::CancellationTokenSourceExtensions;

// Cancels the countdowns even when the manager is destroyed without Dispose having run.
NewShopShowcaseManager::~NewShopShowcaseManager() { CancellationTokenSourceExtensions::CancelAndDispose(_contentToken); }

void NewShopShowcaseManager::Initialize() {
    // The handlers capture this, so each subscription goes into _disposables and ends with
    // Dispose.
    _disposables.Add(_content.Content().Subscribe([this](const NewShopContentPtr& content) { OnContent(content); }));
    _disposables.Add(_view.BuyEvent().Subscribe([this](const NewShopItemModel& item) {
        _buy.PreviewItem(item);
        _log.Info("Buying item " + item.Sku + " from showcase clicked!");
    }));
    _disposables.Add(_view.NextEvent().Subscribe([this](const Unit&) {
        _log.Info("Next!");
        Select(_index + 1);
    }));
    _disposables.Add(_view.PreviousEvent().Subscribe([this](const Unit&) {
        _log.Info("Previous!");
        Select(_index - 1);
    }));
}

void NewShopShowcaseManager::Dispose() {
    // Subscriptions end first, so no late content can renew the token and start countdowns after
    // the cancel below.
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_contentToken);
    _contentToken.reset();
}

void NewShopShowcaseManager::Select(int index) {
    // Before any bundle there is nothing to move to.
    if (_items.empty()) return;
    const int count = static_cast<int>(_items.size());
    // With 4 items, next from index 3 asks for 4 and lands on 0, and previous from 0 asks for -1
    // and lands on 3. With one item both land on 0.
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    _index = index;
    _view.Select(index);
}

void NewShopShowcaseManager::OnContent(const NewShopContentPtr& content) {
    // Renewed ahead of the early returns, so a content without a showcase also stops the
    // countdowns of the one before it.
    _contentToken = CancellationTokenSourceExtensions::Renew(_contentToken);
    if (!content || content->Sections.empty()) {
        _view.EnableShowcase(false);
        return;
    }
    // Points into the content's own sections, so it is valid only as long as content is.
    const Common::Models::NewShopSectionModel* showcase = nullptr;
    for (const auto& section : content->Sections)
        if (section.Type == DTO::TcgApi::EShopSection::SHOWCASE) {
            showcase = &section;
            break;
        }
    if (!showcase) {
        _view.EnableShowcase(false);
        return;
    }
    _view.EnableShowcase(true);
    std::vector<NewShopItemModel> items;
    // Row borders vanish here: rows of 2 and 3 items become indices 0 to 4 in the same order.
    for (const auto& row : showcase->Rows) items.insert(items.end(), row.begin(), row.end());
    if (items.empty()) return;
    _items = items;
    _index = 0;
    if (auto pairs = _view.Show(items))
        for (const auto& [tile, reward] : *pairs) _rewards.DisplayReward(reward, tile);
    const CancellationToken token = _contentToken->Token();
    for (const auto& item : items) {
        // An item without an end time gets no countdown.
        if (!item.BuyableEndAt) continue;
        auto* widget = _view.GetWidget(item.Sku);
        if (!widget) continue;
        // The countdown can outlive the widget, so the callback holds a handle and looks the
        // widget up again for each text instead of keeping the raw pointer.
        Handle<View::NewShopShowcaseController::BundleWidget> handle(*widget);
        UpdateTimeAsync(*item.BuyableEndAt, [handle](const std::string& text) {
            if (auto* live = handle.Get()) live->SetTimeRemaining(text);
        }, token).Forget();
    }
}

Task<> NewShopShowcaseManager::UpdateTimeAsync(Utils::DateTime end, std::function<void(const std::string&)> callback, CancellationToken token) {
    return Common::Logic::NewShopCountdown::UpdateTimeAsync(_time, _localization, end, std::move(callback), std::move(token));
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Showcase::Logic

/*
 * Builds the carousel of bundle widgets and switches between them. Show discards the old widgets,
 * lookup entries and buy subscriptions, then makes one copy per item with only the first active,
 * and merges their reward pairs into one list. Each copy's buy click is forwarded to a single
 * subject together with its item. The next and previous buttons only emit events here; the page
 * changes when a caller uses Select.
 */
#include "shop/showcase/NewShopShowcaseController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/di/InstantiationService.h"

namespace VMR::Core::Scenes::Main::NewShop::Content::Showcase::View {

using namespace Platform;

void NewShopShowcaseController::Awake() {
    if (auto* bundle = _parts.Template.Get()) bundle->GetGameObject().SetActive(false);
}

std::optional<NewShopShowcaseController::BundleWidget::Pairs> NewShopShowcaseController::Show(const std::vector<Item>& items) {
    for (auto& widget : _widgets)
        if (auto* live = widget.Get()) Destroy(live->GetGameObject());
    _widgets.clear();
    _map.clear();
    // Clear rather than Dispose, because the same composite takes the new subscriptions below.
    _buySubscriptions.Clear();
    if (items.empty()) return std::nullopt;
    // With a single bundle there is nothing to page through, so both buttons are hidden.
    const bool several = items.size() > 1;
    if (auto* next = _parts.NextButton.Get()) next->GetGameObject().SetActive(several);
    if (auto* previous = _parts.PreviousButton.Get()) previous->GetGameObject().SetActive(several);
    auto* bundle = _parts.Template.Get();
    auto* container = _parts.Container.Get();
    // The old widgets are already gone by now, so a missing part or a Show before Construct leaves
    // the carousel empty.
    if (!bundle || !container || !_instantiation) return std::nullopt;
    std::optional<BundleWidget::Pairs> pairs;
    for (size_t i = 0; i < items.size(); ++i) {
        BundleWidget& copy = _instantiation->Instantiate(*bundle, container);
        copy.GetGameObject().SetActive(i == 0);
        // Copied so that the click handler owns its item; the caller's vector may be gone when the
        // button is pressed.
        const Item item = items[i];
        _buySubscriptions.Add(copy.BuyEvent().Subscribe([this, item](const Unit&) { _buyEvent.OnNext(item); }));
        _widgets.emplace_back(copy);
        // try_emplace keeps an existing entry, so with two items of one SKU GetWidget returns the
        // earlier bundle.
        _map.try_emplace(item.Sku, copy);
        if (auto shown = copy.Show(item)) {
            // Created on the first bundle that has rewards, so the result stays absent if none
            // has. Bundles with 2, 0 and 3 rewards give one list of 5 pairs.
            if (!pairs) pairs.emplace();
            pairs->insert(pairs->end(), shown->begin(), shown->end());
        }
    }
    return pairs;
}

void NewShopShowcaseController::EnableShowcase(bool state) {
    if (auto* container = _parts.Container.Get()) container->GetGameObject().SetActive(state);
}

// With three bundles, Select(1) activates the second and hides the others. The index is compared
// as a signed int, so -1 matches none.
void NewShopShowcaseController::Select(int index) {
    for (size_t i = 0; i < _widgets.size(); ++i)
        if (auto* live = _widgets[i].Get()) live->GetGameObject().SetActive(static_cast<int>(i) == index);
}

// Null covers both an unknown SKU and a widget destroyed since it was registered.
NewShopShowcaseController::BundleWidget* NewShopShowcaseController::GetWidget(const std::string& sku) const {
    const auto found = _map.find(sku);
    return found == _map.end() ? nullptr : found->second.Get();
}

Observable<Unit> NewShopShowcaseController::NextEvent() const {
    if (auto* next = _parts.NextButton.Get()) return next->OnClickAsObservable();
    return Observable<Unit>();
}

Observable<Unit> NewShopShowcaseController::PreviousEvent() const {
    if (auto* previous = _parts.PreviousButton.Get()) return previous->OnClickAsObservable();
    return Observable<Unit>();
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Showcase::View

#include "dashboard/PromoPopupUIController.h"

#include "cards/rewards/NewRewardWidget.h"
#include "platform/di/InstantiationService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/Observable.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Dashboard::UI {

using namespace Platform;
using Transition::NewReward::UI::NewRewardWidget;

namespace PromoViewParts {

Observable<Unit> ClicksOf(const Handle<Button>& handle) {
    if (auto* button = handle.Get()) return button->OnClickAsObservable();
    return Observable<Unit>();
}

}  // namespace PromoViewParts

void PromoPopupUIController::Awake() {
    if (auto* separator = _parts.SeparatorTemplate.Get()) separator->GetGameObject().SetActive(false);
    if (auto* tile = _parts.RewardTemplate.Get()) tile->GetGameObject().SetActive(false);
}

Observable<Unit> PromoPopupUIController::CloseEvent() const {
    return PromoViewParts::ClicksOf(_parts.BgButton).Merge(PromoViewParts::ClicksOf(_parts.CloseButton));
}

Observable<Unit> PromoPopupUIController::ShopEvent() const { return PromoViewParts::ClicksOf(_parts.ShopButton); }

void PromoPopupUIController::Show(bool state) {
    if (auto* main = _parts.MainContainer.Get()) main->SetActive(state);
}

void PromoPopupUIController::SetTitle(const std::string& text) {
    if (auto* title = _parts.Title.Get()) title->SetText(text);
}

void PromoPopupUIController::SetDescription(const std::string& text) {
    if (auto* description = _parts.Description.Get()) description->SetText(text);
}

std::vector<NewRewardWidget*> PromoPopupUIController::CreateRewards(int count) {
    std::vector<NewRewardWidget*> tiles;
    auto* tile = _parts.RewardTemplate.Get();
    auto* separator = _parts.SeparatorTemplate.Get();
    auto* container = _parts.RewardContainer.Get();
    if (!tile || !separator || !container || !_instantiation) return tiles;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            GameObject& between = _instantiation->Instantiate(separator->GetGameObject(), container);
            between.SetActive(true);
            _widgets.emplace_back(&between);
        }
        NewRewardWidget& created = _instantiation->Instantiate(*tile, container);
        created.GetGameObject().SetActive(true);
        _widgets.emplace_back(&created.GetGameObject());
        tiles.push_back(&created);
    }
    return tiles;
}

void PromoPopupUIController::ClearRewards() {
    for (auto& widget : _widgets)
        if (auto* live = widget.Get()) Platform::Destroy(*live);
    _widgets.clear();
}

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI

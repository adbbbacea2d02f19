/*
 * Runs the promotion popup: it turns button clicks into close and shop events and fills the row of
 * rewards. The parts either come complete through SetParts or are built on first need, in which
 * case Made builds them and connects the remaining buttons. Methods that fill the popup go through
 * Made, while waking and hiding read the current parts and so build nothing.
 */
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

void PromoPopupUIController::SetParts(Parts parts) {
    _content.Set(std::move(parts));
    // Parts given again are followed once.
    _buttons.Clear();
    const Parts& made = _content.Current();
    Follow(made.BgButton, _closeEvent);
    Follow(made.CloseButton, _closeEvent);
    Follow(made.ShopButton, _shopEvent);
}

void PromoPopupUIController::DeferParts(Parts rootParts, Core::UI::PanelContent<Parts>::Builder builder) {
    _content.Defer(std::move(rootParts), builder);
    // Only the background button exists at this point. Made leaves it out later, because following
    // it twice would raise the close event twice for one click.
    Follow(_content.Current().BgButton, _closeEvent);
}

const PromoPopupUIController::Parts& PromoPopupUIController::GetParts() const { return Made(); }

// The buttons are followed only when Make reports true, so repeated calls add no second
// subscription. The const_cast is there because the const GetParts can trigger the build, which
// adds to _buttons.
const PromoPopupUIController::Parts& PromoPopupUIController::Made() const {
    if (_content.Make(*this)) {
        auto& self = const_cast<PromoPopupUIController&>(*this);
        const Parts& made = _content.Current();
        self.Follow(made.CloseButton, _closeEvent);
        self.Follow(made.ShopButton, _shopEvent);
        // Made after the popup woke: its templates are hidden as its wake hides them.
        if (HasAwoken()) HideTemplates();
    }
    return _content.Current();
}

// The subscription holds its own shared pointer to the event, so the event lives as long as the
// subscription does. A missing button is skipped.
void PromoPopupUIController::Follow(const Handle<Button>& handle, const std::shared_ptr<Subject<Unit>>& event) {
    auto* button = handle.Get();
    if (!button) return;
    _buttons.Add(button->OnClickAsObservable().Subscribe([event](const Unit&) { event->OnNext(Unit{}); }));
}

void PromoPopupUIController::Awake() { HideTemplates(); }

void PromoPopupUIController::OnDestroy() { _buttons.Dispose(); }

void PromoPopupUIController::HideTemplates() const {
    const Parts& parts = _content.Current();
    if (auto* separator = parts.SeparatorTemplate.Get()) separator->GetGameObject().SetActive(false);
    if (auto* tile = parts.RewardTemplate.Get()) tile->GetGameObject().SetActive(false);
}

Observable<Unit> PromoPopupUIController::CloseEvent() const { return _closeEvent->AsObservable(); }

Observable<Unit> PromoPopupUIController::ShopEvent() const { return _shopEvent->AsObservable(); }

void PromoPopupUIController::Show(bool state) {
    // Opening needs the parts built first; closing a popup that was never filled builds nothing.
    if (state) Made();
    if (auto* main = _content.Current().MainContainer.Get()) main->SetActive(state);
}

void PromoPopupUIController::SetTitle(const std::string& text) {
    if (auto* title = Made().Title.Get()) title->SetText(text);
}

void PromoPopupUIController::SetDescription(const std::string& text) {
    if (auto* description = Made().Description.Get()) description->SetText(text);
}

// A count of 3 makes tile, separator, tile, separator, tile: five widgets recorded, three tiles
// returned, so a tile's index matches its reward's. If a template, the container or the service is
// missing, nothing is made and the list is empty. Rows from earlier calls stay until ClearRewards.
std::vector<NewRewardWidget*> PromoPopupUIController::CreateRewards(int count) {
    std::vector<NewRewardWidget*> tiles;
    const Parts& parts = Made();
    auto* tile = parts.RewardTemplate.Get();
    auto* separator = parts.SeparatorTemplate.Get();
    auto* container = parts.RewardContainer.Get();
    if (!tile || !separator || !container || !_instantiation) return tiles;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            GameObject& between = _instantiation->Instantiate(separator->GetGameObject(), container);
            between.SetActive(true);
            _widgets.emplace_back(&between);
        }
        NewRewardWidget& created = _instantiation->Instantiate(*tile, container);
        // The templates are hidden, so each copy is switched on.
        created.GetGameObject().SetActive(true);
        _widgets.emplace_back(&created.GetGameObject());
        tiles.push_back(&created);
    }
    return tiles;
}

// Destroys tiles and separators alike, skipping those already gone. Tile pointers returned by
// CreateRewards must not be used afterwards.
void PromoPopupUIController::ClearRewards() {
    for (auto& widget : _widgets)
        if (auto* live = widget.Get()) Platform::Destroy(*live);
    _widgets.clear();
}

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI

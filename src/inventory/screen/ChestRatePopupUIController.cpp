/*
 * Fills and toggles the drop-rate popup. Rarity rows are cloned one by one from a template and
 * stay until ClearWidgets, so a caller showing another chest clears first, then creates the rows
 * and sets the texts. Hiding the popup leaves its rows and labels as they are.
 */
#include "inventory/screen/ChestRatePopupUIController.h"

#include "inventory/screen/PercentText.h"
#include "inventory/screen/RateWidget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/di/InstantiationService.h"

namespace VMR::Core::Scenes::Main::Inventory::UI {

using namespace Platform;

namespace RatePopupView {

// A label that is missing is skipped, so the popup still works with part of its texts.
void SetLabel(Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace RatePopupView

void ChestRatePopupUIController::Awake() {
    if (auto* rate = _parts.RateTemplate.Get()) rate->GetGameObject().SetActive(false);
    // Either button may be missing. The handlers capture this, so their subscriptions are kept in
    // order to be cut before the controller goes away.
    for (Button* button : {_parts.CloseButton.Get(), _parts.BackgroundButton.Get()})
        if (button) _subscriptions.Add(button->OnClickAsObservable().Subscribe([this](const Unit&) { Show(false); }));
    Show(false);
}

void ChestRatePopupUIController::Show(bool state) {
    if (auto* main = _parts.Main.Get()) main->SetActive(state);
}

// Asks the object itself instead of keeping a flag, so it also follows changes made outside Show.
// Without a main object the answer is false.
bool ChestRatePopupUIController::IsShown() const {
    const auto* main = _parts.Main.Get();
    return main && main->ActiveSelf();
}

void ChestRatePopupUIController::ClearWidgets() {
    for (auto& widget : _widgets)
        if (auto* live = widget.Get()) Platform::Destroy(live->GetGameObject());
    _widgets.clear();
}

// Adds one row after the existing ones and returns it for the caller to fill. The result is null
// when the template, the container or the service is missing, so it has to be checked.
RateWidget* ChestRatePopupUIController::CreateRateWidget() {
    auto* rate = _parts.RateTemplate.Get();
    auto* container = _parts.RateContainer.Get();
    if (!rate || !container || !_instantiation) return nullptr;
    RateWidget& widget = _instantiation->Instantiate(*rate, container);
    // Awake switched the template off, so the clone is switched on explicitly.
    widget.GetGameObject().SetActive(true);
    _widgets.emplace_back(widget);
    return &widget;
}

void ChestRatePopupUIController::SetTitle(const std::string& text) { RatePopupView::SetLabel(_parts.Title.Get(), text); }
void ChestRatePopupUIController::SetDescription(const std::string& text) { RatePopupView::SetLabel(_parts.Description.Get(), text); }
void ChestRatePopupUIController::SetFoilRate(float rate) { RatePopupView::SetLabel(_parts.FoilRate.Get(), PercentText::Of(rate)); }
void ChestRatePopupUIController::SetStandardRate(float rate) { RatePopupView::SetLabel(_parts.StandardRate.Get(), PercentText::Of(rate)); }
void ChestRatePopupUIController::SetAltRate(float rate) { RatePopupView::SetLabel(_parts.AltRate.Get(), PercentText::Of(rate)); }

}  // namespace VMR::Core::Scenes::Main::Inventory::UI

/*
 * Builds the chest carousel by cloning a template panel and places the clones by writing their
 * horizontal pivots, at once during a drag or over time when a selection slides into place. New
 * panels start at rest around index 0, drags offset them, and a slide takes them from wherever
 * they are to rest around the chosen index. Visibility comes from two flags kept apart, so either
 * one can hide the panel without losing the state of the other.
 */
#include "inventory/screen/BoostersUIController.h"

#include <algorithm>
#include <memory>

#include "inventory/screen/InventoryBoosterWidget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/di/InstantiationService.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Inventory::UI {

using namespace Platform;

namespace BoostersView {

// A part that is not set or is gone is skipped, so callers need no check of their own.
void EnableObject(GameObject* object, bool state) {
    if (object) object->SetActive(state);
}
// Switches the button's whole object, so a disabled button disappears instead of staying visible
// but inert.
void EnableButton(Button* button, bool state) {
    if (button) button->GetGameObject().SetActive(state);
}

}  // namespace BoostersView

// The template is just a source for clones and must not appear as a panel itself, so it is
// switched off before anything can be shown.
void BoostersUIController::Awake() {
    if (auto* panel = _parts.PanelTemplate.Get()) panel->GetGameObject().SetActive(false);
    SetMintedItemOpeningConfirmPopupVisible(false);
    BoostersView::EnableObject(_parts.LoadingSpinner.Get(), false);
    Show(false);
}

Observable<Unit> BoostersUIController::ClicksOf(const Handle<Button>& button) {
    if (auto* live = button.Get()) return live->OnClickAsObservable();
    return Observable<Unit>();
}

void BoostersUIController::Show(bool state) {
    _shown = state;
    BoostersView::EnableObject(_parts.Main.Get(), _shown && _canvasOn);
}

// Destroys the clones still alive, then empties the list; pointers handed out by CreateBoosters
// must not be used after this.
void BoostersUIController::ClearWidgets() {
    for (auto& panel : _panels)
        if (auto* live = panel.Get()) Platform::Destroy(live->GetGameObject());
    _panels.clear();
}

void BoostersUIController::SetPivotX(InventoryBoosterWidget& panel, float x) {
    if (auto* rect = panel.Rect()) {
        // The pivot is read back first so that its vertical part keeps its value.
        Vector2 pivot = rect->Pivot();
        pivot.x = x;
        rect->SetPivot(pivot);
    }
}

// Replaces the whole carousel: the old panels go even when a missing part or a count of zero
// leaves the result empty. Entry i of the result is the widget behind entry i of _panels, so
// panels can be filled by item index.
std::vector<InventoryBoosterWidget*> BoostersUIController::CreateBoosters(int count) {
    ClearWidgets();
    std::vector<InventoryBoosterWidget*> created;
    auto* panel = _parts.PanelTemplate.Get();
    auto* container = _parts.BoostersContainer.Get();
    if (!panel || !container || !_instantiation) return created;
    // A negative count would become a huge size_t in the cast; clamped, it reserves nothing and
    // the loop below does not run.
    created.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        InventoryBoosterWidget& widget = _instantiation->Instantiate(*panel, container);
        // Placed before it is switched on, so it does not appear first at the template's position.
        // With index 0 selected the pivots run 0.5, -0.2, -0.9 and so on.
        SetPivotX(widget, RestingPivot(i, 0));
        widget.GetGameObject().SetActive(true);
        _panels.emplace_back(widget);
        created.push_back(&widget);
    }
    return created;
}

std::vector<float> BoostersUIController::PanelPivots() const {
    std::vector<float> pivots;
    for (const auto& panel : _panels)
        if (auto* live = panel.Get(); live && live->Rect()) pivots.push_back(live->Rect()->Pivot().x);
    return pivots;
}

Task<> BoostersUIController::AnimPanelAsync(int index, CancellationToken token) {
    // Handles, not pointers: a reload may destroy panels while they slide.
    auto panels = std::make_shared<std::vector<std::pair<Handle<InventoryBoosterWidget>, float>>>();
    // The start pivots are taken once, so a slide begins where a drag left the panels.
    for (auto& panel : _panels)
        if (auto* live = panel.Get(); live && live->Rect()) panels->emplace_back(panel, live->Rect()->Pivot().x);
    // Named, not temporaries of the await: the compiler mishandles temporaries that outlive a suspension.
    Utils::Interpolation::Progress progress = [panels, index](float value) {
        const float p = std::clamp(value, 0.0f, 1.0f);
        for (size_t i = 0; i < panels->size(); ++i) {
            auto& [panel, start] = (*panels)[i];
            // Halfway, panel 0 sliding from 0.5 to its place beside a selected panel 1 (0.5 + 0.7
            // = 1.2) stands at 0.5 + 0.5 * 0.7 = 0.85. A panel destroyed meanwhile keeps its slot
            // here, so the others keep their targets.
            if (auto* live = panel.Get()) SetPivotX(*live, start + p * (RestingPivot(static_cast<int>(i), index) - start));
        }
    };
    Task<> slide = Utils::Interpolation::Async(std::move(progress), 0.0f, 1.0f, SLIDE_SECONDS,
                                               Utils::Easing::EasingFunction::EaseInOutCubic, std::move(token));
    co_await slide;
}

// Shifts panels relative to where they are, so successive drag steps add up: 560 pixels lower each
// pivot by 0.5, which moves a panel right by half its width.
void BoostersUIController::MovePanels(float dist) {
    for (auto& panel : _panels)
        if (auto* live = panel.Get(); live && live->Rect()) SetPivotX(*live, live->Rect()->Pivot().x - dist / DRAG_PIXELS_PER_PIVOT);
}

void BoostersUIController::EnableOpenBtn(bool state) { BoostersView::EnableButton(_parts.OpenButton.Get(), state); }
void BoostersUIController::EnableShopBtn(bool state) { BoostersView::EnableButton(_parts.ShopButton.Get(), state); }
void BoostersUIController::EnableAmountContainer(bool state) { BoostersView::EnableObject(_parts.AmountContainer.Get(), state); }

void BoostersUIController::SetCount(int count) {
    if (auto* text = _parts.AmountCount.Get()) text->SetText(std::to_string(count));
}

void BoostersUIController::SetCanvasState(bool state) {
    // Whether the panel is chosen is kept apart: the list may take the screen while the canvas is off.
    _canvasOn = state;
    BoostersView::EnableObject(_parts.Main.Get(), _shown && _canvasOn);
}

void BoostersUIController::SetMintedItemOpeningConfirmPopupVisible(bool state) { BoostersView::EnableObject(_parts.MintedConfirm.Get(), state); }

}  // namespace VMR::Core::Scenes::Main::Inventory::UI

/*
 * Declares the view that the carousel's logic drives through setters and listens to through click
 * streams. Scene references come in through SetParts and the cloning service through Construct;
 * Awake and the click streams read the parts, so SetParts has to run before them. The order of
 * _panels is the order RestingPivot counts in, which ties a panel's place on screen to its index.
 */
#pragma once

#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}
namespace VMR::Core::UI {
class Swippable;
}

namespace VMR::Core::Scenes::Main::Inventory::UI {

class InventoryBoosterWidget;

// The booster panel: a carousel of chest panels placed by their horizontal pivot, the amount row, the
// open, shop and information buttons, the minted-chest confirmation, a spinner and the swipe detector.
class BoostersUIController : public Platform::Behaviour {
public:
    // In panel widths, since a pivot of 1 spans one width. With panel 1 selected, panels 0, 1 and
    // 2 rest at 1.2, 0.5 and -0.2; the larger the pivot, the further left the panel.
    static constexpr float PANEL_SPACING = 0.7f;
    static constexpr float SLIDE_SECONDS = 0.4f;
    // Pointer pixels per unit of pivot while dragging.
    static constexpr float DRAG_PIXELS_PER_PIVOT = 1120.0f;

    // References to scene objects. Methods look each one up at the moment of use and do without it
    // when it is gone.
    struct Parts {
        Platform::Handle<Platform::GameObject> Main;
        Platform::Handle<Platform::RectTransform> BoostersContainer;
        // Source of the clones; Awake switches it off and it is not counted in _panels.
        Platform::Handle<InventoryBoosterWidget> PanelTemplate;
        Platform::Handle<Platform::GameObject> AmountContainer;
        Platform::Handle<Platform::Text> AmountCount;
        Platform::Handle<Platform::Button> MinButton;
        Platform::Handle<Platform::Button> LessButton;
        Platform::Handle<Platform::Button> MoreButton;
        Platform::Handle<Platform::Button> MaxButton;
        Platform::Handle<Platform::Button> OpenButton;
        Platform::Handle<Platform::Button> ShopButton;
        Platform::Handle<Platform::Button> InfoButton;
        Platform::Handle<Platform::GameObject> MintedConfirm;
        Platform::Handle<Platform::Button> MintedCancelButton;
        Platform::Handle<Platform::Button> MintedOpenButton;
        Platform::Handle<Platform::GameObject> LoadingSpinner;
        Platform::Handle<Core::UI::Swippable> Swippable;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    // Keeps a pointer, so the service has to outlive its use here. Until this has run,
    // CreateBoosters returns an empty list.
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    // Panel i's resting pivot x while panel s is selected.
    static float RestingPivot(int index, int selected) { return 0.5f - PANEL_SPACING * static_cast<float>(index - selected); }

    void Show(bool state);
    // The choice made with Show, not what is on screen: it stays true while the canvas is off.
    bool IsShown() const { return _shown; }
    void ClearWidgets();
    // The returned pointers are borrowed and last until the next call or ClearWidgets. A count of
    // zero or less gives none.
    std::vector<InventoryBoosterWidget*> CreateBoosters(int count);
    // Slides every panel from where it is to its resting place around `index`.
    Platform::Task<> AnimPanelAsync(int index, Platform::CancellationToken token);
    // `dist` is in pointer pixels, positive to the right; one panel spacing takes 0.7 * 1120 = 784
    // of them.
    void MovePanels(float dist);
    void EnableOpenBtn(bool state);
    void EnableShopBtn(bool state);
    void EnableAmountContainer(bool state);
    void SetCount(int count);
    // Off, the panel draws nothing and takes no taps, so that an opening run over the inventory is seen.
    void SetCanvasState(bool state);
    void SetMintedItemOpeningConfirmPopupVisible(bool state);
    // Null when the part is missing or gone, so callers check before use; the same holds for
    // Swippable.
    Platform::GameObject* LoadingSpinner() const { return _parts.LoadingSpinner.Get(); }
    Core::UI::Swippable* Swippable() const { return _parts.Swippable.Get(); }
    const std::vector<Platform::Handle<InventoryBoosterWidget>>& Panels() const { return _panels; }
    // Current pivots of the live panels, in order. Destroyed panels are left out, so positions
    // match panel indices only while none is missing.
    std::vector<float> PanelPivots() const;

    // These streams look up their button when called; one taken before SetParts is not tied to the
    // button set later.
    Platform::Observable<Platform::Unit> MinEvent() const { return ClicksOf(_parts.MinButton); }
    Platform::Observable<Platform::Unit> LessEvent() const { return ClicksOf(_parts.LessButton); }
    Platform::Observable<Platform::Unit> MoreEvent() const { return ClicksOf(_parts.MoreButton); }
    Platform::Observable<Platform::Unit> MaxEvent() const { return ClicksOf(_parts.MaxButton); }
    Platform::Observable<Platform::Unit> OpenEvent() const { return ClicksOf(_parts.OpenButton); }
    Platform::Observable<Platform::Unit> ShopEvent() const { return ClicksOf(_parts.ShopButton); }
    Platform::Observable<Platform::Unit> InfoEvent() const { return ClicksOf(_parts.InfoButton); }
    Platform::Observable<Platform::Unit> MintedItemOpeningConfirmPopupCancelBtnClickEvent() const {
        return ClicksOf(_parts.MintedCancelButton);
    }
    Platform::Observable<Platform::Unit> MintedItemOpeningConfirmPopupOpenBtnClickEvent() const {
        return ClicksOf(_parts.MintedOpenButton);
    }

protected:
    void Awake() override;

private:
    static Platform::Observable<Platform::Unit> ClicksOf(const Platform::Handle<Platform::Button>& button);
    static void SetPivotX(InventoryBoosterWidget& panel, float x);

    Parts _parts;
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
    // Handles, because a panel can be destroyed while its entry is still here; each use checks
    // that it is alive.
    std::vector<Platform::Handle<InventoryBoosterWidget>> _panels;
    bool _shown = false;
    // Starts on, so Show alone decides visibility until SetCanvasState is first called.
    bool _canvasOn = true;
};

}  // namespace VMR::Core::Scenes::Main::Inventory::UI

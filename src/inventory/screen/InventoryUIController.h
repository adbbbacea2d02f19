/*
 * Holds the scene handles of the list view and offers calls to show, fill and filter it, plus
 * click streams. SetParts supplies the handles and Construct the instantiation service; CreateItem
 * depends on both, and its widgets are tracked until ClearItems. No item data or current filter is
 * stored here: the caller passes them in and reacts to the events.
 */
#pragma once

#include <optional>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}

namespace VMR::Core::Scenes::Main::Inventory::UI {

class ItemWidget;
class WheelSelectorWidget;

// The list view: the type filters, the state wheel, one container and banner per blockchain group, the
// empty panel and the item template the widgets are copied from.
class InventoryUIController : public Platform::Behaviour {
public:
    static constexpr Platform::Color SELECTED_FILTER{1, 1, 1, 1};
    // A cyan, about 13, 225, 244 on a 0 to 255 scale, against plain white for the selected button.
    static constexpr Platform::Color UNSELECTED_FILTER{0.050980393f, 0.88235295f, 0.95686275f, 1};

    // The scene objects the view works on. A handle can resolve to null, so code calls Get and
    // tests the result before use.
    struct Parts {
        Platform::Handle<Platform::GameObject> Main;
        Platform::Handle<Platform::GameObject> StaticBanner;
        Platform::Handle<Platform::GameObject> FlexBanner;
        Platform::Handle<Platform::GameObject> EternalBanner;
        Platform::Handle<Platform::GameObject> EmptyContainer;
        Platform::Handle<Platform::RectTransform> FlexContainer;
        Platform::Handle<Platform::RectTransform> StaticContainer;
        Platform::Handle<Platform::RectTransform> EternalContainer;
        Platform::Handle<ItemWidget> ItemTemplate;
        Platform::Handle<Platform::Button> AllButton;
        Platform::Handle<Platform::Button> ChestButton;
        Platform::Handle<Platform::Button> PassButton;
        Platform::Handle<Platform::RectTransform> Marker;
        Platform::Handle<Platform::Button> ShopButton;
        Platform::Handle<WheelSelectorWidget> Wheel;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    // Only the address is kept, so the service must outlive the last CreateItem call.
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    void Show(bool state);
    void EnableStaticBanner(bool state);
    void EnableFlexBanner(bool state);
    void EnableEternalBanner(bool state);
    void EnableEmptyContainer(bool state);
    void ClearItems();
    // A new widget from the template in the state's container, made active; none without a template.
    ItemWidget* CreateItem(DTO::TcgCommon::BlockchainState state);
    // Changes button colours and the marker only; choosing which items to list is left to the
    // caller.
    void SetFilters(std::optional<DTO::TcgCommon::LootType> type);

    // Each call looks the button up anew, so ask for these streams after SetParts has run.
    Platform::Observable<Platform::Unit> AllFilterEvent() const;
    Platform::Observable<Platform::Unit> ChestFilterEvent() const;
    Platform::Observable<Platform::Unit> PassFilterEvent() const;
    Platform::Observable<Platform::Unit> ShopEvent() const;
    // Null when the wheel is gone.
    WheelSelectorWidget* Wheel() const { return _parts.Wheel.Get(); }
    const Parts& GetParts() const { return _parts; }

protected:
    void Awake() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    static Platform::Observable<Platform::Unit> ClicksOf(const Platform::Handle<Platform::Button>& button);

    Parts _parts;
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
    // The widgets CreateItem made since the last ClearItems, in creation order; the template is
    // not among them.
    std::vector<Platform::Handle<ItemWidget>> _items;
};

}  // namespace VMR::Core::Scenes::Main::Inventory::UI

/*
 * Drives the inventory list view through handles that are resolved at each use, so a part that is
 * gone is skipped. Awake hides the item template; CreateItem copies it into the container picked
 * by blockchain state and remembers the copy, and ClearItems destroys the remembered copies.
 * SetFilters only restyles the filter buttons, while the event getters pass their clicks on to
 * whoever subscribes.
 */
#include "inventory/screen/InventoryUIController.h"

#include "inventory/screen/ItemWidget.h"
#include "inventory/screen/WheelSelectorWidget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/di/InstantiationService.h"

namespace VMR::Core::Scenes::Main::Inventory::UI {

using namespace Platform;
using DTO::TcgCommon::BlockchainState;
using DTO::TcgCommon::LootType;

namespace ListView {

void Enable(const Handle<GameObject>& object, bool state) {
    if (auto* live = object.Get()) live->SetActive(state);
}

}  // namespace ListView

void InventoryUIController::Awake() {
    // The template stays in the scene as a hidden source for copies, so it does not show up as an
    // entry itself.
    if (auto* item = _parts.ItemTemplate.Get()) item->GetGameObject().SetActive(false);
}

void InventoryUIController::Show(bool state) { ListView::Enable(_parts.Main, state); }
void InventoryUIController::EnableStaticBanner(bool state) { ListView::Enable(_parts.StaticBanner, state); }
void InventoryUIController::EnableFlexBanner(bool state) { ListView::Enable(_parts.FlexBanner, state); }
void InventoryUIController::EnableEternalBanner(bool state) { ListView::Enable(_parts.EternalBanner, state); }
void InventoryUIController::EnableEmptyContainer(bool state) { ListView::Enable(_parts.EmptyContainer, state); }

void InventoryUIController::ClearItems() {
    // A widget may already have been destroyed elsewhere, so each handle is tested first; the list
    // ends up empty either way.
    for (auto& item : _items)
        if (auto* live = item.Get()) Platform::Destroy(live->GetGameObject());
    _items.clear();
}

// Null also comes back when Construct has not run or the chosen container is gone, so callers must
// test the result.
ItemWidget* InventoryUIController::CreateItem(BlockchainState state) {
    auto* item = _parts.ItemTemplate.Get();
    if (!item || !_instantiation) return nullptr;
    // MINTABLE goes to Flex and NOT_MINTABLE to Static; any other state, including one added to
    // the enum later, lands in Eternal.
    const Handle<RectTransform>& container = state == BlockchainState::MINTABLE       ? _parts.FlexContainer
                                             : state == BlockchainState::NOT_MINTABLE ? _parts.StaticContainer
                                                                                      : _parts.EternalContainer;
    auto* parent = container.Get();
    if (!parent) return nullptr;
    ItemWidget& widget = _instantiation->Instantiate(*item, parent);
    // The template was switched off in Awake, so the copy is switched on explicitly.
    widget.GetGameObject().SetActive(true);
    _items.emplace_back(widget);
    return &widget;
}

void InventoryUIController::SetFilters(std::optional<LootType> type) {
    // No type selects All, CARD_CHEST selects Chest, and any other type selects Pass.
    Button* selected = !type                         ? _parts.AllButton.Get()
                       : *type == LootType::CARD_CHEST ? _parts.ChestButton.Get()
                                                       : _parts.PassButton.Get();
    // With CARD_CHEST, the Chest button gets the selected colour and the other two the unselected
    // one.
    for (Button* button : {_parts.AllButton.Get(), _parts.ChestButton.Get(), _parts.PassButton.Get()}) {
        if (!button) continue;
        if (auto* image = button->GetGameObject().GetComponent<Image>()) image->SetColor(button == selected ? SELECTED_FILTER : UNSELECTED_FILTER);
    }
    auto* marker = _parts.Marker.Get();
    // The three buttons share one marker, which moves under the selected one; if that button is
    // gone, the marker stays where it was.
    if (marker && selected) {
        marker->SetParent(&selected->GetGameObject().GetTransform(), false);
        marker->SetAsFirstSibling();
    }
}

// A missing button yields a default-constructed Observable, so callers get a stream object instead
// of a null to test.
Observable<Unit> InventoryUIController::ClicksOf(const Handle<Button>& button) {
    if (auto* live = button.Get()) return live->OnClickAsObservable();
    return Observable<Unit>();
}

Observable<Unit> InventoryUIController::AllFilterEvent() const { return ClicksOf(_parts.AllButton); }
Observable<Unit> InventoryUIController::ChestFilterEvent() const { return ClicksOf(_parts.ChestButton); }
Observable<Unit> InventoryUIController::PassFilterEvent() const { return ClicksOf(_parts.PassButton); }
Observable<Unit> InventoryUIController::ShopEvent() const { return ClicksOf(_parts.ShopButton); }

void InventoryUIController::RemapReferences(const ReferenceMap& map) {
    // Covers every handle in Parts; one added there must be added here as well.
    map.RemapAll(_parts.Main, _parts.StaticBanner, _parts.FlexBanner, _parts.EternalBanner, _parts.EmptyContainer, _parts.FlexContainer,
                 _parts.StaticContainer, _parts.EternalContainer, _parts.ItemTemplate, _parts.AllButton, _parts.ChestButton,
                 _parts.PassButton, _parts.Marker, _parts.ShopButton, _parts.Wheel);
}

}  // namespace VMR::Core::Scenes::Main::Inventory::UI

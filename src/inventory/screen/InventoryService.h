#pragma once

#include <memory>
#include <string>
#include <vector>

#include "inventory/screen/ItemModel.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Core::Scenes::Main::Inventory::Service {

// The inventory scene's shared list and the events that switch between its three views.
class InventoryService {
public:
    using Items = std::shared_ptr<const std::vector<Logic::ItemModel>>;

    InventoryService() = default;
    InventoryService(const InventoryService&) = delete;
    InventoryService& operator=(const InventoryService&) = delete;

    // Absent until the first fetch; every fetch replaces the list whole.
    Platform::ReadOnlyReactiveProperty<Items> ItemsRx() const { return _items.AsReadOnly(); }
    const Items& CurrentItems() const { return _items.Value(); }
    // The chest items of the current list, in list order; absent while the list is.
    std::optional<std::vector<Logic::ItemModel>> Boosters() const;

    Platform::Observable<std::string> ShowBoostersEvent() const { return _showBoosters.AsObservable(); }
    Platform::Observable<Platform::Unit> ShowInventoryEvent() const { return _showInventory.AsObservable(); }
    Platform::Observable<Logic::ItemModel> ShowItemDetailEvent() const { return _showDetail.AsObservable(); }
    Platform::Observable<Platform::Unit> RefreshRequired() const { return _refresh.AsObservable(); }

    void SetItems(std::vector<Logic::ItemModel> items);
    void ShowBooster(const std::string& ian) { _showBoosters.OnNext(ian); }
    void ShowInventory() { _showInventory.OnNext(Platform::Unit{}); }
    void ShowDetails(const Logic::ItemModel* model) {
        if (model) _showDetail.OnNext(*model);
    }
    void RequireRefresh() { _refresh.OnNext(Platform::Unit{}); }

private:
    Platform::ReactiveProperty<Items> _items;
    Platform::Subject<std::string> _showBoosters;
    Platform::Subject<Platform::Unit> _showInventory;
    Platform::Subject<Logic::ItemModel> _showDetail;
    Platform::Subject<Platform::Unit> _refresh;
};

}  // namespace VMR::Core::Scenes::Main::Inventory::Service

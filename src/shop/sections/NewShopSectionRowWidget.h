#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "shop/content/NewShopItemModel.h"
#include "shop/sections/NewShopItemWidget.h"

namespace VMR::Platform {
class RectTransform;
}
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}

namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View::Widgets {

// One row of at most three item tiles, side by side.
class NewShopSectionRowWidget : public Platform::Behaviour {
public:
    static constexpr size_t MAX_ITEMS = 3;
    using Item = Common::Models::NewShopItemModel;
    using Pairs = NewShopItemWidget::Pairs;
    struct Parts {
        Platform::Handle<NewShopItemWidget> Template;
        Platform::Handle<Platform::RectTransform> Container;
    };
    NewShopSectionRowWidget() = default;
    // A copy keeps the parts only: its tiles and its stream are its own.
    NewShopSectionRowWidget(const NewShopSectionRowWidget& other) : Behaviour(other), _parts(other._parts), _instantiation(other._instantiation) {}
    ~NewShopSectionRowWidget() override { _clicks.Dispose(); }
    void SetParts(Parts parts) { _parts = std::move(parts); }

    using InjectMethod = Platform::Deps<Core::Services::Instantiation::InstantiationService>;
    void Construct(Core::Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    // Absent when no tile has a reward; a fourth item and later ones are logged and left out.
    std::optional<Pairs> Show(const std::vector<Item>& items);
    // The first tile registered under that SKU.
    NewShopItemWidget* GetItem(const std::string& sku) const;
    size_t TileCount() const { return _items.size(); }
    Platform::Observable<Item> MainClickEvent() const { return _mainClickEvent.AsObservable(); }

protected:
    void Awake() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;
    void OnDestroy() override;

private:
    Parts _parts;
    Core::Services::Instantiation::InstantiationService* _instantiation = nullptr;
    // In row order; a SKU shown twice keeps both tiles.
    std::vector<std::pair<std::string, Platform::Handle<NewShopItemWidget>>> _items;
    Platform::CompositeDisposable _clicks;
    Platform::Subject<Item> _mainClickEvent;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View::Widgets

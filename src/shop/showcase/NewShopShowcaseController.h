#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "shop/content/NewShopItemModel.h"
#include "shop/showcase/NewShopBundleWidget.h"

namespace VMR::Platform {
class Button;
class RectTransform;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}

namespace VMR::Core::Scenes::Main::NewShop::Content::Showcase::View {

// The carousel of featured bundles, one shown at a time, with its next and previous buttons.
class NewShopShowcaseController : public Platform::Behaviour {
public:
    using BundleWidget = Widgets::NewShopBundleWidget;
    using Item = Common::Models::NewShopItemModel;
    struct Parts {
        Platform::Handle<Platform::RectTransform> Container;
        Platform::Handle<BundleWidget> Template;
        Platform::Handle<Platform::Button> NextButton;
        Platform::Handle<Platform::Button> PreviousButton;
    };
    NewShopShowcaseController() = default;
    NewShopShowcaseController(const NewShopShowcaseController&) = delete;
    ~NewShopShowcaseController() override { _buySubscriptions.Dispose(); }
    void SetParts(Parts parts) { _parts = std::move(parts); }

    using InjectMethod = Platform::Deps<Core::Services::Instantiation::InstantiationService>;
    void Construct(Core::Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    // Rebuilds the carousel on its first bundle; absent when no bundle has a reward.
    std::optional<BundleWidget::Pairs> Show(const std::vector<Item>& items);
    void EnableShowcase(bool state);
    // An index outside the list hides every bundle.
    void Select(int index);
    BundleWidget* GetWidget(const std::string& sku) const;
    size_t WidgetCount() const { return _widgets.size(); }

    Platform::Observable<Item> BuyEvent() const { return _buyEvent.AsObservable(); }
    Platform::Observable<Platform::Unit> NextEvent() const;
    Platform::Observable<Platform::Unit> PreviousEvent() const;

protected:
    void Awake() override;
    void OnDestroy() override { _buySubscriptions.Dispose(); }

private:
    Parts _parts;
    Core::Services::Instantiation::InstantiationService* _instantiation = nullptr;
    std::vector<Platform::Handle<BundleWidget>> _widgets;
    // Two bundles of one SKU both show; the first one registered answers for it.
    std::map<std::string, Platform::Handle<BundleWidget>> _map;
    Platform::Subject<Item> _buyEvent;
    Platform::CompositeDisposable _buySubscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Showcase::View

/*
 * Declares the view that turns section models into rows and headers spawned from templates, and
 * lets outside code reach the results by SKU or by section kind. Show hands back the reward tiles
 * still to be painted, so the caller finishes the drawing. Calls that take isStones act on one of
 * the two claim blocks. Clicks leave through two private subjects that callers see only as
 * observables, while the claim and convert streams have their own accessors.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/api/ApiEnums.h"
#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "shop/content/NewShopContentModel.h"
#include "shop/sections/NewShopItemWidget.h"

namespace VMR::Platform {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}
namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View::Widgets {
class NewShopConvertAndClaimWidget;
class NewShopSectionHeaderWidget;
class NewShopSectionRowWidget;
}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View::Widgets

namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View {

// The shop's scrolling body: a header per section but the showcase's, its rows of tiles, and the Rir
// and stones blocks moved after their currency sections. It starts transparent, so that it shows already
// scrolled to a requested section.
class NewShopSectionsController : public Platform::Behaviour {
public:
    using Section = Common::Models::NewShopSectionModel;
    using Item = Common::Models::NewShopItemModel;
    using Pairs = Widgets::NewShopItemWidget::Pairs;
    // Scene objects are held as handles, not pointers, so each use has to check that Get still
    // yields an object.
    struct Parts {
        Platform::Handle<Widgets::NewShopSectionRowWidget> RowTemplate;
        Platform::Handle<Widgets::NewShopSectionHeaderWidget> HeaderTemplate;
        Platform::Handle<Platform::RectTransform> Container;
        Platform::Handle<Platform::GameObject> Spinner;
        Platform::Handle<Platform::CanvasGroup> CGroup;
        Platform::Handle<Widgets::NewShopConvertAndClaimWidget> Stones;
        Platform::Handle<Widgets::NewShopConvertAndClaimWidget> Arks;
    };
    NewShopSectionsController() = default;
    NewShopSectionsController(const NewShopSectionsController&) = delete;
    // The body runs before any member is destroyed, so the subscriptions held in _forwards end
    // while both subjects still exist.
    ~NewShopSectionsController() override { _forwards.Dispose(); }
    void SetParts(Parts parts) { _parts = std::move(parts); }

    using InjectMethod = Platform::Deps<Core::Services::Instantiation::InstantiationService>;
    // Only the address is kept, so the service must outlive this view; until this call the pointer
    // is null.
    void Construct(Core::Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    // Absent when no tile has a reward to paint.
    std::optional<Pairs> Show(const std::vector<Section>& sections);
    std::optional<Pairs> ShowSection(const Section& section);
    void Clear();
    void EnableContainer(bool state);
    // Null is a normal answer that callers test for. The pointer is meant for immediate use: a
    // caller that needs the tile later wraps it in a Handle, since the tile may be destroyed in
    // between.
    Widgets::NewShopItemWidget* GetItemWidget(const std::string& sku) const;
    Widgets::NewShopSectionHeaderWidget* GetHeader(DTO::TcgApi::EShopSection section) const;
    // In each isStones setter true means the stones block and false the arks block, so
    // SetClaimInteractable(false, true) enables claiming arks.
    void SetClaimInteractable(bool isStones, bool isInteractable);
    void SetConvertInteractable(bool isStones, bool isInteractable);
    void SetClaimQuantity(bool isStones, int amount);
    void SetTimeRemaining(bool isStones, const std::string& text);
    void SetVudoruConvertRatio(const std::string& text);
    void SetStoneConvertRatio(const std::string& text);
    void SetAlpha(float alpha);
    // Takes a position in layout units, not a 0 to 1 fraction: the caller derives it from a
    // header's anchored position and height.
    void SetScrollRectVerticalPos(float value);

    Platform::Observable<Item> MainClickEvent() const { return _mainClickEvent.AsObservable(); }
    Platform::Observable<Section> InfoClickEvent() const { return _infoClickEvent.AsObservable(); }
    Platform::Observable<Platform::Unit> StonesClaimEvent() const;
    Platform::Observable<Platform::Unit> ArksClaimEvent() const;
    Platform::Observable<Platform::Unit> StonesConvertEvent() const;
    Platform::Observable<Platform::Unit> ArksConvertEvent() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Widgets::NewShopConvertAndClaimWidget* Block(bool isStones) const;

    Parts _parts;
    Core::Services::Instantiation::InstantiationService* _instantiation = nullptr;
    std::vector<Platform::Handle<Widgets::NewShopSectionRowWidget>> _rows;
    // A second section of a kind shows too; the first one shown keeps the registration.
    std::map<DTO::TcgApi::EShopSection, Platform::Handle<Widgets::NewShopSectionHeaderWidget>> _headers;
    // The map above has room for one header per kind, so this list is what can hold the headers of
    // repeated kinds as well.
    std::vector<Platform::Handle<Widgets::NewShopSectionHeaderWidget>> _allHeaders;
    Platform::CompositeDisposable _forwards;
    Platform::Subject<Item> _mainClickEvent;
    Platform::Subject<Section> _infoClickEvent;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View

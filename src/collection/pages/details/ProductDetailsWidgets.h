#pragma once

#include <memory>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class Canvas;

class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Draggable;
}
namespace VMR::Core::Services::Cards {
class ArtworkDisplayerUI;
class NewCardUIDisplayer;
}  // namespace VMR::Core::Services::Cards

namespace VMR::Core::Scenes::Common::Swipe {
class SwipeController;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails {

// One skin of the design in the skins panel: its art, its cost while locked, its type and whether it is
// the one worn.
class SkinStatusWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Services::Cards::ArtworkDisplayerUI> ArtworkDisplayer;
        Platform::Handle<Platform::RectTransform> SkinCostPanel, ActivePanel, SkinTypePanel;
        Platform::Handle<Platform::Text> SkinCostText;
        Platform::Handle<Platform::Button> Button;
        Platform::Handle<Platform::Image> SkinTypeIcon;
    };
    SkinStatusWidget() = default;
    SkinStatusWidget(const SkinStatusWidget& other) : Behaviour(other), _parts(other._parts) {}
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> ClickEvent() const;
    void ShowCost(bool show);
    void ShowActive(bool show);
    void SetCost(int cost);
    void SetCostColor(Platform::Color color);
    // A locked skin shows in greyscale, never foil.
    void SetLocked(bool locked);
    void ShowSkinType(bool show);
    void SetSkinTypeIcon(std::shared_ptr<Platform::Sprite> icon);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

// The information panel the player drags up and down over its container: 0 at its top, 1 slid down
// by the container's full height.
class ClampedSlidingPanelController : public Platform::Behaviour {
public:
    // Drag steps are scaled to a screen of this many units high.
    static constexpr float REFERENCE_HEIGHT = 2000.0f;
    struct Parts {
        Platform::Handle<UI::Draggable> Draggable;
        Platform::Handle<Platform::RectTransform> RectTransform, ContainerRectTransform;
        Platform::Handle<Platform::Canvas> Canvas;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::ReadOnlyReactiveProperty<float> SlideProgress() const { return _slideProgress.AsReadOnly(); }
    void SetSlideInPixels(float value);
    void SetProgress(float progress);

protected:
    void Start() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    Parts _parts;
    Platform::ReactiveProperty<float> _slideProgress{0.0f};
    Platform::CompositeDisposable _subscriptions;
};

// Keeps the card area clear of the area below it: when that one comes closer than the margin, the card
// area shrinks to end above it, never taller than its maximum. It does not grow back on its own.
class StrechRectTransformController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::RectTransform> RectTransform, OtherRectTransform;
        Platform::Handle<Platform::Canvas> Canvas;
        // Optional: put back on its page once the area changed.
        Platform::Handle<Common::Swipe::SwipeController> SwipeController;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    float _margin = 0.0f;
    float _maxHeight = 0.0f;

protected:
    void Start() override;
    void Update() override;

private:
    Parts _parts;
    float lastY = 0.0f;
};

// Tilts a card view with the device's gyroscope, from the attitude it had when activated.
class GyroRotationComponent : public Platform::Behaviour {
public:
    GyroRotationComponent() = default;
    GyroRotationComponent(const GyroRotationComponent& other)
        : Behaviour(other), maxRotationAngle(other.maxRotationAngle), smoothSpeed(other.smoothSpeed) {}

    float maxRotationAngle = 30.0f;
    float smoothSpeed = 5.0f;

    bool IsActive() const { return _isActive; }
    // Activating takes the current attitude as the new flat position.
    void SetIsActive(bool active);
    static Platform::Quaternion ReadGyroscopeRotation();
    void ResetRotation();
    static float ClampAngle(float angle) { return angle > 180.0f ? angle - 360.0f : angle; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool _isActive = false;
    Platform::Quaternion initialGyroRotation = Platform::Quaternion::Identity();
};

// One of the sliding panel's sections of card views: versions, crafted designs or powers.
class ProductDetailsSectionController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::RectTransform> Root, DisplayerContainer;
        Platform::Handle<Services::Cards::NewCardUIDisplayer> DisplayerTemplate;
        // The row's layout: where the first view sits and the step to the next.
        float FirstX = 0, Spacing = 0;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void Show(bool show);
    // Every card view but the template.
    void Clear();
    Services::Cards::NewCardUIDisplayer* AddDisplayer();
    std::vector<Services::Cards::NewCardUIDisplayer*> Displayers() const;

private:
    Parts _parts;
};
class ProductDetailsCardVersionSectionController final : public ProductDetailsSectionController {};
class ProductDetailsCraftingSectionController final : public ProductDetailsSectionController {};
class ProductDetailsPowerListSectionController final : public ProductDetailsSectionController {};

// One button per way of obtaining the design, each shown only when the design can be obtained that way.
class ProductDetailsWhereToObtainController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Button> CraftButton, StoreButton, MarketplaceButton, LeaderboardButton, StakingButton, AirdropButton,
            PromoButton, EventButton, RewardButton;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> CraftButtonClickEvent() const;
    Platform::Observable<Platform::Unit> StoreButtonClickEvent() const;
    Platform::Observable<Platform::Unit> MarketplaceButtonClickEvent() const;
    Platform::Observable<Platform::Unit> LeaderboardButtonClickEvent() const;
    Platform::Observable<Platform::Unit> StakingButtonClickEvent() const;
    Platform::Observable<Platform::Unit> AirdropButtonClickEvent() const;
    Platform::Observable<Platform::Unit> PromoButtonClickEvent() const;
    Platform::Observable<Platform::Unit> EventButtonClickEvent() const;
    Platform::Observable<Platform::Unit> RewardButtonClickEvent() const;
    void UpdateWhereToObtainButtons(const std::vector<DTO::TcgCommon::CardObtention>& cardObtentions);

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails

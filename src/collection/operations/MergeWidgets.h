#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "contracts/common/CommonEnums.h"
#include "platform/engine/Engine.h"
#include "platform/task/Task.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/UIBehaviour.h"

namespace VMR::Platform {
class Button;
class Image;
class Material;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Cards {
class ArtworkDisplayerUI;
}

namespace VMR::Core::Scenes::Main::NewCollection::Merge::UI {

// Where the fodder ring takes taps: its band between its two radii. The hole is the target card's, and
// the corners of the ring's square are no slot's.
class MergeRingHitArea : public Platform::UIBehaviour, public Platform::ICanvasRaycastFilter {
public:
    MergeRingHitArea() = default;
    MergeRingHitArea(const MergeRingHitArea&) = default;
    bool IsRaycastLocationValid(Platform::Vector2 screenPoint, const Platform::Camera* eventCamera) const override;
};

// One wedge of the fodder ring: its mask turned to its slot, its border coloured by the slot's state,
// its icons and its card's art or avatar.
class FooderWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Services::Cards::ArtworkDisplayerUI> Art;
        Platform::Handle<Platform::RectTransform> InfoContainer, CenterContainer, CraftIcon, SeeIcon;
        Platform::Handle<Platform::Image> Mask, BorderMask, Border, Avatar;
        std::shared_ptr<Platform::Sprite> GreenCircle, OrangeCircle, RedCircle;
    };
    FooderWidget() = default;
    FooderWidget(const FooderWidget&) = default;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Services::Cards::ArtworkDisplayerUI* Art() const;
    // The info container turns back, so its icons stay upright.
    void SetMaskRotation(float angle);
    void SetMaskFillAmount(float amount);
    void SetCenterContainer(float x, float y);
    void SetCenterSize(float x, float y);
    void EnableCraftIcon(bool state);
    void EnableSeeIcon(bool state);
    void SetCraftIconPos(float x, float y);
    void SetSeeIconPos(float x, float y);
    // A state outside the three known ones keeps the border as it was.
    void SetBorderColor(DTO::TcgCommon::GqlCraftingState state);
    void SetAvatar(std::shared_ptr<Platform::Sprite> sprite);
    void EnableAvatar(bool state);
    void SetAvatarMaterial(std::shared_ptr<Platform::Material> material);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

class GradeWidget;

// Lays slot i of an n-slot ring out on its widgets: the wedge turned to its place, the grade label and the
// icons at the middle of its arc, the border by the slot's state, the centre box over the wedge and the
// separator on its counter-clockwise edge. The card's picture is the caller's.
struct MergeRingSlot {
    struct GradeLook {
        std::shared_ptr<Platform::Sprite> Gems;
        std::string Name;
    };
    // Only an owned slot shows its grade; the others keep the label hidden, still there for the animation.
    static void Place(FooderWidget& fooder, GradeWidget& grade, Platform::RectTransform* separator, DTO::TcgCommon::GqlCraftingState state,
                      int i, int n, float middleRatio, const GradeLook& look);
};

// The grade label of one wedge, and its disappearing animation on its own effect material.
class GradeWidget : public Platform::Behaviour {
public:
    static constexpr std::string_view MOVEMENT = "_Movement";
    static constexpr std::string_view FLASH = "_Flash";
    static constexpr std::string_view OPACITY = "_Opacity";

    struct Parts {
        Platform::Handle<Platform::RectTransform> GradeContainer, DataContainer;
        Platform::Handle<Platform::Image> Gems, Vfx;
        Platform::Handle<Platform::Text> GradeName;
    };
    GradeWidget() = default;
    GradeWidget(const GradeWidget& other) : Behaviour(other), _parts(other._parts) {}
    ~GradeWidget() override;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void EnableGrade(bool state);
    void SetGradePosition(float x, float y);
    void SetGemsSprite(std::shared_ptr<Platform::Sprite> sprite);
    void SetGradeName(const std::string& text);
    // A newer call takes over from the running one.
    Platform::Task<> AnimAwaitable();

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Task<> AnimAsync(Platform::CancellationToken token);
    void SetVfx(std::string_view property, float value);

    Parts _parts;
    std::unique_ptr<Platform::CancellationTokenSource> _animToken;
};

// The costs of the steps a power-up-and-awaken takes before the merge.
class MergeCostPopupUIController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::RectTransform> Container;
        Platform::Handle<Platform::Text> PowerUpCost, AwakenCost, MergeCost;
        Platform::Handle<Platform::Button> Quit, Background;
    };
    MergeCostPopupUIController() = default;
    MergeCostPopupUIController(const MergeCostPopupUIController&) = delete;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void Show(bool state);
    void SetPowerUpCost(const std::string& text);
    void SetAwakenCost(const std::string& text);
    void SetMergeCost(const std::string& text);

protected:
    void Start() override;

private:
    Parts _parts;
};

// The odds of each grade of the merge's result.
class MergeGradePopupUIController : public Platform::Behaviour {
public:
    static constexpr std::string_view PERCENT_FORMAT = "{0}%";
    struct Row {
        Platform::Handle<Platform::Text> Percentage;
        Platform::Handle<Platform::Image> Gems;
    };
    struct Parts {
        Platform::Handle<Platform::RectTransform> Container;
        Row C, B, A, S;
        Platform::Handle<Platform::Button> Quit, Background;
    };
    MergeGradePopupUIController() = default;
    MergeGradePopupUIController(const MergeGradePopupUIController&) = delete;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void Show(bool state);
    // Another grade value changes nothing.
    void SetStat(DTO::TcgCommon::CardGrade grade, std::shared_ptr<Platform::Sprite> gems, float percentage);
    // The odd as a plain decimal number, as short as it reads: 12.5 shows as 12.5%.
    static std::string Percentage(float percentage);

protected:
    void Start() override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::UI

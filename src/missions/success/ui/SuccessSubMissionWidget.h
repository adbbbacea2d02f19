/*
 * Declares a reusable step widget whose owner fills it with SetData and CreateRewardDisplayer and
 * frees it with ResetWidget. IsInitialized is public because the owning panel sets it to reserve a
 * widget and reads it to find a free one.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"

namespace VMR::Platform {
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Transition::NewReward::UI {
class NewRewardWidget;
}

namespace VMR::Core::Scenes::Transition::Success::UI {

// One step of the steps panel: its points, its rewards and an arrow coloured by its state; steps that
// are done or still ahead are dimmed.
class SuccessSubMissionWidget : public Platform::Behaviour {
public:
    // Multiplies red, green and blue while dimmed; 1.0 would leave the colours unchanged.
    static constexpr float DARK_FACTOR = 0.6f;

    // The arrow colours travel with the handles, so a SetParts after SetArrowColors replaces them
    // as well.
    struct Parts {
        Platform::Handle<Platform::Image> Arrow;
        Platform::Handle<Platform::Text> SucessPoints;
        Platform::Handle<Platform::GameObject> ActualIcon;
        Platform::Handle<Platform::GameObject> CompletedIcon;
        Platform::Handle<Platform::RectTransform> RewardContainer;
        Platform::Handle<NewReward::UI::NewRewardWidget> RewardTemplate;
        Platform::Color NormalArrowColor = Platform::Color::White();
        Platform::Color CurrentStepArrowColor = Platform::Color::White();
        Platform::Color CompletedStepArrowColor = Platform::Color::White();
    };
    SuccessSubMissionWidget() = default;
    // Copies of a template inherit its handles and arrow colours, but start with IsInitialized
    // false and both lists empty.
    SuccessSubMissionWidget(const SuccessSubMissionWidget& other);

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    void SetArrowColors(Platform::Color normal, Platform::Color current, Platform::Color completed);

    void SetData(const std::string& points, bool isCompleted, bool isCurrent);
    NewReward::UI::NewRewardWidget* CreateRewardDisplayer();
    void ResetWidget();
    void EnableWidget(bool enable);
    void ApplyDarkMode();
    // Undoes the last ApplyDarkMode; the two share _originalColors.
    void ResetDarkMode();

    // True while the widget shows a step.
    bool IsInitialized = false;

protected:
    void Start() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    std::vector<Platform::Handle<NewReward::UI::NewRewardWidget>> _rewardWidgets;
    // Holds entries only between ApplyDarkMode and ResetDarkMode, each with the colour from before
    // the dimming.
    std::vector<std::pair<Platform::Handle<Platform::Graphic>, Platform::Color>> _originalColors;
};

}  // namespace VMR::Core::Scenes::Transition::Success::UI

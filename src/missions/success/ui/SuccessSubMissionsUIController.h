#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Transition::NewReward::UI {
class NewRewardWidget;
}

namespace VMR::Core::Scenes::Transition::Success::UI {

class SuccessSubMissionWidget;

// The steps panel of one achievement: its header, its rewards or the all-claimed mark, and one widget
// per step with separators between them. Step widgets are kept and reused from one opening to the next.
class SuccessSubMissionsUIController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::GameObject> Container;
        Platform::Handle<Platform::Text> Title;
        Platform::Handle<Platform::Text> Desc;
        Platform::Handle<Platform::Text> CurrentTreshold;
        Platform::Handle<Platform::Text> TargetTreshold;
        Platform::Handle<Platform::Text> CurrentStep;
        Platform::Handle<Platform::Text> TotalStepCount;
        Platform::Handle<Platform::Image> GaugeFill;
        Platform::Handle<NewReward::UI::NewRewardWidget> RewardTemplate;
        Platform::Handle<Platform::RectTransform> RewardsContainer;
        Platform::Handle<Platform::GameObject> AllRewardsClaimedContainer;
        Platform::Handle<SuccessSubMissionWidget> WidgetTemplate;
        Platform::Handle<Platform::GameObject> SeparatorTemplate;
        Platform::Handle<Platform::RectTransform> SubMissionsContainer;
        Platform::Color CompletedColor = Platform::Color::White();
        Platform::Handle<Platform::Button> QuitBtn;
    };
    SuccessSubMissionsUIController() = default;
    SuccessSubMissionsUIController(const SuccessSubMissionsUIController& other) : Platform::Behaviour(other), _parts(other._parts) {}
    ~SuccessSubMissionsUIController() override { _quitSubscription.Dispose(); }

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    void SetCompletedColor(Platform::Color color) { _parts.CompletedColor = color; }

    void EnableContainer(bool enable);
    void SetData(const std::string& title, const std::string& desc, float fill, const std::string& currentTreshold,
                 const std::string& targetTreshold, const std::string& currentStep, const std::string& totalStepCount, bool isAllClaimed);
    NewReward::UI::NewRewardWidget* CreateRewardDisplayer();
    // The panel's reward tiles and every separator go.
    void ClearRewards();
    void ResetWidgets();
    // The next free step widget, or a new one, moved to the end; a separator after it unless it is the last.
    SuccessSubMissionWidget* CreateSubMission(bool isLast);
    Platform::Observable<Platform::Unit> OnCloseEvent() const;

    size_t WidgetCount() const { return _subMissionsWidgets.size(); }

protected:
    void Start() override;
    void OnDestroy() override { _quitSubscription.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    std::vector<Platform::Handle<NewReward::UI::NewRewardWidget>> _rewardWidgets;
    std::vector<Platform::Handle<SuccessSubMissionWidget>> _subMissionsWidgets;
    std::vector<Platform::Handle<Platform::GameObject>> _separators;
    Platform::Disposable _quitSubscription;
};

}  // namespace VMR::Core::Scenes::Transition::Success::UI

/*
 * Declares one list entry as a set of handles to interface objects plus the calls that fill them.
 * SetParts hands over the objects; SetData, SetState and ShowRewards then take separate aspects of
 * the entry, and reward tiles are created and cleared through calls of their own. The tiles are
 * followed through _rewardWidgets, whose size RewardCount reports.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Transition::NewReward::UI {
class NewRewardWidget;
}

namespace VMR::Core::Scenes::Transition::Success::UI {

// One entry of the achievements list: the shown step's texts and gauge, its claimable or claimed look,
// and its reward tiles, one or two in a row or the first two of more in the wider container.
class SuccessMissionUIWidget : public Platform::Behaviour {
public:
    // The reward objects come in two parallel sets, each with its own container, content rect and
    // template; a field added to one set probably needs its counterpart in the other.
    struct Parts {
        Platform::Handle<Platform::Button> ClaimButton;
        Platform::Handle<Platform::GameObject> RewardContainer;
        Platform::Handle<Platform::RectTransform> RewardContent;
        Platform::Handle<NewReward::UI::NewRewardWidget> RewardTemplate;
        Platform::Handle<Platform::GameObject> MultipleRewardsContainer;
        Platform::Handle<Platform::RectTransform> MultipleRewardsContent;
        Platform::Handle<NewReward::UI::NewRewardWidget> MultipleRewardTemplate;
        Platform::Handle<Platform::Image> CategoryIcon;
        Platform::Handle<Platform::Text> Title;
        Platform::Handle<Platform::Text> TotalStepCount;
        Platform::Handle<Platform::Text> Description;
        Platform::Handle<Platform::Text> CurrentProgress;
        Platform::Handle<Platform::Text> NextTreshold;
        Platform::Handle<Platform::Image> GaugeFill;
        Platform::Handle<Platform::GameObject> ClaimableBackground;
        Platform::Handle<Platform::GameObject> ClaimedBackground;
        Platform::Handle<Platform::GameObject> ClaimedCheckmark;
        Platform::Handle<Platform::GameObject> FinishedTextRect;
        Platform::Handle<Platform::GameObject> ProgressContainerTextRect;
    };
    // Replaces the whole struct, so a handle the caller left unset also overwrites the one held
    // before.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // Counts and thresholds arrive as finished text, so formatting them is up to the caller; the
    // gauge alone takes a number.
    void SetData(std::shared_ptr<Platform::Sprite> categoryIcon, const std::string& title, const std::string& totalStepCount,
                 const std::string& desc, float fill, const std::string& currentProgress, const std::string& nextTreshold);
    void SetState(bool isClaimable, bool isClaimed);
    void ShowRewards(bool hasMoreThanTwoRewards);
    NewReward::UI::NewRewardWidget* CreateRewardDisplayer(bool hasMoreThanTwoRewards);
    void ClearRewards();
    Platform::Observable<Platform::Unit> ClickEvent() const;

    // Counts the handles held, without testing whether their tiles still exist.
    size_t RewardCount() const { return _rewardWidgets.size(); }

protected:
    void Start() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    std::vector<Platform::Handle<NewReward::UI::NewRewardWidget>> _rewardWidgets;
};

}  // namespace VMR::Core::Scenes::Transition::Success::UI

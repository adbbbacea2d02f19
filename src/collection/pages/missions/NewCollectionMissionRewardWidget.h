/*
 * Declares the view of one mission step, which knows nothing of the server: it takes its state
 * through Set and SetRewardData and reports input through two observables. The owner runs Init
 * once, fills the step and subscribes to the observables. The claim event carries no data, while
 * the details event carries the reward given last.
 */
#pragma once

#include <memory>
#include <string>

#include "cards/rewards/NewRewardModel.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class HorizontalLayoutGroup;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
}
namespace VMR::Core::Scenes::Transition::NewReward::UI {
class NewRewardWidget;
}

namespace VMR::Core::Scenes::Main::NewCollection::Missions {

// One step of a set's mission track: its threshold, its reward, and whether it is locked, claimable or
// claimed. A click on a claimable step claims; a long press shows the reward's details.
class NewCollectionMissionRewardWidget : public Platform::Behaviour {
public:
    using RewardPtr = Services::Cards::NewRewardModelPtr;

    // The scene objects the step paints. They are held as handles and looked up at each use, so
    // one that resolves to null costs only its own piece of the display.
    struct Parts {
        Platform::Handle<Platform::Text> ThresholdText, TypeText;
        Platform::Handle<Transition::NewReward::UI::NewRewardWidget> RewardDisplayer;
        Platform::Handle<Platform::RectTransform> RewardContainer;
        Platform::Handle<Platform::HorizontalLayoutGroup> Layout;
        Platform::Handle<Platform::RectTransform> NotCompletedIcon, CompletedIcon;
        Platform::Handle<Platform::RectTransform> ClaimableContainer, ClaimedContainer;
        Platform::Handle<Core::UI::Clickable> Clickable;
        Platform::Handle<Platform::RectTransform> ConnectorContainer;
        Platform::Handle<Platform::RectTransform> ClaimableConnector, ClaimedConnector, LockedConnector;
    };

    NewCollectionMissionRewardWidget() = default;
    // Copies the base and the part handles alone. The copy starts not claimable, without a reward
    // or click subscriptions, and with subjects of its own, so subscribers of the source hear
    // nothing from it. The unique_ptr members rule out a defaulted copy.
    NewCollectionMissionRewardWidget(const NewCollectionMissionRewardWidget& other) : Behaviour(other), _parts(other._parts) {}
    ~NewCollectionMissionRewardWidget() override;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // Once made: the clicks of its own lifetime.
    void Init();
    void Set(bool isClaimable, bool isClaimed, const std::string& threshold, const std::string& type, bool reverse);
    void SetRewardData(RewardPtr reward) { _reward = std::move(reward); }
    void Claim();
    void ChangeClaimState(bool claimable);
    void ShowReward(bool shown);

    bool IsClaimable() const { return _isClaimable; }
    const RewardPtr& Reward() const { return _reward; }
    Platform::Observable<Platform::Unit> ClaimMissionRewardsEvent() const { return _claim->AsObservable(); }
    Platform::Observable<RewardPtr> ShowRewardInfosEvent() const { return _showInfos->AsObservable(); }

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    // Gates the click: while false, a click on the step raises no claim event.
    bool _isClaimable = false;
    // Null until SetRewardData; a long press before that raises nothing.
    RewardPtr _reward;
    std::unique_ptr<Platform::CompositeDisposable> _clicks;
    // Both subjects exist from construction, so an owner can subscribe before or after Init.
    std::unique_ptr<Platform::Subject<Platform::Unit>> _claim = std::make_unique<Platform::Subject<Platform::Unit>>();
    std::unique_ptr<Platform::Subject<RewardPtr>> _showInfos = std::make_unique<Platform::Subject<RewardPtr>>();
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Missions

#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"

namespace VMR::Core::Scenes::Transition::BoosterAnimation::Asset {
class BoosterAnimationLibrary;
class ChestAnimationLibrary;
}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Asset

namespace VMR::Core::Scenes::Transition::BoosterAnimation::Logic {

class BoosterAnimationManager;

// A developer tool of the booster animation scene, present only in editor runs of builds that are not
// live: it runs a booster or a chest look, chosen by its index in the library's key list, through the
// scene's manager, and cancels the run on the first skip. No game flow calls it.
class BoosterAnimationTester : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "BoosterAnimationTester";
    static constexpr int DEFAULT_CARD_COUNT = 10;

    using InjectMethod = Platform::Deps<BoosterAnimationManager, Asset::BoosterAnimationLibrary, Asset::ChestAnimationLibrary>;
    void Construct(BoosterAnimationManager& manager, Asset::BoosterAnimationLibrary& boosters, Asset::ChestAnimationLibrary& chests);
    ~BoosterAnimationTester() override;

    // Whether this run may have the tester at all.
    static bool IsAllowed();

    int CardCount = DEFAULT_CARD_COUNT;

    // False, with an error line, for an index outside the key list or before the scene's injection.
    bool RunBoosterAnimation(int index);
    bool RunChestAnimation(int index);
    void CancelAnimation();

protected:
    void OnDestroy() override;

private:
    Platform::CancellationToken Renew();

    BoosterAnimationManager* _manager = nullptr;
    Asset::BoosterAnimationLibrary* _boosters = nullptr;
    Asset::ChestAnimationLibrary* _chests = nullptr;
    std::unique_ptr<Platform::CancellationTokenSource> _source;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Logic

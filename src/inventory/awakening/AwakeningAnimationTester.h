#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/task/CancellationToken.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Scenes::Transition::AwakeningAnimations {

class AwakeningAnimationService;

// A developer tool of the item details, present only in editor runs of builds that are not live: it runs
// the reveal for the card those details show and can stop it. No game flow calls it.
class AwakeningAnimationTester : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "AwakeningAnimationTester";
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;

    using InjectMethod = Platform::Deps<AwakeningAnimationService>;
    void Construct(AwakeningAnimationService& service) { _service = &service; }
    ~AwakeningAnimationTester() override;

    // Whether this run may have the tester at all.
    static bool IsAllowed();
    // Adds the tester to the object where this run allows it; none otherwise.
    static AwakeningAnimationTester* AddTo(Platform::GameObject& object);

    // The card the item details show; they keep it current.
    CardPtr CurrentCard;

    // False, with an error line, without a card or before the scene's injection.
    bool RunAnimation();
    void StopAnimation();

protected:
    void OnDestroy() override;

private:
    AwakeningAnimationService* _service = nullptr;
    std::unique_ptr<Platform::CancellationTokenSource> _source;
};

}  // namespace VMR::Core::Scenes::Transition::AwakeningAnimations

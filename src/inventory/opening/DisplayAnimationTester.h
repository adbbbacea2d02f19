#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/task/CancellationToken.h"

namespace VMR::Core::Services::Cards {
class LoadingCardsService;
}
namespace VMR::Core::Scenes::Transition::DisplayAnimation::Asset {
class DisplayAnimationLibrary;
}
namespace VMR::Core::Scenes::Transition::DisplayAnimation::Manager {
class OpeningAnimationManager;
}

namespace VMR::Core::Scenes::Transition::DisplayAnimation::Scene {

// A developer tool of the display opening overlay, present only in editor runs of builds that are not
// live: it plays a display look, chosen by its key, with random sample cards and no card pick of the
// service. No game flow calls it.
class DisplayAnimationTester : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "DisplayAnimationTester";
    static constexpr int CARD_COUNT = 15;

    using InjectMethod = Platform::Deps<Manager::OpeningAnimationManager, Asset::DisplayAnimationLibrary, Services::Cards::LoadingCardsService>;
    void Construct(Manager::OpeningAnimationManager& manager, Asset::DisplayAnimationLibrary& displays,
                   Services::Cards::LoadingCardsService& loadingCards);
    ~DisplayAnimationTester() override;

    // Whether this run may have the tester at all.
    static bool IsAllowed();

    // False, with an error line, for an unknown key or missing references.
    bool RunTestAnimation(const std::string& key);
    void CancelAnimation();

protected:
    void OnDestroy() override;

private:
    Manager::OpeningAnimationManager* _manager = nullptr;
    Asset::DisplayAnimationLibrary* _displays = nullptr;
    Services::Cards::LoadingCardsService* _loadingCardsService = nullptr;
    std::unique_ptr<Platform::CancellationTokenSource> _source;
};

}  // namespace VMR::Core::Scenes::Transition::DisplayAnimation::Scene

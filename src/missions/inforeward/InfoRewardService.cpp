/*
 * Holds the reward on display and ties the overlay scene's life to it. The first non-null reward
 * requests the scene, later ones only replace the value, and a main-scene change removes the scene
 * and clears the reward. A load requested while a removal is pending waits for it, and the
 * generation counter tells it whether it is still wanted.
 */
#include "missions/inforeward/InfoRewardService.h"

#include <exception>
#include <string>

#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"

namespace VMR::Core::Scenes::Transition::InfoReward::UI {

using Services::Navigation::SceneUtils;

InfoRewardService::~InfoRewardService() { Dispose(); }

void InfoRewardService::Initialize() {
    _lifeDisposables.Add(_nav.SceneChangeEvent().Subscribe([this](const Platform::Unit&) { OnMainSceneChange(); }));
}

void InfoRewardService::Dispose() {
    EndLifetime();
    _lifeDisposables.Dispose();
}

void InfoRewardService::DisplayInfoReward(RewardPtr reward) {
    if (reward && !_isSceneLoaded) {
        // Set on request, before loading finishes, so a second reward arriving meanwhile does not
        // add the scene twice.
        _isSceneLoaded = true;
        AddSceneAsync(_generation).Forget();
    }
    _displayRewardRx.SetValue(std::move(reward));
}

void InfoRewardService::OnMainSceneChange() {
    if (_isSceneLoaded) {
        _isSceneLoaded = false;
        ++_generation;
        _removal = _nav.RemoveTransitionSceneAsync(std::string(SceneUtils::INFO_REWARD_SCENE));
    }
    _displayRewardRx.SetValue(nullptr);
}

Platform::Task<> InfoRewardService::AddSceneAsync(uint64_t generation) {
    if (_removal.IsPending()) {
        // The copy keeps the awaited task in hand, because another scene change may replace
        // _removal during the wait.
        Platform::Task<> removal = _removal;
        try {
            co_await removal;
        } catch (const Platform::OperationCanceledException&) {
            co_return;
        } catch (const std::exception& error) {
            _log.Error(std::string("Removing the reward detail overlay failed: ") + error.what());
        }
        // Another main-scene change since the request: the reward it showed is cleared already.
        if (generation != _generation) co_return;
    }
    co_await _nav.AddTransitionSceneAsync(std::string(SceneUtils::INFO_REWARD_SCENE));
}

}  // namespace VMR::Core::Scenes::Transition::InfoReward::UI

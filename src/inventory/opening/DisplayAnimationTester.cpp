/*
 * Plays one display look on demand with randomly picked cards. RunTestAnimation finds the look by
 * key, checks the injected references, renews the cancellation source and starts a detached
 * coroutine, which fetches the cards first and then hands look and cards to the opening manager.
 * Construct has to run before it, because without the library no key is ever found.
 * CancelAnimation, OnDestroy and the destructor all act on that one source.
 */
#include "inventory/opening/DisplayAnimationTester.h"

#include <exception>
#include <vector>

#include "cards/CardModel.h"
#include "cards/LoadingCardsService.h"
#include "inventory/opening/DisplayAnimationLibrary.h"
#include "inventory/opening/OpeningAnimationManager.h"
#include "platform/app/Application.h"
#include "platform/task/Task.h"
#include "utils/env/EnvUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Transition::DisplayAnimation::Scene {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;
using Utils::Logging::Log;

namespace {

// The sample cards come first; a cancelled run is a normal end.
Task<> DisplayTesterRun(Manager::OpeningAnimationManager* manager, Services::Cards::LoadingCardsService* cards,
                        Asset::DisplayAnimationModel model, CancellationToken token) {
    try {
        auto pick = cards->GetRandomStaticCardAsync(DisplayAnimationTester::CARD_COUNT, token);
        std::vector<std::shared_ptr<Services::Cards::CardModel>> models = co_await pick;
        // The pick can end normally although the token was cancelled in the meantime, so the token
        // is tested again before the overlay is touched.
        if (token.IsCancellationRequested()) co_return;
        auto play = manager->PlayDisplayAnimationAsync(std::move(model), std::move(models), token);
        co_await play;
    } catch (const OperationCanceledException&) {
    }
}

}  // namespace

void DisplayAnimationTester::Construct(Manager::OpeningAnimationManager& manager, Asset::DisplayAnimationLibrary& displays,
                                       Services::Cards::LoadingCardsService& loadingCards) {
    _manager = &manager;
    _displays = &displays;
    _loadingCardsService = &loadingCards;
}

DisplayAnimationTester::~DisplayAnimationTester() { CancellationTokenSourceExtensions::CancelAndDispose(_source); }

bool DisplayAnimationTester::IsAllowed() { return Application::IsEditor() && !Utils::Env::EnvUtils::IsLive(); }

bool DisplayAnimationTester::RunTestAnimation(const std::string& key) {
    const Asset::DisplayAnimationModel* found = nullptr;
    // A missing library ends like an unknown key: found stays null and the first error below is
    // logged.
    if (_displays)
        for (const auto& model : _displays->Models())
            if (model.Key == key) {
                found = &model;
                break;
            }
    if (!found) {
        Log::Error("No model found for key " + key, LOG);
        return false;
    }
    if (!_manager) {
        Log::Error("Manager is null", LOG);
        return false;
    }
    if (!_loadingCardsService) {
        Log::Error("_loadingCardsService is null", LOG);
        return false;
    }
    _source = CancellationTokenSourceExtensions::Renew(_source);
    // The look goes in by value, so the coroutine has its own copy and no longer needs the pointer
    // into the library. The true below says only that the run was started.
    DisplayTesterRun(_manager, _loadingCardsService, *found, _source->Token()).Forget();
    return true;
}

void DisplayAnimationTester::CancelAnimation() {
    if (_source) _source->Cancel();
}

void DisplayAnimationTester::OnDestroy() { CancellationTokenSourceExtensions::CancelAndDispose(_source); }

}  // namespace VMR::Core::Scenes::Transition::DisplayAnimation::Scene

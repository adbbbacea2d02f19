/*
 * Opens the zoom scene through the navigation and publishes the card once that scene is loaded.
 * Between the two, ShowAsync polls until the scene is ready or the navigation has let go of it. A
 * missing card or a failed opening is logged and ends the task without an event.
 */
#include "overlays/zoom/ZoomService.h"

#include <functional>

#include "cards/CardModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"

namespace VMR::Core::Scenes::Transition::Zoom {

using Services::Navigation::SceneUtils;

void ZoomService::Show(CardPtr model) { ShowAsync(std::move(model)).Forget(); }

Platform::Task<> ZoomService::ShowAsync(CardPtr model) {
    // Checked before the scene is requested, so a null card never opens an empty overlay.
    if (!model) {
        _log.Info("There is no card to zoom");
        co_return;
    }
    auto add = _nav.AddTransitionSceneAsync(std::string(SceneUtils::ZOOM_SCENE));
    try {
        co_await add;
    } catch (const std::exception& error) {
        _log.Error(std::string("The zoom overlay did not open: ") + error.what());
        co_return;
    }
    // A refused or failed load never brings the scene: the wait ends when the navigation no longer holds it.
    std::function<bool()> loaded = [this] {
        if (!_nav.IsTransitionSceneLoaded(SceneUtils::ZOOM_SCENE)) return true;
        auto* engine = Platform::Engine::TryCurrent();
        const Platform::Scene* scene = engine ? engine->Scenes().GetSceneByName(SceneUtils::ZOOM_SCENE) : nullptr;
        return scene && scene->IsLoaded();
    };
    auto wait = Platform::WaitUntil(std::move(loaded));
    co_await wait;
    // The wait also ends when the load was dropped, so the scene is looked up afresh before the
    // card is sent.
    auto* engine = Platform::Engine::TryCurrent();
    const Platform::Scene* scene = engine ? engine->Scenes().GetSceneByName(SceneUtils::ZOOM_SCENE) : nullptr;
    if (!scene || !scene->IsLoaded()) {
        _log.Error("The zoom overlay did not open, the card is not shown.");
        co_return;
    }
    _displayCardResultEvent.OnNext(model);
}

}  // namespace VMR::Core::Scenes::Transition::Zoom

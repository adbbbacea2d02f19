/*
 * Opens the video test board from an idle dashboard and ends once its first slot has a picture.
 * The walk runs only where the developer tool scenes are allowed, and it tracks progress by
 * polling the board's controller and the slot's material.
 */
#include "scripted/VideoTestsRoute.h"

#include <string>

#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/Renderer.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "scripted/RouteSteps.h"
#include "systems/video/system/VideosSystem.h"
#include "tools/DeveloperToolScenes.h"
#include "tools/videotests/VideoTestsScene.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using Utils::Logging::Log;

namespace VideoTestsRouteSteps {

using Tools::VideoTests::VideoTestsController;
using Tools::VideoTests::VideoTestsScene;
const RouteSteps STEPS{VideoTestsRoute::LOG, VideoTestsRoute::WAIT_SECONDS};

// Looks at root objects only and takes the first that carries the controller. Null means that the
// scene is not loaded yet or has no such root, so this can be polled right after the push.
VideoTestsController* Board() {
    Platform::Scene* scene = RouteSteps::LoadedScene(VideoTestsScene::NAME);
    if (!scene) return nullptr;
    for (auto* root : scene->GetRootGameObjects()) {
        if (auto* controller = root->GetComponent<VideoTestsController>()) return controller;
    }
    return nullptr;
}

// The first slot's renderer is switched on once its video plays.
bool FirstSlotPlays() {
    // The order of the tests matters: the board's cards are read only once the controller reports
    // ready, and the first card only if there is one. Playback is judged by the material: its
    // _ArtTexture property must exist and hold a texture.
    VideoTestsController* board = Board();
    if (!board || !board->IsReady() || board->Board->Cards.empty()) return false;
    auto* renderer = board->Board->Cards.front()->Renderer.Get();
    return renderer && renderer->SharedMaterial() && renderer->SharedMaterial()->HasProperty("_ArtTexture") &&
           renderer->SharedMaterial()->GetTexture("_ArtTexture") != nullptr;
}

}  // namespace VideoTestsRouteSteps

Platform::Task<> VideoTestsRoute::WalkAsync(Platform::DiContainer& container) {
    namespace Steps = VideoTestsRouteSteps;
    if (!Tools::DeveloperToolScenes::Allowed()) {
        Log::Info("not an editor run: the video test board is not there to walk", LOG);
        co_return;
    }
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    if (!navigation) {
        Log::Error("no navigation service to walk with", LOG);
        co_return;
    }
    const std::string_view dashboard = Navigation::SceneUtils::DASHBOARD_SCENE;
    // Being on the dashboard is not enough: navigation may still be finishing a change, and the
    // push below should start from rest.
    if (!co_await Steps::STEPS.WaitForAsync([&] { return navigation->CurrentSceneName() == dashboard && !navigation->IsBusy(); }, "the dashboard"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    Log::Info("open the video test board", LOG);
    // The push is not awaited; the wait that follows covers both the loading of the scene and the
    // start of the video.
    navigation->Push(std::string(Steps::VideoTestsScene::NAME));
    if (!co_await Steps::STEPS.WaitForAsync(Steps::FirstSlotPlays, "the board's first video")) co_return;
    Steps::STEPS.Reached("the board plays");
}

}  // namespace VMR::Core::Services::Scripted

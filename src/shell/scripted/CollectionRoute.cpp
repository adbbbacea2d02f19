#include "shell/scripted/CollectionRoute.h"

#include <functional>
#include <memory>
#include <string>

#include "collection/shell/NewCollectionConsts.h"
#include "overlays/layout/LayoutService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/loop/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Scenes::Main::NewCollection::NewCollectionConsts;
using Utils::Logging::Log;

namespace CollectionRouteSteps {

constexpr const char* COLLECTION_TAB = "LayoutCanvas/TabFooter/Body/Collection";
constexpr const char* ARENA_TAB = "LayoutCanvas/TabFooter/Body/Arena";
// Past a screen's fade before its first tap.
constexpr double SETTLE_SECONDS = 0.8;

GameObject* FindInScene(std::string_view scene, const std::string& path) {
    Engine* engine = Engine::TryCurrent();
    Scene* loaded = engine ? engine->Scenes().GetSceneByName(scene) : nullptr;
    if (!loaded || !loaded->IsLoaded()) return nullptr;
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (GameObject* root : loaded->GetRootGameObjects()) {
        if (root->Name() != rootName) continue;
        return slash == std::string::npos ? root : UiTreeQuery::FindByPath(*root, path.substr(slash + 1));
    }
    return nullptr;
}

bool TabVisible(const std::string& path) {
    GameObject* object = FindInScene("LayoutScene", path);
    return object && UiTreeQuery::IsVisible(*object);
}

bool SceneLoaded(std::string_view name) {
    Engine* engine = Engine::TryCurrent();
    Scene* scene = engine ? engine->Scenes().GetSceneByName(name) : nullptr;
    return scene && scene->IsLoaded();
}

void TapTab(const std::string& path, const std::string& name) {
    GameObject* object = FindInScene("LayoutScene", path);
    const auto* rect = object ? dynamic_cast<const RectTransform*>(&object->GetTransform()) : nullptr;
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();
    TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    Log::Info("tap " + name, CollectionRoute::LOG);
}

Task<bool> WaitForAsync(std::function<bool()> predicate, std::string what) {
    const double until = Platform::Time::UnscaledTime() + CollectionRoute::WAIT_SECONDS;
    while (!predicate()) {
        if (Platform::Time::UnscaledTime() > until) {
            Log::Error(what + " did not show within " + std::to_string(static_cast<int>(CollectionRoute::WAIT_SECONDS)) + " s",
                       CollectionRoute::LOG);
            co_return false;
        }
        co_await NextFrame();
    }
    co_return true;
}

Task<> PauseAsync(double seconds) {
    const double until = Platform::Time::UnscaledTime() + seconds;
    while (Platform::Time::UnscaledTime() < until) co_await NextFrame();
}

}  // namespace CollectionRouteSteps

Task<> CollectionRoute::WalkAsync(DiContainer& container) {
    namespace Steps = CollectionRouteSteps;
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    auto* layout = container.TryResolve<Layout::LayoutService>();
    if (!navigation || !layout) {
        Log::Error("no navigation or layout service to walk with", LOG);
        co_return;
    }
    const std::string_view dashboard = Navigation::SceneUtils::DASHBOARD_SCENE;
    const auto settled = [navigation](std::string_view scene) { return navigation->CurrentSceneName() == scene && !navigation->IsBusy(); };
    if (!co_await Steps::WaitForAsync([&] { return settled(dashboard); }, "the dashboard")) co_return;
    // A dashboard that publishes no footer of its own gets the one it stands for, its tab selected.
    if (!Steps::TabVisible(Steps::COLLECTION_TAB)) {
        Log::Info("the dashboard shows no footer: showing it with the arena tab", LOG);
        layout->ShowFooter(std::make_shared<Layout::LayoutFooterModel>(Layout::LayoutFooterTab::Arena));
    }
    if (!co_await Steps::WaitForAsync([] { return Steps::TabVisible(Steps::COLLECTION_TAB); }, "the footer's Collection tab")) co_return;
    co_await Steps::PauseAsync(Steps::SETTLE_SECONDS);
    Steps::TapTab(Steps::COLLECTION_TAB, "the Collection tab");
    const std::string_view root = NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE;
    if (!co_await Steps::WaitForAsync(
            [&] {
                return settled(root) && Steps::SceneLoaded(NewCollectionConsts::NEW_COLLECTION_FILTERS_SCENE) &&
                       Steps::SceneLoaded(NewCollectionConsts::NEW_COLLECTION_SETS_SCENE);
            },
            "the collection's start branch"))
        co_return;
    Log::Info("the collection shows its start branch", LOG);
    co_await Steps::PauseAsync(SHOW_SECONDS);
    if (!co_await Steps::WaitForAsync([] { return Steps::TabVisible(Steps::ARENA_TAB); }, "the footer's Arena tab")) co_return;
    Steps::TapTab(Steps::ARENA_TAB, "the Arena tab");
    if (!co_await Steps::WaitForAsync([&] { return settled(dashboard); }, "the dashboard again")) co_return;
    co_await Steps::PauseAsync(Steps::SETTLE_SECONDS);
    Log::Info("back on the dashboard", LOG);
}

}  // namespace VMR::Core::Services::Scripted

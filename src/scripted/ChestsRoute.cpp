/*
 * Opens a chest from the inventory's booster panel and follows it through the opening overlay, the
 * summary, the other rewards and the collection progress pages, back to the inventory. WalkAsync
 * makes sure the panel is there, and OpenFromPanelAsync does the rest for a caller that already
 * has it on screen. Progress is judged by which scenes are loaded and by the boosters manager's
 * IsOpening flag, which must turn true after the first tap and false again at the end.
 */
#include "scripted/ChestsRoute.h"

#include <functional>
#include <string>

#include "inventory/result/CollectionProgressScene.h"
#include "inventory/result/OpeningResultScene.h"
#include "inventory/screen/BoostersManager.h"
#include "inventory/screen/InventoryScene.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Text.h"
#include "scripted/InventoryRoute.h"
#include "scripted/OpeningRoute.h"
#include "scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Utils::Logging::Log;

namespace ChestsRouteSteps {

constexpr const char* OPEN_BUTTON = "InventoryCanvas/BoostersPanel/OpenButton";
constexpr const char* SUMMARY = "OpeningResultCanvas/SummaryContainer";
constexpr const char* SUMMARY_BUTTON = "OpeningResultCanvas/SummaryContainer/OpenButton";
constexpr const char* SUMMARY_TOTAL = "OpeningResultCanvas/SummaryContainer/Total";
constexpr const char* PROGRESS_CONTINUE = "CollectionProgressCanvas/Panel/ContinueButton";
const RouteSteps STEPS{ChestsRoute::LOG, ChestsRoute::WAIT_SECONDS};

// Looked up anew on each call, and null while the inventory scene or its container is absent, so
// every caller checks it first.
Scenes::Main::Inventory::Logic::BoostersManager* Boosters() {
    Scene* scene = RouteSteps::LoadedScene(Scenes::Main::Inventory::InventoryScene::NAME);
    return scene && scene->Container()
               ? scene->Container()->TryResolve<Scenes::Main::Inventory::Logic::BoostersManager>()
               : nullptr;
}

// An object or label that is not found gives an empty string; the log line using it is then merely
// shorter and the route goes on.
std::string TextOf(std::string_view scene, const std::string& path) {
    GameObject* object = RouteSteps::Find(scene, path);
    auto* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

}  // namespace ChestsRouteSteps

Task<> ChestsRoute::WalkAsync(DiContainer& container) {
    namespace Steps = ChestsRouteSteps;
    const std::string_view inventory = Scenes::Main::Inventory::InventoryScene::NAME;
    // After the inventory route the panel already shows.
    if (!RouteSteps::Visible(inventory, Steps::OPEN_BUTTON)) co_await InventoryRoute::WalkAsync(container);
    // The inventory walk hands back no result that is used here, so the button is checked a second
    // time to learn whether it got there.
    if (!RouteSteps::Visible(inventory, Steps::OPEN_BUTTON)) {
        Log::Error("no Open button of a booster panel: the route stops", LOG);
        co_return;
    }
    co_await OpenFromPanelAsync(container);
}

// Expects the booster panel on screen with its Open button; the first step looks for that button
// and does not try to bring the panel up.
Task<> ChestsRoute::OpenFromPanelAsync(DiContainer& container) {
    namespace Steps = ChestsRouteSteps;
    const std::string_view inventory = Scenes::Main::Inventory::InventoryScene::NAME;
    const std::string_view result = Scenes::Transition::OpeningResult::OpeningResultScene::NAME;
    const std::string_view progress = Scenes::Transition::CollectionProgress::CollectionProgressScene::NAME;
    int pages = 0;
    if (!co_await Steps::STEPS.TapUntilAsync([inventory] { return RouteSteps::Find(inventory, Steps::OPEN_BUTTON); }, "the Open button",
                                             [] {
                                                 auto* boosters = Steps::Boosters();
                                                 return boosters && boosters->IsOpening();
                                             },
                                             "the chest opening"))
        co_return;
    Steps::STEPS.Reached("the chest is being opened");
    // The chest types with a display or booster look open through that overlay before the result.
    std::function<bool()> resultShown = [result] { return RouteSteps::LoadedScene(result); };
    // The condition tells the overlay step when to stop: as soon as the result scene is loaded,
    // whether or not an overlay was shown before it.
    if (!co_await OpeningRoute::PlayThroughOverlayAsync(container, Steps::STEPS, resultShown)) co_return;
    // A loaded result scene may not show its summary yet, and the total is read right after this,
    // so the wait is for the container to be visible.
    if (!co_await Steps::STEPS.WaitForAsync([result] { return RouteSteps::Visible(result, Steps::SUMMARY); }, "the opening's summary"))
        co_return;
    Log::Info("the summary shows " + Steps::TextOf(result, Steps::SUMMARY_TOTAL), LOG);
    co_await RouteSteps::PauseAsync(DWELL_SECONDS);
    // Read once its grid's cards are painted.
    Steps::STEPS.Reached("the summary shows its cards");
    if (!co_await Steps::STEPS.TapUntilAsync([result] { return RouteSteps::Find(result, Steps::SUMMARY_BUTTON); }, "the summary's button",
                                             [result] { return !RouteSteps::Visible(result, Steps::SUMMARY); }, "the rewards after the summary"))
        co_return;
    // The other rewards go through the reward overlay, then the result starts the progress and removes itself.
    if (!co_await Steps::STEPS.WaitForAsync([result, progress] { return RouteSteps::LoadedScene(progress) || !RouteSteps::LoadedScene(result); },
                                            "the collection progress"))
        co_return;
    // Runs zero times when the result went away without a progress scene, and MAX_PROGRESS_PAGES
    // keeps it finite if the scene never leaves.
    while (RouteSteps::LoadedScene(progress) && pages < MAX_PROGRESS_PAGES) {
        // Running out here leaves the loop, not the route: the overlay may have closed by itself
        // after its last page, and the final wait below settles whether the opening ended.
        if (!co_await Steps::STEPS.WaitForAsync([progress] { return RouteSteps::Visible(progress, Steps::PROGRESS_CONTINUE); },
                                                "the progress page's Continue button", true))
            break;
        co_await RouteSteps::PauseAsync(DWELL_SECONDS);
        // Looked up again because the page may have gone during the pause. The round is counted
        // either way, so pages is the number of rounds, not of taps.
        if (GameObject* next = RouteSteps::Find(progress, Steps::PROGRESS_CONTINUE)) Steps::STEPS.Tap(*next, "the progress page's Continue");
        ++pages;
        // Past the page's slide and its pause, or the overlay's end.
        co_await Steps::STEPS.SettleAsync();
        co_await RouteSteps::PauseAsync(3.0);
    }
    // Both overlays must be gone and the manager present with its opening finished. A missing
    // manager does not pass for a finished opening, since it would mean the inventory is not back.
    if (!co_await Steps::STEPS.WaitForAsync(
            [result, progress] {
                auto* boosters = Steps::Boosters();
                return !RouteSteps::LoadedScene(result) && !RouteSteps::LoadedScene(progress) && boosters && !boosters->IsOpening();
            },
            "the inventory after the opening"))
        co_return;
    Log::Info("the opening ended after " + std::to_string(pages) + " progress pages: back on the inventory", LOG);
}

}  // namespace VMR::Core::Services::Scripted

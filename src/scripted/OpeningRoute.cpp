/*
 * Drives chest openings on the live inventory screen by looking up scene objects and feeding taps
 * and a drag into the test input. The three walks share one chain: get onto the inventory, pick a
 * chest by a predicate over its item, tap its tile until the booster panel shows, then hand over
 * to ChestsRoute to open it from there. A step that fails returns false and its walk ends at once,
 * so later steps may assume the screen the earlier ones left. PlayThroughOverlayAsync is the part
 * for the overlay itself and takes its caller's RouteSteps, so its lines log under that caller's
 * name.
 */
#include "scripted/OpeningRoute.h"

#include <string>
#include <vector>

#include "cards/CatalogsService.h"
#include "cards/models/CatalogChest.h"
#include "inventory/opening/BoosterAnimationLibrary.h"
#include "inventory/opening/BoosterAnimationWidget.h"
#include "inventory/opening/DisplayAnimationController.h"
#include "inventory/opening/DisplayAnimationScene.h"
#include "inventory/opening/OpeningAnimationManager.h"
#include "inventory/opening/OpeningAnimationService.h"
#include "inventory/screen/InventoryScene.h"
#include "inventory/screen/ItemModel.h"
#include "overlays/layout/LayoutService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Button.h"
#include "platform/ui/TestInput.h"
#include "shell/navigation/NavigationService.h"
#include "scripted/ChestsRoute.h"
#include "scripted/InventoryRoute.h"
#include "scripted/RouteSteps.h"
#include "ui/camera/CameraBindingService.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Scenes::Transition::DisplayAnimation::Manager::OpeningAnimationManager;
using Scenes::Transition::DisplayAnimation::Scene::DisplayAnimationController;
using Utils::Logging::Log;

namespace OpeningRouteSteps {

// Paths as RouteSteps::Find reads them: the first part names a root object of the scene, the rest
// is looked up below it.
constexpr const char* BOOSTERS_PANEL = "InventoryCanvas/BoostersPanel";
// This one belongs to LayoutScene, not to the inventory scene, so the two paths go with different
// scene names.
constexpr const char* QUIT_BUTTON = "LayoutCanvas/QuitFooter/Body/QuitButton";
const RouteSteps STEPS{OpeningRoute::LOG, OpeningRoute::WAIT_SECONDS};

// Null is how the steps below learn that the overlay has closed, so it is asked again after a wait
// instead of keeping the pointer.
Scene* Overlay() {
    return RouteSteps::LoadedScene(Scenes::Transition::DisplayAnimation::Scene::DisplayAnimationScene::NAME);
}

// Null both without the overlay and while none of its roots carries the controller yet.
DisplayAnimationController* View() {
    Scene* scene = Overlay();
    if (!scene) return nullptr;
    for (GameObject* root : scene->GetRootGameObjects())
        if (auto* view = root->GetComponent<DisplayAnimationController>()) return view;
    return nullptr;
}

// Null stands for no overlay, no container or no manager registered. The waits in
// PlayThroughOverlayAsync count it as done, or they would run out their time on an overlay that
// has already gone.
OpeningAnimationManager* Manager() {
    Scene* scene = Overlay();
    return scene && scene->Container() ? scene->Container()->TryResolve<OpeningAnimationManager>() : nullptr;
}

// The boosters wait for the tear: the front one shows, on the display path once its box has faded.
bool ReadyToTear() {
    DisplayAnimationController* view = View();
    if (!view) return false;
    const auto& front = view->GetParts().UniqueBoosterWidget;
    return front && front->GetGameObject().ActiveInHierarchy();
}

// The screen points of the tear line, from one end to the other, as the camera the tear casts through
// sees them.
std::vector<Vector2> TearLine(DiContainer& container) {
    // The points keep the order of the colliders, which is the order of the drag. Empty collider
    // slots are skipped, so the list can be shorter than the collider list; the caller needs at
    // least two points.
    std::vector<Vector2> points;
    DisplayAnimationController* view = View();
    if (!view) return points;
    // The bound camera comes first and the overlay's own is the fallback. Points projected through
    // another camera than the one the tear casts through would miss the colliders.
    auto* cams = container.TryResolve<Camera::CameraBindingService>();
    Platform::Camera* camera = cams ? cams->Cam() : nullptr;
    if (!camera) camera = view->GetParts().OverlayCamera.Get();
    if (!camera) return points;
    for (const auto& collider : view->GetParts().SlidingOpenColliders) {
        if (!collider) continue;
        const Vector3 screen = camera->WorldToScreenPoint(collider->GetTransform().Position());
        points.push_back({screen.x, screen.y});
    }
    return points;
}

// The chest type of an owned chest, or empty.
std::string OwnedChestType(DiContainer& container, const Scenes::Main::Inventory::Logic::ItemModel& item) {
    auto* catalogs = container.TryResolve<Catalogs::CatalogsService>();
    // A listed item with a count of zero is not owned and gives no type, which both predicates
    // below turn down.
    if (!catalogs || !item.CardChest || item.Count < 1) return {};
    const auto* chest = catalogs->GetChest(item.CardChest->Ian.value_or(""));
    return chest && chest->Name ? *chest->Name : std::string();
}

// Needs the opening service too: without it no chest counts as a display chest.
bool IsDisplayChest(DiContainer& container, const Scenes::Main::Inventory::Logic::ItemModel& item) {
    auto* openings = container.TryResolve<Scenes::Transition::DisplayAnimation::Service::OpeningAnimationService>();
    const std::string type = OwnedChestType(container, item);
    return openings && !type.empty() && openings->KeyExist(type);
}

// A booster look and nothing else: no display box, no chest animation before it.
bool IsBoosterOnlyChest(DiContainer& container, const Scenes::Main::Inventory::Logic::ItemModel& item) {
    namespace Asset = Scenes::Transition::BoosterAnimation::Asset;
    // The three libraries must be there, as the answer rests on what two of them do not hold: a
    // missing one makes this false instead of passing for "no such animation".
    auto* openings = container.TryResolve<Scenes::Transition::DisplayAnimation::Service::OpeningAnimationService>();
    auto* boosters = container.TryResolve<Asset::BoosterAnimationLibrary>();
    auto* chests = container.TryResolve<Asset::ChestAnimationLibrary>();
    const std::string type = OwnedChestType(container, item);
    // The negated KeyExist keeps this apart from IsDisplayChest: a type known to the opening
    // service can match that one but not this one, so the two halves of the walk cannot pick the
    // same type.
    return openings && boosters && chests && !type.empty() && !openings->KeyExist(type) && boosters->GetBoosterAnimationByKey(type) &&
           !chests->GetChestAnimationByKey(type);
}

// The booster panel closed by the footer's quit, back on the inventory list; true at once without one.
Task<bool> QuitPanelAsync() {
    const std::string inventory(Scenes::Main::Inventory::InventoryScene::NAME);
    // TapUntilAsync taps before it looks, so without this check a quit tap would go out with no
    // panel open.
    if (!RouteSteps::Visible(inventory, BOOSTERS_PANEL)) co_return true;
    std::function<GameObject*()> quit = [] { return RouteSteps::Find("LayoutScene", QUIT_BUTTON); };
    // The list counts as back once the panel is no longer visible; the list itself is not looked
    // at.
    std::function<bool()> list = [inventory] { return !RouteSteps::Visible(inventory, BOOSTERS_PANEL); };
    const bool closed = co_await STEPS.TapUntilAsync(quit, "the quit button", list, "the inventory list");
    co_return closed;
}

// From the inventory list (another chest's panel closed first), the first owned chest `wanted` takes,
// opened and played through. False, with an error line, when the list holds none or a step did not come.
Task<bool> OpenChestAsync(DiContainer& container, std::function<bool(const Scenes::Main::Inventory::Logic::ItemModel&)> wanted,
                          std::string what) {
    const std::string inventory(Scenes::Main::Inventory::InventoryScene::NAME);
    // A panel left by an earlier chest would make the `panel` check below true for the wrong
    // chest.
    if (!co_await QuitPanelAsync()) co_return false;
    // Looks the tile up anew for each tap, so a rebuilt list does not leave a stale pointer. The
    // reference to `wanted` holds, as the parameter lives in this coroutine's frame until it ends.
    std::function<GameObject*()> tile = [&wanted] { return InventoryRoute::ChestTile(wanted); };
    std::function<bool()> listed = [&tile] { return tile() != nullptr; };
    const std::string inList = what + " in the inventory list";
    const std::string itsPanel = what + "'s booster panel";
    // Gives the list the full WAIT_SECONDS to fill. TapUntilAsync counts a try even when its
    // target is null, so starting it on an empty list would use up its taps.
    if (!co_await STEPS.WaitForAsync(listed, inList)) co_return false;
    std::function<bool()> panel = [inventory] { return RouteSteps::Visible(inventory, BOOSTERS_PANEL); };
    if (!co_await STEPS.TapUntilAsync(tile, what, panel, itsPanel)) co_return false;
    co_await STEPS.SettleAsync();
    co_await ChestsRoute::OpenFromPanelAsync(container);
    co_return true;
}

// On the inventory, from the dashboard through its tab when elsewhere. False, with an error line, when it
// did not show.
Task<bool> OnInventoryAsync(DiContainer& container) {
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    auto* layout = container.TryResolve<Layout::LayoutService>();
    if (!navigation || !layout) {
        Log::Error("no navigation or layout service to walk with", OpeningRoute::LOG);
        co_return false;
    }
    const std::string inventory(Scenes::Main::Inventory::InventoryScene::NAME);
    // Lets a walk start on the inventory, where no dashboard would come to wait for.
    if (navigation->CurrentSceneName() == inventory) co_return true;
    const bool shown =
        co_await STEPS.OpenFromDashboardAsync(*navigation, *layout, RouteSteps::INVENTORY_TAB, "Inventory tab", inventory, "the inventory");
    co_return shown;
}

// The predicate holds the container by reference, so the container must outlive the walk.
Task<bool> OpenDisplayChestAsync(DiContainer& container) {
    std::function<bool(const Scenes::Main::Inventory::Logic::ItemModel&)> display = [&container](const auto& item) {
        return IsDisplayChest(container, item);
    };
    const bool opened = co_await OpenChestAsync(container, display, "a chest of the display type");
    co_return opened;
}

Task<bool> OpenBoosterOnlyChestAsync(DiContainer& container) {
    std::function<bool(const Scenes::Main::Inventory::Logic::ItemModel&)> boosterOnly = [&container](const auto& item) {
        return IsBoosterOnlyChest(container, item);
    };
    const bool opened = co_await OpenChestAsync(container, boosterOnly, "a chest of a booster look alone");
    co_return opened;
}

}  // namespace OpeningRouteSteps

// The display chest's panel may still be open when the second chest is looked for; OpenChestAsync
// closes it first.
Task<> OpeningRoute::WalkAsync(DiContainer& container) {
    namespace Steps = OpeningRouteSteps;
    if (!co_await Steps::OnInventoryAsync(container)) co_return;
    if (!co_await Steps::OpenDisplayChestAsync(container)) co_return;
    if (!co_await Steps::OpenBoosterOnlyChestAsync(container)) co_return;
    Steps::STEPS.Reached("the display chest and the booster-only chest were opened");
    // Back home, as the other routes end: a walk of every route ends on the dashboard.
    if (!co_await Steps::QuitPanelAsync()) co_return;
    // Without these services the walk ends here on the inventory. OnInventoryAsync has already
    // needed both, so normally they are there.
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    auto* layout = container.TryResolve<Layout::LayoutService>();
    if (navigation && layout) co_await Steps::STEPS.FooterArenaTabHomeAsync(*navigation, *layout);
}

Task<> OpeningRoute::WalkDisplayAsync(DiContainer& container) {
    namespace Steps = OpeningRouteSteps;
    if (!co_await Steps::OnInventoryAsync(container)) co_return;
    if (!co_await Steps::OpenDisplayChestAsync(container)) co_return;
    if (!co_await Steps::QuitPanelAsync()) co_return;
    Steps::STEPS.Reached("the display chest was opened and its panel closed");
}

// Unlike the other two walks it does not quit the booster panel afterwards.
Task<> OpeningRoute::WalkBoosterOnlyAsync(DiContainer& container) {
    namespace Steps = OpeningRouteSteps;
    if (!co_await Steps::OnInventoryAsync(container)) co_return;
    if (!co_await Steps::OpenBoosterOnlyChestAsync(container)) co_return;
    Steps::STEPS.Reached("the booster-only chest was opened");
}

// Both `container` and `steps` are held by reference across many frames and must outlive the task.
Task<bool> OpeningRoute::PlayThroughOverlayAsync(DiContainer& container, const RouteSteps& steps, std::function<bool()> without) {
    namespace Steps = OpeningRouteSteps;
    int taps = 0;
    std::vector<Vector2> line;
    // `without` ends the wait for chests that open with no overlay, which would otherwise time out
    // as an error.
    std::function<bool()> overlayOrNone = [&without] { return Steps::Overlay() != nullptr || without(); };
    if (!co_await steps.WaitForAsync(overlayOrNone, "the opening overlay or the result")) co_return false;
    // The overlay wins when both hold: `without` is enough only while no overlay is loaded.
    if (!Steps::Overlay()) co_return true;
    steps.Reached("the opening overlay shows");
    // An overlay that closes before its boosters show ends the wait as well. TearLine then finds
    // no view and returns no points, so the size check below reports it and gives false.
    std::function<bool()> ready = [] { return Steps::ReadyToTear() || !Steps::Overlay(); };
    if (!co_await steps.WaitForAsync(ready, "the boosters to tear")) co_return false;
    co_await RouteSteps::PauseAsync(DWELL_SECONDS);
    // Read after the pause, so the points match where the colliders stand when the drag begins.
    line = Steps::TearLine(container);
    if (line.size() < 2) {
        Log::Error("the opening overlay has no tear line to drag across", steps.LogName);
        co_return false;
    }
    // One collider a frame, as a finger sweeping across the booster.
    TestInput::PointerDown(0, line.front());
    // A frame between pointer events lets each be handled by itself. With five colliders: down on
    // the first, four moves, up on the last, six frames in all.
    co_await NextFrame();
    for (size_t i = 1; i < line.size(); ++i) {
        TestInput::PointerMove(0, line[i]);
        co_await NextFrame();
    }
    TestInput::PointerUp(0, line.back());
    co_await NextFrame();
    steps.Reached("the booster was dragged across its tear line");
    // The cards are not tapped before the cut has played to its end. This wait has its own limit
    // of 5 seconds and logs when it runs out.
    std::function<bool()> torn = [] {
        OpeningAnimationManager* manager = Steps::Manager();
        return !manager || manager->SlideCutFinished();
    };
    if (!co_await steps.WaitForAsync(torn, "the torn booster", 5.0, false)) co_return false;
    // Ends when the overlay goes or after MAX_CARD_TAPS taps, so an overlay that never closes
    // cannot hold the loop.
    while (Steps::Overlay() && taps < MAX_CARD_TAPS) {
        std::function<bool()> tappable = [] {
            OpeningAnimationManager* manager = Steps::Manager();
            return !manager || manager->CanRevealCards();
        };
        if (!co_await steps.WaitForAsync(tappable, "the cards of the opening")) co_return false;
        // The wait above also ends on a missing manager, so the overlay is checked again before a
        // tap.
        if (!Steps::Overlay()) break;
        co_await RouteSteps::PauseAsync(DWELL_SECONDS);
        // Fetched after the pause, during which the overlay may have closed. Without a view or
        // button the loop stops and the wait for the overlay's end decides the result.
        DisplayAnimationController* view = Steps::View();
        Button* button = view ? view->GetParts().CardButton.Get() : nullptr;
        if (!button) break;
        steps.Tap(button->GetGameObject(), "the opening's cards");
        ++taps;
        // Past the tap's step, or the overlay's end.
        std::function<bool()> stepped = [] {
            // CanRevealCards turning false shows that the tap was taken. Without this wait the
            // next round could still read the old true and tap twice for one card.
            OpeningAnimationManager* manager = Steps::Manager();
            return !manager || !manager->CanRevealCards();
        };
        // Quiet, and its result is not used: a tap that changed nothing costs one of the ten and
        // the loop tries again.
        co_await steps.WaitForAsync(stepped, "the card's step", 2.0, true);
    }
    // Also reached with the taps used up, so the last card's closing animation still gets the full
    // wait.
    std::function<bool()> gone = [] { return Steps::Overlay() == nullptr; };
    if (!co_await steps.WaitForAsync(gone, "the opening overlay's end")) co_return false;
    Log::Info("the opening overlay closed after " + std::to_string(taps) + " taps on the cards", steps.LogName);
    co_return true;
}

}  // namespace VMR::Core::Services::Scripted

/*
 * Walks the live dashboard by polling what is on screen and tapping buttons found by their path.
 * FightAsync goes from a settled dashboard to the versus search, and WalkAsync adds the way back
 * through the quit footer. Each step pairs an object to tap with a condition that proves the tap
 * worked, and a step that fails ends the walk, so later steps can rely on the earlier ones. The
 * helpers look scenes and widgets up anew on each call, because the walk keeps no pointers to them
 * between waits.
 */
#include "scripted/ArenaRoute.h"

#include <algorithm>
#include <functional>
#include <string>

#include "dashboard/ArenaManager.h"
#include "dashboard/ArenaUIController.h"
#include "dashboard/DashboardV2Manager.h"
#include "dashboard/DashboardV2Scene.h"
#include "cards/DeckSelectionWidget.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Scenes::Main::Dashboard::DashboardV2Scene;
using Utils::Logging::Log;

namespace ArenaRouteSteps {

constexpr const char* RIGHT_BUTTON = "DashboardCanvas/RightButton";
constexpr const char* PLAY_BUTTON = "DashboardCanvas/PlayButton";
constexpr const char* PANEL = "DashboardCanvas/Arena/MainContainer/PanelContainer";
constexpr const char* DECK_LIST = "DashboardCanvas/Arena/MainContainer/PanelContainer/DeckPanelContainer/DeckListContainer";
constexpr const char* FIGHT_BUTTON = "DashboardCanvas/Arena/MainContainer/PanelContainer/FightButton";
constexpr const char* VERSUS_SCENE = "VersusScene";
constexpr const char* QUIT_BUTTON = "LayoutCanvas/QuitFooter/Body/QuitButton";
// Long enough to see the screen after its slide.
constexpr double SHOW_SECONDS = 3.0;
// Shared by all the steps of this route, so they log under one tag and have the same limit of 30
// seconds.
const RouteSteps STEPS{ArenaRoute::LOG, ArenaRoute::WAIT_SECONDS};

// Null when the dashboard is not loaded, has no container yet or does not offer the type. While
// the scene is still coming up, the conditions built on it read as "not yet".
template <class T>
T* FromDashboard() {
    Scene* scene = RouteSteps::LoadedScene(DashboardV2Scene::NAME);
    DiContainer* container = scene ? scene->Container() : nullptr;
    return container ? container->TryResolve<T>() : nullptr;
}

// The index is checked against the list before it is used: with three modes, 0 to 2 are looked up,
// while -1 or 3 simply counts as not on Ranked.
bool OnRanked() {
    auto* manager = FromDashboard<Scenes::Main::Dashboard::DashboardV2Manager>();
    if (!manager) return false;
    const auto& modes = manager->Gamemodes();
    const int index = manager->Index();
    return index >= 0 && index < static_cast<int>(modes.size()) &&
           modes[static_cast<size_t>(index)] == Scenes::Main::Dashboard::GamemodeType::Ranked;
}

// Looks through the whole list whatever is selected, so the walk knows Ranked can be reached
// before it starts turning the carousel.
bool OffersRanked() {
    auto* manager = FromDashboard<Scenes::Main::Dashboard::DashboardV2Manager>();
    if (!manager) return false;
    const auto& modes = manager->Gamemodes();
    return std::find(modes.begin(), modes.end(), Scenes::Main::Dashboard::GamemodeType::Ranked) != modes.end();
}

GameObject* FirstDeck() {
    auto* view = FromDashboard<Scenes::Main::Dashboard::UI::ArenaUIController>();
    if (!view || view->DeckWidgets().empty()) return nullptr;
    auto* tile = view->DeckWidgets().front().Get();
    return tile ? &tile->GetGameObject() : nullptr;
}

// Visible is not enough: the button must also be interactable. The walk takes this as the sign
// that the tap on a deck has been accepted.
bool FightReady() {
    GameObject* fight = RouteSteps::Find(DashboardV2Scene::NAME, FIGHT_BUTTON);
    auto* button = fight ? fight->GetComponent<Button>() : nullptr;
    return button && button->IsInteractable() && RouteSteps::Visible(DashboardV2Scene::NAME, FIGHT_BUTTON);
}

// Gives nothing for an object that exists but is hidden, so the walk is not handed a button the
// player could not see.
GameObject* VisibleOn(std::string_view scene, const char* path) { return RouteSteps::Visible(scene, path) ? RouteSteps::Find(scene, path) : nullptr; }

}  // namespace ArenaRouteSteps

Task<bool> ArenaRoute::FightAsync(DiContainer& container) {
    namespace Steps = ArenaRouteSteps;
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    if (!navigation) {
        Log::Error("no navigation to walk with", LOG);
        co_return false;
    }
    const std::string_view dashboard = DashboardV2Scene::NAME;
    // The carousel is left alone until navigation has come to rest on the dashboard.
    std::function<bool()> settled = RouteSteps::SettledOn(*navigation, std::string(Navigation::SceneUtils::DASHBOARD_SCENE));
    if (!co_await Steps::STEPS.WaitForAsync(settled, "the dashboard")) co_return false;
    std::function<bool()> offered = Steps::OffersRanked;
    if (!co_await Steps::STEPS.WaitForAsync(offered, "the Ranked mode in the carousel")) co_return false;

    std::function<GameObject*()> right = [dashboard] { return Steps::VisibleOn(dashboard, Steps::RIGHT_BUTTON); };
    std::function<bool()> ranked = Steps::OnRanked;
    // Each tap moves one mode on: a carousel left elsewhere needs a few.
    for (int turn = 0; turn < 6 && !Steps::OnRanked(); ++turn) {
        // The goal is a constant true, so this step does not confirm the change of mode; the
        // loop's own check does, after the pause. With Ranked two modes ahead, the loop taps twice
        // and ends at turn 2.
        if (!co_await Steps::STEPS.TapUntilAsync(right, "the carousel's right arrow", [] { return true; }, "the next mode")) co_return false;
        co_await RouteSteps::PauseAsync(0.5);
    }
    // Decides the outcome of the loop, which also ends after six taps without Ranked. In that case
    // this wait runs out and the walk stops here instead of pressing Play in another mode.
    if (!co_await Steps::STEPS.WaitForAsync(ranked, "the Ranked mode selected")) co_return false;

    std::function<GameObject*()> play = [dashboard] { return Steps::VisibleOn(dashboard, Steps::PLAY_BUTTON); };
    std::function<bool()> panel = [dashboard] { return RouteSteps::Visible(dashboard, Steps::PANEL); };
    if (!co_await Steps::STEPS.TapUntilAsync(play, "the Play button", panel, "the arena panel")) co_return false;
    // Both are needed: the list's container can be visible while it has no tile to tap.
    std::function<bool()> decks = [dashboard] { return RouteSteps::Visible(dashboard, Steps::DECK_LIST) && Steps::FirstDeck(); };
    if (!co_await Steps::STEPS.WaitForAsync(decks, "the arena's decks")) co_return false;
    Steps::STEPS.Reached("the arena shows its decks");
    co_await RouteSteps::PauseAsync(Steps::SHOW_SECONDS);

    std::function<GameObject*()> deck = Steps::FirstDeck;
    std::function<bool()> fightReady = Steps::FightReady;
    if (!co_await Steps::STEPS.TapUntilAsync(deck, "the arena's first deck", fightReady, "the Fight button")) co_return false;
    std::function<GameObject*()> fight = [dashboard] { return Steps::VisibleOn(dashboard, Steps::FIGHT_BUTTON); };
    // A match found at once can take the overlay away before the wait sees it (a screen leaver holding the
    // route meanwhile): the duel it opened is past the search too.
    std::function<bool()> versus = [] {
        return RouteSteps::LoadedScene(Steps::VERSUS_SCENE) != nullptr || RouteSteps::LoadedScene(Navigation::SceneUtils::PLAY_SCENE) != nullptr;
    };
    if (!co_await Steps::STEPS.TapUntilAsync(fight, "the Fight button", versus, "the versus search")) co_return false;
    Steps::STEPS.Reached("the versus overlay searches for an opponent");
    co_return true;
}

Task<> ArenaRoute::WalkAsync(DiContainer& container) {
    namespace Steps = ArenaRouteSteps;
    if (!co_await FightAsync(container)) co_return;
    // FightAsync returns true only after resolving this same service from this container, which is
    // why the pointer is used without another check.
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    std::function<bool()> settled = RouteSteps::SettledOn(*navigation, std::string(Navigation::SceneUtils::DASHBOARD_SCENE));
    co_await RouteSteps::PauseAsync(Steps::SHOW_SECONDS);

    std::function<GameObject*()> quit = [] { return Steps::VisibleOn("LayoutScene", Steps::QUIT_BUTTON); };
    // Unloading the overlay is only half of it; navigation must have settled on the dashboard too.
    // The condition is captured by value, so the lambda carries its own copy.
    std::function<bool()> gone = [settled] { return !RouteSteps::LoadedScene(Steps::VERSUS_SCENE) && settled(); };
    if (!co_await Steps::STEPS.TapUntilAsync(quit, "the quit footer", gone, "the dashboard")) co_return;
    Steps::STEPS.Reached("back on the dashboard from the versus search");
}

}  // namespace VMR::Core::Services::Scripted

/*
 * Walks the lobby overlay as a chain of tap-and-check steps: a finder supplies the object to tap,
 * a condition tells when the tap has worked, and a false result ends the coroutine. The conditions
 * are lambdas over the coroutine's own locals, which stay alive because the waits are awaited
 * before the body moves on. The carousel turn and the deck choice are skipped when their goal
 * already holds.
 */
#include "scripted/LobbyRoute.h"

#include <string>

#include "dashboard/DashboardV2Scene.h"
#include "duel/client/DuelBootstrapService.h"
#include "matchmaking/DeckSelectionService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Utils::Logging::Log;

namespace LobbyRouteSteps {

constexpr const char* TITLE = "DashboardCanvas/Title";
constexpr const char* LEFT = "DashboardCanvas/LeftButton";
constexpr const char* PLAY = "DashboardCanvas/PlayButton";
constexpr const char* METHOD = "LobbyBackCanvas/MethodPanel";
constexpr const char* CREATE = "LobbyBackCanvas/MethodPanel/CreateButton";
constexpr const char* BAR = "LobbyRoomCanvas/StateBar";
constexpr const char* SPECTATORS = "LobbyRoomCanvas/StateBar/SpectatorsButton";
constexpr const char* LIST = "LobbyRoomCanvas/SpectatorsPanel";
constexpr const char* LIST_CLOSE = "LobbyRoomCanvas/SpectatorsPanel/Box/Container/ButtonRaw/CloseButton";
constexpr const char* PICKER_DECKS = "DeckSelectionCanvas/Decks";
constexpr const char* QUIT_BUTTON = "LayoutCanvas/QuitFooter/Body/QuitButton";
// Long enough for the stand-in's timed joiner and spectators to come, when it plays them.
constexpr double ROOM_SECONDS = 9.0;
constexpr double SHOW_SECONDS = 3.0;
// Its arguments are compile-time constants, so building it at start-up does not depend on the
// order in which other files' globals are set up.
const RouteSteps STEPS{LobbyRoute::LOG, LobbyRoute::WAIT_SECONDS};

// The visible object at that path, for a tap.
std::function<GameObject*()> Shown(std::string_view scene, const char* path) {
    // The lambda copies the view and the pointer but not the characters behind them, so both names
    // must outlive the wait that uses it. A hidden object gives null and is not offered for a tap.
    return [scene, path] { return RouteSteps::Visible(scene, path) ? RouteSteps::Find(scene, path) : nullptr; };
}

}  // namespace LobbyRouteSteps

Task<> LobbyRoute::WalkAsync(DiContainer& container) {
    namespace Steps = LobbyRouteSteps;
    auto* navigation = container.TryResolve<Navigation::NavigationService>();
    auto* localization = container.TryResolve<Localization::LocalizationService>();
    if (!navigation || !localization) {
        Log::Error("no navigation or localisation to walk with", LOG);
        co_return;
    }
    const std::string_view dashboard = Navigation::SceneUtils::DASHBOARD_SCENE;
    const std::string_view lobby = Services::Duel::DuelBootstrapService::LOBBY_SCENE;
    const std::string_view versus = Services::Duel::DuelBootstrapService::VERSUS_SCENE;
    auto settled = [&] { return navigation->CurrentSceneName() == dashboard && !navigation->IsBusy(); };
    if (!co_await Steps::STEPS.WaitForAsync(settled, "the dashboard")) co_return;

    const std::string custom = localization->Get("game-mode-selection/custom");
    // The entry is recognised by its displayed title, which must equal the localised text fetched
    // above exactly. A title object or text component that is not there counts as no match.
    auto onCustom = [&] {
        auto* title = RouteSteps::Find(dashboard, Steps::TITLE);
        auto* text = title ? title->GetComponent<Text>() : nullptr;
        return text && text->GetText() == custom;
    };
    // Custom is the carousel's last entry: left from the first comes round to it.
    if (!onCustom() && !co_await Steps::STEPS.TapUntilAsync(Steps::Shown(dashboard, Steps::LEFT), "the carousel's left button", onCustom,
                                                             "the Custom entry"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    // Existence is enough here, since the panel may be present but hidden while the deck picker is
    // in front.
    auto loaded = [&] { return RouteSteps::Find(lobby, Steps::METHOD) != nullptr; };
    if (!co_await Steps::STEPS.TapUntilAsync(Steps::Shown(dashboard, Steps::PLAY), "the play button", loaded, "the lobby overlay"))
        co_return;
    auto method = [&] { return RouteSteps::Visible(lobby, Steps::METHOD); };
    // Without a remembered deck the picker opens first: its first deck is taken.
    const std::string_view picker = Services::Matchmaking::DeckSelectionService::SCENE;
    // Hidden children are passed over: with a hidden first child and a visible second one, the
    // tile at index 1 is returned. Null covers both a list that is not there and one with no
    // visible tile.
    auto firstDeck = [&]() -> GameObject* {
        auto* list = RouteSteps::Find(picker, Steps::PICKER_DECKS);
        if (!list) return nullptr;
        for (int i = 0; i < list->GetTransform().ChildCount(); ++i) {
            auto& tile = list->GetTransform().GetChild(i).GetGameObject();
            if (UiTreeQuery::IsVisible(tile)) return &tile;
        }
        return nullptr;
    };
    if (!co_await Steps::STEPS.WaitForAsync([&] { return method() || firstDeck() != nullptr; }, "the method panel or the deck picker"))
        co_return;
    // When the method panel already shows, the short circuit skips the picker tap entirely.
    if (!method() && !co_await Steps::STEPS.TapUntilAsync(firstDeck, "the picker's first deck", method, "the lobby's method panel"))
        co_return;
    Steps::STEPS.Reached("the lobby overlay shows its method panel");
    co_await Steps::STEPS.SettleAsync();

    // The method panel must also have gone, so a state bar that appears while the panel still
    // shows does not count as the room.
    auto room = [&] { return RouteSteps::Visible(lobby, Steps::BAR) && !RouteSteps::Visible(lobby, Steps::METHOD); };
    if (!co_await Steps::STEPS.TapUntilAsync(Steps::Shown(lobby, Steps::CREATE), "the create button", room, "the lobby's room")) co_return;
    Steps::STEPS.Reached("the lobby is created and its room shows");
    co_await RouteSteps::PauseAsync(Steps::ROOM_SECONDS);

    auto list = [&] { return RouteSteps::Visible(lobby, Steps::LIST); };
    if (!co_await Steps::STEPS.TapUntilAsync(Steps::Shown(lobby, Steps::SPECTATORS), "the spectators button", list, "the spectator list"))
        co_return;
    Steps::STEPS.Reached("the spectator list shows");
    co_await RouteSteps::PauseAsync(Steps::SHOW_SECONDS);
    auto closed = [&] { return !RouteSteps::Visible(lobby, Steps::LIST); };
    if (!co_await Steps::STEPS.TapUntilAsync(Steps::Shown(lobby, Steps::LIST_CLOSE), "the list's close button", closed, "the room"))
        co_return;
    co_await Steps::STEPS.SettleAsync();

    // Hidden is not enough at the end: the state bar and the versus canvas must no longer be found
    // at all, and the dashboard must be current with navigation idle.
    auto gone = [&] { return RouteSteps::Find(lobby, Steps::BAR) == nullptr && RouteSteps::Find(versus, "VersusCanvas") == nullptr && settled(); };
    if (!co_await Steps::STEPS.TapUntilAsync(Steps::Shown("LayoutScene", Steps::QUIT_BUTTON), "the quit footer", gone, "the dashboard"))
        co_return;
    Steps::STEPS.Reached("back on the dashboard from the lobby");
}

}  // namespace VMR::Core::Services::Scripted

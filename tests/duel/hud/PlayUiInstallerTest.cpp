#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/hud/HudSceneWorld.h"
#include "duel/blasts/bar/PlayBlastsManager.h"
#include "duel/blasts/details/PlayBlastsDetailsManager.h"
#include "duel/blasts/hint/PlayBlastHintManager.h"
#include "duel/hud/heptagram/PlayHeptagramManager.h"
#include "duel/hud/ui/carddetails/PlayCardDetailsManager.h"
#include "duel/hud/ui/emotes/reception/PlayEmoteReceptionManager.h"
#include "duel/hud/ui/emotes/sending/PlayEmoteSendingManager.h"
#include "duel/hud/ui/footer/PlayFooterManager.h"
#include "duel/hud/ui/header/PlayHeaderManager.h"
#include "duel/hud/ui/logs/PlayLogsContentManager.h"
#include "duel/hud/ui/logs/PlayLogsLayoutManager.h"
#include "duel/hud/ui/pause/PlayPauseManager.h"
#include "duel/hud/ui/runeshint/PlayRunesHintManager.h"
#include "duel/hud/ui/swapturn/PlaySwapTurnManager.h"
#include "duel/hud/ui/sword/PlaySwordManager.h"
#include "duel/hud/ui/timers/PlayTimersManager.h"
#include "duel/hud/ui/toasts/PlayToastManager.h"
#include "duel/scene/root/InterfacesOnly.h"
#include "platform/di/DiDiagnostics.h"

namespace VMR::Tests::DuelTesting {
namespace {

// The order the HUD's managers must start in. Rows not built yet are simply absent from the scene; the
// test checks the rows present.
const std::vector<std::string> HUD_MANAGERS = {
    "PlayHeptagramManager", "PlayLogsLayoutManager", "PlayLogsContentManager", "PlaySwapTurnManager",
    "PlayEmoteSendingManager", "PlayEmoteReceptionManager", "PlayBlastsManager", "PlayBlastHintManager",
    "PlayFooterManager", "PlayHeaderManager", "PlayCardDetailsManager", "PlayTimersManager",
    "PlayToastManager", "PlaySwordManager", "PlayBlastsDetailsManager", "PlayRunesHintManager",
    "PlayPauseManager"};

// The names of `names` that are rows of `table`, in the order they appear in `names`.
std::vector<std::string> RowsOf(const std::vector<std::string>& names, const std::vector<std::string>& table) {
    std::vector<std::string> rows;
    for (const auto& name : names)
        if (std::find(table.begin(), table.end(), name) != table.end()) rows.push_back(name);
    return rows;
}
// The rows of `table` that `names` holds, in the table's order.
std::vector<std::string> InTableOrder(const std::vector<std::string>& names, const std::vector<std::string>& table) {
    std::vector<std::string> rows;
    for (const auto& row : table)
        if (std::find(names.begin(), names.end(), row) != names.end()) rows.push_back(row);
    return rows;
}

// The class a binding stands for, with the roles-only wrapper and the namespaces taken off.
std::string ManagerName(std::string_view binding) {
    std::string name(binding);
    if (const auto open = name.find('<'); open != std::string::npos) name = name.substr(open + 1, name.rfind('>') - open - 1);
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

class PlayUiInstallerTest : public HudSceneWorld {
protected:
    ~PlayUiInstallerTest() override { Platform::SetDiInitializeObserver(nullptr); }
    // Every Initialize of every container from here on, with what the duel status held at that moment.
    struct Started {
        const Platform::DiContainer* Container;
        std::string Name;
        Core::Services::Duel::DuelStatusService::InitValue Init;
    };
    void WatchInitialisations() {
        Platform::SetDiInitializeObserver([this](const Platform::DiContainer& container, std::string_view name) {
            _started.push_back({&container, ManagerName(name), Status().Init().Value()});
        });
    }
    std::vector<Started> HudStarts() {
        std::vector<Started> hud;
        const auto* container = HudScene() ? HudScene()->Container() : nullptr;
        for (const auto& start : _started)
            if (start.Container == container) hud.push_back(start);
        return hud;
    }

private:
    std::vector<Started> _started;
};

TEST_F(PlayUiInstallerTest, TheManagersStartInTheTablesOrderAndEachSeesTheHeldInitialiseStep) {
    WatchInitialisations();
    OpenHud(7);
    ASSERT_NE(HudScene(), nullptr);
    ASSERT_NE(HudScene()->Container(), nullptr);

    // What the HUD's own container started, in the order it did.
    const auto starts = HudStarts();
    std::vector<std::string> order;
    for (const auto& start : starts) order.push_back(start.Name);
    const auto managers = RowsOf(order, HUD_MANAGERS);
    EXPECT_EQ(managers, InTableOrder(order, HUD_MANAGERS)) << ::testing::PrintToString(order);
    for (const char* built : {"PlaySwapTurnManager", "PlayToastManager", "PlayPauseManager"})
        EXPECT_EQ(std::count(order.begin(), order.end(), built), 1) << built;

    // The duel's initialise step was already held when each one started: the same step for all, so every
    // manager is handed it on subscribing.
    const auto held = Status().Init().Value();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->MaximumHandSize, 7);
    for (const auto& start : starts) EXPECT_EQ(start.Init, held) << start.Name;
}

// Whether the container answers for the manager by its own class, and whether its roles' wrapper is there.
template <class Manager>
std::string ReachedAs(Platform::DiContainer& container) {
    const bool byClass = container.TryResolve<Manager>() != nullptr;
    const bool byRoles = container.TryResolve<Core::Scenes::Main::Play::Root::InterfacesOnly<Manager>>() != nullptr;
    return std::string(Platform::TypeName<Manager>()) + (byClass ? " by class" : "") + (byRoles ? " by roles" : "");
}

TEST_F(PlayUiInstallerTest, NoManagerCanBeAskedForByItsClassOnlyTheContainerHoldsItForItsRoles) {
    OpenHud(7);
    ASSERT_NE(HudScene(), nullptr);
    auto& container = *HudScene()->Container();
    namespace Ui = Core::Scenes::Main::Play::Branches::UI;
    const std::vector<std::string> reached{
        ReachedAs<Ui::Heptagram::Logic::PlayHeptagramManager>(container),
        ReachedAs<Ui::Logs::Logic::PlayLogsLayoutManager>(container),
        ReachedAs<Ui::Logs::Logic::PlayLogsContentManager>(container),
        ReachedAs<Ui::SwapTurn::PlaySwapTurnManager>(container),
        ReachedAs<Ui::Emotes::Sending::PlayEmoteSendingManager>(container),
        ReachedAs<Ui::Emotes::Reception::PlayEmoteReceptionManager>(container),
        ReachedAs<Ui::Blasts::Logic::PlayBlastsManager>(container),
        ReachedAs<Ui::BlastHint::Logic::PlayBlastHintManager>(container),
        ReachedAs<Ui::Footer::PlayFooterManager>(container),
        ReachedAs<Ui::Header::PlayHeaderManager>(container),
        ReachedAs<Ui::CardDetails::Logic::PlayCardDetailsManager>(container),
        ReachedAs<Ui::Timers::PlayTimersManager>(container),
        ReachedAs<Ui::Toasts::PlayToastManager>(container),
        ReachedAs<Ui::Sword::PlaySwordManager>(container),
        ReachedAs<Ui::BlastsDetails::Logic::PlayBlastsDetailsManager>(container),
        ReachedAs<Ui::RunesHint::PlayRunesHintManager>(container),
        ReachedAs<Ui::Pause::PlayPauseManager>(container),
    };
    std::vector<std::string> expected;
    for (const auto& name : HUD_MANAGERS) expected.push_back(name + " by roles");
    EXPECT_EQ(reached, expected);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting

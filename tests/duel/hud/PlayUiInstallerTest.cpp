#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/hud/HudSceneWorld.h"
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
            _started.push_back({&container, std::string(name), Status().Init().Value()});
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

}  // namespace
}  // namespace VMR::Tests::DuelTesting

/*
 * Chains two scripts into a whole duel: ArenaRoute starts the search, and DuelScript plays the
 * match once the status service reports an initialized duel.
 */
#include "scripted/DuelRoute.h"

#include <functional>

#include "duel/client/DuelStatusService.h"
#include "platform/di/DiContainer.h"
#include "scripted/ArenaRoute.h"
#include "scripted/DuelScript.h"
#include "scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

Platform::Task<> DuelRoute::WalkAsync(Platform::DiContainer& container) {
    using Utils::Logging::Log;
    if (!co_await ArenaRoute::FightAsync(container)) co_return;
    auto* status = container.TryResolve<Duel::DuelStatusService>();
    if (!status) {
        Log::Error("no duel status to follow", LOG);
        co_return;
    }
    // Built here with MATCH_SECONDS, so this limit covers the search alone; DuelScript waits with
    // its own.
    const RouteSteps steps{LOG, MATCH_SECONDS};
    std::function<bool()> matched = [status] { return status->IsDuelInitialized(); };
    if (!co_await steps.WaitForAsync(matched, "the search's opponent")) co_return;
    steps.Reached("the search found an opponent");
    // A false result only withholds the closing line.
    if (co_await DuelScript::PlayAsync(container)) steps.Reached("the duel was played to its result");
}

}  // namespace VMR::Core::Services::Scripted

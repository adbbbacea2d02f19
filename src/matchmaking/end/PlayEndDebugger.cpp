/*
 * Feeds a made-up end of duel into the facade and resets the end screen on demand. A mocked
 * outcome goes through End, which wraps one end step in a game message and hands it to
 * MockMessages.
 */
#include "matchmaking/end/PlayEndDebugger.h"

#include <vector>

#include "contracts/game/records/FGameMessage.h"
#include "duel/client/DuelFacade.h"
#include "matchmaking/end/PlayEndController.h"
#include "platform/app/Application.h"
#include "platform/engine/ReferenceMap.h"
#include "utils/env/EnvUtils.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::End {

// Both conditions must hold, so an editor run against a live environment is refused too.
bool PlayEndDebugger::IsAllowed() { return Platform::Application::IsEditor() && !::VMR::Core::Utils::Env::EnvUtils::IsLive(); }

void PlayEndDebugger::RemapReferences(const Platform::ReferenceMap& map) { map.Remap(_view); }

void PlayEndDebugger::MockDraw() { ::VMR::Core::Utils::Logging::Log::Info("DRAW, not implemented yet!", ""); }

void PlayEndDebugger::Clear() {
    if (auto* view = _view.Get()) view->Hide();
}

void PlayEndDebugger::End(DTO::TcgCommon::DuelResultType result) {
    // Checked again here: a debugger that slipped into another run must feed nothing.
    if (!_facade || !IsAllowed()) return;
    DTO::TcgGame::FGameMessage message;
    message.Type = DTO::TcgGame::MessageTypes::STEP;
    DTO::TcgGame::FStepMessage step;
    step.Type = DTO::TcgGame::StepTypes::END;
    DTO::TcgGame::FEndStep end;
    // The win type is fixed, so mocked ends differ in their result alone.
    end.WinType = DTO::TcgCommon::DuelWinType::SURRENDER;
    end.Result = result;
    // The records are copied from the inside out: each must be filled before the next one takes
    // it.
    step.End = end;
    message.Step = step;
    _facade->MockMessages({message});
}

}  // namespace VMR::Core::Scenes::Main::Play::End

/*
 * Turns a short description of two sides into an initialise step and delivers it through the
 * status service to a service under test. A test calls Start for its service, then Send as often
 * as needed, and reads the outcome from the service or, for refused calls, from Errors. The
 * fixture owns the status service and the container, and takes them down in the order their
 * dependence requires.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "contracts/game/records/FInitializeStep.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/DuelStep.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/TestLoop.h"

// The duel's status service holding the initialise steps a test sends, and a scene container that binds
// the state services under test with their roles, as the duel's root installer does.
namespace InitStepFixture {

namespace Game = VMR::DTO::TcgGame;
namespace Common = VMR::DTO::TcgCommon;
using VMR::Core::Services::Duel::DuelStatusService;

// The defaults let a test name just the values it cares about through designated initialisers.
struct Side {
    int32_t Health = 20;
    int32_t PlayablePower = 3;
    int32_t MaximumPlayablePower = 10;
    // Absent: the server sent no blast list.
    std::optional<std::vector<Game::FSpecialAttackLevel>> Blasts;
};

inline Game::FSpecialAttackLevel Blast(Common::SpecialAttack name, int32_t level, int32_t usesLeft) {
    Game::FSpecialAttackLevel blast;
    blast.Name = name;
    blast.Level = level;
    blast.Cost = 2;
    blast.UsesLeft = usesLeft;
    // One more than what is left, so 3 left gives a maximum of 4 and a reader that mixes up the
    // two fields gets a different number.
    blast.UsesMax = usesLeft + 1;
    return blast;
}

inline Game::FInitializeStepPlayer Participant(const Side& side) {
    Game::FInitializeStepPlayer record;
    record.Username = "side";
    record.HealthPoints = side.Health;
    record.PlayablePower = side.PlayablePower;
    record.MaximumPlayablePower = side.MaximumPlayablePower;
    record.DiscardCost = 1;
    record.DiscardCostUnit = Common::DuelDiscardRessource::HEALTH;
    record.DiscardGain = 2;
    record.DiscardGainUnit = Common::DuelDiscardRessource::PLAYABLE_POWER;
    // The optional is passed on as it is, which keeps an absent list distinct from an empty one.
    record.SpecialAttackLevels = side.Blasts;
    return record;
}

// A side left out is not written to the record, unlike a default Side, which sends 20 health and
// no blast list.
struct Step {
    std::optional<Side> Player;
    std::optional<Side> Opponent;
    bool YouStart = false;
    bool PlayerAllowedToPlay = false;
};

inline std::shared_ptr<const VMR::Core::Services::Duel::Models::Protocol::DuelStep> InitStep(
    const Step& step) {
    Game::FInitializeStep record;
    record.DuelUuid = "duel-1";
    if (step.Player)
        record.Player = Participant(*step.Player);
    if (step.Opponent)
        record.Opponent = Participant(*step.Opponent);
    record.YouStart = step.YouStart;
    record.PlayerAllowedToPlay = step.PlayerAllowedToPlay;
    using namespace VMR::Core::Services::Duel::Models::Protocol;
    return std::make_shared<const DuelStep>(std::make_shared<const Steps::InitializeStep>(
        record, VMR::Core::Services::Duel::MessageSource::WebSocket));
}

class SceneFixture {
public:
    SceneFixture() {
        Status.Initialize();
        // The container gets the fixture's own instance, so services it creates see the steps
        // passed to Send.
        Container.Bind<DuelStatusService>().FromInstance(Status);
    }
    ~SceneFixture() {
        // The container goes first because its services may still use the status service; it is
        // disposed only if a test started it.
        if (Container.IsStarted())
            Container.Dispose();
        Status.Dispose();
    }

    template <class Service>
    Service& Start() {
        // The binding has to precede Start, so call this once per fixture. The returned reference
        // is valid as long as the container.
        Container.BindInterfacesAndSelfTo<Service>().AsSingle();
        Container.Start();
        return Container.Resolve<Service>();
    }

    // The task is not awaited and the loop is not stepped here; tests read the result straight
    // after the call.
    void Send(const Step& step) { Status.SetStepAsync(InitStep(step), Reading.Token()).Forget(); }

    // The error lines of one prefix, each without its prefix.
    std::vector<std::string> Errors(const std::string& prefix) const {
        std::vector<std::string> lines;
        // Position 0 makes rfind match at the start of a line only. The 3 is the length of the
        // separator after the prefix.
        for (const auto& line : Logs.LinesAt(VMR::Platform::LogLevel::Error))
            if (line.rfind(prefix + " | ", 0) == 0)
                lines.push_back(line.substr(prefix.size() + 3));
        return lines;
    }

    VMR::Platform::TestLoop Loop;
    VMR::Tests::LogCapture Logs;
    VMR::Core::Services::Duel::DuelParameters Parameters;
    // Built from Parameters, which therefore must be declared above it.
    DuelStatusService Status{Parameters};
    VMR::Platform::CancellationTokenSource Reading;
    VMR::Platform::DiContainer Container;
};

}  // namespace InitStepFixture

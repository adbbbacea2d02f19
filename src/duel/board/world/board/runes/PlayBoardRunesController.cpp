/*
 * Shows one shared effect object at the cell of a triggered explosive rune. The subscription made
 * in Start leads to OnRuneTriggered, which places the effect and starts PlayAsync; that waits out
 * the card's transfer, switches the object on and switches it off when its particles end. A newer
 * explosion cancels the earlier run and takes the object over.
 */
#include "duel/board/world/board/runes/PlayBoardRunesController.h"

#include <algorithm>
#include <functional>

#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/models/PlayRuneTriggerModel.h"
#include "duel/scene/parameters/PlayBoardParameters.h"
#include "duel/scene/services/PlayRuneService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/task/Awaiters.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Runes {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
}

PlayBoardRunesController::~PlayBoardRunesController() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PlayBoardRunesController::Start() {
    if (_explosive) _explosive->SetActive(false);
    if (_runes)
        _sub = _runes->RuneEvent().Subscribe([this](const Root::Gameplay::Models::PlayRuneTriggerModel& model) { OnRuneTriggered(model); });
}

void PlayBoardRunesController::OnDestroy() {
    // Unsubscribing first keeps a late trigger from creating a new token after this one is
    // cancelled.
    _sub.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void PlayBoardRunesController::OnRuneTriggered(const Root::Gameplay::Models::PlayRuneTriggerModel& model) {
    // The effect position can be absent, so it is tested before it is dereferenced below. Other
    // runes are ignored.
    if (model.Name != DTO::TcgCommon::ECardRune::EXPLOSIVE || !model.EffectPosition || !_explosive || !_coordinates) return;
    auto position = _coordinates->GetPosition(*model.EffectPosition);
    // The height is fixed; only x and z are taken from the cell's registered position.
    position.y = 0.1f;
    _explosive->GetTransform().SetLocalPosition(position);
    // There is a single effect object, so the earlier run must stop before this one drives it.
    _token = CancellationTokenSourceExtensions::Renew(_token);
    PlayAsync(_token->Token()).Forget();
}

Platform::Task<> PlayBoardRunesController::PlayAsync(Platform::CancellationToken token) {
    // Looked up among inactive objects too: the effect is off until it plays.
    if (_particles.empty())
        for (auto* system : _explosive->GetComponentsInChildren<Platform::ParticleSystem>(true)) _particles.emplace_back(system);
    // The waits below can outlast the controller, and members are read after them. The handle
    // shows whether it still exists.
    const Platform::Handle<PlayBoardRunesController> self(this);
    co_await Platform::Delay(_boardParams ? _boardParams->TransferDuration : 0.0f, token);
    // The handle is tested first because reading _explosive already needs a living controller.
    if (!self || !_explosive || token.IsCancellationRequested()) co_return;
    if (_explosive->ActiveSelf()) {
        // Still on from the effect this one cut short: its particles start over here.
        for (auto& system : _particles)
            if (system) {
                // Each system is restarted without its children, since the list already holds the
                // systems found at all levels below the effect.
                system->Stop(false, true);
                system->Play(false);
            }
    }
    _explosive->SetActive(true);
    if (!_particles.empty()) {
        // The condition gets its own copy of the handles, so polling it does not read the
        // controller. A destroyed system counts as ended, while a looping one keeps the wait going
        // until the token is cancelled.
        const auto particles = _particles;
        std::function<bool()> ended = [particles] {
            return std::none_of(particles.begin(), particles.end(), [](const auto& system) { return system && system->IsPlaying(); });
        };
        co_await Platform::WaitUntil(ended, token);
    }
    // A cancelled run leaves the object on, because a newer run may now be using it and will
    // switch it off itself.
    if (!self || !_explosive || token.IsCancellationRequested()) co_return;
    _explosive->SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Runes

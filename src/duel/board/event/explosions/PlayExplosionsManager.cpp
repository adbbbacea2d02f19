/*
 * Plays an explosion at the position of each totem edit whose new value is empty, so placing or
 * replacing a totem plays nothing; the subscription made in Initialize lasts until Dispose.
 */
#include "duel/board/event/explosions/PlayExplosionsManager.h"

#include "duel/board/event/explosions/PlayExplosionsController.h"
#include "duel/scene/services/PlayTotemsService.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Explosions {

void PlayExplosionsManager::Initialize() {
    using TotemValue = Root::Gameplay::Services::PlayTotemsService::TotemValue;
    _sub = _totems.Totems().EditEvent().Subscribe([this](const Play::Utils::Grid::ReactiveArrayGridEditEvent<TotemValue>& edit) {
        if (!edit.NewValue) _view.PlayAt(edit.Position);
    });
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Explosions

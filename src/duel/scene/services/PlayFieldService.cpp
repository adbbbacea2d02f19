#include "duel/scene/services/PlayFieldService.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

// The field is made with the service, so a reader before the container's start sees none.
void PlayFieldService::Initialize() {}

void PlayFieldService::Dispose() { _field.Dispose(); }

void PlayFieldService::Set(FieldValue field) {
    if (field && field->RemainingTurnCount < 1) field = nullptr;
    _field.SetValue(std::move(field));
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services

#include "duel/scene/helpers/PlayLightsService.h"

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

PlayLightsService::PlayLightsService()
    // Made here, so that a view that subscribes before the container's start reads the lights as on.
    : _arePointLightsVisibles(std::make_unique<Platform::ReactiveProperty<bool>>(true)) {}

PlayLightsService::~PlayLightsService() = default;

void PlayLightsService::Initialize() {}

void PlayLightsService::Dispose() {
    _arePointLightsVisibles->Dispose();
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers

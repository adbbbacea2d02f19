#pragma once

#include <memory>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"

namespace VMR::Core::Scenes::Main::Play::End {

class PlayEndController;
struct PlayEndViewParameters;

// The end scene: its view as placed and its own tuning, then its manager by its roles. The two sequence
// records come from the duel root.
class PlayEndInstaller {
public:
    PlayEndInstaller(PlayEndController& view, std::shared_ptr<PlayEndViewParameters> parameters);
    void InstallBindings(Platform::DiContainer& container);

private:
    Platform::Handle<PlayEndController> _view;
    std::shared_ptr<PlayEndViewParameters> _parameters;
};

}  // namespace VMR::Core::Scenes::Main::Play::End

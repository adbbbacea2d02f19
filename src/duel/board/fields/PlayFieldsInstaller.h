#pragma once

#include "platform/engine/Handle.h"

namespace VMR::Platform {
class DiContainer;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Fields::View {
class PlayFieldsController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Fields {

// Binds the fields sub-scene's view, then its visual and sound managers.
class PlayFieldsInstaller {
public:
    explicit PlayFieldsInstaller(View::PlayFieldsController& fields) : _fields(&fields) {}
    void InstallBindings(Platform::DiContainer& container);

private:
    Platform::Handle<View::PlayFieldsController> _fields;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Fields

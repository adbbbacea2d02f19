#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/SceneManager.h"

namespace VMR::Core::Services::Cards {
class NewCollectionBoxLibrary;
}

namespace VMR::Core::Scenes::Main::NewCollection {

// The collection root's bindings, one single instance each for the root scene's life: every service the
// branches share. The branch scenes' containers resolve through the root's. A plain installer: the root
// binds no scene-local instantiation service.
class NewCollectionRootInstaller {
public:
    static constexpr std::string_view LOG = "NewCollectionRootInstaller";
    static constexpr std::string_view BOX_LIBRARY_FILE = "NewCollectionBoxLibrary.json";

    void InstallBindings(Platform::DiContainer& container);

    static Platform::SceneInstaller AsSceneInstaller() {
        return [](Platform::DiContainer& container) { NewCollectionRootInstaller().InstallBindings(container); };
    }

private:
    // The record in the read-only data folder, with the editor assets; an empty library without them.
    static std::unique_ptr<Services::Cards::NewCollectionBoxLibrary> LoadBoxLibrary(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection

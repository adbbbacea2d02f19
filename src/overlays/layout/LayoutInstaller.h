#pragma once

#include <memory>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneManager.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Scenes::Context::Layout {

class LayoutHeaderController;
class LayoutQuitFooterController;
class LayoutTabFooterController;

// The layout context scene: its three bar views as they stand, then the navigation by tabs and the three
// bar managers, all with their roles. The navigation manager comes first so that a published tab has
// navigated before the bar shows it.
class LayoutInstaller {
public:
    LayoutInstaller(LayoutTabFooterController& tabFooter, LayoutQuitFooterController& quitFooter,
                    LayoutHeaderController& header);
    ~LayoutInstaller();

    void InstallBindings(Platform::DiContainer& container);

    // The installer as a scene builder names it; it lives as long as the scene's builder.
    static Platform::SceneInstaller AsSceneInstaller(std::shared_ptr<LayoutInstaller> installer) {
        return [installer](Platform::DiContainer& container) { installer->InstallBindings(container); };
    }

private:
    Platform::Handle<LayoutTabFooterController> _tabFooter;
    Platform::Handle<LayoutQuitFooterController> _quitFooter;
    Platform::Handle<LayoutHeaderController> _header;
};

}  // namespace VMR::Core::Scenes::Context::Layout

/*
 * Hands the layout scene's three bar views and four managers to the scene's container. The
 * constructor only stores handles to views that already exist. InstallBindings later binds those
 * same objects, so that a manager asking for a view, as LayoutQuitFooterManager does, gets the one
 * on the canvas.
 */
#include "overlays/layout/LayoutInstaller.h"

#include "overlays/common/ICurrentUser.h"
#include "overlays/layout/IFreeClaims.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/layout/footer/LayoutQuitFooterController.h"
#include "overlays/layout/footer/LayoutQuitFooterManager.h"
#include "overlays/layout/footer/LayoutTabFooterController.h"
#include "overlays/layout/footer/LayoutTabFooterManager.h"
#include "overlays/layout/footer/MainFooterNavManager.h"
#include "overlays/layout/header/LayoutHeaderController.h"
#include "overlays/layout/header/LayoutHeaderManager.h"
#include "platform/di/Di.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"

namespace VMR::Core::Scenes::Context::Layout {

LayoutInstaller::LayoutInstaller(LayoutTabFooterController& tabFooter, LayoutQuitFooterController& quitFooter,
                                 LayoutHeaderController& header)
    : _tabFooter(&tabFooter), _quitFooter(&quitFooter), _header(&header) {}

LayoutInstaller::~LayoutInstaller() = default;

void LayoutInstaller::InstallBindings(Platform::DiContainer& container) {
    // The handles are dereferenced unchecked, so the three views must still be alive when the
    // container is set up.
    container.Bind<LayoutTabFooterController>().FromInstance(*_tabFooter);
    container.Bind<LayoutQuitFooterController>().FromInstance(*_quitFooter);
    container.Bind<LayoutHeaderController>().FromInstance(*_header);
    // Binding the interfaces along with the class exposes a manager's Initialize and Dispose to
    // the container; LayoutQuitFooterManager makes and drops its subscriptions there.
    container.BindInterfacesAndSelfTo<MainFooterNavManager>().AsSingle();
    container.BindInterfacesAndSelfTo<LayoutTabFooterManager>().AsSingle();
    container.BindInterfacesAndSelfTo<LayoutQuitFooterManager>().AsSingle();
    container.BindInterfacesAndSelfTo<LayoutHeaderManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Context::Layout

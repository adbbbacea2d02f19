/*
 * Registers the selection scene's view, then a factory that builds its manager. The view is bound
 * first and unconditionally, since the factory resolves it like any other dependency. If one of
 * the tested services has no binding, the method returns there and the scene has a view but no
 * manager to fill it. Otherwise a single manager is registered under its own type and its
 * interfaces.
 */
#include "collection/operations/selection/NewCollectionCardsSelectionInstaller.h"

#include "cards/CollectionNetService.h"
#include "cards/NetCardService.h"
#include "collection/operations/selection/NewCollectionCardsSelectionController.h"
#include "collection/operations/selection/NewCollectionCardsSelectionManager.h"
#include "collection/operations/shred/NewCollectionShredService.h"
#include "collection/shell/NewCollectionCardsSelectionService.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/toast/ToastService.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection {

void NewCollectionCardsSelectionInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    // The handle is dereferenced without a test, so it must already refer to a view. The binding
    // is to that existing instance, not to a new one.
    container.Bind<View::NewCollectionCardsSelectionController>().FromInstance(*_view);
    // A shell without the card services (the navigation's own tests) shows the scene without filling it.
    if (!container.HasBinding<Services::Cards::NetCardService>() || !container.HasBinding<Services::Cards::CollectionNetService>() ||
        !container.HasBinding<Context::Toast::ToastService>() || !container.HasBinding<Transition::Loading::LoadingService>() ||
        !container.HasBinding<Context::Popup::PopupService>() || !container.HasBinding<Services::Layout::LayoutService>() ||
        !container.HasBinding<Services::Navigation::Back::BackService>())
        return;
    // The shred service is absent from collections without the chain's services; the selection then
    // serves the other kinds only.
    container.BindInterfacesAndSelfTo<Logic::NewCollectionCardsSelectionManager>().AsSingle().FromMethod([](Platform::DiContainer& c) {
        // The arguments follow the constructor's parameter order. The selection, filters,
        // consultation, audio and localization services are resolved here without being part of
        // the test above, so they must be bound by the time the manager is built. The shred
        // service goes through TryResolve because it is optional: the manager receives a pointer,
        // and with null it skips the shred-success subscription.
        return std::make_unique<Logic::NewCollectionCardsSelectionManager>(
            c.Resolve<NewCollectionCardsSelectionService>(), c.Resolve<Filters::NewCollectionFiltersService>(),
            c.Resolve<NewCollectionConsultationService>(), c.Resolve<View::NewCollectionCardsSelectionController>(),
            c.Resolve<Services::Cards::CollectionNetService>(), c.Resolve<Services::Cards::NetCardService>(),
            c.Resolve<Services::Audio::AudioService>(), c.Resolve<Context::Popup::PopupService>(), c.Resolve<Context::Toast::ToastService>(),
            c.Resolve<Transition::Loading::LoadingService>(), c.Resolve<Services::Layout::LayoutService>(),
            c.Resolve<Services::Localization::LocalizationService>(), c.Resolve<Services::Navigation::Back::BackService>(),
            c.TryResolve<Shred::Logic::NewCollectionShredService>());
    });
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection

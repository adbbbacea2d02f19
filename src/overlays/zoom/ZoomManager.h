/*
 * Declares the link between the zoom service, the view and the navigation. The services are held
 * by reference and must outlive the manager, while the view is held by a handle that is checked
 * before use. Cards are received between Initialize and Dispose.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Navigation {
class NavigationService;
}
namespace VMR::Core::Services::Cards {
class CardModel;
class DisplayCardsService;
}  // namespace VMR::Core::Services::Cards

namespace VMR::Core::Scenes::Transition::Zoom {

class ZoomService;
class ZoomUIController;

// Paints each card the service hands over, and closes the overlay from its quit button.
class ZoomManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "ZoomManager";
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;

    using Inject = Platform::Deps<ZoomUIController, ZoomService, Services::Navigation::NavigationService,
                                  Services::Cards::DisplayCardsService>;
    ZoomManager(ZoomUIController& ui, ZoomService& zoom, Services::Navigation::NavigationService& nav,
                Services::Cards::DisplayCardsService& display);
    // Runs Dispose, so the callbacks that capture this object go away with it.
    ~ZoomManager() override;

    void Initialize() override;
    void Dispose() override;
    void Close();

private:
    void Display(const CardPtr& model);

    // A handle rather than a reference, because the view may be gone when Dispose runs.
    Platform::Handle<ZoomUIController> _ui;
    ZoomService& _zoom;
    Services::Navigation::NavigationService& _nav;
    Services::Cards::DisplayCardsService& _display;
    // The last card received, null until the first one comes.
    Platform::ReactiveProperty<CardPtr> _resultModelRx;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Transition::Zoom

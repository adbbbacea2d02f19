/*
 * Carries a card from the zoom service to the view: the service's event sets a reactive property,
 * and its subscription calls Display, which fills the texts and starts the artwork. Closing goes
 * the other way, from the view's callback to the navigation. Dispose also runs from the
 * destructor, so it has to bear being called twice.
 */
#include "overlays/zoom/ZoomManager.h"

#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/ArtworkDisplayerUI.h"
#include "overlays/zoom/ZoomService.h"
#include "overlays/zoom/ZoomUIController.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Zoom {

using Utils::Extensions::CancellationTokenSourceExtensions;

ZoomManager::ZoomManager(ZoomUIController& ui, ZoomService& zoom, Services::Navigation::NavigationService& nav,
                         Services::Cards::DisplayCardsService& display)
    : _ui(&ui), _zoom(zoom), _nav(nav), _display(display) {}

ZoomManager::~ZoomManager() { Dispose(); }

void ZoomManager::Initialize() {
    _lifeToken = std::make_unique<Platform::CancellationTokenSource>();
    _subscriptions.Add(_zoom.DisplayCardResultEvent().Subscribe([this](const CardPtr& model) { _resultModelRx.SetValue(model); }));
    // Subscribing can deliver the property's starting value, which is null; Display ignores it.
    _subscriptions.Add(_resultModelRx.Subscribe([this](const CardPtr& model) { Display(model); }));
    if (auto* ui = _ui.Get()) ui->CloseZoomEvent.push_back([this] { Close(); });
}

void ZoomManager::Dispose() {
    _subscriptions.Dispose();
    // The callback captures this manager, so it must not stay in the view after disposal. Clearing
    // empties the whole list.
    if (auto* ui = _ui.Get()) ui->CloseZoomEvent.clear();
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    _lifeToken.reset();
}

void ZoomManager::Display(const CardPtr& model) {
    auto* ui = _ui.Get();
    if (!model || !ui) return;
    ui->SetInfoContainer(model->Name.value_or(""), model->Artist.value_or(""));
    _display
        .DisplayArtworkAwaitable(model->IAN.value_or(""), ui->Art(), true, model->IsFoil, false, model->Skin, nullptr, true,
                                 {}, false)
        .Forget();
}

void ZoomManager::Close() {
    // Starts the removal and does not wait for it to finish.
    _nav.RemoveTransitionSceneAsync(std::string(Services::Navigation::SceneUtils::ZOOM_SCENE)).Forget();
}

}  // namespace VMR::Core::Scenes::Transition::Zoom

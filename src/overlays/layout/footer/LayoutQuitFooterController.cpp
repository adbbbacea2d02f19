/*
 * Slides the quit bar in and out and passes on its button's clicks. SetParts supplies both objects
 * first; each SetVisible that changes the state then replaces _token and starts a new slide.
 */
#include "overlays/layout/footer/LayoutQuitFooterController.h"

#include "overlays/layout/LayoutBarSlide.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Context::Layout {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;

LayoutQuitFooterController::~LayoutQuitFooterController() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void LayoutQuitFooterController::SetParts(RectTransform& body, Button& quitButton) {
    _body = body;
    _quitButton = quitButton;
}

void LayoutQuitFooterController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    // Cleared so that the destructor finds no source to cancel again.
    _token.reset();
}

Observable<Unit> LayoutQuitFooterController::ClickEvent() const {
    if (auto* button = _quitButton.Get()) return button->OnClickAsObservable();
    // A stream that never emits, so a caller can subscribe without checking for a button.
    return Observable<Unit>([](Observer<Unit>) { return Disposable(); });
}

void LayoutQuitFooterController::SetVisible(bool isVisible) {
    if (isVisible == _isVisible || !_body) return;
    _isVisible = isVisible;
    // Cancels the slide still running, so two slides do not pull the pivot in opposite directions.
    _token = CancellationTokenSourceExtensions::Renew(_token);
    LayoutBarSlide::RunAsync(_body, isVisible, SHOWN_PIVOT_Y, HIDDEN_PIVOT_Y, _token->Token()).Forget();
}

}  // namespace VMR::Core::Scenes::Context::Layout

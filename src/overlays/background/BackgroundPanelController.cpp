/*
 * Keeps the aspect ratios of two side panels in step with the screen, once at start and again on
 * each resize event.
 */
#include "overlays/background/BackgroundPanelController.h"

#include "platform/app/Screen.h"
#include "platform/ui/ContentSizeFitter.h"
#include "systems/device/PlatformSystem.h"

namespace VMR::Core::Scenes::Context::Background {

using namespace Platform;

BackgroundPanelController::~BackgroundPanelController() { _resize.Dispose(); }

void BackgroundPanelController::SetParts(AspectRatioFitter& leftRatio, AspectRatioFitter& rightRatio) {
    _leftRatio = leftRatio;
    _rightRatio = rightRatio;
}

// At 1920 by 1080 with a middle ratio of 0.5625, 1921 / 1080 is about 1.779, and half of the
// remaining 1.216 gives 0.608, or about 657 pixels per panel. A height of zero or less gives 0
// instead of dividing.
float BackgroundPanelController::PanelRatio(int screenWidth, int screenHeight, float middleRatio) {
    if (screenHeight <= 0) return 0.0f;
    return (static_cast<float>(screenWidth + 1) / static_cast<float>(screenHeight) - middleRatio) * 0.5f;
}

void BackgroundPanelController::Start() {
    if (!_platform) return;
    _resize = _platform->ResizeEvent.Subscribe([this](const Unit&) { OnResize(); });
    // The first sizing is done directly, without waiting for a resize.
    OnResize();
}

void BackgroundPanelController::OnResize() {
    if (!_platform) return;
    const float ratio = PanelRatio(Screen::Width(), Screen::Height(), _platform->MiddleRatio());
    if (auto* left = _leftRatio.Get()) left->SetAspectRatio(ratio);
    if (auto* right = _rightRatio.Get()) right->SetAspectRatio(ratio);
}

}  // namespace VMR::Core::Scenes::Context::Background

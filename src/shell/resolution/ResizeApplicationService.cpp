/*
 * Limits the size of the desktop window from the current screen size, once at start and again on
 * each resize event, until Dispose lifts the limits.
 */
#include "shell/resolution/ResizeApplicationService.h"

#include <algorithm>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "systems/device/PlatformSystem.h"
#include "utils/native/ResizeApplicationUtils.h"

namespace VMR::Core::Services::ResizeApplication {

using Utils::Native::ResizeApplicationUtils;

bool ResizeApplicationService::IsActiveHere() {
    return !Platform::Application::IsEditor() && !Platform::Application::IsMobilePlatform();
}

void ResizeApplicationService::Initialize() {
    if (!IsActiveHere()) return;
    _subscription = _platform.ObservableResizeEvent().Subscribe([this](const Platform::Unit&) { OnResize(); });
    // Sets the limits at once, without waiting for a first resize event.
    OnResize();
}

void ResizeApplicationService::OnResize() {
    const int height = Platform::Screen::Height();
    const int width = Platform::Screen::Width();
    // A height of 1080 gives a minimum width of 486; at 600 the product is 270, so 320 applies.
    ResizeApplicationUtils::SetMinSize(std::max(RESOLUTION, height * 9 / 20), RESOLUTION);
    // The greatest height follows the width: 900 allows 2000.
    ResizeApplicationUtils::SetMaxSize(3000, width * 20 / 9);
}

void ResizeApplicationService::Dispose() {
    _subscription.Dispose();
    if (IsActiveHere()) ResizeApplicationUtils::Reset();
}

}  // namespace VMR::Core::Services::ResizeApplication

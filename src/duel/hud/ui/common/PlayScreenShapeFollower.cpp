/*
 * Fits interface elements to the screen's shape, read as a value from 0 for tall to 1 for wide.
 * Both behaviours subscribe to resize events in Start and then call OnResize once themselves, so
 * the layout is set without waiting for an event.
 */
#include "duel/hud/ui/common/PlayScreenShapeFollower.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "systems/device/PlatformSystem.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common {

namespace {
float ScreenShapeOf(const Core::Systems::Device::PlatformSystem* platform) {
    // With no platform the shape counts as 0, which gives the tall position and the 0.8 scale.
    return platform ? std::clamp(platform->MiddleNormalized(), 0.0f, 1.0f) : 0.0f;
}
}  // namespace

void PlayPositioner::Start() {
    if (_platform) _sub = _platform->ObservableResizeEvent().Subscribe([this](const Platform::Unit&) { OnResize(); });
    OnResize();
}

void PlayPositioner::OnResize() {
    // An empty handle is filled with the element's own rectangle and kept for later resizes.
    if (!Rect) Rect = Platform::Handle<Platform::RectTransform>(GetGameObject().GetComponent<Platform::RectTransform>());
    auto* rect = Rect.Get();
    if (!rect) return;
    const float t = ScreenShapeOf(_platform);
    rect->SetAnchoredPosition(TallPosition + (WidePosition - TallPosition) * t);
}

// A middle value of 0.5 gives 0.8 + 0.2 * 0.5 = 0.9.
float PlayResizer::ScaleFor(float middleNormalized) { return 0.8f + 0.2f * std::clamp(middleNormalized, 0.0f, 1.0f); }

void PlayResizer::Start() {
    if (_platform) _sub = _platform->ObservableResizeEvent().Subscribe([this](const Platform::Unit&) { OnResize(); });
    OnResize();
}

void PlayResizer::OnResize() {
    if (Targets.empty()) return;
    const float s = ScaleFor(ScreenShapeOf(_platform));
    for (auto& target : Targets)
        if (auto* rect = target.Get()) rect->SetLocalScale({s, s, s});
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common

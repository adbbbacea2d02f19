#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Image;
class RectTransform;
class Sprite;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Context::Popup::NetworkStatus {

// One indicator of the banner: it slides in from the right edge while its link is down and back out once
// it is up, by moving its horizontal anchors (0-1 shown, 1-2 hidden: one parent width to the right).
class NetworkStatusComponent : public Platform::Behaviour {
public:
    static constexpr float MOVE_DURATION = 0.25f;

    void SetParts(Platform::RectTransform& rect, Platform::Image& icon);
    void SetIcon(std::shared_ptr<Platform::Sprite> sprite);
    void SetVisible(bool visible);

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Task<> MoveAnchorsXAsync(float targetMin, float targetMax, Platform::CancellationToken token);

    Platform::Handle<Platform::RectTransform> _rect;
    Platform::Handle<Platform::Image> _icon;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Context::Popup::NetworkStatus

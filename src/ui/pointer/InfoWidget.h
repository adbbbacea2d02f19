#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"

namespace VMR::Platform {
class Button;
class LayoutElement;
class RectTransform;
}  // namespace VMR::Platform

namespace VMR::Core::UI {

// A panel with a toggle button that grows to show its content and shrinks back, turning an arrow.
class InfoWidget : public Platform::Behaviour {
public:
    static constexpr float CLOSED_HEIGHT = 72.0f;
    static constexpr float ANIMATION_DURATION = 0.25f;

    InfoWidget() = default;
    InfoWidget(const InfoWidget& other);
    ~InfoWidget() override;

    // Editor-set.
    Platform::Handle<Platform::Button> ToggleBtn;
    Platform::Handle<Platform::RectTransform> Content;
    Platform::Handle<Platform::RectTransform> Arrow;
    Platform::Handle<Platform::LayoutElement> Layout;
    float BottomMargin = 15.0f;

    bool IsOpen() const { return _isOpen; }
    void Open(bool state);

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    std::unique_ptr<Platform::CancellationTokenSource> _interpolateToken;
    bool _isOpen = false;
    uint64_t _listener = 0;
};

}  // namespace VMR::Core::UI

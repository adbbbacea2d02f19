#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"

namespace VMR::Platform {
class AspectRatioFitter;
class RectTransform;
}  // namespace VMR::Platform
namespace VMR::Core::Systems::Device {
class PlatformSystem;
}

namespace VMR::Core::UI {

// A middle column kept between 3/7 and 3/4 wide for its height, and on wide screens a left and a right
// column beside it. Pieces placed with ColumnsElement choose their column.
class Columns : public Platform::Behaviour {
public:
    static constexpr float MIDDLE_TALLER = 3.0f / 7.0f;
    static constexpr float MIDDLE_WIDER = 0.75f;
    static constexpr float PLATFORM_SWAP_BREAKPOINT = 1.5f;
    static constexpr float MAX_RATIO = 16.0f / 9.0f;
    using InjectMethod = Platform::Deps<Systems::Device::PlatformSystem>;

    Columns() = default;
    Columns(const Columns& other);
    ~Columns() override { Unsubscribe(); }

    void Construct(Systems::Device::PlatformSystem& platform) { _platform = &platform; }

    Platform::Handle<Platform::AspectRatioFitter> MainAspect;
    Platform::Handle<Platform::RectTransform> MiddleRect;
    Platform::Handle<Platform::AspectRatioFitter> MiddleAspect;
    Platform::Handle<Platform::RectTransform> LeftRect;
    Platform::Handle<Platform::AspectRatioFitter> LeftAspect;
    Platform::Handle<Platform::RectTransform> RightRect;
    Platform::Handle<Platform::AspectRatioFitter> RightAspect;

    void SetWidths();
    void SetSiblingsOrder();
    void SetSiblingsOrder(Platform::RectTransform* column);
    bool IsOnlyMiddleActive() const;
    // Fits the middle column into the screen's safe area.
    void NotchMagic();
    void OnWindowResized() { SetWidths(); }
    void OnWindowResizingEnded() { SetSiblingsOrder(); }

protected:
    void Start() override;
    void OnDestroy() override { Unsubscribe(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void Unsubscribe();

    Systems::Device::PlatformSystem* _platform = nullptr;
    Platform::Disposable _resize;
    Platform::Disposable _resizeEnd;
};

}  // namespace VMR::Core::UI

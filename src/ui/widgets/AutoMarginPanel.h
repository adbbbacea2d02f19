#pragma once

#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/RectTransform.h"
#include "systems/device/PlatformSystem.h"

namespace VMR::Core::Scenes::Common::UI {

// Centres a panel of a preferred width in its parent, with equal side margins of at least a minimum,
// again after every screen resize.
class AutoMarginPanel : public Platform::Behaviour {
public:
    using InjectMethod = Platform::Deps<Systems::Device::PlatformSystem>;

    AutoMarginPanel() = default;
    AutoMarginPanel(const AutoMarginPanel& other)
        : Platform::Behaviour(other), PreferredWidth(other.PreferredWidth), MinPadding(other.MinPadding), _platform(other._platform) {}
    ~AutoMarginPanel() override { _resize.Dispose(); }

    void Construct(Systems::Device::PlatformSystem& platform) { _platform = &platform; }
    float PreferredWidth = 0.0f;
    float MinPadding = 0.0f;

protected:
    void Start() override;
    // The subscription ends with the panel, so a later resize calls into nothing.
    void OnDestroy() override { _resize.Dispose(); }

private:
    void Layout();

    Systems::Device::PlatformSystem* _platform = nullptr;
    Platform::Handle<Platform::RectTransform> _panel;
    Platform::Handle<Platform::RectTransform> _parent;
    Platform::Disposable _resize;
};

}  // namespace VMR::Core::Scenes::Common::UI

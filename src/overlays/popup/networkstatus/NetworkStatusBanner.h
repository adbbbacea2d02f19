#pragma once

namespace VMR::Platform {
class Transform;
}

namespace VMR::Core::Scenes::Context::Popup::NetworkStatus {

class NetworkStatusUIController;

// The banner as the popup scene holds it: a column of three slots at the top-right corner ("Http", "Api",
// "Game"), each with its indicator parked one slot width to the right, off screen, until its link is down.
class NetworkStatusBanner {
public:
    static constexpr float SLOT = 44.0f;
    static NetworkStatusUIController& Build(Platform::Transform& parent);
};

}  // namespace VMR::Core::Scenes::Context::Popup::NetworkStatus

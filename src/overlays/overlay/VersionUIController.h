#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Engine.h"

namespace VMR::Platform {
class Scene;
class Text;
}
namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Scenes::Context::Overlay {

// The version label; outside the live environment it also shows the frame rate and the request counters.
class VersionUIController : public Platform::Behaviour {
public:
    static constexpr double FIRST_REFRESH = 1.0;
    static constexpr double REFRESH_PERIOD = 0.2;
    // How often the label looks for a screen's spot: the frame rate's period is often enough.
    static constexpr double PLACEMENT_PERIOD = 0.2;

    using InjectMethod = Platform::Deps<Systems::Network::NetworkSystem>;
    void Construct(Systems::Network::NetworkSystem& net) { _net = &net; }
    void SetTexts(Platform::Text& version, Platform::Text& frameRate, Platform::Text& requests);

    // The requests line for these counters after that much game time.
    static std::string RequestsText(int api, int game, double seconds);
    static std::string VersionText(const std::string& version, std::string_view environment);
    // Refreshing is on in the editor and outside the live environment.
    static bool IsRefreshing(bool isEditor, bool isLive) { return isEditor || !isLive; }

    void Refresh();

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateFPS();
    void UpdateRequestCounter();
    // The active screens' spot, or the lower-left corner where no screen names one.
    void Place();

    Systems::Network::NetworkSystem* _net = nullptr;
    Platform::Handle<Platform::Text> _versionText;
    Platform::Handle<Platform::Text> _frameRateText;
    Platform::Handle<Platform::Text> _requestsTxt;
    float _deltaTime = 0.0f;
    bool _isRefreshing = false;
    double _nextRefresh = 0.0;
    double _nextPlacement = 0.0;
    // What the last search of the scenes' roots found the spots and the scenes at.
    std::uint64_t _placedAtChanges = 0;
    std::vector<const Platform::Scene*> _placedInScenes;
    bool _placed = false;
};

}  // namespace VMR::Core::Scenes::Context::Overlay

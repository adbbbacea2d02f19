#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"

namespace VMR::Platform {
class Renderer;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers {

// Sets the base colour of a few board materials once, at start: the desktop colour on desktops, the
// phone colour on phones. The shared materials change, so every object that uses them follows.
class PlayBaseMapColorSetter : public Platform::Behaviour {
public:
    static constexpr std::string_view BASE_COLOR = "_BaseColor";

    PlayBaseMapColorSetter() = default;
    PlayBaseMapColorSetter(const PlayBaseMapColorSetter&) = default;

    void Set(std::vector<Platform::Handle<Platform::Renderer>> renderers, Platform::Color standaloneColor, Platform::Color mobileColor) {
        _renderers = std::move(renderers);
        _standaloneColor = standaloneColor;
        _mobileColor = mobileColor;
    }

protected:
    void Start() override;

private:
    std::vector<Platform::Handle<Platform::Renderer>> _renderers;
    Platform::Color _standaloneColor;
    Platform::Color _mobileColor;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers

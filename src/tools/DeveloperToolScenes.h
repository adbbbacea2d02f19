#pragma once

#include <string_view>
#include <vector>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Tools {

// The developer tool scenes exist only in editor runs (the --editor switch) of builds that are not live:
// a player's run never has them, so nothing can open them.
class DeveloperToolScenes {
public:
    static constexpr std::string_view LOG = "DeveloperToolScenes";

    static bool Allowed();
    // Registers the tool scenes when allowed; the names registered by this call.
    static std::vector<std::string_view> Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Tools

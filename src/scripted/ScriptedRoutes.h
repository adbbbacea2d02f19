#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The named walks of the scripted player: each starts once the dashboard shows and drives one screen
// through the real services, the scripted player's screen rules answering what it opens.
class ScriptedRoutes {
public:
    static constexpr std::string_view LOG = "ScriptedRoutes";
    static constexpr std::string_view ALL = "all";
    using Walk = std::function<Platform::Task<>(Platform::DiContainer& container)>;
    struct Route {
        std::string Name;
        Walk Run;
    };

    // In the order "all" walks them.
    static const std::vector<Route>& Known();
    // Not part of "all".
    static const std::vector<Route>& Alone();
    // The routes a name asks for ("all" for every one); empty for an unknown name.
    static std::vector<Route> Select(std::string_view name);
    // "a, b, c": for the line refusing an unknown name.
    static std::string Names();
};

}  // namespace VMR::Core::Services::Scripted

#pragma once

#include <string_view>

#include "platform/di/Di.h"

namespace VMR::Core::Services::Navigation {

class NavigationService;

// Navigation keys of editor runs: F11 back (or to the sign-in scene from the last one), F2 to F4 open
// the play, card export and video test scenes, F12 pops.
class NavigationCheats : public Platform::ITickable {
public:
    static constexpr std::string_view LOG = "NavigationCheats";

    using Inject = Platform::Deps<NavigationService>;
    explicit NavigationCheats(NavigationService& nav) : _nav(nav) {}

    void Tick() override;

private:
    NavigationService& _nav;
};

}  // namespace VMR::Core::Services::Navigation

#pragma once

#include <functional>
#include <string_view>

namespace VMR::Platform {

class DiContainer;

// Told just before every container's Initialize call, with the container and the service's name, so a
// check can see in what order a scene's services start and what they find. One for the process; unset
// (the default) it costs nothing.
using DiInitializeObserver = std::function<void(const DiContainer&, std::string_view)>;
void SetDiInitializeObserver(DiInitializeObserver observer);

}  // namespace VMR::Platform

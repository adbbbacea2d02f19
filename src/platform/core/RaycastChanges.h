#pragma once

#include "platform/core/ChangeMark.h"

namespace VMR::Platform {

// The mark that what a pointer can hit may have changed: the tree's shape, what is active or enabled, a
// transform or rect, a canvas's settings, a group's blocking, a graphic taking ray casts, a hit test's
// shape, a raycaster coming or going. Colours, alphas, text and materials do not move it (they move only
// the display's marks), so a still pointer over a fading screen is not ray cast again every frame. A
// setter of something a ray cast reads marks it when its value changes.
using RaycastChanges = ChangeMark<struct RaycastChangesTag>;

}  // namespace VMR::Platform

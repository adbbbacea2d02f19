#pragma once

#include "platform/engine/Handle.h"

namespace VMR::Platform {
class RectTransform;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Hack::View {
class PlayHackEffectsController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Hack {

// The hack's screen images on the blasts scene's canvas, all off until a hack plays.
Platform::Handle<View::PlayHackEffectsController> BuildHackViews(Platform::RectTransform& canvas);

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Hack

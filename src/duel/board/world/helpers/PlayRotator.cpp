/*
 * Turns the object each frame by axes times speed times frame time: 90 over half a second gives 45
 * degrees.
 */
#include "duel/board/world/helpers/PlayRotator.h"

#include "platform/engine/Transform.h"
#include "platform/loop/Time.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers {

void PlayRotator::Update() { GetTransform().Rotate(_axes * (_speed * static_cast<float>(Platform::Time::DeltaTime())), false); }

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers

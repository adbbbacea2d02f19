#pragma once

#include <memory>
#include <string>

#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Mesh;
class Transform;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts {

// The dragged ball of a blast (the fireball's, the wave's) grows in from where it stands or shrinks away,
// in a quarter second; shrunk away it is deactivated.
// A UV sphere centred on its object, for a blast's ball and orbs: rows from pole to pole, columns around,
// normals pointing out.
std::shared_ptr<Platform::Mesh> BlastSphereMesh(float radius, int rows, int columns, std::string name);

Platform::Task<> ScaleBallAsync(Platform::Handle<Platform::Transform> ball, bool isVisible, Platform::CancellationToken token);

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts

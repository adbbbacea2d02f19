/*
 * Names the four sides an affinity link can point to.
 */
#pragma once

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

enum class AffinityDirection { Left = 0, Right = 1, Top = 2, Bottom = 3 };

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models

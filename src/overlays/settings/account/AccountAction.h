/*
 * Names the two account requests that the choice popup can report to its subscriber.
 */
#pragma once

namespace VMR::Core::Scenes::Transition::Settings {

enum class AccountAction : int { Deactivate = 0, Delete = 1 };

}  // namespace VMR::Core::Scenes::Transition::Settings

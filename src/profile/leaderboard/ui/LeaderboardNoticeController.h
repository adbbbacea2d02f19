#pragma once

#include "platform/engine/Component.h"

namespace VMR::Core::Scenes::Main::Leaderboard::UI {

// Marks the notice's place in the scene; the paged popup beside it does the work.
class LeaderboardNoticeController : public Platform::Behaviour {};

}  // namespace VMR::Core::Scenes::Main::Leaderboard::UI

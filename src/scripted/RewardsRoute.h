#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The reward overlay as the end of a ranked duel shows it: the experience gained over two level-ups,
// a rank-up, then a granted list of two cards of one kind, a chest, a cosmetic and a currency, whose
// last tap acknowledges the cards, the chest and the cosmetic to the server.
class RewardsRoute {
public:
    static constexpr std::string_view NAME = "rewards";
    static constexpr std::string_view LOG = "RewardsRoute";
    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted

#pragma once

#include <vector>

#include "cards/CardModel.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Cards {

// The sample cards of loading screens. Built by the cards subsystem; callers look it up when used.
class LoadingCardsService {
public:
    virtual ~LoadingCardsService() = default;
    virtual bool IsReady() const = 0;
    // Waits until the set is ready, then gives its cards in a random order, at most count of them.
    virtual Platform::Task<std::vector<CardModel>> GetRandomStaticCardAsync(int count, Platform::CancellationToken token) = 0;
};

}  // namespace VMR::Core::Services::Cards

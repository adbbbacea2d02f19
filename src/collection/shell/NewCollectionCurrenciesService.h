/*
 * Publishes one integer that starts at 5; readers get a read-only view, so a change to the count
 * would have to be made inside this class.
 */
#pragma once

#include <memory>

#include "platform/rx/ReactiveProperty.h"

namespace VMR::Core::Scenes::Main::NewCollection {

// The collection's stone count; nothing changes it yet.
class NewCollectionCurrenciesService {
public:
    static constexpr int START_STONE_COUNT = 5;
    Platform::ReadOnlyReactiveProperty<int> StoneCount() const { return _stoneCount->AsReadOnly(); }

private:
    std::unique_ptr<Platform::ReactiveProperty<int>> _stoneCount = std::make_unique<Platform::ReactiveProperty<int>>(START_STONE_COUNT);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection

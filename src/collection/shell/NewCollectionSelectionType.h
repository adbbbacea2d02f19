#pragma once

namespace VMR::Core::Scenes::Main::NewCollection {

// What a multi-card selection is for.
enum class NewCollectionSelectionType { Shred = 0, Merge = 1, Awaken = 2, Lock = 3 };

}  // namespace VMR::Core::Scenes::Main::NewCollection

#pragma once

#include "platform/rx/ReactiveProperty.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo::Service {

// The level index the blast information screen shows, 0 to 2.
class NewCollectionBlastInfoDataService {
public:
    // The index it already holds publishes nothing.
    void SetIndexSelected(int index) { _currentIndex.SetValue(index); }
    Platform::ReactiveProperty<int>& CurrentIndexRx() { return _currentIndex; }

private:
    Platform::ReactiveProperty<int> _currentIndex{0};
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo::Service

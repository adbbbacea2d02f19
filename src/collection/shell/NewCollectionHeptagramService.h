#pragma once

#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Core::Scenes::Main::NewCollection {

// Tells a deck branch when its element wheel has been built.
class NewCollectionHeptagramService {
public:
    Platform::Observable<Platform::Unit> InitDoneEvent() const { return _initDoneEvent.AsObservable(); }
    void OnInitIsDone() { _initDoneEvent.OnNext(Platform::Unit{}); }

private:
    Platform::Subject<Platform::Unit> _initDoneEvent;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection

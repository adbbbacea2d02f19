#pragma once

#include "duel/scene/grid/IReadOnlyArrayGrid.h"
#include "duel/scene/grid/ReactiveArrayGridEditEvent.h"
#include "duel/scene/grid/ReactiveArrayGridMoveEvent.h"
#include "duel/scene/grid/ReactiveArrayGridSwapEvent.h"
#include "platform/rx/Observable.h"

namespace VMR::Core::Scenes::Main::Play::Utils::Grid {

// A board grid as its observers see it: the reads, and every edit, move and swap as it happens. Events
// come synchronously inside the change, after both cells hold their new values.
template <class T>
class IReadOnlyReactiveArrayGrid : public virtual IReadOnlyArrayGrid<T> {
public:
    virtual Platform::Observable<ReactiveArrayGridEditEvent<T>> EditEvent() const = 0;
    virtual Platform::Observable<ReactiveArrayGridMoveEvent<T>> MoveEvent() const = 0;
    virtual Platform::Observable<ReactiveArrayGridSwapEvent<T>> SwapEvent() const = 0;
};

}  // namespace VMR::Core::Scenes::Main::Play::Utils::Grid

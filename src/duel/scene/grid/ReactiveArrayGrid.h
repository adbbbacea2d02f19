#pragma once

#include <cstdint>

#include "duel/scene/grid/ArrayGrid.h"
#include "duel/scene/grid/IReadOnlyReactiveArrayGrid.h"
#include "platform/di/Roles.h"
#include "platform/rx/Subject.h"

namespace VMR::Core::Scenes::Main::Play::Utils::Grid {

// The grid of the duel state: every write inside, move and swap is published. It compares nothing, so
// storing the same value again publishes an edit with equal values.
template <class T>
class ReactiveArrayGrid final : public ArrayGrid<T>, public IReadOnlyReactiveArrayGrid<T>, public Platform::IDisposable {
public:
    ReactiveArrayGrid(int32_t width, int32_t height) : ArrayGrid<T>(width, height) {}

    Platform::Observable<ReactiveArrayGridEditEvent<T>> EditEvent() const override { return _editEvent.AsObservable(); }
    Platform::Observable<ReactiveArrayGridMoveEvent<T>> MoveEvent() const override { return _moveEvent.AsObservable(); }
    Platform::Observable<ReactiveArrayGridSwapEvent<T>> SwapEvent() const override { return _swapEvent.AsObservable(); }

    // Ends the three streams; the owner disposes the grid with itself and edits it no more.
    void Dispose() override {
        _editEvent.Dispose();
        _moveEvent.Dispose();
        _swapEvent.Dispose();
    }

protected:
    void OnEdit(const Coordinates& position, const T& previousValue, const T& newValue) override {
        _editEvent.OnNext(ReactiveArrayGridEditEvent<T>{position, previousValue, newValue});
    }
    void OnMove(const Coordinates& from, const Coordinates& to, const T& movedValue) override {
        _moveEvent.OnNext(ReactiveArrayGridMoveEvent<T>{from, to, movedValue});
    }
    void OnSwap(const Coordinates& from, const Coordinates& to, const T& swappedFromPreviousValue,
                const T& swappedFromNewValue) override {
        _swapEvent.OnNext(ReactiveArrayGridSwapEvent<T>{from, to, swappedFromPreviousValue, swappedFromNewValue});
    }

private:
    Platform::Subject<ReactiveArrayGridEditEvent<T>> _editEvent;
    Platform::Subject<ReactiveArrayGridMoveEvent<T>> _moveEvent;
    Platform::Subject<ReactiveArrayGridSwapEvent<T>> _swapEvent;
};

}  // namespace VMR::Core::Scenes::Main::Play::Utils::Grid

#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "duel/scene/grid/Coordinates.h"
#include "duel/scene/grid/IReadOnlyArrayGrid.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Utils::Grid {

// A fixed-size grid of values addressed by board cells. It stores the values it is given (for objects,
// their references) and owns nothing else. Reads outside give the default value and writes outside are
// dropped, both silently; Move and Swap refuse with an error line. Derived grids learn of changes through
// the hooks, which run once both cells hold their new values.
template <class T>
class ArrayGrid : public virtual IReadOnlyArrayGrid<T> {
public:
    static constexpr std::string_view LOG = "ArrayGrid";

    ArrayGrid(int32_t width, int32_t height)
        : _width(std::max(width, 0)),
          _height(std::max(height, 0)),
          _grid(static_cast<size_t>(_width), std::vector<T>(static_cast<size_t>(_height))) {}
    ArrayGrid(const ArrayGrid&) = delete;
    ArrayGrid& operator=(const ArrayGrid&) = delete;

    int32_t Width() const override { return _width; }
    int32_t Height() const override { return _height; }

    const T& Item(const Coordinates& position) const override {
        if (!this->Contains(position)) return DEFAULT;
        return Cell(position);
    }

    // The hook runs on every write inside, also of an equal value and of the absent value (how a cell is
    // emptied).
    void SetItem(const Coordinates& position, T value) {
        if (!this->Contains(position)) return;
        T& cell = Cell(position);
        T previousValue = std::exchange(cell, std::move(value));
        OnEdit(position, previousValue, cell);
    }

    bool Move(const Coordinates& from, const Coordinates& to) {
        if (!this->Contains(from) || !this->Contains(to)) {
            Log::Error("Invalid coordinates for move!", LOG);
            return false;
        }
        if (this->IsEmpty(Cell(from))) {
            Log::Error("Invalid \"from\" value for move!", LOG);
            return false;
        }
        // Also refuses a move onto itself, and every move on a grid of values, where no cell is empty.
        if (!this->IsEmpty(Cell(to))) {
            Log::Error("Invalid \"to\" value for move!", LOG);
            return false;
        }
        Cell(to) = std::exchange(Cell(from), T{});
        OnMove(from, to, Cell(to));
        return true;
    }

    bool Swap(const Coordinates& from, const Coordinates& to) {
        if (!this->Contains(from) || !this->Contains(to)) {
            Log::Error("Invalid coordinates for swap!", LOG);
            return false;
        }
        if (this->IsEmpty(Cell(from))) {
            Log::Error("Invalid \"from\" value for swap!", LOG);
            return false;
        }
        if (this->IsEmpty(Cell(to))) {
            Log::Error("Invalid \"to\" value for swap!", LOG);
            return false;
        }
        if (from != to) std::swap(Cell(from), Cell(to));
        OnSwap(from, to, Cell(to), Cell(from));
        return true;
    }

    // Empties every cell without a hook: no observer hears of it.
    void Clear() {
        for (int32_t y = 0; y < _height; ++y) {
            for (int32_t x = 0; x < _width; ++x) Cell(Coordinates(x, y)) = T{};
        }
    }

protected:
    virtual void OnEdit(const Coordinates& position, const T& previousValue, const T& newValue) {
        (void)position, (void)previousValue, (void)newValue;
    }
    virtual void OnMove(const Coordinates& from, const Coordinates& to, const T& movedValue) {
        (void)from, (void)to, (void)movedValue;
    }
    virtual void OnSwap(const Coordinates& from, const Coordinates& to, const T& swappedFromPreviousValue,
                        const T& swappedFromNewValue) {
        (void)from, (void)to, (void)swappedFromPreviousValue, (void)swappedFromNewValue;
    }

private:
    using Log = ::VMR::Core::Utils::Logging::Log;

    static inline const T DEFAULT{};

    T& Cell(const Coordinates& position) {
        return _grid[static_cast<size_t>(position.X)][static_cast<size_t>(position.Y)];
    }
    const T& Cell(const Coordinates& position) const {
        return _grid[static_cast<size_t>(position.X)][static_cast<size_t>(position.Y)];
    }

    int32_t _width;
    int32_t _height;
    // Width columns of Height values: the cell (X, Y) is entry Y of column X.
    std::vector<std::vector<T>> _grid;
};

}  // namespace VMR::Core::Scenes::Main::Play::Utils::Grid

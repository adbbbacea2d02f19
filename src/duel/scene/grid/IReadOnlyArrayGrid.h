#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "duel/scene/grid/Coordinates.h"
#include "utils/logging/LogText.h"

namespace VMR::Core::Scenes::Main::Play::Utils::Grid {

// What a reader of a board grid may do: read cells, scan and print. Scans and reads allocate nothing.
// Two orders are used on purpose: lookups (GetFirstCoordinates, GetAllCoordinates) go column by column,
// X outer; walks (For, ForWithValue, ForEach, enumeration) go row by row, Y outer.
template <class T>
class IReadOnlyArrayGrid {
public:
    // Object cells (pointers, optionals, handles) are empty when absent; value cells (a position, a number)
    // are never empty.
    static constexpr bool HAS_EMPTY_CELLS =
        !std::is_arithmetic_v<T> && !std::is_enum_v<T> && requires(const T& value) { static_cast<bool>(value); };

    static bool IsEmpty(const T& value) {
        if constexpr (HAS_EMPTY_CELLS) {
            return !static_cast<bool>(value);
        } else {
            return false;
        }
    }

    virtual ~IReadOnlyArrayGrid() = default;

    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    // The cell's value, or the default value for a cell outside the grid.
    virtual const T& Item(const Coordinates& position) const = 0;

    bool Contains(const Coordinates& position) const { return position.IsValid(Width(), Height()); }

    // The predicate also sees empty cells. An absent predicate or no match: none.
    template <class Predicate>
    std::optional<Coordinates> GetFirstCoordinates(const Predicate& predicate) const {
        if (IsAbsent(predicate)) return std::nullopt;
        if constexpr (!std::is_null_pointer_v<Predicate>) {
            for (int32_t x = 0; x < Width(); ++x) {
                for (int32_t y = 0; y < Height(); ++y) {
                    const Coordinates position(x, y);
                    if (predicate(Item(position))) return position;
                }
            }
        }
        return std::nullopt;
    }

    // Absent (not empty) when the predicate is absent or matches nothing.
    template <class Predicate>
    std::optional<std::vector<Coordinates>> GetAllCoordinates(const Predicate& predicate) const {
        std::optional<std::vector<Coordinates>> matches;
        if (IsAbsent(predicate)) return matches;
        if constexpr (!std::is_null_pointer_v<Predicate>) {
            for (int32_t x = 0; x < Width(); ++x) {
                for (int32_t y = 0; y < Height(); ++y) {
                    const Coordinates position(x, y);
                    if (!predicate(Item(position))) continue;
                    if (!matches) matches.emplace();
                    matches->push_back(position);
                }
            }
        }
        return matches;
    }

    template <class Callback>
    void For(const Callback& callback) const {
        if (IsAbsent(callback)) return;
        if constexpr (!std::is_null_pointer_v<Callback>) {
            for (int32_t y = 0; y < Height(); ++y) {
                for (int32_t x = 0; x < Width(); ++x) callback(Coordinates(x, y));
            }
        }
    }

    template <class Callback>
    void ForWithValue(const Callback& callback) const {
        if (IsAbsent(callback)) return;
        if constexpr (!std::is_null_pointer_v<Callback>) {
            for (int32_t y = 0; y < Height(); ++y) {
                for (int32_t x = 0; x < Width(); ++x) {
                    const Coordinates position(x, y);
                    callback(position, Item(position));
                }
            }
        }
    }

    template <class Callback>
    void ForEach(const Callback& callback) const {
        if (IsAbsent(callback)) return;
        if constexpr (!std::is_null_pointer_v<Callback>) {
            for (int32_t y = 0; y < Height(); ++y) {
                for (int32_t x = 0; x < Width(); ++x) callback(Item(Coordinates(x, y)));
            }
        }
    }

    // One line per row, the highest row first, cells joined by " | ", "_" for an empty cell, each line
    // ending with a line feed.
    std::string ToString() const { return ToString(nullptr); }
    template <class Formatter>
    std::string ToString(const Formatter& formatter) const {
        std::string text;
        for (int32_t y = Height() - 1; y >= 0; --y) {
            for (int32_t x = 0; x < Width(); ++x) {
                if (x > 0) text += " | ";
                const T& value = Item(Coordinates(x, y));
                if (IsEmpty(value)) {
                    text += "_";
                } else if (IsAbsent(formatter)) {
                    text += ::VMR::Core::Utils::Logging::LogText(value);
                } else if constexpr (!std::is_null_pointer_v<Formatter>) {
                    text += formatter(value);
                }
            }
            text += "\n";
        }
        return text;
    }

    // The values row by row, empty cells included.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        Iterator(const IReadOnlyArrayGrid* grid, int32_t index) : _grid(grid), _index(index) {}

        reference operator*() const {
            const int32_t width = _grid->Width();
            return _grid->Item(Coordinates(_index % width, _index / width));
        }
        pointer operator->() const { return &**this; }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++_index;
            return before;
        }
        bool operator==(const Iterator& other) const { return _grid == other._grid && _index == other._index; }

    private:
        const IReadOnlyArrayGrid* _grid = nullptr;
        int32_t _index = 0;
    };

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, Width() > 0 && Height() > 0 ? Width() * Height() : 0); }

private:
    template <class F>
    static bool IsAbsent(const F& callback) {
        if constexpr (std::is_null_pointer_v<F>) {
            return true;
        } else if constexpr (requires { static_cast<bool>(callback); }) {
            return !static_cast<bool>(callback);
        } else {
            return false;
        }
    }
};

}  // namespace VMR::Core::Scenes::Main::Play::Utils::Grid

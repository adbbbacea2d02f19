#pragma once

#include <any>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace VMR::Core::Scenes::Main::Play::Utils::Grid {

// One cell of the duel board: X is the column, Y the row. It knows no board size; operations that need
// bounds take them. (0;0) is a real cell: an absent cell is an optional Coordinates, never a sentinel.
struct Coordinates {
    int32_t X = 0;
    int32_t Y = 0;

    constexpr Coordinates() = default;
    constexpr Coordinates(int32_t x, int32_t y) : X(x), Y(y) {}

    constexpr bool IsValid(int32_t xMaxExclusive, int32_t yMaxExclusive) const {
        return X >= 0 && X < xMaxExclusive && Y >= 0 && Y < yMaxExclusive;
    }
    // Shares a side: diagonals and the cell itself are not neighbours.
    bool IsANeighbor(const Coordinates& other) const;

    // In a fixed order: below, above, left, right (each only when inside the board).
    std::vector<Coordinates> GetNeighbors(int32_t width, int32_t height) const;
    // In a fixed order: (-1,-1), (-1,+1), (+1,-1), (+1,+1) (each only when inside the board).
    std::vector<Coordinates> GetDiagonals(int32_t width, int32_t height) const;

    // A quarter turn about the origin, not about the board's centre.
    constexpr Coordinates Rotate(bool isClockwise) const {
        return isClockwise ? Coordinates(Y, -X) : Coordinates(-Y, X);
    }

    constexpr bool Equals(const Coordinates& other) const { return X == other.X && Y == other.Y; }
    // False for an empty value or a value of another type.
    bool Equals(const std::any& other) const;
    constexpr int32_t GetHashCode() const { return X ^ static_cast<int32_t>(static_cast<uint32_t>(Y) << 2); }
    // "(X;Y)".
    std::string ToString() const;

    // Lexicographic: X first, then Y.
    constexpr int CompareTo(const Coordinates& other) const {
        if (X != other.X) return X < other.X ? -1 : 1;
        if (Y != other.Y) return Y < other.Y ? -1 : 1;
        return 0;
    }
    constexpr bool operator==(const Coordinates& other) const { return Equals(other); }
    constexpr std::strong_ordering operator<=>(const Coordinates& other) const {
        const int order = CompareTo(other);
        return order < 0 ? std::strong_ordering::less
                         : (order > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }

    static constexpr Coordinates Min(const Coordinates& a, const Coordinates& b) { return a < b ? a : b; }
    static constexpr Coordinates Max(const Coordinates& a, const Coordinates& b) { return a > b ? a : b; }

    // With diagonals a diagonal step counts as one.
    static int32_t Distance(const Coordinates& a, const Coordinates& b, bool allowDiagonals);

    friend constexpr Coordinates operator+(const Coordinates& a, const Coordinates& b) {
        return Coordinates(a.X + b.X, a.Y + b.Y);
    }
    friend constexpr Coordinates operator-(const Coordinates& a, const Coordinates& b) {
        return Coordinates(a.X - b.X, a.Y - b.Y);
    }
    friend constexpr Coordinates operator*(const Coordinates& c, int32_t i) { return Coordinates(c.X * i, c.Y * i); }
    // Truncates toward zero; a divisor of 0 gives the cell back instead of failing.
    friend constexpr Coordinates operator/(const Coordinates& c, int32_t i) {
        return i == 0 ? c : Coordinates(c.X / i, c.Y / i);
    }
    // Keeps each component's sign; a divisor of 0 gives the cell back instead of failing.
    friend constexpr Coordinates operator%(const Coordinates& c, int32_t i) {
        return i == 0 ? c : Coordinates(c.X % i, c.Y % i);
    }
};

}  // namespace VMR::Core::Scenes::Main::Play::Utils::Grid

template <>
struct std::hash<VMR::Core::Scenes::Main::Play::Utils::Grid::Coordinates> {
    size_t operator()(const VMR::Core::Scenes::Main::Play::Utils::Grid::Coordinates& cell) const noexcept {
        return static_cast<size_t>(static_cast<uint32_t>(cell.GetHashCode()));
    }
};

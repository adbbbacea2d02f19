/*
 * Answers questions about board cells by plain arithmetic on X and Y, with no stored state:
 * adjacency, surrounding cells, equality, text and distance.
 */
#include "duel/scene/grid/Coordinates.h"

#include <algorithm>
#include <cstdlib>

namespace VMR::Core::Scenes::Main::Play::Utils::Grid {

// Sums the column and row gaps and accepts exactly 1; widening to 64 bits first keeps far-apart
// values from overflowing the subtraction.
bool Coordinates::IsANeighbor(const Coordinates& other) const {
    return std::abs(static_cast<int64_t>(X) - other.X) + std::abs(static_cast<int64_t>(Y) - other.Y) == 1;
}

// On a 3 by 3 board, (0;0) yields (0;1) and then (1;0).
std::vector<Coordinates> Coordinates::GetNeighbors(int32_t width, int32_t height) const {
    std::vector<Coordinates> cells;
    cells.reserve(4);
    if (Y > 0) cells.emplace_back(X, Y - 1);
    if (Y < height - 1) cells.emplace_back(X, Y + 1);
    if (X > 0) cells.emplace_back(X - 1, Y);
    if (X < width - 1) cells.emplace_back(X + 1, Y);
    return cells;
}

std::vector<Coordinates> Coordinates::GetDiagonals(int32_t width, int32_t height) const {
    std::vector<Coordinates> cells;
    cells.reserve(4);
    if (X > 0 && Y > 0) cells.emplace_back(X - 1, Y - 1);
    if (X > 0 && Y < height - 1) cells.emplace_back(X - 1, Y + 1);
    if (X < width - 1 && Y > 0) cells.emplace_back(X + 1, Y - 1);
    if (X < width - 1 && Y < height - 1) cells.emplace_back(X + 1, Y + 1);
    return cells;
}

// The pointer form of any_cast gives null on a type mismatch, where the reference form would
// throw.
bool Coordinates::Equals(const std::any& other) const {
    const auto* cell = std::any_cast<Coordinates>(&other);
    return cell && Equals(*cell);
}

std::string Coordinates::ToString() const {
    return "(" + std::to_string(X) + ";" + std::to_string(Y) + ")";
}

// From (0;0) to (2;3) this gives 3 with diagonals and 5 without.
int32_t Coordinates::Distance(const Coordinates& a, const Coordinates& b, bool allowDiagonals) {
    const int32_t dx = std::abs(a.X - b.X);
    const int32_t dy = std::abs(a.Y - b.Y);
    return allowDiagonals ? std::max(dx, dy) : dx + dy;
}

}  // namespace VMR::Core::Scenes::Main::Play::Utils::Grid

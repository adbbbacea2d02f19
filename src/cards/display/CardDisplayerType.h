#pragma once

namespace VMR::Core::Services::Cards {

// The kind of a card view; it decides which sprites the card painter gathers for it.
enum class CardDisplayerType { Square = 0, Rect = 1, Card = 2, Product = 3, ThreeD = 4, NewCard = 5 };

}  // namespace VMR::Core::Services::Cards

#pragma once

#include <memory>

#include "cards/CardModel.h"

namespace VMR::Core::Services::Cards {

class CardModelUtils {
public:
    // A new model with every field of the source; the rune array, the obtention and colour lists and the
    // artwork stay shared with the source. No source gives a model with all defaults.
    static std::shared_ptr<CardModel> Clone(const std::shared_ptr<const CardModel>& source);
};

}  // namespace VMR::Core::Services::Cards

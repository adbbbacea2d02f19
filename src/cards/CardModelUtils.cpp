#include "cards/CardModelUtils.h"

namespace VMR::Core::Services::Cards {

std::shared_ptr<CardModel> CardModelUtils::Clone(const std::shared_ptr<const CardModel>& source) {
    // The copy constructor copies the shared pointers, which is exactly the sharing a clone promises.
    if (!source) return std::make_shared<CardModel>();
    return std::make_shared<CardModel>(*source);
}

}  // namespace VMR::Core::Services::Cards

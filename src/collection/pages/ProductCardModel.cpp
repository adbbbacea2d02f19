/*
 * Makes copies of a product entry independent of the original: the card is cloned instead of
 * shared, and copy assignment reuses the copy constructor.
 */
#include "collection/pages/ProductCardModel.h"

#include "cards/CardModel.h"
#include "cards/CardModelUtils.h"

namespace VMR::Core::Scenes::Main::NewCollection {

ProductCardModel::ProductCardModel(const ProductCardModel& other)
    : CardModel(other.CardModel ? Services::Cards::CardModelUtils::Clone(other.CardModel) : nullptr),
      CanClaimGold(other.CanClaimGold),
      CanAwaken(other.CanAwaken),
      CanMerge(other.CanMerge),
      InShop(other.InShop),
      MergeData(other.MergeData),
      ReagentIans(other.ReagentIans),
      WhereToObtain(other.WhereToObtain) {}

ProductCardModel& ProductCardModel::operator=(const ProductCardModel& other) {
    // The temporary selects the move assignment, so this does not call itself, and a clone that
    // throws leaves the target unchanged.
    if (this != &other) *this = ProductCardModel(other);
    return *this;
}

ProductCardModel::~ProductCardModel() = default;

}  // namespace VMR::Core::Scenes::Main::NewCollection

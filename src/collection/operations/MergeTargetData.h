#pragma once

#include <memory>

namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Scenes::Main::NewCollection::Merge::Logic {

// What an opening of the merge screen asks for: the design to obtain and which variant of it.
struct MergeTargetData {
    MergeTargetData(std::shared_ptr<Services::Cards::CardModel> cardModel, bool isEternal, bool isFoil)
        : CardModel(std::move(cardModel)), IsEternal(isEternal), IsFoil(isFoil) {}

    std::shared_ptr<Services::Cards::CardModel> CardModel;
    bool IsEternal = false;
    bool IsFoil = false;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::Logic

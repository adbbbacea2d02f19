#pragma once

#include <optional>
#include <string>

#include "cards/models/SetDataModel.h"
#include "collection/shell/NewCollectionSelectionType.h"

namespace VMR::Core::Scenes::Main::NewCollection {

// The context of one multi-card selection, filled by the flow that opens it.
struct NewCollectionCardsSelectionModel {
    NewCollectionSelectionType SelectionType = NewCollectionSelectionType::Shred;
    // Absent: no limit.
    std::optional<int> MaxSelectionCount;
    std::optional<Services::Cards::SetDataModel> SetData;
    std::optional<std::string> CardIAN;
    bool IsFoil = false;
    bool IsEternal = false;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection

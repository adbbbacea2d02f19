#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utils/json/Json.h"

namespace VMR::Core::Services::Addressables {

// The content labels in download order and the number of cards in the content ("data/AddressablesLibrary.json").
struct AddressablesLibrary {
    static constexpr std::string_view LOG = "AddressablesLibrary";

    std::vector<std::string> Labels;
    int CardsCount = 0;

    // The content build's setters. No list is logged and changes nothing; a first label reading
    // "default" in any letter case is dropped.
    void SetLabels(const std::optional<std::vector<std::string>>& labels);
    void SetCardsCount(int count) { CardsCount = count; }

    static const Utils::Json::RecordTable<AddressablesLibrary>& JsonTable();
};

}  // namespace VMR::Core::Services::Addressables

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utils/json/Json.h"

namespace VMR::Core::Services::Addressables {

// The content labels in download order and the counts of the content that the card extras preload
// ("data/AddressablesLibrary.json"). Every label of "all" is in the list, so that the start-up's size and
// its label walk cover the same bundles.
struct AddressablesLibrary {
    static constexpr std::string_view LOG = "AddressablesLibrary";

    std::vector<std::string> Labels;
    // The cards, one small artwork each.
    int CardsCount = 0;
    // The card-body sprites the card extras file and count (the group's other sprites are not counted).
    int CardBodyCount = 0;

    // The content build's setters. No list is logged and changes nothing; a first label reading
    // "default" in any letter case is dropped.
    void SetLabels(const std::optional<std::vector<std::string>>& labels);
    void SetCardsCount(int count) { CardsCount = count; }

    static const Utils::Json::RecordTable<AddressablesLibrary>& JsonTable();
};

}  // namespace VMR::Core::Services::Addressables

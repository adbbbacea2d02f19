/*
 * Filters the label list before storing it and maps the record's three fields to their JSON names.
 */
#include "assets/AddressablesLibrary.h"

#include <algorithm>
#include <cctype>

#include "utils/logging/Log.h"

namespace VMR::Core::Services::Addressables {

void AddressablesLibrary::SetLabels(const std::optional<std::vector<std::string>>& labels) {
    if (!labels) {
        Utils::Logging::Log::Error("Given labels list is null.", LOG);
        return;
    }
    // Works on a copy, so the caller's list stays intact. Only the front entry is tested:
    // "Default", "default", "cards" becomes "default", "cards". An empty list is stored as it is.
    std::vector<std::string> kept = *labels;
    if (!kept.empty()) {
        std::string first = kept.front();
        std::transform(first.begin(), first.end(), first.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (first == "default") kept.erase(kept.begin());
    }
    Labels = std::move(kept);
}

// The table is built on the first call and shared by later ones.
const Utils::Json::RecordTable<AddressablesLibrary>& AddressablesLibrary::JsonTable() {
    static const Utils::Json::RecordTable<AddressablesLibrary> table{Utils::Json::Rules::Helper, {
        Utils::Json::Field<&AddressablesLibrary::Labels>("Labels"),
        Utils::Json::Field<&AddressablesLibrary::CardsCount>("CardsCount"),
        Utils::Json::Field<&AddressablesLibrary::CardBodyCount>("CardBodyCount"),
    }};
    return table;
}

}  // namespace VMR::Core::Services::Addressables

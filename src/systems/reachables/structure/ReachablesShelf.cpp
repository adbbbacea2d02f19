/*
 * Keeps one media type's variants as a list in order of preference, and their sample files in a
 * map by discriminant. The two are filled independently: AddManifest does not ask for a sample,
 * and AddSample does not ask for a listed discriminant.
 */
#include "systems/reachables/structure/ReachablesShelf.h"

#include <algorithm>

#include "contracts/helpers/StringUtils.h"

namespace VMR::Core::Systems::Reachables::Structure {

namespace Json = Core::Utils::Json;
using Core::Utils::StringUtils;

const Json::RecordTable<ReachablesShelf>& ReachablesShelf::JsonTable() {
    static const Json::RecordTable<ReachablesShelf> table{Json::Rules::Media, {
        Json::Field<&ReachablesShelf::Checksum>("Checksum"),
        Json::Field<&ReachablesShelf::Manifests>("Manifests"),
        Json::Field<&ReachablesShelf::Samples>("Samples"),
    }};
    return table;
}

void ReachablesShelf::AddManifest(const std::string& discriminant) {
    if (StringUtils::IsBlank(discriminant)) return;
    // A repeat keeps its first place, since the order is the preference: adding "a", "b", "a"
    // leaves "a", "b".
    if (std::find(Manifests.begin(), Manifests.end(), discriminant) != Manifests.end()) return;
    Manifests.push_back(discriminant);
}

void ReachablesShelf::AddSample(const std::string& discriminant, ReachablePtr sample) {
    if (StringUtils::IsBlank(discriminant) || !sample) return;
    // Unlike a repeated manifest, a repeated sample replaces the earlier one.
    Samples[discriminant] = std::move(sample);
}

ReachablePtr ReachablesShelf::GetSample(const std::string& discriminant) const {
    const auto it = Samples.find(discriminant);
    return it == Samples.end() ? nullptr : it->second;
}

}  // namespace VMR::Core::Systems::Reachables::Structure

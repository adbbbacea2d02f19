#pragma once

#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Transition::CollectionProgress {

// The editor values of the collection progress overlay ("data/CollectionProgressParameters.json"): the
// page slide and the pause after it, in seconds of the game clock, and the colours of incomplete counts.
struct CollectionProgressParameters {
    static constexpr std::string_view RECORD = "CollectionProgressParameters";
    static constexpr std::string_view FILE = "CollectionProgressParameters.json";

    double AnimationDuration = 1.5;
    double DelayBetweenAnimations = 2.0;
    // RGBA channels between 0 and 1.
    std::vector<float> WhiteColor{1, 1, 1, 1};
    std::vector<float> GreenColor{1, 1, 1, 1};

    Platform::Color White() const { return ToColor(WhiteColor); }
    Platform::Color Green() const { return ToColor(GreenColor); }
    static Platform::Color ToColor(const std::vector<float>& channels);

    // The record under the read-only data folder; the defaults above, after one error line naming the file,
    // when it is missing or invalid or a duration is negative.
    static CollectionProgressParameters LoadOrDefault();

    static const Utils::Json::RecordTable<CollectionProgressParameters>& JsonTable();
};

}  // namespace VMR::Core::Scenes::Transition::CollectionProgress

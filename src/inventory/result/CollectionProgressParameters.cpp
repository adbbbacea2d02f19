/*
 * Reads the overlay's timings and colours from a JSON record and checks them as a whole: one bad
 * value discards the entire record in favour of the defaults, so file values and defaults are
 * never mixed.
 */
#include "inventory/result/CollectionProgressParameters.h"

#include <filesystem>

#include "platform/app/Application.h"
#include "utils/RecordFile.h"

namespace VMR::Core::Scenes::Transition::CollectionProgress {

namespace Json = Utils::Json;

const Json::RecordTable<CollectionProgressParameters>& CollectionProgressParameters::JsonTable() {
    static const Json::RecordTable<CollectionProgressParameters> table{{
        Json::Field<&CollectionProgressParameters::AnimationDuration>("AnimationDuration").Required(),
        Json::Field<&CollectionProgressParameters::DelayBetweenAnimations>("DelayBetweenAnimations").Required(),
        Json::Field<&CollectionProgressParameters::WhiteColor>("WhiteColor").Required(),
        Json::Field<&CollectionProgressParameters::GreenColor>("GreenColor").Required(),
    }};
    return table;
}

Platform::Color CollectionProgressParameters::ToColor(const std::vector<float>& channels) {
    // A channel that is absent counts as 1, so {0.2, 0.8, 0.4} becomes an opaque colour with alpha
    // 1.
    auto at = [&channels](size_t index) { return index < channels.size() ? channels[index] : 1.0f; };
    return {at(0), at(1), at(2), at(3)};
}

CollectionProgressParameters CollectionProgressParameters::LoadOrDefault() {
    const std::string path = (std::filesystem::path(Platform::Application::ReadOnlyDataPath()) / FILE).string();
    auto record = Utils::RecordFile::Read<CollectionProgressParameters>(path, RECORD);
    if (!record) return {};
    // Three channels are enough, since alpha may be left out.
    const bool colours = record->WhiteColor.size() >= 3 && record->GreenColor.size() >= 3;
    // Written as a negated comparison so that NaN, for which every ordering test is false, is
    // rejected along with negative durations.
    if (!(record->AnimationDuration >= 0.0) || !(record->DelayBetweenAnimations >= 0.0) || !colours) {
        Utils::RecordFile::ReportInvalid(path, RECORD, "a duration is negative or a colour lacks channels");
        return {};
    }
    return *record;
}

}  // namespace VMR::Core::Scenes::Transition::CollectionProgress

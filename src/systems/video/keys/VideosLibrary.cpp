/*
 * Builds card video keys from a pattern and suffixes read from a JSON record. Load refuses a
 * record whose pattern is empty, since every key would then be empty too; the suffixes are not
 * checked here.
 */
#include "systems/video/keys/VideosLibrary.h"

#include <array>

#include "utils/RecordFile.h"

namespace VMR::Core::Services::Video {

namespace {

// Fills {0}, {1} and {2}; any other brace text is kept as written.
std::string FillPattern(std::string_view format, const std::array<std::string, 3>& values) {
    // A single pass over the pattern, so braces inside an inserted value are not expanded again.
    // "{0}_{1}{2}" with "abc", "2" and "_full" gives "abc_2_full".
    std::string filled;
    filled.reserve(format.size() + 32);
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' &&
            format[i + 1] <= '2') {
            filled += values[static_cast<size_t>(format[i + 1] - '0')];
            // Together with the loop's own increment this skips the three characters of the
            // placeholder.
            i += 2;
        } else {
            filled += format[i];
        }
    }
    return filled;
}

}  // namespace

const Utils::Json::RecordTable<VideosLibrary>& VideosLibrary::JsonTable() {
    // Built once, on the first call, and shared by reference afterwards.
    static const Utils::Json::RecordTable<VideosLibrary> table{Utils::Json::Rules::Helper, {
        Utils::Json::Field<&VideosLibrary::CardKeyFormat>("CardKeyFormat"),
        Utils::Json::Field<&VideosLibrary::CardAnimationSmallSuffix>("CardAnimationSmallSuffix"),
        Utils::Json::Field<&VideosLibrary::CardAnimationFullSuffix>("CardAnimationFullSuffix"),
    }};
    return table;
}

std::string VideosLibrary::GetCardVideoKey(std::string_view cardIan, int animationLevel, bool isFull) const {
    return FillPattern(CardKeyFormat, {std::string(cardIan), std::to_string(animationLevel),
                                       isFull ? CardAnimationFullSuffix : CardAnimationSmallSuffix});
}

std::optional<VideosLibrary> VideosLibrary::Load(const std::string& path) {
    auto library = Utils::RecordFile::Read<VideosLibrary>(path, LOG);
    // The read may already have failed, so the record is tested before its field.
    if (library && library->CardKeyFormat.empty()) {
        Utils::RecordFile::ReportInvalid(path, LOG, "CardKeyFormat is missing");
        return std::nullopt;
    }
    return library;
}

}  // namespace VMR::Core::Services::Video

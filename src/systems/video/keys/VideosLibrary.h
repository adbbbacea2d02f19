#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "utils/json/Json.h"

namespace VMR::Core::Services::Video {

// The pattern of card artwork video keys, authored beside the build ("data/VideosLibrary.json"):
// {0} the card's identifier, {1} the animation level, {2} the variant suffix.
class VideosLibrary {
public:
    static constexpr std::string_view LOG = "VideosLibrary";
    static constexpr std::string_view FILE_NAME = "VideosLibrary.json";

    std::string CardKeyFormat;
    std::string CardAnimationSmallSuffix;
    std::string CardAnimationFullSuffix;

    // The key as the pattern gives it, without any check.
    std::string GetCardVideoKey(std::string_view cardIan, int animationLevel, bool isFull) const;

    // The record in the file; absent, with one error line naming the file, when it is missing or invalid.
    static std::optional<VideosLibrary> Load(const std::string& path);
    static const Utils::Json::RecordTable<VideosLibrary>& JsonTable();
};

}  // namespace VMR::Core::Services::Video

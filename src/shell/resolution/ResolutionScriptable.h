#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Localization {
class LocalizationService;
}

namespace VMR::Core::Services::Resolution {

// A width and height (or the two terms of a ratio) as the record file writes them.
struct ResolutionVector {
    float x = 0.0f;
    float y = 0.0f;

    Platform::Vector2 ToVector() const { return {x, y}; }
    static const Utils::Json::RecordTable<ResolutionVector>& JsonTable();
};

struct ScreenRatioBindings {
    ResolutionVector Ratio;
    std::vector<ResolutionVector> Resolutions;

    static const Utils::Json::RecordTable<ScreenRatioBindings>& JsonTable();
};

// The screen choices of the settings overlay's video section: display modes, aspect ratios with their
// resolutions, and the default selection. Choices are compared as formatted texts.
struct ResolutionScriptable {
    static constexpr const char* FILE_NAME = "ResolutionScriptable.json";

    int DefaultDisplayModeIndex = 0;
    int DefaultRatioIndex = 0;
    int DefaultResolutionIndex = 0;
    std::vector<ScreenRatioBindings> Ratios;

    static const Utils::Json::RecordTable<ResolutionScriptable>& JsonTable();
    // Absent, with one error line naming the file, when it is missing, invalid or its defaults point
    // outside its lists.
    static std::optional<ResolutionScriptable> Load(const std::string& path);

    std::string GetDisplayMode(int index) const;
    int GetDisplayModeIndex(const std::string& text) const;
    std::string GetRatio(int index) const;
    int GetRatioIndex(const std::string& text) const;
    std::string GetResolution(int ratioIndex, int resolutionIndex) const;
    int GetResolutionIndex(int ratioIndex, const std::string& text) const;

    static std::string FormatRatio(Platform::Vector2 vector);
    static std::string FormatResolution(Platform::Vector2 vector);

    std::vector<std::string> DisplayModesAsAstring(const Localization::LocalizationService& localization) const;
    std::vector<std::string> RatiosAsString() const;
    std::vector<std::string> ResolutionsAsString(int ratioIndex) const;
};

}  // namespace VMR::Core::Services::Resolution

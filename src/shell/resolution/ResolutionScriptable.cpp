/*
 * Loads the table of screen choices and translates between the indices that select a choice and
 * the texts that name it. Load accepts a record only if its defaults point into its lists. A
 * lookup by index answers an empty text and a lookup by text answers -1 when nothing fits. Ratios
 * and resolutions are matched by formatting each entry with the same function that fills the
 * lists, so a text taken from a list finds its entry again.
 */
#include "shell/resolution/ResolutionScriptable.h"

#include <charconv>

#include "contracts/helpers/StringUtils.h"
#include "shell/localization/LocalizationService.h"
#include "shell/resolution/ScreenDisplayMode.h"
#include "utils/JSON.h"
#include "utils/NumberText.h"
#include "utils/RecordFile.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Resolution {

namespace {

constexpr std::string_view LOG = "ResolutionScriptable";
// The order has to equal the enumeration's values: GetDisplayMode uses the index as a position
// here, while GetDisplayModeIndex returns the enumeration value.
constexpr ScreenDisplayMode MODES[] = {ScreenDisplayMode::Fullscreen, ScreenDisplayMode::Borderless,
                                       ScreenDisplayMode::Windowed};

// An empty list has no valid index, so even 0 is refused for size 0.
bool InRange(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

}  // namespace

const Utils::Json::RecordTable<ResolutionVector>& ResolutionVector::JsonTable() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The quoted names are the keys of the file and have to match it.
    static const Utils::Json::RecordTable<ResolutionVector> table{Utils::Json::Rules::Helper, {
        Utils::Json::Field<&ResolutionVector::x>("x"),
        Utils::Json::Field<&ResolutionVector::y>("y"),
    }};
    return table;
}

const Utils::Json::RecordTable<ScreenRatioBindings>& ScreenRatioBindings::JsonTable() {
    static const Utils::Json::RecordTable<ScreenRatioBindings> table{Utils::Json::Rules::Helper, {
        Utils::Json::Field<&ScreenRatioBindings::Ratio>("Ratio"),
        Utils::Json::Field<&ScreenRatioBindings::Resolutions>("Resolutions"),
    }};
    return table;
}

const Utils::Json::RecordTable<ResolutionScriptable>& ResolutionScriptable::JsonTable() {
    static const Utils::Json::RecordTable<ResolutionScriptable> table{Utils::Json::Rules::Helper, {
        Utils::Json::Field<&ResolutionScriptable::DefaultDisplayModeIndex>("DefaultDisplayModeIndex"),
        Utils::Json::Field<&ResolutionScriptable::DefaultRatioIndex>("DefaultRatioIndex"),
        Utils::Json::Field<&ResolutionScriptable::DefaultResolutionIndex>("DefaultResolutionIndex"),
        Utils::Json::Field<&ResolutionScriptable::Ratios>("Ratios"),
    }};
    return table;
}

std::optional<ResolutionScriptable> ResolutionScriptable::Load(const std::string& path) {
    auto loaded = Utils::RecordFile::Read<ResolutionScriptable>(path, LOG);
    if (!loaded) return std::nullopt;
    ResolutionScriptable& record = *loaded;
    // The order of the tests matters: the ratio index is checked before it is used to reach that
    // ratio's resolutions. With no ratios at all the second test fails for the default 0, and the
    // third is not evaluated. Only the default ratio needs a resolution; the others may have empty
    // lists.
    const bool valid = InRange(record.DefaultDisplayModeIndex, std::size(MODES)) &&
                       InRange(record.DefaultRatioIndex, record.Ratios.size()) &&
                       InRange(record.DefaultResolutionIndex,
                               record.Ratios[static_cast<size_t>(record.DefaultRatioIndex)].Resolutions.size());
    if (!valid) {
        Utils::Logging::Log::Error("The defaults of " + path + " point outside its lists", LOG);
        return std::nullopt;
    }
    return loaded;
}

std::string ResolutionScriptable::GetDisplayMode(int index) const {
    if (!InRange(index, std::size(MODES))) return {};
    return std::string(Utils::Json::EnumToName(MODES[index]));
}

// Case is ignored, so "windowed" and "Windowed" both give 2. It expects the enumeration's name,
// not the localized text from DisplayModesAsAstring.
int ResolutionScriptable::GetDisplayModeIndex(const std::string& text) const {
    const std::string wanted = Utils::StringUtils::ToLowerInvariant(text);
    for (const ScreenDisplayMode mode : MODES)
        if (Utils::StringUtils::ToLowerInvariant(Utils::Json::EnumToName(mode)) == wanted) return static_cast<int>(mode);
    return -1;
}

std::string ResolutionScriptable::GetRatio(int index) const {
    if (!InRange(index, Ratios.size())) return {};
    return FormatRatio(Ratios[static_cast<size_t>(index)].Ratio.ToVector());
}

// The text has to match exactly, so "16 : 9" does not find "16:9". If two entries format alike,
// the first one wins.
int ResolutionScriptable::GetRatioIndex(const std::string& text) const {
    for (size_t i = 0; i < Ratios.size(); ++i)
        if (FormatRatio(Ratios[i].Ratio.ToVector()) == text) return static_cast<int>(i);
    return -1;
}

// The resolution index counts within the list of its ratio, so the same number can mean another
// size under another ratio. Both indices are checked, since Load looks only at the defaults.
std::string ResolutionScriptable::GetResolution(int ratioIndex, int resolutionIndex) const {
    if (!InRange(ratioIndex, Ratios.size())) return {};
    const auto& resolutions = Ratios[static_cast<size_t>(ratioIndex)].Resolutions;
    if (!InRange(resolutionIndex, resolutions.size())) return {};
    return FormatResolution(resolutions[static_cast<size_t>(resolutionIndex)].ToVector());
}

// Searches the given ratio only; a size listed under another ratio gives -1.
int ResolutionScriptable::GetResolutionIndex(int ratioIndex, const std::string& text) const {
    if (!InRange(ratioIndex, Ratios.size())) return -1;
    const auto& resolutions = Ratios[static_cast<size_t>(ratioIndex)].Resolutions;
    for (size_t i = 0; i < resolutions.size(); ++i)
        if (FormatResolution(resolutions[i].ToVector()) == text) return static_cast<int>(i);
    return -1;
}

// The separators here and in FormatResolution are the ones ResolutionService uses, so its TryParse
// splits these texts at the right place.
std::string ResolutionScriptable::FormatRatio(Platform::Vector2 vector) { return Utils::ShortestText(vector.x) + ":" + Utils::ShortestText(vector.y); }

std::string ResolutionScriptable::FormatResolution(Platform::Vector2 vector) {
    return Utils::ShortestText(vector.x) + "x" + Utils::ShortestText(vector.y);
}

// Each mode's lowercase name completes the key, as in "settings/display-mode/borderless". The
// texts keep the order of MODES, so a position in the result is a display mode index.
std::vector<std::string> ResolutionScriptable::DisplayModesAsAstring(const Localization::LocalizationService& localization) const {
    std::vector<std::string> texts;
    for (const ScreenDisplayMode mode : MODES)
        texts.push_back(localization.Get("settings/display-mode/" + Utils::StringUtils::ToLowerInvariant(Utils::Json::EnumToName(mode))));
    return texts;
}

// One text per ratio in stored order, so a position in the result works as an index for GetRatio
// and GetResolution.
std::vector<std::string> ResolutionScriptable::RatiosAsString() const {
    std::vector<std::string> texts;
    for (const auto& ratio : Ratios) texts.push_back(FormatRatio(ratio.Ratio.ToVector()));
    return texts;
}

std::vector<std::string> ResolutionScriptable::ResolutionsAsString(int ratioIndex) const {
    std::vector<std::string> texts;
    // An unknown ratio gives an empty list, the same answer as a ratio without resolutions.
    if (!InRange(ratioIndex, Ratios.size())) return texts;
    for (const auto& resolution : Ratios[static_cast<size_t>(ratioIndex)].Resolutions)
        texts.push_back(FormatResolution(resolution.ToVector()));
    return texts;
}

}  // namespace VMR::Core::Services::Resolution

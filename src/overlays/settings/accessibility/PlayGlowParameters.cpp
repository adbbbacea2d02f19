/*
 * Loads the glow colours from a JSON file and mixes them for a filter and a severity. Load reads
 * the file into plain records of float lists, then ReadSet and ReadColor check the channel counts
 * and fill the real colours, so a failure gives no partly filled result. The getters pick a
 * filter's set with GetColor and blend from the Default set towards it. GetColors does the same
 * with the mode and severity taken from the stored device settings.
 */
#include "overlays/settings/accessibility/PlayGlowParameters.h"

#include <algorithm>
#include <vector>

#include "shell/persistance/PersistanceService.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

namespace {

namespace Json = Core::Utils::Json;
using Platform::Color;

// One colour set as it stands in the file. The colours stay lists of floats here so that ReadColor
// can see how many channels were written.
struct GlowColorsRecord {
    std::vector<float> PlayerBaseColor;
    std::vector<float> PlayerHighlightColor;
    std::vector<float> OpponentBaseColor;
    std::vector<float> OpponentHighlightColor;

    // The table is a function-local static, built at the first call and shared by later ones.
    static const Json::RecordTable<GlowColorsRecord>& JsonTable() {
        static const Json::RecordTable<GlowColorsRecord> table{Json::Rules::Media, {
            Json::Field<&GlowColorsRecord::PlayerBaseColor>("PlayerBaseColor"),
            Json::Field<&GlowColorsRecord::PlayerHighlightColor>("PlayerHighlightColor"),
            Json::Field<&GlowColorsRecord::OpponentBaseColor>("OpponentBaseColor"),
            Json::Field<&GlowColorsRecord::OpponentHighlightColor>("OpponentHighlightColor"),
        }};
        return table;
    }
};

// The whole file: the normal set and one per filter. These keys differ from the ColorblindMode
// names (Deuteranope here, Deuteranopic there), so GetColor has to map one to the other.
struct GlowRecord {
    GlowColorsRecord Default;
    GlowColorsRecord Deuteranope;
    GlowColorsRecord Protanope;
    GlowColorsRecord Tritanope;
    GlowColorsRecord Monochromatic;

    static const Json::RecordTable<GlowRecord>& JsonTable() {
        static const Json::RecordTable<GlowRecord> table{Json::Rules::Media, {
            Json::Field<&GlowRecord::Default>("Default"),
            Json::Field<&GlowRecord::Deuteranope>("Deuteranope"),
            Json::Field<&GlowRecord::Protanope>("Protanope"),
            Json::Field<&GlowRecord::Tritanope>("Tritanope"),
            Json::Field<&GlowRecord::Monochromatic>("Monochromatic"),
        }};
        return table;
    }
};

// Three or four channels (alpha 1 when absent); anything else is refused.
bool ReadColor(const std::string& path, const std::string& field, const std::vector<float>& channels, Color& out) {
    // An empty list is refused here too, before any channel is indexed. On refusal `out` keeps its
    // old value.
    if (channels.size() != 3 && channels.size() != 4) {
        Core::Utils::RecordFile::ReportInvalid(path, PlayGlowParameters::LOG, field + " needs 3 or 4 channels");
        return false;
    }
    // For example [0.2, 0.4, 1] becomes (0.2, 0.4, 1, 1), while a fourth number is taken as the
    // alpha.
    out = Color(channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f);
    return true;
}

// The chain stops at the first bad colour, so one error line is reported, with a field name such
// as "Tritanope.PlayerBaseColor".
bool ReadSet(const std::string& path, const std::string& name, const GlowColorsRecord& record, GlowColors& out) {
    return ReadColor(path, name + ".PlayerBaseColor", record.PlayerBaseColor, out.PlayerBaseColor) &&
           ReadColor(path, name + ".PlayerHighlightColor", record.PlayerHighlightColor, out.PlayerHighlightColor) &&
           ReadColor(path, name + ".OpponentBaseColor", record.OpponentBaseColor, out.OpponentBaseColor) &&
           ReadColor(path, name + ".OpponentHighlightColor", record.OpponentHighlightColor, out.OpponentHighlightColor);
}

Color Blend(Color from, Color to, float severity) {
    // A severity that is not a number counts as none.
    const float t = severity > 0.0f ? std::min(severity, 1.0f) : 0.0f;
    // With red 0.2 in `from` and 0.8 in `to`, a severity of 0.5 gives 0.2 + 0.6 * 0.5 = 0.5. A
    // severity of 3 is cut to 1 and gives 0.8; -1 gives 0.2.
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace

std::optional<PlayGlowParameters> PlayGlowParameters::Load(const std::string& path) {
    auto record = Core::Utils::RecordFile::Read<GlowRecord>(path, LOG);
    if (!record) return std::nullopt;
    PlayGlowParameters parameters;
    // The sets are checked in turn, and the first failure skips the rest and discards what was
    // read so far.
    if (!ReadSet(path, "Default", record->Default, parameters.Default) ||
        !ReadSet(path, "Deuteranope", record->Deuteranope, parameters.Deuteranope) ||
        !ReadSet(path, "Protanope", record->Protanope, parameters.Protanope) ||
        !ReadSet(path, "Tritanope", record->Tritanope, parameters.Tritanope) ||
        !ReadSet(path, "Monochromatic", record->Monochromatic, parameters.Monochromatic))
        return std::nullopt;
    return parameters;
}

// The reference points into this object, so it must not be kept longer than the parameters. None
// has no case of its own and takes the default branch.
const GlowColors& PlayGlowParameters::GetColor(ColorblindMode mode) const {
    switch (mode) {
        case ColorblindMode::Deuteranopic:
            return Deuteranope;
        case ColorblindMode::Protanopic:
            return Protanope;
        case ColorblindMode::Tritanopic:
            return Tritanope;
        case ColorblindMode::Monochromatic:
            return Monochromatic;
        default:
            return Default;
    }
}

// With mode None both ends of the blend are the Default set, so the severity has no effect.
Color PlayGlowParameters::GetBaseColor(bool isPlayer, ColorblindMode mode, float severity) const {
    const GlowColors& filtered = GetColor(mode);
    return isPlayer ? Blend(Default.PlayerBaseColor, filtered.PlayerBaseColor, severity)
                    : Blend(Default.OpponentBaseColor, filtered.OpponentBaseColor, severity);
}

Color PlayGlowParameters::GetHightlightColor(bool isPlayer, ColorblindMode mode, float severity) const {
    const GlowColors& filtered = GetColor(mode);
    return isPlayer ? Blend(Default.PlayerHighlightColor, filtered.PlayerHighlightColor, severity)
                    : Blend(Default.OpponentHighlightColor, filtered.OpponentHighlightColor, severity);
}

std::pair<Color, Color> PlayGlowParameters::GetColors(bool isPlayer, const Services::Persistance::PersistanceService& persistance) const {
    using DeviceSettings = Services::Persistance::PersistanceService::DeviceSettings;
    // The fallbacks, no filter and full severity, are the same as in
    // SettingsAccessibilityManager::Initialize, so the preview and this call agree when nothing is
    // stored.
    const auto mode = persistance.GetEnum(DeviceSettings::ColorblindMode, ColorblindMode::None);
    const float severity = persistance.GetFloat(DeviceSettings::ColorblindSeverity, 1.0f);
    return {GetBaseColor(isPlayer, mode, severity), GetHightlightColor(isPlayer, mode, severity)};
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters

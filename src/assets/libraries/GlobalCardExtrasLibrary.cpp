#include "assets/libraries/GlobalCardExtrasLibrary.h"

#include <algorithm>

#include "assets/libraries/EditorAssets.h"
#include "contracts/helpers/StringUtils.h"
#include "utils/CompositeFormat.h"
#include "utils/RecordFile.h"

namespace VMR::Core::Services::Addressables {

namespace {

using Utils::StringUtils;
using L = GlobalCardExtrasLibrary;

// The formats as the record names them, with the number of values each is filled with.
struct FormatField {
    std::string_view Name;
    std::string L::*Member;
    int Values;
};
const FormatField FORMATS[] = {
    {"SmallCardAtlasFormat", &L::_smallCardAtlasFormat, 1},
    {"FullCardAtlasFormat", &L::_fullCardAtlasFormat, 1},
    {"BorderFormat", &L::_borderFormat, 3},
    {"BorderSquareFormat", &L::_borderSquareFormat, 1},
    {"BorderRectFormat", &L::_borderRectFormat, 1},
    {"TraitIconFormat", &L::_traitIconFormat, 1},
    {"ElementIconFormat", &L::_elementIconFormat, 1},
    {"FactionIconFormat", &L::_factionIconFormat, 1},
    {"GradeFormat", &L::_gradeFormat, 2},
    {"RarityFormat", &L::_rarityFormat, 1},
    {"AdvancementFormat", &L::_advancementFormat, 1},
    {"AnimationLevelFormat", &L::_animationLevelFormat, 1},
    {"RoundRarityFormat", &L::_roundRarityFormat, 1},
    {"CardFrameRarityFormat", &L::_cardFrameRarityFormat, 1},
    {"PowerBackgroundRarityFormat", &L::_powerBackgroundRarityFormat, 1},
    {"RoundAdvancementFormat", &L::_roundAdvancementFormat, 1},
    {"IconGradeFormat", &L::_iconGradeFormat, 2},
};

}  // namespace

std::optional<GlobalCardExtrasLibrary> GlobalCardExtrasLibrary::Load(const std::string& path, const EditorAssets& assets) {
    auto json = Utils::RecordFile::ReadObject(path, LOG);
    if (!json) return std::nullopt;
    const auto& object = json->as_object();
    GlobalCardExtrasLibrary library;
    const auto text = [&](std::string_view name, std::string& out) {
        const auto* value = object.if_contains(name);
        if (!value || !value->is_string()) {
            Utils::RecordFile::ReportInvalid(path, LOG, std::string(name) + " must be a text");
            return false;
        }
        out = std::string(value->as_string());
        return true;
    };
    for (const FormatField& field : FORMATS) {
        std::string& format = library.*field.Member;
        if (!text(field.Name, format)) return std::nullopt;
        // A format that cannot be filled would give every key as nothing.
        if (!Utils::CompositeFormat::Format(format, std::vector<std::string>(static_cast<size_t>(field.Values), "x"))) {
            Utils::RecordFile::ReportInvalid(path, LOG, std::string(field.Name) + " is no format of " + std::to_string(field.Values) + " values");
            return std::nullopt;
        }
    }
    std::string mask;
    if (!text("LeaderIconKey", library._leaderIconKey) || !text("FieldBorderMaskKey", library._fieldBorderMaskKey) ||
        !text("DefaultBorderMask", mask))
        return std::nullopt;
    if (const auto* wait = object.if_contains("MediaCacheWaitSeconds")) {
        if (!wait->is_number() || wait->to_number<double>() < 0) {
            Utils::RecordFile::ReportInvalid(path, LOG, "MediaCacheWaitSeconds must be a number of seconds");
            return std::nullopt;
        }
        library._mediaCacheWaitSeconds = wait->to_number<double>();
    }
    if (!assets.Resolve(path, mask, library._defaultBorderMask)) return std::nullopt;
    return library;
}

std::string GlobalCardExtrasLibrary::Format(std::string_view format, std::string_view value) {
    std::string result = Utils::CompositeFormat::Format(format, {StringUtils::ToLowerInvariant(value)}).value_or(std::string());
    result.erase(std::remove(result.begin(), result.end(), '_'), result.end());
    return result;
}

std::string GlobalCardExtrasLibrary::Format(std::string_view format, const std::vector<std::string>& values) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const std::string& value : values) texts.push_back(StringUtils::SanitizeEnum(value));
    return Utils::CompositeFormat::Format(format, texts).value_or(std::string());
}

std::string GlobalCardExtrasLibrary::GetBorderKey(std::optional<DTO::TcgCommon::CardRarity> rarity, int season,
                                                  DTO::TcgCommon::CardAdvancement advancement) const {
    using DTO::TcgCommon::CardAdvancement;
    if (advancement == CardAdvancement::COMBO) advancement = CardAdvancement::ALTERNATIVE;
    return Format(_borderFormat, {rarity ? Text(*rarity) : std::string("opponent"), Text(season), Text(advancement)});
}

}  // namespace VMR::Core::Services::Addressables

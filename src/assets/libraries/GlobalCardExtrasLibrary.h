/*
 * Builds the string keys for card borders, icons and artworks by filling stored format strings
 * with a card's traits. Enum arguments pass through Text, which gives the enumerator's name, and
 * then through one of the two Format overloads. The single-value overload strips the underscores
 * from the finished key, while the list overload keeps those of the format, so swapping one for
 * the other changes the key. The formatting getters compute their key anew on each call from the
 * fields, so a changed format shows in the next key asked for.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/render/Texture.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Addressables {

class EditorAssets;

// The key formats under which the remote content holds the card-body sprites and artworks, two fixed
// names and the default border mask ("data/GlobalCardExtrasLibrary.json").
class GlobalCardExtrasLibrary {
public:
    static constexpr std::string_view LOG = "GlobalCardExtrasLibrary";

    static std::optional<GlobalCardExtrasLibrary> Load(const std::string& path, const EditorAssets& assets);

    // One value: lower-cased into {0}; every "_" of the result goes, the format's own included.
    static std::string Format(std::string_view format, std::string_view value);
    // Several values, each as its enum text (lower case, "-" for "_"); the result is left as it is.
    static std::string Format(std::string_view format, const std::vector<std::string>& values);
    // The constraint keeps this template to enums, so an int such as a season takes the overload
    // below. The name is returned as EnumToName gives it; lower-casing and the change of "_" to
    // "-" happen later, in Format.
    template <class E>
        requires std::is_enum_v<E>
    static std::string Text(E value) {
        return std::string(Utils::Json::EnumToName(value));
    }
    static std::string Text(int value) { return std::to_string(value); }

    // An ian "AB_12" in a format "art_{0}" gives "artab12": the underscores of both the value and
    // the format go.
    std::string GetSmallArtworkAtlasKey(std::string_view ian) const { return Format(_smallCardAtlasFormat, ian); }
    std::string GetFullArtworkAtlasKey(std::string_view ian) const { return Format(_fullCardAtlasFormat, ian); }
    // No rarity reads "opponent"; combo cards share the alternative border.
    std::string GetBorderKey(std::optional<DTO::TcgCommon::CardRarity> rarity, int season,
                             DTO::TcgCommon::CardAdvancement advancement) const;
    // Naming the vector type picks the list overload, so the format's own underscores survive: a
    // name "A_B" in "square_{0}" gives "square_a-b".
    std::string GetSquareBorderKey(DTO::TcgCommon::CardRarity rarity) const { return Format(_borderSquareFormat, std::vector<std::string>{Text(rarity)}); }
    std::string GetRectBorderKey(DTO::TcgCommon::CardRarity rarity) const { return Format(_borderRectFormat, std::vector<std::string>{Text(rarity)}); }
    // EnumText has already turned "_" into "-" when the single-value Format strips underscores, so
    // word breaks survive: a name "A_B" in "icon_{0}" gives "icona-b", where the raw name would
    // give "iconab".
    std::string GetTraitIconKey(DTO::TcgCommon::CardElement element) const { return Format(_traitIconFormat, EnumText(element)); }
    std::string GetFactionIconKey(DTO::TcgCommon::CardFaction faction) const { return Format(_factionIconFormat, EnumText(faction)); }
    // Two values in braces select the list overload. The rarity is the first value and the season
    // the second, and the format in the data has to count on that order.
    std::string GetGradeKey(DTO::TcgCommon::CardRarity rarity, int season) const {
        return Format(_gradeFormat, {Text(rarity), Text(season)});
    }
    std::string GetIconGradeKey(DTO::TcgCommon::CardRarity rarity, DTO::TcgCommon::CardGrade grade) const {
        return Format(_iconGradeFormat, {Text(rarity), Text(grade)});
    }
    std::string GetRarityKey(DTO::TcgCommon::CardRarity rarity) const { return Format(_rarityFormat, EnumText(rarity)); }
    std::string GetAdvancementKey(DTO::TcgCommon::CardAdvancement advancement) const {
        return Format(_advancementFormat, EnumText(advancement));
    }
    std::string GetAnimationLevelKey(DTO::TcgCommon::CardElement element) const {
        return Format(_animationLevelFormat, EnumText(element));
    }
    std::string GetRoundRarityKey(DTO::TcgCommon::CardRarity rarity) const { return Format(_roundRarityFormat, EnumText(rarity)); }
    std::string GetCardFrameRarityKey(DTO::TcgCommon::CardRarity rarity) const {
        return Format(_cardFrameRarityFormat, EnumText(rarity));
    }
    std::string GetPowerBackgroundRarityKey(DTO::TcgCommon::CardRarity rarity) const {
        return Format(_powerBackgroundRarityFormat, EnumText(rarity));
    }
    std::string GetRoundAdvancementKey(DTO::TcgCommon::CardAdvancement advancement) const {
        return Format(_roundAdvancementFormat, EnumText(advancement));
    }
    // Refers to the library's own string, so a caller that may outlive the library has to copy it.
    const std::string& GetLeaderIconKey() const { return _leaderIconKey; }
    const std::string& GetFieldBorderMaskKey() const { return _fieldBorderMaskKey; }
    const std::shared_ptr<Platform::Sprite>& GetDefaultBorderSprite() const { return _defaultBorderMask; }
    // How long the card preload waits for the media cache, in unscaled seconds, once the content is ready.
    double MediaCacheWaitSeconds() const { return _mediaCacheWaitSeconds; }

    std::string _smallCardAtlasFormat;
    std::string _fullCardAtlasFormat;
    std::string _borderFormat;
    std::string _borderSquareFormat;
    std::string _borderRectFormat;
    std::string _traitIconFormat;
    std::string _elementIconFormat;
    std::string _factionIconFormat;
    std::string _gradeFormat;
    std::string _rarityFormat;
    std::string _advancementFormat;
    std::string _animationLevelFormat;
    std::string _leaderIconKey;
    std::string _fieldBorderMaskKey;
    std::string _roundRarityFormat;
    std::string _cardFrameRarityFormat;
    std::string _powerBackgroundRarityFormat;
    std::string _roundAdvancementFormat;
    std::string _iconGradeFormat;
    std::shared_ptr<Platform::Sprite> _defaultBorderMask;
    // Stays at 10 seconds unless another value is assigned.
    double _mediaCacheWaitSeconds = 10.0;

private:
    // Borrows the list overload's lower-casing and "-" for "_" by running it on the bare format
    // "{0}", which adds no text of its own: "A_B" becomes "a-b".
    template <class E>
    static std::string EnumText(E value) {
        return Format("{0}", std::vector<std::string>{Text(value)});
    }
};

}  // namespace VMR::Core::Services::Addressables

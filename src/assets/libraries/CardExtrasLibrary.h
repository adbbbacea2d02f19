#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/libraries/CardExtraTables.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Services::Addressables {

class EditorAssets;

// The card-body sprites that ship with the client, by element, grade, rarity and rune
// ("data/CardExtrasLibrary.json").
class CardExtrasLibrary {
public:
    static constexpr std::string_view LOG = "CardExtrasLibrary";
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    using Sizes = SizeRelatedExtra<Platform::Sprite>;

    static std::optional<CardExtrasLibrary> Load(const std::string& path, const EditorAssets& assets);

    SpritePtr GetBorder(std::optional<DTO::TcgCommon::CardElement> element) const { return _borders.Get(element); }
    SpritePtr GetFieldBorder(std::optional<DTO::TcgCommon::CardElement> element) const { return _fieldBorders.Get(element); }
    SpritePtr GetFrameBorder(std::optional<DTO::TcgCommon::CardElement> element) const { return _frames.Get(element); }
    SpritePtr GetFrameBackgroundBorder(std::optional<DTO::TcgCommon::CardElement> element) const { return _framesBg.Get(element); }
    SpritePtr GetGrade(std::optional<DTO::TcgCommon::CardGrade> grade) const { return _grades.Get(grade); }
    SpritePtr GetGradeContainer(std::optional<DTO::TcgCommon::CardElement> element) const { return _gradeContainers.Get(element); }
    SpritePtr GetRarity(DTO::TcgCommon::CardRarity rarity) const { return _rarities.Get(rarity); }
    std::shared_ptr<Sizes> GetTitleContainer(std::optional<DTO::TcgCommon::CardElement> element) const {
        return _titleContainers.Get(element);
    }
    const SpritePtr& RunesSymbol() const { return _allRunes; }
    SpritePtr GetRune(DTO::TcgCommon::ECardRune rune) const { return _runes.Get(rune); }
    std::shared_ptr<Sizes> GetRunesContainer(std::optional<DTO::TcgCommon::CardElement> element) const {
        return _runeContainers.Get(element);
    }
    // None for no runes; runes without a sprite leave no gap.
    std::optional<std::vector<SpritePtr>> GetRunes(const std::vector<DTO::TcgCommon::ECardRune>* runes) const;

    ElementRelatedExtra<Platform::Sprite> _borders;
    ElementRelatedExtra<Platform::Sprite> _fieldBorders;
    ElementRelatedExtra<Platform::Sprite> _frames;
    ElementRelatedExtra<Platform::Sprite> _framesBg;
    GradeRelatedExtra<Platform::Sprite> _grades;
    ElementRelatedExtra<Platform::Sprite> _gradeContainers;
    RarityRelatedExtra<Platform::Sprite> _rarities;
    ElementRelatedExtra<Sizes> _titleContainers;
    SpritePtr _allRunes;
    RuneRelatedExtra<Platform::Sprite> _runes;
    ElementRelatedExtra<Sizes> _runeContainers;
};

}  // namespace VMR::Core::Services::Addressables

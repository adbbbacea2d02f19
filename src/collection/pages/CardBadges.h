#pragma once

#include <memory>
#include <string>

#include "platform/engine/Handle.h"
#include "platform/math/Color.h"

namespace VMR::Platform {
class Image;
class RectTransform;
class ReferenceMap;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Cards {
class CardModel;
}
namespace VMR::Core::Services::Addressables {
class GlobalCardExtrasService;
class SeasonExtrasService;
}  // namespace VMR::Core::Services::Addressables

namespace VMR::Core::Scenes::Main::NewCollection {

// What a design's pages show of its kind beside its name: its faction, its season (set), its advancement
// and its rarity. A badge whose sprite is missing draws nothing rather than a blank square.
struct CardBadges {
    Platform::Handle<Platform::Image> FactionIcon, SeasonIcon, AdvancementCircle, AdvancementIcon, RarityCircle;
    Platform::Handle<Platform::Text> RarityText;

    // The sprites and text of one design's badges; no season icon without the season service.
    struct Looks {
        std::shared_ptr<Platform::Sprite> Faction, Season, AdvancementCircle, Advancement, RarityCircle;
        std::string Rarity;
        static Looks Of(const Services::Cards::CardModel& card, const Services::Addressables::GlobalCardExtrasService& extras,
                        const Services::Addressables::SeasonExtrasService* seasons);
    };

    void SetFactionIcon(std::shared_ptr<Platform::Sprite> sprite) const;
    void SetSeasonIcon(std::shared_ptr<Platform::Sprite> sprite) const;
    void SetAdvancement(std::shared_ptr<Platform::Sprite> circle, std::shared_ptr<Platform::Sprite> icon) const;
    void SetRarity(std::shared_ptr<Platform::Sprite> circle, const std::string& text) const;
    void RemapReferences(const Platform::ReferenceMap& map);

    // Hands a design's looks to a page's view through its own setters.
    template <class View>
    static void Show(View& view, const Looks& looks) {
        view.SetFactionIcon(looks.Faction);
        view.SetSeasonIcon(looks.Season);
        view.SetAdvancement(looks.AdvancementCircle, looks.Advancement);
        view.SetRarity(looks.RarityCircle, looks.Rarity);
    }

    // The four badges in a row of `row`, from the centre of the first at `left`, `step` apart, each `size`
    // units square; the rarity's letters in `ink`.
    static CardBadges Build(Platform::RectTransform& row, float left, float step, float size, Platform::Color ink);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection

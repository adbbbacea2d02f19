/*
 * Draws a row of card badges for faction, season, advancement and rarity. Looks::Of gathers the
 * sprites and the rarity text from a card without touching the UI, the setters put such values on
 * the images, and Build makes the row they act on. Each image is switched off while it has no
 * sprite, so an unset badge leaves its place empty and the others do not move.
 */
#include "collection/pages/CardBadges.h"

#include <utility>

#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/SeasonExtrasService.h"
#include "cards/CardModel.h"
#include "collection/shell/ui/NewCollectionPageElements.h"
#include "contracts/helpers/StringUtils.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::NewCollection {

using namespace Platform;
using E = Context::OverlayElements;

namespace {

void Draw(const Handle<Image>& part, std::shared_ptr<Sprite> sprite) {
    if (Image* image = part.Get()) {
        // Tested before the move below: a moved-from shared_ptr is null, and the image would then
        // be switched off every time.
        image->SetEnabled(sprite != nullptr);
        image->SetSprite(std::move(sprite));
    }
}

// Starts disabled, so nothing is drawn until a sprite arrives, and takes no pointer input away
// from what lies beneath.
Image& Badge(const std::string& name, RectTransform& row, float x, float size) {
    Image& image = E::Box(name, row, {x, 0}, {size, size}).GetGameObject().AddComponent<Image>();
    image.SetRaycastTarget(false);
    image.SetEnabled(false);
    return image;
}

}  // namespace

CardBadges::Looks CardBadges::Looks::Of(const Services::Cards::CardModel& card, const Services::Addressables::GlobalCardExtrasService& extras,
                                        const Services::Addressables::SeasonExtrasService* seasons) {
    Looks looks;
    looks.Faction = extras.GetFactionIconSprite(card.Faction);
    // Without the season service the season look keeps its default and the other looks are still
    // filled.
    if (seasons) looks.Season = seasons->GetSeasonSprite(card.Season, card.Set);
    looks.AdvancementCircle = extras.GetRoundAdvancementSprite(card.Advancement);
    looks.Advancement = extras.GetAdvancementSprite(card.Advancement);
    looks.RarityCircle = extras.GetRoundRaritySprite(card.Rarity);
    looks.Rarity = Utils::StringUtils::GetRarityShortened(card.Rarity);
    return looks;
}

void CardBadges::SetFactionIcon(std::shared_ptr<Sprite> sprite) const { Draw(FactionIcon, std::move(sprite)); }
void CardBadges::SetSeasonIcon(std::shared_ptr<Sprite> sprite) const { Draw(SeasonIcon, std::move(sprite)); }
// Circle and icon are drawn apart: if one sprite is null, only that image goes off.
void CardBadges::SetAdvancement(std::shared_ptr<Sprite> circle, std::shared_ptr<Sprite> icon) const {
    Draw(AdvancementCircle, std::move(circle));
    Draw(AdvancementIcon, std::move(icon));
}
void CardBadges::SetRarity(std::shared_ptr<Sprite> circle, const std::string& text) const {
    Draw(RarityCircle, std::move(circle));
    if (Text* label = RarityText.Get()) label->SetText(text);
}

// Points the handles at the counterparts listed in the map. A handle added to the badges has to be
// added to this call too, or it keeps its old target.
void CardBadges::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(FactionIcon, SeasonIcon, AdvancementCircle, AdvancementIcon, RarityCircle, RarityText);
}

// Places four columns from left, each one step further. With left 10, step 40 and size 30 they lie
// at 10, 50, 90 and 130.
CardBadges CardBadges::Build(RectTransform& row, float left, float step, float size, Color ink) {
    CardBadges badges;
    badges.FactionIcon = &Badge("FactionIcon", row, left, size);
    badges.SeasonIcon = &Badge("SeasonIcon", row, left + step, size);
    badges.AdvancementCircle = &Badge("AdvancementCircle", row, left + 2 * step, size);
    // Shares the circle's position at 0.6 of its size, 18 within 30, so the circle stays visible
    // around the icon.
    badges.AdvancementIcon = &Badge("AdvancementIcon", row, left + 2 * step, size * 0.6f);
    badges.RarityCircle = &Badge("RarityCircle", row, left + 3 * step, size);
    // Sized from the badge so that the text scales with it: for size 30 the box is 30 by 16.5 and
    // the font size 12.
    badges.RarityText = &PageElements::Still(E::Label("RarityText", row, {left + 3 * step, 0}, {size, size * 0.55f}, size * 0.4f, ink));
    return badges;
}

}  // namespace VMR::Core::Scenes::Main::NewCollection

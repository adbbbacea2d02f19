/*
 * Fills one rune column with its icon, counts and texts, and shows its tooltip while the pointer
 * hovers. The hover subscription is made in Start and held in _hover, while the setters write
 * straight to the parts. A part that is not assigned is skipped, so a column may lack some of
 * them.
 */
#include "collection/decks/NewCollectionDeckRuneDetails.h"

#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/pointer/Hoverable.h"

namespace VMR::Core::Scenes::Main::NewCollection {

using namespace Platform;

void NewCollectionDeckRuneDetails::RemapReferences(const ReferenceMap& map) {
    // Lists all eight handles of Parts; a handle added there has to be added here as well.
    map.RemapAll(_parts.RuneIcon, _parts.Lvl1Count, _parts.Lvl2Count, _parts.Lvl3Count, _parts.TooltipContent, _parts.TooltipName,
                 _parts.TooltipDesc, _parts.Hover);
}

void NewCollectionDeckRuneDetails::Start() {
    auto* hover = _parts.Hover.Get();
    if (!hover) return;
    // The callback captures this, so the subscription is kept in _hover, which OnDestroy and the
    // destructor dispose.
    _hover = hover->IsHovered().Subscribe([this](bool hovered) {
        if (auto* tooltip = _parts.TooltipContent.Get()) tooltip->GetGameObject().SetActive(hovered);
    });
}

void NewCollectionDeckRuneDetails::SetRuneInfos(std::shared_ptr<Sprite> icon, const std::string& lvl1Count, const std::string& lvl2Count,
                                                const std::string& lvl3Count, const std::string& tooltipName, const std::string& tooltipDesc) {
    if (auto* image = _parts.RuneIcon.Get()) image->SetSprite(std::move(icon));
    if (auto* text = _parts.Lvl1Count.Get()) text->SetText(lvl1Count);
    if (auto* text = _parts.Lvl2Count.Get()) text->SetText(lvl2Count);
    if (auto* text = _parts.Lvl3Count.Get()) text->SetText(lvl3Count);
    if (auto* text = _parts.TooltipName.Get()) text->SetText(tooltipName);
    if (auto* text = _parts.TooltipDesc.Get()) text->SetText(tooltipDesc);
}

void NewCollectionDeckRuneDetails::SetTooltipPosition(bool isOnLeft, bool isOnRight) {
    auto* tooltip = _parts.TooltipContent.Get();
    if (!tooltip) return;
    Vector3 position = tooltip->LocalPosition();
    // Left wins if both flags are set, so a lone column gets +220; a right end gets -220 and a
    // middle column 0. The y and z stay as they were.
    position.x = isOnLeft ? TOOLTIP_SIDE_OFFSET : isOnRight ? -TOOLTIP_SIDE_OFFSET : 0;
    tooltip->SetLocalPosition(position);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection

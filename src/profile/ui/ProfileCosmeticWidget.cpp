/*
 * Drives one grid cell from outside calls and reports its special button's clicks as the cell's
 * cosmetic id. Each part is looked up when it is used and skipped when absent, so cells with fewer
 * parts run the same code.
 */
#include "profile/ui/ProfileCosmeticWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/rx/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"
#include "ui/widgets/Tooltip.h"

namespace VMR::Core::Scenes::Transition::Profile::UI {

// The id is read when the click comes, not when the handler is made, so SetId may be called after
// Start and a reused cell reports its current item.
void ProfileCosmeticWidget::Start() {
    if (auto* special = _parts.ShowSpecial.Get())
        _specialSubscription =
            special->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { _clickShowSpecial->OnNext(_cosmeticId); });
}

void ProfileCosmeticWidget::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.Clickable, _parts.Lock, _parts.Selected, _parts.ArtImage, _parts.Tooltip, _parts.TooltipHowTo,
                 _parts.TooltipObtentionTxt, _parts.ShowSpecial);
}

void ProfileCosmeticWidget::SetArt(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* art = _parts.ArtImage.Get()) art->SetSprite(std::move(sprite));
}

void ProfileCosmeticWidget::EnableLock(bool enable) {
    if (auto* lock = _parts.Lock.Get()) lock->SetActive(enable);
}

void ProfileCosmeticWidget::EnableSelected(bool enable) {
    if (auto* selected = _parts.Selected.Get()) selected->SetActive(enable);
}

// Switches the cell's Clickable alone; the ShowSpecial button is a separate part and keeps its
// state.
void ProfileCosmeticWidget::SetBtnInteractable(bool interactable) {
    if (auto* clickable = _parts.Clickable.Get()) clickable->IsInteractable = interactable;
}

// The three parts are checked one by one, so a missing how-to object does not keep the text from
// being set.
void ProfileCosmeticWidget::SetTooltipTexts(bool showHowTo, const std::string& desc) {
    if (auto* tooltip = _parts.Tooltip.Get()) tooltip->SetInitialized(true);
    if (auto* howTo = _parts.TooltipHowTo.Get()) howTo->SetActive(showHowTo);
    if (auto* text = _parts.TooltipObtentionTxt.Get()) text->SetText(desc);
}

}  // namespace VMR::Core::Scenes::Transition::Profile::UI

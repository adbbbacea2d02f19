/*
 * Applies a card back's picture, lock, selection and condition text to the tile's parts, and
 * forwards left clicks with the tile's model. A part that is not set is skipped.
 */
#include "collection/decks/CardBackWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"

namespace VMR::Core::Scenes::Main::NewCollection {

using namespace Platform;

void CardBackWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.CardBackImage, _parts.Lock, _parts.Tooltip, _parts.UnlockCondition, _parts.Selected, _parts.Clickable);
}

void CardBackWidget::SetCardBackImage(std::shared_ptr<Sprite> sprite) {
    if (auto* image = _parts.CardBackImage.Get()) image->SetSprite(std::move(sprite));
}

void CardBackWidget::EnableLock(bool state) {
    // Lock and tooltip switch together, so the tooltip shows only on a locked tile.
    if (auto* lock = _parts.Lock.Get()) lock->SetActive(state);
    if (auto* tooltip = _parts.Tooltip.Get()) tooltip->SetActive(state);
}

void CardBackWidget::EnableSelected(bool state) {
    if (auto* selected = _parts.Selected.Get()) selected->SetActive(state);
}

void CardBackWidget::SetUnlockCondition(const std::string& text) {
    if (auto* unlock = _parts.UnlockCondition.Get()) unlock->SetText(text);
}

void CardBackWidget::OnClick(std::function<void(const std::shared_ptr<CardBackModel>&)> callback) {
    // A tile has one callback at most: a new one replaces the old, which is dropped even when
    // there is no clickable to subscribe to.
    _click.Dispose();
    auto* clickable = _parts.Clickable.Get();
    if (!clickable) return;
    // Model is read at the click, not here, so it may be assigned or changed after OnClick.
    _click = clickable->LeftClickEvent().Subscribe([this, callback = std::move(callback)](const Core::UI::ClickEvent&) { callback(Model); });
}

}  // namespace VMR::Core::Scenes::Main::NewCollection

/*
 * Fills the detail card of one blast level from ready-made texts and an icon. SetData sets every
 * part that exists, shows or hides the optional ones, and leaves the card disabled.
 */
#include "collection/decks/DeckBlastLevelDetailsWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::NewCollection {

using namespace Platform;

void DeckBlastLevelDetailsWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.BlastLevelText, _parts.BlastIcon, _parts.DescriptionText, _parts.ChargeCountText, _parts.CostText,
                 _parts.UnlockConditionText, _parts.LockContainer);
}

void DeckBlastLevelDetailsWidget::SetData(const std::string& blastLevel, std::shared_ptr<Sprite> blastIcon, const std::string& description,
                                          const std::string& chargeCount, const std::string& cost, const std::string& unlockCondition,
                                          bool isLocked) {
    if (auto* text = _parts.BlastLevelText.Get()) text->SetText(blastLevel);
    if (auto* icon = _parts.BlastIcon.Get()) icon->SetSprite(std::move(blastIcon));
    if (auto* text = _parts.DescriptionText.Get()) text->SetText(description);
    if (auto* text = _parts.CostText.Get()) text->SetText(cost);
    if (auto* text = _parts.ChargeCountText.Get()) {
        text->SetText(chargeCount);
        // An empty charge count hides its text object, and a later non-empty one brings it back.
        text->GetGameObject().SetActive(!chargeCount.empty());
    }
    if (auto* text = _parts.UnlockConditionText.Get()) {
        text->SetText(unlockCondition);
        // The condition text is set in either case but shown only while the level is locked,
        // together with the lock container.
        text->GetGameObject().SetActive(isLocked);
    }
    if (auto* lock = _parts.LockContainer.Get()) lock->SetActive(isLocked);
    // Each fill ends disabled whatever the state before, so a caller that wants the card enabled
    // must do it after SetData.
    Enable(false);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection

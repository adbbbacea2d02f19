/*
 * Sets the tooltip name and the claimed mark of one reward tile; the caller has the reward itself
 * painted through the RewardDisplayer part.
 */
#include "missions/inbox/NewInboxRewardPreviewWidget.h"

#include "cards/rewards/NewRewardWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Text.h"
#include "ui/widgets/Tooltip.h"

namespace VMR::Core::Scenes::Transition::NewInbox::Scene {

void NewInboxRewardPreviewWidget::SetModel(const Services::Cards::NewRewardModelPtr& model) {
    if (!model) return;
    // The name can be absent as well as empty. Both switch the tooltip off, so hovering does not
    // open an empty box.
    if (!model->Name || model->Name->empty()) {
        if (auto* tooltip = _parts.Tooltip.Get()) tooltip->SetEnabled(false);
        return;
    }
    if (auto* text = _parts.TooltipText.Get()) text->SetText(*model->Name);
}

void NewInboxRewardPreviewWidget::SetClaimed(bool claimed) {
    // Only the cover is switched; the tile under it stays as painted.
    if (auto* panel = _parts.ClaimedPanel.Get()) panel->SetActive(claimed);
}

void NewInboxRewardPreviewWidget::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.TooltipText, _parts.Tooltip, _parts.ClaimedPanel, _parts.RewardDisplayer);
}

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Scene

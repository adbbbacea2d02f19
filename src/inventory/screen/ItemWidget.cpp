/*
 * Fills one inventory entry from values its caller supplies and exposes the clicks on it. The
 * setters are independent of each other, and each does nothing when its part is gone.
 */
#include "inventory/screen/ItemWidget.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Inventory::UI {

using namespace Platform;

void ItemWidget::SetIcon(std::shared_ptr<Sprite> sprite, std::shared_ptr<Material> material) {
    if (auto* icon = _parts.Icon.Get()) {
        // No picture rather than a blank square: shards and chests the content lacks have none.
        icon->SetEnabled(sprite != nullptr);
        // Moved only after the null test above: a moved-from shared_ptr is empty, so the reverse
        // order would disable every icon.
        icon->SetSprite(std::move(sprite));
        icon->SetMaterial(std::move(material));
    }
}

void ItemWidget::SetCount(int count) {
    if (auto* text = _parts.Count.Get()) text->SetText(std::to_string(count));
}

void ItemWidget::SetState(std::shared_ptr<Sprite> sprite) {
    if (auto* state = _parts.State.Get()) state->SetSprite(std::move(sprite));
}

void ItemWidget::ShowUnknown(bool unknown) {
    if (auto* mark = _parts.UnknownMark.Get()) mark->GetGameObject().SetActive(unknown);
}

void ItemWidget::ShowShard(bool shard) {
    if (auto* mark = _parts.ShardMark.Get()) mark->SetActive(shard);
}

// Without a button the caller still gets an Observable, a default-constructed one.
Observable<Unit> ItemWidget::ClickEvent() const {
    if (auto* button = _parts.Button.Get()) return button->OnClickAsObservable();
    return Observable<Unit>();
}

// Lists every handle in Parts, and must grow with it.
void ItemWidget::RemapReferences(const ReferenceMap& map) { map.RemapAll(_parts.Icon, _parts.Count, _parts.State, _parts.Button, _parts.UnknownMark, _parts.ShardMark); }

}  // namespace VMR::Core::Scenes::Main::Inventory::UI

/*
 * Fills in the parts of the widget, each looked up through its handle on use, so a part that is
 * absent is skipped and the others still work.
 */
#include "ui/widgets/BlastWidget.h"

#include <string>

#include "platform/engine/GameObject.h"

namespace VMR::Core::Scenes::Common::UI::Gameplay {

Platform::Observable<Platform::Unit> BlastWidget::ClickEvent() const {
    if (Platform::Button* button = _btn.Get()) return button->OnClickAsObservable();
    return Platform::Observable<Platform::Unit>();
}

void BlastWidget::SetIcon(std::shared_ptr<Platform::Sprite> icon) {
    Platform::Image* image = _blastIcon.Get();
    if (!image) return;
    // Taken before the move, which leaves the pointer empty. A null icon hides the object and
    // leaves its former sprite in place.
    const bool shown = icon != nullptr;
    if (shown) image->SetSprite(std::move(icon));
    image->GetGameObject().SetActive(shown);
}

void BlastWidget::SetLevel(int level) {
    if (Platform::Text* text = _level.Get()) text->SetText(std::to_string(level));
}

void BlastWidget::EnableLock(bool enable) {
    if (Platform::RectTransform* mark = _lock.Get()) mark->GetGameObject().SetActive(enable);
}

void BlastWidget::EnableSelected(bool enable) {
    if (Platform::RectTransform* mark = _selected.Get()) mark->GetGameObject().SetActive(enable);
}

}  // namespace VMR::Core::Scenes::Common::UI::Gameplay

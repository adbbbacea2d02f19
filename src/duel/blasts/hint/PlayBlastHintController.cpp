/*
 * Fills the hint panel and moves it in and out of view. Each part is reached through a handle and
 * tested first, so a panel that lacks one still works with the rest, except that the transition
 * needs both the group and the rect.
 */
#include "duel/blasts/hint/PlayBlastHintController.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/widgets/BlastWidget.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastHint::View {

// A copied controller starts with the source's handles, and this runs all seven through the map. A
// new part has to be added here too, or a copy would keep pointing at the source's.
void PlayBlastHintController::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.Rect, _parts.VLayout, _parts.Group, _parts.Title, _parts.Subtitle, _parts.Description, _parts.Widget);
}

void PlayBlastHintController::Set(const std::string& title, const std::string& subtitle, const std::string& description,
                                  std::shared_ptr<Platform::Sprite> icon, int level) {
    if (auto* text = _parts.Title.Get()) text->SetText(title);
    if (auto* text = _parts.Subtitle.Get()) text->SetText(subtitle);
    if (auto* text = _parts.Description.Get()) text->SetText(description);
    if (auto* widget = _parts.Widget.Get()) {
        widget->SetIcon(std::move(icon));
        widget->SetLevel(level);
    }
}

void PlayBlastHintController::SetPaddingBottom(int padding) {
    auto* layout = _parts.VLayout.Get();
    if (!layout) return;
    // Works on a copy of the padding, so the other three sides keep their values; SetPadding is
    // what brings the change into effect.
    auto offset = layout->Padding();
    offset.Bottom = padding;
    layout->SetPadding(offset);
}

Platform::Task<> PlayBlastHintController::SetVisibleAsync(bool isVisible, Platform::CancellationToken token) {
    // The coroutine and its step use these local copies from here on, so no member is read after a
    // wait.
    const Platform::Handle<Platform::CanvasGroup> group = _parts.Group;
    const Platform::Handle<Platform::RectTransform> rect = _parts.Rect;
    if (!group || !rect) co_return;
    // Starts from the present state, so an interrupted transition turns round without a jump: a
    // hide stopped at alpha 0.4 and pivot 0.6 is followed by a show from those values, which is at
    // 0.7 and 0.3 halfway.
    const float alphaStart = group->Alpha();
    const float alphaEnd = isVisible ? 1.0f : 0.0f;
    const float pivotStart = rect->Pivot().y;
    // With pivot 0 the panel stands on its anchor and with 1 it hangs below it, so showing slides
    // it up.
    const float pivotEnd = isVisible ? 0.0f : 1.0f;
    if (isVisible) rect->GetGameObject().SetActive(true);
    Core::Utils::Interpolation::Progress step = [group, rect, alphaStart, alphaEnd, pivotStart, pivotEnd](float eased) {
        const float p = std::clamp(eased, 0.0f, 1.0f);
        if (group) group->SetAlpha(alphaStart + p * (alphaEnd - alphaStart));
        if (rect) rect->SetPivot({rect->Pivot().x, pivotStart + p * (pivotEnd - pivotStart)});
    };
    auto tween = Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, 0.25f, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
    // After a cancel the panel stays active, because a newer show may already be using it.
    if (!isVisible && rect && !token.IsCancellationRequested()) rect->GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastHint::View

/*
 * Turns clicks on the two buttons into the skip and show-skip events and applies visibility, pivot
 * and alpha to the parts it was given. Each part is looked up through its handle at the moment of
 * use, and an absent one makes the call do nothing.
 */
#include "overlays/videosdisplay/VideosDisplayUIController.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Transition::VideosDisplay {

using namespace Platform;

RawImage* VideosDisplayUIController::VideoRenderer() const { return _parts.VideoRenderer.Get(); }

void VideosDisplayUIController::Start() {
    // The listeners only forward the click; whether a click skips or reveals anything is up to the
    // subscribers of the events.
    if (auto* button = _parts.SkipBtn.Get()) button->OnClick().AddListener([this] { _skipEvent.OnNext(Unit{}); });
    if (auto* button = _parts.BgBtn.Get()) button->OnClick().AddListener([this] { _showSkipEvent.OnNext(Unit{}); });
}

void VideosDisplayUIController::OnDestroy() {
    _skipEvent.Dispose();
    _showSkipEvent.Dispose();
}

void VideosDisplayUIController::EnableSkipBtn(bool isEnabled) {
    if (auto* button = _parts.SkipBtn.Get()) button->GetGameObject().SetActive(isEnabled);
}

void VideosDisplayUIController::SetPivotY(float pivotY) {
    // Only the vertical pivot changes; the horizontal one is read back and kept.
    if (auto* rect = _parts.VideoTransform.Get()) rect->SetPivot({rect->Pivot().x, pivotY});
}

void VideosDisplayUIController::SetVideoAlpha(float alpha) {
    if (auto* image = _parts.VideoRenderer.Get()) {
        // The colour is set as a whole, so the current one is read first to keep its red, green
        // and blue.
        Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

void VideosDisplayUIController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.VideoRenderer, _parts.SkipBtn, _parts.BgBtn, _parts.VideoTransform);
}

}  // namespace VMR::Core::Scenes::Transition::VideosDisplay

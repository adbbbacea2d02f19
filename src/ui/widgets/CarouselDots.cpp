#include "ui/widgets/CarouselDots.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace VMR::Core::Scenes::Common::UI {

void CarouselDots::Initialize(int totalDots) {
    Clear();
    Platform::RectTransform* container = _dotsContainer.Get();
    const Platform::RectTransform* empty = _emptyTemplate.Get();
    if (container && empty) {
        for (int i = 0; i < totalDots - 1; ++i) {
            auto& dot = Platform::Instantiate(*empty, container);
            dot.GetGameObject().SetActive(true);
            _dots.emplace_back(&dot);
        }
    }
    if (Platform::RectTransform* fill = _fill.Get()) {
        fill->GetGameObject().SetActive(true);
        fill->SetAsFirstSibling();
    }
}

void CarouselDots::Clear() {
    // Taken down at once, so a new row built in the same frame is counted alone.
    for (auto& dot : _dots)
        if (Platform::RectTransform* rect = dot.Get()) Platform::DestroyImmediate(rect->GetGameObject());
    _dots.clear();
    if (Platform::RectTransform* fill = _fill.Get()) fill->GetGameObject().SetActive(false);
}

void CarouselDots::SelectFocusDot(int index) {
    Platform::RectTransform* fill = _fill.Get();
    if (!fill || !fill->GetGameObject().ActiveSelf()) return;
    // The filled dot is one of the row's dots: an index past them would move it to either end of the row.
    int dots = 1;
    for (const auto& dot : _dots)
        if (dot) ++dots;
    if (index < 0 || index >= dots) return;
    fill->SetSiblingIndex(index);
}

}  // namespace VMR::Core::Scenes::Common::UI

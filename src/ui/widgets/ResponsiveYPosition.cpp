#include "ui/widgets/ResponsiveYPosition.h"

#include "platform/app/Screen.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Common::UI {

void ResponsiveYPosition::LateUpdate() {
    auto* rect = Platform::RectTransform::Of(&GetTransform());
    if (!rect || ReferenceWidth == 0.0f) return;
    const float y = static_cast<float>(Platform::Screen::Width()) / ReferenceWidth * ReferenceY;
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

}  // namespace VMR::Core::Scenes::Common::UI

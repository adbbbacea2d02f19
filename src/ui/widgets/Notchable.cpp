#include "ui/widgets/Notchable.h"

#include <algorithm>

#include "platform/app/Screen.h"
#include "platform/engine/GameObject.h"
#include "utils/extensions/RectTransformExtensions.h"

namespace VMR::Core::Scenes::Common::UI {

using Utils::Extensions::RectTransformExtensions;

float Notchable::NotchHeight() const {
    const float height = static_cast<float>(Platform::Screen::Height());
    const Platform::Rect safe = Platform::Screen::SafeArea();
    const Platform::CanvasScaler* scaler = CanvasScaler.Get();
    if (!scaler && Rect) scaler = Rect->GetComponentInParent<Platform::CanvasScaler>(true);
    const float scale = scaler && height > 0.0f ? scaler->ReferenceResolution().y / height : 1.0f;
    return (height - (safe.y + safe.height)) * std::min(scale, 1.0f);
}

void Notchable::Start() {
    Platform::RectTransform* rect = Rect.Get();
    if (Modes.empty() || !rect) return;
    const float delta = NotchHeight();
    for (NotchMode mode : Modes) {
        switch (mode) {
            case NotchMode::Top:
                RectTransformExtensions::SetTop(*rect, RectTransformExtensions::GetTop(*rect) + delta);
                break;
            case NotchMode::Position:
                RectTransformExtensions::SetY(*rect, RectTransformExtensions::GetY(*rect) - delta);
                break;
            case NotchMode::Height:
                RectTransformExtensions::SetHeight(*rect, delta);
                break;
            case NotchMode::Activation:
                rect->GetGameObject().SetActive(delta > 0.0f);
                break;
        }
    }
}

}  // namespace VMR::Core::Scenes::Common::UI

/*
 * Sets the canvas scaler's match value once at start. Without a scaler it logs the object's path
 * and changes nothing.
 */
#include "ui/pointer/CanvasScalerMonitor.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "utils/extensions/TransformExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::UI {

void CanvasScalerMonitor::Start() {
    auto* scaler = GetGameObject().GetComponent<Platform::CanvasScaler>();
    if (!scaler) {
        Utils::Logging::Log::Error(
            Utils::Extensions::TransformExtensions::GetHierarchyPath(GetTransform()) + " holds no canvas scaler", LOG);
        return;
    }
    // The value runs from 0 for width to 1 for height.
    scaler->SetMatchWidthOrHeight(1.0f);
}

}  // namespace VMR::Core::UI

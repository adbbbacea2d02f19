/*
 * Turns the scaler's settings and the given screen measurements into one scale factor. The scale
 * mode picks the branch, and a branch reads just the settings that concern it. Nothing is stored,
 * so the result depends on the fields and arguments alone.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace VMR::Platform {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize, float screenDpi) const {
    switch (_scaleMode) {
        case ScaleMode::ConstantPixelSize:
            return _scaleFactor;
        case ScaleMode::ScaleWithScreenSize: {
            // Keeps the divisions and logarithms below away from zero and negative sizes, for
            // example a window that has no area yet; such input gives a neutral 1.
            if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
                screenSize.y <= 0.0f) {
                return 1.0f;
            }
            const float widthRatio = screenSize.x / _referenceResolution.x;
            const float heightRatio = screenSize.y / _referenceResolution.y;
            switch (_screenMatchMode) {
                case ScreenMatchMode::MatchWidthOrHeight: {
                    const float weight = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
                    // Blending exponents makes opposite ratios cancel: with ratios 2 and 0.5 and
                    // weight 0.5 the logs 1 and -1 meet at 0, giving 1, where a plain average
                    // would give 1.25.
                    const float logWeighted =
                        std::log2(widthRatio) + (std::log2(heightRatio) - std::log2(widthRatio)) * weight;
                    return std::pow(2.0f, logWeighted);
                }
                case ScreenMatchMode::Expand:
                    return std::min(widthRatio, heightRatio);
                case ScreenMatchMode::Shrink:
                    return std::max(widthRatio, heightRatio);
            }
            return 1.0f;
        }
        case ScaleMode::ConstantPhysicalSize: {
            const float dpi = screenDpi > 0.0f ? screenDpi : _fallbackScreenDpi;
            float target = 72.0f;
            switch (_physicalUnit) {
                case Unit::Centimeters: target = 2.54f; break;
                case Unit::Millimeters: target = 25.4f; break;
                case Unit::Inches: target = 1.0f; break;
                case Unit::Points: target = 72.0f; break;
                case Unit::Picas: target = 6.0f; break;
            }
            // Pixels per chosen unit: 144 dpi with points gives 144 / 72 = 2, and with inches 144.
            return dpi / target;
        }
    }
    return 1.0f;
}

}  // namespace VMR::Platform

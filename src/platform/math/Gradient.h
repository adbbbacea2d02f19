/*
 * Holds the key lists of a gradient and the mode that decides how values between keys are formed.
 */
#pragma once

#include <vector>

#include "platform/math/Color.h"

namespace VMR::Platform {

struct GradientColorKey {
    // Evaluate ignores this colour's alpha; alpha comes from the alpha keys alone.
    Color color;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

enum class GradientMode { Blend, Fixed };

// Colour and alpha keys over [0, 1]; colour and alpha are looked up separately.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    // Replaces both lists; keys may come in any order. An empty colour list evaluates to white, an
    // empty alpha list to 1.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }
    // Read at each Evaluate, so it can change without setting the keys again.
    GradientMode Mode = GradientMode::Blend;

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
};

}  // namespace VMR::Platform

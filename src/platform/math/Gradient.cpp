/*
 * Looks up a colour over time from two separate key lists. SetKeys sorts both lists, and Sample
 * relies on that order when it scans for the segment around a time. Evaluate runs Sample once for
 * colour and once for alpha, then joins the results.
 */
#include "platform/math/Gradient.h"

#include <algorithm>

#include "platform/math/Mathf.h"

namespace VMR::Platform {

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
    // Stable, so keys at one time keep their given order. Inside the range such a pair makes a
    // hard step: the first ends the blend before it, the last starts the one after.
    std::stable_sort(_colorKeys.begin(), _colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(_alphaKeys.begin(), _alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

namespace {
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // Fixed takes the key at the segment's end: with keys at 0 and 0.5, time 0.2 gives the key
        // at 0.5.
        if (mode == GradientMode::Fixed || b.time == a.time) return get(b);
        const float t = (time - a.time) / (b.time - a.time);
        return get(a) + (get(b) - get(a)) * t;
    }
    return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float time) const {
    time = Mathf::Clamp01(time);
    const Color rgb = Sample(_colorKeys, time, Mode, Color::White(), [](const GradientColorKey& k) { return k.color; });
    const float alpha = Sample(_alphaKeys, time, Mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace VMR::Platform

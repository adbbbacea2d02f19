/*
 * Holds the settings from which a canvas's scale factor is worked out, and signals when one of
 * them changes. The setters go through Store, which marks a ray cast change if the value differs;
 * the canvas refresh compares that count to decide whether it has work to do. ComputeScaleFactor
 * then reads the settings on demand, so no computed factor is cached here.
 */
#pragma once

#include "platform/core/RaycastChanges.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UIBehaviour.h"

namespace VMR::Platform {

// Chooses the scale factor of the root canvas on its object from the screen.
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    ScaleMode UiScaleMode() const { return _scaleMode; }
    void SetUiScaleMode(ScaleMode mode) { Store(_scaleMode, mode); }
    // The stored setting that ConstantPixelSize returns, not the factor computed in the other
    // modes.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float scale) { Store(_scaleFactor, scale); }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { Store(_referenceResolution, resolution); }
    ScreenMatchMode GetScreenMatchMode() const { return _screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { Store(_screenMatchMode, mode); }
    // 0 matches the width, 1 the height, in between a weighted blend (in log space).
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    // Stored as given and clamped to 0..1 only when the factor is computed: after 1.5 the getter
    // returns 1.5, but the height alone decides.
    void SetMatchWidthOrHeight(float weight) { Store(_matchWidthOrHeight, weight); }
    Unit PhysicalUnit() const { return _physicalUnit; }
    void SetPhysicalUnit(Unit unit) { Store(_physicalUnit, unit); }
    float FallbackScreenDpi() const { return _fallbackScreenDpi; }
    void SetFallbackScreenDpi(float dpi) { Store(_fallbackScreenDpi, dpi); }
    float DefaultSpriteDpi() const { return _defaultSpriteDpi; }
    void SetDefaultSpriteDpi(float dpi) { Store(_defaultSpriteDpi, dpi); }
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { Store(_referencePixelsPerUnit, value); }

    // The dpi matters only in ConstantPhysicalSize, where zero or less selects the fallback dpi;
    // the size matters only in ScaleWithScreenSize.
    float ComputeScaleFactor(Vector2 screenSize, float screenDpi) const;

private:
    // The scale moves what the canvas's pointers hit, and the canvases are fitted again only after a mark.
    template <class T>
    static void Store(T& field, T value) {
        // The comparison has to come before the assignment, after which both would be equal.
        // Storing an equal value leaves the count still, so setting the same value each frame does
        // not force a canvas refresh.
        if (field != value) RaycastChanges::Mark();
        field = value;
    }

    ScaleMode _scaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    // The screen size at which ScaleWithScreenSize gives 1; a 1600 x 1200 screen gives 2 in any
    // match mode.
    Vector2 _referenceResolution{800.0f, 600.0f};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0.0f;
    Unit _physicalUnit = Unit::Points;
    float _fallbackScreenDpi = 96.0f;
    float _defaultSpriteDpi = 96.0f;
    float _referencePixelsPerUnit = 100.0f;
};

}  // namespace VMR::Platform

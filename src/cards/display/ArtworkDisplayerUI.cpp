/*
 * Draws a card's art on a canvas as a flat image or as tilting layers, and keeps the art's focus
 * point inside the frame. Layer settings are written into materials that InitializeLayers copies
 * on first need, so the methods that write to layers call it first. Drag steps add to
 * _orientationVector, and the end of a drag starts a tween that brings it back to zero. One
 * cancellation source, _resetOrientationToken, stands for that tween; a new drag, a reset and
 * destruction cancel it so that two writers never compete for the tilt.
 */
#include "cards/display/ArtworkDisplayerUI.h"

#include <algorithm>

#include "cards/display/ArtLayers.h"
#include "cards/display/ArtworkDisplayerConsts.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasMaterial.h"
#include "platform/ui/Image.h"
#include "platform/ui/ObservableTriggers.h"
#include "platform/ui/RectTransform.h"
#include "ui/pointer/Draggable.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Cards {

using namespace Platform;
using Consts = ArtworkDisplayerConsts;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

// The own material and, when a modifier replaced it, the one drawn with.
template <class F>
void OnBothMaterials(Graphic& graphic, F&& write) {
    Material* own = graphic.GetMaterial();
    if (own) write(*own);
    const auto& drawn = graphic.MaterialForRendering();
    // The pointers are compared so that a graphic drawn with its own material is written once, not
    // twice.
    if (drawn && drawn.get() != own) write(*drawn);
}

std::shared_ptr<Texture> TextureOf(const IArtDisplayer::SpritePtr& art) {
    return art ? std::shared_ptr<Texture>(art->GetTexture()) : nullptr;
}

void SetShown(Component* component, bool shown) {
    if (component) component->GetGameObject().SetActive(shown);
}

}  // namespace

// Subscriptions and the running tween are left out on purpose: their callbacks capture the
// source's this and would drive the wrong object. The empty _pivot makes the copy's first SetPivot
// subscribe for itself, and the unset layer flag makes it copy its own materials.
ArtworkDisplayerUI::ArtworkDisplayerUI(const ArtworkDisplayerUI& other) : Behaviour(other), _parts(other._parts) {}

// The return tween holds this, so it is cancelled here as well, in case OnDestroy has not run.
ArtworkDisplayerUI::~ArtworkDisplayerUI() { CancellationTokenSourceExtensions::CancelAndDispose(_resetOrientationToken); }

void ArtworkDisplayerUI::SetParts(Parts parts) {
    _parts = std::move(parts);
    // Parts given after the component woke (a template built in code) still hear their drags.
    if (HasAwoken()) SubscribeDrag();
}

void ArtworkDisplayerUI::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.ArtContainer, _parts.ClassicArtContainer, _parts.LayersArtContainer, _parts.VideoContainer,
                 _parts.ParallaxRotationTransform, _parts.ClassicArt, _parts.VideoRenderer, _parts.Draggable);
    map.Remap(_parts.Layers);
}

void ArtworkDisplayerUI::Awake() { SubscribeDrag(); }

void ArtworkDisplayerUI::SubscribeDrag() {
    // Dropping the old subscription first keeps a second SetParts from applying every drag step
    // twice. Clear is used because new subscriptions are added right after; OnDestroy uses
    // Dispose.
    _dragDisposables.Clear();
    auto* draggable = _parts.Draggable.Get();
    if (!draggable) return;
    _dragDisposables.Add(draggable->DragEvent().Subscribe([this](const UI::DragEvent& drag) {
        if (drag.Phase == UI::DragPhase::Dragging) {
            ApplyDragDeltaToRotation(drag.Step);
        } else if (drag.Phase == UI::DragPhase::End) {
            OnDragEnd();
        }
    }));
}

void ArtworkDisplayerUI::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_resetOrientationToken);
    _resetOrientationToken.reset();
    _pivotDisposables.Dispose();
    _dragDisposables.Dispose();
}

void ArtworkDisplayerUI::Hide() {
    for (const auto& layer : _parts.Layers) SetShown(layer.Get(), false);
    SetShown(_parts.VideoRenderer.Get(), false);
    SetShown(_parts.ClassicArt.Get(), false);
}

void ArtworkDisplayerUI::DisplayClassicArt(SpritePtr art) {
    SetShown(_parts.LayersArtContainer.Get(), false);
    auto* image = _parts.ClassicArt.Get();
    if (!image) return;
    // No artwork, no white box: the frame stays empty.
    const bool shown = art != nullptr;
    // The move empties art, which is why shown had to be worked out before it.
    image->SetSprite(std::move(art));
    SetShown(image, shown);
    // Mode 0 marks flat art; DisplayLayerArt writes 1 to its layers.
    OnBothMaterials(*image, [](Material& material) {
        material.SetInt(Consts::PARRALAX_MODE, 0);
        material.SetInt(Consts::TIME_ON, 1);
    });
    image->SetMaterialDirty();
}

void ArtworkDisplayerUI::SetClassicMaterial(MaterialPtr mat) {
    if (auto* image = _parts.ClassicArt.Get()) image->SetMaterial(std::move(mat));
}

void ArtworkDisplayerUI::InitializeLayers() {
    // Each surface draws its layers with materials of its own, so one card's foil never shows on another.
    for (const auto& handle : _parts.Layers) {
        auto* layer = handle.Get();
        if (!layer) continue;
        // A layer without a shared material starts from a copy of the canvas default, so the
        // writes that follow do not land in the default itself.
        const auto& source = layer->SharedMaterial() ? layer->SharedMaterial() : CanvasMaterial::Default();
        layer->SetMaterial(source->Copy());
    }
    _isLayerInitialized = true;
}

void ArtworkDisplayerUI::DisplayLayerArt(SpritePtr art) {
    // Has to come before the material writes below, or they would go into materials that other
    // surfaces may use.
    if (!_isLayerInitialized) InitializeLayers();
    SetShown(_parts.LayersArtContainer.Get(), true);
    SetShown(_parts.ClassicArt.Get(), false);
    const auto texture = TextureOf(art);
    for (size_t i = 0; i < _parts.Layers.size(); ++i) {
        auto* layer = _parts.Layers[i].Get();
        if (!layer) continue;
        OnBothMaterials(*layer, [&](Material& material) {
            material.SetInt(Consts::PARRALAX_MODE, 1);
            material.SetInt(Consts::INDEX, static_cast<int>(i));
            material.SetInt(Consts::TIME_ON, 1);
            material.SetTexture(Consts::MAIN_TEX, texture);
        });
        // The sprite as well: an artwork packed among others in one texture shows only its own rectangle.
        layer->SetSprite(art);
        // Null art hides the layers, while their container stays on.
        SetShown(layer, art != nullptr);
        layer->SetMaterialDirty();
    }
    // New art starts level, and a return tween left from the previous art is stopped.
    ResetOrientation();
}

void ArtworkDisplayerUI::UpdateLayersDisplayModifier(bool isFoil, bool isGreyScale, const std::optional<std::vector<int>>& foilLayers) {
    if (!_isLayerInitialized) InitializeLayers();
    for (size_t i = 0; i < _parts.Layers.size(); ++i) {
        auto* layer = _parts.Layers[i].Get();
        if (!layer) continue;
        // Foil is decided for each layer by its index, whereas greyscale applies to the whole
        // stack.
        const bool foil = ArtLayers::IsFoilLayer(isFoil, foilLayers, static_cast<int>(i));
        OnBothMaterials(*layer, [&](Material& material) {
            material.SetInt(Consts::FOIL_ON, foil ? 1 : 0);
            material.SetFloat(Consts::GREYSCALE_FACTOR, isGreyScale ? 1.0f : 0.0f);
        });
    }
}

void ArtworkDisplayerUI::ActivateParralaxeDepth(bool activate, int maxDepth, float depthSpacing, float maxScale, float scaleStep) {
    // Without spread depth there is nothing to tilt, so dragging is switched together with it.
    if (auto* draggable = _parts.Draggable.Get()) draggable->SetEnabled(activate);
    for (size_t i = 0; i < _parts.Layers.size(); ++i) {
        auto* layer = _parts.Layers[i].Get();
        if (!layer) continue;
        auto& transform = layer->GetTransform();
        const float at = static_cast<float>(i);
        if (activate) {
            // With maxDepth 30 and depthSpacing 10, layer 0 sits at z 30 and layer 2 at z 10.
            // Scale steps down alike: maxScale 1.3 and scaleStep 0.1 give layer 2 a scale of 1.1.
            transform.SetLocalPosition({0.0f, 0.0f, static_cast<float>(maxDepth) - at * depthSpacing});
            const float scale = maxScale - at * scaleStep;
            transform.SetLocalScale({scale, scale, scale});
        } else {
            transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
            transform.SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
}

void ArtworkDisplayerUI::SetPivot(Vector2 pivot) {
    // One pair of subscriptions re-applies the latest pivot whenever the frame shows again or resizes.
    if (!_pivot) {
        auto* own = RectTransform::Of(&GetTransform());
        if (own) {
            auto reapply = [this](Unit) {
                // Reads the member when it fires, not the pivot of the call that subscribed, so
                // later pivots need no new subscription.
                if (_pivot) ApplyPivot(*_pivot);
            };
            _pivotDisposables.Add(ObservableTriggers::OnEnableAsObservable(GetGameObject()).Subscribe(reapply));
            _pivotDisposables.Add(own->DimensionsChangedAsObservable().Subscribe(reapply));
        }
    }
    // Stored only after the test above, which takes an empty _pivot as the sign of the first call.
    _pivot = pivot;
    ApplyPivot(pivot);
}

// Shifts the art so that pos, a fraction of its size, comes as near to the frame's centre as
// possible without uncovering an edge. A pos of 0.5 means no shift.
void ArtworkDisplayerUI::ApplyPivot(Vector2 pos) {
    auto* own = RectTransform::Of(&GetTransform());
    auto* art = _parts.ArtContainer.Get();
    if (!own || !art) return;
    const Vector2 frame = own->Size();
    const Vector2 artSize = art->Size();
    // The furthest shift is half of what overhangs the frame: art 420 wide counts as 300, so a
    // frame of 200 allows 50 to either side. The floor of 0 keeps art smaller than the frame
    // centred and keeps the clamp bounds in order, which std::clamp requires.
    const float maxX = std::max(0.0f, (artSize.x * WIDTH_FACTOR - frame.x) / 2.0f);
    const float maxY = std::max(0.0f, (artSize.y - frame.y) / 2.0f);
    // Negative because the art moves against the focus point. With width 420 and limit 50, pos.x
    // 0.6 gives -42, while 0.9 would give -168 and stops at -50.
    const float x = -std::clamp(artSize.x * (pos.x - 0.5f), -maxX, maxX);
    const float y = -std::clamp(artSize.y * (pos.y - 0.5f), -maxY, maxY);
    // The three containers move together, so flat art, layers and video share one focus point.
    for (const auto* handle : {&_parts.ClassicArtContainer, &_parts.LayersArtContainer, &_parts.VideoContainer}) {
        if (auto* container = handle->Get()) container->SetAnchoredPosition({x, y});
    }
}

void ArtworkDisplayerUI::SetFoilStrength(float amount) {
    if (!_isLayerInitialized) InitializeLayers();
    for (const auto& handle : _parts.Layers) {
        auto* layer = handle.Get();
        if (!layer) continue;
        OnBothMaterials(*layer, [amount](Material& material) { material.SetFloat(Consts::FOIL_STRENGTH, amount); });
        layer->SetMaterialDirty();
    }
}

MyVideoRenderer ArtworkDisplayerUI::GetVideoRenderer() {
    MyVideoRenderer renderer;
    renderer.VideoRendererUI = _parts.VideoRenderer;
    return renderer;
}

void ArtworkDisplayerUI::ResetOrientation() {
    // Cancelled before the tilt is cleared; otherwise the tween's next step would bring the old
    // tilt back.
    CancellationTokenSourceExtensions::CancelAndDispose(_resetOrientationToken);
    _resetOrientationToken.reset();
    _orientationVector = {};
    SetOrientation(_orientationVector);
}

// The axes cross over: a sideways tilt turns about y and an up-down tilt about x, so (10, 5)
// becomes the angles (-5, -10, 0). The value is not stored here, so the next drag step continues
// from _orientationVector.
void ArtworkDisplayerUI::SetOrientation(Vector2 orientation) {
    if (auto* rotation = _parts.ParallaxRotationTransform.Get())
        rotation->SetLocalEulerAngles({-orientation.y, -orientation.x, 0.0f});
}

void ArtworkDisplayerUI::ApplyDragDeltaToRotation(Vector2 delta) {
    // A drag that interrupts the return takes over from the tilt reached so far, since the tween
    // keeps _orientationVector up to date.
    CancellationTokenSourceExtensions::CancelAndDispose(_resetOrientationToken);
    _resetOrientationToken.reset();
    // With Sensitivity 0.2 and Clamp 15, a step of 10 moves x from 14 to 16, which is held at 15.
    // Clamp must not be negative, as it forms both bounds; its default of 0 allows no tilt.
    _orientationVector.x = std::clamp(_orientationVector.x + _parts.Sensitivity * delta.x, -_parts.Clamp, _parts.Clamp);
    _orientationVector.y = std::clamp(_orientationVector.y - _parts.Sensitivity * delta.y, -_parts.Clamp, _parts.Clamp);
    SetOrientation(_orientationVector);
}

void ArtworkDisplayerUI::OnDragEnd() {
    // The source is kept in the member, so a later drag or reset can cancel the tween started on
    // the next line.
    _resetOrientationToken = CancellationTokenSourceExtensions::Renew(_resetOrientationToken);
    ReturnToRestAsync(_orientationVector, _resetOrientationToken->Token()).Forget();
}

Task<> ArtworkDisplayerUI::ReturnToRestAsync(Vector2 from, CancellationToken token) {
    Utils::Interpolation::Progress progress = [this, from, token](float t) {
        // Tested before any member is touched, because after a cancel the tilt belongs to someone
        // else or this object may be gone.
        if (token.IsCancellationRequested()) return;
        // Scaled from the tilt at release, not from the current one, so the return is even: from
        // (10, 0), t 0.5 gives (5, 0).
        _orientationVector = from * (1.0f - t);
        SetOrientation(_orientationVector);
    };
    auto tween = Utils::Interpolation::Async(std::move(progress), 0.0f, 1.0f, RESET_ORIENTATION_SECONDS,
                                             Utils::Easing::EasingFunction::Linear, token);
    co_await tween;
}

void ArtworkDisplayerUI::EnableLayers(const std::vector<int>* layers) {
    // Null leaves the layers as they are, while an empty list hides them. DisplayLayerArt sets
    // their visibility anew, so a selection has to be made after it.
    if (!layers) return;
    for (size_t i = 0; i < _parts.Layers.size(); ++i) {
        const bool shown = std::find(layers->begin(), layers->end(), static_cast<int>(i)) != layers->end();
        SetShown(_parts.Layers[i].Get(), shown);
    }
}

void ArtworkDisplayerUI::SetArtAlpha(float a) {
    if (!_isLayerInitialized) InitializeLayers();
    if (auto* image = _parts.ClassicArt.Get()) {
        Color color = image->GetColor();
        // Only the alpha changes here, so the flat image keeps its tint; the layers below are set
        // to white with that alpha.
        color.a = a;
        image->SetColor(color);
    }
    const Color white(1.0f, 1.0f, 1.0f, a);
    for (const auto& handle : _parts.Layers) {
        auto* layer = handle.Get();
        if (!layer) continue;
        Material* own = layer->GetMaterial();
        const auto& drawn = layer->MaterialForRendering();
        // Writes to a single material: the drawn one if the layer's own already has a main
        // texture, otherwise the own one, which may be null.
        Material* target = own && own->GetTexture(Consts::MAIN_TEX) && drawn ? drawn.get() : own;
        if (target) target->SetColor(Consts::COLOR, white);
    }
}

}  // namespace VMR::Core::Services::Cards

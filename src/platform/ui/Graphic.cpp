/*
 * Keeps a graphic's colour, materials and renderer tint, builds its mesh when asked and decides
 * whether a screen point reaches it. Setters store a value and mark what became stale; Mesh() does
 * the rebuilding at the next request, letting mesh modifiers alter the result. A cross-fade is not
 * stepped per frame: CrossFadeColor stores two end colours, a start time and a duration, and
 * RendererColor works out the tint from the clock at each call. Raycast walks from the graphic
 * towards the root and lets each enabled filter refuse the point.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <vector>

#include "platform/core/LayoutChanges.h"
#include "platform/engine/DisplayDamage.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/Elapsed.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Platform {

// The copy takes the tint shown at this moment as both ends of its fade and keeps the default
// duration of 0, so it stands still even when the source is in mid-fade. The modified material and
// the mesh are not copied; the copy builds its own mesh on first use.
Graphic::Graphic(const Graphic& other)
    : UIBehaviour(other),
      _color(other._color),
      _raycastTarget(other._raycastTarget),
      _material(other._material),
      _fadeFrom(other.RendererColor()),
      _fadeTo(other.RendererColor()) {}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _modified.reset();
    SetMaterialDirty();
}

// A null replacement brings the own material back, because MaterialForRendering falls back to it.
void Graphic::SetModifiedMaterial(std::shared_ptr<Material> material) {
    _modified = std::move(material);
    SetMaterialDirty();
}

void Graphic::SetColor(Color color) {
    // The default quad carries this colour in its vertices, so a change makes the mesh stale,
    // while setting the same colour again costs nothing.
    if (_color == color) return;
    _color = color;
    DisplayDamage::Placed(*this, [this] { SetVerticesDirty(); });
}

double Graphic::Now(bool unscaled) const {
    const TimeState& time = GetGameObject().GetEngine().Loop().GetTime();
    return unscaled ? time.UnscaledTime : time.Time;
}

Color Graphic::RendererColor() const {
    if (_fadeDuration <= 0.0) return _fadeTo;
    const double elapsed = Now(_fadeUnscaled) - _fadeStart;
    // A fade no longer reported as running shows its target exactly.
    if (DurationReached(elapsed, _fadeDuration)) return _fadeTo;
    // Fading alpha from 1 to 0 over 2 seconds gives progress 0.25 and alpha 0.75 after half a
    // second. The clamp also holds the first colour if the clock reads earlier than the start.
    const float progress = static_cast<float>(std::clamp(elapsed / _fadeDuration, 0.0, 1.0));
    return Color::Lerp(_fadeFrom, _fadeTo, progress);
}

// Uses the same end test as RendererColor, so once this turns false the tint is exactly the
// target.
bool Graphic::Fading() const {
    return _fadeDuration > 0.0 && !DurationReached(Now(_fadeUnscaled) - _fadeStart, _fadeDuration);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRgb) {
    // Read before the fade fields are overwritten, so a fade started during another one continues
    // from the tint on screen without a jump.
    const Color current = RendererColor();
    if (!useRgb && !useAlpha) return;
    DisplayDamage::Changed(*this);
    Color goal = target;
    // A channel group that does not take part gets its current value as its goal, which also
    // freezes it where a running fade had brought it.
    if (!useRgb) goal = Color(current.r, current.g, current.b, target.a);
    if (!useAlpha) goal.a = current.a;
    _fadeFrom = current;
    _fadeTo = goal;
    _fadeUnscaled = ignoreTimeScale;
    // The start must come from the same clock that RendererColor reads later, scaled or unscaled,
    // or the elapsed time would mean nothing.
    _fadeStart = Now(ignoreTimeScale);
    // A zero or negative duration is stored as 0, which RendererColor takes as already at the
    // target.
    _fadeDuration = duration > 0.0f ? duration : 0.0;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(Color(1.0f, 1.0f, 1.0f, alpha), duration, ignoreTimeScale, true, false);
}

void Graphic::SetRendererColor(Color color) {
    DisplayDamage::Changed(*this);
    _fadeFrom = color;
    _fadeTo = color;
    _fadeDuration = 0.0;
}

// Ends a running fade: red, green and blue stay at the values they have reached.
void Graphic::SetRendererAlpha(float alpha) { SetRendererColor(RendererColor().WithAlpha(alpha)); }

Color Graphic::VisibleColor() const {
    Color visible = _color * RendererColor();
    visible.a *= CanvasGroup::CombinedAlpha(GetGameObject());
    return visible;
}

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!IsActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    for (const Transform* at = &GetTransform(); at;) {
        bool continueUp = true;
        for (const auto& component : at->GetGameObject().Components()) {
            if (auto* canvas = ComponentCast<const Canvas>(component.get());
                canvas && canvas->IsActiveAndEnabled() && canvas->OverrideSorting()) {
                // A canvas with its own sorting ends the climb after this object; the object's
                // remaining components are still asked.
                continueUp = false;
            }
            const auto* filter = ComponentCast<const ICanvasRaycastFilter>(component.get());
            if (!filter || !component->IsActiveAndEnabled()) continue;
            if (const auto* group = ComponentCast<const CanvasGroup>(component.get())) {
                // Once a group ignores its parents, later groups on the walk are skipped, but
                // other filters such as masks still count. The group that sets the flag is itself
                // still asked below.
                if (ignoreParentGroups) continue;
                if (group->IgnoreParentGroups()) ignoreParentGroups = true;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        at = continueUp ? at->Parent() : nullptr;
    }
    return true;
}

void Graphic::SetLayoutDirty() {
    LayoutChanges::Mark();
    // Set up under a hold (a scene or a panel being built): its enabling marks the same parent after it.
    if (!HasAwoken()) return;
    RectTransform* rect = GetRectTransform();
    if (!rect || !GetGameObject().ActiveInHierarchy()) return;
    // The parent is marked, not this rectangle, since a layout group on the parent is what sizes
    // and places it.
    if (auto* parent = RectTransform::Of(rect->Parent())) {
        CanvasUpdateRegistry::MarkLayoutForRebuild(*parent);
    }
}

const VertexHelper& Graphic::Mesh() {
    if (!_verticesDirty) return _mesh;
    // Cleared before the mesh is filled, so a dirty mark set while filling or modifying survives
    // and leads to another rebuild.
    _verticesDirty = false;
    _mesh.Clear();
    OnPopulateMesh(_mesh);
    std::vector<Handle<Component>> modifiers;
    for (IMeshModifier* modifier : GetGameObject().GetComponents<IMeshModifier>()) {
        if (auto* component = dynamic_cast<Component*>(modifier)) modifiers.emplace_back(component);
    }
    // The modifiers were collected as handles because one modifier may destroy or disable another;
    // each is checked again just before its turn.
    for (auto& handle : modifiers) {
        Component* component = handle.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        if (auto* modifier = dynamic_cast<IMeshModifier*>(component)) modifier->ModifyMesh(_mesh);
    }
    return _mesh;
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const Rect r = rect->GetRect();
    // Corners run bottom left, top left, top right, bottom right, with texture coordinates
    // covering the full 0 to 1 range.
    mesh.AddUIVertexQuad({UIVertex{Vector3(r.XMin(), r.YMin()), _color, Vector2(0.0f, 0.0f)},
                          UIVertex{Vector3(r.XMin(), r.YMax()), _color, Vector2(0.0f, 1.0f)},
                          UIVertex{Vector3(r.XMax(), r.YMax()), _color, Vector2(1.0f, 1.0f)},
                          UIVertex{Vector3(r.XMax(), r.YMin()), _color, Vector2(1.0f, 0.0f)}});
}

}  // namespace VMR::Platform

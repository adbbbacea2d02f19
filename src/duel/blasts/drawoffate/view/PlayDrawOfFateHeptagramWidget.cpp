/*
 * Places one icon around a centre and drives the material values it is drawn with. The setters
 * write straight through to the anchor, the image's transform or its material, and the getters
 * read back from there, so apart from the tilt no value is stored here. A handle that resolves to
 * nothing turns a setter into a no-op and makes a getter answer zero. DupliaceMaterial has to run
 * before the alpha and shift setters, because they write into whatever material the image holds at
 * that moment. BreakAsync builds on the same setters to animate the shift and the tilt together.
 */
#include "duel/blasts/drawoffate/view/PlayDrawOfFateHeptagramWidget.h"

#include <algorithm>

#include "duel/scene/parameters/blasts/BlastDrawOfFateParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector4.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/Clickable.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {

void PlayDrawOfFateHeptagramWidget::RemapReferences(const Platform::ReferenceMap& map) {
    // All handles of Parts are listed; one added there belongs here too, or it is left unmapped.
    map.RemapAll(_parts.Anchor, _parts.Renderer, _parts.Clickable);
}

Platform::Observable<::VMR::Core::UI::ClickEvent> PlayDrawOfFateHeptagramWidget::ClickEvent() const {
    if (auto* clickable = _parts.Clickable.Get()) return clickable->ClickEvent();
    // Without a clickable the caller still gets a stream it can subscribe to; it ignores its
    // observer and so never emits.
    return Platform::Observable<::VMR::Core::UI::ClickEvent>(
        [](Platform::Observer<::VMR::Core::UI::ClickEvent>) { return Platform::Disposable(); });
}

void PlayDrawOfFateHeptagramWidget::DupliaceMaterial() {
    auto* image = _parts.Renderer.Get();
    if (!image) return;
    // The image gets a copy of its current material, so later SetFloat and SetVector calls stay
    // off the one it shared before.
    if (const auto* material = image->GetMaterial()) image->SetMaterial(material->Copy());
}

void PlayDrawOfFateHeptagramWidget::SetSprite(std::shared_ptr<Platform::Sprite> icon) {
    if (auto* image = _parts.Renderer.Get()) image->SetSprite(std::move(icon));
}

void PlayDrawOfFateHeptagramWidget::SetAngle(float angle) {
    // The two turns are equal and opposite: for 90 the widget holds -90 and the anchor +90, which
    // add up to no turn for what hangs on the anchor.
    GetTransform().SetLocalRotation(Platform::Quaternion::Euler(0.0f, 0.0f, -angle));
    if (auto* anchor = _parts.Anchor.Get()) anchor->SetLocalRotation(Platform::Quaternion::Euler(0.0f, 0.0f, angle));
}

void PlayDrawOfFateHeptagramWidget::SetLength(float length) {
    auto* anchor = _parts.Anchor.Get();
    if (!anchor) return;
    // The length is the anchor's X; its Y is read back and kept.
    anchor->SetAnchoredPosition({length, anchor->AnchoredPosition().y});
}

float PlayDrawOfFateHeptagramWidget::GetLength() const {
    const auto* anchor = _parts.Anchor.Get();
    return anchor ? anchor->AnchoredPosition().x : 0.0f;
}

void PlayDrawOfFateHeptagramWidget::SetScale(float scale) {
    if (auto* anchor = _parts.Anchor.Get()) anchor->SetLocalScale({scale, scale, scale});
    // Zero or a negative scale switches the clickable's object off, so an icon shrunk away takes
    // no clicks.
    if (auto* clickable = _parts.Clickable.Get()) clickable->GetGameObject().SetActive(scale > 0.0f);
}

float PlayDrawOfFateHeptagramWidget::GetScale() const {
    const auto* anchor = _parts.Anchor.Get();
    // SetScale gives all three axes the same value, so X stands for the whole scale.
    return anchor ? anchor->LocalScale().x : 0.0f;
}

namespace {

Platform::Material* DrawOfFateWidgetMaterial(const Platform::Handle<Platform::Image>& image) {
    auto* renderer = image.Get();
    // Null covers both a missing image and an image without a material.
    return renderer ? renderer->GetMaterial() : nullptr;
}

}  // namespace

void PlayDrawOfFateHeptagramWidget::SetMainAlpha(float alpha) {
    if (auto* material = DrawOfFateWidgetMaterial(_parts.Renderer)) material->SetFloat(MAIN_ALPHA, alpha);
    // The value changed inside the material, which the image is told about by marking it dirty.
    if (auto* image = _parts.Renderer.Get()) image->SetMaterialDirty();
}

void PlayDrawOfFateHeptagramWidget::SetElementAlpha(float alpha) {
    if (auto* material = DrawOfFateWidgetMaterial(_parts.Renderer)) material->SetFloat(ELEMENT_ALPHA, alpha);
    if (auto* image = _parts.Renderer.Get()) image->SetMaterialDirty();
}

float PlayDrawOfFateHeptagramWidget::GetMainAlpha() const {
    const auto* material = DrawOfFateWidgetMaterial(_parts.Renderer);
    return material ? material->GetFloat(MAIN_ALPHA) : 0.0f;
}

float PlayDrawOfFateHeptagramWidget::GetElementAlpha() const {
    const auto* material = DrawOfFateWidgetMaterial(_parts.Renderer);
    return material ? material->GetFloat(ELEMENT_ALPHA) : 0.0f;
}

// The halves get opposite Y offsets: a shift of 10 sets 10 on the left and -10 on the right, 20
// apart. GetShift reads the left one, so its sign matches what was passed in.
void PlayDrawOfFateHeptagramWidget::SetShift(float shift) {
    if (auto* material = DrawOfFateWidgetMaterial(_parts.Renderer)) {
        material->SetVector(LEFT, {0.0f, shift, 0.0f, 0.0f});
        material->SetVector(RIGHT, {0.0f, -shift, 0.0f, 0.0f});
    }
    if (auto* image = _parts.Renderer.Get()) image->SetMaterialDirty();
}

float PlayDrawOfFateHeptagramWidget::GetShift() const {
    const auto* material = DrawOfFateWidgetMaterial(_parts.Renderer);
    return material ? material->GetVector(LEFT).y : 0.0f;
}

void PlayDrawOfFateHeptagramWidget::SetTilt(float tilt) {
    // Remembered even when there is no image to turn, so GetTilt returns the last value set.
    _tilt = tilt;
    if (auto* image = _parts.Renderer.Get()) image->GetTransform().SetLocalRotation(Platform::Quaternion::Euler(0.0f, 0.0f, -tilt));
}

void PlayDrawOfFateHeptagramWidget::ResetPosition() {
    // Zero in the parent's space, unlike GetPosition and SetPosition, which use the transform's
    // Position rather than its local one.
    if (auto* image = _parts.Renderer.Get()) image->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

Platform::Vector3 PlayDrawOfFateHeptagramWidget::GetPosition() const {
    const auto* image = _parts.Renderer.Get();
    return image ? image->GetTransform().Position() : Platform::Vector3{};
}

void PlayDrawOfFateHeptagramWidget::SetPosition(Platform::Vector3 position) {
    if (auto* image = _parts.Renderer.Get()) image->GetTransform().SetPosition(position);
}

Platform::Task<> PlayDrawOfFateHeptagramWidget::BreakAsync(const Root::Parameters::Blasts::BlastDrawOfFateParameters& parameters,
                                                           Platform::CancellationToken token) {
    // The shift starts from its present value, so a widget already partly split goes on from
    // there. The tilt is computed from 0 instead.
    const float start = GetShift();
    const float end = parameters.HeptagramBreakLength;
    const float tilt = parameters.HeptagramBreakTilt;
    Core::Utils::Interpolation::Progress step = [this, start, end, tilt](float p) {
        // With a start of 0 and an end of 40, p 0.25 gives a shift of 10. The clamp holds the
        // shift between start and end even if p leaves 0 to 1, while the tilt follows p as it
        // comes.
        SetShift(start + std::clamp(p, 0.0f, 1.0f) * (end - start));
        SetTilt(tilt * p);
    };
    auto tween = Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, parameters.HeptagramBreakDuration, parameters.HeptagramBreakEasing, token);
    co_await tween;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View

/*
 * Implements the pieces the merge screen is put together from: the ring's hit test, the fodder and
 * grade widgets, and the cost and grade popups. MergeRingSlot::Place lays out one slot, taking
 * angles, sizes and points from MergeRingGeometry and passing them to a fodder, its grade label
 * and its separator. GradeWidget also plays a chain of tweens that _animToken can cancel. It
 * writes to the material copied in Awake, so Awake has to run before the animation.
 */
#include "collection/operations/MergeWidgets.h"

#include <cmath>
#include <cstdio>

#include "cards/display/ArtworkDisplayerUI.h"
#include "collection/operations/MergeRingGeometry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/render/Material.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Merge::UI {

// Accepts a point only between the ring's two radii, both included, so the hole in the middle and
// the corners of the square do not count. The test runs in the rect's local units, which keeps it
// independent of the screen's scale.
bool MergeRingHitArea::IsRaycastLocationValid(Platform::Vector2 screenPoint, const Platform::Camera* eventCamera) const {
    const Platform::RectTransform* rect = GetRectTransform();
    // Without a rect there is nothing to measure against, and the point is accepted.
    if (!rect) return true;
    Platform::Vector2 local;
    if (!Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, eventCamera, local)) return false;
    const Platform::Rect box = rect->GetRect();
    // Local points are relative to the pivot, which need not be the centre. For a box from 0 to
    // 400 the centre is 200, so a tap at local x 250 gives dx 50.
    const float dx = local.x - (box.XMin() + box.width * 0.5f);
    const float dy = local.y - (box.YMin() + box.height * 0.5f);
    const float distance = std::sqrt(dx * dx + dy * dy);
    return distance >= Logic::MergeRingGeometry::SUB_RADIUS && distance <= Logic::MergeRingGeometry::RADIUS;
}

using namespace Platform;
using DTO::TcgCommon::GqlCraftingState;
using Utils::Easing;
using Utils::Interpolation;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace MergeWidgetParts {

template <class T>
void Show(const Handle<T>& part, bool show) {
    if (T* found = part.Get()) found->GetGameObject().SetActive(show);
}

void Place(const Handle<RectTransform>& part, float x, float y) {
    if (RectTransform* rect = part.Get()) rect->SetAnchoredPosition({x, y});
}

// Sets the full local rotation, so x and y angles become 0.
void Turn(Transform* transform, float angle) {
    if (transform) transform->SetLocalEulerAngles({0.0f, 0.0f, angle});
}

// The own copy of an image's material, so the shared one is never written.
void OwnMaterial(const Handle<Image>& part) {
    if (Image* image = part.Get())
        if (const auto& shared = image->SharedMaterial()) image->SetMaterial(shared->Copy());
}

}  // namespace MergeWidgetParts

using MergeWidgetParts::Place;
using MergeWidgetParts::Show;

// A handle added to _parts has to be listed here as well, or it would not be remapped with the
// others.
void FooderWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Art, _parts.InfoContainer, _parts.CenterContainer, _parts.CraftIcon, _parts.SeeIcon, _parts.Mask, _parts.BorderMask,
                 _parts.Border, _parts.Avatar);
}

void GradeWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.GradeContainer, _parts.DataContainer, _parts.Gems, _parts.Vfx, _parts.GradeName);
}

Services::Cards::ArtworkDisplayerUI* FooderWidget::Art() const { return _parts.Art.Get(); }

// The info container gets the opposite angle so that its content stays upright: under a mask
// turned by 90 it stands at -90, and the two cancel out.
void FooderWidget::SetMaskRotation(float angle) {
    if (Image* mask = _parts.Mask.Get()) MergeWidgetParts::Turn(&mask->GetTransform(), angle);
    if (Image* border = _parts.BorderMask.Get()) MergeWidgetParts::Turn(&border->GetTransform(), angle);
    if (RectTransform* info = _parts.InfoContainer.Get()) MergeWidgetParts::Turn(info, -angle);
}

// Mask and border need the same fill, or the coloured edge would cover a different slice than the
// picture.
void FooderWidget::SetMaskFillAmount(float amount) {
    if (Image* mask = _parts.Mask.Get()) mask->SetFillAmount(amount);
    if (Image* border = _parts.BorderMask.Get()) border->SetFillAmount(amount);
}

void FooderWidget::SetCenterContainer(float x, float y) { Place(_parts.CenterContainer, x, y); }

void FooderWidget::SetCenterSize(float x, float y) {
    if (RectTransform* rect = _parts.CenterContainer.Get()) rect->SetSizeDelta({x, y});
}

void FooderWidget::EnableCraftIcon(bool state) { Show(_parts.CraftIcon, state); }
void FooderWidget::EnableSeeIcon(bool state) { Show(_parts.SeeIcon, state); }
void FooderWidget::SetCraftIconPos(float x, float y) { Place(_parts.CraftIcon, x, y); }
void FooderWidget::SetSeeIconPos(float x, float y) { Place(_parts.SeeIcon, x, y); }

void FooderWidget::SetBorderColor(GqlCraftingState state) {
    Image* border = _parts.Border.Get();
    if (!border) return;
    switch (state) {
        case GqlCraftingState::NOT_OWNED: border->SetSprite(_parts.RedCircle); break;
        case GqlCraftingState::OWNED: border->SetSprite(_parts.GreenCircle); break;
        case GqlCraftingState::OWNED_BUT_NEED_POWER_UP: border->SetSprite(_parts.OrangeCircle); break;
        // Any other state keeps the sprite set before.
        default: break;
    }
}

void FooderWidget::SetAvatar(std::shared_ptr<Sprite> sprite) {
    if (Image* avatar = _parts.Avatar.Get()) avatar->SetSprite(std::move(sprite));
}

void FooderWidget::EnableAvatar(bool state) { Show(_parts.Avatar, state); }

void FooderWidget::SetAvatarMaterial(std::shared_ptr<Material> material) {
    if (Image* avatar = _parts.Avatar.Get()) avatar->SetMaterial(std::move(material));
}

// Applies slot i of n to one fodder, its grade label and its separator. Every slot of a ring must
// be placed with the same n, since both the turn and the fill depend on it; after a change of n
// all slots have to be placed again.
void MergeRingSlot::Place(FooderWidget& fooder, GradeWidget& grade, RectTransform* separator, GqlCraftingState state, int i, int n,
                          float middleRatio, const GradeLook& look) {
    using Logic::MergeRingGeometry;
    const float turn = MergeRingGeometry::MaskRotation(i, n);
    fooder.SetMaskRotation(turn);
    fooder.SetMaskFillAmount(MergeRingGeometry::MaskFillAmount(n));
    // One point serves the grade label, the craft icon and the see icon. They do not collide,
    // because each shows for a different state: OWNED, OWNED_BUT_NEED_POWER_UP and NOT_OWNED.
    const Vector2 label = MergeRingGeometry::LabelPoint(i, n, middleRatio);
    grade.SetGradePosition(label.x, label.y);
    fooder.SetBorderColor(state);
    fooder.EnableCraftIcon(state == GqlCraftingState::OWNED_BUT_NEED_POWER_UP);
    fooder.EnableSeeIcon(state == GqlCraftingState::NOT_OWNED);
    fooder.SetCraftIconPos(label.x, label.y);
    fooder.SetSeeIconPos(label.x, label.y);
    const bool owned = state == GqlCraftingState::OWNED;
    grade.EnableGrade(owned);
    // For other states the label is hidden and look is not read, so the caller may leave it empty.
    if (owned) {
        grade.SetGemsSprite(look.Gems);
        grade.SetGradeName(look.Name);
    }
    const MergeRingGeometry::Box box = MergeRingGeometry::SlotBox(i, n);
    fooder.SetCenterSize(box.Size.x, box.Size.y);
    fooder.SetCenterContainer(box.Center.x, box.Center.y);
    // The separator is optional. Its x and y angles are read back and kept, unlike in Turn, and
    // only z takes the slot's angle.
    if (separator) {
        const Vector3 angles = separator->LocalEulerAngles();
        separator->SetLocalEulerAngles({angles.x, angles.y, turn});
    }
}

// Covers a widget that goes away without OnDestroy having run; a tween still under way is
// cancelled here too.
GradeWidget::~GradeWidget() { CancellationTokenSourceExtensions::CancelAndDispose(_animToken); }

void GradeWidget::Awake() { MergeWidgetParts::OwnMaterial(_parts.Vfx); }

void GradeWidget::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_animToken);
    // Forgets the disposed source, so the destructor does not pass it on a second time.
    _animToken.reset();
}

void GradeWidget::EnableGrade(bool state) { Show(_parts.GradeContainer, state); }
void GradeWidget::SetGradePosition(float x, float y) { Place(_parts.GradeContainer, x, y); }

void GradeWidget::SetGemsSprite(std::shared_ptr<Sprite> sprite) {
    if (Image* gems = _parts.Gems.Get()) gems->SetSprite(std::move(sprite));
}

void GradeWidget::SetGradeName(const std::string& text) {
    if (Text* name = _parts.GradeName.Get()) name->SetText(text);
}

// Follows the same rule as MergeUIController::SetVfxFloat: the own material is written first, then
// the one used for drawing if masking has made it a different object.
void GradeWidget::SetVfx(std::string_view property, float value) {
    Image* vfx = _parts.Vfx.Get();
    if (!vfx) return;
    if (Material* own = vfx->GetMaterial()) own->SetFloat(property, value);
    const auto& drawn = vfx->MaterialForRendering();
    if (drawn && drawn.get() != vfx->GetMaterial()) drawn->SetFloat(property, value);
}

Task<> GradeWidget::AnimAwaitable() {
    // The source is stored before its token is handed out, so OnDestroy and the destructor can
    // reach the run that uses it.
    _animToken = CancellationTokenSourceExtensions::Renew(_animToken);
    return AnimAsync(_animToken->Token());
}

// Plays movement (0.45), flash (0.1) and fade (0.15) one after another while the widget spins two
// full turns over 1.0. The chain takes about 0.7, so the returned task completes while the spin
// still has about 0.3 to go; awaiting it does not wait for the spin.
Task<> GradeWidget::AnimAsync(CancellationToken token) {
    // The widget may be destroyed meanwhile (the ring cleared): every step goes through a handle. Each
    // tween is held in a named task before it is awaited: a temporary in an awaited expression is not
    // safe with this compiler.
    Handle<GradeWidget> self(this);
    Interpolation::Progress turn = [self](float angle) {
        if (auto* widget = self.Get()) widget->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    };
    // Forget lets the spin run beside the awaited tweens. It has the same token, so cancelling
    // stops it along with them.
    Interpolation::Async(turn, 0.0f, 720.0f, 1.0f, Easing::EasingFunction::Linear, token).Forget();
    Interpolation::Progress movement = [self](float t) {
        if (auto* widget = self.Get()) widget->SetVfx(MOVEMENT, t);
    };
    Task<> moving = Interpolation::Async(movement, 0.0f, 1.0f, 0.45f, Easing::EasingFunction::Linear, token);
    co_await moving;
    // Checked by hand after the await, so a cancelled run does not start the next tween.
    if (token.IsCancellationRequested()) co_return;
    Interpolation::Progress flash = [self](float t) {
        if (auto* widget = self.Get()) widget->SetVfx(FLASH, t);
    };
    Task<> flashing = Interpolation::Async(flash, 0.0f, 1.0f, 0.1f, Easing::EasingFunction::Linear, token);
    co_await flashing;
    // The handle is tested as well as the token, because the next line reads _parts through this
    // and needs a living widget.
    if (token.IsCancellationRequested() || !self.Get()) co_return;
    Show(_parts.DataContainer, false);
    Interpolation::Progress fade = [self](float a) {
        auto* widget = self.Get();
        if (!widget) return;
        if (Text* name = widget->_parts.GradeName.Get()) {
            // The colour is read back at each step, so only its alpha changes and the tint of the
            // name stays.
            Color color = name->GetColor();
            color.a = a;
            name->SetColor(color);
        }
        widget->SetVfx(OPACITY, a);
        // Flash goes down with the opacity and so ends at 0. The run leaves the name and the
        // effect at 0 and the data container off, and a further run does not begin by restoring
        // them.
        widget->SetVfx(FLASH, a);
    };
    Task<> fading = Interpolation::Async(fade, 1.0f, 0.0f, 0.15f, Easing::EasingFunction::Linear, token);
    co_await fading;
}

void MergeCostPopupUIController::Start() {
    // Quit and background both close the popup. The listeners capture this, so the popup has to
    // live as long as the buttons can be clicked.
    for (const auto* button : {&_parts.Quit, &_parts.Background})
        if (Button* found = button->Get()) found->OnClick().AddListener([this] { Show(false); });
}

// The helper needs its namespace here: a plain Show would find this method and not the function
// that switches the part.
void MergeCostPopupUIController::Show(bool state) { MergeWidgetParts::Show(_parts.Container, state); }

// Replaces one line only. The other two costs keep their earlier text, so a new preview has to set
// all three.
void MergeCostPopupUIController::SetPowerUpCost(const std::string& text) {
    if (Text* found = _parts.PowerUpCost.Get()) found->SetText(text);
}
void MergeCostPopupUIController::SetAwakenCost(const std::string& text) {
    if (Text* found = _parts.AwakenCost.Get()) found->SetText(text);
}
void MergeCostPopupUIController::SetMergeCost(const std::string& text) {
    if (Text* found = _parts.MergeCost.Get()) found->SetText(text);
}

void MergeGradePopupUIController::Start() {
    for (const auto* button : {&_parts.Quit, &_parts.Background})
        if (Button* found = button->Get()) found->OnClick().AddListener([this] { Show(false); });
}

void MergeGradePopupUIController::Show(bool state) { MergeWidgetParts::Show(_parts.Container, state); }

// Six significant digits without trailing zeros: 12.5 gives "12.5%", 50 gives "50%" and a third of
// a hundred gives "33.3333%". The value is taken as a percentage already, so 0.5 reads "0.5%".
std::string MergeGradePopupUIController::Percentage(float percentage) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(percentage));
    return std::string(text) + "%";
}

void MergeGradePopupUIController::SetStat(DTO::TcgCommon::CardGrade grade, std::shared_ptr<Sprite> gems, float percentage) {
    using DTO::TcgCommon::CardGrade;
    // Maps the grade to its row. A grade other than A, B, C or S has none, and the call then
    // changes nothing.
    const Row* row = grade == CardGrade::A   ? &_parts.A
                     : grade == CardGrade::B ? &_parts.B
                     : grade == CardGrade::C ? &_parts.C
                     : grade == CardGrade::S ? &_parts.S
                                             : nullptr;
    if (!row) return;
    if (Image* image = row->Gems.Get()) image->SetSprite(std::move(gems));
    if (Text* text = row->Percentage.Get()) text->SetText(Percentage(percentage));
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::UI

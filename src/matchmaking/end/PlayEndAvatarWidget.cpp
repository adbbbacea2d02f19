/*
 * Shows one avatar as two halves that can be pulled apart. A tear size is turned into one fill,
 * which both halves apply to their mask and frame, while the burn image follows the border of that
 * fill. Both halves get the same sprites and angle, and IsRight matters just for the side the burn
 * is measured from.
 */
#include "matchmaking/end/PlayEndAvatarWidget.h"

#include <algorithm>

#include "platform/engine/ReferenceMap.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Main::Play::End {

using namespace Platform;

void PlayEndAvatarWidget::Half::SetSprites(std::shared_ptr<Sprite> avatar, std::shared_ptr<Sprite> frame) const {
    if (auto* image = Artwork.Get()) image->SetSprite(std::move(avatar));
    if (auto* image = Frame.Get()) image->SetSprite(std::move(frame));
}

void PlayEndAvatarWidget::Half::SetFill(float fill) const {
    if (auto* image = Mask.Get()) image->SetFillAmount(fill);
    if (auto* image = Frame.Get()) image->SetFillAmount(fill);
    auto* burn = Burn.Get();
    if (!burn) return;
    RectTransform& rect = burn->RectRef();
    // The right half measures from the far side: a fill of 0.375 puts the burn at x 0.375 on the
    // left half and 0.625 on the right.
    const float x = IsRight ? 1.0f - fill : fill;
    // Both anchors get the same x, which pins the burn to one vertical line; y is kept.
    rect.SetAnchorMin({x, rect.AnchorMin().y});
    rect.SetAnchorMax({x, rect.AnchorMax().y});
    // A whole half (0.5) has no torn edge to show, nor an empty one.
    burn->GetGameObject().SetActive(fill > 0.0f && fill < 0.5f);
}

void PlayEndAvatarWidget::Half::SetRotation(float angle) const {
    if (auto* rect = Rect.Get()) rect->SetLocalRotation(Quaternion::Euler(0, 0, -angle));
    if (auto* image = Artwork.Get()) image->RectRef().SetLocalRotation(Quaternion::Euler(0, 0, angle));
}

void PlayEndAvatarWidget::SetHalves(Half left, Half right) {
    _left = std::move(left);
    _right = std::move(right);
}

void PlayEndAvatarWidget::RemapReferences(const ReferenceMap& map) {
    for (Half* half : {&_left, &_right}) map.RemapAll(half->Rect, half->Artwork, half->Frame, half->Mask, half->Burn);
}

void PlayEndAvatarWidget::SetSprites(std::shared_ptr<Sprite> avatar, std::shared_ptr<Sprite> frame) {
    // The left half goes first with copies, since the next call moves the pointers away.
    _left.SetSprites(avatar, frame);
    _right.SetSprites(std::move(avatar), std::move(frame));
}

void PlayEndAvatarWidget::SetRotation(float angle) {
    _left.SetRotation(angle);
    _right.SetRotation(angle);
}

// One half's share of the whole width: size 0 gives 0.5, 0.25 gives 0.375, and 1 or more gives 0.
float PlayEndAvatarWidget::FillForTear(float size) {
    if (size < 0.0f) return 0.5f;
    return (1.0f - std::min(size, 1.0f)) * 0.5f;
}

void PlayEndAvatarWidget::SetVarrow(float size) {
    const float fill = FillForTear(size);
    _left.SetFill(fill);
    _right.SetFill(fill);
}

}  // namespace VMR::Core::Scenes::Main::Play::End

/*
 * Drives the small views of the design page: skin tiles, a draggable panel, a rect that resizes
 * with another, a card turned by the gyroscope, card rows and the buttons for obtaining a card.
 * Their parts are handles that may be empty and are looked up at the time of use. The panel turns
 * drags into a clamped position and publishes its progress, while the resizing rect and the
 * gyroscope card poll their inputs every frame. The limits on slides and angles come from
 * ProductDetailsRules.
 */
#include "collection/pages/details/ProductDetailsWidgets.h"

#include <algorithm>
#include <string>

#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "collection/pages/details/ProductDetailsRules.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/pointer/Draggable.h"
#include "ui/swipe/SwipeController.h"
#include "utils/extensions/RectTransformExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails {

using namespace Platform;

namespace ProductDetailsWidgetParts {

// An empty handle is skipped, so callers need not test their parts.
template <class T>
void Show(const Handle<T>& part, bool show) {
    if (T* found = part.Get()) found->GetGameObject().SetActive(show);
}

// Without a button the caller still gets an Observable to subscribe to, a default-made one.
Observable<Unit> Clicks(const Handle<Button>& part) {
    if (auto* found = part.Get()) return found->OnClickAsObservable();
    return Observable<Unit>();
}

}  // namespace ProductDetailsWidgetParts

// Named in full: the page's views share a unity batch with helpers of the same names.
namespace WidgetParts = ProductDetailsWidgetParts;

// ---- SkinStatusWidget

Observable<Unit> SkinStatusWidget::ClickEvent() const { return WidgetParts::Clicks(_parts.Button); }
void SkinStatusWidget::ShowCost(bool show) { WidgetParts::Show(_parts.SkinCostPanel, show); }
void SkinStatusWidget::ShowActive(bool show) { WidgetParts::Show(_parts.ActivePanel, show); }
void SkinStatusWidget::SetCost(int cost) {
    if (auto* text = _parts.SkinCostText.Get()) text->SetText(std::to_string(cost));
}
void SkinStatusWidget::SetCostColor(Color color) {
    if (auto* text = _parts.SkinCostText.Get()) text->SetColor(color);
}
void SkinStatusWidget::SetLocked(bool locked) {
    if (auto* art = _parts.ArtworkDisplayer.Get()) art->UpdateLayersDisplayModifier(false, locked, std::nullopt);
}
void SkinStatusWidget::ShowSkinType(bool show) { WidgetParts::Show(_parts.SkinTypePanel, show); }
void SkinStatusWidget::SetSkinTypeIcon(std::shared_ptr<Sprite> icon) {
    if (auto* image = _parts.SkinTypeIcon.Get()) image->SetSprite(std::move(icon));
}
// Lists the seven parts this widget uses; a part added later has to join them, or its handle would
// not pass through the map.
void SkinStatusWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.ArtworkDisplayer, _parts.SkinCostPanel, _parts.ActivePanel, _parts.SkinTypePanel, _parts.SkinCostText, _parts.Button,
                 _parts.SkinTypeIcon);
}

// ---- ClampedSlidingPanelController

void ClampedSlidingPanelController::Start() {
    // The progress follows where the panel was placed.
    if (auto* panel = _parts.RectTransform.Get()) SetSlideInPixels(panel->AnchoredPosition().y);
    // Without a draggable the panel still moves through SetProgress and SetSlideInPixels.
    auto* draggable = _parts.Draggable.Get();
    if (!draggable) return;
    _subscriptions.Add(draggable->DragEvent().Subscribe([this](const UI::DragEvent& event) {
        if (event.Phase != UI::DragPhase::Dragging) return;
        auto* panel = _parts.RectTransform.Get();
        if (!panel) return;
        // Each step starts from the panel's current, already clamped place, so dragging past an
        // end builds up no hidden distance: turning back moves it at once.
        SetSlideInPixels(ProductDetailsRules::DragToSlide(panel->AnchoredPosition().y, event.Step.y, static_cast<float>(Screen::Height())));
    }));
}

// Start, drags and SetProgress all move the panel through here, so the limits and the published
// progress stay in step with its position. Both rects are needed; without either nothing changes.
void ClampedSlidingPanelController::SetSlideInPixels(float value) {
    auto* panel = _parts.RectTransform.Get();
    auto* container = _parts.ContainerRectTransform.Get();
    if (!panel || !container) return;
    const auto slide = ProductDetailsRules::SlideTo(value, container->Size().y);
    panel->SetAnchoredPosition({panel->AnchoredPosition().x, slide.Y});
    // Stretched after the move, because the distance to the screen's bottom depends on the new y.
    Utils::Extensions::RectTransformExtensions::StretchToScreenBottom(panel, _parts.Canvas.Get(), 0.0f);
    // Published last, so that subscribers find the panel already in place.
    _slideProgress.SetValue(slide.Progress);
}

// Progress 0.5 in a container 800 high becomes y -400, and SetSlideInPixels works 0.5 back out of
// it.
void ClampedSlidingPanelController::SetProgress(float progress) {
    if (auto* container = _parts.ContainerRectTransform.Get()) SetSlideInPixels(ProductDetailsRules::ProgressToSlide(progress, container->Size().y));
}

// ---- StrechRectTransformController

void StrechRectTransformController::Start() {
    // The starting y counts as already handled, so Update does nothing until the other rect's y
    // changes.
    if (const auto* other = _parts.OtherRectTransform.Get()) lastY = other->GetRect().y;
}

// Refits this area's height when the other rect's y has changed and the gap between the two is too
// small. The new y is remembered even when the gap is wide enough, so each change is judged once.
void StrechRectTransformController::Update() {
    auto* area = _parts.RectTransform.Get();
    const auto* other = _parts.OtherRectTransform.Get();
    if (!area || !other) return;
    const float otherY = other->GetRect().y;
    if (otherY == lastY) return;
    const auto corners = area->GetWorldCorners();
    const auto otherCorners = other->GetWorldCorners();
    // Compares corner 0 of the area with corner 1 of the other rect: at a gap of _margin or more
    // the height stays.
    if (corners[0].y - otherCorners[1].y < _margin) {
        // Measured by stretching, then put back: only the height changes.
        const auto sizeDelta = area->SizeDelta();
        const auto anchored = area->AnchoredPosition();
        const auto pivot = area->Pivot();
        // Dividing by the ratio turns reference units into screen pixels: on a screen half the
        // reference height, an otherY of -200 adds 100 to the margin.
        const float screenMargin = _margin - otherY / (ClampedSlidingPanelController::REFERENCE_HEIGHT / static_cast<float>(Screen::Height()));
        Utils::Extensions::RectTransformExtensions::StretchToScreenBottom(area, _parts.Canvas.Get(), screenMargin);
        // Has to be read while the area is still stretched, as the next lines undo that.
        const float height = area->GetRect().height;
        area->SetSizeDelta(sizeDelta);
        area->SetAnchoredPosition(anchored);
        area->SetPivot(pivot);
        area->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, std::min(height, _maxHeight));
        // The area's height has just changed, so the swiper is sent to its target offset again.
        if (auto* swiper = _parts.SwipeController.Get()) swiper->MoveToTargetOffset();
    }
    lastY = otherY;
}

// ---- GyroRotationComponent

void GyroRotationComponent::Awake() {
    // The sensor is switched on here, ahead of the readings below; on other platforms it is left
    // alone.
    if (Application::IsMobilePlatform()) Input::Gyro().enabled = true;
}

void GyroRotationComponent::Start() { initialGyroRotation = ReadGyroscopeRotation(); }

// Each activation takes the present hold of the device as the new neutral pose. Switching off
// leaves the card at its current angle; ResetRotation is what straightens it.
void GyroRotationComponent::SetIsActive(bool active) {
    _isActive = active;
    if (active) initialGyroRotation = ReadGyroscopeRotation();
}

// (x, y, -z, -w) is the same rotation as (-x, -y, z, w), the attitude with its z axis mirrored,
// which is the usual step between right- and left-handed axes. The baseline and the live reading
// both pass through here, so they can be compared.
Quaternion GyroRotationComponent::ReadGyroscopeRotation() {
    const Quaternion attitude = Input::Gyro().attitude;
    return {attitude.x, attitude.y, -attitude.z, -attitude.w};
}

void GyroRotationComponent::ResetRotation() { GetTransform().SetLocalRotation(Quaternion::Identity()); }

void GyroRotationComponent::Update() {
    if (!_isActive || !Application::IsMobilePlatform()) return;
    // Undoing the baseline rotation leaves only the turn made since it was taken.
    const Vector3 angles = (Quaternion::Inverse(initialGyroRotation) * ReadGyroscopeRotation()).EulerAngles();
    // The turn about z is dropped; GyroAngle folds an angle such as 350 to -10 before limiting it.
    const Quaternion target = Quaternion::Euler(ProductDetailsRules::GyroAngle(angles.x, maxRotationAngle),
                                                ProductDetailsRules::GyroAngle(angles.y, maxRotationAngle), 0.0f);
    // Capped at 1 for long frames: 0.5 seconds at a speed of 5 would give 2.5, beyond the target.
    const float factor = std::min(1.0f, static_cast<float>(Time::DeltaTime()) * smoothSpeed);
    GetTransform().SetLocalRotation(Quaternion::Slerp(GetTransform().LocalRotation(), target, factor));
}

// ---- section views

void ProductDetailsSectionController::Show(bool show) { ProductDetailsWidgetParts::Show(_parts.Root, show); }

void ProductDetailsSectionController::Clear() {
    auto* container = _parts.DisplayerContainer.Get();
    if (!container) return;
    // The template may sit in the same container and must survive, as AddDisplayer copies it.
    const auto* templateObject = _parts.DisplayerTemplate.Get() ? &_parts.DisplayerTemplate.Get()->GetGameObject() : nullptr;
    // Counted down, so a child that leaves the container does not shift the ones still to visit.
    for (int i = container->ChildCount() - 1; i >= 0; --i) {
        auto& child = container->GetChild(i).GetGameObject();
        if (&child == templateObject) continue;
        // Hidden at once: the destruction itself waits for the frame's end.
        child.SetActive(false);
        Platform::Destroy(child);
    }
}

// Copies the template into the container at the next place in the row, or returns null when either
// is missing.
Services::Cards::NewCardUIDisplayer* ProductDetailsSectionController::AddDisplayer() {
    auto* source = _parts.DisplayerTemplate.Get();
    auto* container = _parts.DisplayerContainer.Get();
    if (!source || !container) return nullptr;
    // Counted before the copy is made, as the active copy would count itself. With FirstX 100 and
    // Spacing 200, the third view lands at x 500.
    const auto index = static_cast<float>(Displayers().size());
    auto& made = Platform::Instantiate(*source, container);
    made.GetGameObject().SetActive(true);
    const auto at = source->GetTransform().LocalPosition();
    made.GetTransform().SetLocalPosition({_parts.FirstX + index * _parts.Spacing, at.y, at.z});
    return &made;
}

// Inactive children are passed over, so views that Clear has hidden but that are not yet destroyed
// do not count, and a refill in the same frame starts again at the first place.
std::vector<Services::Cards::NewCardUIDisplayer*> ProductDetailsSectionController::Displayers() const {
    std::vector<Services::Cards::NewCardUIDisplayer*> views;
    auto* container = _parts.DisplayerContainer.Get();
    if (!container) return views;
    for (int i = 0; i < container->ChildCount(); ++i) {
        auto& child = container->GetChild(i).GetGameObject();
        if (!child.ActiveSelf()) continue;
        if (auto* view = child.GetComponent<Services::Cards::NewCardUIDisplayer>(); view && view != _parts.DisplayerTemplate.Get())
            views.push_back(view);
    }
    return views;
}

// ---- where to obtain

Observable<Unit> ProductDetailsWhereToObtainController::CraftButtonClickEvent() const { return WidgetParts::Clicks(_parts.CraftButton); }
Observable<Unit> ProductDetailsWhereToObtainController::StoreButtonClickEvent() const { return WidgetParts::Clicks(_parts.StoreButton); }
Observable<Unit> ProductDetailsWhereToObtainController::MarketplaceButtonClickEvent() const { return WidgetParts::Clicks(_parts.MarketplaceButton); }
Observable<Unit> ProductDetailsWhereToObtainController::LeaderboardButtonClickEvent() const { return WidgetParts::Clicks(_parts.LeaderboardButton); }
Observable<Unit> ProductDetailsWhereToObtainController::StakingButtonClickEvent() const { return WidgetParts::Clicks(_parts.StakingButton); }
Observable<Unit> ProductDetailsWhereToObtainController::AirdropButtonClickEvent() const { return WidgetParts::Clicks(_parts.AirdropButton); }
Observable<Unit> ProductDetailsWhereToObtainController::PromoButtonClickEvent() const { return WidgetParts::Clicks(_parts.PromoButton); }
Observable<Unit> ProductDetailsWhereToObtainController::EventButtonClickEvent() const { return WidgetParts::Clicks(_parts.EventButton); }
Observable<Unit> ProductDetailsWhereToObtainController::RewardButtonClickEvent() const { return WidgetParts::Clicks(_parts.RewardButton); }

// Each button shows exactly when its way is in the list; order and duplicates do not matter, and
// an empty list hides all nine.
void ProductDetailsWhereToObtainController::UpdateWhereToObtainButtons(const std::vector<DTO::TcgCommon::CardObtention>& cardObtentions) {
    using enum DTO::TcgCommon::CardObtention;
    const auto has = [&](DTO::TcgCommon::CardObtention way) {
        return std::find(cardObtentions.begin(), cardObtentions.end(), way) != cardObtentions.end();
    };
    WidgetParts::Show(_parts.CraftButton, has(CRAFTING));
    WidgetParts::Show(_parts.StoreButton, has(STORE));
    WidgetParts::Show(_parts.MarketplaceButton, has(MARKETPLACE));
    WidgetParts::Show(_parts.LeaderboardButton, has(LEADERBOARD));
    WidgetParts::Show(_parts.StakingButton, has(STAKING));
    WidgetParts::Show(_parts.AirdropButton, has(AIRDROP));
    WidgetParts::Show(_parts.PromoButton, has(PROMO));
    WidgetParts::Show(_parts.EventButton, has(EVENT));
    WidgetParts::Show(_parts.RewardButton, has(REWARD));
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails

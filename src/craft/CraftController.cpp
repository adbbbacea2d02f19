/*
 * Drives the craft panel: a wheel dragged to pick a rank, an arrow that clicks as ranks pass, and
 * setters for texts, icons and panels. A drag turns the wheel; its end publishes the rank faced
 * and turns the wheel exactly onto it. Every frame TickWheel reads the wheel's actual angle,
 * whether a drag or an animation set it, and derives the facing rank, the smoothed speed and the
 * arrow from it. Token sources and subscriptions last until OnDestroy.
 */
#include "craft/CraftController.h"

#include <cmath>
#include <cstdio>

#include "cards/display/NewCardUIDisplayer.h"
#include "craft/CraftNumberWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/pointer/Draggable.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Craft::Scene {

using namespace Platform;
using Utils::Easing;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

// The signed angle from a to b about the axis; 0 when either has no length.
float SignedAngle(Vector3 a, Vector3 b, Vector3 axis) {
    const float la = a.Magnitude();
    const float lb = b.Magnitude();
    if (la <= 0.0f || lb <= 0.0f)
        return 0.0f;
    // Rounding can push the quotient slightly past 1 or -1, where acos gives NaN.
    const float cosine = Mathf::Clamp(Vector3::Dot(a, b) / (la * lb), -1.0f, 1.0f);
    const float angle = std::acos(cosine) * Mathf::Rad2Deg;
    // From (1,0,0) to (0,1,0) about (0,0,1) the cross product points along the axis, giving 90;
    // swapped, the two give -90.
    return Vector3::Dot(Vector3::Cross(a, b), axis) < 0.0f ? -angle : angle;
}

// An offset of (3, 4) has length 5 and gives (0.6, 0.8). On the pivot the zero vector comes back,
// for which SignedAngle answers 0.
Vector2 DirectionFrom(Vector2 pivot, Vector2 position) {
    const Vector2 delta{position.x - pivot.x, position.y - pivot.y};
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    if (length <= 1e-5f)
        return {0, 0};
    return {delta.x / length, delta.y / length};
}

// "{0:n2}" in a culture with a point and comma groups.
std::string TwoDecimalsGrouped(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(std::abs(value)));
    std::string digits(buffer);
    const size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        // A comma goes where a multiple of three digits remains: in "1234" before index 1, as 4 -
        // 1 = 3, giving "1,234".
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += ',';
        grouped += whole[i];
    }
    // The digits were made without a sign, which would have upset the grouping. A value that
    // rounds to zero gets none: -0.001 reads "0.00".
    const bool negative = value < 0.0f && digits != "0.00";
    return (negative ? "-" : "") + grouped + digits.substr(point);
}

void SetActive(const Handle<GameObject>& object, bool active) {
    if (GameObject* target = object.Get())
        target->SetActive(active);
}

template <class T>
void SetActiveOf(const Handle<T>& component, bool active) {
    if (T* target = component.Get())
        target->GetGameObject().SetActive(active);
}

}  // namespace

CraftController::CraftController()
    : _wheelAnimTokenSrc(std::make_unique<CancellationTokenSource>()),
      _arrowAnimTokenSrc(std::make_unique<CancellationTokenSource>()),
      _lifeTokenSrc(std::make_unique<CancellationTokenSource>()) {}

CraftController::~CraftController() = default;

// A missing button gives a stream that never emits, so callers can subscribe without checking. The
// button is looked up at the call, not at each click.
Observable<Unit> CraftController::ClicksOf(const H<Button>& button) const {
    if (Button* target = button.Get())
        return target->OnClickAsObservable();
    return Observable<Unit>([](Observer<Unit>) { return Disposable(); });
}

Observable<Unit> CraftController::AltButtonClickEvent() const {
    return ClicksOf(_parts.AltButton);
}
Observable<Unit> CraftController::ValidationButtonClickEvent() const {
    return ClicksOf(_parts.ValidationButton);
}
Observable<Unit> CraftController::RetryEvent() const {
    return ClicksOf(_parts.RetryBtn);
}
Observable<Unit> CraftController::PowerUpNoticeButtonClickEvent() const {
    return ClicksOf(_parts.PowerUpNoticeButton);
}
Observable<Unit> CraftController::AwakeningNoticeButtonClickEvent() const {
    return ClicksOf(_parts.AwakeningNoticeButton);
}
Observable<Unit> CraftController::PowerUpNoticeCloseButtonClickEvent() const {
    return ClicksOf(_parts.PowerUpNoticeCloseButton);
}
Observable<Unit> CraftController::AwakeningNoticeCloseButtonClickEvent() const {
    return ClicksOf(_parts.AwakeningNoticeCloseButton);
}

// Signed degrees from world up to the wheel's up, 0 without a wheel.
float CraftController::WheelAngle() const {
    const Transform* wheel = _parts.WheelTransform.Get();
    if (!wheel)
        return 0.0f;
    return SignedAngle(Vector3::Up(), wheel->Up(), wheel->Forward());
}

// Goes the opposite way to RotationForRank, which uses negative angles for higher ranks, hence the
// minus. At the centre rank the angle is 0, so the offset alone must yield WHEEL_CENTER_RANK;
// change the constants together.
int CraftController::FacingRank() const {
    const float facing = -WheelAngle();
    return Mathf::RoundToInt((facing + ANGLE_OFFSET_FOR_FACING) / WHEEL_ANGLE_PER_RANK) + 1;
}

Quaternion CraftController::RotationForRank(int rank) {
    return Quaternion::Euler(0, 0, static_cast<float>(rank - WHEEL_CENTER_RANK) * -WHEEL_ANGLE_PER_RANK);
}

// The starting rank and angle are taken before anything can move the wheel. The handlers capture
// this, so their subscriptions are kept in _subs until OnDestroy.
void CraftController::Awake() {
    InitializeWheelState();
    if (UI::Draggable* draggable = _parts.WheelDraggable.Get()) {
        _subs.Add(draggable->DragEvent().Subscribe([this](const UI::DragEvent& drag) { OnWheelDrag(drag); }));
    }
    _subs.Add(PowerUpNoticeButtonClickEvent().Subscribe(
        [this](const Unit&) { SetActive(_parts.PowerUpNoticeSceneObject, true); }));
    _subs.Add(PowerUpNoticeCloseButtonClickEvent().Subscribe(
        [this](const Unit&) { SetActive(_parts.PowerUpNoticeSceneObject, false); }));
    _subs.Add(AwakeningNoticeButtonClickEvent().Subscribe(
        [this](const Unit&) { SetActive(_parts.AwakeningNoticeSceneObject, true); }));
    _subs.Add(AwakeningNoticeCloseButtonClickEvent().Subscribe(
        [this](const Unit&) { SetActive(_parts.AwakeningNoticeSceneObject, false); }));
}

void CraftController::Start() {
    WaitForPivotAsync(_lifeTokenSrc->Token()).Forget();
}

// Tries once per frame until RefreshPivot is done. NextFrame throws on cancellation; catching it
// lets the forgotten task end normally.
Task<> CraftController::WaitForPivotAsync(CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        if (RefreshPivot())
            co_return;
        try {
            co_await NextFrame(token);
        } catch (const OperationCanceledException&) {
            co_return;
        }
    }
}

// True means there is nothing left to wait for, not that a pivot was found: a missing wheel or
// canvas also returns true. False is for a non-overlay canvas without a camera, which may get one
// in a later frame.
bool CraftController::RefreshPivot() {
    Transform* wheel = _parts.WheelTransform.Get();
    if (!wheel)
        return true;
    const Canvas* canvas = wheel->GetGameObject().GetComponentInParent<Canvas>(true);
    if (!canvas)
        return true;
    if (Camera* camera = canvas->WorldCamera()) {
        const Vector3 screen = camera->WorldToScreenPoint(wheel->Position());
        _wheelPivotPosition = {screen.x, screen.y};
        return true;
    }
    // An overlay canvas draws in screen pixels: its world position is the screen point.
    if (canvas->EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay) {
        const Vector3 position = wheel->Position();
        _wheelPivotPosition = {position.x, position.y};
        return true;
    }
    return false;
}

// Takes the present state as the baseline, so the first tick does not report a change that never
// happened.
void CraftController::InitializeWheelState() {
    _currentFacingNumber = FacingRank();
    _lastWheelAngle = WheelAngle();
}

void CraftController::OnWheelDrag(const UI::DragEvent& drag) {
    Transform* wheel = _parts.WheelTransform.Get();
    if (!wheel)
        return;
    switch (drag.Phase) {
        case UI::DragPhase::Start:
            // Read again at each drag: a layout pass or a new screen size moves the wheel.
            RefreshPivot();
            // Later drag steps are computed from this direction and angle, not from the previous
            // step, so rounding errors do not add up.
            _startWheelDragVector = DirectionFrom(_wheelPivotPosition, drag.Position);
            _startWheelAngle = WheelAngle();
            break;
        case UI::DragPhase::Dragging: {
            const Vector2 direction = DirectionFrom(_wheelPivotPosition, drag.Position);
            // Adds the pointer's sweep about the pivot to the starting angle: a wheel at 10
            // degrees with a sweep of 15 goes to 25, if the clamp allows it.
            const float angle = SignedAngle({_startWheelDragVector.x, _startWheelDragVector.y, 0},
                                            {direction.x, direction.y, 0}, Vector3::Forward()) +
                                _startWheelAngle;
            wheel->SetLocalRotation(
                Quaternion::Euler(0, 0, Mathf::Clamp(angle, WHEEL_ANGLE_CLAMP_MIN, WHEEL_ANGLE_CLAMP_MAX)));
            break;
        }
        case UI::DragPhase::End: {
            // Read once, then both published and used as the target, so listeners and wheel agree.
            // Listeners hear it before the wheel has settled.
            const int rank = FacingRank();
            _numberChangedByDragEvent.OnNext(rank);
            SetWheelFacingRank(rank, false);
            break;
        }
        case UI::DragPhase::PointerDown:
            break;
    }
}

void CraftController::SetWheelFacingRank(int cardRank, bool instant) {
    // An earlier turn runs on the old source's token. Renewing before the returns below means an
    // instant turn replaces that source too.
    _wheelAnimTokenSrc = CancellationTokenSourceExtensions::Renew(_wheelAnimTokenSrc);
    Transform* wheel = _parts.WheelTransform.Get();
    if (!wheel)
        return;
    const Quaternion end = RotationForRank(cardRank);
    if (instant) {
        wheel->SetLocalRotation(end);
        return;
    }
    const Quaternion start = wheel->LocalRotation();
    // A quaternion and its negative are the same rotation, so the sign is dropped. Nearly equal
    // rotations count as angle 0, giving a duration of 0.
    const float angle =
        std::abs(Quaternion::Dot(start, end)) > 0.999999f ? 0.0f : Quaternion::Angle(start, end);
    // The constant is the time for one rank step: a turn over three ranks takes three times as
    // long.
    const float duration = angle / WHEEL_ANGLE_PER_RANK * WHEEL_ROTATION_SPEED;
    Handle<Transform> target(wheel);
    Utils::Interpolation::Async(
        [target, start, end](float t) {
            // The wheel may be gone before the turn ends. Blending the components can shorten the
            // quaternion, so it is normalized back to a pure rotation.
            if (Transform* turned = target.Get())
                turned->SetLocalRotation(Quaternion::Lerp(start, end, t).Normalized());
        },
        0.0f, 1.0f, duration, Easing::EasingFunction::EaseOutCubic, _wheelAnimTokenSrc->Token())
        .Forget();
}

// Creates the numbers on the first call with a valid rank, then only recolours them. Without a
// template or container nothing is created, and a later call tries again.
void CraftController::UpdateCardRankWidgets(int cardRank, int selectedRank, bool instant) {
    if (cardRank < MIN_RANK || cardRank > MAX_RANK)
        return;
    if (_numberWidgets.empty()) {
        CraftNumberWidget* widgetTemplate = _parts.NumberWidgetTemplate.Get();
        Transform* container = _parts.NumberWidgetsContainer.Get();
        if (!widgetTemplate || !container)
            return;
        for (int n = MIN_RANK; n <= MAX_RANK; ++n) {
            CraftNumberWidget& widget = Platform::Instantiate(*widgetTemplate, container);
            widget.GetGameObject().SetActive(true);
            // Number n sits n - 1 steps round, and RotationForRank turns one step the other way
            // per rank. In a container that turns with the wheel, the chosen number thus stops at
            // the same place for any rank.
            widget.GetTransform().SetLocalRotation(
                Quaternion::Euler(0, 0, static_cast<float>(n - 1) * WHEEL_ANGLE_PER_RANK));
            widget.SetNumberText(std::to_string(n));
            widget.SetBackgroundType(CraftNumberWidget::BackgroundType::blue, true);
            _subs.Add(widget.ClickEvent().Subscribe([this, n](const Unit&) { _numberClickEvent.OnNext(n); }));
            _numberWidgets.push_back(&widget);
            _numberWidgetHandles.emplace_back(&widget);
        }
    }
    for (size_t i = 0; i < _numberWidgetHandles.size(); ++i) {
        CraftNumberWidget* widget = _numberWidgetHandles[i].Get();
        if (!widget)
            continue;
        // Holds only while the widgets are added in order and MIN_RANK is 1. A destroyed widget
        // keeps its slot, so later ranks do not shift.
        const int n = static_cast<int>(i) + 1;
        using B = CraftNumberWidget::BackgroundType;
        // The card's own rank is tested first: with card rank 3 and selected rank 5, numbers 1 to
        // 3 are yellow, 4 and 5 clear blue, the rest blue.
        const B type = n <= cardRank ? B::yellow : (n <= selectedRank ? B::clearBlue : B::blue);
        widget->SetBackgroundType(type, instant);
    }
}

void CraftController::SetCardTitle(const std::string& title) {
    if (Text* text = _parts.CardTitleTxt.Get())
        text->SetText(title);
}
void CraftController::SetCardDescription(const std::string& description) {
    if (Text* text = _parts.CardDescriptionTxt.Get())
        text->SetText(description);
}
void CraftController::SetCardId(const std::string& id) {
    if (Text* text = _parts.CardIdTxt.Get())
        text->SetText(id);
}
void CraftController::SetCurrentRankText(const std::string& rank) {
    if (Text* text = _parts.CurrenRankTxt.Get())
        text->SetText(rank);
}
void CraftController::SetPowerGain(int powerGain) {
    if (Text* text = _parts.PowerGainTxt.Get())
        text->SetText(powerGain >= 1 ? "+" + std::to_string(powerGain) : std::string());
}
void CraftController::SetFactionIcon(SpritePtr icon) {
    if (Image* image = _parts.FactionIcon.Get())
        image->SetSprite(std::move(icon));
}
void CraftController::HideValidationButton() {
    SetActiveOf(_parts.ValidationButton, false);
}

// When the player cannot pay, the button stays visible but is darkened and takes no clicks, and
// the message appears.
void CraftController::ShowValidationButton(std::optional<int> currencyAmount,
                                           std::optional<DTO::TcgCommon::ECurrency> currency,
                                           std::optional<int> stoneAmount,
                                           std::optional<DTO::TcgCommon::CraftingStone> stoneType,
                                           bool hasEnoughCurrency) {
    Button* button = _parts.ValidationButton.Get();
    if (!button)
        return;
    button->SetInteractable(hasEnoughCurrency);
    button->GetGameObject().SetActive(true);
    if (Image* image = button->GetGameObject().GetComponent<Image>()) {
        image->SetColor(hasEnoughCurrency ? Color{1, 1, 1, 1} : Color{0.3f, 0.3f, 0.3f, 1});
    }
    // Each half of the price shows only what it has, so a price without one of its amounts reads true.
    Text* left = _parts.LeftCurrencyTxt.Get();
    Image* leftImage = _parts.LeftCurrencyImg.Get();
    const bool leftShown = currencyAmount.has_value();
    if (left) {
        left->SetText(leftShown ? std::to_string(*currencyAmount) : std::string());
        left->GetGameObject().SetActive(leftShown);
    }
    if (leftImage) {
        using DTO::TcgCommon::ECurrency;
        // A missing currency counts as gold. Whether the left half shows depends on the amount
        // alone.
        const ECurrency kind = currency.value_or(ECurrency::GOLD);
        leftImage->SetSprite(kind == ECurrency::VMR_TOKEN   ? _parts.CurrencyVmrTokenSprite
                             : kind == ECurrency::FREE_GEMS ? _parts.CurrencyFreeGemsSprite
                                                            : _parts.CurrencyGoldSprite);
        leftImage->GetGameObject().SetActive(leftShown);
    }
    Text* right = _parts.RightCurrencyTxt.Get();
    Image* rightImage = _parts.RightCurrencyImg.Get();
    const bool rightShown = stoneAmount.has_value();
    if (right) {
        right->SetText(rightShown ? std::to_string(*stoneAmount) : std::string());
        right->GetGameObject().SetActive(rightShown);
    }
    if (rightImage) {
        // An empty stoneType is not equal to STATIC, so it gets the eternal sprite.
        const bool isStatic = stoneType == DTO::TcgCommon::CraftingStone::STATIC;
        rightImage->SetSprite(isStatic ? _parts.CurrencyStaticStoneSprite
                                       : _parts.CurrencyEternalStoneSprite);
        rightImage->GetGameObject().SetActive(rightShown);
    }
    SetActiveOf(_parts.NotEnoughCurrencyMessage, !hasEnoughCurrency);
}

void CraftController::ShowOdds(bool show) {
    SetActive(_parts.AwakeningOddContainer, show);
}

// The odd is already a percentage: 12.5 reads "12.50%". A gain of 0 shows the base text in place
// of a number.
void CraftController::SetOddInfos(SpritePtr gradeSprite, const std::string& gradeString, int powerGain,
                                  float odd) {
    SetActiveOf(_parts.AwakeningPowerGainBaseTxt, powerGain == 0);
    SetActiveOf(_parts.AwakeningPowerGainTxt, powerGain != 0);
    if (powerGain != 0) {
        if (Text* text = _parts.AwakeningPowerGainTxt.Get())
            text->SetText("+" + std::to_string(powerGain));
    }
    if (Text* text = _parts.AwakeningOddPercentTxt.Get())
        text->SetText(TwoDecimalsGrouped(odd) + "%");
    if (Image* image = _parts.GradeCircleImg.Get())
        image->SetSprite(std::move(gradeSprite));
    if (Text* text = _parts.GradeStringTxt.Get())
        text->SetText(gradeString);
}

void CraftController::ShowPossibleOutcomesPanel(bool show) {
    SetActive(_parts.PossibleOutcomesPanel, show);
}

void CraftController::SetUIAltMode(bool altMode) {
    SetActive(_parts.WheelMobilePart, !altMode);
    SetActiveOf(_parts.AltButton, !altMode);
    SetActive(_parts.WheelAltIndicator, altMode);
    SetActive(_parts.AltIndicationPanel, altMode);
}

void CraftController::SetAltButtonLighting(bool lighting) {
    Button* button = _parts.AltButton.Get();
    if (!button)
        return;
    if (Image* image = button->GetGameObject().GetComponent<Image>()) {
        image->SetSprite(lighting ? _parts.AltButtonEnabledSprite : _parts.AltButtonDisabledSprite);
    }
}

void CraftController::SetMaxPotentialMode(bool maxPotentialMode) {
    SetActiveOf(_parts.CentralMessageTxt, maxPotentialMode);
}

void CraftController::SetCardComboMode(bool comboMode) {
    SetActiveOf(_parts.MessageTopTxt, comboMode);
    SetActiveOf(_parts.ComboCardDisplayerContainer, comboMode);
    SetActive(_parts.ComboCardContainer, comboMode);
}

// Returns the new copy for the caller to fill in, or null without a template or container. The
// copy sits in the container, so ClearComboCards destroys it and the pointer must not be kept
// beyond that.
Services::Cards::NewCardUIDisplayer* CraftController::AddComboCard() {
    Services::Cards::NewCardUIDisplayer* cardTemplate = _parts.ComboCardDisplayerTemplate.Get();
    Transform* container = _parts.ComboCardDisplayerContainer.Get();
    if (!cardTemplate || !container)
        return nullptr;
    return &Platform::Instantiate(*cardTemplate, container);
}

void CraftController::ClearComboCards() {
    Transform* container = _parts.ComboCardDisplayerContainer.Get();
    if (!container)
        return;
    const GameObject* templateObject =
        _parts.ComboCardDisplayerTemplate ? &_parts.ComboCardDisplayerTemplate->GetGameObject() : nullptr;
    // Collected first: the walk must not see the tree change under it.
    std::vector<GameObject*> doomed;
    for (int i = 0; i < container->ChildCount(); ++i) {
        GameObject& child = container->GetChild(i).GetGameObject();
        // The template may itself sit in the container; without it AddComboCard would have nothing
        // to copy.
        if (&child != templateObject)
            doomed.push_back(&child);
    }
    for (GameObject* child : doomed) Platform::Destroy(*child);
}

void CraftController::ShowPowerUpNoticeButton(bool show) {
    SetActiveOf(_parts.PowerUpNoticeButton, show);
}
void CraftController::ShowAwakeningNoticeButton(bool show) {
    SetActiveOf(_parts.AwakeningNoticeButton, show);
}
void CraftController::SetCanvasVisible(bool visible) {
    SetActiveOf(_parts.Canvas, visible);
}
void CraftController::EnableRetry(bool state) {
    SetActiveOf(_parts.RetryBtn, state);
}

void CraftController::Update() {
    TickWheel(static_cast<float>(GetGameObject().GetEngine().Loop().GetTime().DeltaTime));
}

// The speed and the movement test both need the previous angle, so _lastWheelAngle is replaced
// only after them.
void CraftController::TickWheel(float deltaSeconds) {
    const int facing = FacingRank();
    if (facing != _currentFacingNumber) {
        _currentFacingNumber = facing;
        _wheelFacingRank.SetValue(facing);
    }
    const float angle = WheelAngle();
    const float previous = _wheelRotationSpeed.Value();
    // Moves the speed part of the way to this tick's change in angle: from 2, with a change of 6
    // and a factor of 0.25, it becomes 3. Clamping the factor to 1 keeps a long frame from
    // overshooting.
    const float speed = previous + (std::abs(angle - _lastWheelAngle) - previous) *
                                       Mathf::Clamp01(deltaSeconds * WHEEL_SPEED_LERP_FACTOR);
    _wheelRotationSpeed.SetValue(speed);
    if (speed < WHEEL_SPEED_THRESHOLD)
        _wheelRotationSpeed.SetValue(0.0f);
    if (Mathf::Approximately(angle, _lastWheelAngle)) {
        _arrowMoving.SetValue(false);
        return;
    }
    _arrowMoving.SetValue(true);
    _lastWheelAngle = angle;
    ArrowStep();
}

// Pushes the arrow aside as a mark nears, holds it while the mark passes, then lets it spring
// back. _startArrowDirection is the side the push began on, or 0 without a push.
void CraftController::ArrowStep() {
    const float facing = -WheelAngle();
    const float l = std::fmod(facing + ANGLE_OFFSET_FOR_INDICATOR, WHEEL_ANGLE_PER_RANK);
    // The distance is to the nearest mark, behind or ahead. With a step of 30 and a half step of
    // 15, l = 10 gives distance 10 and side -1, and l = 25 gives distance 5 and side 1.
    const float distance = l <= HALF_ANGLE_STEP ? l : WHEEL_ANGLE_PER_RANK - l;
    const float side = l <= HALF_ANGLE_STEP ? -1.0f : 1.0f;
    // 1 on the mark, 0 from ARROW_SENSITIVITY on; a quarter of that distance gives 0.75.
    const float proximity = Mathf::Clamp01(1.0f - distance / ARROW_SENSITIVITY);
    if (proximity > 0.0f && Mathf::Approximately(_lastFacingProximity, 0.0f))
        _startArrowDirection = side;
    // Leaving the range on the side opposite to the entry means the mark went past, and that alone
    // clicks. Turning back leaves on the same side and takes the plain reset below.
    if (!Mathf::Approximately(_startArrowDirection, 0.0f) && _lastFacingProximity > 0.0f &&
        Mathf::Approximately(proximity, 0.0f) && _startArrowDirection != side) {
        _arrowAnimTokenSrc = CancellationTokenSourceExtensions::Renew(_arrowAnimTokenSrc);
        ArrowReturnAnimationAsync(ARROW_RETURN_DURATION, _arrowAnimTokenSrc->Token()).Forget();
        // Cleared after the call, since ArrowReturnAnimationAsync takes its start angle from this
        // field. The 0 also ends this step below, leaving the arrow to the animation.
        _startArrowDirection = 0.0f;
    }
    _lastFacingProximity = proximity;
    if (Mathf::Approximately(_startArrowDirection, 0.0f))
        return;
    Transform* arrow = _parts.ArrowPivotTransform.Get();
    // The push grows up to the mark; beyond it the arrow stays at its full angle until the range
    // ends.
    const float factor = side == _startArrowDirection ? proximity : 1.0f;
    if (Mathf::Approximately(proximity, 0.0f)) {
        _startArrowDirection = 0.0f;
        if (arrow)
            arrow->SetLocalRotation(Quaternion::Identity());
        return;
    }
    if (arrow)
        arrow->SetLocalRotation(
            Quaternion::Euler(0, 0, factor * (_startArrowDirection > 0.0f ? ARROW_ANGLE : -ARROW_ANGLE)));
}

// Announces the click before the first wait. The step then works on a handle and a fixed start
// rotation, so it reads no fields of this controller.
Task<> CraftController::ArrowReturnAnimationAsync(float duration, CancellationToken token) {
    _arrowClickEvent.OnNext(Unit{});
    const Quaternion start =
        Quaternion::Euler(0, 0, _startArrowDirection > 0.0f ? ARROW_ANGLE : -ARROW_ANGLE);
    Handle<Transform> arrow = _parts.ArrowPivotTransform;
    Utils::Interpolation::Progress step1 = [arrow, start](float t) {
        if (Transform* target = arrow.Get())
            target->SetLocalRotation(Quaternion::Lerp(start, Quaternion::Identity(), t).Normalized());
    };
    co_await Utils::Interpolation::Async(std::move(step1), 0.0f, 1.0f, duration,
                                         Easing::EasingFunction::EaseOutBounce, token);
}

// Cancelling _lifeTokenSrc stops WaitForPivotAsync, which would otherwise use this object again in
// a later frame. Disposing _subs releases the handlers that captured this.
void CraftController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_wheelAnimTokenSrc);
    CancellationTokenSourceExtensions::CancelAndDispose(_arrowAnimTokenSrc);
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeTokenSrc);
    _wheelAnimTokenSrc.reset();
    _arrowAnimTokenSrc.reset();
    _lifeTokenSrc.reset();
    _subs.Dispose();
}

}  // namespace VMR::Core::Scenes::Main::Craft::Scene

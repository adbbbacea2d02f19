/*
 * Declares the view that stands between the craft panel's scene objects and the code that drives
 * them. The handles sit in one struct: SetParts stores it, and the accessors unwrap whatever it
 * holds at the moment of the call, so parts have to be set before they are used. Results leave
 * through observables whose subjects and reactive properties stay private, and instructions arrive
 * through plain setters. Wheel and arrow state lives in fields, because it must outlast a single
 * drag event or frame. The angle constants and the rank constants describe one geometry and have
 * to change together.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/engine/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
// Names are enough here, because the header stores handles and shared pointers to these types, not
// the objects themselves. Code that calls into one of them must include its full header.
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Cards {
class NewCardUIDisplayer;
}
namespace VMR::Core::UI {
class Draggable;
struct DragEvent;
}  // namespace VMR::Core::UI

namespace VMR::Core::Scenes::Main::Craft::Scene {

class CraftNumberWidget;

// The craft panel's view: the card, its texts, the rank wheel and the buttons. It decides nothing; it
// turns wheel drags and clicks into events and offers setters that the craft manager drives.
class CraftController : public Platform::Behaviour {
public:
    static constexpr float WHEEL_ROTATION_SPEED = 0.5f;
    // The clamp is exactly the span of the ranks: rank 1 lies (1 - 3) * 30 = -60 degrees from the
    // centre in steps of WHEEL_ANGLE_PER_RANK, and rank 5 lies (5 - 3) * 30 = 60. Adding a rank or
    // changing the step without moving both limits would leave some ranks beyond the clamp or
    // leave empty travel at the ends.
    static constexpr float WHEEL_ANGLE_CLAMP_MIN = -60.0f;
    static constexpr float WHEEL_ANGLE_CLAMP_MAX = 60.0f;
    static constexpr float WHEEL_ANGLE_PER_RANK = 30.0f;
    static constexpr float ARROW_ANGLE = 45.0f;
    static constexpr float ARROW_SENSITIVITY = 3.0f;
    static constexpr float ARROW_RETURN_DURATION = 0.3f;
    static constexpr float WHEEL_SPEED_LERP_FACTOR = 40.0f;
    static constexpr float WHEEL_SPEED_THRESHOLD = 0.1f;
    static constexpr int MIN_RANK = 1;
    static constexpr int MAX_RANK = 5;
    // The middle of MIN_RANK and MAX_RANK, two steps from either end. It has to stay the midpoint
    // for the clamp to remain symmetric around zero.
    static constexpr int WHEEL_CENTER_RANK = 3;
    // Adding 60 shifts the clamped range of -60 to 60 up to 0 to 120, which is 0 to 4 whole steps
    // of 30. The indicator's 75 is the same shift plus HALF_ANGLE_STEP, giving 15 to 135.
    static constexpr float ANGLE_OFFSET_FOR_FACING = 60.0f;
    static constexpr float ANGLE_OFFSET_FOR_INDICATOR = 75.0f;
    // Half of WHEEL_ANGLE_PER_RANK, the distance from a rank to the border with its neighbour:
    // between ranks at 0 and 30 degrees the border is at 15.
    static constexpr float HALF_ANGLE_STEP = 15.0f;

    template <class T>
    using H = Platform::Handle<T>;
    using SpritePtr = std::shared_ptr<Platform::Sprite>;

    // What the editor sets; the panel builder fills it.
    struct Parts {
        H<Platform::GameObject> CraftGlobalContainer, SpinnerSceneObject;
        H<Platform::Canvas> Canvas;
        H<Services::Cards::NewCardUIDisplayer> CardDisplayer, SecondDisplayer;
        H<Platform::CanvasGroup> CardDisplayerCanvasGroup, SecondCardDisplayerCanvasGroup;
        H<Platform::Text> CardIdTxt, CardTitleTxt, CardDescriptionTxt, PowerGainTxt, CurrenRankTxt,
            LeftCurrencyTxt, RightCurrencyTxt, NotEnoughCurrencyMessage, MessageTopTxt, CentralMessageTxt,
            GradeStringTxt, AwakeningPowerGainTxt, AwakeningPowerGainBaseTxt, AwakeningOddPercentTxt;
        H<Platform::Image> FactionIcon, GradeCircleImg, LeftCurrencyImg, RightCurrencyImg;
        // Sprites are held by shared pointer, unlike the handles around them, so this struct keeps
        // each one alive for as long as it stores it.
        SpritePtr CurrencyVmrTokenSprite, CurrencyFreeGemsSprite, CurrencyGoldSprite,
            CurrencyStaticStoneSprite, CurrencyEternalStoneSprite, AltButtonDisabledSprite,
            AltButtonEnabledSprite;
        H<Platform::Button> AltButton, ValidationButton, RetryBtn, PowerUpNoticeButton,
            PowerUpNoticeCloseButton, AwakeningNoticeButton, AwakeningNoticeCloseButton;
        H<Platform::GameObject> AwakeningOddContainer, PossibleOutcomesPanel, AltIndicationPanel,
            PowerUpNoticeSceneObject, AwakeningNoticeSceneObject;
        H<Platform::Transform> WheelTransform, NumberWidgetsContainer, ArrowPivotTransform;
        H<CraftNumberWidget> NumberWidgetTemplate;
        H<UI::Draggable> WheelDraggable;
        H<Platform::GameObject> WheelMobilePart, WheelAltIndicator;
        H<Services::Cards::NewCardUIDisplayer> ComboCardDisplayerTemplate;
        H<Platform::Transform> ComboCardDisplayerContainer;
        H<Platform::GameObject> ComboCardContainer;
    };

    CraftController();
    ~CraftController() override;
    // Deleting the copy constructor also stops the compiler from declaring a move, so a controller
    // stays at one address. The token sources are unique pointers, which rules out copy assignment
    // too.
    CraftController(const CraftController&) = delete;

    // Replaces the whole struct, so a field left unset by the caller ends up empty even if an
    // earlier call had filled it. Pass a complete set each time.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    // Returns a reference to the stored struct, not a snapshot: a later SetParts changes what the
    // caller sees through it.
    const Parts& GetParts() const { return _parts; }

    // These accessors hand out the bare pointer behind a handle. Fetch it when needed instead of
    // keeping it, since SetParts can put another object in its place.
    Platform::GameObject* CraftGlobalContainer() const { return _parts.CraftGlobalContainer.Get(); }
    Platform::GameObject* SpinnerSceneObject() const { return _parts.SpinnerSceneObject.Get(); }
    Services::Cards::NewCardUIDisplayer* CardDisplayer() const { return _parts.CardDisplayer.Get(); }
    Services::Cards::NewCardUIDisplayer* SecondDisplayer() const { return _parts.SecondDisplayer.Get(); }
    Platform::CanvasGroup* CardDisplayerCanvasGroup() const { return _parts.CardDisplayerCanvasGroup.Get(); }
    Platform::CanvasGroup* SecondCardDisplayerCanvasGroup() const {
        return _parts.SecondCardDisplayerCanvasGroup.Get();
    }

    // The getters return only the observable side, so a subscriber can listen but the view alone
    // publishes values.
    Platform::Observable<int> NumberClickEvent() const { return _numberClickEvent.AsObservable(); }
    Platform::Observable<int> NumberChangedByDragEvent() const {
        return _numberChangedByDragEvent.AsObservable();
    }
    // The property starts at 0, which is below MIN_RANK. A reader must be ready for that value and
    // not treat it as a rank.
    Platform::Observable<int> WheelFacingRank() const { return _wheelFacingRank.AsObservable(); }
    Platform::Observable<Platform::Unit> ArrowClickEvent() const { return _arrowClickEvent.AsObservable(); }
    Platform::Observable<bool> ArrowMoving() const { return _arrowMoving.AsObservable(); }
    Platform::Observable<float> WheelRotationSpeed() const { return _wheelRotationSpeed.AsObservable(); }
    // No subject field stands behind this and the six button events that follow. Parts holds seven
    // matching buttons, and ClicksOf is the helper that turns a button handle into such an
    // observable.
    Platform::Observable<Platform::Unit> AltButtonClickEvent() const;
    Platform::Observable<Platform::Unit> ValidationButtonClickEvent() const;
    Platform::Observable<Platform::Unit> RetryEvent() const;
    Platform::Observable<Platform::Unit> PowerUpNoticeButtonClickEvent() const;
    Platform::Observable<Platform::Unit> AwakeningNoticeButtonClickEvent() const;
    Platform::Observable<Platform::Unit> PowerUpNoticeCloseButtonClickEvent() const;
    Platform::Observable<Platform::Unit> AwakeningNoticeCloseButtonClickEvent() const;

    void SetWheelFacingRank(int cardRank, bool instant);
    // Both ranks are plain ints, so swapping them still compiles; the card's rank goes first and
    // the selected one second.
    void UpdateCardRankWidgets(int cardRank, int selectedRank, bool instant);
    void InitializeWheelState();
    void SetCardTitle(const std::string& title);
    void SetCardDescription(const std::string& description);
    void SetCardId(const std::string& id);
    void SetCurrentRankText(const std::string& rank);
    void SetPowerGain(int powerGain);
    void SetFactionIcon(SpritePtr icon);
    void HideValidationButton();
    // A price missing one of its four values cannot be read; the manager hides what it lacks.
    void ShowValidationButton(std::optional<int> currencyAmount,
                              std::optional<DTO::TcgCommon::ECurrency> currency,
                              std::optional<int> stoneAmount,
                              std::optional<DTO::TcgCommon::CraftingStone> stoneType, bool hasEnoughCurrency);
    void ShowOdds(bool show);
    void SetOddInfos(SpritePtr gradeSprite, const std::string& gradeString, int powerGain, float odd);
    void ShowPossibleOutcomesPanel(bool show);
    void SetUIAltMode(bool altMode);
    void SetAltButtonLighting(bool lighting);
    void SetMaxPotentialMode(bool maxPotentialMode);
    void SetCardComboMode(bool comboMode);
    Services::Cards::NewCardUIDisplayer* AddComboCard();
    void ClearComboCards();
    void ShowPowerUpNoticeButton(bool show);
    void ShowAwakeningNoticeButton(bool show);
    void SetCanvasVisible(bool visible);
    void EnableRetry(bool state);

    // The wheel's geometry, shared with the tests and the benchmark.
    float WheelAngle() const;
    int FacingRank() const;
    // Static, so it depends on the rank and the constants alone and can be called without a panel
    // or its parts.
    static Platform::Quaternion RotationForRank(int rank);
    // A reference to the live list: adding or removing widgets shows through it and can invalidate
    // iterators a caller still holds.
    const std::vector<CraftNumberWidget*>& NumberWidgets() const { return _numberWidgets; }
    // Reads {0, 0} until a pivot has been stored, so zero alone does not tell that the centre is
    // known.
    Platform::Vector2 WheelPivotPosition() const { return _wheelPivotPosition; }
    // One frame's wheel work (facing check, speed, arrow step), as Update runs it.
    void TickWheel(float deltaSeconds);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnWheelDrag(const UI::DragEvent& drag);
    void ArrowStep();
    // Takes its token as an argument, as the arrow animation does, so the caller decides which
    // source can end the wait.
    Platform::Task<> WaitForPivotAsync(Platform::CancellationToken token);
    // The wheel's centre in screen pixels; false while its canvas has no camera to project through.
    bool RefreshPivot();
    Platform::Task<> ArrowReturnAnimationAsync(float duration, Platform::CancellationToken token);
    Platform::Observable<Platform::Unit> ClicksOf(const H<Platform::Button>& button) const;

    Parts _parts;
    std::vector<CraftNumberWidget*> _numberWidgets;
    std::vector<H<CraftNumberWidget>> _numberWidgetHandles;
    // One source per concern, so the wheel animation, the arrow animation and work tied to the
    // view's lifetime can each be cancelled without touching the others. All three pointers start
    // null, so check before cancelling.
    std::unique_ptr<Platform::CancellationTokenSource> _wheelAnimTokenSrc;
    std::unique_ptr<Platform::CancellationTokenSource> _arrowAnimTokenSrc;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeTokenSrc;
    // Starts at 0, outside the valid ranks, so the first real rank always differs from it.
    int _currentFacingNumber = 0;
    Platform::Vector2 _wheelPivotPosition{0, 0};
    // Drag events arrive one at a time, so the starting values they are measured against have to
    // be kept here between calls.
    Platform::Vector2 _startWheelDragVector{0, 0};
    float _startWheelAngle = 0.0f;
    float _lastWheelAngle = 0.0f;
    float _startArrowDirection = 0.0f;
    float _lastFacingProximity = 0.0f;

    Platform::Subject<int> _numberClickEvent;
    Platform::Subject<int> _numberChangedByDragEvent;
    Platform::ReactiveProperty<int> _wheelFacingRank{0};
    Platform::Subject<Platform::Unit> _arrowClickEvent;
    Platform::ReactiveProperty<bool> _arrowMoving{false};
    Platform::ReactiveProperty<float> _wheelRotationSpeed{0.0f};
    // As the last member it is destroyed first, while the subjects, parts and token sources above
    // still exist. A member added below it would already be gone by then.
    Platform::CompositeDisposable _subs;
};

}  // namespace VMR::Core::Scenes::Main::Craft::Scene

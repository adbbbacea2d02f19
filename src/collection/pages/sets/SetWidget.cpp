/*
 * Runs one set's pair of boxes, the normal one and the prestige one behind it. Init starts with
 * the normal box alone, the two data setters fill in the boxes, and the prestige setter also
 * reveals the controls for swapping. SwapBoxes, started by the button or a swipe, switches which
 * box can be opened, plays the animation and reorders the boxes after a delay. Animation events
 * come back through the proxy to enable or disable the swap button. Children are reached through
 * handles that are tested on each use, so a missing part is skipped.
 */
#include "collection/pages/sets/SetWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets {

using namespace Platform;

namespace SetWidgetParts {

// Switches the part's whole game object, so its children appear and vanish with it.
template <class T>
void Show(const Handle<T>& part, bool show) {
    if (T* found = part.Get()) found->GetGameObject().SetActive(show);
}

void Write(const Handle<Text>& part, const std::string& text) {
    if (Text* found = part.Get()) found->SetText(text);
}

void Interactable(const Handle<Button>& part, bool interactable) {
    if (Button* found = part.Get()) found->SetInteractable(interactable);
}

// Gives callers an Observable in either case, so they can subscribe without testing for the
// button.
Observable<Unit> Clicks(const Handle<Button>& part) {
    if (Button* found = part.Get()) return found->OnClickAsObservable();
    return Observable<Unit>();
}

}  // namespace SetWidgetParts

// Does the same work as OnDestroy, for a widget that is destroyed without that call. When both
// run, the second meets state that is already released.
SetWidget::~SetWidget() {
    _subscriptions.Dispose();
    Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_life);
}

// Has to run before SetPrestigeCollectionData; called afterwards, it would hide the prestige box
// and the swap controls again.
void SetWidget::Init() {
    SetWidgetParts::Show(_parts.PrestigeCollectionContainer, false);
    ShowSwapBoxButtons(false);
}

void SetWidget::Start() {
    _life = std::make_unique<CancellationTokenSource>();
    // The handler captures this, so the subscription must end with the widget; _subscriptions sees
    // to that. The click does not wait for the swap to finish.
    if (Button* swap = _parts.SwapBoxesButton.Get()) _subscriptions.Add(swap->OnClickAsObservable().Subscribe([this](const Unit&) {
        SwapBoxes().Forget();
    }));
}

void SetWidget::OnDestroy() {
    _subscriptions.Dispose();
    Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_life);
}

// A copy of the template starts with handles to the template's children; this turns them to the
// copy's own. A handle added to Parts has to be listed here too, or a copy would act on the
// template.
void SetWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.CardCollectionContainer, _parts.CardBackgroundImage, _parts.CardFoilCountText, _parts.CardCardCountText,
                 _parts.CardMaxGradeCountText, _parts.CardFoilClaimableRect, _parts.CardCardClaimableRect, _parts.CardMaxGradeClaimableRect,
                 _parts.CardFoilCheckmarkRect, _parts.CardCardCheckmarkRect, _parts.CardMaxGradeCheckmarkRect, _parts.CardOpenSetButton,
                 _parts.PrestigeCollectionContainer, _parts.PrestigeBackgroundImage, _parts.PrestigeOpenSetButton, _parts.SwapBoxesButton,
                 _parts.DotsContainer, _parts.Animator);
}

void SetWidget::SetCardCollectionData(const std::shared_ptr<Sprite>& background, const std::string& foilCount, bool isFoilCompleted,
                                      std::optional<bool> isFoilClaimable, const std::string& cardCount, bool isCardCompleted,
                                      std::optional<bool> isCardClaimable, const std::string& maxGradeCount, bool isMaxGradeCompleted,
                                      std::optional<bool> isMaxGradeClaimable) {
    SetWidgetParts::Show(_parts.CardCollectionContainer, true);
    if (Image* image = _parts.CardBackgroundImage.Get()) image->SetSprite(background);
    SetWidgetParts::Write(_parts.CardFoilCountText, foilCount);
    SetWidgetParts::Write(_parts.CardCardCountText, cardCount);
    SetWidgetParts::Write(_parts.CardMaxGradeCountText, maxGradeCount);
    // A missing value counts as false: the marker shows only when the flag is present and true.
    SetWidgetParts::Show(_parts.CardFoilClaimableRect, isFoilClaimable.value_or(false));
    SetWidgetParts::Show(_parts.CardCardClaimableRect, isCardClaimable.value_or(false));
    SetWidgetParts::Show(_parts.CardMaxGradeClaimableRect, isMaxGradeClaimable.value_or(false));
    SetWidgetParts::Show(_parts.CardFoilCheckmarkRect, isFoilCompleted);
    SetWidgetParts::Show(_parts.CardCardCheckmarkRect, isCardCompleted);
    SetWidgetParts::Show(_parts.CardMaxGradeCheckmarkRect, isMaxGradeCompleted);
}

void SetWidget::SetPrestigeCollectionData(const std::shared_ptr<Sprite>& background) {
    SetWidgetParts::Show(_parts.PrestigeCollectionContainer, true);
    // Swapping makes sense only with a second box, so the button and the dots appear along with
    // the prestige data.
    ShowSwapBoxButtons(true);
    if (Image* image = _parts.PrestigeBackgroundImage.Get()) image->SetSprite(background);
}

void SetWidget::ShowSwapBoxButtons(bool show) {
    SetWidgetParts::Show(_parts.SwapBoxesButton, show);
    SetWidgetParts::Show(_parts.DotsContainer, show);
}

void SetWidget::SetSwapBoxesButtonInteractable(bool interactable) { SetWidgetParts::Interactable(_parts.SwapBoxesButton, interactable); }

Observable<Unit> SetWidget::OpenCardCollectionEvent() const { return SetWidgetParts::Clicks(_parts.CardOpenSetButton); }

Observable<Unit> SetWidget::OpenPrestigeCollectionEvent() const { return SetWidgetParts::Clicks(_parts.PrestigeOpenSetButton); }

// A swap started while another waits is not refused: each reorders its own box when its wait ends.
Task<> SetWidget::SwapBoxes() {
    // The old state is kept in a local and the flag is flipped before the wait, so a second swap
    // during the delay starts from the new state.
    const bool cardWasInFront = _cardCollectionBoxIsInFront;
    _cardCollectionBoxIsInFront = !_cardCollectionBoxIsInFront;
    // Only the box coming to the front can be opened. If the normal box was in front, its button
    // goes off and the prestige button goes on.
    SetWidgetParts::Interactable(_parts.CardOpenSetButton, !cardWasInFront);
    SetWidgetParts::Interactable(_parts.PrestigeOpenSetButton, cardWasInFront);
    if (Animator* animator = _parts.Animator.Get()) animator->Play(cardWasInFront ? CARD_TO_PRESTIGE : PRESTIGE_TO_CARD);
    // Covers a swap that comes before Start has made the source.
    if (!_life) _life = std::make_unique<CancellationTokenSource>();
    const CancellationToken token = _life->Token();
    // Chosen before the wait and kept in the coroutine's frame. Read afterwards, the flag could
    // already have been flipped by another swap and would pick the wrong box.
    Handle<RectTransform> behind = cardWasInFront ? _parts.CardCollectionContainer : _parts.PrestigeCollectionContainer;
    co_await Delay(REORDER_DELAY_SECONDS, token);
    // Cancelled when the widget goes away. From here on the code uses locals alone and no member
    // of the widget.
    if (token.IsCancellationRequested()) co_return;
    // As first child the box is drawn behind the other. The handle is tested again because the box
    // may have gone during the wait.
    if (RectTransform* box = behind.Get()) box->SetAsFirstSibling();
}

// Measures from where the press began to where it ended: pressing at 100 and releasing at 300
// gives 200, while the reverse gives -200. Vertical movement plays no part.
void SetWidget::OnEndDrag(PointerEventData& eventData) {
    // Only a swipe to the right swaps, by horizontal distance.
    if (eventData.Position.x - eventData.PressPosition.x > MIN_DRAG_DISTANCE_TO_SWAP_BOXES) SwapBoxes().Forget();
}

void NewCollectionSetWidgetAnimationProxy::OnAnimationEvent(std::string_view function) {
    // The widget is looked up for each event, so one that arrives after it has gone is dropped.
    // Names other than the two below are ignored; they must match the Function texts in the
    // animator's JSON file.
    SetWidget* handler = _handler.Get();
    if (!handler) return;
    if (function == ENABLE_SWAP_BOX_BUTTON)
        handler->EnableSwapBoxButton();
    else if (function == DISABLE_SWAP_BOX_BUTTON)
        handler->DisableSwapBoxButton();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets

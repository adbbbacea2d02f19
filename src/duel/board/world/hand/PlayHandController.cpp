/*
 * Owns the hand's list of card widgets and turns their pointer events into selection events. A new
 * card either joins _cards at once or waits in _drawing while the draw queue animates it, and
 * joins at the end of its flight. Update passes _cards to the behaviour, which places them by
 * rank, so the order of that list is the order of the fan. Widgets can be destroyed while a
 * coroutine is suspended, so they are held through handles that are tested again after a wait.
 */
#include "duel/board/world/hand/PlayHandController.h"

#include <algorithm>

#include "duel/board/world/hand/PlayHandBehaviour.h"
#include "duel/board/world/hand/PlayHandWidget.h"
#include "duel/scene/helpers/PlayCardDisplayer3D.h"
#include "duel/scene/parameters/PlayHandParameters.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "overlays/audio/AudioService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/task/Awaiters.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/TaskExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::View {

namespace {
using Core::Utils::Easing;
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using Core::Utils::Logging::Log;

// Start position of every new widget. A card added without animation moves from here to its place
// through the layout, while a drawn one is repositioned by ShowDrawnAsync.
constexpr Platform::Vector3 HAND_BIRTH_POSITION{0.0f, -4.0f, 0.0f};
constexpr Platform::Vector3 HAND_HIDDEN_POSITION{0.0f, -2.5f, 0.0f};

// Lets t leave the range 0 to 1, so an easing that overshoots carries past the target: from 0 to
// 10 at t = 1.1 gives 11.
Platform::Vector3 HandLerpUnclamped(Platform::Vector3 a, Platform::Vector3 b, float t) { return a + (b - a) * t; }
}  // namespace

// The subjects exist from construction on, so listeners can subscribe before the parts are set.
PlayHandController::PlayHandController()
    : _selectionEvent(std::make_unique<Platform::Subject<PlayHandSelectionModel>>()),
      _cardDetailsEvent(std::make_unique<Platform::Subject<PlayHandSelectionModel>>()) {}

// After OnDestroy the map is empty and the loop has nothing to do. Without it, this ends the
// widget callbacks, which capture this.
PlayHandController::~PlayHandController() {
    CancellationTokenSourceExtensions::CancelAndDispose(_showToken);
    for (auto& [widget, subs] : _subs) subs->Dispose();
}

void PlayHandController::Construct(Services::Audio::AudioService& audio, Root::Parameters::PlayHandParameters& handParams) {
    _audio = &audio;
    _handParams = &handParams;
}

void PlayHandController::SetParts(Platform::Transform& container, Platform::Transform& stash, PlayHandWidget& widgetTemplate,
                                  PlayHandBehaviour& behaviour) {
    _container = container;
    _stash = stash;
    _template = widgetTemplate;
    _behaviour = behaviour;
}

void PlayHandController::Update() {
    // Cards in _drawing are left out, since the layout would otherwise pull them away from their
    // draw animation.
    if (_behaviour) _behaviour->Tick(_cards, _emphasizedIndex);
}

void PlayHandController::OnDestroy() {
    // Widget callbacks end first, so none of them publishes to a subject that has already
    // completed.
    for (auto& [widget, subs] : _subs) subs->Dispose();
    _subs.clear();
    _selectionEvent->OnCompleted();
    _cardDetailsEvent->OnCompleted();
    if (_drawQueue) _drawQueue->Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_showToken);
    _showToken.reset();
}

bool PlayHandController::IsAnimating() const {
    // True while the hand is being shown or hidden, while a draw is running, and also while drawn
    // cards are still waiting for their turn.
    return Core::Utils::Extensions::TaskExtensions::IsPending(_showTask) || (_drawQueue && (_drawQueue->IsPending() || _drawQueue->Count() > 0));
}

// Returns the displayer of the new card, or null without a template or parameters. With isAnimated
// the card is not in _cards yet when this returns, so Get and IndexOf miss it while Find reaches
// it.
PlayHandController::Displayer* PlayHandController::Create(int32_t index, const std::string& cardUuid, bool isGlowing, bool isAnimated) {
    if (!_template || !_handParams) return nullptr;
    auto& widget = Platform::Instantiate(_template.Value(), &GetTransform());
    widget.GetTransform().SetLocalPosition(HAND_BIRTH_POSITION);
    widget.CardUuid = cardUuid;
    widget.IsExcluded = false;
    widget.SetParameters(*_handParams);
    if (auto* displayer = widget.GetDisplayer()) displayer->SetGlowing(isGlowing);
    widget.GetTransform().SetSiblingIndex(index);
    Subscribe(widget);
    if (isAnimated) {
        if (!_drawQueue)
            _drawQueue = std::make_unique<Core::Utils::AsyncQueue<Drawn>>(
                [this](Drawn drawn, Platform::CancellationToken token) { return ShowDrawnAsync(std::move(drawn), std::move(token)); });
        // Registered before it is queued, so Find and Delete can reach the card during the whole
        // wait and flight, and ShowDrawnAsync finds the entry it removes at the end.
        _drawing.emplace_back(&widget);
        widget.GetGameObject().SetActive(true);
        // The queue gets a handle and not a pointer, because Delete may destroy the widget before
        // its turn comes.
        _drawQueue->Enqueue(Drawn{Platform::Handle<PlayHandWidget>(&widget), index});
    } else {
        Join(widget, index);
        widget.GetGameObject().SetActive(true);
    }
    return widget.GetDisplayer();
}

void PlayHandController::Join(PlayHandWidget& widget, int32_t index) {
    if (_container) widget.GetTransform().SetParent(_container.Value(), true);
    // The hand may have shrunk while the card was in flight, so the index is limited to the list:
    // index 7 with 4 cards appends at 4, and a negative one goes to the front.
    const auto at = static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(_cards.size())));
    _cards.insert(_cards.begin() + static_cast<std::ptrdiff_t>(at), Platform::Handle<PlayHandWidget>(&widget));
}

// The callbacks capture the widget and not its rank, since Join, Move and Delete shift ranks.
// SelectionOf looks the rank up when the event fires.
void PlayHandController::Subscribe(PlayHandWidget& widget) {
    auto subs = std::make_unique<Platform::CompositeDisposable>();
    const Platform::Handle<PlayHandWidget> handle(&widget);
    subs->Add(widget.LeftClickEvent().Subscribe([this, handle](const ::VMR::Core::UI::ClickEvent&) { _selectionEvent->OnNext(SelectionOf(handle)); }));
    subs->Add(widget.RightClickEvent().Subscribe([this, handle](const ::VMR::Core::UI::ClickEvent&) { _cardDetailsEvent->OnNext(SelectionOf(handle)); }));
    // Drags share the selection subject with left clicks; the Drag field that is filled in here
    // tells the two apart.
    subs->Add(widget.DragEvent().Subscribe([this, handle](const ::VMR::Core::UI::DragEvent& drag) {
        auto selection = SelectionOf(handle);
        selection.Drag = drag;
        _selectionEvent->OnNext(selection);
    }));
    // Keyed by the widget's address, so Delete removes the entry before it destroys the widget.
    _subs[&widget] = std::move(subs);
}

void PlayHandController::Unsubscribe(const PlayHandWidget& widget) {
    if (auto it = _subs.find(&widget); it != _subs.end()) {
        it->second->Dispose();
        _subs.erase(it);
    }
}

// A widget that is gone gives a default selection. One still flying in gives index -1 but does
// carry its uuid and displayer, so receivers must check the index.
PlayHandSelectionModel PlayHandController::SelectionOf(const Platform::Handle<PlayHandWidget>& widget) const {
    PlayHandSelectionModel selection;
    if (!widget) return selection;
    const auto it = std::find(_cards.begin(), _cards.end(), widget);
    selection.Index = it == _cards.end() ? -1 : static_cast<int32_t>(it - _cards.begin());
    selection.CardUuid = widget->CardUuid;
    selection.Displayer = widget->GetDisplayer();
    return selection;
}

// Plays one draw: the card flies in with its back turned, the fan scrolls to its end, the card
// turns over, and after a last pause it joins the hand. The widget is tested after each wait
// because Delete can remove it in between.
Platform::Task<> PlayHandController::ShowDrawnAsync(Drawn drawn, Platform::CancellationToken token) {
    const Platform::Handle<PlayHandWidget> widget = drawn.Widget;
    // A card that left the hand while waiting in the queue: its widget is gone already.
    if (!widget || !_handParams) co_return;
    // A copy, so one flight uses the same settings from start to finish.
    const auto params = *_handParams;
    const Platform::Handle<PlayHandBehaviour> behaviour = _behaviour;
    auto& transform = widget->GetTransform();
    const Platform::Quaternion back = Platform::Quaternion::AngleAxis(180.0f, Platform::Vector3::Up());
    transform.SetLocalPosition(params.DrawPositionStart);
    transform.SetLocalScale(params.DrawScaleStart);
    transform.SetLocalRotation(back);
    // Captures the handle by value and tests it at each step, since the widget may vanish between
    // two frames.
    Core::Utils::Interpolation::Progress entrance = [widget, params](float p) {
        if (!widget) return;
        auto& moved = widget->GetTransform();
        moved.SetLocalPosition(HandLerpUnclamped(params.DrawPositionStart, params.DrawPositionEnd, p));
        moved.SetLocalScale(HandLerpUnclamped(params.DrawScaleStart, params.DrawScaleEnd, p));
    };
    co_await Core::Utils::Interpolation::Async(entrance, 0.0f, 1.0f, params.DrawEntranceDuration, params.DrawEntranceEasing, token);
    if (token.IsCancellationRequested() || !widget) co_return;
    // SetProgress clamps the request: with a margin of 0.2 the fan stops at 0.8.
    if (behaviour) behaviour->SetProgress(1.0f);
    co_await Platform::Delay(params.DrawRotationDelay, token);
    if (!widget) co_return;
    // Goes from the half turn back to the identity rotation, the upright pose that the layout
    // expects to take over.
    Core::Utils::Interpolation::Progress turn = [widget, back](float p) {
        if (widget) widget->GetTransform().SetLocalRotation(Platform::Quaternion::Slerp(back, Platform::Quaternion::Identity(), p));
    };
    co_await Core::Utils::Interpolation::Async(turn, 0.0f, 1.0f, params.DrawRotationDuration, params.DrawRotationEasing, token);
    if (token.IsCancellationRequested() || !widget) co_return;
    co_await Platform::Delay(params.DrawEndDelay, token);
    if (!widget) co_return;
    if (_audio) _audio->PlaySound(Services::Audio::AudioPlaySounds::sfx_play_card_draw_end);
    // Leaves one list and enters the other with no wait in between, so other code does not find
    // the card in both or in neither.
    _drawing.erase(std::remove(_drawing.begin(), _drawing.end(), widget), _drawing.end());
    Join(widget.Value(), drawn.Index);
}

PlayHandController::Displayer* PlayHandController::Get(int32_t index) const {
    auto* widget = GetWidget(index);
    return widget ? widget->GetDisplayer() : nullptr;
}

// Accepts any index and answers null outside the list, so the -1 from IndexOf can be passed
// straight in, as Find does through Get.
PlayHandWidget* PlayHandController::GetWidget(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(_cards.size())) return nullptr;
    return _cards[static_cast<size_t>(index)].Get();
}

int32_t PlayHandController::IndexOf(std::string_view cardUuid) const {
    for (size_t i = 0; i < _cards.size(); ++i)
        if (_cards[i] && _cards[i]->CardUuid == cardUuid) return static_cast<int32_t>(i);
    return -1;
}

// The iterator is valid only until _drawing changes, which is why Delete copies the handle before
// erasing.
std::vector<Platform::Handle<PlayHandWidget>>::const_iterator PlayHandController::FindDrawing(std::string_view cardUuid) const {
    return std::find_if(_drawing.begin(), _drawing.end(), [&](const auto& widget) { return widget && widget->CardUuid == cardUuid; });
}

// Looks in the fan first and then among the cards still flying in.
PlayHandController::Displayer* PlayHandController::Find(std::string_view cardUuid) const {
    if (auto* displayer = Get(IndexOf(cardUuid))) return displayer;
    const auto flying = FindDrawing(cardUuid);
    return flying != _drawing.end() ? (*flying)->GetDisplayer() : nullptr;
}

// Removes a card by uuid and does nothing if it is unknown. A card still in flight is destroyed at
// once, whatever the flags say; one in the fan is destroyed at once for a transfer or a discard
// and otherwise plays its own exit.
void PlayHandController::Delete(std::string_view cardUuid, bool isTransfer, bool isDiscarded, bool isHack) {
    const int32_t index = IndexOf(cardUuid);
    if (index < 0) {
        // Still flying in: the queue skips a widget that is gone.
        const auto it = FindDrawing(cardUuid);
        if (it == _drawing.end()) return;
        const Platform::Handle<PlayHandWidget> widget = *it;
        _drawing.erase(it);
        Unsubscribe(widget.Value());
        Platform::Destroy(widget->GetGameObject());
        return;
    }
    // Copied, because erasing from _cards below would invalidate a reference to the element.
    const Platform::Handle<PlayHandWidget> widget = _cards[static_cast<size_t>(index)];
    // Comes first, so a widget that is still playing its exit no longer sends selections.
    Unsubscribe(widget.Value());
    if (_emphasizedIndex == index) _emphasizedIndex.reset();
    // Out of the list, the widget is no longer moved by the layout, which leaves its exit
    // animation alone.
    _cards.erase(_cards.begin() + index);
    // A card parked for a command lives on under the transfer holder; whatever is still under the widget goes.
    if (isTransfer || isDiscarded)
        Platform::Destroy(widget->GetGameObject());
    else
        widget->DestroyAnimated(isHack);
}

// Takes the card's visual out and leaves its widget in _cards. Ranks in the list therefore stay
// the same, while IsExcluded makes the layout close the gap. Insert is the reverse step and needs
// the same index.
PlayHandController::Displayer* PlayHandController::Extract(int32_t index) {
    auto* widget = GetWidget(index);
    if (!widget) return nullptr;
    auto* displayer = widget->GetDisplayer();
    if (displayer && _stash) displayer->GetTransform().SetParent(_stash.Value(), true);
    widget->IsExcluded = true;
    return displayer;
}

// Puts a displayer back into the widget at index and returns that widget to the layout. A null
// displayer or an invalid index changes nothing.
void PlayHandController::Insert(int32_t index, Displayer* displayer) {
    auto* widget = GetWidget(index);
    if (!displayer || !widget) return;
    widget->SetDisplayer(*displayer);
    widget->IsExcluded = false;
}

// The target counts after the card has been taken out, so it is the card's final rank: moving 0 to
// 2 in A B C D gives B C D and then B C A D. A bad source is ignored, a bad target is clamped.
void PlayHandController::Move(int32_t source, int32_t target) {
    if (source < 0 || source >= static_cast<int32_t>(_cards.size())) return;
    const Platform::Handle<PlayHandWidget> widget = _cards[static_cast<size_t>(source)];
    _cards.erase(_cards.begin() + source);
    const auto at = static_cast<size_t>(std::clamp<int32_t>(target, 0, static_cast<int32_t>(_cards.size())));
    _cards.insert(_cards.begin() + static_cast<std::ptrdiff_t>(at), widget);
    if (widget) widget->GetTransform().SetSiblingIndex(static_cast<int>(at));
}

// Only one card is emphasized at a time. Passing false clears the emphasis whatever the index, and
// an index without a widget is logged and leaves the current emphasis as it was.
void PlayHandController::Emphasize(int32_t index, bool isEmphasized) {
    if (!isEmphasized) {
        _emphasizedIndex.reset();
        return;
    }
    if (!GetWidget(index)) {
        Log::Error("No card to emphasize at index: " + std::to_string(index), LOG);
        return;
    }
    _emphasizedIndex = index;
}

void PlayHandController::Swipe(const ::VMR::Core::UI::DragEvent& drag) {
    if (_behaviour) _behaviour->Swipe(drag);
}

void PlayHandController::SetGlowing(int32_t index, bool isGlowing) {
    if (auto* displayer = Get(index)) displayer->SetGlowing(isGlowing);
}

void PlayHandController::SetGlowColors(Platform::Color baseColor, Platform::Color highlightColor) {
    for (const auto& widget : _cards)
        if (auto* displayer = widget ? widget->GetDisplayer() : nullptr) displayer->SetGlowColors(baseColor, highlightColor);
}

// Renews the token for each call and passes it to the new run. That run starts from the
// container's present pose, so a reversal halfway continues without a jump.
void PlayHandController::SetVisible(bool isVisible, bool useDelay) {
    _showToken = CancellationTokenSourceExtensions::Renew(_showToken);
    _showTask = ShowAsync(isVisible, useDelay, _showToken->Token());
}

Platform::Task<> PlayHandController::ShowAsync(bool isVisible, bool useDelay, Platform::CancellationToken token) {
    if (!_handParams || !_container) co_return;
    const auto params = *_handParams;
    const Platform::Handle<Platform::Transform> container = _container;
    if (useDelay) co_await Platform::Delay(params.ShowDelay, token);
    if (token.IsCancellationRequested() || !container) co_return;
    // Read after the delay, so the movement starts from where the container is by then.
    const Platform::Vector3 fromPosition = container->LocalPosition();
    const Platform::Vector3 fromScale = container->LocalScale();
    const Platform::Vector3 toPosition = isVisible ? Platform::Vector3::Zero() : HAND_HIDDEN_POSITION;
    const Platform::Vector3 toScale = isVisible ? Platform::Vector3::One() : Platform::Vector3::Zero();
    // Without the delay the change takes half the time: a ShowDuration of 0.4 becomes 0.2.
    const float duration = useDelay ? params.ShowDuration : params.ShowDuration * 0.5f;
    const Platform::AnimationCurve easing = params.ShowEasing;
    Core::Utils::Interpolation::Progress step = [container, fromPosition, fromScale, toPosition, toScale, easing, isVisible](float p) {
        if (!container) return;
        const float shaped = easing.Evaluate(p);
        container->SetLocalPosition(HandLerpUnclamped(fromPosition, toPosition, shaped));
        // Position may overshoot both ways, but when hiding the scale is clamped: from 1 to 0 an
        // eased value of 1.1 would give -0.1 and mirror the cards.
        container->SetLocalScale(HandLerpUnclamped(fromScale, toScale, isVisible ? shaped : Platform::Mathf::Clamp01(shaped)));
    };
    // Linear here, because the step already shapes p with the ShowEasing curve and a second easing
    // would distort it.
    co_await Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, duration, Easing::EasingFunction::Linear, token);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::View

/*
 * Runs the life of one fan slot, from taking its parts to flying its card home and removing itself
 * with an animation. SetParameters needs a displayer and records the home pose, so it comes after
 * SetParts and before SetDisplayer, whose flight ends at that pose. The flight and the removal
 * have separate token sources, so starting one does not cancel the other. The coroutines work on
 * handles copied at their start, because the card or the widget may be destroyed while they wait.
 */
#include "duel/board/world/hand/PlayHandWidget.h"

#include "duel/scene/helpers/PlayCardDisplayer3D.h"
#include "duel/scene/parameters/PlayHandParameters.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "ui/Clickable.h"
#include "ui/pointer/Draggable.h"
#include "ui/pointer/Hoverable.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::View {

namespace {
using Core::Utils::Easing;
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
}  // namespace

PlayHandWidget::PlayHandWidget() = default;

// Written out because the token sources are unique_ptrs, which rule out a default copy. They are
// left empty, so a copy starts with no animation of its own. The copied handles name the
// original's parts until RemapReferences passes them through the map.
PlayHandWidget::PlayHandWidget(const PlayHandWidget& other)
    : Platform::Behaviour(other),
      IsExcluded(other.IsExcluded),
      CardUuid(other.CardUuid),
      _displayer(other._displayer),
      _hack(other._hack),
      _clickable(other._clickable),
      _draggable(other._draggable),
      _hoverable(other._hoverable),
      _initialState(other._initialState) {}

PlayHandWidget::~PlayHandWidget() {
    CancellationTokenSourceExtensions::CancelAndDispose(_displayerToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_destroyToken);
}

void PlayHandWidget::SetParts(Displayer& displayer, Platform::MeshRenderer* hack, ::VMR::Core::UI::Clickable& clickable, ::VMR::Core::UI::Draggable& draggable,
                              ::VMR::Core::UI::Hoverable& hoverable) {
    _displayer = displayer;
    _hack = hack;
    _clickable = clickable;
    _draggable = draggable;
    _hoverable = hoverable;
}

void PlayHandWidget::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(_displayer, _hack, _clickable, _draggable, _hoverable); }

void PlayHandWidget::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_displayerToken);
    // Emptied after the cancel, so that the destructor, which runs the same cleanup, does not
    // cancel this source a second time.
    _displayerToken.reset();
    CancellationTokenSourceExtensions::CancelAndDispose(_destroyToken);
    _destroyToken.reset();
}

PlayHandWidget::Displayer* PlayHandWidget::GetDisplayer() const { return _displayer.Get(); }
Platform::MeshRenderer* PlayHandWidget::Hack() const { return _hack.Get(); }

// The component is looked up on each call: a stream fetched before SetParts is a default one and
// does not become connected later.
Platform::Observable<::VMR::Core::UI::ClickEvent> PlayHandWidget::LeftClickEvent() const {
    return _clickable ? _clickable->LeftClickEvent() : Platform::Observable<::VMR::Core::UI::ClickEvent>();
}
Platform::Observable<::VMR::Core::UI::ClickEvent> PlayHandWidget::RightClickEvent() const {
    return _clickable ? _clickable->RightClickEvent() : Platform::Observable<::VMR::Core::UI::ClickEvent>();
}
Platform::Observable<::VMR::Core::UI::DragEvent> PlayHandWidget::DragEvent() const {
    return _draggable ? _draggable->DragEvent() : Platform::Observable<::VMR::Core::UI::DragEvent>();
}
bool PlayHandWidget::IsHovered() const { return _hoverable && _hoverable->IsHovered().Value(); }

void PlayHandWidget::SetParameters(const Root::Parameters::PlayHandParameters& parameters) {
    if (!_displayer) return;
    auto& card = _displayer->GetTransform();
    card.SetLocalScale(Platform::Vector3::One() * parameters.HandCardScale);
    // Home is the pose at this moment, taken after the scale is set. Calling this during a flight
    // would record a point in mid-air as home.
    _initialState = Helpers::TransformState(card, true, true);
}

void PlayHandWidget::SetDisplayer(Displayer& displayer) {
    auto& card = displayer.GetTransform();
    // Keeping the world pose lets the flight start where the card was dropped instead of jumping
    // to the slot first.
    card.SetParent(GetTransform(), true);
    card.SetAsFirstSibling();
    _displayer = displayer;
    // Renewed so that an earlier flight does not pull at the card along with the new one.
    // _displayer is set before this, since the coroutine reads it at its start.
    _displayerToken = CancellationTokenSourceExtensions::Renew(_displayerToken);
    ResetDisplayerTransformAsync(_displayerToken->Token()).Forget();
}

Platform::Task<> PlayHandWidget::ResetDisplayerTransformAsync(Platform::CancellationToken token) {
    const Platform::Handle<Displayer> card = _displayer;
    if (!card) co_return;
    const Helpers::TransformState start(card->GetTransform(), true, true);
    const Helpers::TransformState end = _initialState;
    Core::Utils::Interpolation::Progress step = [card, start, end](float t) {
        if (card) Helpers::TransformState::Lerp(start, end, t).ApplyTo(card->GetTransform(), true, true);
    };
    // The cubic easing starts and lands softly: after a quarter of the time the card has covered 4
    // * 0.25^3 = 0.0625 of the way, after half the time 0.5.
    co_await Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, HOME_DURATION, Easing::EasingFunction::EaseInOutCubic, token);
}

void PlayHandWidget::DestroyAnimated(bool isHack) {
    _destroyToken = CancellationTokenSourceExtensions::Renew(_destroyToken);
    if (isHack)
        DestroyWithHackAsync(_destroyToken->Token()).Forget();
    else
        DestroyWithDissolveAsync(_destroyToken->Token()).Forget();
}

Platform::Task<> PlayHandWidget::DestroyWithDissolveAsync(Platform::CancellationToken token) {
    const Platform::Handle<PlayHandWidget> self(this);
    const Platform::Handle<Displayer> card = _displayer;
    if (card) {
        Core::Utils::Interpolation::Progress dissolve = [card](float value) {
            if (card) card->SetDissolve(value);
        };
        // Starts from the card's present dissolve, so a card already at 0.4 goes on from 0.4 to 1
        // without flashing back to solid. The duration stays the same for the shorter way.
        co_await Core::Utils::Interpolation::Async(dissolve, card->GetDissolve(), 1.0f, DESTROY_DURATION, Easing::EasingFunction::EaseInOutCubic,
                                                   token);
    }
    // A second DestroyAnimated cancels this run, and the newer run then destroys the object. The
    // self handle covers a widget that went away during the wait.
    if (token.IsCancellationRequested() || !self) co_return;
    Platform::Destroy(self->GetGameObject());
}

Platform::Task<> PlayHandWidget::DestroyWithHackAsync(Platform::CancellationToken token) {
    const Platform::Handle<PlayHandWidget> self(this);
    const Platform::Handle<Displayer> card = _displayer;
    const Platform::Handle<Platform::MeshRenderer> hack = _hack;
    // The amount rises to 1 and falls back to 0, which takes 2 * 0.25 = 0.5, twice the plain
    // dissolve. The card is switched off at the peak, between the two halves.
    if (hack) {
        hack->GetGameObject().SetActive(true);
        const auto material = hack->GetMaterial();
        Core::Utils::Interpolation::Progress amount = [material](float value) {
            if (material) material->SetFloat(TEXTURE_AMOUNT, value);
        };
        const float from = material ? material->GetFloat(TEXTURE_AMOUNT) : 0.0f;
        co_await Core::Utils::Interpolation::Async(amount, from, 1.0f, DESTROY_DURATION, Easing::EasingFunction::EaseInOutCubic, token);
        if (token.IsCancellationRequested() || !self) co_return;
        if (card) card->GetGameObject().SetActive(false);
        co_await Core::Utils::Interpolation::Async(amount, 1.0f, 0.0f, DESTROY_DURATION, Easing::EasingFunction::EaseInOutCubic, token);
    } else if (card) {
        // With no hack renderer nothing is animated: the card is hidden and the widget destroyed
        // without a wait.
        card->GetGameObject().SetActive(false);
    }
    if (token.IsCancellationRequested() || !self) co_return;
    Platform::Destroy(self->GetGameObject());
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::View

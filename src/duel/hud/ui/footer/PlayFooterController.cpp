/*
 * Acts as the single front of the footer: callers talk to this controller, and it passes values on
 * to the avatar, attack, blast, discard, advantages and chrono widgets. Each part is looked up
 * through its handle at the moment of use, so a missing one turns a setter into a no-op and an
 * event into a silent stream. The controller itself holds little state: the attack icons, the card
 * selection progress and the token sources of its three animations. Those animations are the fade
 * of the whole footer, the swap between its two layouts and the glow of the discard vortex.
 */
#include "duel/hud/ui/footer/PlayFooterController.h"

#include "cards/skins/PlaySkinAttackAssets.h"
#include "cards/skins/PlaySkinParameters.h"
#include "cards/skins/PlaySkinsParameters.h"
#include "duel/hud/ui/common/PlayAttackWidget.h"
#include "duel/hud/ui/common/PlayAvatarWidget.h"
#include "duel/hud/ui/common/PlayBlastBarWidget.h"
#include "duel/hud/ui/common/PlayChronoWidget.h"
#include "duel/hud/ui/common/PlayTurnShadowWidget.h"
#include "duel/hud/ui/footer/advantages/PlayFooterAdvantagesWidget.h"
#include "duel/hud/ui/footer/discard/PlayFooterDiscardWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/CanvasGroup.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/CanvasGroupExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer {

namespace {
using Core::Utils::Easing;
using Core::Utils::Interpolation;
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using Core::Utils::Extensions::CanvasGroupExtensions;

// Stands in for the events of a missing widget. It ignores the observer, so it neither emits nor
// completes, and callers can subscribe without checking for the widget first.
template <class T>
Platform::Observable<T> FooterNever() {
    return Platform::Observable<T>([](Platform::Observer<T>) { return Platform::Disposable(); });
}
// Shared by the card selection and discard vortex tweens.
constexpr float FOOTER_TWEEN_SECONDS = 0.25f;
}  // namespace

PlayFooterController::PlayFooterController() = default;
PlayFooterController::~PlayFooterController() = default;

// Joins the clicks of the bar and the button, so listeners need not know which was pressed. The
// sources are gathered when this is called: a part set afterwards is not in a stream handed out
// earlier.
Platform::Observable<Core::UI::ClickEvent> PlayFooterController::BlastLeftClickEvent() const {
    std::vector<Platform::Observable<Core::UI::ClickEvent>> sources;
    if (auto* bar = _parts.BlastBar.Get()) sources.push_back(bar->LeftClickEvent());
    if (auto* button = _parts.BlastButton.Get()) sources.push_back(button->LeftClickEvent());
    return sources.empty() ? FooterNever<Core::UI::ClickEvent>() : Platform::Observable<Core::UI::ClickEvent>::Merge(std::move(sources));
}

Platform::Observable<Core::UI::ClickEvent> PlayFooterController::BlastRightClickEvent() const {
    std::vector<Platform::Observable<Core::UI::ClickEvent>> sources;
    if (auto* bar = _parts.BlastBar.Get()) sources.push_back(bar->RightClickEvent());
    if (auto* button = _parts.BlastButton.Get()) sources.push_back(button->RightClickEvent());
    return sources.empty() ? FooterNever<Core::UI::ClickEvent>() : Platform::Observable<Core::UI::ClickEvent>::Merge(std::move(sources));
}

Platform::Observable<Platform::Unit> PlayFooterController::AttackClickEvent() const {
    if (auto* attack = _parts.Attack.Get()) return attack->ClickEvent();
    return FooterNever<Platform::Unit>();
}

// The avatar and discard events below follow the same rule: the widget's own stream if it is there
// now, otherwise one that stays silent.
Platform::Observable<Core::UI::ClickEvent> PlayFooterController::AvatarClickEvent() const {
    if (auto* avatar = _parts.Avatar.Get()) return avatar->LeftClickEvent();
    return FooterNever<Core::UI::ClickEvent>();
}

Platform::Observable<bool> PlayFooterController::DiscardHoverEvent() const {
    if (auto* discard = _parts.Discard.Get()) return discard->HoverEvent();
    return FooterNever<bool>();
}

Platform::Observable<Platform::Unit> PlayFooterController::DiscardClickEvent() const {
    if (auto* discard = _parts.Discard.Get()) return discard->ClickEvent();
    return FooterNever<Platform::Unit>();
}

// Gives raw pointers to the groups that are alive at this moment, skipping dead handles. The list
// is built anew for each call and should not be stored.
std::vector<Platform::CanvasGroup*> PlayFooterController::Groups() const {
    std::vector<Platform::CanvasGroup*> groups;
    groups.reserve(_parts.Groups.size());
    for (const auto& group : _parts.Groups)
        if (auto* live = group.Get()) groups.push_back(live);
    return groups;
}

// Both the fade and the vortex tween are cancelled first, whichever way the change is made.
// Otherwise an earlier fade could go on writing alpha over an instant change. The card selection
// tween is not touched.
void PlayFooterController::SetVisible(bool isVisible, bool isAnimated) {
    CancellationTokenSourceExtensions::CancelAndDispose(_alphaToken);
    _alphaToken.reset();
    CancellationTokenSourceExtensions::CancelAndDispose(_discardToken);
    // The vortex keeps the power it had reached until SetDiscardEmphasized is called again.
    _discardToken.reset();
    if (!isAnimated) {
        // With no animation the sources stay null until the next animated call creates one.
        CanvasGroupExtensions::Show(Groups(), isVisible);
        return;
    }
    _alphaToken = std::make_unique<Platform::CancellationTokenSource>();
    CanvasGroupExtensions::ShowAsync(Groups(), isVisible, _alphaToken->Token()).Forget();
}

void PlayFooterController::SetAvatar(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* avatar = _parts.Avatar.Get()) avatar->SetAvatar(std::move(sprite));
}

void PlayFooterController::SetHealth(int health, int maxHealth, int healthDiff) {
    if (auto* avatar = _parts.Avatar.Get()) avatar->SetHealth(health, maxHealth, healthDiff);
}

// The power and loot setters reach only the bar; the blast button takes no part in them.
void PlayFooterController::SetPlayablePower(int power, int maxPower, int powerDiff) {
    if (auto* bar = _parts.BlastBar.Get()) bar->SetPlayablePower(power, maxPower, powerDiff);
}

void PlayFooterController::PreviewPlayablePower(int power, int maxPower, bool useMainFill) {
    if (auto* bar = _parts.BlastBar.Get()) bar->PreviewPlayablePower(power, maxPower, useMainFill);
}

void PlayFooterController::SetPlayablePowerGain(int gain) {
    if (auto* bar = _parts.BlastBar.Get()) bar->SetPlayablePowerGain(gain);
}

void PlayFooterController::SetLootCharges(int current, int max) {
    if (auto* bar = _parts.BlastBar.Get()) bar->SetLootCharges(current, max);
}

void PlayFooterController::SetBlastAvailable(int index, std::optional<bool> isAvailable) {
    if (auto* bar = _parts.BlastBar.Get()) bar->SetBlastAvailable(index, isAvailable);
}

void PlayFooterController::SetBlastSprites(std::shared_ptr<Platform::Sprite> first, std::shared_ptr<Platform::Sprite> second,
                                           std::shared_ptr<Platform::Sprite> third) {
    if (auto* bar = _parts.BlastBar.Get()) bar->SetBlastSprites(std::move(first), std::move(second), std::move(third));
}

// The widget is given the level 1 icon as its enabled icon; SetAttack later picks the one for the
// actual damage. An absent frame sequence is passed on as an empty list.
void PlayFooterController::SetAttackSkin(const SkinParameters& skin, const AttackAssets& assets) {
    (void)skin;
    if (auto* attack = _parts.Attack.Get())
        attack->SetSkin(assets.EnabledLevel1Icon, assets.DisabledIcon, assets.FramesSequence.value_or(std::vector<AttackAssets::SpritePtr>{}));
    // A copy is kept even when there is no attack widget, because SetAttack needs the icons after
    // the caller's assets may be gone.
    _attackAssets = std::make_unique<AttackAssets>(assets);
}

// The bar takes both the skin and the assets, the button only the assets.
void PlayFooterController::SetBlastBarSkin(const SkinParameters& skin, const BlastBarAssets& assets) {
    if (auto* bar = _parts.BlastBar.Get()) bar->SetSkin(skin, assets);
    if (auto* button = _parts.BlastButton.Get()) button->SetSkin(assets);
}

void PlayFooterController::SetAttack(int attack) {
    auto* widget = _parts.Attack.Get();
    if (!widget) return;
    widget->SetAttack(attack);
    // The damage is first turned into a level by the skins' parameters and the level into an icon.
    // Until both the assets and the parameters are present, the number changes but the icon stays.
    if (_attackAssets && _skins) widget->SetEnabledIcon(_attackAssets->GetEnabledIcon(_skins->GetLevelFromDamages(attack)));
}

void PlayFooterController::SetTurn(bool isPlayersTurn) {
    if (auto* attack = _parts.Attack.Get()) attack->SetTurn(isPlayersTurn);
}

void PlayFooterController::SetAttackInteractable(bool isInteractable) {
    if (auto* attack = _parts.Attack.Get()) attack->SetInteractable(isInteractable);
}

void PlayFooterController::SetShadowVisible(bool isVisible) {
    if (auto* shadow = _parts.Shadow.Get()) shadow->SetVisible(isVisible);
}

// One value drives a cross-fade between two layouts: 0 shows the avatar and attack, 1 shows the
// advantages and discard. At 0.25 the first pair is at 0.75 and the second at 0.25, so the two
// always add up to 1.
void PlayFooterController::ApplyVisibility(float visibility) {
    // Stored on every step so that the next tween knows where this one stopped.
    _visibility = visibility;
    if (auto* avatar = _parts.Avatar.Get()) avatar->SetVisibility(1.0f - visibility);
    if (auto* attack = _parts.Attack.Get()) attack->SetVisibility(1.0f - visibility);
    if (auto* advantages = _parts.Advantages.Get()) advantages->SetVisibility(visibility);
    if (auto* discard = _parts.Discard.Get()) discard->SetVisibility(visibility);
}

// Starts from the current progress, not from an end: deselecting a card at 0.6 runs from 0.6 down
// to 0, without a jump. The shorter way still takes the full tween time.
void PlayFooterController::SetCardSelected(bool isSelected) {
    // The source is replaced before the new tween starts, so that two tweens do not both drive the
    // same widgets.
    _selectionToken = CancellationTokenSourceExtensions::Renew(_selectionToken);
    // The step uses this object directly, which is why OnDestroy has to cancel the selection
    // token.
    Interpolation::Progress step = [this](float v) { ApplyVisibility(v); };
    Interpolation::Async(std::move(step), _visibility, isSelected ? 1.0f : 0.0f, FOOTER_TWEEN_SECONDS,
                         Easing::EasingFunction::EaseInOutCubic, _selectionToken->Token())
        .Forget();
}

void PlayFooterController::SetAdvantages(std::shared_ptr<Platform::Sprite> positive, std::shared_ptr<Platform::Sprite> negative,
                                         std::shared_ptr<Platform::Sprite> affinityFirst,
                                         std::shared_ptr<Platform::Sprite> affinitySecond) {
    if (auto* advantages = _parts.Advantages.Get())
        advantages->Set(std::move(positive), std::move(negative), std::move(affinityFirst), std::move(affinitySecond));
}

void PlayFooterController::SetDiscard(bool canDiscard, int gain, DTO::TcgCommon::DuelDiscardRessource gainUnit) {
    if (auto* discard = _parts.Discard.Get()) discard->Set(canDiscard, gain, gainUnit);
}

void PlayFooterController::SetDiscardEmphasized(bool isEmphasized) {
    // Renewed even when the widget turns out to be missing, so the call supersedes an earlier
    // tween in either case.
    _discardToken = CancellationTokenSourceExtensions::Renew(_discardToken);
    auto* discard = _parts.Discard.Get();
    if (!discard) return;
    // Unlike the selection tween, this step holds only a handle to the widget and skips its work
    // once that is gone.
    Platform::Handle<Discard::PlayFooterDiscardWidget> held(discard);
    Interpolation::Progress step = [held](float n) {
        if (auto* live = held.Get()) live->SetVortexPower(n);
    };
    // The start value is read from the widget, which is the only place the current vortex power is
    // kept; a change of mind half-way goes on from there.
    Interpolation::Async(std::move(step), discard->GetVortexPower(), isEmphasized ? 1.0f : 0.0f, FOOTER_TWEEN_SECONDS,
                         Easing::EasingFunction::EaseInOutCubic, _discardToken->Token())
        .Forget();
}

void PlayFooterController::SetBlastButtonState(bool isOpened) {
    if (auto* button = _parts.BlastButton.Get()) button->SetState(isOpened);
}

void PlayFooterController::BumpAvatar() {
    if (auto* avatar = _parts.Avatar.Get()) avatar->Bump();
}

void PlayFooterController::BumpAttack() {
    if (auto* attack = _parts.Attack.Get()) attack->Bump();
}

// Bumps whichever of the two blast parts exist, as with their clicks and skin.
void PlayFooterController::BumpBlast() {
    if (auto* bar = _parts.BlastBar.Get()) bar->Bump();
    if (auto* button = _parts.BlastButton.Get()) button->Bump();
}

void PlayFooterController::SetChronoVisible(bool isVisible) {
    if (auto* chrono = _parts.Chrono.Get()) chrono->SetVisible(isVisible);
}

void PlayFooterController::SetChronoPulsing(bool isPulsing) {
    if (auto* chrono = _parts.Chrono.Get()) chrono->SetPulsing(isPulsing);
}

void PlayFooterController::SetChronoTime(float seconds) {
    if (auto* chrono = _parts.Chrono.Get()) chrono->SetTime(seconds);
}

// Asks the widget to update before answering, while VortexPosition below only reads what it has.
// Without a discard widget both return a default vector, not the footer's position.
Platform::Vector3 PlayFooterController::UpdateVortexPosition() {
    auto* discard = _parts.Discard.Get();
    return discard ? discard->UpdateVortexPosition() : Platform::Vector3{};
}

Platform::Vector3 PlayFooterController::VortexPosition() const {
    const auto* discard = _parts.Discard.Get();
    return discard ? discard->VortexPosition() : Platform::Vector3{};
}

// Falls back to the footer's own position when the avatar is missing, so an attack effect still
// has a point on the footer to aim at. GetAttackPosition does the same for its source.
Platform::Vector3 PlayFooterController::GetAvatarPosition() const {
    const auto* avatar = _parts.Avatar.Get();
    return avatar ? avatar->GetAttackTargetPosition() : GetTransform().Position();
}

Platform::Vector3 PlayFooterController::GetAttackPosition() const {
    const auto* attack = _parts.Attack.Get();
    return attack ? attack->GetAttackSourcePosition() : GetTransform().Position();
}

Platform::Task<> PlayFooterController::ReadFramesSequenceAsync(Platform::CancellationToken token) {
    auto* attack = _parts.Attack.Get();
    // With no attack widget there is nothing to read and the task finishes at once, so awaiting it
    // does not stall the caller.
    if (!attack) co_return;
    auto frames = attack->ReadFramesSequenceAsync(std::move(token));
    co_await frames;
}

// Cancels all three animations, as their callbacks or targets belong to a footer that is going
// away.
void PlayFooterController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_selectionToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_alphaToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_discardToken);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer

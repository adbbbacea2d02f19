/*
 * Forwards display calls to the child widgets of the opponent's bar and exposes their clicks as
 * observables. Most calls resolve one part handle and do nothing when the part is gone, so callers
 * need no checks of their own. State is kept only where a later call depends on it: the token of
 * the running fade, and the attack assets that SetAttack uses to pick an icon. For that icon to
 * follow the damage, SetSkins and SetAttackSkin must both have run before SetAttack.
 */
#include "duel/hud/ui/header/PlayHeaderController.h"

#include "cards/skins/PlaySkinAttackAssets.h"
#include "cards/skins/PlaySkinParameters.h"
#include "cards/skins/PlaySkinsParameters.h"
#include "duel/hud/ui/common/PlayAttackWidget.h"
#include "duel/hud/ui/common/PlayAvatarWidget.h"
#include "duel/hud/ui/common/PlayBlastBarWidget.h"
#include "duel/hud/ui/common/PlayBumper.h"
#include "duel/hud/ui/common/PlayChronoWidget.h"
#include "duel/hud/ui/common/PlayTurnShadowWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "utils/RichTextEscape.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/CanvasGroupExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Header {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using Core::Utils::Extensions::CanvasGroupExtensions;

// Stands in for the clicks of a missing part: subscribing is valid, nothing is ever emitted, and
// the returned disposable has nothing to release.
template <class T>
Platform::Observable<T> HeaderNever() {
    return Platform::Observable<T>([](Platform::Observer<T>) { return Platform::Disposable(); });
}
}  // namespace

PlayHeaderController::PlayHeaderController() = default;
// Defined here because the header only forward declares the types owned by the two unique_ptr
// members, and deleting them needs the complete types.
PlayHeaderController::~PlayHeaderController() = default;

Platform::Observable<Core::UI::ClickEvent> PlayHeaderController::BlastsEvent() const {
    // Sources are gathered from the parts alive at the time of the call, so SetParts has to come
    // first. With both parts there are four sources, with one part two.
    std::vector<Platform::Observable<Core::UI::ClickEvent>> sources;
    if (auto* avatar = _parts.Avatar.Get()) {
        sources.push_back(avatar->LeftClickEvent());
        sources.push_back(avatar->RightClickEvent());
    }
    if (auto* bar = _parts.BlastBar.Get()) {
        sources.push_back(bar->LeftClickEvent());
        sources.push_back(bar->RightClickEvent());
    }
    // Left and right clicks end up in one stream; with no source at all the result never emits.
    return sources.empty() ? HeaderNever<Core::UI::ClickEvent>() : Platform::Observable<Core::UI::ClickEvent>::Merge(std::move(sources));
}

Platform::Observable<Platform::Unit> PlayHeaderController::HeptagramClickEvent() const {
    if (auto* button = _parts.HeptagramButton.Get()) return button->OnClickAsObservable();
    return HeaderNever<Platform::Unit>();
}

Platform::Observable<Platform::Unit> PlayHeaderController::LogsClickEvent() const {
    if (auto* button = _parts.LogsButton.Get()) return button->OnClickAsObservable();
    return HeaderNever<Platform::Unit>();
}

void PlayHeaderController::SetVisible(bool isVisible, bool isAnimated) {
    // A fade still running is stopped first. Otherwise it would go on changing the same groups and
    // could undo the new state, for example when a hide follows a show at once.
    CancellationTokenSourceExtensions::CancelAndDispose(_alphaToken);
    _alphaToken.reset();
    // Only groups that still exist are passed on, so a destroyed one does not keep the others from
    // changing.
    std::vector<Platform::CanvasGroup*> groups;
    groups.reserve(_parts.Groups.size());
    for (const auto& group : _parts.Groups)
        if (auto* live = group.Get()) groups.push_back(live);
    // The immediate path needs no token, so _alphaToken stays null after it.
    if (!isAnimated) {
        CanvasGroupExtensions::Show(groups, isVisible);
        return;
    }
    // The new source is stored before the fade starts, so the next SetVisible or OnDestroy can
    // cancel it. The task itself is not awaited, and the method returns while the fade is under
    // way.
    _alphaToken = std::make_unique<Platform::CancellationTokenSource>();
    CanvasGroupExtensions::ShowAsync(std::move(groups), isVisible, _alphaToken->Token()).Forget();
}

void PlayHeaderController::SetAvatar(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* avatar = _parts.Avatar.Get()) avatar->SetAvatar(std::move(sprite));
}

void PlayHeaderController::SetHealth(int health, int maxHealth, int healthDiff) {
    if (auto* avatar = _parts.Avatar.Get()) avatar->SetHealth(health, maxHealth, healthDiff);
}

void PlayHeaderController::SetPlayablePower(int power, int maxPower, int powerDiff) {
    if (auto* bar = _parts.BlastBar.Get()) bar->SetPlayablePower(power, maxPower, powerDiff);
}

void PlayHeaderController::SetBlastAvailable(int index, std::optional<bool> isAvailable) {
    if (auto* bar = _parts.BlastBar.Get()) bar->SetBlastAvailable(index, isAvailable);
}

void PlayHeaderController::SetBlastSprites(std::shared_ptr<Platform::Sprite> first, std::shared_ptr<Platform::Sprite> second,
                                           std::shared_ptr<Platform::Sprite> third) {
    if (auto* bar = _parts.BlastBar.Get()) bar->SetBlastSprites(std::move(first), std::move(second), std::move(third));
}

void PlayHeaderController::SetAttackSkin(const SkinParameters& skin, const AttackAssets& assets) {
    (void)skin;
    // A skin without a frame sequence hands the widget an empty list. The level 1 icon is the
    // starting point; SetAttack replaces it once a damage value arrives.
    if (auto* attack = _parts.Attack.Get())
        attack->SetSkin(assets.EnabledLevel1Icon, assets.DisabledIcon, assets.FramesSequence.value_or(std::vector<AttackAssets::SpritePtr>{}));
    // A copy is kept because the caller's assets are only borrowed for this call, while SetAttack
    // needs them later. It is stored even when the attack widget is missing.
    _attackAssets = std::make_unique<AttackAssets>(assets);
}

void PlayHeaderController::SetBlastBarSkin(const SkinParameters& skin, const BlastBarAssets& assets) {
    if (auto* bar = _parts.BlastBar.Get()) bar->SetSkin(skin, assets);
}

void PlayHeaderController::SetAttack(int attack) {
    auto* widget = _parts.Attack.Get();
    if (!widget) return;
    widget->SetAttack(attack);
    // The damage is first mapped to a level by the skin parameters, then the level to an icon by
    // the loaded assets. If either is missing, only the number changes and the current icon stays.
    if (_attackAssets && _skins) widget->SetEnabledIcon(_attackAssets->GetEnabledIcon(_skins->GetLevelFromDamages(attack)));
}

void PlayHeaderController::SetTurn(bool isOpponentsTurn) {
    if (auto* attack = _parts.Attack.Get()) attack->SetTurn(isOpponentsTurn);
}

void PlayHeaderController::SetShadowVisible(bool isVisible) {
    if (auto* shadow = _parts.Shadow.Get()) shadow->SetVisible(isVisible);
}

void PlayHeaderController::SetOpponentName(const std::string& name) {
    if (auto* text = _parts.OpponentNameText.Get()) text->SetText(Core::Utils::RichTextEscape::Escape(name));
}

void PlayHeaderController::SetOpponentHandSize(int handSize) {
    if (auto* text = _parts.OpponentHandSizeText.Get()) text->SetText(std::to_string(handSize));
}

void PlayHeaderController::BumpHeptagram() {
    if (auto* bumper = _parts.HeptagramBumper.Get()) bumper->Bump();
}

void PlayHeaderController::BumpLogs() {
    if (auto* bumper = _parts.LogsBumper.Get()) bumper->Bump();
}

void PlayHeaderController::SetChronoVisible(bool isVisible) {
    if (auto* chrono = _parts.Chrono.Get()) chrono->SetVisible(isVisible);
}

void PlayHeaderController::SetChronoPulsing(bool isPulsing) {
    if (auto* chrono = _parts.Chrono.Get()) chrono->SetPulsing(isPulsing);
}

void PlayHeaderController::SetChronoTime(float seconds) {
    if (auto* chrono = _parts.Chrono.Get()) chrono->SetTime(seconds);
}

Platform::Vector3 PlayHeaderController::GetAvatarPosition() const {
    const auto* avatar = _parts.Avatar.Get();
    // Without the avatar the bar's own position is returned, so effects aimed at the opponent
    // still have a target.
    return avatar ? avatar->GetAttackTargetPosition() : GetTransform().Position();
}

Platform::Vector3 PlayHeaderController::GetAttackPosition() const {
    const auto* attack = _parts.Attack.Get();
    return attack ? attack->GetAttackSourcePosition() : GetTransform().Position();
}

Platform::Task<> PlayHeaderController::ReadFramesSequenceAsync(Platform::CancellationToken token) {
    auto* attack = _parts.Attack.Get();
    // With no attack widget the task finishes at once, so a caller awaiting it is not held up.
    if (!attack) co_return;
    auto frames = attack->ReadFramesSequenceAsync(std::move(token));
    co_await frames;
}

// A fade must not outlive the component, as it works on raw pointers to the canvas groups.
void PlayHeaderController::OnDestroy() { CancellationTokenSourceExtensions::CancelAndDispose(_alphaToken); }

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Header

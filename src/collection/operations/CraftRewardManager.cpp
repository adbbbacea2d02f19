/*
 * Runs the craft reward screen from the service's request to its closing. Initialize subscribes,
 * clears the header, sets the texts and shows the first card; then either DirectDisplay puts up
 * the finished view at once or an intro request starts IntroAnimAsync. OnNext steps through the
 * local card list and, at its end, hands over the extra rewards and closes the service. Card
 * display and intro each have a cancellation source that a newer run renews, and Dispose cancels
 * both.
 */
#include "collection/operations/CraftRewardManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "collection/operations/CraftRewardUIController.h"
#include "contracts/api/records/FGrantedReward.h"
#include "contracts/helpers/CardUtils.h"
#include "contracts/helpers/StringUtils.h"
#include "missions/rewards/NewRewardService.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutService.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/task/Awaiters.h"
#include "shell/localization/LocalizationService.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::NewCollection::CraftReward {

using namespace Platform;
using Utils::Easing;
using Utils::Interpolation;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace CraftRewardFlow {

// The intro ended by a newer one or by the screen's removal is a normal end.
Task<> RunQuietly(Task<> run) {
    // The callers forget the returned task, so a failure has to be logged here or nobody would see
    // it. The inner task is a by-value parameter, which keeps it alive in this coroutine's frame
    // while it runs.
    try {
        co_await run;
    } catch (const OperationCanceledException&) {
    } catch (const std::exception& error) {
        Utils::Logging::Log::Error(std::string("The craft reward intro failed: ") + error.what(), CraftRewardManager::LOG);
    }
}

// Both texts are localization keys, and Layout leaves the text blank for an empty key.
struct SourceLayout {
    std::string_view Title;
    std::string_view Congrat;
    bool Grade = false;
    bool Rank = false;
};

// A power-up that also awakens takes the awakening layout, so it shows the grade widget and not
// the rank one. A value outside the cases gets blank texts and neither widget.
SourceLayout LayoutOf(CraftRewardSource source) {
    switch (source) {
        case CraftRewardSource::Awakening:
        case CraftRewardSource::PowerUpAndAwakening:
            return {"collection/crafting/power-up/awaken", "collection/crafting/awakening/result", true, false};
        case CraftRewardSource::Merge: return {"collection/crafting/merge/merge", "collection/crafting/merge/result", true, false};
        case CraftRewardSource::PowerUp: return {"collection/crafting/power-up/result/title", "collection/crafting/power-up/result", false, true};
    }
    return {};
}

}  // namespace CraftRewardFlow

CraftRewardManager::CraftRewardManager(CraftRewardService& service, CraftRewardUIController& view, Services::Cards::DisplayCardsService& display,
                                       Services::Localization::LocalizationService& localization, Services::Layout::LayoutService& layout,
                                       Services::Audio::AudioService& audio, Transition::NewReward::Service::NewRewardService& rewards)
    : _service(service), _view(&view), _display(display), _localization(localization), _layout(layout), _audio(audio), _rewards(rewards) {}

CraftRewardManager::~CraftRewardManager() { Dispose(); }

void CraftRewardManager::Initialize() {
    _lifeDisposables.Add(_service.IntroEvent().Subscribe([this](const Unit&) { OnIntro(); }));
    if (auto* view = _view.Get()) _lifeDisposables.Add(view->NextEvent().Subscribe([this](const Unit&) { OnNext(); }));
    // Saved before the header is cleared on the next line, so that Dispose can put it back.
    _headerModel = _layout.Header().Value();
    _layout.ShowHeader(nullptr);
    Layout();
    // The list is copied because OnNext erases from it, while OnIntro still reads the first card
    // from the service's own list.
    if (const auto& cards = _service.GetCards()) _cards = *cards;
    if (!_cards.empty()) DisplayCard(_cards.front());
    if (!_service.IsIntroAnimated) {
        DirectDisplay();
    } else if (_cards.empty()) {
        // No card means no reveal to wait for: the player can still leave.
        if (auto* view = _view.Get()) view->SetNextInteractable(true);
    }
    // Subscribed above: an intro asked from now on comes as an event, one asked before is played here.
    if (_service.IntroAsked()) OnIntro();
}

void CraftRewardManager::Layout() {
    auto* view = _view.Get();
    if (!view) return;
    const auto layout = CraftRewardFlow::LayoutOf(_service.RewardSource);
    view->SetPageTitle(layout.Title.empty() ? "" : Utils::StringUtils::ToUpper(_localization.Get(layout.Title)));
    view->SetCongratText(layout.Congrat.empty() ? "" : _localization.Get(layout.Congrat));
    view->ShowGradeWidget(layout.Grade);
    view->ShowRankWidget(layout.Rank);
}

void CraftRewardManager::DisplayCard(const CraftRewardService::CardPtr& card) {
    // Renewed before the null check, so even a null card ends the previous card's display.
    // Otherwise a slow earlier load could finish over the newer card.
    _displayToken = CancellationTokenSourceExtensions::Renew(_displayToken);
    auto* view = _view.Get();
    if (!card || !view) return;
    // The reward shows the still art; the parallax layers have no place here.
    if (card->Skin == DTO::TcgCommon::ECardSkin::PARALLAX) card->Skin = DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0;
    // Not awaited: the texts below appear without waiting for the art.
    if (auto* displayer = view->CardDisplayer())
        CraftRewardFlow::RunQuietly(_display.DisplayCardAsync(card, displayer, true, _displayToken->Token(), std::nullopt, std::nullopt,
                                                              std::nullopt, true, false))
            .Forget();
    view->SetCardName(Utils::StringUtils::ToUpper(card->Name.value_or("")));
    view->SetCardDescription(card->Title.value_or(""));
    view->SetGrade(Utils::StringUtils::GetGradeString(card->Grade));
    view->SetEvolutionContainerVisible(true);
    view->ShowRuneWidget(card->Runes && !card->Runes->empty());
    view->ShowPowerWidget(_service.RankUpBonusPower > 0);
    view->SetRank(card->Rank);
    view->SetBonusPower(_service.RankUpBonusPower);
}

// Sets the view as it should look without an intro: mask gone, data fully visible, Next usable and
// the card slightly tilted.
void CraftRewardManager::DirectDisplay() {
    auto* view = _view.Get();
    if (!view) return;
    view->SetNextInteractable(true);
    view->SetMaskOpacity(0.0f);
    view->SetDataAlpha(1.0f);
    if (auto* displayer = view->CardDisplayer()) {
        displayer->GetGameObject().SetActive(true);
        displayer->GetTransform().SetLocalEulerAngles({DIRECT_TILT, DIRECT_TILT, DIRECT_TILT});
    }
}

void CraftRewardManager::OnIntro() {
    const auto& cards = _service.GetCards();
    // Returns before the token is renewed, so a request without cards leaves a running intro
    // alone.
    if (!cards || cards->empty()) return;
    _introToken = CancellationTokenSourceExtensions::Renew(_introToken);
    const auto& first = cards->front();
    if (!first) return;
    CraftRewardFlow::RunQuietly(IntroAnimAsync(Utils::CardUtils::GetGemCountFromGrade(first->Grade), first->BasePower, first->CurrentPower,
                                               _service.IntroBgType(), _introToken->Token()))
        .Forget();
}

Task<> CraftRewardManager::IntroAnimAsync(int gemCount, int basePower, int finalPower, CraftRewardBgBgType bgType, CancellationToken token) {
    // Views are read through their handles after every wait: the scene may have gone meanwhile.
    auto power = [this](int value) {
        if (auto* view = _view.Get())
            if (auto* card = view->CardDisplayer()) card->SetPower(value);
    };
    auto* view = _view.Get();
    if (!view) co_return;
    // The card starts at its base power, and the count-up near the end raises it to the final one.
    power(basePower);
    view->SetMaskStrength(1.0f);
    view->SetMaskOpacity(1.0f);
    view->EnableIdleParticles(true, bgType);
    view->EnableFlashParticles(true);
    if (auto* card = view->CardDisplayer()) {
        card->GetGameObject().SetActive(true);
        card->DisplaySkeleton();
        card->GetTransform().SetLocalScale({CARD_SCALE, CARD_SCALE, CARD_SCALE});
    }
    // Tweens are held in named tasks before they are awaited: a temporary in an awaited expression is not
    // safe with this compiler.
    Interpolation::Progress flash = [this](float a) {
        if (auto* v = _view.Get()) v->SetFlashOpacity(a);
    };
    // Runs alongside the two waits below: the flash fades over 0.5 s, and 0.3 s plus 0.2 s later
    // the flash particles are turned off too.
    Interpolation::Async(flash, 0.8f, 0.0f, 0.5f, Easing::EasingFunction::EaseInOutCubic, token).Forget();
    co_await Delay(0.3, token);
    if (token.IsCancellationRequested() || !(view = _view.Get())) co_return;
    if (auto* animator = view->GetAnimator()) {
        animator->SetEnabled(true);
        animator->Play(REVEAL_STATE);
    }
    co_await Delay(0.2, token);
    if (token.IsCancellationRequested() || !(view = _view.Get())) co_return;
    view->EnableFlashParticles(false);
    if (auto* animator = view->GetAnimator()) {
        // The wait is the current state's length less 450 ms, so the impact comes before the
        // animation ends. A 1.2 s state gives 1200 - 450 = 750 ms, on top of the 0.2 s already
        // waited; a state of 450 ms or less skips the wait.
        const int wait = static_cast<int>(animator->GetCurrentAnimatorStateInfo(0).Length * 1000.0f) - 450;
        if (wait >= 1) {
            co_await Delay(wait / 1000.0, token);
            if (token.IsCancellationRequested() || !(view = _view.Get())) co_return;
        }
    }
    view->EnableImpact(true);
    // Replaces the skeleton display while the mask is still opaque; the fade that follows uncovers
    // the finished card.
    if (auto* card = view->CardDisplayer()) card->DisplayData();
    Interpolation::Progress unmask = [this](float a) {
        if (auto* v = _view.Get()) v->SetMaskOpacity(a);
    };
    Task<> unmasking = Interpolation::Async(unmask, 1.0f, 0.0f, 0.5f, Easing::EasingFunction::EaseInOutCubic, token);
    co_await unmasking;
    if (token.IsCancellationRequested()) co_return;
    co_await Delay(0.1, token);
    if (token.IsCancellationRequested() || !(view = _view.Get())) co_return;
    Interpolation::Progress count = [power, basePower, finalPower](float t) {
        const float clamped = std::clamp(t, 0.0f, 1.0f);
        // With a base of 100 and a final power of 180, t = 0.5 shows 140. The cast drops
        // fractions, and the clamp keeps the figure between the two powers.
        power(static_cast<int>(static_cast<float>(basePower) + clamped * static_cast<float>(finalPower - basePower)));
    };
    // Not awaited, so the count overlaps the glow: five gems count for 1.5 s while the glow takes
    // 0.5 s, and Next can become usable before the count ends.
    Interpolation::Async(count, 0.0f, 1.0f, CountUpSeconds(gemCount), Easing::EasingFunction::Linear, token).Forget();
    view->EnableGlow(true);
    // A replayed intro drops the earlier loop first, so that two do not sound together.
    if (_glowLoop) _glowLoop->Dispose();
    _glowLoop = _audio.PlaySound(Services::Audio::AudioCraftSounds::sfx_craft_merge_glow_loop, std::nullopt, 0.0f);
    Interpolation::Progress glow = [this](float p) {
        const float clamped = std::clamp(p, 0.0f, 1.0f);
        if (auto* v = _view.Get()) {
            v->SetGlowStrength(GLOW_STRENGTH * clamped);
            v->SetDataAlpha(clamped);
        }
    };
    Task<> glowing = Interpolation::Async(glow, 0.0f, 1.0f, 0.5f, Easing::EasingFunction::EaseInOutCubic, token);
    co_await glowing;
    if (token.IsCancellationRequested() || !(view = _view.Get())) co_return;
    if (auto* animator = view->GetAnimator()) animator->Play(IDLE_STATE);
    // The last step of a full run; a cancelled intro returns earlier and leaves this to the newer
    // one.
    view->SetNextInteractable(true);
}

// With three cards, the first two calls drop the front card and show the next; the third finds one
// card left and goes on to the extras and the closing. An empty list closes at once.
void CraftRewardManager::OnNext() {
    if (_cards.size() > 1) {
        _cards.erase(_cards.begin());
        DisplayCard(_cards.front());
        return;
    }
    const auto& extras = _service.AdditionalRewards();
    // The rewards are copied and the token is a fresh one, not this manager's, so neither Close
    // nor Dispose cancels the overlay.
    if (extras && !extras->empty())
        CraftRewardFlow::RunQuietly(_rewards.DisplayRewardsAsync(std::vector<DTO::TcgApi::FGrantedReward>(*extras), CancellationToken{}, true))
            .Forget();
    _service.Close();
}

void CraftRewardManager::Dispose() {
    // The destructor calls this too, so the flag keeps a second run from setting the header again
    // over whatever another screen has put there since.
    if (_disposed) return;
    _disposed = true;
    // Subscriptions end first, so no event can start a new intro or card display once the tokens
    // are cancelled.
    _lifeDisposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_displayToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_introToken);
    _layout.ShowHeader(_headerModel);
    if (_glowLoop) _glowLoop->Dispose();
    _glowLoop.reset();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::CraftReward

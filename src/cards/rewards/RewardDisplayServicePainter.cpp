/*
 * Paints a reward model into its tile, moves a card reward through its cards and reports granted
 * rewards to the server. DisplayReward builds the type's displayer inside the tile; when that
 * displayer hands back a card displayer, SwitchBetweenCards runs on as a detached task tied to the
 * copy's destroy token. PaintCardAsync draws each card of that cycle. AcknowledgeRewardAsync takes
 * no part in the painting and reads only the models it is given.
 */
#include <functional>
#include <utility>

#include "assets/libraries/IconLibrary.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/rewards/AcknowledgeNetService.h"
#include "cards/rewards/IRewardDisplayer.h"
#include "cards/rewards/NewRewardWidget.h"
#include "cards/rewards/RewardDisplayService.h"
#include "cards/rewards/RewardDisplayersLibrary.h"
#include "cards/rewards/RewardLists.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "utils/Interpolation.h"

// The painter half of the reward service: tiles, the card cycle and the acknowledgement.
namespace VMR::Core::Services::Cards {

namespace {

using namespace DTO::TcgCommon;
using Addressables::IconType;

IconType BadgeOf(BlockchainState state) {
    switch (state) {
        case BlockchainState::FROZEN: return IconType::Frozen;
        case BlockchainState::MINTABLE: return IconType::Flex;
        case BlockchainState::NOT_MINTABLE: return IconType::Static;
        case BlockchainState::PHYSICAL: return IconType::Physical;
        // A mint under way already shows as minted.
        case BlockchainState::MINTED:
        case BlockchainState::PENDING_MINT:
        // A state the switch does not name also lands here, so a newly added one shows as Eternal
        // until it gets its own case.
        default: return IconType::Eternal;
    }
}

}  // namespace

// One grade below 100 is enough: odds of 70 and 30 return true at the first entry, while a single
// grade at 100, an empty list or absent odds return false.
bool RewardDisplayService::IsRandomGrade(const CardRewardData& data) {
    if (!data.Odds || !data.Odds->GradeOdds) return false;
    for (const auto& odd : *data.Odds->GradeOdds)
        if (odd.Odds < 100.0f) return true;
    return false;
}

// The template lookup has to stay ahead of ClearDisplayer, or a kind without a displayer would
// empty the tile before the early return.
void RewardDisplayService::DisplayReward(const NewRewardModelPtr& reward, NewRewardWidget* widget) {
    if (!reward || !widget || widget->IsDestroyed() || widget->IsDestroyPending()) return;
    const RewardDisplayerTemplate* displayerTemplate = _lib.GetDisplayer(reward->Type);
    if (!displayerTemplate) return;
    widget->ClearDisplayer();
    Platform::RectTransform* container = widget->DisplayerContainer();
    // Without a container or a Build callback the tile gets no displayer, but its badge and texts
    // below are still filled.
    if (container && displayerTemplate->Build) {
        Platform::GameObject& copy = displayerTemplate->Build(*container);
        if (auto* displayer = copy.GetComponent<IRewardDisplayer>()) {
            if (ICardDisplayer* card = displayer->Display(*reward)) {
                // Ends with the copy: the next reward shown in this tile destroys it.
                SwitchBetweenCards(reward->CardRewardData.value_or(std::vector<CardRewardData>{}), card, copy.DestroyCancellationToken())
                    .Forget();
            }
        }
    }
    RewardSpritePtr badge = reward->State ? _icon.GetIconSprite(BadgeOf(*reward->State)) : nullptr;
    widget->EnableBlockchainState(reward->State.has_value());
    widget->SetBlockchainState(std::move(badge));
    // Absent texts are written as empty strings so that the previous reward's title does not stay
    // in a reused tile.
    widget->SetTitle(reward->Name.value_or(""));
    // An amount of 1 hides the counter; 2 or more shows it.
    widget->EnableAmount(reward->Amount > 1);
    widget->SetAmount(reward->Amount);
    widget->SetDescription(reward->Description.value_or(""));
}

Platform::Task<> RewardDisplayService::PaintCardAsync(CardRewardData entry, ICardDisplayer* displayer,
                                                      Platform::Handle<NewCardUIDisplayer> cardView, Platform::CancellationToken token) {
    Platform::Task<> display =
        _display.DisplayCardAsync(entry.Card, displayer, false, token, std::nullopt, false, std::nullopt, true, false, {}, false, false);
    co_await display;
    // The view may have been destroyed during the await, so the handle is resolved only now. It is
    // also empty when the displayer is not a NewCardUIDisplayer, and then no mark is set.
    if (NewCardUIDisplayer* view = cardView.Get()) view->EnableRandomGrade(IsRandomGrade(entry));
}

// The models are taken by value because DisplayReward does not wait for this task: a reference to
// its temporary list would dangle after the first suspension.
Platform::Task<> RewardDisplayService::SwitchBetweenCards(std::vector<CardRewardData> models, ICardDisplayer* displayer,
                                                          Platform::CancellationToken token) {
    if (models.empty() || !displayer) co_return;
    // Held by liveness: the views go with their tile's displayer copy.
    Platform::Handle<NewCardUIDisplayer> cardView(dynamic_cast<NewCardUIDisplayer*>(displayer));
    Platform::Handle<ArtworkDisplayerUI> artView(dynamic_cast<ArtworkDisplayerUI*>(displayer->ArtDisplayer()));
    // Handles and token are captured by value, so a fade step arriving after cancellation or after
    // a view is gone changes nothing.
    const std::function<void(float)> fade = [cardView, artView, token](float alpha) {
        if (token.IsCancellationRequested()) return;
        if (NewCardUIDisplayer* view = cardView.Get()) view->SetAlpha(alpha);
        if (ArtworkDisplayerUI* art = artView.Get()) art->SetArtAlpha(alpha);
    };
    Platform::Task<> first = PaintCardAsync(models.front(), displayer, cardView, token);
    co_await first;
    // A single card stays as painted, with no fade.
    if (models.size() < 2) co_return;
    size_t index = 0;
    while (!token.IsCancellationRequested()) {
        // Names the card to show next, wrapping at the end: three cards give 1, 2, 0, 1 and so on.
        index = (index + 1) % models.size();
        co_await Platform::Delay(CARD_SHOWN_SECONDS, false, token);
        Platform::Task<> fadeOut = Utils::Interpolation::Async(fade, 1.0f, 0.0f, CARD_FADE_SECONDS, Utils::Easing::EasingFunction::EaseInOutCubic, token);
        co_await fadeOut;
        co_await Platform::Delay(CARD_HIDDEN_SECONDS, false, token);
        // The raw displayer pointer cannot tell whether its view still exists, so the handle is
        // asked before the next paint uses it.
        if (token.IsCancellationRequested() || !cardView.Get()) co_return;
        // Painted while the alpha is 0 and awaited before the fade-in, so the change of card is
        // not seen.
        Platform::Task<> next = PaintCardAsync(models[index], displayer, cardView, token);
        co_await next;
        Platform::Task<> fadeIn = Utils::Interpolation::Async(fade, 0.0f, 1.0f, CARD_FADE_SECONDS, Utils::Easing::EasingFunction::EaseInOutCubic, token);
        co_await fadeIn;
    }
}

Platform::Task<> RewardDisplayService::AcknowledgeRewardAsync(Models rewards, Platform::CancellationToken token) {
    if (rewards.empty()) co_return;
    std::vector<std::string> cards;
    std::vector<std::string> chests;
    std::vector<std::string> cosmetics;
    const auto append = [](std::vector<std::string>& into, const std::optional<std::vector<std::string>>& uuids) {
        if (uuids) into.insert(into.end(), uuids->begin(), uuids->end());
    };
    // By list, not by kind: a merged model also carries what the models of other kinds merged into it held.
    for (const NewRewardModelPtr& model : rewards) {
        if (!model || !model->IsGrantedReward) continue;
        // Cards and chests contribute the uuids of their entry, a cosmetic its own Id. A model
        // holding a chest entry with two uuids and one cosmetic adds two to chests and one to
        // cosmetics.
        if (const auto* entry = FirstOf(model->CardRewardData)) append(cards, entry->Uuids);
        if (const auto* entry = FirstOf(model->ChestRewardData)) append(chests, entry->Uuids);
        if (const auto* entry = FirstOf(model->CosmeticRewardData)) cosmetics.push_back(entry->Id);
    }
    // Responses are not read: a failed request does not stop the next one.
    if (!cards.empty()) {
        Platform::Task<AcknowledgeNetService::Response> sent = _ack.CardAcknowledgeCardsAsync(std::move(cards), token);
        co_await sent;
    }
    if (!chests.empty()) {
        Platform::Task<AcknowledgeNetService::Response> sent = _ack.AcknowledgeChestsAsync(std::move(chests), token);
        co_await sent;
    }
    if (!cosmetics.empty()) {
        Platform::Task<AcknowledgeNetService::Response> sent = _ack.CosmeticAcknowledgeCosmeticsAsync(std::move(cosmetics), token);
        co_await sent;
    }
}

}  // namespace VMR::Core::Services::Cards

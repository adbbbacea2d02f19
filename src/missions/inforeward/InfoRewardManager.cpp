/*
 * Fills the reward detail overlay when the shared reward service publishes a reward, and hides it
 * when the published reward is null. OnDisplayRewardChange cancels what the previous reward had
 * running, sets the subtitle and tile, and then picks one of three views: the description, the
 * odds of a specific card or the odds of a random card. Several specific cards are cycled by a
 * coroutine that fades out, swaps the card and fades in until its token is cancelled.
 */
#include "missions/inforeward/InfoRewardManager.h"

#include <functional>
#include <optional>

#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/IconLibrary.h"
#include "assets/libraries/IconType.h"
#include "assets/libraries/SeasonExtrasService.h"
#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/ICardDisplayer.h"
#include "cards/rewards/NewRewardWidget.h"
#include "cards/rewards/RewardDisplayService.h"
#include "contracts/helpers/StringUtils.h"
#include "missions/inforeward/GradeStatWidget.h"
#include "missions/inforeward/InfoRewardService.h"
#include "missions/inforeward/InfoRewardUIController.h"
#include "missions/inforeward/RankWidget.h"
#include "missions/inforeward/StatWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "shell/localization/LocalizationService.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Scenes::Transition::InfoReward::Logic {

using namespace DTO::TcgCommon;
using Services::Addressables::IconType;
using Services::Cards::CardRewardData;
using Services::Cards::RandomCardRewardData;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

// Both prefixes end in a slash, so a state or advancement name is appended directly to form the
// localization key.
constexpr std::string_view STATE_KEY_PREFIX = "cards-template/blockchain-state/";
constexpr std::string_view ADVANCEMENT_KEY_PREFIX = "cards-template/advancement/";

// A mint under way already shows as minted; a state the client does not know has no icon.
std::optional<IconType> InfoRewardStateIcon(BlockchainState state) {
    switch (state) {
        case BlockchainState::FROZEN: return IconType::Frozen;
        case BlockchainState::MINTABLE: return IconType::Flex;
        case BlockchainState::NOT_MINTABLE: return IconType::Static;
        case BlockchainState::PHYSICAL: return IconType::Physical;
        case BlockchainState::MINTED:
        case BlockchainState::PENDING_MINT: return IconType::Eternal;
        default: return std::nullopt;
    }
}

// The names a specific card gives its states: the minted ones share one, and "non-mintable" is not the
// enumeration's own name.
std::string InfoRewardSpecificStateKey(BlockchainState state) {
    switch (state) {
        case BlockchainState::FROZEN: return std::string(STATE_KEY_PREFIX) + "frozen";
        case BlockchainState::MINTABLE: return std::string(STATE_KEY_PREFIX) + "mintable";
        case BlockchainState::MINTED:
        case BlockchainState::PENDING_MINT: return std::string(STATE_KEY_PREFIX) + "minted";
        case BlockchainState::NOT_MINTABLE: return std::string(STATE_KEY_PREFIX) + "non-mintable";
        case BlockchainState::PHYSICAL: return std::string(STATE_KEY_PREFIX) + "physical";
        default: return {};
    }
}

// The server sends a random card's rarities as text: only an exact member name counts, anything else
// shows as common.
CardRarity InfoRewardRarityOf(const std::optional<std::string>& text) {
    if (!text) return CardRarity::COMMON;
    const std::optional<CardRarity> rarity = Utils::Json::EnumFromName<CardRarity>(*text);
    // Whatever looser spelling the lookup accepts, turning the result back into its name and
    // comparing leaves only the exact one; a text that differs in letter case falls back to
    // common.
    if (!rarity || Utils::Json::EnumToName(*rarity) != *text) return CardRarity::COMMON;
    return *rarity;
}

// Treats an absent list and an empty one alike, so a section with no odds is hidden rather than
// shown blank.
template <class T>
bool InfoRewardHasEntries(const std::optional<std::vector<T>>& list) {
    return list && !list->empty();
}

}  // namespace

// The view is kept as a handle rather than a reference, because it can be destroyed before the
// manager; the methods therefore fetch it anew and do nothing to it when it is gone.
InfoRewardManager::InfoRewardManager(UI::InfoRewardService& info, UI::InfoRewardUIController& ui,
                                     Services::Addressables::GlobalCardExtrasService& extras,
                                     Services::Cards::RewardDisplayService& reward, Services::Addressables::IconLibrary& icon,
                                     Services::Localization::LocalizationService& localization,
                                     Services::Cards::DisplayCardsService& display,
                                     Services::Addressables::SeasonExtrasService& season)
    : _info(info),
      _ui(&ui),
      _extras(extras),
      _reward(reward),
      _icon(icon),
      _localization(localization),
      _display(display),
      _season(season) {}

InfoRewardManager::~InfoRewardManager() { Dispose(); }

void InfoRewardManager::Initialize() {
    _lifeDisposables.Add(_info.DisplayRewardRx().Subscribe([this](const RewardPtr& reward) { OnDisplayRewardChange(reward); }));
    if (auto* ui = _ui.Get()) _lifeDisposables.Add(ui->HideEvent().Subscribe([this](const Platform::Unit&) { OnHide(); }));
}

void InfoRewardManager::Dispose() {
    // Subscriptions end first, so no new reward can renew the token source after it has been
    // cancelled.
    _lifeDisposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_displayToken);
    _displayToken.reset();
}

// Card rewards and unlisted kinds have no key, and the caller then clears the subtitle. The views
// returned point at string literals, so they stay valid.
std::string_view InfoRewardManager::SubTitleKey(RewardType type) {
    switch (type) {
        case RewardType::BLASTS: return "collection/menus/sa";
        case RewardType::CHESTS: return "reward/chest/name";
        case RewardType::COSMETICS: return "reward/cosmetics/name";
        case RewardType::CURRENCIES: return "reward/currency/name";
        case RewardType::MINT_PASSES: return "reward/mint-pass/name";
        default: return {};
    }
}

void InfoRewardManager::OnDisplayRewardChange(const RewardPtr& reward) {
    // Comes before the early returns: a null reward or an absent view must also stop the card
    // cycle of the previous reward. After OnHide the pointer is empty, and this call then supplies
    // a fresh source.
    _displayToken = CancellationTokenSourceExtensions::Renew(_displayToken);
    UI::InfoRewardUIController* ui = _ui.Get();
    if (!ui) return;
    if (!reward) {
        ui->EnableRewardInfo(false);
        return;
    }
    // A cycle cancelled halfway through a fade leaves the view partly transparent, so full alpha
    // is restored for each reward.
    ui->SetAlpha(1.0f);
    ui->EnableRewardInfo(true);
    const std::string_view key = SubTitleKey(reward->Type);
    ui->SetSubTitle(key.empty() ? std::string() : _localization.Get(key));
    // The tile is filled before the switch, since DisplaySpecificCard then sets the card's name as
    // its title and SwitchCardsAsync looks for the card displayer inside it.
    _reward.DisplayReward(reward, ui->RewardDisplayer());
    switch (reward->Type) {
        case RewardType::SPECIFIC_CARDS: {
            // No card to tell about: the description stands in, never the statistics of an earlier reward.
            if (!InfoRewardHasEntries(reward->CardRewardData)) {
                DisplayDescriptionOnly();
                return;
            }
            if (reward->CardRewardData->size() == 1) {
                DisplaySpecificCard(reward->CardRewardData->front());
                return;
            }
            SwitchCardsAsync(*reward->CardRewardData, _displayToken->Token()).Forget();
            return;
        }
        case RewardType::RANDOM_CARDS:
            if (reward->RandomCardRewardData) {
                DisplayRandomCard(*reward->RandomCardRewardData);
            } else {
                DisplayDescriptionOnly();
            }
            return;
        default: DisplayDescriptionOnly(); return;
    }
}

void InfoRewardManager::DisplayDescriptionOnly() {
    UI::InfoRewardUIController* ui = _ui.Get();
    if (!ui) return;
    ui->ClearOutcome();
    ui->EnableOutcome(false);
    ui->EnableDescription(true);
}

void InfoRewardManager::DisplaySpecificCard(const CardRewardData& data) {
    UI::InfoRewardUIController* ui = _ui.Get();
    if (!ui) return;
    // This method runs again for each card of a cycle and the calls below add entries, so the old
    // ones have to go first.
    ui->ClearOutcome();
    ui->EnableDescription(false);
    ui->EnableOutcome(true);
    if (auto* tile = ui->RewardDisplayer()) tile->SetTitle(data.Card ? data.Card->Name.value_or("") : std::string());
    // The rarity only selects the gem sprites further down; common stands in when the entry has no
    // card.
    const CardRarity rarity = data.Card ? data.Card->Rarity : CardRarity::COMMON;
    const DTO::TcgApi::FCardOdds* odds = data.Odds ? &*data.Odds : nullptr;

    // The rarity section carries the foil odd alone for a specific card: 0.05 gives one entry, 0
    // or absent odds hide the section.
    const float foil = odds ? odds->FoilOdds : 0.0f;
    ui->EnableRarityStat(foil > 0.0f);
    if (foil > 0.0f) {
        if (auto* entry = ui->CreateRarityWidget()) {
            entry->SetPercentage(foil);
            entry->SetIcon(_icon.GetIconSprite(IconType::Foil));
        }
    }

    const bool hasRanks = odds && InfoRewardHasEntries(odds->RankOdds);
    ui->EnableRankStat(hasRanks);
    if (hasRanks) {
        for (const auto& odd : *odds->RankOdds) {
            // A null widget skips that entry and the loop goes on; the other sections do the same.
            if (auto* entry = ui->CreateRankWidget()) {
                entry->SetPercentage(odd.Odds);
                entry->SetRankLv(odd.Rank);
            }
        }
    }

    const bool hasGrades = odds && InfoRewardHasEntries(odds->GradeOdds);
    ui->EnableGradeStat(hasGrades);
    if (hasGrades) {
        for (const auto& odd : *odds->GradeOdds) {
            if (auto* entry = ui->CreateGradeWidget()) {
                entry->SetPercentage(odd.Odds);
                entry->SetGrade(std::string(Utils::Json::EnumToName(odd.Grade)));
                entry->SetGems(_extras.GetGradeIconSprite(rarity, odd.Grade));
            }
        }
    }

    const bool hasStates = odds && InfoRewardHasEntries(odds->BlockchainStateOdds);
    ui->EnableStateStat(hasStates);
    if (hasStates) {
        for (const auto& odd : *odds->BlockchainStateOdds) {
            if (auto* entry = ui->CreateStateWidget()) {
                entry->SetPercentage(odd.Odds);
                const std::optional<IconType> icon = InfoRewardStateIcon(odd.BlockchainState);
                // An unknown state still gets its entry and percentage, with no icon and an empty
                // title.
                entry->SetIcon(icon ? _icon.GetIconSprite(*icon) : nullptr);
                const std::string key = InfoRewardSpecificStateKey(odd.BlockchainState);
                entry->SetTitle(key.empty() ? std::string() : _localization.Get(key));
            }
        }
    }

    // These two are filled for random cards only and are switched off here, because the same view
    // may have shown a random card before.
    ui->EnableAdvancementStat(false);
    ui->EnableSeasonStat(false);
}

void InfoRewardManager::DisplayRandomCard(const RandomCardRewardData& data) {
    UI::InfoRewardUIController* ui = _ui.Get();
    if (!ui) return;
    ui->ClearOutcome();
    ui->EnableDescription(false);
    ui->EnableOutcome(true);

    // Either source is enough for the section: without a rarity list but with a foil odd of 0.1 it
    // still shows, holding just the foil entry.
    ui->EnableRarityStat(InfoRewardHasEntries(data.RarityOdds) || data.FoilOdds > 0.0f);
    if (data.RarityOdds) {
        for (const auto& odd : *data.RarityOdds) {
            if (auto* entry = ui->CreateRarityWidget()) {
                entry->SetPercentage(odd.Odds);
                entry->SetIcon(_extras.GetRaritySprite(InfoRewardRarityOf(odd.Rarity)));
            }
        }
    }
    // The foil odd closes the rarity list.
    if (data.FoilOdds > 0.0f) {
        if (auto* entry = ui->CreateRarityWidget()) {
            entry->SetPercentage(data.FoilOdds);
            entry->SetIcon(_icon.GetIconSprite(IconType::Foil));
        }
    }

    ui->EnableRankStat(InfoRewardHasEntries(data.RankOdds));
    if (data.RankOdds) {
        for (const auto& odd : *data.RankOdds) {
            if (auto* entry = ui->CreateRankWidget()) {
                entry->SetPercentage(odd.Odds);
                entry->SetRankLv(odd.Rank);
            }
        }
    }

    ui->EnableGradeStat(InfoRewardHasEntries(data.GradeOdds));
    if (data.GradeOdds) {
        for (const auto& odd : *data.GradeOdds) {
            if (auto* entry = ui->CreateGradeWidget()) {
                entry->SetPercentage(odd.Odds);
                entry->SetGrade(std::string(Utils::Json::EnumToName(odd.Grade)));
                // The reward names no single card, so there is no rarity to pick the gems by and
                // the common set is used.
                entry->SetGems(_extras.GetGradeIconSprite(CardRarity::COMMON, odd.Grade));
            }
        }
    }

    ui->EnableStateStat(InfoRewardHasEntries(data.BlockchainStateOdds));
    if (data.BlockchainStateOdds) {
        for (const auto& odd : *data.BlockchainStateOdds) {
            if (auto* entry = ui->CreateStateWidget()) {
                entry->SetPercentage(odd.Odds);
                const std::optional<IconType> icon = InfoRewardStateIcon(odd.BlockchainState);
                entry->SetIcon(icon ? _icon.GetIconSprite(*icon) : nullptr);
                // The key is made from the enumeration's own name here, not from the table used
                // for specific cards. An empty name gives an empty title.
                const std::string name = Utils::StringUtils::SanitizeEnum(odd.BlockchainState, true);
                entry->SetTitle(name.empty() ? std::string() : _localization.Get(std::string(STATE_KEY_PREFIX) + name));
            }
        }
    }

    ui->EnableAdvancementStat(InfoRewardHasEntries(data.AdvancementOdds));
    if (data.AdvancementOdds) {
        for (const auto& odd : *data.AdvancementOdds) {
            if (auto* entry = ui->CreateAdvancementWidget()) {
                const std::string name = Utils::StringUtils::SanitizeEnum(odd.Advancement, true);
                entry->SetTitle(name.empty() ? std::string() : _localization.Get(std::string(ADVANCEMENT_KEY_PREFIX) + name));
                entry->SetIcon(_extras.GetAdvancementSprite(odd.Advancement));
                entry->SetPercentage(odd.Odds);
            }
        }
    }

    ui->EnableSeasonStat(InfoRewardHasEntries(data.SeasonAndSetAndSerieOdds));
    if (data.SeasonAndSetAndSerieOdds) {
        for (const auto& odd : *data.SeasonAndSetAndSerieOdds) {
            if (auto* entry = ui->CreateSeasonWidget()) {
                entry->SetPercentage(odd.Odds);
                // The sprite depends on season and set together, and no title is set for these
                // entries.
                entry->SetIcon(_season.GetSeasonSprite(odd.Season, odd.Set));
            }
        }
    }
}

// The entries are taken by value, because the cycle goes on after the caller has returned and must
// not depend on the reward staying alive.
Platform::Task<> InfoRewardManager::SwitchCardsAsync(std::vector<CardRewardData> entries, Platform::CancellationToken token) {
    // Also keeps the modulo below from dividing by zero.
    if (entries.empty()) co_return;
    DisplaySpecificCard(entries.front());
    // The tile's former displayer copy is destroyed at the end of this frame, before this wait ends: the
    // card view found after it is the new copy's.
    co_await Platform::WaitForEndOfFrame(token);
    Services::Cards::ICardDisplayer* displayer = nullptr;
    // The interface pointer cannot tell whether its object still exists, so a handle to that
    // object is kept beside it and asked before each repaint.
    Platform::Handle<Platform::Object> displayerObject;
    if (UI::InfoRewardUIController* ui = _ui.Get()) {
        if (auto* tile = ui->RewardDisplayer()) {
            displayer = tile->GetGameObject().GetComponentInChildren<Services::Cards::ICardDisplayer>(true);
            if (displayer) displayerObject = &displayer->DisplayerObject();
        }
    }
    const Platform::Handle<UI::InfoRewardUIController> view = _ui;
    // The fade captures the view handle and the token by value and not this, so a late step works
    // without the manager. A step after cancellation changes nothing, which preserves the alpha
    // set for the next reward.
    const std::function<void(float)> fade = [view, token](float alpha) {
        if (token.IsCancellationRequested()) return;
        if (auto* ui = view.Get()) ui->SetAlpha(alpha);
    };
    size_t index = 0;
    // Every wait takes the token: a new reward, the hide and the scene's end each stop the cycle, and
    // nothing of this manager is touched once it has been cancelled.
    while (!token.IsCancellationRequested()) {
        co_await Platform::Delay(CARD_SHOWN_SECONDS, false, token);
        // The first card is already up, so the index advances before the swap: with 3 entries it
        // runs 1, 2, 0, 1.
        index = (index + 1) % entries.size();
        Platform::Task<> fadeOut = Utils::Interpolation::Async(fade, 1.0f, 0.0f, CARD_FADE_SECONDS,
                                                               Utils::Easing::EasingFunction::EaseInOutCubic, token);
        co_await fadeOut;
        // DisplaySpecificCard uses members of the manager, so the token is checked between the
        // wait and the call.
        if (token.IsCancellationRequested()) co_return;
        // The swap happens at alpha 0, so the change of statistics and picture is not seen.
        DisplaySpecificCard(entries[index]);
        if (displayer && displayerObject.IsAlive()) {
            Platform::Task<> paint = _display.DisplayCardAsync(entries[index].Card, displayer, true, token, std::nullopt, false,
                                                               std::nullopt, true, false, {});
            co_await paint;
            if (token.IsCancellationRequested()) co_return;
        }
        // The view stays at alpha 0 for this long after painting. If the token is cancelled here,
        // the fade-in steps do nothing and the loop condition ends the cycle.
        co_await Platform::Delay(CARD_HIDDEN_SECONDS, false, token);
        Platform::Task<> fadeIn = Utils::Interpolation::Async(fade, 0.0f, 1.0f, CARD_FADE_SECONDS,
                                                              Utils::Easing::EasingFunction::EaseInOutCubic, token);
        co_await fadeIn;
    }
}

void InfoRewardManager::OnHide() {
    // The cycle is stopped before the null reward is published; that null returns through the
    // subscription to OnDisplayRewardChange, which turns the overlay off.
    CancellationTokenSourceExtensions::CancelAndDispose(_displayToken);
    _displayToken.reset();
    _info.DisplayInfoReward(nullptr);
}

}  // namespace VMR::Core::Scenes::Transition::InfoReward::Logic

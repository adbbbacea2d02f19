/*
 * Translates applied duel actions into log entries and matching lines in the diagnostic log.
 * Initialize subscribes to the action applier and to the duel's start; OnAction then picks the
 * branch for the action's type, has the view create an entry with localized text, and passes the
 * returned displayers to Paint. OnInit fills the options panel from the starting step. Paintings
 * run on their own and share one cancellation source, created in Initialize and cancelled in
 * Dispose. Some branches look cards up on the board or in the hand, so they depend on the state
 * those services hold when the event arrives.
 */
#include "duel/hud/ui/logs/PlayLogsContentManager.h"

#include <vector>

#include "assets/GlobalCardExtrasService.h"
#include "cards/DisplayCardsService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "contracts/helpers/StringUtils.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/DuelAction.h"
#include "duel/client/models/protocol/entities/DuelCustomOptions.h"
#include "duel/client/models/protocol/entities/DuelParticipant.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/hud/ui/logs/PlayLogsContentController.h"
#include "duel/scene/gameplay/PlayActionsApplier.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlayHandService.h"
#include "platform/task/CancellationToken.h"
#include "shell/localization/LocalizationService.h"
#include "utils/RichTextEscape.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::Logic {

namespace Protocol = Core::Services::Duel::Models::Protocol;
using ActionTypes = DTO::TcgCommon::ActionTypes;
using Core::Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

// The Log helpers serve the diagnostic lines only; texts for the player come from localization.
std::string LogBool(bool value) { return value ? "True" : "False"; }
// Both the card and its name may be absent; either case gives an empty string, so log lines can be
// built without further tests.
std::string LogName(const std::shared_ptr<Root::Gameplay::Models::PlayCardModel>& card) {
    return card && card->Name() ? *card->Name() : std::string();
}
std::string LogUuid(const std::shared_ptr<Root::Gameplay::Models::PlayCardModel>& card) {
    return card && card->Uuid() ? *card->Uuid() : std::string();
}
// A missing card is written as 0, which in the log looks the same as a card whose power is 0.
std::string LogPower(const std::shared_ptr<Root::Gameplay::Models::PlayCardModel>& card) {
    return card ? std::to_string(card->CurrentPower()) : std::string("0");
}
template <class E>
std::string LogEnum(E value) {
    return std::string(Core::Utils::Json::EnumToName(value));
}

// A painting that fails or is cancelled is dropped; its entry stays.
Platform::Task<> PaintLogCardAsync(Core::Services::Cards::DisplayCardsService& display, std::shared_ptr<Core::Services::Cards::CardModel> model,
                                   Core::Services::Cards::ICardDisplayer* displayer, Platform::CancellationToken token) {
    // The task is started with Forget, so nobody awaits it to receive an exception. Catching
    // everything here covers cancellation as well as failed painting, including a throw from the
    // call that creates the task.
    try {
        // The model is moved because this coroutine has no further use for it. The displayer is a
        // plain pointer and stays unowned, and the token is what lets Dispose stop a painting
        // still under way.
        auto painting = display.DisplayCardAsync(std::move(model), displayer, false, token, std::nullopt, std::nullopt, std::nullopt, true);
        co_await std::move(painting);
    } catch (...) {
    }
}

}  // namespace

PlayLogsContentManager::PlayLogsContentManager(Core::Services::Localization::LocalizationService& localization,
                                               Root::Gameplay::PlayActionsApplier& applier, View::PlayLogsContentController& view,
                                               Core::Services::Cards::DisplayCardsService& display,
                                               Core::Services::Addressables::GlobalCardExtrasService& extras,
                                               Blasts::View::PlayBlastsLibrary& blasts, Core::Services::Duel::DuelStatusService& status,
                                               Root::Gameplay::Services::PlayBoardService& board,
                                               Root::Gameplay::Services::PlayHandService& hand)
    : _localization(localization),
      _applier(applier),
      _view(&view),
      _display(display),
      _extras(extras),
      _blasts(blasts),
      _status(status),
      _board(board),
      _hand(hand) {}

PlayLogsContentManager::~PlayLogsContentManager() = default;

// Has to run before actions can be logged. The cancellation source is created ahead of the
// subscriptions, so a handler that fires right after subscribing already finds it; without it
// Paint does nothing.
void PlayLogsContentManager::Initialize() {
    _token = std::make_unique<Platform::CancellationTokenSource>();
    // The callbacks capture this, so the subscriptions must end before the manager is destroyed.
    // Dispose is where they are released.
    _disposables.Add(_applier.ApplyEvent().Subscribe([this](const ActionPtr& action) { OnAction(action); }));
    _disposables.Add(_status.Init().Subscribe(
        [this](const Core::Services::Duel::DuelStatusService::InitValue& init) { OnInit(init); }));
}

// Subscriptions go first so that no new action can start a painting, then the paintings already
// running are cancelled.
void PlayLogsContentManager::Dispose() {
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
}

// Puts a plus sign in front of gains; the minus sign comes from to_string. So 3 gives "+3", 0
// gives "0" and -2 gives "-2".
std::string PlayLogsContentManager::FormatPowerDiff(int32_t powerDiff) {
    return powerDiff >= 1 ? "+" + std::to_string(powerDiff) : std::to_string(powerDiff);
}

std::string PlayLogsContentManager::Text(std::string_view key) const { return _localization.Get(key); }

// Starts painting a card into an entry and returns without waiting. A null card, a null displayer
// from a view that made no entry, or a missing cancellation source each turn the call into a
// no-op, so the branches of OnAction need no tests of their own.
void PlayLogsContentManager::Paint(const CardPtr& card, Core::Services::Cards::ICardDisplayer* displayer) {
    if (!card || !displayer || !_token) return;
    PaintLogCardAsync(_display, card->Model(), displayer, _token->Token()).Forget();
}

// Handles one applied action. Each handled type fetches its typed form and leaves if that is null,
// since the type tag alone does not prove that the payload is there.
void PlayLogsContentManager::OnAction(const ActionPtr& action) {
    auto* view = _view.Get();
    // The view is resolved for each action. When it is gone the action is skipped entirely,
    // diagnostic line included.
    if (!action || !view) return;
    switch (action->Type) {
        case ActionTypes::AFFINITY_ADD: {
            const auto affinity = action->AffinityAdd();
            if (!affinity) return;
            // The entry is created before the cards are looked up, so a missing card on either end
            // leaves the entry in place, unpainted and without a diagnostic line.
            const auto views = view->AffinityAdded(*affinity, Text("play/logs/affinity-created"));
            const auto start = _board.Cards().Item(affinity->Start);
            const auto end = _board.Cards().Item(affinity->End);
            if (!start || !end) return;
            // Start goes to the left card and end to the right one; the removal branch keeps the
            // same order.
            Paint(start, views.first);
            Paint(end, views.second);
            _log.Info("Affinity added: " + LogEnum(affinity->State) + " between " + affinity->Start.ToString() + " (" + LogName(start) +
                      " / " + LogUuid(start) + ") and " + affinity->End.ToString() + " (" + LogName(end) + " / " + LogUuid(end) +
                      ") / isPlayers: " + LogBool(affinity->IsPlayers()));
            return;
        }
        case ActionTypes::AFFINITY_REMOVE: {
            const auto affinity = action->AffinityRemove();
            if (!affinity) return;
            const auto views = view->AffinityRemoved(*affinity, Text("play/logs/affinity-removed"));
            // The cards come from the action here, not from the board as for a new affinity, so
            // this does not depend on them still being in place. Each is painted independently:
            // one missing card does not hold back the other.
            Paint(affinity->StartCard(), views.first);
            Paint(affinity->EndCard(), views.second);
            // A missing card leaves its name and uuid empty in the line.
            _log.Info("Affinity removed: between " + affinity->Start.ToString() + " (" + LogName(affinity->StartCard()) + " / " +
                      LogUuid(affinity->StartCard()) + ") and " + affinity->End.ToString() + " (" + LogName(affinity->EndCard()) + " / " +
                      LogUuid(affinity->EndCard()) + ") / isPlayers: " + LogBool(affinity->IsPlayers));
            return;
        }
        case ActionTypes::ATTACK: {
            const auto attack = action->Attack();
            if (!attack) return;
            // The widget receives finished strings: the outcome text is chosen by
            // IsCaptureSuccess, and a PowerDiff of 2 arrives as "+2". The diagnostic line below
            // writes the same number without the plus.
            auto* card = view->Attack(*attack, Text("play/logs/card-attacked"),
                                      Text(attack->IsCaptureSuccess ? "play/logs/capture-success" : "play/logs/capture-failure"),
                                      FormatPowerDiff(attack->PowerDiff));
            // The entry has a single displayer, and it shows the defender; the attacker appears
            // only in the diagnostic line.
            Paint(attack->DefenderCard(), card);
            _log.Info("Attack " + std::string(attack->IsCaptureSuccess ? "success" : "failure") + ": " + LogName(attack->AttackerCard()) +
                      " (" + LogPower(attack->AttackerCard()) + " / " + attack->AttackerCardUuid + ") at " +
                      attack->AttackerCoordinates.ToString() + " attacked " + LogName(attack->DefenderCard()) + " (" +
                      LogPower(attack->DefenderCard()) + " / " + attack->DefenderCardUuid + ") at " + attack->DefenderCoordinates.ToString() +
                      " / powerDiff: " + std::to_string(attack->PowerDiff) + " / initiatedByPlayer: " + LogBool(attack->IsInitiatedByPlayer) +
                      " / newOwnerIsPlayer: " + LogBool(attack->NewOwnerIsPlayer));
            return;
        }
        case ActionTypes::BOARD_CARD_INSERT: {
            const auto insert = action->BoardCardInsert();
            if (!insert) return;
            // The view call is an argument, so the entry is created even when the action has no
            // card; Paint then just skips the painting.
            Paint(insert->Card, view->BoardCardPlayed(*insert, Text("play/logs/card-battle-played")));
            _log.Info("Board card insert: " + LogName(insert->Card) + " (" + LogPower(insert->Card) + " / " + LogUuid(insert->Card) + ") at " +
                      insert->Position.ToString());
            return;
        }
        case ActionTypes::BOARD_CARD_MOVE: {
            const auto move = action->BoardCardMove();
            if (!move) return;
            // Looks at the destination, which works only if the move has already been applied to
            // the board. If nothing is found there, the entry is still added, with the opponent's
            // background and no painted card.
            const auto card = _board.Cards().Item(move->TargetPosition);
            Paint(card, view->BoardCardMoved(*move, Text("play/logs/card-moved"), card && card->IsControlled));
            _log.Info("Board card move: " + LogName(card) + " (" + LogUuid(card) + ") goes from " + move->InitialPosition.ToString() + " to " +
                      move->TargetPosition.ToString());
            return;
        }
        case ActionTypes::BOARD_CARD_REMOVE: {
            const auto remove = action->BoardCardRemove();
            if (!remove) return;
            // Taken from the action, because a removed card can no longer be expected at its board
            // position.
            const auto& card = remove->RemovedCard();
            Paint(card, view->BoardCardRemoved(*remove, Text("play/logs/card-destroyed"), card && card->IsControlled));
            _log.Info("Board card remove: " + LogName(card) + " (" + LogUuid(card) + ") from " + remove->Position.ToString());
            return;
        }
        case ActionTypes::BOARD_CARD_UPDATE: {
            const auto update = action->BoardCardUpdate();
            if (!update) return;
            // An update whose power did not change, say 5 to 5, ends here with neither entry nor
            // diagnostic line. An update without a Power part passes this test and goes on to be
            // logged.
            if (update->Power && update->Power->CurrentPower == update->OldPower()) return;
            // The action identifies the card by uuid alone, so the board supplies both the card,
            // needed for its controller, and the position, needed for the diagnostic line.
            const auto [card, position] = _board.GetCardAndPosition(update->CardUuid);
            if (!card) return;
            // Without a power change there is no new value to show: the line only.
            if (update->Power) Paint(card, view->BoardCardUpdated(*update, Text("play/logs/card-power-updated"), card->IsControlled));
            // The flags tell which parts the update carried; alterations count only when the list
            // is present and not empty.
            _log.Info("Board card update at " + position.ToString() + ": " + LogName(card) + " (" + LogPower(card) + " / " + LogUuid(card) +
                      ") / isControl: " + LogBool(update->Control.has_value()) + " / isPower: " + LogBool(update->Power.has_value()) +
                      " / isAlterations: " + LogBool(update->Alterations && !update->Alterations->empty()));
            return;
        }
        case ActionTypes::FIELD_UPDATE: {
            const auto field = action->FieldUpdate();
            if (!field) return;
            // Written before the turn check, so an update that ends a field still leaves a trace
            // although it gets no entry.
            _log.Info("Field update: " + LogEnum(field->Element) + " / TurnLeft: " + std::to_string(field->TurnLeft) +
                      " / isPlayers: " + LogBool(field->IsPlayers));
            // Only a field with turns left is announced: TurnLeft 3 gives an entry with "3" in its
            // text, TurnLeft 0 gives none.
            if (field->TurnLeft < 1) return;
            view->FieldPlayed(*field, _localization.Get("play/logs/card-field-played", {std::to_string(field->TurnLeft)}),
                              _extras.GetElementIconSprite(field->Element));
            return;
        }
        case ActionTypes::HAND_CARD_INSERT: {
            const auto insert = action->HandCardInsert();
            if (!insert) return;
            // The view uses the player's background for this entry without asking who controls the
            // card.
            Paint(insert->Card, view->HandCardDrawn(*insert, Text("play/logs/card-drawn")));
            _log.Info("Hand card insert: " + LogName(insert->Card) + " (" + LogUuid(insert->Card) + ")");
            return;
        }
        case ActionTypes::HAND_CARD_REMOVE: {
            const auto remove = action->HandCardRemove();
            if (!remove) return;
            // Leaving the hand produces a diagnostic line only; the view has no operation for it.
            _log.Info("Hand card remove: " + remove->CardUuid + " / isTransfer: " + LogBool(remove->IsTransfer()) +
                      " / isHack: " + LogBool(remove->IsHack()));
            return;
        }
        case ActionTypes::HAND_CARD_UPDATE: {
            const auto update = action->HandCardUpdate();
            if (!update) return;
            // The card may be missing from the hand. Unlike the board branch this one carries on:
            // a power change still gets its entry, just without a painted card.
            const auto card = _hand.Get(update->CardUuid);
            if (update->Power) Paint(card, view->HandCardUpdated(*update, Text("play/logs/card-power-updated")));
            // Without a card the uuid is taken from the action, so the line still identifies what
            // was updated.
            _log.Info("Hand card update: " + LogName(card) + " (" + (card ? LogUuid(card) : update->CardUuid) +
                      ") / isState: " + LogBool(update->State.has_value()) + " / isPower: " + LogBool(update->Power.has_value()) +
                      " / isAlterations: " + LogBool(update->Alterations && !update->Alterations->empty()));
            return;
        }
        case ActionTypes::HEALTH_UPDATE: {
            const auto health = action->HealthUpdate();
            if (!health) return;
            // The key names the side opposite to the one that lost health, in line with the
            // colours the view chooses. If the player goes from 20 to 17, the key is
            // "play/logs/end-turn-opponent" and its argument is "3".
            view->HealthUpdated(*health, _localization.Get(std::string("play/logs/end-turn-") + (health->IsPlayers ? "opponent" : "player"),
                                                           {std::to_string(health->OldHealth() - health->Health)}));
            _log.Info("Health update: from " + std::to_string(health->OldHealth()) + " to " + std::to_string(health->Health) +
                      " / isPlayers: " + LogBool(health->IsPlayers) + " / isAttack: " + LogBool(health->IsAttack));
            return;
        }
        case ActionTypes::PLAYABLE_POWER_UPDATE: {
            const auto power = action->PlayablePowerUpdate();
            if (!power) return;
            // The text takes no arguments; the old and new amounts reach the entry through the
            // action itself.
            view->PlayablePowerUpdated(*power, Text("play/logs/playable-power-updated"));
            _log.Info("Playable power update: from " + std::to_string(power->OldPlayablePower()) + " to " +
                      std::to_string(power->PlayablePower) + " / isPlayers: " + LogBool(power->IsPlayers));
            return;
        }
        case ActionTypes::SPECIAL_ATTACK: {
            const auto blast = action->SpecialAttack();
            if (!blast) return;
            // The blast's name is localized first, through a key built from its enum value,
            // because it is then inserted as the first argument of the entry's title, with the
            // level second.
            const std::string name =
                _localization.Get("entity/blast/" + Core::Utils::StringUtils::SanitizeEnum(blast->Name, true) + "/name");
            view->BlastPlayed(*blast, _localization.Get("play/logs/blast-played", {name, std::to_string(blast->Level)}),
                              _blasts.GetIcon(blast->Name, blast->Level));
            const std::string payload = blast->ToString();
            // An empty payload adds nothing and the line begins "Blast: "; otherwise the payload
            // is wrapped, as in "Blast (at ...): ".
            const std::string at = Core::Utils::StringUtils::IsBlank(payload) ? payload : " (at " + payload + ")";
            _log.Info("Blast" + at + ": " + LogEnum(blast->Name) + " / isPlayers: " + LogBool(blast->IsPlayers) + " / level: " +
                      std::to_string(blast->Level) + " / phase: " + std::to_string(blast->CurrentPhase) + "/" + std::to_string(blast->MaxPhase));
            return;
        }
        case ActionTypes::SWAP_TURN: {
            const auto swap = action->SwapTurn();
            if (!swap) return;
            // Title and background are both chosen from IsPlayersTurn, the title here and the
            // background in the view, so the two agree.
            view->SwapTurn(*swap, Text(swap->IsPlayersTurn ? "play/logs/player-turn" : "play/logs/opponent-turn"));
            _log.Info("Swap turn: turn number is " + std::to_string(swap->TurnNumber) + " / isPlayersTurn: " + LogBool(swap->IsPlayersTurn) +
                      " / isPlayerAllowedToPlay: " + LogBool(swap->IsPlayerAllowedToPlay) + " / power gains: player=" +
                      std::to_string(swap->PlayerPlayablePowerEachTurn) + " & opponent=" + std::to_string(swap->OpponentPlayablePowerEachTurn) +
                      " / isPaused: " + LogBool(swap->IsPaused));
            return;
        }
        // Types without a branch of their own are passed over silently. A new action type stays
        // out of the log until it gets a case here.
        default: return;
    }
}

// Fills the options panel when a duel starts. Without a view, a starting step or custom options
// the panel is left as it was.
void PlayLogsContentManager::OnInit(const std::shared_ptr<const Protocol::Steps::InitializeStep>& init) {
    auto* view = _view.Get();
    if (!view || !init || !init->CustomOptions) return;
    const auto& options = *init->CustomOptions;
    // YouStart decides whose name is shown: true takes Player, false takes Opponent. The
    // participant may be null, in which case the name is empty and only the part in brackets
    // remains.
    const auto& starter = init->YouStart ? init->Player : init->Opponent;
    // The name is the player's own text: shown as it is, never read as markup.
    std::string start = Core::Utils::RichTextEscape::Escape(starter ? starter->Username : std::string()) + " (";
    // HostStarts has three states: true adds "Host", false adds "Joiner", and an unset value adds
    // the localized word for random. A result might read "Name (Host)". The test on the optional
    // itself must come first, since reading an empty one is undefined.
    if (options.HostStarts)
        start += *options.HostStarts ? "Host" : "Joiner";
    else
        start += Text("lobby/random");
    start += ")";
    // The lobby screens hold the turn time in seconds; a negative one means no limit.
    const std::string turnTime = options.TurnTimeLimit < 0 ? Text("common/infinite") : std::to_string(options.TurnTimeLimit) + "s";
    // Each pair is a localized label and its finished value, passed as one list in a single call,
    // so numbers are converted to text here and not in the widget.
    view->SetCustomOptions({{Text("lobby/starting-player"), start},
                            {Text("lobby/time-turn"), turnTime},
                            {Text("lobby/start-health"), std::to_string(options.StartingHealth)},
                            {Text("lobby/start-power"), std::to_string(options.StartingPlayablePower)},
                            {Text("lobby/maximum-power"), std::to_string(options.MaximumPlayablePower)},
                            {Text("lobby/power-per-round"), std::to_string(options.PlayablePowerEarnedEachTurn)}});
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::Logic

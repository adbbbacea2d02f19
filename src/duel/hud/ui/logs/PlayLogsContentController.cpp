/*
 * Builds the entries of the duel log out of templates. An operation asks Add for a clone of the
 * matching template, fills it through the widget's Set with a title, backgrounds and values, and
 * only then activates it with ShowLogEntry. Operations on cards return the clone's displayers, so
 * card painting stays with the caller. Without a template or a container an operation adds nothing
 * and returns null where it has a result. The shared state is the set of parts, which has to be
 * assigned before the first entry is requested.
 */
#include "duel/hud/ui/logs/PlayLogsContentController.h"

#include "duel/client/models/protocol/DuelAction.h"
#include "duel/scene/models/PlayCardModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::View {

namespace Actions = Core::Services::Duel::Models::Protocol::Actions;
using namespace Widgets;

// Passes on the handles only: the templates, the options panel and the container. The background
// sprites in the parts are shared pointers and are left out. A handle newly added to Parts needs
// listing here too if it is to be remapped.
void PlayLogsContentController::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.CustomOptions, _parts.AffinityTemplate, _parts.AttackTemplate, _parts.BlastTemplate,
                 _parts.CardPowerUpdateTemplate, _parts.CardTemplate, _parts.DamageTemplate, _parts.PlayablePowerTemplate,
                 _parts.SwapTurnTemplate, _parts.FieldTemplate, _parts.Container);
}

// W is deduced from the handle, so an operation gets the concrete widget and can call that
// widget's own Set. The definition can stay in this source file because the operations that use it
// are defined here as well.
template <class W>
W* PlayLogsContentController::Add(const Platform::Handle<W>& source) {
    // Both handles are resolved before anything is created, so a missing container does not leave
    // a stray clone behind.
    auto* original = source.Get();
    auto* container = _parts.Container.Get();
    if (!original || !container) return nullptr;
    W& entry = Platform::Instantiate(*original, &container->GetTransform());
    // Keeps the newest entry on top: with children B, A already present, a clone C ends up as C,
    // B, A.
    entry.GetTransform().SetAsFirstSibling();
    return &entry;
}

namespace {
// Called after Set in the operations, so a clone of an inactive template becomes visible only once
// its content is in place.
template <class W>
void ShowLogEntry(W* entry) {
    if (entry) entry->GetGameObject().SetActive(true);
}
}  // namespace

PlayLogsContentController::CardView* PlayLogsContentController::BoardCardPlayed(const Actions::BoardCardInsertAction& action,
                                                                                 const std::string& title) {
    auto* entry = Add(_parts.CardTemplate);
    if (!entry) return nullptr;
    // An action without a card counts as not controlled and gets the opponent's background; the
    // null test also guards the read of IsControlled.
    entry->Set(title, Side(action.Card && action.Card->IsControlled), action.Position);
    ShowLogEntry(entry);
    return entry->Displayer();
}

PlayLogsContentController::CardView* PlayLogsContentController::BoardCardMoved(const Actions::BoardCardMoveAction& action,
                                                                                const std::string& title, bool isPlayer) {
    auto* entry = Add(_parts.CardTemplate);
    if (!entry) return nullptr;
    // The entry shows where the card ended up, not where it came from. The side is a parameter
    // because the caller finds the card's controller on the board.
    entry->Set(title, Side(isPlayer), action.TargetPosition);
    ShowLogEntry(entry);
    return entry->Displayer();
}

PlayLogsContentController::CardView* PlayLogsContentController::BoardCardRemoved(const Actions::BoardCardRemoveAction& action,
                                                                                  const std::string& title, bool isPlayer) {
    auto* entry = Add(_parts.CardTemplate);
    if (!entry) return nullptr;
    entry->Set(title, Side(isPlayer), action.Position);
    ShowLogEntry(entry);
    return entry->Displayer();
}

PlayLogsContentController::CardView* PlayLogsContentController::BoardCardUpdated(const Actions::BoardCardUpdateAction& action,
                                                                                  const std::string& title, bool isPlayer) {
    auto* entry = Add(_parts.CardPowerUpdateTemplate);
    if (!entry) return nullptr;
    // The values go in as old, then new. Without a Power part the new value falls back to 0, so
    // callers should request this entry only when the action carries a power change.
    entry->Set(title, Side(isPlayer), ValuesSide(isPlayer), action.OldPower(), action.Power ? action.Power->CurrentPower : 0);
    ShowLogEntry(entry);
    return entry->Displayer();
}

PlayLogsContentController::CardView* PlayLogsContentController::HandCardDrawn(const Actions::HandCardInsertAction&,
                                                                               const std::string& title) {
    auto* entry = Add(_parts.CardTemplate);
    if (!entry) return nullptr;
    // A drawn card has no board position, hence the empty optional, and the background is fixed to
    // the player's.
    entry->Set(title, _parts.PlayerBackground, std::nullopt);
    ShowLogEntry(entry);
    return entry->Displayer();
}

PlayLogsContentController::CardView* PlayLogsContentController::HandCardUpdated(const Actions::HandCardUpdateAction& action,
                                                                                 const std::string& title) {
    auto* entry = Add(_parts.CardPowerUpdateTemplate);
    if (!entry) return nullptr;
    // No side is passed in: hand entries are shown in the player's colours for both the background
    // and the values.
    entry->Set(title, Side(true), ValuesSide(true), action.OldPower(), action.Power ? action.Power->CurrentPower : 0);
    ShowLogEntry(entry);
    return entry->Displayer();
}

void PlayLogsContentController::SwapTurn(const Actions::SwapTurnAction& action, const std::string& title) {
    auto* entry = Add(_parts.SwapTurnTemplate);
    if (!entry) return;
    entry->Set(title, action.IsPlayersTurn ? _parts.SwapTurnPlayerBackground : _parts.SwapTurnOpponentBackground);
    ShowLogEntry(entry);
}

void PlayLogsContentController::HealthUpdated(const Actions::HealthUpdateAction& action, const std::string& title) {
    auto* entry = Add(_parts.DamageTemplate);
    if (!entry) return;
    // The side that dealt the damage: the opponent's colours when the player lost health.
    const bool isPlayerSide = !action.IsPlayers;
    // If the player drops from 20 to 17, isPlayerSide is false, so the entry reads 20 then 17 on
    // the opponent's two backgrounds. Passing IsPlayers directly would swap the colours.
    entry->Set(title, Side(isPlayerSide), ValuesSide(isPlayerSide), action.OldHealth(), action.Health);
    ShowLogEntry(entry);
}

void PlayLogsContentController::PlayablePowerUpdated(const Actions::PlayablePowerUpdateAction& action, const std::string& title) {
    auto* entry = Add(_parts.PlayablePowerTemplate);
    if (!entry) return;
    // Unlike in HealthUpdated the flag is not inverted: the entry takes the side whose playable
    // power changed.
    entry->Set(title, Side(action.IsPlayers), ValuesSide(action.IsPlayers), action.OldPlayablePower(), action.PlayablePower);
    ShowLogEntry(entry);
}

void PlayLogsContentController::FieldPlayed(const Actions::FieldUpdateAction& action, const std::string& title, const SpritePtr& element) {
    auto* entry = Add(_parts.FieldTemplate);
    if (!entry) return;
    entry->Set(title, Side(action.IsPlayers), element);
    ShowLogEntry(entry);
}

PlayLogsContentController::CardViews PlayLogsContentController::AffinityAdded(const Actions::AffinityAddAction& action,
                                                                              const std::string& title) {
    auto* entry = Add(_parts.AffinityTemplate);
    // The pair itself is returned in both outcomes, so a caller has to test its two pointers one
    // by one.
    if (!entry) return {nullptr, nullptr};
    // The last argument tells creation from removal; AffinityRemoved fills the same template with
    // false.
    entry->Set(title, Side(action.IsPlayers()), true);
    ShowLogEntry(entry);
    return {entry->LeftCard(), entry->RightCard()};
}

PlayLogsContentController::CardViews PlayLogsContentController::AffinityRemoved(const Actions::AffinityRemoveAction& action,
                                                                                const std::string& title) {
    auto* entry = Add(_parts.AffinityTemplate);
    if (!entry) return {nullptr, nullptr};
    entry->Set(title, Side(action.IsPlayers), false);
    ShowLogEntry(entry);
    return {entry->LeftCard(), entry->RightCard()};
}

void PlayLogsContentController::BlastPlayed(const Actions::SpecialAttackAction& action, const std::string& title, const SpritePtr& blastIcon) {
    auto* entry = Add(_parts.BlastTemplate);
    if (!entry) return;
    entry->Set(title, Side(action.IsPlayers), blastIcon, action.Level, action.GetCoordinates());
    ShowLogEntry(entry);
}

PlayLogsContentController::CardView* PlayLogsContentController::Attack(const Actions::CardAttackAction& action, const std::string& title,
                                                                       const std::string& result, const std::string& powerDiff) {
    auto* entry = Add(_parts.AttackTemplate);
    if (!entry) return nullptr;
    // Three strings stand side by side here: title, result, then power difference. Swapping them
    // would still compile.
    entry->Set(title, result, powerDiff, Side(action.IsInitiatedByPlayer), ValuesSide(action.IsInitiatedByPlayer));
    ShowLogEntry(entry);
    return entry->Displayer();
}

void PlayLogsContentController::SetCustomOptions(const std::vector<PlayLogsCustomOptionsWidget::Entry>& entries) {
    // The options panel already exists in the scene, so it is filled in place, neither cloned nor
    // moved within the container.
    if (auto* widget = _parts.CustomOptions.Get()) widget->Set(entries);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::View

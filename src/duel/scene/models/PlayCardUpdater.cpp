/*
 * Writes the parts of a card update into the passed card in place. Each step returns false when it
 * leaves the card alone, and no step reads what another one wrote, so one absent part does not
 * hold up the others.
 */
#include "duel/scene/models/PlayCardUpdater.h"

#include "duel/scene/models/PlayCardModel.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

bool PlayCardUpdater::UpdatePower(PlayCardModel& card, const std::optional<CardPowerUpdate>& power) {
    if (!power) return false;
    card.SetPower(power->BasePower, power->CurrentPower, power->PowerCost);
    return true;
}

bool PlayCardUpdater::UpdateAlterations(PlayCardModel& card,
                                        const std::optional<std::vector<CardAlterationUpdate>>& alterations) {
    if (!alterations || alterations->empty()) {
        // A stored empty list counts as no alterations, so clearing the same card twice in a row
        // reports a change at most once.
        const auto& current = card.Alterations();
        if (!current || current->empty()) return false;
        card.SetAlterations(std::nullopt);
        return true;
    }
    std::vector<PlayAlterationModel> replaced;
    replaced.reserve(alterations->size());
    // The new list is complete before it is moved in; the card keeps its old one until then.
    for (const auto& entry : *alterations)
        replaced.emplace_back(entry.Source, entry.Power, entry.Elements, entry.RemainingTurnCount, entry.Level);
    card.SetAlterations(std::move(replaced));
    return true;
}

bool PlayCardUpdater::UpdateControl(PlayCardModel& card, const std::optional<CardControlUpdate>& control) {
    if (!control) return false;
    card.IsControlled = control->IsYours;
    return true;
}

bool PlayCardUpdater::UpdateState(PlayCardModel& card, const std::optional<CardStateUpdate>& state) {
    if (!state) return false;
    card.IsPlayable = state->IsPlayable;
    return true;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models

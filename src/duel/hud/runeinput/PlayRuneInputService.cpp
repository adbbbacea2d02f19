/*
 * Walks a played battle card's runes in order, awaits one slot selection for each MAGE or
 * OVERPOWERING rune and packs the answers into a model. The rune being asked about sits in _input
 * for observers and is cleared after its answer. Other runes are passed over without a question.
 */
#include "duel/hud/runeinput/PlayRuneInputService.h"

#include <utility>
#include <vector>

#include "duel/hud/slotselection/PlaySlotSelectionService.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::RuneInput {

using SlotSelection::PlaySlotSelectionService;
using DTO::TcgCommon::CardType;
using DTO::TcgCommon::ECardRune;
using DTO::TcgCommon::SpecialAttack;

PlayRuneInputService::PlayRuneInputService(PlaySlotSelectionService& slotSelection) : _slotSelection(slotSelection) {}

void PlayRuneInputService::Initialize() { _input->SetValue(std::nullopt); }

void PlayRuneInputService::Dispose() {
    _input->Dispose();
}

Platform::Task<std::shared_ptr<const PlayRuneInputModel>> PlayRuneInputService::RuneInputAsync(
    CardValue playedCard, Platform::CancellationToken token) {
    // A missing card, another card type or a card without runes ends at once with null, before
    // anything is published.
    if (!playedCard || playedCard->Type() != CardType::BATTLE || !playedCard->Runes() || playedCard->Runes()->empty())
        co_return nullptr;
    // The card's runes may change while the player chooses: walk the ones it had when played.
    const std::vector<Core::Services::Cards::RuneModel> runes = *playedCard->Runes();
    // One variable per rune kind: a second rune of the same kind asks again, and its answer
    // replaces the first, even when it is no cell.
    std::optional<PlayRuneInputModel::Coordinates> mage;
    std::optional<PlayRuneInputModel::Coordinates> overpowering;
    for (const auto& rune : runes) {
        if (rune.Name == ECardRune::MAGE) {
            _input->SetValue(rune);
            // Either test is enough here: Union offers cells that hold a card as well as cells
            // that hold a totem.
            auto choice = _slotSelection.SelectWithPredicatesAwaitable(
                SpecialAttack::SA_FIREBALL, [](const PlaySlotSelectionService::CardValue& card) { return card != nullptr; },
                [](const PlaySlotSelectionService::TotemValue& totem) { return totem != nullptr; },
                SlotSelection::PlaySlotSelectionPoolOperator::Union);
            auto answer = co_await std::move(choice);
            mage = answer;
            _input->SetValue(std::nullopt);
        } else if (rune.Name == ECardRune::OVERPOWERING) {
            _input->SetValue(rune);
            // Only cells whose card has IsControlled set are offered.
            auto choice = _slotSelection.SelectWithPredicateAwaitable(
                SpecialAttack::SA_DRONE_COMMAND,
                [](const PlaySlotSelectionService::CardValue& card) { return card != nullptr && card->IsControlled; });
            auto answer = co_await std::move(choice);
            overpowering = answer;
            _input->SetValue(std::nullopt);
        }
        // Cancellation drops the targets already chosen, not just the remaining questions.
        if (token.IsCancellationRequested()) co_return nullptr;
    }
    // One target is enough: with MAGE answered by (1, 2) and OVERPOWERING unanswered, the model
    // carries (1, 2) and an empty second target.
    if (!mage && !overpowering) co_return nullptr;
    co_return std::make_shared<const PlayRuneInputModel>(mage, overpowering);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::RuneInput

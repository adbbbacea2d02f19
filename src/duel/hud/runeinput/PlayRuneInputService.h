#pragma once

#include <memory>
#include <optional>

#include "assets/RuneModel.h"
#include "duel/hud/runeinput/PlayRuneInputModel.h"
#include "duel/scene/models/PlayCardModel.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::SlotSelection {
class PlaySlotSelectionService;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::RuneInput {

// Asks the player for the target cell of each MAGE and OVERPOWERING rune of a played battle card, one
// slot selection per rune, and publishes the rune being targeted meanwhile.
class PlayRuneInputService : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Rune = std::optional<Core::Services::Cards::RuneModel>;
    using CardValue = std::shared_ptr<Root::Gameplay::Models::PlayCardModel>;

    using Inject = Platform::Deps<SlotSelection::PlaySlotSelectionService>;
    explicit PlayRuneInputService(SlotSelection::PlaySlotSelectionService& slotSelection);

    void Initialize() override;
    void Dispose() override;

    // The rune whose target is being chosen; empty otherwise, and between two runes of one input.
    Platform::ReadOnlyReactiveProperty<Rune> Input() const { return _input->AsReadOnly(); }

    // Null when no target was chosen. The token is looked at between runes only: a target choice in
    // progress ends through the slot selection itself. Never ends cancelled.
    Platform::Task<std::shared_ptr<const PlayRuneInputModel>> RuneInputAsync(CardValue playedCard,
                                                                             Platform::CancellationToken token);

private:
    SlotSelection::PlaySlotSelectionService& _slotSelection;
    std::unique_ptr<Platform::ReactiveProperty<Rune>> _input = std::make_unique<Platform::ReactiveProperty<Rune>>();
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::RuneInput

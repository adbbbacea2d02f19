/*
 * Converts board cells and rune choices into the input records sent with game commands. The
 * overloads of ToDTO build on each other: the rune one converts its target slots through the cell
 * ones, and absence is carried through as absence.
 */
#pragma once

#include <memory>
#include <optional>

#include "contracts/game/records/BoardCoordinatesInput.h"
#include "contracts/game/records/UseMageRuneInput.h"
#include "contracts/game/records/UseOverpoweringRuneInput.h"
#include "contracts/game/records/UseRuneInput.h"
#include "duel/hud/runeinput/PlayRuneInputModel.h"
#include "duel/scene/grid/Coordinates.h"

namespace VMR::Core::Services::Duel::Models::Extensions {

// The client's board models as the game server's command inputs.
class DuelDtoExtensions {
public:
    using Coordinates = Scenes::Main::Play::Utils::Grid::Coordinates;
    using PlayRuneInputModel = Scenes::Main::Play::Branches::Helpers::RuneInput::PlayRuneInputModel;

    static DTO::TcgGame::BoardCoordinatesInput ToDTO(const Coordinates& cell) {
        DTO::TcgGame::BoardCoordinatesInput input;
        input.X = cell.X;
        input.Y = cell.Y;
        return input;
    }
    // No cell stays no input, so an unset cell is never sent as (0;0).
    static std::optional<DTO::TcgGame::BoardCoordinatesInput> ToDTO(const std::optional<Coordinates>& cell) {
        if (!cell) return std::nullopt;
        return ToDTO(*cell);
    }
    // None without a model or without any chosen target; a slot without a value leaves its rune absent.
    static std::optional<DTO::TcgGame::UseRuneInput> ToDTO(const PlayRuneInputModel* model) {
        if (!model || (!model->MageTargetSlot && !model->OverpoweringTargetSlot)) return std::nullopt;
        DTO::TcgGame::UseRuneInput input;
        // Each rune is filled independently: with only a mage target at (1;2), MageRune gets X 1
        // and Y 2, and OverpoweringRune is left as constructed.
        if (model->MageTargetSlot) input.MageRune = DTO::TcgGame::UseMageRuneInput{ToDTO(*model->MageTargetSlot)};
        if (model->OverpoweringTargetSlot)
            input.OverpoweringRune = DTO::TcgGame::UseOverpoweringRuneInput{ToDTO(*model->OverpoweringTargetSlot)};
        return input;
    }
};

}  // namespace VMR::Core::Services::Duel::Models::Extensions

/*
 * Builds the rune action, converting the optional list of board records into scene coordinates
 * while the members are initialized.
 */
#include "duel/client/models/protocol/actions/RuneAction.h"

#include <utility>

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

namespace {

std::optional<std::vector<Coordinates>> CellsOf(
    const std::optional<std::vector<DTO::TcgGame::FBoardCoordinates>>& records) {
    // Absent and empty collapse into one case, so a target list that is present has at least one
    // cell.
    if (!records || records->empty())
        return std::nullopt;
    std::vector<Coordinates> cells;
    cells.reserve(records->size());
    // Keeps order and duplicates: records (1,2), (0,3) become cells (1,2), (0,3).
    for (const auto& record : *records) cells.emplace_back(record.X, record.Y);
    return cells;
}

}  // namespace

RuneAction::RuneAction(
    bool isPlayer, DTO::TcgCommon::ECardRune name, int32_t level, std::string sourceCardUuid,
    const std::optional<std::vector<DTO::TcgGame::FBoardCoordinates>>& targetCardsPositions,
    MessageSource source)
    : Source(source),
      IsPlayer(isPlayer),
      Name(name),
      Level(level),
      SourceCardUuid(std::move(sourceCardUuid)),
      TargetCardsPositions(CellsOf(targetCardsPositions)) {}

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions

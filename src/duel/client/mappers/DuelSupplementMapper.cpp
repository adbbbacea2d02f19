/*
 * Turns one supplement record into a shared, immutable supplement: an emote, or a preview of the
 * captures each card could make. Map picks the member by type and returns null when it is absent;
 * MapPreview builds a two-level lookup, from card uuid to cell to the captures possible there,
 * with CellsOf converting the coordinate lists.
 */
#include "duel/client/mappers/DuelSupplementMapper.h"

#include "platform/app/Application.h"
#include "utils/JSON.h"
#include "utils/json/Json.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Duel::Mappers {

namespace {

using namespace Models::Protocol;
using Coordinates = Scenes::Main::Play::Utils::Grid::Coordinates;
using DTO::TcgGame::SupplementTypes;
using Utils::Logging::Log;

// An absent list gives the same empty result as an empty one; the record's order is kept.
std::vector<Coordinates> CellsOf(const std::optional<std::vector<DTO::TcgGame::FBoardCoordinates>>& records) {
    std::vector<Coordinates> cells;
    if (!records) return cells;
    cells.reserve(records->size());
    for (const auto& record : *records) cells.emplace_back(record.X, record.Y);
    return cells;
}

std::shared_ptr<const DuelSupplement> MapPreview(const DTO::TcgGame::FCapturesPreviewSupplement& record,
                                                 MessageSource source) {
    // No previews still produces a supplement, with its map unset. That differs from the null Map
    // returns when the whole member is absent: here the reader does receive an event, one without
    // captures.
    if (!record.Preview || record.Preview->empty())
        return std::make_shared<const DuelSupplement>(
            std::make_shared<const Supplements::CapturesPreviewSupplement>(std::nullopt, source));
    Supplements::CapturesPreviewSupplement::Map result;
    for (const auto& preview : *record.Preview) {
        Supplements::PossibleCapturesSupplement::Map cells;
        // A card without possible captures keeps its entry, with an empty map of cells.
        if (preview.PossibleCaptures) {
            for (const auto& possible : *preview.PossibleCaptures) {
                // A cell-less entry names no cell to key it by: skipped rather than filed under (0;0).
                if (!possible.Position) {
                    Log::Error("Captures preview entry without its position for card " +
                                   preview.CardUuid.value_or(""),
                               DuelSupplementMapper::LOG);
                    continue;
                }
                const Coordinates cell(possible.Position->X, possible.Position->Y);
                // Emplace leaves an existing key untouched, so the old entry is erased first and
                // the last one wins: of two entries for cell (2;1), the second one's captures are
                // kept.
                cells.erase(cell);
                cells.emplace(cell, Supplements::CaptureConditionsSupplement(CellsOf(possible.DirectCaptures),
                                                                             CellsOf(possible.IndirectCaptures)));
            }
        }
        // A later preview of the same card replaces the earlier one.
        const auto uuid = preview.CardUuid.value_or("");
        result.erase(uuid);
        result.emplace(uuid, Supplements::PossibleCapturesSupplement(std::move(cells)));
    }
    return std::make_shared<const DuelSupplement>(
        std::make_shared<const Supplements::CapturesPreviewSupplement>(std::move(result), source));
}

}  // namespace

std::shared_ptr<const DuelSupplement> DuelSupplementMapper::Map(const DTO::TcgGame::FSupplementMessage& message,
                                                                MessageSource source) const {
    const auto typeName = std::string(Utils::Json::EnumToName(message.Type));
    // Serializing the record for the log is done in the editor only.
    if (Platform::Application::IsEditor()) {
        std::string json;
        Utils::JSON::TrySerialize(message, json, true);
        Log::Info("Received supplement of type : " + typeName + "\n" + json, LOG);
    }
    switch (message.Type) {
        case SupplementTypes::EMOTE:
            if (!message.Emote) return nullptr;
            return std::make_shared<const DuelSupplement>(std::make_shared<const Supplements::EmoteSupplement>(
                message.Emote->EmoteId.value_or(""), message.Emote->IsYours, source));
        case SupplementTypes::CAPTURE_PREVIEW:
            return message.CapturesPreview ? MapPreview(*message.CapturesPreview, source) : nullptr;
        default:
            // The number stands in when the type has no name, so the line still tells which type
            // arrived.
            Log::Error("Supplements mapping of " +
                           (typeName.empty() ? std::to_string(static_cast<int32_t>(message.Type)) : typeName) +
                           " not implemented!",
                       LOG);
            return nullptr;
    }
}

}  // namespace VMR::Core::Services::Duel::Mappers

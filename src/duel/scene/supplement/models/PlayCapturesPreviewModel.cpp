/*
 * Copies the protocol's capture preview into scene models, level by level: card uuid, then cell,
 * then the captured cells. Each constructor builds the level below it, so one call makes the whole
 * tree, and the result keeps no pointer into the supplement.
 */
#include "duel/scene/supplement/models/PlayCapturesPreviewModel.h"

#include <memory>

#include "duel/client/models/protocol/supplements/CaptureConditionsSupplement.h"
#include "duel/client/models/protocol/supplements/CapturesPreviewSupplement.h"
#include "duel/client/models/protocol/supplements/PossibleCapturesSupplement.h"
#include "duel/scene/supplement/models/PlayCaptureConditionsModel.h"
#include "duel/scene/supplement/models/PlayPossibleCapturesModel.h"

namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Models {

PlayCaptureConditionsModel::PlayCaptureConditionsModel(
    const Core::Services::Duel::Models::Protocol::Supplements::CaptureConditionsSupplement* supplement) {
    if (!supplement) return;
    // Lists are taken as they are: unlike the maps of the levels above, an empty list stays a
    // present, empty list.
    DirectCaptures = supplement->DirectCaptures;
    IndirectCaptures = supplement->IndirectCaptures;
}

PlayPossibleCapturesModel::PlayPossibleCapturesModel(
    const Core::Services::Duel::Models::Protocol::Supplements::PossibleCapturesSupplement* supplement) {
    if (!supplement || supplement->Captures.empty()) return;
    for (const auto& [cell, conditions] : supplement->Captures) {
        // The map is made with the first entry, so this constructor never leaves an empty one
        // behind.
        if (!Captures) Captures.emplace();
        (*Captures)[cell] = std::make_shared<PlayCaptureConditionsModel>(&conditions);
    }
}

PlayCapturesPreviewModel::PlayCapturesPreviewModel(
    const Core::Services::Duel::Models::Protocol::Supplements::CapturesPreviewSupplement* supplement) {
    if (!supplement || !supplement->Captures || supplement->Captures->empty()) return;
    // A card without placements keeps its entry: of two cards, one with no cells, both uuids are
    // stored and the second one's model has no map.
    for (const auto& [uuid, possible] : *supplement->Captures) {
        if (!Captures) Captures.emplace();
        (*Captures)[uuid] = std::make_shared<PlayPossibleCapturesModel>(&possible);
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Models

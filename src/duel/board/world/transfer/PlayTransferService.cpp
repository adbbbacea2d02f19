/*
 * Keeps 3D cards by uuid between two owners. Insert parks a displayer and hangs it under the
 * holder; Extract hands it over once and forgets it. The map holds handles and not ownership, so a
 * parked card can be destroyed elsewhere in the meantime.
 */
#include "duel/board/world/transfer/PlayTransferService.h"

#include "contracts/helpers/StringUtils.h"
#include "duel/board/world/transfer/PlayTransferHolder.h"
#include "duel/scene/helpers/PlayCardDisplayer3D.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Transfer {

void PlayTransferService::Insert(const std::optional<std::string>& uuid, Displayer* displayer) {
    if (!uuid || Core::Utils::StringUtils::IsBlank(*uuid)) {
        _log.Error("Can't transfer a card with a null or empty uuid!");
        return;
    }
    if (!displayer) {
        _log.Error("Can't transfer a null card displayer!");
        return;
    }
    // The map is created by the first insert; until then Extract answers null.
    if (!_cards) _cards.emplace();
    (*_cards)[*uuid] = displayer;
    // Without a holder the card is still parked in the map and merely keeps its parent.
    if (_holder) displayer->GetTransform().SetParent(_holder->GetTransform(), true);
}

PlayTransferService::Displayer* PlayTransferService::Extract(const std::optional<std::string>& uuid) {
    if (!uuid || Core::Utils::StringUtils::IsBlank(*uuid) || !_cards || _cards->empty()) return nullptr;
    const auto it = _cards->find(*uuid);
    if (it == _cards->end()) return nullptr;
    // Read before the erase, which invalidates the iterator. The entry goes even if its displayer
    // no longer exists, so a second Extract of the uuid gives null.
    Displayer* displayer = it->second.Get();
    _cards->erase(it);
    return displayer;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Transfer

/*
 * Remembers the chosen blast and opens its information screen.
 */
#include "collection/decks/NewCollectionBlastInfoService.h"

#include <string>

#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionNavigationService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo::Service {

void NewCollectionBlastInfoService::OpenBlastInfo(const std::optional<DTO::TcgApi::FDeckSpecialAttack>& model) {
    if (!model) return;
    // Stored before the push, because the manager reads it in Initialize; an absent model has
    // already returned and leaves the earlier blast in place.
    CurrentBlast = model;
    _navigation.PushAsync(std::string(NewCollectionConsts::NEW_COLLECTION_BLAST_INFO_SCENE)).Forget();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo::Service

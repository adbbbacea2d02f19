/*
 * Indexes the season icons by a combined text key and answers lookups, with the common icon as the
 * fallback.
 */
#include "assets/libraries/SeasonExtrasService.h"

namespace VMR::Core::Services::Addressables {

void SeasonExtrasService::Initialize() {
    // try_emplace leaves an existing key alone, so the first entry stays.
    for (const SeasonBind& bind : _icon.seasonIcons) _dictionnary.try_emplace(KeyOf(bind.season, bind.set), bind.reference);
}

// Before Initialize the index is empty and every pair gets the common icon. The dash in the key
// keeps pairs apart: 1 and 23 give "1-23", 12 and 3 give "12-3".
std::shared_ptr<Platform::Sprite> SeasonExtrasService::GetSeasonSprite(int season, int set) const {
    auto found = _dictionnary.find(KeyOf(season, set));
    return found == _dictionnary.end() ? _icon.commonIcons : found->second;
}

}  // namespace VMR::Core::Services::Addressables

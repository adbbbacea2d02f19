/*
 * Records a merge request in `Target` and `IsTransition`, then starts navigation to the merge
 * scene. Both openers ignore a null card, which leaves the previous request in place and starts no
 * navigation.
 */
#include "collection/operations/NewCollectionMergeService.h"

#include <string>

#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionNavigationService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Merge::Service {

void NewCollectionMergeService::OpenMerge(const CardPtr& target, bool isEternal, bool isFoil) {
    if (!target) return;
    // The request is stored before the navigation starts, so it is complete however early it is
    // read.
    IsTransition = false;
    Target.emplace(target, isEternal, isFoil);
    _nav.PushAsync(std::string(NewCollectionConsts::NEW_COLLECTION_MERGE_SCENE)).Forget();
}

void NewCollectionMergeService::OpenMergeAsTransition(const CardPtr& target, bool isEternal, bool isFoil) {
    if (!target) return;
    IsTransition = true;
    Target.emplace(target, isEternal, isFoil);
    _nav.AddAsync(std::string(NewCollectionConsts::NEW_COLLECTION_MERGE_SCENE)).Forget();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::Service

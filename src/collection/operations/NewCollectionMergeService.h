#pragma once

#include <memory>
#include <optional>

#include "collection/operations/MergeTargetData.h"
#include "craft/ICraftCollection.h"
#include "platform/di/Di.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionNavigationService;
}

namespace VMR::Core::Scenes::Main::NewCollection::Merge::Service {

// How other screens open the merge screen, and learn that a merge happened. The request of the last
// opening stays readable after the merge screen has closed; the next opening replaces it.
class NewCollectionMergeService : public Craft::ICraftMergeOpener {
public:
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;

    using Inject = Platform::Deps<NewCollectionNavigationService>;
    explicit NewCollectionMergeService(NewCollectionNavigationService& navigation) : _nav(navigation) {}

    // Pushed as a branch of its own.
    void OpenMerge(const CardPtr& target, bool isEternal, bool isFoil);
    // Added over the current branch, which stays loaded beneath (the craft view).
    void OpenMergeAsTransition(const CardPtr& target, bool isEternal, bool isFoil) override;
    void NotifyMergeEvent() { _mergeSubject.OnNext(Platform::Unit{}); }

    Platform::Observable<Platform::Unit> MergeEvent() const { return _mergeSubject.AsObservable(); }

    std::optional<Logic::MergeTargetData> Target;
    bool IsTransition = false;

private:
    NewCollectionNavigationService& _nav;
    Platform::Subject<Platform::Unit> _mergeSubject;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::Service

#pragma once

#include <optional>

#include "contracts/api/records/FDeckSpecialAttack.h"
#include "platform/di/Di.h"

namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionNavigationService;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo::Service {

// The blast the information screen shows, kept for the collection's lifetime: the screen reads it at
// its start and on each level change.
class NewCollectionBlastInfoService {
public:
    using Inject = Platform::Deps<NewCollectionNavigationService>;
    explicit NewCollectionBlastInfoService(NewCollectionNavigationService& navigation) : _navigation(navigation) {}

    // Stores the blast and pushes the information screen; nothing for an absent blast.
    void OpenBlastInfo(const std::optional<DTO::TcgApi::FDeckSpecialAttack>& model);

    std::optional<DTO::TcgApi::FDeckSpecialAttack> CurrentBlast;

private:
    NewCollectionNavigationService& _navigation;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo::Service

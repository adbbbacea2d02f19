#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"

namespace VMR::Platform {
class Sprite;
}
namespace VMR::Core::Services::Duel {
class DuelStatusService;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers {

// Both players' card-back images for the duel's hand, board and card selection; absent until the
// initialise step is known. The loads of each side's own back by its key belong to the board's own work:
// until they land, both sides show the plain default back, so that nothing waits on them for good.
class PlayAssetsService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayAssetsService";

    using Inject = Platform::Deps<Core::Services::Duel::DuelStatusService>;
    explicit PlayAssetsService(Core::Services::Duel::DuelStatusService& duel) : _duel(duel) {}

    void Initialize() override;
    void Dispose() override { _sub.Dispose(); }

    const std::shared_ptr<Platform::Sprite>& PlayerCardBack() const { return _playerCardBack; }
    const std::shared_ptr<Platform::Sprite>& OpponentCardBack() const { return _opponentCardBack; }

    // A plain generated back.
    static std::shared_ptr<Platform::Sprite> LoadDefaultBack();

private:
    Core::Services::Duel::DuelStatusService& _duel;
    Platform::Disposable _sub;
    std::shared_ptr<Platform::Sprite> _playerCardBack;
    std::shared_ptr<Platform::Sprite> _opponentCardBack;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers

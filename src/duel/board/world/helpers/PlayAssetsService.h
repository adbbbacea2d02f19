#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class Sprite;
}
namespace VMR::Core::Services::Addressables {
class AddressablesService;
}
namespace VMR::Core::Services::Duel {
class DuelStatusService;
}
namespace VMR::Core::Services::Duel::Models::Protocol::Steps {
class InitializeStep;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers {

// Both players' card-back images for the duel's hand, board and card selection, loaded once the
// initialise step is known; absent until then. A back the content cannot give (no participant, a blank
// key, a key it lacks) becomes the default back, so no board change ever waits on it for good.
class PlayAssetsService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayAssetsService";
    static constexpr std::string_view DEFAULT_BACK_FILE = "duel/DefaultCardBack.png";

    using Inject = Platform::Deps<Services::Duel::DuelStatusService, Services::Addressables::AddressablesService>;
    PlayAssetsService(Services::Duel::DuelStatusService& duel, Services::Addressables::AddressablesService& addressables);
    ~PlayAssetsService() override;

    void Initialize() override;
    void Dispose() override;

    const std::shared_ptr<Platform::Sprite>& PlayerCardBack() const { return _playerCardBack; }
    const std::shared_ptr<Platform::Sprite>& OpponentCardBack() const { return _opponentCardBack; }

    // The placeholder under the read-only data folder; a plain generated back when that file is unreadable.
    static std::shared_ptr<Platform::Sprite> LoadDefaultBack();

private:
    using InitValue = std::shared_ptr<const Services::Duel::Models::Protocol::Steps::InitializeStep>;
    void OnDuelInit(const InitValue& init);
    Platform::Task<> InitAsync(InitValue init);
    Platform::Task<std::shared_ptr<Platform::Sprite>> LoadBackAsync(std::string side, std::string key);
    const std::shared_ptr<Platform::Sprite>& DefaultBack();

    Services::Duel::DuelStatusService& _duel;
    Services::Addressables::AddressablesService& _addressables;
    Platform::CompositeDisposable _disposables;
    std::shared_ptr<Platform::Sprite> _playerCardBack;
    std::shared_ptr<Platform::Sprite> _opponentCardBack;
    std::shared_ptr<Platform::Sprite> _defaultBack;
    Core::Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers

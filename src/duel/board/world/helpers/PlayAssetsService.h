#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Roles.h"

namespace VMR::Platform {
class Sprite;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers {

// Both players' card-back images for the duel's hand, board and card selection; absent until loaded.
// The loads belong to the board's own work: until it lands the images stay absent.
class PlayAssetsService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayAssetsService";

    void Initialize() override {}
    void Dispose() override {}

    const std::shared_ptr<Platform::Sprite>& PlayerCardBack() const { return _playerCardBack; }
    const std::shared_ptr<Platform::Sprite>& OpponentCardBack() const { return _opponentCardBack; }

protected:
    // For doubles standing in for the loads.
    void SetCardBacks(std::shared_ptr<Platform::Sprite> player, std::shared_ptr<Platform::Sprite> opponent) {
        _playerCardBack = std::move(player);
        _opponentCardBack = std::move(opponent);
    }

private:
    std::shared_ptr<Platform::Sprite> _playerCardBack;
    std::shared_ptr<Platform::Sprite> _opponentCardBack;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers

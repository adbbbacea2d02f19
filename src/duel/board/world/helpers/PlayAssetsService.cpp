#include "duel/board/world/helpers/PlayAssetsService.h"

#include <cstdint>
#include <string>
#include <vector>

#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "platform/render/Texture.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers {

void PlayAssetsService::Initialize() {
    _sub = _duel.Init().Subscribe([this](const Core::Services::Duel::DuelStatusService::InitValue& init) {
        if (!init) return;
        _playerCardBack = LoadDefaultBack();
        _opponentCardBack = _playerCardBack;
        Core::Utils::Logging::Log::Info("PlayerCardBack : " + _playerCardBack->Name + " // OpponentCardBack : " + _opponentCardBack->Name,
                                        LOG);
    });
}

std::shared_ptr<Platform::Sprite> PlayAssetsService::LoadDefaultBack() {
    // A deep violet face inside a lighter frame, 3 texels wide.
    constexpr int width = 30;
    constexpr int height = 42;
    std::vector<uint8_t> rgba;
    rgba.reserve(width * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool frame = x < 3 || y < 3 || x >= width - 3 || y >= height - 3;
            const std::vector<uint8_t> pixel = frame ? std::vector<uint8_t>{150, 130, 210, 255} : std::vector<uint8_t>{52, 36, 104, 255};
            rgba.insert(rgba.end(), pixel.begin(), pixel.end());
        }
    auto texture = Platform::Texture2D::Create("card-back-default", width, height);
    texture->SetPixels(std::move(rgba));
    return Platform::Sprite::Create("card-back-default", std::move(texture));
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers

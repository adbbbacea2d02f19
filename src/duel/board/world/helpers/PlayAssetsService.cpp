/*
 * Loads the card backs of both participants when the duel's init value arrives and keeps them as
 * shared sprites. Initialize subscribes to that value, and InitAsync then loads the player's back
 * and the opponent's one after the other. A blank key or a load without a result falls through to
 * a default back, read from a PNG file or, if that fails, made as a plain texture.
 */
#include "duel/board/world/helpers/PlayAssetsService.h"

#include <filesystem>
#include <span>
#include <vector>

#include "assets/AddressablesService.h"
#include "contracts/helpers/StringUtils.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/entities/DuelParticipant.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "platform/app/Application.h"
#include "platform/image/ImageCodec.h"
#include "platform/image/RowOrder.h"
#include "platform/io/FileBytes.h"
#include "platform/render/Texture.h"
#include "utils/TextureUtils.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers {

namespace {
// A missing participant yields an empty key, which LoadBackAsync treats like a blank id: it skips
// the load and takes the default back.
std::string PlayAssetsKeyOf(const std::shared_ptr<const Services::Duel::Models::Protocol::Entities::DuelParticipant>& participant) {
    return participant ? participant->CardBackId : std::string();
}
}  // namespace

PlayAssetsService::PlayAssetsService(Services::Duel::DuelStatusService& duel, Services::Addressables::AddressablesService& addressables)
    : _duel(duel), _addressables(addressables) {}

PlayAssetsService::~PlayAssetsService() = default;

void PlayAssetsService::Initialize() {
    _disposables.Add(_duel.Init().Subscribe([this](const InitValue& init) { OnDuelInit(init); }));
}

void PlayAssetsService::Dispose() { _disposables.Dispose(); }

void PlayAssetsService::OnDuelInit(const InitValue& init) {
    if (!init) return;
    // A service disposed while a back loads never resumes to write it.
    InitAsync(init).Forget();
}

Platform::Task<> PlayAssetsService::InitAsync(InitValue init) {
    // Both keys are read before the first load: the step may be replaced while it runs.
    const std::string playerKey = PlayAssetsKeyOf(init->Player);
    const std::string opponentKey = PlayAssetsKeyOf(init->Opponent);
    // The player's back is stored before the opponent's load begins, so for a while a new player
    // back can stand beside the previous opponent back.
    auto player = co_await LoadBackAsync("player", playerKey);
    _playerCardBack = std::move(player);
    auto opponent = co_await LoadBackAsync("opponent", opponentKey);
    _opponentCardBack = std::move(opponent);
    _log.Info("PlayerCardBack : " + (_playerCardBack ? _playerCardBack->Name : std::string()) +
              " // OpponentCardBack : " + (_opponentCardBack ? _opponentCardBack->Name : std::string()));
}

Platform::Task<std::shared_ptr<Platform::Sprite>> PlayAssetsService::LoadBackAsync(std::string side, std::string key) {
    std::shared_ptr<Platform::Sprite> sprite;
    if (!Core::Utils::StringUtils::IsBlank(key)) sprite = co_await _addressables.GetSingleAsync<Platform::Sprite>(key, true);
    if (sprite) co_return sprite;
    _log.Error("No " + side + " card back for the key \"" + key + "\": the default back stands in");
    co_return DefaultBack();
}

const std::shared_ptr<Platform::Sprite>& PlayAssetsService::DefaultBack() {
    // Built on first need and then kept, so two failed loads share one sprite. The plain fallback
    // is kept as well: the file is not tried again.
    if (!_defaultBack) _defaultBack = LoadDefaultBack();
    return _defaultBack;
}

std::shared_ptr<Platform::Sprite> PlayAssetsService::LoadDefaultBack() {
    const auto path = std::filesystem::path(Platform::Application::ReadOnlyDataPath()) / DEFAULT_BACK_FILE;
    const std::vector<uint8_t> bytes = Platform::ReadFileBytes(path);
    std::string error;
    auto image = bytes.empty() ? std::nullopt : Platform::ImageCodec::DecodePng(std::span<const uint8_t>(bytes), &error);
    std::shared_ptr<Platform::Texture2D> texture;
    if (image) {
        // The size is read here, before the next line moves the image away. PNG rows run from the
        // top down, so they are reversed for the texture, or the back would stand on its head.
        texture = Platform::Texture2D::Create("card-back-default", image->Width(), image->Height());
        texture->SetPixels(Platform::RowsBottomUp(std::move(*image)));
    } else {
        Core::Utils::Logging::Log::Error("The default card back \"" + path.string() + "\" cannot be read; a plain back stands in", LOG);
        // One opaque colour fills the whole texture, so 8 by 8 pixels are enough at whatever size
        // it is drawn.
        texture = Core::Utils::TextureUtils::CreateTexture2D(8, 8, Platform::Color(0.2f, 0.2f, 0.25f, 1.0f));
    }
    return Platform::Sprite::Create("card-back-default", std::move(texture));
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers

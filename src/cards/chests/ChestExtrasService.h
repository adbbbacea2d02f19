#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "cards/chests/ChestModel.h"
#include "contracts/api/records/FGqlCardChest.h"
#include "contracts/api/records/FGqlCardChestPreview.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Catalogs {
class CatalogsService;
}
namespace VMR::Core::Services::Catalogs::Models {
struct CatalogChest;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Addressables {
class AddressablesService;
class GlobalCardExtrasService;
}  // namespace VMR::Core::Services::Addressables
namespace VMR::Core::Services::Cards {
class NetCardService;
class RewardDisplayService;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Time {
class IServerClock;
}

namespace VMR::Core::Scenes::Main::Loot::Service {

// Builds chest display models from a shop preview, an owned chest or a catalogue entry, joined with the
// chest catalogue, the texts and the remote sprites. A build whose input or catalogue entry is missing
// yields no model and one error line naming the IAN; each build is independent of the others.
class ChestExtrasService : public Platform::IInitializable {
public:
    static constexpr std::string_view LOG = "ChestExtrasService";
    static constexpr std::string_view KEY_LEVEL_CHEST = "free-s1-general-level";
    static constexpr std::string_view KEY_GENERAL_LEVEL_CHEST = "free-s1-general-level";
    static constexpr std::string_view KEY_WELCOME_CHEST = "free-s1-welcome";
    static constexpr std::string_view KEY_ONBOARD_CHEST = "free-s1-onboard";
    static constexpr std::string_view DEFAULT_LIMITED_BACKGROUND = "1020110136001-full";
    static constexpr std::string_view FREE_MINT_KEY = "pass-mint-free";

    using ChestModelPtr = std::shared_ptr<Models::ChestModel>;
    using ChestSpritePtr = Models::ChestSpritePtr;
    using CatalogChest = Services::Catalogs::Models::CatalogChest;
    // The reward service builds chest rewards through this one: each reaches the other lazily.
    using Inject = Platform::Deps<Services::Catalogs::CatalogsService, Services::Localization::LocalizationService,
                                  Services::Addressables::AddressablesService, Services::Addressables::GlobalCardExtrasService,
                                  Platform::Lazy<Services::Cards::RewardDisplayService>, Services::Cards::NetCardService,
                                  Services::Time::IServerClock>;
    ChestExtrasService(Services::Catalogs::CatalogsService& catalogs, Services::Localization::LocalizationService& localization,
                       Services::Addressables::AddressablesService& assets, Services::Addressables::GlobalCardExtrasService& extras,
                       Platform::Lazy<Services::Cards::RewardDisplayService> rewards, Services::Cards::NetCardService& cards,
                       Services::Time::IServerClock& time);
    ~ChestExtrasService() override = default;

    void Initialize() override {}

    // An absent preview gives an empty model at once: empty reward slots rely on it.
    virtual Platform::Task<ChestModelPtr> GetChestModelForShopAsync(std::optional<DTO::TcgApi::FGqlCardChestPreview> chest);
    virtual Platform::Task<ChestModelPtr> GetChestModelForStashAsync(std::optional<DTO::TcgApi::FGqlCardChest> chest, int count);
    virtual Platform::Task<ChestModelPtr> GetChestModelFromCatalogAsync(const CatalogChest* chest, int count);

    std::string GetChestName(std::string_view key) const;
    std::string GetChestDescription(std::string_view key) const;

    // The cut-out picture's key for the catalogue builder, from the chest's type key.
    static std::string CatalogueTransparencyKey(std::string_view typeKey);

protected:
    // For doubles that build nothing.
    struct NoCollaborators {};
    explicit ChestExtrasService(NoCollaborators) {}

private:
    Platform::Task<> WaitForTextsAsync();
    Platform::Task<ChestSpritePtr> LoadAsync(std::string key);
    // Thumbnail, preview and header, one after another.
    Platform::Task<> LoadCatalogueSpritesAsync(Models::ChestModel& model, const CatalogChest& chest);
    // What every chest builder takes from the catalogue entry: kind, texts, sprites, media keys and packs.
    Platform::Task<> FillFromCatalogueAsync(Models::ChestModel& model, const CatalogChest& chest, const std::string& ian,
                                            std::string transparencyKey);
    std::vector<Models::DropRateModel> DropRatesOf(const CatalogChest& chest) const;
    static void CopyMediaKeys(Models::ChestModel& model, const CatalogChest& chest);
    void LogMissing(std::string_view what, std::string_view ian) const;
    std::string Text(std::string_view key) const;

    Services::Catalogs::CatalogsService* _catalogs = nullptr;
    Services::Localization::LocalizationService* _localization = nullptr;
    Services::Addressables::AddressablesService* _assets = nullptr;
    Services::Addressables::GlobalCardExtrasService* _extras = nullptr;
    std::optional<Platform::Lazy<Services::Cards::RewardDisplayService>> _rewards;
    Services::Cards::NetCardService* _cards = nullptr;
    Services::Time::IServerClock* _time = nullptr;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::Loot::Service

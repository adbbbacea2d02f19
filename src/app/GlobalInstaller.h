#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "account/auth/NetCheckParameters.h"
#include "assets/AddressablesLibrary.h"
#include "assets/libraries/BoosterExtrasLibrary.h"
#include "assets/libraries/CardExtrasLibrary.h"
#include "assets/libraries/ChestExtrasLibrary.h"
#include "assets/libraries/DeckBoxExtrasLibrary.h"
#include "assets/libraries/DeckExtrasLibrary.h"
#include "assets/libraries/EditorAssets.h"
#include "assets/libraries/GlobalCardExtrasLibrary.h"
#include "assets/libraries/GlowMaterialLibrary.h"
#include "assets/libraries/IconLibrary.h"
#include "assets/libraries/MaterialsExtrasLibrary.h"
#include "assets/libraries/MissionExtrasLibrary.h"
#include "assets/libraries/SeasonExtrasLibrary.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "cards/rewards/RewardDisplayersLibrary.h"
#include "cards/skins/PlaySkinsParameters.h"
#include "collection/shell/filters/NewCollectionFiltersSceneRecord.h"
#include "duel/client/DuelParameters.h"
#include "duel/scene/parameters/PlayTuningRecords.h"
#include "inventory/opening/BoosterAnimationLibrary.h"
#include "inventory/opening/DisplayAnimationLibrary.h"
#include "net/websocket/WebSocketSecrets.h"
#include "overlays/settings/accessibility/PlayGlowParameters.h"
#include "overlays/settings/system/SettingsLanguageFlagsScriptable.h"
#include "platform/di/Di.h"
#include "profile/leaderboard/RankBackgroundLibrary.h"
#include "profile/leaderboard/RankColorLibrary.h"
#include "profile/rank/RankIconLibrary.h"
#include "shell/navigation/NavigationSetup.h"
#include "shell/resolution/ResolutionScriptable.h"
#include "systems/env/EnvVariables.h"
#include "systems/env/NetworkConfig.h"
#include "systems/video/keys/VideosLibrary.h"
#include "systems/video/reader/VideoMaterialsLibrary.h"
#include "utils/GameInfo.h"
#include "wallet/solana/ChainConfig.h"

namespace VMR::Core::Services::Catalogs {
struct CatalogsPrefetch;
}

namespace VMR::Core::Injection {

// The application container's contents, bound once at launch in a fixed order that is also the order
// of initialisation (and, reversed, of disposal): the editor-authored records, then every global
// service. Services bound as themselves only never get their role calls.
class GlobalInstaller {
public:
    static constexpr std::string_view LOG = "GlobalInstaller";

    // The records in binding order: the installer's field and the record type, read from
    // <read-only data folder>/<type>.json (the socket keys come from the environment's data folder).
    struct RecordSlot {
        std::string_view Field;
        std::string_view Type;
    };
    static constexpr std::array<RecordSlot, 31> RECORDS = {{
        {"_netConfig", "NetworkConfig"},
        {"_gameWsSecrets", "WebSocketSecrets"},
        {"_addressables", "AddressablesLibrary"},
        {"_navSetup", "NavigationSetup"},
        {"_resolutions", "ResolutionScriptable"},
        {"_env", "EnvVariables"},
        {"_globalExtras", "GlobalCardExtrasLibrary"},
        {"_videos", "VideosLibrary"},
        {"_videosMaterials", "VideoMaterialsLibrary"},
        {"_icons", "IconLibrary"},
        {"_rankIconLibrary", "RankIconLibrary"},
        {"_chestExtras", "ChestExtrasLibrary"},
        {"_boosterAnimationLibrary", "BoosterAnimationLibrary"},
        {"_chestAnimationLibrary", "ChestAnimationLibrary"},
        {"_seasonExtrasLibrary", "SeasonExtrasLibrary"},
        {"_rankBackgroundLibrary", "RankBackgroundLibrary"},
        {"_rankColorLibrary", "RankColorLibrary"},
        {"_missionExtras", "MissionExtrasLibrary"},
        {"_lib", "MaterialsExtrasLibrary"},
        {"_displayAnimationLibrary", "DisplayAnimationLibrary"},
        {"_blastsLibrary", "PlayBlastsLibrary"},
        {"_deckLibrary", "DeckExtrasLibrary"},
        {"_glowParams", "PlayGlowParameters"},
        {"_deckBoxLibrary", "DeckBoxExtrasLibrary"},
        {"_rewardDisplayersLibrary", "RewardDisplayersLibrary"},
        {"_cardExtrasLibrary", "CardExtrasLibrary"},
        {"_skinsParams", "PlaySkinsParameters"},
        {"_duelParams", "DuelParameters"},
        {"_gameInfo", "GameInfo"},
        {"_netCheckParams", "NetCheckParameters"},
        {"_filtersScene", "NewCollectionFiltersScene"},
    }};

    // Reads the sprite sheet and the materials the records name, every record, the two libraries of the
    // opening-result overlay, the settings' language flags, the duel's tuning records (under "duel/"), this
    // environment's web links (URLUtils), then the chain's configuration (with the live endpoint of the run-time setting).
    // The card catalogues start parsing on worker threads first; their service takes them once it starts.
    // A missing or invalid file stops the start: absent, with one error line naming the file.
    static std::unique_ptr<GlobalInstaller> Load(const std::string& readOnlyDataFolder,
                                                 const std::string& persistentDataFolder);

    // Called once, before any service exists. The installer must outlive the container.
    void InstallBindings(Platform::DiContainer& container);
    // Off only for compositions that try the sign-in with a double of the duel bootstrap, or without one.
    bool BindsDuelBootstrap = true;

    // Fire-and-forget failures go to the console at error level, never to the run's log file.
    static void ReportUnobservedFailuresToConsole();

    const Systems::Network::NetworkConfig& NetConfig() const { return _netConfig; }
    const Services::Navigation::NavigationSetup& NavSetup() const { return _navSetup; }
    const Systems::Env::EnvVariables& Env() const { return _env; }
    const Utils::GameInfo& Game() const { return _gameInfo; }
    // Bound by the opening-result overlay's installer.
    Services::Addressables::BoosterExtrasLibrary& BoosterLibrary() { return _boosterExtras; }
    Services::Addressables::GlowMaterialLibrary& GlowLibrary() { return _glowMaterials; }
    // Bound by the duel root's installer, next to the glow record.
    Scenes::Main::Play::Root::Parameters::PlayTuningRecords& DuelTuning() { return _duelTuning; }

private:
    GlobalInstaller() = default;

    // The card catalogues' parses, started first so they run beside the records' reading.
    std::shared_ptr<Services::Catalogs::CatalogsPrefetch> _catalogs;
    Systems::Network::NetworkConfig _netConfig;
    Systems::Network::WebSocket::WebSocketSecrets _gameWsSecrets;
    Services::Addressables::AddressablesLibrary _addressables;
    Services::Navigation::NavigationSetup _navSetup;
    Services::Resolution::ResolutionScriptable _resolutions;
    Systems::Env::EnvVariables _env;
    Services::Video::VideosLibrary _videos;
    // Materials are made in code; its record file is only checked.
    Systems::Video::Files::VideoMaterialsLibrary _videosMaterials;
    Services::Duel::DuelParameters _duelParams;
    Scenes::Main::Play::Root::Parameters::PlayGlowParameters _glowParams;
    Utils::GameInfo _gameInfo;
    Scenes::Main::Auth::Logic::NetCheckParameters _netCheckParams;
    Scenes::Main::NewCollection::Filters::NewCollectionFiltersSceneRecord _filtersScene;
    Services::Addressables::EditorAssets _editorAssets;
    Services::Addressables::GlobalCardExtrasLibrary _globalExtras;
    Services::Addressables::IconLibrary _icons;
    Services::Rank::RankIconLibrary _rankIconLibrary;
    Services::Addressables::ChestExtrasLibrary _chestExtras;
    Scenes::Transition::BoosterAnimation::Asset::BoosterAnimationLibrary _boosterAnimationLibrary;
    Scenes::Transition::BoosterAnimation::Asset::ChestAnimationLibrary _chestAnimationLibrary;
    Scenes::Transition::DisplayAnimation::Asset::DisplayAnimationLibrary _displayAnimationLibrary;
    Services::Addressables::SeasonExtrasLibrary _seasonExtrasLibrary;
    Scenes::Main::Leaderboard::Logic::RankBackgroundLibrary _rankBackgroundLibrary;
    Scenes::Main::Leaderboard::Logic::RankColorLibrary _rankColorLibrary;
    Services::Addressables::MissionExtrasLibrary _missionExtras;
    Services::Addressables::MaterialsExtrasLibrary _lib;
    Scenes::Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary _blastsLibrary;
    Services::Addressables::DeckExtrasLibrary _deckLibrary;
    Services::Addressables::DeckBoxExtrasLibrary _deckBoxLibrary;
    Services::Cards::RewardDisplayersLibrary _rewardDisplayersLibrary;
    Services::Addressables::CardExtrasLibrary _cardExtrasLibrary;
    Scenes::Main::Play::Root::Parameters::Skins::PlaySkinsParameters _skinsParams;
    Services::Addressables::BoosterExtrasLibrary _boosterExtras;
    Services::Addressables::GlowMaterialLibrary _glowMaterials;
    Scenes::Transition::Settings::SettingsLanguageFlagsScriptable _languageFlags;
    Services::Solana::ChainConfig _chainConfig;
    Scenes::Main::Play::Root::Parameters::PlayTuningRecords _duelTuning;
};

}  // namespace VMR::Core::Injection

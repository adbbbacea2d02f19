/*
 * Reads the client's data records at launch and binds them, with the services built on them, into
 * the dependency container. Load runs first and fills one installer field by field; a required
 * record that cannot be read makes it return null, so a half-filled installer never reaches a
 * caller. InstallBindings then publishes the fields as ready instances and declares the services,
 * where the order of the lines sets the order of initialisation and, reversed, of disposal. The
 * helpers at the top share one contract: they report success as a bool and touch the target field
 * only when the read succeeded.
 */
#include "app/GlobalInstaller.h"

#include "account/ClaimableService.h"
#include "account/NetworkStatusService.h"
#include "account/PerksNetService.h"
#include "account/PromoService.h"
#include "account/ReconnectionService.h"
#include "account/TimeService.h"
#include "account/UserNetService.h"
#include "account/UserService.h"
#include "account/VipService.h"
#include "account/WebSocketService.h"
#include "account/auth/AuthNetServiceV2.h"
#include "account/auth/MaintenanceNetService.h"
#include "assets/AddressablesService.h"
#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/SeasonExtrasService.h"
#include "cards/CatalogsService.h"
#include "cards/CollectionNetService.h"
#include "cards/DeckExtrasService.h"
#include "cards/DeckNetService.h"
#include "cards/DisplayCardsService.h"
#include "cards/DisplayDecksService.h"
#include "cards/FoilService.h"
#include "cards/LoadingCardsService.h"
#include "cards/LockCardService.h"
#include "cards/NetCardService.h"
#include "cards/chests/ChestExtrasService.h"
#include "cards/display/CardTextSprites.h"
#include "cards/rewards/AcknowledgeNetService.h"
#include "cards/rewards/RewardDisplayService.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "craft/CraftService.h"
#include "craft/InventoryNetService.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelNetService.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/mappers/DuelActionMapper.h"
#include "duel/client/mappers/DuelLobbyMapper.h"
#include "duel/client/mappers/DuelStepMapper.h"
#include "duel/client/mappers/DuelSupplementMapper.h"
#include "inventory/awakening/AwakeningAnimationService.h"
#include "inventory/opening/BoosterAnimationService.h"
#include "inventory/opening/OpeningAnimationService.h"
#include "inventory/result/CardSingleOverviewService.h"
#include "inventory/result/CollectionProgressService.h"
#include "matchmaking/DeckSelectionService.h"
#include "matchmaking/LobbyNetService.h"
#include "matchmaking/QueueService.h"
#include "matchmaking/lobby/LobbyService.h"
#include "matchmaking/versus/VersusParameters.h"
#include "missions/daily/MissionsNetService.h"
#include "missions/daily/NewMissionService.h"
#include "missions/event/EventNetService.h"
#include "missions/event/HappeningEventService.h"
#include "missions/inforeward/InfoRewardService.h"
#include "missions/rewards/NewRewardService.h"
#include "missions/success/SuccessNetService.h"
#include "missions/success/SuccessService.h"
#include "net/NetworkSystem.h"
#include "net/SystemInfoService.h"
#include "overlays/audio/AudioService.h"
#include "overlays/bugreport/BugReportService.h"
#include "overlays/bugreport/ShakeService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/settings/SettingsService.h"
#include "overlays/toast/ToastService.h"
#include "overlays/videosdisplay/VideosDisplayService.h"
#include "overlays/webview/WebViewService.h"
#include "overlays/zoom/ZoomService.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/app/Application.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/PlatformLog.h"
#include "platform/push/NotificationPermission.h"
#include "platform/push/PushMessaging.h"
#include "platform/task/TaskState.h"
#include "profile/NewProfileNetService.h"
#include "profile/NewProfileService.h"
#include "profile/rank/RankService.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/assets/RemoteAssetsService.h"
#include "shell/back/BackService.h"
#include "shell/font/FontDownloadService.h"
#include "shell/font/FontService.h"
#include "shell/injection/ReachablesTextSource.h"
#include "shell/kyc/KYCService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/localization/ParseCustomTagService.h"
#include "shell/navigation/NavigationCheats.h"
#include "shell/navigation/NavigationService.h"
#include "shell/notifications/NotificationsNetService.h"
#include "shell/pause/PauseService.h"
#include "shell/persistance/PersistanceService.h"
#include "shell/resolution/ResolutionService.h"
#include "shop/NewShopService.h"
#include "shop/purchase/MobilePurchaseService.h"
#include "shop/purchase/PurchaseService.h"
#include "shop/purchase/TokenRateNetService.h"
#include "shop/redeem/RedeemCodeService.h"
#include "systems/analytics/AnalyticsSystem.h"
#include "systems/device/ExitSystem.h"
#include "systems/device/FramerateSystem.h"
#include "systems/device/NotificationsSystem.h"
#include "systems/device/PlatformSystem.h"
#include "systems/device/QualitySystem.h"
#include "systems/device/RuntimeParametersSystem.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"
#include "systems/video/compatibility/VideoCompatibilityService.h"
#include "systems/video/keys/VideoAssetsService.h"
#include "systems/video/system/VideosSystem.h"
#include "ui/camera/CameraBindingService.h"
#include "utils/FileUtils.h"
#include "utils/JSON.h"
#include "utils/RecordFile.h"
#include "utils/URLUtils.h"
#include "utils/env/EnvUtils.h"
#include "utils/json/Json.h"
#include "utils/logging/Log.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/MintCardService.h"
#include "wallet/MintNetService.h"
#include "wallet/RestrictionsService.h"
#include "wallet/VmrTokenService.h"

namespace VMR::Core::Injection {

namespace {

using Utils::Logging::Log;

// Joined as text, as a path joins it: a path object would parse the folder again for each record.
std::string RecordPath(const std::string& folder, std::string_view type) {
    // A slash is added only where one is needed: "data" with "GameInfo" gives
    // "data/GameInfo.json", "data/" gives the same, and an empty folder gives the relative
    // "GameInfo.json". The test for empty must stay in front, because back() on an empty string is
    // undefined.
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    path.append(type).append(".json");
    return path;
}

// A record whose reader belongs to a later subsystem: checked to be a JSON object, bound by that
// subsystem with its own type.
bool CheckRecord(const std::string& path) {
    // The parsed object is dropped at once; only whether there was one counts. Nothing of the
    // record is kept in the installer.
    return Utils::RecordFile::ReadObject(path, GlobalInstaller::LOG) != nullptr;
}

// Libraries that name sprites or materials read them from the editor assets.
template <class T, class... A>
bool ReadLibrary(T& library, const std::string& path, const A&... assets) {
    // The asset arguments are a parameter pack, so one template serves loaders that take the path
    // alone and loaders that also take the editor assets. The library is assigned after the test,
    // so a failed load leaves it as it was.
    auto read = T::Load(path, assets...);
    if (!read) return false;
    library = std::move(*read);
    return true;
}

// The same contract as ReadLibrary, for records without a Load of their own: the shared record
// reader parses the file into a T. T is deduced from the field passed in, so the type of the field
// decides how the file is read.
template <class T>
bool ReadTyped(const std::string& path, T& record) {
    auto read = Utils::RecordFile::Read<T>(path, GlobalInstaller::LOG);
    if (!read) return false;
    record = std::move(*read);
    return true;
}

}  // namespace

// All or nothing: each null return also destroys the partly filled installer through its
// unique_ptr, and the caller must test for null before installing bindings. Nearly everything
// comes from the read-only folder; the persistent folder serves the socket secrets and the chain
// configuration.
std::unique_ptr<GlobalInstaller> GlobalInstaller::Load(const std::string& readOnlyDataFolder,
                                                       const std::string& persistentDataFolder) {
    std::unique_ptr<GlobalInstaller> installer(new GlobalInstaller());
    // Asked for ahead of the records and, unlike them, not tested for failure here. The result
    // waits in the installer until InstallBindings hands it to the factory of the catalogs
    // service.
    installer->_catalogs = Services::Catalogs::CatalogsService::Prefetch(readOnlyDataFolder);
    // This has to come before the loop: the libraries that name sprites or materials are given
    // these assets while they are being read.
    auto editorAssets = Services::Addressables::EditorAssets::Load(readOnlyDataFolder);
    if (!editorAssets) return nullptr;
    installer->_editorAssets = std::move(*editorAssets);
    // Refers to the installer's field and not to the local optional, whose content was moved out
    // on the line above.
    const auto& assets = installer->_editorAssets;
    // The table decides which records are read and in what order; the chain below decides how each
    // type is read. A type without a branch falls through to the last else, where it is checked
    // but not stored, so a new slot whose data is needed later must get a branch and a field as
    // well.
    for (const RecordSlot& slot : RECORDS) {
        const std::string path = RecordPath(readOnlyDataFolder, slot.Type);
        // Starts as false and is set by whichever branch runs. The single test after the chain
        // then covers every type, so a new branch only has to set this flag.
        bool loaded = false;
        if (slot.Type == "NetworkConfig") {
            // Read once: text that is no object is refused here, then its own reader checks the six formats.
            const auto record = Utils::RecordFile::ReadObject(path, LOG);
            if (!record) return nullptr;
            // The second of two gates: a file can be a proper JSON object and still be refused
            // here. In that case the field is not assigned and the test after the chain ends the
            // launch.
            auto config = Systems::Network::NetworkConfig::FromRecord(*record, path);
            loaded = config.has_value();
            if (config) installer->_netConfig = std::move(*config);
        } else if (slot.Type == "WebSocketSecrets") {
            // Deployment secrets, never shipped with the client: a missing file only warns.
            installer->_gameWsSecrets = Systems::Network::WebSocket::WebSocketSecrets::Load(
                persistentDataFolder, Utils::Env::EnvUtils::GetEnvName());
            // Set without a test, so this slot cannot stop the launch. The path built above plays
            // no part in this branch: the secrets are looked up in the persistent folder under the
            // name of the environment.
            loaded = true;
        } else if (slot.Type == "AddressablesLibrary") {
            loaded = ReadTyped(path, installer->_addressables);
        } else if (slot.Type == "NavigationSetup") {
            loaded = ReadTyped(path, installer->_navSetup);
        } else if (slot.Type == "ResolutionScriptable") {
            // The steps of ReadLibrary written out: load, note whether there is a value, move it
            // into the field. The duel and glow parameters below follow the same form.
            auto resolutions = Services::Resolution::ResolutionScriptable::Load(path);
            loaded = resolutions.has_value();
            if (resolutions) installer->_resolutions = std::move(*resolutions);
        } else if (slot.Type == "VideosLibrary") {
            loaded = ReadTyped(path, installer->_videos);
        } else if (slot.Type == "DuelParameters") {
            auto duelParams = Services::Duel::DuelParameters::Load(path);
            loaded = duelParams.has_value();
            if (duelParams) installer->_duelParams = std::move(*duelParams);
        } else if (slot.Type == "PlayGlowParameters") {
            auto glow = Scenes::Main::Play::Root::Parameters::PlayGlowParameters::Load(path);
            loaded = glow.has_value();
            if (glow) installer->_glowParams = std::move(*glow);
        } else if (slot.Type == "EnvVariables") {
            loaded = ReadTyped(path, installer->_env);
        } else if (slot.Type == "GameInfo") {
            loaded = ReadTyped(path, installer->_gameInfo);
            // A file that parses is not enough: a name without visible text is refused too. The
            // flag is tested first because after a failed read the field still holds its old
            // value, and judging that would add a second, misleading report.
            if (loaded && Utils::JSON::IsBlank(installer->_gameInfo.GameName)) {
                // The reader found no fault with the file, so the reason must be reported here;
                // otherwise the launch would end without a word about the blank name.
                Utils::RecordFile::ReportInvalid(path, LOG, "GameName is blank");
                loaded = false;
            }
        } else if (slot.Type == "NetCheckParameters") {
            loaded = ReadTyped(path, installer->_netCheckParams);
            // Written as a negated "greater than" so that NaN is refused along with zero and
            // negative limits. 0.5 passes and 0.0 fails; for NaN the comparison is false, so the
            // negation refuses it, whereas a plain "less than or equal to 0" would let it through.
            if (loaded && !(installer->_netCheckParams.TimeLimitSeconds > 0.0)) {
                Utils::RecordFile::ReportInvalid(path, LOG, "TimeLimitSeconds is not above 0");
                loaded = false;
            }
        } else if (slot.Type == "GlobalCardExtrasLibrary") {
            // Whether the editor assets follow the path depends on what the library's Load takes.
            // This one gets them, while ChestExtrasLibrary and RankColorLibrary below are read
            // from the path alone.
            loaded = ReadLibrary(installer->_globalExtras, path, assets);
        } else if (slot.Type == "IconLibrary") {
            loaded = ReadLibrary(installer->_icons, path, assets);
        } else if (slot.Type == "RankIconLibrary") {
            loaded = ReadLibrary(installer->_rankIconLibrary, path, assets);
        } else if (slot.Type == "ChestExtrasLibrary") {
            loaded = ReadLibrary(installer->_chestExtras, path);
        } else if (slot.Type == "BoosterAnimationLibrary") {
            loaded = ReadLibrary(installer->_boosterAnimationLibrary, path);
        } else if (slot.Type == "ChestAnimationLibrary") {
            // Unlike the booster and display animation libraries on either side, this one is also
            // given the editor assets.
            loaded = ReadLibrary(installer->_chestAnimationLibrary, path, assets);
        } else if (slot.Type == "DisplayAnimationLibrary") {
            loaded = ReadLibrary(installer->_displayAnimationLibrary, path);
        } else if (slot.Type == "SeasonExtrasLibrary") {
            loaded = ReadLibrary(installer->_seasonExtrasLibrary, path, assets);
        } else if (slot.Type == "RankBackgroundLibrary") {
            loaded = ReadLibrary(installer->_rankBackgroundLibrary, path, assets);
        } else if (slot.Type == "RankColorLibrary") {
            loaded = ReadLibrary(installer->_rankColorLibrary, path);
        } else if (slot.Type == "MissionExtrasLibrary") {
            loaded = ReadLibrary(installer->_missionExtras, path, assets);
        } else if (slot.Type == "MaterialsExtrasLibrary") {
            // The field has a very general name; InstallBindings binds it as
            // MaterialsExtrasLibrary, and that type is what consumers ask for.
            loaded = ReadLibrary(installer->_lib, path, assets);
        } else if (slot.Type == "PlayBlastsLibrary") {
            loaded = ReadLibrary(installer->_blastsLibrary, path, assets);
        } else if (slot.Type == "DeckExtrasLibrary") {
            loaded = ReadLibrary(installer->_deckLibrary, path, assets);
        } else if (slot.Type == "DeckBoxExtrasLibrary") {
            loaded = ReadLibrary(installer->_deckBoxLibrary, path, assets);
        } else if (slot.Type == "RewardDisplayersLibrary") {
            loaded = ReadLibrary(installer->_rewardDisplayersLibrary, path, assets);
        } else if (slot.Type == "PlaySkinsParameters") {
            // Called parameters, yet read like a library, because its loader needs the editor
            // assets as well. DuelParameters and PlayGlowParameters above get only their path.
            loaded = ReadLibrary(installer->_skinsParams, path, assets);
        } else if (slot.Type == "NewCollectionFiltersScene") {
            // This loader is given the folder instead of the path built for the slot, so the
            // general helpers, which pass a path, do not fit.
            auto filters = Scenes::Main::NewCollection::Filters::NewCollectionFiltersSceneRecord::Load(readOnlyDataFolder);
            loaded = filters.has_value();
            if (filters) installer->_filtersScene = std::move(*filters);
        } else if (slot.Type == "CardExtrasLibrary") {
            loaded = ReadLibrary(installer->_cardExtrasLibrary, path, assets);
        } else {
            // Reached by every type not named above. The check is as strict as the other branches
            // about the outcome: a file that holds no JSON object ends the launch, although
            // nothing from it is stored here.
            loaded = CheckRecord(path);
        }
        // The first failure ends the loop and the slots after it are not tried. Once one broken
        // file is mended, the next start may therefore stop at another one further down the table.
        if (!loaded) return nullptr;
    }
    // Three libraries loaded by name outside the loop, with the same consequence on failure. The
    // conditions are evaluated from left to right and stop at the first failure, so a broken
    // booster library leaves the glow materials and the language flags unread.
    if (!ReadLibrary(installer->_boosterExtras, RecordPath(readOnlyDataFolder, "BoosterExtrasLibrary")) ||
        !ReadLibrary(installer->_glowMaterials, RecordPath(readOnlyDataFolder, "GlowMaterialLibrary"), assets) ||
        !ReadLibrary(installer->_languageFlags, RecordPath(readOnlyDataFolder, "SettingsLanguageFlagsScriptable"), assets))
        return nullptr;
    // The versus overlay reads its six records when it opens; a missing one stops the start here instead.
    if (!Scenes::Transition::Versus::VersusRecords::Load(readOnlyDataFolder)) return nullptr;
    // InstallBindings does not bind these records. The duel root receives the tuning when the
    // scenes are registered, through the installer's DuelTuning().
    auto duelTuning = Scenes::Main::Play::Root::Parameters::PlayTuningRecords::Load(readOnlyDataFolder);
    if (!duelTuning) return nullptr;
    installer->_duelTuning = std::move(*duelTuning);
    // Every web link (portal, identity check, support) is built from these roots.
    if (!Utils::URLUtils::Load(readOnlyDataFolder)) return nullptr;
    // Depends on the environment twice, through its name and through the live flag, and may draw
    // on both folders. No result here is fatal, whereas missing socket secrets are let through
    // above.
    auto chain = Services::Solana::ChainConfig::Load(readOnlyDataFolder, persistentDataFolder, Utils::Env::EnvUtils::GetEnvName(),
                                                    Utils::Env::EnvUtils::IsLive());
    if (!chain) return nullptr;
    installer->_chainConfig = std::move(*chain);
    // Card labels name these pictures inline.
    Services::Cards::CardTextSprites::InstallAsDefault();
    // Reached only when every tested record is in place, so InstallBindings can bind the fields
    // without checking them again. The catalogs and the socket secrets are the exceptions, as
    // neither was tested.
    return installer;
}

// Gives the exception of a task that nobody awaited a place to show up, as an error line in the
// platform log. The handler captures nothing, so it stays valid even after the installer is gone.
void GlobalInstaller::ReportUnobservedFailuresToConsole() {
    Platform::UnobservedTaskFailures::SetHandler([](std::exception_ptr error) {
        Platform::PlatformLog::Error(Platform::UnobservedTaskFailures::Describe(error));
    });
}

// Binds the loaded records first, then a few platform objects, then the services. Among the
// services the position of a line is behaviour, so before moving one, check what it needs from its
// neighbours at start and at disposal. BindInterfacesAndSelfTo also enrols a service for its start
// and dispose roles; plain Bind registers it under its own type, plus any type added with AlsoAs.
// Run it on an installer that Load returned, or the instances bound here are empty.
void GlobalInstaller::InstallBindings(Platform::DiContainer& container) {
    namespace Network = Systems::Network;
    namespace Env = Systems::Env;
    namespace Device = Systems::Device;
    namespace Analytics = Systems::Analytics;
    namespace Navigation = Services::Navigation;
    namespace Pause = Services::Pause;
    // Done before the first binding, so that a task failing in anything created afterwards already
    // has somewhere to report.
    ReportUnobservedFailuresToConsole();

    // Bound as a ready value: whoever resolves it gets what Load read, without another look at the
    // file. The content system's factory further down relies on this binding.
    container.Bind<Network::NetworkConfig>().FromInstance(_netConfig);
    // The sprites and materials the scenes built in code name.
    container.Bind<Services::Addressables::EditorAssets>().FromInstance(_editorAssets);
    // Bound even when the launch found no secrets file, so a consumer cannot conclude from the
    // binding that there are secrets in it.
    container.Bind<Network::WebSocket::WebSocketSecrets>().FromInstance(_gameWsSecrets);
    container.Bind<Services::Addressables::AddressablesLibrary>().FromInstance(_addressables);
    // The first service bound, so the first initialised.
    container.BindInterfacesAndSelfTo<Network::NetworkSystem>().AsSingle();

    // The records from here to the chain configuration are finished values bound under their own
    // types. They have no part in initialisation, so their order among themselves is free, unlike
    // that of the services below.
    container.Bind<Navigation::NavigationSetup>().FromInstance(_navSetup);
    container.Bind<Services::Resolution::ResolutionScriptable>().FromInstance(_resolutions);
    container.Bind<Env::EnvVariables>().FromInstance(_env);
    container.Bind<Services::Addressables::GlobalCardExtrasLibrary>().FromInstance(_globalExtras);
    container.Bind<Utils::GameInfo>().FromInstance(_gameInfo);
    container.Bind<Services::Video::VideosLibrary>().FromInstance(_videos);
    container.Bind<Systems::Video::Files::VideoMaterialsLibrary>().FromInstance(_videosMaterials);
    container.Bind<Services::Addressables::IconLibrary>().FromInstance(_icons);
    container.Bind<Services::Rank::RankIconLibrary>().FromInstance(_rankIconLibrary);
    container.Bind<Services::Addressables::ChestExtrasLibrary>().FromInstance(_chestExtras);
    container.Bind<Scenes::Transition::BoosterAnimation::Asset::BoosterAnimationLibrary>().FromInstance(_boosterAnimationLibrary);
    container.Bind<Scenes::Transition::BoosterAnimation::Asset::ChestAnimationLibrary>().FromInstance(_chestAnimationLibrary);
    container.Bind<Scenes::Transition::DisplayAnimation::Asset::DisplayAnimationLibrary>().FromInstance(_displayAnimationLibrary);
    container.Bind<Services::Addressables::SeasonExtrasLibrary>().FromInstance(_seasonExtrasLibrary);
    container.Bind<Scenes::Main::Leaderboard::Logic::RankBackgroundLibrary>().FromInstance(_rankBackgroundLibrary);
    container.Bind<Scenes::Main::Leaderboard::Logic::RankColorLibrary>().FromInstance(_rankColorLibrary);
    container.Bind<Services::Addressables::MissionExtrasLibrary>().FromInstance(_missionExtras);
    container.Bind<Services::Addressables::MaterialsExtrasLibrary>().FromInstance(_lib);
    // The settings scene's installer binds it again, with the materials, for its own container.
    container.Bind<Scenes::Transition::Settings::SettingsLanguageFlagsScriptable>().FromInstance(_languageFlags);
    container.Bind<Scenes::Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary>().FromInstance(_blastsLibrary);
    container.Bind<Services::Addressables::DeckExtrasLibrary>().FromInstance(_deckLibrary);
    // Also read outside duels: the settings preview the glow colours.
    container.Bind<Scenes::Main::Play::Root::Parameters::PlayGlowParameters>().FromInstance(_glowParams);
    container.Bind<Services::Addressables::DeckBoxExtrasLibrary>().FromInstance(_deckBoxLibrary);
    container.Bind<Services::Cards::RewardDisplayersLibrary>().FromInstance(_rewardDisplayersLibrary);
    container.Bind<Services::Addressables::CardExtrasLibrary>().FromInstance(_cardExtrasLibrary);
    // The duel and the reward screens both read the skins.
    container.Bind<Scenes::Main::Play::Root::Parameters::Skins::PlaySkinsParameters>().FromInstance(_skinsParams);
    container.Bind<Services::Duel::DuelParameters>().FromInstance(_duelParams);
    container.Bind<Scenes::Main::Auth::Logic::NetCheckParameters>().FromInstance(_netCheckParams);
    container.Bind<Scenes::Main::NewCollection::Filters::NewCollectionFiltersSceneRecord>().FromInstance(_filtersScene);
    container.Bind<Services::Solana::ChainConfig>().FromInstance(_chainConfig);

    // Platform objects the systems are built on: no roles of their own.
    container.Bind<Systems::Persistance::CredentialStore>().AsSingle();
    container.Bind<Platform::AnalyticsService>().AsSingle();
    container.Bind<Platform::PushMessaging>().AsSingle();
    container.Bind<Platform::NotificationPermission>().AsSingle();
    // Needs a factory because its options are known only at run time: the content address from the
    // current network configuration and the persistent data folder. The configuration is resolved
    // when the factory runs, not while the bindings are being made, so its binding must exist by
    // then.
    container.Bind<Platform::ContentSystem>().FromMethod([](Platform::DiContainer& resolver) {
        const auto& urls = resolver.Resolve<Network::NetworkConfig>().Current();
        return std::make_unique<Platform::ContentSystem>(
            Platform::ContentSystem::Options{urls.Content, Platform::Application::PersistentDataPath()});
    });
    // Code that asks for the abstract text source gets the one backed by the reachables and need
    // not name that class. Replacing the source of texts means changing this line.
    container.Bind<Services::Localization::LocalizationTextSource>().To<ReachablesTextSource>();

    // The services, in initialisation order.
    container.BindInterfacesAndSelfTo<Systems::Persistance::PersistanceSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<Device::RuntimeParametersSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<Device::PlatformSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<Device::FramerateSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<Device::QualitySystem>().AsSingle();
    container.BindInterfacesAndSelfTo<Systems::Video::VideosSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<Analytics::AnalyticsSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<Device::NotificationsSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Purchase::PurchaseService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Purchase::MobilePurchaseService>().AsSingle();
    // One object under several types: AlsoAs adds further types to the same single instance, so
    // the duel code and the reconnection code work on the same status. Binding an interface
    // separately to this class could give it a second object with a state of its own.
    container.BindInterfacesAndSelfTo<Services::Duel::DuelStatusService>().AsSingle().AlsoAs<Services::Duel::IDuelStatus>().AlsoAs<Services::Reconnection::IDuelReset>();
    // One of the extra types is another LobbyService, from the matchmaking namespace. The two
    // share a name but are different types, and both lead to this one object, as do the interfaces
    // for reconnection and for the duel.
    container.BindInterfacesAndSelfTo<Scenes::Transition::Lobby::LobbyService>().AsSingle().AlsoAs<Services::Matchmaking::LobbyService>().AlsoAs<Services::Reconnection::ILobbyPresence>().AlsoAs<Services::Duel::ILobbyHandOver>();
    container.BindInterfacesAndSelfTo<Services::Network::NetworkStatusService>().AsSingle().AlsoAs<Services::Network::IConnectionStatus>();
    container.BindInterfacesAndSelfTo<Services::Network::WebSocketService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::SystemInfo::SystemInfoService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Resolution::ResolutionService>().AsSingle();
    // Before the settings facade, which follows the signed-in account from its start.
    container.BindInterfacesAndSelfTo<Services::User::UserService>().AsSingle().AlsoAs<Services::User::ISignedInAccount>().AlsoAs<Services::User::ICurrentUser>();
    // Not to be confused with PersistanceSystem, which leads the list of services. This one starts
    // much later, once the user service has been initialised.
    container.BindInterfacesAndSelfTo<Services::Persistance::PersistanceService>().AsSingle();
    container.BindInterfacesAndSelfTo<Navigation::NavigationService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Cards::NetCardService>().AsSingle();
    container.BindInterfacesAndSelfTo<Systems::Video::VideoCompatibilityService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Localization::ParseCustomTagService>().AsSingle();
    // Plain Bind in the midst of the ordered services: it is not enrolled for initialisation, so
    // its place in the list has no effect on the start.
    container.Bind<Services::Video::VideoAssetsService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Cards::DisplayCardsService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Font::FontService>().AsSingle();
    container.BindInterfacesAndSelfTo<Scenes::Main::Loot::Service::ChestExtrasService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Cards::LockCardService>().AsSingle();
    // As itself: the shop calls it; it has no role of its own.
    container.Bind<Services::Redeem::RedeemCodeService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::KYC::KYCService>().AsSingle();
    container.BindInterfacesAndSelfTo<Scenes::Transition::InfoReward::UI::InfoRewardService>().AsSingle();
    container.BindInterfacesAndSelfTo<Scenes::Transition::VideosDisplay::VideosDisplayService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::WebView::WebViewService>().AsSingle().AlsoAs<Services::Prompt::IWebPageOpener>();
    // The one binding here marked NonLazy, which asks for the object to be created with the
    // container even if nothing injects it. Without the mark, its creation would rest on its roles
    // and its consumers alone.
    container.BindInterfacesAndSelfTo<Scenes::Main::Auth::Service::MaintenanceNetService>().AsSingle().NonLazy();
    // As itself only: the card pages read the token's rates through it, nothing more.
    container.Bind<Scenes::Main::NewShop::Services::Network::TokenRateNetService>().AsSingle();
    // No role: created on first use. The portal links, the log-out shortcut and the account settings know it by its interfaces.
    container.Bind<Scenes::Main::Auth::Service::AuthNetServiceV2>().AsSingle().AlsoAs<Services::Network::Auth::AuthNetServiceV2>().AlsoAs<Services::Network::Auth::ISignOut>().AlsoAs<Services::Network::Auth::ILoginCodeSource>();
    container.BindInterfacesAndSelfTo<Services::Network::Craft::InventoryNetService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Time::TimeService>().AsSingle().AlsoAs<Services::Time::IServerClock>();
    container.BindInterfacesAndSelfTo<Services::Font::FontDownloadService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Blockchain::MintCardService>().AsSingle();
    // As itself only: the hand-over into the collection, read by the collection's navigation and deck list.
    container.Bind<Scenes::Main::NewCollection::NewCollectionDeckBundleService>().AsSingle();
    container.Bind<Services::Cards::FoilService>().AsSingle();
    container.BindInterfacesAndSelfTo<Navigation::Back::BackService>().AsSingle();
    container.Bind<Services::Cards::DisplayDecksService>().AsSingle();
    container.Bind<Services::Cards::RewardDisplayService>().AsSingle();
    container.BindInterfacesAndSelfTo<Scenes::Transition::CollectionProgress::CollectionProgressService>().AsSingle();
    container.BindInterfacesAndSelfTo<Pause::PauseService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Cards::DeckNetService>().AsSingle();
    container.Bind<Services::Cards::DeckExtrasService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Addressables::SeasonExtrasService>().AsSingle();
    container.BindInterfacesAndSelfTo<Scenes::Transition::Zoom::ZoomService>().AsSingle();
    // No role: created when a caller first opens the profile.
    container.Bind<Scenes::Transition::Profile::Service::NewProfileService>().AsSingle();
    container.Bind<Services::User::UserNetService>().AsSingle().AlsoAs<Services::User::IAccountLanguage>();
    container.BindInterfacesAndSelfTo<Services::Rank::RankService>().AsSingle().AlsoAs<Scenes::Transition::NewReward::Logic::IRankIcons>();
    // As itself only: the screens that hold it never get its Initialize or Dispose called.
    container.Bind<Services::Blockchain::RestrictionsService>().AsSingle();
    // As itself only: it records the request and adds the scene, nothing more.
    container.Bind<Services::Settings::SettingsService>().AsSingle();
    container.BindInterfacesAndSelfTo<Scenes::Transition::BugReport::ShakeService>().AsSingle();
    container.BindInterfacesAndSelfTo<Scenes::Transition::BugReport::BugReportService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Vip::VipService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Blockchain::VmrTokenService>().AsSingle().AlsoAs<Services::Layout::ITokenBalance>();
    container.BindInterfacesAndSelfTo<Services::Craft::CraftService>().AsSingle();
    // The lambda holds its own copy of the prefetched value instead of a pointer to the installer,
    // so it does not matter whether the installer is still alive when the service is created. A
    // factory is needed because that value is a constructor argument which the container has no
    // binding for.
    container.BindInterfacesAndSelfTo<Services::Catalogs::CatalogsService>().FromMethod(
        [catalogs = _catalogs](Platform::DiContainer&) { return std::make_unique<Services::Catalogs::CatalogsService>(catalogs); });
    container.BindInterfacesAndSelfTo<Scenes::Transition::NewReward::Service::NewRewardService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Shop::NewShopService>().AsSingle().AlsoAs<Services::Layout::IShopOpener>();
    container.BindInterfacesAndSelfTo<Scenes::Main::Mission::Service::NewMissionService>().AsSingle();
    // With the web view service above, this supplies the interfaces of the Prompt namespace, so
    // code that prompts the player can do without both concrete classes.
    container.BindInterfacesAndSelfTo<Scenes::Context::Popup::PopupService>().AsSingle().AlsoAs<Services::Prompt::IPopupPresenter>();
    container.BindInterfacesAndSelfTo<Services::Promo::PromoService>().AsSingle();
    container.Bind<Services::Event::HappeningEventService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Claimable::ClaimableService>().AsSingle().AlsoAs<Services::Layout::IFreeClaims>();
    // The token, shop and claimable services above each carry an interface from the Layout
    // namespace. All three are bound earlier, so they have been initialised by the time this
    // service starts; keep them ahead of it.
    container.BindInterfacesAndSelfTo<Services::Layout::LayoutService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Camera::CameraBindingService>().AsSingle();
    container.BindInterfacesAndSelfTo<Scenes::Transition::BoosterAnimation::Logic::BoosterAnimationService>().AsSingle();
    // Created at start for its dispose role, which ends a wait still running when the application goes.
    container.BindInterfacesAndSelfTo<Scenes::Transition::DisplayAnimation::Service::OpeningAnimationService>().AsSingle();
    // As itself only: created when first needed; only a developer tool opens its overlay.
    container.Bind<Scenes::Transition::AwakeningAnimations::AwakeningAnimationService>().AsSingle();
    container.BindInterfacesAndSelfTo<Scenes::Context::Toast::ToastService>().AsSingle();
    // As itself only: no role of its own is ever called.
    container.Bind<Scenes::Transition::Loading::LoadingService>().AsSingle();
    // The extra type comes from the duel namespace, so duel code can reach the deck choice without
    // naming a matchmaking class.
    container.BindInterfacesAndSelfTo<Services::Matchmaking::DeckSelectionService>().AsSingle().AlsoAs<Services::Duel::IDuelDeckPicker>();
    container.BindInterfacesAndSelfTo<Scenes::Transition::Success::Logic::SuccessService>().AsSingle();
    // As itself only: it stores the clicked card and adds or removes its scene.
    container.Bind<Scenes::Transition::CardSingleOverview::CardSingleOverviewService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::RemoteAssets::RemoteAssetsService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Addressables::AddressablesService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Addressables::GlobalCardExtrasService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Cards::LoadingCardsService>().AsSingle();
    container.Bind<Services::Addressables::AccountAssetsService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Localization::LocalizationService>().AsSingle();
    container.BindInterfacesAndSelfTo<Systems::Reachables::Logic::ReachablesSystem>().AsSingle();
    // The net services from here to SuccessNetService use plain Bind: they have no start or
    // dispose role, and their order among themselves is free. One that gains such a role must
    // change to BindInterfacesAndSelfTo, and its place in the list then matters.
    container.Bind<Scenes::Transition::Profile::Service::NewProfileNetService>().AsSingle();
    container.Bind<Scenes::Main::Mission::Service::MissionsNetService>().AsSingle();
    container.Bind<Services::Blockchain::BlockchainNetService>().AsSingle();
    container.Bind<Scenes::Transition::Profile::Service::PerksNetService>().AsSingle();
    container.Bind<Services::Event::EventNetService>().AsSingle();
    container.Bind<Services::Notifications::NotificationsNetService>().AsSingle();
    container.Bind<Scenes::Transition::Lobby::LobbyNetService>().AsSingle().AlsoAs<Services::Duel::ILobbyServer>();
    container.Bind<Services::Cards::CollectionNetService>().AsSingle();
    container.Bind<Services::Blockchain::MintNetService>().AsSingle();
    container.Bind<Scenes::Transition::Inbox::Services::AcknowledgeNetService>().AsSingle();
    container.Bind<Scenes::Transition::Success::Logic::SuccessNetService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Audio::AudioService>().AsSingle();
    // Navigation keys for development runs only.
    if (Platform::Application::IsEditor()) container.BindInterfacesAndSelfTo<Navigation::NavigationCheats>().AsSingle();
    // The four duel mappers stand ahead of the facade, so whatever they do at start is finished
    // before the facade begins to listen to the game socket.
    container.BindInterfacesAndSelfTo<Services::Duel::Mappers::DuelSupplementMapper>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Duel::Mappers::DuelLobbyMapper>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Duel::Mappers::DuelStepMapper>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Duel::Mappers::DuelActionMapper>().AsSingle();
    // After the socket channels: it listens to the game socket from its start.
    container.BindInterfacesAndSelfTo<Services::Duel::DuelFacade>().AsSingle();
    // With the switch off, this method binds neither the bootstrap service nor IGameResumption.
    // The reconnection service below is bound in both cases, so with the switch off the container
    // needs IGameResumption from elsewhere if anything resolves it.
    if (BindsDuelBootstrap) container.BindInterfacesAndSelfTo<Services::Duel::DuelBootstrapService>().AsSingle().AlsoAs<Services::Reconnection::IGameResumption>();
    // Although it has no start role, it is shared: reconnection and the duel see the same queue
    // object through their own interfaces, so both agree on whether the player is queued.
    container.Bind<Services::Matchmaking::QueueService>().AsSingle().AlsoAs<Services::Reconnection::IQueuePresence>().AlsoAs<Services::Duel::IDuelQueue>();
    container.Bind<Services::Duel::DuelNetService>().AsSingle();
    // Last of the account and duel services: it watches the sockets and drives the duel bootstrap.
    container.BindInterfacesAndSelfTo<Services::Reconnection::ReconnectionService>().AsSingle();
    // Bound last so that it is disposed first: from then on scene code knows the application is ending.
    container.BindInterfacesAndSelfTo<Device::ExitSystem>().AsSingle();
}

}  // namespace VMR::Core::Injection

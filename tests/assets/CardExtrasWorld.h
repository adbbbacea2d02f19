#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/AddressablesLibrary.h"
#include "assets/AddressablesService.h"
#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/CardExtrasLibrary.h"
#include "assets/libraries/EditorAssets.h"
#include "assets/libraries/GlobalCardExtrasLibrary.h"
#include "assets/libraries/IconLibrary.h"
#include "net/NetworkSystem.h"
#include "net/SystemInfoService.h"
#include "platform/content/ContentSystem.h"
#include "platform/loop/TestLoop.h"
#include "platform/secrets/SecretBackends.h"
#include "shell/NavigationWorld.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/assets/RemoteAssetsService.h"
#include "shell/injection/ReachablesTextSource.h"
#include "shell/localization/LocalizationService.h"
#include "shell/localization/ParseCustomTagService.h"
#include "shell/persistance/PersistanceService.h"
#include "standin/Standin.h"
#include "support/TestPaths.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"
#include "systems/reachables/logic/ReachablesSystem.h"
#include "systems/video/compatibility/VideoCompatibilityService.h"
#include "utils/RecordFile.h"

namespace VMR::Tests {

class ReadySystemInfo final : public Core::Services::SystemInfo::SystemInfoService {
public:
    // Never initialised: the network system is not asked.
    explicit ReadySystemInfo(Core::Systems::Network::NetworkSystem& net) : SystemInfoService(net) {}
    bool IsReady() const override { return true; }
    const Core::Services::SystemInfo::SystemInfos* GetSystemInfos() const override { return &Infos; }
    Core::Services::SystemInfo::SystemInfos Infos;
};

// The application container of the content, the media cache and the card extras, with the shipped
// libraries, against the stand-in (or any content server given by its catalogue address).
struct CardExtrasWorld {
    static inline const std::string DATA = ::VMR::Tests::SourceDir() + "/data";
    // The empty scenes of the shell; a world that builds the real home screen leaves it out.
    static inline std::vector<std::string> ShellScenes = {"InitScene", "DashboardV2Scene"};

    CardExtrasWorld(Platform::TestLoop& loop, Standin::Standin& standin, const std::filesystem::path& data, std::string contentUrl = {})
        : Credentials("dev1", [data] { return Platform::SecretBackends::OpenAsync(data, Platform::SecretBackends::Probe::FileOnly); }),
          Store(Credentials, (data / "data").string(), "dev1"),
          Content(Platform::ContentSystem::Options{contentUrl.empty() ? standin.ContentUrl() : contentUrl, (data / "persistent").string()}),
          Shell(loop, ShellScenes) {
        using namespace Core::Services::Addressables;
        Config.ReachablesFormat = standin.ReachablesUrl();
        Labels = Core::Utils::RecordFile::Read<AddressablesLibrary>(DATA + "/AddressablesLibrary.json", "test").value_or(AddressablesLibrary{});
        auto assets = EditorAssets::Load(DATA);
        EXPECT_TRUE(assets.has_value());
        if (assets) {
            CardExtras = CardExtrasLibrary::Load(DATA + "/CardExtrasLibrary.json", *assets).value_or(CardExtrasLibrary{});
            GlobalExtras = GlobalCardExtrasLibrary::Load(DATA + "/GlobalCardExtrasLibrary.json", *assets).value_or(GlobalCardExtrasLibrary{});
            Icons = IconLibrary::Load(DATA + "/IconLibrary.json", *assets).value_or(IconLibrary{});
        }
        auto read = Store.ReadDeviceSettingsAsync();
        EXPECT_TRUE(loop.RunUntil([&] { return read.IsCompleted(); }, 100));

        auto& container = Shell.Container;
        container.Bind<Core::Systems::Network::NetworkConfig>().FromInstance(Config);
        container.Bind<Core::Systems::Video::VideoCompatibilityService>().FromInstance(Compatibility);
        container.Bind<Core::Systems::Persistance::CredentialStore>().FromInstance(Credentials);
        container.Bind<Core::Systems::Persistance::PersistanceSystem>().FromInstance(Store);
        container.Bind<CardExtrasLibrary>().FromInstance(CardExtras);
        container.Bind<GlobalCardExtrasLibrary>().FromInstance(GlobalExtras);
        container.Bind<IconLibrary>().FromInstance(Icons);
        container.BindInterfacesAndSelfTo<Core::Services::Persistance::PersistanceService>();
        container.Bind<Core::Services::Localization::LocalizationTextSource>().To<Core::Injection::ReachablesTextSource>();
        container.BindInterfacesAndSelfTo<Core::Services::Localization::ParseCustomTagService>();
        container.BindInterfacesAndSelfTo<Core::Systems::Reachables::Logic::ReachablesSystem>();
        container.Bind<Platform::ContentSystem>().FromInstance(Content);
        container.Bind<AddressablesLibrary>().FromInstance(Labels);
        container.Bind<Core::Services::SystemInfo::SystemInfoService>().FromInstance(Info);
        container.BindInterfacesAndSelfTo<Core::Services::RemoteAssets::RemoteAssetsService>();
        container.BindInterfacesAndSelfTo<AddressablesService>();
        container.BindInterfacesAndSelfTo<GlobalCardExtrasService>();
        container.BindInterfacesAndSelfTo<Core::Services::Localization::LocalizationService>();
        container.Bind<AccountAssetsService>();
    }
    ~CardExtrasWorld() { Shell.Container.Dispose(); }

    Core::Services::Addressables::AddressablesService& Addressables() {
        return Shell.Container.Resolve<Core::Services::Addressables::AddressablesService>();
    }
    Core::Services::Addressables::GlobalCardExtrasService& Extras() {
        return Shell.Container.Resolve<Core::Services::Addressables::GlobalCardExtrasService>();
    }
    Core::Systems::Reachables::Logic::ReachablesSystem& Reachables() {
        return Shell.Container.Resolve<Core::Systems::Reachables::Logic::ReachablesSystem>();
    }
    // The content labels of a language downloaded, as the sign-in does; the media cache is left alone.
    bool DownloadContent(Platform::TestLoop& loop, DTO::TcgCommon::LanguageCode language = DTO::TcgCommon::LanguageCode::EN_EN) {
        auto prepare = Addressables().PrepareAsync(language);
        if (!loop.RunUntil([&] { return prepare.IsCompleted(); }, 3000)) return false;
        auto download = Addressables().DownloadAsync(language);
        return loop.RunUntil([&] { return download.IsCompleted(); }, 6000) && download.Result();
    }

    Core::Systems::Network::NetworkConfig Config;
    Core::Systems::Video::VideoCompatibilityService Compatibility;
    Core::Systems::Persistance::CredentialStore Credentials;
    Core::Systems::Persistance::PersistanceSystem Store;
    Platform::ContentSystem Content;
    Core::Services::Addressables::AddressablesLibrary Labels;
    Core::Services::Addressables::CardExtrasLibrary CardExtras;
    Core::Services::Addressables::GlobalCardExtrasLibrary GlobalExtras;
    Core::Services::Addressables::IconLibrary Icons;
    Core::Systems::Network::NetworkSystem Net{Config, Store};
    ReadySystemInfo Info{Net};
    // Last, so that its services go before what they hold.
    NavigationWorld Shell;
};

}  // namespace VMR::Tests

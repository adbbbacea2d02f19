#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/CardExtrasWorld.h"
#include "assets/libraries/EditorAssets.h"
#include "assets/libraries/MaterialsExtrasLibrary.h"
#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/CardViewSettings.h"
#include "contracts/LogCapture.h"
#include "duel/client/DuelParameters.h"
#include "duel/client/DuelStatusService.h"
#include "platform/app/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/RectTransform.h"
#include "support/TempDirectory.h"
#include "systems/device/QualitySystem.h"
#include "systems/video/keys/VideosLibrary.h"
#include "systems/video/reader/VideoMaterialsLibrary.h"
#include "systems/video/system/VideosSystem.h"
#include "utils/RecordFile.h"
#include "support/TestPaths.h"

namespace VMR::Tests {

// A duel that is running or not, as the test says.
class SwitchedDuelStatus final : public Core::Services::Duel::DuelStatusService {
public:
    SwitchedDuelStatus() : DuelStatusService(Parameters) {}
    bool IsDuelInitialized() const override { return InDuel; }
    static inline const Core::Services::Duel::DuelParameters Parameters{};
    bool InDuel = false;
};

// The card painter on the stand-in's content: card extras preloaded, the shipped materials, card display
// data and view settings, the real video system on the media cache. Ready() once the extras are.
struct DisplayWorld {
    static inline const std::string DATA = ::VMR::Tests::SourceDir() + "/data";

    explicit DisplayWorld(Platform::TestLoop& loop) : Loop(loop) {
        std::string error;
        EXPECT_TRUE(Standin.Start(error)) << error;
        Platform::Application::SetReadOnlyDataPath(DATA);
        // The media cache keeps its files there: never in the shipped folder.
        Platform::Application::SetPersistentDataPath((Temp.Path() / "persistent").string());
        Extras = std::make_unique<CardExtrasWorld>(loop, Standin, Temp.Path() / "world");
        auto assets = Core::Services::Addressables::EditorAssets::Load(DATA);
        EXPECT_TRUE(assets.has_value());
        if (assets) {
            Materials = Core::Services::Addressables::MaterialsExtrasLibrary::Load(DATA + "/MaterialsExtrasLibrary.json", *assets)
                            .value_or(Core::Services::Addressables::MaterialsExtrasLibrary{});
            Settings = Core::Services::Cards::CardViewSettings::Load(DATA + "/CardViewSettings.json", *assets)
                           .value_or(Core::Services::Cards::CardViewSettings{});
        }
        VideoKeys = Core::Utils::RecordFile::Read<Core::Services::Video::VideosLibrary>(DATA + "/VideosLibrary.json", "test")
                        .value_or(Core::Services::Video::VideosLibrary{});
        // The shell binds a video system double: the painter gets a real one on the media cache instead.
        Extras->Shell.Start("InitScene");
        auto& container = Extras->Shell.Container;
        Quality = std::make_unique<Core::Systems::Device::QualitySystem>(Extras->Store);
        Quality->Initialize();
        VideoSystem = std::make_unique<Core::Systems::Video::VideosSystem>(
            Platform::Lazy<Core::Systems::Reachables::Logic::ReachablesSystem>(container),
            container.Resolve<Core::Systems::Video::Files::VideoMaterialsLibrary>());
        VideoSystem->Initialize();
        Painter = std::make_unique<Core::Services::Cards::DisplayCardsService>(
            Duel, Extras->Extras(), container.Resolve<Core::Services::Addressables::AccountAssetsService>(), Materials, *VideoSystem, *Quality,
            VideoKeys);
        Painter->Initialize();
    }
    ~DisplayWorld() {
        if (Painter) Painter->Dispose();
        Painter.reset();
        VideoSystem.reset();
        if (Quality) Quality->Dispose();
        Quality.reset();
        Extras.reset();
        Standin.Stop();
        Platform::Application::Reset();
    }

    Core::Services::Cards::DisplayCardsService& Display() { return *Painter; }
    Core::Systems::Video::VideosSystem& Videos() { return *VideoSystem; }

    // Content downloaded, the media cache's time limit passed, the extras preloaded, the display data read.
    bool Ready() {
        if (!Extras->DownloadContent(Loop)) return false;
        Loop.StepSeconds(Extras->GlobalExtras.MediaCacheWaitSeconds() + 0.5);
        return Loop.RunUntil([&] { return Extras->Extras().IsReady(); }, 4000);
    }
    // The media cache prepared against the stand-in's media server: card videos then load on demand.
    bool PrepareMedia() {
        auto prepare = Extras->Reachables().PrepareAsync({});
        return Loop.RunUntil([&] { return prepare.IsCompleted(); }, 3000) && prepare.IsSucceeded() && prepare.Result() >= 0.0f;
    }
    // A canvas-less root for the views under test.
    Platform::RectTransform& Root() {
        if (!_root) _root = &Platform::RectTransform::Create("Root");
        return *_root;
    }
    template <class T>
    bool Finish(const Platform::Task<T>& task, int frames = 600) {
        return Loop.RunUntil([&] { return task.IsCompleted(); }, frames);
    }
    std::vector<std::string> Lines(Platform::LogLevel level) const { return Log.LinesAt(level); }

    Platform::TestLoop& Loop;
    LogCapture Log;
    TempDirectory Temp;
    Standin::Standin Standin{Loop.Io(), Standin::Standin::Options{}};
    Core::Services::Addressables::MaterialsExtrasLibrary Materials;
    Core::Services::Cards::CardViewSettings Settings;
    Core::Services::Video::VideosLibrary VideoKeys;
    SwitchedDuelStatus Duel;
    std::unique_ptr<CardExtrasWorld> Extras;
    std::unique_ptr<Core::Systems::Device::QualitySystem> Quality;
    std::unique_ptr<Core::Systems::Video::VideosSystem> VideoSystem;
    std::unique_ptr<Core::Services::Cards::DisplayCardsService> Painter;

private:
    Platform::RectTransform* _root = nullptr;
};

// A card as the converter would make it.
inline std::shared_ptr<Core::Services::Cards::CardModel> MakeCard(std::string ian, std::string name = "Amber Warden") {
    auto card = std::make_shared<Core::Services::Cards::CardModel>();
    card->IAN = std::move(ian);
    card->Name = std::move(name);
    card->Element = DTO::TcgCommon::CardElement::FIRE;
    card->Grade = DTO::TcgCommon::CardGrade::S;
    card->Rarity = DTO::TcgCommon::CardRarity::RARE;
    card->Faction = DTO::TcgCommon::CardFaction::SOLVANE;
    card->CurrentPower = 7;
    card->Artist = "Ilse Varn";
    card->Season = 1;
    card->Set = 1;
    card->SeasonName = "Solvane I";
    card->Copyright = "2024";
    return card;
}

}  // namespace VMR::Tests

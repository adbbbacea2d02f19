#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/CardExtrasLibrary.h"
#include "assets/libraries/EditorAssets.h"
#include "assets/libraries/GlobalCardExtrasLibrary.h"
#include "assets/libraries/IconLibrary.h"
#include "cards/skins/PlaySkinsParameters.h"
#include "duel/board/BoardWorld.h"
#include "duel/hud/ui/PlayUiScene.h"
#include "duel/hud/ui/PlayUiSceneRecord.h"
#include "overlays/settings/SettingsService.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/back/BackService.h"
#include "systems/reachables/logic/ReachablesSystem.h"
#include "systems/video/compatibility/VideoCompatibilityService.h"

namespace VMR::Tests::DuelTesting {

// Counts the openings of the settings, and whether the duel's menu was still open at each.
class RecordingSettings final : public Core::Services::Settings::SettingsService {
public:
    void Open() override {
        ++Opens;
        if (IsMenuOpen) OpenedOverMenu += IsMenuOpen() ? 1 : 0;
    }
    int Opens = 0;
    int OpenedOverMenu = 0;
    std::function<bool()> IsMenuOpen;
};


// The records the bars read; held by a first base, so they outlive the shut-down of the world, whose
// skin loads may still resume on the way out.
struct HudBarRecords {
    std::optional<Core::Scenes::Main::Play::Root::Parameters::Skins::PlaySkinsParameters> Skins;
    std::optional<Core::Services::Addressables::CardExtrasLibrary> CardExtras;
    std::optional<Core::Services::Addressables::GlobalCardExtrasLibrary> GlobalExtras;
    std::optional<Core::Services::Addressables::IconLibrary> Icons;
};

// Binds the cosmetics and card extras the bars read, as the application binds them, from the shipped
// records and sprite sheet; a record that does not load leaves its service empty.
inline void BindHudBarServices(Platform::DiContainer& c, HudBarRecords& records,
                               const std::optional<Core::Services::Addressables::EditorAssets>& sheet,
                               bool preloadCardSprites = false, bool bindAccountAssets = true) {
    using namespace Core::Services::Addressables;
    if (sheet) {
        records.CardExtras = CardExtrasLibrary::Load(SourceDir() + "/data/CardExtrasLibrary.json", *sheet);
        records.GlobalExtras = GlobalCardExtrasLibrary::Load(SourceDir() + "/data/GlobalCardExtrasLibrary.json", *sheet);
        records.Icons = IconLibrary::Load(SourceDir() + "/data/IconLibrary.json", *sheet);
        records.Skins = Core::Scenes::Main::Play::Root::Parameters::Skins::PlaySkinsParameters::Load(SourceDir() + "/data/PlaySkinsParameters.json", *sheet);
    }
    EXPECT_TRUE(records.Skins);
    if (!records.Skins) records.Skins.emplace();
    if (!records.CardExtras) records.CardExtras.emplace();
    if (!records.GlobalExtras) records.GlobalExtras.emplace();
    if (!records.Icons) records.Icons.emplace();
    c.Bind<Core::Scenes::Main::Play::Root::Parameters::Skins::PlaySkinsParameters>().FromInstance(*records.Skins);
    c.Bind<CardExtrasLibrary>().FromInstance(*records.CardExtras);
    c.Bind<GlobalCardExtrasLibrary>().FromInstance(*records.GlobalExtras);
    c.Bind<IconLibrary>().FromInstance(*records.Icons);
    c.Bind<Core::Systems::Video::VideoCompatibilityService>().AsSingle();
    c.Bind<Core::Systems::Reachables::Logic::ReachablesSystem>().AsSingle();
    if (preloadCardSprites)
        c.BindInterfacesAndSelfTo<GlobalCardExtrasService>().AsSingle();
    else
        c.Bind<GlobalCardExtrasService>().AsSingle();
    if (bindAccountAssets) c.Bind<AccountAssetsService>().AsSingle();
}

// The duel root with the real helpers, world and HUD sub-scenes over the stand-in, the HUD's texts in
// English (the stand-in's, which the board world also copies), and the HUD read through its canvases.

class HudSceneWorld : protected HudBarRecords, public BoardTesting::BoardWorld {
protected:
    static constexpr const char* TEXTS = R"({
        "play/hud/card-remaining-deck": "{0} card left in your deck",
        "play/hud/cards-remaining-deck": "{0} cards left in your deck",
        "play/hud/cards-in-hand": "Your hand is full: {0} cards",
        "play/toast/overflow": "Your hand was full: a card was lost",
        "play/toast/not-enough-power": "Not enough power to play this",
        "play/toast/slot-occupied": "This cell is already taken",
        "play/toast/empty-deck": "Your deck is empty",
        "play/game-ended-during-disconnect": "The game ended",
        "play/swap-turn-banner/your-turn": "Your turn",
        "play/swap-turn-banner/opponent-turn": "Opponent's turn",
        "play/swap-turn-banner/turn-number": "Turn {0}"
    })";

    explicit HudSceneWorld(bool realRecovery = false) : HudSceneWorld(realRecovery, TEXTS) {}
    // The common texts as given, in place of the HUD's own; over the stand-in's content or not; a world that
    // serves its own cosmetics binds the account assets itself.
    HudSceneWorld(bool realRecovery, const std::string& texts, bool standinContent = false, bool bindAccountAssets = true)
        : BoardWorld(texts, realRecovery, standinContent) {
        Record = Core::Scenes::Main::Play::Branches::UI::PlayUiSceneRecord::Load(SourceDir() + "/data");
        EXPECT_TRUE(Record);
        if (Record) Core::Scenes::Main::Play::Branches::UI::PlayUiScene::Register(World.Scenes(), *Record);
        // The shipped sprite sheet, as the application binds it.
        Sheet = Core::Services::Addressables::EditorAssets::Load(SourceDir() + "/data");
        EXPECT_TRUE(Sheet);
        if (Sheet) Container().Bind<Core::Services::Addressables::EditorAssets>().FromInstance(*Sheet);
        // The blast details and the duel's menu close on the back key; the menu opens the settings.
        Container().BindInterfacesAndSelfTo<Core::Services::Navigation::Back::BackService>().AsSingle();
        BindBarServices(standinContent, bindAccountAssets);
        Container().Bind<Core::Services::Settings::SettingsService>().FromInstance(Settings);
    }

    // The cosmetics and card extras the bars read, as the application binds them. Only over the stand-in's
    // content are the card sprites preloaded (once the content is downloaded): elsewhere element icons stay absent.
    void BindBarServices(bool preloadCardSprites = false, bool bindAccountAssets = true) {
        BindHudBarServices(Container(), *this, Sheet, preloadCardSprites, bindAccountAssets);
    }

    // Opens a started duel whose initialise step sets the hand's limit.
    void OpenHud(int32_t handLimit = 0) {
        OpenHudWith([handLimit](DTO::TcgGame::FInitializeStep& init) { init.HandMaxSize = handLimit; });
    }
    // Opens a started duel whose initialise step the test shapes.
    void OpenHudWith(const std::function<void(DTO::TcgGame::FInitializeStep&)>& edit) {
        Start();
        // As the sign-in does once a language is chosen.
        auto texts = Container().Resolve<Core::Services::Localization::LocalizationService>().ChangeLanguageAsync(
            DTO::TcgCommon::LanguageCode::EN_EN, {});
        ASSERT_TRUE(Until([&] { return texts.IsCompleted(); }, 200));
        auto init = Step(1, BoardTesting::StepTypes::INIT);
        edit(*init.Step->Initialize);
        Enqueue(std::move(init));
        ASSERT_TRUE(PushRoot());
        ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
        Loop().StepFrames(2);
        Enqueue(Step(NextNumbering(), BoardTesting::StepTypes::START));
        Loop().StepFrames(1);
    }

    static DTO::TcgGame::FActionMessage TurnSwap(int32_t turn, bool yours, bool paused = false) {
        auto r = BoardTesting::BoardRecord(BoardTesting::ActionTypes::SWAP_TURN, yours ? LOCAL : "opponent");
        r.SwapTurn.emplace();
        r.SwapTurn->TurnNumber = turn;
        r.SwapTurn->YourTurn = yours;
        r.SwapTurn->AllowedToPlay = yours;
        r.SwapTurn->IsPaused = paused;
        return r;
    }

    Platform::Scene* HudScene() { return SceneOf("PlayUiScene"); }
    Platform::GameObject* Hud(const std::string& path) {
        auto* scene = HudScene();
        if (!scene) return nullptr;
        const auto slash = path.find('/');
        const std::string canvas = path.substr(0, slash);
        for (Platform::GameObject* root : scene->GetRootGameObjects())
            if (root->Name() == canvas) return slash == std::string::npos ? root : Platform::UiTreeQuery::FindByPath(*root, path.substr(slash + 1));
        return nullptr;
    }
    std::string HudText(const std::string& path) {
        auto* object = Hud(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<Platform::Text>()->GetText() : std::string();
    }
    float BannerAlpha() { return Hud("PlayUiCanvas/SwapTurn")->GetComponent<Platform::CanvasGroup>()->Alpha(); }
    bool ToastShown() { return Hud("PlayUiCanvas/Toasts/Toast")->ActiveSelf(); }
    // The toasts' texts in the order they showed, over the given time.
    std::vector<std::string> ToastsFor(double seconds) {
        std::vector<std::string> shown;
        bool wasShown = false;
        std::string last;
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i <= frames; ++i) {
            const bool now = ToastShown();
            const std::string text = HudText("PlayUiCanvas/Toasts/Toast/Text");
            if (now && (!wasShown || text != last)) shown.push_back(text);
            wasShown = now;
            last = text;
            Loop().Step();
        }
        return shown;
    }

    std::optional<Core::Scenes::Main::Play::Branches::UI::PlayUiSceneRecord> Record;
    std::optional<Core::Services::Addressables::EditorAssets> Sheet;
    RecordingSettings Settings;
};

}  // namespace VMR::Tests::DuelTesting

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/ReconnectionService.h"
#include "assets/GlobalCardExtrasService.h"
#include "assets/RuneModel.h"
#include "assets/libraries/CardExtrasLibrary.h"
#include "assets/libraries/EditorAssets.h"
#include "assets/libraries/GlobalCardExtrasLibrary.h"
#include "assets/libraries/IconLibrary.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/skins/PlaySkinsParameters.h"
#include "duel/blasts/BlastsWorld.h"
#include "duel/blasts/bar/PlayBlastWidget.h"
#include "duel/blasts/bar/PlayBlastsController.h"
#include "duel/blasts/bar/PlayBlastsManager.h"
#include "duel/blasts/details/PlayBlastDetailsWidget.h"
#include "duel/blasts/details/PlayBlastsDetailsController.h"
#include "duel/blasts/details/PlayBlastsDetailsManager.h"
#include "duel/blasts/hint/PlayBlastHintController.h"
#include "duel/blasts/wave/view/PlayWaveOrbWidget.h"
#include "duel/blasts/wave/view/PlayWaveOrbsController.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelNetService.h"
#include "duel/hud/HudSceneWorld.h"
#include "duel/hud/cardselection/PlayCardSelectionController.h"
#include "duel/hud/cardselection/PlayCardSelectionWidget.h"
#include "duel/hud/ui/PlayUiScene.h"
#include "duel/hud/ui/PlayUiSceneRecord.h"
#include "duel/root/ScriptedDuelDoubles.h"
#include "duel/scene/root/InterfacesOnly.h"
#include "matchmaking/DeckSelectionService.h"
#include "matchmaking/LobbyNetService.h"
#include "matchmaking/LobbyService.h"
#include "matchmaking/QueueService.h"
#include "overlays/layout/LayoutService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/back/BackService.h"
#include "shell/pause/PauseService.h"
#include "standin/ScriptedDuels.h"
#include "support/FrameFile.h"
#include "systems/device/PlatformSystem.h"
#include "systems/reachables/logic/ReachablesSystem.h"
#include "systems/video/compatibility/VideoCompatibilityService.h"
#include "ui/widgets/BlastWidget.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

namespace BlastsUi = Core::Scenes::Main::Play::Branches::UI;
using Keys = std::vector<std::string>;
using Cells = std::vector<Coordinates>;
// The one operation behind the fireball, the wave and both phases of the hack, so a count under
// this name counts phases as well as blasts.
constexpr const char* USE_COMMAND = "DuelUseSpecialAttack";

// The two fireball descriptions differ by level, so a test can see which level was read. The
// common level word and the details' level line both give Level 2 here; the wording fixture
// further down sets them apart.
constexpr const char* BLASTS_TEXTS = R"({
    "common/level": "Level",
    "common/infinite": "Infinite",
    "play/level": "Level {0}",
    "play/cost": "Cost {0}",
    "play/uses-left": "Uses left {0}",
    "entity/blast/sa-fireball/name": "Fireball",
    "entity/blast/sa-fireball/description/level-1": "Deals 2 damage to a card.",
    "entity/blast/sa-fireball/description/level-2": "Deals 4 damage to a card.",
    "entity/blast/sa-gravitational-wave/name": "Gravitational wave",
    "entity/blast/sa-gravitational-wave/description/level-1": "Pushes a row.",
    "entity/blast/sa-hack/name": "Hack",
    "entity/blast/sa-hack/description/level-1": "Reveals the hand.",
    "entity/blast/sa-drone-command/name": "Drone",
    "entity/blast/sa-drone-command/description/level-1": "Carries a card.",
    "entity/blast/sa-draw-of-fate/name": "Draw of fate",
    "entity/blast/sa-draw-of-fate/description/level-2": "Draws by element."
})";

// The blasts sub-scene with the real HUD: the bar, the hint and the details over the duel, in English.
class PlayBlastsHudTest : public BlastsWorld {
protected:
    // Failures are reported with EXPECT because ASSERT returns from its function, which a
    // constructor can't do. What depends on a failed load is skipped, and the test goes on with a
    // recorded failure.
    explicit PlayBlastsHudTest(bool realRecovery = false, const std::string& texts = BLASTS_TEXTS) : BlastsWorld(texts, realRecovery) {
        Record = BlastsUi::PlayUiSceneRecord::Load(SourceDir() + "/data");
        EXPECT_TRUE(Record);
        if (Record) BlastsUi::PlayUiScene::Register(World.Scenes(), *Record);
        Sheet = Core::Services::Addressables::EditorAssets::Load(SourceDir() + "/data");
        EXPECT_TRUE(Sheet);
        if (Sheet) {
            Container().Bind<Core::Services::Addressables::EditorAssets>().FromInstance(*Sheet);
            // The editor assets come first, since this library and the ones in BindBarServices are
            // loaded against them.
            auto loaded = BlastsUi::Blasts::View::PlayBlastsLibrary::Load(SourceDir() + "/data/PlayBlastsLibrary.json", *Sheet);
            EXPECT_TRUE(loaded);
            if (loaded) BlastsLibrary() = std::move(*loaded);
        }
        // Points at the world's own library, into which the loaded one was moved, and not at the
        // local result. It is set even when loading failed, so the helpers can follow it.
        Library = &BlastsLibrary();
        Container().BindInterfacesAndSelfTo<Core::Services::Navigation::Back::BackService>().AsSingle();
        // The duel's menu, in the same HUD, opens the settings.
        Container().Bind<Core::Services::Settings::SettingsService>().FromInstance(Settings);
        BindBarServices();
    }
    // What the two bars read, as the HUD's own tests bind it.
    void BindBarServices() {
        using namespace Core::Services::Addressables;
        if (Sheet) {
            CardExtras = CardExtrasLibrary::Load(SourceDir() + "/data/CardExtrasLibrary.json", *Sheet);
            GlobalExtras = GlobalCardExtrasLibrary::Load(SourceDir() + "/data/GlobalCardExtrasLibrary.json", *Sheet);
            Icons = IconLibrary::Load(SourceDir() + "/data/IconLibrary.json", *Sheet);
            Skins = Core::Scenes::Main::Play::Root::Parameters::Skins::PlaySkinsParameters::Load(SourceDir() + "/data/PlaySkinsParameters.json", *Sheet);
        }
        // Anything that failed to load becomes a default value, because the bindings below
        // dereference all four optionals.
        if (!Skins) Skins.emplace();
        if (!CardExtras) CardExtras.emplace();
        if (!GlobalExtras) GlobalExtras.emplace();
        if (!Icons) Icons.emplace();
        auto& c = Container();
        c.Bind<Core::Scenes::Main::Play::Root::Parameters::Skins::PlaySkinsParameters>().FromInstance(*Skins);
        c.Bind<CardExtrasLibrary>().FromInstance(*CardExtras);
        c.Bind<GlobalCardExtrasLibrary>().FromInstance(*GlobalExtras);
        c.Bind<IconLibrary>().FromInstance(*Icons);
        c.Bind<Core::Systems::Video::VideoCompatibilityService>().AsSingle();
        c.Bind<Core::Systems::Reachables::Logic::ReachablesSystem>().AsSingle();
        c.Bind<GlobalCardExtrasService>().AsSingle();
        c.Bind<AccountAssetsService>().AsSingle();
    }
    void BeforeInit() override {
        // The language change runs asynchronously and is awaited here, so the texts are in place
        // before the duel's first step builds views that read them.
        auto texts = Container().Resolve<Core::Services::Localization::LocalizationService>().ChangeLanguageAsync(
            DTO::TcgCommon::LanguageCode::EN_EN, {});
        ASSERT_TRUE(Until([&] { return texts.IsCompleted(); }, 200));
    }

    // The HUD's container exists once the sub-scenes are loaded, so this and the accessors built
    // on it need OpenWithBlasts or Join to have run.
    Platform::DiContainer& Hud() { return *SceneOf("PlayUiScene")->Container(); }
    BlastsUi::Blasts::View::PlayBlastsController& Bar() { return Hud().Resolve<BlastsUi::Blasts::View::PlayBlastsController>(); }
    BlastsUi::Blasts::View::PlayBlastWidget& Slot(int index) { return *Bar().GetWidget(index); }
    BlastsUi::BlastHint::View::PlayBlastHintController& Hint() { return Hud().Resolve<BlastsUi::BlastHint::View::PlayBlastHintController>(); }
    BlastsUi::BlastsDetails::View::PlayBlastsDetailsController& Details() {
        return Hud().Resolve<BlastsUi::BlastsDetails::View::PlayBlastsDetailsController>();
    }
    BlastsUi::BlastsDetails::Logic::PlayBlastsDetailsManager& DetailsLogic() {
        // The manager is resolved under its InterfacesOnly wrapper, the type it can be found by in
        // the HUD's container.
        return Hud().Resolve<Core::Scenes::Main::Play::Root::InterfacesOnly<BlastsUi::BlastsDetails::Logic::PlayBlastsDetailsManager>>();
    }
    Core::Services::Navigation::Back::BackService& Back() { return Container().Resolve<Core::Services::Navigation::Back::BackService>(); }

    bool BarActive() { return Bar().GetParts().Group->GetGameObject().ActiveSelf(); }
    float BarAlpha() { return Bar().GetParts().Group->Alpha(); }
    // A missing text widget reads as a marker string, so a comparison fails with a readable
    // message instead of a null access.
    std::string TextOf(const Platform::Handle<Platform::Text>& text) { return text ? text->GetText() : "(none)"; }
    std::string IconOf(int index) {
        const auto& sprite = Slot(index).GetParts().Icon->GetSprite();
        return sprite ? sprite->Name : "(none)";
    }
    // Compares the material itself. The first check keeps a library without a greyscale material
    // from matching an icon that has no material either.
    bool Greyscale(int index) { return Library->GreyscaleMaterial && Slot(index).GetParts().Icon->GetMaterial() == Library->GreyscaleMaterial.get(); }
    // Whether a slot accepts the pointer is read from its graphic's raycast flag, apart from how
    // it looks.
    bool TakesHits(int index) { return Slot(index).GetParts().Button->TargetGraphic()->RaycastTarget(); }
    bool Locked(int index) { return Slot(index).GetParts().LockIcon->GetGameObject().ActiveSelf(); }
    bool Badge(int index) { return Slot(index).GetParts().CountBackground->GetGameObject().ActiveSelf(); }
    // Where a slot of the bar shows on the screen, in pixels.
    Platform::Vector2 ScreenOfSlot(int index) {
        // The corners at index 0 and 2 lie opposite each other, so their average is the centre:
        // (100, 40) and (180, 120) give (140, 80).
        const auto* rect = Slot(index).GetGameObject().GetComponent<Platform::RectTransform>();
        const auto corners = rect->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // Gives the centre of a HUD element named by its path below PlayUiCanvas. An unknown path
    // records a failure and gives the origin, so a tap aimed there goes astray but the test itself
    // continues.
    Platform::Vector2 ScreenOfHud(const std::string& path) {
        for (Platform::GameObject* root : SceneOf("PlayUiScene")->GetRootGameObjects()) {
            if (root->Name() != "PlayUiCanvas") continue;
            if (auto* object = Platform::UiTreeQuery::FindByPath(*root, path)) {
                const auto corners = object->GetComponent<Platform::RectTransform>()->GetWorldCorners();
                return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
            }
        }
        ADD_FAILURE() << "no " << path;
        return {};
    }
    // Shows the bar through its visibility flag, not through the footer's button, and waits 0.3
    // seconds for the fade, after which the alpha is 1.
    void OpenBar() {
        Ui().SetBlastsVisible(true);
        Loop().StepSeconds(0.3);
    }
    // Gives the screen a shape between 3:7 at 0 and 3:4 at 1, with the height fixed at 1400. For
    // 0.5 the ratio is about 0.589, which makes the width 825. The platform system has to be
    // refreshed before the frame, or the HUD would lay itself out for the old size.
    void SetMiddle(float normalized) {
        constexpr float TALLER = 3.0f / 7.0f;
        const float ratio = TALLER + normalized * (0.75f - TALLER);
        Platform::Screen::SetSize(static_cast<int>(std::lround(1400.0f * ratio)), 1400);
        Container().Resolve<Core::Systems::Device::PlatformSystem>().Refresh();
        Loop().StepFrames(1);
    }
    void PressBack() {
        // The key stays down over two frames, so the press is seen by the loop before the release
        // arrives.
        Platform::Input::PressKey(Platform::KeyCode::Escape);
        Loop().StepFrames(2);
        Platform::Input::ReleaseKey(Platform::KeyCode::Escape);
        Loop().StepFrames(2);
    }

    std::optional<BlastsUi::PlayUiSceneRecord> Record;
    std::optional<Core::Services::Addressables::EditorAssets> Sheet;
    // Not owned: the library belongs to the world underneath.
    BlastsUi::Blasts::View::PlayBlastsLibrary* Library = nullptr;
    std::optional<Core::Scenes::Main::Play::Root::Parameters::Skins::PlaySkinsParameters> Skins;
    std::optional<Core::Services::Addressables::CardExtrasLibrary> CardExtras;
    std::optional<Core::Services::Addressables::GlobalCardExtrasLibrary> GlobalExtras;
    std::optional<Core::Services::Addressables::IconLibrary> Icons;
    RecordingSettings Settings;
};

TEST_F(PlayBlastsHudTest, TwoBlastsFillTwoSlotsAndTheThirdIsALockedGreyNoneThatTakesNoInput) {
    // Three slots stand against two blasts, so the third stays empty. The hack's -1 means
    // unlimited uses, which shows in the count text but hides its badge.
    OpenWithBlasts({{.Level = 2, .Cost = 3, .Uses = 2}, {.Name = SpecialAttack::SA_HACK, .Level = 1, .Cost = 4, .Uses = -1}});
    EXPECT_FALSE(BarActive()) << "the bar starts hidden";
    EXPECT_EQ(Sounds.Count("sfx-play-emotes-hide"), 2u) << "the bar's start hide, and the emote row's";
    EXPECT_EQ(Sounds.Count("sfx-play-emotes-show"), 0u);
    EXPECT_EQ(IconOf(0), Library->GetIcon(SpecialAttack::SA_FIREBALL, 2)->Name);
    EXPECT_EQ(IconOf(1), Library->GetIcon(SpecialAttack::SA_HACK, 1)->Name);
    EXPECT_EQ(IconOf(2), Library->None->Name);
    struct Case {
        int Index;
        const char *Cost, *Level;
        bool Grey, Hits, Lock, Badge;
        const char* Count;
    };
    // Lists cost, level, grey, hits, lock, badge and count. An empty slot is not hidden: it shows
    // zeros with the badge on, and the lock tells it from a blast that has run out.
    for (const Case c : {Case{0, "3", "2", false, true, false, true, "2"}, Case{1, "4", "1", false, true, false, false, "-1"},
                         Case{2, "0", "0", true, false, true, true, "0"}}) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(TextOf(Slot(c.Index).GetParts().CostText), c.Cost);
        EXPECT_EQ(TextOf(Slot(c.Index).GetParts().LevelText), c.Level);
        EXPECT_EQ(Greyscale(c.Index), c.Grey);
        EXPECT_EQ(TakesHits(c.Index), c.Hits);
        EXPECT_EQ(Locked(c.Index), c.Lock);
        EXPECT_EQ(Badge(c.Index), c.Badge) << "unlimited uses show no badge";
        EXPECT_EQ(TextOf(Slot(c.Index).GetParts().CountText), c.Count);
    }
    // The empty slot's cost has the colour for a blast that can't be used, the same one the spent
    // fireball takes below.
    EXPECT_EQ(Slot(2).GetParts().CostText->GetColor(), Library->GetCostColor(false));

    // The fireball's uses fall to 0: grey, the disabled cost colour, "0" and no lock.
    Send({BlastCountsOf({{.Name = SpecialAttack::SA_FIREBALL, .Level = 2, .Count = 0, .AvailableThisTurn = false}}, LOCAL)});
    // Grey and deaf like the empty slot, but without the lock, because the blast is still there
    // with 0 uses.
    EXPECT_TRUE(Greyscale(0));
    EXPECT_FALSE(TakesHits(0));
    EXPECT_FALSE(Locked(0));
    EXPECT_EQ(TextOf(Slot(0).GetParts().CountText), "0");
    EXPECT_EQ(Slot(0).GetParts().CostText->GetColor(), Library->GetCostColor(false));

    // A press and a drag on the spent slot start nothing.
    OpenBar();
    const auto at = ScreenOfSlot(0);
    Platform::TestInput::PointerDown(0, at);
    Loop().StepFrames(1);
    // Pulls upwards in six moves of 40 pixels to 240, far beyond the 60 that begin an aim from a
    // usable slot in the drag test, so a missing input comes from the slot's state and not from a
    // short pull.
    for (int i = 1; i <= 6; ++i) {
        Platform::TestInput::PointerMove(0, at + Platform::Vector2(0.0f, 40.0f * static_cast<float>(i)));
        Loop().StepFrames(1);
    }
    Platform::TestInput::PointerUp(0, at + Platform::Vector2(0.0f, 240.0f));
    Loop().StepFrames(2);
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    EXPECT_TRUE(Ui().AreBlastsVisible().Value());
}

TEST_F(PlayBlastsHudTest, WhileADroneFliesEveryPresentSlotIsGreyAndDeafThenComesBack) {
    OpenWithBlasts({{.Level = 1}, {.Name = SpecialAttack::SA_HACK, .Level = 1}});
    // The flag is set by hand instead of flying a drone. It blocks the whole bar while it holds,
    // whatever uses the blasts have left.
    Blast().SetAnimating(true);
    Loop().StepFrames(1);
    for (int index : {0, 1}) {
        EXPECT_TRUE(Greyscale(index)) << index;
        EXPECT_FALSE(TakesHits(index)) << index;
        EXPECT_FALSE(Locked(index)) << index;
    }
    EXPECT_TRUE(Locked(2)) << "an empty slot stays locked";
    // Clearing the flag alone brings the slots back: no count update or turn change is needed.
    Blast().SetAnimating(false);
    Loop().StepFrames(1);
    for (int index : {0, 1}) {
        EXPECT_FALSE(Greyscale(index)) << index;
        EXPECT_TRUE(TakesHits(index)) << index;
    }
    EXPECT_TRUE(Locked(2));
}

TEST_F(PlayBlastsHudTest, TheBarSitsByTheScreensShapeAndOpeningItClosesTheEmotes) {
    OpenWithBlasts({{.Level = 1}});
    // The bar's height and the hint's bottom padding follow the shape of the screen. Between 0.25
    // and 0.75 the padding grows from 235 to 265, so the hint stands higher on a wider screen.
    SetMiddle(0.5f);
    EXPECT_NEAR(Bar().GetParts().Container->AnchoredPosition().y, 240.0f, 1e-3f);
    SetMiddle(0.25f);
    EXPECT_EQ(Hint().GetParts().VLayout->Padding().Bottom, 235);
    SetMiddle(0.75f);
    EXPECT_EQ(Hint().GetParts().VLayout->Padding().Bottom, 265);

    // The emotes are opened through their flag first, so that opening the bar has something to
    // close.
    Ui().SetEmotesVisible(true);
    OpenBar();
    EXPECT_FALSE(Ui().AreEmotesVisible().Value());
    EXPECT_TRUE(BarActive());
    EXPECT_NEAR(BarAlpha(), 1.0f, 1e-4f);
    // A pivot at 0 is part of the bar's opened pose, checked along with its alpha.
    EXPECT_NEAR(Bar().GetParts().Container->Pivot().y, 0.0f, 1e-4f);
    EXPECT_EQ(Sounds.Count("sfx-play-emotes-show"), 2u) << "the emote row's show, then the bar's";
}

// Two separate guards stand between a slot and an aim: whose turn it is, and whether that player
// may play. Both leave a log line, start no input and keep the bar open for another try.
TEST_F(PlayBlastsHudTest, OffTurnOrNotAllowedAClickOnlyLogsAndTheBarStaysOpen) {
    OpenWithBlasts({{.Level = 1}});
    OpenBar();
    auto& logic = Hud().Resolve<Core::Scenes::Main::Play::Root::InterfacesOnly<BlastsUi::Blasts::Logic::PlayBlastsManager>>();
    // Asking for a slot's input works by index, and an index without a blast gives null instead of
    // an input for the empty slot.
    EXPECT_NE(logic.GetInput(0), nullptr);
    EXPECT_EQ(logic.GetInput(1), nullptr) << "no blast in that slot";
    auto swap = BoardRecord(ActionTypes::SWAP_TURN, OPPONENT);
    // Both flags are false here, yet the tap logs the turn message. The turn is therefore judged
    // first, and the other message is reserved for the player's own turn.
    swap.SwapTurn = DTO::TcgGame::FSwapTurnAction{.TurnNumber = 2, .YourTurn = false, .AllowedToPlay = false};
    Send({swap});
    // Opened again after the turn change, so the tap lands on a shown bar whatever the change did
    // to it.
    OpenBar();
    Platform::TestInput::Tap(ScreenOfSlot(0));
    Loop().StepFrames(3);
    // Once for the press the button's drag reports, once for the click.
    EXPECT_EQ(Logged("Not your turn, can't input for blast!"), 2u);
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    EXPECT_TRUE(Ui().AreBlastsVisible().Value());
    auto mine = BoardRecord(ActionTypes::SWAP_TURN, LOCAL);
    // The player's turn with playing forbidden, which passes the first guard and stops at the
    // second.
    mine.SwapTurn = DTO::TcgGame::FSwapTurnAction{.TurnNumber = 3, .YourTurn = true, .AllowedToPlay = false};
    Send({mine});
    OpenBar();
    Platform::TestInput::Tap(ScreenOfSlot(0));
    Loop().StepFrames(3);
    // Still 2 after both rounds, so the opponent's turn above did not add to this message.
    EXPECT_EQ(Logged("Not allowed to play, can't input for blast!"), 2u);
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    EXPECT_TRUE(Ui().AreBlastsVisible().Value());
}

TEST_F(PlayBlastsHudTest, ADragFromTheBarsFireballOntoACellSendsItAndTheAnswerPlaysIt) {
    OpenWithBlasts({{.Level = 1, .Uses = 2}});
    // A rival's card on the target cell gives the fireball something to hit, and the second after
    // it lets the card settle.
    Send({BoardInsertOf("theirs", 2, 2, OPPONENT)});
    Loop().StepSeconds(1.0);
    OpenBar();
    // Scripted before the gesture, because the command is sent on release and is answered right
    // away. The second record lowers the uses from 2 to 1.
    Answer(USE_COMMAND, {BlastFireballOf(1, 2, 2, LOCAL),
                         BlastCountsOf({{.Name = SpecialAttack::SA_FIREBALL, .Level = 1, .Count = 1, .AvailableThisTurn = true}}, LOCAL)});
    const auto from = ScreenOfSlot(0);
    Platform::TestInput::PointerDown(0, from);
    Loop().StepFrames(1);
    // The upward pull of 60 pixels turns the press into a drag and so into an aim.
    Platform::TestInput::PointerMove(0, from + Platform::Vector2(0.0f, 60.0f));
    Loop().StepFrames(2);
    ASSERT_NE(Blast().OngoingInput().Value(), nullptr) << "the drag began the aim";
    EXPECT_FALSE(Ui().AreBlastsVisible().Value());
    // The hint explains the fireball while the bar fades out yet stays up for the dragged button.
    Loop().StepSeconds(0.3);
    // The bar's object must stay active although it is invisible: the button being dragged lives
    // in it, and switching it off would cut the gesture short.
    EXPECT_TRUE(BarActive());
    EXPECT_NEAR(BarAlpha(), 0.0f, 1e-4f);
    EXPECT_EQ(TextOf(Hint().GetParts().Title), "Fireball");
    Loop().StepSeconds(0.8);
    const auto to = ScreenOf(2, 2);
    for (int i = 1; i <= 6; ++i) {
        // Moves along the straight line in sixths, so the last step lands exactly on the cell. The
        // frames between let the board's slots report the hover.
        Platform::TestInput::PointerMove(0, from + (to - from) * (static_cast<float>(i) / 6.0f));
        Loop().StepFrames(1);
    }
    Loop().StepSeconds(0.3);
    EXPECT_EQ(Hovered(), Coordinates(2, 2));
    // The aim raises the edge of the hovered cell and of no other at level 1.
    EXPECT_EQ(Raised(), (std::vector<Coordinates>{{2, 2}}));
    Platform::TestInput::PointerUp(0, to);
    ASSERT_TRUE(WaitForRequests(USE_COMMAND, 1));
    // The wait above accepts more than one request, so the exact count is checked apart: one
    // release sends one command.
    EXPECT_EQ(Requests(USE_COMMAND), 1u);
    ASSERT_TRUE(Loop().RunUntil([&] { return Sounds.Count("sfx-play-blast-fireball-drop-1") == 1; }, 120));
    // The drop sound is queued at once with a delay, so its recorded play does not mean that it is
    // heard yet.
    EXPECT_EQ(DelayOf("sfx-play-blast-fireball-drop-1"), std::optional<float>(FireballParams().DropSoundDelay));
    EXPECT_TRUE(BallShown(1));
    EXPECT_EQ(TextOf(Slot(0).GetParts().CountText), "1");
    Loop().StepSeconds(0.5);
    EXPECT_FALSE(BarActive()) << "the aim ended: the hidden bar goes off";
    EXPECT_FALSE(Hint().GetParts().Rect->GetGameObject().ActiveSelf());
}

TEST_F(PlayBlastsHudTest, TheHintNamesTheAimedBlastAndOnlyTheFireballSounds) {
    OpenWithBlasts({{.Level = 2}});
    const auto fireball = FireballInput(2);
    // The input is set on the service directly, past the bar, so the hint is seen reacting to the
    // ongoing input alone.
    Blast().SetInputOngoing(fireball);
    Loop().StepSeconds(0.3);
    auto& parts = Hint().GetParts();
    EXPECT_TRUE(parts.Rect->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(parts.Title), "Fireball");
    EXPECT_EQ(TextOf(parts.Subtitle), "Level 2");
    EXPECT_EQ(TextOf(parts.Description), "Deals 4 damage to a card.");
    EXPECT_NEAR(parts.Group->Alpha(), 1.0f, 1e-4f);
    EXPECT_EQ(Sounds.Count("sfx-play-blast-fireball-hint-show"), 1u);
    // Clearing the input is what closes the hint; the wait covers its fade before the object goes
    // inactive.
    Blast().SetInputOngoing(nullptr);
    Loop().StepSeconds(0.3);
    EXPECT_FALSE(parts.Rect->GetGameObject().ActiveSelf());
    EXPECT_EQ(Sounds.Count("sfx-play-blast-fireball-hint-hide"), 1u);

    // These blasts show the same hint but have no sounds of their own here, so the two counts
    // after the loop must still be 1.
    for (const auto blast : {SpecialAttack::SA_GRAVITATIONAL_WAVE, SpecialAttack::SA_DRONE_COMMAND, SpecialAttack::SA_HACK}) {
        Blast().SetInputOngoing(std::make_shared<StateServices::PlayBlastInput>(blast, 1));
        Loop().StepSeconds(0.3);
        EXPECT_TRUE(parts.Rect->GetGameObject().ActiveSelf());
        EXPECT_EQ(TextOf(parts.Subtitle), "Level 1");
        Blast().SetInputOngoing(nullptr);
        Loop().StepSeconds(0.3);
    }
    EXPECT_EQ(Sounds.Count("sfx-play-blast-fireball-hint-show"), 1u);
    EXPECT_EQ(Sounds.Count("sfx-play-blast-fireball-hint-hide"), 1u);

    // The level decides for this blast: at 1 the hint stays away, at 2 it shows. Setting the
    // second input replaces the first without a clear between them.
    Blast().SetInputOngoing(std::make_shared<StateServices::PlayBlastInput>(SpecialAttack::SA_DRAW_OF_FATE, 1));
    Loop().StepSeconds(0.3);
    EXPECT_FALSE(parts.Rect->GetGameObject().ActiveSelf()) << "a first-level draw of fate shows no hint";
    Blast().SetInputOngoing(std::make_shared<StateServices::PlayBlastInput>(SpecialAttack::SA_DRAW_OF_FATE, 2));
    Loop().StepSeconds(0.3);
    EXPECT_TRUE(parts.Rect->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(parts.Title), "Draw of fate");
}

TEST_F(PlayBlastsHudTest, TheDetailsListASidesBlastsWithItsOwnUsesAndTheBackKeyClosesThem) {
    OpenWithBlasts({{.Level = 2, .Cost = 3, .Uses = 2}, {.Name = SpecialAttack::SA_HACK, .Level = 1, .Cost = 4, .Uses = -1}}, false,
                   {{.Level = 1, .Cost = 2, .Uses = 1}});
    auto& parts = Details().GetParts();
    // Not while a fireball is being aimed.
    Blast().SetInputOngoing(FireballInput(2));
    // While an aim is under way the request is dropped and not kept for later. No back handler is
    // registered either, or the back key would be taken by a panel that is not there.
    DetailsLogic().Show(false);
    Loop().StepSeconds(0.5);
    EXPECT_FALSE(parts.Group->GetGameObject().ActiveSelf());
    EXPECT_EQ(Back().SubscriptionCount(), 0u);
    Blast().SetInputOngoing(nullptr);

    // True asks for the player's own blasts and false for the opponent's.
    DetailsLogic().Show(true);
    Loop().StepSeconds(0.5);
    EXPECT_TRUE(parts.Group->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Details().GetWidget(0)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Details().GetWidget(1)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Details().GetWidget(2)->GetGameObject().ActiveSelf());
    // The first blast is selected on opening, so the panel has texts to show before anything is
    // tapped.
    EXPECT_TRUE(Details().GetWidget(0)->GetParts().Selection->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Details().GetWidget(1)->GetParts().Selection->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(parts.NameText), "Fireball");
    EXPECT_EQ(TextOf(parts.LevelText), "Level 2");
    // The value is put into the localised line with its own colour tag, so the comparison includes
    // the markup.
    EXPECT_EQ(TextOf(parts.CostText), "Cost <color=#FFFFFFFF>3</color>");
    EXPECT_EQ(TextOf(parts.UsesText), "Uses left <color=#FFFFFFFF>x2</color>");
    EXPECT_EQ(TextOf(parts.DescriptionText), "Deals 4 damage to a card.");
    // Taps the centre of the second entry, worked out in place by a lambda that is called at once.
    Platform::TestInput::Tap([&] {
        const auto corners = Details().GetWidget(1)->GetGameObject().GetComponent<Platform::RectTransform>()->GetWorldCorners();
        return Platform::Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    }());
    Loop().StepFrames(2);
    EXPECT_EQ(TextOf(parts.NameText), "Hack");
    // Uses of -1 read as the localised word for infinite, where a counted blast shows x2.
    EXPECT_EQ(TextOf(parts.UsesText), "Uses left <color=#FFFFFFFF>Infinite</color>");
    EXPECT_EQ(Back().SubscriptionCount(), 1u);

    // The opponent's avatar clicked while open: its own uses, and still one registration.
    DetailsLogic().Show(false);
    Loop().StepFrames(2);
    EXPECT_EQ(TextOf(parts.NameText), "Fireball");
    EXPECT_EQ(TextOf(parts.UsesText), "Uses left <color=#FFFFFFFF>x1</color>");
    // The opponent has one blast, so the entry the player's hack had used must be switched off
    // when the panel changes sides.
    EXPECT_FALSE(Details().GetWidget(1)->GetGameObject().ActiveSelf());
    // Switching sides while open must not register a second time, or the first back press would
    // leave a handler behind.
    EXPECT_EQ(Back().SubscriptionCount(), 1u);
    PressBack();
    Loop().StepSeconds(0.5);
    EXPECT_FALSE(parts.Group->GetGameObject().ActiveSelf());
    EXPECT_EQ(Back().SubscriptionCount(), 0u) << "the back key released the panel";
}

TEST_F(PlayBlastsHudTest, TheFootersButtonTogglesTheBarItsRightClickShowsTheDetailsAndTheHeadersAvatarTheOpponents) {
    OpenWithBlasts({{.Level = 2, .Cost = 3, .Uses = 2}}, false, {{.Name = SpecialAttack::SA_HACK, .Level = 3, .Cost = 5, .Uses = 1}});
    // Finds the button's overlay by its path and is used to make sure that the footer's button was
    // built before anything is tapped.
    auto* overlay = [&]() -> Platform::Image* {
        for (Platform::GameObject* root : SceneOf("PlayUiScene")->GetRootGameObjects())
            if (root->Name() == "PlayUiCanvas")
                if (auto* object = Platform::UiTreeQuery::FindByPath(*root, "Footer/BlastButton/Overlay")) return object->GetComponent<Platform::Image>();
        return nullptr;
    }();
    ASSERT_NE(overlay, nullptr);
    // Lets the HUD finish its opening before the first tap, so the button is where its corners
    // say.
    Loop().StepSeconds(0.5);
    Platform::TestInput::Tap(ScreenOfHud("Footer/BlastButton"));
    Loop().StepSeconds(0.5);
    EXPECT_TRUE(Ui().AreBlastsVisible().Value());
    EXPECT_TRUE(BarActive());
    // The same button closes the bar again, so after two taps the flag, and after the fade the
    // object too, are back where they began.
    Platform::TestInput::Tap(ScreenOfHud("Footer/BlastButton"));
    Loop().StepSeconds(0.5);
    EXPECT_FALSE(Ui().AreBlastsVisible().Value());
    EXPECT_FALSE(BarActive());

    // The right button on the same spot opens the details and leaves the bar alone, which is why
    // the pointer button is passed explicitly.
    Platform::TestInput::Tap(ScreenOfHud("Footer/BlastButton"), 0, Platform::InputButton::Right);
    Loop().StepSeconds(0.5);
    auto& parts = Details().GetParts();
    EXPECT_TRUE(parts.Group->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(parts.NameText), "Fireball");
    EXPECT_EQ(Back().SubscriptionCount(), 1u);
    Platform::TestInput::Tap(ScreenOfHud("BlastsDetails/Panel/Close"));
    Loop().StepSeconds(0.5);
    EXPECT_FALSE(parts.Group->GetGameObject().ActiveSelf());
    // The close button has to release the back handler just as the back key does, otherwise a
    // later press would be spent on a closed panel.
    EXPECT_EQ(Back().SubscriptionCount(), 0u);

    // The header's avatar stands for the opponent, so the panel lists the hack and not the
    // player's fireball.
    Platform::TestInput::Tap(ScreenOfHud("Header/Avatar"));
    Loop().StepSeconds(0.5);
    EXPECT_TRUE(parts.Group->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(parts.NameText), "Hack");
    EXPECT_EQ(TextOf(parts.LevelText), "Level 3");
    EXPECT_EQ(TextOf(parts.UsesText), "Uses left <color=#FFFFFFFF>x1</color>");
    // A click on the dimmed background closes it too.
    Platform::TestInput::Tap({30.0f, 360.0f});
    Loop().StepSeconds(0.5);
    EXPECT_FALSE(parts.Group->GetGameObject().ActiveSelf());
    EXPECT_EQ(Back().SubscriptionCount(), 0u);
}

TEST_F(PlayBlastsHudTest, ATappedSlotHidesTheBarWhichStaysUpWhileACellIsPickedAndGoesOnceThePickEnds) {
    OpenWithBlasts({{.Level = 1, .Uses = 3}});
    Send({BoardInsertOf("theirs", 3, 0, OPPONENT)});
    Loop().StepSeconds(1.0);
    // An empty answer is enough: the test looks at the pick and the bar, not at the blast playing.
    Answer(USE_COMMAND, {});
    // Picked: the cell sends, and the bar goes once the pick has ended.
    // Cancelled: a tap off the offered cells ends the pick the same way, sending nothing.
    struct Case {
        const char* Name;
        bool Picks;
        // The total expected so far, not the requests of this row: the cancelled pick comes second
        // and leaves the 1 of the first.
        size_t Sent;
    };
    for (const Case c : {Case{"picked", true, 1}, Case{"cancelled", false, 1}}) {
        SCOPED_TRACE(c.Name);
        OpenBar();
        ASSERT_TRUE(BarActive());
        // A tap without a pull begins a pick, in which the cell is chosen by a second tap, unlike
        // the drag that aims while held.
        Platform::TestInput::Tap(ScreenOfSlot(0));
        Loop().StepFrames(2);
        ASSERT_NE(Blast().OngoingInput().Value(), nullptr) << "the tap began a pick";
        EXPECT_FALSE(Ui().AreBlastsVisible().Value());
        Loop().StepSeconds(0.6);
        // The visibility flag is already false here. The object outlives it for as long as the
        // input is ongoing, and goes off when that ends.
        EXPECT_TRUE(BarActive()) << "hidden, yet up while the pick lasts";
        EXPECT_NEAR(BarAlpha(), 0.0f, 1e-4f);
        // The first target is the rival's card at (3;0); the other point lies at the left border
        // of the screen, away from the board's cells.
        Platform::TestInput::Tap(c.Picks ? ScreenOf(3, 0) : Platform::Vector2(20.0f, 360.0f));
        Loop().StepSeconds(0.5);
        EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
        EXPECT_FALSE(BarActive()) << "the pick ended: the hidden bar goes off";
        EXPECT_FALSE(Ui().AreBlastsVisible().Value());
        EXPECT_EQ(Requests(USE_COMMAND), c.Sent);
    }
    // Logged for the cancelled round alone, so a completed pick doesn't count as cancelled.
    EXPECT_EQ(Logged("Blast input canceled!"), 1u);
}

TEST_F(PlayBlastsHudTest, TheFootersButtonOpensTheBarOverTheEmoteRowTheAvatarOpenedAndClosesIt) {
    // Has to be set before OpenWithBlasts, which copies it into the initialise step. Without
    // emotes the avatar would have none to offer.
    PlayerEmotes = std::vector<std::string>{"emote-01", "emote-02"};
    OpenWithBlasts({{.Level = 1}});
    Send({BoardInsertOf("theirs", 3, 0, OPPONENT)});
    // Kept as a pointer to the row's object, so its state can be read both while it is open and
    // after the bar has closed it.
    auto* row = [&]() -> Platform::GameObject* {
        for (Platform::GameObject* root : SceneOf("PlayUiScene")->GetRootGameObjects())
            if (root->Name() == "PlayUiCanvas") return Platform::UiTreeQuery::FindByPath(*root, "EmoteSending");
        return nullptr;
    }();
    ASSERT_NE(row, nullptr);
    Loop().StepSeconds(0.5);
    Platform::TestInput::Tap(ScreenOfHud("Footer/Avatar"));
    Loop().StepSeconds(0.5);
    ASSERT_TRUE(Ui().AreEmotesVisible().Value());
    ASSERT_TRUE(row->ActiveSelf()) << "the avatar opened the emote row";
    Platform::TestInput::Tap(ScreenOfHud("Footer/BlastButton"));
    Loop().StepSeconds(0.5);
    EXPECT_TRUE(Ui().AreBlastsVisible().Value());
    EXPECT_TRUE(BarActive());
    EXPECT_NEAR(BarAlpha(), 1.0f, 1e-4f);
    EXPECT_FALSE(Ui().AreEmotesVisible().Value());
    EXPECT_FALSE(row->ActiveSelf()) << "the bar closed the emote row";
    // Checked along with the inactive object, so the row has finished fading and was not just
    // switched off half-way.
    EXPECT_EQ(row->GetComponent<Platform::CanvasGroup>()->Alpha(), 0.0f);
    // The bar's slot still takes a tap over where the row stood.
    Platform::TestInput::Tap(ScreenOfSlot(0));
    Loop().StepFrames(2);
    EXPECT_NE(Blast().OngoingInput().Value(), nullptr);
    // Ends the pick with a tap off the board, so that no input is left open when the test
    // finishes.
    Platform::TestInput::Tap({20.0f, 360.0f});
    Loop().StepSeconds(0.5);
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
}

// The level's word and the details' level line worded apart, so each view shows which text it reads.
class PlayBlastHintWordingTest : public PlayBlastsHudTest {
protected:
    // Gives the base its texts and keeps the simulated recovery. Lv. is joined to the number by
    // the hint, while the details fill the number into Level {0}, so a view that reads the wrong
    // key shows the wrong word.
    PlayBlastHintWordingTest()
        : PlayBlastsHudTest(false, R"({"common/level": "Lv.", "play/level": "Level {0}", "entity/blast/sa-fireball/name": "Fireball",
                                      "entity/blast/sa-fireball/description/level-2": "Deals 4 damage to a card.",
                                      "entity/blast/sa-hack/name": "Hack", "entity/blast/sa-hack/description/level-3": "Reveals more."})") {}
    // Collects the sprite names below the hint's widget, so the test need not know which image
    // holds the blast's picture. Images without a sprite are skipped.
    std::vector<std::string> HintSprites() {
        std::vector<std::string> names;
        for (auto* image : Hint().GetParts().Widget->GetGameObject().GetComponentsInChildren<Platform::Image>(true))
            if (image->GetSprite()) names.push_back(image->GetSprite()->Name);
        return names;
    }
};

TEST_F(PlayBlastHintWordingTest, TheHintJoinsTheCommonLevelWordToTheLevelAndShowsTheBlastsIconWhileTheDetailsReadTheirOwnLine) {
    // The levels match the descriptions this fixture has: 2 for the fireball and 3 for the hack.
    OpenWithBlasts({{.Level = 2}, {.Name = SpecialAttack::SA_HACK, .Level = 3}});
    struct Case {
        SpecialAttack Blast;
        int32_t Level;
        const char *Title, *Subtitle, *Description;
    };
    for (const Case c : {Case{SpecialAttack::SA_FIREBALL, 2, "Fireball", "Lv. 2", "Deals 4 damage to a card."},
                         Case{SpecialAttack::SA_HACK, 3, "Hack", "Lv. 3", "Reveals more."}}) {
        SCOPED_TRACE(c.Title);
        Blast().SetInputOngoing(std::make_shared<StateServices::PlayBlastInput>(c.Blast, c.Level));
        Loop().StepSeconds(0.3);
        auto& parts = Hint().GetParts();
        EXPECT_EQ(TextOf(parts.Title), c.Title);
        EXPECT_EQ(TextOf(parts.Subtitle), c.Subtitle);
        EXPECT_EQ(TextOf(parts.Description), c.Description);
        // Stops if the library has no icon for this level, since its name is read below.
        ASSERT_TRUE(Library->GetIcon(c.Blast, c.Level));
        const auto sprites = HintSprites();
        EXPECT_NE(std::find(sprites.begin(), sprites.end(), Library->GetIcon(c.Blast, c.Level)->Name), sprites.end())
            << "the hint's blast picture is the level's icon";
        Blast().SetInputOngoing(nullptr);
        Loop().StepSeconds(0.3);
    }
    DetailsLogic().Show(true);
    Loop().StepSeconds(0.5);
    // The same fireball reads Level 2 here and Lv. 2 in the hint, which shows that the two views
    // use different texts.
    EXPECT_EQ(TextOf(Details().GetParts().LevelText), "Level 2");
}

// One of the stand-in's fireball duels on loopback, read from the game socket, under the real duel root,
// HUD and blasts: the player holds a fireball of the script's level, the rival's cards at (0;0) and (1;0),
// the player's at (0;1) and a far rival card at (2;2).
class PlayFireballScriptedDuelTest : public PlayBlastsHudTest {
protected:
    // Join signs in with this profile id, so that the script's records count as the player's own.
    static constexpr const char* PLAYER = "standin-player";
    static constexpr const char* RIVAL = "standin-rival";

    // Asks for the real recovery and then adds the services that a duel joined through the queue
    // needs. AlsoAs makes a binding available under further interfaces, which is how the duel and
    // reconnection services reach the deck, lobby and queue.
    PlayFireballScriptedDuelTest() : PlayBlastsHudTest(true) {
        auto& c = Container();
        c.Bind<Core::Services::Matchmaking::DeckSelectionService>().FromInstance(_decks).AlsoAs<Core::Services::Duel::IDuelDeckPicker>();
        c.Bind<Core::Services::Matchmaking::LobbyService>().FromInstance(_lobby).AlsoAs<Core::Services::Reconnection::ILobbyPresence>().AlsoAs<Core::Services::Duel::ILobbyHandOver>();
        c.BindInterfacesAndSelfTo<Core::Services::Pause::PauseService>().AsSingle();
        c.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>().AsSingle();
        c.Bind<Core::Services::Duel::DuelNetService>().AsSingle();
        c.Bind<Core::Scenes::Transition::Lobby::LobbyNetService>().AsSingle().AlsoAs<Core::Services::Duel::ILobbyServer>();
        c.Bind<Core::Services::Matchmaking::QueueService>().AsSingle().AlsoAs<Core::Services::Reconnection::IQueuePresence>().AlsoAs<Core::Services::Duel::IDuelQueue>();
        c.BindInterfacesAndSelfTo<Core::Services::Duel::DuelBootstrapService>().AsSingle().AlsoAs<Core::Services::Reconnection::IGameResumption>();
        c.BindInterfacesAndSelfTo<Core::Services::Reconnection::ReconnectionService>().AsSingle();
    }
    ~PlayFireballScriptedDuelTest() override {
        // Lets a reconnection or a scene change in progress finish, within the limit, before the
        // deck and lobby members below are destroyed. They are bound as instances in the
        // container, and a destructor's body runs before its members go.
        Loop().RunUntil([&] { return !Facade().IsReconnecting() && !Nav().IsBusy(); }, 2000);
    }

    // Signed in as the script's player, the queue joined, the duel root opened on the initialise step,
    // then the start and the board pushed on the game socket.
    void Join(const std::string& script) {
        ASSERT_TRUE(_standin.Duels().Play(script));
        Start();
        // Requests and sockets each carry their own token, so both have to be set before anything
        // connects.
        _network->SetAccessToken("standin-token");
        Sockets().SetHeader("standin-token");
        auto user = std::make_shared<Core::Models::UserModel>();
        user->Uuid = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
        user->ProfileId = PLAYER;
        Users().SetUser(user);
        // Called by hand because Join does not pass through OpenWithBlasts, and the texts must be
        // loaded here as well.
        BeforeInit();
        auto api = Sockets().ConnectToApiAwaitable();
        ASSERT_TRUE(Until([&] { return api.IsCompleted(); }, 500));
        auto game = Sockets().ConnectToGameAwaitable();
        // The first check says that the connection attempt ended, the second that it succeeded.
        ASSERT_TRUE(Until([&] { return game.IsCompleted(); }, 500));
        ASSERT_TRUE(game.Result());
        auto join = Container().Resolve<Core::Services::Duel::DuelNetService>().EnterRankedQueueAsync("deck-ranked", {});
        ASSERT_TRUE(Until([&] { return join.IsCompleted(); }, 500));
        // The initialise step arrives over the game socket some time after the queue call has
        // returned. The root is opened only when it is there, as the scenes build themselves from
        // it.
        ASSERT_TRUE(Until([&] { return Status().IsDuelInitialized(); }, 500));
        ASSERT_TRUE(PushRoot());
        ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
        Loop().StepFrames(2);
        ASSERT_TRUE(Produce("start"));
        // The board's batch is held back until the start has been read, which keeps the order of a
        // real duel's opening.
        ASSERT_TRUE(Until([&] { return Status().Start().Value() != nullptr; }, 500));
        ASSERT_TRUE(Produce("board"));
        SettleCamera();
    }
    // A batch of the script pushed on the game socket, and read.
    bool Produce(const std::string& batch) {
        // Reads the last number before and after producing, then waits until the client has caught
        // up. If the batch takes the number from 3 to 5, the wait ends when the client's numbering
        // is 5. A batch that adds no number gives false instead of passing without an effect.
        const int32_t last = _standin.Duels().LastNumber();
        if (!_standin.Duels().Produce(batch)) return false;
        const int32_t expected = _standin.Duels().LastNumber();
        return last < expected && Until([&] { return Facade().Numbering() == expected; }, 500);
    }

    // The bar opened, its first slot pressed, pulled up until the aim begins, then carried onto the cell.
    void DragFireballTo(int32_t x, int32_t y) { DragSlotTo([this, x, y] { return ScreenOf(x, y); }); }
    // The same onto a screen point, asked once the aim has begun (what it shows may place itself then).
    void DragSlotTo(const std::function<Platform::Vector2()>& target) {
        OpenBar();
        const auto from = ScreenOfSlot(0);
        Platform::TestInput::PointerDown(0, from);
        Loop().StepFrames(1);
        Platform::TestInput::PointerMove(0, from + Platform::Vector2(0.0f, 60.0f));
        // Waits with the pointer still down, so the aim has begun and the bar has faded before the
        // target is asked for.
        Loop().StepSeconds(1.1);
        // Asked this late on purpose: a target that the aim itself brings up, such as a wave's
        // orb, has no final place earlier.
        const auto to = target();
        for (int i = 1; i <= 6; ++i) {
            Platform::TestInput::PointerMove(0, from + (to - from) * (static_cast<float>(i) / 6.0f));
            Loop().StepFrames(1);
        }
        // Time for the hover to settle on the target, since the release uses what is hovered at
        // that moment.
        Loop().StepSeconds(0.3);
        Platform::TestInput::PointerUp(0, to);
        Loop().StepFrames(1);
    }
    // Walks backwards to the newest use of a blast and gives null if there is none. The result
    // stays with that command, so it has to be asked for again after a further one.
    const Standin::ScriptedDuels::Command* LastUse() {
        const auto& commands = _standin.Duels().Commands();
        for (auto it = commands.rbegin(); it != commands.rend(); ++it)
            if (it->Operation == USE_COMMAND) return &*it;
        return nullptr;
    }
    // Gives -1 for a card that is not on the board, which no expected power here equals.
    int32_t PowerOf(const char* uuid) {
        const auto card = Board().GetCard(uuid);
        return card ? card->CurrentPower() : -1;
    }
    // Waits for the fireball's drop sound, then for its edges' pulse half-way.
    bool UntilImpact(int32_t level) {
        const std::string drop = "sfx-play-blast-fireball-drop-" + std::to_string(level);
        // Waits for a count of exactly 1, so this serves the first drop of a level in a test and
        // not a second one.
        if (!Loop().RunUntil([&] { return Sounds.Count(drop) == 1; }, 300)) return false;
        const double played = *Sounds.FirstTime(drop);
        // Steps to a moment measured from the sound, not from now, so frames already spent waiting
        // are taken off. With a drop at 10.0, an impact of 0.4, an edge pulse of 0.6 and the clock
        // at 10.02, it steps 10.0 + 0.4 + 0.3 - 10.02 = 0.68 seconds and stops when the pulse is
        // half-way.
        Loop().StepSeconds(played + FireballParams().ImpactDuration + FireballParams().EdgesImpactDuration * 0.5 - Platform::Time::TimeSinceStart());
        return true;
    }

private:
    ScriptDeck _decks{"deck-ranked"};
    ScriptLobby _lobby;
};

// One row of the level tests: the script to join and what the slot, the edges and the cards must
// show around a fireball thrown at (0;0).
struct FireballDuel {
    const char* Script;
    int32_t Level;
    // The slot's uses shown before and after the answer's count update; unlimited uses show no badge.
    const char* UsesBefore;
    const char* UsesAfter;
    bool BadgeShown;
    // Whether the slot still works after the throw; false when its last use was spent, which turns
    // it grey and deaf.
    bool UsableAfter;
    // The cells whose edges pulse when the ball lands on (0;0), and whether the board's pulse too.
    std::vector<Coordinates> Pulsed;
    bool BoardPulsed;
    // The rival cards the answer's board updates burnt down to 1.
    std::vector<const char*> Burnt;
};

// Joins the scripted duel's fixture with the rows, so one test body runs once for each level.
class PlayFireballLevelScriptedTest : public PlayFireballScriptedDuelTest, public ::testing::WithParamInterface<FireballDuel> {};

TEST_P(PlayFireballLevelScriptedTest, ADragFromTheBarSendsTheStandInAWellFormedFireballAndItsAnswerPlaysIt) {
    const auto& c = GetParam();
    Join(c.Script);
    EXPECT_EQ(TextOf(Slot(0).GetParts().LevelText), std::to_string(c.Level));
    EXPECT_EQ(TextOf(Slot(0).GetParts().CountText), c.UsesBefore);
    EXPECT_EQ(Badge(0), c.BadgeShown);
    // Read before the throw, so the check at the end compares the player's card with its own
    // earlier power and needs no fixed number.
    const int32_t spared = PowerOf("card-f3");
    DragFireballTo(0, 0);
    ASSERT_TRUE(Loop().RunUntil([&] { return _standin.Duels().Count(USE_COMMAND) == 1; }, 300));
    const auto* use = LastUse();
    ASSERT_NE(use, nullptr);
    EXPECT_FALSE(use->Malformed) << use->Reason;
    EXPECT_TRUE(use->Scripted) << "answered from the script";
    const auto& input = use->Variables.as_object().at("input").as_object();
    EXPECT_EQ(input.at("specialAttackName"), "SA_FIREBALL");
    EXPECT_EQ(input.at("specialAttackLevel"), c.Level);
    EXPECT_EQ(input.at("phase"), 1);
    EXPECT_EQ(input.at("duelUuid"), boost::json::value(_standin.Duels().DuelUuid()));
    // Compared as parsed JSON, so the order of keys and the spacing in the command don't matter.
    EXPECT_EQ(input.at("fireBall"), boost::json::parse(R"({"targetPosition":{"x":0,"y":0}})"));

    // The answer: the ball falls on the corner, its drop sound held back, and the hit cells pulse.
    ASSERT_TRUE(UntilImpact(c.Level));
    EXPECT_EQ(DelayOf("sfx-play-blast-fireball-drop-" + std::to_string(c.Level)), std::optional<float>(FireballParams().DropSoundDelay));
    EXPECT_TRUE(ImpactShown(c.Level));
    // The impact sits at the corner's board position. Its height is left out of the comparison: x
    // and z are the ones that choose the cell.
    const auto corner = Positions().GetPosition(Coordinates(0, 0));
    EXPECT_NEAR(BallOf(c.Level).GetImpact()->LocalPosition().x, corner.x, 1e-3f);
    EXPECT_NEAR(BallOf(c.Level).GetImpact()->LocalPosition().z, corner.z, 1e-3f);
    // Read half-way through the pulse, where UntilImpact stopped. Much earlier or later the edges
    // would be flat and the list empty.
    EXPECT_EQ(Raised(), c.Pulsed);
    EXPECT_EQ(BoardHeight() > 0.0f, c.BoardPulsed);
    EXPECT_EQ(TextOf(Slot(0).GetParts().CountText), c.UsesAfter);
    EXPECT_EQ(Badge(0), c.BadgeShown);
    // Looks and input are checked apart, as a slot could turn grey and still take the pointer.
    EXPECT_EQ(Greyscale(0), !c.UsableAfter);
    EXPECT_EQ(TakesHits(0), c.UsableAfter);
    for (const char* uuid : c.Burnt) EXPECT_EQ(PowerOf(uuid), 1) << uuid;
    EXPECT_EQ(PowerOf("card-f3"), spared) << "the player's own card is spared";
    EXPECT_EQ(Logged("Fireball result : success"), 1u);
    // Long enough for the pulse to run out, after which no edge may stay raised and a successful
    // throw leaves the bar closed.
    Loop().StepSeconds(2.0);
    EXPECT_EQ(Raised(), Cells{});
    EXPECT_FALSE(Ui().AreBlastsVisible().Value());
}

// Level 1 spends its single use and goes unusable, level 2 goes from 2 to 1, and level 3 stays at
// -1 without a badge and pulses the whole board's edge. Level 2 reaches the rival's card at (1;0)
// but not the player's at (0;1). The level makes the test's name, and names must differ within a
// suite, so a second row for the same level needs another naming.
INSTANTIATE_TEST_SUITE_P(EachLevel, PlayFireballLevelScriptedTest,
                         ::testing::Values(FireballDuel{"fireball-1", 1, "1", "0", true, false, {{0, 0}}, false, {"card-f1"}},
                                           FireballDuel{"fireball-2", 2, "2", "1", true, true, {{0, 0}, {1, 0}}, false, {"card-f1", "card-f2"}},
                                           FireballDuel{"fireball-3", 3, "-1", "-1", false, true, {{0, 0}}, true,
                                                        {"card-f1", "card-f2", "card-f4"}}),
                         [](const ::testing::TestParamInfo<FireballDuel>& info) { return "Level" + std::to_string(info.param.Level); });

TEST_F(PlayFireballScriptedDuelTest, ASecondFireballTheStandInRefusesBringsTheBarBack) {
    // This script gives two uses, so one is left after the first throw and the refusal can't be
    // blamed on an empty slot.
    Join("fireball-2");
    DragFireballTo(0, 0);
    ASSERT_TRUE(UntilImpact(2));
    // Lets the first fireball finish, so that the second drag starts from a quiet board and a
    // closed bar.
    Loop().StepSeconds(2.0);
    EXPECT_FALSE(Ui().AreBlastsVisible().Value()) << "a success leaves the bar hidden";
    const int32_t far = PowerOf("card-f4");
    DragFireballTo(2, 2);
    ASSERT_TRUE(Loop().RunUntil([&] { return _standin.Duels().Count(USE_COMMAND) == 2; }, 300));
    // The bar went away when the aim began, so its return is caused by the refusal and gives the
    // player another try.
    ASSERT_TRUE(Loop().RunUntil([&] { return Ui().AreBlastsVisible().Value(); }, 300));
    EXPECT_EQ(Logged("Fireball result : failure"), 1u);
    EXPECT_EQ(Sounds.Count("sfx-play-blast-fireball-drop-2"), 1u) << "the refused one drops nothing";
    EXPECT_EQ(PowerOf("card-f4"), far);
    // The use left after the first throw is still there, as the refused one brings no count
    // update.
    EXPECT_EQ(TextOf(Slot(0).GetParts().CountText), "1");
}

TEST_F(PlayFireballScriptedDuelTest, TheRivalsFireballPlaysTheSameOnThisClient) {
    Join("fireball-2");
    // The whole throw comes from the script: no drag is made here and no command leaves this
    // client, as the last check confirms.
    ASSERT_TRUE(Produce("opponent-fireball"));
    ASSERT_TRUE(UntilImpact(2));
    EXPECT_TRUE(ImpactShown(2));
    // The rival aimed at (0;1), where the player's card lies, so this time card-f3 is the one
    // burnt to 1.
    const auto cell = Positions().GetPosition(Coordinates(0, 1));
    EXPECT_NEAR(BallOf(2).GetImpact()->LocalPosition().x, cell.x, 1e-3f);
    EXPECT_NEAR(BallOf(2).GetImpact()->LocalPosition().z, cell.z, 1e-3f);
    // The cells are judged by this player's control, whoever threw it.
    EXPECT_EQ(Raised(), (Cells{{0, 0}, {0, 1}}));
    EXPECT_EQ(PowerOf("card-f3"), 1);
    const auto rival = Blast().Opponent().Value();
    ASSERT_TRUE(rival && rival->GetIndex(0));
    // The count update went to the rival's side of the service, which the details panel lists
    // apart from the player's.
    EXPECT_EQ(rival->GetIndex(0)->Count, 0) << "the rival's uses fell to 0";
    EXPECT_EQ(_standin.Duels().Count(USE_COMMAND), 0u);
}

TEST_F(PlayFireballScriptedDuelTest, AScriptedMageRuneDropsTheLevelTwoBallOnItsCellAlone) {
    Join("fireball-1");
    ASSERT_TRUE(Produce("mage-rune"));
    // The duel's own fireball is level 1, so waiting for the level 2 drop already tells the rune's
    // ball from the player's.
    ASSERT_TRUE(UntilImpact(2));
    EXPECT_TRUE(ImpactShown(2));
    EXPECT_FALSE(BallShown(1));
    // Of the raised cells just the rune's own is expected, though the same ball pulses a neighbour
    // too in the level 2 duels.
    EXPECT_EQ(Raised(), (Cells{{2, 2}}));
    EXPECT_EQ(PowerOf("card-f4"), 1);
    EXPECT_EQ(TextOf(Slot(0).GetParts().CountText), "1") << "a rune uses no blast";
}

// The stand-in's wave, hack and drone duels under the same real root, HUD and blasts.
class PlayBlastsScriptedDuelTest : public PlayFireballScriptedDuelTest {
protected:
    using CardSelection = Core::Scenes::Main::Play::Branches::Helpers::CardSelection::PlayCardSelectionController;
    // The fan of revealed cards belongs to the helpers sub-scene, so it is resolved from that
    // container and not from the HUD's.
    CardSelection& CardView() { return SceneOf("PlayHelpersScene")->Container()->Resolve<CardSelection>(); }
    static Platform::Vector2 Centre(const Platform::GameObject& object) {
        // Expects an interface object: the cast to a reference throws if the transform is no
        // RectTransform, where a pointer would have to be checked.
        const auto corners = dynamic_cast<const Platform::RectTransform&>(object.GetTransform()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    // The cell the duel's data gives for a card, or nothing once it has left the board. What is
    // drawn may follow later, which CardAt shows.
    std::optional<Coordinates> CellOf(const char* uuid) {
        const auto [card, cell] = Board().GetCardAndPosition(uuid);
        return card ? std::optional<Coordinates>(cell) : std::nullopt;
    }
    bool Animating() { return Blast().IsAnimating().Value(); }
    // Gives one part of the newest command's input, such as the wave's. It needs a command to have
    // been sent, and a missing key throws, which ends the test as a failure.
    const boost::json::object& SentPart(const char* key) { return LastUse()->Variables.as_object().at("input").as_object().at(key).as_object(); }
};

TEST_F(PlayBlastsScriptedDuelTest, ALevelOneWaveAimedAtAnOrbSendsItsCellAndDirectionAndTheAnswerPushesTheRow) {
    Join("wave-1");
    auto& orbs = BlastsScene().Container()->Resolve<Core::Scenes::Main::Play::Branches::Blasts::Wave::View::PlayWaveOrbsController>();
    Platform::Transform* orb = nullptr;
    // Picks the orb by its starting cell and direction, as one cell may offer several directions.
    for (const auto& entry : orbs.Orbs())
        if (entry.Cell == Coordinates(0, 2) && entry.Direction == DTO::TcgCommon::BoardDirection::EAST) orb = &entry.Widget->GetTransform();
    ASSERT_NE(orb, nullptr);
    // The orb's position is read inside the lambda, after the aim has begun, since it may be
    // placed only then.
    DragSlotTo([&] { return ScreenOfWorld(orb->Position()); });
    ASSERT_TRUE(Loop().RunUntil([&] { return _standin.Duels().Count(USE_COMMAND) == 1; }, 300));
    const auto* use = LastUse();
    EXPECT_FALSE(use->Malformed) << use->Reason;
    EXPECT_TRUE(use->Scripted);
    EXPECT_EQ(SentPart("wave"), boost::json::parse(R"({"targetPosition":{"x":0,"y":2},"direction":"EAST"})"));
    // The command's result is logged before the row has moved, so the positions below get a wait
    // of their own.
    ASSERT_TRUE(Loop().RunUntil([&] { return Logged("Wave result : success") == 1; }, 300));
    // The row pushed east: the far card off the board, the two others one cell on, in the answer's order.
    ASSERT_TRUE(Loop().RunUntil([&] { return CellOf("card-w1") == Coordinates(1, 2); }, 900));
    // Pushed from (2;2) to the last column, while card-w3, which had no cell further east, left
    // the board.
    EXPECT_EQ(CellOf("card-w2"), Coordinates(3, 2));
    EXPECT_EQ(CellOf("card-w3"), std::nullopt);
    EXPECT_EQ(CellOf("card-w4"), Coordinates(1, 0)) << "another row stays";
    // The data is already right at this point; this waits for the drawn cards to follow it and for
    // the blast's animation flag to clear.
    ASSERT_TRUE(Loop().RunUntil([&] { return !Animating() && CardAt(1, 2) && CardAt(3, 2) && !CardAt(0, 2); }, 900));
}

TEST_F(PlayBlastsScriptedDuelTest, ThePlayersLevelThreeHackOfABattleCardSendsBothPhasesWellFormed) {
    Join("hack-3");
    // The revealed card's catalog gives it a mage rune: its steal asks a cell, then the rune's target.
    auto runes = Blast().BlastEvent().Subscribe([](const auto& blast) {
        // The stream may hold no blast, or one without a revealed hand, as with the second phase.
        // Those are passed over.
        if (!blast || !blast->Hack || !blast->Hack->OpponentHand) return;
        for (const auto& card : *blast->Hack->OpponentHand) {
            card->Model()->Type = DTO::TcgCommon::CardType::BATTLE;
            card->Model()->Runes = std::make_shared<std::vector<Core::Services::Cards::RuneModel>>(
                std::vector<Core::Services::Cards::RuneModel>{{DTO::TcgCommon::ECardRune::MAGE, 1}});
        }
    });
    // The hack needs no target to begin, so a plain tap on the slot sends its first phase.
    OpenBar();
    Platform::TestInput::Tap(ScreenOfSlot(0));
    ASSERT_TRUE(Loop().RunUntil([&] { return _standin.Duels().Count(USE_COMMAND) == 1; }, 300));
    EXPECT_FALSE(LastUse()->Malformed) << LastUse()->Reason;
    EXPECT_EQ(LastUse()->Variables.at("input").at("phase"), 1);

    // The rival's hand fanned; the first card picked and validated.
    ASSERT_TRUE(Loop().RunUntil([&] { return CardView().WidgetOf("card-h1") != nullptr; }, 600)) << "the revealed hand is fanned";
    EXPECT_NE(CardView().WidgetOf("card-h2"), nullptr);
    // The fan is given time to finish opening, so the card's corners are final when the tap is
    // aimed at its centre.
    Loop().StepSeconds(3.0);
    Platform::TestInput::Tap(Centre(CardView().WidgetOf("card-h1")->GetParts().Card->GetGameObject()));
    Loop().StepFrames(2);
    auto& validate = *CardView().GetParts().ValidateButton;
    // The button becomes usable once a card is picked, so a tap without this wait could be lost.
    ASSERT_TRUE(Loop().RunUntil([&] { return validate.Interactable(); }, 300));
    Platform::TestInput::Tap(Centre(validate.GetGameObject()));
    Loop().StepSeconds(1.0);
    // A free cell, then the mage rune's target: the rival's card.
    Platform::TestInput::Tap(ScreenOf(3, 3));
    Loop().StepSeconds(1.0);
    // Choosing the cell alone must not send the second phase: the card's mage rune still asks for
    // a target, and both go out in one command.
    EXPECT_EQ(_standin.Duels().Count(USE_COMMAND), 1u) << "the rune's target is still to come";
    Platform::TestInput::Tap(ScreenOf(0, 0));
    ASSERT_TRUE(Loop().RunUntil([&] { return _standin.Duels().Count(USE_COMMAND) == 2; }, 300));
    runes.Dispose();
    // Asked for again, because the earlier result was the first phase.
    const auto* use = LastUse();
    EXPECT_FALSE(use->Malformed) << use->Reason;
    EXPECT_TRUE(use->Scripted);
    EXPECT_EQ(use->Variables.at("input").at("phase"), 2);
    // One command carries the stolen card, the cell it goes to and the rune's target, each from a
    // different tap above.
    const auto& hack = SentPart("hack");
    EXPECT_EQ(hack.at("cardUuid"), "card-h1");
    EXPECT_EQ(hack.at("position"), boost::json::parse(R"({"x":3,"y":3})"));
    EXPECT_EQ(hack.at("runeInput").at("mageRune").at("targetPosition"), boost::json::parse(R"({"x":0,"y":0})"));
    ASSERT_TRUE(Loop().RunUntil([&] { return Logged("Blast lvl 3 result : success") == 1; }, 300));
    // With the second phase answered the input is closed, so the bar's slots can begin a new one.
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    ASSERT_TRUE(Loop().RunUntil([&] { return CellOf("card-h1") == Coordinates(3, 3); }, 300)) << "the stolen card is the player's on its cell";
}

TEST_F(PlayBlastsScriptedDuelTest, TheRivalsLevelThreeDroneHoldsTheBoardsUpdatesUntilItsFlagClears) {
    Join("drone-3");
    ASSERT_TRUE(Produce("opponent-drone"));
    // The drone's report raises the animation flag, and board updates read after it are held until
    // the flag clears.
    ASSERT_TRUE(Loop().RunUntil([&] { return Animating(); }, 300)) << "set as the report plays";
    // A full second with the flag still set, so the checks below look at held updates and not at
    // ones that are merely late by a frame.
    Loop().StepSeconds(1.0);
    ASSERT_TRUE(Animating());
    // The drop of (2;2) onto (1;1) and its removal wait: the cards' grid is as it was.
    EXPECT_NE(CardAt(2, 2), nullptr);
    EXPECT_EQ(Logged("can't delete!"), 0u);
    ASSERT_TRUE(Loop().RunUntil([&] { return !Animating(); }, 2400));
    // A few frames after the flag clears, so the held updates can be played one after another.
    Loop().StepFrames(5);
    // In order: the removal finds the taken card gone with its drone and only logs, then the move lands.
    EXPECT_EQ(Logged("Failed to find a card at (1;1), can't delete!"), 1u);
    // Had the move come before the removal, the removal would have taken the moved card off (1;1)
    // and left the cell empty.
    EXPECT_NE(CardAt(1, 1), nullptr);
    EXPECT_EQ(CardAt(2, 2), nullptr);
    EXPECT_EQ(CellOf("card-d3"), Coordinates(1, 1));
    EXPECT_EQ(CellOf("card-d2"), std::nullopt);
    EXPECT_EQ(_standin.Duels().Count(USE_COMMAND), 0u);
}

// The HUD drawn off-screen with the bar open, then the details over it.
class PlayBlastsHudRenderTest : public PlayBlastsHudTest {
protected:
    void SetUp() override {
        // The data path is set before the display opens, so that whatever the display reads on
        // opening is looked up in the right folder.
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        _display = Platform::Display::Open(World);
        // The test reads pixels back, so it stops here unless the display draws off-screen.
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
        // Only the frames looked at are drawn: the frames stepped between them are not read.
        _display->SetDrawing(false);
    }
    // Releases the display here, before the fixture's destructors take down the world it was
    // opened on.
    void TearDown() override { _display.reset(); }
    // Steps one frame, draws it explicitly because drawing is switched off, and reads it back. The
    // picture is written to disk just when VMR_FRAME_DIR names a folder, for looking at by eye;
    // the checks don't depend on it.
    Platform::RgbaImage Shot(const std::string& name) {
        Loop().Step();
        _display->Redraw();
        Platform::RgbaImage frame = _display->ReadFrame();
        if (const char* folder = std::getenv("VMR_FRAME_DIR")) WritePng(frame, std::string(folder) + "/" + name + ".png");
        return frame;
    }
    static Platform::RgbaImage::Pixel At(const Platform::RgbaImage& frame, Platform::Vector2 screen) {
        // Screen points count from the bottom and picture rows from the top, so y is turned over:
        // in a frame 720 high, y = 10 is row 720 - 1 - 10 = 709. The point must lie inside the
        // frame.
        return frame.GetPixel(static_cast<int>(std::lround(screen.x)), frame.Height() - 1 - static_cast<int>(std::lround(screen.y)));
    }

private:
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(PlayBlastsHudRenderTest, TheOpenBarShowsItsSlotsAboveTheFooterAndTheDetailsCoverTheDuel) {
    OpenWithBlasts({{.Level = 2, .Cost = 3, .Uses = 2}, {.Name = SpecialAttack::SA_HACK, .Level = 1, .Cost = 4, .Uses = -1}});
    OpenBar();
    const auto bar = Shot("blasts-bar-open");
    // The third slot's lock sits on its dark slot, above the footer's band.
    const auto corners = Slot(2).GetGameObject().GetComponent<Platform::RectTransform>()->GetWorldCorners();
    // Sampled 6 pixels in and 40 up from the slot's first corner, which is on the slot's own
    // surface and beside the lock.
    const auto slotCorner = At(bar, {corners[0].x + 6.0f, corners[0].y + 40.0f});
    // Asks for a dark colour that leans to blue instead of one exact value, so blending and
    // filtering may shift it a little. The casts make a failure print the channels as numbers.
    EXPECT_LT(slotCorner.R, 80) << int(slotCorner.R) << " " << int(slotCorner.G) << " " << int(slotCorner.B);
    EXPECT_GT(slotCorner.B, slotCorner.R + 15) << int(slotCorner.R) << " " << int(slotCorner.G) << " " << int(slotCorner.B);
    DetailsLogic().Show(true);
    // The panel fades in, and a frame taken earlier would mix it with the duel behind.
    Loop().StepSeconds(0.5);
    const auto details = Shot("blasts-details");
    // Moves from the panel's centre to a plain spot at its lower left, away from the texts.
    const auto panel = At(details, ScreenOfHud("BlastsDetails/Panel") + Platform::Vector2(-250.0f, -180.0f));
    // Adds up the distance of the three channels from (20, 18, 41). A pixel of (25, 30, 50) is 5 +
    // 12 + 9 = 26 away and passes; at 40 the background no longer counts as the panel's.
    EXPECT_LT(std::abs(panel.R - 20) + std::abs(panel.G - 18) + std::abs(panel.B - 41), 40) << int(panel.R) << " " << int(panel.G) << " " << int(panel.B);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting

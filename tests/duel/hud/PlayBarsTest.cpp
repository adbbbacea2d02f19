/*
 * Opens the duel HUD on a chosen initialise step and checks both bars, the chronos, the vignette,
 * the power gauge and the discard vortex. State reaches the HUD in two ways: as action records
 * passed to Send, like messages of the duel, or by setting a gameplay service directly, as for the
 * hand's selection or a blast input. The tests then step the clock until the fades have settled
 * and read the objects by their path in the scene. A second fixture adds downloadable content, for
 * the sprites that arrive late and in a fixed order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "duel/client/DuelRole.h"
#include "duel/hud/HudSceneWorld.h"
#include "duel/hud/ui/common/PlayAttackWidget.h"
#include "duel/hud/ui/common/PlayBlastBarWidget.h"
#include "assets/AddressablesService.h"
#include "assets/GlobalCardExtrasService.h"
#include "cards/CardModel.h"
#include "duel/hud/ui/footer/PlayFooterController.h"
#include "duel/hud/ui/footer/discard/PlayFooterDiscardWidget.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/services/PlayParticipantsService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "utils/Layers.h"
#include "platform/render/Material.h"
#include "duel/hud/ui/timers/PlayVignetteController.h"
#include "duel/scene/services/PlayBlastInput.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "platform/app/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "utils/DateTime.h"

namespace VMR::Tests::DuelTesting {
namespace {

namespace UI = Core::Scenes::Main::Play::Branches::UI;
namespace State = Core::Scenes::Main::Play::Root::Gameplay::Services;
using BoardTesting::ActionTypes;
using BoardTesting::BoardRecord;

// The bars and the timers over the duel root, fed by scripted actions, with the manual clock.
class PlayBarsTest : public HudSceneWorld {
protected:
    // The player starts with 1000 power and the first turn. With the default maximum of 1000 the
    // gauge is full, so a test that needs room above passes a larger one. Maximum health is fixed
    // at 20: Open(17) means 17 of 20.
    void Open(int32_t playerHealth = 20, std::string opponentName = "Rival", int32_t maxPower = 1000) {
        OpenHudWith([&](DTO::TcgGame::FInitializeStep& init) {
            init.Player->HealthPoints = playerHealth;
            init.Player->MaximumHealthPoints = 20;
            init.Player->PlayablePower = 1000;
            init.Player->MaximumPlayablePower = maxPower;
            // One blast in the first slot; the two others are empty.
            init.Player->SpecialAttackLevels = std::vector{DTO::TcgGame::FSpecialAttackLevel{
                .Name = DTO::TcgCommon::SpecialAttack::SA_FIREBALL, .Level = 1, .Cost = 2, .UsesLeft = 1, .UsesMax = 1}};
            init.Opponent->HealthPoints = 20;
            init.Opponent->MaximumHealthPoints = 20;
            init.Opponent->Username = opponentName;
            init.YouStart = true;
        });
        // Lets the opening fades end, so that later checks see only what the test itself causes.
        Loop().StepSeconds(0.5);
    }
    // A health record for either side. isAttack marks a loss dealt by an attack, which may wait
    // for a sword, while other changes show at once.
    static DTO::TcgGame::FActionMessage Health(bool isPlayer, int32_t health, bool isAttack) {
        auto r = BoardRecord(ActionTypes::HEALTH_UPDATE, isPlayer ? LOCAL : OPPONENT);
        r.HealthUpdate = DTO::TcgGame::FHealthUpdateAction{.Health = health, .IsAttack = isAttack};
        return r;
    }
    static DTO::TcgGame::FActionMessage HandSize(int32_t size) {
        auto r = BoardRecord(ActionTypes::OPPONENT_HAND_SIZE_UPDATE, OPPONENT);
        r.OpponentHandSizeUpdate = DTO::TcgGame::FOpponentHandSizeUpdateAction{.Size = size};
        return r;
    }
    // A turn swap whose deadline is counted from the current UTC time. A negative value lies in
    // the past: -5.0 gives a deadline 5000 ms ago.
    static DTO::TcgGame::FActionMessage SwapAt(int32_t turn, bool yours, double secondsLeft) {
        auto r = TurnSwap(turn, yours);
        r.SwapTurn->TurnEndAt = Core::Utils::DateTimeFormat::UtcNow() + std::chrono::milliseconds(static_cast<int64_t>(secondsLeft * 1000.0));
        return r;
    }

    UI::Common::PlayAttackWidget& Attack(const char* band) {
        return *Hud(std::string("PlayUiCanvas/") + band + "/Attack")->GetComponent<UI::Common::PlayAttackWidget>();
    }
    bool AttackInteractable() { return Hud("PlayUiCanvas/Footer/Attack")->GetComponent<Platform::Button>()->Interactable(); }
    float ShadowAlpha(const char* band) {
        return Hud(std::string("PlayUiCanvas/") + band + "/TurnShadow/Shadow")->GetComponent<Platform::Image>()->GetColor().a;
    }
    float BarAlpha(const char* band) { return Hud(std::string("PlayUiCanvas/") + band)->GetComponent<Platform::CanvasGroup>()->Alpha(); }
    bool ChronoShown(const char* band) { return Hud(std::string("PlayUiCanvas/") + band + "/Chrono/Anchor")->ActiveSelf(); }
    Platform::Color ChronoColor(const char* band) {
        return Hud(std::string("PlayUiCanvas/") + band + "/Chrono/Anchor/Time")->GetComponent<Platform::Text>()->GetColor();
    }
    // Compares only green and blue with the warning colour, within 0.02.
    bool Warning(const char* band) {
        const auto color = ChronoColor(band);
        return std::abs(color.g - Record->ChronoAfkColor.g) < 0.02f && std::abs(color.b - Record->ChronoAfkColor.b) < 0.02f;
    }
    bool VignettePulsing() { return Hud("PlayUiCanvas/Vignette")->GetComponent<UI::Timers::PlayVignetteController>()->IsPulsing(); }
    void TapAttack() {
        const auto at = Hud("PlayUiCanvas/Footer/Attack")->GetTransform().Position();
        Platform::TestInput::Tap({at.x, at.y});
        Loop().StepFrames(2);
    }
    State::PlayBlastService& Blasts() { return RootService<State::PlayBlastService>(); }
    // Puts one card at the front of the hand, selects it and waits for the bar's change of look.
    // With the default cost of 0 a hovered cell would change nothing on the gauge. It returns void
    // because ASSERT_TRUE needs that.
    void SelectCard(std::optional<DTO::TcgCommon::CardElement> element, int32_t cost = 0) {
        auto model = std::make_shared<Core::Services::Cards::CardModel>();
        model->Uuid = "hand-1";
        model->Element = element;
        model->PowerCost = cost;
        auto& hand = RootService<State::PlayHandService>();
        ASSERT_TRUE(hand.Insert(std::make_shared<Core::Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel>(model), 0));
        hand.SetSelection(0);
        Loop().StepSeconds(0.5);
    }
    // The vortex is a root object of the HUD scene and not part of the canvas, so it is searched
    // for by name. Null when there is none.
    Platform::GameObject* Vortex() {
        for (auto* root : HudScene()->GetRootGameObjects())
            if (root->Name() == "DiscardVortex") return root;
        return nullptr;
    }
    // A board limit wide enough to lie under the whole screen, as the table the vortex stands over.
    static void PlaceWideBoardLimit() {
        Platform::GameObject& table = Platform::GameObject::Create("WideBoardLimit");
        // The layer is what marks the collider as the board's limit.
        table.SetLayer(Platform::LayerMask::NameToLayer(Core::Utils::Layers::BOARD_LIMIT));
        table.AddComponent<Platform::BoxCollider>().Size = {400.0f, 0.05f, 400.0f};
    }
    UI::Common::PlayBlastBarWidget& Gauge() { return *Hud("PlayUiCanvas/Footer/BlastBar")->GetComponent<UI::Common::PlayBlastBarWidget>(); }
    std::string GaugeValue() { return HudText("PlayUiCanvas/Footer/BlastBar/Value"); }
    // The fill is a property of the gauge's material and not an image's fill amount. True reads
    // the front renderer, false the back one.
    float Fill(bool main) {
        const auto& parts = Gauge().GetParts();
        return UI::Common::PlayBlastBarWidget::ReadProperty(main ? parts.MainRenderer.Get() : parts.SubRenderer.Get(),
                                                            UI::Common::PlayBlastBarWidget::PROPERTY_FILL);
    }
    // A dot's look: "lock" for an empty slot, "on" or "off" for a present one.
    std::string Dot(const char* name) {
        const std::string root = std::string("PlayUiCanvas/Footer/BlastBar/Dots/") + name;
        // The lock is asked first, so an empty slot reads "lock" whatever its other parts show.
        if (Hud(root + "/Lock")->ActiveSelf()) return "lock";
        return Hud(root + "/Enabled")->ActiveSelf() ? "on" : "off";
    }
    // The countdown sound, under whatever key the audio service gives its name.
    size_t AfkCount() const {
        return static_cast<size_t>(std::count_if(Sounds.Played.begin(), Sounds.Played.end(),
                                                 [](const std::string& key) { return key.find("afk") != std::string::npos; }));
    }
};

TEST_F(PlayBarsTest, TheTurnChangeDimsLocksAndShadesThePlayersBarAndTheNextTurnReversesAll) {
    Open();
    // Open has given the player turn 1, so the swaps go on with 2 and 3.
    Send({TurnSwap(2, false)});
    Loop().StepSeconds(0.5);
    EXPECT_LT(Attack("Footer").TurnProgress(), 0.01f);
    EXPECT_GT(Attack("Header").TurnProgress(), 0.99f);
    EXPECT_FALSE(AttackInteractable());
    // The shade is only partly opaque, so the test asks for a visible amount and not for 1.
    EXPECT_GT(ShadowAlpha("Footer"), 0.1f);
    EXPECT_LT(ShadowAlpha("Header"), 0.01f);
    Send({TurnSwap(3, true)});
    Loop().StepSeconds(0.5);
    EXPECT_GT(Attack("Footer").TurnProgress(), 0.99f);
    EXPECT_LT(Attack("Header").TurnProgress(), 0.01f);
    EXPECT_TRUE(AttackInteractable());
    EXPECT_LT(ShadowAlpha("Footer"), 0.01f);
    EXPECT_GT(ShadowAlpha("Header"), 0.1f);
}

TEST_F(PlayBarsTest, ASpectatorsBarShowsTheValuesButATapOnTheAttackSendsNothing) {
    // Set before Open, so the HUD is built for a spectator from the start.
    Status().SetRole(Core::Services::Duel::DuelRole::Spectator);
    Open(17);
    EXPECT_EQ(HudText("PlayUiCanvas/Footer/Avatar/Value"), "17");
    EXPECT_FLOAT_EQ(BarAlpha("Footer"), 1.0f);
    TapAttack();
    // Leaves time for a wrongly sent request to reach the server before the count.
    Loop().StepSeconds(0.5);
    EXPECT_EQ(_standin.Game().Count("DuelEndTurn"), 0u);
}

TEST_F(PlayBarsTest, AFailedEndTurnUnlocksTheButtonAtOnceWhileStillThePlayersTurn) {
    Open();
    _standin.Game().AnswerErrors("DuelEndTurn", {"DUEL_NOT_YOUR_TURN"});
    TapAttack();
    // Both conditions are needed: without the count, a button not yet locked would end the wait
    // too early.
    ASSERT_TRUE(Until([&] { return _standin.Game().Count("DuelEndTurn") == 1u && AttackInteractable(); }, 300));
}

TEST_F(PlayBarsTest, HealthOutsideAttacksShowsAtOnceAndAnAttackWithoutALoadedSwordToo) {
    Open();
    Send({Health(true, 15, false)});
    // Read straight after Send, without stepping the clock, since a delayed change would still
    // show 20.
    EXPECT_EQ(HudText("PlayUiCanvas/Footer/Avatar/Value"), "15");
    // No content is served here: no sword, so the loss shows at once.
    Send({Health(false, 12, true)});
    EXPECT_EQ(HudText("PlayUiCanvas/Header/Avatar/Value"), "12");
}

TEST_F(PlayBarsTest, TheOpponentsHandSizeFollowsEveryChangeDownToZeroAndItsNameShowsMarkupAsText) {
    // The name carries a colour tag. The checks want the shown text to differ from the raw name,
    // so the tag has no effect, and still to hold its characters.
    Open(20, "<color=#FF0000>Rival");
    const std::string name = HudText("PlayUiCanvas/Header/OpponentName");
    EXPECT_NE(name, "<color=#FF0000>Rival");
    EXPECT_NE(name.find("color=#FF0000"), std::string::npos);
    EXPECT_NE(name.find("Rival"), std::string::npos);
    // Zero is included because it must be written as "0" and not leave the last size standing.
    for (const int32_t size : {5, 3, 0}) {
        Send({HandSize(size)});
        EXPECT_EQ(HudText("PlayUiCanvas/Header/HandSize/Value"), std::to_string(size));
    }
}

TEST_F(PlayBarsTest, AWaveInputHidesTheOpponentsBarAndItsEndShowsItAFireballLeavesIt) {
    Open();
    // The fireball comes first, while the bar is visible, so a bar hidden by just any blast input
    // would be caught here.
    Blasts().SetInputOngoing(std::make_shared<State::PlayBlastInput>(DTO::TcgCommon::SpecialAttack::SA_FIREBALL, 1));
    Loop().StepSeconds(0.5);
    EXPECT_FLOAT_EQ(BarAlpha("Header"), 1.0f);
    Blasts().SetInputOngoing(nullptr);
    Blasts().SetInputOngoing(std::make_shared<State::PlayBlastInput>(DTO::TcgCommon::SpecialAttack::SA_GRAVITATIONAL_WAVE, 2));
    // Half a second covers the fade, so the alpha can be compared with exactly 0 or 1.
    Loop().StepSeconds(0.5);
    EXPECT_FLOAT_EQ(BarAlpha("Header"), 0.0f);
    Blasts().SetInputOngoing(nullptr);
    Loop().StepSeconds(0.5);
    EXPECT_FLOAT_EQ(BarAlpha("Header"), 1.0f);
}

TEST_F(PlayBarsTest, TwentyFiveSecondsCountDownNormallyTenStaysNormalAndTheWarningComesAtTenWithVignetteAndSound) {
    Open();
    Send({SwapAt(2, true, 25.0)});
    Loop().StepSeconds(1.0);
    EXPECT_TRUE(ChronoShown("Footer"));
    EXPECT_FALSE(ChronoShown("Header"));
    EXPECT_FALSE(Warning("Footer"));
    // Up to the frame that first reads "10": still the normal look, no vignette.
    ASSERT_TRUE(Until([&] { return HudText("PlayUiCanvas/Footer/Chrono/Anchor/Time") == "10"; }, 60 * 20));
    EXPECT_FALSE(Warning("Footer"));
    EXPECT_FALSE(VignettePulsing());
    EXPECT_EQ(AfkCount(), 0u);
    // The text does not change the look by itself; the warning follows shortly after.
    ASSERT_TRUE(Until([&] { return Warning("Footer"); }, 60));
    EXPECT_TRUE(VignettePulsing());
    // One sound for the whole warning, not one per second.
    EXPECT_EQ(AfkCount(), 1u);
    // A swap during the warning: all off on the player's side, the opponent's chrono starts normal.
    Send({SwapAt(3, false, 25.0)});
    Loop().StepSeconds(0.5);
    EXPECT_FALSE(VignettePulsing());
    EXPECT_FALSE(ChronoShown("Footer"));
    EXPECT_TRUE(ChronoShown("Header"));
    EXPECT_FALSE(Warning("Header"));
}

TEST_F(PlayBarsTest, TheOpponentsWarningPulsesItsChronoWithoutVignetteOrSoundAndAPastEndShowsNothing) {
    Open();
    // 9 seconds is already below the limit of ten, so the warning is there from the start and
    // needs no countdown.
    Send({SwapAt(2, false, 9.0)});
    Loop().StepSeconds(0.2);
    EXPECT_TRUE(Warning("Header"));
    EXPECT_FALSE(VignettePulsing());
    EXPECT_EQ(AfkCount(), 0u);
    // The turn is the player's, but its end lies 5 seconds back, so there is nothing to count.
    Send({SwapAt(3, true, -5.0)});
    Loop().StepSeconds(0.5);
    EXPECT_FALSE(ChronoShown("Footer"));
    EXPECT_FALSE(VignettePulsing());
}

TEST_F(PlayBarsTest, ASelectedCardTurnsTheBarToItsDiscardLookAndPutsTheVortexOnTheBoardAtItsAltitude) {
    Open();
    // A board limit wide enough to lie under the whole screen, as the table the vortex stands over.
    Platform::GameObject& table = Platform::GameObject::Create("WideBoardLimit");
    // The table is in place before the card is selected, because the selection is what puts the
    // vortex on the board.
    table.SetLayer(Platform::LayerMask::NameToLayer(Core::Utils::Layers::BOARD_LIMIT));
    table.AddComponent<Platform::BoxCollider>().Size = {400.0f, 0.05f, 400.0f};
    SelectCard(DTO::TcgCommon::CardElement::FIRE);
    auto* footer = Hud("PlayUiCanvas/Footer")->GetComponent<UI::Footer::PlayFooterController>();
    EXPECT_FLOAT_EQ(footer->Visibility(), 1.0f);
    // Starts from some root object, so that a missing vortex fails the name check below and is not
    // read through a null pointer.
    auto* vortex = HudScene()->GetRootGameObjects().back();
    for (auto* root : HudScene()->GetRootGameObjects())
        if (root->Name() == "DiscardVortex") vortex = root;
    ASSERT_EQ(vortex->Name(), "DiscardVortex");
    EXPECT_TRUE(vortex->ActiveSelf());
    EXPECT_NEAR(vortex->GetTransform().Position().y, Record->VortexAltitude, 1e-4f);
    const auto& ui = RootService<Core::Scenes::Main::Play::Root::UI::PlayUiService>();
    // The UI service publishes the vortex's position to the rest of the duel, so it has to agree
    // with the object itself.
    EXPECT_NEAR((ui.VortexPosition - vortex->GetTransform().Position()).Magnitude(), 0.0f, 1e-4f);
    // Hovering the zone swirls the vortex up to its trigger power.
    const auto at = Hud("PlayUiCanvas/Footer/Discard")->GetTransform().Position();
    Platform::TestInput::Hover({at.x, at.y});
    Loop().StepSeconds(0.5);
    auto material = footer->GetParts().Discard->GetParts().VortexMaterial;
    EXPECT_NEAR(material->GetFloat("_Power"), Record->VortexTriggerPower, 1e-3f);
    EXPECT_TRUE(ui.IsDiscardHovered().Value());
    // Deselected: back to the avatar and attack, the vortex off.
    RootService<State::PlayHandService>().SetSelection(-1);
    Loop().StepSeconds(0.5);
    EXPECT_FLOAT_EQ(footer->Visibility(), 0.0f);
    EXPECT_FALSE(vortex->ActiveSelf());
}

TEST_F(PlayBarsTest, ACardWithoutElementStillTakesTheSelectedLookWithAnEmptyPanel) {
    Open();
    SelectCard(std::nullopt);
    auto* footer = Hud("PlayUiCanvas/Footer")->GetComponent<UI::Footer::PlayFooterController>();
    EXPECT_FLOAT_EQ(footer->Visibility(), 1.0f);
    // No element means no advantage to show, so the image is left without a sprite.
    EXPECT_EQ(Hud("PlayUiCanvas/Footer/Advantages/Positive")->GetComponent<Platform::Image>()->GetSprite(), nullptr);
}

TEST_F(PlayBarsTest, ASelectedCardsCostIsPreviewedOverAFreeCellAndNotOverATakenOneOrNone) {
    Open();
    // Takes the cell at 1, 1, which the second case below hovers.
    Send({BoardTesting::BoardInsertOf("taken", 1, 1, OPPONENT)});
    SelectCard(DTO::TcgCommon::CardElement::FIRE, 300);
    auto& input = RootService<Core::Scenes::Main::Play::Root::Helpers::PlayInputService>();
    struct Hover {
        std::optional<std::pair<int32_t, int32_t>> Cell;
        const char* Shown;
    };
    // The card costs 300 of the 1000 power, so a free cell shows 1000 - 300 = 700. Free and
    // refused cells alternate, so the gauge has to change at every step and a value left over from
    // the case before would fail.
    const Hover cases[] = {{std::pair{0, 0}, "700"}, {std::pair{1, 1}, "1000"}, {std::pair{2, 3}, "700"}, {std::nullopt, "1000"}};
    for (const auto& c : cases) {
        if (c.Cell)
            input.SetSlot(BoardTesting::Coordinates(c.Cell->first, c.Cell->second), {});
        else
            input.ClearSlot();
        Loop().StepSeconds(0.5);
        EXPECT_EQ(GaugeValue(), c.Shown) << (c.Cell ? std::to_string(c.Cell->first) + "," + std::to_string(c.Cell->second) : "no cell");
    }
}

TEST_F(PlayBarsTest, HoveringTheDiscardZonePreviewsItsCostOnTheFrontFillItsGainOnTheBackAndNothingForHealth) {
    // 1000 of 2000: both fills can move either way.
    Open(20, "Rival", 2000);
    SelectCard(DTO::TcgCommon::CardElement::FIRE);
    // The two fills are taken as the reference for all cases, so they must have stopped moving
    // first.
    Loop().StepSeconds(1.0);
    const float mainBefore = Fill(true);
    const float subBefore = Fill(false);
    using Unit = DTO::TcgCommon::DuelDiscardRessource;
    struct Discard {
        bool CanDiscard;
        Unit CostUnit;
        int32_t Cost;
        int32_t Gain;
        const char* Shown;
        int MainMoves;  // -1 down, 0 still, 1 up
        int SubMoves;
    };
    // With no cost, the gain is previewed on the back fill: 1000 + 200 = 1200. With a cost, only
    // that is shown, on the front fill: 1000 - 100 = 900, and the gain of 200 is left out. A cost
    // in health, or a discard that is not allowed, previews nothing.
    const Discard cases[] = {
        {true, Unit::PLAYABLE_POWER, 0, 200, "1200", 0, 1},
        {true, Unit::PLAYABLE_POWER, 100, 200, "900", -1, 0},
        {true, Unit::PLAYABLE_POWER, 0, 0, "1000", 0, 0},
        {true, Unit::HEALTH, 100, 200, "1000", 0, 0},
        {false, Unit::PLAYABLE_POWER, 100, 200, "1000", 0, 0},
    };
    const auto zone = Hud("PlayUiCanvas/Footer/Discard")->GetTransform().Position();
    // Turns a change of fill into a direction. Differences up to 0.001 count as still, so rounding
    // in the animation is not taken for a move.
    const auto moved = [](float now, float before) { return now > before + 1e-3f ? 1 : (now < before - 1e-3f ? -1 : 0); };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.Cost) + "/" + std::to_string(c.Gain) + (c.CostUnit == Unit::HEALTH ? " health" : "") +
                                 (c.CanDiscard ? "" : " locked");
        // The gain is in power throughout; only the unit of the cost varies.
        RootService<State::PlayParticipantsService>().SetDiscard(true, c.CanDiscard, c.Cost, c.CostUnit, c.Gain, Unit::PLAYABLE_POWER);
        Loop().StepFrames(2);
        Platform::TestInput::Hover({zone.x, zone.y});
        Loop().StepSeconds(1.0);
        EXPECT_EQ(GaugeValue(), c.Shown) << name;
        EXPECT_EQ(moved(Fill(true), mainBefore), c.MainMoves) << name;
        EXPECT_EQ(moved(Fill(false), subBefore), c.SubMoves) << name;
        // The hover's end shows the power as it is.
        Platform::TestInput::Hover({5.0f, 5.0f});
        Loop().StepSeconds(1.0);
        EXPECT_EQ(GaugeValue(), "1000") << name;
        // Back at the reference, which the next case is compared with as well.
        EXPECT_NEAR(Fill(true), mainBefore, 1e-3f) << name;
        EXPECT_NEAR(Fill(false), subBefore, 1e-3f) << name;
    }
}

TEST_F(PlayBarsTest, WhileABlastAnimationRunsThePresentBlastDotShowsOffAndTheEmptySlotsStayLocked) {
    // The level's icon is set before the HUD opens, as the dot takes its sprite from this library.
    BlastsLibrary().Fireball.Level1 = std::make_shared<Platform::Sprite>("fireball-1", nullptr, Platform::Rect());
    Open();
    // Open gives one blast, so the first dot is the only one that can change; the other two slots
    // are empty.
    const std::vector<std::string> idle{"on", "lock", "lock"};
    const std::vector<std::string> blocked{"off", "lock", "lock"};
    const auto dots = [&] { return std::vector<std::string>{Dot("First"), Dot("Second"), Dot("Third")}; };
    EXPECT_EQ(dots(), idle);
    Blasts().SetAnimating(true);
    Loop().StepFrames(1);
    EXPECT_EQ(dots(), blocked);
    // A slot update during the animation keeps it off.
    Blasts().SetAvailable(true, 0, true);
    Loop().StepFrames(1);
    EXPECT_EQ(dots(), blocked);
    // The dot comes back from the end of the animation, with no further slot update.
    Blasts().SetAnimating(false);
    Loop().StepFrames(1);
    EXPECT_EQ(dots(), idle);
}

TEST_F(PlayBarsTest, AResizePlacesTheVortexAgainUnderTheDiscardZonesNewScreenPoint) {
    Open();
    // Wide enough to still lie under the discard zone once the screen has changed size.
    PlaceWideBoardLimit();
    SelectCard(DTO::TcgCommon::CardElement::FIRE);
    auto* vortex = Vortex();
    ASSERT_NE(vortex, nullptr);
    const auto before = vortex->GetTransform().Position();
    // The card stays selected, so the resize is the only thing that can move the vortex.
    Platform::Screen::SetSize(900, 720);
    Loop().StepFrames(3);
    const auto afterResize = vortex->GetTransform().Position();
    EXPECT_GT((afterResize - before).Magnitude(), 1e-3f) << "the zone's screen point moved, the vortex did not";
    EXPECT_NEAR(afterResize.y, Record->VortexAltitude, 1e-4f);
    const auto& ui = RootService<Core::Scenes::Main::Play::Root::UI::PlayUiService>();
    EXPECT_NEAR((ui.VortexPosition - afterResize).Magnitude(), 0.0f, 1e-4f);
    // Where a fresh selection on the resized screen puts it.
    RootService<State::PlayHandService>().SetSelection(-1);
    Loop().StepSeconds(0.5);
    RootService<State::PlayHandService>().SetSelection(0);
    Loop().StepSeconds(0.5);
    // A resize and a new selection must place the vortex at the same point, or it would jump when
    // the next card is picked.
    EXPECT_NEAR((vortex->GetTransform().Position() - afterResize).Magnitude(), 0.0f, 1e-3f);
}

// The bars over the stand-in's content on loopback: avatars, skins and element icons load as the client
// fetches them.
class PlayBarsContentTest : public HudSceneWorld {
protected:
    PlayBarsContentTest() : HudSceneWorld(false, TEXTS, true) {}

    // Only the avatar differs between the tests; the attack and gauge skins are the same. It
    // returns without waiting, so that a test can watch the sprites arrive.
    void Open(const std::string& avatar) {
        BlastsLibrary().Fireball.Level1 = std::make_shared<Platform::Sprite>("fireball-1", nullptr, Platform::Rect());
        OpenHudWith([&](DTO::TcgGame::FInitializeStep& init) {
            init.Player->AvatarId = avatar;
            init.Player->AttackAnimationId = "eta-default";
            init.Player->SpecialAttackBarId = "bar-default";
            init.Player->SpecialAttackLevels = std::vector{DTO::TcgGame::FSpecialAttackLevel{
                .Name = DTO::TcgCommon::SpecialAttack::SA_FIREBALL, .Level = 1, .Cost = 2, .UsesLeft = 1, .UsesMax = 1}};
        });
    }
    // A missing object, image or sprite gives an empty string, so the path can be polled before
    // anything has loaded.
    std::string SpriteAt(const std::string& path) {
        auto* object = Hud(path);
        auto* image = object ? object->GetComponent<Platform::Image>() : nullptr;
        return image && image->GetSprite() ? image->GetSprite()->Name : std::string();
    }
    std::string Portrait() { return SpriteAt("PlayUiCanvas/Footer/Avatar/Portrait"); }
    // The whole content fetched, as the start-up does before the card sprites are preloaded.
    bool DownloadContent() {
        // The preparation has to finish before the download starts. False when either one runs out
        // of time or the download reports failure.
        auto& assets = Container().Resolve<Core::Services::Addressables::AddressablesService>();
        auto prepare = assets.PrepareAsync(DTO::TcgCommon::LanguageCode::EN_EN);
        if (!Until([&] { return prepare.IsCompleted(); }, 3000)) return false;
        auto download = assets.DownloadAsync(DTO::TcgCommon::LanguageCode::EN_EN);
        return Until([&] { return download.IsCompleted(); }, 6000) && download.Result();
    }
    // The skin's own sprite name tells that it has replaced the picture the scene was built with.
    bool AttackSkinned() { return SpriteAt("PlayUiCanvas/Footer/Attack/EnabledIcon") == "attack-default-level-1"; }
    bool GaugeSkinned() { return SpriteAt("PlayUiCanvas/Footer/BlastBar/Body") == "blast-bar-default-gauge-player"; }
};

struct AvatarCase {
    const char* Avatar;
    // The portrait's picture once loaded; empty: the editor's stays.
    const char* Shown;
};
class PlayBarsAvatarCases : public PlayBarsContentTest, public ::testing::WithParamInterface<AvatarCase> {};

TEST_P(PlayBarsAvatarCases, TheSkinsComeOnlyAfterTheAvatarAndStillWithoutItAsDoTheBlastIcons) {
    const AvatarCase& c = GetParam();
    Open(c.Avatar);
    // The portrait before any content has arrived, which must remain when the avatar cannot be
    // found.
    const std::string editors = Portrait();
    bool skinBeforeAvatar = false;
    ASSERT_TRUE(Until(
        [&] {
            // This runs at every poll, so it records the order of arrival and not just the final
            // state. A skin seen while the portrait is still the old one sets the flag. With an
            // empty Shown there is no avatar to wait for, so the order is not checked.
            const bool avatarShown = Portrait() == c.Shown;
            if ((AttackSkinned() || GaugeSkinned()) && *c.Shown && !avatarShown) skinBeforeAvatar = true;
            return AttackSkinned() && GaugeSkinned();
        },
        3000))
        << "attack icon " << SpriteAt("PlayUiCanvas/Footer/Attack/EnabledIcon") << ", gauge " << SpriteAt("PlayUiCanvas/Footer/BlastBar/Body");
    EXPECT_FALSE(skinBeforeAvatar);
    // An avatar missing from the content keeps the first portrait, and the wait above has shown
    // that the skins come all the same.
    EXPECT_EQ(Portrait(), *c.Shown ? std::string(c.Shown) : editors);
    EXPECT_EQ(SpriteAt("PlayUiCanvas/Footer/BlastBar/Dots/First/Enabled"), "fireball-1");
}

INSTANTIATE_TEST_SUITE_P(Avatars, PlayBarsAvatarCases,
                         ::testing::Values(AvatarCase{"AVATAR_BLUE_KNIGHT", "avatar-blue-knight"}, AvatarCase{"AVATAR_NOT_IN_CONTENT", ""}),
                         [](const ::testing::TestParamInfo<AvatarCase>& info) { return *info.param.Shown ? "Loaded" : "Missing"; });

TEST_F(PlayBarsContentTest, AFireCardShowsLifeAndWaterOnTheAdvantagesPanelAndEarthAndAirAsItsAffinities) {
    Open("AVATAR_BLUE_KNIGHT");
    ASSERT_TRUE(DownloadContent());
    auto& extras = Container().Resolve<Core::Services::Addressables::GlobalCardExtrasService>();
    // The element icons are asked for below, so the service has to report ready before the card is
    // selected.
    ASSERT_TRUE(Until([&] { return extras.IsReady(); }, 6000));
    auto model = std::make_shared<Core::Services::Cards::CardModel>();
    model->Uuid = "hand-1";
    model->Element = DTO::TcgCommon::CardElement::FIRE;
    auto& hand = RootService<State::PlayHandService>();
    ASSERT_TRUE(hand.Insert(std::make_shared<Core::Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel>(model), 0));
    hand.SetSelection(0);
    Loop().StepSeconds(0.5);
    using Element = DTO::TcgCommon::CardElement;
    const std::pair<const char*, Element> shown[] = {
        {"Positive", Element::LIFE}, {"Negative", Element::WATER}, {"AffinityFirst", Element::EARTH}, {"AffinitySecond", Element::AIR}};
    for (const auto& [image, element] : shown) {
        const auto expected = extras.GetElementIconSprite(element);
        // Without this check a missing icon would pass, as null would equal the null sprite of an
        // empty image.
        ASSERT_NE(expected, nullptr) << image;
        EXPECT_EQ(Hud(std::string("PlayUiCanvas/Footer/Advantages/") + image)->GetComponent<Platform::Image>()->GetSprite(), expected) << image;
    }
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting

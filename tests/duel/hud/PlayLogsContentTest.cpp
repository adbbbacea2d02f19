/*
 * Drives a duel HUD with protocol actions and checks what they leave in the logs menu and in the
 * text game log. An action goes through Apply, or through ApplyPayload when the test builds and
 * enriches it by hand; the test then reads the entry at the front of the list and the line at the
 * back of the log. The two outputs are checked apart, because some actions make one without the
 * other. Board and hand state carries over between actions, so their order matters. The last suite
 * checks the custom options text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "duel/hud/HudLogsWorld.h"
#include "duel/hud/ui/logs/PlayLogsContentManager.h"
#include "duel/hud/ui/logs/PlayLogsWidgets.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "utils/RichTextEscape.h"

namespace VMR::Tests::DuelTesting {
namespace {

namespace Actions = Core::Services::Duel::Models::Protocol::Actions;
namespace Optional = Actions::Optional;
namespace Blasts = Actions::Blasts;
using Core::Scenes::Main::Play::Branches::UI::Logs::Logic::PlayLogsContentManager;
using Core::Scenes::Main::Play::Branches::UI::Logs::View::Widgets::PlayLogsGridWidget;
using DTO::TcgCommon::CardElement;
using DTO::TcgCommon::SpecialAttack;

class PlayLogsContentTest : public HudLogsWorld {
protected:
    // The filled cells of an entry's grid, by their index in the grid's children.
    static std::vector<int> FilledCells(Platform::GameObject& entry) {
        // A missing or hidden grid gives the same empty list as a grid without dots, so an empty
        // result does not tell the two apart. Indices come out in ascending order, which lets a
        // test compare the whole vector: a drone with cells (0;3) and (3;0) gives {0, 15}.
        std::vector<int> filled;
        auto* gridObject = Platform::UiTreeQuery::FindByPath(entry, "Grid");
        if (!gridObject || !gridObject->ActiveSelf()) return filled;
        auto* grid = gridObject->GetComponent<PlayLogsGridWidget>();
        for (size_t i = 0; i < grid->Children.size(); ++i)
            if (grid->Children[i]->SpriteName() == "duel-blast-dot") filled.push_back(static_cast<int>(i));
        return filled;
    }
    void InsertOnBoard(const std::shared_ptr<Card>& card, int x, int y) { Apply<Actions::BoardCardInsertAction>(Cell(x, y), card); }
};

// The cases run in sequence on one HUD and lean on each other: the affinity lines name the cards
// the first two cases put on the board, and the hand removal takes away the card the draw case
// added. Moving or removing a case can change the text a later one expects.
TEST_F(PlayLogsContentTest, EachLoggedKindMakesItsEntryAndLineNewestFirst) {
    OpenHud();
    struct Case {
        std::string Name;
        std::function<void()> Act;
        // Empty: no entry is expected.
        std::string Title;
        std::string Background;
        // Expected result of FilledCells, with cells numbered row by row from the top: (0;0) is 12
        // and (1;0) is 13.
        std::vector<int> Cells;
        // Empty: no new line is expected in the game log.
        std::string Line;
    };
    // The lambdas below capture these by reference, so the inserted cards and the ones passed to
    // Enrich are the same objects.
    auto mine = MakeCard("mine", "Ember", 700, true);
    auto theirs = MakeCard("theirs", "Frost", 400, false);
    const std::vector<Case> cases = {
        {"insert", [&] { InsertOnBoard(mine, 0, 0); }, "Card played", "duel-band-player", {12},
         "Board card insert: Ember (700 / mine) at (0;0)"},
        {"opponent insert", [&] { InsertOnBoard(theirs, 1, 0); }, "Card played", "duel-band-opponent", {13},
         "Board card insert: Frost (400 / theirs) at (1;0)"},
        {"affinity", [&] { Apply<Actions::AffinityAddAction>(Cell(0, 0), Cell(1, 0), DTO::TcgCommon::AffinityState::PLAYER); },
         "Affinity created", "duel-band-player", {}, "Affinity added: PLAYER between (0;0) (Ember / mine) and (1;0) (Frost / theirs) / isPlayers: True"},
        // An empty end cell: the entry without cards and without a line.
        {"affinity to nothing", [&] { Apply<Actions::AffinityAddAction>(Cell(0, 0), Cell(3, 3), DTO::TcgCommon::AffinityState::OPPONENT); },
         "Affinity created", "duel-band-opponent", {}, ""},
        {"affinity removed", [&] {
             // Built by hand because the two cards are supplied through Enrich. The second is
             // null, and the line still has to be written, with an empty name and id for that end:
             // "( / )".
             auto removed = std::make_shared<Actions::AffinityRemoveAction>(Cell(0, 0), Cell(2, 3), false, Core::Services::Duel::MessageSource::WebSocket);
             removed->Enrich(mine, nullptr);
             ApplyPayload(removed);
         }, "Affinity removed", "duel-band-opponent", {}, "Affinity removed: between (0;0) (Ember / mine) and (2;3) ( / ) / isPlayers: False"},
        {"draw", [&] { Apply<Actions::HandCardInsertAction>(MakeCard("gone", "Spark", 300, true)); }, "Card drawn", "duel-band-player", {},
         "Hand card insert: Spark (gone)"},
        {"hand removal", [&] { Apply<Actions::HandCardRemoveAction>("gone"); }, "", "", {},
         "Hand card remove: gone / isTransfer: False / isHack: False"},
        {"field without turns", [&] { Apply<Actions::FieldUpdateAction>(CardElement::FIRE, 0, true); }, "", "", {},
         "Field update: FIRE / TurnLeft: 0 / isPlayers: True"},
        {"field", [&] { Apply<Actions::FieldUpdateAction>(CardElement::WATER, 2, false); }, "Field played for 2 turns",
         "duel-band-opponent", {}, "Field update: WATER / TurnLeft: 2 / isPlayers: False"},
        {"player's health", [&] {
             // The payload carries just the new health, 8500. Enrich adds the earlier 10000, and
             // the title shows the difference, 1500. The first flag says whose health changed, so
             // a loss on the player's side is titled and coloured as the opponent's deed.
             auto health = std::make_shared<Actions::HealthUpdateAction>(true, 8500, true, Core::Services::Duel::MessageSource::WebSocket);
             health->Enrich(10000);
             ApplyPayload(health);
         }, "The opponent dealt 1500 damage", "duel-band-opponent", {}, "Health update: from 10000 to 8500 / isPlayers: True / isAttack: True"},
        {"power", [&] {
             // As with health, the earlier value comes from Enrich: without 1000 the line could
             // not read "from 1000 to 1500".
             auto power = std::make_shared<Actions::PlayablePowerUpdateAction>(true, 1500, Core::Services::Duel::MessageSource::WebSocket);
             power->Enrich(1000);
             ApplyPayload(power);
         }, "Power changed", "duel-band-player", {}, "Playable power update: from 1000 to 1500 / isPlayers: True"},
        {"turn", [&] { Apply<Actions::SwapTurnAction>(3, false, false, false, 500, 600, Core::Utils::DateTime{}); }, "Opponent's turn",
         "duel-band-opponent", {},
         "Swap turn: turn number is 3 / isPlayersTurn: False / isPlayerAllowedToPlay: False / power gains: player=500 & opponent=600 / isPaused: False",
         },
        {"wave without cell", [&] {
             // With no target cell the line falls back to the direction, "at NORTH", and no grid
             // cell is filled.
             Apply<Actions::SpecialAttackAction>(true, 2, 1, 1, Blasts::WavePayload(std::nullopt, DTO::TcgCommon::BoardDirection::NORTH));
         }, "Gravitational wave level 2", "duel-band-player", {}, "Blast (at NORTH): SA_GRAVITATIONAL_WAVE / isPlayers: True / level: 2 / phase: 1/1"},
        {"drone", [&] { Apply<Actions::SpecialAttackAction>(false, 1, 1, 1, Blasts::DronePayload(Cell(0, 3), Cell(3, 0))); },
         "Drone level 1", "duel-band-opponent", {0, 15},
         "Blast (at (0;3) => (3;0)): SA_DRONE_COMMAND / isPlayers: False / level: 1 / phase: 1/1"},
        {"fireball", [&] { Apply<Actions::SpecialAttackAction>(true, 3, 1, 1, Blasts::FireballPayload(Cell(2, 1))); }, "Fireball level 3",
         "duel-band-player", {10}, "Blast (at (2;1)): SA_FIREBALL / isPlayers: True / level: 3 / phase: 1/1"},
    };
    // Opening the HUD may already have produced lines or entries, so the counts are compared with
    // this starting point and not with zero.
    size_t lineIndex = GameLog().size();
    size_t entryCount = Entries().size();
    for (const auto& c : cases) {
        c.Act();
        const auto lines = GameLog();
        if (c.Line.empty()) {
            EXPECT_EQ(lines.size(), lineIndex) << c.Name;
        } else {
            // Asserts the count first: with no new line, back() would return the line of an
            // earlier case, or be called on an empty log.
            ASSERT_EQ(lines.size(), lineIndex + 1) << c.Name;
            EXPECT_EQ(lines.back(), c.Line) << c.Name;
        }
        // Takes the real size, so one failed count does not make the following cases fail as well.
        lineIndex = lines.size();
        const auto entries = Entries();
        if (c.Title.empty()) {
            EXPECT_EQ(entries.size(), entryCount) << c.Name;
        } else {
            // Exactly one entry per action; the reads of front() below depend on the list not
            // being empty.
            ASSERT_EQ(entries.size(), entryCount + 1) << c.Name;
            // The newest is the first child.
            EXPECT_EQ(TextAt(*entries.front(), "Title"), c.Title) << c.Name;
            EXPECT_EQ(SpriteAt(*entries.front(), "Background"), c.Background) << c.Name;
            EXPECT_EQ(FilledCells(*entries.front()), c.Cells) << c.Name;
            entryCount = entries.size();
        }
    }
    EXPECT_EQ(Errors("GameLog"), 0u);
}

// The entry shows the difference with its sign, while the log line prints the plain number: 3
// appears as "+3" in the grid box and as "powerDiff: 3" in the line. The result text follows the
// capture flag, which the cases set separately from the difference.
TEST_F(PlayLogsContentTest, AttacksShowTheSignedDifferenceAndPaintTheDefender) {
    OpenHud();
    struct Case {
        int32_t PowerDiff;
        bool Capture;
        std::string Shown;
        std::string Result;
    };
    for (const Case& c : {Case{3, true, "+3", "Captured"}, Case{0, false, "0", "Held"}, Case{-2, false, "-2", "Held"}}) {
        auto attack = std::make_shared<Actions::CardAttackAction>("a", Cell(0, 0), "d", Cell(0, 1), c.PowerDiff, true, c.Capture, true,
                                                                  Core::Services::Duel::MessageSource::WebSocket);
        // Neither card is inserted on the board here, so the names and powers in the expected line
        // come from the cards passed to Enrich.
        attack->Enrich(MakeCard("a", "Ember", 700, true), MakeCard("d", "Frost", 400, false), true);
        // The counter runs on through the three attacks, hence a fresh reading before each one and
        // a check for exactly one more painting.
        const int before = Paintings.Paintings;
        ApplyPayload(attack);
        auto& entry = *Entries().front();
        EXPECT_EQ(TextAt(entry, "Title"), "Attack");
        EXPECT_EQ(TextAt(entry, "InegalityBox/Inegality"), c.Shown);
        EXPECT_EQ(TextAt(entry, "ResultBox/Result"), c.Result);
        EXPECT_EQ(SpriteAt(entry, "Background"), "duel-band-player");
        EXPECT_EQ(Paintings.Paintings, before + 1);
        EXPECT_EQ(GameLog().back(), "Attack " + std::string(c.Capture ? "success" : "failure") +
                                        ": Ember (700 / a) at (0;0) attacked Frost (400 / d) at (0;1) / powerDiff: " + std::to_string(c.PowerDiff) +
                                        " / initiatedByPlayer: True / newOwnerIsPlayer: True");
    }
}

// Board and hand treat an unchanged power differently, and this test pins both sides. The entry
// counts build on each other, from 2 after the setup to 3 after the hand update and 4 after the
// board change, so an extra entry anywhere shifts the later checks.
TEST_F(PlayLogsContentTest, PowerUpdatesOfTheBoardAndTheHand) {
    OpenHud();
    auto card = MakeCard("b1", "Ember", 500, true);
    InsertOnBoard(card, 2, 2);
    auto handCard = MakeCard("h1", "Spark", 300, true);
    Apply<Actions::HandCardInsertAction>(handCard);
    ASSERT_EQ(Entries().size(), 2u);
    EXPECT_EQ(TextAt(*Entries().front(), "Title"), "Card drawn");
    EXPECT_EQ(GameLog().back(), "Hand card insert: Spark (h1)");

    // A board update that keeps the power: neither entry nor line.
    auto same = std::make_shared<Actions::BoardCardUpdateAction>("b1", std::nullopt, Optional::CardPowerUpdate(500, 500, 0), std::nullopt,
                                                                 Core::Services::Duel::MessageSource::WebSocket);
    // Enrich gives the power before the update. 500 to 500 is no change, which on the board
    // suppresses both outputs.
    same->Enrich(500);
    const size_t lines = GameLog().size();
    ApplyPayload(same);
    EXPECT_EQ(Entries().size(), 2u);
    EXPECT_EQ(GameLog().size(), lines);

    // The same values in the hand still make both.
    auto hand = std::make_shared<Actions::HandCardUpdateAction>("h1", std::nullopt, Optional::CardPowerUpdate(300, 300, 0), std::nullopt,
                                                                Core::Services::Duel::MessageSource::WebSocket);
    hand->Enrich(300);
    ApplyPayload(hand);
    ASSERT_EQ(Entries().size(), 3u);
    EXPECT_EQ(TextAt(*Entries().front(), "Title"), "Power changed");
    EXPECT_EQ(TextAt(*Entries().front(), "Values/Left"), "300");
    EXPECT_EQ(TextAt(*Entries().front(), "Values/Right"), "300");
    EXPECT_EQ(GameLog().back(), "Hand card update: Spark (h1) / isState: False / isPower: True / isAlterations: False");

    // A real change on the board.
    auto grown = std::make_shared<Actions::BoardCardUpdateAction>("b1", std::nullopt, Optional::CardPowerUpdate(500, 800, 0), std::nullopt,
                                                                  Core::Services::Duel::MessageSource::WebSocket);
    // Still 500, since the update above left the power as it was.
    grown->Enrich(500);
    ApplyPayload(grown);
    ASSERT_EQ(Entries().size(), 4u);
    EXPECT_EQ(TextAt(*Entries().front(), "Values/Left"), "500");
    EXPECT_EQ(TextAt(*Entries().front(), "Values/Right"), "800");
    EXPECT_EQ(SpriteAt(*Entries().front(), "Values"), "duel-band-player");
    // The line names the card with 800, the new power, so it is written from the card's state
    // after the update, whereas the entry also keeps the old 500 on its left side.
    EXPECT_EQ(GameLog().back(), "Board card update at (2;2): Ember (800 / b1) / isControl: False / isPower: True / isAlterations: False");

    // No power change: the line only, as there is no new value to show.
    auto control = std::make_shared<Actions::BoardCardUpdateAction>("b1", Optional::CardControlUpdate(true), std::nullopt, std::nullopt,
                                                                    Core::Services::Duel::MessageSource::WebSocket);
    // Not enriched: this update has no power part, and the line is expected to manage without an
    // earlier power.
    ApplyPayload(control);
    EXPECT_EQ(Entries().size(), 4u);
    // rfind with position 0 matches at the start of the line only, so this is a prefix check. The
    // power and id after the name are left open.
    EXPECT_EQ(GameLog().back().rfind("Board card update at (2;2): Ember", 0), 0u) << GameLog().back();
    EXPECT_NE(GameLog().back().find("isControl: True / isPower: False"), std::string::npos) << GameLog().back();
}

// The checked cells fit (3 - y) * 4 + x: (0;0) gives 12, (3;3) gives 3 and (0;3) gives 0. Children
// are laid out from the top row, while board rows count from the bottom.
TEST_F(PlayLogsContentTest, GridIndexPutsTheBottomRowLast) {
    EXPECT_EQ(PlayLogsGridWidget::IndexOf(Cell(0, 0)), 12);
    EXPECT_EQ(PlayLogsGridWidget::IndexOf(Cell(3, 3)), 3);
    EXPECT_EQ(PlayLogsGridWidget::IndexOf(Cell(0, 3)), 0);
    // Only a positive difference gets an explicit plus; zero stays bare and a negative number
    // brings its own minus.
    EXPECT_EQ(PlayLogsContentManager::FormatPowerDiff(1), "+1");
    EXPECT_EQ(PlayLogsContentManager::FormatPowerDiff(0), "0");
    EXPECT_EQ(PlayLogsContentManager::FormatPowerDiff(-5), "-5");
}

// The lobby's options of a duel whose start was drawn and fell to the opponent.
class PlayLogsCustomOptionsTest : public HudLogsWorld, public ::testing::WithParamInterface<int32_t> {};

TEST_P(PlayLogsCustomOptionsTest, ShowTheStarterTheTurnTimeAndAnEscapedName) {
    Start();
    // The expected text is English, so the language has to be loaded before the HUD builds its
    // labels.
    auto texts = Container().Resolve<Core::Services::Localization::LocalizationService>().ChangeLanguageAsync(DTO::TcgCommon::LanguageCode::EN_EN, {});
    ASSERT_TRUE(Until([&] { return texts.IsCompleted(); }, 200));
    auto init = Step(1, BoardTesting::StepTypes::INIT);
    init.Step->Initialize->Player->Username = "me";
    init.Step->Initialize->Opponent->Username = "<b>Bold</b>";
    // With YouStart false the starter's name is the opponent's, the one that contains markup.
    init.Step->Initialize->YouStart = false;
    // An unset HostStarts is what adds " (Random)" after the name. The four numbers all differ, so
    // two swapped fields would show up in the comparison.
    init.Step->Initialize->CustomOptions =
        DTO::TcgGame::FCustomOptions{.HostStarts = std::nullopt, .TurnTimeLimit = GetParam(), .StartingHealth = 9000,
                                     .StartingPlayablePower = 800, .PlayablePowerEarnedEachTurn = 400, .MaximumPlayablePower = 1500};
    // Queued before the root is pushed, so the options are already waiting when the scenes load.
    Enqueue(std::move(init));
    ASSERT_TRUE(PushRoot());
    ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
    Loop().StepFrames(2);
    auto* options = Hud("PlayUiCanvas/LogsMenu/Logs/Content/Viewport/Container/CustomOptions");
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->ActiveSelf());
    const std::string text = TextAt(*options, "Text");
    // A negative limit stands for no limit: -1 reads "Infinite" and 40 reads "40s".
    const std::string turn = GetParam() < 0 ? "Infinite" : std::to_string(GetParam()) + "s";
    const std::string name = Core::Utils::RichTextEscape::Escape("<b>Bold</b>");
    // Makes sure that escaping really alters this name; otherwise the comparison below would also
    // pass with the raw name.
    EXPECT_NE(name, "<b>Bold</b>");
    const std::string expected = "<color=#9E99BFFF>Starting player : </color>" + name + " (Random)\n" +
                                 "<color=#9E99BFFF>Turn time : </color>" + turn + "\n" + "<color=#9E99BFFF>Starting health : </color>9000\n" +
                                 "<color=#9E99BFFF>Starting power : </color>800\n" + "<color=#9E99BFFF>Maximum power : </color>1500\n" +
                                 "<color=#9E99BFFF>Power per round : </color>400";
    EXPECT_EQ(text, expected);
    // The name reads as the player typed it.
    EXPECT_NE(Platform::UiTreeQuery::FindByPath(*options, "Text")->GetComponent<Platform::Text>()->PlainText().find("<b>Bold</b>"), std::string::npos);
}

// One value for each form of the turn time, limited and unlimited.
INSTANTIATE_TEST_SUITE_P(TurnTimes, PlayLogsCustomOptionsTest, ::testing::Values(40, -1));

}  // namespace
}  // namespace VMR::Tests::DuelTesting

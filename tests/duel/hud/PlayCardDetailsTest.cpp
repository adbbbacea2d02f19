/*
 * Opens the duel's HUD, shows cards through the details service and checks the overlay that
 * results. A test builds a card, hands it to the service and steps the loop until the fade is
 * over, then reads texts, icons, sizes and visibility from the view. The service holds the current
 * card: a different card replaces it, while the same uuid, a tap on the backdrop or the duel's end
 * closes the overlay. Nothing opens until the duel has started, so the tests that show a card open
 * the HUD first. The panel's height and the fallback names are checked without a scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "assets/RuneModel.h"
#include "duel/scene/root/InterfacesOnly.h"
#include "duel/hud/HudLogsWorld.h"
#include "duel/hud/ui/carddetails/PlayCardDetailsController.h"
#include "duel/hud/ui/carddetails/PlayCardDetailsManager.h"
#include "duel/hud/ui/carddetails/PlayCardDetailsWidgets.h"
#include "duel/scene/models/PlayAlterationModel.h"
#include "duel/scene/ui/PlayCardDetailsService.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"

namespace VMR::Tests::DuelTesting {
namespace {

namespace Models = Core::Scenes::Main::Play::Root::Gameplay::Models;
using Core::Scenes::Main::Play::Branches::UI::CardDetails::View::PlayCardDetailsController;
using DTO::TcgCommon::AlterationType;
using DTO::TcgCommon::CardElement;
using DTO::TcgCommon::ECardRune;

// Without a level the line's label has no level suffix. An empty element list means no element
// icons.
Models::PlayAlterationModel Altered(AlterationType source, int32_t power, std::vector<CardElement> elements = {},
                                    std::optional<int32_t> level = std::nullopt) {
    return Models::PlayAlterationModel(source, power, std::move(elements), std::nullopt, level);
}

class PlayCardDetailsTest : public HudLogsWorld {
protected:
    // Name and title are both derived from the uuid, so a test can tell from the texts which card
    // is displayed. The card is marked as not owned, which the overlay reads as "Opponent". The
    // rune list is always set, and is empty rather than null when no runes are given.
    std::shared_ptr<Card> Detailed(const std::string& uuid, std::vector<Models::PlayAlterationModel> alterations,
                                   std::vector<Core::Services::Cards::RuneModel> runes = {}) {
        auto card = MakeCard(uuid, "Card " + uuid, 5, true);
        card->Model()->Title = "Title " + uuid;
        card->Model()->IsOwned = false;
        card->Model()->Runes = std::make_shared<std::vector<Core::Services::Cards::RuneModel>>(std::move(runes));
        card->SetAlterations(std::move(alterations));
        return card;
    }
    Core::Scenes::Main::Play::Root::UI::PlayCardDetailsService& Service() {
        return RootService<Core::Scenes::Main::Play::Root::UI::PlayCardDetailsService>();
    }
    void ShowCard(const std::shared_ptr<Card>& card) {
        Service().Show(card);
        // 0.35 seconds outlast the fade: at 0.1 the overlay is still partly transparent, at 0.35
        // it is opaque.
        Loop().StepSeconds(0.35);
    }
    PlayCardDetailsController& View() { return *Hud("PlayUiCanvas/CardDetails")->GetComponent<PlayCardDetailsController>(); }
    Platform::GameObject& Overlay() { return *Hud("PlayUiCanvas/CardDetails"); }
    const PlayCardDetailsController::Parts& Parts() { return View().GetParts(); }

    // A copy of what one alteration line shows, so it stays valid after the overlay replaces its
    // line widgets.
    struct Line {
        std::string Label;
        std::string Value;
        Platform::Color Color;
        int Icons;
    };
    std::vector<Line> Lines() {
        std::vector<Line> lines;
        for (const auto& held : View().Widgets()) {
            const auto& parts = held->GetParts();
            int icons = 0;
            // The icons of a line are siblings in one row. Counting the active ones leaves out any
            // icon object that is present but switched off.
            auto* row = parts.Icon->GetTransform().Parent();
            for (int i = 0; i < row->ChildCount(); ++i)
                if (row->GetChild(i).GetGameObject().ActiveSelf()) ++icons;
            lines.push_back({parts.Label->GetText(), parts.Value->GetText(), parts.Value->GetColor(), icons});
        }
        return lines;
    }
    float PanelHeight() { return Parts().Effects->SizeDelta().y; }
    // The lower edge of the card's area, which has to rise with the panel: it sits at the panel's
    // height plus 200.
    float CardBottom() { return Parts().CardDisplayerRect->OffsetMin().y; }
};

TEST_F(PlayCardDetailsTest, ThePanelsHeightFollowsTheAlterationsAndTheFallbackNameReadsTheType) {
    // One line fits in the base height of 300 and each further line adds 160: two give 460, three
    // give 620. Four would need 780 and are held at 720, as is any larger count tested here.
    for (const auto& [count, height] : std::vector<std::pair<size_t, float>>{{0, 300.0f}, {1, 300.0f}, {2, 460.0f}, {3, 620.0f}, {4, 720.0f}, {9, 720.0f}})
        EXPECT_FLOAT_EQ(PlayCardDetailsController::PanelHeight(count), height) << count;
    // The fallback turns underscores into spaces and keeps a capital on the first letter only.
    for (const auto& [type, name] : std::vector<std::pair<std::string, std::string>>{
             {"BLAST_GRAVITATIONAL_WAVE", "Blast gravitational wave"}, {"CAPTURE_IMMUNE", "Capture immune"}, {"FIELD", "Field"}})
        EXPECT_EQ(PlayCardDetailsController::FallbackName(type), name);
}

TEST_F(PlayCardDetailsTest, ACardWithAlterationsFillsItsLinesAndAnotherOneReplacesThem) {
    OpenHud();
    EXPECT_FALSE(Overlay().ActiveSelf());
    // Four alterations cover the different kinds of line: a level with an element, a negative
    // power, a power of zero and two elements.
    auto first = Detailed("first", {Altered(AlterationType::BLAST_FIREBALL, 2, {CardElement::FIRE}, 2),
                                    Altered(AlterationType::FIELD, -1), Altered(AlterationType::CAPTURE_IMMUNE, 0),
                                    Altered(AlterationType::AFFINITY, 3, {CardElement::WATER, CardElement::LIFE})});
    ShowCard(first);
    ASSERT_TRUE(Overlay().ActiveSelf());
    EXPECT_EQ(Overlay().GetComponent<Platform::CanvasGroup>()->Alpha(), 1.0f);
    const Platform::Color green{0.0f, 1.0f, 0.0f, 1.0f};
    const Platform::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    struct Expected {
        const char* Label;
        const char* Value;
        Platform::Color Color;
        int Icons;
    };
    // The sign picks the look: a positive power gets a plus and green, a negative one red, and
    // zero an empty value in white. Icons follow the number of elements, except for capture
    // immunity. The label of BLAST_FIREBALL drops its prefix and gains the level.
    const std::vector<Expected> expected = {
        {"FIREBALL (LEVEL 2)", "+2", green, 1},
        {"FIELD", "-1", red, 0},
        // The capture-immune line shows its own icon without elements.
        {"CAPTURE IMMUNE", "", Platform::Color::White(), 1},
        {"AFFINITY", "+3", green, 2},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].Label);
        EXPECT_EQ(lines[i].Label, expected[i].Label);
        EXPECT_EQ(lines[i].Value, expected[i].Value);
        EXPECT_EQ(lines[i].Color, expected[i].Color);
        EXPECT_EQ(lines[i].Icons, expected[i].Icons);
    }
    // The capture-immune icon is the editor's picture.
    std::string immune;
    // Index 2 is the capture-immune line, in the order the alterations were given. The count above
    // has already shown that a single icon is active in it, so the loop finds exactly that one.
    auto* immuneRow = View().Widgets()[2]->GetParts().Icon->GetTransform().Parent();
    for (int i = 0; i < immuneRow->ChildCount(); ++i) {
        auto& icon = immuneRow->GetChild(i).GetGameObject();
        if (icon.ActiveSelf()) immune = icon.GetComponent<Platform::Image>()->SpriteName();
    }
    // Record is dereferenced next, so the test has to stop here if it is not set.
    ASSERT_TRUE(Record);
    EXPECT_EQ(immune, Record->CaptureImmuneSprite);
    // Two empty names would also be equal, so the match above needs this check to mean anything.
    EXPECT_FALSE(immune.empty());
    // Four lines exceed the limit, so the panel stops at 720, scrolling is on and the gradient
    // appears at the bottom. The list starts at its top, with an offset of 0.
    EXPECT_FLOAT_EQ(PanelHeight(), 720.0f);
    EXPECT_TRUE(Parts().Scroll->Vertical());
    EXPECT_TRUE(Parts().BottomGradient->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Parts().NoAlteration->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Parts().Container->OffsetMax().y, 0.0f);
    // 720 + 200, the panel's height plus the fixed distance.
    EXPECT_FLOAT_EQ(CardBottom(), 920.0f);
    EXPECT_EQ(Parts().CardName->GetText(), "Card first");
    EXPECT_EQ(Parts().CardLabel->GetText(), "Title first");
    EXPECT_EQ(Parts().Owner->GetText(), "Opponent");
    EXPECT_EQ(Parts().Control->GetText(), "You");

    // Another card with alterations: the old lines go, the new ones hold their own icons.
    auto second = Detailed("second", {Altered(AlterationType::AFFINITY, 1, {CardElement::AIR}), Altered(AlterationType::FIELD, 0),
                                      Altered(AlterationType::MAGE_RUNE, -2, {CardElement::DARK, CardElement::FIRE})});
    ShowCard(second);
    const auto replaced = Lines();
    ASSERT_EQ(replaced.size(), 3u);
    EXPECT_EQ(replaced[0].Icons, 1);
    EXPECT_EQ(replaced[2].Icons, 2);
    // Four children for three lines: had the first card's four lines stayed behind, there would be
    // more.
    EXPECT_EQ(Parts().Container->GetTransform().ChildCount(), 4);
    // Three lines fit in 620, so scrolling and the gradient have to be switched off again after
    // the taller card.
    EXPECT_FLOAT_EQ(PanelHeight(), 620.0f);
    EXPECT_FALSE(Parts().Scroll->Vertical());
    EXPECT_FALSE(Parts().BottomGradient->GetGameObject().ActiveSelf());
    // And back to the first, whose lines are made again from the template.
    ShowCard(first);
    EXPECT_EQ(Lines().size(), 4u);
    EXPECT_EQ(Lines()[3].Icons, 2);

    // The same uuid again hides the overlay.
    Service().Show(Detailed("first", {}));
    Loop().StepSeconds(0.35);
    EXPECT_FALSE(Overlay().ActiveSelf());
}

TEST_F(PlayCardDetailsTest, ACardWithoutAlterationsSaysSoAndItsRunesAreExplainedOnRequest) {
    OpenHud();
    ShowCard(Detailed("plain", {}, {{ECardRune::MAGE, 2}, {ECardRune::LOOT, 1}}));
    EXPECT_FLOAT_EQ(PanelHeight(), 300.0f);
    EXPECT_TRUE(Parts().NoAlteration->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Parts().Scroll->Vertical());
    // 300 + 200: the card reaches further down than above the tall panel.
    EXPECT_FLOAT_EQ(CardBottom(), 500.0f);
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Parts().RunesButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(View().AreRunesVisibles());
    // The runes stay hidden until the button is pressed, even though the card has two.
    Parts().RunesButton->OnClick().Invoke();
    EXPECT_TRUE(View().AreRunesVisibles());
    // The rune widgets are a fixed set filled from the front. Two runes use the first two, and the
    // third must be inactive.
    const auto& runes = Parts().Runes;
    EXPECT_TRUE(runes[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(runes[0]->GetParts().Title->GetText(), "Mage level 2");
    EXPECT_TRUE(runes[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(runes[2]->GetGameObject().ActiveSelf());

    // Reopening starts with the runes hidden; a card without runes has no button.
    ShowCard(Detailed("other", {}, {{ECardRune::LOOT, 1}}));
    EXPECT_FALSE(View().AreRunesVisibles());
    ShowCard(Detailed("bare", {}));
    EXPECT_FALSE(Parts().RunesButton->GetGameObject().ActiveSelf());
}

TEST_F(PlayCardDetailsTest, NothingOpensBeforeTheDuelsStart) {
    Start();
    // The setup is written out here because only the INIT step may be queued. The scenes are
    // loaded, but the duel has not started.
    Enqueue(Step(1, BoardTesting::StepTypes::INIT));
    ASSERT_TRUE(PushRoot());
    ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
    Loop().StepFrames(2);
    // Without the start step the change is ignored.
    Service().Show(Detailed("early", {}));
    // The wait is as long as for a normal show, so an overlay that opened late would be noticed
    // too.
    Loop().StepSeconds(0.35);
    EXPECT_FALSE(Overlay().ActiveSelf());
}

TEST_F(PlayCardDetailsTest, ATapOffTheCardAndTheDuelsEndCloseTheOverlay) {
    OpenHud();
    ShowCard(Detailed("one", {Altered(AlterationType::FIELD, 1)}));
    // The screen's corner is off the stage: the backdrop takes the tap.
    Platform::TestInput::Tap({4.0f, 4.0f});
    Loop().StepSeconds(0.35);
    // Closing has to clear the service as well as hide the overlay, since the service decides
    // whether the next card opens or closes it.
    EXPECT_EQ(Service().Card().Value(), nullptr);
    EXPECT_FALSE(Overlay().ActiveSelf());

    // The overlay must open again after the tap closed it, otherwise the check of the duel's end
    // would prove nothing.
    ShowCard(Detailed("two", {}));
    ASSERT_TRUE(Overlay().ActiveSelf());
    // The step takes the next number in the sequence so that it follows the steps already played.
    Enqueue(Step(NextNumbering(), BoardTesting::StepTypes::END));
    Loop().StepSeconds(0.5);
    EXPECT_EQ(Service().Card().Value(), nullptr);
    EXPECT_FALSE(Overlay().ActiveSelf());
}

TEST_F(PlayCardDetailsTest, ANewCardDuringTheShowTakesOver) {
    OpenHud();
    Service().Show(Detailed("first", {Altered(AlterationType::FIELD, 1)}));
    Loop().StepSeconds(0.1);
    const float reached = Overlay().GetComponent<Platform::CanvasGroup>()->Alpha();
    // Makes sure that the first show is really unfinished, so the second card interrupts it.
    EXPECT_LT(reached, 1.0f);
    Service().Show(Detailed("second", {Altered(AlterationType::FIELD, 1), Altered(AlterationType::AFFINITY, 2)}));
    Loop().StepSeconds(0.35);
    EXPECT_EQ(Parts().CardName->GetText(), "Card second");
    // Two lines and not three: the line of the interrupted card must not remain.
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Overlay().GetComponent<Platform::CanvasGroup>()->Alpha(), 1.0f);
}

TEST_F(PlayCardDetailsTest, ADragTiltsTheCardUpToTwentyDegreesAndItsReleaseBringsItBack) {
    OpenHud();
    ShowCard(Detailed("one", {}));
    const auto corners = Parts().CardDisplayerRect->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the card's centre and the press
    // lands on the card.
    Platform::Vector2 at{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    Platform::TestInput::PointerDown(0, at);
    Loop().Step();
    // 40 moves of 60 add up to 2400 to the right, far enough to reach the limit. The loop steps
    // after each move so that the drag is handled frame by frame.
    for (int i = 0; i < 40; ++i) {
        at.x += 60.0f;
        Platform::TestInput::PointerMove(0, at);
        Loop().Step();
    }
    auto& manager = SceneOf("PlayUiScene")->Container()->Resolve<Core::Scenes::Main::Play::Root::InterfacesOnly<Core::Scenes::Main::Play::Branches::UI::CardDetails::Logic::PlayCardDetailsManager>>();
    // A sideways drag turns the card about y alone. The value is held at 20, and x stays 0 as the
    // pointer never moves vertically.
    EXPECT_FLOAT_EQ(manager.CurrentTilt().y, 20.0f);
    EXPECT_FLOAT_EQ(manager.CurrentTilt().x, 0.0f);
    Platform::TestInput::PointerUp(0, at);
    Loop().StepSeconds(0.1);
    // Shortly after the release the tilt lies strictly between the limit and zero, so the card
    // eases back and does not jump.
    const float returning = manager.CurrentTilt().y;
    EXPECT_GT(returning, 0.0f);
    EXPECT_LT(returning, 20.0f);
    // 0.4 seconds after the release the tilt is exactly zero again.
    Loop().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(manager.CurrentTilt().y, 0.0f);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting

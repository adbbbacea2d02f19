/*
 * Opens the single-card overlay over a clicked card and follows the copy that flies to the middle
 * and back. Opening goes through the overview service, which loads a scene of its own; the manager
 * can be resolved only while that scene exists, and its copy appears some frames later. Tests
 * therefore wait for both before they look at positions or transparency. Quitting plays the
 * movement backwards, unloads the scene and clears what the service remembers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cards/display/CardViewTemplates.h"
#include "inventory/ResultWorld.h"
#include "inventory/result/CardSingleOverviewManager.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/CanvasGroup.h"

namespace VMR::Tests::Inventory {
namespace CardSingleOverviewTesting {

using Core::Scenes::Transition::CardSingleOverview::CardSingleOverviewManager;
using Core::Services::Cards::NewCardUIDisplayer;
using DTO::TcgCommon::CardRarity;

constexpr const char* OVERVIEW_SCENE = "CardSingleOverviewScene";
constexpr const char* ROOT = "CardSingleOverviewCanvas";

class CardSingleOverviewTest : public ResultWorld {
protected:
    // Dereferences the scene without a check, so callers must know that the overlay is loaded.
    CardSingleOverviewManager& Manager() { return SceneNamed(OVERVIEW_SCENE)->Container()->Resolve<CardSingleOverviewManager>(); }
    // Returns -1 when the canvas is not there, a value outside the range from 0 to 1, so a missing
    // overlay differs from a fully transparent one.
    float Alpha() {
        auto* root = Find(OVERVIEW_SCENE, ROOT, "");
        return root ? root->GetComponent<Platform::CanvasGroup>()->Alpha() : -1.0f;
    }
    static Platform::RectTransform& RectOf(NewCardUIDisplayer& card) { return dynamic_cast<Platform::RectTransform&>(card.GetTransform()); }
    // World corners take parent, pivot and scale into account, so two cards in different scenes
    // can be compared by the place they cover.
    static void ExpectSamePlace(NewCardUIDisplayer& a, NewCardUIDisplayer& b, float tolerance) {
        const auto first = RectOf(a).GetWorldCorners();
        const auto second = RectOf(b).GetWorldCorners();
        for (size_t i = 0; i < first.size(); ++i) {
            EXPECT_NEAR(first[i].x, second[i].x, tolerance) << "corner " << i;
            EXPECT_NEAR(first[i].y, second[i].y, tolerance) << "corner " << i;
        }
    }
    // Opened from a half-size card low on the left, until the overlay's logic has made its copy.
    NewCardUIDisplayer& OpenOverSource() {
        NewCardUIDisplayer& source = SourceCard({-500, -200}, 0.5f);
        Loop.Step();
        Overview().Open(Card(CardRarity::MYTHIC), &source);
        // Loaded comes first in the condition because Manager() needs the scene. EXPECT is used
        // since googletest's ASSERT macros do not compile in a function that returns a value.
        EXPECT_TRUE(Loop.RunUntil([&] { return Loaded(OVERVIEW_SCENE) && Manager().Displayer(); }, 30));
        return source;
    }
};

TEST_F(CardSingleOverviewTest, TheCopyLiftsFromTheClickedCardToTheMiddleWhileTheOverlayFadesIn_AndQuitPlaysItBack) {
    NewCardUIDisplayer& source = OpenOverSource();
    NewCardUIDisplayer* copy = Manager().Displayer();
    ASSERT_NE(copy, &source);
    ExpectSamePlace(*copy, source, 1.0f);
    EXPECT_LT(Alpha(), 0.5f);
    // Guards the calls to back(), which are undefined on an empty vector.
    ASSERT_FALSE(Paints.Paints.empty());
    EXPECT_EQ(Paints.Paints.back().Displayer, copy);
    EXPECT_TRUE(Paints.Paints.back().IsFull);
    // Greyscale must be set to false explicitly; an unset optional would not compare equal.
    EXPECT_EQ(Paints.Paints.back().Greyscale, std::optional<bool>(false));

    // By now the opening has ended: the copy stands at (0, 100) in full scale with the overlay
    // opaque.
    Loop.StepSeconds(0.45);
    auto& rect = RectOf(*copy);
    EXPECT_NEAR(rect.LocalPosition().x, 0, 1e-3);
    EXPECT_NEAR(rect.LocalPosition().y, 100, 1e-3);
    EXPECT_NEAR(rect.LocalScale().x, 1, 1e-4);
    EXPECT_NEAR(rect.LocalScale().y, 1, 1e-4);
    EXPECT_NEAR(rect.GetRect().height, 1200, 1e-2);
    EXPECT_FLOAT_EQ(Alpha(), 1);

    ASSERT_TRUE(Tap(OVERVIEW_SCENE, ROOT, "QuitButton"));
    // Closing takes 0.2 s, so at 0.18 s the copy still exists but is almost home. The wider
    // tolerance of 2 leaves room for the remaining distance.
    Loop.StepSeconds(0.18);
    ASSERT_EQ(Manager().Displayer(), copy);
    ExpectSamePlace(*copy, source, 2.0f);
    EXPECT_LT(Alpha(), 0.05f);
    ASSERT_TRUE(Loop.RunUntil([&] { return !Loaded(OVERVIEW_SCENE); }, 30));
    EXPECT_FALSE(Overview().CardModel());
    EXPECT_EQ(Overview().SourceDisplayer(), nullptr);
    EXPECT_NEAR(RectOf(source).LocalScale().x, 0.5f, 1e-6) << "the clicked card itself never moves";
}

// The summary's grid holds thumbnails: grown to full size, the copy shows the small print they hide.
TEST_F(CardSingleOverviewTest, TheCopyOfAThumbnailShowsItsSmallPrint) {
    NewCardUIDisplayer& source = SourceCard({-500, -200}, 0.48f);
    Core::Services::Cards::CardViewTemplates::ShowAsThumbnail(source, 0.48f, true);
    Loop.Step();
    Overview().Open(Card(CardRarity::MYTHIC), &source);
    ASSERT_TRUE(Loop.RunUntil([&] { return Loaded(OVERVIEW_SCENE) && Manager().Displayer(); }, 30));
    const auto& shown = Manager().Displayer()->GetParts();
    for (const auto* label : {&shown.ArtistName, &shown.SeasonName, &shown.Web3Infos, &shown.Copyright}) {
        EXPECT_TRUE(label->Get()->GetGameObject().ActiveSelf()) << label->Get()->GetGameObject().Name();
        // Looks up the label of the same name below the source card, which must stay hidden while
        // the copy shows its own.
        EXPECT_FALSE(RectOf(source).Find(std::string("Data/") + label->Get()->GetGameObject().Name())->GetGameObject().ActiveSelf())
            << "the grid's card keeps its thumbnail look";
    }
}

TEST_F(CardSingleOverviewTest, AQuitDuringTheOpeningClosesFromWhereTheCopyStands_AndAQuitWhileClosingIsIgnored) {
    OpenOverSource();
    Loop.StepSeconds(0.08);
    const float alphaAtQuit = Alpha();
    // Makes sure that the quit falls in the middle of the fade; at either end the checks below
    // would prove little.
    ASSERT_GT(alphaAtQuit, 0.05f);
    ASSERT_LT(alphaAtQuit, 0.95f);
    ASSERT_TRUE(Tap(OVERVIEW_SCENE, ROOT, "QuitButton"));
    float highest = 0;
    for (int frame = 0; frame < 4; ++frame) {
        // Alpha is read before each step, so the frame of the quit counts too. It may only fall
        // from the value at the quit.
        highest = std::max(highest, Alpha());
        Loop.Step();
    }
    EXPECT_LE(highest, alphaAtQuit + 1e-4f) << "the opening goes on no further";
    ASSERT_TRUE(Tap(OVERVIEW_SCENE, ROOT, "QuitButton"));
    // Closing takes 0.2 s from the first quit; a second one would have started it again.
    Loop.StepSeconds(0.16);
    ASSERT_TRUE(Loop.RunUntil([&] { return !Loaded(OVERVIEW_SCENE); }, 10));
}

TEST_F(CardSingleOverviewTest, AMissingCardOrADestroyedViewIsRefusedWithAnErrorLine) {
    NewCardUIDisplayer& doomed = SourceCard({0, 0}, 1.0f);
    // The handle is taken while the view is alive and then outlives it, which gives the service a
    // reference to something destroyed.
    Platform::Handle<NewCardUIDisplayer> held(&doomed);
    Platform::Destroy(doomed.GetGameObject());
    Loop.Step();
    NewCardUIDisplayer& alive = SourceCard({0, 0}, 1.0f);
    struct Case {
        const char* name;
        CardPtr model;
        Platform::Handle<NewCardUIDisplayer> view;
    };
    const Case cases[] = {{"destroyed view", Card(CardRarity::RARE), held}, {"no card", nullptr, &alive}, {"no view", Card(CardRarity::RARE), {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = Rewards.Cards.Lines(Platform::LogLevel::Error).size();
        Overview().Open(c.model, c.view);
        // Gives a wrongly started scene load a few frames to show itself before the check that no
        // scene exists.
        Loop.StepFrames(3);
        const auto errors = Rewards.Cards.Lines(Platform::LogLevel::Error);
        ASSERT_EQ(errors.size(), before + 1);
        EXPECT_NE(errors.back().find("[CardSingleOverviewService.Open] Null argument not admitted"), std::string::npos) << errors.back();
        EXPECT_FALSE(SceneNamed(OVERVIEW_SCENE));
        EXPECT_FALSE(Overview().CardModel());
    }
}

}  // namespace CardSingleOverviewTesting
}  // namespace VMR::Tests::Inventory

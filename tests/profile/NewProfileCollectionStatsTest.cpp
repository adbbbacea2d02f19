/*
 * Tests the collection statistics panel and the set carousel of the profile scene by scripting the
 * statistics query's answer, opening the profile and reading back what the scene shows. The tests
 * that check figures call AnswerStatistics before they open the profile, since the panel is filled
 * from that answer. The fixture's helpers turn a short row or picture name into a scene path, so
 * the tests compare texts, fills, colours and positions without touching the widgets. A test that
 * opens the profile more than once closes it and waits for Closed() before the next opening.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/UiTreeQuery.h"
#include "profile/NewProfileSceneWorld.h"
#include "support/WrittenTexts.h"
#include "ui/widgets/CarouselController.h"

namespace VMR::Tests::ProfileSceneTesting {
namespace NewProfileCollectionStatsTest {

using Core::Scenes::Transition::Profile::Service::ProfileBundle;
using Platform::Color;

// Root of the panel, whose children Loading, Container and PrivateProfile are its three states.
// The tests check them separately, because a profile without sets shows none of them.
constexpr const char* STATS = "Container/CollectionStats";
constexpr const char* SETS = "Container/SetSelection";

// Two sets: the first nearly complete with a mythic set done, a unique card without total and no rare row;
// the second half done.
constexpr const char* TWO_SETS = R"({"completion":70,"foilCompletion":1,"seasons":[
    {"season":1,"set":1,"completion":99.9,"completionFoil":0,
     "rarities":[{"rarity":"UNIQUE","owned":1,"over":null},{"rarity":"MYTHIC","owned":3,"over":3},{"rarity":"COMMON","owned":5,"over":10}],
     "advancements":[{"advancement":"STANDARD","owned":10,"over":20},{"advancement":"ALTERNATIVE","owned":0,"over":0},
                     {"advancement":"COMBO","owned":2,"over":5}]},
    {"season":1,"set":2,"completion":50.5,"completionFoil":0,"rarities":[],"advancements":[]}]})";
// The same with a third set, so the carousel has a middle box that is not the first.
constexpr const char* THREE_SETS = R"({"completion":70,"foilCompletion":1,"seasons":[
    {"season":1,"set":1,"completion":99.9,"completionFoil":0,"rarities":[],"advancements":[]},
    {"season":1,"set":2,"completion":50.5,"completionFoil":0,"rarities":[],"advancements":[]},
    {"season":2,"set":1,"completion":10,"completionFoil":0,"rarities":[],"advancements":[]}]})";

class NewProfileCollectionStatsTest : public NewProfileSceneWorld {
protected:
    // Adds the texts these tests expect to the base world's JSON. The completion text is written
    // in lower case here while the tests expect "99% COMPLETE", so the capitals are made on the
    // way to the screen.
    NewProfileCollectionStatsTest() {
        std::string texts = MissionServicesTesting::WorldTexts();
        // Drops the closing brace so that more entries can follow after a comma; the last literal
        // closes the object again. This needs a text that ends exactly in the brace and already
        // holds at least one entry, otherwise the joined JSON is malformed.
        texts.pop_back();
        _texts = std::make_unique<WrittenTexts>(Rewards.Cards.Temp.Path(),
                                                texts + R"(, "profile/collection/completion": "{0}% complete", "entity/set/1/1": "First Light",)"
                                                        R"( "entity/set/1/2": "Rising Tides", "entity/set/2/1": "Deep Roots"})");
    }
    // Puts the given text into the answer unquoted, as the JSON value of collectionStatistics, so
    // "null" works as well as an object. The three closing braces end the profile, the data and
    // the answer.
    void AnswerStatistics(const std::string& statistics) {
        Server().Api().Answer("UserGetProfileStatsV2",
                              R"({"data":{"userGetProfileStatsV2":{"isRestricted":false,"username":"Standin","level":12,"levelExpTotal":1200,)"
                              R"("nextLevelExpThreshold":3000,"em":1,"collectionStatistics":)" + statistics + "}}}");
    }
    // Row("RarityMythic", "Max") reads Container/CollectionStats/Container/RarityMythic/Max.
    std::string Row(const std::string& row, const std::string& part) { return TextOf(std::string(STATS) + "/Container/" + row + "/" + part); }
    // Asks for the part's own active flag, so it tells whether the row switched that part off and
    // says nothing about the panel around it.
    bool RowShows(const std::string& row, const std::string& part) { return Get(std::string(STATS) + "/Container/" + row + "/" + part).ActiveSelf(); }
    // The component is dereferenced unchecked, so the part named must carry a text: Name and
    // Current do, Gauge is read through RowFill instead.
    Color RowColor(const std::string& row, const std::string& part) {
        return Get(std::string(STATS) + "/Container/" + row + "/" + part).GetComponent<Platform::Text>()->GetColor();
    }
    float RowFill(const std::string& row) { return ImageOf(std::string(STATS) + "/Container/" + row + "/Gauge/Fill").FillAmount(); }
    // Needs an open profile scene, since the controller is looked up on the viewport at every
    // call.
    Core::Scenes::Common::UI::CarouselController& Carousel() {
        return *Get(std::string(SETS) + "/Viewport").GetComponent<Core::Scenes::Common::UI::CarouselController>();
    }
    // The carousel's boxes by the picture each shows; the row moves its end boxes across as it wraps.
    Platform::GameObject* Box(const std::string& picture) {
        auto& row = Get(std::string(SETS) + "/Viewport/Row").GetTransform();
        for (int i = 0; i < row.ChildCount(); ++i) {
            auto& box = row.GetChild(i).GetGameObject();
            // The active flag is tested first, so an inactive child is skipped before its picture
            // is looked up. An active child must have a child named "Box".
            if (box.ActiveSelf() && SpriteOfImage(*Platform::UiTreeQuery::FindByPath(box, "Box")) == picture) return &box;
        }
        // Null means that no active box shows the picture.
        return nullptr;
    }
    // The box nearest the middle of the carousel's view, by its picture.
    std::string CentredBox() {
        // Only the horizontal distance counts, since the boxes lie in a row. The result depends on
        // where the row stands at this moment, so a test steps enough frames for a move to end
        // before it asks.
        const float middle = Centre(Get(std::string(SETS) + "/Viewport")).x;
        auto& row = Get(std::string(SETS) + "/Viewport/Row").GetTransform();
        std::string nearest;
        // Larger than any distance on screen, so the first active box is taken at once. With no
        // active box the result stays an empty string.
        float best = 1e9f;
        for (int i = 0; i < row.ChildCount(); ++i) {
            auto& box = row.GetChild(i).GetGameObject();
            const float distance = std::abs(Centre(box).x - middle);
            if (box.ActiveSelf() && distance < best) {
                best = distance;
                nearest = SpriteOfImage(*Platform::UiTreeQuery::FindByPath(box, "Box"));
            }
        }
        return nearest;
    }
    // Counts active children only, so a hidden one does not add to the number of sets.
    int BoxCount() {
        auto& row = Get(std::string(SETS) + "/Viewport/Row").GetTransform();
        int shown = 0;
        for (int i = 0; i < row.ChildCount(); ++i) shown += row.GetChild(i).GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }
    std::string SetTitle() { return TextOf(std::string(STATS) + "/Container/SetTitle"); }

    // Being a member of the derived class, it is destroyed before the base world whose temporary
    // path it was given.
    std::unique_ptr<WrittenTexts> _texts;
};

// Checks one answer against every kind of row: complete, half done, without total, not listed, and
// 0 of 0. The set's completion of 99.9 must show as 99, because rounding would claim a full 100
// for an unfinished set.
TEST_F(NewProfileCollectionStatsTest, TheFocusedSetShowsItsTruncatedCompletionBlastAndRows) {
    AnswerStatistics(TWO_SETS);
    ASSERT_TRUE(OpenOwn());
    EXPECT_TRUE(Visible(std::string(STATS) + "/Container"));
    EXPECT_FALSE(Visible(std::string(STATS) + "/Loading"));
    EXPECT_FALSE(Visible(std::string(STATS) + "/PrivateProfile"));
    EXPECT_EQ(Count("DeckFindManySpecialAttack"), 1u);
    EXPECT_EQ(TextOf(std::string(STATS) + "/Container/SetTitle"), "First Light");
    EXPECT_EQ(TextOf(std::string(STATS) + "/Container/Completion"), "99% COMPLETE");
    // The gauge follows the truncated figure: 99.9 taken directly would give 0.999, far outside
    // the tolerance.
    EXPECT_NEAR(ImageOf(std::string(STATS) + "/Container/CompletionGauge/Fill").FillAmount(), 0.99f, 1e-6);
    // The totals are the sums of the advancements, 10 + 0 + 2 = 12 of 20 + 0 + 5 = 25. The
    // rarities would give 9 owned instead.
    EXPECT_EQ(TextOf(std::string(STATS) + "/Container/CurrentCount"), "12");
    EXPECT_EQ(TextOf(std::string(STATS) + "/Container/MaxCount"), "25");
    EXPECT_EQ(ImageOf(std::string(STATS) + "/Container/BlastIcon").GetSprite(),
              Rewards.BlastIcons.GetIcon(DTO::TcgCommon::SpecialAttack::SA_FIREBALL, 3));

    const Color completed = Color::FromBytes(24, 240, 147);
    // MYTHIC 3 of 3: complete, coloured, marked.
    EXPECT_EQ(Row("RarityMythic", "Current"), "3");
    EXPECT_EQ(Row("RarityMythic", "Max"), "3");
    EXPECT_TRUE(RowShows("RarityMythic", "Completed"));
    EXPECT_TRUE(RowShows("RarityMythic", "Gauge"));
    EXPECT_FLOAT_EQ(RowFill("RarityMythic"), 1.0f);
    EXPECT_EQ(RowColor("RarityMythic", "Current"), completed);
    // A completed row greys its name just as an unlisted row does; only the row in progress below
    // keeps an alpha of 1.
    EXPECT_FLOAT_EQ(RowColor("RarityMythic", "Name").a, 0.33f);
    // COMMON 5 of 10: half a gauge, not complete.
    EXPECT_FLOAT_EQ(RowFill("RarityCommon"), 0.5f);
    EXPECT_FALSE(RowShows("RarityCommon", "Completed"));
    EXPECT_NE(RowColor("RarityCommon", "Current"), completed);
    // UNIQUE: the count alone, without gauge or total.
    EXPECT_EQ(Row("RarityUnique", "Current"), "1");
    // The answer gives "over" as null for this rarity, which is different from a total of 0: the
    // latter counts as complete further down.
    EXPECT_FALSE(RowShows("RarityUnique", "Gauge"));
    EXPECT_FALSE(RowShows("RarityUnique", "Max"));
    EXPECT_FALSE(RowShows("RarityUnique", "Dash"));
    // RARE is not listed: empty, inactive and greyed.
    EXPECT_EQ(Row("RarityRare", "Current"), "");
    EXPECT_FALSE(RowShows("RarityRare", "Gauge"));
    EXPECT_FLOAT_EQ(RowColor("RarityRare", "Name").a, 0.33f);
    EXPECT_FLOAT_EQ(RowColor("RarityRare", "Current").a, 0.33f);
    EXPECT_FLOAT_EQ(RowColor("RarityCommon", "Name").a, 1.0f);
    // 0 of 0 alternatives are complete, with a full gauge.
    EXPECT_EQ(Row("AdvancementAlternative", "Current"), "0");
    EXPECT_TRUE(RowShows("AdvancementAlternative", "Completed"));
    EXPECT_FLOAT_EQ(RowFill("AdvancementAlternative"), 1.0f);
    // 2 of 5 gives 0.4, so the gauge is the plain ratio when the total is not 0.
    EXPECT_FLOAT_EQ(RowFill("AdvancementCombo"), 0.4f);
}

// Once loaded, the statistics panel sits inside the profile's block, clear of the statistics row above
// it and of the quit footer's 120 high band below, each by a margin.
TEST_F(NewProfileCollectionStatsTest, TheLoadedPanelKeepsAMarginToTheRowAboveAndTheFooterBelow) {
    AnswerStatistics(TWO_SETS);
    ASSERT_TRUE(OpenOwn());
    ASSERT_TRUE(Visible(std::string(STATS) + "/Container"));
    // The cast is unchecked, so the paths must name objects with a rect transform. Corner 0 serves
    // as the lower edge and corner 2 as the upper edge in the comparisons below.
    const auto box = [&](const std::string& path) {
        return static_cast<const Platform::RectTransform&>(Get(path).GetTransform()).GetWorldCorners();
    };
    const auto panel = box(std::string(STATS) + "/Container");
    const auto row = box("Container/SuccessPoints");
    const auto block = box("Container");
    constexpr float FOOTER = 120.0f;
    constexpr float MARGIN = 8.0f;
    // The lower edge must lie at 128 or higher, 120 for the footer plus the margin of 8.
    EXPECT_GE(panel[0].y, FOOTER + MARGIN) << "above the footer";
    EXPECT_GE(block[0].y, FOOTER + MARGIN) << "the block above the footer";
    EXPECT_GE(panel[0].y, block[0].y + MARGIN) << "inside the block";
    // Compares the panel's top with the row's bottom, so the two may not touch even where both fit
    // inside the block.
    EXPECT_LE(panel[2].y, row[0].y - MARGIN) << "under the statistics row";
}

TEST_F(NewProfileCollectionStatsTest, TheCarouselHoldsOneBoxPerSetAndTheFocusedBoxIsTheSetShown) {
    AnswerStatistics(THREE_SETS);
    ASSERT_TRUE(OpenOwn());
    // Gives the row time to settle, because CentredBox reads actual positions.
    Loop.StepFrames(40);
    EXPECT_TRUE(Visible(SETS));
    EXPECT_FALSE(Visible(std::string(SETS) + "/SetBoxTemplate"));
    ASSERT_EQ(BoxCount(), 3);
    // The picture names end in season and set: season 2, set 1 is "s2-1".
    for (const char* picture : {"ui-s-collection-box-s1-1", "ui-s-collection-box-s1-2", "ui-s-collection-box-s2-1"})
        EXPECT_NE(Box(picture), nullptr) << picture;
    // The first set shows first, and its box is the one in the middle.
    EXPECT_EQ(Carousel().SelectedIndex(), 0);
    EXPECT_EQ(SetTitle(), "First Light");
    EXPECT_EQ(CentredBox(), "ui-s-collection-box-s1-1");

    // One move and what must be shown after it. Tap is a button's name below the set selection,
    // except for "box", which stands for a tap on the second set's box. The steps build on each
    // other: index 0 goes to 1 by the tap, back to 0, then wraps to 2 and wraps forward to 0.
    struct Step {
        const char* Tap;
        const char* Title;
        const char* Completion;
        const char* Box;
    };
    // A tapped box, then the arrows, which wrap at both ends.
    for (const Step& step : {Step{"box", "Rising Tides", "50% COMPLETE", "ui-s-collection-box-s1-2"},
                             Step{"PreviousButton", "First Light", "99% COMPLETE", "ui-s-collection-box-s1-1"},
                             Step{"PreviousButton", "Deep Roots", "10% COMPLETE", "ui-s-collection-box-s2-1"},
                             Step{"NextButton", "First Light", "99% COMPLETE", "ui-s-collection-box-s1-1"}}) {
        SCOPED_TRACE(std::string(step.Tap) + " to " + step.Title);
        if (std::string(step.Tap) == "box")
            TapOn(*Box("ui-s-collection-box-s1-2"));
        else
            Tap(std::string(SETS) + "/" + step.Tap);
        // The title may change before the row has stopped moving, so the position is checked only
        // after these frames.
        Loop.StepFrames(40);
        EXPECT_EQ(SetTitle(), step.Title);
        EXPECT_EQ(TextOf(std::string(STATS) + "/Container/Completion"), step.Completion);
        // The panel and the carousel must agree: the set described is the one whose box stands in
        // the middle.
        EXPECT_EQ(CentredBox(), step.Box);
    }
    EXPECT_EQ(BoxCount(), 3) << "the boxes are built once";
}

// The bundle names a season and a set, not a position. Season 1, set 2 is found at index 1; season
// 4, set 9 is not in the answer, so the carousel falls back to index 0.
TEST_F(NewProfileCollectionStatsTest, ABundleFocusesItsSetAndAnUnknownOneTheFirst) {
    struct Case {
        int Season, Set;
        const char* Title;
        const char* Completion;
        int Box;
    };
    for (const Case c : {Case{1, 2, "Rising Tides", "50% COMPLETE", 1}, Case{4, 9, "First Light", "99% COMPLETE", 0}}) {
        SCOPED_TRACE(c.Title);
        AnswerStatistics(TWO_SETS);
        ASSERT_TRUE(OpenOwn(ProfileBundle(true, c.Season, c.Set)));
        Loop.StepFrames(3);
        EXPECT_EQ(TextOf(std::string(STATS) + "/Container/SetTitle"), c.Title);
        EXPECT_EQ(TextOf(std::string(STATS) + "/Container/Completion"), c.Completion);
        EXPECT_EQ(Carousel().SelectedIndex(), c.Box);
        // The scene has to be gone before the next case, otherwise the next opening would meet the
        // old one with its focus already chosen.
        Profile().CloseProfile();
        ASSERT_TRUE(Closed());
    }
}

// Opens through the service directly, since OpenOwn serves the player's own profile. No statistics
// are scripted, as the panel must not show any here.
TEST_F(NewProfileCollectionStatsTest, AnotherPlayersProfileShowsOnlyThePrivateMessage) {
    ASSERT_TRUE(Ready());
    Profile().OpenAnOtherProfile(RIVAL_UUID);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(Visible(std::string(STATS) + "/PrivateProfile"));
    EXPECT_FALSE(Visible(std::string(STATS) + "/Container"));
    EXPECT_FALSE(Visible(std::string(STATS) + "/Loading"));
    EXPECT_FALSE(Visible(SETS));
}

// The sets' pictures load side by side: three sets keep the panel loading no longer than one does.
TEST_F(NewProfileCollectionStatsTest, ThreeSetsKeepThePanelLoadingNoLongerThanOneSet) {
    constexpr const char* ONE_SET = R"({"completion":70,"foilCompletion":1,"seasons":[
        {"season":1,"set":1,"completion":99.9,"completionFoil":0,"rarities":[],"advancements":[]}]})";
    std::vector<int> frames;
    // The order matters: frames[0] belongs to the single set and frames[1] to the three sets.
    for (const char* statistics : {ONE_SET, THREE_SETS}) {
        SCOPED_TRACE(statistics);
        AnswerStatistics(statistics);
        ASSERT_TRUE(Ready());
        Profile().OpenOwnProfile(std::nullopt);
        // The count starts once the scene exists, so the time taken by the transition does not
        // enter the comparison. OpenOwn would return too late, with the panel already loaded.
        ASSERT_TRUE(Loop.RunUntil([&] { return Scene() != nullptr; }, 120));
        int loading = 0;
        // The comma expression adds one at each check and then tests the panel, so the number
        // includes the check that found it visible.
        ASSERT_TRUE(Loop.RunUntil([&] { return ++loading, Visible(std::string(STATS) + "/Container"); }, 600));
        frames.push_back(loading);
        ASSERT_TRUE(Settle());
        Profile().CloseProfile();
        ASSERT_TRUE(Closed());
    }
    // One frame of tolerance. Pictures loaded one after another would cost extra frames for the
    // second and third set and exceed it.
    EXPECT_LE(frames[1], frames[0] + 1) << "one set: " << frames[0] << " frames, three: " << frames[1];
}

// Covers both ways to have nothing to show: no statistics at all, and statistics with an empty
// list of sets. Neither leaves a set to focus, so the test makes sure that the loading state still
// ends and that no empty panel or carousel appears.
TEST_F(NewProfileCollectionStatsTest, AProfileWithoutStatisticsOrSetsEndsItsLoading) {
    for (const char* statistics : {"null", R"({"completion":0,"foilCompletion":0,"seasons":[]})"}) {
        SCOPED_TRACE(statistics);
        AnswerStatistics(statistics);
        ASSERT_TRUE(OpenOwn());
        EXPECT_FALSE(Visible(std::string(STATS) + "/Loading"));
        EXPECT_FALSE(Visible(std::string(STATS) + "/Container"));
        EXPECT_FALSE(Visible(std::string(STATS) + "/PrivateProfile"));
        EXPECT_FALSE(Visible(SETS));
        Profile().CloseProfile();
        ASSERT_TRUE(Closed());
    }
}

}  // namespace NewProfileCollectionStatsTest
}  // namespace VMR::Tests::ProfileSceneTesting

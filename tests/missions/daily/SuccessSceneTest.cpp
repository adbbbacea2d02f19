#include <gtest/gtest.h>

#include "missions/daily/SuccessSceneWorld.h"
#include "support/OverlayReopen.h"

namespace VMR::Tests::MissionServicesTesting {
namespace SuccessSceneTest {

using Platform::Color;
using Toggle = Core::Scenes::Main::NewCollection::Filters::NewCollectionFilterToggle;

class SuccessSceneTest : public SuccessSceneWorld {
protected:
    // Compares each channel, alpha included, within 0.01, which is wide enough for 8-bit rounding
    // (1/255 is about 0.004).
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f && std::abs(a.a - b.a) < 0.01f;
    }
    // Scales the colour and keeps alpha: NORMAL's 0.72, 0.76, 0.84 becomes 0.432, 0.456, 0.504 at
    // full opacity.
    static constexpr Color Dim(Color c) { return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a}; }
    bool Interactable(const std::string& path) {
        auto* button = Get(path).GetComponent<Platform::Button>();
        // An object without a button counts as not interactable.
        return button && button->IsInteractable();
    }
    std::string Title() {
        const auto& header = Layout().Header().Value();
        // The placeholder makes a missing header or title show up as a readable mismatch in a
        // failed comparison.
        return header && header->Title ? *header->Title : "(no header)";
    }
    bool QuitFooter() {
        const auto& footer = Layout().Footer().Value();
        // False for a missing footer too, so this is not the opposite of NoFooter.
        return footer && footer->IsQuitOnly();
    }
    bool NoFooter() { return Layout().Footer().Value() == nullptr; }
    std::string Text(const char* key) { return Rewards.Cards.Localization.Get(key); }
    // A toggle counts as selected when its Glow child is active.
    bool Selected(const char* path) { return Get(std::string("FiltersPanel/") + path + "/Glow").ActiveSelf(); }
    // Holds the separators as well as the steps, in display order.
    std::vector<Platform::GameObject*> Steps() { return ShownChildren(Get("StepsPanel/SubMissionsContainer")); }
    static constexpr Color COMPLETED = Color{0.094f, 0.941f, 0.576f, 1.0f};
    static constexpr Color NORMAL = Color{0.72f, 0.76f, 0.84f, 1.0f};
    static constexpr Color CURRENT = Color{0.976f, 0.651f, 0.0f, 1.0f};
};

TEST_F(SuccessSceneTest, EntryShowsTheStepToClaimAndATapClaimsIt) {
    ASSERT_TRUE(Ready());
    // One achievement in three stages: the first step is claimed, the second is completed but
    // unclaimed, the third is unfinished. The entry must therefore stand for the second.
    AnswerGroup("[" + Step(10, 10, true, true) + "," + Step(50, 50, true, false) + "," + Step(100, 50, false, false) + "]");
    ASSERT_TRUE(Open());
    // Without a chosen filter, the three filter fields are sent as null rather than left out.
    EXPECT_EQ(Sent("MissionGroupGetStatus"), R"({"input":{"category":null,"claimable":null,"completed":null,"type":"GENERAL"}})");
    EXPECT_EQ(Title(), Text("profile/header/success"));
    EXPECT_TRUE(QuitFooter());
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u) << "one entry per achievement";
    EXPECT_EQ(TextIn(*rows[0], "Title"), "Ranked wins (2)");
    EXPECT_TRUE(Part(*rows[0], "ClaimableBackground").ActiveSelf());
    EXPECT_FALSE(Part(*rows[0], "ClaimedBackground").ActiveSelf());
    EXPECT_EQ(Part(*rows[0], "CategoryIcon").GetComponent<Platform::Image>()->GetSprite(), DuelIcon);
    // Counts completed steps, claimed or not: the 10 and the 50 step out of three.
    EXPECT_EQ(TextOf("Summary/CurrentAchievedMission"), "2");
    EXPECT_EQ(TextOf("Summary/MaxMissionCount"), "3");
    EXPECT_EQ(TextOf("Summary/CurrentAchievementsPoints"), "200");
    EXPECT_EQ(TextOf("Summary/MaxAchievementsPoints"), "600");
    EXPECT_TRUE(Interactable("Summary/ClaimAllButton"));

    // Taken before the tap, so the load made by Open cannot satisfy the wait for a reload below.
    const size_t loads = Count("MissionGroupGetStatus");
    TapRow(*rows[0]);
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("MissionClaimReward") == 1; }, 120));
    // The claim names the 50 step, not the one already claimed nor the one still running.
    EXPECT_EQ(Sent("MissionClaimReward"), R"({"input":{"missionUuid":"s-50"}})");
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("MissionGroupGetStatus") > loads; }, 600)) << "a claim reloads the list";
    EXPECT_FALSE(Visible("StepsPanel")) << "a claimable entry claims, it does not open its steps";
}

TEST_F(SuccessSceneTest, StepsPanelOrdersDimsAndSeparatesTheSteps) {
    ASSERT_TRUE(Ready());
    struct Widget {
        const char* points;
        Color arrow;
        bool dimmed, completedIcon;
    };
    struct Case {
        const char* name;
        std::string statuses;
        const char* title;
        bool claimedLook;
        const char* currentStep;
        bool allClaimed;
        std::vector<Widget> widgets;
    };
    // The second case sends its steps as 100, 10, 50 and expects 50, 100, 10: the current step
    // first, then the one ahead, then the completed one. With all claimed, the order stays 10, 50,
    // 100 and the entry takes the title of the last step.
    const std::vector<Case> cases = {
        {"all claimed", "[" + Step(10, 10, true, true) + "," + Step(50, 50, true, true) + "," + Step(100, 100, true, true) + "]",
         "Ranked wins (3)", true, "3", true,
         {{"10", COMPLETED, true, true}, {"50", COMPLETED, true, true}, {"100", COMPLETED, true, true}}},
        {"second in progress", "[" + Step(100, 20, false, false) + "," + Step(10, 10, true, true) + "," + Step(50, 20, false, false) + "]",
         "Ranked wins (2)", false, "2", false,
         {{"50", CURRENT, false, false}, {"100", Dim(NORMAL), true, false}, {"10", COMPLETED, true, true}}},
    };
    // The first case opens the scene and later ones refresh it in place, so the panel is also
    // checked when it is filled a second time.
    bool opened = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerGroup(c.statuses);
        if (!opened) {
            ASSERT_TRUE(Open());
            opened = true;
        } else {
            Success.RefreshSuccessMissions({});
            ASSERT_TRUE(Settle());
        }
        // Rows are fetched again for each case, since the refresh may have replaced the earlier
        // objects.
        auto rows = Rows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(TextIn(*rows[0], "Title"), c.title);
        EXPECT_EQ(Part(*rows[0], "ClaimedBackground").ActiveSelf(), c.claimedLook);
        TapRow(*rows[0]);
        Loop.StepFrames(2);
        ASSERT_TRUE(Visible("StepsPanel"));
        EXPECT_TRUE(NoFooter()) << "the panel hides the footer";
        EXPECT_EQ(Count("MissionClaimReward"), 0u);
        EXPECT_EQ(TextOf("StepsPanel/CurrentStep"), c.currentStep);
        EXPECT_EQ(TextOf("StepsPanel/TotalStepCount"), "3");
        const Color stepColor = Get("StepsPanel/CurrentStep").GetComponent<Platform::Text>()->GetColor();
        // The step number turns to the completed colour only when all rewards are claimed;
        // otherwise it is white.
        EXPECT_TRUE(Near(stepColor, c.allClaimed ? COMPLETED : Color::White()));
        EXPECT_EQ(Visible("StepsPanel/AllRewardsClaimedContainer"), c.allClaimed);
        EXPECT_EQ(Visible("StepsPanel/RewardsContainer"), !c.allClaimed);
        const auto children = Steps();
        // Three steps and two separators make five children, with the separators at indexes 1 and
        // 3.
        ASSERT_EQ(children.size(), 5u) << "three steps and a separator between each two";
        for (size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE(i);
            // A separator is recognised by its lack of the step widget component.
            const bool separator = children[i]->GetComponent<Core::Scenes::Transition::Success::UI::SuccessSubMissionWidget>() == nullptr;
            EXPECT_EQ(separator, i % 2 == 1);
        }
        for (size_t i = 0; i < c.widgets.size(); ++i) {
            SCOPED_TRACE(c.widgets[i].points);
            // Steps sit at the even indexes, so the third expected widget is child 4.
            auto& widget = *children[i * 2];
            EXPECT_EQ(TextIn(widget, "SucessPoints"), c.widgets[i].points);
            EXPECT_TRUE(Near(Part(widget, "Arrow").GetComponent<Platform::Image>()->GetColor(), c.widgets[i].arrow))
                << "a step ahead has its arrow dimmed, a completed one not";
            EXPECT_EQ(Part(widget, "CompletedIcon").ActiveSelf(), c.widgets[i].completedIcon);
            EXPECT_EQ(Part(widget, "ActualIcon").ActiveSelf(), !c.widgets[i].completedIcon);
            const Color background = widget.GetComponent<Platform::Image>()->GetColor();
            // The undimmed colour is read from the template, so the check follows the scene's own
            // data instead of a number written here.
            const Color original = Get("StepsPanel/StepTemplate").GetComponent<Platform::Image>()->GetColor();
            // Dimming the background and dimming the arrow are separate: a completed step has a
            // dimmed background while its arrow keeps the full completed colour.
            EXPECT_TRUE(Near(background, c.widgets[i].dimmed ? Dim(original) : original));
        }
        // Closing the panel brings the quit footer back and leaves the list ready for the next
        // case's tap.
        TapOn(Get("StepsPanel/QuitButton"));
        Loop.StepFrames(2);
        EXPECT_FALSE(Visible("StepsPanel"));
        EXPECT_TRUE(QuitFooter());
    }
}

TEST_F(SuccessSceneTest, SingleStepInProgressIgnoresTaps) {
    ASSERT_TRUE(Ready());
    // With 2 of 5 done there is nothing to claim, and a lone step gives the panel no sequence to
    // show.
    AnswerGroup("[" + Step(5, 2, false, false) + "]");
    ASSERT_TRUE(Open());
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(TextIn(*rows[0], "Title"), "Ranked wins") << "a single step keeps its title";
    EXPECT_FALSE(Interactable("Summary/ClaimAllButton"));
    TapRow(*rows[0]);
    // Some frames pass before the checks, so an unwanted panel or claim would have time to appear.
    Loop.StepFrames(5);
    EXPECT_FALSE(Visible("StepsPanel"));
    EXPECT_EQ(Count("MissionClaimReward"), 0u);
}

TEST_F(SuccessSceneTest, FiltersReloadAtOnceAndBackRestoresTheList) {
    ASSERT_TRUE(Ready());
    // The third step belongs to another achievement, so there are two rows while the summary
    // counts three steps.
    AnswerGroup("[" + Step(10, 10, true, false) + "," + Step(50, 20, false, false) + "," + Step(20, 20, true, true, "WIN_DUELS") + "]");
    ASSERT_TRUE(Open());
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(TextOf("Summary/MaxMissionCount"), "3");
    TapOn(Get("Summary/FiltersButton"));
    Loop.StepFrames(2);
    ASSERT_TRUE(Visible("FiltersPanel"));
    EXPECT_EQ(Title(), Text("collection/filters"));
    EXPECT_TRUE(NoFooter());
    // The optional list must be present before the next line dereferences it.
    ASSERT_TRUE(Layout().Header().Value()->VisibleCurrencies);
    EXPECT_EQ(Layout().Header().Value()->VisibleCurrencies->size(), 4u) << "the counters stay";

    AnswerGroup("[" + Step(10, 10, true, false) + "]");
    TapOn(Get("FiltersPanel/StatusClaimable"));
    ASSERT_TRUE(Settle());
    // Only the claimable field changes; the category remains null until one is tapped.
    EXPECT_EQ(Sent("MissionGroupGetStatus"), R"({"input":{"category":null,"claimable":true,"completed":null,"type":"GENERAL"}})");
    EXPECT_TRUE(Selected("StatusClaimable"));
    EXPECT_FALSE(Selected("StatusAll"));
    EXPECT_EQ(TextOf("Summary/MaxMissionCount"), "1") << "the header counts what the filter returned";
    EXPECT_EQ(TextOf("Summary/CurrentAchievedMission"), "1");

    struct Case {
        const char* toggle;
        const char* sent;
    };
    // CategoryCards appears twice on purpose: the second tap must leave it selected instead of
    // clearing it. The claimable filter chosen earlier stays in each request, so status and
    // category combine.
    const Case categories[] = {{"CategoryDuel", "DUEL"}, {"CategoryCards", "CARDS"}, {"CategoryCards", "CARDS"}};
    for (const auto& c : categories) {
        SCOPED_TRACE(c.toggle);
        TapOn(Get(std::string("FiltersPanel/") + c.toggle));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Sent("MissionGroupGetStatus"), std::string(R"({"input":{"category":")") + c.sent + R"(","claimable":true,"completed":null,"type":"GENERAL"}})");
        // Counts the glows across the four categories, which catches a previous choice that was
        // not cleared.
        size_t selected = 0;
        for (const char* name : {"CategoryDuel", "CategoryPlayer", "CategoryCards", "CategoryCrafting"}) selected += Selected(name) ? 1 : 0;
        EXPECT_EQ(selected, 1u) << "one category at a time, a second tap keeps it";
        EXPECT_TRUE(Selected(c.toggle));
        EXPECT_TRUE(Visible("FiltersPanel")) << "filters apply at once; the panel stays";
    }
    // The first press is used up by the open panel and restores the list's header and footer; the
    // second one reaches the scene.
    PressBack();
    EXPECT_FALSE(Visible("FiltersPanel"));
    EXPECT_EQ(Title(), Text("profile/header/success"));
    EXPECT_TRUE(QuitFooter());
    EXPECT_NE(Scene(), nullptr) << "the back key closed the panel, not the scene";
    PressBack();
    // Waits for three things: the scene is gone, the profile is loaded and navigation is idle.
    ASSERT_TRUE(Loop.RunUntil([&] { return Scene() == nullptr && Scenes().GetSceneByName(PROFILE) && !Shell().Nav().IsBusy(); }, 300))
        << "with the panel closed, back quits to the profile";
}

TEST_F(SuccessSceneTest, QuitSwapsBackAndReopeningShowsTheLastListThenReloads) {
    ASSERT_TRUE(Ready());
    AnswerGroup("[" + Step(10, 10, true, false) + "]");
    ASSERT_TRUE(Open());
    ASSERT_EQ(Rows().size(), 1u);
    // Quits through the layout's click signal, as the footer would, not through the back key.
    Layout().TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
    ASSERT_TRUE(Loop.RunUntil([&] { return Scene() == nullptr && Scenes().GetSceneByName(PROFILE) && !Shell().Nav().IsBusy(); }, 300));
    EXPECT_TRUE(Shell().Nav().IsTransitionSceneLoaded(PROFILE));

    const size_t loads = Count("MissionGroupGetStatus");
    // Holding the answer back for 40 frames leaves time to see the remembered list before the
    // reload replaces it.
    Server().Api().DelayFrames("MissionGroupGetStatus", 40);
    // The same step now comes back claimed, so the old and the new list can be told apart by their
    // backgrounds.
    AnswerGroup("[" + Step(10, 10, true, true) + "]");
    auto add = Shell().Nav().AddTransitionSceneAsync(SCENE);
    ASSERT_TRUE(Loop.RunUntil([&] { return Scene() != nullptr && add.IsCompleted(); }, 120));
    // Two frames are far fewer than the 40 of the delay, so the row read next must come from the
    // earlier visit.
    Loop.StepFrames(2);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u) << "the previous visit's list shows at once";
    EXPECT_TRUE(Part(*rows[0], "ClaimableBackground").ActiveSelf());
    // The request is awaited first; settling before it was sent could end with the old list still
    // on screen.
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("MissionGroupGetStatus") > loads; }, 60));
    ASSERT_TRUE(Settle());
    rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(Part(*rows[0], "ClaimedBackground").ActiveSelf()) << "then the reload replaces it";
}

TEST_F(SuccessSceneTest, RemovedOverlayGivesBackTheBarsOfTheScreenBelow) {
    ASSERT_TRUE(Ready());
    // Header and footer are kept from before the scene opens, as the state its removal has to
    // bring back.
    const auto header = Layout().Header().Value();
    const auto footer = Layout().Footer().Value();
    AnswerGroup("[" + Step(10, 10, true, false) + "]");
    ASSERT_TRUE(Open());
    ASSERT_EQ(Title(), Text("profile/header/success"));
    ASSERT_TRUE(QuitFooter());
    auto remove = Shell().Nav().RemoveTransitionSceneAsync(SCENE);
    ASSERT_TRUE(Loop.RunUntil([&] { return remove.IsCompleted() && Scene() == nullptr; }, 120));
    // Compares content instead of pointers, so a restored bar may be a new object with equal
    // values.
    EXPECT_TRUE(Core::Services::Layout::LayoutHeaderModel::AreEquivalent(Layout().Header().Value(), header)) << Title();
    EXPECT_TRUE(Core::Services::Layout::LayoutFooterModel::AreEquivalent(Layout().Footer().Value(), footer));
}

TEST_F(SuccessSceneTest, BarsPublishedByTheNextScreenStayWhenTheOverlayGoes) {
    ASSERT_TRUE(Ready());
    AnswerGroup("[" + Step(10, 10, true, false) + "]");
    ASSERT_TRUE(Open());
    // Another screen publishes its bars while the overlay is still loaded. Removal must then leave
    // them alone, where the previous test expects the older bars to return.
    Layout().ShowHeader(std::make_shared<Core::Services::Layout::LayoutHeaderModel>(std::string("Next screen"), std::nullopt));
    // A null footer is a published value too, so it must not be taken for a gap to fill with the
    // earlier footer.
    Layout().ShowFooter(nullptr);
    auto remove = Shell().Nav().RemoveTransitionSceneAsync(SCENE);
    ASSERT_TRUE(Loop.RunUntil([&] { return remove.IsCompleted() && Scene() == nullptr; }, 120));
    EXPECT_EQ(Title(), "Next screen");
    EXPECT_TRUE(NoFooter());
}

// A quit of the old overlay in its last frames, while a fresh copy replaces it, takes only the old one.
TEST_F(SuccessSceneTest, AQuitInTheLastFramesOfAReplacedOverlayLeavesTheFreshCopy) {
    ASSERT_TRUE(Ready());
    AnswerGroup("[" + Step(10, 10, true, false) + "]");
    ASSERT_TRUE(Open());
    // The quit is passed as a callback, so the helper can trigger it in the middle of the
    // replacement, which it drives itself.
    ExpectTheCopyStays(Loop, Shell().Nav(), Scenes(), SCENE, [&] { Layout().TriggerClick(Core::Services::Layout::LayoutClickType::Quit); });
}

}  // namespace SuccessSceneTest
}  // namespace VMR::Tests::MissionServicesTesting

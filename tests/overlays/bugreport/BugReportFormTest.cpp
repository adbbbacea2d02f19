/*
 * Drives the bug report form as a player would, by tapping, typing and choosing entries, and
 * checks what the form allows at each step. Each test starts with the form freshly opened on its
 * first step, where the categories are chosen; Continue leads to the second, with title,
 * description and Send. The form checks its texts only after a short delay, so tests step the loop
 * to let that check catch up, or act before it does. Tests that must send nothing look at the
 * reports the server has received.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BugReportWorld.h"
#include "overlays/bugreport/BugReportUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

using namespace VMR;
using namespace VMR::Platform;
using namespace VMR::Core::Scenes::Transition::BugReport;

namespace {

class BugReportFormTest : public Tests::Overlays::BugReportWorld {
protected:
    void SetUp() override {
        Boot();
        OpenForm();
    }
    // Returns the labels a player can see, in list order. Entries that are destroyed or switched
    // off are left out, so leftovers of a longer list do not show up.
    std::vector<std::string> Labels(Core::UI::CustomDropdown& dropdown) {
        std::vector<std::string> labels;
        for (const auto& entry : dropdown.Entries()) {
            if (auto* live = entry.Get(); live && live->GetGameObject().ActiveSelf())
                labels.push_back(live->GetGameObject().GetComponentInChildren<Text>()->GetText());
        }
        return labels;
    }
    // World position, read anew on each call, so a value saved earlier can be compared with the
    // field while it shakes.
    Vector3 Position(const std::string& field) { return Field(field).GetTransform().Position(); }
    BugReportController& View() { return *Get(FORM, "BugReportCanvas").GetComponent<BugReportController>(); }
};

TEST_F(BugReportFormTest, ChoosingAMainCategoryListsItsEntriesAndSelectsTheFirst) {
    EXPECT_EQ(Labels(Dropdown("MainDropdown")),
              (std::vector<std::string>{"Sign-in", "Missions", "Duels", "Eternal", "Look", "Inventory", "Currency"}));
    EXPECT_EQ(Labels(Dropdown("ReproductionDropdown")), (std::vector<std::string>{"Always", "Sometimes", "Rarely"}));
    // Moves the second list off its first entry, so that the 0 expected at the end proves a reset
    // and not an untouched default.
    ASSERT_TRUE(Dropdown("SecondaryDropdown").TrySelect(2));
    ASSERT_TRUE(Dropdown("MainDropdown").TrySelect(1));
    Loop.Step();
    EXPECT_EQ(Labels(Dropdown("SecondaryDropdown")), (std::vector<std::string>{"Mission reward", "Mission bug", "Something else"}));
    EXPECT_EQ(Dropdown("SecondaryDropdown").SelectedIndex().Value(), 0);
}

// Others closes each main category's list, and its key leaves the main category out. An ordinary
// entry such as Fps has it in its key, here "visual".
TEST_F(BugReportFormTest, EveryOthersEntryReadsTheOneSharedKey) {
    for (const auto& [main, secondaries] : BugReportUtils::Categories()) {
        EXPECT_EQ(secondaries.back(), BugReportSecondaryCategory::Others);
        EXPECT_EQ(BugReportUtils::GetLocalizationKey(main, secondaries.back()), "bug-report/secondary/others");
    }
    EXPECT_EQ(BugReportUtils::GetLocalizationKey(BugReportMainCategory::Visual, BugReportSecondaryCategory::Fps),
              "bug-report/secondary/visual/fps");
}

// Send stays off with a title alone and with a description of spaces only; it comes on once both
// fields hold real text.
TEST_F(BugReportFormTest, ContinueShowsTheSecondStepWhoseSendWaitsForBothTexts) {
    EXPECT_TRUE(FormPart("Panel/ContinueButton").ActiveSelf());
    EXPECT_FALSE(FormPart("Panel/SendButton").ActiveSelf());
    EXPECT_FALSE(FormPart("Panel/Details").ActiveSelf());
    Tap(FormPart("Panel/ContinueButton"));
    EXPECT_FALSE(FormPart("Panel/ContinueButton").ActiveSelf());
    EXPECT_TRUE(FormPart("Panel/Details").ActiveSelf());
    auto& send = *FormPart("Panel/SendButton").GetComponent<Button>();
    EXPECT_TRUE(send.GetGameObject().ActiveSelf());
    EXPECT_FALSE(send.Interactable());
    Type(Field("TitleField"), "Title");
    Loop.StepSeconds(0.2);
    EXPECT_FALSE(send.Interactable());
    // Three spaces are not empty but count as blank, so length alone does not decide.
    Type(Field("DescriptionField"), "   ");
    Loop.StepSeconds(0.2);
    EXPECT_FALSE(send.Interactable());
    Type(Field("DescriptionField"), "Text");
    // Only after the fields have been still for a moment.
    EXPECT_FALSE(send.Interactable());
    // Outlasts the delay of the field check; the same wait stands before the earlier checks, so
    // their results are not merely late.
    Loop.StepSeconds(0.2);
    EXPECT_TRUE(send.Interactable());
}

TEST_F(BugReportFormTest, ABlankDescriptionShakesOnlyThatFieldAndASecondPressStartsNoOtherShake) {
    Tap(FormPart("Panel/ContinueButton"));
    Type(Field("TitleField"), "Title");
    Type(Field("DescriptionField"), "x");
    Loop.StepSeconds(0.2);
    auto& send = *FormPart("Panel/SendButton").GetComponent<Button>();
    ASSERT_TRUE(send.Interactable());
    const Vector3 title = Position("TitleField");
    const Vector3 description = Position("DescriptionField");
    // Cleared, and sent before the field check has caught up.
    Field("DescriptionField").SetText("");
    // The button is still on from the earlier text, so the press gets through and the form itself
    // has to notice the blank field.
    Tap(send.GetGameObject());
    ASSERT_TRUE(View().IsShaking());
    // A few frames in, the shaking field must be off its place, while the title, which is filled
    // in, must not have moved.
    Loop.StepFrames(3);
    EXPECT_NE(Position("DescriptionField"), description);
    EXPECT_EQ(Position("TitleField"), title);
    // Taken from the form, so the test's timing follows if the duration is changed.
    const double shake = View().ShakeDuration;
    Loop.StepSeconds(shake / 2);
    // A second press while it shakes.
    send.SetInteractable(true);
    // Pressed at half the duration with the button switched on by hand, so the press is not lost
    // to a disabled button.
    Tap(send.GetGameObject());
    EXPECT_EQ(Position("TitleField"), title);
    // Ends when the first one does, back where it was.
    Loop.StepSeconds(shake / 2 + 0.05);
    // Tells one shake from two: a shake restarted at half time would last until 1.5 durations, but
    // at just over 1 it must be finished.
    EXPECT_FALSE(View().IsShaking());
    // Compared exactly, without a tolerance: the field has to return to its very position and not
    // drift a little with each shake.
    EXPECT_EQ(Position("DescriptionField"), description);
    EXPECT_EQ(Position("TitleField"), title);
    Loop.StepSeconds(0.5);
    // Half a second later the server still has no report, so neither press sent one.
    EXPECT_TRUE(Server.Bugs().Reports().empty());
}

TEST_F(BugReportFormTest, CancelAndTheBackgroundCloseTheFormWithoutAReport) {
    // Beside the panel, on the shade.
    TapAt({20, 20});
    // Closing takes some frames, so the test waits for the form's scene to be gone before it
    // checks the service.
    ASSERT_TRUE(Loop.RunUntil([&] { return !FormLoaded(); }, 300));
    EXPECT_FALSE(Service().IsOpened());
    // Closing leaves no working folder behind on disk.
    EXPECT_FALSE(std::filesystem::exists(WorkingFolder()));
    EXPECT_TRUE(Server.Bugs().Reports().empty());
    Loop.StepSeconds(1.1);
    OpenForm();
    // The second way out, tried on a newly opened form; it must end without a popup too.
    Tap(FormPart("Panel/CancelButton"));
    ASSERT_TRUE(Loop.RunUntil([&] { return !FormLoaded(); }, 300));
    EXPECT_FALSE(PopupShown());
}

}  // namespace

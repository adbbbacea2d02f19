/*
 * Checks which popups the home screen raises on opening, in what order, and what each leaves in
 * the account's settings. A stored mark decides for each of the welcome, the event and the patch
 * notes whether it is due; those due come one after another, each waiting for the one before to
 * close. Tests write the marks before opening the dashboard, or leave them unset for a new
 * account. A News request replays the whole sequence whatever the marks say. Patch notes are
 * followed here through the log line written when they are asked for, not through their panel.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "dashboard/DashboardPopupManager.h"
#include "dashboard/DashboardWorld.h"
#include "dashboard/WelcomePopupController.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace VMR::Tests::DashboardTesting {
namespace DashboardPopupTest {

using AccountSettings = Core::Services::Persistance::PersistanceService::AccountSettings;
using Core::Scenes::Main::Dashboard::DashboardShowEvent;

class DashboardPopupTest : public DashboardWorld {
protected:
    // Set in the constructor because the fixture's SetUp runs after it, so the value is there
    // before any set-up reads it.
    DashboardPopupTest() { PopupsSeen = false; }
    bool WelcomeShown() { return Visible("WelcomePopup"); }
    bool EventShown() { return Visible("EventPopup"); }
    // Counts over the whole captured log, which goes on growing from one opening to the next. A
    // test that opens more than once has to compare with a count taken earlier.
    size_t PatchNoteRequests() {
        const auto lines = Rewards.Cards.Lines(Platform::LogLevel::Info);
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("the patch notes are asked for") != std::string::npos;
        }));
    }
    // Once its content has faded in, the next button reacts.
    bool PagesReady() {
        // The comma expression runs the extra second only when both parts have appeared, and then
        // yields true. If they never appear the result is false and no time is spent on the fade.
        return Loop.RunUntil([&] { return Visible("WelcomePopup/BottomButtons") && Visible("WelcomePopup/Panel/Page1"); }, 400) &&
               (Loop.StepSeconds(1.0), true);
    }
    std::string NextLabel() { return TextOf("WelcomePopup/BottomButtons/NextButton/Label"); }
    // No value and an empty string are stored alike, as an empty mark. Call it before Open, since
    // the marks are read to decide what the opening shows.
    void Mark(AccountSettings setting, std::optional<std::string> value) {
        ASSERT_TRUE(Start());
        Settings.Set(setting, value.value_or(""), true);
        // The file written: a sign-in's reread must find the same.
        Loop.StepFrames(10);
    }
};

// Under the banner the welcome shows no page box, and a page's words stay hidden until they fade in: shown
// before, they would flash off as their fade starts.
TEST_F(DashboardPopupTest, WelcomeShowsNoEmptyBoxAndItsWordsOnlyFadeIn) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WelcomeShown());
    // Looked up afresh in each frame, as the page may not exist yet. A missing content or group
    // gives -1, which the check for at least 0 turns into a failure instead of passing it off as
    // hidden words.
    auto contentAlpha = [&] {
        Platform::GameObject* content = Find("WelcomePopup/Panel/Page1/Content");
        auto* group = content ? content->GetComponent<Platform::CanvasGroup>() : nullptr;
        return group ? group->Alpha() : -1.0f;
    };
    auto* panel = Find("WelcomePopup/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetComponent<Platform::Image>(), nullptr) << "the panel itself paints nothing";
    float lastAlpha = 0.0f;
    bool sawBoxWithoutWords = false;
    // Ends as soon as the words are fully shown. If 400 frames go by without that, the last check
    // of the test fails on the alpha reached.
    for (int frame = 0; frame < 400 && lastAlpha < 1.0f; ++frame) {
        if (!Visible("WelcomePopup/Panel/Page1")) {
            // Until the page opens the banner must be in view; frame 0 is let off, as the banner
            // may not have appeared yet.
            EXPECT_TRUE(Visible("WelcomePopup/Banner") || frame == 0);
        } else {
            const float alpha = contentAlpha();
            ASSERT_GE(alpha, 0.0f);
            EXPECT_GE(alpha, lastAlpha) << "frame " << frame << ": the words only fade in";
            // Page visible and alpha exactly 0 is the state looked for: the box is open while its
            // words are still hidden.
            if (alpha == 0.0f) sawBoxWithoutWords = true;
            lastAlpha = alpha;
        }
        Loop.Step();
    }
    EXPECT_TRUE(sawBoxWithoutWords) << "the box opens before the words come";
    EXPECT_EQ(lastAlpha, 1.0f);
}

TEST_F(DashboardPopupTest, NewAccountSeesWelcomeThenEventThenThePatchNotes) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WelcomeShown());
    EXPECT_FALSE(EventShown());
    // Read before any button is pressed, so the mark cannot come from closing the popup.
    EXPECT_EQ(Settings.GetString(AccountSettings::LastPopupViewed, ""), "WelcomePopup") << "marked when it opens";
    EXPECT_TRUE(Visible("WelcomePopup/Banner"));
    ASSERT_TRUE(PagesReady());
    EXPECT_FALSE(Visible("WelcomePopup/BottomButtons/BackButton"));

    struct Step {
        const char* page;
        const char* label;
        bool back;
    };
    // The label changes to Confirm on the last page, and the back button is there from the second
    // page on.
    const Step steps[] = {{"Page2", "Continue", true}, {"Page3", "Confirm", true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.page);
        Tap("WelcomePopup/BottomButtons/NextButton");
        EXPECT_TRUE(Visible(std::string("WelcomePopup/Panel/") + step.page));
        EXPECT_EQ(NextLabel(), step.label);
        EXPECT_EQ(Visible("WelcomePopup/BottomButtons/BackButton"), step.back);
    }
    // One step back and one forward again: the label has to follow in both directions, and the
    // test is on Page3 once more, where the next press closes the popup.
    Tap("WelcomePopup/BottomButtons/BackButton");
    EXPECT_TRUE(Visible("WelcomePopup/Panel/Page2"));
    EXPECT_EQ(NextLabel(), "Continue");
    Tap("WelcomePopup/BottomButtons/NextButton");
    EXPECT_EQ(PatchNoteRequests(), 0u);
    Tap("WelcomePopup/BottomButtons/NextButton");
    ASSERT_TRUE(Loop.RunUntil([&] { return !WelcomeShown() && EventShown(); }, 10));
    EXPECT_EQ(Settings.GetString(AccountSettings::LastEventViewed, ""), "EVENT_S4_2");
    // The event is open and marked, yet the patch notes must wait: they are asked for when it
    // closes.
    EXPECT_EQ(PatchNoteRequests(), 0u);
    Tap("EventPopup/Panel/CloseButton");
    ASSERT_TRUE(Loop.RunUntil([&] { return !EventShown(); }, 10));
    EXPECT_EQ(PatchNoteRequests(), 1u);
}

TEST_F(DashboardPopupTest, MarksDecideWhichPopupsAreDue) {
    struct Case {
        const char* name;
        std::optional<std::string> welcome, event, patchNotes;
        bool welcomeShown, eventShown;
        size_t patchNoteRequests;
    };
    const std::string version = Platform::Application::Version();
    // The event's and the patch notes' marks are compared with the current event and the running
    // version, so any other value makes them due. A welcome mark of blanks counts as none. In each
    // of the last three rows one mark is off, and just that popup may come.
    const Case cases[] = {
        {"every mark current", "WelcomePopup", "EVENT_S4_2", version, false, false, 0},
        {"a new version", "WelcomePopup", "EVENT_S4_2", "0.0.0-older", false, false, 1},
        {"another event's mark", "WelcomePopup", "EVENT_S4_1", version, false, true, 0},
        {"blank welcome mark", "  ", "EVENT_S4_2", version, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mark(AccountSettings::LastPopupViewed, c.welcome);
        Mark(AccountSettings::LastEventViewed, c.event);
        Mark(AccountSettings::LastPatchNotesViewed, c.patchNotes);
        // The line logged in the second case is still there in the third, which starts at 1 and
        // must end at 1 for a difference of 0.
        const size_t before = PatchNoteRequests();
        ASSERT_TRUE(Open());
        EXPECT_EQ(WelcomeShown(), c.welcomeShown);
        EXPECT_EQ(EventShown(), c.eventShown);
        EXPECT_EQ(PatchNoteRequests() - before, c.patchNoteRequests);
        ASSERT_TRUE(Leave());
    }
}

TEST_F(DashboardPopupTest, NewsReplaysEveryPopupWithoutTheBanner) {
    const std::string version = Platform::Application::Version();
    Mark(AccountSettings::LastPopupViewed, "WelcomePopup");
    Mark(AccountSettings::LastEventViewed, "EVENT_S4_2");
    Mark(AccountSettings::LastPatchNotesViewed, version);
    ASSERT_TRUE(Open());
    ASSERT_FALSE(WelcomeShown());
    Dashboard().Show(DashboardShowEvent::News);
    ASSERT_TRUE(WelcomeShown());
    EXPECT_FALSE(Visible("WelcomePopup/Banner"));
    // No banner to wait for: the page grows and fades in at once.
    Loop.StepSeconds(1.0);
    ASSERT_TRUE(Visible("WelcomePopup/BottomButtons"));
    // From the first page, two presses reach the third and the next one confirms and closes.
    for (int page = 0; page < 3; ++page) Tap("WelcomePopup/BottomButtons/NextButton");
    ASSERT_TRUE(Loop.RunUntil([&] { return EventShown(); }, 10));
    Tap("EventPopup/Panel/CloseButton");
    // A plain count is enough here: with all marks current, the opening has asked for no patch
    // notes.
    ASSERT_TRUE(Loop.RunUntil([&] { return PatchNoteRequests() == 1; }, 10));
}

TEST_F(DashboardPopupTest, LeavingWhileTheWelcomeIsOpenDropsTheRest) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WelcomeShown());
    ASSERT_TRUE(Leave());
    // Frames after leaving, in which a sequence that was still running would raise the event or
    // ask for the notes.
    Loop.StepFrames(20);
    EXPECT_EQ(PatchNoteRequests(), 0u);
    EXPECT_EQ(Settings.GetString(AccountSettings::LastPopupViewed, ""), "WelcomePopup");
    // The event was never shown, so it is not marked and stays due for the next visit.
    EXPECT_EQ(Settings.GetString(AccountSettings::LastEventViewed, ""), "");
}

// The paging buttons follow the page count from the first page on, also when the popup comes again.
TEST_F(DashboardPopupTest, PagingButtonsStartFromTheFirstPageEachTime) {
    struct Case {
        const char* name;
        size_t pages;
        const char* firstLabel;
    };
    const Case cases[] = {{"three pages", 3, "Continue"}, {"a single page", 1, "Confirm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mark(AccountSettings::LastPopupViewed, "WelcomePopup");
        Mark(AccountSettings::LastEventViewed, "EVENT_S4_2");
        Mark(AccountSettings::LastPatchNotesViewed, Platform::Application::Version());
        ASSERT_TRUE(Open());
        auto& welcome = *Get("WelcomePopup").GetComponent<Core::Scenes::Main::Dashboard::UI::WelcomePopupController>();
        // The parts are changed in a copy and handed back before the first showing. Cutting the
        // list to 1 keeps the first page, which is then also the last and so starts with Confirm.
        auto parts = welcome.GetParts();
        parts.Pages.resize(c.pages);
        welcome.SetParts(parts);
        // The first round ends on the last page, so the second shows whether page, label and back
        // button are reset.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round == 0 ? "first showing" : "replayed");
            Dashboard().Show(DashboardShowEvent::News);
            ASSERT_TRUE(WelcomeShown());
            Loop.StepSeconds(1.0);
            EXPECT_EQ(NextLabel(), c.firstLabel);
            EXPECT_FALSE(Visible("WelcomePopup/BottomButtons/BackButton"));
            // As many presses as pages: each one but the last turns a page, and the last closes
            // the popup.
            for (size_t page = 0; page < c.pages; ++page) Tap("WelcomePopup/BottomButtons/NextButton");
            ASSERT_TRUE(Loop.RunUntil([&] { return !WelcomeShown() && EventShown(); }, 10));
            Tap("EventPopup/Panel/CloseButton");
            ASSERT_TRUE(Loop.RunUntil([&] { return !EventShown(); }, 10));
        }
        ASSERT_TRUE(Leave());
    }
}

// Popups seen before make nothing of their content on the home screen; a replay makes the welcome's and
// the event's then, and a second replay finds the same.
TEST_F(DashboardPopupTest, SeenPopupsAreMadeAtTheirFirstShowingOnly) {
    Mark(AccountSettings::LastPopupViewed, "WelcomePopup");
    Mark(AccountSettings::LastEventViewed, "EVENT_S4_2");
    Mark(AccountSettings::LastPatchNotesViewed, Platform::Application::Version());
    ASSERT_TRUE(Open());
    Loop.StepFrames(10);
    auto& welcome = *Get("WelcomePopup").GetComponent<Core::Scenes::Main::Dashboard::UI::WelcomePopupController>();
    EXPECT_FALSE(welcome.IsMade());
    EXPECT_EQ(Find("WelcomePopup/Panel"), nullptr);
    EXPECT_EQ(Find("PatchNotes/Panel"), nullptr);
    EXPECT_EQ(Find("EventPopup/Panel"), nullptr);
    ASSERT_NE(Find("PatchNotesLoading"), nullptr) << "the loading mark shows without the panel";

    Platform::GameObject* panel = nullptr;
    Platform::GameObject* eventPanel = nullptr;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first showing" : "replayed");
        Dashboard().Show(DashboardShowEvent::News);
        ASSERT_TRUE(WelcomeShown());
        Loop.StepSeconds(1.0);
        EXPECT_TRUE(Visible("WelcomePopup/Panel/Page1"));
        EXPECT_EQ(NextLabel(), "Continue");
        EXPECT_FALSE(Visible("WelcomePopup/BottomButtons/BackButton"));
        // The first round keeps the address, and the second must find the same object there. The
        // event's panel is treated in the same way below.
        if (round == 0) panel = Find("WelcomePopup/Panel");
        EXPECT_EQ(Find("WelcomePopup/Panel"), panel);
        // One press, one page: the buttons are followed once.
        Tap("WelcomePopup/BottomButtons/NextButton");
        EXPECT_TRUE(Visible("WelcomePopup/Panel/Page2"));
        Tap("WelcomePopup/BottomButtons/NextButton");
        Tap("WelcomePopup/BottomButtons/NextButton");
        ASSERT_TRUE(Loop.RunUntil([&] { return !WelcomeShown() && EventShown(); }, 10));
        EXPECT_TRUE(Visible("EventPopup/Panel/Artwork/Title"));
        // Its texts are localised once it has started: the panel made late was injected as the scene's
        // objects were.
        Loop.Step();
        const std::string close = Rewards.Cards.Localization.Get("common/close");
        // An empty text would make the comparison with the label prove nothing.
        EXPECT_FALSE(close.empty());
        EXPECT_EQ(TextOf("EventPopup/Panel/CloseButton/Label"), close);
        if (round == 0) eventPanel = Find("EventPopup/Panel");
        EXPECT_EQ(Find("EventPopup/Panel"), eventPanel);
        Tap("EventPopup/Panel/CloseButton");
        ASSERT_TRUE(Loop.RunUntil([&] { return !EventShown(); }, 10));
    }
    // The banner, the panel and the bottom buttons, and one panel for the event: a second set made
    // by the replay would raise these counts.
    EXPECT_EQ(Get("WelcomePopup").GetTransform().ChildCount(), 3);
    EXPECT_EQ(Get("EventPopup").GetTransform().ChildCount(), 1);
}

// A scene without welcome pages could never close the popup: the sequence goes on without it.
TEST_F(DashboardPopupTest, WelcomeWithoutPagesIsSkippedWithAnErrorLine) {
    // With all marks current the opening shows nothing, so the pages can be taken away before the
    // welcome is first shown.
    Mark(AccountSettings::LastPopupViewed, "WelcomePopup");
    Mark(AccountSettings::LastEventViewed, "EVENT_S4_2");
    Mark(AccountSettings::LastPatchNotesViewed, Platform::Application::Version());
    ASSERT_TRUE(Open());
    auto& welcome = *Get("WelcomePopup").GetComponent<Core::Scenes::Main::Dashboard::UI::WelcomePopupController>();
    auto parts = welcome.GetParts();
    parts.Pages.clear();
    welcome.SetParts(parts);
    Dashboard().Show(DashboardShowEvent::News);
    // No button is pressed: the event has to follow by itself when the welcome is passed over.
    ASSERT_TRUE(Loop.RunUntil([&] { return EventShown(); }, 10));
    EXPECT_FALSE(WelcomeShown());
    const auto errors = Rewards.Cards.Lines(Platform::LogLevel::Error);
    // Asks for the word in some error line, so the message may otherwise be reworded and other
    // errors may stand beside it.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) { return line.find("welcome") != std::string::npos; }));
}

}  // namespace DashboardPopupTest
}  // namespace VMR::Tests::DashboardTesting

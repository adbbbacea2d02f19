/*
 * Takes the home screen's patch notes from a served markdown file to what the player sees: the
 * dropdown's version list, the widgets of one version group, the stored last-viewed setting and
 * the error log. Tests that need a download set the application's version and the file, open the
 * dashboard and ask for a show. Those about layout or picking fill the panel directly, without a
 * download. The panel has no content until its first showing, so its dropdown is read after one.
 * The loop is stepped by hand, with frames run wherever a check depends on layout.
 */
#include "DashboardWorld.h"

#include "contracts/LogCapture.h"
#include "dashboard/EventPatchNotesNewsController.h"
#include "dashboard/PatchNoteCustomDropDown.h"
#include "dashboard/PatchNoteManager.h"
#include "dashboard/PatchNoteWidget.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Toggle.h"

namespace VMR::Tests {
namespace {

using namespace DashboardTesting;
using Core::Scenes::Main::Dashboard::DashboardShowEvent;
using Core::Scenes::Main::Dashboard::PatchNoteManager;
using Core::Scenes::Main::Dashboard::UI::EventPatchNotesNewsController;
using Core::Scenes::Main::Dashboard::UI::PatchNoteCustomDropDown;
using Core::Scenes::Main::Dashboard::UI::PatchNoteWidget;
using AccountSettings = Core::Services::Persistance::PersistanceService::AccountSettings;

// The expected lists below follow from this text. The Template block must never turn up as an
// option, 1.4.2 and 1.4.1 share the group 1.4, and 1.3.9 stands alone in 1.3 with another type,
// Hotfix, so that a pick of it changes group, type and mark at once.
const std::string THREE_VERSIONS = R"(# Patch notes
Intro text
## Template
### Category
## 1.4.2 Patch Notes
`12/05/2025`
### Balance changes
- Fire cards
 - Damage from 3 - 4
## 1.4.1 Patch Notes
### Fixes
- Deck list
 - Keeps its place
## 1.3.9 Hotfix
### Fixes
- Sign-in
)";

class DashboardPatchNotesTest : public DashboardWorld {
protected:
    // The application's version is static and outlives the fixture: without this reset the next
    // test would run under the version of the last one.
    ~DashboardPatchNotesTest() override { Platform::Application::SetVersion("0.0.0"); }

    // Version and file are both in place before the scene opens, so nothing it reads while opening
    // can come from an earlier case.
    bool OpenWith(const std::string& version, const std::string& file) {
        Platform::Application::SetVersion(version);
        Server().SetPatchNotes(file);
        return Open();
    }
    PatchNoteManager& Notes() { return SceneContainer().Resolve<PatchNoteManager>(); }
    EventPatchNotesNewsController& Panel() { return SceneContainer().Resolve<EventPatchNotesNewsController>(); }
    // Goes through the panel's parts without a null check, so the panel must have been shown
    // first, by ShowNotes or FillOptions.
    PatchNoteCustomDropDown& DropDown() { return *Panel().GetParts().DropDown.Get(); }
    // One show asked for, run until it has built its first group or given up.
    bool ShowNotes() {
        // IsShowing is false before a show begins as well as after it ends. The request count,
        // taken before the call, tells the two apart, and comparing with it keeps the wait right
        // when earlier shows have already raised the count. A failed download also ends the wait
        // with true.
        const size_t before = Server().PatchNotesRequests();
        Dashboard().Show(DashboardShowEvent::PatchNote);
        return Loop.RunUntil([&] { return Server().PatchNotesRequests() > before && !Notes().IsShowing(); }, 600);
    }
    std::vector<std::string> OptionTexts() {
        std::vector<std::string> texts;
        for (const auto& option : DropDown().options()) texts.push_back(option->text);
        return texts;
    }
    std::vector<std::string> WidgetVersions() {
        std::vector<std::string> versions;
        for (PatchNoteWidget* widget : Notes().Widgets()) versions.push_back(widget->GetVersionFull());
        return versions;
    }
    std::string Caption() { return TextOf("PatchNotes/Panel/DropDown/Caption"); }
    // The options of a shown panel, without a download.
    void FillOptions(int count) {
        Panel().Show(true);
        // A count of 3 gives 1.0.0, 1.0.1 and 1.0.2, so an option's index is also the last number
        // of its version.
        for (int i = 0; i < count; ++i) Panel().CreateOption("1.0." + std::to_string(i), "Patch", true, false);
        Loop.Step();
    }
    void PickItem(int index) {
        // The open list laid out and scrolled first.
        Loop.StepFrames(2);
        // The index is zero-based and unchecked: the list must be open and hold more items than
        // it.
        auto* item = DropDown().Items()[static_cast<size_t>(index)].Get();
        Platform::TestInput::Tap(Centre(item->GetGameObject()));
        Loop.StepFrames(3);
    }
};

// An option is listed when its version is not newer than the application's, and a widget shows
// when it also belongs to the application's group. Application 1.4.1 therefore drops 1.4.2 from
// both lists, and 1.3.9 stays an option without a widget.
TEST_F(DashboardPatchNotesTest, ShowsTheApplicationsGroupAndListsEveryVersionNotNewer) {
    struct Case {
        const char* application;
        std::vector<std::string> options;
        std::vector<std::string> widgets;
    };
    const Case cases[] = {
        {"1.4.2", {"1.4.2", "1.4.1", "1.3.9"}, {"1.4.2", "1.4.1"}},
        {"1.4.1", {"1.4.1", "1.3.9"}, {"1.4.1"}},
        // No block of its own group: the list is filled and no widget shows until a pick.
        {"1.5.0", {"1.4.2", "1.4.1", "1.3.9"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application);
        ASSERT_TRUE(OpenWith(c.application, THREE_VERSIONS));
        ASSERT_TRUE(ShowNotes());
        EXPECT_TRUE(Visible("PatchNotes/Panel"));
        EXPECT_FALSE(Visible("PatchNotesLoading"));
        EXPECT_EQ(OptionTexts(), c.options);
        EXPECT_EQ(WidgetVersions(), c.widgets);
        // What is stored is the application's version and not the newest one in the file: 1.5.0 is
        // remembered although no block carries it.
        EXPECT_EQ(Settings.GetString(AccountSettings::LastPatchNotesViewed, ""), c.application);
        // A group shorter than the view reads as scrolled to its bottom: its last version is current.
        if (!c.widgets.empty()) {
            EXPECT_EQ(Caption(), c.widgets.back());
        }
        ASSERT_TRUE(Leave());
    }
}

// The panel is made at the first showing, under the shade where the scene's build would have put it, and
// kept for the next.
TEST_F(DashboardPatchNotesTest, PanelIsMadeAtTheFirstShowingAndKept) {
    ASSERT_TRUE(OpenWith("1.4.2", THREE_VERSIONS));
    // Asked before the first show, as opening the scene alone must not build the panel.
    EXPECT_FALSE(Panel().IsMade());
    EXPECT_EQ(Find("PatchNotes/Panel"), nullptr);
    ASSERT_TRUE(ShowNotes());
    Platform::GameObject* panel = Find("PatchNotes/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(OptionTexts(), (std::vector<std::string>{"1.4.2", "1.4.1", "1.3.9"}));
    EXPECT_EQ(WidgetVersions(), (std::vector<std::string>{"1.4.2", "1.4.1"}));
    Platform::GameObject* versionTemplate = Find("PatchNotes/Panel/ScrollView/Content/PatchNoteTemplate");
    ASSERT_NE(versionTemplate, nullptr);
    EXPECT_FALSE(versionTemplate->ActiveSelf()) << "the version template stays hidden";
    Tap("PatchNotes/Panel/CloseButton");
    EXPECT_FALSE(Visible("PatchNotes"));
    ASSERT_TRUE(ShowNotes());
    // The same address as before the close means the panel was reused, and the list of two widgets
    // below means that the second show replaced the first one's widgets and did not add to them.
    EXPECT_EQ(Find("PatchNotes/Panel"), panel);
    EXPECT_EQ(WidgetVersions(), (std::vector<std::string>{"1.4.2", "1.4.1"}));
}

TEST_F(DashboardPatchNotesTest, PickingAnotherGroupRebuildsThePanelWithThePickAtTheTop) {
    ASSERT_TRUE(OpenWith("1.4.2", THREE_VERSIONS));
    ASSERT_TRUE(ShowNotes());
    ASSERT_EQ(WidgetVersions(), (std::vector<std::string>{"1.4.2", "1.4.1"}));
    // These pointers belong to the 1.4 view, so they are read before the pick that replaces its
    // widgets.
    const auto widgets = Notes().Widgets();
    EXPECT_EQ(widgets[0]->GetVersionType(), "Patch Notes");
    EXPECT_TRUE(widgets[0]->GetIsPatch());
    Tap("PatchNotes/Panel/DropDown");
    ASSERT_TRUE(DropDown().IsExpanded());
    ASSERT_EQ(DropDown().Items().size(), 3u);
    // Index 2 is 1.3.9, the last of the three options and the one outside the group now shown.
    PickItem(2);
    EXPECT_FALSE(DropDown().IsExpanded());
    ASSERT_TRUE(Loop.RunUntil([&] { return WidgetVersions() == std::vector<std::string>{"1.3.9"}; }, 10));
    Loop.StepFrames(3);
    // The group is the version without its last number: 1.3.9 gives 1.3.
    EXPECT_EQ(Panel().CurrentGroupView, "1.3");
    EXPECT_EQ(Caption(), "1.3.9");
    EXPECT_EQ(TextOf("PatchNotes/Panel/DropDown/CaptionType"), "Hotfix");
    EXPECT_TRUE(Visible("PatchNotes/Panel/DropDown/HotfixMark"));
    EXPECT_FALSE(Visible("PatchNotes/Panel/DropDown/PatchMark"));
    // An offset of 0 is the unscrolled content, which puts the picked version at the top of the
    // view.
    EXPECT_FLOAT_EQ(Panel().GetContentYPos(), 0.0f);
    EXPECT_FLOAT_EQ(Platform::CanvasGroup::CombinedAlpha(Notes().Widgets()[0]->GetGameObject()), 1.0f);
}

TEST_F(DashboardPatchNotesTest, AFailedDownloadWritesTwoErrorLinesAndNoSetting) {
    // An empty file is answered as a missing one, which is why the first error line is expected to
    // carry 404.
    ASSERT_TRUE(OpenWith("1.4.2", ""));
    // The mark differs from the application's 1.4.2, so a show that stored its version in spite of
    // the failure would be noticed.
    Settings.Set(AccountSettings::LastPatchNotesViewed, std::string("1.4.1"), true);
    // Started after the opening, so that the count of two covers the lines of the show itself.
    LogCapture log;
    ASSERT_TRUE(ShowNotes());
    const auto errors = log.LinesAt(Platform::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("404"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[1], "Patch Note seems to be empty");
    EXPECT_FALSE(Visible("PatchNotes"));
    EXPECT_FALSE(Visible("PatchNotesLoading"));
    EXPECT_EQ(Settings.GetString(AccountSettings::LastPatchNotesViewed, ""), "1.4.1");
}

TEST_F(DashboardPatchNotesTest, TheBackKeyClosesThePanelOncePerVisit) {
    ASSERT_TRUE(OpenWith("1.4.2", THREE_VERSIONS));
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        ASSERT_TRUE(ShowNotes());
        ASSERT_TRUE(Visible("PatchNotes"));
        PressBack();
        // Both shows happen in one visit to the dashboard. In round 0 the back key closes the
        // panel, in round 1 it leaves it open, and the close button then has to work on its own.
        EXPECT_EQ(Visible("PatchNotes"), show == 1);
    }
    Tap("PatchNotes/Panel/CloseButton");
    EXPECT_FALSE(Visible("PatchNotes"));
}

TEST_F(DashboardPatchNotesTest, HidingThePanelDestroysTheListAndTheBlockerAndClearsTheOptions) {
    ASSERT_TRUE(OpenWith("1.4.2", THREE_VERSIONS));
    ASSERT_TRUE(ShowNotes());
    Tap("PatchNotes/Panel/DropDown");
    ASSERT_TRUE(DropDown().IsExpanded());
    ASSERT_NE(DropDown().Blocker(), nullptr);
    EXPECT_TRUE(DropDown().Blocker()->GetComponent<Platform::Canvas>()->OverrideSorting());
    EXPECT_EQ(DropDown().Blocker()->GetComponent<Platform::Canvas>()->SortingOrder(), 26);
    EXPECT_FLOAT_EQ(DropDown().GetParts().Arrow.Get()->LocalEulerAngles().z, 90.0f);
    // Closed through the manager while the list is still open: the list and its blocker have to go
    // with the panel, and the options too, or the next show would list them beside its own.
    Notes().ClosePatchNote();
    Loop.Step();
    EXPECT_FALSE(DropDown().IsExpanded());
    EXPECT_EQ(DropDown().Blocker(), nullptr);
    EXPECT_TRUE(DropDown().options().empty());
}

TEST_F(DashboardPatchNotesTest, TwelveOptionsMakeA960ContentInA900List) {
    ASSERT_TRUE(Open());
    FillOptions(12);
    DropDown().Show();
    Loop.Step();
    auto* list = DropDown().List();
    ASSERT_NE(list, nullptr);
    // The items' common parent is the scrolled content, whose height grows with the options: 12
    // items of 80 make 960. The list around it stops at 900, so the rest is reached by scrolling.
    // The background adds the caption's 80 to the list, 980 in all.
    auto* content = DropDown().Items()[0].Get()->GetTransform().Parent();
    EXPECT_FLOAT_EQ(dynamic_cast<Platform::RectTransform&>(*content).GetRect().height, 960.0f);
    EXPECT_FLOAT_EQ(dynamic_cast<Platform::RectTransform&>(list->GetTransform()).GetRect().height, 900.0f);
    auto* background = DropDown().GetParts().Background.Get();
    EXPECT_TRUE(background->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(background->GetRect().height, 980.0f) << "the list and the caption's own height";
}

TEST_F(DashboardPatchNotesTest, AListThatWouldRunPastTheCanvasOpensTheOtherWayOnThatAxisOnly) {
    ASSERT_TRUE(Open());
    // Twelve options: a list of 900, 500 wide, hung by its top centre.
    FillOptions(12);
    auto& templateRect = *DropDown().GetParts().Template.Get();
    const Platform::Rect bounds = dynamic_cast<Platform::RectTransform&>(DropDown().GetComponentInParent<Platform::Canvas>()->RootCanvas().GetTransform()).GetRect();
    const float top = bounds.height / 2;
    const float right = bounds.width / 2;
    // The first case hangs a list of 900 from 10 below the top edge, so it fits only on a canvas
    // at least 910 high. On a lower one the case would test the flip instead.
    ASSERT_GT(bounds.height, 910.0f);
    // Opening the other way negates the position on that axis and turns the pivot over, y from 1
    // to 0, while an x of 0.5 stays as it is. On a canvas 1080 high a list hung at 100 would end
    // at -800, past the edge at -540, so it opens at -100 with pivot y 0. Hung at 360 it ends
    // exactly at -540 and stays. In the last case y is 0, which negation leaves alone, so the
    // pivot alone shows the vertical flip.
    struct Case {
        const char* Name;
        Platform::Vector2 At;
        Platform::Vector2 OpenedAt;
        Platform::Vector2 Pivot;
    };
    // The template's parent covers the canvas and the template is anchored at its centre.
    const Case cases[] = {
        {"room below", {0, top - 10}, {0, top - 10}, {0.5f, 1}},
        {"its bottom exactly on the canvas's edge", {0, 900 - top}, {0, 900 - top}, {0.5f, 1}},
        {"taller than the space below", {0, 100}, {0, -100}, {0.5f, 0}},
        {"past the right edge", {right - 100, top - 10}, {100 - right, top - 10}, {0.5f, 1}},
        {"past the bottom and the left edges", {-right + 100, 0}, {right - 100, 0}, {0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The list takes its place from the template when it opens, so the template is moved
        // first, and the list is closed at the end of each round.
        templateRect.SetAnchoredPosition(c.At);
        DropDown().Show();
        Loop.Step();
        auto* list = DropDown().List();
        ASSERT_NE(list, nullptr);
        const auto& opened = dynamic_cast<Platform::RectTransform&>(list->GetTransform());
        EXPECT_NEAR(opened.AnchoredPosition().x, c.OpenedAt.x, 1e-3f);
        EXPECT_NEAR(opened.AnchoredPosition().y, c.OpenedAt.y, 1e-3f);
        EXPECT_EQ(opened.Pivot(), c.Pivot);
        EXPECT_FLOAT_EQ(opened.GetRect().height, 900.0f);
        DropDown().Hide();
    }
}

TEST_F(DashboardPatchNotesTest, HighlightFollowsTheMarkedOption) {
    struct Case {
        const char* name;
        int options;
        int marked;
        std::vector<bool> highlighted;
    };
    // The mark is a zero-based index, so 3 lights the fourth of five items; -1 leaves the options
    // unmarked. The second item is then lit in its place, and a lone option, having no second,
    // shows no highlight.
    const Case cases[] = {
        {"marked third", 5, 3, {false, false, false, true, false}},
        {"none marked: the second", 4, -1, {false, true, false, false}},
        {"one option, none marked", 1, -1, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open());
        FillOptions(c.options);
        if (c.marked >= 0) {
            // Option 0 is marked by hand first, so that marking another one has an old mark to
            // clear.
            DropDown().options()[0]->IsSelected = true;
            DropDown().SetOptionItemSelected(true, c.marked);
        }
        DropDown().Show();
        std::vector<bool> shown;
        for (const auto& item : DropDown().Items()) shown.push_back(item.Get()->HighlightShown());
        EXPECT_EQ(shown, c.highlighted);
        // With a mark of -1 this expects every option to be unselected: the fallback highlight is
        // display only and must not mark the second option.
        for (int i = 0; i < c.options; ++i) EXPECT_EQ(DropDown().options()[static_cast<size_t>(i)]->IsSelected, i == c.marked) << i;
        DropDown().Hide();
        ASSERT_TRUE(Leave());
    }
}

TEST_F(DashboardPatchNotesTest, PickingTheCurrentValueOnlyClosesTheList) {
    ASSERT_TRUE(Open());
    FillOptions(3);
    std::vector<int> raised;
    DropDown().onValueChanged().AddListener([&](int value) { raised.push_back(value); });
    DropDown().Show();
    // Picks the item that is already the value: the list must close as after any pick, but
    // listeners hear nothing.
    PickItem(DropDown().value());
    EXPECT_FALSE(DropDown().IsExpanded());
    EXPECT_TRUE(raised.empty());
    DropDown().Show();
    PickItem(2);
    EXPECT_FALSE(DropDown().IsExpanded());
    // Exactly one value: the first pick has added nothing, and the second is raised once.
    EXPECT_EQ(raised, std::vector<int>{2});
}

TEST_F(DashboardPatchNotesTest, WidgetBlocksSpaceOnlyBeforeLaterCategories) {
    ASSERT_TRUE(Open());
    Panel().Show(true);
    PatchNoteWidget* widget = Panel().AddPatchNote();
    ASSERT_NE(widget, nullptr);
    // Each call fills one of the three texts, title, subtitle or content, and so adds one child.
    // Six calls make seven children, the extra one being the spacer put before SECOND; FIRST has
    // nothing above it and gets none.
    widget->AddCategoryBlock("FIRST", "", "");
    widget->AddCategoryBlock("", "SUB A\n", "");
    widget->AddCategoryBlock("", "", " a\n\n");
    widget->AddCategoryBlock("", "SUB B\n", "");
    widget->AddCategoryBlock("", "", " b\n\n");
    widget->AddCategoryBlock("SECOND", "", "");
    std::vector<std::string> names;
    for (const auto& child : widget->Childs()) {
        auto* layout = child.Get()->GetComponent<Platform::LayoutElement>();
        // The height is added to the name of a child that has a layout element, so the comparison
        // also fails if a child other than the spacer carries one.
        names.push_back(child.Get()->Name() + (layout ? " " + std::to_string(static_cast<int>(layout->PreferredHeight())) : ""));
    }
    const std::vector<std::string> expected{"CategoryTemplate(Clone)", "SubtitleTemplate(Clone)", "ContentTemplate(Clone)",
                                            "SubtitleTemplate(Clone)", "ContentTemplate(Clone)",  "Spacer(Clone) 25",
                                            "CategoryTemplate(Clone)"};
    EXPECT_EQ(names, expected);
}

TEST_F(DashboardPatchNotesTest, TheLineRunsDownToTheMarker) {
    ASSERT_TRUE(Open());
    Panel().Show(true);
    PatchNoteWidget* widget = Panel().AddPatchNote();
    ASSERT_NE(widget, nullptr);
    const auto& parts = widget->GetParts();
    // Sized before the block is added, since the block's title is a copy of this template and
    // takes its height from it.
    dynamic_cast<Platform::RectTransform&>(parts.CategoryTitleTemplate.Get()->GetTransform()).SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, 60);
    widget->AddCategoryBlock("A", "", "");
    parts.LineRect.Get()->SetAnchoredPosition({30, 0});
    parts.LimitePatchRect.Get()->SetAnchoredPosition({0, -800});
    parts.LimitePatchRect.Get()->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, 20);
    // The marker lies 800 down. Less the title's 60 and the marker's own 20, that leaves a length
    // of 720, and the line is drawn 5 shorter, at 715.
    widget->CalaculateLineLenght();
    EXPECT_FLOAT_EQ(widget->LineLength(), 720.0f);
    EXPECT_FLOAT_EQ(parts.LineRect.Get()->GetRect().height, 715.0f);
}

}  // namespace
}  // namespace VMR::Tests

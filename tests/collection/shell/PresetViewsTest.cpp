/*
 * The dropdown and the popup are built without the preset manager, so what is checked is the
 * views' own behaviour: which taps become events, which buttons a row shows and when the list
 * closes. Dropdown events are written to a shared log as text, so one comparison covers order,
 * index and the absence of extra events. The last fixture draws the open list into an off-screen
 * frame and samples its pixels. Row indexes count from zero and leave out the add entry.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "collection/shell/filters/NewCollectionFilterPresetPopup.h"
#include "collection/shell/filters/NewCollectionPresetDropdownFilter.h"
#include "collection/shell/filters/NewCollectionPresetViews.h"
#include "platform/app/Screen.h"
#include "platform/di/Di.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiTreeQuery.h"
#include "platform/di/InstantiationService.h"
#include "support/FrameFile.h"

namespace VMR::Tests::Collection {
namespace {

using namespace Platform;
using Core::Scenes::Main::NewCollection::Filters::NewCollectionFilterPresetPopup;
using Core::Scenes::Main::NewCollection::Filters::NewCollectionPresetDropdownFilter;
using Core::Scenes::Main::NewCollection::Filters::NewCollectionPresetDropdownOption;
using Views = Core::Scenes::Main::NewCollection::Filters::NewCollectionPresetViews;

// The preset views as the filter scene builds them, on the fixture's canvas.
class PresetViewsTest : public UiTesting::UiFixture {
protected:
    // Call it once per test: Named looks objects up by name, and a second dropdown would bring the
    // same names again. The closing step runs a frame before the first tap.
    NewCollectionPresetDropdownFilter& Dropdown() {
        auto& dropdown = Views::BuildDropdown(*canvasRect, instantiation);
        static_cast<RectTransform&>(dropdown.GetGameObject().GetTransform()).SetAnchoredPosition({0, 400});
        dropdown.SelectOptionEvent.Add([this](int i) { events.push_back("select " + std::to_string(i)); });
        dropdown.SaveOptionEvent.Add([this](int i) { events.push_back("save " + std::to_string(i)); });
        dropdown.DeleteOptionEvent.Add([this](int i) { events.push_back("delete " + std::to_string(i)); });
        dropdown.AddPresetEvent.Add([this] { events.push_back("add"); });
        loop.Step();
        return dropdown;
    }
    // Inactive objects are found too, which the check on the hidden row template relies on. The
    // name has to be in the tree, as the result is dereferenced.
    GameObject& Named(std::string_view name) { return *UiTreeQuery::FindByName(canvasRect->GetGameObject(), std::string(name)); }
    void Tap(const GameObject& object) {
        TestInput::Tap(Centre(static_cast<const RectTransform&>(object.GetTransform())));
        loop.Step();
    }
    std::string Selected() { return Named(Views::SELECTED_TEXT).GetComponent<Text>()->GetText(); }
    std::string LastChild() {
        const Transform& options = Named(Views::OPTIONS).GetTransform();
        return options.GetChild(options.ChildCount() - 1).GetGameObject().Name();
    }
    // Two characters per row: S or - for save, then D or - for delete, so "-D" is a row with
    // delete alone. ActiveSelf reads the button's own flag, which makes this work while the list
    // is closed.
    static std::string Buttons(NewCollectionPresetDropdownOption& option) {
        return std::string(option.GetParts().SaveButton->GetGameObject().ActiveSelf() ? "S" : "-") +
               (option.GetParts().DeleteButton->GetGameObject().ActiveSelf() ? "D" : "-");
    }
    std::vector<std::string> AllButtons(NewCollectionPresetDropdownFilter& dropdown) {
        std::vector<std::string> all;
        for (auto* option : dropdown.Options()) all.push_back(Buttons(*option));
        return all;
    }

    DiContainer container;
    Core::Services::Instantiation::InstantiationService instantiation{container};
    std::vector<std::string> events;
};

TEST_F(PresetViewsTest, TheArrowTurnsWithTheListAndAChoiceClosesIt) {
    auto& dropdown = Dropdown();
    dropdown.CreateOption("All cards", true);
    dropdown.CreateOption("Fire", false);
    EXPECT_FALSE(Named(Views::OPTION_TEMPLATE).ActiveSelf());
    struct Step {
        bool Open;
        float Z;
    };
    // Ending on an open list is needed for the tap on a row below. An angle of -90 degrees reads
    // back as 270.
    for (const Step step : {Step{true, 270.0f}, Step{false, 90.0f}, Step{true, 270.0f}}) {
        Tap(Named(Views::DROPDOWN_BUTTON));
        EXPECT_EQ(dropdown.IsOpen(), step.Open);
        EXPECT_EQ(Named(Views::OPTIONS).ActiveSelf(), step.Open);
        EXPECT_FLOAT_EQ(Named(Views::ARROW).GetTransform().LocalEulerAngles().z, step.Z) << "-90 open, +90 closed";
    }
    loop.Step();
    Tap(dropdown.Options().at(1)->GetGameObject());
    EXPECT_EQ(events, std::vector<std::string>{"select 1"});
    EXPECT_EQ(Selected(), "Fire");
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_FLOAT_EQ(Named(Views::ARROW).GetTransform().LocalEulerAngles().z, 90.0f);
}

TEST_F(PresetViewsTest, SetSelectedOffersSaveOnTheChosenEntryAndDeleteOnTheOthersButNeverTouchesTheFirst) {
    auto& dropdown = Dropdown();
    for (const char* name : {"All cards", "Fire", "Rare", "Mine"}) dropdown.CreateOption(name, std::string(name) == "All cards");
    EXPECT_EQ(AllButtons(dropdown), (std::vector<std::string>{"--", "-D", "-D", "-D"})) << "the template offers no save";
    struct Case {
        int Selected;
        std::vector<std::string> Buttons;
        std::string Text;
    };
    // In the first case SetSelected(2) gives row 2 save in place of delete, rows 1 and 3 keep
    // delete, and row 0 has neither. The cases share one dropdown, so each also has to undo the
    // one before: the move from 2 to 0 turns row 2 from "S-" back to "-D".
    const std::vector<Case> cases = {{2, {"--", "-D", "S-", "-D"}, "Rare"},
                                     {0, {"--", "-D", "-D", "-D"}, "All cards"},
                                     {3, {"--", "-D", "-D", "S-"}, "Mine"},
                                     {1, {"--", "S-", "-D", "-D"}, "Fire"}};
    for (const Case& c : cases) {
        dropdown.SetSelected(c.Selected);
        EXPECT_EQ(AllButtons(dropdown), c.Buttons) << c.Selected;
        EXPECT_EQ(Selected(), c.Text);
    }
}

TEST_F(PresetViewsTest, TheAddEntryStaysLastAndARebuildCountsFromZero) {
    auto& dropdown = Dropdown();
    for (const char* name : {"All cards", "Fire", "Rare"}) {
        dropdown.CreateOption(name, false);
        EXPECT_EQ(LastChild(), Views::ADD_ROW) << name;
    }
    dropdown.ClearOptions();
    loop.Step();
    // After three earlier rows, the tap on "Again" must log "select 0", not "select 3".
    dropdown.CreateOption("Again", true);
    dropdown.CreateOption("Other", false);
    EXPECT_EQ(LastChild(), Views::ADD_ROW);
    Tap(Named(Views::DROPDOWN_BUTTON));
    loop.Step();
    Tap(dropdown.Options().at(0)->GetGameObject());
    Tap(Named(Views::DROPDOWN_BUTTON));
    loop.Step();
    // A row past the first shows save only while it is selected and delete only while it is not,
    // so the selection moves to row 1 for the first tap and away for the second.
    dropdown.SetSelected(1);
    Tap(dropdown.Options().at(1)->GetParts().SaveButton->GetGameObject());
    dropdown.SetSelected(0);
    Tap(dropdown.Options().at(1)->GetParts().DeleteButton->GetGameObject());
    EXPECT_TRUE(dropdown.IsOpen()) << "save and delete leave the list as it is";
    Tap(Named(Views::ADD_ROW));
    // The two SetSelected calls leave no entry here: a selection set from code raises no event.
    EXPECT_EQ(events, (std::vector<std::string>{"select 0", "save 1", "delete 1", "add"}));
    EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(PresetViewsTest, ThePopupEmptiesItsFieldBothWaysAndPassesAnEmptyNameOn) {
    auto& popup = Views::BuildPopup(*canvasRect);
    std::vector<std::string> accepted;
    popup.OnAcceptEvent.Add([&](const std::string& name) { accepted.push_back(name); });
    loop.Step();
    EXPECT_FALSE(popup.IsShown());
    auto* field = Named(Views::POPUP_FIELD).GetComponent<InputField>();
    // Text is put in before each call, so the empty field can only come from Show, for hiding as
    // well as for showing. The last value leaves the popup open for the tap on accept.
    for (const bool state : {true, false, true}) {
        field->SetText("last");
        popup.Show(state);
        EXPECT_EQ(field->GetText(), "") << state;
    }
    Tap(Named(Views::POPUP_ACCEPT));
    EXPECT_EQ(accepted, std::vector<std::string>{""});
    EXPECT_FALSE(popup.IsShown());
    popup.Show(true);
    field->SetText("Fire decks");
    Tap(Named(Views::POPUP_CANCEL));
    EXPECT_EQ(accepted.size(), 1u) << "cancel passes nothing on";
    EXPECT_FALSE(popup.IsShown());
}

// The dropdown open with three presets and a marked label, drawn off-screen.
class PresetDropdownRenderTest : public PresetViewsTest {
protected:
    void SetUp() override {
        Screen::SetSize(1920, 1080);
        display = Display::Open(engine);
        // A fatal failure here makes the framework skip the test body, while TearDown still runs.
        ASSERT_EQ(display->GetMode(), Display::Mode::Offscreen);
    }
    void TearDown() override {
        display.reset();
        Screen::Reset();
    }
    // UI coordinates grow upwards from the bottom, image rows downwards from the top: in a frame
    // 1080 high, y = 0 is row 1079.
    RgbaImage::Pixel At(const RgbaImage& frame, Vector2 point) {
        return frame.GetPixel(static_cast<int>(point.x), frame.Height() - 1 - static_cast<int>(point.y));
    }
    // Inside the lower left corner, clear of a centred mark.
    static Vector2 Corner(const GameObject& object) {
        const auto corners = static_cast<const RectTransform&>(object.GetTransform()).GetWorldCorners();
        return {corners[0].x + 4, corners[0].y + 4};
    }
    // Pixels of a rectangle brighter than the fills, that is, drawn letters.
    int Ink(const RgbaImage& frame, const GameObject& object) {
        const auto corners = static_cast<const RectTransform&>(object.GetTransform()).GetWorldCorners();
        int count = 0;
        for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); ++y)
            for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x) {
                const auto p = frame.GetPixel(x, frame.Height() - 1 - y);
                // All three channels have to pass 180, so the coloured fills do not count: the
                // save green (46, 160, 92) fails on each, and the delete red (196, 58, 58) passes
                // on red alone.
                count += p.R > 180 && p.G > 180 && p.B > 180 ? 1 : 0;
            }
        return count;
    }
    static void ExpectNear(RgbaImage::Pixel p, int r, int g, int b, const char* what) {
        EXPECT_NEAR(p.R, r, 8) << what;
        EXPECT_NEAR(p.G, g, 8) << what;
        EXPECT_NEAR(p.B, b, 8) << what;
    }
    std::unique_ptr<Display> display;
};

TEST_F(PresetDropdownRenderTest, TheOpenListShowsEachPresetWithItsButtonsUnderTheMarkedLabel) {
    auto& dropdown = Dropdown();
    dropdown.CreateOption("All cards", true);
    dropdown.CreateOption("Fire decks", false);
    dropdown.CreateOption("Rare ones", false);
    dropdown.SetSelected(1);
    // Replaces the label's text alone; row 1 stays the selected one, as its save button below
    // shows.
    dropdown.SetSelectedText("Fire decks*");
    dropdown.ShowOptions(true);
    loop.StepFrames(3);
    const RgbaImage frame = display->ReadFrame();
    // Setting the variable to a path keeps the frame as a PNG to look at; unset, nothing is
    // written.
    if (const char* path = std::getenv("VMR_PRESET_SCREENSHOT")) WritePng(frame, path);

    const auto options = dropdown.Options();
    ASSERT_EQ(options.size(), 3u);
    // The button's fill left of the label, a row's fill right of its title, the save and delete marks.
    const auto corners = static_cast<const RectTransform&>(Named(Views::DROPDOWN_BUTTON).GetTransform()).GetWorldCorners();
    ExpectNear(At(frame, {corners[0].x + 6, (corners[0].y + corners[2].y) / 2}), 22, 34, 58, "dropdown button");
    const auto row = static_cast<const RectTransform&>(options[2]->GetGameObject().GetTransform()).GetWorldCorners();
    ExpectNear(At(frame, {row[0].x + 4, row[0].y + 4}), 32, 48, 78, "option row");
    ExpectNear(At(frame, Corner(options[1]->GetParts().SaveButton->GetGameObject())), 46, 160, 92, "save of the selected preset");
    ExpectNear(At(frame, Corner(options[2]->GetParts().DeleteButton->GetGameObject())), 196, 58, 58, "delete of another preset");
    EXPECT_GT(Ink(frame, options[1]->GetParts().SaveButton->GetGameObject()), 5) << "the save mark";
    EXPECT_GT(Ink(frame, Named(Views::SELECTED_TEXT)), 40) << "the label is drawn";
    for (auto* option : options) EXPECT_GT(Ink(frame, option->GetParts().Title->GetGameObject()), 30) << option->GetTitle();
    // The rows stack downwards, inside the screen, the add entry last.
    float previousTop = corners[0].y;
    // previousTop starts at the button's lower edge and then holds the lower edge of the last row
    // visited. Corner 1 is a row's upper left, so its y may equal that edge but not pass it: after
    // a row ending at y = 300, the next may start at 300 or below.
    for (auto* option : options) {
        const auto box = static_cast<const RectTransform&>(option->GetGameObject().GetTransform()).GetWorldCorners();
        EXPECT_LE(box[1].y, previousTop) << option->GetTitle();
        EXPECT_GE(box[0].y, 0.0f);
        previousTop = box[0].y;
    }
    const auto add = static_cast<const RectTransform&>(Named(Views::ADD_ROW).GetTransform()).GetWorldCorners();
    EXPECT_LE(add[1].y, previousTop);
    EXPECT_GT(Ink(frame, Named(Views::ADD_ROW)), 10) << "the add entry's +";
}

}  // namespace
}  // namespace VMR::Tests::Collection

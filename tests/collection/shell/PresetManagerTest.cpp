/*
 * Taps on the preset dropdown and its naming popup drive the preset manager, and the tests read
 * the result in three places: the label and titles, the filter of the current screen, and the save
 * requests. A test signs in with a number of stored presets and a stored selection, starts the
 * manager so that it loads them, then edits the filter or taps rows. Dropdown position 0 is the
 * default, so stored preset n sits at position n, at index n - 1 of a save, and is selected by the
 * number n + 1.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "collection/shell/PresetWorld.h"
#include "utils/RichTextEscape.h"

namespace VMR::Tests::Collection {
namespace {

using namespace VMR::DTO::TcgCommon;

class PresetManagerTest : public PresetWorld {
protected:
    // Types a name into the naming popup that the add entry opened, then accepts it.
    void CreateThroughPopup(const std::string& name) {
        Tap(Named(Views::DROPDOWN_BUTTON));
        Loop().Step();
        Tap(Named(Views::ADD_ROW));
        // A failed ASSERT leaves just this helper; the test that called it carries on with its own
        // checks.
        ASSERT_TRUE(Namer->IsShown());
        Named(Views::POPUP_FIELD).GetComponent<Platform::InputField>()->SetText(name);
        Tap(Named(Views::POPUP_ACCEPT));
        ASSERT_FALSE(Namer->IsShown());
    }
    std::vector<CardElement> CurrentColors() { return Filters->CurrentFilters()->Colors; }
    static std::vector<std::string> StoredElements(const boost::json::object& input, size_t index) {
        std::vector<std::string> elements;
        for (const auto& element : input.at("cardFilterPresets").as_array().at(index).as_object().at("elements").as_array())
            elements.emplace_back(element.as_string());
        return elements;
    }
};

TEST_F(PresetManagerTest, ThirtyStoredPresetsGiveTheDefaultAndTwentyFiveAndASaveStoresThoseTwentyFive) {
    SignIn(30, std::nullopt);
    ASSERT_TRUE(StartManager());
    // MAX_PRESET counts the default too: one default and 25 stored presets fill the list, and the
    // other five of the 30 are left out.
    const auto titles = Titles();
    ASSERT_EQ(titles.size(), static_cast<size_t>(Manager::MAX_PRESET));
    EXPECT_EQ(titles.front(), "All cards");
    EXPECT_EQ(titles.back(), "Preset 25");
    EXPECT_FALSE(Named(Views::ADD_ROW).ActiveSelf()) << "the list is full";

    TapOption(3);
    EXPECT_EQ(Label(), "Preset 3");
    Filters->SetRarities({CardRarity::RARE});
    EXPECT_EQ(Label(), "Preset 3*");
    TapSave(3);
    ASSERT_EQ(Saves(), 1u);
    const auto& input = LastSave();
    EXPECT_EQ(input.at("cardFilterPresets").as_array().size(), 25u);
    EXPECT_EQ(input.at("cardFilterPresets").as_array().at(2).at("rarities"), boost::json::array{"RARE"});
    EXPECT_EQ(input.at("cardFilterPresets").as_array().at(2).at("name"), "Preset 3");
    EXPECT_EQ(input.at("selectedCardFilterPreset"), 4) << "the dropdown position plus one";
    EXPECT_EQ(Label(), "Preset 3");
    EXPECT_FALSE(Ui->IsOpen());
}

TEST_F(PresetManagerTest, TheStoredSelectionChoosesAPresetOnlyWithinTheList) {
    struct Case {
        std::optional<int> Selection;
        std::string Label;
        std::vector<CardElement> Colors;
    };
    // Two stored presets give positions 0 to 2. A stored 3 is position 2, while 4 would be
    // position 3 and 0 would be position -1; both are outside the list and fall back to the
    // default, as does having no number at all.
    const std::vector<Case> cases = {
        {3, "Preset 2", {CardElement::DARK}},
        {2, "Preset 1", {CardElement::AIR}},
        {4, "All cards", {}},
        {0, "All cards", {}},
        {std::nullopt, "All cards", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Selection.value_or(-1));
        SignIn(2, c.Selection);
        ASSERT_TRUE(StartManager());
        EXPECT_EQ(Titles(), (std::vector<std::string>{"All cards", "Preset 1", "Preset 2"}));
        EXPECT_EQ(Label(), c.Label);
        EXPECT_EQ(Filters->CurrentFeature(), Feature::DECK_EDITION);
        EXPECT_EQ(CurrentColors(), c.Colors) << "the chosen preset is applied to the current screen";
        EXPECT_TRUE(Named(Views::ADD_ROW).ActiveSelf());
    }
}

TEST_F(PresetManagerTest, TheMarkComesWithAChangedCriterionAndGoesWhenItIsUndone) {
    SignIn(2, 2);
    ASSERT_TRUE(StartManager());
    struct Step {
        std::vector<CardElement> Colors;
        std::string Label;
    };
    // Preset 1 holds AIR alone. A colour added or taken away marks it, in either order of the
    // colours, and setting AIR alone again clears the mark without a save.
    const std::vector<Step> steps = {{{CardElement::AIR, CardElement::FIRE}, "Preset 1*"},
                                     {{CardElement::FIRE, CardElement::AIR}, "Preset 1*"},
                                     {{CardElement::AIR}, "Preset 1"},
                                     {{}, "Preset 1*"}};
    for (const Step& step : steps) {
        Filters->SetElements(step.Colors);
        EXPECT_EQ(Label(), step.Label) << step.Colors.size();
        // The expected flag is read from the star in the expected label, so the label and the
        // manager's own answer cannot drift apart.
        EXPECT_EQ(Presets().IsCurrentFilterModified(), step.Label.ends_with("*"));
    }
    // The last step left the filter empty, so a tap on the already selected preset must bring AIR
    // back.
    TapOption(1);
    EXPECT_EQ(Label(), "Preset 1") << "choosing the preset again applies it whole";
    EXPECT_EQ(CurrentColors(), std::vector<CardElement>{CardElement::AIR});
}

TEST_F(PresetManagerTest, CreatingKeepsAMarkedFilterUnderTheNewNameOrStartsAnEmptyOne) {
    SignIn(2, 2);
    ASSERT_TRUE(StartManager());
    CreateThroughPopup("Mine");
    EXPECT_EQ(Titles().back(), "Mine");
    EXPECT_EQ(Label(), "Mine");
    EXPECT_TRUE(CurrentColors().empty()) << "an unmarked label gives an empty preset, which clears the screen's filter";
    const auto& options = Named(Views::OPTIONS).GetTransform();
    EXPECT_EQ(options.GetChild(options.ChildCount() - 1).GetGameObject().Name(), Views::ADD_ROW);

    Filters->SetElements({CardElement::FIRE});
    ASSERT_EQ(Label(), "Mine*");
    const std::string markup = "<b>Kept</b> [x]";
    CreateThroughPopup(markup);
    EXPECT_EQ(CurrentColors(), std::vector<CardElement>{CardElement::FIRE});
    EXPECT_EQ(Presets().Presets().back()->Colors, std::vector<CardElement>{CardElement::FIRE});
    EXPECT_EQ(Presets().Presets().back()->Name, markup) << "the name is kept as typed";
    EXPECT_EQ(Label(), Core::Utils::RichTextEscape::Escape(markup)) << "a player's name is shown as text, never as markup";
    // Were Escape to return its input unchanged, the comparison above would still pass; this one
    // would not.
    EXPECT_NE(Label(), markup);
    EXPECT_EQ(Titles().back(), Core::Utils::RichTextEscape::Escape(markup));
    EXPECT_FALSE(Presets().IsCurrentFilterModified());

    CreateThroughPopup("");
    EXPECT_EQ(Titles().size(), 6u) << "an empty name makes a preset too";
    EXPECT_EQ(Titles().back(), "");
    EXPECT_EQ(Saves(), 0u) << "creating changes the local list only";
}

TEST_F(PresetManagerTest, DeletingWaitsForTheConfirmationAndSendsNothing) {
    SignIn(2, 2);
    ASSERT_TRUE(StartManager());
    Tap(Named(Views::DROPDOWN_BUTTON));
    Loop().Step();
    // Position 2 is Preset 2, while the stored selection 2 means position 1, so the row deleted is
    // not the selected one.
    Tap(Ui->Options().at(2)->GetParts().DeleteButton->GetGameObject());
    ASSERT_EQ(Popups.Requests.size(), 1u);
    const auto& request = *Popups.Requests.front();
    EXPECT_EQ(request.Title, "Warning");
    EXPECT_EQ(request.Message, "Delete this preset?");
    EXPECT_TRUE(request.IsQuitable);
    ASSERT_TRUE(request.Buttons && request.Buttons->size() == 1u);
    EXPECT_EQ(request.Buttons->front().Name, "Delete");
    EXPECT_EQ(Titles().size(), 3u) << "nothing goes before the confirmation";

    request.Buttons->front().ClickCallback();
    Loop().Step();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"All cards", "Preset 1"}));
    EXPECT_EQ(Label(), "Preset 1") << "the chosen preset stays selected";
    EXPECT_EQ(CurrentColors(), std::vector<CardElement>{CardElement::AIR}) << "the screen's filter is not touched";
    EXPECT_EQ(Saves(), 0u);
    // A second confirmation of the same popup, once the index is past the list, removes nothing more.
    request.Buttons->front().ClickCallback();
    EXPECT_EQ(Titles().size(), 2u);
}

TEST_F(PresetManagerTest, ASaveSendsOnlyWhatDiffersFromWhatTheServerWasLastSent) {
    SignIn(2, 2);
    ASSERT_TRUE(StartManager());
    // Colors without a value leaves the filter as it is, and Saves is the running total of
    // requests. The totals go 0, 1, 2, 2: no change sends nothing, FIRE and then AIR are each
    // sent, and a repeat of AIR is not.
    struct Step {
        std::optional<std::vector<CardElement>> Colors;
        size_t Saves;
        std::vector<std::string> Stored;
    };
    // Undone and saved again, the loaded state is sent: the server had the change.
    const std::vector<Step> steps = {{std::nullopt, 0, {}},
                                     {std::vector<CardElement>{CardElement::FIRE}, 1, {"FIRE"}},
                                     {std::vector<CardElement>{CardElement::AIR}, 2, {"AIR"}},
                                     {std::nullopt, 2, {"AIR"}}};
    for (const Step& step : steps) {
        if (step.Colors) Filters->SetElements(*step.Colors);
        TapSave(1);
        ASSERT_EQ(Saves(), step.Saves);
        if (step.Saves == 0) continue;
        EXPECT_EQ(StoredElements(LastSave(), 0), step.Stored);
        EXPECT_EQ(LastSave().at("selectedCardFilterPreset"), 2);
        EXPECT_EQ(Label(), "Preset 1");
    }
    // Saving an empty filter over the stored preset stores the default as the selection.
    Filters->ResetFilterOf(Feature::DECK_EDITION);
    // The third request stores 1, the default's number, though the tap was on position 1, whose
    // number is 2.
    TapSave(1);
    ASSERT_EQ(Saves(), 3u);
    EXPECT_EQ(LastSave().at("selectedCardFilterPreset"), 1);
}

TEST_F(PresetManagerTest, TheDefaultPresetOffersNoSaveAndASaveOverItDoesNothing) {
    SignIn(2, std::nullopt);
    ASSERT_TRUE(StartManager());
    Tap(Named(Views::DROPDOWN_BUTTON));
    EXPECT_FALSE(Ui->Options().at(0)->GetParts().SaveButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Ui->Options().at(0)->GetParts().DeleteButton->GetGameObject().ActiveSelf());
    Filters->SetElements({CardElement::FIRE});
    EXPECT_EQ(Label(), "All cards*");
    // A save at position 0 must leave the default preset itself empty and the star in place, as
    // the changed filter was not stored.
    Presets().OnSavePreset(0);
    EXPECT_TRUE(Presets().Presets().front()->Colors.empty());
    EXPECT_EQ(Label(), "All cards*");
    // The list has positions 0 to 2, so these are the nearest values outside on either side. None
    // of the three calls may ask for a confirmation or send a save.
    for (const int outside : {-1, 3}) {
        Presets().OnSavePreset(outside);
        Presets().OnSelectPreset(outside);
        Presets().OnDeletePreset(outside);
    }
    EXPECT_TRUE(Popups.Requests.empty());
    EXPECT_EQ(Saves(), 0u);
}

TEST_F(PresetManagerTest, AFailedUserRefreshReadsTheUserHeldAndNoUserOffersOnlyTheDefault) {
    SignIn(2, 3);
    // The fetch made at the start fails, but the user held since sign-in still has both presets
    // and the selection.
    _standin.Api().AnswerErrors("UserFindCurrent", {"INTERNAL_ERROR"});
    ASSERT_TRUE(StartManager());
    EXPECT_EQ(Titles().size(), 3u);
    EXPECT_EQ(Label(), "Preset 2");

    Users().Clear(false);
    ASSERT_TRUE(StartManager());
    EXPECT_EQ(Titles(), std::vector<std::string>{"All cards"});
    EXPECT_EQ(Label(), "All cards");
    Filters->SetElements({CardElement::FIRE});
    // The new preset lands at position 1, right after the default, so the tap below is a save of
    // it.
    CreateThroughPopup("Offline");
    TapSave(1);
    EXPECT_EQ(Saves(), 0u) << "nobody to store it for";
}

TEST_F(PresetManagerTest, LeavingWhileTheUserIsFetchedLoadsNothing) {
    SignIn(2, 2);
    // The answer is held for 40 frames and the manager is stopped after 5, so it leaves while the
    // request is still open.
    _standin.Api().DelayFrames("UserFindCurrent", 40);
    Launch();
    Loop().StepFrames(5);
    ASSERT_TRUE(Ui->Options().empty());
    StopManager();
    // The condition never holds, so the wait runs to its limit and the delayed answer has time to
    // arrive with the manager already stopped.
    Until([] { return false; }, 120);
    EXPECT_EQ(_standin.Api().Count("UserFindCurrent"), 2u);
    EXPECT_TRUE(CurrentColors().empty()) << "no preset reached the hub";
}

}  // namespace
}  // namespace VMR::Tests::Collection

/*
 * Drives the collection filter panel end to end: the fixture builds its widgets by hand, wires
 * both UI controllers, and lets a scene container run the manager between them and the filters
 * service. Taps, keystrokes and direct hub calls go in; the tests then read the hub's current
 * model or the glow of the toggles. Start() has to run before a test expects widgets and hub to
 * affect each other, and the loop has to be stepped for slides and delayed input to progress. The
 * toggle rule is also tested alone, without a fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/filters/NewCollectionFilterSections.h"
#include "collection/shell/filters/NewCollectionFilterUIController.h"
#include "collection/shell/filters/NewCollectionFiltersController.h"
#include "collection/shell/filters/NewCollectionFiltersManager.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "collection/shell/filters/NewCollectionNameFilter.h"
#include "platform/app/Input.h"
#include "platform/di/DiContainer.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/back/BackService.h"
#include "systems/device/PlatformSystem.h"
#include "ui/widgets/NewCollectionFilterToggle.h"

namespace VMR::Tests::Collection {
namespace {

using namespace Platform;
using namespace VMR::DTO::TcgCommon;
using namespace VMR::Core::Scenes::Main::NewCollection::Filters;
using Manager = NewCollectionFiltersManager;

// The third argument is how many values the filter has in total. A click adds or removes the
// value, and a result that would hold that many values is returned as an empty list, so "all" and
// "no restriction" have a single form.
TEST(FilterPanelRulesTest, TheToggleRuleEmptiesAListThatSelectsOneValueOrEveryValue) {
    struct Case {
        std::vector<PossessionType> Current;
        PossessionType Clicked;
        std::vector<PossessionType> Expected;
    };
    using P = PossessionType;
    // With a total of 2: nothing plus OWNED gives {OWNED}; OWNED clicked again gives an empty
    // list; {OWNED} plus UNOWNED would hold both values, so it is also returned empty.
    for (const Case& c : {Case{{}, P::OWNED, {P::OWNED}}, Case{{P::OWNED}, P::OWNED, {}}, Case{{P::OWNED}, P::UNOWNED, {}}}) {
        EXPECT_EQ(Manager::ToggleFilter(c.Current, c.Clicked, 2), c.Expected) << c.Current.size();
    }
    const std::vector<CardElement> two{CardElement::FIRE, CardElement::WATER};
    // Removing keeps the rest, and adding appends at the end: AIR lands after FIRE and WATER. The
    // result has three values out of 7, so it stays an explicit list.
    EXPECT_EQ(Manager::ToggleFilter(two, CardElement::FIRE, 7), std::vector<CardElement>{CardElement::WATER});
    EXPECT_EQ(Manager::ToggleFilter(two, CardElement::AIR, 7), (std::vector<CardElement>{CardElement::FIRE, CardElement::WATER, CardElement::AIR}));
    // Six of the seven elements, with AIR left out, so adding it reaches the total.
    const std::vector<CardElement> six{CardElement::LIFE, CardElement::EARTH, CardElement::DARK, CardElement::WATER, CardElement::FIRE, CardElement::LIGHT};
    EXPECT_TRUE(Manager::ToggleFilter(six, CardElement::AIR, 7).empty()) << "the last unselected value means every value";
    EXPECT_EQ(two.size(), 2u) << "the current list is never changed";
}

// The panel's views over the collection root's hub and navigation: the element, power, rarity, grade and
// possession sections, the main name field, the shortcut bar and the sliding panel, with the manager in a
// container of the filter scene's own.
class FilterPanelTest : public ::testing::Test {
protected:
    // Builds the whole tree under an inactive canvas, gives both controllers their parts, and only
    // then activates it. The manager is not created here but in Start(), so a test can first
    // prepare the world.
    FilterPanelTest() : World(Loop) {
        // EXPECT_ rather than ASSERT_, because a fatal assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(World.Open());
        Canvas = &RectTransform::Create("FilterCanvas");
        // The type is qualified because the fixture's Canvas member hides the plain name;
        // Platform::Toggle below is spelled out for the same reason, being hidden by the method
        // Toggle.
        Canvas->GetGameObject().AddComponent<Platform::Canvas>();
        Canvas->GetGameObject().AddComponent<GraphicRaycaster>();
        // Kept inactive until the end of the constructor, so that no component added below wakes
        // before SetParts has given it its widgets.
        Canvas->GetGameObject().SetActive(false);
        Quick = &Box("QuickCanvas", *Canvas, {0, 0}, {10, 10});
        // Zero size with anchors from (0,0) to (1,1) makes the panel fill the canvas. The slide
        // moves these anchors, so the tests read its position from them: x from 0 to 1 is open, x
        // from 1 to 2 is one full width to the right, closed.
        Panel = &Box("Panel", *Canvas, {0, 0}, {0, 0});
        Panel->SetAnchorMin({0, 0});
        Panel->SetAnchorMax({1, 1});
        // The bar hangs under QuickCanvas, a sibling of the panel, so it does not travel with the
        // slide.
        Bar = &Box("Bar", *Quick, {0, -310}, {1200, 70});
        NewCollectionFiltersController::Parts view;
        view.Panel = *Panel;
        view.ShortcutPanel = Bar->GetGameObject();
        view.BackButton = Box("Back", *Panel, {-700, 400}, {80, 60}).GetGameObject().AddComponent<Button>();
        view.Canvas = Panel->GetGameObject();
        view.QuickAccessCanvas = Quick->GetGameObject();
        Ctrl = &Canvas->GetGameObject().AddComponent<NewCollectionFiltersController>();
        Ctrl->SetParts(std::move(view));

        NewCollectionFilterUIController::Parts parts;
        // The rows are 100 units apart and 90 high, so no section covers the toggles of its
        // neighbour. Power alone gets quick toggles in the bar.
        parts.Element = &Section<NewCollectionElementFilter>("Element", 300, false);
        parts.PowerRange = &Section<NewCollectionPowerRangeFilter>("Power", 200, true);
        parts.Rarity = &Section<NewCollectionRarityFilter>("Rarity", 100, false);
        parts.Grade = &Section<NewCollectionGradeFilter>("Grade", 0, false);
        parts.Possession = &Section<NewCollectionPossessionFilter>("Possession", -100, false);
        NewCollectionNameFilter::Parts name;
        RectTransform& field = Box("NameField", *Panel, {0, -250}, {300, 50});
        auto& input = field.GetGameObject().AddComponent<InputField>();
        input.SetTextComponent(&RectTransform::Create("Text", field).GetGameObject().AddComponent<Text>());
        name.NameInput = input;
        name.FilterPanel = field.GetGameObject();
        NameInput = &input;
        parts.Name = &Panel->GetGameObject().AddComponent<NewCollectionNameFilter>();
        parts.Name->SetParts(std::move(name));
        parts.ShortcutPanel = Bar->GetGameObject();
        parts.Canvas = Panel->GetGameObject();
        parts.QuickAccessCanvas = Quick->GetGameObject();
        parts.ResetButton = Box("Reset", *Panel, {700, 400}, {80, 60}).GetGameObject().AddComponent<Button>();
        Ui = &Canvas->GetGameObject().AddComponent<NewCollectionFilterUIController>();
        Ui->SetParts(std::move(parts));
        // Everything is wired by now, so the components can wake with complete parts.
        Canvas->GetGameObject().SetActive(true);
        Loop.Step();
    }
    // Scene is null in a test that never called Start(). Input is static state, so it is reset
    // here to keep a pressed key or pointer from leaking into the next test.
    ~FilterPanelTest() override {
        if (Scene) Scene->Dispose();
        Input::Reset();
    }
    // The Image is there for the raycaster: without a graphic the rectangle could not be hit by a
    // tap.
    static RectTransform& Box(const std::string& name, Transform& parent, Vector2 position, Vector2 size) {
        RectTransform& rect = RectTransform::Create(name, parent);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        rect.GetGameObject().AddComponent<Image>();
        return rect;
    }
    // A row of main toggles, one per value in the section's order, and the same row in the bar if asked.
    template <class S>
    S& Section(const std::string& name, float y, bool shortcuts) {
        // The position of a toggle in Main follows S::ORDER, which is why the tests can address a
        // value by index and compare a row with a string of digits. ShortcutPanel stays empty when
        // no shortcuts are asked for.
        RectTransform& root = Box(name, *Panel, {0, y}, {1600, 90});
        typename S::Parts parts;
        parts.Panel = Box(name + "Row", root, {0, 0}, {1600, 80}).GetGameObject();
        parts.TitlePanel = Box(name + "Title", root, {-700, 0}, {100, 40}).GetGameObject();
        if (shortcuts) parts.ShortcutPanel = Box(name + "Quick", *Bar, {0, 0}, {1200, 70}).GetGameObject();
        int i = 0;
        for (auto value : S::ORDER) {
            parts.Main.emplace_back(value, &Toggle(name + std::to_string(i), *parts.Panel.Get(), i));
            if (shortcuts) parts.Shortcuts.emplace_back(value, &Toggle(name + "Quick" + std::to_string(i), *parts.ShortcutPanel.Get(), i));
            ++i;
        }
        auto& section = root.GetGameObject().AddComponent<S>();
        section.SetParts(std::move(parts));
        return section;
    }
    // The toggles are 100 wide and 120 apart, starting at -600, so index 4 sits at x = -120 and
    // neighbours never overlap.
    NewCollectionFilterToggle& Toggle(const std::string& name, GameObject& row, int i) {
        RectTransform& rect = Box(name, row.GetTransform(), {-600.0f + 120.0f * static_cast<float>(i), 0}, {100, 60});
        auto& toggle = rect.GetGameObject().AddComponent<Platform::Toggle>();
        // The control starts off without raising a change, and the glow starts hidden, so whatever
        // is lit later was lit by the panel's code.
        toggle.SetIsOnWithoutNotify(false);
        GameObject& glow = RectTransform::Create("Glow", rect).GetGameObject();
        glow.SetActive(false);
        auto& filter = rect.GetGameObject().AddComponent<NewCollectionFilterToggle>();
        filter.SetParts({Handle<Platform::Toggle>(&toggle), Handle<GameObject>(&glow), nullptr});
        return filter;
    }
    // Opens a container on top of the root's, so the manager finds the root's services as well as
    // the panel instances bound here. Call it once per test, after any setup that has to exist
    // before the manager starts.
    void Start() {
        Scene = std::make_unique<DiContainer>(World.Root()->Container());
        Scene->Bind<NewCollectionFiltersController>().FromInstance(*Ctrl);
        Scene->Bind<NewCollectionFilterUIController>().FromInstance(*Ui);
        // Device and Back are bound as the fixture's own instances, which lets PressBack tick the
        // very service the scene uses.
        Scene->Bind<Core::Systems::Device::PlatformSystem>().FromInstance(Device);
        Scene->Bind<Core::Services::Navigation::Back::BackService>().FromInstance(Back);
        Scene->BindInterfacesAndSelfTo<Manager>().AsSingle();
        Scene->Start();
        Loop.Step();
    }
    // Resolved from the root on each call, so the tests talk to the shared service and not to
    // anything owned by the scene container.
    NewCollectionFiltersService& Hub() { return World.FromRoot<NewCollectionFiltersService>(); }
    // Reads the glow, which is the selected look, and not the control's on state; the two can
    // differ after a click that has not been redrawn.
    static bool Lit(NewCollectionFilterToggle* toggle) { return toggle->GetParts().Glow->ActiveSelf(); }
    // The section's main toggles, "1" lit and "0" not, in the section's order.
    template <class S>
    static std::string Looks(S* section) {
        std::string looks;
        for (const auto& [value, toggle] : section->GetParts().Main) looks += Lit(toggle.Get()) ? '1' : '0';
        return looks;
    }
    // Goes through real pointer input instead of calling the toggle. The extra frames give the
    // click time to reach the hub and the redraw time to come back before the caller looks.
    void Tap(NewCollectionFilterToggle* toggle) {
        TestInput::Tap(Centre(toggle->GetGameObject()));
        Loop.StepFrames(2);
    }
    // Corners 0 and 2 are diagonal opposites, so their mean is the middle: (10,20) and (110,80)
    // give (60,50). It is worked out at the moment of the call and so follows a panel that has
    // slid.
    static Vector2 Centre(const GameObject& object) {
        const auto corners = static_cast<const RectTransform&>(object.GetTransform()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    // The press and the release each get a frame and a Tick, and the key is up again at the end.
    // The service is ticked by hand here because the fixture owns it.
    void PressBack() {
        Input::PressKey(KeyCode::Escape);
        Loop.Step();
        Back.Tick();
        Input::ReleaseKey(KeyCode::Escape);
        Loop.Step();
        Back.Tick();
    }

    // The declaration order matters. World is constructed with Loop, so Loop comes first, and
    // members are destroyed in reverse, so Scene goes before the Device and Back instances it was
    // given.
    TestLoop Loop;
    CollectionWorld World;
    Core::Systems::Device::PlatformSystem Device;
    Core::Services::Navigation::Back::BackService Back;
    // Plain pointers into the UI tree; the fixture does not own what they point to.
    RectTransform* Canvas = nullptr;
    RectTransform* Quick = nullptr;
    RectTransform* Panel = nullptr;
    RectTransform* Bar = nullptr;
    InputField* NameInput = nullptr;
    NewCollectionFiltersController* Ctrl = nullptr;
    NewCollectionFilterUIController* Ui = nullptr;
    std::unique_ptr<DiContainer> Scene;
};

TEST_F(FilterPanelTest, AtStartThePanelShowsTheDeckEditionModelClosedAndATapReachesTheHubAndComesBackLit) {
    Start();
    EXPECT_EQ(Hub().CurrentFeature(), FilterRelatedFeature::DECK_EDITION);
    // Start() has stepped the loop once, so the panel must still be near its open position:
    // closing is a slide, not a jump.
    EXPECT_LT(Panel->AnchorMin().x, 0.1f) << "the close slide has only begun";
    Loop.StepSeconds(0.3);
    EXPECT_NEAR(Panel->AnchorMin().x, 1.0f, 1e-4);
    EXPECT_NEAR(Panel->AnchorMax().x, 2.0f, 1e-4);
    EXPECT_EQ(Looks(Ui->Element()), "1111111") << "an unrestricted section shows every toggle lit";
    // FIRE is the fifth of the section's order.
    Tap(Ui->Element()->GetParts().Main[4].second.Get());
    EXPECT_EQ(Hub().CurrentFilters()->Colors, std::vector<CardElement>{CardElement::FIRE});
    EXPECT_EQ(Looks(Ui->Element()), "0000100");
    // Taking away the sole selected value leaves an empty list, which is drawn as everything lit
    // and not as nothing lit.
    Tap(Ui->Element()->GetParts().Main[4].second.Get());
    EXPECT_TRUE(Hub().CurrentFilters()->Colors.empty());
    EXPECT_EQ(Looks(Ui->Element()), "1111111");
}

// The same empty list is drawn in two ways: for grades it means none, for possession it means
// both. No loop step lies between ApplyTo and the checks, so the redraw has to happen within the
// call.
TEST_F(FilterPanelTest, AnEmptyGradeListShowsNoGradeWhileEveryOtherEmptyListShowsAll) {
    Start();
    NewCollectionFiltersModel model;
    model.Grades = {};
    model.Rarities = {CardRarity::RARE};
    Hub().ApplyTo(&model, FilterRelatedFeature::GLOBAL_LIST);
    EXPECT_EQ(Looks(Ui->Grade()), "0000");
    EXPECT_EQ(Looks(Ui->Possession()), "11");
    EXPECT_EQ(Looks(Ui->Rarity()), "001000000");
    // The rarities stay as they were and just the grades change; A is the third grade, hence
    // "0010".
    model.Grades = {CardGrade::A};
    Hub().ApplyTo(&model, FilterRelatedFeature::CARD_STACK);
    EXPECT_EQ(Looks(Ui->Grade()), "0010") << "a model of any feature redraws the panel";
}

// The main toggles add to the list, while a quick toggle replaces whatever was selected.
TEST_F(FilterPanelTest, TheQuickPowerToggleReplacesTheRangeAndTheMainOneToggles) {
    Start();
    auto* power = Ui->PowerRange();
    // Two switches are involved: this one shows the power row inside the bar, and the preset below
    // shows the bar itself.
    power->DisplayPowerRangeFilterShortcuts(true);
    Hub().ShowFilterShortcut(FilterShortcutPreset::DECK_EDITION);
    Loop.Step();
    ASSERT_TRUE(Bar->GetGameObject().ActiveSelf());
    Hub().Open();
    Loop.StepSeconds(0.3);
    // Index 1 is SMALL and index 2 is MEDIUM; the second tap joins the first instead of replacing
    // it.
    Tap(power->GetParts().Main[1].second.Get());
    Tap(power->GetParts().Main[2].second.Get());
    EXPECT_EQ(Hub().CurrentFilters()->PowerRanges, (std::vector<RangeType>{RangeType::SMALL, RangeType::MEDIUM}));
    // The panel fills the canvas and was created after QuickCanvas, so it has to slide away before
    // a tap can reach the bar.
    Hub().Close();
    Loop.StepSeconds(0.3);
    // The quick toggles: HIGH is the fourth; its first tap turns it on, its second off.
    Tap(power->GetParts().Shortcuts[3].second.Get());
    EXPECT_EQ(Hub().CurrentFilters()->PowerRanges, std::vector<RangeType>{RangeType::HIGH}) << "overrides the selection";
    Tap(power->GetParts().Shortcuts[3].second.Get());
    EXPECT_TRUE(Hub().CurrentFilters()->PowerRanges.empty());
}

// Each edit restarts the wait. "a" is typed at 0 s and "ab" at 0.2 s; at 0.45 s only 0.25 s have
// passed since the last edit, and at 0.55 s the 0.35 s are enough. If the wait did not restart,
// "a" would have arrived at 0.3 s.
TEST_F(FilterPanelTest, TheNameReachesTheHub300msAfterTheLastKeystrokeAndAnErasedFieldClearsIt) {
    Start();
    NameInput->SetText("a");
    Loop.StepSeconds(0.2);
    NameInput->SetText("ab");
    Loop.StepSeconds(0.25);
    // The fallback "?" tells a name that was never set from one set to empty text; the test asks
    // for the latter.
    EXPECT_EQ(Hub().CurrentFilters()->CardName.value_or("?"), "") << "still waiting for the last keystroke";
    Loop.StepSeconds(0.1);
    EXPECT_EQ(Hub().CurrentFilters()->CardName.value_or("?"), "ab");
    // Three edits with no frame between them: just the final, empty text may count.
    NameInput->SetText("abc");
    NameInput->SetText("ab");
    NameInput->SetText("");
    Loop.StepSeconds(0.35);
    EXPECT_EQ(Hub().CurrentFilters()->CardName.value_or("?"), "") << "the emptied field clears the name";
    NameInput->SetText("imp");
    Loop.Step();
    // Gives the current feature a filter, so that the later check of Colors proves the reset did
    // something.
    Hub().SetElements({CardElement::AIR});
    // The reset button right after a keystroke.
    TestInput::Tap(Centre(*UiTreeQuery::FindByName(Canvas->GetGameObject(), "Reset")));
    // Longer than the 300 ms wait, so a name still pending after the reset would show up in the
    // hub by now.
    Loop.StepSeconds(0.5);
    EXPECT_EQ(Hub().CurrentFilters()->CardName.value_or("?"), "") << "the pending name was dropped";
    EXPECT_TRUE(Hub().CurrentFilters()->Colors.empty()) << "the current feature was reset";
    EXPECT_EQ(World.Sounds().Played.back(), "sfx-reset");
}

// The cases run on one panel in sequence, so a preset must also bring back what an earlier one
// hid: CARD_STACK offers no rarity, and PRESTIGE_PRODUCT_LIST right after it needs four.
TEST_F(FilterPanelTest, PresetsHideSectionsAndRarityTogglesAsTheScreenAsks) {
    Start();
    struct Case {
        MainFiltersPreset Preset;
        bool Collab;
        bool RarityShown;
        bool PossessionShown;
        std::string Rarities;  // in the section's order: C UC R SR UR M EX U D
    };
    using M = MainFiltersPreset;
    for (const Case& c : {Case{M::DECK_EDITION, false, true, false, "111111111"}, Case{M::GLOBAL_AND_SETS, false, true, false, "111111110"},
                          Case{M::MANUAL_SHRED_CLASSIQUE, false, true, false, "111011000"},
                          Case{M::MANUAL_SHRED_PRESTIGE, true, false, false, "000100100"}, Case{M::CARD_STACK, false, true, true, "000000000"},
                          Case{M::PRESTIGE_PRODUCT_LIST, false, true, true, "000100111"}}) {
        // The set is in place before the preset changes. The one case with a collab set is also
        // the one whose rarity row is hidden.
        auto set = std::make_shared<Core::Scenes::Main::NewCollection::NewCollectionSetModel>();
        set->IsCollab = c.Collab;
        World.FromRoot<Core::Scenes::Main::NewCollection::NewCollectionConsultationService>().SetCurrentSet(set);
        Hub().ChangeMainFiltersShowState(c.Preset);
        Loop.Step();
        const auto& rarity = Ui->Rarity()->GetParts();
        EXPECT_EQ(rarity.Panel->ActiveSelf(), c.RarityShown) << static_cast<int>(c.Preset);
        EXPECT_EQ(Ui->Possession()->GetParts().Panel->ActiveSelf(), c.PossessionShown) << static_cast<int>(c.Preset);
        std::string offered;
        // ActiveSelf ignores the parents, so the toggles are judged apart from the row:
        // MANUAL_SHRED_PRESTIGE expects SR and EX on although the row itself is hidden.
        for (const auto& [value, toggle] : rarity.Main) offered += toggle->GetGameObject().ActiveSelf() ? '1' : '0';
        EXPECT_EQ(offered, c.Rarities) << static_cast<int>(c.Preset);
    }
}

TEST_F(FilterPanelTest, OpeningHidesTheFooterAndFocusesTheNameAndTheBackKeyClosesRestoringTheFooter) {
    // The footer has to be up before the panel opens, since the test is about giving back the one
    // that was there.
    World.Layout().ShowFooter(std::make_shared<Core::Services::Layout::LayoutFooterModel>(std::nullopt));
    Start();
    // Holds the shared pointer, so the later comparison is by identity: an equal but newly made
    // footer would fail.
    const auto footer = World.Layout().Footer().Value();
    ASSERT_NE(footer, nullptr);
    Hub().Open();
    Loop.StepSeconds(0.3);
    EXPECT_NEAR(Panel->AnchorMin().x, 0.0f, 1e-4);
    EXPECT_EQ(World.Layout().Footer().Value(), nullptr);
    EXPECT_TRUE(NameInput->IsFocused()) << "a desktop focuses the name field on opening";
    // The focus is dropped by hand first, so the check after closing shows that closing does not
    // focus the field again.
    NameInput->DeactivateInputField();
    PressBack();
    EXPECT_FALSE(Hub().IsMainOpened().Value());
    EXPECT_EQ(World.Layout().Footer().Value(), footer) << "exactly the footer shown before";
    EXPECT_FALSE(NameInput->IsFocused()) << "closing leaves the field unfocused";
    Loop.StepSeconds(0.3);
    EXPECT_NEAR(Panel->AnchorMin().x, 1.0f, 1e-4);
    // A close that came from the back key must leave the hub ready for another Open().
    Hub().Open();
    Loop.Step();
    EXPECT_TRUE(Hub().IsMainOpened().Value()) << "the next request opens it again";
}

// Opening runs the anchor from 1 down to 0. Reversing it must send the panel back up from where it
// is, with the old slide stopped.
TEST_F(FilterPanelTest, ASlideReversedHalfWayTurnsBackFromWhereThePanelStands) {
    Start();
    Loop.StepSeconds(0.3);
    Hub().Open();
    Loop.StepSeconds(0.1);
    const float partway = Panel->AnchorMin().x;
    // Fatal checks, because with the panel already at either end the rest of the test would prove
    // nothing.
    ASSERT_GT(partway, 0.05f);
    ASSERT_LT(partway, 0.95f);
    Hub().Close();
    Loop.Step();
    // An opening slide that was still running would push the anchor below this value; the 1e-4
    // only absorbs rounding.
    EXPECT_GE(Panel->AnchorMin().x, partway - 1e-4f) << "no later step of the opening moves it";
    Loop.StepSeconds(0.3);
    EXPECT_NEAR(Panel->AnchorMin().x, 1.0f, 1e-4);
}

}  // namespace
}  // namespace VMR::Tests::Collection

namespace VMR::Tests::Collection {
namespace {

// The cases share one panel, so the order counts: DECK_EDITION turns the power row on, the next
// preset has to turn it off, and MANUAL_SHRED has to bring the bar back after NONE.
TEST_F(FilterPanelTest, EachShortcutPresetShowsTheBarWithItsOwnGroupsAndNoneHidesIt) {
    Start();
    struct Case {
        FilterShortcutPreset Preset;
        bool Bar;
        bool Power;
    };
    using F = FilterShortcutPreset;
    for (const Case& c : {Case{F::DECK_EDITION, true, true}, Case{F::CARD_STACK_STANDARD, true, false}, Case{F::NONE, false, false},
                          Case{F::MANUAL_SHRED, true, false}}) {
        Hub().ShowFilterShortcut(c.Preset);
        Loop.Step();
        EXPECT_EQ(Bar->GetGameObject().ActiveSelf(), c.Bar) << static_cast<int>(c.Preset);
        // Checked on the row itself, so under NONE the power row must be off in its own right and
        // not merely hidden along with the bar.
        EXPECT_EQ(Ui->PowerRange()->GetParts().ShortcutPanel->ActiveSelf(), c.Power) << static_cast<int>(c.Preset);
    }
}

// Needs no Start(), because the button works without the hub or the manager.
TEST_F(FilterPanelTest, AFilterButtonLightsItsGlowAndLabelAndOneWithoutEitherChangesNothing) {
    RectTransform& rect = Box("FilterButton", *Canvas, {0, 0}, {100, 50});
    GameObject& glow = RectTransform::Create("Glow", rect).GetGameObject();
    Text& label = RectTransform::Create("Label", rect).GetGameObject().AddComponent<Text>();
    auto& button = rect.GetGameObject().AddComponent<FilterButton>();
    // No label is passed, so the button has to find the Text among its children by itself.
    button.SetParts(&rect.GetGameObject().AddComponent<Button>(), &glow, nullptr);
    // Goes back to true at the end, so that both directions of the change are covered.
    for (const bool state : {true, false, true}) {
        button.SetSelected(state);
        EXPECT_EQ(glow.ActiveSelf(), state);
        const Color expected = state ? FilterButton::SELECT_COLOR : FilterButton::UNSELECT_COLOR;
        EXPECT_FLOAT_EQ(label.GetColor().g, expected.g) << "the first text found is taken";
    }
    RectTransform& bare = Box("BareButton", *Canvas, {200, 0}, {100, 50});
    // This button never gets SetParts and has no Text below it, so SetSelected must cope with both
    // being absent.
    auto& plain = bare.GetGameObject().AddComponent<FilterButton>();
    plain.SetSelected(false);
    plain.SetSelected(true);
    EXPECT_TRUE(bare.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace VMR::Tests::Collection

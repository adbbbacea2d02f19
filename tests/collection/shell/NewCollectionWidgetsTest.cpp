/*
 * Exercises the collection's pop-out menu, its two dropdowns and the items list by tapping widgets
 * at their centres and reading back what changed. The menu and dropdown tests build small trees of
 * named panels on the fixture's canvas, hand the pieces to the controller, and find them again by
 * name. The last two tests open a whole CollectionWorld instead: one binds the menu to the rolling
 * menu service while scenes come and go, the other scrolls the items scene. Input and layout are
 * handled by the loop, so a frame has to pass before an effect can be read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionRollingMenuService.h"
#include "collection/shell/items/NewCollectionItemsController.h"
#include "collection/shell/ui/DropdownAnimationOption.h"
#include "collection/shell/ui/DropdownAnimationUIController.h"
#include "collection/shell/ui/DropdownPresetOption.h"
#include "collection/shell/ui/DropdownPresetUIController.h"
#include "collection/shell/ui/NewCollectionGeneralRollingMenuUIController.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "platform/di/InstantiationService.h"

namespace VMR::Tests::Collection {
namespace {

using namespace Platform;
using Core::Scenes::Main::NewCollection::NewCollectionRollingMenuService;
using Core::Scenes::Main::NewCollection::UI::DropdownAnimationOption;
using Core::Scenes::Main::NewCollection::UI::DropdownAnimationUIController;
using Core::Scenes::Main::NewCollection::UI::DropdownPresetOption;
using Core::Scenes::Main::NewCollection::UI::DropdownPresetUIController;
using Core::Scenes::Main::NewCollection::UI::NewCollectionGeneralRollingMenuUIController;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;

// Played holds sounds as strings, so the expected enum values go through SanitizeEnum before they
// are compared.
std::string SoundOf(Core::Services::Audio::AudioUiSounds sound) { return Core::Utils::StringUtils::SanitizeEnum(sound); }

// Corners 0 and 2 lie diagonally opposite, so their average is the middle: (100, 200) and (220,
// 250) give (160, 225). The cast is to a reference and throws std::bad_cast for an object whose
// transform is not a RectTransform.
Vector2 CentreOf(const GameObject& object) {
    const auto corners = dynamic_cast<const RectTransform&>(object.GetTransform()).GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// The Image matters beyond looks: the dropdown builders fetch it back with GetComponent to fill
// their Background and Arrow parts.
RectTransform& Panel(const std::string& name, RectTransform& parent, Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::Create(name, parent);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    rect.GetGameObject().AddComponent<Image>();
    return rect;
}

Button& Key(const std::string& name, RectTransform& parent, Vector2 position) {
    return Panel(name, parent, position, {120, 50}).GetGameObject().AddComponent<Button>();
}

// The set list's pop-out menu as a branch places it: the open button, and the blast and shred buttons
// in the folding container.
NewCollectionGeneralRollingMenuUIController& BuildMenu(RectTransform& parent, Core::Services::Audio::AudioService& audio) {
    // The sizes keep tap targets apart. Blasts and Shred have centres 100 units apart and are 50
    // high, so a tap on the centre of one cannot land on the other.
    RectTransform& root = Panel("GeneralMenu", parent, {0, 0}, {400, 400});
    Button& open = Key("Open", root, {0, 150});
    RectTransform& container = Panel("Container", root, {0, 0}, {300, 200});
    Button& sa = Key("Blasts", container, {0, 50});
    Button& shred = Key("Shred", container, {0, -50});
    // The menu starts folded; it is this container that the open button shows and hides.
    container.GetGameObject().SetActive(false);
    auto& menu = root.GetGameObject().AddComponent<NewCollectionGeneralRollingMenuUIController>();
    menu.SetMenuParts({Handle<Button>(&open), Handle<GameObject>(&container.GetGameObject())});
    menu.SetParts({Handle<Button>(&sa), Handle<Button>(&shred), Handle<GameObject>(&root.GetGameObject())});
    menu.Construct(audio);
    return menu;
}

class NewCollectionMenuTest : public UiTesting::UiFixture {
protected:
    void Tap(const GameObject& object) {
        TestInput::Tap(CentreOf(object));
        loop.Step();
    }
    // The result is dereferenced unchecked, so the name must exist under the canvas. Inactive
    // objects are found too, which the tests rely on when they look at a folded panel or a hidden
    // menu. Names that repeat, such as the Lock in each level row, have to be searched from their
    // own row instead.
    GameObject& Named(const std::string& name) { return *UiTreeQuery::FindByName(canvasRect->GetGameObject(), name); }
    RecordingSounds sounds;
};

// One button does both jobs: the first tap unfolds and the second folds, and the order of the
// recorded sounds shows which tap played which.
TEST_F(NewCollectionMenuTest, TheOpenButtonFoldsTheMenuOpenThenShutWithTheirSounds) {
    auto& menu = BuildMenu(*canvasRect, sounds);
    loop.Step();
    Tap(Named("Open"));
    EXPECT_TRUE(menu.IsMenuOpen());
    EXPECT_TRUE(Named("Container").ActiveSelf());
    Tap(Named("Open"));
    EXPECT_FALSE(menu.IsMenuOpen());
    using Core::Services::Audio::AudioUiSounds;
    EXPECT_EQ(sounds.Played, (std::vector<std::string>{SoundOf(AudioUiSounds::sfx_ui_click_open_list), SoundOf(AudioUiSounds::sfx_ui_click_close_list)}));
}

TEST_F(NewCollectionMenuTest, ADisabledShredButtonTakesNoTapAndHidingClosesTheMenu) {
    auto& menu = BuildMenu(*canvasRect, sounds);
    int shreds = 0;
    auto subscription = menu.ShredClickEvent().Subscribe([&](const Unit&) { ++shreds; });
    loop.Step();
    // The menu is opened first so that the shred button is on screen. The tap that follows is then
    // refused because the button is disabled, not because it is hidden.
    Tap(Named("Open"));
    menu.EnableShred(false);
    EXPECT_FALSE(Named("Shred").GetComponent<Button>()->IsInteractable());
    Tap(Named("Shred"));
    EXPECT_EQ(shreds, 0);
    menu.EnableShred(true);
    Tap(Named("Shred"));
    EXPECT_EQ(shreds, 1);
    // Hiding switches off the root object passed as the last of the menu's parts and folds the
    // container as well. The folded state is checked before Show, so it comes from CloseAndHide
    // and not from showing the menu again.
    menu.CloseAndHide();
    EXPECT_FALSE(Named("GeneralMenu").ActiveSelf());
    EXPECT_FALSE(menu.IsMenuOpen());
    menu.Show();
    EXPECT_TRUE(Named("GeneralMenu").ActiveSelf());
    subscription.Dispose();
}

// Four animation levels, each with a lock icon and a title.
DropdownAnimationUIController& BuildAnimationDropdown(RectTransform& parent, std::shared_ptr<Material> greyscale) {
    RectTransform& root = Panel("AnimationDropdown", parent, {0, 0}, {400, 600});
    // Built inactive, as a scene is: the views wake once their parts are set.
    root.GetGameObject().SetActive(false);
    DropdownAnimationUIController::Parts parts;
    parts.DropdownButton = Key("Button", root, {0, 250});
    parts.FocusSelectable = parts.DropdownButton->GetGameObject();
    parts.Background = root.GetGameObject().GetComponent<Image>();
    parts.Arrow = Panel("Arrow", root, {150, 250}, {30, 30}).GetGameObject().GetComponent<Image>();
    parts.SelectedText = Panel("Selected", root, {0, 200}, {200, 40}).GetGameObject().AddComponent<Text>();
    RectTransform& panel = Panel("Options", root, {0, -50}, {300, 400});
    parts.OptionsPanel = panel.GetGameObject();
    for (int i = 0; i < 4; ++i) {
        // Rows are 80 high and 90 apart, so the centres fall at 150, 60, -30 and -120 with a gap
        // of 10 between neighbours.
        RectTransform& row = Panel("Level" + std::to_string(i), panel, {0, 150.0f - 90.0f * static_cast<float>(i)}, {280, 80});
        DropdownAnimationOption::Parts option;
        option.Button = row.GetGameObject().AddComponent<Button>();
        option.LockIcon = Panel("Lock", row, {120, 0}, {20, 20}).GetGameObject();
        option.Title = Panel("Title", row, {-40, 0}, {150, 40}).GetGameObject().AddComponent<Text>();
        // The dropdown copies this title into its Selected text when the level is picked, so the
        // test expects "Level 2" after tapping row 2.
        option.Title->SetText("Level " + std::to_string(i));
        auto& widget = row.GetGameObject().AddComponent<DropdownAnimationOption>();
        widget.SetParts(std::move(option));
        parts.Options.emplace_back(&widget);
    }
    // May be null, as in the tests that never disable the dropdown.
    parts.GreyscaleMaterial = std::move(greyscale);
    auto& dropdown = root.GetGameObject().AddComponent<DropdownAnimationUIController>();
    dropdown.SetParts(std::move(parts));
    root.GetGameObject().SetActive(true);
    return dropdown;
}

// One maximum level and the lock state expected of levels 0 to 3. Name becomes the suffix of the
// generated test, so it has to be unique and made of characters gtest accepts.
struct LevelLockCase {
    const char* Name;
    int Level;
    std::vector<bool> Locked;
};

class NewCollectionAnimationDropdownTest : public NewCollectionMenuTest, public ::testing::WithParamInterface<LevelLockCase> {};

// Level i is locked when i is greater than the maximum. A maximum of 1 leaves 0 and 1 open and
// locks 2 and 3; 9 locks none; 0 still leaves the first level open; -1 locks all four. The button
// and the lock icon must agree.
TEST_P(NewCollectionAnimationDropdownTest, LevelsAboveTheMaximumAreLocked) {
    auto& dropdown = BuildAnimationDropdown(*canvasRect, nullptr);
    loop.Step();
    dropdown.SetMaximumAnimation(GetParam().Level);
    for (int i = 0; i < 4; ++i) {
        GameObject& row = Named("Level" + std::to_string(i));
        EXPECT_EQ(!row.GetComponent<Button>()->IsInteractable(), GetParam().Locked[static_cast<size_t>(i)]) << i;
        // ActiveSelf reads the icon's own flag, so the answer holds although the options panel
        // around it is still folded.
        EXPECT_EQ(UiTreeQuery::FindByName(row, "Lock")->ActiveSelf(), GetParam().Locked[static_cast<size_t>(i)]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, NewCollectionAnimationDropdownTest,
                         ::testing::Values(LevelLockCase{"One", 1, {false, false, true, true}}, LevelLockCase{"Nine", 9, {false, false, false, false}},
                                           LevelLockCase{"Zero", 0, {false, true, true, true}}, LevelLockCase{"BelowZero", -1, {true, true, true, true}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(NewCollectionMenuTest, TheFocusGoingElsewhereFoldsTheAnimationLevels) {
    auto& dropdown = BuildAnimationDropdown(*canvasRect, nullptr);
    // Its left edge lies 600 from the centre while the dropdown reaches 200, so the tap cannot
    // touch the dropdown. It carries a Button so that there is something else to take the focus.
    RectTransform& elsewhere = Panel("Elsewhere", *canvasRect, {700, -400}, {200, 100});
    elsewhere.GetGameObject().AddComponent<Button>();
    loop.Step();
    Tap(Named("Button"));
    ASSERT_TRUE(dropdown.IsOpen());
    Tap(elsewhere.GetGameObject());
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_FALSE(Named("Options").ActiveSelf());
}

// Follows one dropdown through folded, open, picked, disabled and enabled again. The arrow's angle
// tells the first two apart: 270 when folded, 90 when open. Picking raises the event once with the
// row's index, writes the title and folds the panel.
TEST_F(NewCollectionMenuTest, PickingAnAnimationLevelNamesItAndFoldsThePanel) {
    auto& dropdown = BuildAnimationDropdown(*canvasRect, Material::Create("Greyscale"));
    std::vector<int> picked;
    dropdown.SelectOptionEvent.Add([&](int index) { picked.push_back(index); });
    loop.Step();
    EXPECT_FALSE(Named("Options").ActiveSelf());
    EXPECT_FLOAT_EQ(Named("Arrow").GetTransform().LocalEulerAngles().z, 270.0f);
    Tap(Named("Button"));
    ASSERT_TRUE(dropdown.IsOpen());
    EXPECT_FLOAT_EQ(Named("Arrow").GetTransform().LocalEulerAngles().z, 90.0f);
    Tap(Named("Level2"));
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_EQ(Named("Selected").GetComponent<Text>()->GetText(), "Level 2");
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_FALSE(Named("Options").ActiveSelf());
    // An index outside the levels writes nothing.
    dropdown.SetSelectedOption(7);
    EXPECT_EQ(Named("Selected").GetComponent<Text>()->GetText(), "Level 2");
    // Disabling also puts the greyscale material on the arrow and the background; enabling takes
    // it off again, leaving the arrow with a null material.
    dropdown.Enable(false);
    EXPECT_FALSE(Named("Button").GetComponent<Button>()->IsInteractable());
    ASSERT_NE(Named("Arrow").GetComponent<Image>()->GetMaterial(), nullptr);
    EXPECT_EQ(Named("AnimationDropdown").GetComponent<Image>()->GetMaterial()->ShaderName(), "Greyscale");
    dropdown.Enable(true);
    EXPECT_EQ(Named("Arrow").GetComponent<Image>()->GetMaterial(), nullptr);
}

class NewCollectionPresetDropdownTest : public NewCollectionMenuTest {
protected:
    DropdownPresetUIController& Build() {
        RectTransform& root = Panel("PresetDropdown", *canvasRect, {0, 0}, {400, 700});
        root.GetGameObject().SetActive(false);
        DropdownPresetUIController::Parts parts;
        parts.DropdownButton = Key("Button", root, {0, 300});
        parts.Background = root.GetGameObject().GetComponent<Image>();
        parts.Arrow = Panel("Arrow", root, {150, 300}, {30, 30}).GetGameObject().GetComponent<Image>();
        parts.SelectedText = Panel("Selected", root, {0, 250}, {200, 40}).GetGameObject().AddComponent<Text>();
        RectTransform& panel = Panel("Options", root, {0, -50}, {300, 500});
        auto& layout = panel.GetGameObject().AddComponent<VerticalLayoutGroup>();
        // Height control and forced expansion are both off, so the layout group stacks the rows
        // but leaves them at the 70 units given by Panel. That is why the template and the add row
        // can both be placed at 0, 0.
        layout.SetChildControlHeight(false);
        layout.SetChildForceExpandHeight(false);
        parts.OptionsPanel = panel.GetGameObject();
        RectTransform& row = Panel("PresetTemplate", panel, {0, 0}, {280, 70});
        DropdownPresetOption::Parts option;
        option.Button = row.GetGameObject().AddComponent<Button>();
        // Save and Delete are 120 wide with centres 160 apart, leaving 40 units free between them.
        // The row's own centre lies in that gap, so tapping the row selects the preset instead of
        // pressing one of its two buttons.
        option.SaveButton = Key("Save", row, {80, 0});
        option.DeleteButton = Key("Delete", row, {-80, 0});
        option.Title = Panel("Title", row, {0, 20}, {100, 30}).GetGameObject().AddComponent<Text>();
        auto& widget = row.GetGameObject().AddComponent<DropdownPresetOption>();
        widget.SetParts(std::move(option));
        parts.OptionTemplate = widget;
        RectTransform& addRow = Panel("AddRow", panel, {0, 0}, {280, 70});
        parts.AddPresetRow = addRow.GetGameObject();
        parts.AddPresetButton = addRow.GetGameObject().AddComponent<Button>();
        auto& dropdown = root.GetGameObject().AddComponent<DropdownPresetUIController>();
        dropdown.SetParts(std::move(parts));
        // The options are made at run time from the template row, so the controller is given the
        // instantiation service, and this happens while the root is still inactive.
        dropdown.Construct(instantiation);
        root.GetGameObject().SetActive(true);
        loop.Step();
        return dropdown;
    }
    static bool SaveShown(DropdownPresetOption& option) { return option.GetParts().SaveButton->GetGameObject().ActiveSelf(); }
    static bool DeleteShown(DropdownPresetOption& option) { return option.GetParts().DeleteButton->GetGameObject().ActiveSelf(); }

    // The instantiation service is built from the container, which must therefore be declared
    // before it.
    DiContainer container;
    Core::Services::Instantiation::InstantiationService instantiation{container};
};

TEST_F(NewCollectionPresetDropdownTest, TheSelectedPresetOffersSaveInPlaceOfDeleteAndTheFirstIsLeftAlone) {
    auto& dropdown = Build();
    auto* all = dropdown.CreateOption("All cards", true);
    auto* fire = dropdown.CreateOption("Fire", false);
    auto* rare = dropdown.CreateOption("Rare", false);
    ASSERT_TRUE(all && fire && rare);
    EXPECT_TRUE(SaveShown(*all));
    EXPECT_FALSE(DeleteShown(*all));
    struct Row {
        int Selected;
        std::vector<std::pair<bool, bool>> SaveDelete;
        const char* Text;
    };
    // Each pair is save shown, delete shown. Option 0 keeps save without delete whichever preset
    // is selected; the others show save when selected and delete when not. The rows run on one
    // dropdown from 2 down to 0, so they also check the way back: option 2 goes from save to
    // delete when 1 is selected.
    const std::vector<Row> rows = {{2, {{true, false}, {false, true}, {true, false}}, "Rare"},
                                   {1, {{true, false}, {true, false}, {false, true}}, "Fire"},
                                   {0, {{true, false}, {false, true}, {false, true}}, "All cards"}};
    for (const Row& row : rows) {
        dropdown.SetSelected(row.Selected);
        const auto options = dropdown.Options();
        for (size_t i = 0; i < options.size(); ++i) {
            EXPECT_EQ(SaveShown(*options[i]), row.SaveDelete[i].first) << row.Selected << " option " << i;
            EXPECT_EQ(DeleteShown(*options[i]), row.SaveDelete[i].second) << row.Selected << " option " << i;
        }
        EXPECT_EQ(Named("Selected").GetComponent<Text>()->GetText(), row.Text);
    }
}

TEST_F(NewCollectionPresetDropdownTest, OptionsRaiseTheirIndexAndTheAddRowStaysLast) {
    auto& dropdown = Build();
    std::vector<std::string> events;
    dropdown.SelectOptionEvent.Add([&](int i) { events.push_back("select " + std::to_string(i)); });
    dropdown.DeleteOptionEvent.Add([&](int i) { events.push_back("delete " + std::to_string(i)); });
    dropdown.SaveOptionEvent.Add([&](int i) { events.push_back("save " + std::to_string(i)); });
    dropdown.AddPresetEvent.Add([&] { events.push_back("add"); });
    dropdown.CreateOption("All cards", true);
    auto* fire = dropdown.CreateOption("Fire", false);
    EXPECT_FALSE(Named("PresetTemplate").ActiveSelf());
    // The add row was placed in the panel before any option existed, so new options have to be
    // inserted ahead of it for it to stay the last child.
    const Transform& panel = Named("Options").GetTransform();
    EXPECT_EQ(panel.GetChild(panel.ChildCount() - 1).GetGameObject().Name(), "AddRow");
    Tap(Named("Button"));
    ASSERT_TRUE(dropdown.IsOpen());
    // A further frame after opening gives the layout group time to place the rows, because Tap
    // reads a row's centre at once.
    loop.Step();
    Tap(fire->GetGameObject());
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(Named("Selected").GetComponent<Text>()->GetText(), "Fire");
    Tap(Named("Button"));
    loop.Step();
    // Selected, option 1 offers save; option 0's own buttons raise nothing of option 1.
    Tap(fire->GetParts().SaveButton->GetGameObject());
    // Selecting 0 from code gives option 1 its delete button back. It raises no select event,
    // which is why the expected list holds a single "select 1". The panel has stayed open since
    // the save, so the next taps need no reopening.
    dropdown.SetSelected(0);
    Tap(fire->GetParts().DeleteButton->GetGameObject());
    Tap(Named("AddRow"));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(events, (std::vector<std::string>{"select 1", "save 1", "delete 1", "add"}));
    dropdown.ClearOptions();
    loop.Step();
    EXPECT_TRUE(dropdown.Options().empty());
    // What remains is the hidden template and the add row, neither of which counts as an option.
    EXPECT_EQ(panel.ChildCount(), 2);
    // Raising an event nobody listens to does nothing.
    dropdown.OnDeleteOption(4);
}

class NewCollectionBranchWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(World.Open()); }
    // Waits for the task and then for the world, so a caller can check scenes straight away.
    // Either wait may fail, and the ASSERT then leaves this helper while the test goes on.
    void Run(Platform::Task<> task) {
        ASSERT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, 100));
        ASSERT_TRUE(World.Settle());
    }
    Platform::TestLoop Loop;
    CollectionWorld World{Loop};
};

// With the set list and the products both present, the event names the set list; with the products
// alone it names them; with neither it carries no value. The menu is opened once and stays open
// through these taps.
TEST_F(NewCollectionBranchWidgetsTest, TheShredButtonNamesTheListItWasTappedOn) {
    auto& rolling = World.FromRoot<NewCollectionRollingMenuService>();
    std::vector<std::string> named;
    auto subscription = rolling.OpenShredEvent().Subscribe([&](const std::optional<std::string>& from) { named.push_back(from.value_or("none")); });
    // A canvas of the collection's own for the menu, under the root's event system.
    RectTransform& canvas = RectTransform::Create("MenuCanvas");
    canvas.GetGameObject().AddComponent<Canvas>().SetSortingOrder(10);
    canvas.GetGameObject().AddComponent<GraphicRaycaster>();
    auto& menu = BuildMenu(canvas, World.Sounds());
    rolling.BindRollingMenuUIController(&menu);
    // A null controller is refused with an error in the log and does not replace the one already
    // bound, as the taps below still get through. The log check expects that single line, so no
    // other step here may log an error.
    rolling.BindRollingMenuUIController(nullptr);
    Loop.Step();
    const std::string products(C::NEW_COLLECTION_PRODUCTS_SCENE);
    auto add = World.Nav().AddTransitionSceneAsync(products);
    ASSERT_TRUE(Loop.RunUntil([&] { return add.IsCompleted(); }, 100));
    World.Tap(*UiTreeQuery::FindByName(canvas.GetGameObject(), "Open"));
    World.Tap(*UiTreeQuery::FindByName(canvas.GetGameObject(), "Shred"));
    Run(World.Nav().RemoveTransitionSceneAsync(std::string(C::NEW_COLLECTION_SETS_SCENE)));
    World.Tap(*UiTreeQuery::FindByName(canvas.GetGameObject(), "Shred"));
    Run(World.Nav().RemoveTransitionSceneAsync(products));
    World.Tap(*UiTreeQuery::FindByName(canvas.GetGameObject(), "Shred"));
    EXPECT_EQ(named, (std::vector<std::string>{std::string(C::NEW_COLLECTION_SETS_SCENE), products, "none"}));
    EXPECT_EQ(World.Log.LinesAt(LogLevel::Error),
              std::vector<std::string>{"NewCollectionRollingMenuService | Missing Rolling Menu UI Controller ref"});
    // The blast button opens the blast menu on top of the branch stack.
    World.Tap(*UiTreeQuery::FindByName(canvas.GetGameObject(), "Blasts"));
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(World.Collection().MainScenes().front(), C::NEW_COLLECTION_BLAST_MENU_SCENE);
    // Once the menu's view is gone, its taps reach nobody.
    Platform::Destroy(canvas.GetGameObject());
    Loop.Step();
    // Called directly, the service still raises its event without a menu: three taps and this call
    // make four.
    rolling.OnOpenShred();
    EXPECT_EQ(named.size(), 4u);
    subscription.Dispose();
}

// Texts holds the full fifty entries, ShownTexts those on display, and the second must be the
// smaller. Emptiness is asserted before front and back, which are undefined on an empty vector.
TEST_F(NewCollectionBranchWidgetsTest, TheItemsListShowsFiftyNumberedRowsAndItsBackButtonReturns) {
    Run(World.Collection().PushAsync(std::string(C::NEW_COLLECTION_ITEMS_SCENE)));
    auto* panel = World.Find(C::NEW_COLLECTION_ITEMS_SCENE, "ItemsPanel");
    ASSERT_NE(panel, nullptr);
    auto* view = panel->GetComponent<Core::Scenes::Main::NewCollection::Branches::Items::NewCollectionItemsController>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Texts().size(), 50u);
    EXPECT_EQ(view->Texts().front(), "Item : 0");
    EXPECT_EQ(view->Texts().back(), "Item : 49");
    auto shown = view->ShownTexts();
    ASSERT_FALSE(shown.empty());
    EXPECT_LT(shown.size(), 50u);
    EXPECT_EQ(shown.front(), "Item : 0");
    // Position 0 is the bottom of the list. The frames that follow let the shown rows catch up,
    // after which the last of them must be number 49.
    World.Find(C::NEW_COLLECTION_ITEMS_SCENE, "Viewport")->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0.0f);
    Loop.StepFrames(2);
    shown = view->ShownTexts();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "Item : 49");
    World.Tap(*World.Find(C::NEW_COLLECTION_ITEMS_SCENE, "BackButton"));
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(World.Collection().MainScenes(), std::vector<std::string>{std::string(C::NEW_COLLECTION_SETS_SCENE)});
    EXPECT_FALSE(World.IsLoaded(C::NEW_COLLECTION_ITEMS_SCENE));
}

}  // namespace
}  // namespace VMR::Tests::Collection

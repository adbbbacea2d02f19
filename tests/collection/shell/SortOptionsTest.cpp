/*
 * Tests the collection's sort list by driving its real controller and manager with simulated
 * pointer input. Build makes the widget tree by hand and starts the manager on it, Tap and Drag
 * act on the rows, and two readers show the outcome: Rows gives the order on screen, Sent the sort
 * keys held in the hub's current filters. Comparing both catches a list that moves without being
 * applied, or the reverse. Build has to come first in a test that touches rows or the manager. The
 * last test needs no UI and checks the mapping from sort types to server names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collection/shell/CollectionWorld.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "collection/shell/filters/NewCollectionSortManager.h"
#include "collection/shell/filters/NewCollectionSortUIController.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/UiTreeQuery.h"
#include "ui/Clickable.h"
#include "ui/widgets/ToggleSwitch.h"

namespace VMR::Tests::Collection {
namespace {

using namespace Platform;
using namespace VMR::DTO::TcgCommon;
using namespace VMR::Core::Scenes::Main::NewCollection::Filters;
using SortType = NewCollectionSortManager::SortType;
using SortKey = std::pair<CardBattleSortName, SortOrderDirection>;

// The sort list of three keys, Power on top and on, over the filter hub, with the manager in a container
// of its own.
class SortOptionsTest : public ::testing::Test {
protected:
    // Sets up what does not depend on the list: shell, hub, event system and a canvas with a
    // raycaster, without which pointer input would find no target. Build is left to the test.
    SortOptionsTest() : Shell(Loop, {"InitScene"}) {
        Shell.Start("InitScene");
        Hub = std::make_unique<NewCollectionFiltersService>(Shell.Nav());
        Hub->Initialize();
        EventSystem::ClearPendingInput();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        Canvas = &RectTransform::Create("SortCanvas");
        Canvas->GetGameObject().AddComponent<Platform::Canvas>();
        Canvas->GetGameObject().AddComponent<GraphicRaycaster>();
        Loop.Step();
    }
    ~SortOptionsTest() override {
        // Null when a test never called Build, as the mapping test does. The manager is disposed
        // before the hub it was bound to.
        if (Scene) Scene->Dispose();
        Hub->Dispose();
        EventSystem::ClearPendingInput();
    }
    // The Image is more than decoration: Build later fetches it from the knob and the switch as
    // the parts of the ToggleSwitch.
    RectTransform& Box(const std::string& name, Transform& parent, Vector2 position, Vector2 size) {
        RectTransform& rect = RectTransform::Create(name, parent);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        rect.GetGameObject().AddComponent<Image>();
        return rect;
    }
    void Build() {
        RectTransform& root = Box("Sort", *Canvas, {0, 0}, {600, 600});
        // The tree stays inactive until the rows and the controller have received their parts, so
        // activation finds them complete.
        root.GetGameObject().SetActive(false);
        RectTransform& view = Box("View", root, {0, 0}, {400, 400});
        auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
        RectTransform& content = Box("Content", view, {0, 0}, {400, 400});
        auto& layout = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
        // With height neither controlled nor expanded, rows keep their 80 units and stand 90 apart
        // with the spacing. Three rows take 3 * 80 + 2 * 10 = 260 of the 400 available, so the
        // list fits without scrolling.
        layout.SetChildControlHeight(false);
        layout.SetChildForceExpandHeight(false);
        layout.SetSpacing(10);
        for (const auto& [name, type, on] : {std::tuple{"Power", SortType::Power, true}, std::tuple{"Rarity", SortType::Rarity, false},
                                             std::tuple{"Alphabetical", SortType::Alphabetical, false}}) {
            RectTransform& row = Box(name, content, {0, 0}, {400, 80});
            row.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(80);
            // The switch is 80 wide and centred 150 right of the row's centre, so it starts 110
            // right of it. Drag presses 120 left of the centre and therefore never lands on the
            // switch.
            RectTransform& switchRect = Box(std::string(name) + "Switch", row, {150, 0}, {80, 40});
            auto& clickable = switchRect.GetGameObject().AddComponent<Core::UI::Clickable>();
            RectTransform& knob = Box("Knob", switchRect, {0, 0}, {30, 30});
            auto& toggle = switchRect.GetGameObject().AddComponent<Core::Scenes::Common::ToggleSwitch>();
            toggle.SetParts(&clickable, &knob, knob.GetGameObject().GetComponent<Image>(), switchRect.GetGameObject().GetComponent<Image>());
            toggle.SetStartValue(on);
            row.GetGameObject().AddComponent<SortWidget>().SetParts(type, &toggle);
        }
        RectTransform& reset = Box("Reset", root, {0, -260}, {200, 60});
        Ui = &root.GetGameObject().AddComponent<NewCollectionSortUIController>();
        Ui->SetParts({Handle<ScrollRect>(&scroll), Handle<GameObject>(&content.GetGameObject()), Handle<Button>(&reset.GetGameObject().AddComponent<Button>())});
        root.GetGameObject().SetActive(true);
        // Frames pass before the manager starts, so it meets a tree that has been activated and
        // laid out.
        Loop.StepFrames(3);
        Scene = std::make_unique<DiContainer>();
        Scene->Bind<NewCollectionSortUIController>().FromInstance(*Ui);
        Scene->Bind<NewCollectionFiltersService>().FromInstance(*Hub);
        Scene->Bind<Core::Services::Audio::AudioService>().FromInstance(Sounds);
        Scene->BindInterfacesAndSelfTo<NewCollectionSortManager>().AsSingle();
        Scene->Start();
    }
    GameObject& Named(const std::string& name) { return *UiTreeQuery::FindByName(Canvas->GetGameObject(), name); }
    // The cast is unchecked, so the object must have a RectTransform, which the ones made by Box
    // do.
    static Vector2 CentreOf(const GameObject& object) {
        const auto corners = static_cast<const RectTransform&>(object.GetTransform()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    void Tap(const GameObject& object) {
        TestInput::Tap(CentreOf(object));
        Loop.StepFrames(2);
    }
    // Pressed left of the row's switch, moved in steps to the point, released there.
    void Drag(const std::string& row, Vector2 to) {
        Vector2 at = CentreOf(Named(row)) + Vector2{-120, 0};
        TestInput::PointerDown(0, at);
        Loop.Step();
        // An eighth of the way per frame, so the list sees a gradual drag instead of one jump.
        // From the third row to 30 above the centre of the first the way is 2 * 90 + 30 = 210, or
        // 26.25 per step.
        const Vector2 step = (to - at) * 0.125f;
        for (int i = 0; i < 8; ++i) {
            at = at + step;
            TestInput::PointerMove(0, at);
            Loop.Step();
        }
        TestInput::PointerUp(0, at);
        Loop.StepFrames(3);
    }
    // Reads the filters now held by the hub, in list order; the result is empty as long as no sort
    // was applied.
    std::vector<SortKey> Sent() const {
        std::vector<SortKey> keys;
        for (const auto& key : Hub->CurrentFilters()->SortOptions) keys.emplace_back(key.Name, key.Direction);
        return keys;
    }
    // Lists the direct children in sibling order, so an object left behind in the content by a
    // drag would show up as an extra row.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        const Transform& content = Named("Content").GetTransform();
        for (int i = 0; i < content.ChildCount(); ++i) rows.push_back(content.GetChild(i).GetGameObject().Name());
        return rows;
    }

    // Declared first because Shell is constructed from it; it is also destroyed last.
    TestLoop Loop;
    NavigationWorld Shell;
    RecordingSounds Sounds;
    std::unique_ptr<NewCollectionFiltersService> Hub;
    RectTransform* Canvas = nullptr;
    NewCollectionSortUIController* Ui = nullptr;
    std::unique_ptr<DiContainer> Scene;
};

constexpr auto ASC = SortOrderDirection::ASC;
constexpr auto DESC = SortOrderDirection::DESC;

TEST_F(SortOptionsTest, TheListIsSentTopFirstAfterEachChangeAndNotBefore) {
    Build();
    EXPECT_TRUE(Hub->CurrentFilters()->SortOptions.empty()) << "nothing is applied until the player acts";
    // Called directly with nothing moved, so the keys sent mirror the start state: the switch that
    // is on gives DESC, the two that are off give ASC.
    Scene->Resolve<NewCollectionSortManager>().OnReorder();
    EXPECT_EQ(Sent(), (std::vector<SortKey>{{CardBattleSortName::POWER, DESC}, {CardBattleSortName::RARITY, ASC}, {CardBattleSortName::NAME, ASC}}));
    // The tap flips the direction of one key and must leave the order alone.
    Tap(Named("RaritySwitch"));
    EXPECT_EQ(Sent(), (std::vector<SortKey>{{CardBattleSortName::POWER, DESC}, {CardBattleSortName::RARITY, DESC}, {CardBattleSortName::NAME, ASC}}));
    EXPECT_TRUE(Named("Rarity").GetComponent<SortWidget>()->GetIsDesc()) << "the switch shows the new direction";
}

TEST_F(SortOptionsTest, DraggingAKeyMovesItAndDroppingBelowTheLastPutsItLast) {
    Build();
    // The drop point is 30 above the centre of Power. A row reaches 40 from its centre, so this is
    // still inside Power's upper half, and the dragged row goes before it.
    Drag("Alphabetical", CentreOf(Named("Power")) + Vector2{-120, 30});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Alphabetical", "Power", "Rarity"}));
    EXPECT_EQ(Sent(), (std::vector<SortKey>{{CardBattleSortName::NAME, ASC}, {CardBattleSortName::POWER, DESC}, {CardBattleSortName::RARITY, ASC}}));
    EXPECT_TRUE(Named("View").GetComponent<ScrollRect>()->Enabled()) << "the list scrolls again";
    // Rarity is the last row by now. Its lower edge is 40 below its centre, so the drop falls 160
    // beneath the list, where no row lies under the pointer.
    Drag("Alphabetical", CentreOf(Named("Rarity")) + Vector2{-120, -200});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Power", "Rarity", "Alphabetical"}));
    EXPECT_EQ(Sent().back(), (SortKey{CardBattleSortName::NAME, ASC}));
}

TEST_F(SortOptionsTest, ResetRestoresTheFirstOrderAllAscendingWithItsSound) {
    Build();
    // The drag and the tap change order and direction, so the reset has both to undo.
    Drag("Alphabetical", CentreOf(Named("Power")) + Vector2{-120, 30});
    Tap(Named("RaritySwitch"));
    Tap(Named("Reset"));
    Loop.StepSeconds(0.5);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Power", "Rarity", "Alphabetical"}));
    // Power started as DESC but comes back as ASC: reset restores the starting order, not the
    // starting switches.
    EXPECT_EQ(Sent(), (std::vector<SortKey>{{CardBattleSortName::POWER, ASC}, {CardBattleSortName::RARITY, ASC}, {CardBattleSortName::NAME, ASC}}));
    // The whole recording is compared, so the drag and the switch tap before it must not have
    // played anything through this service.
    EXPECT_EQ(Sounds.Played, std::vector<std::string>{"sfx-reset"}) << "sfx_reset as the sound service names it";
}

TEST_F(SortOptionsTest, EverySortKeyHasItsServerName) {
    struct Case {
        SortType Type;
        CardBattleSortName Name;
    };
    // The names differ in places, such as Grade to RANK_GRADE and Alphabetical to NAME, so each
    // pair is spelled out. The number printed on failure tells which case it was.
    for (const Case c : {Case{SortType::Animation, CardBattleSortName::ANIMATION_LEVEL}, Case{SortType::Element, CardBattleSortName::ELEMENTS},
                         Case{SortType::Grade, CardBattleSortName::RANK_GRADE}, Case{SortType::Alphabetical, CardBattleSortName::NAME},
                         Case{SortType::Id, CardBattleSortName::ID}, Case{SortType::Numbering, CardBattleSortName::NUMBERING},
                         Case{SortType::Power, CardBattleSortName::POWER}, Case{SortType::Rarity, CardBattleSortName::RARITY}})
        EXPECT_EQ(NewCollectionSortManager::MapToCardBattleSortName(c.Type), c.Name) << static_cast<int>(c.Type);
    // A value without a mapping must throw instead of falling back to some key, which would sort
    // by the wrong thing unnoticed.
    EXPECT_THROW(NewCollectionSortManager::MapToCardBattleSortName(static_cast<SortType>(8)), std::out_of_range);
}

}  // namespace
}  // namespace VMR::Tests::Collection

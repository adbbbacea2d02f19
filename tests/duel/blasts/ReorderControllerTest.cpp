/*
 * Runs a ReorderController inside a real Engine stepped by hand through a TestLoop, and checks the
 * row's order and local positions. The fixture builds camera, colliders, template item and
 * controller, then steps once, so a test body starts with a finished row. Clicks and drags go
 * straight to the item's own handlers, and the screen points for drags are projected from points
 * on the limit plane through the same camera. A change of order shows at once in Widgets(), while
 * the glide to the new places needs further steps of the loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "duel/blasts/drawoffate/view/ReorderController.h"
#include "duel/blasts/drawoffate/view/ReorderWidget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/TestLoop.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventData.h"
#include "platform/app/Screen.h"
#include "ui/Clickable.h"
#include "ui/pointer/Draggable.h"
#include "utils/Layers.h"

namespace VMR::Tests {
namespace {

namespace View = Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View;
using Platform::Vector3;

// Neither colour is white, so a painted item cannot be confused with the template or with the
// fallback for an empty list.
const Platform::Color RED{1.0f, 0.0f, 0.0f, 1.0f};
const Platform::Color BLUE{0.0f, 0.0f, 1.0f, 1.0f};

// A camera 10 units before the row, the limit plane through the row, and a decoy board on the default
// layer half-way, which a ray ignoring the layer would hit instead.
class ReorderControllerTest : public testing::Test {
protected:
    ReorderControllerTest() {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(800, 600);
        // The names have to be registered before the limit's layer is looked up by name below.
        Core::Utils::Layers::RegisterNames();
        auto& camObject = Platform::GameObject::Create("Camera");
        camObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        cam = &camObject.AddComponent<Platform::Camera>();

        auto& limit = Platform::GameObject::Create("Limit");
        limit.SetLayer(Platform::LayerMask::NameToLayer(Core::Utils::Layers::DRAW_OF_FATE_LIMIT));
        limit.AddComponent<Platform::BoxCollider>().Size = {100.0f, 100.0f, 0.01f};
        auto& decoy = Platform::GameObject::Create("Decoy");
        decoy.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
        decoy.AddComponent<Platform::BoxCollider>().Size = {100.0f, 100.0f, 0.01f};

        auto& row = Platform::GameObject::Create("Row");
        auto& container = Platform::GameObject::Create("Items", row.GetTransform());
        auto& item = Platform::GameObject::Create("Item", container.GetTransform());
        auto& click = item.AddComponent<Core::UI::Clickable>();
        auto& drag = item.AddComponent<Core::UI::Draggable>();
        auto& mesh = item.AddComponent<Platform::MeshRenderer>();
        mesh.SetSharedMaterial(Platform::Material::Create("Unlit/Color"));
        auto& widget = item.AddComponent<View::ReorderWidget>();
        widget.SetParts({.Click = click, .Drag = drag, .Mesh = mesh});
        controller = &row.AddComponent<View::ReorderController>();
        // Places lie 2 units apart and the threshold is 0.5, so the zones around two neighbouring
        // places never overlap: an item 0.4 from one place is at least 1.6 from the next.
        controller->SetParts({.Colors = {RED, BLUE},
                              .Cam = *cam,
                              .Template = widget,
                              .Container = container.GetTransform(),
                              .ItemWidth = 2.0f,
                              .LerpStrength = 10.0f,
                              .DistanceThreshold = 0.5f,
                              .Count = 3});
        templateObject = &item;
        // The row is built in this step, so the controller must have its parts by now; before it
        // Widgets() has nothing for a test to read.
        loop.Step();
    }
    ~ReorderControllerTest() override { Platform::Screen::Reset(); }

    // Looks up by current place, not by identity: after a swap the same index gives another
    // widget, so tests keep pointers to follow one item.
    View::ReorderWidget& At(size_t index) { return *controller->Widgets().at(index).Get(); }
    std::vector<float> Xs() {
        std::vector<float> xs;
        // Rounded to two decimals so that a glide that has almost arrived, say at -1.998, compares
        // equal to -2 in an exact vector comparison.
        for (const auto& widget : controller->Widgets()) xs.push_back(std::round(widget->GetTransform().LocalPosition().x * 100.0f) / 100.0f);
        return xs;
    }
    // The screen point over a point of the limit plane.
    Platform::Vector2 Over(float x, float y) {
        const Vector3 screen = cam->WorldToScreenPoint({x, y, 0.0f});
        return {screen.x, screen.y};
    }
    // Calls the handler directly, without a hit test, so the point need not lie over the widget;
    // one test presses at x 4 while its item stands at -2.
    void Press(View::ReorderWidget& widget, Platform::Vector2 at) {
        pointer.PointerId = 0;
        pointer.Position = at;
        widget.GetParts().Drag->OnPointerDown(pointer);
    }
    void MoveTo(View::ReorderWidget& widget, Platform::Vector2 at) {
        // The delta is taken before the position is overwritten; the other way round it would
        // always be zero.
        pointer.Delta = at - pointer.Position;
        pointer.Position = at;
        widget.GetParts().Drag->OnDrag(pointer);
    }
    void Release(View::ReorderWidget& widget) { widget.GetParts().Drag->OnPointerUp(pointer); }

    Platform::TestLoop loop;
    // Takes its loop from the member above, so the two must stay in this order. Both exist before
    // the constructor body creates its first object.
    Platform::Engine engine{loop.Loop()};
    Platform::Camera* cam = nullptr;
    View::ReorderController* controller = nullptr;
    Platform::GameObject* templateObject = nullptr;
    Platform::PointerEventData pointer;
};

TEST_F(ReorderControllerTest, TheRowIsBuiltAtStartAndAgainOnEveryCountEachItemColouredFromTheList) {
    EXPECT_FALSE(templateObject->ActiveSelf());
    ASSERT_EQ(controller->Widgets().size(), 3u);
    // The row is centred on its container: place i of n stands at (i - (n - 1) / 2) * 2, so three
    // items give -2, 0, 2 and four give -3, -1, 1, 3.
    EXPECT_EQ(Xs(), (std::vector<float>{-2.0f, 0.0f, 2.0f}));
    std::vector<const View::ReorderWidget*> first;
    for (const auto& widget : controller->Widgets()) {
        EXPECT_TRUE(widget->GetGameObject().ActiveSelf());
        const auto color = widget->GetColor();
        EXPECT_TRUE(color == RED || color == BLUE);
        first.push_back(widget.Get());
    }
    // Each item paints its own copy: the template keeps its colour.
    EXPECT_TRUE(templateObject->GetComponent<View::ReorderWidget>()->GetColor() == Platform::Color::White());

    controller->Count().SetValue(4);
    loop.Step();
    ASSERT_EQ(controller->Widgets().size(), 4u);
    EXPECT_EQ(Xs(), (std::vector<float>{-3.0f, -1.0f, 1.0f, 3.0f}));
    // The old pointers are only compared by address, never followed, since the rebuild has
    // replaced their widgets.
    for (const auto& widget : controller->Widgets()) EXPECT_EQ(std::count(first.begin(), first.end(), widget.Get()), 0);
}

TEST_F(ReorderControllerTest, AnEmptyColourListPaintsWhite) {
    auto parts = controller->GetParts();
    parts.Colors.clear();
    controller->SetParts(parts);
    // The new parts show only in items built after them, so the count moves from 3 to 2 to have
    // the row built again.
    controller->Count().SetValue(2);
    loop.Step();
    ASSERT_EQ(controller->Widgets().size(), 2u);
    for (const auto& widget : controller->Widgets()) EXPECT_TRUE(widget->GetColor() == Platform::Color::White());
}

TEST_F(ReorderControllerTest, AClickOnTheThirdPutsItFirstAndTheRowGlidesToTheNewOrder) {
    auto* a = &At(0);
    auto* b = &At(1);
    auto* c = &At(2);
    c->GetParts().Click->SimulateLeftClick();
    // Checked before any step: the order changes within the click itself, and only the positions
    // take time.
    EXPECT_EQ(&At(0), c);
    EXPECT_EQ(&At(1), a);
    EXPECT_EQ(&At(2), b);
    for (int i = 0; i < 120; ++i) loop.Step();
    EXPECT_EQ(Xs(), (std::vector<float>{-2.0f, 0.0f, 2.0f}));
    EXPECT_NEAR(c->GetTransform().LocalPosition().x, -2.0f, 1e-3f);
}

TEST_F(ReorderControllerTest, ADragFollowsTheLimitPlaneSwapsOnceWithinTheThresholdAndGlidesOnRelease) {
    auto* first = &At(0);
    auto* second = &At(1);
    Press(*first, Over(-2.0f, 0.0f));
    // The first report only remembers where the ray met the plane.
    MoveTo(*first, Over(-1.9f, 0.0f));
    EXPECT_TRUE(first->IsExcluded);
    EXPECT_NEAR(first->GetTransform().LocalPosition().x, -2.0f, 1e-3f);
    MoveTo(*first, Over(-0.9f, 0.5f));
    // One unit of the plane, not the half a ray stopping at the decoy would give; no depth.
    EXPECT_NEAR(first->GetTransform().LocalPosition().x, -1.0f, 1e-2f);
    EXPECT_NEAR(first->GetTransform().LocalPosition().y, 0.5f, 1e-2f);
    EXPECT_NEAR(first->GetTransform().LocalPosition().z, 0.0f, 1e-3f);
    EXPECT_EQ(&At(0), first);
    // The pointer has gone 0.6 further, from -0.9 to -0.3, which takes the item from x -1.0 to
    // -0.4. That is 0.4 from place 1 at x 0, inside the threshold; the move before left it 1.0
    // away.
    MoveTo(*first, Over(-0.3f, 0.5f));
    EXPECT_EQ(&At(0), second);
    EXPECT_EQ(&At(1), first);
    // Still within the threshold of place 1: no swap back.
    MoveTo(*first, Over(-0.1f, 0.5f));
    EXPECT_EQ(&At(1), first);
    // The dragged item is left to the pointer while the others glide.
    for (int i = 0; i < 60; ++i) loop.Step();
    EXPECT_NEAR(first->GetTransform().LocalPosition().x, -0.2f, 2e-2f);
    EXPECT_NEAR(second->GetTransform().LocalPosition().x, -2.0f, 1e-2f);
    Release(*first);
    EXPECT_FALSE(first->IsExcluded);
    for (int i = 0; i < 120; ++i) loop.Step();
    EXPECT_EQ(Xs(), (std::vector<float>{-2.0f, 0.0f, 2.0f}));
    EXPECT_NEAR(first->GetTransform().LocalPosition().y, 0.0f, 1e-3f);
}

TEST_F(ReorderControllerTest, APointerOffThePlaneMovesNothingAndANewDragStartsFromItsOwnFirstHit) {
    auto* first = &At(0);
    Press(*first, Over(-2.0f, 0.0f));
    MoveTo(*first, Over(-2.0f, 0.0f));
    // Past the plane's edge: no hit, nothing moves, the last hit stays.
    MoveTo(*first, Over(-2.0f, 80.0f));
    EXPECT_NEAR(first->GetTransform().LocalPosition().y, 0.0f, 1e-3f);
    Release(*first);
    Press(*first, Over(4.0f, 0.0f));
    MoveTo(*first, Over(4.0f, 0.0f));
    // No step runs after the release, so the item still stands at -2 and ends at -1.5. Measured
    // from the first drag's hit at x -2, the pointer would instead have gone 6.5 units.
    MoveTo(*first, Over(4.5f, 0.0f));
    // Half a unit from where this drag met the plane, not from where the last one left it.
    EXPECT_NEAR(first->GetTransform().LocalPosition().x, -1.5f, 2e-2f);
}

}  // namespace
}  // namespace VMR::Tests

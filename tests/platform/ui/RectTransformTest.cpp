/*
 * Checks how a rectangle's size and place follow from its anchors, pivot, offsets and parent, and
 * how canvases, scalers, cameras and graphic meshes build on that. The tests share a fixture that
 * supplies the canvas, its root rectangle and the frame loop, and they hang small trees under that
 * root. Rectangle values are read straight after a setter, with no frame in between, while a
 * canvas picks up its scaler, render mode and camera only in the frame run by loop.Step().
 * Expected values are either worked out by hand from the parent's size or taken from a second
 * object that reaches the same layout by another route.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/VertexHelper.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using Strings = std::vector<std::string>;

namespace {

using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, OffsetsSizeAndAnchoredPositionStayConsistent) {
    RectTransform& parent = RectTransform::Create("Parent", canvasRect);
    parent.SetSizeDelta({400, 200});
    RectTransform& child = RectTransform::Create("Child", parent);
    child.SetAnchors({0, 0}, {1, 1});
    child.SetPivot({0, 1});
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    // With anchors on the parent's corners, the size is the parent's size plus the size delta, and
    // the size delta is the max offset minus the min offset. Here x gives -30 - 10 = -40 and 400 -
    // 40 = 360; y gives -40 - 20 = -60 and 200 - 60 = 140.
    EXPECT_EQ(child.Size(), Vector2(360, 140));
    EXPECT_EQ(child.SizeDelta(), Vector2(-40, -60));
    EXPECT_EQ(child.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(child.OffsetMax(), Vector2(-30, -40));
    // Bottom left corner in the parent's space.
    EXPECT_EQ(child.GetWorldCorners()[0] - parent.GetWorldCorners()[0], Vector3(10, 20, 0));

    // The parent growing moves and stretches the child with it, and says so.
    int changes = 0;
    // Subscribed only after the setup above, so the counter sees none of those changes and starts
    // from a settled rectangle.
    auto subscription = child.DimensionsChangedAsObservable().Subscribe([&changes](const Unit&) { ++changes; });
    parent.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_EQ(child.Size(), Vector2(460, 140));
    EXPECT_EQ(changes, 1);
    // A pure move leaves the size alone, so it must not count as a dimensions change.
    child.SetAnchoredPosition(child.AnchoredPosition() + Vector2(5, 0));
    EXPECT_EQ(changes, 1);
    // Ends the count before the inset call below, which changes the child's height.
    subscription.Dispose();

    // Pins the child to the parent's top edge: both the stretch and the old offsets in y give way
    // to a fixed height of 50. World corner 1 is the top left one, so its y lies 15 below the
    // parent's.
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
    EXPECT_EQ(child.AnchorMin().y, 1.0f);
    EXPECT_FLOAT_EQ(child.GetWorldCorners()[1].y, parent.GetWorldCorners()[1].y - 15);
    EXPECT_FLOAT_EQ(child.Size().y, 50);
}

// A rectangle is watched from the first ask: a copy of a watched one starts unwatched and tells only its own
// watchers, and one first watched after many changes still tells the next.
TEST_F(RectTransformTest, MadeAtASizeAndPositionItStandsWhereSettingThemAfterPutsIt) {
    struct Case {
        const char* Name;
        Vector2 AnchorMin;
        Vector2 AnchorMax;
        Vector2 Pivot;
        Vector2 Position;
        Vector2 Size;
    };
    // The cases vary the parent's own anchors and pivot, because under a centred parent a mix-up
    // between pivot, anchor and centre would cancel out. The last parent is stretched: on a 1920 x
    // 1080 canvas it is 0.8 * 1920 + 300 = 1836 wide and 0.5 * 1080 + 160 = 700 high.
    const Case cases[] = {
        {"centred parent", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {120, 40}},
        {"parent pinned by its top left corner", {0, 1}, {0, 1}, {0, 1}, {-7.5f, 13.25f}, {33, 99}},
        {"stretched parent off centre", {0.1f, 0.2f}, {0.9f, 0.7f}, {0.25f, 0.75f}, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        RectTransform& parent = RectTransform::Create("Parent", canvasRect);
        parent.SetAnchors(c.AnchorMin, c.AnchorMax);
        parent.SetPivot(c.Pivot);
        parent.SetSizeDelta({300, 160});
        parent.SetAnchoredPosition({11, -17});
        // The reference object: created with defaults, then given its size and position through
        // the setters. The one-call form below must match it in stored values as well as in world
        // corners.
        RectTransform& set = RectTransform::Create("Set", parent);
        set.SetSizeDelta(c.Size);
        set.SetAnchoredPosition(c.Position);
        RectTransform& made = RectTransform::Create("Made", parent, c.Position, c.Size);
        EXPECT_EQ(made.GetGameObject().Name(), "Made") << c.Name;
        EXPECT_EQ(made.Parent(), &parent) << c.Name;
        EXPECT_EQ(made.AnchoredPosition(), set.AnchoredPosition()) << c.Name;
        EXPECT_EQ(made.SizeDelta(), set.SizeDelta()) << c.Name;
        EXPECT_EQ(made.LocalPosition(), set.LocalPosition()) << c.Name;
        EXPECT_EQ(made.GetWorldCorners(), set.GetWorldCorners()) << c.Name;
        // And it follows its parent as the other does.
        parent.SetSizeDelta({500, 90});
        // Both corners are read after the parent has changed on both axes, so a rectangle that was
        // placed correctly once but does not track its parent would fail here.
        EXPECT_EQ(made.GetWorldCorners(), set.GetWorldCorners()) << c.Name;
    }
}

TEST_F(RectTransformTest, ACopyOfAWatchedRectTellsOnlyItsOwnWatchers) {
    RectTransform& frame = RectTransform::Create("Frame", canvasRect);
    frame.SetSizeDelta({200, 100});
    RectTransform& panel = RectTransform::Create("Panel", frame);
    panel.SetAnchors({0, 0}, {1, 1});
    int original = 0;
    auto watching = panel.DimensionsChangedAsObservable().Subscribe([&original](const Unit&) { ++original; });
    // The copy goes under the same frame, so one resize of that frame later reaches both panels.
    GameObject& copy = Instantiate(panel.GetGameObject(), &frame.GetTransform());
    auto& copied = *copy.GetComponent<RectTransform>();
    EXPECT_EQ(original, 0);
    // Resizing the copy while only the original is watched shows that the copy did not take over
    // the original's watcher.
    copied.SetSizeDelta({10, 10});
    EXPECT_EQ(original, 0);
    int copies = 0;
    auto watchingCopy = copied.DimensionsChangedAsObservable().Subscribe([&copies](const Unit&) { ++copies; });
    frame.SetSizeDelta({300, 100});
    EXPECT_EQ(original, 1);
    EXPECT_EQ(copies, 1);
    // The copy keeps the stretched anchors, so its size delta of 10 adds to the frame: 300 + 10 by
    // 100 + 10.
    EXPECT_EQ(copied.Size(), Vector2(310, 110));
    watching.Dispose();
    watchingCopy.Dispose();
}

// Placing and layout tell a rect transform from a plain one by its kind, not by a cast: every way of making
// a transform must leave the kind the cast would find.
TEST_F(RectTransformTest, EveryTransformKnowsWhetherItIsARect) {
    RectTransform& made = RectTransform::Create("Made", canvasRect);
    GameObject& plain = GameObject::Create("Plain", *canvasRect);
    GameObject& replaced = GameObject::Create("Replaced", *canvasRect);
    // Swaps the object's plain transform for a rect one, which is why the table below asks for the
    // transform only after this call.
    RectTransform::Ensure(replaced);
    GameObject& rectCopy = Instantiate(made.GetGameObject(), canvasRect);
    GameObject& plainCopy = Instantiate(plain, canvasRect);
    // Copy construction slices: the result is a plain Transform although its source is a rect. The
    // kind must therefore not be copied along with the values, or Of would treat this object as a
    // RectTransform that it is not.
    const Transform sliced(made);
    struct Case {
        const char* Name;
        const Transform* Subject;
    };
    const Case cases[] = {
        {"made as a rect", &made},
        {"plain", &plain.GetTransform()},
        {"plain replaced by a rect", &replaced.GetTransform()},
        {"copy of a rect", &rectCopy.GetTransform()},
        {"copy of a plain one", &plainCopy.GetTransform()},
        {"plain copy of a rect's values", &sliced},
        {"canvas root", canvasRect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The dynamic cast serves as the reference answer, covering both a match and a null for
        // plain transforms.
        EXPECT_EQ(RectTransform::Of(c.Subject), dynamic_cast<const RectTransform*>(c.Subject));
    }
    EXPECT_EQ(RectTransform::Of(static_cast<Transform*>(nullptr)), nullptr);

    // A copied frame sizes the child stretched inside it, as the original does.
    made.SetSizeDelta({240, 60});
    RectTransform& inside = RectTransform::Create("Inside", made);
    inside.SetAnchors({0, 0}, {1, 1});
    inside.SetSizeDelta({-20, -10});
    GameObject& frameCopy = Instantiate(made.GetGameObject(), canvasRect);
    const auto* copiedInside = RectTransform::Of(frameCopy.GetTransform().Find("Inside"));
    ASSERT_NE(copiedInside, nullptr);
    EXPECT_EQ(inside.Size(), Vector2(220, 50));
    EXPECT_EQ(copiedInside->Size(), Vector2(220, 50));
}

TEST_F(RectTransformTest, MovingTheLocalPositionMovesTheAnchoredPosition) {
    RectTransform& rect = RectTransform::Create("Box", canvasRect);
    rect.SetLocalPosition({12, -7, 3});
    // Only x and y carry over; the z of 3 has no part in the anchored position.
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(12, -7));
    RectTransform& other = RectTransform::Create("Other", canvasRect);
    other.SetAnchors({1, 1}, {1, 1});
    other.SetAnchoredPosition({-50, -50});
    // Reparenting with the world position kept solves for a new anchored position.
    const Vector3 world = other.Position();
    // The anchors refer to the new parent's top right corner from here on, so the anchored
    // position has to change for the world position to stay.
    other.SetParent(rect, true);
    EXPECT_EQ(other.Position(), world);
    // Reparenting without it keeps the anchored position: the object moves with its new parent.
    const Vector2 anchored = other.AnchoredPosition();
    other.SetParent(canvasRect, false);
    EXPECT_EQ(other.AnchoredPosition(), anchored);
}

TEST_F(RectTransformTest, ScreenPointsMapIntoRectangles) {
    RectTransform& rect = RectTransform::Create("Box", canvasRect);
    rect.SetSizeDelta({100, 50});
    rect.SetAnchoredPosition({200, 100});
    const Vector2 centre = Centre(rect);
    Vector2 local;
    // A null camera means that screen and world coordinates coincide, as for a canvas drawn
    // straight onto the screen.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, centre + Vector2(10, -5), nullptr, local));
    EXPECT_EQ(local, Vector2(10, -5));
    // The rectangle reaches 50 and 25 from its centre, so (49, 24) is just inside and (51, 0) just
    // outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, centre + Vector2(49, 24)));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, centre + Vector2(51, 0)));
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(nullptr, rect.Position());
    EXPECT_EQ(screen, centre);
}

TEST_F(RectTransformTest, ScalerMatchesWidthOrHeightInLogSpace) {
    CanvasScaler scaler;
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    struct Case {
        float Match;
        Vector2 Screen;
        float Scale;
    };
    // Match 0 looks at the width alone and 1 at the height alone: 540 / 1080 and 960 / 1920 both
    // give 0.5. In the last case the ratios are 2 and 0.5, whose logarithms cancel to a scale of
    // 1; a plain average would give 1.25.
    const Case cases[] = {
        {0.0f, {540, 960}, 0.5f},
        {1.0f, {1080, 960}, 0.5f},
        {0.0f, {1080, 960}, 1.0f},
        {0.5f, {2160, 960}, 1.0f},  // twice as wide, half as high: the blend is 2^0
    };
    for (const Case& c : cases) {
        scaler.SetMatchWidthOrHeight(c.Match);
        EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor(c.Screen, 96), c.Scale);
    }
    // A root canvas sizes itself to the screen over its scale factor.
    canvasRect->GetGameObject().AddComponent<CanvasScaler>().SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    canvasRect->GetGameObject().GetComponent<CanvasScaler>()->SetScaleFactor(2.0f);
    // The canvas takes over the factor during the frame, so the values below need this step.
    loop.Step();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    // The canvas size is in its own units: times the factor of 2 it must equal the world extent
    // between the bottom left corner (0) and the top right corner (2).
    EXPECT_EQ(canvasRect->Size() * 2.0f, Vector2(canvasRect->GetWorldCorners()[2].x - canvasRect->GetWorldCorners()[0].x,
                                                 canvasRect->GetWorldCorners()[2].y - canvasRect->GetWorldCorners()[0].y));
}

// A stretched rectangle's size comes from the whole chain above it: a change anywhere up the chain, a move
// under another parent and a copy placed elsewhere all reach the deepest level.
TEST_F(RectTransformTest, AStretchedRectFollowsEveryChangeAboveIt) {
    auto stretched = [](const std::string& name, RectTransform& parent, Vector2 inset) -> RectTransform& {
        RectTransform& rect = RectTransform::Create(name, parent);
        rect.SetAnchors({0, 0}, {1, 1});
        // The inset applies on both sides, so the size delta is minus twice the inset: {10, 10}
        // makes the rectangle 20 smaller than its parent on each axis.
        rect.SetSizeDelta(-inset * 2.0f);
        return rect;
    };
    RectTransform& top = RectTransform::Create("Top", canvasRect);
    top.SetSizeDelta({400, 300});
    RectTransform& middle = stretched("Middle", top, {10, 10});
    RectTransform& inner = stretched("Inner", middle, {5, 20});
    RectTransform& leaf = stretched("Leaf", inner, {1, 1});
    EXPECT_EQ(leaf.Size(), Vector2(400 - 20 - 10 - 2, 300 - 20 - 40 - 2));

    top.SetSizeDelta({600, 500});
    EXPECT_EQ(leaf.Size(), Vector2(600 - 32, 500 - 62));
    // Middle now spans the left half of top: 600 * 0.5 = 300, less the same total inset of 32. Its
    // height is untouched.
    middle.SetAnchors({0, 0}, {0.5f, 1});
    EXPECT_EQ(leaf.Size(), Vector2(300 - 32, 500 - 62));
    EXPECT_EQ(leaf.GetWorldCorners()[2].x - leaf.GetWorldCorners()[0].x, 300 - 32);

    RectTransform& other = RectTransform::Create("Other", canvasRect);
    other.SetSizeDelta({100, 200});
    // Without keeping the world position the size delta stays, so only the insets of inner and
    // leaf count: 100 - 10 - 2 by 200 - 40 - 2.
    inner.SetParent(other, false);
    EXPECT_EQ(leaf.Size(), Vector2(100 - 12, 200 - 42));

    GameObject& copy = Instantiate(inner.GetGameObject(), top);
    const auto* copiedLeaf = dynamic_cast<const RectTransform*>(copy.GetTransform().Find("Leaf"));
    ASSERT_NE(copiedLeaf, nullptr);
    EXPECT_EQ(copiedLeaf->Size(), Vector2(600 - 12, 500 - 42));
    // Only the copy hangs under top now. The original leaf keeps its size, which shows that the
    // two chains share nothing.
    top.SetSizeDelta({200, 200});
    EXPECT_EQ(copiedLeaf->Size(), Vector2(200 - 12, 200 - 42));
    EXPECT_EQ(leaf.Size(), Vector2(100 - 12, 200 - 42));
}

// The canvas keeps its scaler between frames: a scaler taken away, a new one, and a copy's own are seen.
TEST_F(RectTransformTest, ACanvasFollowsItsScalerAsItIsReplacedAndInACopy) {
    GameObject& object = canvasRect->GetGameObject();
    auto fixed = [](GameObject& on, float scale) {
        CanvasScaler& scaler = on.AddComponent<CanvasScaler>();
        scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
        scaler.SetScaleFactor(scale);
        return &scaler;
    };
    fixed(object, 2.0f);
    loop.Step();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    // Destroyed at once, so the scaler is already gone when the next frame runs.
    DestroyImmediate(*object.GetComponent<CanvasScaler>());
    loop.Step();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);  // without a scaler the last factor stays
    fixed(object, 3.0f);
    loop.Step();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 3.0f);
    EXPECT_EQ(canvasRect->Size(), Vector2(1920, 1080) / 3.0f);

    // The copy brings its own canvas and scaler. Changing that scaler must move the copy's factor
    // to 4 and leave the original at 3.
    GameObject& copy = Instantiate(object);
    copy.GetComponent<CanvasScaler>()->SetScaleFactor(4.0f);
    loop.Step();
    EXPECT_FLOAT_EQ(copy.GetComponent<Canvas>()->ScaleFactor(), 4.0f);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 3.0f);
}

}  // namespace

namespace {

TEST_F(RectTransformTest, ACameraCanvasStandsAtItsPlaneDistanceAndMapsPointsThroughTheCamera) {
    GameObject& cameraObject = GameObject::Create("Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(&camera);
    canvas->SetPlaneDistance(100);
    loop.Step();
    // The camera stands at z = -10 and the plane lies 100 in front of it, hence 90.
    EXPECT_NEAR(canvasRect->Position().z, 90.0f, 1e-3f);
    EXPECT_EQ(canvasRect->Size(), Vector2(1920, 1080));

    RectTransform& box = RectTransform::Create("Box", canvasRect);
    box.SetSizeDelta({200, 200});
    box.SetAnchoredPosition({300, 0});
    Vector2 local;
    // The screen centre is (960, 540) and the box sits 300 to its right, so its centre shows at
    // (1260, 540). The point asked for is 10 right of that and 20 below. The checks allow a small
    // tolerance because the projection rounds.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {960 + 310, 540 - 20}, &camera, local));
    EXPECT_NEAR(local.x, 10.0f, 1e-2f);
    EXPECT_NEAR(local.y, -20.0f, 1e-2f);
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(&camera, box.Position());
    EXPECT_NEAR(screen.x, 1260.0f, 1e-2f);
    EXPECT_NEAR(screen.y, 540.0f, 1e-2f);

    // Pointer routing goes through the same camera.
    box.GetGameObject().AddComponent<Image>();
    RecordPresses(box);
    // 20 above the box's centre, well within its half height of 100.
    TestInput::Tap({1260, 560});
    loop.Step();
    EXPECT_EQ(TakeLog(), (Strings{"Box:enter", "Box:down", "Box:up", "Box:click"}));
}

TEST_F(RectTransformTest, MeshModifiersReworkWhatAGraphicGenerates) {
    struct Skew : public Behaviour, public IMeshModifier {
        void ModifyMesh(VertexHelper& mesh) override {
            // The vertex is a local copy, so the shift takes effect only once SetUIVertex writes
            // it back.
            UIVertex vertex;
            mesh.PopulateUIVertex(vertex, 1);
            vertex.Position.x += 5.0f;
            mesh.SetUIVertex(vertex, 1);
        }
    };
    RectTransform& rect = RectTransform::Create("Quad", canvasRect);
    rect.SetSizeDelta({40, 20});
    Image& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(Color::Red());
    // Vertices run from the bottom left corner clockwise, so index 1 is the top left one and 2 the
    // top right one; the two triangles share the diagonal from 0 to 2.
    const VertexHelper& plain = image.Mesh();
    ASSERT_EQ(plain.CurrentVertCount(), 4);
    EXPECT_EQ(plain.Vertices()[1].Position, Vector3(-20, 10, 0));
    EXPECT_EQ(plain.Vertices()[1].Tint, Color::Red());
    EXPECT_EQ(plain.Indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    rect.GetGameObject().AddComponent<Skew>();
    // Marks the mesh as stale so that the next Mesh() call runs the newly added modifier.
    image.SetVerticesDirty();
    EXPECT_EQ(image.Mesh().Vertices()[1].Position, Vector3(-15, 10, 0));
    // A half fill keeps the left half of the quad.
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillAmount(0.5f);
    // The right edge moves from 20 to -20 + 40 * 0.5 = 0. The skew is still attached but shifts
    // only vertex 1, so vertex 2 shows the fill alone.
    EXPECT_EQ(image.Mesh().Vertices()[2].Position, Vector3(0, 10, 0));
}

}  // namespace

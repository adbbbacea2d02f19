/*
 * Checks the merge ring's slot arithmetic against hand-worked numbers, then prints a card canvas
 * through an offscreen display and reads back the pixels. The geometry tests call static functions
 * and share nothing. The exporter tests share a fixture that builds a camera, a world canvas and
 * the exporter; they place coloured squares, run the print task on a test loop and compare single
 * texels. The last test feeds made-up white and black passes straight to the compositing step, so
 * it needs no engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "collection/operations/MergeExporterController.h"
#include "collection/operations/MergeRingGeometry.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gfx/Display.h"
#include "platform/loop/TestLoop.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraCapture.h"
#include "platform/task/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestPaths.h"
#include "utils/Layers.h"

namespace {

using namespace VMR;
using Core::Scenes::Main::NewCollection::Merge::Logic::MergeRingGeometry;
using Core::Scenes::Main::NewCollection::Merge::UI::MergeExporterController;
using Platform::Vector2;

// Tolerance for lengths and angles that are computed directly. Coordinates compared with rounded
// table entries such as -398.37 get 0.05 instead.
constexpr float EPS = 0.01f;

// Slot 0 starts at the top and spreads clockwise, but higher indices follow counterclockwise. The
// middle of slot i therefore lies at 180/n - 360*i/n degrees clockwise from the top. For slot 1 of
// 3 that is 60 - 120 = -60, so the label is at 460*sin(-60) = -398.37, 460*cos(-60) = 230.
TEST(MergeRingGeometryTest, SlotsLieClockwiseOfTheTopWithTheirMaskLabelAndBox) {
    struct Case {
        int n, i;
        float rotation;
        // A zero label or size means the row states no expectation, and the loop skips that check.
        // Slot 6 of 7 is thus held only to its rotation, fill share and label radius. A real label
        // can't be mistaken for a blank one, as it lies 460 from the centre.
        Vector2 label, center, size;
    };
    const float c45 = 460.0f * std::cos(45.0f * 3.14159265f / 180.0f);
    // A box bounds the wedge, not just its corners. Slot 1 of 3 runs from the top counterclockwise
    // through 120 degrees, so it passes the leftmost point: x spans -460 to 0 and y spans -230 to
    // 460, giving centre (-230, 115) and size 460 x 690.
    const Case cases[] = {
        // A single slot's box is the whole ring.
        {1, 0, 0, {0, -460}, {0, 0}, {920, 920}},
        {2, 0, 0, {460, 0}, {230, 0}, {460, 920}},
        {2, 1, 180, {-460, 0}, {-230, 0}, {460, 920}},
        {3, 1, 120, {-398.37f, 230}, {-230, 115}, {460, 690}},
        {4, 0, 0, {c45, c45}, {230, 230}, {460, 460}},
        {4, 2, 180, {-c45, -c45}, {-230, -230}, {460, 460}},
        {7, 0, 0, {460 * std::sin(25.714f * 3.14159265f / 180.0f), 460 * std::cos(25.714f * 3.14159265f / 180.0f)}, {}, {}},
        {7, 6, 308.571f, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " slots, slot " + std::to_string(c.i));
        EXPECT_NEAR(MergeRingGeometry::MaskRotation(c.i, c.n), c.rotation, EPS);
        EXPECT_NEAR(MergeRingGeometry::MaskFillAmount(c.n), 1.0f / static_cast<float>(c.n), 1e-6);
        const Vector2 label = MergeRingGeometry::LabelPoint(c.i, c.n, 0.6f);
        EXPECT_NEAR(std::hypot(label.x, label.y), 460.0f, EPS);
        if (c.label.x != 0 || c.label.y != 0) {
            EXPECT_NEAR(label.x, c.label.x, 0.05f);
            EXPECT_NEAR(label.y, c.label.y, 0.05f);
        }
        if (c.size.x > 0) {
            const auto box = MergeRingGeometry::SlotBox(c.i, c.n);
            EXPECT_NEAR(box.Center.x, c.center.x, 0.05f);
            EXPECT_NEAR(box.Center.y, c.center.y, 0.05f);
            EXPECT_NEAR(box.Size.x, c.size.x, 0.05f);
            EXPECT_NEAR(box.Size.y, c.size.y, 0.05f);
        }
    }
    // The seven wedges' boxes each hold their own label point, and the wedges tile the ring.
    for (int i = 0; i < 7; ++i) {
        const auto box = MergeRingGeometry::SlotBox(i, 7);
        const Vector2 label = MergeRingGeometry::LabelPoint(i, 7, 0.6f);
        EXPECT_LE(std::abs(label.x - box.Center.x), box.Size.x / 2 + EPS) << i;
        EXPECT_LE(std::abs(label.y - box.Center.y), box.Size.y / 2 + EPS) << i;
        // Round trip: the point computed for a slot's label must be found again as that slot,
        // which ties the numbering of the two functions together.
        EXPECT_EQ(MergeRingGeometry::SlotAt(label, 7), i);
    }
}

TEST(MergeRingGeometryTest, LabelsMoveInToRadius368OnANarrowScreen) {
    // The last slot of each ring is used, n - 1, which for a single slot is slot 0.
    for (int n : {1, 2, 3, 4, 7}) {
        const Vector2 narrow = MergeRingGeometry::LabelPoint(n - 1, n, 0.45f);
        EXPECT_NEAR(std::hypot(narrow.x, narrow.y), 368.0f, EPS) << n;
        // 0.5 still counts as wide, so the switch to the smaller radius (368 is 0.8 of 460) lies
        // above 0.45 and no higher than 0.5.
        const Vector2 wide = MergeRingGeometry::LabelPoint(n - 1, n, 0.5f);
        EXPECT_NEAR(std::hypot(wide.x, wide.y), 460.0f, EPS) << n;
    }
}

// Fixes the ties: the centre has no direction and goes to slot 0, and the ray straight up belongs
// to slot 0, while one unit to its left is already the neighbouring slot 1. With no slots the
// answer is -1, which must not be used as an index.
TEST(MergeRingGeometryTest, ATapFindsTheSlotUnderIt) {
    struct Case {
        const char* name;
        Vector2 point;
        int n, slot;
    };
    const Case cases[] = {
        {"right half of two", {300, -50}, 2, 0},
        {"left half of two", {-300, 50}, 2, 1},
        {"the exact centre", {0, 0}, 4, 0},
        {"the top ray", {0, 350}, 4, 0},
        {"just left of the top", {-1, 350}, 4, 1},
        {"lower right of four", {200, -200}, 4, 3},
        {"lower left of four", {-200, -200}, 4, 2},
        {"an empty ring", {100, 100}, 0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(MergeRingGeometry::SlotAt(c.point, c.n), c.slot) << c.name;
}

// Because indices rise counterclockwise, going clockwise from slot 0 means counting down from n -
// 1 to 1. An empty ring gives an empty order.
TEST(MergeRingGeometryTest, TheAnimationTakesTheTopSlotThenGoesClockwiseAndFourSlotsShowAvatars) {
    struct Case {
        int n;
        std::vector<int> order;
        bool avatars;
    };
    const Case cases[] = {
        {0, {}, false}, {1, {0}, false}, {2, {0, 1}, false}, {3, {0, 2, 1}, false}, {4, {0, 3, 2, 1}, true}, {7, {0, 6, 5, 4, 3, 2, 1}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MergeRingGeometry::AnimationOrder(c.n), c.order) << c.n;
        EXPECT_EQ(MergeRingGeometry::UsesAvatar(c.n), c.avatars) << c.n;
    }
}

using Rgba = std::array<int, 4>;
// Texels are stored row by row, four bytes each. In a 1024-wide texture, (512, 446) starts at byte
// (446 * 1024 + 512) * 4 = 1828864. There is no bounds check, so x and y must lie inside the
// texture.
Rgba TexelOf(const Platform::Texture2D& texture, int x, int y) {
    const auto& p = texture.Pixels();
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(texture.Width()) + static_cast<size_t>(x)) * 4;
    return {p[i], p[i + 1], p[i + 2], p[i + 3]};
}

// The main camera sees a 1920 x 1080 frame, a pixel per unit; the card canvas lies on the "Card" layer.
class MergeExporterTest : public ::testing::Test {
protected:
    // The member initialisers have already run here, so the display is open before the screen size
    // is set.
    MergeExporterTest() {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1920, 1080);
        Platform::Application::SetReadOnlyDataPath(VMR::Tests::SourceDir() + "/data");
        Core::Utils::Layers::RegisterNames();
        Platform::GameObject& cameraObject = engine.CreateGameObject("Main Camera");
        cameraObject.SetTag(Platform::Camera::MainCameraTag);
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        main = &cameraObject.AddComponent<Platform::Camera>();
        main->Orthographic = true;
        // Orthographic size is half the view height: 2 * 540 units over 1080 rows gives one pixel
        // per unit.
        main->OrthographicSize = 540.0f;
        main->ClearFlags = Platform::CameraClearFlags::SolidColor;
        // Neither white nor black on purpose of the check: a backdrop showing equally in both
        // passes would come out opaque, while the corner texel is expected to be fully clear.
        main->BackgroundColor = Platform::Color(0.2f, 0.3f, 0.4f, 1.0f);
        Platform::RectTransform& rect = Platform::RectTransform::Create("CardCanvas");
        rect.GetGameObject().SetLayer(Platform::LayerMask::NameToLayer(Core::Utils::Layers::CARD));
        canvas = &rect.GetGameObject().AddComponent<Platform::Canvas>();
        canvas->SetRenderMode(Platform::RenderMode::WorldSpace);
        rect.SetSizeDelta({1920, 1080});
        // A world canvas stays where it is put: at the origin, in front of the camera.
        rect.SetPosition({0, 0, 0});
        exporter = &rect.GetGameObject().AddComponent<MergeExporterController>();
        exporter->SetCanvas(canvas);
    }
    ~MergeExporterTest() override {
        display.reset();
        Platform::Screen::Reset();
    }
    // Positions count from the canvas centre, so {300, 0} lands at frame column 1260. The returned
    // image lets a test recolour the square between prints.
    Platform::Image& Square(const std::string& name, Vector2 at, Vector2 size, Platform::Color color) {
        Platform::RectTransform& rect = Platform::RectTransform::Create(name, canvas->GetTransform());
        rect.GetGameObject().SetLayer(canvas->GetGameObject().Layer());
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta(size);
        auto& image = rect.GetGameObject().AddComponent<Platform::Image>();
        image.SetColor(color);
        return image;
    }
    // Drives the loop until the print task completes or the limit is reached. A timeout is
    // recorded as a failure without stopping the test, and a task that did not succeed yields
    // nullptr.
    std::shared_ptr<Platform::ReadableTexture2D> Print() {
        auto task = exporter->PrintAsync();
        EXPECT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 100));
        return task.IsSucceeded() ? task.Result() : nullptr;
    }

    // Declaration order matters: the engine is built on the loop and the display on the engine,
    // and destruction runs the other way round.
    Platform::TestLoop loop;
    Platform::Engine engine{loop.Loop()};
    std::unique_ptr<Platform::Display> display = Platform::Display::Open(engine);
    Platform::Camera* main = nullptr;
    Platform::Canvas* canvas = nullptr;
    MergeExporterController* exporter = nullptr;
};

TEST_F(MergeExporterTest, TheCardOverWhiteAndBlackGivesItsAlphaShiftedBy94Rows) {
    // The texel values below need real drawing; without a display the result would be wholly
    // transparent.
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    // An opaque red card in the middle, a half-transparent green patch beside it.
    Square("Card", {0, 0}, {200, 200}, Platform::Color(1, 0, 0, 1));
    Square("Half", {300, 0}, {100, 100}, Platform::Color(0, 1, 0, 0.5f));
    const auto alpha = Print();
    ASSERT_NE(alpha, nullptr);
    ASSERT_EQ(alpha->Width(), 1024);
    ASSERT_EQ(canvas->WorldCamera(), main) << "the canvas goes back to the main camera";
    // The frame's middle (960, 540) is at x 512 of the square and, 94 rows down, row 446.
    EXPECT_EQ(TexelOf(*alpha, 512, 446), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(TexelOf(*exporter->White(), 512, 540), (Rgba{255, 0, 0, 255}));
    // Column 960 maps to 512, so the patch's centre at 1260 maps to 812. Half green leaves red
    // near 128 over white and 0 over black, hence alpha near 255 - 128 = 127. Green stays at the
    // black pass's 128.
    const Rgba half = TexelOf(*alpha, 812, 446);
    EXPECT_EQ(half[0], 0);
    EXPECT_NEAR(half[1], 128, 2);
    EXPECT_NEAR(half[3], 127, 2);
    EXPECT_EQ(TexelOf(*alpha, 0, 0), (Rgba{0, 0, 0, 0}));
    // Rows from 930 read past the white texture: transparent even where the card would be.
    EXPECT_EQ(TexelOf(*alpha, 512, 930), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(TexelOf(*alpha, 512, 1023), (Rgba{0, 0, 0, 0}));
}

TEST_F(MergeExporterTest, ASecondPrintReusesTheTexturesAndOverwritesThem) {
    auto& card = Square("Card", {0, 0}, {200, 200}, Platform::Color(1, 0, 0, 1));
    const auto first = Print();
    ASSERT_NE(first, nullptr);
    const auto white = exporter->White();
    card.SetColor(Platform::Color(0, 0, 1, 1));
    const auto second = Print();
    // Compares pointers, not pixels: a caller still holding the first result sees it change with
    // the next print.
    EXPECT_EQ(second, first);
    EXPECT_EQ(exporter->White(), white);
    EXPECT_EQ(TexelOf(*second, 512, 446), (Rgba{0, 0, 255, 255}));
}

TEST_F(MergeExporterTest, WithoutADrawingBackEndTheSnapshotIsTransparent) {
    Square("Card", {0, 0}, {200, 200}, Platform::Color(1, 0, 0, 1));
    display.reset();
    const auto alpha = Print();
    ASSERT_NE(alpha, nullptr);
    // Each pass reads its clear colour: white over white and black over black leave nothing opaque.
    const auto& pixels = alpha->Pixels();
    // The size is checked first because all_of is also true for an empty buffer.
    ASSERT_EQ(pixels.size(), static_cast<size_t>(1024 * 1024 * 4));
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint8_t v) { return v == 0; }));
    EXPECT_EQ(TexelOf(*exporter->White(), 512, 540), (Rgba{255, 255, 255, 255}));
}

// Alpha is 255 minus the drop from the white pass to the black one. In the half-covered case red
// and blue drop by 128, giving 127; green drops by only 64 and would give 191, so it must not
// decide the alpha.
TEST(MergeExporterComposeTest, TheAlphaRuleOnHandMadePixels) {
    struct Case {
        const char* name;
        Rgba white, black, out;
    };
    const Case cases[] = {
        {"clear over both", {255, 255, 255, 255}, {0, 0, 0, 255}, {0, 0, 0, 0}},
        {"opaque keeps the black pass's colour", {10, 20, 30, 255}, {10, 20, 30, 255}, {10, 20, 30, 255}},
        {"half covered, colour not divided", {128, 128, 128, 255}, {0, 64, 0, 255}, {0, 64, 0, 127}},
    };
    for (const Case& c : cases) {
        auto white = Platform::ReadableTexture2D::Create("W", 2, 4, Platform::TextureFormat::RGB24);
        auto black = Platform::ReadableTexture2D::Create("B", 2, 4, Platform::TextureFormat::RGB24);
        auto out = Platform::ReadableTexture2D::Create("A", 2, 4, Platform::TextureFormat::ARGB32);
        // Four bytes per texel are supplied even for the RGB24 textures.
        std::vector<uint8_t> w(2 * 4 * 4), b(2 * 4 * 4);
        for (size_t p = 0; p < 8; ++p)
            for (size_t k = 0; k < 4; ++k) {
                w[p * 4 + k] = static_cast<uint8_t>(c.white[k]);
                b[p * 4 + k] = static_cast<uint8_t>(c.black[k]);
            }
        white->SetPixels(w);
        black->SetPixels(b);
        // With a shift of 1, output row 3 would need source row 4 of a four-row texture, so it
        // must be clear. All source rows are alike, so row 0 shows the colour rule alone.
        MergeExporterController::Compose(*white, *black, *out, 1);
        EXPECT_EQ(TexelOf(*out, 1, 0), c.out) << c.name;
        EXPECT_EQ(TexelOf(*out, 1, 3), (Rgba{0, 0, 0, 0})) << c.name << ": the rows past the shift";
    }
}

}  // namespace

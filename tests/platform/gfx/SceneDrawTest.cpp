#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/FreedMemory.h"
#include "platform/core/PlatformLog.h"
#include "platform/engine/Engine.h"
#include "platform/gfx/Display.h"
#include "platform/gfx/ShaderLibrary.h"
#include "platform/loop/TestLoop.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameFile.h"
#include "platform/gfx/TestPixels.h"
#include "support/TestPaths.h"

namespace VMR::Platform {
namespace {

using Pixel = RgbaImage::Pixel;
using namespace TestPixels;

// A quad of the given size in its object's XY plane, facing -Z (towards a camera looking along +Z).
std::shared_ptr<Mesh> Quad(float width = 2.0f, float height = 2.0f) {
    auto mesh = Mesh::Create("Quad");
    const float x = width * 0.5f;
    const float y = height * 0.5f;
    mesh->Vertices = {{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}};
    mesh->UV = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->Normals.assign(4, Vector3::Back());
    mesh->Triangles = {0, 1, 2, 0, 2, 3};
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Material> Colored(const std::string& shader, Color color, int queue = Material::GeometryQueue) {
    auto material = Material::Create(shader);
    material->SetColor("_Color", color);
    material->SetRenderQueue(queue);
    return material;
}

// A 200 x 100 screen drawn off-screen; the main camera sits at z = -10 looking along +Z, orthographic with
// 10 pixels per unit unless a test changes it.
class SceneDrawTest : public testing::Test {
protected:
    SceneDrawTest() {
        Screen::Reset();
        Screen::SetSize(200, 100);
        Application::SetReadOnlyDataPath(::VMR::Tests::SourceDir() + "/data");
        display = Display::Open(engine);
        camera = &MakeCamera("Main Camera", 0.0f);
        camera->GetGameObject().SetTag(Camera::MainCameraTag);
        camera->BackgroundColor = Color::Black();
        camera->ClearFlags = CameraClearFlags::SolidColor;
    }
    ~SceneDrawTest() override {
        display.reset();
        RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1.0f));
        Screen::Reset();
    }
    void SetUp() override { ASSERT_EQ(display->GetMode(), Display::Mode::Offscreen); }

    Camera& MakeCamera(const std::string& name, float depth) {
        GameObject& object = engine.CreateGameObject(name);
        object.GetTransform().SetPosition({0, 0, -10});
        Camera& made = object.AddComponent<Camera>();
        made.Orthographic = true;
        made.OrthographicSize = 5.0f;
        made.Depth = depth;
        return made;
    }
    // A camera drawing a red card on its own layer into the target, over green, shown by an 80 x 80 raw
    // image in the middle of the screen; the screen's camera stops seeing that layer.
    struct CameraView {
        Camera& View;
        RectTransform& Raw;
    };
    static constexpr int OFFSCREEN_LAYER = 9;
    CameraView ShowCameraView(const std::string& name, const std::shared_ptr<RenderTexture>& target) {
        camera->CullingMask = ~(1 << OFFSCREEN_LAYER);
        Camera& view = MakeCamera(name + " Camera", 5.0f);
        view.TargetTexture = target;
        view.ClearFlags = CameraClearFlags::SolidColor;
        view.BackgroundColor = Color::Green();
        view.CullingMask = 1 << OFFSCREEN_LAYER;
        Object("Card", Quad(5, 5), {Colored("Unlit/Color", Color::Red())}, {}, OFFSCREEN_LAYER);
        RectTransform& canvasRect = RectTransform::Create("Canvas");
        canvasRect.GetGameObject().AddComponent<Canvas>();
        RectTransform& rawRect = RectTransform::Create("Raw", &canvasRect);
        rawRect.SetSizeDelta({80, 80});
        rawRect.GetGameObject().AddComponent<RawImage>().SetTexture(target);
        return {view, rawRect};
    }
    MeshRenderer& Object(const std::string& name, std::shared_ptr<Mesh> mesh, std::vector<std::shared_ptr<Material>> materials,
                         Vector3 position = {}, int layer = 0) {
        GameObject& object = engine.CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        object.AddComponent<MeshFilter>().SharedMesh = std::move(mesh);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterials(std::move(materials));
        return renderer;
    }

    RgbaImage Frame() {
        loop.Step();
        frame = display->ReadFrame();
        return frame;
    }
    // y counts from the bottom, as screen points do.
    Pixel At(int x, int y) {
        if (frame.IsEmpty()) Frame();
        return frame.GetPixel(x, frame.Height() - 1 - y);
    }
    int Count(int x0, int y0, int x1, int y1, Pixel pixel) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) count += At(x, y) == pixel ? 1 : 0;
        }
        return count;
    }
    static bool Near(Pixel a, Pixel b, int tolerance = 3) {
        return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance && std::abs(a.B - b.B) <= tolerance;
    }
    void Save(const char* name) {
        // For looking at a frame while working on the renderer.
        if (const char* folder = std::getenv("VMR_TEST_FRAMES")) Tests::WritePng(frame, std::string(folder) + "/" + name + ".png");
    }

    TestLoop loop;
    Engine engine{loop.Loop()};
    std::unique_ptr<Display> display;
    Camera* camera = nullptr;
    RgbaImage frame;
};

TEST_F(SceneDrawTest, UnlitQuadFillsItsProjectedRectInBothProjections) {
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        frame = {};
        camera->Orthographic = orthographic;
        MeshRenderer& quad = Object("Quad", Quad(), {Colored("Unlit/Color", Color::Red())}, {3, 1, 0});
        Frame();
        Save(orthographic ? "quad-orthographic" : "quad-perspective");
        // Where the camera's own projection puts the corners.
        const Vector3 low = camera->WorldToScreenPoint({2, 0, 0});
        const Vector3 high = camera->WorldToScreenPoint({4, 2, 0});
        const int x0 = static_cast<int>(std::lround(low.x));
        const int y0 = static_cast<int>(std::lround(low.y));
        const int x1 = static_cast<int>(std::lround(high.x));
        const int y1 = static_cast<int>(std::lround(high.y));
        ASSERT_GT(x1 - x0, 10);
        EXPECT_EQ(Count(x0, y0, x1, y1, Red), (x1 - x0) * (y1 - y0));
        EXPECT_EQ(Count(0, 0, 200, 100, Red), (x1 - x0) * (y1 - y0));
        engine.DestroyImmediate(quad.GetGameObject());
    }
}

// A program that no frame drew with for its idle bound is let go, while one drawn all along stays; the
// object shown again draws as it did, from a program compiled anew.
TEST_F(SceneDrawTest, AProgramIdlePastItsBoundGoesAndComesBackWhenItsObjectShowsAgain) {
    MeshRenderer& kept = Object("Kept", Quad(), {Colored("Unlit/Color", Color::Red())}, {-5, 0, 0});
    auto fading = Colored("Unlit/Color", Color::Green());
    fading->EnableKeyword("TRANSPARENCY");
    MeshRenderer& shown = Object("Shown", Quad(), {fading}, {5, 0, 0});
    Frame();
    const Pixel before = At(150, 50);
    ASSERT_EQ(At(50, 50), Red);
    ASSERT_NE(before, Black);
    ASSERT_EQ(display->ShaderPrograms(), 2u);

    shown.GetGameObject().SetActive(false);
    // A quarter of a second a frame: the kept object's program is drawn with on each of them.
    loop.StepSeconds(ShaderLibrary::IDLE_SECONDS * 0.5, 0.25);
    EXPECT_EQ(display->ShaderPrograms(), 2u);
    loop.StepSeconds(ShaderLibrary::IDLE_SECONDS * 0.5 + 1.0, 0.25);
    EXPECT_EQ(display->ShaderPrograms(), 1u);

    shown.GetGameObject().SetActive(true);
    frame = {};
    EXPECT_EQ(At(150, 50), before);
    EXPECT_EQ(At(50, 50), Red);
    EXPECT_EQ(display->ShaderPrograms(), 2u);

    // Nothing 3D left on screen, so frames may stop being drawn: the programs still go between them.
    kept.GetGameObject().SetActive(false);
    shown.GetGameObject().SetActive(false);
    Frame();
    loop.StepSeconds(ShaderLibrary::IDLE_SECONDS + 1.0, 0.25);
    EXPECT_EQ(display->ShaderPrograms(), 0u);
    kept.GetGameObject().SetActive(true);
    frame = {};
    EXPECT_EQ(At(50, 50), Red);
}

TEST_F(SceneDrawTest, BackFacesAreCulledUnlessTheMaterialSaysOtherwise) {
    struct Case {
        const char* Name;
        float Yaw;
        int Cull;  // -1: not set
        bool Seen;
    };
    const Case cases[] = {
        {"front, default", 0, -1, true},  {"back, default", 180, -1, false}, {"back, cull off", 180, 0, true},
        {"front, cull front", 0, 1, false}, {"back, cull front", 180, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        frame = {};
        auto material = Colored("Unlit/Color", Color::Red());
        if (c.Cull >= 0) material->SetInt("_Cull", c.Cull);
        MeshRenderer& quad = Object("Quad", Quad(), {material});
        quad.GetTransform().SetEulerAngles({0, c.Yaw, 0});
        EXPECT_EQ(At(100, 50) == Red, c.Seen);
        engine.DestroyImmediate(quad.GetGameObject());
    }
}

TEST_F(SceneDrawTest, NearerOpaqueObjectHidesFartherWhateverTheOrder) {
    Object("Near", Quad(), {Colored("Unlit/Color", Color::Green())}, {0, 0, -1});
    Object("Far", Quad(4, 4), {Colored("Unlit/Color", Color::Red())}, {0, 0, 1});
    EXPECT_EQ(At(100, 50), Green);
    EXPECT_EQ(At(100 + 15, 50), Red);
}

TEST_F(SceneDrawTest, CamerasDrawByDepthAndShowOnlyTheirLayers) {
    constexpr int Board = 8;
    camera->CullingMask = ~(1 << Board);
    Object("Scene", Quad(4, 4), {Colored("Unlit/Color", Color::Red())});
    Object("Board", Quad(), {Colored("Unlit/Color", Color::Blue())}, {}, Board);
    // The main camera alone: its mask hides the board's layer.
    EXPECT_EQ(At(100, 50), Red);

    Camera& over = MakeCamera("Over", 1.0f);
    over.ClearFlags = CameraClearFlags::Depth;
    over.CullingMask = 1 << Board;
    Frame();
    EXPECT_EQ(At(100, 50), Blue);
    EXPECT_EQ(At(100 + 15, 50), Red);

    // Lower depth: drawn first, then hidden under the main camera's clear.
    over.Depth = -1.0f;
    Frame();
    EXPECT_EQ(At(100, 50), Red);
}

TEST_F(SceneDrawTest, ViewportRectLimitsTheCameraToItsPartOfTheScreen) {
    camera->ViewportRect = Rect(0.0f, 0.0f, 0.5f, 1.0f);
    camera->BackgroundColor = Color::Green();
    Object("Quad", Quad(2, 2), {Colored("Unlit/Color", Color::Red())});
    Frame();
    Save("viewport");
    // The left half is the camera's screen: green, the quad at its centre, nothing on the right.
    EXPECT_EQ(At(50, 50), Red);
    EXPECT_EQ(At(10, 50), Green);
    EXPECT_EQ(At(150, 50), Black);
    // The same projection height on half the width: 10 pixels per unit.
    EXPECT_EQ(Count(0, 0, 100, 100, Red), 400);
}

TEST_F(SceneDrawTest, RenderTextureDrawnByOneCameraShowsOnARawImage) {
    auto target = RenderTexture::Create("Portrait", 64, 64);
    RectTransform& rawRect = ShowCameraView("Portrait", target).Raw;
    Frame();
    Save("render-texture");
    // The texture's 10 units across 80 pixels: the card's 5 units are the middle 40.
    EXPECT_EQ(At(100, 50), Red);
    EXPECT_EQ(At(100 - 30, 50), Green);
    EXPECT_EQ(At(100 + 30, 50 + 30), Green);
    EXPECT_EQ(At(100 - 45, 50), Black);
    EXPECT_NEAR(Count(60, 10, 140, 90, Red), 40 * 40, 2 * 40 * 2);
    // The screen's camera does not see the texture's layer.
    camera->CullingMask = ~0;
    rawRect.GetGameObject().SetActive(false);
    Frame();
    EXPECT_EQ(At(100, 50), Red);
}

// A camera view that goes with its screen lets its target go at the next frame, which hands the memory
// back and still draws the whole screen: cleared where the view showed, the rest as before.
TEST_F(SceneDrawTest, ACameraViewGoneWithItsScreenIsHandedBackAndTheNextFrameDrawsWhole) {
    // The frame's own clear is all that clears the screen.
    camera->ClearFlags = CameraClearFlags::Depth;
    // Large enough for its going to be worth handing the memory back.
    auto target = RenderTexture::Create("View", 1024, 1024);
    auto [view, rawRect] = ShowCameraView("View", target);
    Object("Backdrop", Quad(4, 4), {Colored("Unlit/Color", Color::Blue())}, {-7, 0, 0});
    Frame();
    ASSERT_EQ(At(100, 50), Red);
    ASSERT_EQ(At(30, 50), Blue);

    const size_t returns = FreedMemory::Returns();
    engine.Destroy(view.GetGameObject());
    engine.Destroy(rawRect.GetGameObject());
    target.reset();
    Frame();
    EXPECT_GT(FreedMemory::Returns(), returns);
    EXPECT_EQ(At(100, 50), Black);
    EXPECT_EQ(At(100 - 30, 50 + 30), Black);
    EXPECT_EQ(At(30, 50), Blue);
}

// A widget with a canvas of its own inside an overlay band, put on a camera's plane: it stays where the
// band places it, is hidden where the camera's objects stand nearer than its plane and hides them where
// they stand farther; the overlay still draws over it, and on a camera that does not draw it stays in
// the overlay.
TEST_F(SceneDrawTest, NestedCanvasOnACameraPlaneSortsByDepthWithTheCamerasObjects) {
    constexpr Pixel White{255, 255, 255, 255};
    Object("Sword", Quad(), {Colored("Unlit/Color", Color::Red())});
    Camera& idle = MakeCamera("Idle", 3.0f);
    idle.SetEnabled(false);
    RectTransform& band = RectTransform::Create("Band");
    band.GetGameObject().AddComponent<Canvas>();
    RectTransform& widgetRect = RectTransform::Create("Widget", &band);
    widgetRect.SetSizeDelta({40, 40});
    widgetRect.GetGameObject().AddComponent<Image>().SetColor(Color::White());
    Canvas& widget = widgetRect.GetGameObject().AddComponent<Canvas>();
    RectTransform& over = RectTransform::Create("Over", &band);
    over.SetSizeDelta({10, 40});
    over.SetAnchoredPosition({-15, 0});
    over.GetGameObject().AddComponent<Image>().SetColor(Color::Green());
    struct Case {
        const char* Name;
        RenderMode Mode;
        Camera* Eye;
        float Distance;
        Pixel Centre;
    };
    const Case cases[] = {
        {"overlay", RenderMode::ScreenSpaceOverlay, nullptr, 100.0f, White},
        {"plane before the object", RenderMode::ScreenSpaceCamera, camera, 5.0f, White},
        {"plane behind the object", RenderMode::ScreenSpaceCamera, camera, 15.0f, Red},
        {"plane past the far end", RenderMode::ScreenSpaceCamera, camera, 5000.0f, Red},
        {"camera that does not draw", RenderMode::ScreenSpaceCamera, &idle, 15.0f, White},
    };
    for (bool orthographic : {true, false}) {
        camera->Orthographic = orthographic;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (orthographic ? ", orthographic" : ", perspective"));
            widget.SetRenderMode(c.Mode);
            widget.SetWorldCamera(c.Eye);
            widget.SetPlaneDistance(c.Distance);
            Frame();
            Save("nested-canvas-plane");
            EXPECT_EQ(At(100, 50), c.Centre);
            EXPECT_EQ(At(115, 50), White);
            EXPECT_EQ(At(85, 50), Green);
            EXPECT_EQ(At(100, 75), Black);
        }
    }
}

TEST_F(SceneDrawTest, TransparentObjectsBlendBackToFrontAfterOpaqueOnes) {
    // In the hierarchy the nearer one comes first, and the opaque one last.
    Object("Near", Quad(), {Colored("Unlit/Transparent", Color(1, 0, 0, 0.5f), Material::TransparentQueue)}, {0, 0, -1});
    Object("Far", Quad(), {Colored("Unlit/Transparent", Color(0, 0, 1, 0.5f), Material::TransparentQueue)}, {0, 0, 1});
    Object("Wall", Quad(1, 1), {Colored("Unlit/Color", Color::Green())}, {1, 1, 2});
    Frame();
    Save("transparent");
    // Blue over black, then red over that.
    EXPECT_TRUE(Near(At(95, 45), Pixel{128, 0, 64, 255}, 4)) << int(At(95, 45).R) << "," << int(At(95, 45).B);
    // The wall behind both shows through them, and they do not hide it by depth.
    EXPECT_TRUE(Near(At(105, 55), Pixel{128, 64, 64, 255}, 4)) << int(At(105, 55).R) << "," << int(At(105, 55).G);
}

TEST_F(SceneDrawTest, DissolveAmountRemovesThePixelsTheNoiseGives) {
    // Noise rising from 0 on the left to 1 on the right.
    auto noise = Texture2D::Create("Noise", 16, 1);
    std::vector<uint8_t> rgba;
    for (int x = 0; x < 16; ++x) {
        const auto value = static_cast<uint8_t>(std::lround((x + 0.5) / 16.0 * 255.0));
        rgba.insert(rgba.end(), {value, value, value, 255});
    }
    noise->SetPixels(std::move(rgba));
    auto material = Colored("Card/Dissolve", Color::Red());
    material->SetTexture("_NoiseTex", noise);
    MeshRenderer& card = Object("Card", Quad(4, 6), {material});
    const int whole = 40 * 60;
    struct Case {
        float Amount;
        int Expected;
        int Tolerance;
    };
    for (const Case& c : {Case{0.0f, whole, 0}, Case{1.0f, 0, 0}, Case{0.5f, whole / 2, whole / 10}}) {
        SCOPED_TRACE(c.Amount);
        material->SetFloat("_Dissolve", c.Amount);
        Frame();
        EXPECT_NEAR(Count(0, 0, 200, 100, Red), c.Expected, c.Tolerance);
    }
    Save("dissolve-half");
    // The left half goes first.
    EXPECT_EQ(At(100 - 10, 50), Black);
    EXPECT_EQ(At(100 + 10, 50), Red);
    // A renderer's own override wins over the shared material.
    MaterialPropertyBlock block;
    block.SetFloat("_Dissolve", 1.0f);
    card.SetPropertyBlock(block);
    Frame();
    EXPECT_EQ(Count(0, 0, 200, 100, Red), 0);
}

// The drone's beam fades by "_Transparency"; its hider closes in from its rim and fades by "_Visibility".
// Both red 4 x 6 quads over black; unset, each is whole.
TEST_F(SceneDrawTest, TransparencyAndVisibilityFadeAndShrinkWhatIsDrawn) {
    struct Case {
        const char* Shader;
        const char* Property;
        std::optional<float> Value;
        int Centre;  // red at the centre
        bool Corner;  // a pixel near the quad's corner drawn
    };
    const Case cases[] = {
        {"Duel/DroneBeam", "_Transparency", std::nullopt, 255, true},
        {"Duel/DroneBeam", "_Transparency", 1.0f, 255, true},
        {"Duel/DroneBeam", "_Transparency", 0.5f, 128, true},
        {"Duel/DroneBeam", "_Transparency", 0.0f, 0, false},
        {"Duel/DroneHidder", "_Visibility", std::nullopt, 255, true},
        {"Duel/DroneHidder", "_Visibility", 0.5f, 128, false},
        {"Duel/DroneHidder", "_Visibility", 0.0f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Shader << " " << (c.Value ? *c.Value : -1.0f));
        auto material = Colored(c.Shader, Color::Red(), Material::TransparentQueue);
        if (c.Value) material->SetFloat(c.Property, *c.Value);
        MeshRenderer& quad = Object("Quad", Quad(4, 6), {material});
        Frame();
        EXPECT_NEAR(At(100, 50).R, c.Centre, 3);
        EXPECT_EQ(At(100 - 18, 50 - 28) != Black, c.Corner);
        engine.DestroyImmediate(quad.GetGameObject());
    }
}

TEST_F(SceneDrawTest, LitMaterialTakesTheDirectionalLightAndTheAmbient) {
    RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1.0f));
    Object("Card", Quad(), {Colored("Standard", Color::White())});
    GameObject& sun = engine.CreateGameObject("Sun");
    Light& light = sun.AddComponent<Light>();
    struct Case {
        const char* Name;
        Vector3 Euler;
        int Expected;
    };
    // Shining along +Z onto the quad's face, then from behind it.
    for (const Case& c : {Case{"front", {0, 0, 0}, 255}, Case{"behind", {0, 180, 0}, 51}, Case{"grazing", {0, 60, 0}, 179}}) {
        SCOPED_TRACE(c.Name);
        sun.GetTransform().SetEulerAngles(c.Euler);
        Frame();
        EXPECT_NEAR(At(100, 50).G, c.Expected, 3);
    }
    light.SetEnabled(false);
    Frame();
    EXPECT_NEAR(At(100, 50).G, 51, 3);
}

// A point light in front of the face adds its colour, scaled by its intensity, fading to nothing at
// its range; the directional light and the ambient still count.
TEST_F(SceneDrawTest, LitMaterialAddsThePointLightsInTheirColoursWithinTheirRange) {
    RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1.0f));
    Object("Card", Quad(), {Colored("Standard", Color::White())});
    GameObject& lamp = engine.CreateGameObject("Lamp");
    Light& light = lamp.AddComponent<Light>();
    light.Type = LightType::Point;
    light.LightColor = Color::Red();
    light.Range = 100.0f;
    lamp.GetTransform().SetPosition({0, 0, -1});
    struct Case {
        const char* Name;
        float Intensity;
        float Range;
        int ExpectedRed;
    };
    for (const Case& c : {Case{"bright", 1.0f, 100.0f, 255}, Case{"dimmed", 0.0f, 100.0f, 51}, Case{"out of range", 1.0f, 0.5f, 51}}) {
        SCOPED_TRACE(c.Name);
        light.Intensity = c.Intensity;
        light.Range = c.Range;
        Frame();
        EXPECT_NEAR(At(100, 50).R, c.ExpectedRed, 4);
        EXPECT_NEAR(At(100, 50).G, 51, 3) << "a red light adds no green";
    }
}

TEST_F(SceneDrawTest, EachMaterialDrawsItsSubMeshAndExtraMaterialsLayerOnTheLast) {
    auto mesh = Mesh::Create("Split");
    mesh->Vertices = {{-2, -1, 0}, {-2, 1, 0}, {0, 1, 0}, {0, -1, 0}, {0, -1, 0}, {0, 1, 0}, {2, 1, 0}, {2, -1, 0}};
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    mesh->SetTriangles({4, 5, 6, 4, 6, 7}, 1);
    auto overlay = Colored("Unlit/Transparent", Color(0, 0, 1, 0.5f), Material::TransparentQueue);
    Object("Split", mesh, {Colored("Unlit/Color", Color::Red()), Colored("Unlit/Color", Color::Green()), overlay});
    EXPECT_EQ(At(90, 50), Red);
    EXPECT_TRUE(Near(At(110, 50), Pixel{0, 128, 128, 255}, 4));
}

TEST_F(SceneDrawTest, ChangedMeshIsUploadedAgainAndABrokenOneIsSkippedWithOneLine) {
    std::vector<std::string> errors;
    PlatformLog::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    auto mesh = Quad();
    Object("Quad", mesh, {Colored("Unlit/Color", Color::Red())});
    EXPECT_EQ(At(100, 50), Red);
    for (Vector3& vertex : mesh->Vertices) vertex.x += 5.0f;
    Frame();
    EXPECT_EQ(At(100, 50), Black);
    EXPECT_EQ(At(150, 50), Red);
    mesh->Triangles.push_back(7);
    Frame();
    Frame();
    EXPECT_EQ(Count(0, 0, 200, 100, Red), 0);
    PlatformLog::SetSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Quad"), std::string::npos);
}

TEST_F(SceneDrawTest, UnknownShaderDrawsUnlitAndIsLoggedOnce) {
    std::vector<std::string> warnings;
    PlatformLog::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning && line.find("ShaderLibrary") != std::string_view::npos) warnings.emplace_back(line);
    });
    auto material = Colored("Nobody/Knows", Color::Red());
    material->SetFloat("_NotAProperty", 3.0f);
    Object("A", Quad(), {material}, {-3, 0, 0});
    Object("B", Quad(), {material}, {3, 0, 0});
    Frame();
    Frame();
    PlatformLog::SetSink({});
    EXPECT_EQ(At(70, 50), Red);
    EXPECT_EQ(At(130, 50), Red);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Nobody/Knows"), std::string::npos);
}

TEST_F(SceneDrawTest, SpriteRendererDrawsItsSpriteTintedAndFlipped) {
    // Left column red, right column green.
    auto texture = Texture2D::Create("Two", 2, 1);
    texture->SetPixels({255, 0, 0, 255, 0, 255, 0, 255});
    GameObject& object = engine.CreateGameObject("Sprite");
    SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetSprite(Sprite::Create("Two", texture));
    sprite.SetSize({4, 2});
    Frame();
    Save("sprite");
    EXPECT_TRUE(Near(At(100 - 15, 50), Red, 8));
    EXPECT_TRUE(Near(At(100 + 15, 50), Green, 8));
    EXPECT_EQ(At(100 + 25, 50), Black);
    sprite.FlipX = true;
    sprite.Tint = Color(1, 1, 1, 0.5f);
    Frame();
    EXPECT_TRUE(Near(At(100 - 15, 50), Pixel{0, 128, 0, 255}, 8));
}


TEST_F(SceneDrawTest, ChangedPixelsShowOnTheNextFrameOnMaterialsAndRawImages) {
    // As a video player hands over its frames: new pixels into the same texture.
    auto texture = Texture2D::Create("Frame", 4, 4);
    auto fill = [&](Pixel pixel) {
        std::vector<uint8_t> rgba;
        for (int i = 0; i < 16; ++i) rgba.insert(rgba.end(), {pixel.R, pixel.G, pixel.B, pixel.A});
        texture->SetPixels(std::move(rgba));
    };
    fill(Red);
    auto material = Material::Create("Unlit/Texture");
    material->SetTexture("_MainTex", texture);
    Object("Screen", Quad(), {material}, {-5, 0, 0});
    RectTransform& canvasRect = RectTransform::Create("Canvas");
    canvasRect.GetGameObject().AddComponent<Canvas>();
    RectTransform& rawRect = RectTransform::Create("Raw", &canvasRect);
    rawRect.SetSizeDelta({20, 20});
    rawRect.SetAnchoredPosition({50, 0});
    rawRect.GetGameObject().AddComponent<RawImage>().SetTexture(texture);
    for (Pixel pixel : {Red, Green, Blue}) {
        fill(pixel);
        Frame();
        EXPECT_EQ(At(50, 50), pixel);
        EXPECT_EQ(At(150, 50), pixel);
    }
    // Changed twice while nothing drew: the last pixels show.
    rawRect.GetGameObject().SetActive(false);
    fill(Red);
    Frame();
    fill(Green);
    fill(Blue);
    rawRect.GetGameObject().SetActive(true);
    Frame();
    EXPECT_EQ(At(150, 50), Blue);
}

// A burst of still particles spread over a disc in front of the camera.
ParticleSystem& Burst(Engine& engine, int count, float lifetime) {
    GameObject& object = engine.CreateGameObject("Sparks");
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    system.Main.Loop = false;
    system.Main.Duration = 5.0f;
    system.Main.StartLifetime = lifetime;
    system.Main.StartSpeed = 0.0f;
    system.Main.StartSize = 0.4f;
    system.Main.StartColor = Color::Green();
    system.Shape.Radius = 3.0f;
    system.Emission.RateOverTime = 0.0f;
    system.Emission.Bursts = {{0.0f, count}};
    system.Play();
    return system;
}

int Lit(const RgbaImage& image) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) count += image.GetPixel(x, y) == Black ? 0 : 1;
    }
    return count;
}

TEST_F(SceneDrawTest, BurstOfParticlesShowsAfterOneFrameAndNoneAfterTheirLifetime) {
    ParticleSystem& system = Burst(engine, 50, 1.0f);
    Frame();
    Save("particles");
    EXPECT_EQ(system.ParticleCount(), 50);
    // Fifty squares of 4 x 4 pixels, some overlapping.
    EXPECT_GT(Lit(frame), 16 * 20);
    EXPECT_EQ(At(100, 50 + 45), Black);
    loop.StepSeconds(1.1);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_EQ(Lit(Frame()), 0);
}

TEST_F(SceneDrawTest, ParticlesHonourMaxCountRateGravityColourAndTheirClock) {
    ParticleSystem& capped = Burst(engine, 50, 1.0f);
    capped.Main.MaxParticles = 10;
    loop.Step();
    EXPECT_EQ(capped.ParticleCount(), 10);
    capped.Clear();
    EXPECT_EQ(capped.ParticleCount(), 0);

    GameObject& object = engine.CreateGameObject("Rain");
    ParticleSystem& rain = object.AddComponent<ParticleSystem>();
    rain.Main.StartSpeed = 0.0f;
    rain.Main.StartLifetime = 10.0f;
    rain.Main.GravityModifier = 1.0f;
    rain.Main.StartColor = Color::Red();
    rain.ColorOverLifetime.Enabled = true;
    rain.ColorOverLifetime.Color.SetKeys({{Color::White(), 0.0f}, {Color::Blue(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    rain.Emission.RateOverTime = 20.0f;
    rain.Play();
    loop.StepSeconds(1.0);
    EXPECT_NEAR(rain.ParticleCount(), 20, 1);
    const ParticleSystem::Particle& oldest = rain.Particles().front();
    EXPECT_LT(oldest.Position.y, -4.0f);
    // A tenth of its life: white going to blue, times its red start.
    const Color color = rain.ColorOf(oldest);
    EXPECT_NEAR(color.r, 0.9f, 0.02f);
    EXPECT_NEAR(color.g, 0.0f, 0.01f);

    // Scaled time stopped: only the system on the unscaled clock moves on.
    ParticleSystem& scaled = Burst(engine, 5, 0.5f);
    ParticleSystem& unscaled = Burst(engine, 5, 0.5f);
    unscaled.Main.UseUnscaledTime = true;
    loop.Step();
    Time::SetTimeScale(0.0);
    loop.StepSeconds(1.0);
    Time::SetTimeScale(1.0);
    EXPECT_EQ(scaled.ParticleCount(), 5);
    EXPECT_EQ(unscaled.ParticleCount(), 0);
}

TEST_F(SceneDrawTest, LineRendererDrawsAStripWithItsWidthAndColours) {
    GameObject& object = engine.CreateGameObject("Line");
    LineRenderer& line = object.AddComponent<LineRenderer>();
    line.SetPositions({{-5, 0, 0}, {5, 0, 0}});
    line.StartColor = Color::Red();
    line.EndColor = Color::Blue();
    line.WidthMultiplier = 2.0f;
    Frame();
    Save("line");
    EXPECT_TRUE(Near(At(55, 50), Pixel{241, 0, 14, 255}, 4));
    EXPECT_TRUE(Near(At(145, 50), Pixel{14, 0, 241, 255}, 4));
    // Two units wide: twenty pixels.
    EXPECT_NE(At(100, 50 + 9), Black);
    EXPECT_EQ(At(100, 50 + 11), Black);
    EXPECT_EQ(At(40, 50), Black);
}

TEST_F(SceneDrawTest, LineWidthCurveShapesTheStripAlongItsLength) {
    GameObject& object = engine.CreateGameObject("Line");
    LineRenderer& line = object.AddComponent<LineRenderer>();
    std::vector<Vector3> points;
    for (int i = 0; i <= 10; ++i) points.push_back({-5.0f + static_cast<float>(i), 0, 0});
    line.SetPositions(points);
    line.WidthMultiplier = 2.0f;
    // Thin at both ends, two units wide in the middle; the ends' widths are left at 1 and must not show.
    line.WidthCurve = AnimationCurve{{0.0f, 0.1f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.1f, 0.0f, 0.0f}};
    Frame();
    Save("line-width-curve");
    EXPECT_NE(At(100, 50 + 8), Black);
    EXPECT_EQ(At(100, 50 + 11), Black);
    // A unit from each end the curve gives about 0.2 x 2: two pixels each side.
    EXPECT_NE(At(60, 50), Black);
    EXPECT_EQ(At(60, 50 + 5), Black);
    EXPECT_EQ(At(140, 50 + 5), Black);
    // Without keys the strip goes back to its start and end widths.
    line.WidthCurve = AnimationCurve();
    Frame();
    EXPECT_NE(At(60, 50 + 8), Black);
}

TEST_F(SceneDrawTest, TrailFollowsItsObjectAndFadesAfterItsTime) {
    GameObject& object = engine.CreateGameObject("Comet");
    object.GetTransform().SetPosition({-6, 0, 0});
    TrailRenderer& trail = object.AddComponent<TrailRenderer>();
    trail.Time = 0.5f;
    trail.WidthMultiplier = 1.0f;
    trail.ColorGradient.SetKeys({{Color::Green(), 0.0f}, {Color::Green(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    for (int i = 0; i < 12; ++i) {
        object.GetTransform().Translate({1.0f, 0, 0});
        loop.Step();
    }
    Frame();
    Save("trail");
    // From about x = -6 to x = 6 units: the whole middle of the screen.
    EXPECT_NE(At(100, 50), Black);
    EXPECT_NE(At(60, 50), Black);
    EXPECT_EQ(At(100, 50 + 8), Black);
    loop.StepSeconds(0.6);
    EXPECT_EQ(Lit(Frame()), 0);
}

}  // namespace
}  // namespace VMR::Platform

/*
 * Checks cameras rendered on demand into a render texture and read back, the copying of a camera's
 * settings, and the loading of a folder of pictures as sprites. In the fixture's tests, quads or
 * canvases fill the scene, CameraRendering::Render draws them into the camera's target, and
 * ReadPixels copies from whichever render texture is active, so a render and SetActive must both
 * come before a read. The active texture, screen size and data path are set through static calls
 * and outlive a test, so they are put back at the end. The last two tests need no display.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/gfx/Display.h"
#include "platform/image/ImageCodec.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraCapture.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Resources.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"

namespace VMR::Platform {
namespace {

// Channels as ints from 0 to 255, so expected colours can be written as plain numbers and compared
// exactly.
struct Rgba {
    int R, G, B, A;
    bool operator==(const Rgba&) const = default;
};

// Pixel (x, y) of a texture's RGBA bytes, y from the bottom.
Rgba TexelOf(const Texture2D& texture, int x, int y) {
    const auto& p = texture.Pixels();
    // Four bytes a texel, rows stored from the bottom: (20, 10) in a texture 40 wide starts at (10
    // * 40 + 20) * 4 = byte 1680.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(texture.Width()) + static_cast<size_t>(x)) * 4;
    return {p[i], p[i + 1], p[i + 2], p[i + 3]};
}

// A 40 x 20 render texture seen by an orthographic camera at z = -10 that spans 10 units vertically,
// so 2 pixels per unit; a 4 x 4 quad at the origin covers the middle 8 x 8 pixels.
class OnDemandRenderTest : public testing::Test {
protected:
    // Layer numbers, not masks: the camera's mask is 1 << 8, so an object on layer 9 has no bit in
    // it.
    static constexpr int Shown = 8;
    static constexpr int Hidden = 9;

    OnDemandRenderTest() {
        Screen::Reset();
        Screen::SetSize(200, 100);
        Application::SetReadOnlyDataPath(::VMR::Tests::SourceDir() + "/data");
        display = Display::Open(engine);
        GameObject& object = engine.CreateGameObject("Export Camera");
        object.GetTransform().SetPosition({0, 0, -10});
        camera = &object.AddComponent<Camera>();
        camera->Orthographic = true;
        camera->OrthographicSize = 5.0f;
        camera->ClearFlags = CameraClearFlags::SolidColor;
        // Alpha 0 tells untouched background from the opaque things drawn over it.
        camera->BackgroundColor = Color(0.0f, 0.0f, 1.0f, 0.0f);
        camera->CullingMask = 1 << Shown;
        camera->TargetTexture = target;
    }
    // The display is closed while the engine it was opened with still lives, and no render texture
    // stays active for the next test, which may count on there being none.
    ~OnDemandRenderTest() override {
        RenderTexture::SetActive(nullptr);
        display.reset();
        Screen::Reset();
    }
    // Fatal assertions need a function that returns void, so the mode is checked here and not in
    // the constructor.
    void SetUp() override { ASSERT_EQ(display->GetMode(), Display::Mode::Offscreen); }

    // Adds a 4 x 4 unit quad centred on the position, in one flat colour. Its two triangles share
    // the diagonal from corner 0 to corner 2 and run clockwise as the camera at z = -10 sees them.
    void Quad(const std::string& name, int layer, Color color, Vector3 position = {}) {
        auto mesh = Mesh::Create("Quad");
        mesh->Vertices = {{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}};
        mesh->UV = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        mesh->Normals.assign(4, Vector3::Back());
        mesh->Triangles = {0, 1, 2, 0, 2, 3};
        mesh->RecalculateBounds();
        GameObject& object = engine.CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        object.AddComponent<MeshFilter>().SharedMesh = mesh;
        auto material = Material::Create("Unlit/Color");
        material->SetColor("_Color", color);
        object.AddComponent<MeshRenderer>().SetSharedMaterials({material});
    }
    // Copies the whole target into a new texture of the given format and leaves the target active.
    // A refused read is reported without ending the test, as the function has to return a texture.
    std::shared_ptr<ReadableTexture2D> Read(TextureFormat format) {
        auto texture = ReadableTexture2D::Create("Capture", 40, 20, format);
        RenderTexture::SetActive(target);
        EXPECT_TRUE(texture->ReadPixels(Rect(0, 0, 40, 20), 0, 0));
        return texture;
    }

    // The engine is built from the loop, so the loop is declared first and destroyed last.
    TestLoop loop;
    Engine engine{loop.Loop()};
    std::unique_ptr<Display> display;
    std::shared_ptr<RenderTexture> target = RenderTexture::Create("Export", 40, 20, 24);
    Camera* camera = nullptr;
};

TEST_F(OnDemandRenderTest, ReadsTheClearColourWhenNothingIsDrawnKeepingAlphaOnlyInArgb) {
    ASSERT_TRUE(CameraRendering::Render(*camera));
    struct Case {
        TextureFormat Format;
        Rgba Corner;
    };
    // RGB24 has no room for alpha and reads as 255; ARGB32 gives back the background's 0.
    for (const Case& c : {Case{TextureFormat::RGB24, {0, 0, 255, 255}}, Case{TextureFormat::ARGB32, {0, 0, 255, 0}}}) {
        SCOPED_TRACE(static_cast<int>(c.Format));
        auto texture = Read(c.Format);
        EXPECT_EQ(TexelOf(*texture, 0, 0), c.Corner);
        EXPECT_EQ(TexelOf(*texture, 20, 10), c.Corner);
        EXPECT_EQ(TexelOf(*texture, 39, 19), c.Corner);
    }
}

TEST_F(OnDemandRenderTest, DrawsOnlyTheLayersOfItsCullingMaskEvenWhenDisabled) {
    Quad("Shown", Shown, Color::Red());
    // At x = 6 the quad spans columns 28 to 35, inside the picture and clear of the shown one, so
    // only the culling mask can keep it out.
    Quad("Hidden", Hidden, Color::Green(), {6, 0, -1});
    // Disabled, the camera still renders when asked to directly.
    camera->SetEnabled(false);
    ASSERT_TRUE(CameraRendering::Render(*camera));
    auto texture = Read(TextureFormat::ARGB32);
    EXPECT_EQ(TexelOf(*texture, 20, 10), (Rgba{255, 0, 0, 255}));
    // World x = -2 is column 20 - 2 * 2 = 16 and y = -2 is row 10 - 4 = 6, so this is the quad's
    // first pixel and column 15 is still background.
    EXPECT_EQ(TexelOf(*texture, 16, 6), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(TexelOf(*texture, 15, 10), (Rgba{0, 0, 255, 0}));
    // Where the hidden quad would be.
    EXPECT_EQ(TexelOf(*texture, 34, 10), (Rgba{0, 0, 255, 0}));
    // A second render with another background replaces the first read-back.
    camera->BackgroundColor = Color(1, 1, 1, 1);
    ASSERT_TRUE(CameraRendering::Render(*camera));
    EXPECT_EQ(TexelOf(*Read(TextureFormat::RGB24), 0, 0), (Rgba{255, 255, 255, 255}));
}

TEST_F(OnDemandRenderTest, SeesWorldCanvasesOnItsLayersFromWhereItStands) {
    // Centres at x = -6 and 6 fall on columns 20 - 12 = 8 and 20 + 12 = 32. Both canvases lie in
    // view, so the layer alone decides which one shows.
    for (auto [name, layer, x] : {std::tuple{"ShownCanvas", Shown, -6.0f}, std::tuple{"HiddenCanvas", Hidden, 6.0f}}) {
        RectTransform& rect = RectTransform::Create(name);
        rect.GetGameObject().SetLayer(layer);
        Canvas& canvas = rect.GetGameObject().AddComponent<Canvas>();
        canvas.SetRenderMode(RenderMode::WorldSpace);
        rect.SetSizeDelta({4, 4});
        rect.SetPosition({x, 0, 0});
        rect.GetGameObject().AddComponent<Image>().SetColor(Color::Green());
    }
    ASSERT_TRUE(CameraRendering::Render(*camera));
    auto texture = Read(TextureFormat::ARGB32);
    EXPECT_EQ(TexelOf(*texture, 8, 10), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(TexelOf(*texture, 32, 10), (Rgba{0, 0, 255, 0}));
}

TEST_F(OnDemandRenderTest, ReadsARectangleToAnOffsetAndRefusesWithoutAnActiveRender) {
    Quad("Shown", Shown, Color::Red());
    auto texture = ReadableTexture2D::Create("Part", 8, 8, TextureFormat::RGB24);
    // Nothing active, then a texture never rendered on demand: nothing read.
    EXPECT_FALSE(texture->ReadPixels(Rect(0, 0, 8, 8), 0, 0));
    // Being active is not enough: this texture has no finished render to read, and the refused
    // call must leave the destination without pixels.
    auto other = RenderTexture::Create("Other", 40, 20);
    RenderTexture::SetActive(other);
    EXPECT_FALSE(texture->ReadPixels(Rect(0, 0, 8, 8), 0, 0));
    EXPECT_FALSE(texture->HasPixels());

    ASSERT_TRUE(CameraRendering::Render(*camera));
    RenderTexture::SetActive(target);
    // The quad's lower-left corner pixel lands at (4, 4); what falls outside either texture is skipped.
    ASSERT_TRUE(texture->ReadPixels(Rect(12, 2, 8, 8), 0, 0));
    // Destination (3, 3) comes from source (15, 5), just outside the quad, while (4, 4) comes from
    // (16, 6), its first pixel.
    EXPECT_EQ(TexelOf(*texture, 3, 3), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(TexelOf(*texture, 4, 4), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(TexelOf(*texture, 7, 7), (Rgba{255, 0, 0, 255}));
    // Only columns 36 to 39 and rows 16 to 19 exist in the source. That 4 x 4 corner lands on (4,
    // 4) to (7, 7), exactly up to the destination's edge, and replaces the red read before.
    ASSERT_TRUE(texture->ReadPixels(Rect(36, 16, 8, 8), 4, 4));
    EXPECT_EQ(TexelOf(*texture, 4, 4), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(TexelOf(*texture, 7, 7), (Rgba{0, 0, 255, 255}));

    // Without a target there is nothing to render into on demand, so the call reports failure.
    camera->TargetTexture = nullptr;
    EXPECT_FALSE(CameraRendering::Render(*camera));
}

// Each setting gets a value of its own, so one that is left out or copied into the wrong field
// shows up. Layer and placement belong to the game object, not the camera, and have to come across
// as well.
TEST(CameraCopyTest, CopiesEverySettingThePlacementAndTheLayer) {
    TestLoop loop;
    Engine engine{loop.Loop()};
    GameObject& sourceObject = engine.CreateGameObject("Cam");
    sourceObject.SetLayer(5);
    sourceObject.GetTransform().SetPositionAndRotation({1, 2, -3}, Quaternion::Euler(0, 30, 0));
    Camera& source = sourceObject.AddComponent<Camera>();
    source.Orthographic = true;
    source.OrthographicSize = 7.5f;
    source.FieldOfView = 40.0f;
    source.NearClipPlane = 0.5f;
    source.FarClipPlane = 50.0f;
    source.Depth = 3.0f;
    source.CullingMask = 1 << 5;
    source.BackgroundColor = Color(0.1f, 0.2f, 0.3f, 0.4f);
    source.ClearFlags = CameraClearFlags::SolidColor;
    source.ViewportRect = Rect(0.1f, 0.2f, 0.5f, 0.6f);
    source.TargetTexture = RenderTexture::Create("T", 4, 4);

    GameObject& copyObject = engine.CreateGameObject("Copy");
    Camera& copy = copyObject.AddComponent<Camera>();
    CameraRendering::CopyFrom(copy, source);
    EXPECT_TRUE(copy.Orthographic);
    EXPECT_EQ(copy.OrthographicSize, 7.5f);
    EXPECT_EQ(copy.FieldOfView, 40.0f);
    EXPECT_EQ(copy.NearClipPlane, 0.5f);
    EXPECT_EQ(copy.FarClipPlane, 50.0f);
    EXPECT_EQ(copy.Depth, 3.0f);
    EXPECT_EQ(copy.CullingMask, 1 << 5);
    EXPECT_EQ(copy.BackgroundColor, source.BackgroundColor);
    EXPECT_EQ(copy.ClearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(copy.ViewportRect, source.ViewportRect);
    // The copy points at the very same render texture, not at another of equal size.
    EXPECT_EQ(copy.TargetTexture, source.TargetTexture);
    EXPECT_EQ(copyObject.Layer(), 5);
    EXPECT_NEAR(Vector3::Distance(copyObject.GetTransform().Position(), {1, 2, -3}), 0.0f, 1e-5f);
    // Rotations are compared by the angle between them, with a tolerance for float rounding.
    EXPECT_NEAR(Quaternion::Angle(copyObject.GetTransform().Rotation(), Quaternion::Euler(0, 30, 0)), 0.0f, 1e-3f);
}

TEST(ResourcesTest, LoadsTheFoldersPicturesAsSpritesByNameSkippingOthers) {
    TempDirectory data;
    const std::string saved = Application::ReadOnlyDataPath();
    Application::SetReadOnlyDataPath(data.Path().string());
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(Resources::LoadAllSprites("Atlas").empty());

    std::filesystem::create_directories(data.Path() / "Atlas");
    // Written in reverse name order, so the sorted result below does not come from the order of
    // creation; widths 3 and 2 tell the pictures apart.
    for (auto [name, width] : {std::pair{"1020110002001-b", 3}, std::pair{"1020110001001-a", 2}}) {
        RgbaImage image(width, 5);
        image.Fill({10, 20, 30, 255});
        const auto bytes = ImageCodec::EncodePng(image);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the sprites are loaded.
        std::ofstream(data.Path() / "Atlas" / (std::string(name) + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Has the right extension but contents that do not decode; the text file after it is no
    // picture at all. Both are skipped without spoiling the rest.
    std::ofstream(data.Path() / "Atlas" / "broken.png") << "not a picture";
    std::ofstream(data.Path() / "Atlas" / "notes.txt") << "x";

    const auto sprites = Resources::LoadAllSprites("Atlas");
    // Put back before the first fatal assertion, which would leave the test early with the path
    // still on the temporary folder.
    Application::SetReadOnlyDataPath(saved);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->Name, "1020110001001-a");
    EXPECT_EQ(sprites[0]->Size(), Vector2(2, 5));
    EXPECT_EQ(sprites[1]->Name, "1020110002001-b");
    // Fatal, because TexelOf indexes the pixel bytes directly and needs them to be there.
    ASSERT_TRUE(sprites[1]->GetTexture()->HasPixels());
    EXPECT_EQ(TexelOf(*sprites[1]->GetTexture(), 0, 0), (Rgba{10, 20, 30, 255}));
}

}  // namespace
}  // namespace VMR::Platform

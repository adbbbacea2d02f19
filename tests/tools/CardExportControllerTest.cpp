/*
 * Prints a small known scene to PNG files and checks the result pixel by pixel. The fixture moves
 * the process into a temporary folder, opens an off-screen display and builds a camera, a canvas
 * with two coloured boxes and the controller that exports them. The test runs the print on the
 * loop, decodes the file and compares colour and alpha at points whose values can be worked out by
 * hand. It then looks at the cameras the controller made and prints again to see that they are
 * reused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/gfx/Display.h"
#include "platform/image/ImageCodec.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraCapture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "tools/cardexport/CardExportRun.h"
#include "tools/cardexport/CardExportScene.h"

namespace VMR::Core::Tools::CardExport {
namespace {

constexpr int EXPORT_LAYER = 29;

// The export view on the off-screen back end: a 60 x 40 image of a world canvas holding a 30 x 20 half-
// transparent box inside an opaque one, seen by an orthographic camera at one unit per pixel; the process
// works in a fresh folder.
class CardExportControllerTest : public ::testing::Test {
protected:
    // The initialiser list saves the current folder before the body changes it, so the destructor
    // can go back.
    CardExportControllerTest() : _saved(std::filesystem::current_path()) {
        std::filesystem::current_path(Work.Path());
        Platform::Screen::Reset();
        // The screen is deliberately not the size of the export: the 60 x 40 of the image has to
        // come from the controller's Width and Height.
        Platform::Screen::SetSize(200, 100);
        Platform::Application::SetReadOnlyDataPath(::VMR::Tests::SourceDir() + "/data");
        Display = Platform::Display::Open(Engine);

        Platform::GameObject& cameraObject = Engine.CreateGameObject("Cam");
        cameraObject.GetTransform().SetPosition({0, 0, -100});
        Cam = &cameraObject.AddComponent<Platform::Camera>();
        Cam->Orthographic = true;
        // This is half the visible height, so 40 units fill the 40 pixels of the export. The
        // canvas lies 100 units in front of the camera, within the far plane of 200.
        Cam->OrthographicSize = 20.0f;
        Cam->FarClipPlane = 200.0f;
        Cam->CullingMask = 1 << EXPORT_LAYER;
        Cam->ClearFlags = Platform::CameraClearFlags::SolidColor;
        Cam->BackgroundColor = Platform::Color(0.3f, 0.3f, 0.3f, 1.0f);

        Platform::RectTransform& canvasRect = Platform::RectTransform::Create("CardCanvas");
        canvasRect.GetGameObject().SetLayer(EXPORT_LAYER);
        canvasRect.SetSizeDelta({60, 40});
        auto& canvas = canvasRect.GetGameObject().AddComponent<Platform::Canvas>();
        canvas.SetRenderMode(Platform::RenderMode::WorldSpace);
        canvas.SetWorldCamera(Cam);
        canvasRect.SetPosition({0, 0, 0});
        Platform::RectTransform& box = Platform::RectTransform::Create("Card", canvasRect);
        // Centred on the canvas, the box covers x from 15 to 45 and y from 10 to 30 in the image,
        // so pixel (30, 20) is its middle.
        box.SetSizeDelta({30, 20});
        box.GetGameObject().AddComponent<Platform::Image>().SetColor(Platform::Color(0.8f, 0.2f, 0.1f, 1.0f));
        Platform::RectTransform& glass = Platform::RectTransform::Create("Glass", canvasRect);
        glass.SetSizeDelta({10, 10});
        // 22 units right of the centre puts the middle at x = 30 + 22 = 52 and the edges at 47 and
        // 57. That is clear of the opaque box, so only the background shows through.
        glass.SetAnchoredPosition({22, 0});
        glass.GetGameObject().AddComponent<Platform::Image>().SetColor(Platform::Color(1.0f, 1.0f, 1.0f, 0.5f));

        Platform::GameObject& root = Engine.CreateGameObject("CardExport");
        Controller = &root.AddComponent<CardExportController>();
        Controller->Cam = *Cam;
        Controller->Width = 60;
        Controller->Height = 40;
    }
    // The display closes first, while the engine it was opened on still exists. The old working
    // folder comes back before the members are destroyed, so the process has left the temporary
    // folder by the time Work goes.
    ~CardExportControllerTest() override {
        Display.reset();
        Platform::Screen::Reset();
        Platform::Application::Reset();
        std::filesystem::current_path(_saved);
    }
    // Checked here because ASSERT cannot be used in a constructor; a failure in SetUp also keeps
    // the test body from running.
    void SetUp() override { ASSERT_EQ(Display->GetMode(), Platform::Display::Mode::Offscreen); }

    std::optional<Platform::RgbaImage> ReadPng(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return Platform::ImageCodec::DecodePng(bytes);
    }

    // Members are destroyed in reverse order, so the folder outlasts the engine and the engine
    // goes before the loop it runs on.
    TempDirectory Work;
    Platform::TestLoop Loop;
    Platform::Engine Engine{Loop.Loop()};
    std::unique_ptr<Platform::Display> Display;
    Platform::Camera* Cam = nullptr;
    CardExportController* Controller = nullptr;

private:
    std::filesystem::path _saved;
};

TEST_F(CardExportControllerTest, PrintsTheViewWithItsAlphaRebuiltFromWhiteAndBlackCaptures) {
    auto printing = Controller->PrintAsync("X-0--3-0-0", {});
    ASSERT_TRUE(Loop.RunUntil([&] { return printing.IsCompleted(); }, 20));
    ASSERT_TRUE(printing.Result());

    const auto folder = std::filesystem::path(Controller->OutputFolder());
    // Both sides are made canonical because a temporary folder may be reached through a symbolic
    // link and so have two spellings. The call throws if the folder does not exist.
    EXPECT_EQ(std::filesystem::canonical(folder), std::filesystem::canonical(Work.Path() / "CardExports"));
    const auto image = ReadPng(folder / "X-0--3-0-0.png");
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->Width(), 60);
    ASSERT_EQ(image->Height(), 40);
    // Bare background is 0 in the black capture and 255 in the white one; the full difference
    // means no cover, so alpha is 0.
    EXPECT_EQ(image->GetPixel(0, 0), (Platform::RgbaImage::Pixel{0, 0, 0, 0})) << "the background is clear, not Cam's grey";
    EXPECT_EQ(image->GetPixel(59, 39), (Platform::RgbaImage::Pixel{0, 0, 0, 0}));
    // An opaque pixel is the same in both captures, so alpha is 255. The colour is the box's own:
    // 0.8, 0.2 and 0.1 times 255 give 204, 51 and about 26.
    const auto centre = image->GetPixel(30, 20);
    EXPECT_EQ(centre.A, 255);
    EXPECT_NEAR(centre.R, 204, 2);
    EXPECT_NEAR(centre.G, 51, 2);
    EXPECT_NEAR(centre.B, 26, 2);
    // Half-covering white: half as opaque, the colour as the black capture has it.
    const auto glass = image->GetPixel(52, 20);
    // Half-transparent white gives about 128 over black and 255 over white. The difference of 127
    // is what shows through, which leaves an alpha of 255 - 127 = 128.
    EXPECT_NEAR(glass.A, 128, 2);
    EXPECT_NEAR(glass.R, 128, 2);

    // Both export cameras copy Cam, sit under the controller and keep post-processing on.
    for (const char* name : {"Black Background Camera", "White Background Camera"}) {
        SCOPED_TRACE(name);
        Platform::Transform* child = Controller->GetTransform().Find(name);
        ASSERT_NE(child, nullptr);
        auto* camera = child->GetGameObject().GetComponent<Platform::Camera>();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->OrthographicSize, Cam->OrthographicSize);
        EXPECT_EQ(camera->CullingMask, Cam->CullingMask);
        EXPECT_EQ(camera->TargetTexture, nullptr) << "the target is cleared after each capture";
        auto* data = child->GetGameObject().GetComponent<Platform::AdditionalCameraData>();
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->RenderPostProcessing);
    }

    // A second print reuses the state set up by the first.
    auto again = Controller->PrintAsync("X-1--3-0-0.png", {});
    ASSERT_TRUE(Loop.RunUntil([&] { return again.IsCompleted(); }, 20));
    EXPECT_TRUE(again.Result());
    // The first name had no extension and gained .png; this one already ends in it and is kept as
    // it is.
    EXPECT_TRUE(std::filesystem::exists(folder / "X-1--3-0-0.png"));
    // Still the two cameras from the first print: the second one added no others.
    EXPECT_EQ(Controller->GetTransform().ChildCount(), 2);
}

}  // namespace
}  // namespace VMR::Core::Tools::CardExport

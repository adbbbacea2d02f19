/*
 * Checks how canvases get the main camera when the two live in different scenes and may appear in
 * either order. A camera's BindCamera hands it to the shared service as it wakes, and a
 * CameraSetter waits on that service and then sets up its canvas. The service also places a
 * transform at the lower edge of the view and shakes the camera. Objects are built inactive,
 * injected and then activated, so that waking finds everything set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFixture.h"
#include "ui/camera/BindCamera.h"
#include "ui/camera/CameraBindingService.h"
#include "ui/camera/CameraSetter.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Core::Services::Camera::CameraBindingService;
using VMR::Core::UI::BindCamera;
using VMR::Core::UI::CameraSetter;

namespace {

class CameraBindingTest : public UiFixture {
protected:
    CameraBindingTest() {
        container.BindInterfacesAndSelfTo<CameraBindingService>().AsSingle();
        container.Start();
        service = &container.Resolve<CameraBindingService>();
    }
    // The container is a member of this class, so it is disposed here before its destructor runs
    // and before the base fixture is torn down.
    ~CameraBindingTest() override { container.Dispose(); }

    // A canvas of a scene that needs the main camera, with its setter injected as a scene would.
    Canvas& WaitingCanvas(const std::string& name, const std::string& layer = "") {
        GameObject& object = GameObject::Create(name);
        // Keeps the setter from waking before it has its container, canvas and layer name; the
        // activation at the end wakes it.
        object.SetActive(false);
        auto& canvasOfScene = object.AddComponent<Canvas>();
        auto& setter = object.AddComponent<CameraSetter>();
        setter.InjectFrom(container);
        setter.SetCanvas(&canvasOfScene);
        setter.SetLayerName(layer);
        object.SetActive(true);
        return canvasOfScene;
    }
    // The camera's scene: its BindCamera registers the camera as it wakes.
    Camera& CameraScene(const std::string& name) {
        GameObject& object = GameObject::Create(name);
        // BindCamera registers as it wakes, so its camera has to be assigned while the object is
        // still inactive.
        object.SetActive(false);
        auto& cam = object.AddComponent<Camera>();
        auto& bind = object.AddComponent<BindCamera>();
        bind.InjectFrom(container);
        bind.SetCamera(&cam);
        object.SetActive(true);
        return cam;
    }

    DiContainer container;
    CameraBindingService* service = nullptr;
};

TEST_F(CameraBindingTest, CanvasesWaitForTheCameraAndBindWhenItRegisters) {
    Canvas& early = WaitingCanvas("Hud", "Overlay");
    Canvas& dropped = WaitingCanvas("Closed");
    Canvas& gone = WaitingCanvas("Gone");
    loop.StepFrames(5);
    EXPECT_EQ(early.WorldCamera(), nullptr);
    // Its setter goes away while waiting; the canvas itself stays and is left alone.
    DestroyImmediate(*dropped.GetGameObject().GetComponent<CameraSetter>());
    Destroy(gone.GetGameObject());
    loop.Step();

    Camera& cam = CameraScene("Camera");
    // The service knows the camera as soon as its object is active; the waiting canvases are
    // checked one step later.
    EXPECT_EQ(service->Cam(), &cam);
    loop.Step();
    EXPECT_EQ(cam.GetGameObject().GetComponent<BindCamera>(), nullptr) << "it removes itself";
    EXPECT_EQ(early.WorldCamera(), &cam);
    EXPECT_EQ(early.GetRenderMode(), RenderMode::ScreenSpaceCamera);
    EXPECT_FLOAT_EQ(early.PlaneDistance(), 50.0f);
    EXPECT_EQ(early.SortingLayerName(), "Overlay");
    EXPECT_EQ(dropped.WorldCamera(), nullptr);
    // The canvas still has the render mode it started with, which shows that the abandoned wait
    // did not touch it.
    EXPECT_EQ(dropped.GetRenderMode(), RenderMode::ScreenSpaceOverlay);

    // A canvas made once the camera is there binds at once, on the default layer.
    Canvas& late = WaitingCanvas("Late");
    loop.Step();
    EXPECT_EQ(late.WorldCamera(), &cam);
    // An empty layer name falls back to "UI".
    EXPECT_EQ(late.SortingLayerName(), "UI");
}

TEST_F(CameraBindingTest, ACameraWhoseSceneWentReadsAsNoneAndTheWaitGoesOnToTheNext) {
    Camera& first = CameraScene("First");
    Destroy(first.GetGameObject());
    loop.Step();
    // A destroyed camera reads as null, so callers never get a pointer to the dead object.
    EXPECT_EQ(service->Cam(), nullptr);
    auto waiting = service->GetMainCamAsync();
    loop.StepFrames(3);
    EXPECT_FALSE(waiting.IsCompleted());
    Camera& second = CameraScene("Second");
    loop.Step();
    ASSERT_TRUE(waiting.IsCompleted());
    // The wait began while there was no camera and finishes with the next one to register, not
    // with the destroyed one.
    EXPECT_EQ(waiting.Result(), &second);

    // Cancelling the wait ends it without a camera and without an error line.
    VMR::Tests::LogCapture logs;
    // With the second camera gone the service has none again, so the new wait cannot finish before
    // it is cancelled.
    Destroy(second.GetGameObject());
    loop.Step();
    CancellationTokenSource cancel;
    auto cancelled = service->GetMainCamAsync(cancel.Token());
    cancel.Cancel();
    loop.Step();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_TRUE(logs.Lines.empty());
}

TEST_F(CameraBindingTest, StickToFrustumBottomAndShake) {
    GameObject& panel = GameObject::Create("Panel");
    panel.GetTransform().SetLocalPosition({3, 2, 7});
    service->StickToFrustumBottom(panel.GetTransform());
    EXPECT_EQ(panel.GetTransform().LocalPosition(), Vector3(3, 2, 7)) << "nothing without a camera";
    auto still = service->ShakeAsync(0.5f, 1.0f);
    // Without a camera there is nothing to shake and the task is complete on return.
    EXPECT_TRUE(still.IsCompleted());

    Camera& cam = CameraScene("Camera");
    cam.GetTransform().SetLocalPosition({1, 4, -10});
    cam.FieldOfView = 60.0f;
    service->StickToFrustumBottom(panel.GetTransform());
    // Half of the 60 degree view is 30, and the depth used is 10, the camera's distance from z = 0
    // rather than the 17 to the panel. 10 * tan(30) is 5.7735, so y becomes 4 - 5.7735 = -1.7735.
    EXPECT_NEAR(panel.GetTransform().LocalPosition().y, 4.0f - 10.0f * std::tan(30.0f * 3.14159265f / 180.0f), 1e-4f);
    EXPECT_NEAR(4.0f - panel.GetTransform().LocalPosition().y, 5.7735f, 1e-3f);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalPosition().z, 7.0f);

    const Vector3 origin = cam.GetTransform().Position();
    auto shake = service->ShakeAsync(0.3f, 0.5f);
    bool moved = false;
    for (int i = 0; i < 10; ++i) {
        loop.Step();
        const Vector3 at = cam.GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, origin.x);
        EXPECT_FLOAT_EQ(at.z, origin.z);
        // The shake moves the camera along y only and by no more than the strength of 0.5; the
        // small extra allows for float rounding.
        EXPECT_LE(std::abs(at.y - origin.y), 0.5f + 1e-4f);
        moved = moved || at.y != origin.y;
    }
    EXPECT_TRUE(moved);
    // Another 0.3 seconds carries the shake past its full duration, however much of it the ten
    // steps have used.
    loop.StepSeconds(0.3);
    EXPECT_TRUE(shake.IsCompleted());
    // An exact match: the camera ends where it began, with no drift left over.
    EXPECT_EQ(cam.GetTransform().Position(), origin);
}

}  // namespace

#include <benchmark/benchmark.h>

#include <cmath>

#include "cards/display/CardViewSettings.h"
#include "craft/CraftController.h"
#include "craft/CraftPanelView.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "support/TestPaths.h"

namespace {

using namespace VMR::Platform;
using VMR::Core::Scenes::Main::Craft::Scene::CraftController;
using VMR::Core::Scenes::Main::Craft::Scene::CraftPanelView;

// The craft panel on an overlay canvas, its wheel held by one pointer.
struct WheelScene {
    WheelScene() {
        Screen::Reset();
        Input::Reset();
        EventSystem::ClearPendingInput();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        RectTransform& canvasRect = RectTransform::Create("Canvas");
        canvasRect.GetGameObject().AddComponent<Canvas>();
        canvasRect.GetGameObject().AddComponent<GraphicRaycaster>();
        settings.TransparentSprite = VMR::Core::Services::Cards::CardViewSettings::MakeTransparentSprite();
        auto built = CraftPanelView::Build(canvasRect, settings, nullptr, VMR::Tests::SourceDir() + "/data");
        built.Root.GetGameObject().SetActive(true);
        controller = &built.Controller;
        loop.StepFrames(2);
        controller->UpdateCardRankWidgets(2, 2, true);
        const Vector3 at = controller->GetParts().WheelTransform->Position();
        pivot = {at.x, at.y};
        loop.Step();
    }
    ~WheelScene() {
        EventSystem::ClearPendingInput();
        Input::Reset();
    }
    Vector2 OnCircle(float degrees) const {
        const float r = degrees * 3.14159265f / 180.0f;
        return {pivot.x + 190.0f * std::cos(r), pivot.y + 190.0f * std::sin(r)};
    }

    TestLoop loop;
    Engine engine{loop.Loop()};
    VMR::Core::Services::Cards::CardViewSettings settings;
    CraftController* controller = nullptr;
    Vector2 pivot;
};

void BM_CraftWheel_IdleFrame(benchmark::State& state) {
    WheelScene scene;
    for (auto _ : state) scene.loop.Step();
}
BENCHMARK(BM_CraftWheel_IdleFrame);

// A pointer sweeping the wheel back and forth across the rank boundaries, one step per frame: the
// facing check, the speed smoothing and the arrow step all run.
void BM_CraftWheel_DraggedFrame(benchmark::State& state) {
    WheelScene scene;
    TestInput::PointerDown(0, scene.OnCircle(90));
    scene.loop.Step();
    TestInput::PointerMove(0, scene.OnCircle(92));
    scene.loop.Step();
    float angle = 90.0f;
    float step = 0.7f;
    for (auto _ : state) {
        angle += step;
        if (angle > 145.0f || angle < 35.0f) step = -step;
        TestInput::PointerMove(0, scene.OnCircle(angle));
        scene.loop.Step();
    }
    TestInput::PointerUp(0, scene.OnCircle(angle));
    scene.loop.Step();
}
BENCHMARK(BM_CraftWheel_DraggedFrame);

// The same sweep without the pointer: the wheel turned directly each frame, so only its own per-frame
// work (facing check, speed, arrow step) and the turned transforms add to the idle frame.
void BM_CraftWheel_TurnedFrame(benchmark::State& state) {
    WheelScene scene;
    Transform& wheel = *scene.controller->GetParts().WheelTransform;
    float angle = 0.0f;
    float step = 0.7f;
    for (auto _ : state) {
        angle += step;
        if (angle > 55.0f || angle < -55.0f) step = -step;
        wheel.SetLocalRotation(Quaternion::Euler(0, 0, angle));
        scene.loop.Step();
    }
}
BENCHMARK(BM_CraftWheel_TurnedFrame);

}  // namespace

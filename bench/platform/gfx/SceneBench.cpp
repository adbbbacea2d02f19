/*
 * Times steps of a card scene with drawing on and with drawing off, to show what drawing costs.
 * The benchmark sets the data path and screen size before it opens the display, builds the scene
 * on one engine and loop, lets the particles settle, then hands loop and display to the
 * paired-rounds helper, which does the timing.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "PairedRounds.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/gfx/Display.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "support/TestPaths.h"

using namespace VMR::Platform;

namespace {

// A quad 1.2 wide and 1.8 high, centred on the origin. Vertices, UVs and normals are parallel
// lists of four, so they must change together; the two triangles share the diagonal from vertex 0
// to vertex 2.
std::shared_ptr<Mesh> CardMesh() {
    auto mesh = Mesh::Create("Card");
    mesh->Vertices = {{-0.6f, -0.9f, 0}, {-0.6f, 0.9f, 0}, {0.6f, 0.9f, 0}, {0.6f, -0.9f, 0}};
    mesh->UV = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->Normals.assign(4, Vector3::Back());
    mesh->Triangles = {0, 1, 2, 0, 2, 3};
    mesh->RecalculateBounds();
    return mesh;
}

// The duel board as the renderer meets it: 16 card meshes on the 4 x 4 grid, each with a lit base, a
// dissolve, a glow and a transparent tint layer, and 3 particle systems, on a 1280 x 720 frame. Each
// round steps one frame drawn and one with drawing off; the ratio takes each side's fastest round.
void BM_BoardFrameDrawnVersusDrawingOff(benchmark::State& state) {
    Application::SetReadOnlyDataPath(::VMR::Tests::SourceDir() + "/data");
    Screen::Reset();
    Screen::SetSize(1280, 720);
    TestLoop loop;
    Engine engine(loop.Loop());
    auto display = Display::Open(engine);
    if (display->GetMode() != Display::Mode::Offscreen) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    GameObject& eye = engine.CreateGameObject("Main Camera");
    eye.GetTransform().SetPosition({0, 6, -8});
    eye.GetTransform().LookAt({0, 0, 0});
    eye.AddComponent<Camera>();
    engine.CreateGameObject("Sun").AddComponent<Light>().GetTransform().SetEulerAngles({50, 30, 0});
    auto mesh = CardMesh();
    auto base = Material::Create("Card/Card3D");
    auto dissolve = Material::Create("Board/Dissolve");
    dissolve->SetFloat("_Dissolve", 0.3f);
    auto glow = Material::Create("Board/Glow");
    auto tint = Material::Create("Card/Tint");
    tint->SetRenderQueue(Material::TransparentQueue);
    tint->SetColor("_TintColor", Color(1, 0.8f, 0.6f, 0.4f));
    for (int i = 0; i < 16; ++i) {
        GameObject& card = engine.CreateGameObject("Card " + std::to_string(i));
        // The remainder picks the column and integer division the row: card 6 is column 2, row 1,
        // so x is 0.75 and z is -1.
        card.GetTransform().SetPosition({(i % 4 - 1.5f) * 1.5f, 0, (i / 4 - 1.5f) * 2.0f});
        card.GetTransform().SetEulerAngles({90, 0, 0});
        card.AddComponent<MeshFilter>().SharedMesh = mesh;
        card.AddComponent<MeshRenderer>().SetSharedMaterials({base, dissolve, glow, tint});
    }
    for (int i = 0; i < 3; ++i) {
        GameObject& sparks = engine.CreateGameObject("Sparks " + std::to_string(i));
        sparks.GetTransform().SetPosition({(i - 1) * 3.0f, 0.5f, 0});
        ParticleSystem& system = sparks.AddComponent<ParticleSystem>();
        // At 50 particles a second living 2 seconds, a system levels off near 100, which the 2.5
        // seconds stepped below are long enough to reach.
        system.Main.StartLifetime = 2.0f;
        system.Main.StartSpeed = 1.0f;
        system.Main.StartSize = 0.1f;
        system.Emission.RateOverTime = 50.0f;
    }
    // Particle systems reach their steady count first.
    loop.StepSeconds(2.5);
    VMR::Bench::MeasureDrawnAgainstOff(state, loop, *display, "ratio");
    // The display closes while the engine it was opened on still exists, and before the screen
    // settings are reset.
    display.reset();
    Screen::Reset();
}
BENCHMARK(BM_BoardFrameDrawnVersusDrawingOff)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

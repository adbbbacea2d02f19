/*
 * Exercises materials, meshes, cameras, particles, animation, timelines and splines through their
 * values, without drawing a picture. Time-driven components advance as the fixture's loop is
 * stepped; materials, meshes, cameras and splines are read back directly. Several tests share one
 * theme, that a copy keeps its own state: materials, meshes, cloned directors and property blocks
 * must not write through to what they came from. Objects that play or animate on activation are
 * often built inactive, so their settings are in place before they start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/app/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SplineContainer.h"
#include "platform/loop/TestLoop.h"
#include "platform/math/Mathf.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PlayableDirector.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"

using namespace VMR::Platform;

namespace {
// Compares each axis by itself with an absolute tolerance, so a failure shows which axis is off.
void ExpectClose(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class RenderFixture : public testing::Test {
protected:
    // The screen size is static and would otherwise carry over from the camera test into later
    // ones.
    void TearDown() override { Screen::Reset(); }
    TestLoop loop;
    Engine engine{loop.Loop()};
};
}  // namespace

TEST_F(RenderFixture, MaterialPropertiesDefaultsAndCopies) {
    auto material = Material::Create("Card/Foil");
    material->SetFloat("_Dissolve", 0.25f);
    material->SetColor("_GlowColor", Color::Red());
    material->SetVector("_Offset", {1, 2, 3, 4});
    material->SetInt("_Stencil", 3);
    material->SetTexture("_MainTex", Texture2D::Create("art", 64, 32));
    material->SetRenderQueue(3100);
    EXPECT_EQ(material->GetFloat("_Dissolve"), 0.25f);
    // A property that was not set reads as a default: zero for a number, white for a colour.
    EXPECT_EQ(material->GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(material->GetColor("_Missing"), Color::White());
    EXPECT_EQ(material->GetTexture("_MainTex")->Width(), 64);
    // Names of every kind of property come in one list sorted by name, not in the order they were
    // set.
    EXPECT_EQ(material->PropertyNames(),
              (std::vector<std::string>{"_Dissolve", "_GlowColor", "_MainTex", "_Offset", "_Stencil"}));
    auto copy = material->Copy();
    copy->SetFloat("_Dissolve", 1.0f);
    EXPECT_EQ(material->GetFloat("_Dissolve"), 0.25f);
    EXPECT_EQ(copy->RenderQueue(), 3100);
    EXPECT_EQ(copy->ShaderName(), "Card/Foil");
    // Switched on after the copy was taken, so the copy must not show it.
    material->EnableKeyword("FOIL_ON");
    EXPECT_TRUE(material->IsKeywordEnabled("FOIL_ON"));
    EXPECT_FALSE(copy->IsKeywordEnabled("FOIL_ON"));
}

TEST_F(RenderFixture, RendererGetsItsOwnMaterialOnFirstAccess) {
    auto shared = Material::Create();
    auto& first = GameObject::Create("First").AddComponent<MeshRenderer>();
    auto& second = GameObject::Create("Second").AddComponent<MeshRenderer>();
    first.SetSharedMaterial(shared);
    second.SetSharedMaterial(shared);
    // The first read makes an instance and puts it in this renderer's slot; the second renderer
    // keeps the shared material.
    auto own = first.GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(first.GetMaterial(), own);  // made once
    own->SetFloat("_Alpha", 0.5f);
    EXPECT_EQ(shared->GetFloat("_Alpha"), 0.0f);
    EXPECT_EQ(second.SharedMaterial(), shared);
    EXPECT_EQ(own->Name, "Standard (Instance)");

    // A copy of the object shares the template's current material until it reads its own.
    MeshRenderer& clone = Instantiate(first);
    EXPECT_EQ(clone.SharedMaterial(), own);
    EXPECT_NE(clone.GetMaterial(), own);

    second.SetSharedMaterials({shared, Material::Create("Outline")});
    // Each slot gets its own instance, so the names carry the suffix in both positions.
    const auto& materials = second.GetMaterials();
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_NE(materials[0], shared);
    EXPECT_EQ(materials[1]->Name, "Outline (Instance)");
}

TEST_F(RenderFixture, MeshValuesBoundsAndNormals) {
    auto mesh = Mesh::Create("Quad");
    mesh->Vertices = {{0, 0, 0}, {0, 2, 0}, {3, 2, 0}, {3, 0, 0}};
    // Both triangles wind the same way, so the corners they share get one common direction.
    mesh->Triangles = {0, 1, 2, 0, 2, 3};
    mesh->UV = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    EXPECT_EQ(mesh->GetBounds().center, Vector3(1.5f, 1, 0));
    EXPECT_EQ(mesh->GetBounds().Size(), Vector3(3, 2, 0));
    ASSERT_EQ(mesh->Normals.size(), 4u);
    // For the first triangle the edges are (0, 2, 0) and (3, 2, 0); their cross product is (0, 0,
    // -6), which normalises to (0, 0, -1).
    ExpectClose(mesh->Normals[0], {0, 0, -1});  // clockwise seen from -Z faces -Z
    // There are four vertices, so index 9 points past the end.
    mesh->Triangles.push_back(9);
    EXPECT_FALSE(mesh->TrianglesValid());

    auto& filter = GameObject::Create("Q").AddComponent<MeshFilter>();
    filter.SharedMesh = mesh;
    // Reading the mesh through the filter gives a separate copy, in the way a renderer does with
    // its material.
    auto own = filter.GetMesh();
    EXPECT_NE(own, mesh);
    EXPECT_EQ(own->VertexCount(), 4);
}

TEST_F(RenderFixture, SphereMeshLiesOnItsRadiusAndFacesOutward) {
    auto sphere = Mesh::Sphere(0.5f, 4, 8, "Ball");
    EXPECT_EQ(sphere->Name, "Ball");
    // Four rows and eight columns need five rings of nine vertices; the ninth closes the seam on
    // the first one's position.
    EXPECT_EQ(sphere->VertexCount(), 5 * 9);
    EXPECT_TRUE(sphere->TrianglesValid());
    ExpectClose(sphere->GetBounds().Size(), {1, 1, 1}, 0.02f);
    ExpectClose(sphere->GetBounds().center, {0, 0, 0}, 0.02f);
    for (size_t i = 0; i < sphere->Vertices.size(); ++i) {
        EXPECT_NEAR(sphere->Vertices[i].Magnitude(), 0.5f, 1e-4f);
        // A unit normal on a sphere around the origin is the vertex divided by the radius, here
        // times two.
        ExpectClose(sphere->Normals[i], sphere->Vertices[i] * 2.0f);
    }
    // The front of every face (the side the recalculated normals point to) is the outside.
    int front = 0;
    const auto& t = sphere->Triangles;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector3 a = sphere->Vertices[static_cast<size_t>(t[i])];
        const Vector3 b = sphere->Vertices[static_cast<size_t>(t[i + 1])];
        const Vector3 c = sphere->Vertices[static_cast<size_t>(t[i + 2])];
        const Vector3 face = Vector3::Cross(b - a, c - a);
        if (face.Magnitude() < 1e-6f) continue;  // a pole's sliver
        // The sphere is centred on the origin, so the sum of the corners points outward through
        // the face. A positive product means the face's front is on that side.
        EXPECT_GT(Vector3::Dot(face, a + b + c), 0.0f) << "face " << i / 3;
        ++front;
    }
    // The grid has 4 * 8 * 2 = 64 triangles. At each pole one triangle per column collapses to a
    // sliver, 16 in all, which leaves 48.
    EXPECT_EQ(front, 4 * 8 * 2 - 2 * 8);
    // Too few rows or columns are raised to the least that still closes.
    EXPECT_EQ(Mesh::Sphere(1.0f, 0, 1)->VertexCount(), 3 * 4);
}

TEST_F(RenderFixture, CameraProjectsAndPicksTheMainOne) {
    Screen::SetSize(800, 600);
    EXPECT_EQ(Camera::Main(), nullptr);
    GameObject& object = GameObject::Create("Camera");
    // The tag is what makes a camera the main one; the second camera is enabled too but does not
    // carry it.
    object.SetTag(Camera::MainCameraTag);
    object.GetTransform().SetPosition({0, 0, -10});
    auto& camera = object.AddComponent<Camera>();
    auto& other = GameObject::Create("Other").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &camera);
    EXPECT_EQ(Camera::AllCameras().size(), 2u);

    // The third value is the distance in front of the camera, which ScreenToWorldPoint needs to
    // find the way back.
    ExpectClose(camera.WorldToScreenPoint({0, 0, 0}), {400, 300, 10});
    const Vector3 screen = camera.WorldToScreenPoint({1, 2, 0});
    ExpectClose(camera.ScreenToWorldPoint(screen), {1, 2, 0});
    EXPECT_GT(screen.x, 400.0f);
    EXPECT_GT(screen.y, 300.0f);
    // At 60 degrees vertical, the top edge at distance 10 is 10 * tan(30) up.
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 10.0f * std::tan(30.0f * Mathf::Deg2Rad), 0}).y, 600.0f, 0.05f);

    const Ray ray = camera.ScreenPointToRay({400, 300, 0});
    ExpectClose(ray.direction, {0, 0, 1});
    const Ray corner = camera.ScreenPointToRay(screen);
    // The length is measured from the ray's own origin, so the check holds wherever on the line of
    // sight the ray begins.
    ExpectClose(corner.GetPoint((Vector3(1, 2, 0) - corner.origin).Magnitude()), {1, 2, 0});

    camera.Orthographic = true;
    camera.OrthographicSize = 5;
    // The orthographic size is half the visible height, so 5 units up lands on the top edge at
    // 600.
    ExpectClose(camera.WorldToScreenPoint({0, 5, 0}), {400, 600, 10});
    // Orthographic rays are parallel: even the corner pixel looks straight ahead.
    EXPECT_EQ(camera.ScreenPointToRay({0, 0, 0}).direction, Vector3::Forward());

    camera.SetEnabled(false);
    // The other camera is still enabled, but without the tag it does not step in.
    EXPECT_EQ(Camera::Main(), nullptr);
    DestroyImmediate(other.GetGameObject());
    // One camera is disabled and the other destroyed; neither is listed.
    EXPECT_TRUE(Camera::AllCameras().empty());
}

// The frame stages skip their work while the cameras' settings hash stands still: every setting moves it,
// and putting the setting back brings the same hash back.
TEST_F(RenderFixture, CameraSettingsHashMovesWithEachSettingAndReturnsWithIt) {
    auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    auto& other = GameObject::Create("Other").AddComponent<Camera>();
    struct Case {
        const char* name;
        // Takes the camera as an argument so the same row can be run on both cameras. It must
        // leave the setting different from its value before, or the first check fails.
        std::function<void(Camera&)> change;
    };
    // Created outside the table because the last row captures it by reference.
    auto texture = RenderTexture::Create("Target", 16, 16);
    const Case cases[] = {
        {"orthographic", [](Camera& c) { c.Orthographic = !c.Orthographic; }},
        {"main camera tag", [](Camera& c) { c.GetGameObject().SetTag(c.GetGameObject().CompareTag(Camera::MainCameraTag) ? "Untagged" : Camera::MainCameraTag); }},
        {"field of view", [](Camera& c) { c.FieldOfView += 1.0f; }},
        {"orthographic size", [](Camera& c) { c.OrthographicSize += 1.0f; }},
        {"near plane", [](Camera& c) { c.NearClipPlane += 0.1f; }},
        {"far plane", [](Camera& c) { c.FarClipPlane += 1.0f; }},
        {"depth", [](Camera& c) { c.Depth += 1.0f; }},
        {"background alpha", [](Camera& c) { c.BackgroundColor.a += 0.5f; }},
        {"background blue", [](Camera& c) { c.BackgroundColor.b += 0.25f; }},
        {"viewport height", [](Camera& c) { c.ViewportRect.height -= 0.5f; }},
        {"pixel rect width", [](Camera& c) { c.PixelRectOverride.width += 10.0f; }},
        {"culling mask", [](Camera& c) { c.CullingMask ^= 1 << 5; }},
        {"clear flags", [](Camera& c) { c.ClearFlags = CameraClearFlags::SolidColor; }},
        {"target texture", [&](Camera& c) { c.TargetTexture = texture; }},
    };
    // Running the rows on the second camera too shows that the hash covers more than the first
    // one.
    for (Camera* target : {&camera, &other}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (target == &camera ? " of the first" : " of the second"));
            const uint64_t before = Camera::SettingsHash();
            // Holds the settings that the rows change. A new row for another setting needs a
            // member here, a value in the initialiser at the same position, and a line in the
            // restore below.
            struct Saved {
                bool Orthographic;
                float FieldOfView, OrthographicSize, NearClipPlane, FarClipPlane, Depth;
                Color BackgroundColor;
                Rect ViewportRect, PixelRectOverride;
                int CullingMask;
                CameraClearFlags ClearFlags;
                std::shared_ptr<RenderTexture> TargetTexture;
                std::string Tag;
            };
            const Saved saved{target->Orthographic, target->FieldOfView, target->OrthographicSize, target->NearClipPlane,
                              target->FarClipPlane, target->Depth, target->BackgroundColor, target->ViewportRect,
                              target->PixelRectOverride, target->CullingMask, target->ClearFlags, target->TargetTexture,
                              target->GetGameObject().Tag()};
            c.change(*target);
            EXPECT_NE(Camera::SettingsHash(), before);
            // Saved values are written back instead of undoing the change, because adding 0.1 to a
            // float and taking it away again need not give the same bits.
            target->Orthographic = saved.Orthographic;
            target->FieldOfView = saved.FieldOfView;
            target->OrthographicSize = saved.OrthographicSize;
            target->NearClipPlane = saved.NearClipPlane;
            target->FarClipPlane = saved.FarClipPlane;
            target->Depth = saved.Depth;
            target->BackgroundColor = saved.BackgroundColor;
            target->ViewportRect = saved.ViewportRect;
            target->PixelRectOverride = saved.PixelRectOverride;
            target->CullingMask = saved.CullingMask;
            target->ClearFlags = saved.ClearFlags;
            target->TargetTexture = saved.TargetTexture;
            target->GetGameObject().SetTag(saved.Tag);
            EXPECT_EQ(Camera::SettingsHash(), before);
        }
    }
    // The last one, so that enabling it again puts it back in its place.
    const uint64_t both = Camera::SettingsHash();
    other.SetEnabled(false);
    EXPECT_NE(Camera::SettingsHash(), both);
    other.SetEnabled(true);
    EXPECT_EQ(Camera::SettingsHash(), both);
}

TEST_F(RenderFixture, ParticleSystemPlaysOnActivationForItsDuration) {
    GameObject& effect = GameObject::Create("Burst");
    // Inactive while the settings are filled in, since the system starts playing as soon as it is
    // activated.
    effect.SetActive(false);
    auto& burst = effect.AddComponent<ParticleSystem>();
    burst.Main.Loop = false;
    burst.Main.Duration = 0.5f;
    burst.Main.StartColor = Color::Blue();
    auto& spark = GameObject::Create("Spark", effect.GetTransform()).AddComponent<ParticleSystem>();
    // Keeps the child silent on activation, so its later playing can come just from the parent's
    // Play.
    spark.Main.PlayOnAwake = false;
    EXPECT_TRUE(burst.IsStopped());

    effect.SetActive(true);
    EXPECT_TRUE(burst.IsPlaying());
    EXPECT_FALSE(spark.IsPlaying());
    loop.StepSeconds(0.3);
    EXPECT_TRUE(burst.IsPlaying());
    loop.StepSeconds(0.3);
    EXPECT_FALSE(burst.IsPlaying());
    // After 0.6 seconds the time stands at the duration, not at the time that passed.
    EXPECT_EQ(burst.Time(), 0.5f);

    burst.Play();  // with children
    EXPECT_TRUE(spark.IsPlaying());
    // The start on activation counts as the first play, this call as the second.
    EXPECT_EQ(burst.PlayCount(), 2);
    burst.Pause();
    EXPECT_TRUE(spark.IsPaused());
    burst.Stop(true, true);
    EXPECT_TRUE(spark.IsStopped());
    burst.SetCustomData(0, {1, 0, 0, 1});
    EXPECT_EQ(burst.GetCustomData(0), Vector4(1, 0, 0, 1));
    // The other stream was not set and reads as zero.
    EXPECT_EQ(burst.GetCustomData(1), Vector4::Zero());
    effect.SetActive(false);
    EXPECT_TRUE(burst.IsStopped());
}

TEST_F(RenderFixture, AnimatorMovesOnTriggersAndAdvancesItsStateTime) {
    GameObject& popup = GameObject::Create("Popup");
    popup.SetActive(false);
    auto& animator = popup.AddComponent<Animator>();
    // The first state added is the one the animator begins in.
    animator.AddState("hidden", 1.0f, true);
    // Half a second long and not looping; the last argument names the state that follows when it
    // ends.
    animator.AddState("show", 0.5f, false, "shown");
    animator.AddState("shown", 1.0f, true);
    animator.AddState("hide", 0.25f, false, "hidden");
    // The last argument limits this transition to the "hidden" state. The next one names no source
    // and is taken from "shown" below.
    animator.AddTransition("show", "show", "hidden");
    animator.AddTransition("hide", "hide");
    popup.SetActive(true);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("hidden"));

    animator.SetTrigger("show");
    // The trigger is taken and time advances in the same step: 0.25 of 0.5 seconds is half way.
    loop.Step(0.25);
    auto info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.Name, "show");
    EXPECT_NEAR(info.NormalizedTime, 0.5f, 1e-4f);
    EXPECT_FALSE(animator.IsTriggerSet("show"));
    loop.Step(0.25);
    loop.Step(0.1);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().Name, "shown");

    // "show" has no way out of "shown": it waits, set, until a state that takes it.
    animator.SetTrigger("show");
    loop.Step(0.1);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().Name, "shown");
    EXPECT_TRUE(animator.IsTriggerSet("show"));
    // A waiting trigger would otherwise stay set and could fire later, once "hidden" is reached.
    animator.ResetTrigger("show");

    animator.SetTrigger("hide");
    animator.Speed = 0.5f;
    // At half speed the step counts as 0.125 seconds, which is half of the 0.25-second state.
    loop.Step(0.25);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().NormalizedTime, 0.5f, 1e-4f);
    animator.Play("shown", 0.75f);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().NormalizedTime, 0.75f, 1e-6f);
    // An unknown name leaves the current state as it is.
    animator.Play("nowhere");
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().Name, "shown");
}

TEST_F(RenderFixture, TimelineFiresSignalsAndEndsByItsWrapMode) {
    auto& director = GameObject::Create("Intro").AddComponent<PlayableDirector>();
    director.Duration = 1.0;
    director.AddSignal(0.0, "start");
    director.AddSignal(0.5, "middle");
    director.AddSignal(1.0, "end");
    std::vector<std::string> signals;
    int stops = 0;
    auto a = director.SignalRx().Subscribe([&](const std::string& name) { signals.push_back(name); });
    auto b = director.StoppedRx().Subscribe([&](const Unit&) { ++stops; });

    struct Case {
        DirectorWrapMode mode;
        double seconds;
        std::vector<std::string> signals;
        bool playing;
        double time;
    };
    // With None the timeline stops at 1.0 and returns to 0. Hold stays playing at the end and
    // raises no stop. Loop wraps 1.7 to 0.7, so "start" and "middle" fire twice but "end" once.
    const Case cases[] = {
        {DirectorWrapMode::None, 1.2, {"start", "middle", "end"}, false, 0.0},
        {DirectorWrapMode::Hold, 1.5, {"start", "middle", "end"}, true, 1.0},
        {DirectorWrapMode::Loop, 1.7, {"start", "middle", "end", "start", "middle"}, true, 0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        signals.clear();
        stops = 0;
        director.Stop();
        // Stopping a director that is still playing from the previous row can raise a stop event,
        // so the count is cleared again before this row plays.
        stops = 0;
        director.WrapMode = c.mode;
        director.Play();
        loop.StepSeconds(c.seconds, 0.1);
        EXPECT_EQ(signals, c.signals);
        EXPECT_EQ(director.IsPlaying(), c.playing);
        // The loop advances in steps of 0.1, and the tolerance is just over half of one.
        EXPECT_NEAR(director.Time(), c.time, 0.051);
        EXPECT_EQ(stops, c.playing ? 0 : 1);
    }
    // The director lives on until the engine goes, while the callbacks refer to locals of this
    // test, so they are detached here.
    a.Dispose();
    b.Dispose();
}

TEST_F(RenderFixture, TimelineTracksFollowItsTimeAndEvaluateRewindsWithoutSignals) {
    GameObject& root = GameObject::Create("Opening");
    GameObject& wrapper = GameObject::Create("Wrapper", root.GetTransform());
    GameObject& flash = GameObject::Create("Flash", root.GetTransform());
    auto& director = root.AddComponent<PlayableDirector>();
    auto asset = std::make_shared<TimelineAsset>();
    asset->Duration = 2.0;
    asset->Signals = {{1.5, "open"}};
    // Keys out of order on purpose: the track sorts them.
    asset->Tracks.push_back({"wrapper", TimelineTrackKind::LocalPosition, {{2.0, {0, 4, 0}}, {1.0, {0, 2, 0}}}});
    asset->Tracks.push_back({"wrapper", TimelineTrackKind::LocalScale, {{0.0, {1, 1, 1}}, {2.0, {3, 3, 3}}}});
    // An activation track has no keys, just its two range values: the object is shown at 0.75 and
    // hidden at 0, 1.5 and 2.5.
    asset->Tracks.push_back({"flash", TimelineTrackKind::Activation, {}, 0.5, 1.0});
    // Nothing is bound under this name, so the track must be passed over without disturbing the
    // others.
    asset->Tracks.push_back({"unbound", TimelineTrackKind::LocalPosition, {{0.0, {9, 9, 9}}}});
    director.SetGenericBinding("wrapper", &wrapper);
    director.SetGenericBinding("flash", &flash);
    std::vector<std::string> signals;
    auto subscription = director.SignalRx().Subscribe([&](const std::string& name) { signals.push_back(name); });

    director.Play(asset, DirectorWrapMode::Hold);
    // At 0.75 the position is held at its first key, y = 2, and the scale is 1 + 2 * 0.75 / 2 =
    // 1.75. At 1.5 the position is half way from 2 to 4 and the scale is 2.5. At 2.5 both rest on
    // their last keys.
    struct Case {
        double At;
        Vector3 Position;
        float Scale;
        bool FlashShown;
    };
    // Held before the first key; linear between keys; the activation inside its range only.
    const Case cases[] = {{0.75, {0, 2, 0}, 1.75f, true}, {1.5, {0, 3, 0}, 2.5f, false}, {2.5, {0, 4, 0}, 3.0f, false}};
    // The times in the table are absolute, but the loop advances by amounts, so each row steps by
    // the difference.
    double now = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.At);
        loop.StepSeconds(c.At - now, 0.05);
        now = c.At;
        ExpectClose(wrapper.GetTransform().LocalPosition(), c.Position, 0.06f);
        EXPECT_NEAR(wrapper.GetTransform().LocalScale().x, c.Scale, 0.06f);
        EXPECT_EQ(flash.ActiveSelf(), c.FlashShown);
    }
    EXPECT_EQ(signals, std::vector<std::string>{"open"});

    // Rewound while stopped: the first pose, and no signal fires again.
    director.Stop();
    director.SetTime(0.0);
    // Poses the bound objects at the time just set, without playing and without raising signals.
    director.Evaluate();
    ExpectClose(wrapper.GetTransform().LocalPosition(), {0, 2, 0});
    ExpectClose(wrapper.GetTransform().LocalScale(), {1, 1, 1});
    EXPECT_FALSE(flash.ActiveSelf());
    director.SetTime(0.75);
    director.Evaluate();
    EXPECT_TRUE(flash.ActiveSelf());
    EXPECT_FALSE(director.IsPlaying());
    EXPECT_EQ(signals, std::vector<std::string>{"open"});
    subscription.Dispose();
}

TEST_F(RenderFixture, ClonedDirectorDrivesTheCopiesOfItsBoundObjects) {
    GameObject& root = GameObject::Create("Template");
    GameObject& part = GameObject::Create("Part", root.GetTransform());
    GameObject& outside = GameObject::Create("Outside");
    auto& director = root.AddComponent<PlayableDirector>();
    // Tracks can be added straight to the director, without an asset.
    director.AddTrack({"part", TimelineTrackKind::LocalEulerAngles, {{0.0, {0, 90, 0}}}});
    director.AddTrack({"outside", TimelineTrackKind::LocalPosition, {{0.0, {5, 0, 0}}}});
    director.SetGenericBinding("part", &part);
    director.SetGenericBinding("outside", &outside);

    auto& copy = Instantiate(director);
    // A bound object below the copied root is swapped for its copy. One outside that root has no
    // copy, so both directors keep driving the same object.
    GameObject* copiedPart = copy.GetGenericBinding("part");
    ASSERT_NE(copiedPart, nullptr);
    EXPECT_NE(copiedPart, &part);
    EXPECT_EQ(copy.GetGenericBinding("outside"), &outside);
    copy.Evaluate();
    EXPECT_NEAR(copiedPart->GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    // The original director was not evaluated, so a turned part here would mean that the copy
    // still drove the template.
    EXPECT_NEAR(part.GetTransform().LocalEulerAngles().y, 0.0f, 1e-3f);
    ExpectClose(outside.GetTransform().LocalPosition(), {5, 0, 0});

    // A destroyed binding is skipped.
    DestroyImmediate(*copiedPart);
    EXPECT_EQ(copy.GetGenericBinding("part"), nullptr);
    // Must get past the missing object without failing; the check is that the call returns.
    copy.Evaluate();
}

TEST_F(RenderFixture, ParticleCustomDataKeepsAGradientPerStream) {
    auto& effect = GameObject::Create("Opening").AddComponent<ParticleSystem>();
    auto& data = effect.CustomData;
    EXPECT_EQ(data.GetMode(ParticleSystemCustomData::Custom1), ParticleSystemCustomDataMode::Disabled);
    const Color gold(1.0f, 0.8f, 0.2f, 1.0f);
    // All keys stand at time 0 and share their times. Later times read the last key, so the alpha
    // at 0.5 is 0 while the colour stays gold, and at exactly 0 the colour is gold as well.
    data.SetColor(ParticleSystemCustomData::Custom1, Gradient({{gold, 0.0f}, {gold, 0.0f}}, {{1.0f, 0.0f}, {0.0f, 0.0f}}));
    // With no alpha keys the gradient reads as opaque, which is why the result below has an alpha
    // of 1.
    data.SetColor(ParticleSystemCustomData::Custom2, Gradient({{Color::Blue(), 0.0f}, {Color::Red(), 1.0f}}, {}));
    // Counted per stream: setting the second stream did not raise the first one's count.
    EXPECT_EQ(data.ColorChangeCount(ParticleSystemCustomData::Custom1), 1);
    EXPECT_EQ(data.GetColor(ParticleSystemCustomData::Custom1).ColorKeys().size(), 2u);
    EXPECT_EQ(data.GetColor(ParticleSystemCustomData::Custom1).Evaluate(0.5f), Color(1.0f, 0.8f, 0.2f, 0.0f));

    ParticleSystem::Particle particle;
    // The gradient is read at age over lifetime, here 0.5, which lies half way from blue to red.
    particle.Age = 0.5f;
    particle.Lifetime = 1.0f;
    // Read per particle only while the module is on and the stream is in colour mode.
    EXPECT_FALSE(effect.CustomColorOf(particle, ParticleSystemCustomData::Custom2).has_value());
    data.Enabled = true;
    // Turning the module on is not enough: setting a gradient did not change the stream's mode,
    // which is still disabled.
    EXPECT_FALSE(effect.CustomColorOf(particle, ParticleSystemCustomData::Custom2).has_value());
    data.SetMode(ParticleSystemCustomData::Custom2, ParticleSystemCustomDataMode::Color);
    EXPECT_EQ(effect.CustomColorOf(particle, ParticleSystemCustomData::Custom2), Color(0.5f, 0.0f, 0.5f, 1.0f));

    auto& copy = Instantiate(effect);
    EXPECT_EQ(copy.CustomData.GetColor(ParticleSystemCustomData::Custom1).Evaluate(0.0f).g, 0.8f);
}

TEST_F(RenderFixture, SplineContainerEvaluatesInWorldSpace) {
    GameObject& path = GameObject::Create("Path");
    path.GetTransform().SetPosition({10, 0, 0});
    path.GetTransform().SetLocalScale({2, 2, 2});
    auto& container = path.AddComponent<SplineContainer>();
    container.Splines.push_back(Spline::CatmullRom({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}));
    // The middle of the spline is (0, 1, 0) locally; doubled and moved by 10 it becomes (10, 2,
    // 0).
    ExpectClose(container.EvaluatePosition(0.5f), {10, 2, 0});
    // This overload takes the index of the spline first and the position along it second.
    ExpectClose(container.EvaluatePosition(0, 1.0f), {10, 4, 0});
    EXPECT_GT(container.EvaluateTangent(0.5f).y, 0.0f);
    EXPECT_EQ(container.Count(), 1);

    auto& light = path.AddComponent<Light>();
    light.Intensity = 2.0f;
    auto& line = path.AddComponent<LineRenderer>();
    // The count has to come first, since positions are accepted just for indices below it.
    line.SetPositionCount(2);
    line.SetPosition(1, {1, 1, 1});
    line.SetPosition(5, {9, 9, 9});  // out of range: ignored
    EXPECT_EQ(line.GetPosition(1), Vector3(1, 1, 1));
    EXPECT_EQ(line.PositionCount(), 2);
}

TEST_F(RenderFixture, PropertyOverridesAreReadBeforeTheSharedMaterialAndKeepEachOther) {
    auto shared = Material::Create("Card/Layer");
    shared->SetFloat("_Strength", 0.5f);
    shared->SetInt("_FoilOn", 0);
    auto& layer = GameObject::Create("Layer").AddComponent<SpriteRenderer>();
    layer.SetSharedMaterial(shared);
    EXPECT_FALSE(layer.HasPropertyBlock());

    MaterialPropertyBlock block;
    // Fills the local block with the renderer's current overrides, of which there are none yet.
    layer.GetPropertyBlock(block);
    block.SetInt("_FoilOn", 1);
    layer.SetPropertyBlock(block);
    // A second writer reads the block back first, so the earlier override survives.
    MaterialPropertyBlock again;
    layer.GetPropertyBlock(again);
    again.SetFloat("_Strength", 2.0f);
    layer.SetPropertyBlock(again);

    EXPECT_EQ(layer.ReadInt("_FoilOn"), 1);
    EXPECT_EQ(layer.ReadFloat("_Strength"), 2.0f);
    // Neither the block nor the shared material has this property, so the read falls through to
    // zero.
    EXPECT_EQ(layer.ReadFloat("_GreyscaleFactor"), 0.0f);
    // Never copied: the shared material and its other users are untouched.
    EXPECT_EQ(layer.SharedMaterial(), shared);
    EXPECT_EQ(shared->GetInt("_FoilOn"), 0);
    EXPECT_EQ(shared->GetFloat("_Strength"), 0.5f);
    // Set after the block was applied, yet visible: properties without an override are looked up
    // in the shared material at the time of the read.
    shared->SetFloat("_Dissolve", 0.3f);
    EXPECT_EQ(layer.ReadFloat("_Dissolve"), 0.3f);
}

namespace {

// Keeps every animation event it is told, by name.
class EventLog : public Behaviour, public IAnimationEventReceiver {
public:
    // The view is copied into an owned string, so the entry does not depend on the text staying
    // alive after the call.
    void OnAnimationEvent(std::string_view function) override { Told.emplace_back(function); }
    std::vector<std::string> Told;
};

}  // namespace

TEST_F(RenderFixture, AnimatorEventsReachTheObjectsReceiversOncePerPassAtTheirTimes) {
    GameObject& box = GameObject::Create("Box");
    auto& animator = box.AddComponent<Animator>();
    animator.AddState("idle", 1.0f, true);
    animator.AddState("swap", 0.5f, false, "idle");
    animator.AddState("pulse", 0.4f, true);
    // Event times are fractions of the state's length: 0.5 in "swap" falls at 0.25 seconds, and
    // 0.0 and 1.0 are its start and end.
    animator.AddEvent("swap", 0.0f, "Disable");
    animator.AddEvent("swap", 0.5f, "Halfway");
    animator.AddEvent("swap", 1.0f, "Enable");
    animator.AddEvent("pulse", 0.5f, "Beat");
    animator.AddEvent("idle", 0.5f, "Idle");
    auto& first = box.AddComponent<EventLog>();
    auto& second = box.AddComponent<EventLog>();
    loop.Step(0.1);
    // Drops anything told during the first idle frame, so the list begins with "swap".
    first.Told.clear();

    animator.Play("swap");
    loop.Step(0.1);
    EXPECT_EQ(first.Told, std::vector<std::string>{"Disable"});
    // Goes from 0.1 to 0.3 seconds and so crosses the half-way event at 0.25.
    loop.Step(0.2);
    EXPECT_EQ(first.Told, (std::vector<std::string>{"Disable", "Halfway"}));
    // Reaches 0.55, past the end at 0.5. The closing event still fires, and the animator moves on
    // to "idle" in the same step, well short of that state's own event.
    loop.Step(0.25);
    EXPECT_EQ(first.Told, (std::vector<std::string>{"Disable", "Halfway", "Enable"}));
    EXPECT_EQ(second.Told, first.Told);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().Name, "idle");

    // A looping state fires again on each pass; another state's events stay quiet.
    animator.Play("pulse");
    first.Told.clear();
    // Eight steps make 0.8 seconds, two passes of 0.4, with the event falling near 0.2 and 0.6.
    for (int frame = 0; frame < 8; ++frame) loop.Step(0.1);
    EXPECT_EQ(first.Told, (std::vector<std::string>{"Beat", "Beat"}));
}

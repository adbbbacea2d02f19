#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/init/InitAnimationParams.h"
#include "account/init/InitManager.h"
#include "account/init/InitScene.h"
#include "assets/libraries/MaterialsExtrasLibrary.h"
#include "cards/FoilService.h"
#include "contracts/LogCapture.h"
#include "platform/engine/Scene.h"
#include "platform/loop/TestLoop.h"
#include "platform/secrets/FileSecretBackend.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/NavigationWorld.h"
#include "shell/persistance/PersistanceService.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"

namespace VMR::Tests {
namespace {

using Core::Scenes::Main::Init::InitScene;
using Core::Scenes::Main::Init::Logic::InitAnimationKeyFrame;
using Core::Scenes::Main::Init::Logic::InitAnimationParams;
using Core::Scenes::Main::Init::Logic::InitManager;
using Core::Scenes::Main::Init::Logic::VarrowAnimationKeyFrame;
using Core::Scenes::Main::Init::Logic::VarrowMaterialKeys;
using Platform::AnimationCurve;

constexpr double FRAME = 0.01;
// Each chained wait may end a frame late: a few frames of slack around each expected moment.
constexpr double SLACK = 0.06;

AnimationCurve Line(float from, float to) { return AnimationCurve::Linear(0, from, 1, to); }

VarrowAnimationKeyFrame Track(VarrowMaterialKeys key, float delay, float duration, AnimationCurve easing = Line(0, 1)) {
    return {key, delay, duration, std::move(easing)};
}

// A short intro whose every moment is easy to tell apart.
InitAnimationParams Intro() {
    InitAnimationParams params;
    params.VarrowDelay = 0.5f;
    params.ShakeDelay = 0.1f;
    params.ShakeDuration = 0.5f;
    params.ShakeWidth = 10.0f;
    params.ShakeHeight = 4.0f;
    params.ShakeEasing = Line(0, 1);
    params.ShakeX = AnimationCurve::Constant(0, 1, 1.0f);
    params.ShakeY = AnimationCurve::Constant(0, 1, -1.0f);
    params.HdrCurve = Line(0, 1);
    params.HdrBlueStart = {0, 0, 0, 1};
    params.HdrBlueEnd = {1, 1, 1, 1};
    params.HdrOrangeStart = {2, 2, 2, 1};
    params.HdrOrangeEnd = {1, 1, 1, 1};
    params.VarrowHideDelay = 0.2f;
    params.VarrowHideDuration = 0.4f;
    params.AudioDelay = 0.3f;
    params.AudioDuration = 0.5f;
    return params;
}

// The splash on an engine with a navigation service, the settings facade on a test folder and the foil
// service with its two materials; other scenes are empty.
class InitSceneTest : public ::testing::Test {
protected:
    InitSceneTest()
        : _store("dev1",
                 [file = _folder.Path() / Platform::FileSecretBackend::FILE_NAME]()
                     -> Platform::Task<std::unique_ptr<Platform::ISecretBackend>> {
                     co_return std::make_unique<Platform::FileSecretBackend>(file);
                 }),
          _settings(_store, _folder.Path().string(), "dev1") {
        _materials.FoilInUI = Platform::Material::Create();
        _materials.FoilInGame = Platform::Material::Create();
        auto& container = _shell.Container;
        container.Bind<Core::Systems::Persistance::CredentialStore>().FromInstance(_store);
        container.Bind<Core::Systems::Persistance::PersistanceSystem>().FromInstance(_settings);
        container.BindInterfacesAndSelfTo<Core::Services::Persistance::PersistanceService>().AsSingle();
        container.Bind<Core::Services::Addressables::MaterialsExtrasLibrary>().FromInstance(_materials);
    }
    ~InitSceneTest() override {
        if (_shell.Container.IsStarted()) {
            _loop.RunUntil([&] { return !_shell.Nav().IsBusy(); }, 300, FRAME);
            _shell.Container.Dispose();
        }
    }

    void Start(InitAnimationParams params, bool withFoil = true) {
        if (withFoil) _shell.Container.Bind<Core::Services::Cards::FoilService>().AsSingle();
        InitScene::Register(_shell.World.Scenes(), std::move(params));
        _shell.Start("InitScene");
        _start = Now();
    }

    double Now() { return _loop.GetTime().Time; }
    double SinceStart() { return Now() - _start; }
    void Step() { _loop.Step(FRAME); }
    // Steps until that many seconds after the start.
    void StepTo(double seconds) {
        while (SinceStart() + FRAME * 0.5 < seconds) Step();
    }

    Platform::GameObject* Find(const std::string& path) {
        Platform::Scene* scene = _shell.World.Scenes().GetSceneByName("InitScene");
        if (!scene) return nullptr;
        for (auto* root : scene->GetRootGameObjects())
            if (root->Name() == "InitCanvas") return Platform::UiTreeQuery::FindByPath(*root, path);
        return nullptr;
    }
    Platform::Material& Logo() { return *Find("Varrow")->GetComponent<Platform::Image>()->GetMaterial(); }
    float Value(const char* property) { return Logo().GetFloat(property); }
    Platform::Vector2 LogoPosition() {
        return dynamic_cast<Platform::RectTransform&>(Find("Varrow")->GetTransform()).AnchoredPosition();
    }
    bool StillLogoShown() { return Find("Logo")->ActiveSelf(); }
    std::string Current() { return _shell.Nav().CurrentSceneName(); }
    bool AuthPushed() { return _shell.World.Scenes().GetSceneByName("AuthScene") != nullptr; }
    // Seconds from the start until the sign-in scene is asked for (navigation turns busy).
    double UntilPush(double limit) {
        while (SinceStart() < limit && !_shell.Nav().IsBusy() && Current() == "InitScene") Step();
        return SinceStart();
    }

    Platform::TestLoop _loop;
    LogCapture _log;
    TempDirectory _folder;
    Core::Systems::Persistance::CredentialStore _store;
    Core::Systems::Persistance::PersistanceSystem _settings;
    Core::Services::Addressables::MaterialsExtrasLibrary _materials;
    NavigationWorld _shell{_loop, {"AuthScene", "NewCollectionRootScene"}};
    double _start = 0;
};

TEST_F(InitSceneTest, TracksShakeFadesAndHidingFollowTheRecordOnTheScaledClock) {
    InitAnimationParams params = Intro();
    // A ramp of 0.4 s after 0.2 s; a zero-length track; a second ramp of the same key, later and longer.
    params.VarrowKeyFrames = {Track(VarrowMaterialKeys::FirstProgress, 0.2f, 0.4f),
                              Track(VarrowMaterialKeys::SecondProgress, 0.3f, 0.0f, Line(0.2f, 0.9f)),
                              Track(VarrowMaterialKeys::FirstProgress, 0.7f, 1.0f, Line(1.0f, 0.5f))};
    Start(params);
    ASSERT_NE(Find("Varrow"), nullptr);
    const Platform::Vector2 origin = LogoPosition();
    EXPECT_FLOAT_EQ(Value("_Disappear"), 1.0f) << "shown with its material reset";
    EXPECT_FALSE(StillLogoShown());

    StepTo(0.45);
    EXPECT_FLOAT_EQ(Value("_FirstProgress"), 0.0f) << "nothing moves before the logo's delay";
    EXPECT_FLOAT_EQ(Value("_SecondProgress"), 0.0f);

    // The shake holds the picture at its offset for its whole length, then puts it back.
    StepTo(0.5 + 0.1 + 0.25);
    EXPECT_NEAR(LogoPosition().x, origin.x + 10.0f, 1e-3);
    EXPECT_NEAR(LogoPosition().y, origin.y - 4.0f, 1e-3);

    // The first ramp, 0.2 s into its 0.4 s.
    StepTo(0.5 + 0.2 + 0.2);
    EXPECT_NEAR(Value("_FirstProgress"), 0.5f, 0.1f);
    // The zero-length track is at its curve's end right after its delay.
    EXPECT_FLOAT_EQ(Value("_SecondProgress"), 0.9f);
    // Both fades started with the logo, each over its own frame's length: the short one (0.4 s) is
    // over, the long one (1 s) is half way.
    StepTo(1.0);
    EXPECT_NEAR(Logo().GetColor("_ColorBlue").r, 0.5f, 0.05f);
    EXPECT_NEAR(Logo().GetColor("_ColorOrange").r, 1.5f, 0.05f);

    StepTo(0.5 + 0.6 + SLACK);
    EXPECT_NEAR(LogoPosition().x, origin.x, 1e-3);
    EXPECT_NEAR(LogoPosition().y, origin.y, 1e-3);

    // The second ramp of the same key writes it from its own curve.
    StepTo(0.5 + 0.7 + 0.5);
    EXPECT_NEAR(Value("_FirstProgress"), 0.75f, 0.05f);
    EXPECT_FLOAT_EQ(Logo().GetColor("_ColorBlue").r, 1.0f);

    // The tracks end at 2.2 s; the hiding starts 0.2 s later and is half done after 0.2 s of its 0.4 s.
    StepTo(2.2 + 0.2 - SLACK);
    EXPECT_FLOAT_EQ(Value("_ThirdProgress"), 0.0f) << "not hiding before its delay";
    StepTo(2.2 + 0.2 + 0.2);
    EXPECT_GT(Value("_ThirdProgress"), 0.1f) << "hiding from 1";
    EXPECT_LT(Value("_ThirdProgress"), 0.95f) << "hiding under way";
    EXPECT_FALSE(AuthPushed());
    const double pushed = UntilPush(5.0);
    EXPECT_NEAR(pushed, 2.2 + 0.2 + 0.4, SLACK) << "pushed once the animation, the longer span, is over";
    EXPECT_FLOAT_EQ(Value("_ThirdProgress"), 0.0f);
    EXPECT_FALSE(StillLogoShown()) << "the animated path never shows the still logo";
    ASSERT_TRUE(_loop.RunUntil([&] { return Current() == "AuthScene"; }, 300, FRAME));
}

struct PushTiming {
    float AudioDelay;
    float AudioDuration;
    double Expected;
};

class InitPushTimingTest : public InitSceneTest, public ::testing::WithParamInterface<PushTiming> {};

// The animation lasts 1 s (a 0.5 s delay, then a 0.5 s track, no hiding); the push waits for the longer
// of it and the sound-cue span, a negative part of which counts as nothing.
TEST_P(InitPushTimingTest, PushComesAfterTheLongerOfAnimationAndSoundSpan) {
    InitAnimationParams params = Intro();
    params.VarrowHideDelay = 0;
    params.VarrowHideDuration = 0;
    params.ShakeDelay = 0;
    params.ShakeDuration = 0;
    params.AudioDelay = GetParam().AudioDelay;
    params.AudioDuration = GetParam().AudioDuration;
    params.VarrowKeyFrames = {Track(VarrowMaterialKeys::ThirdProgress, 0, 0.5f)};
    Start(params);
    EXPECT_NEAR(UntilPush(5.0), GetParam().Expected, SLACK);
    ASSERT_TRUE(_loop.RunUntil([&] { return Current() == "AuthScene"; }, 300, FRAME));
}

INSTANTIATE_TEST_SUITE_P(Spans, InitPushTimingTest,
                         ::testing::Values(PushTiming{0.3f, 0.5f, 1.0}, PushTiming{1.0f, 1.5f, 2.5},
                                           PushTiming{-1.0f, 1.8f, 1.8}, PushTiming{0.0f, -2.0f, 1.0}));

TEST_F(InitSceneTest, StoredFoilStrengthsAreAppliedATenthOfASecondAfterTheShellIsReady) {
    InitAnimationParams params = Intro();
    params.VarrowKeyFrames = {Track(VarrowMaterialKeys::FirstProgress, 0, 0.5f)};
    Start(params);
    StepTo(0.05);
    EXPECT_FALSE(_materials.FoilInUI->HasProperty("_Alpha"));
    StepTo(0.1 + SLACK);
    // Nothing stored: 0.8 of the strongest shine, for menus and for the duel alike.
    EXPECT_NEAR(_materials.FoilInUI->GetFloat("_Alpha"), 0.48f, 1e-5);
    EXPECT_NEAR(_materials.FoilInGame->GetFloat("_Alpha"), 0.48f, 1e-5);
}

// The splash starts before the application's container (as at launch), with the settings already read:
// only navigation, whose context scenes have not loaded, holds it back.
TEST_F(InitSceneTest, SplashWaitsUntilNavigationIsReady) {
    InitAnimationParams params = Intro();
    params.ShakeDelay = 0;
    params.ShakeDuration = 0;
    params.VarrowHideDelay = 0;
    params.VarrowHideDuration = 0;
    params.VarrowKeyFrames = {Track(VarrowMaterialKeys::FirstProgress, 0, 0.2f)};
    auto read = _settings.ReadDeviceSettingsAsync();
    ASSERT_TRUE(_loop.RunUntil([&] { return read.IsCompleted() && _settings.DeviceSettingsReady(); }, 100, FRAME));
    _shell.Container.Bind<Core::Services::Cards::FoilService>().AsSingle();
    InitScene::Register(_shell.World.Scenes(), params);
    _shell.BindShell();
    _shell.LoadFirst("InitScene");
    _loop.StepSeconds(1.5, FRAME);
    EXPECT_FALSE(_materials.FoilInUI->HasProperty("_Alpha")) << "the splash went on before navigation was ready";
    EXPECT_FALSE(AuthPushed());

    _shell.StartContainer();
    _start = Now();
    StepTo(0.1 + SLACK);
    EXPECT_NEAR(_materials.FoilInUI->GetFloat("_Alpha"), 0.48f, 1e-5);
    // The intro counts from the moment navigation is ready: the sound span (0.3 + 0.5 s) is longer than
    // the animation (0.5 + 0.2 s).
    EXPECT_NEAR(UntilPush(5.0), 0.8, SLACK);
    ASSERT_TRUE(_loop.RunUntil([&] { return Current() == "AuthScene"; }, 300, FRAME));
}

// A splash loaded by a scene change starts while that change still runs (its fade back in): a push
// then would be refused, so the splash waits until the change is over and pushes after it.
TEST_F(InitSceneTest, SplashWaitsWhileNavigationIsBusy) {
    InitAnimationParams params = Intro();
    params.VarrowDelay = 0;
    params.ShakeDelay = 0;
    params.ShakeDuration = 0;
    params.VarrowKeyFrames = {Track(VarrowMaterialKeys::FirstProgress, 0, 0.05f)};
    params.VarrowHideDelay = 0;
    params.VarrowHideDuration = 0;
    params.AudioDelay = 0;
    params.AudioDuration = 0;
    Start(params);
    _shell.Nav().Push("InitScene", {}, true);
    ASSERT_TRUE(_shell.Nav().IsBusy());
    ASSERT_TRUE(_loop.RunUntil([&] { return !_shell.Nav().IsBusy(); }, 300, FRAME));
    ASSERT_EQ(Current(), "InitScene");
    EXPECT_FALSE(AuthPushed());
    const double ended = Now();
    ASSERT_TRUE(_loop.RunUntil([&] { return _shell.Nav().IsBusy() || Current() != "InitScene"; }, 300, FRAME))
        << "the splash's push was lost to the running change";
    EXPECT_NEAR(Now() - ended, 0.1, SLACK) << "the intro starts once the change is over; its foil delay is the longest part";
    ASSERT_TRUE(_loop.RunUntil([&] { return Current() == "AuthScene"; }, 300, FRAME));
}

TEST_F(InitSceneTest, WithoutAFoilServiceTheSplashWarnsOnceAndStillOpensTheSignIn) {
    InitAnimationParams params = Intro();
    params.VarrowKeyFrames = {Track(VarrowMaterialKeys::FirstProgress, 0, 0.2f)};
    Start(params, false);
    ASSERT_TRUE(_loop.RunUntil([&] { return Current() == "AuthScene"; }, 500, FRAME));
    int warnings = 0;
    for (const auto& [level, line] : _log.Lines) warnings += line.find("No foil service") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

TEST_F(InitSceneTest, EmptyKeyFramesShowTheStillLogoAfterTheDelay_NoShakeNoHiding) {
    InitAnimationParams params = Intro();
    params.VarrowKeyFrames.clear();
    Start(params);
    const Platform::Vector2 origin = LogoPosition();
    StepTo(0.5 - SLACK);
    EXPECT_FALSE(StillLogoShown());
    StepTo(0.5 + SLACK);
    EXPECT_TRUE(StillLogoShown());
    const double pushed = UntilPush(3.0);
    EXPECT_NEAR(pushed, 0.8, SLACK) << "the sound span (0.3 + 0.5 s) is the longer";
    EXPECT_EQ(LogoPosition(), origin);
    EXPECT_FLOAT_EQ(Value("_ThirdProgress"), 0.0f);
    EXPECT_FLOAT_EQ(Value("_Disappear"), 1.0f);
}

TEST_F(InitSceneTest, NegativeDelayStartsTheTracksAtOnce) {
    InitAnimationParams params = Intro();
    params.VarrowDelay = -1.0f;
    params.VarrowKeyFrames = {Track(VarrowMaterialKeys::SecondProgress, 0, 1.0f)};
    Start(params);
    StepTo(0.5);
    EXPECT_NEAR(Value("_SecondProgress"), 0.5f, 0.05f);
}

TEST_F(InitSceneTest, UnloadedSplashStopsItsTweensWithoutPushing) {
    InitAnimationParams params = Intro();
    params.VarrowKeyFrames = {Track(VarrowMaterialKeys::FirstProgress, 0, 2.0f)};
    Start(params);
    StepTo(1.0);
    _shell.Nav().Push("NewCollectionRootScene");
    ASSERT_TRUE(_loop.RunUntil([&] { return Current() == "NewCollectionRootScene" && !_shell.Nav().IsBusy(); }, 300, FRAME));
    _loop.StepSeconds(3.0, FRAME);
    EXPECT_EQ(Current(), "NewCollectionRootScene");
    EXPECT_FALSE(AuthPushed());
}

// The glitch splash, run by hand: the still logo's moment depends on the number of frames.
TEST_F(InitSceneTest, GlitchFramesApplyInOrderAndShowTheStillLogoByTheirCount) {
    struct Case {
        size_t Frames;
        double ShownAt;  // seconds after the glitch starts
    };
    InitAnimationParams params = Intro();
    // The animated logo waits long enough to stay out of the way.
    params.VarrowDelay = 100.0f;
    params.AudioDelay = 100.0f;
    Start(params);
    auto& manager = _shell.World.Scenes().GetSceneByName("InitScene")->Container()->Resolve<InitManager>();
    auto& record = _shell.World.Scenes().GetSceneByName("InitScene")->Container()->Resolve<InitAnimationParams>();
    for (const Case& c : {Case{0, 0.0}, Case{1, 0.0}, Case{3, 0.5}}) {
        SCOPED_TRACE(c.Frames);
        record.KeyFrames.clear();
        for (size_t i = 0; i < c.Frames; ++i)
            record.KeyFrames.push_back(InitAnimationKeyFrame{0.25f, 1.0f + static_cast<float>(i), 0.5f, 2.0f, {3.0f, 4.0f}, nullptr});
        Find("Logo")->SetActive(false);
        Platform::CancellationTokenSource source;
        const double begin = Now();
        auto glitch = manager.GlitchAnimationAsync(source.Token());
        if (c.ShownAt == 0.0) {
            EXPECT_TRUE(StillLogoShown());
        }
        while (!glitch.IsCompleted() && Now() - begin < 3.0) {
            const bool before = StillLogoShown();
            Step();
            if (!before && StillLogoShown()) {
                EXPECT_NEAR(Now() - begin, c.ShownAt, SLACK);
            }
        }
        EXPECT_TRUE(glitch.IsSucceeded());
        EXPECT_TRUE(StillLogoShown());
        if (c.Frames > 0) {
            auto* material = Find("Glitch")->GetComponent<Platform::Image>()->GetMaterial();
            EXPECT_FLOAT_EQ(material->GetFloat("_Speed"), static_cast<float>(c.Frames));
            EXPECT_FLOAT_EQ(material->GetFloat("_Power"), 2.0f);
            EXPECT_EQ(material->GetVector("_Scale"), Platform::Vector4(3.0f, 4.0f, 0.0f, 0.0f));
        }
    }
}

TEST(InitAnimationParamsTest, ShippedRecordIsAShortIntro) {
    const auto path = std::filesystem::path(SourceDir()) / "data" / std::string(InitAnimationParams::FILE_NAME);
    const auto params = InitAnimationParams::Load(path.string(), nullptr);
    ASSERT_TRUE(params.has_value());
    EXPECT_FALSE(params->IsDebug);
    ASSERT_FALSE(params->VarrowKeyFrames.empty());
    float tracks = 0;
    for (const auto& frame : params->VarrowKeyFrames) tracks = std::max(tracks, frame.Delay + frame.Duration);
    tracks = std::max(tracks, params->ShakeDelay + params->ShakeDuration);
    const float animation = std::max(params->VarrowDelay, 0.0f) + tracks + params->VarrowHideDelay + params->VarrowHideDuration;
    const float sound = std::max(params->AudioDelay, 0.0f) + std::max(params->AudioDuration, 0.0f);
    EXPECT_GE(std::max(animation, sound), 1.5f);
    EXPECT_LE(std::max(animation, sound), 2.5f);
}

TEST(InitAnimationParamsTest, MalformedRecordsAreRefusedWithOneLineNamingTheFile) {
    const char* cases[] = {
        "[1, 2]",
        "{\"VarrowDelay\": \"soon\"}",
        "{\"ShakeX\": [[0, 1, 2]]}",
        "{\"HdrBlueStart\": [1, 1, 1]}",
        "{\"VarrowKeyFrames\": [{\"Param\": \"FourthProgress\"}]}",
        "{\"VarrowKeyFrames\": [{\"Duration\": 1}]}",
        "{\"KeyFrames\": [{\"Scale\": [1]}]}",
        "{\"KeyFrames\": [{\"Sprite\": \"Nowhere\"}]}",
        "{",
    };
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        LogCapture log;
        EXPECT_FALSE(InitAnimationParams::Parse(json, nullptr, "intro.json").has_value());
        ASSERT_EQ(log.Lines.size(), 1u);
        EXPECT_NE(log.Lines[0].second.find("intro.json"), std::string::npos) << log.Lines[0].second;
    }
    LogCapture log;
    const auto empty = InitAnimationParams::Parse("{}", nullptr, "intro.json");
    ASSERT_TRUE(empty.has_value()) << "every field may be left out";
    EXPECT_TRUE(empty->VarrowKeyFrames.empty());
    EXPECT_TRUE(log.Lines.empty());
}

}  // namespace
}  // namespace VMR::Tests

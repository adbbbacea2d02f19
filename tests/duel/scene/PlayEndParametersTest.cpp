/*
 * Plays the steps of the victory and defeat end screens on a test loop and checks what the images,
 * the shaken target and its cover show from frame to frame. The records are the shipped JSON files
 * with some fields replaced, written to a temporary folder and loaded from there, so the loader is
 * exercised too. Each step is a task that waits for its delay and then runs for its duration. Time
 * moves only when a test steps the loop, which makes frame counts predictable. Pieces, record
 * fields and expectations are tied together by the step names.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "duel/scene/parameters/PlayEndDefeatParameters.h"
#include "duel/scene/parameters/PlayEndVictoryParameters.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Texture.h"
#include "platform/task/Tasks.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "ui/pointer/Flipbook.h"
#include "utils/FileUtils.h"

using namespace VMR;
using Core::Scenes::Main::Play::Root::Parameters::PlayEndDefeatParameters;
using Core::Scenes::Main::Play::Root::Parameters::PlayEndVictoryParameters;
using Platform::CancellationToken;
using Platform::GameObject;
using Platform::Image;
using Platform::RectTransform;
using Platform::Task;

namespace {

// Seconds per step of the loop, so 0.1 s is five frames.
constexpr double FRAME = 0.02;

// Builds a curve in the record's JSON form. Both tangents are zero, so the curve is level at each
// key and does not shoot past the values given.
boost::json::array Keys(std::vector<std::pair<float, float>> points) {
    boost::json::array keys;
    for (auto [time, value] : points) keys.push_back({{"time", time}, {"value", value}, {"inTangent", 0}, {"outTangent", 0}});
    return keys;
}

// The end screen's pieces, as its view would hand them over.
struct EndPieces {
    // Keyed by the step names that also make up the record's field names, so "halo" goes with
    // _haloDelay. The pointers are plain ones, and the struct frees nothing.
    std::map<std::string, Image*> Images;
    RectTransform* BreachScale = nullptr;
    GameObject* Target = nullptr;
    GameObject* Hidder = nullptr;
    Core::UI::Flipbook* Impact = nullptr;

    // Pieces start hidden, or at a resting value that any step's first frame changes.
    explicit EndPieces(const std::vector<std::string>& names, float resting = 0.0f) {
        RectTransform& root = RectTransform::Create("End");
        for (const auto& name : names) {
            RectTransform& rect = RectTransform::Create(name, &root);
            Image& image = rect.GetGameObject().AddComponent<Image>();
            image.SetColor({1, 1, 1, resting});
            rect.SetLocalScale({resting, resting, resting});
            Images[name] = &image;
        }
        BreachScale = &RectTransform::Create("BreachScale", &root);
        BreachScale->SetLocalScale({0.5f, 0.0f, 0.75f});
        Target = &GameObject::Create("Shaken");
        // A position away from the origin shows whether the shake returns to where it began or
        // just to zero.
        Target->GetTransform().SetPosition({3, 4, 0});
        Hidder = &GameObject::Create("Hidder");
        // The cover and the impact image start inactive and are turned on by their steps, which is
        // how the tests find the first frame of each.
        Hidder->SetActive(false);
        RectTransform& impact = RectTransform::Create("Impact", &root);
        Image& impactImage = impact.GetGameObject().AddComponent<Image>();
        impact.GetGameObject().SetActive(false);
        Impact = &impact.GetGameObject().AddComponent<Core::UI::Flipbook>();
        Impact->SetImage(&impactImage);
        auto texture = Platform::Texture2D::Create("impact", 4, 4);
        Impact->SetFrames({Platform::Sprite::Create("i0", texture), Platform::Sprite::Create("i1", texture)});
    }
    Image& operator[](const std::string& name) { return *Images.at(name); }
    float Scale(const std::string& name) { return Images.at(name)->GetTransform().LocalScale().x; }
    float Alpha(const std::string& name) { return Images.at(name)->GetColor().a; }
};

const std::vector<std::string> VICTORY_STEPS = {"background", "breach", "halo", "bubble", "smoke"};
const std::vector<std::string> DEFEAT_STEPS = {"background", "explosion", "smoke", "bubble1", "bubble2",
                                               "bigRocks", "smallRocks", "sparks"};

class PlayEndParametersTest : public testing::Test {
protected:
    Platform::TestLoop loop;
    Platform::Engine engine{loop.Loop()};
    TempDirectory folder;

    // The shipped record with some fields replaced.
    template <class Record>
    Record Load(const std::string& name, const std::function<void(boost::json::object&)>& change) {
        auto text = Core::Utils::FileUtils::TryRead(Tests::SourceDir() + "/data/duel/" + name + ".json");
        EXPECT_TRUE(text.has_value());
        // The fallback text keeps parse and as_object from throwing when the file could not be
        // read; the expectation above has already reported that.
        boost::json::value value = boost::json::parse(text.value_or("{}"));
        change(value.as_object());
        const auto path = (folder.Path() / (name + ".json")).string();
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete when Load reads it.
        std::ofstream(path, std::ios::trunc) << boost::json::serialize(value);
        auto record = Record::Load(path);
        EXPECT_TRUE(record.has_value());
        return record.value_or(Record{});
    }

    // Every step of one kind set to the same delay, duration and curve.
    static std::function<void(boost::json::object&)> AllSteps(const std::vector<std::string>& steps, float delay,
                                                              float duration, boost::json::array curve) {
        // Captures by value, because the function outlives the arguments it was made from.
        return [=](boost::json::object& record) {
            for (const auto& step : steps) {
                record["_" + step + "Delay"] = delay;
                record["_" + step + "Duration"] = duration;
                record["_" + step + "Easing"] = curve;
            }
        };
    }

    static std::vector<std::function<Task<>(CancellationToken)>> VictoryImageSteps(const PlayEndVictoryParameters& r, EndPieces& p) {
        // The functions hold the record and the pieces by reference, so both must outlive them.
        // Each starts its step only when called with a token.
        return {[&](auto t) { return r.BackgroundAsync(p["background"], t); },
                [&](auto t) { return r.BreachAsync(p["breach"], *p.BreachScale, t); },
                [&](auto t) { return r.HaloAsync(p["halo"], t); }, [&](auto t) { return r.BubbleAsync(p["bubble"], t); },
                [&](auto t) { return r.SmokeAsync(p["smoke"], t); }};
    }
    static std::vector<std::function<Task<>(CancellationToken)>> DefeatImageSteps(const PlayEndDefeatParameters& r, EndPieces& p) {
        return {[&](auto t) { return r.BackgroundAsync(p["background"], t); },
                [&](auto t) { return r.ExplosionAsync(p["explosion"], t); },
                [&](auto t) { return r.SmokeAsync(p["smoke"], t); }, [&](auto t) { return r.Bubble1Async(p["bubble1"], t); },
                [&](auto t) { return r.Bubble2Async(p["bubble2"], t); }, [&](auto t) { return r.BigRocksAsync(p["bigRocks"], t); },
                [&](auto t) { return r.SmallRocksAsync(p["smallRocks"], t); }, [&](auto t) { return r.SparksAsync(p["sparks"], t); }};
    }
};

// What each image step drives: its scale, its opacity, or both; a clamped or uncurved opacity.
struct Drive {
    std::string Step;
    bool Scale;
    bool Opacity;
    float EndOfCurveAt12;  // the value shown when the curve ends at 1.2
};

TEST_F(PlayEndParametersTest, NoDelayAndNoDurationShowTheEndValueWithinTheCall) {
    // Ending at 1.2 makes clamping visible: an unclamped step lands on 1.2, a clamped one on 1.
    const boost::json::array endsAt12 = Keys({{0, 0}, {1, 1.2f}});
    // The backgrounds end at 1 for different reasons: victory clamps its curve, defeat does not
    // read one. The order must be that of the step functions, as check pairs them by index.
    const std::vector<Drive> victory = {{"background", false, true, 1.0f}, {"breach", false, true, 1.2f},
                                        {"halo", true, false, 1.2f}, {"bubble", true, false, 1.2f}, {"smoke", true, false, 1.2f}};
    const std::vector<Drive> defeat = {{"background", false, true, 1.0f}, {"explosion", true, true, 1.2f},
                                       {"smoke", true, false, 1.2f}, {"bubble1", true, false, 1.2f}, {"bubble2", true, false, 1.2f},
                                       {"bigRocks", true, false, 1.2f}, {"smallRocks", true, false, 1.2f}, {"sparks", true, false, 1.2f}};
    auto check = [&](EndPieces& pieces, const std::vector<Drive>& drives, const auto& steps) {
        for (size_t i = 0; i < drives.size(); ++i) {
            SCOPED_TRACE(drives[i].Step);
            Task<> step = steps[i](CancellationToken{});
            // The loop is not stepped in this test, so success here means the step finished inside
            // the call itself.
            EXPECT_TRUE(step.IsSucceeded());
            if (drives[i].Opacity) {
                EXPECT_NEAR(pieces.Alpha(drives[i].Step), drives[i].EndOfCurveAt12, 1e-5f);
            }
            // A step that does not drive the scale must leave it at the resting 0.
            EXPECT_NEAR(pieces.Scale(drives[i].Step), drives[i].Scale ? drives[i].EndOfCurveAt12 : 0.0f, 1e-5f);
        }
    };
    {
        auto record = Load<PlayEndVictoryParameters>("PlayEndVictoryParameters", AllSteps(VICTORY_STEPS, 0, 0, endsAt12));
        EndPieces pieces(VICTORY_STEPS);
        check(pieces, victory, VictoryImageSteps(record, pieces));
        // The breach drives the height of its own scale, the rest of that scale kept.
        const auto breach = pieces.BreachScale->LocalScale();
        EXPECT_NEAR(breach.y, 1.2f, 1e-5f);
        EXPECT_FLOAT_EQ(breach.x, 0.5f);
        EXPECT_FLOAT_EQ(breach.z, 0.75f);
    }
    {
        auto record = Load<PlayEndDefeatParameters>("PlayEndDefeatParameters", AllSteps(DEFEAT_STEPS, 0, 0, endsAt12));
        EndPieces pieces(DEFEAT_STEPS);
        check(pieces, defeat, DefeatImageSteps(record, pieces));
    }
}

TEST_F(PlayEndParametersTest, APeakOfOnePointTwoOvershootsExceptTheClampedVictoryBackground) {
    // Peaks at 1.2 half way and settles at 1; the defeat background's curve ends low and is not read.
    const boost::json::array peak = Keys({{0, 0}, {0.5f, 1.2f}, {1, 1}});
    // A delay of 0.1 s and a duration of 0.4 s end at 0.5 s, about frame 25; the 40 frames below
    // cover 0.8 s.
    auto victory = Load<PlayEndVictoryParameters>("PlayEndVictoryParameters", AllSteps(VICTORY_STEPS, 0.1f, 0.4f, peak));
    auto defeat = Load<PlayEndDefeatParameters>("PlayEndDefeatParameters", [&](boost::json::object& record) {
        AllSteps(DEFEAT_STEPS, 0.1f, 0.4f, peak)(record);
        // Set after AllSteps, which would otherwise overwrite it. A background that read this
        // curve would stop at 0.3 instead of 1.
        record["_backgroundEasing"] = Keys({{0, 0}, {1, 0.3f}});
    });
    EndPieces wins(VICTORY_STEPS);
    EndPieces losses(DEFEAT_STEPS);
    std::vector<Task<>> tasks;
    for (auto& step : VictoryImageSteps(victory, wins)) tasks.push_back(step({}));
    for (auto& step : DefeatImageSteps(defeat, losses)) tasks.push_back(step({}));
    std::map<std::string, float> highest;
    for (int frame = 0; frame < 40; ++frame) {
        loop.Step(FRAME);
        for (const auto& name : VICTORY_STEPS) {
            highest["victory " + name + " scale"] = std::max(highest["victory " + name + " scale"], wins.Scale(name));
            highest["victory " + name + " alpha"] = std::max(highest["victory " + name + " alpha"], wins.Alpha(name));
        }
        for (const auto& name : DEFEAT_STEPS) {
            highest["defeat " + name + " scale"] = std::max(highest["defeat " + name + " scale"], losses.Scale(name));
            highest["defeat " + name + " alpha"] = std::max(highest["defeat " + name + " alpha"], losses.Alpha(name));
        }
    }
    for (const auto& task : tasks) EXPECT_TRUE(task.IsSucceeded());
    EXPECT_NEAR(highest["victory background alpha"], 1.0f, 1e-5f);
    EXPECT_NEAR(wins.Alpha("background"), 1.0f, 1e-5f);
    for (const char* key : {"victory breach alpha", "victory halo scale", "victory bubble scale", "victory smoke scale",
                            "defeat explosion scale", "defeat explosion alpha", "defeat sparks scale", "defeat bubble2 scale"}) {
        // A frame covers 0.02 / 0.4 = 0.05 of the curve, so the peak may fall between two frames;
        // the tolerance is therefore wider than for the end values.
        EXPECT_NEAR(highest[key], 1.2f, 0.01f) << key;
    }
    EXPECT_NEAR(wins.Scale("halo"), 1.0f, 1e-5f);
    // Linear whatever its curve: opaque at the end and never past it.
    EXPECT_NEAR(losses.Alpha("background"), 1.0f, 1e-5f);
    EXPECT_NEAR(highest["defeat background alpha"], 1.0f, 1e-5f);
}

TEST_F(PlayEndParametersTest, StepsOfOneDelayStartOnOneFrameAndTheSequenceEndsWithItsLatestStep) {
    // Starts at 0.1 and not at the resting 0.5, so the very first frame of a step is visible as a
    // change.
    const boost::json::array rise = Keys({{0, 0.1f}, {1, 1}});
    auto defeat = Load<PlayEndDefeatParameters>("PlayEndDefeatParameters", [&](boost::json::object& record) {
        AllSteps(DEFEAT_STEPS, 0.2f, 0.1f, rise)(record);
        // The second bubble waits for its own delay only, shorter than the first's.
        record["_bubble1Delay"] = 0.5f;
        record["_bubble2Delay"] = 0.1f;
        record["_smokeDelay"] = 0.3f;
        record["_smokeDuration"] = 0.6f;  // ends at 0.9 s, the latest
        record["_shakeDelay"] = 0.2f;
        record["_shakeDuration"] = 0.2f;
        record["_impactFramesDelay"] = 0.2f;
        record["_impactFramesDuration"] = 0.2f;
    });
    EndPieces pieces(DEFEAT_STEPS, 0.5f);
    std::vector<Task<>> steps;
    for (auto& step : DefeatImageSteps(defeat, pieces)) steps.push_back(step({}));
    steps.push_back(defeat.ShakeAsync(pieces.Target->GetTransform(), *pieces.Hidder, {}));
    steps.push_back(defeat.ImpactFramesAsync(*pieces.Impact, {}));
    // Completes with the last of its steps. Smoke ends at 0.3 + 0.6 = 0.9 s, while the first
    // bubble is done at 0.5 + 0.1 = 0.6 s.
    Task<> sequence = Platform::WhenAll(std::move(steps));

    std::map<std::string, int> firstFrame;
    int endFrame = -1;
    // Stops at the frame on which the sequence completes. After 60 frames, 1.2 s, it gives up and
    // endFrame stays -1, which fails the lower bound below.
    for (int frame = 1; frame <= 60 && endFrame < 0; ++frame) {
        loop.Step(FRAME);
        for (const auto& name : DEFEAT_STEPS) {
            // emplace does nothing for a name already present, so the first frame is kept and
            // later changes are ignored.
            if (pieces.Scale(name) != 0.5f || pieces.Alpha(name) != 0.5f) firstFrame.emplace(name, frame);
        }
        if (pieces.Hidder->ActiveSelf()) firstFrame.emplace("shake", frame);
        if (pieces.Impact->GetGameObject().ActiveSelf()) firstFrame.emplace("impact", frame);
        if (sequence.IsCompleted()) endFrame = frame;
    }
    for (const char* sameDelay : {"explosion", "bigRocks", "smallRocks", "sparks", "background", "shake", "impact"}) {
        EXPECT_EQ(firstFrame[sameDelay], firstFrame["explosion"]) << sameDelay;
    }
    // With 0.1 s the second bubble precedes the 0.2 s group, and the first, at 0.5 s, follows the
    // smoke at 0.3 s. Were the second chained to the first, it would start at 0.6 s.
    EXPECT_LT(firstFrame["bubble2"], firstFrame["explosion"]);
    EXPECT_GT(firstFrame["bubble1"], firstFrame["smoke"]);
    // 0.9 s is 45 frames of 0.02 s; the latest step's final frame ends the sequence.
    EXPECT_TRUE(sequence.IsSucceeded());
    EXPECT_GE(endFrame, 45);
    EXPECT_LE(endFrame, 47);
}

TEST_F(PlayEndParametersTest, TheShakeShowsTheCoverWhileItMovesThenRestoresItsTarget) {
    auto victory = Load<PlayEndVictoryParameters>("PlayEndVictoryParameters", [](boost::json::object& record) {
        // The shake runs from 0.1 s to 0.4 s and along x only, so y must stay at 4 throughout.
        record["_shakeDelay"] = 0.1f;
        record["_shakeDuration"] = 0.3f;
        record["_shakeMagnitude"] = 5.0f;
        record["_shakeDirection"] = boost::json::array{1, 0, 0};
    });
    EndPieces pieces({});
    Task<> shake = victory.ShakeAsync(pieces.Target->GetTransform(), *pieces.Hidder, {});
    // Three frames reach 0.06 s, still within the delay, so the cover must not show yet.
    loop.StepSeconds(0.06, FRAME);
    EXPECT_FALSE(pieces.Hidder->ActiveSelf());
    EXPECT_TRUE(loop.RunUntil([&] { return pieces.Hidder->ActiveSelf(); }, 4, FRAME));
    bool moved = false;
    // Ten frames are 0.2 s, which from a start near 0.1 s ends before 0.4 s, so the cover has to
    // stay on for each of them.
    for (int frame = 0; frame < 10; ++frame) {
        loop.Step(FRAME);
        EXPECT_TRUE(pieces.Hidder->ActiveSelf());
        const auto at = pieces.Target->GetTransform().Position();
        moved = moved || at.x != 3.0f;
        EXPECT_FLOAT_EQ(at.y, 4.0f);
    }
    EXPECT_TRUE(moved);
    // Goes past the end at 0.4 s, after which the cover must be off and the target back at
    // (3;4;0).
    loop.StepSeconds(0.3, FRAME);
    EXPECT_TRUE(shake.IsSucceeded());
    EXPECT_FALSE(pieces.Hidder->ActiveSelf());
    EXPECT_EQ(pieces.Target->GetTransform().Position(), (Platform::Vector3{3, 4, 0}));
}

TEST_F(PlayEndParametersTest, CancellingAStepLeavesItsPieceWhereItStood) {
    auto victory = Load<PlayEndVictoryParameters>("PlayEndVictoryParameters", AllSteps({"halo"}, 0.0f, 1.0f, Keys({{0, 0}, {1, 1}})));
    EndPieces pieces({"halo"});
    Platform::CancellationTokenSource source;
    Task<> halo = victory.HaloAsync(pieces["halo"], source.Token());
    loop.StepSeconds(0.3, FRAME);
    const float reached = pieces.Scale("halo");
    source.Cancel();
    loop.StepFrames(3, FRAME);
    // The task may end as canceled or as succeeded, but a cancellation must not surface as a
    // fault.
    EXPECT_TRUE(halo.IsCanceled() || halo.IsSucceeded());
    EXPECT_FALSE(halo.IsFaulted());
    EXPECT_GT(reached, 0.2f);
    // Three frames later the scale is unchanged: the step neither ran on, nor jumped to its end,
    // nor went back to 0.
    EXPECT_FLOAT_EQ(pieces.Scale("halo"), reached);
}

TEST_F(PlayEndParametersTest, ShippedRecordsLoadAndAMissingFieldOrAnEmptyCurveIsRefusedNamingTheFile) {
    for (const std::string name : {"PlayEndVictoryParameters", "PlayEndDefeatParameters"}) {
        const auto shipped = Tests::SourceDir() + "/data/duel/" + name + ".json";
        const bool victory = name == "PlayEndVictoryParameters";
        EXPECT_TRUE(victory ? PlayEndVictoryParameters::Load(shipped).has_value() : PlayEndDefeatParameters::Load(shipped).has_value());
        const boost::json::object fields = boost::json::parse(*Core::Utils::FileUtils::TryRead(shipped)).as_object();
        EXPECT_EQ(fields.size(), victory ? 21u : 30u);
        std::vector<boost::json::object> broken;
        for (const auto& field : fields) {
            // One broken copy per field, each lacking just that field, so a refusal can be traced
            // to it.
            boost::json::object copy = fields;
            copy.erase(field.key());
            broken.push_back(copy);
            // An array whose first entry is an object is taken as a curve; an array of plain
            // numbers, such as a direction, is passed over. Each curve gives a second broken copy,
            // with its list of keys empty.
            if (field.value().is_array() && !field.value().as_array().empty() && field.value().as_array()[0].is_object()) {
                copy = fields;
                copy[field.key()] = boost::json::array{};
                broken.push_back(copy);
            }
        }
        for (const auto& record : broken) {
            // A new capture per record, so the count below covers this load alone.
            Tests::LogCapture logs;
            const auto path = (folder.Path() / (name + ".json")).string();
            std::ofstream(path, std::ios::trunc) << boost::json::serialize(record);
            EXPECT_FALSE(victory ? PlayEndVictoryParameters::Load(path).has_value() : PlayEndDefeatParameters::Load(path).has_value());
            const auto errors = logs.LinesAt(Platform::LogLevel::Error);
            // Stops the test before errors[0] is read from an empty list. Each broken record must
            // give exactly one error line, and that line has to contain the path.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        }
    }
}

}  // namespace

/*
 * Plays seeded random taps, drags and back-key presses through TestInput from a hook in the frame
 * loop's Update stage. The hook idles until the dashboard scene is loaded, acts for the set number
 * of frames, then releases what it still holds and asks the loop to quit. The random choices come
 * from one generator, so adding, removing or reordering a draw changes what a seed plays. Drags
 * and back-key presses span frames, so their state is carried from one frame to the next.
 */
#include "scripted/MonkeyPlayer.h"

#include <algorithm>
#include <charconv>

#include "platform/app/Screen.h"
#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/TestInput.h"
#include "shell/navigation/SceneUtils.h"
#include "systems/device/ExitSystem.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

namespace {

using Platform::TestInput;
using Platform::Vector2;
using Utils::Logging::Log;

// Taps on one pointer, drags on another: a drag may still be on its way while taps land elsewhere.
constexpr int TAP_POINTER = 0;
constexpr int DRAG_POINTER = 1;
constexpr int MAX_ACTIONS_PER_FRAME = 3;
// Out of a hundred actions; the rest are taps.
constexpr int DRAG_CHANCE = 15;
// A roll from 0 to 99 is split in order: 0 to 3 presses back, 4 to 18 starts a drag and 19 to 99
// taps. While a drag is already running, 4 to 18 taps as well.
constexpr int BACK_CHANCE = 4;
constexpr int MIN_DRAG_FRAMES = 2;
constexpr int MAX_DRAG_FRAMES = 20;

template <class T>
std::optional<T> ReadNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number in range: "12x", a leading space and an empty text all fail,
    // and so does "-1" for an unsigned type.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<MonkeyPlayer::Settings> MonkeyPlayer::Settings::Parse(std::string_view seed, std::string_view frames) {
    Settings settings;
    const auto seedValue = ReadNumber<uint32_t>(seed);
    if (!seedValue) {
        Log::Error(std::string(SWITCH) + " takes a seed from 0 to 4294967295, not \"" + std::string(seed) + "\"", LOG);
        return std::nullopt;
    }
    settings.Seed = *seedValue;
    if (frames.empty()) return settings;
    const auto framesValue = ReadNumber<int64_t>(frames);
    if (!framesValue || *framesValue <= 0) {
        Log::Error(std::string(FRAMES_SWITCH) + " takes a positive number of frames, not \"" + std::string(frames) + "\"", LOG);
        return std::nullopt;
    }
    settings.Frames = *framesValue;
    return settings;
}

MonkeyPlayer::MonkeyPlayer(Platform::Engine& engine, Settings settings)
    : _engine(engine), _settings(settings), _random(settings.Seed) {
    // The hook holds this object's address, so the object must stay in place, and the engine must
    // outlive it because the destructor removes the hook through it.
    _hook = _engine.Loop().AddHook(Platform::LoopStage::Update, 0, [this] { OnFrame(); });
    Log::Info("Random input with seed " + std::to_string(_settings.Seed) + " for " + std::to_string(_settings.Frames) +
                  " frames once the dashboard shows",
              LOG);
}

MonkeyPlayer::~MonkeyPlayer() { _engine.Loop().RemoveHook(_hook); }

void MonkeyPlayer::OnFrame() {
    if (_ended) return;
    if (!_started && !Begin()) return;
    // The count is tested before acting, so with 5 frames the fifth played call acts and the sixth
    // ends the run. The call in which Begin succeeds already plays the first frame.
    if (_played >= _settings.Frames) {
        End();
        return;
    }
    Act();
    ++_played;
    if (_played % PROGRESS_FRAMES == 0)
        Log::Info("frame " + std::to_string(_played) + " of " + std::to_string(_settings.Frames), LOG);
}

bool MonkeyPlayer::Begin() {
    Platform::Scene* dashboard = _engine.Scenes().GetSceneByName(Navigation::SceneUtils::DASHBOARD_SCENE);
    if (!dashboard || !dashboard->IsLoaded()) return false;
    _started = true;
    Platform::DiContainer* container = _engine.Scenes().ApplicationContainer();
    auto* exit = container ? container->TryResolve<Systems::Device::ExitSystem>() : nullptr;
    if (exit) exit->RefuseQuit("random input ends the run at its frame count");
    else Log::Warning("no exit system: a tap on the quit button may end the run early", LOG);
    // Frames back to back: a frame's rest would only be waited out, while the held answers still take
    // many frames, so screens are still left with their requests pending.
    _pacedFrameRate = _engine.Loop().TargetFrameRate();
    _engine.Loop().SetTargetFrameRate(0.0);
    Log::Info("the dashboard shows: random input starts", LOG);
    return true;
}

Vector2 MonkeyPlayer::RandomPlace() {
    // A size of at least 1 keeps the range from being empty when the screen reports zero.
    std::uniform_real_distribution<float> x(0.0f, static_cast<float>(std::max(1, Platform::Screen::Width())));
    std::uniform_real_distribution<float> y(0.0f, static_cast<float>(std::max(1, Platform::Screen::Height())));
    // Both drawn in a fixed order: argument evaluation order would make a seed replay differently.
    const float atX = x(_random);
    const float atY = y(_random);
    return {atX, atY};
}

void MonkeyPlayer::Act() {
    // A back key pressed last frame is released now: polled input sees its release once.
    if (_backHeld) {
        TestInput::KeyUp(Platform::EditKey::Escape);
        _backHeld = false;
    }
    // The running drag moves before new actions are drawn, so a drag begun below makes its first
    // move in the next frame.
    StepDrag();
    const int actions = std::uniform_int_distribution<int>(0, MAX_ACTIONS_PER_FRAME)(_random);
    for (int i = 0; i < actions; ++i) {
        const int roll = std::uniform_int_distribution<int>(0, 99)(_random);
        if (roll < BACK_CHANCE) {
            // The key is already down in this frame, so a second back roll is dropped, though it
            // still uses up one of the frame's actions.
            if (_backHeld) continue;
            TestInput::KeyDown(Platform::EditKey::Escape);
            _backHeld = true;
        } else if (roll < BACK_CHANCE + DRAG_CHANCE && !_drag) {
            Drag drag;
            drag.From = RandomPlace();
            drag.To = RandomPlace();
            drag.Steps = std::uniform_int_distribution<int>(MIN_DRAG_FRAMES, MAX_DRAG_FRAMES)(_random);
            TestInput::PointerDown(DRAG_POINTER, drag.From);
            _drag = drag;
        } else {
            TestInput::Tap(RandomPlace(), TAP_POINTER);
        }
    }
}

void MonkeyPlayer::StepDrag() {
    if (!_drag) return;
    Drag& drag = *_drag;
    ++drag.Step;
    // A drag from x 100 to x 300 in 4 steps moves to 150, 200, 250 and 300, then lifts there.
    // MIN_DRAG_FRAMES keeps the divisor above zero.
    const Vector2 at = drag.From + (drag.To - drag.From) * (static_cast<float>(drag.Step) / static_cast<float>(drag.Steps));
    TestInput::PointerMove(DRAG_POINTER, at);
    if (drag.Step < drag.Steps) return;
    TestInput::PointerUp(DRAG_POINTER, at);
    _drag.reset();
}

void MonkeyPlayer::End() {
    _ended = true;
    // A drag cut short is lifted at its target, not at its last position, so the pointer is not
    // left down when the run ends.
    if (_drag) TestInput::PointerUp(DRAG_POINTER, _drag->To);
    _drag.reset();
    if (_backHeld) TestInput::KeyUp(Platform::EditKey::Escape);
    _backHeld = false;
    _engine.Loop().SetTargetFrameRate(_pacedFrameRate);
    Log::Info("random input played its " + std::to_string(_played) + " frames: the run quits", LOG);
    // The request goes straight to the loop, not through the exit system that Begin told to refuse
    // quits.
    _engine.Loop().RequestQuit();
}

}  // namespace VMR::Core::Services::Scripted

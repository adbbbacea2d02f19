#pragma once

#include <functional>
#include <string>

#include "net/NetworkSystem.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TestInput.h"
#include "shell/back/BackService.h"
#include "support/CanvasQuery.h"

namespace VMR::Tests {

// A screen of the given size and no input left from an earlier test; both put back when the world goes.
// A base after the world's own, so it stands while the world's members are built and torn down.
struct SceneScreen {
    SceneScreen(int width, int height) {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(width, height);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
    }
    ~SceneScreen() {
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
        Platform::Screen::Reset();
    }
    SceneScreen(const SceneScreen&) = delete;
    SceneScreen& operator=(const SceneScreen&) = delete;
};

// Unloads the scene when it is loaded and waits for it to go, so nothing of it outlives the world.
inline void UnloadScene(Platform::SceneManager& scenes, Platform::TestLoop& loop, const std::string& name, int frames = 20) {
    if (!scenes.GetSceneByName(name)) return;
    auto unload = scenes.UnloadSceneAsync(name);
    loop.RunUntil([&] { return unload.IsCompleted(); }, frames);
}

// Steps until no API request has been in flight, nor `busy` held, for ten frames running.
inline bool SettleRequests(Platform::TestLoop& loop, const Core::Systems::Network::NetworkSystem& net, int frames,
                           const std::function<bool()>& busy = {}) {
    int quiet = 0;
    return loop.RunUntil(
        [&] {
            const auto* inFlight = net.ApiInFlight();
            quiet = (inFlight && inFlight->Count() > 0) || (busy && busy()) ? 0 : quiet + 1;
            return quiet >= 10;
        },
        frames);
}

// The player's tap on the middle of an object, then the frames its handlers need.
inline void TapCentre(Platform::TestLoop& loop, const Platform::GameObject& object, int frames = 1) {
    Platform::TestInput::Tap(CanvasQuery::Centre(object));
    loop.StepFrames(frames);
}

// The escape key pressed and released over two frames, the back service told of each.
inline void PressEscape(Platform::TestLoop& loop, Core::Services::Navigation::Back::BackService& back) {
    Platform::Input::PressKey(Platform::KeyCode::Escape);
    loop.Step();
    back.Tick();
    Platform::Input::ReleaseKey(Platform::KeyCode::Escape);
    loop.Step();
    back.Tick();
}

}  // namespace VMR::Tests

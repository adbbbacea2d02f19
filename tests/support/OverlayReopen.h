#pragma once

// An overlay replaced by a fresh copy of itself, as a quick close and reopen (or the screen leaver) does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Handle.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/loop/TestLoop.h"
#include "platform/task/Tasks.h"
#include "shell/navigation/NavigationService.h"

namespace VMR::Tests {

// The overlay goes and a fresh copy comes at once, with the bundle given; bound to the navigation, its
// first argument.
inline Platform::Task<> ReopenOverlayAsync(Core::Services::Navigation::NavigationService& navigation, std::string scene,
                                           Core::Services::Navigation::NavigationService::Bundle bundle = {}) {
    co_await navigation.RemoveTransitionSceneAsync(scene);
    co_await navigation.AddTransitionSceneAsync(scene, std::move(bundle));
}

// The reopen, with `lastAct` run at the end of each update of the old copy's last frames: it still runs
// but is no longer registered, so whatever it removes then must not be the copy registered after it.
class ReopenWithLateAct {
public:
    ReopenWithLateAct(Platform::PlayerLoop& loop, Core::Services::Navigation::NavigationService& navigation,
                      Platform::SceneManager& scenes, const std::string& scene, std::function<void()> lastAct,
                      Core::Services::Navigation::NavigationService::Bundle bundle = {})
        : _loop(loop), _old(scenes.GetSceneByName(scene)) {
        _hook = _loop.AddHook(Platform::LoopStage::LateUpdate, 1000,
                              [this, &navigation, scene, act = std::move(lastAct)] {
                                  Platform::Scene* old = _old.Get();
                                  if (!old || !old->IsLoaded() || navigation.IsTransitionSceneLoaded(scene)) return;
                                  ++Acts;
                                  act();
                              });
        Reopened = ReopenOverlayAsync(navigation, scene, std::move(bundle));
    }
    ~ReopenWithLateAct() { _loop.RemoveHook(_hook); }
    ReopenWithLateAct(const ReopenWithLateAct&) = delete;
    ReopenWithLateAct& operator=(const ReopenWithLateAct&) = delete;

    bool OldGone() const { return !_old.IsAlive(); }

    Platform::Task<> Reopened;
    int Acts = 0;

private:
    Platform::PlayerLoop& _loop;
    Platform::Handle<Platform::Scene> _old;
    Platform::PlayerLoop::HookId _hook{};
};

// The reopen with `lastAct` in the old copy's last frames (at least `leastActs` of them), run to its end
// and 30 frames on: the copy must still be there and registered.
inline void ExpectTheCopyStays(Platform::TestLoop& loop, Core::Services::Navigation::NavigationService& navigation,
                               Platform::SceneManager& scenes, const std::string& scene, std::function<void()> lastAct,
                               int leastActs = 1, Core::Services::Navigation::NavigationService::Bundle bundle = {}) {
    ReopenWithLateAct reopen(loop.Loop(), navigation, scenes, scene, std::move(lastAct), std::move(bundle));
    ASSERT_TRUE(loop.RunUntil([&] { return reopen.Reopened.IsCompleted(); }, 300));
    reopen.Reopened.Result();
    ASSERT_TRUE(reopen.OldGone());
    ASSERT_GE(reopen.Acts, leastActs) << "the act in each of the old copy's last frames";
    loop.StepFrames(30);
    EXPECT_NE(scenes.GetSceneByName(scene), nullptr) << "the copy stays";
    EXPECT_TRUE(navigation.IsTransitionSceneLoaded(scene));
}

}  // namespace VMR::Tests

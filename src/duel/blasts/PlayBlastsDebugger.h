/*
 * Declares a panel whose public calls start coroutines and whose private state ties them together:
 * the views they drive, two cancellation sources and the pending answer. Construct has to supply
 * the hand and the views first; until then the calls find nothing to work on and leave early.
 */
#pragma once

#include <memory>
#include <optional>

#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayHandService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {
class PlayDrawOfFateHeptagramController;
class PlayDrawOfFateReorderController;
}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View
namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Hack::View {
class PlayHackEffectsController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts {

// A developer panel of editor runs: runs the draw of fate's wheel and reorder, and the hack's effects,
// without a server.
class PlayBlastsDebugger : public Platform::Behaviour {
public:
    static constexpr const char* REORDER_TITLE = "Reorder!";
    static constexpr double HACK_PAUSE = 0.5;

    using InjectMethod = Platform::Deps<Root::Gameplay::Services::PlayHandService, DrawOfFate::View::PlayDrawOfFateHeptagramController,
                                        DrawOfFate::View::PlayDrawOfFateReorderController, Hack::View::PlayHackEffectsController>;
    // The hand is kept as a plain pointer that this class does not own, so it must outlive the
    // panel's use of it. The three views are kept as handles, which the methods test before use.
    void Construct(Root::Gameplay::Services::PlayHandService& hand, DrawOfFate::View::PlayDrawOfFateHeptagramController& heptagram,
                   DrawOfFate::View::PlayDrawOfFateReorderController& reorder, Hack::View::PlayHackEffectsController& hack) {
        _hand = &hand;
        _drawOfFateHeptagram = heptagram;
        _reorder = reorder;
        _hack = hack;
    }

    PlayBlastsDebugger() = default;
    // A copy could not share the uniquely owned sources, and running coroutines are bound to this
    // one object.
    PlayBlastsDebugger(const PlayBlastsDebugger&) = delete;
    ~PlayBlastsDebugger() override;

    void StartSelection();
    // Has an effect on a selection that is under way; an answer stored before a new one starts is
    // cleared by it.
    void EndSelection(bool isSuccess);
    void Reorder();
    // An empty isGranted is a third case beside true and false, and is passed on to the effects as
    // it is.
    void Hack(int level, std::optional<bool> isGranted);

protected:
    void OnDestroy() override;

private:
    Platform::CancellationToken LifetimeToken();
    Platform::Task<> SelectionAsync(Platform::CancellationToken token);
    Platform::Task<> ReorderAsync(Platform::CancellationToken token);
    Platform::Task<> HackAsync(int level, std::optional<bool> isGranted, Platform::CancellationToken token);

    Root::Gameplay::Services::PlayHandService* _hand = nullptr;
    Platform::Handle<DrawOfFate::View::PlayDrawOfFateHeptagramController> _drawOfFateHeptagram;
    Platform::Handle<DrawOfFate::View::PlayDrawOfFateReorderController> _reorder;
    Platform::Handle<Hack::View::PlayHackEffectsController> _hack;
    std::unique_ptr<Platform::CancellationTokenSource> _lifetimeToken;
    // Apart from the lifetime source, so restarting the selection leaves a running reorder or hack
    // alone.
    std::unique_ptr<Platform::CancellationTokenSource> _drawOfFateToken;
    // Empty means not answered yet; the selection waits for as long as it stays so.
    std::optional<bool> _continuedWithSuccess;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts

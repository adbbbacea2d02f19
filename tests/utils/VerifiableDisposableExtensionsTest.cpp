/*
 * Pins when waiting for a disposable object ends: at once if it is absent or already disposed,
 * otherwise at a test made during the loop's update. Cancellation gives a canceled task, while
 * disposal or release of the object gives a succeeded one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/loop/TestLoop.h"
#include "platform/task/Tasks.h"
#include "utils/IVerifiableDisposable.h"
#include "utils/extensions/VerifiableDisposableExtensions.h"

using namespace VMR::Platform;
using VMR::Core::Utils::IVerifiableDisposable;
using VMR::Core::Utils::Extensions::VerifiableDisposableExtensions;

namespace {
// The smallest disposable: tests flip its flag by hand to stand for a sound that has ended.
class PlayingSound final : public IVerifiableDisposable {
public:
    void Dispose() override { _disposed = true; }
    bool IsDisposed() const override { return _disposed; }

private:
    bool _disposed = false;
};
}  // namespace

TEST(VerifiableDisposableExtensions, AbsentOrDisposedCompletesAtOnce) {
    TestLoop loop;
    EXPECT_TRUE(VerifiableDisposableExtensions::WaitForEndAsync(nullptr, {}).IsSucceeded());
    auto sound = std::make_shared<PlayingSound>();
    sound->Dispose();
    EXPECT_TRUE(VerifiableDisposableExtensions::WaitForEndAsync(sound, {}).IsSucceeded());
}

TEST(VerifiableDisposableExtensions, CompletesAtTheFirstUpdateAfterDisposal) {
    TestLoop loop;
    auto sound = std::make_shared<PlayingSound>();
    auto wait = VerifiableDisposableExtensions::WaitForEndAsync(sound, {});
    loop.StepFrames(3);
    EXPECT_TRUE(wait.IsPending());

    sound->Dispose();
    // Disposal alone notifies nobody. The wait looks at the flag when the loop next steps.
    EXPECT_TRUE(wait.IsPending());
    loop.Step();
    EXPECT_TRUE(wait.IsSucceeded());

    // Disposed by a component earlier in the same update phase: that phase's test already sees it.
    auto music = std::make_shared<PlayingSound>();
    auto musicWait = VerifiableDisposableExtensions::WaitForEndAsync(music, {});
    loop.Step();
    auto hook = loop.Loop().AddHook(LoopStage::Update, PlayerLoop::ComponentOrder, [&] { music->Dispose(); });
    loop.Step();
    EXPECT_TRUE(musicWait.IsSucceeded());
    // The hook's lambda refers to the local music, so it is removed while both are alive.
    loop.Loop().RemoveHook(hook);
}

TEST(VerifiableDisposableExtensions, CancellationEndsTheWaitAsCanceledAtTheNextTest) {
    TestLoop loop;
    auto sound = std::make_shared<PlayingSound>();

    CancellationTokenSource before;
    before.Cancel();
    // A token canceled beforehand ends the wait without any step, although the sound is still
    // undisposed.
    EXPECT_TRUE(VerifiableDisposableExtensions::WaitForEndAsync(sound, before.Token()).IsCanceled());

    CancellationTokenSource later;
    auto wait = VerifiableDisposableExtensions::WaitForEndAsync(sound, later.Token());
    loop.Step();
    later.Cancel();
    // Like disposal, a later cancellation is noticed at the next step and not inside Cancel.
    EXPECT_TRUE(wait.IsPending());
    loop.Step();
    EXPECT_TRUE(wait.IsCanceled());
}

TEST(VerifiableDisposableExtensions, AnObjectFreedWhileWaitedOnHasEnded) {
    TestLoop loop;
    auto sound = std::make_shared<PlayingSound>();
    auto wait = VerifiableDisposableExtensions::WaitForEndAsync(sound, {});
    // Drops the test's own reference. The wait can succeed only because it does not keep the sound
    // alive itself.
    sound.reset();
    loop.Step();
    EXPECT_TRUE(wait.IsSucceeded());
}

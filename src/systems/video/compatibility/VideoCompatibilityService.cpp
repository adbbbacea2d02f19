/*
 * Tries a sample file on a real player: it prepares the file, starts playback and watches briefly
 * for error reports. Errors arrive through a subscription that sets a shared flag, and the
 * coroutine reads that flag after each wait. A destroyed player and a timeout are turned into the
 * same flag, so the final result depends on it alone. Cancellation seen at the checks between the
 * steps returns false early.
 */
#include "systems/video/compatibility/VideoCompatibilityService.h"

#include <filesystem>
#include <memory>

#include "platform/loop/Time.h"
#include "platform/rx/Disposable.h"
#include "utils/logging/LogText.h"

namespace VMR::Core::Systems::Video {

using namespace Platform;

namespace {

// Shared with the error handler, which may outlive a check that ended by cancellation.
struct CheckContext {
    bool IsFaulted = false;
};

}  // namespace

Task<bool> VideoCompatibilityService::CheckFileReadabilityAsync(Handle<VideoPlayer> player, std::string path,
                                                                CancellationToken token) {
    // Taken before the checks so that the log lines can name the file.
    const std::string fileName = std::filesystem::path(path).filename().string();
    _log.Info("Will check readability for " + fileName);
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        _log.Info("File doesn't exist!");
        co_return false;
    }
    if (!player) {
        _log.Error("No player to check " + fileName + " with!");
        co_return false;
    }

    auto context = std::make_shared<CheckContext>();
    // Ends the subscription on every way out, cancellation included.
    struct Subscription {
        Disposable Handle;
        ~Subscription() { Handle.Dispose(); }
    } subscription;

    player->IsLooping = false;
    player->PlayOnAwake = false;
    player->RenderMode = VideoRenderMode::APIOnly;
    player->AudioOutputMode = VideoAudioOutputMode::None;
    player->Source = VideoSource::Url;
    // Subscribed before the URL is set and preparation starts, so an error raised during either is
    // caught. The name and the context are captured by value because the handler may run after
    // this frame is gone.
    subscription.Handle = player->ErrorReceived.Subscribe([this, context, fileName](const std::string& message) {
        _log.Error("Error received for file " + fileName + " : " + message);
        context->IsFaulted = true;
    });
    player->Url = path;
    player->Prepare();
    _log.Info("Just started preparation...");

    if (token.IsCancellationRequested()) co_return false;

    // One deadline covers both preparing and starting to play: if preparation takes 9 of the 10
    // seconds, playback has 1 left to begin.
    const double deadline = Time::UnscaledTime() + GIVE_UP_SECONDS;
    const auto gaveUp = [&] { return Time::UnscaledTime() >= deadline; };
    const auto isAlive = [&] { return player.IsAlive(); };

    // The alive test stands before IsPrepared because the caller owns the player and may destroy
    // it between two frames.
    while (!context->IsFaulted && isAlive() && !player->IsPrepared() && !token.IsCancellationRequested() && !gaveUp()) {
        co_await NextFrame(token);
    }
    // Marking a destroyed player as faulted also keeps the branches below from dereferencing it.
    if (!isAlive()) context->IsFaulted = true;
    _log.Info(std::string("Player is prepared:") + ::VMR::Core::Utils::Logging::LogText(isAlive() && player->IsPrepared()) +
              ", and faulted:" + ::VMR::Core::Utils::Logging::LogText(context->IsFaulted));
    if (token.IsCancellationRequested()) co_return false;

    bool timedOut = false;
    // Neither faulted nor prepared at this point means that the deadline ended the loop, as
    // cancellation has already returned.
    if (!context->IsFaulted && !player->IsPrepared()) {
        timedOut = true;
    } else if (!context->IsFaulted) {
        _log.Info("Will try to play...");
        player->Play();
        // Play may report an error before it returns, in which case there is nothing to wait for.
        if (!context->IsFaulted) {
            co_await WaitUntil(
                [&] { return !isAlive() || player->IsPlaying() || context->IsFaulted || gaveUp(); }, token);
            if (!isAlive()) context->IsFaulted = true;
            timedOut = !context->IsFaulted && !player->IsPlaying();
            _log.Info(std::string("After first await : isPlaying=") + ::VMR::Core::Utils::Logging::LogText(isAlive() && player->IsPlaying()) +
                      ", isFaulted=" + ::VMR::Core::Utils::Logging::LogText(context->IsFaulted));
        }
        if (!context->IsFaulted && !timedOut) {
            // Starting is not enough: an error during this watch still sets the flag through the
            // handler. The deadline no longer applies here.
            co_await Delay(WATCH_SECONDS, false, token);
            if (!isAlive()) context->IsFaulted = true;
            _log.Info(std::string("After 0.5s, the read succeeded : ") + ::VMR::Core::Utils::Logging::LogText(!context->IsFaulted));
        }
    }
    if (timedOut) {
        _log.Error("Gave up on " + fileName + " after " + std::to_string(static_cast<int>(GIVE_UP_SECONDS)) + "s");
        context->IsFaulted = true;
    }

    if (isAlive()) player->Stop();
    // The destructor disposes once more when the coroutine ends, so Dispose has to tolerate a
    // second call.
    subscription.Handle.Dispose();
    _log.Info("Result for " + fileName + " is " + ::VMR::Core::Utils::Logging::LogText(!context->IsFaulted) + "!");
    co_return !context->IsFaulted;
}

}  // namespace VMR::Core::Systems::Video

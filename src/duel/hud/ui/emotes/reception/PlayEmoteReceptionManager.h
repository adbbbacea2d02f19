/*
 * Declares the link between the emote service and the bubbles. Initialize must run before an emote
 * can show, and Dispose ends the subscriptions and cancels the tasks under way.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class CancellationToken;
class CancellationTokenSource;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Addressables {
class AccountAssetsService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Services {
class PlayEmoteService;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes::Reception {

class PlayEmoteReceptionController;

// Shows every relayed emote in its sender's bubble; a second emote of a side starts over on the same
// bubble without stopping the first.
class PlayEmoteReceptionManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<Core::Services::Audio::AudioService, Core::Services::Addressables::AccountAssetsService,
                                  Root::Supplement::Services::PlayEmoteService, PlayEmoteReceptionController>;
    PlayEmoteReceptionManager(Core::Services::Audio::AudioService& audio, Core::Services::Addressables::AccountAssetsService& assets,
                              Root::Supplement::Services::PlayEmoteService& emotes, PlayEmoteReceptionController& view);
    // Defined in the source file, where the token source held by unique_ptr is a complete type.
    ~PlayEmoteReceptionManager() override;

    // Call it once: a second call would subscribe again and handle every emote twice.
    void Initialize() override;
    void Dispose() override;

private:
    void OnEmote(const std::string& id, bool isPlayer);
    Platform::Task<> ShowEmoteAsync(std::string id, bool isPlayer, Platform::CancellationToken token);

    // Held by reference, so the services must outlive this object's use of them.
    Core::Services::Audio::AudioService& _audio;
    Core::Services::Addressables::AccountAssetsService& _assets;
    Root::Supplement::Services::PlayEmoteService& _emotes;
    // A handle, unlike the services, because the view may be destroyed while an emote loads.
    Platform::Handle<PlayEmoteReceptionController> _view;
    Platform::CompositeDisposable _disposables;
    // Empty until the first emote, then shared by both sides.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes::Reception

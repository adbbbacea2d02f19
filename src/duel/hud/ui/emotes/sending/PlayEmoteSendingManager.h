/*
 * Declares the logic half of the emote panel, which sits between the duel services and the row's
 * view. Initialize subscribes to visibility, the init step, taps and resizes, and from then on the
 * private handlers do the work, some by starting a coroutine. Dispose ends the subscriptions and
 * cancels what is still running. The handlers share the loaded pictures, the emote ids and the
 * view's toggled state, which together decide what a slot means.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Task.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class CancellationToken;
class CancellationTokenSource;
class Sprite;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Duel {
class DuelStatusService;
class DuelFacade;
}  // namespace VMR::Core::Services::Duel
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Addressables {
class AccountAssetsService;
}
namespace VMR::Core::Systems::Device {
class PlatformSystem;
}
namespace VMR::Core::Scenes::Main::Play::Root::UI {
class PlayUiService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer {
class PlayFooterController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes::Sending {

class PlayEmoteSendingController;

// The player's emote panel: opened from the avatar, filled with the owned emotes' pictures in pages of
// four, and sending a tapped emote; the emote only shows once the server relays it back. A spectator
// gets nothing of it.
class PlayEmoteSendingManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayEmoteSendingManager";
    // Both the page size and the offset added to a slot index on the second page, so it must match
    // the number of slots in the row.
    static constexpr int MAX = 4;

    using Inject = Platform::Deps<Core::Services::Duel::DuelStatusService, Core::Services::Audio::AudioService,
                                  Core::Systems::Device::PlatformSystem, Core::Services::Addressables::AccountAssetsService,
                                  Core::Services::Duel::DuelFacade, Root::UI::PlayUiService, PlayEmoteSendingController,
                                  Footer::PlayFooterController>;
    // The parameters follow the order of the types in Inject; change both together.
    PlayEmoteSendingManager(Core::Services::Duel::DuelStatusService& status, Core::Services::Audio::AudioService& audio,
                            Core::Systems::Device::PlatformSystem& platform, Core::Services::Addressables::AccountAssetsService& assets,
                            Core::Services::Duel::DuelFacade& facade, Root::UI::PlayUiService& ui, PlayEmoteSendingController& view,
                            Footer::PlayFooterController& footer);
    // Defined in the source file, where CancellationTokenSource is a complete type that unique_ptr
    // can delete.
    ~PlayEmoteSendingManager() override;

    void Initialize() override;
    void Dispose() override;

    // The row's anchored Y for a screen shape (MiddleNormalized, clamped).
    static float PositionY(float middleNormalized);
    // The slots' turn at a flip's eased progress: edge-on half-way, flat again at the end.
    static float FlipAngle(float progress);

private:
    void OnEmotesVisibilityChanged(bool areVisibles);
    void OnInit(const std::vector<std::string>* emoteIds);
    void OnEmoteClicked(int index);
    void OnEmoteToggleClicked();
    void OnResize();
    // The ids are taken by value because the coroutine can still be running after the caller's
    // list has changed.
    Platform::Task<> LoadEmotesAsync(std::vector<std::string> ids, Platform::CancellationToken token);
    Platform::Task<> FlipAsync(bool isToggled, Platform::CancellationToken token);
    Platform::Task<> EmoteAsync(std::string id, Platform::CancellationToken token);
    std::vector<std::shared_ptr<Platform::Sprite>> Page(bool second) const;

    // The services are plain references and must outlive this object.
    Core::Services::Duel::DuelStatusService& _status;
    Core::Services::Audio::AudioService& _audio;
    Core::Systems::Device::PlatformSystem& _platform;
    Core::Services::Addressables::AccountAssetsService& _assets;
    Core::Services::Duel::DuelFacade& _facade;
    Root::UI::PlayUiService& _ui;
    // The view and the footer are scene objects that may go away first, so they are held as
    // handles and looked up again before each use.
    Platform::Handle<PlayEmoteSendingController> _view;
    Platform::Handle<Footer::PlayFooterController> _footer;
    std::unique_ptr<Platform::CancellationTokenSource> _animationToken;
    std::unique_ptr<Platform::CancellationTokenSource> _loadToken;
    std::unique_ptr<Platform::CancellationTokenSource> _netToken;
    std::unique_ptr<Platform::CancellationTokenSource> _flipToken;
    // The last send; OnEmoteClicked asks it whether a new one may start.
    Platform::Task<> _netTask;
    Platform::CompositeDisposable _disposables;
    // Null until Initialize has run, and for good when the player is a spectator.
    std::unique_ptr<Core::Utils::Logging::Log> _log;
    // Filled at once by OnInit, while _emotes follows only when the load ends, so for a time the
    // ids are known without their pictures.
    std::vector<std::string> _emoteIds;
    std::vector<std::shared_ptr<Platform::Sprite>> _emotes;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes::Sending

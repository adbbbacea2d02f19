#pragma once

#include <memory>
#include <string_view>

#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "ui/pointer/ClickEvent.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Duel {
class DuelStatusService;
}
namespace VMR::Core::Systems::Device {
class PlatformSystem;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBlastInput;
class PlayBlastService;
class PlaySwapTurnService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
namespace VMR::Core::Scenes::Main::Play::Root::UI {
class PlayUiService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {
class PlayBlastsController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer {
class PlayFooterController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::Logic {

// The blast bar: fills it from the duel's blasts, shows each slot's uses and whether it can be used,
// slides it in and out, and turns a click or a drag on a slot into a blast input.
class PlayBlastsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayBlastsManager";
    using Input = std::shared_ptr<const Root::Gameplay::Services::PlayBlastInput>;

    using Inject = Platform::Deps<Core::Services::Audio::AudioService, Core::Systems::Device::PlatformSystem,
                                  Core::Services::Duel::DuelStatusService, Root::Gameplay::Services::PlaySwapTurnService,
                                  Root::UI::PlayUiService, Root::Gameplay::Services::PlayBlastService, View::PlayBlastsController,
                                  Footer::PlayFooterController>;
    PlayBlastsManager(Core::Services::Audio::AudioService& audio, Core::Systems::Device::PlatformSystem& platform,
                      Core::Services::Duel::DuelStatusService& status, Root::Gameplay::Services::PlaySwapTurnService& swapTurn,
                      Root::UI::PlayUiService& ui, Root::Gameplay::Services::PlayBlastService& blast, View::PlayBlastsController& view,
                      Footer::PlayFooterController& footer);
    ~PlayBlastsManager() override;

    void Initialize() override;
    void Dispose() override;

    // None when it is not the player's turn, the player may not play, or the slot holds no blast.
    Input GetInput(int index);

private:
    void OnVisibility(bool isVisible);
    void RefreshSlots();
    void OnClick(int index);
    void OnDrag(const Core::UI::DragEvent& evt, int index);
    void OnResize();

    Core::Services::Audio::AudioService& _audio;
    Core::Systems::Device::PlatformSystem& _platform;
    Core::Services::Duel::DuelStatusService& _status;
    Root::Gameplay::Services::PlaySwapTurnService& _swapTurn;
    Root::UI::PlayUiService& _ui;
    Root::Gameplay::Services::PlayBlastService& _blast;
    Platform::Handle<View::PlayBlastsController> _view;
    Platform::Handle<Footer::PlayFooterController> _footer;
    Core::Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _disposables;
    std::unique_ptr<Platform::CancellationTokenSource> _animationToken;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::Logic

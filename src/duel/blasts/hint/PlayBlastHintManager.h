/*
 * Declares the link between the aim input and the hint panel. Input and resize each have a
 * handler, and the handlers share the view handle; the token source and the remembered blast
 * belong to the input side alone. Initialize and Dispose mark the span in which the handlers can
 * be called.
 */
#pragma once

#include <memory>
#include <string_view>

#include "contracts/common/CommonEnums.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Systems::Device {
class PlatformSystem;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBlastInput;
class PlayBlastService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {
class PlayBlastsLibrary;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastHint::View {
class PlayBlastHintController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastHint::Logic {

// Explains the blast the player is aiming while the aim lasts.
class PlayBlastHintManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<Core::Services::Audio::AudioService, Core::Systems::Device::PlatformSystem,
                                  Core::Services::Localization::LocalizationService, Blasts::View::PlayBlastsLibrary,
                                  Root::Gameplay::Services::PlayBlastService, View::PlayBlastHintController>;
    // Just stores its arguments; nothing is subscribed until Initialize. The order matches the
    // types in Inject, so change both together.
    PlayBlastHintManager(Core::Services::Audio::AudioService& audio, Core::Systems::Device::PlatformSystem& platform,
                         Core::Services::Localization::LocalizationService& localization, const Blasts::View::PlayBlastsLibrary& blastsLibrary,
                         Root::Gameplay::Services::PlayBlastService& blast, View::PlayBlastHintController& view);
    ~PlayBlastHintManager() override;

    void Initialize() override;
    void Dispose() override;

private:
    // The pointer itself carries meaning: set while a blast is aimed, null once the aim is over.
    void OnInput(const std::shared_ptr<const Root::Gameplay::Services::PlayBlastInput>& input);
    void OnResize();

    Core::Services::Audio::AudioService& _audio;
    Core::Systems::Device::PlatformSystem& _platform;
    Core::Services::Localization::LocalizationService& _localization;
    // Const, as the manager just looks up icons by blast and level.
    const Blasts::View::PlayBlastsLibrary& _blastsLibrary;
    Root::Gameplay::Services::PlayBlastService& _blast;
    // A handle, because the panel is a scene object that can go away first; both handlers test it
    // before use.
    Platform::Handle<View::PlayBlastHintController> _view;
    Platform::CompositeDisposable _disposables;
    // Belongs to the latest panel transition. It is null before the first one and again after
    // Dispose.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    // The enumeration's first value until a hint shows.
    DTO::TcgCommon::SpecialAttack _last = DTO::TcgCommon::SpecialAttack::SA_DRAW_OF_FATE;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastHint::Logic

#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class CancellationToken;
class CancellationTokenSource;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Addressables {
class GlobalCardExtrasService;
}
namespace VMR::Core::Systems::Device {
class PlatformSystem;
}
namespace VMR::Core::Services::Navigation::Back {
class BackService;
}
namespace VMR::Core::Scenes::Main::Play::Root::UI {
class PlayUiService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View {
class PlayHeptagramController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::Logic {

// The duel's element wheel: opened from the opponent bar, a tap on an element shows what it beats, what
// beats it and its affinity partner; a second tap, or reopening, clears that.
class PlayHeptagramManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayHeptagramManager";
    using CardElement = DTO::TcgCommon::CardElement;

    using Inject = Platform::Deps<Root::UI::PlayUiService, Core::Services::Addressables::GlobalCardExtrasService, View::PlayHeptagramController,
                                  Core::Systems::Device::PlatformSystem, Core::Services::Navigation::Back::BackService>;
    PlayHeptagramManager(Root::UI::PlayUiService& ui, Core::Services::Addressables::GlobalCardExtrasService& extras,
                         View::PlayHeptagramController& view, Core::Systems::Device::PlatformSystem& platform,
                         Core::Services::Navigation::Back::BackService& back);
    ~PlayHeptagramManager() override;

    void Initialize() override;
    void Dispose() override;

    // Builds the wheel from the element icons; the start-up does it once the card extras are ready.
    void Create();
    static float ScaleFor(float middleNormalized);

private:
    Platform::Task<> InitializeAsync(Platform::CancellationToken token);
    void OnHeptagramToggle(bool isVisible);
    void OnSelection(CardElement selected);
    void OnResize();
    void Clear();

    Root::UI::PlayUiService& _ui;
    Core::Services::Addressables::GlobalCardExtrasService& _extras;
    Platform::Handle<View::PlayHeptagramController> _view;
    Core::Systems::Device::PlatformSystem& _platform;
    Core::Services::Navigation::Back::BackService& _back;
    Platform::CompositeDisposable _disposables;
    std::unique_ptr<Platform::CancellationTokenSource> _initToken;
    std::unique_ptr<Platform::CancellationTokenSource> _toggleToken;
    Platform::Disposable _backDisposable;
    std::optional<CardElement> _selection;
    bool _isCreated = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::Logic

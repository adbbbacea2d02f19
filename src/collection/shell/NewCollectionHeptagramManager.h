#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "contracts/common/CommonEnums.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View {
class PlayHeptagramController;
}
namespace VMR::Core::Services::Addressables {
class GlobalCardExtrasService;
}
namespace VMR::Core::Systems::Device {
class PlatformSystem;
}

namespace VMR::Core::Scenes::Main::NewCollection {

class NewCollectionHeptagramService;
class NewCollectionNavigationService;

// The deck screens' element wheel: fills the shared wheel view once the card extras are ready, fits it to
// the screen, and shows for a tapped element what it beats, what beats it and its affine partner.
// A LifetimeOwner as well: tests make it by hand, and its build must not resume into it once gone.
class NewCollectionHeptagramManager : public Platform::IInitializable, public Platform::IDisposable, public Platform::LifetimeOwner {
public:
    static constexpr std::string_view LOG = "NewCollectionHeptagramManager";
    using CardElement = DTO::TcgCommon::CardElement;
    using View = Play::Branches::UI::Heptagram::View::PlayHeptagramController;

    using Inject = Platform::Deps<View, Services::Addressables::GlobalCardExtrasService, Systems::Device::PlatformSystem,
                                  NewCollectionNavigationService, NewCollectionHeptagramService>;
    NewCollectionHeptagramManager(View& view, Services::Addressables::GlobalCardExtrasService& extras, Systems::Device::PlatformSystem& platform,
                                  NewCollectionNavigationService& navigation, NewCollectionHeptagramService& service);
    ~NewCollectionHeptagramManager() override;

    void Initialize() override;
    void Dispose() override;

    std::optional<CardElement> Selection() const { return _selection; }

private:
    Platform::Task<> BuildAsync(Platform::CancellationToken token);
    void OnResize();
    void OnSelection(CardElement element);
    void Clear();

    View& _view;
    Services::Addressables::GlobalCardExtrasService& _extras;
    Systems::Device::PlatformSystem& _platform;
    NewCollectionNavigationService& _navigation;
    NewCollectionHeptagramService& _service;
    std::array<CardElement, 7> _elements{};
    std::optional<CardElement> _selection;
    Platform::CompositeDisposable _disposables;
    std::unique_ptr<Platform::CancellationTokenSource> _initToken;
    std::unique_ptr<Platform::CancellationTokenSource> _toggleToken;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection

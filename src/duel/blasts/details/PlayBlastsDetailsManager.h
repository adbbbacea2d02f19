/*
 * Declares a manager that the container builds from its dependencies and drives through
 * IInitializable and IDisposable. Show, Select and Quit are its public entry points, and they work
 * on one shared state: the side on display, a cancellation source for running work and a
 * subscription on the back key. Fill takes the same side flag as Show and answers with a bool.
 * Services are held by reference, while the header, footer and details view are held through
 * handles.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"

namespace VMR::Core::Services::Navigation::Back {
class BackService;
}
namespace VMR::Core::Services::Duel {
class DuelStatusService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBlastService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {
class PlayBlastsLibrary;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastsDetails::View {
class PlayBlastsDetailsController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer {
class PlayFooterController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Header {
class PlayHeaderController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastsDetails::Logic {

// Opens the blast details on one side's blasts and explains the selected one; the back key closes it.
class PlayBlastsDetailsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayBlastsDetailsManager";

    using Inject = Platform::Deps<Core::Services::Duel::DuelStatusService, Root::Gameplay::Services::PlayBlastService,
                                  Core::Services::Localization::LocalizationService, Blasts::View::PlayBlastsLibrary,
                                  Core::Services::Navigation::Back::BackService, Header::PlayHeaderController,
                                  Footer::PlayFooterController, View::PlayBlastsDetailsController>;
    // The parameters follow the Inject list type by type and in the same order, so a dependency
    // added, removed or moved in one has to change in the other too.
    PlayBlastsDetailsManager(Core::Services::Duel::DuelStatusService& status, Root::Gameplay::Services::PlayBlastService& blasts,
                             Core::Services::Localization::LocalizationService& localization, const Blasts::View::PlayBlastsLibrary& icons,
                             Core::Services::Navigation::Back::BackService& back, Header::PlayHeaderController& header,
                             Footer::PlayFooterController& footer, View::PlayBlastsDetailsController& view);
    ~PlayBlastsDetailsManager() override;

    void Initialize() override;
    void Dispose() override;

    // Nothing while a blast is being aimed, or for a side without blasts.
    void Show(bool isPlayer);
    void Select(int index);
    void Quit();

private:
    bool Fill(bool isPlayer);

    // Plain references: these services must live at least as long as the manager, since nothing
    // here can tell that one has gone.
    Core::Services::Duel::DuelStatusService& _status;
    Root::Gameplay::Services::PlayBlastService& _blasts;
    Core::Services::Localization::LocalizationService& _localization;
    // Const, so the manager can look icons up but cannot change the library.
    const Blasts::View::PlayBlastsLibrary& _icons;
    Core::Services::Navigation::Back::BackService& _back;
    // Scene objects sit behind handles instead of references, so each use has to go through the
    // handle to reach the object.
    Platform::Handle<Header::PlayHeaderController> _header;
    Platform::Handle<Footer::PlayFooterController> _footer;
    Platform::Handle<View::PlayBlastsDetailsController> _view;
    Platform::CompositeDisposable _disposables;
    // Kept apart from _disposables so that the back subscription can be dropped on its own,
    // without ending the others.
    Platform::Disposable _backDisposable;
    // Null until a source is created, so code that cancels has to cope with an empty pointer.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    bool _isPlayer = true;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastsDetails::Logic

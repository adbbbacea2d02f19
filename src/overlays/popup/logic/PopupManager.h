#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Navigation::Back {
class BackService;
}

namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
namespace View {
class PopUpUIController;
}
}  // namespace VMR::Core::Scenes::Context::Popup

namespace VMR::Core::Scenes::Context::Popup::Logic {

class PopupRequest;

// Shows one request at a time on the popup view; a request arriving while one is visible is dropped.
class PopupManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PopupManager";

    using Inject = Platform::Deps<PopupService, View::PopUpUIController, Services::Navigation::Back::BackService>;
    PopupManager(PopupService& service, View::PopUpUIController& ui, Services::Navigation::Back::BackService& back)
        : _service(service), _ui(ui), _back(back) {}

    void Initialize() override;
    void Dispose() override;

    bool IsVisible() const { return _isVisible; }
    // Closes the visible popup without running any callback.
    void Hide();

private:
    void OnPopup(const std::shared_ptr<PopupRequest>& request);
    void OnHide();
    void ReleaseBack();

    PopupService& _service;
    View::PopUpUIController& _ui;
    Services::Navigation::Back::BackService& _back;
    bool _isVisible = false;
    Platform::Disposable _backSub;
    Platform::CompositeDisposable _subs;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Context::Popup::Logic

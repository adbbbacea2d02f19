/*
 * Links the toast service to the toast view, from the subscription made in Initialize until
 * Dispose ends it.
 */
#pragma once

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Scenes::Context::Toast {

class ToastService;
class ToastUIController;
struct ToastModel;

// Hands every posted toast to the toast view.
class ToastManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<ToastService, ToastUIController>;
    ToastManager(ToastService& service, ToastUIController& ui) : _service(service), _ui(ui) {}

    void Initialize() override;
    void Dispose() override { _sub.Dispose(); }

private:
    void OnToast(const ToastModel& model);

    // Borrowed, like the view below: both must stay alive while the subscription does.
    ToastService& _service;
    ToastUIController& _ui;
    // Its callback captures this manager.
    Platform::Disposable _sub;
};

}  // namespace VMR::Core::Scenes::Context::Toast

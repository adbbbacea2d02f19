#pragma once

#include "overlays/toast/ToastModel.h"
#include "platform/rx/Subject.h"

namespace VMR::Core::Scenes::Context::Toast {

// Posts short notices to the toast layer; a toast posted before the toast scene listens is lost.
class ToastService {
public:
    virtual ~ToastService() = default;
    Platform::Observable<ToastModel> ShowEvent() const { return _showEvent.AsObservable(); }
    void ShowToast(const ToastModel& model) { _showEvent.OnNext(model); }

private:
    Platform::Subject<ToastModel> _showEvent;
};

}  // namespace VMR::Core::Scenes::Context::Toast

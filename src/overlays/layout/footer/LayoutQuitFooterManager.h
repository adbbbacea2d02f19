#pragma once

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Services::Layout {
class LayoutService;
}

namespace VMR::Core::Scenes::Context::Layout {

class LayoutQuitFooterController;

// Shows the quit footer for a footer model without a tab and reports its clicks as quit clicks.
class LayoutQuitFooterManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<Services::Layout::LayoutService, LayoutQuitFooterController, Platform::DiContainer>;
    LayoutQuitFooterManager(Services::Layout::LayoutService& layout, LayoutQuitFooterController& view,
                            Platform::DiContainer& container)
        : _layout(layout), _view(view), _container(container) {}

    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }

private:
    void OnQuitClicked();

    Services::Layout::LayoutService& _layout;
    LayoutQuitFooterController& _view;
    Platform::DiContainer& _container;
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Context::Layout

#pragma once

#include <memory>
#include <vector>

#include "overlays/layout/LayoutFooterTab.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class RectTransform;
}

namespace VMR::Core::Scenes::Context::Layout {

class LayoutTabFooterWidget;

struct TabBinding {
    Services::Layout::LayoutFooterTab Tab;
    Platform::Handle<LayoutTabFooterWidget> Widget;
};

// The tab bar: five tabs in bar order, a selector that glides to the selected one and the notification
// dots. It slides up from below the screen when shown.
class LayoutTabFooterController : public Platform::Behaviour {
public:
    static constexpr float SHOWN_PIVOT_Y = 0.0f;
    static constexpr float HIDDEN_PIVOT_Y = 1.0f;
    static constexpr float SELECTOR_DURATION = 0.25f;
    static constexpr double SELECTOR_DELAY_SECONDS = 0.001;
    static constexpr int SELECTOR_SIBLING_INDEX = 1;

    LayoutTabFooterController() = default;
    LayoutTabFooterController(const LayoutTabFooterController&) = delete;
    ~LayoutTabFooterController() override;

    void SetParts(Platform::RectTransform& body, Platform::RectTransform& selector, std::vector<TabBinding> tabs);

    Platform::Observable<Services::Layout::LayoutFooterTab> ClickEvent() const { return _clickEvent->AsObservable(); }
    // A tab the bar has no widget for highlights nothing and sends the selector to the first tab.
    void Select(Services::Layout::LayoutFooterTab selection);
    void SetNotification(Services::Layout::LayoutFooterTab selection, bool state);
    void SetVisible(bool isVisible);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Task<> MoveSelectorAsync(int position, Platform::CancellationToken token);

    Platform::Handle<Platform::RectTransform> _body;
    Platform::Handle<Platform::RectTransform> _selector;
    std::vector<TabBinding> _tabs;
    std::unique_ptr<Platform::Subject<Services::Layout::LayoutFooterTab>> _clickEvent =
        std::make_unique<Platform::Subject<Services::Layout::LayoutFooterTab>>();
    bool _isVisible = false;
    Platform::CompositeDisposable _disposables;
    std::unique_ptr<Platform::CancellationTokenSource> _visibleToken;
    std::unique_ptr<Platform::CancellationTokenSource> _selectorToken;
};

}  // namespace VMR::Core::Scenes::Context::Layout

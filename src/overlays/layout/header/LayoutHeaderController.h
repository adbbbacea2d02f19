#pragma once

#include <memory>
#include <string>
#include <vector>

#include "overlays/layout/LayoutHeaderCurrency.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class GameObject;
class RectTransform;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Context::Layout {

class LayoutHeaderWidget;

struct CurrencyBinding {
    Services::Layout::LayoutHeaderCurrency Currency;
    Platform::Handle<LayoutHeaderWidget> Widget;
};

// The top bar: a title block (or the reduced background without a title) and one counter per currency.
// It slides down from above the screen when shown and back up when hidden.
class LayoutHeaderController : public Platform::Behaviour {
public:
    static constexpr float SHOWN_PIVOT_Y = 1.0f;
    static constexpr float HIDDEN_PIVOT_Y = 0.0f;

    LayoutHeaderController() = default;
    LayoutHeaderController(const LayoutHeaderController&) = delete;
    ~LayoutHeaderController() override;

    void SetParts(Platform::RectTransform& body, Platform::GameObject& reducedBackground, Platform::Text& title,
                  Platform::GameObject& titleContainer, std::vector<CurrencyBinding> currencies);

    Platform::Observable<Services::Layout::LayoutHeaderCurrency> ClickEvent() const { return _clickEvent->AsObservable(); }
    void SetVisible(bool isVisible);
    void SetTitle(const std::optional<std::string>& title);
    // The first binding of the currency counts; nothing without one.
    void SetAmount(Services::Layout::LayoutHeaderCurrency currency, const std::string& amount);
    void SetCurrency(Services::Layout::LayoutHeaderCurrency currency, bool isVisible, bool isMoreVisible);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    LayoutHeaderWidget* WidgetOf(Services::Layout::LayoutHeaderCurrency currency) const;

    Platform::Handle<Platform::RectTransform> _body;
    Platform::Handle<Platform::GameObject> _reducedBackground;
    Platform::Handle<Platform::Text> _title;
    Platform::Handle<Platform::GameObject> _titleContainer;
    std::vector<CurrencyBinding> _currencies;
    std::unique_ptr<Platform::Subject<Services::Layout::LayoutHeaderCurrency>> _clickEvent =
        std::make_unique<Platform::Subject<Services::Layout::LayoutHeaderCurrency>>();
    bool _isVisible = false;
    Platform::CompositeDisposable _disposables;
    std::unique_ptr<Platform::CancellationTokenSource> _visibleToken;
};

}  // namespace VMR::Core::Scenes::Context::Layout

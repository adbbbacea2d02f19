/*
 * Applies title, currency and visibility changes to the header bar and merges the clicks of its
 * counters into one stream. SetParts must come before Awake, because Awake subscribes to the
 * bindings present at that moment. The amount and currency setters find their widget by currency
 * through the same bindings. OnDestroy cancels the slide and closes the click stream.
 */
#include "overlays/layout/header/LayoutHeaderController.h"

#include "contracts/helpers/StringUtils.h"
#include "overlays/layout/LayoutBarSlide.h"
#include "overlays/layout/header/LayoutHeaderWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Context::Layout {

using namespace Platform;
using Services::Layout::LayoutHeaderCurrency;
using Utils::Extensions::CancellationTokenSourceExtensions;

LayoutHeaderController::~LayoutHeaderController() { CancellationTokenSourceExtensions::CancelAndDispose(_visibleToken); }

void LayoutHeaderController::SetParts(RectTransform& body, GameObject& reducedBackground, Text& title,
                                      GameObject& titleContainer, std::vector<CurrencyBinding> currencies) {
    _body = body;
    _reducedBackground = reducedBackground;
    _title = title;
    _titleContainer = titleContainer;
    _currencies = std::move(currencies);
}

void LayoutHeaderController::Awake() {
    for (const CurrencyBinding& binding : _currencies) {
        auto* widget = binding.Widget.Get();
        if (!widget) continue;
        // Copied out of the binding so that the callback holds a value and not a reference into
        // _currencies.
        const LayoutHeaderCurrency currency = binding.Currency;
        _disposables.Add(widget->ClickEvent().Subscribe([this, currency](const Unit&) { _clickEvent->OnNext(currency); }));
    }
}

void LayoutHeaderController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_visibleToken);
    // The counter subscriptions end before the subject does, so no widget click can reach OnNext
    // on a disposed subject.
    _disposables.Dispose();
    _clickEvent->Dispose();
}

void LayoutHeaderController::SetVisible(bool isVisible) {
    // The bar counts as hidden from the start, so a first SetVisible(false) starts no slide and
    // leaves the body where it was placed.
    if (isVisible == _isVisible) return;
    _isVisible = isVisible;
    _visibleToken = CancellationTokenSourceExtensions::Renew(_visibleToken);
    LayoutBarSlide::RunAsync(_body, isVisible, SHOWN_PIVOT_Y, HIDDEN_PIVOT_Y, _visibleToken->Token()).Forget();
}

void LayoutHeaderController::SetTitle(const std::optional<std::string>& title) {
    // A missing title and a blank one are treated alike. The title container and the reduced
    // background take opposite states from this one flag, and the text is written in both cases so
    // that an old title does not linger in the hidden container.
    const bool blank = !title || Utils::StringUtils::IsBlank(*title);
    if (auto* text = _title.Get()) text->SetText(title.value_or(""));
    if (auto* container = _titleContainer.Get()) container->SetActive(!blank);
    if (auto* reduced = _reducedBackground.Get()) reduced->SetActive(blank);
}

LayoutHeaderWidget* LayoutHeaderController::WidgetOf(LayoutHeaderCurrency currency) const {
    for (const CurrencyBinding& binding : _currencies) {
        // The first match ends the search even if its handle is empty, so a later duplicate is not
        // tried. Callers get null both then and for an unbound currency.
        if (binding.Currency == currency) return binding.Widget.Get();
    }
    return nullptr;
}

void LayoutHeaderController::SetAmount(LayoutHeaderCurrency currency, const std::string& amount) {
    if (auto* widget = WidgetOf(currency)) widget->SetValue(amount);
}

void LayoutHeaderController::SetCurrency(LayoutHeaderCurrency currency, bool isVisible, bool isMoreVisible) {
    auto* widget = WidgetOf(currency);
    if (!widget) return;
    widget->GetGameObject().SetActive(isVisible);
    // Set for a hidden counter as well, so the marker is already right when the counter is shown
    // again.
    widget->SetMoreVisible(isMoreVisible);
}

}  // namespace VMR::Core::Scenes::Context::Layout

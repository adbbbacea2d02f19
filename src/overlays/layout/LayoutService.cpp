#include "overlays/layout/LayoutService.h"

namespace VMR::Core::Services::Layout {

// The bars exist from construction: a screen that reads them before the start finds them empty.
void LayoutService::Initialize() {}

void LayoutService::Dispose() {
    _header->Dispose();
    _footer->Dispose();
    _clickEvent->Dispose();
}

Platform::Observable<Platform::Unit> LayoutService::QuitEvent() const {
    return ClickEvent()
        .Where([](const LayoutClickType& type) { return type == LayoutClickType::Quit; })
        .AsUnitObservable();
}

void LayoutService::ShowHeader(HeaderPtr header) {
    if (LayoutHeaderModel::AreEquivalent(header, _header->Value())) return;
    _header->SetValue(std::move(header));
}

void LayoutService::ShowFooter(FooterPtr footer) {
    if (LayoutFooterModel::AreEquivalent(footer, _footer->Value())) return;
    _footer->SetValue(std::move(footer));
}

void LayoutService::TriggerClick(LayoutClickType type) { _clickEvent->OnNext(type); }

}  // namespace VMR::Core::Services::Layout

/*
 * Records the layout's header and footer on construction, publishes an overlay's own bars, and
 * later puts the recorded ones back. Construct it before the overlay publishes anything, or the
 * overlay's own bars are recorded as the earlier ones.
 */
#include "overlays/layout/LayoutBarsKeeper.h"

#include <utility>

namespace VMR::Core::Services::Layout {

LayoutBarsKeeper::LayoutBarsKeeper(LayoutService& layout)
    : _layout(layout), _previousHeader(layout.Header().Value()), _previousFooter(layout.Footer().Value()) {}

void LayoutBarsKeeper::ShowHeader(LayoutService::HeaderPtr header) {
    _shownHeader = header;
    _headerShown = true;
    _layout.ShowHeader(std::move(header));
}

void LayoutBarsKeeper::ShowFooter(LayoutService::FooterPtr footer) {
    _shownFooter = footer;
    _footerShown = true;
    _layout.ShowFooter(std::move(footer));
}

void LayoutBarsKeeper::Restore() {
    if (std::exchange(_restored, true)) return;
    // Each bar is decided separately, and only if it was shown through this keeper. Models are
    // compared by content, not by pointer.
    if (_headerShown && LayoutHeaderModel::AreEquivalent(_layout.Header().Value(), _shownHeader)) _layout.ShowHeader(_previousHeader);
    if (_footerShown && LayoutFooterModel::AreEquivalent(_layout.Footer().Value(), _shownFooter)) _layout.ShowFooter(_previousFooter);
}

}  // namespace VMR::Core::Services::Layout

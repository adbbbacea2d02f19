#pragma once

#include "overlays/layout/LayoutService.h"

namespace VMR::Core::Services::Layout {

// An overlay's own bars over the screen below it: the bars found when it opened come back when it goes,
// unless another screen has published its own since the overlay last did.
class LayoutBarsKeeper {
public:
    explicit LayoutBarsKeeper(LayoutService& layout);

    void ShowHeader(LayoutService::HeaderPtr header);
    void ShowFooter(LayoutService::FooterPtr footer);
    // Once; later calls do nothing.
    void Restore();

private:
    LayoutService& _layout;
    LayoutService::HeaderPtr _previousHeader;
    LayoutService::FooterPtr _previousFooter;
    LayoutService::HeaderPtr _shownHeader;
    LayoutService::FooterPtr _shownFooter;
    bool _headerShown = false;
    bool _footerShown = false;
    bool _restored = false;
};

}  // namespace VMR::Core::Services::Layout

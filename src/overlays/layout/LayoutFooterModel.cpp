#include "overlays/layout/LayoutFooterModel.h"

namespace VMR::Core::Services::Layout {

bool LayoutFooterModel::AreEquivalent(const LayoutFooterModel* footer1, const LayoutFooterModel* footer2) {
    if (footer1 == footer2) return true;
    if (!footer1 || !footer2) return false;
    // Two quit-only footers are alike; a quit-only one never equals a tab bar.
    return footer1->Tab == footer2->Tab;
}

}  // namespace VMR::Core::Services::Layout

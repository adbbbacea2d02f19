#pragma once

#include <memory>
#include <optional>

#include "overlays/layout/LayoutFooterTab.h"

namespace VMR::Core::Services::Layout {

// What a screen wants at the bottom: the tab bar with that tab selected, or, without a tab, the quit footer.
struct LayoutFooterModel {
    explicit LayoutFooterModel(std::optional<LayoutFooterTab> tab) : Tab(tab) {}

    bool IsQuitOnly() const { return !Tab.has_value(); }

    static bool AreEquivalent(const LayoutFooterModel* footer1, const LayoutFooterModel* footer2);
    static bool AreEquivalent(const std::shared_ptr<const LayoutFooterModel>& footer1,
                              const std::shared_ptr<const LayoutFooterModel>& footer2) {
        return AreEquivalent(footer1.get(), footer2.get());
    }

    std::optional<LayoutFooterTab> Tab;
};

}  // namespace VMR::Core::Services::Layout

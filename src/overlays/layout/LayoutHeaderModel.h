#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "overlays/layout/LayoutHeaderCurrency.h"

namespace VMR::Core::Services::Layout {

// What a screen wants the header to show. A blank title gives the reduced header; no currency list shows
// no counter.
struct LayoutHeaderModel {
    using Currencies = std::vector<LayoutHeaderCurrency>;

    LayoutHeaderModel(std::optional<std::string> title, bool isArkBuyable, bool isVmrTokenBuyable,
                      const std::optional<Currencies>& currencies);
    LayoutHeaderModel(std::optional<std::string> title, const std::optional<Currencies>& currencies)
        : LayoutHeaderModel(std::move(title), false, false, currencies) {}

    // Only the Rir and the token counters can be bought.
    bool IsMoreVisible(LayoutHeaderCurrency currency) const;

    // Same title (an absent one differs from an empty one), same flags and the same currencies in the
    // same order; an absent and an empty list are alike.
    static bool AreEquivalent(const LayoutHeaderModel* header1, const LayoutHeaderModel* header2);
    static bool AreEquivalent(const std::shared_ptr<const LayoutHeaderModel>& header1,
                              const std::shared_ptr<const LayoutHeaderModel>& header2) {
        return AreEquivalent(header1.get(), header2.get());
    }

    std::optional<std::string> Title;
    bool IsArkBuyable = false;
    bool IsVmrTokenBuyable = false;
    // Absent rather than empty.
    std::optional<Currencies> VisibleCurrencies;
};

}  // namespace VMR::Core::Services::Layout

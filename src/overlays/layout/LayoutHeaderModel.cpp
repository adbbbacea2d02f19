/*
 * Builds a header description, tells which counters can be bought and compares two descriptions by
 * content. The constructor and the comparison share one helper, so both treat an absent and an
 * empty currency list as the same thing.
 */
#include "overlays/layout/LayoutHeaderModel.h"

namespace VMR::Core::Services::Layout {

namespace {

bool IsNullOrEmpty(const std::optional<LayoutHeaderModel::Currencies>& list) { return !list || list->empty(); }

}  // namespace

LayoutHeaderModel::LayoutHeaderModel(std::optional<std::string> title, bool isArkBuyable, bool isVmrTokenBuyable,
                                     const std::optional<Currencies>& currencies)
    : Title(std::move(title)), IsArkBuyable(isArkBuyable), IsVmrTokenBuyable(isVmrTokenBuyable) {
    // An empty list is dropped, so after construction VisibleCurrencies is either absent or has at
    // least one entry.
    if (!IsNullOrEmpty(currencies)) VisibleCurrencies = *currencies;
}

bool LayoutHeaderModel::IsMoreVisible(LayoutHeaderCurrency currency) const {
    switch (currency) {
        case LayoutHeaderCurrency::VmrToken:
            return IsVmrTokenBuyable;
        case LayoutHeaderCurrency::Rir:
            return IsArkBuyable;
        default:
            return false;
    }
}

bool LayoutHeaderModel::AreEquivalent(const LayoutHeaderModel* header1, const LayoutHeaderModel* header2) {
    // Covers the same object and two nulls; after the next check both pointers can be
    // dereferenced.
    if (header1 == header2) return true;
    if (!header1 || !header2) return false;
    if (header1->Title != header2->Title || header1->IsArkBuyable != header2->IsArkBuyable ||
        header1->IsVmrTokenBuyable != header2->IsVmrTokenBuyable)
        return false;
    // The list is a public member and may have been emptied since construction, so emptiness is
    // tested again here.
    const bool empty1 = IsNullOrEmpty(header1->VisibleCurrencies);
    const bool empty2 = IsNullOrEmpty(header2->VisibleCurrencies);
    if (empty1 && empty2) return true;
    if (empty1 != empty2) return false;
    // Both lists are present and non-empty by now, so dereferencing them is valid. {Rir, Vudoru}
    // and {Vudoru, Rir} count as different.
    return *header1->VisibleCurrencies == *header2->VisibleCurrencies;
}

}  // namespace VMR::Core::Services::Layout

/*
 * Checks the layout models and the layout service on their own, without a scene. The model tests
 * compare pairs of headers and footers in both directions, since this equivalence decides what the
 * service publishes. The service tests subscribe to both properties and count the values that
 * arrive, then check how clicks reach the general event and the quit event. A null model means no
 * bar and takes part in the comparisons like a value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "overlays/layout/LayoutService.h"

using namespace VMR::Core::Services::Layout;
using Currencies = LayoutHeaderModel::Currencies;
using enum LayoutHeaderCurrency;

namespace {

// The two flags come last here so that cases can leave them out, while the model's constructor
// takes them before the currencies.
std::shared_ptr<const LayoutHeaderModel> Header(std::optional<std::string> title, std::optional<Currencies> currencies,
                                                bool ark = false, bool token = false) {
    return std::make_shared<LayoutHeaderModel>(std::move(title), ark, token, currencies);
}
std::shared_ptr<const LayoutFooterModel> Footer(std::optional<LayoutFooterTab> tab) {
    return std::make_shared<LayoutFooterModel>(tab);
}

// One pair and the expected answer, which must be the same with First and Second exchanged.
struct HeaderCase {
    const char* Name;
    std::shared_ptr<const LayoutHeaderModel> First;
    std::shared_ptr<const LayoutHeaderModel> Second;
    bool Equivalent;
};

TEST(LayoutModelsTest, HeaderEquivalence) {
    const auto shared = Header("Shop", Currencies{Rir, Vudoru});
    // Three rules are easy to miss in this table: the order of the currencies counts, an absent
    // list equals an empty one, yet an absent title differs from an empty title.
    const std::vector<HeaderCase> cases = {
        {"same content", Header("Shop", Currencies{Rir, Vudoru}), Header("Shop", Currencies{Rir, Vudoru}), true},
        {"same object", shared, shared, true},
        {"reordered currencies", Header("Shop", Currencies{Rir, Vudoru}), Header("Shop", Currencies{Vudoru, Rir}), false},
        {"absent vs empty list", Header("Shop", std::nullopt), Header("Shop", Currencies{}), true},
        {"absent vs one currency", Header("Shop", std::nullopt), Header("Shop", Currencies{Rir}), false},
        {"different lengths", Header("Shop", Currencies{Rir}), Header("Shop", Currencies{Rir, Vudoru}), false},
        {"other title", Header("Shop", Currencies{Rir}), Header("Deck", Currencies{Rir}), false},
        {"absent vs empty title", Header(std::nullopt, std::nullopt), Header("", std::nullopt), false},
        {"other Rir flag", Header("Shop", Currencies{Rir}, true), Header("Shop", Currencies{Rir}), false},
        {"other token flag", Header("Shop", Currencies{Rir}, false, true), Header("Shop", Currencies{Rir}), false},
        {"absent twice", nullptr, nullptr, true},
        {"one absent", Header("Shop", std::nullopt), nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LayoutHeaderModel::AreEquivalent(c.First, c.Second), c.Equivalent) << c.Name;
        // The exchange also puts the null model on the left, so both sides have to cope with null.
        EXPECT_EQ(LayoutHeaderModel::AreEquivalent(c.Second, c.First), c.Equivalent) << c.Name << " (swapped)";
    }
}

TEST(LayoutModelsTest, FooterEquivalence) {
    struct Case {
        const char* Name;
        std::shared_ptr<const LayoutFooterModel> First;
        std::shared_ptr<const LayoutFooterModel> Second;
        bool Equivalent;
    };
    // A footer without a tab is not the same as no footer: the first shows the quit bar and the
    // second shows nothing, so moving between them has to be published.
    const std::vector<Case> cases = {
        {"quit-only twice", Footer(std::nullopt), Footer(std::nullopt), true},
        {"absent twice", nullptr, nullptr, true},
        {"same tab", Footer(LayoutFooterTab::Shop), Footer(LayoutFooterTab::Shop), true},
        {"other tab", Footer(LayoutFooterTab::Shop), Footer(LayoutFooterTab::Arena), false},
        {"tab vs quit-only", Footer(LayoutFooterTab::Collection), Footer(std::nullopt), false},
        {"quit-only vs absent", Footer(std::nullopt), nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LayoutFooterModel::AreEquivalent(c.First, c.Second), c.Equivalent) << c.Name;
        EXPECT_EQ(LayoutFooterModel::AreEquivalent(c.Second, c.First), c.Equivalent) << c.Name << " (swapped)";
    }
}

TEST(LayoutModelsTest, HeaderKeepsACopyOfTheCurrenciesAndOnlyTheTwoBuyableCountersShowMore) {
    Currencies source{Rir, VmrToken};
    const LayoutHeaderModel model("Title", true, true, source);
    // Changes the caller's list after construction. The model must still hold two entries, since
    // published models are shared and compared later.
    source.push_back(FreeMint);
    ASSERT_TRUE(model.VisibleCurrencies.has_value());
    EXPECT_EQ(model.VisibleCurrencies->size(), 2u);
    // An empty list is stored as an absent one, which is why the two count as equivalent in the
    // table above.
    EXPECT_FALSE(LayoutHeaderModel("Title", Currencies{}).VisibleCurrencies.has_value());
    // Both flags are set on this model, so these four currencies stay without a marker because of
    // what they are, not because a flag is off.
    for (const auto currency : {Vudoru, StaticStones, EternalStones, FreeMint}) EXPECT_FALSE(model.IsMoreVisible(currency));
    EXPECT_TRUE(model.IsMoreVisible(Rir));
    EXPECT_TRUE(model.IsMoreVisible(VmrToken));
    // The model has no currency list at all, which shows that the marker depends on the flags and
    // not on whether the counter is visible.
    const LayoutHeaderModel onlyToken("Title", false, true, std::nullopt);
    EXPECT_FALSE(onlyToken.IsMoreVisible(Rir));
    EXPECT_TRUE(onlyToken.IsMoreVisible(VmrToken));
}

// Records the published models in Headers and Footers, in order. The first entry in each is the
// value that was current when the constructor subscribed.
class LayoutServiceTest : public ::testing::Test {
protected:
    LayoutServiceTest() {
        Service.Initialize();
        _subs.push_back(Service.Header().Subscribe([this](const auto& model) { Headers.push_back(model); }));
        _subs.push_back(Service.Footer().Subscribe([this](const auto& model) { Footers.push_back(model); }));
    }
    ~LayoutServiceTest() override {
        // The subscriptions write into this fixture's vectors, so they are ended first, before the
        // service is disposed and the vectors go.
        for (auto& sub : _subs) sub.Dispose();
        Service.Dispose();
    }

    LayoutService Service;
    std::vector<LayoutService::HeaderPtr> Headers;
    std::vector<LayoutService::FooterPtr> Footers;

private:
    std::vector<VMR::Platform::Disposable> _subs;
};

TEST_F(LayoutServiceTest, OnlyModelsThatDifferFromTheCurrentOneArePublished) {
    // The current (empty) values arrive at once.
    ASSERT_EQ(Headers.size(), 1u);
    ASSERT_EQ(Footers.size(), 1u);
    // Null equals the initial value, so neither call may add an entry.
    Service.ShowHeader(nullptr);
    Service.ShowFooter(nullptr);
    EXPECT_EQ(Headers.size(), 1u);
    EXPECT_EQ(Footers.size(), 1u);

    Service.ShowHeader(Header("Shop", Currencies{Rir, Vudoru}));
    // A separate object with the same content, so the count shows that models are compared by
    // content and not by address. The headers then go from 1 to 2 here, to 3 with the reordered
    // list and to 4 with null.
    Service.ShowHeader(Header("Shop", Currencies{Rir, Vudoru}));
    EXPECT_EQ(Headers.size(), 2u);
    Service.ShowHeader(Header("Shop", Currencies{Vudoru, Rir}));
    EXPECT_EQ(Headers.size(), 3u);
    Service.ShowHeader(nullptr);
    EXPECT_EQ(Headers.size(), 4u);
    EXPECT_EQ(Service.Header().Value(), nullptr);

    // The quit-only footer differs from the initial null and is published once, then Arena once,
    // which takes the footers from 1 to 3.
    Service.ShowFooter(Footer(std::nullopt));
    Service.ShowFooter(Footer(std::nullopt));
    EXPECT_EQ(Footers.size(), 2u);
    Service.ShowFooter(Footer(LayoutFooterTab::Arena));
    Service.ShowFooter(Footer(LayoutFooterTab::Arena));
    ASSERT_EQ(Footers.size(), 3u);
    EXPECT_EQ(Service.Footer().Value()->Tab, LayoutFooterTab::Arena);
}

TEST_F(LayoutServiceTest, QuitEventIgnoresBuyClicksWhileClickEventCarriesAll) {
    std::vector<LayoutClickType> clicks;
    int quits = 0;
    auto all = Service.ClickEvent().Subscribe([&](const LayoutClickType& type) { clicks.push_back(type); });
    // The quit event carries no click type, so there is nothing to record but how often it fires.
    auto quit = Service.QuitEvent().Subscribe([&](const VMR::Platform::Unit&) { ++quits; });
    Service.TriggerClick(LayoutClickType::BuyArk);
    Service.TriggerClick(LayoutClickType::BuyVmrToken);
    EXPECT_EQ(quits, 0);
    Service.TriggerClick(LayoutClickType::Quit);
    EXPECT_EQ(quits, 1);
    // Quit appears here as well: the quit event is an addition to the general one and does not
    // take the click away from it.
    EXPECT_EQ(clicks, (std::vector<LayoutClickType>{LayoutClickType::BuyArk, LayoutClickType::BuyVmrToken,
                                                    LayoutClickType::Quit}));
    // Both handlers hold local variables by reference, so they are detached before those go out of
    // scope.
    all.Dispose();
    quit.Dispose();
}

}  // namespace

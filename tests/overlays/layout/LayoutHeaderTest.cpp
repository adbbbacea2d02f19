/*
 * Checks the header bar of the layout scene: its slide, its counters and buy markers, the way
 * amounts are written, and the phone's clock and battery texts. Models go in through Show, while
 * amounts come from the fake user service or from FakeTokens. The results are read back from
 * pivots, active flags and texts in the scene tree. Tests that swap the token service, the clock
 * or the platform do so before StartLayout, so the scene starts with them in place. Those platform
 * settings are static, and the fixture puts them back when a test ends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LayoutWorld.h"
#include "overlays/layout/header/LayoutHeaderStatusController.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/webview/WebViewService.h"
#include "platform/app/Application.h"
#include "platform/app/SystemInfo.h"
#include "platform/loop/Clock.h"
#include "platform/ui/Text.h"
#include "shell/session/UserModel.h"
#include "systems/env/NetworkConfig.h"
#include "wallet/VmrTokenService.h"
#include "wallet/solana/ChainConfig.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Services::Layout::LayoutHeaderCurrency;
using Core::Services::Layout::LayoutHeaderModel;
using Currencies = LayoutHeaderModel::Currencies;
using Strings = std::vector<std::string>;
using enum LayoutHeaderCurrency;

namespace {

// A token service whose account is a property that the test sets directly. The base class takes
// its seven dependencies as lazies over UnusedContainer, so the fake can be built without the real
// services.
class FakeTokens final : public Core::Services::Blockchain::VmrTokenService {
public:
    FakeTokens()
        : VmrTokenService(Lazy<Core::Services::User::UserService>(Tests::UnusedContainer()),
                          Lazy<Core::Services::Localization::LocalizationService>(Tests::UnusedContainer()),
                          Lazy<Core::Scenes::Context::Popup::PopupService>(Tests::UnusedContainer()),
                          Lazy<Core::Scenes::Transition::Loading::LoadingService>(Tests::UnusedContainer()),
                          Lazy<Core::Services::WebView::WebViewService>(Tests::UnusedContainer()),
                          Lazy<Core::Services::Solana::ChainConfig>(Tests::UnusedContainer()),
                          Lazy<Core::Systems::Network::NetworkConfig>(Tests::UnusedContainer())) {}
    ReadOnlyReactiveProperty<AccountPtr> VmrTokenAccountInfoRx() const override { return Account.AsReadOnly(); }
    // Starts out null, which stands for a wallet without account information and is shown as "0".
    ReactiveProperty<AccountPtr> Account;
};

// The amounts are given in the order Vudoru, Rir, static stones, eternal stones, which is not the
// order of the currency lists below. The Vudoru counter reads FreeGemsCount.
std::shared_ptr<const Core::Models::UserModel> User(int vudoru, int rir, int staticStones, int eternalStones) {
    auto user = std::make_shared<Core::Models::UserModel>();
    user->FreeGemsCount = vudoru;
    user->Rir = rir;
    user->CraftingStonesStatic = staticStones;
    user->CraftingStonesEternal = eternalStones;
    return user;
}

class LayoutHeaderTest : public Tests::Overlays::LayoutWorld {
protected:
    // These settings are static and would otherwise carry over into later tests of the same
    // process. This body runs before the base destructor, which then disposes the container.
    ~LayoutHeaderTest() override {
        Application::Reset();
        SystemInfo::Reset();
        SystemClock::Set(nullptr);
    }

    void Show(std::optional<std::string> title, std::optional<Currencies> currencies, bool ark = false, bool token = false) {
        Layout().ShowHeader(std::make_shared<const LayoutHeaderModel>(std::move(title), ark, token, currencies));
    }
    // The slide moves the pivot: 0 is fully hidden, 1 fully shown, and values between the two mean
    // the bar is on its way.
    float PivotY() { return Rect("Header/Body").Pivot().y; }
    bool Shown() { return Bar("Header/Body").ActiveSelf(); }
    bool CounterShown(const std::string& name) { return Bar("Header/Body/Currencies/" + name).ActiveSelf(); }
    bool MoreShown(const std::string& name) { return Bar("Header/Body/Currencies/" + name + "/More").ActiveSelf(); }
    std::string Amount(const std::string& name) { return Part<Text>("Header/Body/Currencies/" + name + "/Value").GetText(); }
    std::string StatusText(const std::string& name) { return Part<Text>("Header/Body/Status/" + name).GetText(); }
};

TEST_F(LayoutHeaderTest, ShowingTwiceRunsOneSlideAndHidingThenShowingReversesFromWhereItIs) {
    StartLayout();
    EXPECT_FALSE(Shown());
    Show("Shop", Currencies{Rir});
    Loop.StepSeconds(0.1);
    EXPECT_TRUE(Shown());
    EXPECT_GT(PivotY(), 0.0f);
    EXPECT_LT(PivotY(), 1.0f);
    // Another title: the bar is asked to show again while it slides in, and the slide goes on.
    Show("Deck", Currencies{Rir});
    // This makes 0.1 + 0.16 = 0.26 s since the first Show. The slide must be complete by then, so
    // the second Show may not push its end back.
    Loop.StepSeconds(0.16);
    EXPECT_FLOAT_EQ(PivotY(), 1.0f);

    Layout().ShowHeader(nullptr);
    Loop.StepSeconds(0.1);
    const float turned = PivotY();
    EXPECT_LT(turned, 1.0f);
    EXPECT_GT(turned, 0.0f);
    Show("Deck", Currencies{Rir});
    Loop.Step();
    // The position at the turn is the lower limit: starting the new slide again from 0 would fail
    // here.
    EXPECT_GE(PivotY(), turned);
    Loop.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(PivotY(), 1.0f);
    // Waits on after the slide has ended, since a hide still pending from the earlier
    // ShowHeader(nullptr) would switch the body off in this time.
    Loop.StepSeconds(0.5);
    EXPECT_TRUE(Shown());

    Layout().ShowHeader(nullptr);
    Loop.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(PivotY(), 0.0f);
    EXPECT_FALSE(Shown());
}

TEST_F(LayoutHeaderTest, NoCurrencyListHidesTheCountersNotTheBarAndABlankTitleGivesTheReducedHeader) {
    StartLayout();
    Show("Deck", std::nullopt);
    Loop.StepSeconds(0.3);
    EXPECT_TRUE(Shown());
    for (const char* name : {"Rir", "Vudoru", "VmrToken", "StaticStones", "EternalStones", "FreeMint"})
        EXPECT_FALSE(CounterShown(name)) << name;
    EXPECT_TRUE(Bar("Header/Body/TitleContainer").ActiveSelf());
    EXPECT_FALSE(Bar("Header/Body/ReducedBackground").ActiveSelf());
    EXPECT_EQ(Part<Text>("Header/Body/TitleContainer/Title").GetText(), "Deck");

    // A title of spaces counts as blank, so the reduced background takes the place of the title
    // container. The bar is already in, so one step is enough and no slide has to be waited for.
    Show("  ", Currencies{EternalStones, Rir});
    Loop.Step();
    EXPECT_FALSE(Bar("Header/Body/TitleContainer").ActiveSelf());
    EXPECT_TRUE(Bar("Header/Body/ReducedBackground").ActiveSelf());
    EXPECT_TRUE(CounterShown("Rir"));
    EXPECT_TRUE(CounterShown("EternalStones"));
    EXPECT_FALSE(CounterShown("Vudoru"));
}

TEST_F(LayoutHeaderTest, OnlyABuyableCounterShowsItsMarkerAndRaisesItsBuyClick) {
    StartLayout();
    JournalClicks();
    struct Case {
        bool Ark;
        bool Token;
        Strings Clicks;
    };
    const std::vector<Case> cases = {
        {false, false, {}},
        {true, false, {"click BuyArk"}},
        {false, true, {"click BuyVmrToken"}},
        {true, true, {"click BuyArk", "click BuyVmrToken"}},
    };
    for (const Case& c : cases) {
        // Vudoru is listed and tapped in each case but has no buy flag, so it must stay without
        // marker and click whatever the other two do.
        Show("Shop", Currencies{Rir, VmrToken, Vudoru}, c.Ark, c.Token);
        Loop.StepSeconds(0.3);
        // Removes the entries of the previous case, because the journal is compared as a whole.
        // That comparison also shows that a tap on a counter that cannot be bought leaves no
        // entry.
        Journal.Calls.clear();
        TapBar("Header/Body/Currencies/Rir");
        TapBar("Header/Body/Currencies/VmrToken");
        TapBar("Header/Body/Currencies/Vudoru");
        EXPECT_EQ(Journal.Calls, c.Clicks) << "ark " << c.Ark << ", token " << c.Token;
        EXPECT_EQ(MoreShown("Rir"), c.Ark);
        EXPECT_EQ(MoreShown("VmrToken"), c.Token);
        EXPECT_FALSE(MoreShown("Vudoru"));
    }
}

TEST_F(LayoutHeaderTest, AmountsFollowTheUserOnceReadyShortenedForTheLanguage) {
    // The user is set before the service is ready. The counters must stay at "0" until Ready turns
    // true, even though amounts already exist.
    Users.Ready = false;
    Users.SetUser(User(999, 1234, 12345678, 1500000000));
    StartLayout();
    Show("Shop", Currencies{Rir, Vudoru, StaticStones, EternalStones, VmrToken});
    Loop.StepSeconds(0.3);
    EXPECT_EQ(Amount("Rir"), "0");
    Users.Ready = true;
    Loop.StepFrames(2);
    EXPECT_EQ(Amount("Vudoru"), "999");
    // Amounts from a thousand up are divided by their unit and written with one decimal: 1234 /
    // 1000 gives "1.2K" and 12345678 / 1000000 gives "12.3M". The 999 above stays plain.
    EXPECT_EQ(Amount("Rir"), "1.2K");
    EXPECT_EQ(Amount("StaticStones"), "12.3M");
    EXPECT_EQ(Amount("EternalStones"), "1.5B");
    // Without token account information, and without a wallet service at all.
    EXPECT_EQ(Amount("VmrToken"), "0");

    // The keys keep their names, but under Japanese the first two units are ten thousand and ten
    // million. So 123456 becomes 12.3 of the first, 12345678 becomes 1.2 of the second, and 9999
    // stays plain.
    Texts.Write("common", R"({"common/numbers/thousand": "万", "common/numbers/million": "千万",
                              "common/numbers/billion": "百億"})",
                DTO::TcgCommon::LanguageCode::JA_JP);
    auto& localization = Resolve<Core::Services::Localization::LocalizationService>();
    auto change = localization.ChangeLanguageAsync(DTO::TcgCommon::LanguageCode::JA_JP);
    ASSERT_TRUE(Loop.RunUntil([&] { return change.IsCompleted(); }, 600));
    Users.SetUser(User(9999, 123456, 12345678, 0));
    EXPECT_EQ(Amount("Vudoru"), "9999");
    EXPECT_EQ(Amount("Rir"), "12.3万");
    EXPECT_EQ(Amount("StaticStones"), "1.2千万");
    EXPECT_EQ(Amount("EternalStones"), "0");

    // Losing the user must bring the counter back to "0" instead of leaving the last amount
    // standing.
    Users.SetUser(nullptr);
    EXPECT_EQ(Amount("Rir"), "0");
}

// A user arriving again with the same amounts is not formatted anew; one amount changed alone, or the
// same amounts under another language, still reach the counters.
TEST_F(LayoutHeaderTest, AnyChangedAmountOrLanguageStillReachesTheCounters) {
    StartLayout();
    Show("Shop", Currencies{Rir, Vudoru, StaticStones, EternalStones});
    Users.SetUser(User(1, 2, 3, 4));
    Loop.StepFrames(2);
    struct Case {
        const char* Counter;
        std::shared_ptr<const Core::Models::UserModel> Next;
        const char* Shown;
    };
    // Each row keeps the changes of the rows before it and alters one more amount, starting from
    // 1, 2, 3, 4. If the check for unchanged amounts left one out, that counter would keep its old
    // text in its own row.
    const Case cases[] = {
        {"Vudoru", User(5, 2, 3, 4), "5"},
        {"Rir", User(5, 6, 3, 4), "6"},
        {"StaticStones", User(5, 6, 7, 4), "7"},
        {"EternalStones", User(5, 6, 7, 8), "8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Counter);
        Users.SetUser(c.Next);
        EXPECT_EQ(Amount(c.Counter), c.Shown);
    }

    Users.SetUser(User(1500, 1500, 1500, 1500));
    EXPECT_EQ(Amount("Rir"), "1.5K");
    Texts.Write("common", R"({"common/numbers/thousand": "万"})", DTO::TcgCommon::LanguageCode::JA_JP);
    auto& localization = Resolve<Core::Services::Localization::LocalizationService>();
    auto change = localization.ChangeLanguageAsync(DTO::TcgCommon::LanguageCode::JA_JP);
    ASSERT_TRUE(Loop.RunUntil([&] { return change.IsCompleted(); }, 600));
    // The amounts equal those already shown, and only the language differs. The user must still be
    // formatted again, or "1.5K" would remain.
    Users.SetUser(User(1500, 1500, 1500, 1500));
    // Below ten thousand the language shortens nothing.
    EXPECT_EQ(Amount("Rir"), "1500");
    EXPECT_EQ(Amount("EternalStones"), "1500");
}

TEST_F(LayoutHeaderTest, TheTokenCounterShowsThePlainBalanceOrZeroWithoutAccount) {
    FakeTokens tokens;
    // The binding has to precede StartLayout so that the header finds the balance when it starts.
    // AlsoAs offers the same object under the narrower interface too.
    World.Container.Bind<Core::Services::Blockchain::VmrTokenService>().FromInstance(tokens).AlsoAs<Core::Services::Layout::ITokenBalance>();
    StartLayout();
    Show("Wallet", Currencies{VmrToken});
    Loop.StepSeconds(0.3);
    EXPECT_EQ(Amount("VmrToken"), "0");
    using Core::Services::Blockchain::TokenAmount;
    struct Case {
        TokenAmount Balance;
        const char* Text;
    };
    // A balance is a whole number and a count of decimals: {1250, 2} is 12.50 and loses its last
    // zero, {300, 2} loses its point as well, and {7, 2} gains leading zeros. {123456725, 2} shows
    // that, unlike the other counters, this one is not shortened.
    for (const Case& c : {Case{{1250, 2}, "12.5"}, Case{{3, 0}, "3"}, Case{{300, 2}, "3"}, Case{{1, 4}, "0.0001"},
                          Case{{123456725, 2}, "1234567.25"}, Case{{123, 2}, "1.23"}, Case{{7, 2}, "0.07"}}) {
        Core::Services::Blockchain::TokenAccountInfo info;
        info.BalanceUi = c.Balance;
        tokens.Account.SetValue(std::make_shared<const Core::Services::Blockchain::TokenAccountInfo>(info));
        EXPECT_EQ(Amount("VmrToken"), c.Text);
    }
    // The account goes away after a balance of 0.07 was shown, so the counter has to be reset and
    // not merely start at "0".
    tokens.Account.SetValue(nullptr);
    EXPECT_EQ(Amount("VmrToken"), "0");
}

TEST_F(LayoutHeaderTest, PhonesShowTheLocalTimeAndBatteryDesktopsNothing) {
    using namespace std::chrono;
    // The clock stands at 09:05 with an offset of 3600 seconds, hence the local time 10:05
    // expected below.
    auto clock = std::make_shared<ManualSystemClock>(sys_days{2026y / 12 / 27} + 9h + 5min, seconds(3600));
    SystemClock::Set(clock);
    Application::SetEditor(false);
    Application::SetPlatform(PlatformKind::Phone);
    // Takes a copy of the current facts so that only the battery level changes. The copy has no
    // effect until it is handed to Set, which is why Set is called again after the second change.
    SystemInfo::Facts facts = SystemInfo::Get();
    facts.BatteryLevel = 0.57f;
    SystemInfo::Set(facts);
    StartLayout();
    Show("Shop", std::nullopt);
    Loop.StepSeconds(0.3);
    EXPECT_EQ(StatusText("Hour"), "10:05");
    EXPECT_EQ(StatusText("Battery"), "57%");
    clock->Advance(minutes(1));
    facts.BatteryLevel = -1.0f;
    SystemInfo::Set(facts);
    // The status texts are refreshed as time passes, so the new minute and level are given a
    // little over a second to appear. The level of -1 then reads "100%".
    Loop.StepSeconds(1.1);
    EXPECT_EQ(StatusText("Hour"), "10:06");
    EXPECT_EQ(StatusText("Battery"), "100%");
}

TEST_F(LayoutHeaderTest, DesktopsLeaveTheStatusEmpty) {
    Application::SetEditor(false);
    Application::SetPlatform(PlatformKind::Desktop);
    StartLayout();
    Show("Shop", std::nullopt);
    // Waits longer than the phone test needs for a refresh, so a text that was written late would
    // be caught as well.
    Loop.StepSeconds(1.5);
    EXPECT_EQ(StatusText("Hour"), "");
    EXPECT_EQ(StatusText("Battery"), "");
}

TEST(LayoutHeaderStatusTest, BatteryTextIsTheLevelTimesOneHundredInTheFloatsShortForm) {
    using Core::Scenes::Context::Layout::LayoutHeaderStatusController;
    // The product has to be taken in float: 0.57f is slightly below 0.57, but times 100 it rounds
    // to exactly 57. In double the same product would be about 56.9999993.
    EXPECT_EQ(LayoutHeaderStatusController::BatteryText(0.57f), "57%");
    EXPECT_EQ(LayoutHeaderStatusController::BatteryText(1.0f), "100%");
    // The fraction is kept when there is one, whereas whole results are written without a point.
    EXPECT_EQ(LayoutHeaderStatusController::BatteryText(0.125f), "12.5%");
    EXPECT_EQ(LayoutHeaderStatusController::BatteryText(-1.0f), "100%");
}

}  // namespace

/*
 * Drives a WebView without a real page and checks its callbacks, history and recorded calls. Init
 * comes first and connects four callbacks to one ordered event list, each with its own prefix.
 * Address and history change as soon as a call is made, while started and loaded wait for the next
 * step of the loop.
 */
#include <gtest/gtest.h>

#include "platform/browser/WebView.h"
#include "platform/loop/TestLoop.h"

using namespace VMR::Platform;

namespace {

class WebViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        WebViewCallbacks callbacks;
        // The callbacks hold this and append to _events, so the order between different kinds of
        // event can be checked as well as their text.
        callbacks.FromJs = [this](const std::string& text) { _events.push_back("js:" + text); };
        callbacks.OnError = [this](const std::string& text) { _events.push_back("error:" + text); };
        callbacks.OnStarted = [this](const std::string& text) { _events.push_back("started:" + text); };
        callbacks.OnLoaded = [this](const std::string& text) { _events.push_back("loaded:" + text); };
        _view.Init(callbacks);
    }

    TestLoop _loop;
    WebView _view;
    std::vector<std::string> _events;
};

}  // namespace

TEST_F(WebViewTest, LoadReportsStartedAndLoadedOnALaterFrame) {
    _view.LoadUrl("https://portal.example.test/a%20b");
    // LoadUrl must not call back from inside itself; both events belong to the next frame.
    EXPECT_TRUE(_events.empty());
    _loop.StepFrames(1);
    EXPECT_EQ(_events, (std::vector<std::string>{"started:https://portal.example.test/a%20b",
                                                 "loaded:https://portal.example.test/a%20b"}));
    EXPECT_EQ(_view.Url(), "https://portal.example.test/a%20b");
}

TEST_F(WebViewTest, NonWebAddressesAreRefusedWithAnError) {
    _view.LoadUrl("javascript:alert(1)");
    _view.LoadUrl("file:///etc/passwd");
    _loop.StepFrames(1);
    // Exactly one error for each refused address, and no started or loaded. The history stays
    // empty too, so there is nothing to go back to.
    ASSERT_EQ(_events.size(), 2u);
    EXPECT_EQ(_events[0].rfind("error:", 0), 0u);
    EXPECT_EQ(_events[1].rfind("error:", 0), 0u);
    EXPECT_TRUE(_view.Url().empty());
    EXPECT_FALSE(_view.CanGoBack());
}

TEST_F(WebViewTest, HistoryMovesBackAndForwardAndANewLoadDropsTheForwardPages) {
    _view.LoadUrl("https://a.test/");
    _view.LoadUrl("https://b.test/");
    _view.LoadUrl("https://c.test/");
    EXPECT_TRUE(_view.CanGoBack());
    EXPECT_FALSE(_view.CanGoForward());
    // The history is a, b, c with c shown; two steps back reach a.
    _view.GoBack();
    _view.GoBack();
    EXPECT_EQ(_view.Url(), "https://a.test/");
    EXPECT_FALSE(_view.CanGoBack());
    // Going back from the oldest page changes nothing.
    _view.GoBack();
    EXPECT_EQ(_view.Url(), "https://a.test/");
    _view.GoForward();
    EXPECT_EQ(_view.Url(), "https://b.test/");
    // Loaded while b is shown, so c is dropped and the history becomes a, b, d. Going back from d
    // therefore gives b.
    _view.LoadUrl("https://d.test/");
    EXPECT_FALSE(_view.CanGoForward());
    _view.GoBack();
    EXPECT_EQ(_view.Url(), "https://b.test/");
    // The first frame to run since the loads began, so a single step covers the whole series of
    // moves.
    _loop.StepFrames(1);
    // Only the page finally shown reports its load.
    EXPECT_EQ(_events, (std::vector<std::string>{"started:https://b.test/", "loaded:https://b.test/"}));
}

TEST_F(WebViewTest, CallsAreRecordedAndThePageCanTalkBack) {
    _view.SetMargins(0, 24, 0, 150);
    _view.SetTextZoom(100);
    _view.SetVisibility(true);
    _view.AddCustomHeader("Authorization", "Bearer secret");
    _view.EvaluateJs("window.bridge.call('ua=' + navigator.userAgent)");
    _view.Pause();
    _view.Resume();
    _view.ClearCookies();
    _view.ClearCache(true);
    _view.ClearCustomHeader();
    _view.SimulateMessageFromPage("url:https://a.test/page");

    EXPECT_EQ(_view.CurrentMargins(), (WebView::Margins{0, 24, 0, 150}));
    EXPECT_TRUE(_view.GetVisibility());
    EXPECT_FALSE(_view.IsPaused());
    EXPECT_TRUE(_view.CustomHeaders().empty());
    EXPECT_EQ(_view.EvaluatedScripts().size(), 1u);
    EXPECT_EQ(_events, (std::vector<std::string>{"js:url:https://a.test/page"}));
    // Calls are listed in order with their arguments, but for the header only its name is kept and
    // for the script only the fact of the call.
    EXPECT_EQ(_view.Calls(),
              (std::vector<std::string>{"Init", "SetMargins 0,24,0,150", "SetTextZoom 100", "SetVisibility true",
                                        "AddCustomHeader Authorization", "EvaluateJs", "Pause", "Resume",
                                        "ClearCookies", "ClearCache true", "ClearCustomHeader"}));
}

TEST(WebView, DestroyedBeforeItsPageLoadsReportsNothing) {
    TestLoop loop;
    int loaded = 0;
    auto view = std::make_unique<WebView>();
    WebViewCallbacks callbacks;
    callbacks.OnLoaded = [&](const std::string&) { ++loaded; };
    view->Init(callbacks);
    view->LoadUrl("https://a.test/");
    // The view goes away while its load is still waiting, so the next frame must not run the
    // callback.
    view.reset();
    loop.StepFrames(1);
    EXPECT_EQ(loaded, 0);
}

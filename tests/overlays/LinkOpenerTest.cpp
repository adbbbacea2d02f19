#include <gtest/gtest.h>

#include <boost/url/parse.hpp>
#include <boost/url/url_view.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "OverlayWorld.h"
#include "account/AuthNetServiceV2.h"
#include "contracts/LogCapture.h"
#include "net/NetworkTestSupport.h"
#include "overlays/webview/WebViewService.h"
#include "overlays/webview/scene/WebViewController.h"
#include "platform/app/Screen.h"
#include "platform/browser/WebView.h"
#include "shell/navigation/NavigationService.h"
#include "platform/browser/RecordingUrlOpener.h"
#include "platform/browser/SystemBrowser.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/Text.h"
#include "shell/kyc/KYCService.h"
#include "standin/GraphQLEndpoint.h"
#include "support/FakeUserService.h"
#include "utils/URLUtils.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Services::WebView::WebViewService;
using Core::Services::WebView::WebViewUrlParameter;
using Core::Services::WebView::WebViewUtils;

namespace {

// Answers each login-code request when the test says so.
class PendingAuth final : public Core::Services::Network::Auth::AuthNetServiceV2 {
public:
    void Logout() override {}
    Task<std::optional<std::string>> GetLoginCodeAsync(CancellationToken token) override {
        auto source = std::make_shared<TaskCompletionSource<std::optional<std::string>>>();
        Pending.push_back(source);
        Tokens.push_back(token);
        co_return co_await source->GetTask();
    }
    void Answer(size_t index, std::optional<std::string> code) { Pending.at(index)->TrySetResult(std::move(code)); }
    std::vector<std::shared_ptr<TaskCompletionSource<std::optional<std::string>>>> Pending;
    std::vector<CancellationToken> Tokens;
};

Core::Utils::WebLinks TestLinks() {
    Core::Utils::WebLinks links;
    links.PortalRoot = "https://portal.test";
    links.LoginRoot = "https://login.test";
    links.SupportRoot = "https://support.test";
    links.ExplorerRoot = "https://explorer.test";
    links.WebsiteRoot = "https://www.test";
    links.MarketplaceCollectionPage = "https://market.test/collection";
    links.SsoUrlFormat = "https://sso.{0}.test/api/bootstrap-session";
    return links;
}

std::map<std::string, std::string> DecodedQuery(const std::string& address) {
    std::map<std::string, std::string> query;
    auto parsed = boost::urls::parse_uri(address);
    EXPECT_TRUE(parsed) << address;
    if (!parsed) return query;
    for (const auto& param : parsed->params()) query[std::string(param.key)] = std::string(param.value);
    return query;
}

std::string WithoutQuery(const std::string& address) { return address.substr(0, address.find('?')); }

class LinkOpenerTest : public Tests::Overlays::OverlayWorld {
protected:
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(Core::Utils::URLUtils::Configure(TestLinks(), problem)) << problem;
        World.Container.Bind<Core::Services::User::UserService>().FromInstance(Users).AlsoAs<Core::Services::User::ISignedInAccount>();
        World.Container.Bind<Core::Services::Network::Auth::AuthNetServiceV2>().FromInstance(Auth).AlsoAs<Core::Services::Network::Auth::ILoginCodeSource>();
        World.Container.BindInterfacesAndSelfTo<WebViewService>();
        Start({"Scenes/Context/PopupScene.scene"});
    }
    WebViewService& Links() { return Resolve<WebViewService>(); }
    void SignIn() { Users.SetUser(std::make_shared<Core::Models::UserModel>()); }
    size_t LogLines(const std::string& text) {
        size_t count = 0;
        for (const auto& [level, line] : Logs.Lines) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    Tests::LogCapture Logs;
    RecordingUrlOpener Browser;
    SystemBrowser::Override BrowserGuard{Browser};
    Tests::FakeUserService Users;
    PendingAuth Auth;
};

TEST_F(LinkOpenerTest, APageOutsideThePortalOpensDirectlyAndIsLoggedWithoutItsQuery) {
    Links().Open("https://support.test/hc/articles?ticket=secret#part", {WebViewUrlParameter{"lang", "fr fr"}});
    ASSERT_EQ(Browser.Opened.size(), 1u);
    EXPECT_EQ(Browser.Opened[0], "https://support.test/hc/articles?ticket=secret&lang=fr%20fr#part");
    EXPECT_EQ(LogLines("Will open URL : https://support.test/hc/articles"), 1u);
    EXPECT_EQ(LogLines("secret"), 0u);
    EXPECT_TRUE(Auth.Pending.empty());
}

TEST_F(LinkOpenerTest, APortalPageWhileSignedOutOpensDirectly) {
    Links().Open("https://portal.test/market", {});
    EXPECT_EQ(Browser.Opened, std::vector<std::string>{"https://portal.test/market"});
    EXPECT_TRUE(Auth.Pending.empty());
}

TEST_F(LinkOpenerTest, APortalPageWhileSignedInGoesThroughTheSignOnEntry) {
    SignIn();
    const std::string page = "https://portal.test/market/a b?sort=new&x=1#top";
    Links().Open(page, {});
    EXPECT_TRUE(Browser.Opened.empty());
    ASSERT_EQ(Auth.Pending.size(), 1u);
    Auth.Answer(0, std::string("one-time"));
    ASSERT_EQ(Browser.Opened.size(), 1u);
    const std::string& opened = Browser.Opened[0];
    EXPECT_EQ(WithoutQuery(opened), "https://sso.dev1.test/api/bootstrap-session");
    const auto query = DecodedQuery(opened);
    EXPECT_EQ(query.size(), 2u);
    EXPECT_EQ(query.at("login_code"), "one-time");
    // Encoded once: the page comes back whole, with its own query and fragment.
    EXPECT_EQ(query.at("ref"), page);
    EXPECT_NE(opened.find("%20"), std::string::npos);
    EXPECT_EQ(LogLines("one-time"), 0u);
}

TEST_F(LinkOpenerTest, AFailedCodeRequestStillOpensTheEntryWithAnEmptyCode) {
    SignIn();
    Links().Open("https://portal.test/account", {});
    Auth.Answer(0, std::nullopt);
    ASSERT_EQ(Browser.Opened.size(), 1u);
    const auto query = DecodedQuery(Browser.Opened[0]);
    EXPECT_EQ(query.at("login_code"), "");
    EXPECT_EQ(query.at("ref"), "https://portal.test/account");
}

TEST_F(LinkOpenerTest, ANewerPortalLinkCancelsThePendingOne) {
    SignIn();
    Links().Open("https://portal.test/first", {});
    Links().Open("https://portal.test/second", {});
    ASSERT_EQ(Auth.Tokens.size(), 2u);
    EXPECT_TRUE(Auth.Tokens[0].IsCancellationRequested());
    Auth.Answer(1, std::string("code-2"));
    Auth.Answer(0, std::string("code-1"));
    ASSERT_EQ(Browser.Opened.size(), 1u);
    EXPECT_EQ(DecodedQuery(Browser.Opened[0]).at("ref"), "https://portal.test/second");
    EXPECT_EQ(DecodedQuery(Browser.Opened[0]).at("login_code"), "code-2");
}

TEST_F(LinkOpenerTest, ClosingForgetsThePageAndMayHandItToTheBrowser) {
    Links().SetUrl("https://support.test/page");
    EXPECT_TRUE(Links().IsOpened());
    Links().Close(true);
    EXPECT_FALSE(Links().IsOpened());
    EXPECT_EQ(Browser.Opened, std::vector<std::string>{"https://support.test/page"});
    Links().SetUrl("https://support.test/other");
    Links().Close(false);
    EXPECT_FALSE(Links().IsOpened());
    EXPECT_EQ(Browser.Opened.size(), 1u);
}

// The in-app browser scene, which no flow opens: shown over the screen, driven by its bar.
class InAppBrowserTest : public LinkOpenerTest {
protected:
    void Open(const std::string& url, bool clearCookies) {
        Links().SetUrl(url);
        Links().MustClearCookies = clearCookies;
        auto& nav = Resolve<Core::Services::Navigation::NavigationService>();
        auto added = nav.AddTransitionSceneAsync("WebViewScene");
        ASSERT_TRUE(Loop.RunUntil([&] { return added.IsCompleted(); }, 300));
        Loop.StepFrames(3);
    }
    Core::Services::WebView::WebViewController& View() {
        return *Get("WebViewScene", "WebViewCanvas").GetComponent<Core::Services::WebView::WebViewController>();
    }
    std::string UrlText() { return Get("WebViewScene", "WebViewCanvas/Bar/UrlText").GetComponent<Text>()->GetText(); }
};

TEST_F(InAppBrowserTest, ThePageFillsTheScreenAboveTheBarAndReportsWhereItGoes) {
    Screen::SetSize(1080, 1920);
    Screen::SetSafeArea(Rect(0, 60, 1080, 1800));
    Open("https://portal.test/my page", true);
    WebView* page = View().CurrentWebView();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Url(), "https://portal.test/my%20page");
    // A 9:16 portrait screen: a 150-pixel bar on the safe area's bottom edge.
    EXPECT_EQ(page->CurrentMargins(), (WebView::Margins{0, 60, 0, 210}));
    EXPECT_EQ(page->TextZoom(), 100);
    EXPECT_TRUE(page->GetVisibility());
    EXPECT_FALSE(page->IsPaused());
    EXPECT_EQ(UrlText(), "https://portal.test/my page");
    EXPECT_EQ(LogLines("WebViewManager | Cookies cleared at web view opening!"), 1u);
    const auto& bar = dynamic_cast<const RectTransform&>(Get("WebViewScene", "WebViewCanvas/Bar").GetTransform());
    EXPECT_FLOAT_EQ(bar.SizeDelta().y, 150.0f);
    EXPECT_FLOAT_EQ(bar.AnchoredPosition().y, 60.0f);
    // Once loaded, the page is asked for its agent and its address.
    EXPECT_EQ(page->EvaluatedScripts().size(), 2u);
    page->SimulateMessageFromPage("url:https://portal.test/next");
    EXPECT_EQ(Links().Url(), "https://portal.test/next");
    EXPECT_EQ(UrlText(), "https://portal.test/next");
    page->SimulateMessageFromPage("ua=agent");
    EXPECT_EQ(Links().Url(), "https://portal.test/next") << "only url: messages carry an address";
}

// The engine console goes into bug reports: nothing a page hands over may carry a one-time value there.
TEST_F(InAppBrowserTest, TheConsoleShowsPagesWithoutQueryOrFragmentAndCookiesByNameOnly) {
    Open("https://portal.test/start?code=start-secret#frag-secret", false);
    WebView* page = View().CurrentWebView();
    ASSERT_NE(page, nullptr);
    page->SimulateCookies("session=cookie-secret; theme=dark-secret");
    page->SimulateMessageFromPage("url:https://user:pass-secret@portal.test/next?ticket=next-secret#top");
    page->SimulateMessageFromPage("clicked https://portal.test/buy?order=order-secret now");
    page->SimulateError("net::ERR_FAILED at https://portal.test/x?token=error-secret");
    page->SimulateHttpError("404 'https://portal.test/y#http-secret'");
    page->LoadUrl("https://portal.test/after?k=loaded-secret");
    Loop.StepFrames(3);
    for (const auto& [level, line] : Logs.Lines) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    for (const char* line : {"CallOnStarted[https://portal.test/start]", "CallOnLoaded[https://portal.test/start]",
                             "CallOnCookies[session, theme]", "CallFromJS[url:https://portal.test/next]",
                             "CallFromJS[clicked https://portal.test/buy now]",
                             "CallOnError[net::ERR_FAILED at https://portal.test/x]",
                             "CallOnHttpError[404 'https://portal.test/y']", "CallOnLoaded[https://portal.test/after]"}) {
        EXPECT_EQ(LogLines(line), 1u) << line;
    }
    // What the page reports still reaches the service whole.
    EXPECT_EQ(Links().Url(), "https://user:pass-secret@portal.test/next?ticket=next-secret#top");
}

TEST_F(InAppBrowserTest, BarHeightGrowsWithTheWidthRatio) {
    EXPECT_FLOAT_EQ(Core::Services::WebView::WebViewController::BarHeight(1080, 1920), 150.0f);
    EXPECT_NEAR(Core::Services::WebView::WebViewController::BarHeight(1920, 1080), 474.07f, 0.01f);
    EXPECT_FLOAT_EQ(Core::Services::WebView::WebViewController::BarHeight(100, 0), 150.0f) << "no division by zero";
}

TEST_F(InAppBrowserTest, LeaveContinuesInTheSystemBrowserAndQuitOnlyCloses) {
    Open("https://support.test/a", false);
    EXPECT_EQ(LogLines("Cookies cleared"), 0u);
    Tap(Get("WebViewScene", "WebViewCanvas/Bar/LeaveButton"));
    EXPECT_EQ(View().CurrentWebView(), nullptr) << "hidden: the browser component is gone";
    EXPECT_FALSE(Links().IsOpened());
    EXPECT_EQ(Browser.Opened, std::vector<std::string>{"https://support.test/a"});

    Links().SetUrl("https://support.test/b");
    View().Show(Links().Url());
    Loop.StepFrames(3);
    Tap(Get("WebViewScene", "WebViewCanvas/Bar/QuitButton"));
    EXPECT_EQ(View().CurrentWebView(), nullptr);
    EXPECT_FALSE(Links().IsOpened());
    EXPECT_EQ(Browser.Opened.size(), 1u);
}

TEST_F(InAppBrowserTest, BackGoesOnlyWhereTheHistoryAllows) {
    Open("https://support.test/a", false);
    WebView* page = View().CurrentWebView();
    ASSERT_NE(page, nullptr);
    Tap(Get("WebViewScene", "WebViewCanvas/Bar/BackButton"));
    EXPECT_EQ(page->Url(), "https://support.test/a");
    page->LoadUrl("https://support.test/b");
    Loop.StepFrames(3);
    Tap(Get("WebViewScene", "WebViewCanvas/Bar/BackButton"));
    Loop.StepFrames(3);
    EXPECT_EQ(page->Url(), "https://support.test/a");
    const size_t calls = page->Calls().size();
    Tap(Get("WebViewScene", "WebViewCanvas/Bar/ReloadButton"));
    ASSERT_GT(page->Calls().size(), calls);
    EXPECT_EQ(page->Calls()[calls], "Reload");
}

TEST(WebViewUtilsTest, ParametersAreEncodedAndJoinedToAnExistingQuery) {
    struct Case {
        const char* Url;
        bool IncludeSource;
        std::vector<std::optional<WebViewUrlParameter>> Parameters;
        const char* Expected;
    };
    const std::vector<Case> cases = {
        {"https://a.test/p", false, {}, "https://a.test/p"},
        {"https://a.test/p", true, {}, "https://a.test/p?source=tcg"},
        {"https://a.test/p", true, {WebViewUrlParameter{"k", "v"}}, "https://a.test/p?source=tcg&k=v"},
        {"https://a.test/p?x=1", false, {WebViewUrlParameter{"k", "v"}}, "https://a.test/p?x=1&k=v"},
        {"https://a.test/p#f", false, {WebViewUrlParameter{"k", "v"}}, "https://a.test/p?k=v#f"},
        {"https://a.test/p", false, {std::nullopt, WebViewUrlParameter{"a b", "c&d=e#f?"}},
         "https://a.test/p?a%20b=c%26d%3De%23f%3F"},
    };
    for (const Case& c : cases) EXPECT_EQ(WebViewUtils::AddParameters(c.Url, c.IncludeSource, c.Parameters), c.Expected);
    EXPECT_EQ(WebViewUtils::EscapeUriString("https://a.test/a b?q=%41&x=\xC3\xBC#f"), "https://a.test/a%20b?q=%41&x=%C3%BC#f");
    EXPECT_EQ(WebViewUtils::EscapeUriString("https://a.test/100%"), "https://a.test/100%25");
}

TEST(WebViewUtilsTest, LogTextsKeepNoQueryFragmentCredentialsOrCookieValue) {
    struct Case {
        const char* Text;
        const char* Loggable;
    };
    const std::vector<Case> addresses = {
        {"https://a.test/p?code=1#x", "https://a.test/p"},
        {"https://u:pw@a.test/p#x", "https://a.test/p"},
        {"/relative/path?code=1", "/relative/path"},
        {"not an address ?code=1", "not an address "},
    };
    for (const Case& c : addresses) EXPECT_EQ(WebViewUtils::Loggable(c.Text), c.Loggable) << c.Text;
    const std::vector<Case> texts = {
        {"", ""},
        {"no address here", "no address here"},
        {"a https://a.test/p?x=1 and http://b.test/?y=2#z end", "a https://a.test/p and http://b.test/ end"},
        {"\"https://a.test/q?x=1\"", "\"https://a.test/q\""},
        {"://?x=1", "://?x=1"},
        {"ends with https://a.test/?", "ends with https://a.test/"},
    };
    for (const Case& c : texts) EXPECT_EQ(WebViewUtils::LoggableText(c.Text), c.Loggable) << c.Text;
    const std::vector<Case> cookies = {
        {"", ""},
        {"a=1", "a"},
        {" a = 1 ; b=2;c=", "a, b, c"},
        {"bare-value; d=4\ne=5", "d, e"},
    };
    for (const Case& c : cookies) EXPECT_EQ(WebViewUtils::CookieNames(c.Text), c.Loggable) << c.Text;
}

// The identity-verification refusal of a real request, end to end: the stand-in refuses, the popup layer
// shows the prompt, its button opens the portal.
class VerificationPromptTest : public Tests::Overlays::OverlayWorld {
protected:
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(Core::Utils::URLUtils::Configure(TestLinks(), problem)) << problem;
        ASSERT_TRUE(Server.Start(problem)) << problem;
        Config.ApiGraphQLFormat = Server.ApiGraphQLUrl();
        Config.GameGraphQLFormat = Server.GameGraphQLUrl();
        Config.ApiWSFormat = Server.ApiSocketUrl();
        Config.GameWSFormat = Server.GameSocketUrl();
        Config.ReachablesFormat = Server.ReachablesUrl();
        Config.BugReportUploadFormat = Server.BugReportUrl();
        auto& container = World.Container;
        container.Bind<Core::Systems::Network::NetworkConfig>().FromInstance(Config);
        container.BindInterfacesAndSelfTo<Core::Systems::Network::NetworkSystem>();
        container.Bind<Core::Services::User::UserService>().FromInstance(Users).AlsoAs<Core::Services::User::ISignedInAccount>();
        container.BindInterfacesAndSelfTo<Core::Services::KYC::KYCService>();
        container.BindInterfacesAndSelfTo<WebViewService>().AlsoAs<VMR::Core::Services::Prompt::IWebPageOpener>();
        Start({"Scenes/Context/PopupScene.scene"});
    }
    void TearDown() override {
        if (World.Container.IsStarted()) World.Container.Dispose();
        Server.Stop();
    }

    RecordingUrlOpener Browser;
    SystemBrowser::Override BrowserGuard{Browser};
    Tests::FakeUserService Users;
    Core::Systems::Network::NetworkConfig Config;
    VMR::Standin::Standin Server{Loop.Io(), VMR::Standin::Standin::Options{}};
};

TEST_F(VerificationPromptTest, AKycRefusalShowsThePromptWhoseButtonOpensThePortal) {
    Server.Api().Handle("CardAcknowledgeCard", [](const VMR::Standin::GraphQLRequest&) {
        return VMR::Standin::ServerReply::Json(VMR::Standin::GraphQLEndpoint::ErrorsDocument({"USER_VERIFIED_REQUIRED"}));
    });
    auto& network = Resolve<Core::Systems::Network::NetworkSystem>();
    auto sent = network.RequestApiAsync<Tests::NetworkTesting::AckGQL::Response, Tests::NetworkTesting::Success>(
        Tests::NetworkTesting::Ack("card"),
        [](const Tests::NetworkTesting::AckGQL::Response& response) { return response.CardAcknowledgeCard; });
    ASSERT_TRUE(Loop.RunUntil([&] { return sent.IsCompleted(); }, 20000));
    Loop.Step();
    GameObject& panel = Get("PopupScene", "PopupCanvas/Popup/Panel");
    ASSERT_TRUE(UiTreeQuery::IsVisible(panel));
    EXPECT_EQ(UiTreeQuery::FindByName(panel, "Title")->GetComponent<Text>()->GetText(), "Error");
    EXPECT_EQ(UiTreeQuery::FindByName(panel, "Message")->GetComponent<Text>()->GetText(),
              "Verify your identity on the portal.");
    GameObject& row = Get("PopupScene", "PopupCanvas/Popup/Panel/Container/Buttons");
    GameObject* button = nullptr;
    for (int i = 0; i < row.GetTransform().ChildCount(); ++i) {
        GameObject& child = row.GetTransform().GetChild(i).GetGameObject();
        if (child.ActiveSelf()) button = &child;
    }
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetComponentInChildren<Text>()->GetText(), "OK");
    Tap(*button);
    EXPECT_EQ(Browser.Opened, std::vector<std::string>{"https://portal.test"});
    Loop.StepSeconds(0.5);
    EXPECT_FALSE(UiTreeQuery::IsVisible(panel));
}

}  // namespace

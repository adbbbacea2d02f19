#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "shell/ShellDoubles.h"
#include "net/NetworkTestSupport.h"
#include "overlays/popup/PopupService.h"
#include "overlays/webview/WebViewService.h"
#include "shell/kyc/KYCService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/localization/LocalizationUtils.h"
#include "standin/GraphQLEndpoint.h"
#include "support/WrittenTexts.h"
#include "utils/URLUtils.h"

using namespace VMR::Tests::NetworkTesting;
using namespace VMR::Core::Services;
using VMR::DTO::TcgCommon::LanguageCode;

namespace {

class RecordingWebView final : public WebView::WebViewService {
public:
    void Open(const std::string& url, const std::vector<WebView::WebViewUrlParameter>& parameters) override {
        Opened.push_back(url);
        Parameters += parameters.size();
    }
    std::vector<std::string> Opened;
    size_t Parameters = 0;
};

class KYCServiceTest : public NetworkFixture {
protected:
    KYCServiceTest() {
        VMR::Core::Utils::WebLinks links;
        links.PortalRoot = "https://portal.test";
        links.LoginRoot = "https://login.test";
        links.SupportRoot = "https://support.test";
        links.ExplorerRoot = "https://explorer.test";
        links.WebsiteRoot = "https://www.test";
        links.MarketplaceCollectionPage = "https://market.test/collection";
        std::string problem;
        EXPECT_TRUE(VMR::Core::Utils::URLUtils::Configure(links, problem)) << problem;
        // The prompt's title, message and button name come from these texts, so the load has to
        // finish before a test provokes a prompt.
        auto load = _localization.ChangeLanguageAsync(LanguageCode::EN_EN);
        EXPECT_TRUE(Finish(load, 600));
        _kyc.Initialize();
    }
    // Two tests dispose _kyc themselves, so Dispose has to accept a second call.
    ~KYCServiceTest() override { _kyc.Dispose(); }

    // An empty list answers with success, a filled one with an error document. The handler keeps
    // its own copy of the list because it runs after Answer has returned.
    void Answer(std::vector<std::string> errors) {
        _standin.Api().Handle("CardAcknowledgeCard", [errors](const VMR::Standin::GraphQLRequest&) {
            return errors.empty() ? VMR::Standin::ServerReply::Json(AckAnswer())
                                  : VMR::Standin::ServerReply::Json(VMR::Standin::GraphQLEndpoint::ErrorsDocument(errors));
        });
    }

    // The English common and error texts, as the media cache would list them.
    VMR::Tests::WrittenTexts _texts{_data.Path(),
                                    {{"common", R"({"common/ok": "OK", "common/error": "Error"})"},
                                     {"error", R"({"error/user-verified-required": "Verify your identity on the portal."})"}}};
    Localization::ParseCustomTagService _parse;
    Localization::LocalizationService _localization{_texts, _persistance, _parse};
    VMR::Tests::RecordingPopupService _popup;
    RecordingWebView _webView;
    // Declared last, so it is destroyed before the popup, the web view and the texts it was given.
    KYC::KYCService _kyc{*_network, _localization, _popup, _webView};
};

TEST_F(KYCServiceTest, AVerificationRefusalOpensOnePromptWhoseButtonOpensThePortal) {
    Answer({});
    Await(SendAck("plain"));
    Answer({"not-found"});
    Await(SendAck("refused"));
    EXPECT_TRUE(_popup.Requests.empty());

    // The code arrives in upper case with underscores, yet it has to find the text stored under
    // error/user-verified-required.
    Answer({"USER_VERIFIED_REQUIRED"});
    Await(SendAck("unverified"));
    ASSERT_EQ(_popup.Requests.size(), 1u);
    const auto& shown = *_popup.Requests[0];
    EXPECT_EQ(shown.Title, "Error");
    EXPECT_EQ(shown.Message, "Verify your identity on the portal.");
    ASSERT_TRUE(shown.Buttons);
    ASSERT_EQ(shown.Buttons->size(), 1u);
    EXPECT_EQ((*shown.Buttons)[0].Name, "OK");
    EXPECT_TRUE(_webView.Opened.empty());
    (*shown.Buttons)[0].ClickCallback();
    EXPECT_EQ(_webView.Opened, std::vector<std::string>{VMR::Core::Utils::URLUtils::PORTAL()});
    EXPECT_EQ(_webView.Parameters, 0u);
}

TEST_F(KYCServiceTest, ThePromptsButtonDoesNothingOnceTheServiceIsGone) {
    // The fixture's service would react to the same reply, so it is disposed to keep the prompt
    // count at 1.
    _kyc.Dispose();
    auto kyc = std::make_unique<KYC::KYCService>(*_network, _localization, _popup, _webView);
    kyc->Initialize();
    Answer({"USER_VERIFIED_REQUIRED"});
    Await(SendAck("unverified"));
    ASSERT_EQ(_popup.Requests.size(), 1u);
    ASSERT_TRUE(_popup.Requests[0]->Buttons);
    kyc->Dispose();
    // The recorded request still holds its callback after the service is destroyed, so the
    // callback must detect that and open nothing.
    kyc.reset();
    (*_popup.Requests[0]->Buttons)[0].ClickCallback();
    EXPECT_TRUE(_webView.Opened.empty());
}

TEST_F(KYCServiceTest, NothingAfterDisposal) {
    _kyc.Dispose();
    Answer({"user-verified-required"});
    Await(SendAck("late"));
    EXPECT_TRUE(_popup.Requests.empty());
}

}  // namespace

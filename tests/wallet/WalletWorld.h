#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "WalletFixtures.h"
#include "account/UserNetService.h"
#include "account/UserService.h"
#include "contracts/LogCapture.h"
#include "net/NetworkSystem.h"
#include "overlays/OverlayWorld.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/webview/WebViewService.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/app/Application.h"
#include "platform/ui/Text.h"
#include "standin/Standin.h"
#include "support/TestPaths.h"
#include "systems/analytics/AnalyticsSystem.h"
#include "wallet/VmrTokenService.h"
#include "wallet/solana/ChainConfig.h"

namespace VMR::Tests::WalletTesting {

// Records the pages the client would open.
class RecordingWebView final : public Core::Services::WebView::WebViewService {
public:
    // Keeps the address and drops the parameters, so tests can compare plain addresses in the
    // order they were opened.
    void Open(const std::string& url, const std::vector<Core::Services::WebView::WebViewUrlParameter>&) override { Opened.push_back(url); }
    std::vector<std::string> Opened;
};

// The overlay world (popup and loading scenes, real navigation and texts) with the real user service, a
// network system and the chain's JSON-RPC both on a loopback stand-in, and the wallet's services.
class WalletWorld : public Overlays::OverlayWorld {
protected:
    static constexpr const char* POPUP = "PopupScene";

    WalletWorld() : Standin(Loop.Io(), ::VMR::Standin::Standin::Options{}) {
        Loop.Loop().SetIoWait(std::chrono::microseconds(500));
        std::string error;
        // A constructor cannot use the ASSERT macros, so failures here are recorded and
        // construction goes on.
        EXPECT_TRUE(Standin.Start(error)) << error;
        Platform::Application::SetPersistentDataPath((Data.Path() / "persistent").string());
        // The folder name matches the "dev1" passed to the chain configuration below, so both
        // sides use the same environment.
        EXPECT_TRUE(Standin.WriteUrlsJson(Data.Path() / "persistent" / "dev1" / "urls.json", error)) << error;
        NetConfig.ApiGraphQLFormat = Standin.ApiGraphQLUrl();
        NetConfig.GameGraphQLFormat = Standin.GameGraphQLUrl();
        auto config = Core::Services::Solana::ChainConfig::Load(SourceDir() + "/data", "", "dev1", false);
        EXPECT_TRUE(config);
        // Guarded because the check above does not stop the constructor when loading fails.
        if (config) Chain = *config;
        // A stalled node ends a read well inside a test.
        Chain.CallTimeLimitSeconds = 2.0;
        // Tests compare popup titles and messages with these texts word for word, so a change here
        // must be made there too.
        Texts.Write("common", R"({"common/popup-generic-title": "Notice", "common/loading": "Loading", "common/ok": "OK",
            "common/error": "Error", "common/warning": "Warning", "common/no": "No", "common/yes": "Yes", "common/cancel": "Cancel",
            "common/wallet-creation": "Create your wallet on the portal first.",
            "mint/too-many-attempt": "The mint takes longer than expected.",
            "error/card-failed-to-mint": "The card could not be minted.",
            "error/card-cannot-mint-user-does-not-meet-level-requirement": "Your level is too low to mint."})");
        Texts.Write("shop", R"({"shop/delegate": "Delegate", "shop/delegate/description": "Delegate tokens to pay."})");
        auto& container = World.Container;
        container.Bind<Core::Systems::Network::NetworkConfig>().FromInstance(NetConfig);
        container.BindInterfacesAndSelfTo<Core::Systems::Network::NetworkSystem>().AsSingle();
        container.Bind<Platform::AnalyticsService>().AsSingle();
        container.BindInterfacesAndSelfTo<Core::Systems::Analytics::AnalyticsSystem>().AsSingle();
        container.BindInterfacesAndSelfTo<Core::Services::User::UserService>().AsSingle();
        container.Bind<Core::Services::User::UserNetService>().AsSingle();
        container.Bind<Core::Scenes::Transition::Loading::LoadingService>().AsSingle();
        // Takes the place of the real web view, so a tapped portal button leaves an entry in
        // Opened.
        container.Bind<Core::Services::WebView::WebViewService>().FromInstance(WebView);
        container.Bind<Core::Services::Solana::ChainConfig>().FromInstance(Chain);
        container.BindInterfacesAndSelfTo<Core::Services::Blockchain::VmrTokenService>().AsSingle();
    }
    ~WalletWorld() override {
        // The exchanges end before the services go; no frame runs after them.
        Standin.Server().ReleaseHeldAnswers();
        // Lets the released answers reach the services while these still exist.
        Loop.StepFrames(5);
        // A test that never got as far as starting has nothing to dispose.
        if (World.Container.IsStarted()) World.Container.Dispose();
        Standin.Stop();
        // The persistent path is set for the whole process and would otherwise carry over into the
        // next test.
        Platform::Application::Reset();
    }

    // Kept apart from the constructor so that a derived fixture decides when to start, as the
    // token tests do in SetUp.
    void StartWallet() { Start({"Scenes/Context/PopupScene.scene"}); }

    Core::Services::User::UserService& Users() { return Resolve<Core::Services::User::UserService>(); }
    Core::Services::Blockchain::VmrTokenService& Tokens() { return Resolve<Core::Services::Blockchain::VmrTokenService>(); }
    Core::Scenes::Transition::Loading::LoadingService& Loading() { return Resolve<Core::Scenes::Transition::Loading::LoadingService>(); }
    // Null until a first read has succeeded; later a failed read leaves the earlier value in
    // place.
    Core::Services::Blockchain::VmrTokenService::AccountPtr Value() { return Tokens().VmrTokenAccountInfoRx().Value(); }

    // A wallet of nullopt makes a player who has none, which differs from one with blank text.
    static DTO::TcgApi::FUser User(const std::string& uuid, std::optional<std::string> wallet, int level = 7) {
        DTO::TcgApi::FUser user;
        user.Uuid = uuid;
        user.Username = "Player " + uuid;
        user.SolanaAccountId = std::move(wallet);
        user.Level = level;
        return user;
    }
    // Steps until the chain has had this many calls and none is in flight.
    bool ChainCalls(size_t count) {
        // Reaching the count is not enough: ten more frames run and the count must still be exact.
        // If a third call slips in, ChainCalls(2) is false. A withheld call counts as well.
        return Loop.RunUntil([&] { return Standin.Chain().Exchanges().size() >= count; }, 3000) &&
               (Loop.StepFrames(10), Standin.Chain().Exchanges().size() == count);
    }

    // The popup's parts, its active buttons left to right.
    Platform::GameObject& PopupPart(const std::string& path) { return Get(POPUP, "PopupCanvas/Popup/" + path); }
    bool PopupShown() { return Platform::UiTreeQuery::IsVisible(PopupPart("Panel")); }
    std::string PopupText(const std::string& path) { return PopupPart("Panel/Container/" + path).GetComponent<Platform::Text>()->GetText(); }
    // Hidden buttons are left out, so an index refers to what the player sees: with two showing, 0
    // is the left one and 1 the right one.
    std::vector<Platform::GameObject*> PopupButtons() {
        std::vector<Platform::GameObject*> active;
        const Platform::Transform& row = PopupPart("Panel/Container/Buttons").GetTransform();
        for (int i = 0; i < row.ChildCount(); ++i)
            if (row.GetChild(i).GetGameObject().ActiveSelf()) active.push_back(&row.GetChild(i).GetGameObject());
        return active;
    }
    void TapPopupButton(size_t index) {
        auto buttons = PopupButtons();
        // Stops before the access below when the popup shows fewer buttons than expected.
        ASSERT_LT(index, buttons.size());
        Tap(*buttons[index]);
        // Gives the popup time to react before the caller checks the result.
        Loop.StepSeconds(0.5);
    }

    // Counts lines rather than matches, so a line holding the text twice adds one. The count
    // covers what was captured since Logs.Lines was last cleared.
    size_t LogLines(Platform::LogLevel level, std::string_view text) {
        size_t count = 0;
        for (const auto& line : Logs.LinesAt(level)) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    LogCapture Logs;
    ::VMR::Standin::Standin Standin;
    Core::Services::Solana::ChainConfig Chain;
    // The base class's container refers to this object and outlives it, which is why the
    // destructor disposes the container before members are destroyed.
    RecordingWebView WebView;
};

}  // namespace VMR::Tests::WalletTesting

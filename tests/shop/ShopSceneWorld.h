/*
 * Gives tests a running shop scene they can open, tap and inspect. The constructor resets the
 * platform's shared state, binds the services into an application container, starts it and hands
 * it to the scene manager, all before any scene is loaded. Open then brings up the user, the
 * system information, the scene and its content in that order. Popup requests and loading cover
 * calls are recorded instead of displayed, so a test reads them from the members and answers a
 * popup through Confirm. The destructor takes everything down and gives the scene manager its
 * former container back.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "account/ClaimableService.h"
#include "account/NetworkStatusService.h"
#include "account/UserNetService.h"
#include "account/UserService.h"
#include "account/WebSocketService.h"
#include "assets/libraries/EditorAssets.h"
#include "missions/inforeward/InfoRewardService.h"
#include "missions/rewards/NewRewardService.h"
#include "net/SystemInfoService.h"
#include "net/websocket/WebSocketSecrets.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/popup/logic/PopupRequest.h"
#include "platform/app/Input.h"
#include "platform/app/Reachability.h"
#include "platform/app/Screen.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/io/FileBytes.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "profile/NewProfileNetService.h"
#include "shell/ShellDoubles.h"
#include "shell/back/BackService.h"
#include "shop/NewShopScene.h"
#include "shop/NewShopService.h"
#include "shop/ShopWorld.h"
#include "shop/purchase/NewShopBuyService.h"
#include "shop/redeem/RedeemCodeService.h"
#include "support/CanvasQuery.h"
#include "support/SceneSteps.h"

namespace VMR::Tests::Shop {

// Records what the loading cover was asked to do. The call of index FailAt is recorded, then throws
// without changing the cover.
class RecordingLoading final : public Core::Scenes::Transition::Loading::LoadingService {
public:
    void EnableBlockingLoading(bool isVisible, const std::optional<std::string>&) override {
        Calls.push_back(isVisible ? "on" : "off");
        // The call is already recorded, so size() - 1 is its index and cannot wrap. With FailAt =
        // 1 the first call passes and the second throws, leaving On as the first one set it.
        if (FailAt && *FailAt == Calls.size() - 1) throw std::runtime_error("loading cover fault");
        On = isVisible;
    }
    std::vector<std::string> Calls;
    bool On = false;
    // Empty means that no call fails.
    std::optional<size_t> FailAt;
};

// The application's entry to the shop, holding the anchor without changing scenes.
class ShopEntry final : public Core::Services::Shop::NewShopService {
public:
    using NewShopService::OpenShop;
    // The using declaration above keeps the base class's other OpenShop overloads callable;
    // declaring this one would hide them.
    void OpenShop() override { ++Opened; }
    int Opened = 0;
};

// The shop scene over the shop world: the real overlay services it uses, the reward overlay with a
// placeholder scene, the player's record from the stand-in and the stand-in's checkout on loopback.
struct ShopSceneWorld : ShopWorld, CanvasQuery {
    using NewRewardService = Core::Scenes::Transition::NewReward::Service::NewRewardService;
    static constexpr const char* REWARD_SCENE = "NewRewardScene";

    // The canvas query gets the scene through a lambda because no scene is loaded yet at this
    // point, and loading or unloading changes the result.
    explicit ShopSceneWorld(Platform::TestLoop& loop, Platform::PlatformKind platform = Platform::PlatformKind::Desktop)
        : ShopWorld(loop, platform), CanvasQuery([this] { return Scene(); }, "NewShopCanvas"), App(&Rewards.Cards.Extras->Shell.Container) {
        // Screen, input, event and reachability state is static and outlives a test, so it is set
        // to a known start before anything reads it.
        Platform::Screen::Reset();
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        Platform::Reachability::Set(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        // A bare root object is enough to let the reward overlay's scene load. The file name has
        // to match REWARD_SCENE.
        Scenes().Register("Scenes/NewRewardScene.scene", [](Platform::SceneBuildContext& context) { context.CreateRoot("NewRewardRoot"); });
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor. The secrets are filled in before they are bound below.
        EXPECT_TRUE(Core::Systems::Network::WebSocket::WebSocketSecrets::TryParse(Server().SecretsJson(), Secrets));
        using namespace Core::Services;
        // These bindings hand out objects the world already owns, so a test can look at the very
        // instances the scene works with.
        App.Bind<Core::Systems::Network::NetworkConfig>().FromInstance(Rewards.Config);
        App.Bind<Core::Systems::Network::WebSocket::WebSocketSecrets>().FromInstance(Secrets);
        App.Bind<Core::Systems::Network::NetworkSystem>().FromInstance(*Rewards.Net);
        App.Bind<Core::Systems::Analytics::AnalyticsSystem>().FromInstance(Analytics);
        App.Bind<Localization::LocalizationService>().FromInstance(Rewards.Cards.Localization);
        App.Bind<Catalogs::CatalogsService>().FromInstance(Rewards.Cards.Catalogs);
        App.Bind<Cards::RewardDisplayService>().FromInstance(*Rewards.Service);
        App.Bind<Cards::NetCardService>().FromInstance(*Rewards.Cards.Cards);
        App.Bind<Cards::DisplayCardsService>().FromInstance(Rewards.Painter);
        App.Bind<RewardsWorld::Blasts>().FromInstance(Rewards.BlastIcons);
        App.Bind<Addressables::EditorAssets>().FromInstance(Rewards.Assets);
        App.Bind<Purchase::PurchaseService>().FromInstance(Purchases);
        App.Bind<Purchase::MobilePurchaseService>().FromInstance(MobilePurchases);
        App.Bind<Time::TimeService>().FromInstance(Clock);
        // Bound under the base type, so code asking for the loading service gets the recorder.
        App.Bind<Core::Scenes::Transition::Loading::LoadingService>().FromInstance(Loading);
        App.Bind<WebView::WebViewService>().FromInstance(Pages);
        // One object serves both types, so Opened counts calls arriving through either.
        App.Bind<Core::Services::Shop::NewShopService>().FromInstance(Entry).AlsoAs<Core::Services::Layout::IShopOpener>();
        // From here on the container creates the services itself, one instance each.
        // BindInterfacesAndSelfTo also registers a service under its interfaces, while plain Bind
        // registers the class alone.
        App.BindInterfacesAndSelfTo<Claimable::ClaimableService>().AsSingle();
        App.BindInterfacesAndSelfTo<SystemInfo::SystemInfoService>().AsSingle();
        App.BindInterfacesAndSelfTo<Network::NetworkStatusService>().AsSingle();
        App.BindInterfacesAndSelfTo<Network::WebSocketService>().AsSingle();
        App.BindInterfacesAndSelfTo<User::UserService>().AsSingle();
        App.Bind<User::UserNetService>().AsSingle();
        App.Bind<Core::Scenes::Transition::Profile::Service::NewProfileNetService>().AsSingle();
        App.Bind<Redeem::RedeemCodeService>().AsSingle();
        App.BindInterfacesAndSelfTo<Layout::LayoutService>().AsSingle();
        App.BindInterfacesAndSelfTo<Core::Scenes::Context::Popup::PopupService>().AsSingle();
        App.BindInterfacesAndSelfTo<Navigation::Back::BackService>().AsSingle();
        App.BindInterfacesAndSelfTo<Core::Scenes::Transition::InfoReward::UI::InfoRewardService>().AsSingle();
        App.BindInterfacesAndSelfTo<NewRewardService>().AsSingle();
        // Comes after the last binding, so that every service is known when the container starts.
        App.Start();
        App.AttachToLoop(Loop.Loop());
        // Has to happen before the scene is loaded, so that it is loaded against this container
        // and not the shell's.
        Scenes().SetApplicationContainer(&App);
        Core::Scenes::Main::NewShop::NewShopScene::Register(Scenes());
        // Plays the part of the popup view: each request is marked as shown and kept, and it waits
        // there until a test answers it.
        PopupSubscription = App.Resolve<Core::Scenes::Context::Popup::PopupService>().ShowEvent().Subscribe(
            [this](const Core::Scenes::Context::Popup::PopupService::Request& request) {
                request->IsShown = true;
                Popups.push_back(request);
            });
    }
    // The order matters. The scene goes first, while its services still exist, then the
    // subscription. The scene manager gets the shell's container back before App is disposed, so
    // it is never left with a disposed one. The loop is stepped afterwards, while the base worlds
    // are still alive, and the static state is reset last for the next test.
    ~ShopSceneWorld() {
        Unload();
        PopupSubscription.Dispose();
        Scenes().SetApplicationContainer(&Rewards.Cards.Extras->Shell.Container);
        App.Dispose();
        Loop.StepFrames(5);
        Platform::Reachability::Set(std::nullopt);
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
    }

    // The manager belongs to the shell's world and not to App, which is why its container is
    // swapped in the constructor and back in the destructor.
    Platform::SceneManager& Scenes() { return Rewards.Cards.Extras->Shell.World.Scenes(); }
    Core::Services::User::UserService& Users() { return App.Resolve<Core::Services::User::UserService>(); }
    NewRewardService& RewardOverlay() { return App.Resolve<NewRewardService>(); }

    // The world ready, the player's record read (with this Rir balance when given), then the scene loaded
    // and its first content shown.
    bool Open(std::optional<int> rir = std::nullopt) {
        // Each step gives up with false when it fails or runs out of its frame limit, so later
        // steps can rely on the earlier ones.
        if (!Ready()) return false;
        if (rir) {
            auto user = boost::json::parse(ReadUserFixture());
            // The balance is stored under "gold". The index operator adds that key if it is
            // absent, whereas at() throws when a parent is missing. The answer must be replaced
            // before the refresh below requests it.
            user.at("data").at("userFindCurrent").at("extra").as_object()["gold"] = *rir;
            Server().Api().Answer("UserFindCurrent", boost::json::serialize(user));
        }
        // Set before the user is requested, so that the request already carries a token.
        Rewards.Net->SetAccessToken("standin-token");
        auto refresh = Users().RefreshAsync({});
        // Completion alone does not prove success, so the current user must also be there.
        if (!Loop.RunUntil([&] { return refresh.IsCompleted(); }, 600) || !Users().CurrentUserRx().Value()) return false;
        auto& infos = App.Resolve<Core::Services::SystemInfo::SystemInfoService>();
        if (!Loop.RunUntil([&] { return infos.IsReady(); }, 600)) return false;
        auto load = Scenes().LoadSceneAsync(std::string(Core::Scenes::Main::NewShop::NewShopScene::NAME));
        // Loading the scene itself gets a short limit; its content depends on requests and gets
        // the longer one below.
        if (!Loop.RunUntil([&] { return load.IsCompleted(); }, 20)) return false;
        // Content() is null until the scene has a container that can resolve the service, so the
        // pointer is tested before its value.
        return Loop.RunUntil([&] { return Content() && Content()->Content().Value() != nullptr; }, 1200) && Settle();
    }
    static std::string ReadUserFixture() {
        return ::VMR::Platform::ReadFileText(::VMR::Standin::FixturesDir() / "api" / "graphql" / "UserFindCurrent.json");
    }
    void Unload() { UnloadScene(Scenes(), Loop, std::string(Core::Scenes::Main::NewShop::NewShopScene::NAME)); }
    bool Settle(int frames = 600) { return SettleRequests(Loop, *Rewards.Net, frames); }

    Platform::Scene* Scene() { return Scenes().GetSceneByName(std::string(Core::Scenes::Main::NewShop::NewShopScene::NAME)); }
    // Returns null while the scene or its container is absent, which lets Open poll it on every
    // frame.
    ContentService* Content() {
        auto* scene = Scene();
        return scene && scene->Container() ? scene->Container()->TryResolve<ContentService>() : nullptr;
    }
    // Requires a loaded scene, so call it only after Open has returned true.
    template <class T>
    T& Resolve() {
        return Scene()->Container()->Resolve<T>();
    }
    void Tap(const std::string& path) { TapCentre(Loop, Get(path), 2); }
    // Presses the confirmation popup's button of that index.
    bool Confirm(size_t button = 1) {
        // With two buttons, index 1 is accepted and index 2 gives false.
        if (Popups.empty() || !Popups.back()->Buttons || Popups.back()->Buttons->size() <= button) return false;
        // Copied out first, because the callback may raise another popup, and growing Popups can
        // move its elements.
        auto callback = (*Popups.back()->Buttons)[button].ClickCallback;
        Popups.back()->IsShown = false;
        // A button may have no action, as the cancel button does, and calling an empty function
        // would throw. The press still counts as done.
        if (callback) callback();
        return true;
    }

    // Declared before the objects bound into it, so it would be destroyed after them. That is why
    // the destructor disposes it explicitly while they still exist.
    Platform::DiContainer App;
    Core::Systems::Network::WebSocket::WebSocketSecrets Secrets;
    FakeTimeService Clock;
    ShopEntry Entry;
    RecordingLoading Loading;
    // In order of arrival, the latest at the back. Confirm marks a request as closed but leaves it
    // here, so a filled list does not mean that a popup is open.
    std::vector<Core::Scenes::Context::Popup::PopupService::Request> Popups;
    Platform::Disposable PopupSubscription;
};

}  // namespace VMR::Tests::Shop

#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "account/UserService.h"
#include "account/WebSocketService.h"
#include "shell/assets/RemoteAssetsService.h"
#include "account/auth/AuthSceneWorld.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelFacade.h"
#include "matchmaking/DeckSelectionScene.h"
#include "matchmaking/DeckSelectionService.h"
#include "matchmaking/LobbyNetService.h"
#include "matchmaking/lobby/LobbyScene.h"
#include "matchmaking/lobby/LobbyService.h"
#include "matchmaking/versus/VersusScene.h"
#include "overlays/popup/PopupService.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TestInput.h"
#include "shell/localization/LocalizationService.h"
#include "standin/LobbyStore.h"
#include "support/CanvasQuery.h"
#include "ui/widgets/CustomDropdown.h"

namespace VMR::Tests::LobbySceneTesting {

using Core::Scenes::Transition::Lobby::LobbyService;
using Core::Services::Duel::DuelBootstrapService;
using Standin::LobbyStore;
using AccountSettings = Core::Services::Persistance::PersistanceService::AccountSettings;

// Scenes are pushed and looked up by these short names but registered by path: DashboardV2Scene is
// registered as Scenes/Dashboard/DashboardV2Scene.scene.
constexpr const char* LOBBY = "LobbyScene";
constexpr const char* VERSUS = "VersusScene";
constexpr const char* PICKER = "DeckSelectionScene";
constexpr const char* PLAY = "PlayRootScene";
constexpr const char* HOME = "DashboardV2Scene";
// The stand-in's deck of the default player.
constexpr const char* LOBBY_DECK = "deck-embers";

// Tells the facade that the duel scene's sub-scenes are loaded, as the real duel scene does.
class LobbyDuelReady final : public Platform::IInitializable {
public:
    using Inject = Platform::Deps<Core::Services::Duel::DuelFacade>;
    explicit LobbyDuelReady(Core::Services::Duel::DuelFacade& facade) : _facade(facade) {}
    void Initialize() override { _facade.SetPlayReady(); }

private:
    Core::Services::Duel::DuelFacade& _facade;
};

// The client as its executable composes it, signed in as the stand-in's default player with a remembered
// deck, on a placeholder home screen; the lobby is opened as the carousel's Custom entry opens it, and
// everything that follows is frame-stepped against the stand-in on loopback.
class LobbySceneWorld : public AuthTesting::AuthSceneWorld {
protected:
    // The order matters: scenes are registered before anything is pushed, and the token is in
    // place before the first request. A failed ASSERT here ends the set-up, and GoogleTest then
    // skips the test body.
    void SetUp() override {
        Boot();
        World->Scenes().Register("Scenes/Dashboard/DashboardV2Scene.scene", [](Platform::SceneBuildContext& context) {
            context.CreateRoot("Dashboard");
            context.CreateRoot("EventSystem").AddComponent<Platform::EventSystem>();
        });
        World->Scenes().Register("Scenes/PlayRootScene.scene", [](Platform::SceneBuildContext& context) {
            context.CreateRoot("Play");
            // Binding the interfaces along with the class is what lets the container find
            // LobbyDuelReady as an IInitializable and call its Initialize when the scene comes up.
            context.SetInstaller(
                [](Platform::DiContainer& container) { container.BindInterfacesAndSelfTo<LobbyDuelReady>().AsSingle(); });
        });
        Core::Scenes::Transition::Lobby::LobbyScene::Register(World->Scenes());
        Core::Scenes::Transition::Versus::VersusScene::Register(World->Scenes());
        Core::Scenes::Transition::DeckSelection::DeckSelectionScene::Register(World->Scenes());

        // The lifetime is 7 * 24 * 3600 = 604800, a week in seconds. The same token goes into the
        // stored device settings and to the network service below.
        const std::string token = Standin::DeviceAuth::MakeJwt("standin-user", 7 * 24 * 3600);
        Settings().Set(AuthTesting::DeviceSettings::Language, AuthTesting::LanguageCode::EN_EN, true);
        Settings().Set(AuthTesting::DeviceSettings::AccessToken, token, true);
        Network().SetAccessToken(token);
        // The content and texts, as the sign-in prepares them.
        auto& assets = Resolve<Core::Services::RemoteAssets::RemoteAssetsService>();
        // The four preparations run strictly one after another, each completed before the next
        // starts. The first three are awaited for completion only; the texts must also report
        // success.
        auto content = assets.PrepareAddressablesAsync(AuthTesting::LanguageCode::EN_EN);
        ASSERT_TRUE(Until([&] { return content.IsCompleted(); }, 1200));
        auto downloads = assets.DownloadAddressablesAsync(AuthTesting::LanguageCode::EN_EN);
        ASSERT_TRUE(Until([&] { return downloads.IsCompleted(); }, 1200));
        auto media = assets.PrepareReachablesAsync();
        ASSERT_TRUE(Until([&] { return media.IsCompleted(); }, 1200));
        auto texts = assets.DownloadLanguageAsync(AuthTesting::LanguageCode::EN_EN);
        ASSERT_TRUE(Until([&] { return texts.IsCompleted(); }, 1200));
        ASSERT_TRUE(texts.IsSucceeded() && texts.Result());
        auto user = Resolve<Core::Services::User::UserService>().RefreshAsync({});
        // A completed refresh is not enough to go on: the account settings must be ready too,
        // since Stored reads its values from them.
        ASSERT_TRUE(Until([&] { return user.IsCompleted() && Settings().AccountSettingsReady(); }, 600));
        Settle();
        if (RemembersDeck) Decks().SetSelection(LOBBY_DECK);
        Nav().Push(HOME);
        ASSERT_TRUE(Until([&] { return Nav().CurrentSceneName() == HOME && !Nav().IsBusy(); }, 600));
        // The suffix is worked out while the popup is being raised, so it tells whether the lobby
        // was left before or after the message: "text (in lobby)" against "text (lobby left)".
        _popups = Popups().ShowEvent().Subscribe([this](const Core::Scenes::Context::Popup::PopupService::Request& request) {
            PopupsSeen.push_back(request->Message + (Lobby().IsInLobby() ? " (in lobby)" : " (lobby left)"));
        });
    }
    // The popup handler captures this fixture, so the subscription must end before the fixture
    // does. GoogleTest also calls this after a SetUp that stopped early, when nothing has been
    // subscribed yet.
    void TearDown() override { _popups.Dispose(); }

    LobbyStore& Store() { return Server.Lobbies(); }
    DuelBootstrapService& Bootstrap() { return Resolve<DuelBootstrapService>(); }
    LobbyService& Lobby() { return Resolve<LobbyService>(); }
    Core::Services::Matchmaking::DeckSelectionService& Decks() { return Resolve<Core::Services::Matchmaking::DeckSelectionService>(); }
    Core::Scenes::Context::Popup::PopupService& Popups() { return Resolve<Core::Scenes::Context::Popup::PopupService>(); }
    Core::Scenes::Transition::Lobby::LobbyNetService& LobbyNet() { return Resolve<Core::Scenes::Transition::Lobby::LobbyNetService>(); }

    // Tells only that the scene exists, not that its canvas can be seen; use Shown for that.
    bool Loaded(const char* scene) const { return World->Scenes().GetSceneByName(scene) != nullptr; }
    // Shown: active, and its fading group, when it has one, fully in and taking taps.
    static bool Shown(const CanvasQuery& canvas, const std::string& path) {
        auto* found = canvas.Find(path);
        if (!found || !found->ActiveInHierarchy()) return false;
        auto* group = found->GetComponent<Platform::CanvasGroup>();
        // A panel in mid-fade, say at alpha 0.9, does not count yet, so waiting on this also waits
        // out the fade. Only a group on the object itself is looked at, not one on a parent.
        return !group || (group->Alpha() >= 1.0f && group->BlocksRaycasts());
    }
    // False when the object or its button is missing. Visibility is not looked at, so a button on
    // a hidden panel can still be usable.
    static bool Usable(const CanvasQuery& canvas, const std::string& path) {
        auto* found = canvas.Find(path);
        auto* button = found ? found->GetComponent<Platform::Button>() : nullptr;
        return button && button->Interactable();
    }
    // The base class's Tap has to be named in full, because this overload hides it from
    // unqualified calls.
    void Tap(const CanvasQuery& canvas, const std::string& path) { AuthSceneWorld::Tap(canvas.Get(path)); }
    // The footer's quit button, as the player taps it.
    void TapQuit() {
        // The footer belongs to the layout scene, not to the lobby, so the canvas queries below
        // cannot reach it. The ASSERTs need a void function and leave only this helper; the
        // calling test goes on after a failure.
        auto* footer = Find("LayoutScene", "LayoutCanvas/QuitFooter");
        ASSERT_NE(footer, nullptr);
        auto* quit = Platform::UiTreeQuery::FindByName(*footer, "QuitButton");
        ASSERT_NE(quit, nullptr);
        ASSERT_TRUE(Until([&] { return Platform::UiTreeQuery::IsVisible(*quit); }, 120)) << "the quit footer shows";
        Settle();
        AuthSceneWorld::Tap(*quit);
    }
    // The key is held for one frame so that code polling the input sees it go down, and the frames
    // after the release leave 0.6 seconds for the reaction.
    void PressBack() {
        Platform::Input::PressKey(Platform::KeyCode::Escape);
        Loop.Step(FRAME);
        Platform::Input::ReleaseKey(Platform::KeyCode::Escape);
        Loop.StepSeconds(0.6, FRAME);
    }

    // The overlay as Custom's Play opens it, until its method panel stands.
    bool Open() {
        // The task is started and kept but not awaited: what Open reports is that the panel
        // stands, not how the lobby flow ends. Calling it again replaces the kept task.
        _flow = std::make_unique<Platform::Task<bool>>(Bootstrap().StartLobbyAwaitable());
        return Until([&] { return Shown(Back, "MethodPanel"); }, 900);
    }
    // The lobby's operations the stand-in received, in order.
    std::vector<std::string> LobbyOperations() {
        std::vector<std::string> names;
        for (const auto& request : Server.Game().Requests())
            if (request.OperationName.rfind("Lobby", 0) == 0) names.push_back(request.OperationName);
        return names;
    }
    // Looks at the last request of that operation only. Null means no such request, no input
    // object or no such field; a field sent as JSON null gives a pointer to a null value instead.
    // The pointer leads into the server's own record.
    const boost::json::value* Sent(const char* operation, const char* field) {
        const auto* last = Server.Game().Last(operation);
        if (!last || !last->Variables.is_object()) return nullptr;
        const auto* input = last->Variables.as_object().if_contains("input");
        return input && input->is_object() ? input->as_object().if_contains(field) : nullptr;
    }
    // A missing field and a field that is not a string both read "(none)".
    std::string SentText(const char* operation, const char* field) {
        const auto* value = Sent(operation, field);
        return value && value->is_string() ? std::string(value->as_string()) : std::string("(none)");
    }
    // Create on the method panel, until the room stands over the versus overlay and the panels are gone.
    bool Create() {
        // Needs the method panel that Open brings up. The lobby state, the versus scene and the
        // closing panel are waited for together, since none of them alone means that the room can
        // be used.
        Tap(Back, "MethodPanel/CreateButton");
        return Until([&] { return Lobby().IsInLobby() && Loaded(VERSUS) && !Back.Shown("MethodPanel"); }, 300);
    }
    // The join or spectate of the code panel, with the code typed as the player types it.
    void EnterCode(const std::string& typed, const char* button) {
        // The tap on the field comes before the typing so that the field has the focus, and two
        // frames pass before the button is tapped. The helper does not wait for the outcome; the
        // caller does.
        Tap(Back, "MethodPanel/JoinButton");
        ASSERT_TRUE(Until([&] { return Shown(Back, "CodePanel"); }, 120));
        Tap(Back, "CodePanel/Box/CodeField");
        Platform::TestInput::TypeText(typed);
        Loop.Step(FRAME);
        Loop.Step(FRAME);
        Tap(Back, std::string("CodePanel/Box/") + button);
    }
    std::vector<std::string> SpectatorRows() const {
        std::vector<std::string> names;
        // The container also holds a child named ButtonRaw, which is not a spectator. Each other
        // child must have a NameText with a Text component, as both look-ups are used directly.
        for (auto* row : Room.Children("SpectatorsPanel/Box/Container"))
            if (row->Name() != "ButtonRaw") names.push_back(Platform::UiTreeQuery::FindByName(*row, "NameText")->GetComponent<Platform::Text>()->GetText());
        return names;
    }
    Core::UI::CustomDropdown& Dropdown(const std::string& option) {
        // The option's name appears twice in the path: "Timer" would lead to
        // CustomOptionsPanel/Box/TimerRow/TimerDropdown.
        return *Room.Get("CustomOptionsPanel/Box/" + option + "Row/" + option + "Dropdown").GetComponent<Core::UI::CustomDropdown>();
    }
    // The fallback text tells a setting that was never stored from one stored as an empty text.
    std::string Stored(AccountSettings setting) { return Settings().GetString(setting, "(unset)"); }
    size_t ErrorLines(const std::string& text) const {
        size_t count = 0;
        for (const auto& [level, line] : Logs.Lines)
            if (level == Platform::LogLevel::Error && line.find(text) != std::string::npos) ++count;
        return count;
    }
    // Counts at any level, so a line that ErrorLines counts is counted here as well.
    size_t Lines(const std::string& text) const {
        size_t count = 0;
        for (const auto& [level, line] : Logs.Lines)
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }

    // SetUp reads this, so a derived fixture has to clear it before that runs, for instance in its
    // constructor. A change in the test body comes too late.
    bool RemembersDeck = true;
    // The query gets a function that finds the scene, not the scene itself, because no lobby is
    // loaded yet when the fixture is constructed.
    CanvasQuery Back{[this] { return World->Scenes().GetSceneByName(LOBBY); }, "LobbyBackCanvas"};
    CanvasQuery Room{[this] { return World->Scenes().GetSceneByName(LOBBY); }, "LobbyRoomCanvas"};
    // Each popup message, with whether the lobby was still stored when it showed.
    std::vector<std::string> PopupsSeen;

private:
    std::unique_ptr<Platform::Task<bool>> _flow;
    Platform::Disposable _popups;
};

}  // namespace VMR::Tests::LobbySceneTesting

/*
 * Builds the world in which the settings tests run: real services bound together with recording
 * doubles, so a test can tap the overlay and then ask what it caused. The constructor loads the
 * data tables, writes the texts and makes the bindings; StartWorld() then signs a user in, loads
 * the context scenes and begins counting writes, and OpenSettings() brings up the overlay. The
 * doubles and event subscriptions write into members of the fixture, which the tests read
 * directly. Tests that need particular stored settings write them between StartWorld() and
 * OpenSettings().
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AuthNetServiceV2.h"
#include "account/UserNetService.h"
#include "assets/libraries/MaterialsExtrasLibrary.h"
#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "cards/FoilService.h"
#include "cards/LoadingCardsService.h"
#include "contracts/LogCapture.h"
#include "duel/client/DuelParameters.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/DuelStep.h"
#include "duel/client/models/protocol/steps/StartStep.h"
#include "overlays/audio/AudioService.h"
#include "overlays/audio/scene/AudioScene.h"
#include "overlays/layout/LayoutWorld.h"
#include "overlays/settings/SettingsService.h"
#include "overlays/settings/accessibility/PlayGlowParameters.h"
#include "overlays/settings/system/SettingsLanguageFlagsScriptable.h"
#include "overlays/webview/WebViewService.h"
#include "platform/app/Application.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/task/Tasks.h"
#include "platform/ui/TestInput.h"
#include "shell/font/FontDownloadService.h"
#include "shell/persistance/PersistanceService.h"
#include "shell/resolution/ResolutionScriptable.h"
#include "shell/resolution/ResolutionService.h"
#include "shell/session/UserModel.h"
#include "support/TestPaths.h"
#include "ui/widgets/CustomDropdown.h"
#include "ui/widgets/CustomDropdownEntry.h"
#include "ui/widgets/CustomSlider.h"
#include "ui/widgets/CustomToggle.h"

namespace VMR::Tests::Overlays {

// What the settings asked of the neighbours that record: "logout", "open <url>", "paint <view>", and
// the language updates sent and finished.
struct SettingsJournal {
    // The account and web view doubles share this list, so it also shows the order of calls
    // between them.
    std::vector<std::string> Calls;
};

// Stands in for the account service. It keeps a reference to the journal, which therefore has to
// outlive it.
class RecordingAuth final : public Core::Services::Network::Auth::AuthNetServiceV2 {
public:
    explicit RecordingAuth(SettingsJournal& journal) : _journal(journal) {}
    void Logout() override { _journal.Calls.push_back("logout"); }
    // Completes without a login code, so callers take the path for a missing code.
    Platform::Task<std::optional<std::string>> GetLoginCodeAsync(Platform::CancellationToken) override { co_return std::nullopt; }

private:
    SettingsJournal& _journal;
};

class RecordingWebView final : public Core::Services::WebView::WebViewService {
public:
    explicit RecordingWebView(SettingsJournal& journal) : _journal(journal) {}
    // The URL parameters are dropped; a journal entry is "open " followed by the address exactly
    // as passed.
    void Open(const std::string& url, const std::vector<Core::Services::WebView::WebViewUrlParameter>&) override {
        _journal.Calls.push_back("open " + url);
    }

private:
    SettingsJournal& _journal;
};

// Paints nothing; records which views it was asked to paint, with the token the painting got.
class RecordingDisplayCards final : public Core::Services::Cards::DisplayCardsService {
public:
    // The base has a constructor for use without collaborators, so the double can be a plain
    // member of the fixture, made before the container starts.
    RecordingDisplayCards() : DisplayCardsService(NoCollaborators{}) {}
    Platform::Task<> DisplayCardAsync(CardModelPtr model, Core::Services::Cards::ICardDisplayer* displayer, bool isFull,
                                      Platform::CancellationToken, std::optional<bool>, std::optional<bool> greyscaleOverride,
                                      std::optional<Skin>, bool displaySkeletonFirst, bool awaitArtDisplay, Progress, bool,
                                      bool) override {
        // A null model, or one without an IAN, is recorded with an empty text, so a paint request
        // without a card still leaves an entry.
        Painted.push_back(Paint{model && model->IAN ? *model->IAN : std::string(), displayer, isFull, greyscaleOverride, displaySkeletonFirst,
                                awaitArtDisplay});
        co_return;
    }
    struct Paint {
        std::string Ian;
        // Kept to identify the view that asked. The record does not own it, and the view may be
        // gone once its scene is unloaded, so compare the pointer rather than follow it.
        Core::Services::Cards::ICardDisplayer* Displayer;
        bool IsFull;
        // The override as the caller passed it: empty means that none was given, which differs
        // from an explicit false.
        std::optional<bool> Greyscale;
        bool Skeleton;
        bool AwaitArt;
    };
    std::vector<Paint> Painted;
};

// A static card set that becomes ready when the test says so.
class ScriptedLoadingCards final : public Core::Services::Cards::LoadingCardsService {
public:
    bool IsReady() const override { return Ready; }
    // Takes cards from the front in their given order, so results are repeatable. With three
    // cards, a count of 2 gives the first two, a count of 5 gives all three, and zero or less
    // gives none. Ready is not consulted here.
    Platform::Task<std::vector<std::shared_ptr<Core::Services::Cards::CardModel>>> GetRandomStaticCardAsync(int count,
                                                                                                        Platform::CancellationToken) override {
        std::vector<std::shared_ptr<Core::Services::Cards::CardModel>> cards;
        for (const auto& card : Cards)
            if (static_cast<int>(cards.size()) < count) cards.push_back(card);
        co_return cards;
    }
    bool Ready = false;
    std::vector<std::shared_ptr<Core::Services::Cards::CardModel>> Cards;
};

// The language update: finishes once the test releases it, unless its token was cancelled first.
class RecordingUserNet final : public Core::Services::User::UserNetService {
public:
    using Inject = Platform::Deps<Core::Systems::Network::NetworkSystem>;
    // Unlike the other doubles, this one is created by the container, which supplies the network
    // system.
    explicit RecordingUserNet(Core::Systems::Network::NetworkSystem& net) : UserNetService(net) {}
    Platform::Task<Response<std::optional<DTO::TcgApi::FCommandResult>>> UpdateLanguageAsync(DTO::TcgCommon::LanguageCode language,
                                                                                         Platform::CancellationToken token) override {
        const std::string name(Core::Utils::Json::EnumToName(language));
        // Sent is filled before the wait and Finished after it, so a name found in Sent alone
        // belongs to an update that is still pending or was cancelled.
        Sent.push_back(name);
        // The condition reads the member through this, so the double must live as long as a
        // pending wait. Released stays set, so later updates pass as well.
        auto wait = Platform::WaitUntil([this] { return Released; }, token);
        co_await wait;
        Finished.push_back(name);
        // Even a released update answers with a failure, so no test can rely on a successful
        // server reply.
        co_return Response<std::optional<DTO::TcgApi::FCommandResult>>::Failure();
    }
    std::vector<std::string> Sent;
    std::vector<std::string> Finished;
    bool Released = false;
};

// The settings overlay over a placeholder main scene, with the layout and audio context scenes, the real
// settings facade, audio, layout, duel status, fonts and resolution services, and doubles for the
// account, the portal, the card painter and the static card set.
class SettingsWorld : public OverlayWorld {
protected:
    static constexpr const char* SCENE = "SettingsScene";
    static constexpr const char* USER_ID = "6d1c2a4e-0b8f-4c1a-9e57-3f1b2d4c5a6e";

    using DeviceSettings = Core::Services::Persistance::PersistanceService::DeviceSettings;
    using AccountSettings = Core::Services::Persistance::PersistanceService::AccountSettings;

    // Everything is bound here, before StartWorld() starts the container, so a derived fixture can
    // still adjust the members in its own constructor.
    SettingsWorld() {
        // The version is process-wide state; the destructor resets it so that it does not leak
        // into the next test.
        Platform::Application::SetVersion("1.4.2");
        // StartWorld() loads the audio scene by its path, which requires it to be registered
        // first.
        Core::Scenes::Context::Audio::AudioScene::Register(World.World.Scenes());
        // A published tab navigates: its scenes are placeholders.
        for (const char* scene : {"NewCollectionRootScene", "InventoryScene", "DashboardV2Scene"})
            RegisterMainScene(std::string("Scenes/Main/") + scene + ".scene");
        auto resolutions = Core::Services::Resolution::ResolutionScriptable::Load(::VMR::Tests::SourceDir() + "/data/ResolutionScriptable.json");
        // GoogleTest's fatal assertions cannot be used in a constructor, so a failed load is
        // recorded here and the check below avoids reading an empty optional.
        EXPECT_TRUE(resolutions.has_value());
        if (resolutions) Resolutions = std::move(*resolutions);
        auto glow = Core::Scenes::Main::Play::Root::Parameters::PlayGlowParameters::Load(::VMR::Tests::SourceDir() + "/data/PlayGlowParameters.json");
        EXPECT_TRUE(glow.has_value());
        if (glow) Glow = *glow;
        // Two separate objects, although both are made from the same name, so code that mixes up
        // the UI and in-game materials can be told apart by pointer.
        Materials.FoilInUI = std::make_shared<Platform::Material>("Foil");
        Materials.FoilInGame = std::make_shared<Platform::Material>("Foil");
        // Spanish has no flag: its row shows none.
        Flags = Core::Scenes::Transition::Settings::SettingsLanguageFlagsScriptable(
            {{DTO::TcgCommon::LanguageCode::DE_DE, MakeSprite("flag-de")}, {DTO::TcgCommon::LanguageCode::EN_EN, MakeSprite("flag-en")},
             {DTO::TcgCommon::LanguageCode::FR_FR, MakeSprite("flag-fr")}});

        // The tests compare labels and popup texts with these strings, so an edit here must be
        // matched there. For example, "settings/display-mode/borderless" yields the "Borderless"
        // row, and "settings/additional-data-popup/title" the "Info" title.
        Texts.Write("profile", R"({"settings/effects-activation-restart": "Restart to apply.",
            "common/cancel": "Cancel", "profile/logout/title": "Log out", "profile/logout/message": "Leave now?",
            "settings/delete-account/title": "Delete account", "settings/delete-account/message": "Delete for good?",
            "settings/delete-account/action": "Delete", "settings/disable-account/title": "Deactivate account",
            "settings/disable-account/message": "Deactivate for now?", "settings/disable-account/action": "Deactivate",
            "settings/additional-data-popup/title": "Info", "settings/additional-data-popup/description": "Reloading.",
            "settings/colorblind-mode/none": "None", "settings/colorblind-mode/deuteranopic": "Deuteranopia",
            "settings/colorblind-mode/protanopic": "Protanopia", "settings/colorblind-mode/tritanopic": "Tritanopia",
            "settings/colorblind-mode/monochromatic": "Monochromacy", "settings/display-mode/fullscreen": "Full screen",
            "settings/display-mode/borderless": "Borderless", "settings/display-mode/windowed": "Windowed",
            "languages/de-de": "Deutsch", "languages/en-en": "English", "languages/es-es": "Espanol",
            "languages/fr-fr": "Francais", "languages/it-it": "Italiano", "languages/ja-jp": "Nihongo",
            "languages/ko-kr": "Hangugeo", "languages/pt-pt": "Portugues", "languages/zh-cn": "Zhongwen"})");
        auto& container = World.Container;
        // AlsoAs exposes the same object under further interfaces, so signing in through Users is
        // seen by code that asks for any of the three types.
        container.Bind<Core::Services::User::UserService>().FromInstance(Users).AlsoAs<VMR::Core::Services::User::ISignedInAccount>().AlsoAs<Core::Services::User::ICurrentUser>();
        container.BindInterfacesAndSelfTo<Core::Services::Claimable::ClaimableService>().AsSingle().AlsoAs<Core::Services::Layout::IFreeClaims>();
        container.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>().AsSingle();
        container.Bind<Core::Services::Shop::NewShopService>().FromInstance(Shop).AlsoAs<Core::Services::Layout::IShopOpener>();
        container.BindInterfacesAndSelfTo<Core::Services::Persistance::PersistanceService>().AsSingle();
        container.BindInterfacesAndSelfTo<Core::Services::Audio::AudioService>().AsSingle();
        container.Bind<Core::Services::Duel::DuelParameters>().FromInstance(DuelParams);
        container.BindInterfacesAndSelfTo<Core::Services::Duel::DuelStatusService>().AsSingle().AlsoAs<Core::Services::Duel::IDuelStatus>();
        container.Bind<Core::Services::Settings::SettingsService>().AsSingle();
        container.Bind<Core::Services::Addressables::MaterialsExtrasLibrary>().FromInstance(Materials);
        container.Bind<Core::Services::Cards::FoilService>().AsSingle();
        container.Bind<Core::Services::Cards::DisplayCardsService>().FromInstance(Painter);
        container.Bind<Core::Services::Cards::LoadingCardsService>().FromInstance(LoadingCards);
        container.Bind<Core::Scenes::Main::Play::Root::Parameters::PlayGlowParameters>().FromInstance(Glow);
        container.Bind<Core::Scenes::Transition::Settings::SettingsLanguageFlagsScriptable>().FromInstance(Flags);
        container.Bind<Core::Services::Network::Auth::AuthNetServiceV2>().FromInstance(Auth).AlsoAs<Core::Services::Network::Auth::ISignOut>().AlsoAs<Core::Services::Network::Auth::ILoginCodeSource>();
        container.Bind<Core::Services::WebView::WebViewService>().FromInstance(WebView);
        container.BindInterfacesAndSelfTo<Core::Services::Font::FontDownloadService>().AsSingle();
        // Bound by type rather than from a member because its constructor needs the network
        // system; tests reach it through UserNet().
        container.Bind<Core::Services::User::UserNetService>().To<RecordingUserNet>().AsSingle().AlsoAs<Core::Services::User::IAccountLanguage>();
        container.Bind<Core::Services::Resolution::ResolutionService>().AsSingle();
        container.Bind<Core::Services::Resolution::ResolutionScriptable>().FromInstance(Resolutions);
    }
    ~SettingsWorld() override {
        // The subscriptions go first, so disposing the container cannot call back into the
        // counters. The container is then disposed explicitly because it belongs to a base class:
        // left to C++ it would be destroyed after this class's members, while its services may
        // still refer to the doubles bound from them. A test that never started the world skips
        // that step.
        _watch.Dispose();
        if (World.Container.IsStarted()) World.Container.Dispose();
        Platform::Application::Reset();
    }

    static std::shared_ptr<Platform::Sprite> MakeSprite(const std::string& name) {
        // A small texture is enough, since the sprites are compared by pointer. Two calls with the
        // same name give two different sprites.
        auto texture = std::make_shared<Platform::Texture2D>(name, 4, 4);
        return std::make_shared<Platform::Sprite>(name, texture, Platform::Rect{0, 0, 4, 4});
    }

    // Signed in (or not), the layout and audio scenes loaded, the settings read; the popups are recorded
    // as shown, since no popup scene is loaded here.
    void StartWorld(bool signedIn = true) {
        if (signedIn) {
            auto user = std::make_shared<Core::Models::UserModel>();
            // The user is set before Start(), so services that look for an account while starting
            // already find one.
            user->Uuid = USER_ID;
            user->Username = "Ilse";
            Users.SetUser(user);
        }
        Start({"Scenes/Context/LayoutScene.scene", std::string(Core::Scenes::Context::Audio::AudioScene::PATH)});
        auto& persistance = Persistance();
        // Account settings are awaited only with a user signed in; otherwise the device settings
        // suffice. On failure the assertion leaves this method alone, not the calling test, and
        // the subscriptions below are not made.
        ASSERT_TRUE(Loop.RunUntil([&] { return persistance.DeviceSettingsReady() && (!signedIn || persistance.AccountSettingsReady()); },
                                  600));
        // Subscribed after the settings have been read, so the counts begin at zero. A language
        // write, for example, raises DeviceWrites["Language"] by one.
        _watch.Add(persistance.DeviceSettingEvent().Subscribe([this](const DeviceSettings& key) {
            ++DeviceWrites[std::string(Core::Utils::Json::EnumToName(key))];
        }));
        _watch.Add(persistance.AccountSettingEvent().Subscribe([this](const AccountSettings& key) {
            ++AccountWrites[std::string(Core::Utils::Json::EnumToName(key))];
        }));
        _watch.Add(Popups().ShowEvent().Subscribe([this](const Core::Scenes::Context::Popup::PopupService::Request& request) {
            // Marks the request as shown in place of the absent popup scene, then keeps it so that
            // a test can read its texts and call its buttons.
            request->IsShown = true;
            Shown.push_back(request);
        }));
    }

    void OpenSettings() {
        Settings().Open();
        ASSERT_TRUE(Loop.RunUntil([&] { return World.World.Scenes().GetSceneByName(SCENE) != nullptr; }, 120));
        // The widgets start on the frame after the load.
        Loop.StepFrames(2);
    }
    bool SettingsLoaded() { return World.World.Scenes().GetSceneByName(SCENE) != nullptr; }
    // With `settle`, the quit footer first finishes sliding in; without, the tap comes at once.
    void CloseByQuit(bool settle = true) {
        if (settle) Loop.StepSeconds(0.5);
        // The quit button belongs to the layout scene's footer, not to the settings scene, so
        // Part() cannot find it.
        Tap(Get("LayoutScene", "LayoutCanvas/QuitFooter/Body/QuitButton"));
        ASSERT_TRUE(Loop.RunUntil([&] { return !SettingsLoaded(); }, 120));
        Loop.Step();
    }

    Core::Services::Settings::SettingsService& Settings() { return Resolve<Core::Services::Settings::SettingsService>(); }
    Core::Services::Persistance::PersistanceService& Persistance() { return Resolve<Core::Services::Persistance::PersistanceService>(); }
    // The cast to a reference throws std::bad_cast if the binding no longer yields the recording
    // double, rather than giving a null pointer.
    RecordingUserNet& UserNet() { return dynamic_cast<RecordingUserNet&>(Resolve<Core::Services::User::UserNetService>()); }

    Platform::GameObject& Part(const std::string& path) { return Get(SCENE, "SettingsCanvas/" + path); }
    template <class T>
    T& Widget(const std::string& path) {
        T* found = Part(path).GetComponent<T>();
        // A wrong type at a valid path fails with the path in the message; GoogleTest reports the
        // exception as a failure of the running test.
        if (!found) throw std::runtime_error("no such widget at " + path);
        return *found;
    }
    // True only if the object and its parents are active, so a widget inside a hidden section
    // counts as invisible.
    bool Visible(const std::string& path) { return Part(path).ActiveInHierarchy(); }

    // A press at `from` of the slider's track, moved to `to` over a few frames, then released.
    void DragSlider(const std::string& path, float from, float to, int steps = 8) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&Part(path).GetTransform());
        const auto corners = rect->GetWorldCorners();
        // Corners 0 and 1 are the two ends of the left edge, so their mean is the middle height of
        // the track; corner 2 lies on the right edge.
        const float y = (corners[0].y + corners[1].y) * 0.5f;
        // Turns a fraction of the track into a screen point: on a track from x 100 to 300, 0.25
        // gives 150.
        auto at = [&](float fraction) { return Platform::Vector2{corners[0].x + (corners[2].x - corners[0].x) * fraction, y}; };
        Platform::TestInput::PointerDown(0, at(from));
        Loop.Step();
        for (int step = 1; step <= steps; ++step) {
            // Moves in equal parts. From 0.2 to 0.6 in 8 steps, the first move goes to 0.25 and
            // the last lands on 0.6, so the release below adds no movement. Each move gets its own
            // loop step, so the slider sees a drag and not a jump.
            Platform::TestInput::PointerMove(0, at(from + (to - from) * static_cast<float>(step) / static_cast<float>(steps)));
            Loop.Step();
        }
        Platform::TestInput::PointerUp(0, at(to));
        Loop.Step();
    }
    // Opens the dropdown at that path and taps its entry.
    void Choose(const std::string& path, int index) {
        auto& dropdown = Widget<Core::UI::CustomDropdown>(path);
        Tap(dropdown.GetGameObject());
        // The list needs time to open before an entry can be tapped, and time to close before the
        // next choice.
        Loop.StepSeconds(0.3);
        // Entries are looked up after opening. An index outside the list makes at() throw, as does
        // a negative one, which becomes a huge unsigned value.
        Tap(dropdown.Entries().at(static_cast<size_t>(index))->GetGameObject());
        Loop.StepSeconds(0.3);
    }
    void StartDuel() {
        auto& duel = Resolve<Core::Services::Duel::DuelStatusService>();
        auto step = std::make_shared<const Core::Services::Duel::Models::Protocol::DuelStep>(
            std::make_shared<const Core::Services::Duel::Models::Protocol::Steps::StartStep>(
                Core::Utils::DateTime{}, Core::Utils::DateTime{}, std::nullopt, Core::Services::Duel::MessageSource::Mock));
        // The task is not awaited; the loop step that follows gives it a chance to run before the
        // caller goes on.
        duel.SetStepAsync(step, {}).Forget();
        Loop.Step();
    }
    // An unseen key is created with a count of zero, so a misspelled name also reads as "never
    // written".
    int DeviceWritesOf(const char* key) { return DeviceWrites[key]; }
    int AccountWritesOf(const char* key) { return AccountWrites[key]; }

    Core::Services::Layout::LayoutService& Layout() { return Resolve<Core::Services::Layout::LayoutService>(); }
    Core::Services::Audio::AudioService& Audio() { return Resolve<Core::Services::Audio::AudioService>(); }

    LogCapture Logs;
    FakeUserService Users;
    LayoutJournal ShopCalls;
    RecordingShop Shop{ShopCalls};
    // Declared before Auth and WebView, which hold references to it: members are built in this
    // order and destroyed in reverse.
    SettingsJournal Calls;
    RecordingAuth Auth{Calls};
    RecordingWebView WebView{Calls};
    RecordingDisplayCards Painter;
    ScriptedLoadingCards LoadingCards;
    Core::Services::Duel::DuelParameters DuelParams;
    Core::Services::Resolution::ResolutionScriptable Resolutions;
    Core::Scenes::Main::Play::Root::Parameters::PlayGlowParameters Glow;
    Core::Services::Addressables::MaterialsExtrasLibrary Materials;
    Core::Scenes::Transition::Settings::SettingsLanguageFlagsScriptable Flags;
    std::map<std::string, int> DeviceWrites;
    std::map<std::string, int> AccountWrites;
    // Popup requests in the order they were raised since StartWorld().
    std::vector<Core::Scenes::Context::Popup::PopupService::Request> Shown;

private:
    // Holds the subscriptions whose callbacks capture this fixture; the destructor ends them
    // before anything else.
    Platform::CompositeDisposable _watch;
};

}  // namespace VMR::Tests::Overlays

/*
 * Builds the test world for the overlay tests: a dependency container, registered scenes, English
 * texts and a frame loop that moves only when it is stepped. The constructor registers scenes and
 * bindings, Start loads the chosen overlay scenes and waits for navigation, and the tap and key
 * helpers then feed input and step the loop so that the result can be read at once. The main
 * scene's button adds to BelowClicks, which is how a test learns whether an overlay held a tap.
 * Screen, input and pending events are static state that outlives one fixture, so they are reset
 * around each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "net/NetworkSystem.h"
#include "overlays/OverlayScenes.h"
#include "overlays/popup/PopupService.h"
#include "overlays/toast/ToastService.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/loop/TestLoop.h"
#include "platform/secrets/SecretBackends.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/NavigationWorld.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/localization/LocalizationUtils.h"
#include "shell/localization/ParseCustomTagService.h"
#include "support/CanvasQuery.h"
#include "support/TempDirectory.h"
#include "support/WrittenTexts.h"
#include "systems/device/PlatformSystem.h"
#include "systems/env/NetworkConfig.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"

namespace VMR::Tests::Overlays {

// A client with the real navigation, the overlay scene builders and a main scene holding the event
// system and one full-screen button, so a test sees whether a tap got through the overlays.
class OverlayWorld : public ::testing::Test {
protected:
    static constexpr const char* MAIN = "Main";
    static constexpr const char* INPUT_PATH = "Scenes/Input.scene";

    // A main scene that is one full-screen button.
    void RegisterMainScene(const std::string& path) {
        // The builder runs when the scene is loaded, not here, and it captures this, so the
        // fixture must outlive the loaded scenes. Both registered main scenes add to the same
        // BelowClicks, so a count goes on across a change of scene.
        World.World.Scenes().Register(path, [this](Platform::SceneBuildContext& context) {
            Platform::GameObject& root = context.CreateRoot("MainCanvas");
            auto& rect = Platform::RectTransform::Ensure(root);
            root.AddComponent<Platform::Canvas>();
            root.AddComponent<Platform::GraphicRaycaster>();
            auto& below = Platform::RectTransform::Create("Below", rect);
            below.SetAnchorMin({0, 0});
            below.SetAnchorMax({1, 1});
            below.GetGameObject().AddComponent<Platform::Image>();
            below.GetGameObject().AddComponent<Platform::Button>().OnClick().AddListener([this] { ++BelowClicks; });
        });
    }

    OverlayWorld() {
        // Static state left by an earlier test in the same process would otherwise leak in, for
        // instance a key still held or a tap not yet handled.
        Platform::Screen::Reset();
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        World.World.Scenes().Register(INPUT_PATH, [](Platform::SceneBuildContext& context) {
            context.CreateRoot("EventSystem").AddComponent<Platform::EventSystem>();
        });
        RegisterMainScene("Scenes/Main.scene");
        RegisterMainScene("Scenes/Second.scene");
        Core::Scenes::OverlayScenes::Register(World.World.Scenes());
        auto& container = World.Container;
        // These bindings refer to members declared after World, which are therefore destroyed
        // before it. That is why the destructor disposes the container itself while they still
        // exist.
        container.Bind<Core::Systems::Persistance::CredentialStore>().FromInstance(Credentials);
        container.Bind<Core::Systems::Persistance::PersistanceSystem>().FromInstance(Persistance);
        container.Bind<Core::Services::Localization::LocalizationTextSource>().FromInstance(Texts);
        container.BindInterfacesAndSelfTo<Core::Services::Localization::ParseCustomTagService>();
        container.BindInterfacesAndSelfTo<Core::Services::Localization::LocalizationService>();
        container.BindInterfacesAndSelfTo<Core::Systems::Device::PlatformSystem>();
        container.BindInterfacesAndSelfTo<Core::Services::Navigation::Back::BackService>();
        container.BindInterfacesAndSelfTo<Core::Scenes::Context::Popup::PopupService>().AlsoAs<VMR::Core::Services::Prompt::IPopupPresenter>();
        container.BindInterfacesAndSelfTo<Core::Scenes::Context::Toast::ToastService>();
    }
    ~OverlayWorld() override {
        // A test that failed before its container started has nothing to dispose, hence the check.
        if (World.Container.IsStarted()) World.Container.Dispose();
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
    }

    // Starts on the main scene with these context scenes and waits until navigation is ready.
    void Start(const std::vector<std::string>& contextScenes) {
        // A derived fixture or test may bind its own NetworkSystem before calling Start; this
        // default is added only when none is there.
        if (!World.Container.HasBinding<Core::Systems::Network::NetworkSystem>()) {
            // Read only for its request counters.
            World.Container.Bind<Core::Systems::Network::NetworkConfig>().FromInstance(NetConfig);
            World.Container.Bind<Core::Systems::Network::NetworkSystem>().AsSingle();
        }
        // The scene with the event system goes into the list ahead of the overlay scenes. Without
        // an event system the taps below would have nothing to handle them.
        World.Setup.SetupScenes.push_back({INPUT_PATH});
        for (const auto& path : contextScenes) World.Setup.SetupScenes.push_back({path});
        World.Start(MAIN);
        auto& localization = World.Container.Resolve<Core::Services::Localization::LocalizationService>();
        auto language = localization.ChangeLanguageAsync(DTO::TcgCommon::LanguageCode::EN_EN);
        // The language change and the navigation start run side by side, and one wait covers both.
        // A failed assertion leaves only Start, but as the fixtures call it from SetUp, GoogleTest
        // then skips the test body.
        ASSERT_TRUE(Loop.RunUntil([&] { return language.IsCompleted() && World.Nav().IsReady(); }, 600));
        Loop.Step();
    }

    template <class T>
    T& Resolve() {
        return World.Container.Resolve<T>();
    }
    Core::Scenes::Context::Popup::PopupService& Popups() { return Resolve<Core::Scenes::Context::Popup::PopupService>(); }

    // An object of a loaded scene by its path from one of the scene's roots ("Root/Child").
    Platform::GameObject* Find(const std::string& scene, const std::string& path) {
        return CanvasQuery::FindInScene(World.World.Scenes().GetSceneByName(scene), path);
    }
    Platform::GameObject& Get(const std::string& scene, const std::string& path) {
        // An assertion that returns cannot be used in a function that gives back a reference, so a
        // missing object is recorded as a failure with its scene and path, and the exception then
        // ends the test instead of a null pointer being followed.
        Platform::GameObject* found = Find(scene, path);
        EXPECT_NE(found, nullptr) << scene << ": " << path;
        if (!found) throw std::runtime_error("missing " + path);
        return *found;
    }
    static Platform::Vector2 Centre(const Platform::GameObject& object) { return CanvasQuery::Centre(object); }
    // Only the centre point is passed on, not the object, so whatever lies on top at that point
    // gets the tap.
    void Tap(const Platform::GameObject& object) { TapAt(Centre(object)); }
    void TapAt(Platform::Vector2 point) {
        Platform::TestInput::Tap(point);
        // The tap is only queued until a frame runs; after this step its effects can be checked.
        Loop.Step();
    }
    void PressEscape() {
        Platform::Input::PressKey(Platform::KeyCode::Escape);
        // Press and release each get a frame of their own, so the key is seen going down and is up
        // again before the next press.
        Loop.Step();
        Platform::Input::ReleaseKey(Platform::KeyCode::Escape);
        Loop.Step();
    }

    // The order of these members matters, as they are built from top to bottom: World takes Loop,
    // Credentials and Texts take the path of Data, and Persistance takes both Credentials and
    // Data.
    Platform::TestLoop Loop;
    NavigationWorld World{Loop, {}};
    TempDirectory Data;
    Core::Systems::Persistance::CredentialStore Credentials{
        "dev1", [data = Data.Path()] {
            return Platform::SecretBackends::OpenAsync(data, Platform::SecretBackends::Probe::FileOnly);
        }};
    Core::Systems::Persistance::PersistanceSystem Persistance{Credentials, (Data.Path() / "data").string(), "dev1"};
    // The English texts the overlay layer reads; a test may add files of other languages.
    WrittenTexts Texts{Data.Path(),
                       {{"common", R"({"common/popup-generic-title": "Notice", "common/loading": "Loading", "common/ok": "OK",
                                       "common/error": "Error", "common/numbers/thousand": "K",
                                       "common/numbers/million": "M", "common/numbers/billion": "B"})"},
                        {"error", R"({"error/user-verified-required": "Verify your identity on the portal."})"}}};
    Core::Systems::Network::NetworkConfig NetConfig;
    // Starts at zero for each test, as GoogleTest makes a new fixture each time, but is not reset
    // within one; tests with several rounds compare it with a value saved earlier.
    int BelowClicks = 0;
};

}  // namespace VMR::Tests::Overlays

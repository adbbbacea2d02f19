/*
 * Builds a desktop client around the bug-report service and gives tests the helpers to drive it as
 * a player would. The constructor prepares the persistent folder and the texts; Boot then starts
 * the loopback server, points the network config at it, binds the services and loads the popup
 * scene. After that, helpers find scene objects by path, tap or type on them and step Loop, which
 * is what moves popup, form and upload on. Results come back through the server's reports, the
 * captured log and the two paths in the persistent folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../OverlayWorld.h"
#include "contracts/LogCapture.h"
#include "duel/client/DuelParameters.h"
#include "duel/client/DuelStatusService.h"
#include "net/NetworkSystem.h"
#include "overlays/bugreport/BugReportController.h"
#include "overlays/bugreport/BugReportService.h"
#include "overlays/bugreport/ShakeService.h"
#include "platform/app/Application.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/zip/ZipArchive.h"
#include "shell/persistance/PersistanceService.h"
#include "standin/Standin.h"
#include "support/FakeUserService.h"
#include "systems/device/QualitySystem.h"
#include "systems/env/NetworkConfig.h"
#include "ui/widgets/CustomCheckbox.h"
#include "ui/widgets/CustomDropdown.h"
#include "ui/widgets/CustomDropdownEntry.h"

namespace VMR::Tests::Overlays {

// A desktop client with the popup layer, the bug-report service and form, the account and duel state it
// reads, and the stand-in's bug-report receiver on loopback.
class BugReportWorld : public OverlayWorld {
protected:
    // Scene names used for every lookup below, so they must match the names of the loaded scenes.
    static constexpr const char* POPUP = "PopupScene";
    static constexpr const char* FORM = "BugReportScene";
    using BugReportService = Core::Scenes::Transition::BugReport::BugReportService;
    using ShakeService = Core::Scenes::Transition::BugReport::ShakeService;

    // All of this has to be in place before Boot starts the services, which is why it happens at
    // construction.
    BugReportWorld() {
        Persistent = Data.Path() / "persistent";
        std::filesystem::create_directories(Persistent);
        Platform::Application::SetPersistentDataPath(Persistent.string());
        // Tests compare popups with these words, so a change here needs the same change there. The
        // F1 prompt's second button also reads "Report", whose only entry is the confirm text
        // under vibration-detected.
        Texts.Write("dashboard", R"({
            "bug-report/key-press-detected": "Report a bug?", "bug-report/key-press-detected/title": "Key pressed",
            "bug-report/vibration-detected": "Shaken: report a bug?", "bug-report/vibration-detected/title": "Shake",
            "bug-report/vibration-detected/confirm": "Report",
            "bug-report/issue-reported/describe": "Thank you", "bug-report/issue-reported/title": "Reported",
            "bug-report/issue-reported/failure": "Not sent",
            "bug-report/main/authentication": "Sign-in", "bug-report/main/mission": "Missions",
            "bug-report/main/duel": "Duels", "bug-report/main/eternal": "Eternal", "bug-report/main/visual": "Look",
            "bug-report/main/inventory": "Inventory", "bug-report/main/currency": "Currency",
            "bug-report/secondary/mission/reward": "Mission reward", "bug-report/secondary/mission/bug": "Mission bug",
            "bug-report/secondary/authentication/password": "Password",
            "bug-report/secondary/others": "Something else",
            "bug-report/reproduction/always": "Always", "bug-report/reproduction/sometimes": "Sometimes",
            "bug-report/reproduction/rarely": "Rarely"})");
        Texts.Write("common", R"({"common/popup-generic-title": "Notice", "common/ok": "OK", "common/error": "Error",
                                  "common/cancel": "Cancel", "common/loading": "Loading"})");
    }
    // The container is disposed only if Boot got as far as starting it. The services go first,
    // while the server and the members they were bound to still exist. Reset comes last because
    // the persistent path is static state that would carry over into the next test.
    ~BugReportWorld() override {
        if (World.Container.IsStarted()) World.Container.Dispose();
        Server.Stop();
        Platform::Application::Reset();
    }

    // Starts the client; the upload goes to `uploadUrl`, or the stand-in's receiver by default.
    void Boot(std::optional<std::string> uploadUrl = std::nullopt) {
        std::string problem;
        // Comes first because the URLs below are asked of the running server. It starts even when
        // the test passes its own upload URL, as the other endpoints still point to it.
        ASSERT_TRUE(Server.Start(problem)) << problem;
        Config.BugReportUploadFormat = uploadUrl.value_or(Server.BugReportUrl());
        Config.ApiGraphQLFormat = Server.ApiGraphQLUrl();
        Config.GameGraphQLFormat = Server.GameGraphQLUrl();
        Config.ApiWSFormat = Server.ApiSocketUrl();
        Config.GameWSFormat = Server.GameSocketUrl();
        Config.ReachablesFormat = Server.ReachablesUrl();
        auto& container = World.Container;
        // Bound after its fields are filled in, so the services see the finished URLs.
        container.Bind<Core::Systems::Network::NetworkConfig>().FromInstance(Config);
        container.BindInterfacesAndSelfTo<Core::Systems::Network::NetworkSystem>();
        container.Bind<Core::Services::Duel::DuelParameters>().FromInstance(DuelParams);
        container.BindInterfacesAndSelfTo<Core::Services::Duel::DuelStatusService>().AlsoAs<Core::Services::Duel::IDuelStatus>();
        // One fake answers for the user service and both account interfaces, so a user set on
        // Users reaches each of these readers.
        container.Bind<Core::Services::User::UserService>().FromInstance(Users).AlsoAs<VMR::Core::Services::User::ISignedInAccount>().AlsoAs<Core::Services::User::ICurrentUser>();
        container.BindInterfacesAndSelfTo<Core::Systems::Device::QualitySystem>();
        container.BindInterfacesAndSelfTo<Core::Services::Persistance::PersistanceService>();
        container.BindInterfacesAndSelfTo<ShakeService>();
        container.BindInterfacesAndSelfTo<BugReportService>();
        // Only the popup scene is loaded at the start; the form's scene comes when the prompt is
        // confirmed.
        Start({"Scenes/Context/PopupScene.scene"});
    }

    BugReportService& Service() { return Resolve<BugReportService>(); }

    // Press and release need a frame each, since the release is what counts and it can be seen for
    // a single frame only. The third step gives the prompt a frame to show, as tests ask
    // PopupShown right after. A second release within a second of the first is dropped by the
    // cooldown.
    void ReleaseF1() {
        Platform::Input::PressKey(Platform::KeyCode::F1);
        Loop.Step();
        Platform::Input::ReleaseKey(Platform::KeyCode::F1);
        Loop.Step();
        Loop.Step();
    }

    // The popup.
    Platform::GameObject& PopupPart(const std::string& path) { return Get(POPUP, "PopupCanvas/Popup/" + path); }
    bool PopupShown() { return Platform::UiTreeQuery::IsVisible(PopupPart("Panel")); }
    std::string PopupText(const std::string& name) {
        return PopupPart("Panel/Container/" + name).GetComponent<Platform::Text>()->GetText();
    }
    // Skips inactive children, so an index counts the buttons in use: with child 0 inactive and
    // children 1 and 2 active, index 0 is child 1.
    std::vector<Platform::GameObject*> PopupButtons() {
        std::vector<Platform::GameObject*> active;
        const Platform::Transform& row = PopupPart("Panel/Container/Buttons").GetTransform();
        for (int i = 0; i < row.ChildCount(); ++i) {
            if (row.GetChild(i).GetGameObject().ActiveSelf()) active.push_back(&row.GetChild(i).GetGameObject());
        }
        return active;
    }
    // An index past the active buttons throws from at(), which fails the test instead of reading
    // past the end.
    std::string PopupButtonLabel(size_t index) {
        return PopupButtons().at(index)->GetComponentInChildren<Platform::Text>()->GetText();
    }
    // Steps 0.4 seconds on so that the popup has acted on the tap before the caller goes on.
    // AwaitOutcome relies on this: it asks only whether a popup is visible, and a prompt still
    // showing would pass for the outcome.
    void TapPopupButton(size_t index) {
        Tap(*PopupButtons().at(index));
        Loop.StepSeconds(0.4);
    }

    // The form.
    bool FormLoaded() { return World.World.Scenes().GetSceneByName(FORM) != nullptr; }
    // Works only while the form's scene is loaded.
    Platform::GameObject& FormPart(const std::string& path) { return Get(FORM, "BugReportCanvas/Form/" + path); }
    float FormAlpha() { return Get(FORM, "BugReportCanvas/Form").GetComponent<Platform::CanvasGroup>()->Alpha(); }
    Core::UI::CustomDropdown& Dropdown(const std::string& name) {
        return *FormPart("Panel/" + name).GetComponent<Core::UI::CustomDropdown>();
    }
    Platform::InputField& Field(const std::string& name) {
        return *FormPart("Panel/Details/" + name).GetComponent<Platform::InputField>();
    }

    // F1, then the prompt's confirmation; waits until the form has shown itself.
    void OpenForm() {
        ReleaseF1();
        ASSERT_TRUE(PopupShown());
        TapPopupButton(1);
        // The scene is checked first, so the alpha is read only once there is a form to read it
        // from.
        ASSERT_TRUE(Loop.RunUntil([&] { return FormLoaded() && FormAlpha() >= 1.0f; }, 600));
        Loop.Step();
    }
    // The tap gives the field the focus, which decides where the typed text goes.
    void Type(Platform::InputField& field, const std::string& text) {
        Tap(field.GetGameObject());
        Platform::TestInput::TypeText(text);
        Loop.Step();
    }
    // Continue, then the two texts by taps and typing, the screenshot box as asked, and send.
    void FillAndSend(const std::string& title, const std::string& description, bool screenshot = true) {
        Tap(FormPart("Panel/ContinueButton"));
        Loop.Step();
        Type(Field("TitleField"), title);
        Type(Field("DescriptionField"), description);
        auto& box = *FormPart("Panel/Details/ScreenshotToggle").GetComponent<Core::UI::CustomCheckbox>();
        // A tap flips the box, so it is tapped only when its state differs from the one asked for:
        // already ticked and true means no tap, ticked and false means one.
        if (box.IsChecked().Value() != screenshot) Tap(box.GetGameObject());
        Loop.StepSeconds(0.2);
        // Returns without waiting for the send; AwaitOutcome or a wait of the test's own has to
        // follow.
        Tap(FormPart("Panel/SendButton"));
    }
    // Until the outcome popup shows.
    bool AwaitOutcome() { return Loop.RunUntil([&] { return PopupShown(); }, 20000); }

    // Returns an empty map when the report has no part named "file". Reading is capped at 64u <<
    // 20, which is 67,108,864 bytes. A failed read is recorded with EXPECT_TRUE, because
    // ASSERT_TRUE cannot be used in a function that returns a value.
    std::map<std::string, std::string> ArchiveOf(const Standin::BugReport& report) {
        const auto* part = report.Find("file");
        if (!part) return {};
        auto entries = Platform::ZipArchive::ReadEntries(part->Bytes, 64u << 20);
        EXPECT_TRUE(entries) << entries.Error;
        return entries.Files;
    }
    std::filesystem::path WorkingFolder() const { return Persistent / "bug-report"; }
    // Lies beside the working folder and not in it, so deleting the folder does not remove the
    // archive and tests have to check both.
    std::filesystem::path Archive() const { return Persistent / "bug-report.zip"; }
    // Binary mode keeps "\n" as one byte on each platform, which the byte-for-byte comparison of
    // Player.log needs. The parent folder must exist already, since ofstream creates none. The
    // stream closes on return, so the file is complete for the next statement.
    void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }

    LogCapture Logs;
    std::filesystem::path Persistent;
    // Runs on the test loop's io context, so it answers only while the loop is stepped.
    Standin::Standin Server{Loop.Io(), Standin::Standin::Options{}};
    Core::Systems::Network::NetworkConfig Config;
    Core::Services::Duel::DuelParameters DuelParams;
    // Has no user until a test sets one, which is the signed-out case.
    FakeUserService Users;
};

}  // namespace VMR::Tests::Overlays

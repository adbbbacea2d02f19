#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "assets/libraries/EditorAssets.h"
#include "cards/chests/OpeningResultBundle.h"
#include "cards/rewards/AcknowledgeNetService.h"
#include "missions/inbox/NewInboxMailPreviewPoolEntry.h"
#include "missions/inbox/NewInboxScene.h"
#include "missions/inbox/NewInboxService.h"
#include "missions/rewards/NewRewardSceneWorld.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "platform/loop/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/navigation/NavigationService.h"
#include "support/CanvasQuery.h"
#include "support/SceneSteps.h"

namespace VMR::Tests::InboxTesting {

using Core::Scenes::Transition::NewInbox::Scene::NewInboxMailPreviewPoolEntry;
using Core::Scenes::Transition::NewInbox::Scene::NewInboxScene;
using Core::Scenes::Transition::NewInbox::Service::NewInboxService;
using PopupRequest = std::shared_ptr<Core::Scenes::Context::Popup::Logic::PopupRequest>;
using RecapBundle = std::shared_ptr<Core::Scenes::Main::Loot::Models::OpeningResultBundle>;

// The instant the stand-in's mails are dated against.
inline std::chrono::system_clock::time_point FixedNow() {
    using namespace std::chrono;
    // Noon UTC on 1 May 2026. sys_days counts in UTC, so the instant is the same whatever time
    // zone the machine is set to.
    return sys_days{year{2026} / 5 / 1} + hours{12};
}

// The inbox pushed over the placeholder dashboard by the real navigation, with the real reward overlay
// above it, against the stand-in's mail box on loopback. The wall clock is fixed at FixedNow; popups are
// caught as the popup layer would take them; the card recap overlay is a placeholder whose bundle the
// test reads as the overlay would.
class InboxWorld : public NewRewardSceneTesting::NewRewardSceneWorld {
protected:
    static constexpr const char* DASHBOARD = "DashboardV2Scene";
    static constexpr const char* RECAP = "OpeningResultScene";

    // The binding lambda goes to the base constructor and captures nothing, because Clock, Popups
    // and _popups do not exist until that constructor has returned. Whatever needs them belongs in
    // the body below.
    InboxWorld()
        : NewRewardSceneWorld(WIDTH, HEIGHT, [](Platform::DiContainer& services, RewardsWorld& rewards) {
              services.Bind<Core::Scenes::Transition::Inbox::Services::AcknowledgeNetService>().FromInstance(*rewards.Ack);
              services.Bind<Core::Scenes::Context::Popup::PopupService>().AsSingle();
              services.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>().AsSingle();
              // Without loaded assets the service is simply left unbound and construction goes on.
              if (auto assets = Core::Services::Addressables::EditorAssets::Load(RewardsWorld::DATA))
                  services.Bind<Core::Services::Addressables::EditorAssets>().FromInstance(
                      std::make_unique<Core::Services::Addressables::EditorAssets>(std::move(*assets)));
          }) {
        // SystemClock is global to the process, so it is set before any inbox scene is built, and
        // the destructor has to take it back.
        Platform::SystemClock::Set(Clock);
        NewInboxScene::Register(Shell().World.Scenes());
        // An empty root is enough for navigation to load this scene by name.
        Shell().World.Scenes().Register(std::string("Scenes/") + RECAP + ".scene",
                                        [](Platform::SceneBuildContext& context) { context.CreateRoot("RecapPlaceholder"); });
        // The handler captures this, so the subscription may not outlive the fixture. Storing the
        // shared request keeps its buttons callable until Press wants them.
        _popups = Resolve<Core::Scenes::Context::Popup::PopupService>().ShowEvent().Subscribe([this](const PopupRequest& request) {
            request->IsShown = true;
            Popups.push_back(request);
        });
    }
    // The order matters: first the subscription ends, so that unloading can't add to Popups, then
    // the scene goes while the fixed clock is still in place, and the clock is cleared last. The
    // base's loop and shell are still alive here, since base destructors run afterwards.
    ~InboxWorld() override {
        _popups.Dispose();
        UnloadScene(Shell().World.Scenes(), Loop, std::string(NewInboxScene::NAME));
        Platform::SystemClock::Set(nullptr);
    }

    // Texts ready, the dashboard shown, then the inbox pushed and its first list shown.
    bool OpenInbox() {
        // Each step gives up with false, so a test should assert the result. The scene name is
        // checked as well as the finished push, so a push that ends without changing the scene
        // also counts as a failure.
        if (!MediaReady()) return false;
        auto& nav = Shell().Nav();
        auto dashboard = nav.PushAsync(DASHBOARD);
        if (!Finish(dashboard) || nav.CurrentSceneName() != DASHBOARD) return false;
        auto inbox = nav.PushAsync(std::string(NewInboxScene::NAME));
        if (!Finish(inbox) || nav.CurrentSceneName() != NewInboxScene::NAME) return false;
        return Settle();
    }
    // Until no API request has been in flight for ten frames and the spinner is down.
    bool Settle(int frames = 1200) { return SettleRequests(Loop, *Rewards.Net, frames, [&] { return Shown("LoadingSpinner"); }); }

    // Looked up by name on each call rather than kept, so no pointer to an unloaded scene is held.
    Platform::Scene* Inbox() { return Shell().World.Scenes().GetSceneByName(std::string(NewInboxScene::NAME)); }
    template <class T>
    T& InboxResolve() {
        return Inbox()->Container()->Resolve<T>();
    }
    NewInboxService& Mails() { return InboxResolve<NewInboxService>(); }

    // The query gets a function instead of a scene pointer, so it can ask for the current scene
    // when it needs it.
    CanvasQuery Canvas() { return CanvasQuery([this] { return Inbox(); }, std::string(NewInboxScene::CANVAS)); }
    Platform::GameObject* Get(const std::string& path) { return Canvas().Find(path); }
    Platform::GameObject& At(const std::string& path) { return Canvas().Get(path); }
    bool Shown(const std::string& path) { return Canvas().Shown(path); }
    std::string Label(const std::string& path) { return At(path).GetComponent<Platform::Text>()->GetText(); }
    bool Interactable(const std::string& path) { return At(path).GetComponent<Platform::Button>()->Interactable(); }
    void TapAt(const std::string& path) { TapCentre(Loop, At(path)); }

    // The pooled lines bound to a mail, top to bottom.
    std::vector<NewInboxMailPreviewPoolEntry*> Lines() {
        std::vector<NewInboxMailPreviewPoolEntry*> lines;
        auto& content = At("Previews/MailList/Content").GetTransform();
        for (int i = 0; i < content.ChildCount(); ++i) {
            auto* entry = content.GetChild(i).GetGameObject().GetComponent<NewInboxMailPreviewPoolEntry>();
            // Spare pool entries can sit under the same content, so a line counts only when it is
            // active and has a model.
            if (entry && entry->GetGameObject().ActiveSelf() && entry->Model) lines.push_back(entry);
        }
        return lines;
    }
    // Throws instead of returning null, which lets callers use the reference directly; gtest
    // reports the exception as a failure. If two lines showed the same mail, the upper one would
    // be returned.
    NewInboxMailPreviewPoolEntry& Line(const std::string& uuid) {
        for (auto* line : Lines())
            if (line->Model->Uuid == uuid) return *line;
        throw std::runtime_error("no line shows " + uuid);
    }
    static std::string TextIn(NewInboxMailPreviewPoolEntry& line, const std::string& part) {
        return Platform::UiTreeQuery::FindByPath(line.GetGameObject(), part)->GetComponent<Platform::Text>()->GetText();
    }
    // A line without a sprite gives "(none)", so a comparison with a real sprite name fails
    // cleanly instead of crashing.
    static std::string EnvelopeOf(NewInboxMailPreviewPoolEntry& line) {
        const auto& sprite = Platform::UiTreeQuery::FindByPath(line.GetGameObject(), "MessageIcon")->GetComponent<Platform::Image>()->GetSprite();
        return sprite ? sprite->Name : "(none)";
    }
    // Reads the part's own flag only; a hidden parent does not make this false.
    static bool PartShown(NewInboxMailPreviewPoolEntry& line, const std::string& part) {
        return Platform::UiTreeQuery::FindByPath(line.GetGameObject(), part)->ActiveSelf();
    }
    // Read look: the overlay shown and every faded graphic at the read alpha.
    static bool ReadLook(NewInboxMailPreviewPoolEntry& line) {
        if (!PartShown(line, "ReadOverlay")) return false;
        for (const auto& graphic : line.GetParts().ElementsToFadeOnRead)
            if (!graphic || graphic->GetColor().a != NewInboxMailPreviewPoolEntry::READ_ALPHA) return false;
        return true;
    }
    // Not the opposite of ReadLook: a line with its overlay hidden but one graphic still below
    // full alpha has neither look. Assert the look that is expected rather than the absence of the
    // other.
    static bool NormalLook(NewInboxMailPreviewPoolEntry& line) {
        if (PartShown(line, "ReadOverlay")) return false;
        for (const auto& graphic : line.GetParts().ElementsToFadeOnRead)
            if (!graphic || graphic->GetColor().a != 1.0f) return false;
        return true;
    }
    void TapLine(const std::string& uuid) { TapCentre(Loop, Line(uuid).GetGameObject()); }

    // The requests the stand-in received for one operation, with their variables.
    std::vector<boost::json::value> Sent(const std::string& operation) {
        std::vector<boost::json::value> variables;
        for (const auto& request : Rewards.Cards.Standin.Api().Requests())
            if (request.OperationName == operation) variables.push_back(request.Variables);
        return variables;
    }
    size_t Count(const std::string& operation) { return Sent(operation).size(); }
    std::string MailUuidOf(const boost::json::value& variables) {
        // "(none)" stands for variables without an input object; an input that lacks the uuid
        // makes at() throw.
        const auto* input = variables.as_object().if_contains("input");
        return input ? std::string(input->as_object().at("inAppMailUuid").as_string()) : "(none)";
    }
    // Presses the popup's button of that text.
    bool Press(const std::string& button) {
        // Only the latest popup is looked at, and pressing does not remove it from Popups. False
        // means there was no popup, no buttons, or none with that text.
        if (Popups.empty() || !Popups.back()->Buttons) return false;
        for (const auto& entry : *Popups.back()->Buttons)
            if (entry.Name == button) {
                entry.ClickCallback();
                // One frame lets work the callback left for the loop begin; follow with Settle if
                // it sends a request.
                Loop.Step();
                return true;
            }
        return false;
    }
    // Gives the overlay up to 120 frames to open, so a false result takes that long.
    bool RewardOverlayShown() { return Loop.RunUntil([&] { return Open(); }, 120); }
    std::vector<std::string> ErrorLines() { return Rewards.Errors(); }

    // Initialised before the constructor body hands it to SystemClock. The fixture keeps its own
    // pointer so a test can reach the clock while the scene runs.
    std::shared_ptr<Platform::ManualSystemClock> Clock = std::make_shared<Platform::ManualSystemClock>(FixedNow());
    std::vector<PopupRequest> Popups;

private:
    Platform::Disposable _popups;
};

}  // namespace VMR::Tests::InboxTesting

/*
 * Test fixture that builds a running client around the reward detail overlay and offers helpers to
 * open, tap and read it. SetUp() loads the English texts, registers two main scenes and the
 * overlay, binds the services the overlay needs, and ends with the main scene pushed. Show() then
 * hands a reward to InfoRewardService and steps the loop until the overlay's container is active.
 * After that, CanvasQuery finds objects by path, while OverlayPainter and BelowClicks record what
 * the overlay asked to paint and which taps went through to the scene below. TearDown() unloads
 * the overlay before the service behind it is disposed.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/libraries/SeasonExtrasLibrary.h"
#include "assets/libraries/SeasonExtrasService.h"
#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "cards/rewards/NewRewardWidget.h"
#include "cards/rewards/RewardsWorld.h"
#include "missions/inforeward/InfoRewardScene.h"
#include "missions/inforeward/InfoRewardService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/loop/TestLoop.h"
#include "platform/loop/Time.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "support/CanvasQuery.h"
#include "support/SceneSteps.h"
#include "support/TempDirectory.h"
#include "systems/reachables/logic/ReachablesSystem.h"
#include "systems/reachables/utils/MediaType.h"

namespace VMR::Tests::InfoReward {

// Records the card paints the overlay asks for itself; the tile's own cycle paints through the rewards
// world's painter.
class OverlayPainter final : public Core::Services::Cards::DisplayCardsService {
public:
    // The base class gets no collaborators, which is enough because the override below only
    // records its arguments.
    OverlayPainter() : DisplayCardsService(NoCollaborators{}) {}
    struct Paint {
        std::string Ian;
        double At = 0.0;
        // Kept to compare identities; the displayer belongs to the overlay and may be gone once
        // the scene is unloaded.
        const Core::Services::Cards::ICardDisplayer* Displayer = nullptr;
        bool IsFull = false;
        std::optional<bool> Foil;
        std::optional<bool> Greyscale;
        std::optional<Skin> SkinOverride;
        bool SkeletonFirst = false;
        bool AwaitArt = true;
        bool HasProgress = true;
    };
    // Finishes without painting anything, so a test sees the request and not a painted card. The
    // cancellation token and the last two flags are not recorded.
    Platform::Task<> DisplayCardAsync(CardModelPtr model, Core::Services::Cards::ICardDisplayer* displayer, bool isFull,
                                      Platform::CancellationToken, std::optional<bool> foil, std::optional<bool> greyscale,
                                      std::optional<Skin> skin, bool skeletonFirst, bool awaitArt, Progress progress, bool,
                                      bool) override {
        // The values fill Paint in the order its fields are declared, so a new field must go into
        // the same place in both. A null model is recorded as "(none)", a model without an IAN as
        // an empty string.
        Paints.push_back({model ? model->IAN.value_or("") : "(none)", Platform::Time::TimeSinceStart(), displayer, isFull, foil,
                          greyscale, skin, skeletonFirst, awaitArt, static_cast<bool>(progress)});
        co_return;
    }
    std::vector<Paint> Paints;
};

// The reward detail overlay as the client opens it: the real navigation over a main scene that is one
// full-screen button (it counts the taps that reach it), the shipped libraries, the stand-in's content
// and the stand-in's English texts, read through the media cache as a signed-in client reads them.
class InfoRewardWorld : public ::testing::Test, public CanvasQuery {
protected:
    static constexpr const char* OVERLAY = "InfoRewardScene";
    // Both main scenes are registered with the same content, so a test can move from one to the
    // other while the overlay is open.
    static constexpr const char* MAIN = "InfoMain";
    static constexpr const char* SECOND = "InfoSecond";
    static constexpr const char* CANVAS = "InfoRewardCanvas";

    // The scene is passed as a lookup and not as a pointer: at this point neither the engine nor
    // the overlay exists. Engine() goes through Rewards, which SetUp() creates, so no query may
    // run before that.
    InfoRewardWorld() : CanvasQuery([this] { return Engine().Scenes().GetSceneByName(OVERLAY); }, CANVAS) {
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
    }

    void SetUp() override {
        Rewards = std::make_unique<RewardsWorld>(Loop);
        ASSERT_TRUE(Rewards->Ready());
        // The media cache of this test alone.
        Platform::Application::SetPersistentDataPath(MediaCache.Path().string());
        // The steps build on each other: the data path is already set, PrepareAsync() comes before
        // the download, and the texts must be there before the language changes. Each wait has a
        // limit, so a task that never completes fails the test instead of hanging it.
        auto& reachables = Rewards->Cards.Extras->Reachables();
        auto prepare = reachables.PrepareAsync({}, {});
        ASSERT_TRUE(Loop.RunUntil([&] { return prepare.IsCompleted(); }, 3000));
        auto texts = reachables.DownloadMediaTypeAsync(Core::Systems::Reachables::Utils::MediaType::Text);
        ASSERT_TRUE(Loop.RunUntil([&] { return texts.IsCompleted(); }, 3000));
        ASSERT_TRUE(texts.IsSucceeded() && texts.Result());
        auto language = Localization().ChangeLanguageAsync(DTO::TcgCommon::LanguageCode::EN_EN);
        ASSERT_TRUE(Loop.RunUntil([&] { return language.IsCompleted(); }, 600));
        // Shows that the texts have really been loaded; otherwise a later comparison of texts
        // would fail for a reason far from its cause.
        ASSERT_EQ(Localization().Get("reward/chest/name"), "Chest");

        Platform::SceneManager& scenes = Engine().Scenes();
        RegisterMainScene(scenes, MAIN);
        RegisterMainScene(scenes, SECOND);
        Core::Scenes::Transition::InfoReward::InfoRewardScene::Register(scenes);

        // The shell's container has started already: what the overlay needs besides it is bound here,
        // and the service is initialised as the composition root would.
        auto seasons = Core::Services::Addressables::SeasonExtrasLibrary::Load(RewardsWorld::DATA + "/SeasonExtrasLibrary.json",
                                                                               Rewards->Assets);
        ASSERT_TRUE(seasons.has_value());
        // Moved into the member before the service is built on it, so that the service works on
        // the object that lives as long as the fixture.
        SeasonLibrary = std::move(*seasons);
        Seasons = std::make_unique<Core::Services::Addressables::SeasonExtrasService>(SeasonLibrary);
        Seasons->Initialize();
        auto& container = Container();
        container.Bind<Core::Services::Cards::RewardDisplayService>().FromInstance(*Rewards->Service);
        // Whatever resolves DisplayCardsService from this container gets the recording painter, so
        // the overlay's requests end up in Painter.Paints.
        container.Bind<Core::Services::Cards::DisplayCardsService>().FromInstance(Painter);
        container.Bind<Core::Services::Addressables::SeasonExtrasService>().FromInstance(*Seasons);
        Info = std::make_unique<Core::Scenes::Transition::InfoReward::UI::InfoRewardService>(Nav());
        container.Bind<Core::Scenes::Transition::InfoReward::UI::InfoRewardService>().FromInstance(*Info);
        Info->Initialize();

        // The navigation has to be ready before the first push. ChangeMainScene() then leaves the
        // test with MAIN as the current scene.
        ASSERT_TRUE(Loop.RunUntil([&] { return Nav().IsReady(); }, 100));
        ChangeMainScene(MAIN);
    }

    void TearDown() override {
        // The overlay goes while everything it uses still stands.
        UnloadScene(Engine().Scenes(), Loop, OVERLAY, 10);
        // Info is still null when SetUp() stopped at an earlier ASSERT, and TearDown() runs even
        // then.
        if (Info) Info->Dispose();
        // Gives work left over from the unload and the disposal a few frames to run while the
        // members it may use still exist.
        Loop.StepFrames(3);
        // Pending input is static state, cleared here and in the constructor so that a tap from
        // one test does not reach the next.
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
    }

    // These accessors all go through Rewards and are valid only once SetUp() has created it.
    Platform::Engine& Engine() { return Rewards->Cards.Extras->Shell.World; }
    Platform::DiContainer& Container() { return Rewards->Cards.Extras->Shell.Container; }
    Core::Services::Navigation::NavigationService& Nav() { return Rewards->Cards.Extras->Shell.Nav(); }
    Core::Services::Localization::LocalizationService& Localization() {
        return Container().Resolve<Core::Services::Localization::LocalizationService>();
    }
    Core::Services::Addressables::GlobalCardExtrasService& Extras() { return Rewards->Cards.Extras->Extras(); }
    Core::Scenes::Transition::InfoReward::UI::InfoRewardService& Service() { return *Info; }

    // A main change as the client makes one, without the fade.
    void ChangeMainScene(const std::string& name) {
        auto push = Nav().PushAsync(name, {}, false, false);
        ASSERT_TRUE(Loop.RunUntil([&] { return push.IsCompleted(); }, 100));
        // A completed push does not prove that the scene changed, so the name is checked as well.
        ASSERT_EQ(Nav().CurrentSceneName(), name);
    }

    // Asks for the reward and waits until the overlay shows it.
    void Show(const Core::Services::Cards::NewRewardModelPtr& reward) {
        // A timeout ends only this helper, as ASSERT returns from the function it stands in. The
        // test body goes on unless it checks HasFatalFailure().
        Service().DisplayInfoReward(reward);
        ASSERT_TRUE(Loop.RunUntil([&] { return Shown(); }, 100));
    }
    // Says only that the scene exists; its container may still be inactive, which is what Shown()
    // looks at.
    bool OverlayLoaded() { return Engine().Scenes().GetSceneByName(OVERLAY) != nullptr; }
    // Can be polled before the overlay is loaded, since a missing container counts as not shown.
    // This name hides CanvasQuery::Shown(path), which is why Visible() calls it with the class
    // name.
    bool Shown() {
        Platform::GameObject* panel = Find("Container");
        return panel && panel->ActiveInHierarchy();
    }

    // An object of the overlay by its path below the canvas.
    bool Visible(const std::string& path) { return CanvasQuery::Shown(path); }
    float Alpha() { return Get("Container/Panel").GetComponent<Platform::CanvasGroup>()->Alpha(); }
    static constexpr const char* TILE = "Container/Panel/RewardDisplayer";
    std::string TileTitle() { return TextOf(std::string(TILE) + "/Title"); }

    // The entries a section shows now, in order (its hidden template left out).
    std::vector<Platform::GameObject*> Entries(const std::string& section) {
        // For "Rank" this is ".../Content/RankMainContainer", with the entries one level below in
        // "RankContainer". A hidden section gives an empty list and not a failure.
        const std::string path = "Container/Panel/OutcomeContainer/Content/" + section + "MainContainer";
        if (!Visible(path)) return {};
        return ShownChildren(Get(path + "/" + section + "Container"));
    }
    static std::string EntryText(Platform::GameObject* entry, const std::string& part) {
        Platform::GameObject* found = Platform::UiTreeQuery::FindByPath(*entry, part);
        // A missing part comes back as a text such as "(no Percentage)", so a failed comparison
        // names it. A part that is found must carry a Text component.
        return found ? found->GetComponent<Platform::Text>()->GetText() : "(no " + part + ")";
    }
    static std::string EntryIcon(Platform::GameObject* entry, const std::string& part) {
        Platform::GameObject* found = Platform::UiTreeQuery::FindByPath(*entry, part);
        return found ? NameOf(found->GetComponent<Platform::Image>()->GetSprite()) : "(no " + part + ")";
    }

    void TapAt(Platform::Vector2 point) {
        // The tap is only queued here; the step after it lets the event system deliver it, so the
        // effect can be checked on return.
        Platform::TestInput::Tap(point);
        Loop.Step();
    }
    // A point of the background outside the panel.
    Platform::Vector2 BackgroundPoint() {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&Get("Container/Panel").GetTransform());
        const auto corners = rect->GetWorldCorners();
        // Halfway between the screen's origin and the panel's lower left corner: a corner at (320,
        // 100) gives (160, 50). This needs a panel that keeps clear of the left and bottom edges.
        return {corners[0].x * 0.5f, corners[0].y * 0.5f};
    }

    static std::shared_ptr<Core::Services::Cards::CardModel> Card(
        std::string ian, std::string name, DTO::TcgCommon::CardRarity rarity = DTO::TcgCommon::CardRarity::RARE) {
        auto card = std::make_shared<Core::Services::Cards::CardModel>();
        card->IAN = std::move(ian);
        card->Name = std::move(name);
        card->Rarity = rarity;
        return card;
    }

    // Members are destroyed from the bottom up: Info goes first, Seasons before the library it was
    // built on, and Rewards before the loop it was given by reference.
    Platform::TestLoop Loop;
    TempDirectory MediaCache;
    std::unique_ptr<RewardsWorld> Rewards;
    OverlayPainter Painter;
    Core::Services::Addressables::SeasonExtrasLibrary SeasonLibrary;
    std::unique_ptr<Core::Services::Addressables::SeasonExtrasService> Seasons;
    std::unique_ptr<Core::Scenes::Transition::InfoReward::UI::InfoRewardService> Info;
    // Counts clicks on the button of either main scene. It stays unchanged as long as the overlay
    // catches the taps.
    int BelowClicks = 0;

private:
    void RegisterMainScene(Platform::SceneManager& scenes, const std::string& name) {
        // The builder runs when the scene is loaded, after this function has returned, so the name
        // is captured by value. It also captures the fixture, which must outlive the
        // registration's use.
        scenes.Register("Scenes/" + name + ".scene", [this, name](Platform::SceneBuildContext& context) {
            context.CreateRoot("EventSystem").AddComponent<Platform::EventSystem>();
            Platform::GameObject& root = context.CreateRoot(name + "Canvas");
            auto& rect = Platform::RectTransform::Ensure(root);
            root.AddComponent<Platform::Canvas>();
            root.AddComponent<Platform::GraphicRaycaster>();
            auto& below = Platform::RectTransform::Create("Below", rect);
            // Anchors at (0, 0) and (1, 1) tie the button to the corners of the canvas, so a tap
            // anywhere that is not caught above lands on it.
            below.SetAnchorMin({0, 0});
            below.SetAnchorMax({1, 1});
            // The image gives the raycaster a graphic to hit; without one the button would get no
            // clicks.
            below.GetGameObject().AddComponent<Platform::Image>();
            below.GetGameObject().AddComponent<Platform::Button>().OnClick().AddListener([this] { ++BelowClicks; });
        });
    }
};

}  // namespace VMR::Tests::InfoReward

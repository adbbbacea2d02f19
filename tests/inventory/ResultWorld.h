/*
 * Gives the tests of the opening's result overlays one world to run in, built on the reward
 * overlay's fixture. The constructor registers the overlay scenes, binds their services into a
 * container of its own and makes that the application container, then loads a small scene for
 * input. From there a test opens scenes through the navigation, looks objects up by scene, root
 * and path, and taps them as a player would. Painting and music go to recorders that the test
 * reads afterwards. The destructor unloads the scenes before it gives up the container they use.
 */
#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/rewards/AcknowledgeNetService.h"
#include "contracts/LogCapture.h"
#include "inventory/result/CardSingleOverviewScene.h"
#include "inventory/result/CardSingleOverviewService.h"
#include "inventory/result/CollectionProgressScene.h"
#include "inventory/result/CollectionProgressService.h"
#include "inventory/result/OpeningResultScene.h"
#include "missions/rewards/NewRewardServiceWorld.h"
#include "overlays/audio/AudioService.h"
#include "overlays/loading/LoadingService.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "support/CanvasQuery.h"
#include "support/SceneSteps.h"

namespace VMR::Tests::Inventory {

// Paints nothing; keeps each paint's card and form.
class RecordingCardPaints final : public Core::Services::Cards::DisplayCardsService {
public:
    // Builds the base without its collaborators, which the override below never needs.
    RecordingCardPaints() : DisplayCardsService(NoCollaborators{}) {}
    Platform::Task<> DisplayCardAsync(CardModelPtr model, Core::Services::Cards::ICardDisplayer* displayer, bool isFull,
                                      Platform::CancellationToken, std::optional<bool>, std::optional<bool> greyscale,
                                      std::optional<Skin>, bool, bool, Progress, bool, bool) override {
        // Recorded when the coroutine's body runs, with nothing awaited, so a paint leaves its
        // entry without waiting for textures.
        Paints.push_back({std::move(model), displayer, isFull, greyscale});
        co_return;
    }
    struct Paint {
        CardModelPtr Model;
        // Kept for comparison with a cell's card only; the entry does not keep the displayer
        // alive.
        Core::Services::Cards::ICardDisplayer* Displayer;
        bool IsFull;
        std::optional<bool> Greyscale;
    };
    std::vector<Paint> Paints;
};

// Plays nothing; keeps the music keys asked for.
class RecordingMusic final : public Core::Services::Audio::AudioService {
public:
    Handle PlayMusic(const std::string& key, Core::Services::Audio::AudioLoopTransition transition) override {
        // Joins key and transition in one line: "bgm-hl-menu" with Fade is kept as "bgm-hl-menu
        // fade", and any other transition ends in " raw".
        Musics.push_back(key + (transition == Core::Services::Audio::AudioLoopTransition::Fade ? " fade" : " raw"));
        return nullptr;
    }
    std::vector<std::string> Musics;
};

// The opening's overlays on the reward overlay's world: the real navigation, reward overlay (with its
// placeholder scene), acknowledgement on the stand-in and texts of the stand-in's media server, with
// recording card paints and music. Taps go through an event system of the test's own.
class ResultWorld : public NewRewardServiceTesting::NewRewardServiceWorld {
protected:
    using CardPtr = std::shared_ptr<Core::Services::Cards::CardModel>;

    // A fixture may leave the collection progress scene out, as a build that lacks it.
    explicit ResultWorld(bool registerProgress = true) {
        // Screen and input state are static and outlive a test, so they are reset before anything
        // here reads them.
        Platform::Screen::Reset();
        Platform::EventSystem::ClearPendingInput();
        auto& scenes = Shell().World.Scenes();
        Core::Scenes::Transition::OpeningResult::OpeningResultScene::Register(scenes);
        Core::Scenes::Transition::CardSingleOverview::CardSingleOverviewScene::Register(scenes);
        if (registerProgress) Core::Scenes::Transition::CollectionProgress::CollectionProgressScene::Register(scenes);
        // A helper scene with the event system that delivers the taps and a canvas on which
        // SourceCard can place a card.
        scenes.Register("Scenes/ResultTestInput.scene", [](Platform::SceneBuildContext& context) {
            context.CreateRoot("EventSystem").AddComponent<Platform::EventSystem>();
            auto& canvas = context.CreateRoot("SourceCanvas");
            Platform::RectTransform::Ensure(canvas);
            canvas.AddComponent<Platform::Canvas>().SetRenderMode(Platform::RenderMode::ScreenSpaceOverlay);
        });
        // The instances bound here already exist in the base fixture or in this one, so the scenes
        // and the test work on the same objects. Those bound as single are created by the
        // container.
        App.Bind<NewRewardServiceTesting::NewRewardService>().FromInstance(Service());
        App.Bind<Core::Scenes::Transition::Inbox::Services::AcknowledgeNetService>().FromInstance(*Rewards.Ack);
        App.Bind<Core::Scenes::Transition::Loading::LoadingService>().AsSingle();
        App.Bind<Core::Services::Audio::AudioService>().FromInstance(Music);
        App.Bind<Core::Services::Cards::DisplayCardsService>().FromInstance(Paints);
        App.BindInterfacesAndSelfTo<Core::Scenes::Transition::CollectionProgress::CollectionProgressService>().AsSingle();
        App.Bind<Core::Scenes::Transition::CardSingleOverview::CardSingleOverviewService>().AsSingle();
        App.Start();
        // Set before the first scene is loaded, so that the overlays get their services, the
        // recorders among them, from App and not from the shell's container.
        scenes.SetApplicationContainer(&App);
        auto input = scenes.LoadSceneAsync("ResultTestInput");
        // Loading takes steps of the loop; without them the event system and the source canvas
        // would not be there for the test.
        Loop.RunUntil([&] { return input.IsCompleted(); }, 20);
    }
    ~ResultWorld() override {
        // Errors logged by the code under test are printed only for a failed test, where they may
        // explain it.
        if (::testing::Test::HasFailure())
            for (const auto& line : Rewards.Cards.Lines(Platform::LogLevel::Error)) std::cerr << "error line: " << line << "\n";
        auto& scenes = Shell().World.Scenes();
        // Unloaded while App is still alive, since objects in these scenes may use its services as
        // they are destroyed.
        for (const char* name : {"OpeningResultScene", "CollectionProgressScene", "CardSingleOverviewScene", "ResultTestInput"})
            UnloadScene(scenes, Loop, name);
        // Points the scenes back at the shell's container before App is disposed, so that they do
        // not keep a disposed one.
        scenes.SetApplicationContainer(&Shell().Container);
        App.Dispose();
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
    }
    Core::Scenes::Transition::CollectionProgress::CollectionProgressService& Progress() {
        return App.Resolve<Core::Scenes::Transition::CollectionProgress::CollectionProgressService>();
    }
    Core::Scenes::Transition::CardSingleOverview::CardSingleOverviewService& Overview() {
        return App.Resolve<Core::Scenes::Transition::CardSingleOverview::CardSingleOverviewService>();
    }
    Platform::Scene* SceneNamed(const std::string& name) { return Shell().World.Scenes().GetSceneByName(name); }
    bool Loaded(const std::string& name) {
        auto* scene = SceneNamed(name);
        // A scene can be found by name without being fully loaded, so finding it is not enough.
        return scene && scene->IsLoaded();
    }
    Platform::GameObject* Find(const std::string& scene, const std::string& root, const std::string& path) {
        return CanvasQuery::FindUnder(SceneNamed(scene), root, path);
    }
    bool Visible(const std::string& scene, const std::string& root, const std::string& path) {
        auto* object = Find(scene, root, path);
        // Counts an object under an inactive parent as not visible, even if it is active itself.
        return object && object->ActiveInHierarchy();
    }
    std::string TextAt(const std::string& scene, const std::string& root, const std::string& path) {
        auto* object = Find(scene, root, path);
        auto* text = object ? object->GetComponent<Platform::Text>() : nullptr;
        // The marker separates a missing object or component from a label that is present but
        // empty.
        return text ? text->GetText() : "(no text)";
    }
    static Platform::Vector2 Centre(const Platform::GameObject& object) { return CanvasQuery::Centre(object); }
    // A tap at the centre of the object, as the player's finger.
    bool Tap(const std::string& scene, const std::string& root, const std::string& path) {
        auto* object = Find(scene, root, path);
        // EXPECT and not ASSERT, because ASSERT can only be used in a function returning void. The
        // early return below keeps the missing object from being dereferenced.
        EXPECT_NE(object, nullptr) << scene << " " << path;
        if (!object) return false;
        TapCentre(Loop, *object);
        return true;
    }

    // A card view on the test's own canvas, where a summary's grid would hold it.
    Core::Services::Cards::NewCardUIDisplayer& SourceCard(Platform::Vector2 position, float scale) {
        auto* canvas = Find("ResultTestInput", "SourceCanvas", "");
        Core::Services::Cards::CardViewSettings settings;
        settings.TransparentSprite = Core::Services::Cards::CardViewSettings::MakeTransparentSprite();
        auto& card = Core::Services::Cards::CardViewTemplates::BuildNewCard("Source", canvas->GetTransform(), settings);
        auto* rect = dynamic_cast<Platform::RectTransform*>(&card.GetTransform());
        rect->SetAnchoredPosition(position);
        rect->SetLocalScale({scale, scale, 1});
        return card;
    }
    // Defaults give equal cards with IAN "c" and power 100, so a test names only what it varies.
    // The power goes into CurrentPower, the value the grid sorts by.
    static CardPtr Card(DTO::TcgCommon::CardRarity rarity, int power = 100, const std::string& ian = "c", bool foil = false,
                        int numbering = 1, DTO::TcgCommon::CardType type = DTO::TcgCommon::CardType::BATTLE) {
        auto card = std::make_shared<Core::Services::Cards::CardModel>();
        card->Rarity = rarity;
        card->CurrentPower = power;
        card->IAN = ian;
        card->IsFoil = foil;
        card->Numbering = numbering;
        card->Type = type;
        return card;
    }

    RecordingCardPaints Paints;
    RecordingMusic Music;
    // Declared last and so destroyed first, before the recorders that are bound in it. It is built
    // on the shell's container, which the base fixture has already set up.
    Platform::DiContainer App{&Rewards.Cards.Extras->Shell.Container};
};

}  // namespace VMR::Tests::Inventory

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionRootScene.h"
#include "contracts/LogCapture.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/NavigationWorld.h"
#include "app/ApplicationShutdown.h"
#include "shell/ShellDoubles.h"

namespace VMR::Tests::Collection {

// The sounds asked for, by key.
class RecordingSounds final : public Core::Services::Audio::AudioService {
public:
    using Inject = Platform::Deps<>;
    std::shared_ptr<Core::Utils::IVerifiableDisposable> PlaySound(const std::string& key, std::optional<Core::Services::Audio::AudioLoopTransition>,
                                                                  float) override {
        Played.push_back(key);
        return nullptr;
    }
    std::vector<std::string> Played;
};

// The application shell on a stand-in dashboard, with the real navigation, the layout bars' service, a
// recording popup layer and sound, the deck hand-over, and the collection's scenes as registered in the
// client (its branches the placeholders). Tests open the collection, drive it and read what loaded.
struct CollectionWorld {
    using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;

    explicit CollectionWorld(Platform::TestLoop& loop) : Loop(loop), Shell(loop, {"InitScene", "DashboardV2Scene"}) {
        Platform::Screen::Reset();
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        auto& container = Shell.Container;
        container.Bind<Core::Scenes::Context::Popup::PopupService>().To<RecordingPopupService>();
        container.Bind<Core::Services::Audio::AudioService>().To<RecordingSounds>();
        container.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>();
        container.Bind<Core::Scenes::Main::NewCollection::NewCollectionDeckBundleService>();
        // The navigation's own tests run without the application's deck, user and text services: the deck
        // list, the deck page, the automatic-deck wizard, the filter panel, the sets screen, a set's designs and its
        // missions, a design's and a copy's pages, the blast screens, the craft reward screen, the card stack,
        // the shred, the cards selection and the merge stand in as named objects, as every branch without a screen does.
        for (std::string_view branch : {C::NEW_COLLECTION_DECK_SELECTION_SCENE, C::NEW_COLLECTION_DECK_CONTENT_SCENE,
                                        C::NEW_COLLECTION_FILTERS_SCENE, C::NEW_COLLECTION_SETS_SCENE, C::NEW_COLLECTION_PRODUCTS_SCENE,
                                        C::NEW_COLLECTION_MISSIONS_SCENE, C::NEW_COLLECTION_BLAST_MENU_SCENE,
                                        C::NEW_COLLECTION_BLAST_INFO_SCENE, C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE,
                                        C::NEW_COLLECTION_AUTO_DECK_SCENE, C::NEW_COLLECTION_CRAFT_REWARD_SCENE,
                                        C::NEW_COLLECTION_ITEM_DETAILS_SCENE, C::NEW_COLLECTION_CARD_STACK_SCENE,
                                        C::NEW_COLLECTION_SHRED_SCENE, C::NEW_COLLECTION_MERGE_SCENE,
                                        C::NEW_COLLECTION_CARDS_SELECTION_SCENE}) {
            const std::string name(branch);
            Shell.World.Scenes().Register(std::string(Core::Scenes::Main::NewCollection::NewCollectionBranchPlaceholders::FOLDER) + name + ".scene",
                                          [name](Platform::SceneBuildContext& context) {
                                              context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
                                              context.CreateRoot(name + "Placeholder");
                                          });
        }
        Core::Scenes::Main::NewCollection::NewCollectionRootScene::Register(Shell.World.Scenes());
        _loads = Shell.World.Scenes().SceneLoadedRx().Subscribe([this](Platform::Scene* scene) { Loads.push_back(scene->Name()); });
        Shell.Start("DashboardV2Scene");
    }
    ~CollectionWorld() {
        _loads.Dispose();
        // As the client ends: the scenes, whose services call the application's, before those.
        Core::Injection::ShutDownApplication(Shell.World, Shell.Container);
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
    }

    // The collection entered as the footer does, then every scene change it started settled.
    bool Open() {
        auto push = Nav().PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
        return Loop.RunUntil([&] { return push.IsCompleted(); }, 100) && Settle();
    }
    bool Settle() {
        Loop.StepFrames(6);
        return Loop.RunUntil([&] { return !Nav().IsBusy(); }, 100);
    }

    Core::Services::Navigation::NavigationService& Nav() { return Shell.Nav(); }
    Core::Scenes::Main::NewCollection::NewCollectionDeckBundleService& Bundle() {
        return Shell.Container.Resolve<Core::Scenes::Main::NewCollection::NewCollectionDeckBundleService>();
    }
    Core::Services::Layout::LayoutService& Layout() { return Shell.Container.Resolve<Core::Services::Layout::LayoutService>(); }
    RecordingPopupService& Popups() {
        return static_cast<RecordingPopupService&>(Shell.Container.Resolve<Core::Scenes::Context::Popup::PopupService>());
    }
    RecordingSounds& Sounds() { return static_cast<RecordingSounds&>(Shell.Container.Resolve<Core::Services::Audio::AudioService>()); }
    Platform::Scene* Root() { return Shell.World.Scenes().GetSceneByName(C::NEW_COLLECTION_ROOT_SCENE); }
    template <class T>
    T& FromRoot() {
        return Root()->Container()->Resolve<T>();
    }
    Core::Scenes::Main::NewCollection::NewCollectionNavigationService& Collection() {
        return FromRoot<Core::Scenes::Main::NewCollection::NewCollectionNavigationService>();
    }
    bool IsLoaded(std::string_view scene) {
        Platform::Scene* found = Shell.World.Scenes().GetSceneByName(scene);
        return found && found->IsLoaded();
    }
    int LoadCount(std::string_view scene) const { return static_cast<int>(std::count(Loads.begin(), Loads.end(), scene)); }
    // The header's currencies by name; "hidden" without a header.
    std::string Header() {
        const auto& header = Layout().Header().Value();
        if (!header) return "hidden";
        std::string text;
        for (auto currency : header->VisibleCurrencies.value_or(Core::Services::Layout::LayoutHeaderModel::Currencies{}))
            text += (text.empty() ? "" : ",") + std::string(Core::Utils::Json::EnumToName(currency));
        return text;
    }
    Platform::GameObject* Find(std::string_view scene, const std::string& name) {
        Platform::Scene* found = Shell.World.Scenes().GetSceneByName(scene);
        if (!found) return nullptr;
        for (Platform::GameObject* root : found->GetRootGameObjects()) {
            if (root->Name() == name) return root;
            if (auto* inside = Platform::UiTreeQuery::FindByName(*root, name)) return inside;
        }
        return nullptr;
    }
    void Tap(const Platform::GameObject& object) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&object.GetTransform());
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop.Step();
    }

    Platform::TestLoop& Loop;
    LogCapture Log;
    NavigationWorld Shell;
    std::vector<std::string> Loads;

private:
    Platform::Disposable _loads;
};

}  // namespace VMR::Tests::Collection

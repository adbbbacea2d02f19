/*
 * Steps through the automatic-deck wizard and back, each tap waiting for a sign on screen before
 * the next one. The helpers at the top build paths below the wizard's canvas and read its element
 * wheel, while the steps around the deck list come from CollectionSteps. A failed step returns at
 * once and leaves the screen where it is, so the closing return to the tabs runs only after a
 * complete walk. The pauses keep each state on screen for a while.
 */
#include "scripted/AutoDeckRoute.h"

#include <string>

#include "collection/decks/NewCollectionAutoDeckScene.h"
#include "collection/shell/NewCollectionConsts.h"
#include "overlays/layout/LayoutService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "shell/navigation/NavigationService.h"
#include "scripted/CollectionSteps.h"
#include "scripted/RouteSteps.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Scenes::Main::NewCollection::NewCollectionConsts;
using Utils::Logging::Log;

namespace AutoDeckRouteSteps {

const RouteSteps STEPS{AutoDeckRoute::LOG, AutoDeckRoute::WAIT_SECONDS};

// Callers give the path below the canvas: "MainContainer/NextButton" comes out as the canvas name,
// a slash and that text.
std::string WizardPath(const char* part) {
    return std::string(Scenes::Main::NewCollection::Branches::AutoDeck::NewCollectionAutoDeckScene::CANVAS) + "/" + part;
}
bool WizardShows(const char* part) { return RouteSteps::Visible(NewCollectionConsts::NEW_COLLECTION_AUTO_DECK_SCENE, WizardPath(part)); }
GameObject* InWizard(const char* part) { return RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_AUTO_DECK_SCENE, WizardPath(part)); }

// The button of the wheel's first element, once the wheel is filled.
GameObject* FirstElementButton() {
    GameObject* elements = InWizard("MainContainer/ElementsContainer/Heptagram/Container/Elements");
    if (!elements) return nullptr;
    const Transform& children = elements->GetTransform();
    // Inactive children are skipped, and so are active ones without a Slot. If child 0 is
    // inactive, child 1 has no Slot and child 2 has one, the result is child 2's Slot.
    for (int i = 0; i < children.ChildCount(); ++i) {
        GameObject& element = children.GetChild(i).GetGameObject();
        if (!element.ActiveInHierarchy()) continue;
        if (Transform* slot = element.GetTransform().Find("Slot")) return &slot->GetGameObject();
    }
    return nullptr;
}

// Reads the choice from the glow below the same button the walk taps. A missing button or glow
// counts as not chosen, so the condition can be polled before the wheel is filled.
bool FirstElementChosen() {
    GameObject* button = FirstElementButton();
    Transform* glow = button ? button->GetTransform().Find("Compensated/Glow") : nullptr;
    return glow && glow->GetGameObject().ActiveInHierarchy();
}

}  // namespace AutoDeckRouteSteps

Task<> AutoDeckRoute::WalkAsync(DiContainer& container) {
    namespace Steps = AutoDeckRouteSteps;
    // Only navigation is tested, while bundle and layout are dereferenced further down. The walk
    // therefore relies on ResolveDeckWalk giving a null navigation whenever one of the others is
    // missing.
    const auto [navigation, layout, bundle] = CollectionSteps::ResolveDeckWalk(Steps::STEPS, container);
    if (!navigation) co_return;
    if (!co_await Steps::STEPS.OnDashboardAsync(*navigation)) co_return;
    if (!co_await CollectionSteps::AskForNewDeckAsync(Steps::STEPS, *bundle, CollectionSteps::NewDeckChoiceShows)) co_return;
    co_await Steps::STEPS.SettleAsync();
    // The scene being loaded does not end this step; the wheel must also have an element to tap,
    // since the next step needs one.
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return CollectionSteps::InList("NewDeckChoiceContainer/AutoDeckButton"); },
            "the automatic-deck button",
            [] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_AUTO_DECK_SCENE) && Steps::FirstElementButton() != nullptr; },
            "the wizard's element wheel"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    Steps::STEPS.Reached("NewCollectionAutoDeckScene shows its element wheel");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    if (!co_await Steps::STEPS.TapUntilAsync([] { return Steps::FirstElementButton(); }, "the first element", [] { return Steps::FirstElementChosen(); },
                                             "the element chosen"))
        co_return;
    Steps::STEPS.Reached("the wizard's first element is chosen");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    if (!co_await Steps::STEPS.TapUntilAsync([] { return Steps::InWizard("MainContainer/NextButton"); }, "the next button",
                                             [] { return Steps::WizardShows("MainContainer/BlastContainer/BlastArea/BlastPanel"); }, "the blast step"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    Steps::STEPS.Reached("the wizard shows its first blast step");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // The way back takes two taps on the same button, each with its own goal: first the element
    // step, then the deck list. Waiting in between keeps the second tap from being sent while the
    // blast step is still leaving.
    if (!co_await Steps::STEPS.TapUntilAsync([] { return Steps::InWizard("MainContainer/BackButton"); }, "the back button",
                                             [] { return Steps::WizardShows("MainContainer/ElementsContainer"); }, "the element step again"))
        co_return;
    if (!co_await Steps::STEPS.TapUntilAsync([] { return Steps::InWizard("MainContainer/BackButton"); }, "the back button",
                                             [] { return CollectionSteps::ListShows("MainContainer"); }, "the deck list"))
        co_return;
    Steps::STEPS.Reached("back on the deck list");
    co_await Steps::STEPS.SettleAsync();
    // Needs the deck list in view, which the last back tap has just confirmed.
    co_await Steps::STEPS.QuitToTabsHomeAsync(*navigation, *layout);
}

}  // namespace VMR::Core::Services::Scripted

/*
 * Drives the deck editor through the app's own UI: it opens the first deck, takes its last card
 * out, toggles the first pool card, shows the element wheel and quits back without tapping the
 * save button. DeckEditionRouteSteps holds the lookups on the editor's canvas, and WalkAsync hands
 * them to RouteSteps as callbacks that find a target to tap or test a condition to wait for. A
 * step that returns false ends the walk, so later steps can rely on the screen the earlier ones
 * reached.
 */
#include "scripted/DeckEditionRoute.h"

#include <string>

#include "collection/decks/NewCollectionDeckEditionScene.h"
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

namespace DeckEditionRouteSteps {

const RouteSteps STEPS{DeckEditionRoute::LOG, DeckEditionRoute::WAIT_SECONDS};

// Puts the editor's canvas name and a slash in front of a path relative to that canvas, so the
// steps can write "MainContainer/SaveBtn" alone.
std::string EditorPath(const char* part) {
    return std::string(Scenes::Main::NewCollection::Branches::DeckEdition::NewCollectionDeckEditionScene::CANVAS) + "/" + part;
}
bool EditorShows(const char* part) { return RouteSteps::Visible(NewCollectionConsts::NEW_COLLECTION_DECK_EDITION_SCENE, EditorPath(part)); }

// The first shown child of a container other than its template.
GameObject* FirstShown(std::string_view scene, const std::string& container, std::string_view templateName) {
    GameObject* parent = RouteSteps::Find(scene, container);
    // A container that is not there yet reads as having no child, so a wait built on this lookup
    // just goes on.
    if (!parent) return nullptr;
    const Transform& children = parent->GetTransform();
    for (int i = 0; i < children.ChildCount(); ++i) {
        GameObject& child = children.GetChild(i).GetGameObject();
        // ActiveInHierarchy also rules out a child under a hidden parent. With the children
        // EntryTemplate, a hidden A and a shown B, the result is B.
        if (child.ActiveInHierarchy() && child.Name() != templateName) return &child;
    }
    return nullptr;
}

// Serves both as the target to tap and as the sign that the pool is filled: WalkAsync takes the
// editor as open only once this is non-null.
GameObject* FirstPoolCard() {
    return FirstShown(NewCollectionConsts::NEW_COLLECTION_DECK_EDITION_SCENE, EditorPath("MainContainer/CardList/Content"), "EntryTemplate");
}
// Scans the whole strip and overwrites its result at each match, so the last one wins. With slots
// 0 to 5 filled and slots 6 and 7 showing their Empty child, it returns slot 5; a strip with no
// filled slot gives null.
GameObject* LastFilledSlot() {
    GameObject* strip = RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_EDITION_SCENE, EditorPath("MainContainer/DeckStrip/SlotContainer"));
    if (!strip) return nullptr;
    GameObject* last = nullptr;
    const Transform& slots = strip->GetTransform();
    for (int i = 0; i < slots.ChildCount(); ++i) {
        GameObject& slot = slots.GetChild(i).GetGameObject();
        const Transform& parts = slot.GetTransform();
        bool empty = false;
        // A slot is empty when its direct child named Empty is switched on. ActiveSelf reads that
        // child's own flag, whatever the state of its parents; the slot's own visibility is tested
        // separately below.
        for (int part = 0; part < parts.ChildCount(); ++part)
            if (parts.GetChild(part).GetGameObject().Name() == "Empty" && parts.GetChild(part).GetGameObject().ActiveSelf()) empty = true;
        if (slot.ActiveInHierarchy() && !empty) last = &slot;
    }
    return last;
}

}  // namespace DeckEditionRouteSteps

Task<> DeckEditionRoute::WalkAsync(DiContainer& container) {
    namespace Steps = DeckEditionRouteSteps;
    const auto [navigation, layout, bundle] = CollectionSteps::ResolveDeckWalk(Steps::STEPS, container);
    // Only navigation is tested, yet bundle and layout are dereferenced further down: the walk
    // relies on ResolveDeckWalk to give a null navigation whenever it could not resolve the rest.
    if (!navigation) co_return;
    if (!co_await Steps::STEPS.OnDashboardAsync(*navigation)) co_return;
    if (!co_await CollectionSteps::AskForNewDeckAsync(Steps::STEPS, *bundle, CollectionSteps::NewDeckChoiceShows)) co_return;
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return CollectionSteps::InList("NewDeckChoiceContainer/BackButton"); },
            "the choice's back button", [] { return CollectionSteps::ListShows("MainContainer"); }, "the deck list"))
        co_return;
    // Waits for the slot's Filled child and not just for the scene, so the page counts as open
    // once its first blast is painted. A deck without a blast in that slot would not pass this
    // step.
    if (!co_await Steps::STEPS.TapUntilAsync([] { return CollectionSteps::FirstDeckTile(); }, "the first deck's tile",
                                             [] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE) &&
                                                         CollectionSteps::PageShows("MainContainer/BlastSlot0/Filled"); },
                                             "the deck page"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return CollectionSteps::InPage("MainContainer/OpenCardsEditionBtn"); },
            "the editor button", [] { return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_DECK_EDITION_SCENE) && Steps::FirstPoolCard() != nullptr; },
            "the deck editor's pool"))
        co_return;
    co_await Steps::STEPS.SettleAsync();
    Steps::STEPS.Reached("NewCollectionDeckEditionScene shows its pool and the deck");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // A card out of the deck first: a full deck takes no new design.
    if (!co_await Steps::STEPS.TapUntilAsync([] { return Steps::LastFilledSlot(); }, "the deck's last card",
                                             [] { return Steps::EditorShows("MainContainer/SaveBtn"); }, "the save button"))
        co_return;
    Steps::STEPS.Reached("the deck's last card is out of the deck");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    if (!co_await Steps::STEPS.TapUntilAsync([] { return Steps::FirstPoolCard(); }, "the first pool card",
                                             [] { return Steps::EditorShows("MainContainer/SaveBtn"); }, "the save button still"))
        co_return;
    Steps::STEPS.Reached("the first pool card is toggled in the deck");
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_EDITION_SCENE, Steps::EditorPath("MainContainer/HeptagramBtn")); },
            "the element wheel's button", [] { return Steps::EditorShows("HeptagramContainer"); }, "the element wheel"))
        co_return;
    co_await RouteSteps::PauseAsync(SHOW_SECONDS);
    // The wheel's container is itself the tap target, and the step is done once that same
    // container no longer shows.
    if (!co_await Steps::STEPS.TapUntilAsync(
            [] { return RouteSteps::Find(NewCollectionConsts::NEW_COLLECTION_DECK_EDITION_SCENE, Steps::EditorPath("HeptagramContainer")); },
            "the element wheel's shade", [] { return !Steps::EditorShows("HeptagramContainer"); }, "the editor"))
        co_return;
    if (!co_await Steps::STEPS.QuitUntilAsync(
            [] {
                // Both halves are needed: a deck page that stays loaded beneath the editor would
                // meet the first one before the editor has gone.
                return RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE) &&
                       !RouteSteps::LoadedScene(NewCollectionConsts::NEW_COLLECTION_DECK_EDITION_SCENE);
            },
            "the deck page again"))
        co_return;
    Steps::STEPS.Reached("back on the deck page");
    co_await Steps::STEPS.SettleAsync();
    // Goes back one level at a time, the page first and the list after it, with a settle before
    // each further quit.
    if (!co_await Steps::STEPS.QuitUntilAsync([] { return CollectionSteps::ListShows("MainContainer"); }, "the deck list again")) co_return;
    co_await Steps::STEPS.SettleAsync();
    co_await Steps::STEPS.QuitToTabsHomeAsync(*navigation, *layout);
}

}  // namespace VMR::Core::Services::Scripted

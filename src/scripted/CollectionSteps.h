#pragma once

#include <functional>
#include <string>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
class GameObject;
}  // namespace VMR::Platform

namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Services::Navigation {
class NavigationService;
}

namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionDeckBundleService;
class NewCollectionProductsService;
}  // namespace VMR::Core::Scenes::Main::NewCollection

namespace VMR::Core::Services::Scripted {

struct RouteSteps;

// The collection's screens as several routes walk them: the card sets and their first set, and the deck list
// with a deck's page.
namespace CollectionSteps {

// The sets screen's mode switch while it shows, and whether the screen shows its global list.
Platform::GameObject* ModeSwitch();
bool GlobalModeShown();
// The sets screen back in its set mode: the mode is an account setting, so a route (or a run) that stopped
// in the global mode would leave the next one there.
Platform::Task<bool> SetModeAsync(const RouteSteps& steps);
// The normal box of the first set shown.
Platform::GameObject* FirstSetBox();
// The set's card designs loaded, once a set's box is opened.
bool ProductsLoaded();
// Waits for the sets screen's boxes.
Platform::Task<bool> SetBoxesAsync(const RouteSteps& steps);
// Taps the first set's box until `shown` holds.
Platform::Task<bool> TapFirstSetAsync(const RouteSteps& steps, std::function<bool()> shown = ProductsLoaded,
                                      std::string what = "the set's card designs");
// From the sets screen's boxes to the first set's card designs.
Platform::Task<bool> OpenFirstSetAsync(const RouteSteps& steps);
// True once the set's card designs are listed.
std::function<bool()> DesignsListed(Scenes::Main::NewCollection::NewCollectionProductsService& products);

// "Canvas/part" in the deck list, and in a deck's page.
std::string ListPath(const char* part);
bool ListShows(const char* part);
std::string PagePath(const char* part);
bool PageShows(const char* part);
Platform::GameObject* InList(const char* part);
Platform::GameObject* InPage(const char* part);
// The first tile of the list that shows a deck.
Platform::GameObject* FirstDeckTile();
bool NewDeckChoiceShows();
// What a walk from the dashboard's new-deck request resolves first.
struct DeckWalk {
    Navigation::NavigationService* Navigation = nullptr;
    Layout::LayoutService* Layout = nullptr;
    Scenes::Main::NewCollection::NewCollectionDeckBundleService* Bundle = nullptr;
};
// All three, or none with the error line when one is missing.
DeckWalk ResolveDeckWalk(const RouteSteps& steps, Platform::DiContainer& container);
// The new-deck request as the dashboard's ranked panel and its new-deck button send it, until `ready` holds.
Platform::Task<bool> AskForNewDeckAsync(const RouteSteps& steps, Scenes::Main::NewCollection::NewCollectionDeckBundleService& bundle,
                                        std::function<bool()> ready);

}  // namespace CollectionSteps

}  // namespace VMR::Core::Services::Scripted

#include "scripted/ScriptedRoutes.h"

#include "scripted/ArenaRoute.h"
#include "scripted/ChestsRoute.h"
#include "scripted/ClaimsRoute.h"
#include "scripted/InboxRoute.h"
#include "scripted/CollectionRoute.h"
#include "scripted/CraftRoute.h"
#include "scripted/DecksRoute.h"
#include "scripted/EventRoute.h"
#include "scripted/DeckEditionRoute.h"
#include "scripted/AutoDeckRoute.h"
#include "scripted/DuelRoute.h"
#include "scripted/FiltersRoute.h"
#include "scripted/InventoryRoute.h"
#include "scripted/LeaderboardRoute.h"
#include "scripted/LobbyRoute.h"
#include "scripted/MissionsRoute.h"
#include "scripted/OpeningRoute.h"
#include "scripted/ProfileRoute.h"
#include "scripted/RewardsRoute.h"
#include "scripted/SetsRoute.h"
#include "scripted/DetailsRoute.h"
#include "scripted/MergeRoute.h"
#include "scripted/ShopRoute.h"
#include "scripted/ShredRoute.h"
#include "scripted/VideoTestsRoute.h"

namespace VMR::Core::Services::Scripted {

const std::vector<ScriptedRoutes::Route>& ScriptedRoutes::Known() {
    static const std::vector<Route> routes = {
        {std::string(RewardsRoute::NAME), RewardsRoute::WalkAsync},
        {std::string(InboxRoute::NAME), InboxRoute::WalkAsync},
        {std::string(MissionsRoute::NAME), MissionsRoute::WalkAsync},
        {std::string(CollectionRoute::NAME), CollectionRoute::WalkAsync},
        {std::string(DecksRoute::NAME), DecksRoute::WalkAsync},
        {std::string(DeckEditionRoute::NAME), DeckEditionRoute::WalkAsync},
        {std::string(AutoDeckRoute::NAME), AutoDeckRoute::WalkAsync},
        {std::string(SetsRoute::NAME), SetsRoute::WalkAsync},
        {std::string(DetailsRoute::NAME), DetailsRoute::WalkAsync},
        {std::string(ShredRoute::NAME), ShredRoute::WalkAsync},
        {std::string(CraftRoute::NAME), CraftRoute::WalkAsync},
        {std::string(MergeRoute::NAME), MergeRoute::WalkAsync},
        {std::string(FiltersRoute::NAME), FiltersRoute::WalkAsync},
        {std::string(ShopRoute::NAME), ShopRoute::WalkAsync},
        {std::string(ProfileRoute::NAME), ProfileRoute::WalkAsync},
        {std::string(ClaimsRoute::NAME), ClaimsRoute::WalkAsync},
        {std::string(LeaderboardRoute::NAME), LeaderboardRoute::WalkAsync},
        {std::string(ArenaRoute::NAME), ArenaRoute::WalkAsync},
        {std::string(EventRoute::NAME), EventRoute::WalkAsync},
        // Last: it ends on the chest's booster panel, which covers the footer.
        {std::string(InventoryRoute::NAME), InventoryRoute::WalkAsync},
        // From that panel, or through the inventory walk when alone: it ends back on the panel.
        {std::string(ChestsRoute::NAME), ChestsRoute::WalkAsync},
        // From that panel or the dashboard: a display chest opened through its overlay, its panel quit, then the Arena tab back to the dashboard.
        {std::string(OpeningRoute::NAME), OpeningRoute::WalkAsync},
        // Editor runs only, and last: it leaves the video test board showing.
        {std::string(VideoTestsRoute::NAME), VideoTestsRoute::WalkAsync},
    };
    return routes;
}

// Walked on their own only: leaving a lobby closes the game socket, whose cancelled reception is an error
// line of its own, which an unattended walk of every route must not show.
const std::vector<ScriptedRoutes::Route>& ScriptedRoutes::Alone() {
    static const std::vector<Route> routes = {
        {std::string(LobbyRoute::NAME), LobbyRoute::WalkAsync},
        // Its search finds an opponent only when the stand-in runs the scripted ranked duel with a match delay.
        {std::string(DuelRoute::NAME), DuelRoute::WalkAsync},
        // The opening's halves, which the whole one walks in a row.
        {std::string(OpeningRoute::DISPLAY_NAME), OpeningRoute::WalkDisplayAsync},
        {std::string(OpeningRoute::BOOSTER_NAME), OpeningRoute::WalkBoosterOnlyAsync},
    };
    return routes;
}

std::vector<ScriptedRoutes::Route> ScriptedRoutes::Select(std::string_view name) {
    if (name == ALL) return Known();
    for (const auto* routes : {&Known(), &Alone()})
        for (const Route& route : *routes)
            if (route.Name == name) return {route};
    return {};
}

std::string ScriptedRoutes::Names() {
    std::string names;
    for (const auto* routes : {&Known(), &Alone()})
        for (const Route& route : *routes) names += (names.empty() ? "" : ", ") + route.Name;
    return names;
}

}  // namespace VMR::Core::Services::Scripted

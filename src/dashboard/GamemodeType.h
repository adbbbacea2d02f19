#pragma once

#include "utils/json/EnumTable.h"

namespace VMR::Core::Scenes::Main::Dashboard {

// The home screen's game modes; stored on the device by name.
enum class GamemodeType { Ranked = 0, Custom = 1, AI = 2, Adventure = 3, Event = 4 };

constexpr auto JsonEnumTable(GamemodeType) {
    using enum GamemodeType;
    return Utils::Json::MakeEnumTable<GamemodeType>({
        {Ranked, "Ranked"},
        {Custom, "Custom"},
        {AI, "AI"},
        {Adventure, "Adventure"},
        {Event, "Event"},
    });
}

// Requests between the home screen's parts to open something.
enum class DashboardShowEvent { Arena = 0, News = 1, PatchNote = 2 };

}  // namespace VMR::Core::Scenes::Main::Dashboard

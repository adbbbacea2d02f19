#pragma once

#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Dashboard {

// How hard the home screen tries for its information before it hands the player a retry button
// ("data/DashboardFetch.json").
struct DashboardFetchRecord {
    static constexpr const char* FILE = "DashboardFetch.json";

    int Attempts = 3;
    double PauseSeconds = 2.0;

    static const Utils::Json::RecordTable<DashboardFetchRecord>& JsonTable() {
        static const Utils::Json::RecordTable<DashboardFetchRecord> table{{
            Utils::Json::Field<&DashboardFetchRecord::Attempts>("Attempts").Required(),
            Utils::Json::Field<&DashboardFetchRecord::PauseSeconds>("PauseSeconds").Required(),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Scenes::Main::Dashboard

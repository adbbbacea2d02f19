#pragma once

#include "utils/json/EnumTable.h"

namespace VMR::Core::Systems::Persistance {

// The keys of "device-settings.json". Keys no code uses stay declared: older files may hold them.
enum class DeviceSettings {
    Music = 0,
    Effects = 1,
    Orientation = 2,
    ScreenDisplayMode = 3,
    ScreenRatio = 4,
    ScreenResolution = 5,
    Fullscreen = 6,
    FoilIntensityInUI = 7,
    FoilIntensityInGame = 8,
    Ratio = 9,
    LastGamemode = 10,
    ShowVideos = 11,
    ShowVFX = 12,
    HasSeenIntroVideo = 13,
    HasAskMigration = 14,
    RevisionTOS = 15,
    AccessToken = 16,
    Language = 17,
    LastActiveAccount = 18,
    LastWebviewAccount = 19,
    ColorblindMode = 20,
    ColorblindSeverity = 21,
};

constexpr auto JsonEnumTable(DeviceSettings) {
    using enum DeviceSettings;
    return Utils::Json::MakeEnumTable<DeviceSettings>({
        {Music, "Music"},
        {Effects, "Effects"},
        {Orientation, "Orientation"},
        {ScreenDisplayMode, "ScreenDisplayMode"},
        {ScreenRatio, "ScreenRatio"},
        {ScreenResolution, "ScreenResolution"},
        {Fullscreen, "Fullscreen"},
        {FoilIntensityInUI, "FoilIntensityInUI"},
        {FoilIntensityInGame, "FoilIntensityInGame"},
        {Ratio, "Ratio"},
        {LastGamemode, "LastGamemode"},
        {ShowVideos, "ShowVideos"},
        {ShowVFX, "ShowVFX"},
        {HasSeenIntroVideo, "HasSeenIntroVideo"},
        {HasAskMigration, "HasAskMigration"},
        {RevisionTOS, "RevisionTOS"},
        {AccessToken, "AccessToken"},
        {Language, "Language"},
        {LastActiveAccount, "LastActiveAccount"},
        {LastWebviewAccount, "LastWebviewAccount"},
        {ColorblindMode, "ColorblindMode"},
        {ColorblindSeverity, "ColorblindSeverity"},
    }).ByName();
}

}  // namespace VMR::Core::Systems::Persistance

#pragma once

#include <string_view>

#include "matchmaking/lobby/LobbyInstaller.h"

namespace VMR::Platform {
class RectTransform;
class SceneManager;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::Lobby {

// The friendly-lobby overlay, built in code. Its backdrop and the method and code panels lie under the versus
// overlay; the room (bar, options, spectators, side choice) lies over it. Its timing record is read from the
// data folder.
class LobbyScene {
public:
    static constexpr std::string_view PATH = "Scenes/Transition/LobbyScene.scene";
    static constexpr std::string_view NAME = "LobbyScene";
    static constexpr std::string_view BACK_CANVAS = "LobbyBackCanvas";
    static constexpr std::string_view ROOM_CANVAS = "LobbyRoomCanvas";
    static constexpr std::string_view RECORD_FILE = "LobbyVersusBackgroundParameters.json";
    static void Register(Platform::SceneManager& scenes);
    // The seven views under the two canvases, as the scene places them.
    static LobbyInstaller::Views BuildViews(Platform::RectTransform& back, Platform::RectTransform& room);
};

}  // namespace VMR::Core::Scenes::Transition::Lobby

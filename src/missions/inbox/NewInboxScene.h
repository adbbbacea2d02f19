#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Transition::NewInbox::Scene {

// The inbox main scene, built in code on a 1920 x 1080 reference between the layout bars: the pooled list
// of mails with its two buttons and empty-list notice, and the single mail view over it.
class NewInboxScene {
public:
    static constexpr std::string_view NAME = "NewInboxScene";
    static constexpr std::string_view PATH = "Scenes/Transition/NewInbox/NewInboxScene.scene";
    static constexpr std::string_view CANVAS = "NewInboxCanvas";
    static constexpr std::string_view CLOSED_ENVELOPE = "inbox-envelope-closed";
    static constexpr std::string_view OPEN_ENVELOPE = "inbox-envelope-open";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Scene

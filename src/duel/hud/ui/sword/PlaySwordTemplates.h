#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Animator;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Sword {

// What the sword's clip does to its object: while the animator's state plays, the sword rises from the
// widget and draws back before it leaves.
class PlaySwordSwing : public Platform::Behaviour {
public:
    static constexpr float RISE = 0.5f;
    static constexpr float DRAW_BACK = 0.3f;

    Platform::Handle<Platform::Animator> Animator;

protected:
    void Update() override;
};

// The object templates the content's sword and impact keys name, registered once.
class PlaySwordTemplates {
public:
    static constexpr std::string_view SWORD = "PlaySword";
    static constexpr std::string_view IMPACT = "PlaySwordImpact";
    static constexpr std::string_view CLIP = "Attack";
    static constexpr float CLIP_SECONDS = 0.6f;

    static void Register();
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Sword

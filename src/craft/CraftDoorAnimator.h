#pragma once

#include <string>
#include <string_view>

namespace VMR::Platform {
class Animator;
}

namespace VMR::Core::Scenes::Main::Craft::Scene {

// The doors' animator as authored in "CraftDoorAnimator.json": states with their lengths and clips,
// the "Open", "Close" and "Cancel" triggers, and which clips the two door waits expect.
class CraftDoorAnimator {
public:
    static constexpr std::string_view FILE = "CraftDoorAnimator.json";
    static constexpr std::string_view LOG = "CraftDoorAnimator";

    struct Clips {
        std::string Open;
        std::string Close;
    };

    // Sets the animator up from the record in the read-only data folder. A missing or invalid record
    // has logged its line; the animator then has no state and the door waits end at once.
    static Clips Apply(Platform::Animator& animator, const std::string& readOnlyFolder);
};

}  // namespace VMR::Core::Scenes::Main::Craft::Scene

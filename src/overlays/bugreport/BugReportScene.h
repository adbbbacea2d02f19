#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Transition::BugReport {

// The bug-report form, built in code: invisible until its screenshot is taken, then two steps.
class BugReportScene {
public:
    static constexpr std::string_view PATH = "Scenes/Transition/BugReportScene.scene";
    static constexpr std::string_view NAME = "BugReportScene";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Transition::BugReport

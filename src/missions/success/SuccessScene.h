#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Transition::Success {

// The achievements overlay, built in code on a 1920 x 1080 reference between the layout bars: the summary
// row with the filters and claim-all buttons, the pooled list, the filter panel and the steps panel.
class SuccessScene {
public:
    static constexpr std::string_view NAME = "SuccessScene";
    static constexpr std::string_view PATH = "Scenes/Transition/Success/SuccessScene.scene";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Transition::Success

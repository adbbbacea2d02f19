#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's look at the video test board, in editor runs only (elsewhere the board does not
// exist and the walk only says so): from the dashboard it opens "VideoTests" and waits until the board's
// first slot plays its video, then leaves the board showing.
class VideoTestsRoute {
public:
    static constexpr std::string_view LOG = "VideoTestsRoute";
    static constexpr std::string_view NAME = "videotests";
    static constexpr double WAIT_SECONDS = 60.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted

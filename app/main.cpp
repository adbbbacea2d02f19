#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/core/PlatformLog.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/task/Tasks.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
    using namespace VMR::Platform;
    double quitAfter = 0.5;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--quit-after" && i + 1 < argc) quitAfter = std::atof(argv[++i]);
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    PlayerLoop loop;
    const auto quitHook = loop.AddHook(LoopStage::Update, 0, [&loop, quitAfter] {
        if (g_stop || (quitAfter > 0 && Time::RealtimeSinceStartup() >= quitAfter)) loop.RequestQuit();
    });
    PlatformLog::Info("VmrClient | started headless, environment " VMR_ENVIRONMENT_NAME);
    loop.Run();
    loop.RemoveHook(quitHook);
    PlatformLog::Info("VmrClient | quit after " + std::to_string(Time::FrameCount()) + " frames");
    return 0;
}

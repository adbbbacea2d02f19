#pragma once

namespace VMR::Platform {

// The stages of one frame, in order. Continuation passes (task resumptions) run in FixedUpdate, Update,
// LateUpdate and EndOfFrame, after that stage's hooks.
enum class LoopStage {
    Idle,        // outside a frame (a test body, start-up)
    Time,
    PollIo,      // I/O completions: never resume tasks here, they are queued for Update
    FixedUpdate,
    Input,
    Update,
    LateUpdate,
    Layout,
    EndOfFrame,
    Shutdown,
};

}  // namespace VMR::Platform

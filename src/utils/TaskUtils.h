#pragma once

#include "platform/engine/Component.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Core::Utils {

class TaskUtils {
public:
    // Follows the task, but ends as canceled once the component is destroyed, if that comes first (noticed
    // in the next update phase). The task itself goes on; only the returned one stops waiting for it.
    static Platform::Task<> StopWith(Platform::Task<> task, Platform::Component& component);
};

}  // namespace VMR::Core::Utils

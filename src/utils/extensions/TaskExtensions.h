#pragma once

#include "platform/task/Task.h"

namespace VMR::Core::Utils::Extensions {

class TaskExtensions {
public:
    // A default task counts as completed; faulted and canceled tasks are not pending either.
    template <class T>
    static bool IsPending(const Platform::Task<T>& task) {
        return task.Status() == Platform::TaskStatus::Pending;
    }
};

}  // namespace VMR::Core::Utils::Extensions

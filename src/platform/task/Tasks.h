#pragma once

// Everything a task-based class needs.
#include "platform/task/Awaiters.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/task/WhenAll.h"

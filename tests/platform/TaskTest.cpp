#include <gtest/gtest.h>

#include "platform/loop/TestLoop.h"
#include "platform/task/Tasks.h"

using namespace VMR::Platform;

TEST(Smoke, Builds) {
    TestLoop loop;
    loop.Step();
}

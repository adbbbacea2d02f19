#include <gtest/gtest.h>

#include "platform/loop/Clock.h"

using namespace VMR::Platform;

// A rate above 1 multiplies steady time itself, so a reading of it lies between the rate times steady
// readings taken just before and just after; 1 or less is steady time as it is.
TEST(SteadyClockAt, RunsSteadyTimeAtItsRate) {
    const SteadyClock steady;
    for (const double rate : {0.5, 1.0, 2.0, 4.0}) {
        const auto clock = SteadyClockAt(rate);
        const double scale = rate > 1.0 ? rate : 1.0;
        const double before = steady.Seconds();
        const double reading = clock->Seconds();
        const double after = steady.Seconds();
        EXPECT_GE(reading, before * scale) << "rate " << rate;
        EXPECT_LE(reading, after * scale) << "rate " << rate;
    }
}

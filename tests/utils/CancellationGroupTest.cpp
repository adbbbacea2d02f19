/*
 * Exercises a map from keys to cancellation sources, where Renew replaces the run of a key, Cancel
 * ends and removes it, and Dispose ends all runs but leaves their keys. Tokens are copied out
 * before each change, so they can still be asked once their source has been replaced.
 */
#include <gtest/gtest.h>

#include <string>

#include "utils/CancellationGroup.h"

using namespace VMR::Platform;
using VMR::Core::Utils::CancellationGroup;

TEST(CancellationGroup, CancelAnswersWhetherTheKeyHadARun) {
    CancellationGroup<std::string> group;
    EXPECT_FALSE(group.Cancel("card-1"));
    EXPECT_FALSE(group.Contains("card-1"));

    auto token = group.Renew("card-1").Token();
    EXPECT_TRUE(group.Contains("card-1"));
    EXPECT_TRUE(group.Cancel("card-1"));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_FALSE(group.Contains("card-1"));
    // The first Cancel removed the entry, so a repeat finds no run and answers false.
    EXPECT_FALSE(group.Cancel("card-1"));
}

TEST(CancellationGroup, RenewCancelsOnlyThatKeysPreviousRun) {
    CancellationGroup<int> group;
    auto first = group.Renew(1).Token();
    auto other = group.Renew(2).Token();
    auto second = group.Renew(1).Token();
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_FALSE(second.IsCancellationRequested());
    EXPECT_FALSE(other.IsCancellationRequested());
}

TEST(CancellationGroup, DisposeCancelsEveryRunButKeepsTheEntries) {
    CancellationGroup<int> group;
    // Disposing an empty group is allowed and does not close it: the Renew calls below still work.
    group.Dispose();
    auto one = group.Renew(1).Token();
    auto two = group.Renew(2).Token();
    group.Dispose();
    EXPECT_TRUE(one.IsCancellationRequested());
    EXPECT_TRUE(two.IsCancellationRequested());
    EXPECT_TRUE(group.Contains(1));
    EXPECT_TRUE(group.Contains(2));

    // The disposed source under a kept key is absorbed; the new one works.
    auto& renewed = group.Renew(1);
    EXPECT_FALSE(renewed.IsDisposed());
    EXPECT_FALSE(renewed.Token().IsCancellationRequested());
    // Answers true although Dispose had already ended this run, because the answer depends on the
    // key being present.
    EXPECT_TRUE(group.Cancel(2));
    EXPECT_FALSE(group.Contains(2));
}

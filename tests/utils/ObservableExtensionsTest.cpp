/*
 * Checks that merging a list of optional observables ignores the absent ones and still completes
 * correctly. The first test covers lists with nothing to merge, the second drives two subjects
 * around an absent entry and follows values and completion in order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/rx/Rx.h"
#include "utils/extensions/ObservableExtensions.h"

using namespace VMR::Platform;
using VMR::Core::Utils::Extensions::ObservableExtensions;

TEST(ObservableExtensions, SafeMergeOfOnlyAbsentEntriesCompletesAtOnce) {
    std::vector<std::optional<Observable<int>>> sources{std::nullopt, std::nullopt};
    int values = 0;
    bool completed = false;
    // With no source present, completion arrives during the Subscribe call itself, so the flag is
    // already set on the next statement.
    auto subscription = ObservableExtensions::SafeMerge(sources).Subscribe([&values](const int&) { ++values; },
                                                                            [&completed] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(values, 0);
    // An empty list behaves the same way; the returned subscription is already disposed because
    // the stream has ended.
    EXPECT_TRUE(ObservableExtensions::SafeMerge(std::vector<std::optional<Observable<int>>>{}).Subscribe(
                    [](const int&) {}).IsDisposed());
}

TEST(ObservableExtensions, SafeMergeSkipsAbsentEntriesAndCompletesWhenEveryPresentSourceHas) {
    Subject<int> first;
    Subject<int> second;
    std::vector<std::optional<Observable<int>>> sources{first.AsObservable(), std::nullopt, second.AsObservable()};
    std::vector<int> values;
    bool completed = false;
    auto subscription = ObservableExtensions::SafeMerge(sources).Subscribe(
        [&values](const int& v) { values.push_back(v); }, [&completed] { completed = true; });
    first.OnNext(1);
    second.OnNext(2);
    first.OnNext(3);
    // One finished source must not end the merged stream; it completes only after the second has
    // completed too.
    first.OnCompleted();
    EXPECT_FALSE(completed);
    second.OnCompleted();
    EXPECT_TRUE(completed);
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
}

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/rx/Rx.h"
#include "utils/extensions/ReactiveUIComponentExtensions.h"

using namespace VMR::Platform;
using VMR::Core::Utils::Extensions::ReactiveUIComponentExtensions;

TEST(ReactiveUIComponentExtensions, PairWithPreviousStartsFromTheDefault) {
    Subject<int> numbers;
    std::vector<std::pair<int, int>> pairs;
    auto subscription = ReactiveUIComponentExtensions::PairWithPrevious(numbers.AsObservable())
                            .Subscribe([&pairs](const std::pair<int, int>& p) { pairs.push_back(p); });
    for (int v : {1, 2, 3}) numbers.OnNext(v);
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}}));

    // Each subscription keeps its own previous value.
    ReactiveProperty<std::string> word("a");
    std::vector<std::pair<std::string, std::string>> words;
    auto wordSubscription = ReactiveUIComponentExtensions::PairWithPrevious(word.AsObservable())
                                .Subscribe([&words](const auto& p) { words.push_back(p); });
    word.SetValue("b");
    EXPECT_EQ(words, (std::vector<std::pair<std::string, std::string>>{{"", "a"}, {"a", "b"}}));
}

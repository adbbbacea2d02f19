/*
 * Covers the collection helpers over standard containers, pointers to them, smart pointers,
 * optionals and the reactive collection, with absent collections as a recurring case. The random
 * helpers draw from one global generator, so tests that need a repeatable result seed it first,
 * and SharedRandomState restores it afterwards. The last test needs a loop and an engine, because
 * destroyed objects disappear when a frame ends.
 */
#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <set>
#include <stack>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/math/Random.h"
#include "platform/rx/ReactiveCollection.h"
#include "utils/extensions/CollectionExtensions.h"

using VMR::Core::Utils::Extensions::CollectionExtensions;
using VMR::Platform::ReactiveCollection;

TEST(CollectionExtensions, IsNullOrEmptyOverEveryKindOfCollection) {
    const std::vector<int>* absentList = nullptr;
    std::array<int, 0> emptyArray{};
    std::unordered_map<std::string, int> emptyDictionary;
    // Queues and stacks have no iterators, so the helper has to manage without begin and end.
    std::queue<int> oneElementQueue;
    oneElementQueue.push(1);
    std::stack<int> emptyStack;
    std::shared_ptr<std::vector<int>> absentShared;
    std::optional<std::map<int, int>> absentOptional;
    ReactiveCollection<int> observable(std::vector<int>{4});

    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(absentList));
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(emptyArray));
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(emptyDictionary));
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(oneElementQueue));
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(emptyStack));
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(absentShared));
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(absentOptional));
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(observable));
    // One element of value 0: what counts is the number of elements, not what they hold.
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(std::make_shared<std::vector<int>>(1, 0)));
}

TEST(CollectionExtensions, IsAccessibleAt) {
    const std::array<int, 3>* absentArray = nullptr;
    EXPECT_FALSE(CollectionExtensions::IsAccessibleAt(absentArray, 0));

    const std::vector<std::string> list{"a", "b", "c"};
    // Both edges of a list of three: 0 and 2 are inside, -1 and 3 just outside. A negative index
    // must be refused before it is converted to an unsigned size.
    const std::vector<std::pair<int, bool>> cases{{-1, false}, {0, true}, {2, true}, {3, false}};
    for (const auto& [index, expected] : cases) {
        EXPECT_EQ(CollectionExtensions::IsAccessibleAt(list, index), expected) << index;
        EXPECT_EQ(CollectionExtensions::IsAccessibleAt(&list, index), expected) << index;
    }
    EXPECT_FALSE(CollectionExtensions::IsAccessibleAt(std::vector<int>{}, 0));
}

TEST(CollectionExtensions, NoneIsTheNegationOfAny) {
    const std::vector<int> values{1, 3, 5};
    EXPECT_TRUE(CollectionExtensions::None(values, [](int v) { return v % 2 == 0; }));
    EXPECT_FALSE(CollectionExtensions::None(values, [](int v) { return v == 3; }));
    // The predicate would accept anything, but with no elements nothing can match.
    EXPECT_TRUE(CollectionExtensions::None(std::vector<int>{}, [](int) { return true; }));
}

TEST(CollectionExtensions, FirstOrDefaultWithIndex) {
    const std::vector<std::string> list{"a", "b", "c"};
    using Result = std::pair<std::string, int>;
    EXPECT_EQ(CollectionExtensions::FirstOrDefaultWithIndex(list, [](const std::string& s) { return s == "c"; }),
              (Result{"c", 2}));
    EXPECT_EQ(CollectionExtensions::FirstOrDefaultWithIndex(list, [](const std::string& s) { return s == "z"; }),
              (Result{"", 0}));
    // A missing predicate is treated as no match and gives the default element with index 0.
    EXPECT_EQ(CollectionExtensions::FirstOrDefaultWithIndex(list, nullptr), (Result{"", 0}));
    const std::vector<std::string>* absent = nullptr;
    EXPECT_EQ(CollectionExtensions::FirstOrDefaultWithIndex(absent, [](const std::string&) { return true; }),
              (Result{"", 0}));
    // A match at 0 reads the same index as no match; the element tells them apart.
    EXPECT_EQ(CollectionExtensions::FirstOrDefaultWithIndex(list, [](const std::string& s) { return s == "a"; }),
              (Result{"a", 0}));

    // The count is read again before each test.
    std::vector<int> growing{1};
    // The list grows while it is searched: testing 1 appends 2, testing 2 appends 3, and 3 matches
    // at index 2. A count taken once at the start would end the search after the first element.
    auto found = CollectionExtensions::FirstOrDefaultWithIndex(growing, [&growing](const int& element) {
        // Copied before push_back, which may reallocate the vector and leave the reference
        // dangling.
        const int value = element;
        if (growing.size() < 3) growing.push_back(value + 1);
        return value == 3;
    });
    EXPECT_EQ(found, (std::pair<int, int>{3, 2}));
}

TEST(CollectionExtensions, ShuffleOfAListWorksOnACopy) {
    const std::vector<int> original{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    VMR::Platform::Random::InitState(42);
    const auto shuffled = CollectionExtensions::Shuffle(original);
    EXPECT_EQ(original, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // With ten distinct elements an unchanged order is possible but very unlikely; the fixed seed
    // makes the outcome the same on each run.
    EXPECT_NE(shuffled, original);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), original.begin()));
    // The shared generator goes on: the next calls give other orders, and the same seed the same one.
    std::set<std::vector<int>> orders{shuffled};
    for (int i = 0; i < 5; ++i) orders.insert(CollectionExtensions::Shuffle(original));
    // Six shuffles went in, so at least five of them must differ. Reseeding inside Shuffle would
    // leave a single order in the set.
    EXPECT_GT(orders.size(), 4u);
    VMR::Platform::Random::InitState(42);
    EXPECT_EQ(CollectionExtensions::Shuffle(original), shuffled);

    EXPECT_EQ(CollectionExtensions::Shuffle(std::vector<int>{}), std::vector<int>{});
    EXPECT_EQ(CollectionExtensions::Shuffle(std::vector<int>{7}), std::vector<int>{7});
}

TEST(CollectionExtensions, ShuffleOfAnArrayWorksInPlace) {
    std::array<int, 10> items{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const auto before = items;
    auto& returned = CollectionExtensions::Shuffle(items);
    // The same object comes back, so the caller's array is the one that was reordered, unlike the
    // list version.
    EXPECT_EQ(&returned, &items);
    EXPECT_NE(items, before);
    EXPECT_TRUE(std::is_permutation(items.begin(), items.end(), before.begin()));

    std::array<std::string, 1> single{"x"};
    CollectionExtensions::Shuffle(single);
    EXPECT_EQ(single[0], "x");
}

TEST(CollectionExtensions, ToDictionary) {
    const std::vector<std::pair<std::string, int>>* absent = nullptr;
    // For a pointer the result is optional, and an absent source gives an empty optional rather
    // than an empty dictionary.
    EXPECT_FALSE(CollectionExtensions::ToDictionary(absent).has_value());

    const std::vector<std::pair<std::string, int>> entries{{"a", 1}, {"b", 2}};
    const auto dictionary = CollectionExtensions::ToDictionary(entries);
    EXPECT_EQ(dictionary.size(), 2u);
    EXPECT_EQ(dictionary.at("b"), 2);

    const std::vector<std::pair<std::string, int>> repeated{{"k", 1}, {"k", 2}};
    // A repeated key is an error; neither the first nor the last value silently wins.
    EXPECT_THROW(CollectionExtensions::ToDictionary(repeated), std::invalid_argument);
    EXPECT_THROW(CollectionExtensions::ToDictionary(&repeated), std::invalid_argument);
}

namespace {
// The shared generator is global: each test leaves it as it found it.
class SharedRandomState {
public:
    // The member initializer saves the state before the body reseeds. In the other order the
    // destructor would put back the test's own seed.
    explicit SharedRandomState(uint32_t seed) : _saved(VMR::Platform::Random::GetState()) {
        VMR::Platform::Random::InitState(seed);
    }
    ~SharedRandomState() { VMR::Platform::Random::SetState(_saved); }

private:
    VMR::Platform::Random::State _saved;
};
}  // namespace

TEST(CollectionExtensions, PickRandomExclusive) {
    SharedRandomState random(7);
    const std::vector<std::string> five{"a", "b", "c", "d", "e"};
    struct Case {
        int Count;
        std::vector<std::string> Expected;
    };
    // Asking for all five or more returns the whole list in its original order, with no shuffling;
    // zero and negative counts give an empty list.
    for (const auto& c : std::vector<Case>{{5, five}, {9, five}, {0, {}}, {-3, {}}}) {
        EXPECT_EQ(CollectionExtensions::PickRandomExclusive(five, c.Count), c.Expected) << c.Count;
    }

    for (int round = 0; round < 20; ++round) {
        const auto two = CollectionExtensions::PickRandomExclusive(five, 2);
        ASSERT_EQ(two.size(), 2u);
        // The five values are distinct, so two equal picks would mean that one position was drawn
        // twice.
        EXPECT_NE(two[0], two[1]);
        EXPECT_NE(std::find(five.begin(), five.end(), two[1]), five.end());
    }
}

TEST(CollectionExtensions, PickRandomExclusiveDrawsPositionsFromTheSharedGenerator) {
    const std::vector<int> values{10, 11, 12, 13, 14};
    std::vector<int> expected;
    {
        // Closes with this block and restores the generator. The second instance below starts
        // again from seed 42, so the helper sees the same draws as this model.
        SharedRandomState random(42);
        std::vector<int> pool = values;
        for (int round = 0; round < 3; ++round) {
            // The upper bound is exclusive: with five left the position is 0 to 4, then 0 to 3,
            // then 0 to 2. The helper must make the same draws with the same bounds to give equal
            // picks.
            const int position = VMR::Platform::Random::Range(0, static_cast<int>(pool.size()));
            expected.push_back(pool[static_cast<size_t>(position)]);
            // Removing the pick is what prevents a repeat, and closing the gap keeps the remaining
            // values in order for the next draw.
            pool.erase(pool.begin() + position);
        }
    }
    SharedRandomState random(42);
    EXPECT_EQ(CollectionExtensions::PickRandomExclusive(values, 3), expected);
}

namespace {
class CardView final : public VMR::Platform::MonoBehaviour {};
}  // namespace

TEST(CollectionExtensions, DestroyAndClearDestroysEachWholeObjectAtTheEndOfTheFrame) {
    VMR::Platform::TestLoop loop;
    VMR::Platform::Engine engine{loop.Loop()};
    std::vector<CardView*> views;
    // Handles can be asked whether their object still lives, which a plain pointer cannot answer
    // once the object is gone.
    std::vector<VMR::Platform::Handle<VMR::Platform::GameObject>> objects;
    for (const char* name : {"card-1", "card-2"}) {
        auto& object = VMR::Platform::GameObject::Create(name);
        objects.emplace_back(object);
        views.push_back(&object.AddComponent<CardView>());
    }
    // The list holds components, but the objects that carry them are what must go, so the checks
    // below ask the objects. The list is emptied at once, before the objects are gone.
    CollectionExtensions::DestroyAndClear(views);
    EXPECT_TRUE(views.empty());
    // Deferred by the engine: still there until the frame ends.
    EXPECT_TRUE(objects[0].IsAlive());
    loop.Step();
    EXPECT_FALSE(objects[0].IsAlive());
    EXPECT_FALSE(objects[1].IsAlive());

    std::vector<CardView*>* absent = nullptr;
    EXPECT_NO_THROW(CollectionExtensions::DestroyAndClear(absent));
    // One handle that refers to nothing: it is skipped without a throw, and the list is still
    // cleared.
    std::vector<VMR::Platform::Handle<CardView>> handles{nullptr};
    EXPECT_NO_THROW(CollectionExtensions::DestroyAndClear(handles));
    EXPECT_TRUE(handles.empty());
}

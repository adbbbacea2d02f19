/*
 * Checks helpers that clear, search, copy, reorder and synchronise a reactive collection, looking
 * at the notifications they raise as well as at the final contents. A recorder turns the
 * collection's events into short lines, and the tests compare those lines in order. It is attached
 * after the collection is filled, so the initial elements leave no lines. The synchronising tests
 * also keep their own pointers to the holders, to tell an updated holder from a replaced one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rx/Rx.h"
#include "utils/extensions/ReactiveCollectionExtension.h"

using namespace VMR::Platform;
using VMR::Core::Utils::Extensions::ReactiveCollectionExtension;

namespace {
// Every notification of a collection, in order, as short lines.
template <class T>
class ChangeRecorder {
public:
    // The handlers capture this, so a recorder has to stay at its address while the subscriptions
    // live; copying or moving it would leave them writing to the old object.
    explicit ChangeRecorder(const ReactiveCollection<T>& collection) {
        _subscriptions.Add(collection.ObserveAdd().Subscribe(
            [this](const CollectionAddEvent<T>& e) { Lines.push_back("add " + std::to_string(e.Index)); }));
        _subscriptions.Add(collection.ObserveRemove().Subscribe(
            [this](const CollectionRemoveEvent<T>& e) { Lines.push_back("remove " + std::to_string(e.Index)); }));
        _subscriptions.Add(collection.ObserveReplace().Subscribe(
            [this](const CollectionReplaceEvent<T>& e) { Lines.push_back("replace " + std::to_string(e.Index)); }));
        // A move is recorded without indices, unlike the indexed events, so these lines show only
        // that one happened.
        _subscriptions.Add(collection.ObserveMove().Subscribe(
            [this](const CollectionMoveEvent<T>&) { Lines.push_back("move"); }));
        _subscriptions.Add(collection.ObserveReset().Subscribe([this](const Unit&) { Lines.push_back("reset"); }));
    }
    std::vector<std::string> Lines;

private:
    // Declared after Lines and therefore destroyed before it, while the vector that the handlers
    // write to still exists.
    CompositeDisposable _subscriptions;
};

using Lines = std::vector<std::string>;
using Holder = std::shared_ptr<ReactiveProperty<std::optional<std::string>>>;
}  // namespace

TEST(ReactiveCollectionExtension, ClearWithNotifyRemoveRaisesOneRemovalPerElementAtIndexZero) {
    ReactiveCollection<int> collection(std::vector<int>{1, 2, 3});
    ChangeRecorder<int> changes(collection);
    ReactiveCollectionExtension::ClearWithNotifyRemove(collection);
    EXPECT_EQ(collection.Count(), 0u);
    // Removing the front element shifts the rest down, so each of the three removals reports index
    // 0. A plain reset would give subscribers no event for the single elements.
    EXPECT_EQ(changes.Lines, (Lines{"remove 0", "remove 0", "remove 0"}));
}

TEST(ReactiveCollectionExtension, FindIndexFromAStart) {
    ReactiveCollection<int> collection(std::vector<int>{5, 6, 5});
    int calls = 0;
    auto isFive = [&calls](const int& v) {
        ++calls;
        return v == 5;
    };
    EXPECT_EQ(ReactiveCollectionExtension::FindIndex(collection, 0, isFive), 0);
    // The start position is included in the search, and the result counts from the beginning of
    // the collection: starting at 1 finds the second 5 at index 2, not at 1.
    EXPECT_EQ(ReactiveCollectionExtension::FindIndex(collection, 1, isFive), 2);
    EXPECT_EQ(ReactiveCollectionExtension::FindIndex(collection, 0, [](const int& v) { return v == 9; }), -1);
    // The earlier searches already ran the predicate, so the counter restarts here. A start at or
    // past the end must return -1 without calling it.
    calls = 0;
    EXPECT_EQ(ReactiveCollectionExtension::FindIndex(collection, 3, isFive), -1);
    EXPECT_EQ(ReactiveCollectionExtension::FindIndex(collection, 7, isFive), -1);
    EXPECT_EQ(calls, 0);
}

TEST(ReactiveCollectionExtension, GetRangeCopiesOrFailsOutsideTheCollection) {
    ReactiveCollection<int> collection(std::vector<int>{1, 2, 3, 4});
    EXPECT_EQ(ReactiveCollectionExtension::GetRange(collection, 1, 2), (std::vector<int>{2, 3}));
    // A start equal to the count is valid when nothing is requested.
    EXPECT_EQ(ReactiveCollectionExtension::GetRange(collection, 4, 0), (std::vector<int>{}));
    // Three elements before the start plus two requested need five, but only four exist, so it
    // throws instead of returning a shorter range.
    EXPECT_THROW(ReactiveCollectionExtension::GetRange(collection, 3, 2), std::out_of_range);
    EXPECT_THROW(ReactiveCollectionExtension::GetRange(collection, -1, 1), std::out_of_range);
}

TEST(ReactiveCollectionExtension, OrderFromListSortsInPlaceWithOneReplacePerPosition) {
    ReactiveCollection<std::string> collection(std::vector<std::string>{"c", "a", "b"});
    ChangeRecorder<std::string> changes(collection);
    ReactiveCollectionExtension::OrderFromList(collection, {"a", "b", "c"});
    EXPECT_EQ(collection.Items(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(changes.Lines, (Lines{"replace 0", "replace 1", "replace 2"}));

    ReactiveCollection<std::string> partial(std::vector<std::string>{"c", "a", "b"});
    // Elements missing from the order list go after the listed ones and keep their relative order:
    // b comes first, then c and a as they stood.
    ReactiveCollectionExtension::OrderFromList(partial, {"b"});
    EXPECT_EQ(partial.Items(), (std::vector<std::string>{"b", "c", "a"}));
}

TEST(ReactiveCollectionExtension, UpdateCollectionFromShorterListKeepsHoldersAndClearsExtrasBeforeRemoval) {
    ReactiveCollection<Holder> collection;
    std::vector<Holder> originals;
    for (const char* v : {"1", "2", "3", "4", "5"}) {
        originals.push_back(std::make_shared<ReactiveProperty<std::optional<std::string>>>(std::string(v)));
        collection.Add(originals.back());
    }
    ChangeRecorder<Holder> changes(collection);
    // One line per value notification of every holder, and of the collection, in order of arrival.
    std::vector<std::string> timeline;
    CompositeDisposable subscriptions;
    for (size_t i = 0; i < originals.size(); ++i) {
        // A reactive property hands its current value to a new subscriber, so the first
        // notification is skipped and only later changes reach the timeline. The index is captured
        // by value because the loop variable changes.
        originals[i]
            ->AsObservable()
            .Skip(1)
            .Subscribe([&timeline, i](const std::optional<std::string>& v) {
                timeline.push_back("holder " + std::to_string(i) + " = " + v.value_or("absent"));
            })
            .AddTo(subscriptions);
    }
    collection.ObserveRemove()
        .Subscribe([&timeline](const CollectionRemoveEvent<Holder>& e) {
            timeline.push_back("remove " + std::to_string(e.Index));
        })
        .AddTo(subscriptions);

    ReactiveCollectionExtension::UpdateCollectionFromList<std::optional<std::string>>(
        collection, {std::string("a"), std::string("b"), std::string("3")});

    ASSERT_EQ(collection.Count(), 3u);
    // Comparing pointers shows that the first three holders were updated in place; code already
    // subscribed to them goes on receiving values.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(collection[i], originals[i]) << "holder " << i << " kept";
    EXPECT_EQ(collection[0]->Value(), "a");
    EXPECT_EQ(collection[2]->Value(), "3");
    // An unchanged value publishes nothing; the extras are cleared, then removed at the same position.
    EXPECT_EQ(timeline, (Lines{"holder 0 = a", "holder 1 = b", "holder 3 = absent", "remove 3", "holder 4 = absent",
                               "remove 3"}));
    // Index 3 comes twice because the fifth holder moves from 4 to 3 once the fourth is gone.
    // Writing new values into kept holders raises no collection event.
    EXPECT_EQ(changes.Lines, (Lines{"remove 3", "remove 3"}));
    // The local vector keeps the removed holder alive, so its cleared value can still be read.
    EXPECT_FALSE(originals[3]->Value().has_value());
}

TEST(ReactiveCollectionExtension, UpdateCollectionFromLongerListAddsNewHolders) {
    ReactiveCollection<std::shared_ptr<ReactiveProperty<int>>> collection;
    auto first = std::make_shared<ReactiveProperty<int>>(1);
    collection.Add(first);
    ChangeRecorder<std::shared_ptr<ReactiveProperty<int>>> changes(collection);

    ReactiveCollectionExtension::UpdateCollectionFromList<int>(collection, {10, 20, 30});

    ASSERT_EQ(collection.Count(), 3u);
    // The existing holder takes the value 10 without a collection event; only the two missing
    // positions are filled with new holders, at 1 and 2.
    EXPECT_EQ(collection[0], first);
    EXPECT_EQ(first->Value(), 10);
    EXPECT_EQ(collection[1]->Value(), 20);
    EXPECT_EQ(collection[2]->Value(), 30);
    EXPECT_EQ(changes.Lines, (Lines{"add 1", "add 2"}));
}

/*
 * Pushes values through properties, subjects, collections and dictionaries and compares what the
 * subscribers heard, in order, with an expected log. Subscribers capture local counters and
 * vectors by reference, and delivery happens inside the call that sets or publishes, so the checks
 * can follow at once. The throttle test differs: it needs a TestLoop, whose steps move the time in
 * which the quiet period is measured. Several tests change a stream from within its own callback,
 * by setting, subscribing, disposing or ending it while it publishes, and fix the order that
 * results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/loop/TestLoop.h"
#include "platform/rx/Rx.h"

using namespace VMR::Platform;

namespace {
// Compares by Id when held by value, while a shared_ptr to it compares by address. The test of
// records held by pointer needs both behaviours from one type.
struct Record {
    int Id = 0;
    bool operator==(const Record&) const = default;
};
}  // namespace

TEST(ReactiveProperty, ReplaysCurrentValueAndPublishesOnlyChanges) {
    ReactiveProperty<int> property(1);
    std::vector<int> seen;
    // Subscribing replays the current 1, so the set of 1 that follows is no change and adds
    // nothing.
    auto subscription = property.Subscribe([&](const int& value) { seen.push_back(value); });
    property.SetValue(1);
    property.SetValue(2);
    property.SetValue(2);
    property.SetValue(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    // The set of 4 still changes the property, but it reaches nobody, so the log stays at three
    // entries.
    subscription.Dispose();
    property.SetValue(4);
    EXPECT_EQ(seen.size(), 3u);
}

// A subscriber that skips the replayed value with a flag of its own must see the next change: the
// replay runs the stored callable, not a copy of it.
TEST(ReactiveProperty, ASubscriberSkippingTheReplaySeesTheNextChange) {
    ReactiveProperty<int> property(1);
    std::vector<int> seen;
    bool replayed = true;
    // The flag is captured by value and flipped inside the mutable lambda. If the replay ran on a
    // copy, the stored flag would still be true, 2 would be skipped as well and only 3 would be
    // logged.
    auto subscription = property.Subscribe([&seen, replayed](const int& value) mutable {
        if (std::exchange(replayed, false)) return;
        seen.push_back(value);
    });
    property.SetValue(2);
    property.SetValue(3);
    EXPECT_EQ(seen, (std::vector<int>{2, 3}));
}

TEST(ReactiveProperty, RecordsHeldByPointerCompareByIdentity) {
    // A default property holds a null pointer, and that null is replayed like other values, which
    // gives the first count.
    ReactiveProperty<std::shared_ptr<Record>> property;
    int published = 0;
    auto subscription = property.Subscribe([&](const std::shared_ptr<Record>&) { ++published; });
    EXPECT_EQ(published, 1);  // replay of absent
    property.SetValue(nullptr);
    EXPECT_EQ(published, 1) << "absent over absent publishes nothing";
    auto record = std::make_shared<Record>(Record{1});
    property.SetValue(record);
    property.SetValue(record);
    EXPECT_EQ(published, 2) << "the same object again publishes nothing";
    // The Id is 1 as before but the address differs, so the count goes from 2 to 3.
    property.SetValue(std::make_shared<Record>(Record{1}));
    EXPECT_EQ(published, 3) << "a new object publishes even with equal content";

    // The single publish counted below is the replay. Setting a separate Record with the same Id
    // is equal by value and adds none.
    ReactiveProperty<Record> byValue(Record{1});
    int valuePublished = 0;
    auto valueSubscription = byValue.Subscribe([&](const Record&) { ++valuePublished; });
    byValue.SetValue(Record{1});
    EXPECT_EQ(valuePublished, 1) << "values with their own equality compare by value";
}

TEST(ReactiveProperty, ValueSetDuringAPublishIsPublishedAtOnce) {
    ReactiveProperty<int> property(0);
    std::vector<std::string> log;
    auto first = property.Subscribe([&](const int& value) {
        log.push_back("a" + std::to_string(value));
        // The test for 1 ends the recursion: the nested call arrives with 2 and sets nothing
        // further.
        if (value == 1) property.SetValue(2);
    });
    auto second = property.Subscribe([&](const int& value) { log.push_back("b" + std::to_string(value)); });
    // Drops the replays a0 and b0, so that the log starts with the publish of 1.
    log.clear();
    property.SetValue(1);
    // The nested publish of 2 reaches everyone before the outer publish of 1 reaches the second subscriber.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
    // The second subscriber heard 1 last although the property holds 2. A callback that needs the
    // latest state has to read Value() instead of relying on its argument.
    EXPECT_EQ(property.Value(), 2);
}

// The replay runs the stored subscriber in place: ending the stream from inside it must not free the
// subscriber under its own call, and the subscriber then hears the end once.
TEST(ReactiveProperty, TheStreamEndedFromInsideTheReplayEndsOnce) {
    // Strings of 40 and 64 characters are too long for the inline buffers of the common standard
    // libraries, so both own heap memory. Freeing the subscriber or the value during the call
    // would leave the callback reading released memory.
    ReactiveProperty<std::string> property(std::string(40, 'x'));
    std::vector<std::string> log;
    auto subscription = property.Subscribe(
        [&, held = std::string(64, 'h')](const std::string& value) {
            log.push_back("next " + std::to_string(value.size()));
            // The completion callback runs before Dispose returns, which puts its entry between
            // the other two. The captured string is read after that, so the callable has to
            // outlive the end of its stream.
            property.Dispose();
            log.push_back("after dispose " + std::to_string(held.size()));
        },
        [&] { log.push_back("completed"); });
    EXPECT_EQ(log, (std::vector<std::string>{"next 40", "completed", "after dispose 64"}));
    EXPECT_FALSE(property.HasObservers());
    subscription.Dispose();
}

TEST(ReactiveProperty, DisposeCompletesSubscribers) {
    ReactiveProperty<int> property(0);
    bool completed = false;
    auto subscription = property.Subscribe([](const int&) {}, [&] { completed = true; });
    property.Dispose();
    EXPECT_TRUE(completed);
    bool lateCompleted = false;
    // The property has already ended, so a newcomer is told of the completion inside Subscribe
    // itself.
    property.AsReadOnly().Subscribe([](const int&) {}, [&] { lateCompleted = true; });
    EXPECT_TRUE(lateCompleted);
}

TEST(Subject, RemovalAndAdditionDuringAPublish) {
    Subject<int> subject;
    std::vector<std::string> log;
    // Both handles are declared ahead of the first subscriber because it captures them by
    // reference and is called after they are filled. A default handle reports itself as disposed,
    // which is what lets the first publish create the added subscriber.
    Disposable second;
    Disposable added;
    auto first = subject.Subscribe([&](const int& value) {
        log.push_back("first" + std::to_string(value));
        // The second subscriber was registered when the publish of 1 began, yet it must not hear
        // that value once it is disposed halfway through.
        second.Dispose();
        if (added.IsDisposed()) {
            // A subscriber added during the publish of 1 starts with the next value, hence added2
            // without an added1. On the second publish the handle is live, so no further
            // subscriber is made.
            added = subject.Subscribe([&](const int& v) { log.push_back("added" + std::to_string(v)); });
        }
    });
    second = subject.Subscribe([&](const int& value) { log.push_back("second" + std::to_string(value)); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first1", "first2", "added2"}));
}

TEST(Subject, HandlesDisposedAfterTheStreamEndedTouchNothing) {
    Subject<int> subject;
    ReactiveProperty<int> property(1);
    int completions = 0;
    CompositeDisposable handles;
    handles.Add(subject.Subscribe([](const int&) {}, [&] { ++completions; }));
    handles.Add(subject.Subscribe([](const int&) {}, [&] { ++completions; }));
    handles.Add(property.Subscribe([](const int&) {}, [&] { ++completions; }));
    // Ending the subject completes its two subscribers and ending the property completes one,
    // which makes 3.
    subject.Dispose();
    property.Dispose();
    EXPECT_EQ(completions, 3);
    // The streams dropped their subscribers when they ended; the handles outlive that.
    handles.Dispose();
    // Subscribing to an ended subject completes at once and brings the count to 4. Disposing that
    // handle afterwards must not complete it again.
    auto late = subject.Subscribe([](const int&) {}, [&] { ++completions; });
    late.Dispose();
    EXPECT_EQ(completions, 4);
}

TEST(Subject, SubscribersAreCalledInSubscriptionOrder) {
    Subject<int> subject;
    std::string order;
    auto a = subject.Subscribe([&](const int&) { order += "a"; });
    auto b = subject.Subscribe([&](const int&) { order += "b"; });
    auto c = subject.Subscribe([&](const int&) { order += "c"; });
    // The letters land in the string in the order of the calls, so storage that reordered
    // subscribers would show here.
    subject.OnNext(0);
    EXPECT_EQ(order, "abc");
}

TEST(CompositeDisposable, EndsAllItsSubscriptions) {
    Subject<int> subject;
    int calls = 0;
    CompositeDisposable disposables;
    // The handles move into the composite, which then ends the three subscriptions together. One
    // value before the disposal gives 3 calls and the value after it gives none.
    for (int i = 0; i < 3; ++i) subject.Subscribe([&](const int&) { ++calls; }).AddTo(disposables);
    subject.OnNext(1);
    disposables.Dispose();
    subject.OnNext(2);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(subject.HasObservers());
    // The composite stays disposed, so a handle added later is ended on the way in instead of
    // being kept.
    subject.Subscribe([&](const int&) { ++calls; }).AddTo(disposables);
    EXPECT_FALSE(subject.HasObservers()) << "added after disposal: ended at once";
}

TEST(Observable, OperatorsChain) {
    Subject<int> subject;
    std::vector<int> seen;
    bool completed = false;
    auto subscription = subject.AsObservable()
                            .Where([](const int& v) { return v % 2 == 0; })
                            .Select([](const int& v) { return v * 10; })
                            .Skip(1)
                            .DistinctUntilChanged()
                            .Take(2)
                            .Subscribe([&](const int& v) { seen.push_back(v); }, [&] { completed = true; });
    // Where drops 5 and leaves 2, 4, 4, 6, 8; Select makes them 20, 40, 40, 60, 80; Skip removes
    // 20; DistinctUntilChanged folds the two 40s; Take passes 40 and 60 and completes there, so 8
    // finds no subscriber. Moving an operator can change the result: with Take ahead of
    // DistinctUntilChanged both places would go to 40.
    for (int v : {2, 4, 4, 5, 6, 8}) subject.OnNext(v);
    EXPECT_EQ(seen, (std::vector<int>{40, 60}));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(subject.HasObservers()) << "Take ends the upstream subscription";
}

TEST(Observable, FirstOfAPropertyTakesTheReplayedValue) {
    ReactiveProperty<int> property(5);
    std::vector<int> seen;
    // First is satisfied by the replay, while Subscribe is still running. The upstream
    // subscription has to be released even though no handle had been returned when the stream
    // completed.
    property.AsObservable().First().Subscribe([&](const int& v) { seen.push_back(v); });
    property.SetValue(6);
    EXPECT_EQ(seen, (std::vector<int>{5}));
    EXPECT_FALSE(property.HasObservers());
}

TEST(Observable, CombineLatestAndMerge) {
    Subject<int> left;
    Subject<std::string> right;
    std::vector<std::string> combined;
    auto subscription = Observable<int>::CombineLatest(left.AsObservable(), right.AsObservable(),
                                                       [](const int& l, const std::string& r) {
                                                           return std::to_string(l) + r;
                                                       })
                            .Subscribe([&](const std::string& v) { combined.push_back(v); });
    // Nothing comes out yet because the right side has no value. The "a" then pairs with the
    // remembered 1, and the 2 pairs with the remembered "a".
    left.OnNext(1);
    right.OnNext("a");
    left.OnNext(2);
    EXPECT_EQ(combined, (std::vector<std::string>{"1a", "2a"}));

    Subject<int> a;
    Subject<int> b;
    std::vector<int> merged;
    bool completed = false;
    auto mergedSubscription = a.AsObservable().Merge(b.AsObservable()).Subscribe([&](const int& v) { merged.push_back(v); },
                                                                                 [&] { completed = true; });
    a.OnNext(1);
    b.OnNext(2);
    // One source has ended while the other can still publish, so the merged stream stays open
    // until both have completed.
    a.OnCompleted();
    EXPECT_FALSE(completed);
    b.OnCompleted();
    EXPECT_TRUE(completed);
    EXPECT_EQ(merged, (std::vector<int>{1, 2}));
}

TEST(Observable, ThrottlePassesTheLastValueAfterQuietFrameTime) {
    TestLoop loop;
    Subject<int> subject;
    std::vector<int> seen;
    auto subscription = subject.AsObservable().Throttle(0.1).Subscribe([&](const int& v) { seen.push_back(v); });
    subject.OnNext(1);
    loop.Step(0.05);
    // A new value starts the quiet period again and replaces the waiting 1. After the next step
    // 0.1 s have passed since the 1 but just 0.05 s since the 2, so nothing is out; the 0.06 s
    // step makes it 0.11 s and 2 passes.
    subject.OnNext(2);
    loop.Step(0.05);
    EXPECT_TRUE(seen.empty());
    loop.Step(0.06);
    EXPECT_EQ(seen, (std::vector<int>{2}));
    subscription.Dispose();
    // Ten default frames last longer than the quiet period, so 3 would turn up if disposal had
    // left the timer running.
    subject.OnNext(3);
    loop.StepFrames(10);
    EXPECT_EQ(seen.size(), 1u);
}

TEST(ReactiveCollection, PublishesEveryKindOfChange) {
    ReactiveCollection<std::string> collection;
    std::vector<std::string> log;
    CompositeDisposable subscriptions;
    collection.ObserveAdd().Subscribe([&](const auto& e) { log.push_back("add " + std::to_string(e.Index) + " " + e.Value); }).AddTo(subscriptions);
    collection.ObserveRemove().Subscribe([&](const auto& e) { log.push_back("remove " + e.Value); }).AddTo(subscriptions);
    collection.ObserveReplace().Subscribe([&](const auto& e) { log.push_back("replace " + e.OldValue + ">" + e.NewValue); }).AddTo(subscriptions);
    collection.ObserveMove().Subscribe([&](const auto& e) { log.push_back("move " + std::to_string(e.OldIndex) + ">" + std::to_string(e.NewIndex)); }).AddTo(subscriptions);
    collection.ObserveReset().Subscribe([&](const Unit&) { log.push_back("reset"); }).AddTo(subscriptions);
    collection.ObserveCountChanged().Subscribe([&](const int& n) { log.push_back("count " + std::to_string(n)); }).AddTo(subscriptions);
    // The content goes from a, b to c, b by Set, to b, c by Move, to c by Remove and to empty by
    // Clear. A change of size logs its own event first and the count second. Set and Move keep the
    // size and publish no count, and Clear gives a single reset with no removal for the element it
    // drops.
    collection.Add("a");
    collection.Add("b");
    collection.Set(0, "c");
    collection.Move(0, 1);
    collection.Remove("b");
    collection.Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"add 0 a", "count 1", "add 1 b", "count 2", "replace a>c", "move 0>1",
                                             "remove b", "count 1", "reset", "count 0"}));
}

TEST(ReactiveDictionary, PublishesAddReplaceRemove) {
    ReactiveDictionary<std::string, int> dictionary;
    std::vector<std::string> log;
    CompositeDisposable subscriptions;
    dictionary.ObserveAdd().Subscribe([&](const auto& e) { log.push_back("add " + e.Key); }).AddTo(subscriptions);
    dictionary.ObserveReplace().Subscribe([&](const auto& e) { log.push_back("replace " + std::to_string(e.OldValue) + ">" + std::to_string(e.NewValue)); }).AddTo(subscriptions);
    dictionary.ObserveRemove().Subscribe([&](const auto& e) { log.push_back("remove " + e.Key); }).AddTo(subscriptions);
    // Set on an absent key counts as an addition, and on a present key as a replacement that
    // carries the old value.
    dictionary.Set("x", 1);
    dictionary.Set("x", 2);
    // Add refuses a key that is present and publishes nothing, so the log has no entry between the
    // replacement and the removal.
    EXPECT_THROW(dictionary.Add("x", 3), std::invalid_argument);
    EXPECT_TRUE(dictionary.Remove("x"));
    // Removing an absent key is reported by the return value alone, without an event or an
    // exception.
    EXPECT_FALSE(dictionary.Remove("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"add x", "replace 1>2", "remove x"}));
}

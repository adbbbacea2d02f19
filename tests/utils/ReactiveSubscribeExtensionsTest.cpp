/*
 * Checks that the subscription helper passes on just the handlers it was given, for subjects,
 * observables and properties. Each block of the first test uses a fresh subject and a shared list
 * of seen events, cleared between blocks. The other tests cover the replay of a property's value,
 * disposal, and an error that nobody handles.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rx/Rx.h"
#include "utils/extensions/ReactiveSubscribeExtensions.h"

using namespace VMR::Platform;
using VMR::Core::Utils::Extensions::ReactiveSubscribeExtensions;

TEST(ReactiveSubscribeExtensions, EachFormPassesExactlyItsHandlers) {
    std::vector<std::string> seen;
    auto onNext = [&seen](const int& v) { seen.push_back("next " + std::to_string(v)); };
    auto onError = [&seen](std::exception_ptr) { seen.push_back("error"); };
    auto onCompleted = [&seen] { seen.push_back("completed"); };

    {
        Subject<int> subject;
        // Subscribing without handlers is allowed and must leave no trace; the single entry
        // expected below comes from the second subscription, and its completion goes unrecorded.
        auto quiet = ReactiveSubscribeExtensions::SubscribeRx(subject);
        auto values = ReactiveSubscribeExtensions::SubscribeRx(subject, onNext);
        subject.OnNext(1);
        subject.OnCompleted();
        EXPECT_EQ(seen, (std::vector<std::string>{"next 1"}));
    }
    seen.clear();
    {
        Subject<int> subject;
        // The third argument is told apart by its signature: a handler taking an exception pointer
        // receives errors, one without parameters receives completion.
        auto subscription = ReactiveSubscribeExtensions::SubscribeRx(subject, onNext, onError);
        subject.OnNext(2);
        subject.OnError(std::make_exception_ptr(std::runtime_error("x")));
        EXPECT_EQ(seen, (std::vector<std::string>{"next 2", "error"}));
    }
    seen.clear();
    {
        Subject<int> subject;
        auto subscription = ReactiveSubscribeExtensions::SubscribeRx(subject, onNext, onCompleted);
        subject.OnNext(3);
        subject.OnCompleted();
        EXPECT_EQ(seen, (std::vector<std::string>{"next 3", "completed"}));
    }
    seen.clear();
    {
        Subject<int> subject;
        // With all three handlers given, a normal end calls only the completion handler.
        auto subscription = ReactiveSubscribeExtensions::SubscribeRx(subject.AsObservable(), onNext, onError, onCompleted);
        subject.OnNext(4);
        subject.OnCompleted();
        EXPECT_EQ(seen, (std::vector<std::string>{"next 4", "completed"}));
    }
}

TEST(ReactiveSubscribeExtensions, PropertiesReplayAndDisposingEndsTheSubscription) {
    ReactiveProperty<std::string> name("first");
    std::vector<std::string> seen;
    // The property delivers its current value while subscribing, so "first" is seen before any
    // change.
    auto subscription = ReactiveSubscribeExtensions::SubscribeRx(name, [&seen](const std::string& v) { seen.push_back(v); });
    name.SetValue("second");
    subscription.Dispose();
    // The subscription is already disposed, so this value must not appear in the list.
    name.SetValue("third");
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
}

TEST(ReactiveSubscribeExtensions, WithoutAnErrorHandlerTheErrorReachesThePublisher) {
    Subject<int> subject;
    auto subscription = ReactiveSubscribeExtensions::SubscribeRx(subject, [](const int&) {});
    // The exception is rethrown out of the OnError call, so the publishing side has to expect it
    // when a subscriber gave no error handler.
    EXPECT_THROW(subject.OnError(std::make_exception_ptr(std::runtime_error("unhandled"))), std::runtime_error);
}

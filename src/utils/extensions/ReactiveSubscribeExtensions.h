/*
 * Offers one set of subscribe overloads for plain observables and for objects that expose their
 * stream through AsObservable. The source overloads only unwrap the stream and forward the
 * handlers; the observable overloads build the Observer and subscribe it. Handlers are taken by
 * value and moved along, and the resulting Disposable goes back to the caller.
 */
#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/rx/Observable.h"

namespace VMR::Core::Utils::Extensions {

// Subjects, properties and their read-only views: anything that hands out its stream.
template <class S>
concept StreamSource = requires(const S& source) { source.AsObservable(); };

// Reads the value type off the stream that AsObservable returns, so a source needs no value type
// member of its own.
template <StreamSource S>
using StreamValueOf = typename std::remove_cvref_t<decltype(std::declval<const S&>().AsObservable())>::ValueType;

// The client's one way of subscribing to a stream: the same as the library's subscribe with the same
// handlers. Without an error handler, an error is handled as the library handles it for such a
// subscription.
class ReactiveSubscribeExtensions {
public:
    // type_identity_t keeps the handler out of template deduction: T comes from the source alone,
    // and a lambda can then convert to std::function.
    template <class T>
    using OnNext = std::function<void(const std::type_identity_t<T>&)>;
    using OnError = std::function<void(std::exception_ptr)>;
    using OnCompleted = std::function<void()>;

    // Subscribes with no handlers at all, for streams whose work happens as a result of being
    // subscribed to.
    template <class T>
    static Platform::Disposable SubscribeRx(const Platform::Observable<T>& source) {
        return source.Subscribe(Platform::Observer<T>{});
    }
    template <class T>
    static Platform::Disposable SubscribeRx(const Platform::Observable<T>& source, OnNext<T> onNext) {
        return source.Subscribe(Platform::Observer<T>{std::move(onNext), nullptr, nullptr});
    }
    // This overload and the next differ only in the third handler, and the callable's signature
    // picks one: a lambda taking an exception_ptr lands here, one without parameters is the
    // completion handler. A bare nullptr fits both and makes the call ambiguous.
    template <class T>
    static Platform::Disposable SubscribeRx(const Platform::Observable<T>& source, OnNext<T> onNext, OnError onError) {
        return source.Subscribe(Platform::Observer<T>{std::move(onNext), nullptr, std::move(onError)});
    }
    template <class T>
    static Platform::Disposable SubscribeRx(const Platform::Observable<T>& source, OnNext<T> onNext,
                                            OnCompleted onCompleted) {
        return source.Subscribe(Platform::Observer<T>{std::move(onNext), std::move(onCompleted), nullptr});
    }
    // Callers pass the error handler before the completion handler, while Observer takes
    // completion second and error third. The swap happens here, so keep it when changing either
    // order.
    template <class T>
    static Platform::Disposable SubscribeRx(const Platform::Observable<T>& source, OnNext<T> onNext, OnError onError,
                                            OnCompleted onCompleted) {
        return source.Subscribe(Platform::Observer<T>{std::move(onNext), std::move(onCompleted), std::move(onError)});
    }

    template <StreamSource S>
    static Platform::Disposable SubscribeRx(const S& source) {
        return SubscribeRx(source.AsObservable());
    }
    // The handler type depends on S through StreamValueOf, so S is deduced from the source only
    // and lambdas convert here as well.
    template <StreamSource S>
    static Platform::Disposable SubscribeRx(const S& source, OnNext<StreamValueOf<S>> onNext) {
        return SubscribeRx(source.AsObservable(), std::move(onNext));
    }
    template <StreamSource S>
    static Platform::Disposable SubscribeRx(const S& source, OnNext<StreamValueOf<S>> onNext, OnError onError) {
        return SubscribeRx(source.AsObservable(), std::move(onNext), std::move(onError));
    }
    template <StreamSource S>
    static Platform::Disposable SubscribeRx(const S& source, OnNext<StreamValueOf<S>> onNext,
                                            OnCompleted onCompleted) {
        return SubscribeRx(source.AsObservable(), std::move(onNext), std::move(onCompleted));
    }
    // Keeps the caller's order, error before completion; the observable overload does the
    // reordering, and swapping here too would not compile.
    template <StreamSource S>
    static Platform::Disposable SubscribeRx(const S& source, OnNext<StreamValueOf<S>> onNext, OnError onError,
                                            OnCompleted onCompleted) {
        return SubscribeRx(source.AsObservable(), std::move(onNext), std::move(onError), std::move(onCompleted));
    }
};

}  // namespace VMR::Core::Utils::Extensions

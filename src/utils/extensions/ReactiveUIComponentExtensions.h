#pragma once

#include <memory>
#include <utility>

#include "platform/rx/Observable.h"

namespace VMR::Core::Utils::Extensions {

class ReactiveUIComponentExtensions {
public:
    // Pairs of (previous value, value); the first pair's previous value is the default of T.
    template <class T>
    static Platform::Observable<std::pair<T, T>> PairWithPrevious(const Platform::Observable<T>& source) {
        return Platform::Observable<std::pair<T, T>>([source](Platform::Observer<std::pair<T, T>> observer) {
            auto last = std::make_shared<std::pair<T, T>>(T{}, T{});
            return source.Subscribe(Platform::Observer<T>{
                [observer, last](const T& value) {
                    *last = std::pair<T, T>(std::move(last->second), value);
                    observer.Next(*last);
                },
                observer.OnCompleted, observer.OnError});
        });
    }
};

}  // namespace VMR::Core::Utils::Extensions

#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/rx/Observable.h"

namespace VMR::Core::Utils::Extensions {

class ObservableExtensions {
public:
    // One stream of every present source's values; absent entries are skipped. With none left, a stream
    // that completes at once without a value.
    template <class T>
    static Platform::Observable<T> SafeMerge(const std::vector<std::optional<Platform::Observable<T>>>& sources) {
        std::vector<Platform::Observable<T>> present;
        present.reserve(sources.size());
        for (const auto& source : sources) {
            if (source) present.push_back(*source);
        }
        if (present.empty()) {
            return Platform::Observable<T>([](Platform::Observer<T> observer) {
                observer.Completed();
                return Platform::Disposable();
            });
        }
        return Platform::Observable<T>::Merge(std::move(present));
    }
};

}  // namespace VMR::Core::Utils::Extensions

#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveProperty.h"
#include "utils/extensions/IndexComparer.h"

namespace VMR::Core::Utils::Extensions {

// List operations on observable collections, each raising the notifications a view bound to the
// collection needs to follow it element by element.
class ReactiveCollectionExtension {
public:
    // One remove notification per element, each at index 0, instead of one reset.
    template <class T>
    static void ClearWithNotifyRemove(Platform::ReactiveCollection<T>& self) {
        const size_t count = self.Count();
        for (size_t i = 0; i < count; ++i) self.RemoveAt(0);
    }

    // The first index from startIndex on whose element matches, or -1; a start at or past the end never
    // calls match. A negative start fails as the collection's indexer does.
    template <class T>
    static int FindIndex(const Platform::ReactiveCollection<T>& self, int startIndex,
                         const std::function<bool(const std::type_identity_t<T>&)>& match) {
        if (startIndex < 0) throw std::out_of_range("ReactiveCollectionExtension::FindIndex");
        for (size_t i = static_cast<size_t>(startIndex); i < self.Count(); ++i) {
            if (match(self[i])) return static_cast<int>(i);
        }
        return -1;
    }

    // A plain copy of count elements from index; a range outside the collection fails.
    template <class T>
    static std::vector<T> GetRange(const Platform::ReactiveCollection<T>& self, int index, int count) {
        const auto& items = self.Items();
        if (index < 0 || count < 0 || static_cast<size_t>(index) + static_cast<size_t>(count) > items.size()) {
            throw std::out_of_range("ReactiveCollectionExtension::GetRange");
        }
        return std::vector<T>(items.begin() + index, items.begin() + index + count);
    }

    // Sorts in place after the order of example; elements missing from it follow, in their previous
    // order. Every position is assigned, one replace notification each.
    template <class T>
    static void OrderFromList(Platform::ReactiveCollection<T>& self, const std::vector<T>& example) {
        const std::vector<T> current = self.Items();
        IndexComparer<T> comparer(
            [&current](const T& element) {
                auto it = std::find(current.begin(), current.end(), element);
                return it == current.end() ? -1 : static_cast<int>(it - current.begin());
            },
            example, static_cast<int>(current.size()));
        std::vector<T> sorted = current;
        std::stable_sort(sorted.begin(), sorted.end(), comparer);
        for (size_t i = 0; i < sorted.size(); ++i) self.Set(i, sorted[i]);
    }

    // Mirrors list value by value while keeping the existing holders (their subscribers stay subscribed):
    // shared positions take the new values, extra holders are cleared to the default before they are
    // removed, and missing ones are added as new holders.
    template <class T>
    static void UpdateCollectionFromList(
        Platform::ReactiveCollection<std::shared_ptr<Platform::ReactiveProperty<T>>>& collection,
        const std::vector<T>& list) {
        const size_t shared = std::min(collection.Count(), list.size());
        for (size_t i = 0; i < shared; ++i) {
            if (collection[i]) {
                collection[i]->SetValue(list[i]);
            } else {
                collection.Set(i, std::make_shared<Platform::ReactiveProperty<T>>(list[i]));
            }
        }
        while (collection.Count() > list.size()) {
            // Held across the removal: a subscriber may be the last other owner.
            auto extra = collection[list.size()];
            if (extra) extra->SetValue(T{});
            collection.RemoveAt(list.size());
        }
        for (size_t i = collection.Count(); i < list.size(); ++i) {
            collection.Add(std::make_shared<Platform::ReactiveProperty<T>>(list[i]));
        }
    }
};

}  // namespace VMR::Core::Utils::Extensions

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <ranges>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"
#include "platform/math/Random.h"

namespace VMR::Core::Utils::Extensions {

// Anything that knows how many elements it holds: standard containers and adaptors, arrays, spans and
// the observable collections.
template <class C>
concept CountedCollection = requires(const C& collection) { collection.Count(); } ||
                            requires(const C& collection) { collection.size(); } ||
                            requires(const C& collection) { std::ranges::size(collection); };

// The element type of an indexed list (vector, array, deque, observable collection).
template <class L>
using ElementOf = std::remove_cvref_t<decltype(std::declval<const L&>()[0])>;

class CollectionExtensions {
public:
    template <CountedCollection C>
    static size_t CountOf(const C& collection) {
        if constexpr (requires { collection.Count(); }) {
            return static_cast<size_t>(collection.Count());
        } else if constexpr (requires { collection.size(); }) {
            return static_cast<size_t>(collection.size());
        } else {
            return static_cast<size_t>(std::ranges::size(collection));
        }
    }

    // True when the collection is absent or holds nothing.
    template <CountedCollection C>
    static bool IsNullOrEmpty(const C& collection) {
        return CountOf(collection) == 0;
    }
    template <CountedCollection C>
    static bool IsNullOrEmpty(const C* collection) {
        return !collection || CountOf(*collection) == 0;
    }
    template <CountedCollection C>
    static bool IsNullOrEmpty(const std::shared_ptr<C>& collection) {
        return IsNullOrEmpty(collection.get());
    }
    template <CountedCollection C>
    static bool IsNullOrEmpty(const std::unique_ptr<C>& collection) {
        return IsNullOrEmpty(collection.get());
    }
    template <CountedCollection C>
    static bool IsNullOrEmpty(const std::optional<C>& collection) {
        return !collection || CountOf(*collection) == 0;
    }

    // True when the collection is present and 0 <= index < its count.
    template <CountedCollection C>
    static bool IsAccessibleAt(const C& collection, int index) {
        return index >= 0 && static_cast<size_t>(index) < CountOf(collection);
    }
    template <CountedCollection C>
    static bool IsAccessibleAt(const C* collection, int index) {
        return collection && IsAccessibleAt(*collection, index);
    }

    // No element satisfies the predicate (true for an empty sequence).
    template <class Range, class Predicate>
    static bool None(const Range& source, Predicate predicate) {
        return std::none_of(std::begin(source), std::end(source), predicate);
    }

    // The first element that matches, with its index; (default, 0) when nothing matches, the list is
    // absent or empty, or the predicate is absent. Index 0 alone does not tell a match at 0 from no match.
    template <class List>
    static std::pair<ElementOf<List>, int> FirstOrDefaultWithIndex(
        const List* list, const std::function<bool(const ElementOf<List>&)>& predicate) {
        if (!predicate || IsNullOrEmpty(list)) return {ElementOf<List>{}, 0};
        // The count is read again before each test: the predicate may change the list.
        for (size_t i = 0; i < CountOf(*list); ++i) {
            if (predicate((*list)[i])) return {(*list)[i], static_cast<int>(i)};
        }
        return {ElementOf<List>{}, 0};
    }
    template <class List>
    static std::pair<ElementOf<List>, int> FirstOrDefaultWithIndex(
        const List& list, const std::function<bool(const ElementOf<List>&)>& predicate) {
        return FirstOrDefaultWithIndex(&list, predicate);
    }

    // `count` distinct elements drawn with the engine's shared generator, in the order drawn; every
    // element in the collection's order when count reaches its size, none when count <= 0.
    template <class Collection>
    static auto PickRandomExclusive(const Collection& collection, int count) {
        using T = std::remove_cvref_t<decltype(*std::begin(collection))>;
        std::vector<T> pool(std::begin(collection), std::end(collection));
        if (count >= static_cast<int>(pool.size())) return pool;
        std::vector<T> result;
        if (count <= 0) return result;
        result.reserve(static_cast<size_t>(count));
        for (int round = 0; round < count; ++round) {
            const int position = Platform::Random::Range(0, static_cast<int>(pool.size()));
            result.push_back(std::move(pool[static_cast<size_t>(position)]));
            pool.erase(pool.begin() + position);
        }
        return result;
    }

    // A shuffled copy; the given list is left as it was.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& items) {
        std::vector<T> copy = items;
        ShuffleInPlace(std::span<T>(copy));
        return copy;
    }
    // Shuffles the array itself and returns it.
    template <class T, size_t N>
    static std::array<T, N>& Shuffle(std::array<T, N>& items) {
        ShuffleInPlace(std::span<T>(items));
        return items;
    }
    template <class T>
    static std::span<T> Shuffle(std::span<T> items) {
        ShuffleInPlace(items);
        return items;
    }

    // Pairs in sequence order; a repeated key fails to the caller, as a dictionary's add does.
    template <class K, class V>
    static std::unordered_map<K, V> ToDictionary(const std::vector<std::pair<K, V>>& entries) {
        std::unordered_map<K, V> dictionary;
        dictionary.reserve(entries.size());
        for (const auto& [key, value] : entries) {
            if (!dictionary.emplace(key, value).second) {
                throw std::invalid_argument("An item with the same key has already been added.");
            }
        }
        return dictionary;
    }
    template <class K, class V>
    static std::optional<std::unordered_map<K, V>> ToDictionary(const std::vector<std::pair<K, V>>* entries) {
        if (!entries) return std::nullopt;
        return ToDictionary(*entries);
    }

    // Destroys the whole object of each component, in list order, then empties the list. The engine carries
    // the destruction out at the end of the frame. Absent entries (and handles that read absent) are skipped.
    template <class T>
        requires std::is_base_of_v<Platform::Component, T>
    static void DestroyAndClear(std::vector<T*>& instances) {
        if (instances.empty()) return;
        for (T* instance : instances) {
            if (instance) Platform::Destroy(instance->GetGameObject());
        }
        instances.clear();
    }
    template <class T>
        requires std::is_base_of_v<Platform::Component, T>
    static void DestroyAndClear(std::vector<Platform::Handle<T>>& instances) {
        if (instances.empty()) return;
        for (const auto& instance : instances) {
            if (T* live = instance.Get()) Platform::Destroy(live->GetGameObject());
        }
        instances.clear();
    }
    template <class List>
    static void DestroyAndClear(List* instances) {
        if (instances) DestroyAndClear(*instances);
    }

private:
    // Forward Fisher-Yates on a fresh generator with the default seed.
    template <class T>
    static void ShuffleInPlace(std::span<T> items) {
        if (items.size() < 2) return;
        // The shared generator: each call continues its sequence, and a test seeds it.
        for (size_t i = 0; i + 1 < items.size(); ++i) {
            const auto j = static_cast<size_t>(Platform::Random::Range(static_cast<int>(i), static_cast<int>(items.size())));
            using std::swap;
            swap(items[i], items[j]);
        }
    }
};

}  // namespace VMR::Core::Utils::Extensions

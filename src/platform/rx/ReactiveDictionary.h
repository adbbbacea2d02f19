/*
 * Wraps a std::map and publishes its changes through a Subject for each kind: the map is updated
 * first, then the subscribers run before the call returns. Adding and removing also publish the
 * new size after the specific event, while replacing a value does not. Events hold their own key
 * and values, so they do not point into the map.
 */
#pragma once

#include <map>
#include <optional>
#include <stdexcept>

#include "platform/rx/Subject.h"

namespace VMR::Platform {

template <class K, class V>
struct DictionaryAddEvent {
    K Key;
    V Value;
};
template <class K, class V>
struct DictionaryRemoveEvent {
    K Key;
    V Value;
};
template <class K, class V>
struct DictionaryReplaceEvent {
    K Key;
    V OldValue;
    V NewValue;
};

// A map that publishes every change. Enumeration is in key order, so it is deterministic.
template <class K, class V>
class ReactiveDictionary {
public:
    ReactiveDictionary() = default;
    ReactiveDictionary(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;

    size_t Count() const { return _items.size(); }
    bool ContainsKey(const K& key) const { return _items.contains(key); }
    const std::map<K, V>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    // When the key is absent, value keeps what the caller had in it.
    bool TryGetValue(const K& key, V& value) const {
        auto it = _items.find(key);
        if (it == _items.end()) return false;
        value = it->second;
        return true;
    }
    const V& At(const K& key) const { return _items.at(key); }

    // Throws when the key is present, as a plain dictionary's Add does.
    void Add(const K& key, V value) {
        // Checked first because emplace leaves an existing entry as it is, and the add event below
        // would then announce a value the map does not hold.
        if (_items.contains(key)) throw std::invalid_argument("ReactiveDictionary::Add: key already present");
        _items.emplace(key, value);
        _add.OnNext(DictionaryAddEvent<K, V>{key, std::move(value)});
        _count.OnNext(static_cast<int>(_items.size()));
    }
    // Adds or replaces.
    void Set(const K& key, V value) {
        auto it = _items.find(key);
        if (it == _items.end()) {
            // Going through Add publishes the add and count events, so a new key looks the same to
            // subscribers whichever method brought it in.
            Add(key, std::move(value));
            return;
        }
        V old = std::exchange(it->second, value);
        // No equality test is made: setting 5 over 5 still publishes, with 5 as both old and new
        // value.
        _replace.OnNext(DictionaryReplaceEvent<K, V>{key, std::move(old), std::move(value)});
    }
    bool Remove(const K& key) {
        auto it = _items.find(key);
        if (it == _items.end()) return false;
        V removed = std::move(it->second);
        _items.erase(it);
        _remove.OnNext(DictionaryRemoveEvent<K, V>{key, std::move(removed)});
        _count.OnNext(static_cast<int>(_items.size()));
        return true;
    }
    void Clear() {
        const bool hadItems = !_items.empty();
        _items.clear();
        // Subscribers to removals hear nothing of a clear, so a mirror must follow this stream
        // too.
        _reset.OnNext(Unit{});
        if (hadItems) _count.OnNext(0);
    }

    Observable<DictionaryAddEvent<K, V>> ObserveAdd() const { return _add.AsObservable(); }
    Observable<DictionaryRemoveEvent<K, V>> ObserveRemove() const { return _remove.AsObservable(); }
    Observable<DictionaryReplaceEvent<K, V>> ObserveReplace() const { return _replace.AsObservable(); }
    Observable<Unit> ObserveReset() const { return _reset.AsObservable(); }
    Observable<int> ObserveCountChanged() const { return _count.AsObservable(); }

    void Dispose() {
        _add.OnCompleted();
        _remove.OnCompleted();
        _replace.OnCompleted();
        _reset.OnCompleted();
        _count.OnCompleted();
    }

private:
    std::map<K, V> _items;
    Subject<DictionaryAddEvent<K, V>> _add;
    Subject<DictionaryRemoveEvent<K, V>> _remove;
    Subject<DictionaryReplaceEvent<K, V>> _replace;
    Subject<Unit> _reset;
    Subject<int> _count;
};

}  // namespace VMR::Platform

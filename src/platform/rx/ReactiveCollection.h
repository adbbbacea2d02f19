/*
 * Wraps a vector whose mutators change the list first and then publish an event through a Subject
 * for that kind of change, before returning to the caller. Subscribers that read the list during
 * an event therefore see it already changed. When the size changes, a count follows the specific
 * event. Nothing is replayed, so a late subscriber has to read the current items itself.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/rx/Subject.h"

namespace VMR::Platform {

template <class T>
struct CollectionAddEvent {
    size_t Index;
    T Value;
};
template <class T>
struct CollectionRemoveEvent {
    size_t Index;
    T Value;
};
template <class T>
struct CollectionReplaceEvent {
    size_t Index;
    T OldValue;
    T NewValue;
};
template <class T>
struct CollectionMoveEvent {
    size_t OldIndex;
    // Counted in the list after the item was taken out, so a mirror repeats the move by erasing at
    // OldIndex and then inserting here.
    size_t NewIndex;
    T Value;
};

// A list that publishes every change: add, remove, replace, move, reset and count changes.
template <class T>
class ReactiveCollection {
public:
    ReactiveCollection() = default;
    explicit ReactiveCollection(std::vector<T> items) : _items(std::move(items)) {}
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    size_t Count() const { return _items.size(); }
    bool Empty() const { return _items.empty(); }
    const T& operator[](size_t index) const { return _items.at(index); }
    const std::vector<T>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    void Add(T value) { Insert(_items.size(), std::move(value)); }
    void Insert(size_t index, T value) {
        // An index equal to the size is valid and appends, which is how Add gets here.
        if (index > _items.size()) throw std::out_of_range("ReactiveCollection::Insert");
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), value);
        _add.OnNext(CollectionAddEvent<T>{index, std::move(value)});
        // The size is read after the add subscribers have run, so changes they made themselves are
        // counted in.
        _count.OnNext(static_cast<int>(_items.size()));
    }
    bool Remove(const T& value) {
        auto it = std::find(_items.begin(), _items.end(), value);
        if (it == _items.end()) return false;
        RemoveAt(static_cast<size_t>(it - _items.begin()));
        return true;
    }
    void RemoveAt(size_t index) {
        if (index >= _items.size()) throw std::out_of_range("ReactiveCollection::RemoveAt");
        // Moved out before the erase, because the event still needs the value once its slot is
        // gone.
        T removed = std::move(_items[index]);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
        _remove.OnNext(CollectionRemoveEvent<T>{index, std::move(removed)});
        _count.OnNext(static_cast<int>(_items.size()));
    }
    void Set(size_t index, T value) {
        if (index >= _items.size()) throw std::out_of_range("ReactiveCollection::Set");
        T old = std::exchange(_items[index], value);
        // Published even if both values are equal; the size is unchanged, so no count follows.
        _replace.OnNext(CollectionReplaceEvent<T>{index, std::move(old), std::move(value)});
    }
    void Move(size_t oldIndex, size_t newIndex) {
        if (oldIndex >= _items.size() || newIndex >= _items.size()) throw std::out_of_range("ReactiveCollection::Move");
        T value = std::move(_items[oldIndex]);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(oldIndex));
        // With A, B, C, D, Move(0, 2) erases A to leave B, C, D, then inserts at 2, giving B, C,
        // A, D.
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(newIndex), value);
        _move.OnNext(CollectionMoveEvent<T>{oldIndex, newIndex, std::move(value)});
    }
    void Clear() {
        const bool hadItems = !_items.empty();
        _items.clear();
        // Sent even for an empty list, and instead of a remove event per item.
        _reset.OnNext(Unit{});
        if (hadItems) _count.OnNext(0);
    }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return _add.AsObservable(); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return _remove.AsObservable(); }
    Observable<CollectionReplaceEvent<T>> ObserveReplace() const { return _replace.AsObservable(); }
    Observable<CollectionMoveEvent<T>> ObserveMove() const { return _move.AsObservable(); }
    Observable<Unit> ObserveReset() const { return _reset.AsObservable(); }
    Observable<int> ObserveCountChanged() const { return _count.AsObservable(); }

    void Dispose() {
        // The items stay and can still be changed, but these streams deliver nothing more.
        _add.OnCompleted();
        _remove.OnCompleted();
        _replace.OnCompleted();
        _move.OnCompleted();
        _reset.OnCompleted();
        _count.OnCompleted();
    }

private:
    std::vector<T> _items;
    Subject<CollectionAddEvent<T>> _add;
    Subject<CollectionRemoveEvent<T>> _remove;
    Subject<CollectionReplaceEvent<T>> _replace;
    Subject<CollectionMoveEvent<T>> _move;
    Subject<Unit> _reset;
    Subject<int> _count;
};

}  // namespace VMR::Platform

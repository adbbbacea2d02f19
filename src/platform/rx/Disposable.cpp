#include "platform/rx/Disposable.h"

namespace VMR::Platform {

void Disposable::AddTo(CompositeDisposable& composite) { composite.Add(std::move(*this)); }

void CompositeDisposable::Add(Disposable disposable) {
    if (_disposed) {
        disposable.Dispose();
        return;
    }
    // Owners add a few subscriptions at once: one buffer for them rather than growing by doubling from one.
    if (_items.capacity() == 0) _items.reserve(4);
    _items.push_back(std::move(disposable));
}

void CompositeDisposable::Dispose() {
    _disposed = true;
    Clear();
}

void CompositeDisposable::Clear() {
    // A disposal may add to or clear this composite; work on a detached list.
    auto items = std::move(_items);
    _items.clear();
    for (auto& item : items) item.Dispose();
}

}  // namespace VMR::Platform

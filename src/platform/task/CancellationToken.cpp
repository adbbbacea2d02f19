#include "platform/task/CancellationToken.h"

#include <algorithm>

namespace VMR::Platform {

void Detail::CancellationState::Cancel() {
    if (Canceled) return;
    Canceled = true;
    auto callbacks = std::move(Callbacks);
    Callbacks.clear();
    std::exception_ptr first;
    for (auto& callback : callbacks) {
        try {
            callback.Run();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

void CancellationRegistration::Dispose() {
    if (auto state = _state.lock()) {
        std::erase_if(state->Callbacks, [this](const auto& callback) { return callback.Id == _id; });
    }
    _state.reset();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    if (_state->Canceled) {
        callback();
        return {};
    }
    if (_state->Disposed) return {};
    const uint64_t id = _state->NextId++;
    _state->Callbacks.push_back({id, std::move(callback)});
    return CancellationRegistration(_state, id);
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<Detail::CancellationState>()) {}

CancellationTokenSource::~CancellationTokenSource() {
    for (auto& link : _links) link.Dispose();
}

CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : _state(std::move(other._state)), _links(std::move(other._links)) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        for (auto& link : _links) link.Dispose();
        _state = std::move(other._state);
        _links = std::move(other._links);
    }
    return *this;
}

std::unique_ptr<CancellationTokenSource> CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens) {
    auto linked = std::make_unique<CancellationTokenSource>();
    std::weak_ptr<Detail::CancellationState> weak = linked->_state;
    for (const auto& token : tokens) {
        if (token.IsCancellationRequested()) {
            linked->_state->Cancel();
            break;
        }
        linked->_links.push_back(token.Register([weak] {
            if (auto state = weak.lock(); state && !state->Disposed) state->Cancel();
        }));
    }
    return linked;
}

CancellationToken CancellationTokenSource::Token() const {
    if (IsDisposed()) throw ObjectDisposedException("The CancellationTokenSource has been disposed.");
    return CancellationToken(_state);
}

void CancellationTokenSource::Cancel() {
    if (IsDisposed()) throw ObjectDisposedException("The CancellationTokenSource has been disposed.");
    _state->Cancel();
}

void CancellationTokenSource::Dispose() {
    if (!_state || _state->Disposed) return;
    _state->Disposed = true;
    _state->Callbacks.clear();
    for (auto& link : _links) link.Dispose();
    _links.clear();
}

}  // namespace VMR::Platform

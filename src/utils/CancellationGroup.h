#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/di/Roles.h"
#include "platform/task/CancellationToken.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Utils {

// One cancellation source per key (a card, a target, an audio source), each renewed on its own.
template <class T, class Hash = std::hash<T>, class KeyEqual = std::equal_to<T>>
class CancellationGroup : public Platform::IDisposable {
public:
    CancellationGroup() = default;
    CancellationGroup(const CancellationGroup&) = delete;
    CancellationGroup& operator=(const CancellationGroup&) = delete;
    ~CancellationGroup() override = default;

    // The returned source stays owned by the group until the key is renewed or cancelled again.
    Platform::CancellationTokenSource& Renew(const T& key) {
        if (!_tokens) _tokens.emplace();
        auto& slot = (*_tokens)[key];
        slot = Extensions::CancellationTokenSourceExtensions::Renew(slot);
        return *slot;
    }

    bool Cancel(const T& key) {
        if (!_tokens || _tokens->empty()) return false;
        auto it = _tokens->find(key);
        if (it == _tokens->end()) return false;
        Extensions::CancellationTokenSourceExtensions::CancelAndDispose(it->second);
        _tokens->erase(it);
        return true;
    }

    bool Contains(const T& key) const {
        if (!_tokens || _tokens->empty()) return false;
        return _tokens->contains(key);
    }

    // Cancels every run but keeps the entries: the owner may go on renewing keys afterwards.
    void Dispose() override {
        if (!_tokens || _tokens->empty()) return;
        for (auto& [key, token] : *_tokens) Extensions::CancellationTokenSourceExtensions::CancelAndDispose(token);
    }

private:
    std::optional<std::unordered_map<T, std::unique_ptr<Platform::CancellationTokenSource>, Hash, KeyEqual>> _tokens;
};

}  // namespace VMR::Core::Utils

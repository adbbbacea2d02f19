/*
 * Keeps back-key callbacks in a list used as a stack: Subscribe appends, and Tick serves the last
 * entry when Escape is released. Removal by handle, by reference or after serving goes through one
 * helper that finds the entry by address, so removing one already gone changes nothing.
 */
#include "shell/back/BackService.h"

#include <algorithm>

#include "platform/app/Input.h"

namespace VMR::Core::Services::Navigation::Back {

namespace {
using List = std::vector<std::shared_ptr<BackSubscription>>;

void RemoveFrom(List& list, const BackSubscription& subscription) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == &subscription; });
    if (found != list.end()) list.erase(found);
}
}  // namespace

BackService::BackService() = default;
BackService::~BackService() = default;

Platform::Disposable BackService::Subscribe(std::function<void()> callback) {
    if (!_subs) _subs = std::make_shared<List>();
    std::weak_ptr<List> weakList = _subs;
    // The list owns the subscription, so a strong pointer back to the list here would form a cycle
    // and neither would be freed.
    auto subscription = std::make_shared<BackSubscription>(std::move(callback), [weakList](BackSubscription& self) {
        if (auto list = weakList.lock()) RemoveFrom(*list, self);
    });
    _subs->push_back(subscription);
    std::weak_ptr<BackSubscription> weak = subscription;
    return Platform::Disposable([weak] {
        if (auto live = weak.lock()) live->Dispose();
    });
}

void BackService::Unsubscribe(const BackSubscription& subscription) {
    if (!_subs || _subs->empty()) return;
    RemoveFrom(*_subs, subscription);
}

void BackService::Tick() {
    if (!Platform::Input::GetKeyUp(Platform::KeyCode::Escape) || !_subs || _subs->empty()) return;
    // Held while it runs: the callback may dispose itself or subscribe a newer one.
    std::shared_ptr<BackSubscription> newest = _subs->back();
    newest->Trigger();
    // Removed by identity, not by popping the end: if A's callback subscribed B, B is now last and
    // must stay.
    RemoveFrom(*_subs, *newest);
}

}  // namespace VMR::Core::Services::Navigation::Back

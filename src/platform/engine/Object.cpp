/*
 * Gives every object an id and a shared liveness record, whose Target tells handles whether the
 * object still exists. MarkDestroyed clears Target and sends the notices while the memory is still
 * valid; the destructor clears it again for objects that skipped that step.
 */
#include "platform/engine/Object.h"

namespace VMR::Platform {

namespace {
int NextInstanceId() {
    static int next = 0;
    return ++next;
}
}  // namespace

Object::Object() : _instanceId(NextInstanceId()), _liveness(std::make_shared<Detail::Liveness>()) {
    _liveness->Target = this;
}

Object::Object(const Object&) : Object() {}

std::shared_ptr<Detail::Liveness> Detail::LivenessOfObject(const Object& object) noexcept {
    return object.LivenessToken();
}

Object::~Object() {
    // An object freed without going through destruction (a test's stack object, engine shutdown paths)
    // still leaves its handles reading absent.
    _liveness->Target = nullptr;
    if (_destroyToken) _destroyToken->Dispose();
}

Observable<Unit> Object::OnDestroyAsObservable() {
    if (!_destroyed) _destroyed = std::make_unique<Subject<Unit>>();
    return _destroyed->AsObservable();
}

CancellationToken Object::DestroyCancellationToken() {
    if (!_destroyToken) {
        _destroyToken = std::make_unique<CancellationTokenSource>();
        // A token first requested after destruction arrives already cancelled, since MarkDestroyed
        // had no source to cancel.
        if (IsDestroyed()) _destroyToken->Cancel();
    }
    return _destroyToken->Token();
}

void Object::MarkDestroyed() {
    if (IsDestroyed()) return;
    // Cleared before the notices go out, so callbacks find handles absent and a nested call
    // returns at the check above.
    _liveness->Target = nullptr;
    _destroyPending = false;
    if (_destroyToken && !_destroyToken->IsCancellationRequested()) _destroyToken->Cancel();
    if (_destroyed) {
        _destroyed->OnNext(Unit{});
        _destroyed->OnCompleted();
    }
}

}  // namespace VMR::Platform

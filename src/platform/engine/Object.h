#pragma once

#include <memory>
#include <string>

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Lifetime.h"

namespace VMR::Platform {

// Base of everything the engine creates and destroys (game objects, components, scenes).
class Object {
public:
    virtual ~Object();
    // A copy is a new object: fresh id, fresh liveness, no subscribers.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;

    int GetInstanceId() const { return _instanceId; }
    // True once destruction has run; from then on every handle to it reads absent.
    bool IsDestroyed() const { return _liveness->Target == nullptr; }
    // True from Destroy until the end of the frame that carries it out.
    bool IsDestroyPending() const { return _destroyPending; }

    // Publishes once, then completes, when the object is destroyed.
    Observable<Unit> OnDestroyAsObservable();
    // Cancelled when the object is destroyed.
    CancellationToken DestroyCancellationToken();

    const std::shared_ptr<Detail::Liveness>& LivenessToken() const { return _liveness; }

protected:
    Object();

private:
    friend class Engine;
    // Runs the destruction notices and clears liveness; memory is released by the owner afterwards.
    void MarkDestroyed();

    int _instanceId;
    std::shared_ptr<Detail::Liveness> _liveness;
    std::unique_ptr<Subject<Unit>> _destroyed;
    std::unique_ptr<CancellationTokenSource> _destroyToken;
    bool _destroyPending = false;
};

}  // namespace VMR::Platform

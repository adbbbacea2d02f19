#pragma once

#include "platform/di/Roles.h"

namespace VMR::Core::Utils {

// A disposable that can be asked whether it has been disposed (a sound or music being played).
class IVerifiableDisposable : public Platform::IDisposable {
public:
    ~IVerifiableDisposable() override = default;
    virtual bool IsDisposed() const = 0;
};

}  // namespace VMR::Core::Utils

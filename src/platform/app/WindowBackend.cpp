/*
 * Holds the process-wide backend pointer, null until SetCurrent stores one; it is borrowed, so
 * nothing here deletes it.
 */
#include "platform/app/WindowBackend.h"

namespace VMR::Platform {

namespace {
WindowBackend*& Slot() {
    static WindowBackend* backend = nullptr;
    return backend;
}
}  // namespace

WindowBackend* WindowBackend::Current() { return Slot(); }
void WindowBackend::SetCurrent(WindowBackend* backend) { Slot() = backend; }

}  // namespace VMR::Platform

#include "platform/native/JavaBridge.h"

namespace VMR::Platform {

namespace {
JavaBridge*& Installed() {
    static JavaBridge* current = nullptr;
    return current;
}
}  // namespace

JavaBridge::JavaBridge() : _previous(Installed()) { Installed() = this; }

JavaBridge::~JavaBridge() {
    if (Installed() == this) Installed() = _previous;
}

JavaBridge& JavaBridge::Current() {
    if (JavaBridge* current = Installed()) return *current;
    // The process-wide bridge: no codecs, toasts only recorded. Constructed here, it also installs itself.
    static JavaBridge fallback;
    return fallback;
}

std::string JavaBridge::GetCodecNameAt(int index) const {
    if (index < 0 || index >= GetCodecCount()) return {};
    return _codecs[static_cast<size_t>(index)];
}

void JavaBridge::ShowToast(const std::string& text, ToastLength length) { _toasts.push_back({text, length}); }

}  // namespace VMR::Platform

#include "platform/ui/TextMetrics.h"

#include "platform/text/FontLibrary.h"

namespace VMR::Platform {

namespace {
TextMetrics*& Slot() {
    static TextMetrics* metrics = nullptr;
    return metrics;
}
}  // namespace

TextMetrics* TextMetrics::Current() {
    TextMetrics* installed = Slot();
    return installed ? installed : &FontLibrary::Shared();
}

void TextMetrics::SetCurrent(TextMetrics* metrics) { Slot() = metrics; }

TextMetrics* TextMetrics::Installed() { return Slot(); }

}  // namespace VMR::Platform

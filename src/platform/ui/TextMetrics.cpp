#include "platform/ui/TextMetrics.h"

namespace VMR::Platform {

namespace {
TextMetrics*& Installed() {
    static TextMetrics* metrics = nullptr;
    return metrics;
}
}  // namespace

TextMetrics* TextMetrics::Current() { return Installed(); }

void TextMetrics::SetCurrent(TextMetrics* metrics) { Installed() = metrics; }

}  // namespace VMR::Platform

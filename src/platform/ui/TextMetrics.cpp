/*
 * Holds one process-wide, unowned pointer to the installed metrics and a change counter. Current
 * falls back to the shared FontLibrary while nothing is installed, so installed metrics must be
 * removed before they are destroyed.
 */
#include "platform/ui/TextMetrics.h"

#include "platform/text/FontLibrary.h"

namespace VMR::Platform {

namespace {
TextMetrics*& Slot() {
    static TextMetrics* metrics = nullptr;
    return metrics;
}
uint64_t& Changes() {
    static uint64_t changes = 1;
    return changes;
}
}  // namespace

TextMetrics* TextMetrics::Current() {
    TextMetrics* installed = Slot();
    return installed ? installed : &FontLibrary::Shared();
}

void TextMetrics::SetCurrent(TextMetrics* metrics) {
    // Installing the same pointer again leaves the counter alone, so kept measurements stay valid.
    if (Slot() != metrics) FontsChanged();
    Slot() = metrics;
}

uint64_t TextMetrics::Generation() { return Changes(); }

void TextMetrics::FontsChanged() { ++Changes(); }

TextMetrics* TextMetrics::Installed() { return Slot(); }

}  // namespace VMR::Platform

/*
 * Keeps one process-wide map from logger prefix and text to a count, which the three functions
 * share. The first meeting of a text writes it and later ones only raise its count; the summary
 * then empties the map and writes what was repeated.
 */
#include "utils/logging/LogRepeats.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace VMR::Core::Utils::Logging {

namespace {

// By prefix and text: when first met (their order) and how often.
using Repeats = std::map<std::pair<std::string, std::string>, std::pair<size_t, int>>;

Repeats& Counted() {
    static Repeats repeats;
    return repeats;
}

}  // namespace

void LogRepeats::WarningOnce(const Log& log, std::string_view message) {
    if (!log.IsEnabled) return;
    auto& once = Counted();
    std::pair<std::string, std::string> key{log.Prefix(), std::string(message)};
    if (once.size() >= MAX_TEXTS && !once.contains(key)) {
        Log::Warning(message, std::string_view(log.Prefix()));
        return;
    }
    // The size before insertion is the order number, so the third text gets 2; entries are only
    // dropped all together, which keeps these numbers unique.
    const auto [entry, isNew] = once.try_emplace(std::move(key), once.size(), 0);
    ++entry->second.second;
    if (isNew) Log::Warning(message, std::string_view(log.Prefix()));
}

void LogRepeats::SayRepeats() {
    const Repeats once = std::exchange(Counted(), {});
    std::vector<std::pair<size_t, Repeats::const_iterator>> repeated;
    for (auto it = once.begin(); it != once.end(); ++it)
        if (it->second.second > 1) repeated.emplace_back(it->second.first, it);
    // The map iterates by prefix and text, so sorting restores the order of first meeting.
    std::sort(repeated.begin(), repeated.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, it] : repeated)
        Log::Warning(it->first.second + " (" + std::to_string(it->second.second) + " times)", std::string_view(it->first.first));
}

void LogRepeats::Forget() { Counted().clear(); }

}  // namespace VMR::Core::Utils::Logging

/*
 * Supplies the JSON templates with their logging, their blank test and one shared read context,
 * built on first use.
 */
#include "utils/JSON.h"

#include <algorithm>

#include "utils/logging/Log.h"

namespace VMR::Core::Utils {

namespace {
void WarnUnknownMember(std::string_view line) { Logging::Log::Warning(line, JSON::LOG); }
}  // namespace

const Json::ReadContext& JSON::Context() {
    static const Json::ReadContext context{&WarnUnknownMember};
    return context;
}

bool JSON::IsBlank(std::string_view text) {
    // The range from tab to carriage return covers the line breaks; empty text counts as blank.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

void JSON::ReportError(std::string_view message) { Logging::Log::Error(message, LOG); }

}  // namespace VMR::Core::Utils

#pragma once

// The JSON forms of the logger: include where Log::Jsonify or Log::Dump is called.
#include "utils/JSON.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Utils::Logging {

template <class T>
void Log::Jsonify(const T& obj, std::string_view prefix, bool asError) {
    std::string json;
    if (!JSON::TrySerialize(obj, json, true)) return;
    const auto line = Format(json, prefix);
    asError ? PrintError(line) : PrintInfo(line);
}

template <class T>
std::optional<std::string> Log::Dump(const T& obj, std::string_view filenamePrefix) {
    if (!Settings().IsEditorRun) return std::nullopt;
    std::string json;
    if (!JSON::TrySerialize(obj, json, true)) return std::nullopt;
    return StartDump(json, filenamePrefix);
}

}  // namespace VMR::Core::Utils::Logging

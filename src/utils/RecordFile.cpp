#include "utils/RecordFile.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include "utils/FileUtils.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Utils {

using Logging::Log;

std::optional<std::string> RecordFile::ReadText(const std::string& path, std::string_view logTag) {
    try {
        auto text = FileUtils::TryRead(path);
        if (!text) Log::Error("Missing record " + path, logTag);
        return text;
    } catch (const std::exception& error) {
        Log::Error("Cannot read " + path + ": " + error.what(), logTag);
        return std::nullopt;
    }
}

std::optional<boost::json::value> RecordFile::ReadObject(const std::string& path, std::string_view logTag) {
    const auto text = ReadText(path, logTag);
    if (!text) return std::nullopt;
    boost::system::error_code error;
    // A record is read whole and then dropped (or kept whole): one arena, owned by the value, spares a heap
    // allocation per node and per key, and its freeing at the end.
    boost::json::value value = boost::json::parse(
        *text, error, boost::json::make_shared_resource<boost::json::monotonic_resource>(2 * text->size() + 256));
    if (error || !value.is_object()) {
        ReportInvalid(path, logTag);
        return std::nullopt;
    }
    return value;
}

void RecordFile::ReportInvalid(const std::string& path, std::string_view logTag, std::string_view reason) {
    std::string line = "Invalid record " + path;
    if (!reason.empty()) {
        line += ": ";
        line += reason;
    }
    Log::Error(line, logTag);
}

}  // namespace VMR::Core::Utils

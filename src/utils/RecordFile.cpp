#include "utils/RecordFile.h"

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
    boost::json::value value = boost::json::parse(*text, error);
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

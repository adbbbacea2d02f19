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

std::shared_ptr<const boost::json::value> RecordFile::ReadObject(const std::string& path, std::string_view logTag) {
    const auto text = ReadText(path, logTag);
    if (!text) return nullptr;
    // The tree's block is owned beside it, not through a shared resource: a tree over a block of its own
    // is dropped without visiting each node, one over a shared resource is walked node by node.
    struct Document {
        Document(std::string_view text, boost::system::error_code& error)
            : Memory(2 * text.size() + 256), Root(boost::json::parse(text, error, boost::json::storage_ptr(&Memory))) {}
        boost::json::monotonic_resource Memory;
        boost::json::value Root;
    };
    boost::system::error_code error;
    auto document = std::make_shared<Document>(*text, error);
    if (error || !document->Root.is_object()) {
        ReportInvalid(path, logTag);
        return nullptr;
    }
    return std::shared_ptr<const boost::json::value>(document, &document->Root);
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

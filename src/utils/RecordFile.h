#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json/value.hpp>

#include "utils/JSON.h"

namespace VMR::Core::Utils {

// Editor-authored records shipped as JSON files. A file that is missing, unreadable or not a valid record
// gives exactly one error line that names it, under the caller's log tag.
class RecordFile {
public:
    static std::optional<std::string> ReadText(const std::string& path, std::string_view logTag);

    // The file's top-level JSON object, or none. Its tree lies in one block that goes with it whole.
    static std::shared_ptr<const boost::json::value> ReadObject(const std::string& path, std::string_view logTag);

    template <class T>
    static std::optional<T> Read(const std::string& path, std::string_view logTag) {
        const auto value = ReadObject(path, logTag);
        if (!value) return std::nullopt;
        return Convert<T>(*value, path, logTag);
    }

    // The record of a top-level object already read from the file at `path`, with Read's error line.
    template <class T>
    static std::optional<T> Convert(const boost::json::value& object, const std::string& path, std::string_view logTag) {
        T record{};
        try {
            // Quietly: the line below names the file, which the converter's own message would not.
            Json::FromJson(object, record, JSON::Context());
        } catch (const std::exception&) {
            ReportInvalid(path, logTag);
            return std::nullopt;
        }
        return record;
    }

    // "Invalid record <path>", with the reason after a colon when there is one.
    static void ReportInvalid(const std::string& path, std::string_view logTag, std::string_view reason = {});
};

}  // namespace VMR::Core::Utils

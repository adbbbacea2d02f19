/*
 * Sets how long idle connections live in the pool that belongs to an io_context, either directly
 * or from a JSON record in a folder. Nothing is stored here: each call looks up the pool service
 * of the given io_context, so different contexts keep separate times.
 */
#include "platform/net/HttpConnections.h"

#include <boost/json/parse.hpp>

#include <cmath>
#include <filesystem>

#include "platform/core/PlatformLog.h"
#include "platform/net/HttpConnectionPool.h"
#include "platform/io/FileBytes.h"

namespace VMR::Platform {

void HttpConnections::SetIdleSeconds(boost::asio::io_context& io, double seconds) {
    HttpDetail::HttpConnectionPool::Of(io).SetIdleSeconds(seconds);
}

double HttpConnections::IdleSeconds(boost::asio::io_context& io) {
    return HttpDetail::HttpConnectionPool::Of(io).IdleSeconds();
}

bool HttpConnections::Configure(boost::asio::io_context& io, const std::string& readOnlyDataFolder) {
    const auto path = std::filesystem::path(readOnlyDataFolder) / RECORD_FILE;
    std::error_code exists;
    if (!std::filesystem::exists(path, exists)) return true;
    std::string text;
    const bool read = ReadFileInto(path, text);
    boost::system::error_code ec;
    const auto document = boost::json::parse(text, ec);
    // An unreadable file, malformed JSON and a non-object root all become null here, so the single
    // check below reports them together with a missing or non-numeric field.
    const auto* record = !ec && read ? document.if_object() : nullptr;
    const auto* field = record ? record->if_contains("IdleSeconds") : nullptr;
    if (!field || !field->is_number()) {
        PlatformLog::Error(path.string() + ": no \"IdleSeconds\" number; idle connections keep the default time");
        return false;
    }
    // Integers convert too: 20 gives 20.0. Zero passes the check below, -1 does not.
    const double seconds = field->to_number<double>();
    if (!std::isfinite(seconds) || seconds < 0) {
        PlatformLog::Error(path.string() + ": \"IdleSeconds\" must be 0 or more; idle connections keep the default time");
        return false;
    }
    SetIdleSeconds(io, seconds);
    return true;
}

}  // namespace VMR::Platform

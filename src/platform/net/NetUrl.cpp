/*
 * Splits address text into the pieces a connection needs and rebuilds the host and origin strings
 * from them. Parse normalises as it goes: scheme and host name in lower case, the port filled in,
 * the target starting with a slash. HostHeader and Origin rely on that, so equal origins compare
 * equal as plain strings. Resolve yields only text, which has to go through Parse before it can be
 * connected to.
 */
#include "platform/net/NetUrl.h"

#include <boost/asio/ip/address.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/url.hpp>

#include <algorithm>
#include <cctype>

namespace VMR::Platform {

namespace {
std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

uint16_t DefaultPort(const std::string& scheme) { return (scheme == "https" || scheme == "wss") ? 443 : 80; }
}  // namespace

std::string NetUrl::HostHeader() const {
    // Only an IPv6 literal contains a colon, and it needs brackets to keep it apart from the port:
    // ::1 with https and port 8443 gives [::1]:8443, while port 443 gives [::1].
    std::string host = Host.find(':') != std::string::npos ? "[" + Host + "]" : Host;
    if (Port != DefaultPort(Scheme)) host += ":" + std::to_string(Port);
    return host;
}

std::string NetUrl::Origin() const { return Scheme + "://" + HostHeader(); }

std::optional<NetUrl> NetUrl::Parse(std::string_view text, std::string& error, bool* unsupportedScheme) {
    // This grammar has no fragment, so text with a # part is refused here.
    auto parsed = boost::urls::parse_absolute_uri(text);
    if (!parsed) {
        error = "not an absolute address: " + std::string(text);
        return std::nullopt;
    }
    const auto& url = *parsed;
    NetUrl result;
    result.Scheme = Lower(url.scheme());
    if (result.Scheme != "http" && result.Scheme != "https" && result.Scheme != "ws" && result.Scheme != "wss") {
        error = "unsupported scheme: " + result.Scheme;
        // The flag is only ever set to true, so the caller must initialise it to false.
        if (unsupportedScheme) *unsupportedScheme = true;
        return std::nullopt;
    }
    result.Secure = result.Scheme == "https" || result.Scheme == "wss";
    switch (url.host_type()) {
        case boost::urls::host_type::ipv6:
            result.Host = url.host_ipv6_address().to_string();
            result.HostIsAddress = true;
            break;
        case boost::urls::host_type::ipv4:
            result.Host = url.host_ipv4_address().to_string();
            result.HostIsAddress = true;
            break;
        case boost::urls::host_type::name:
            result.Host = Lower(url.host_name());
            break;
        default:
            error = "unsupported host in " + std::string(text);
            return std::nullopt;
    }
    if (result.Host.empty()) {
        error = "no host in " + std::string(text);
        return std::nullopt;
    }
    if (url.has_port()) {
        const auto port = url.port_number();
        // Boost reports 0 for an empty port and for one beyond 65535 as well as for a literal
        // zero.
        if (port == 0) {
            error = "bad port in " + std::string(text);
            return std::nullopt;
        }
        result.Port = port;
    } else {
        result.Port = DefaultPort(result.Scheme);
    }
    result.Target = std::string(url.encoded_target());
    if (result.Target.empty() || result.Target.front() != '/') result.Target.insert(0, "/");
    if (result.HostIsAddress) {
        boost::system::error_code ec;
        const auto address = boost::asio::ip::make_address(result.Host, ec);
        result.Loopback = !ec && address.is_loopback();
    } else {
        result.Loopback = result.Host == "localhost";
    }
    return result;
}

std::optional<std::string> NetUrl::Resolve(std::string_view base, std::string_view location) {
    auto baseUrl = boost::urls::parse_absolute_uri(base);
    auto reference = boost::urls::parse_uri_reference(location);
    if (!baseUrl || !reference) return std::nullopt;
    boost::urls::url destination;
    if (!boost::urls::resolve(*baseUrl, *reference, destination)) return std::nullopt;
    return std::string(destination.buffer());
}

}  // namespace VMR::Platform

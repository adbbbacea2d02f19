/*
 * Decides whether an address lies at or below a registered endpoint. Add and Allows reduce
 * addresses the same way, to an origin and a path from PathOf, so that the two sides can be
 * compared as text.
 */
#include "net/AuthorizedEndpoints.h"

#include "platform/net/NetUrl.h"

namespace VMR::Core::Systems::Network {

namespace {

// Drops query, fragment and trailing slashes: "/api/v1/?x=1" becomes "/api/v1", and an empty path
// becomes "/".
std::string PathOf(const Platform::NetUrl& url) {
    std::string path = url.Target.substr(0, url.Target.find_first_of("?#"));
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path.empty() ? "/" : path;
}

// Dot segments (plain or escaped) could lead a path that looks below an endpoint to another resource.
bool HasDotSegment(std::string_view path) {
    for (size_t start = 0; start < path.size();) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const auto segment = path.substr(start, end - start);
        if (segment == "." || segment == "..") return true;
        start = end + 1;
    }
    for (size_t i = 0; i + 2 < path.size(); ++i) {
        // Matches an escaped dot anywhere, so even "/a%2Eb" is refused.
        if (path[i] == '%' && path[i + 1] == '2' && (path[i + 2] == 'e' || path[i + 2] == 'E')) return true;
    }
    return false;
}

bool IsBelow(std::string_view path, std::string_view base) {
    if (HasDotSegment(path)) return false;
    if (base == "/") return true;
    if (path.substr(0, base.size()) != base) return false;
    // The match must end at a segment border: base "/graphql" covers "/graphql/x" but not
    // "/graphqlx".
    return path.size() == base.size() || path[base.size()] == '/';
}

}  // namespace

bool AuthorizedEndpoints::Add(std::string_view url) {
    std::string error;
    const auto parsed = Platform::NetUrl::Parse(url, error);
    if (!parsed || (parsed->Scheme != "http" && parsed->Scheme != "https")) return false;
    _entries.push_back({parsed->Origin(), PathOf(*parsed)});
    return true;
}

bool AuthorizedEndpoints::Allows(std::string_view url) const {
    std::string error;
    const auto parsed = Platform::NetUrl::Parse(url, error);
    // Stricter than Add: a plain http endpoint can be registered, yet is refused here unless it is
    // loopback.
    if (!parsed || !(parsed->Secure || parsed->Loopback)) return false;
    const auto origin = parsed->Origin();
    const auto path = PathOf(*parsed);
    for (const auto& entry : _entries) {
        if (entry.Origin == origin && IsBelow(path, entry.Path)) return true;
    }
    return false;
}

}  // namespace VMR::Core::Systems::Network

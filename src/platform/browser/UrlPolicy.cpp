/*
 * Decides whether an address may be opened, giving the first failed check as the reason if the
 * caller asked for one.
 */
#include "platform/browser/UrlPolicy.h"

#include <boost/url/parse.hpp>

namespace VMR::Platform {

bool UrlPolicy::IsOpenable(std::string_view url, std::string* reason) {
    auto refuse = [reason](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    for (const char c : url) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
        // control characters.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return refuse("the address holds a space or a control character");
    }
    const auto parsed = boost::urls::parse_uri(url);
    if (!parsed) return refuse("not an absolute address");
    if (parsed->scheme_id() != boost::urls::scheme::http && parsed->scheme_id() != boost::urls::scheme::https) {
        return refuse("only http and https addresses are opened");
    }
    if (!parsed->has_authority() || parsed->encoded_host().empty()) return refuse("the address has no host");
    return true;
}

}  // namespace VMR::Platform

/*
 * Builds, escapes and shortens web addresses as pure text functions without shared state. One
 * group prepares links for opening: parameters are encoded one by one and joined to the address,
 * and EscapeUriString repairs a finished address without touching its structure. The other group
 * reduces addresses, free text and cookie reports to what a log may show, with LoggableText
 * handing each address it finds to Loggable.
 */
#include "overlays/webview/WebViewUtils.h"

#include <cctype>

#include <boost/url/encode.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/rfc/gen_delim_chars.hpp>
#include <boost/url/rfc/sub_delim_chars.hpp>
#include <boost/url/rfc/unreserved_chars.hpp>
#include <boost/url/url.hpp>

namespace VMR::Core::Services::WebView {

std::string WebViewUrlParameter::ToString() const {
    return WebViewUtils::EncodeComponent(Key) + "=" + WebViewUtils::EncodeComponent(Value);
}

// Stricter than EscapeUriString: reserved characters such as "&", "=" and "/" are encoded too, so
// this is for a single key or value and would break a whole address.
std::string WebViewUtils::EncodeComponent(std::string_view text) {
    return boost::urls::encode(text, boost::urls::unreserved_chars);
}

// Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". "50% a%20b" gives "50%25%20a%20b": the lone
// percent sign is encoded, the complete escape is kept. Escaping the result again changes nothing.
std::string WebViewUtils::EscapeUriString(std::string_view url) {
    static constexpr auto URI_CHARS = boost::urls::unreserved_chars + boost::urls::gen_delim_chars + boost::urls::sub_delim_chars;
    // The cast matters: isxdigit is undefined for a negative char, which non-ASCII bytes can be.
    auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    std::string escaped;
    escaped.reserve(url.size());
    for (size_t i = 0; i < url.size(); ++i) {
        const char c = url[i];
        // An existing escape stays as it is; a lone "%" is encoded like any other character outside the set.
        if (c == '%' && i + 2 < url.size() && isHex(url[i + 1]) && isHex(url[i + 2])) {
            escaped.append(url.substr(i, 3));
            i += 2;
        } else if (URI_CHARS(c)) {
            escaped += c;
        } else {
            escaped += boost::urls::encode(url.substr(i, 1), boost::urls::unreserved_chars);
        }
    }
    return escaped;
}

std::string WebViewUtils::AddParameters(const std::string& url, bool includeSource,
                                        const std::vector<std::optional<WebViewUrlParameter>>& urlParameters) {
    std::vector<std::string> parts;
    if (includeSource) parts.emplace_back(DEFAULT_URL_PARAMETER);
    for (const auto& parameter : urlParameters) {
        if (parameter) parts.push_back(parameter->ToString());
    }
    if (parts.empty()) return url;
    // Parameters go before a fragment, which never reaches the server.
    const size_t hash = url.find('#');
    // Without a "#" the position is npos and substr takes the whole address. The "?" is then
    // searched in this part only, so one inside the fragment does not count: "p#a?b" with x=1
    // gives "p?x=1#a?b".
    std::string result = url.substr(0, hash);
    result += result.find('?') == std::string::npos ? '?' : '&';
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) result += '&';
        result += parts[i];
    }
    if (hash != std::string::npos) result += url.substr(hash);
    return result;
}

std::string WebViewUtils::Loggable(std::string_view url) {
    auto parsed = boost::urls::parse_uri_reference(url);
    if (parsed) {
        // The parse result is only a view into the text; an owning copy is needed to remove parts
        // from it.
        boost::urls::url copy(*parsed);
        copy.remove_userinfo();
        copy.remove_query();
        copy.remove_fragment();
        return std::string(copy.buffer());
    }
    // Not an address at all: still nothing past a query or fragment mark.
    return std::string(url.substr(0, url.find_first_of("?#")));
}

std::string WebViewUtils::LoggableText(std::string_view text) {
    auto isSchemeChar = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
    };
    auto endsAddress = [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) != 0 || c == '"' || c == '\'' || c == '<' || c == '>';
    };
    std::string result;
    result.reserve(text.size());
    // Everything before this index has been dealt with. The scan back for a scheme stops here, so
    // no text is written twice.
    size_t copied = 0;
    for (size_t mark = text.find("://"); mark != std::string_view::npos; mark = text.find("://", mark + 3)) {
        size_t start = mark;
        while (start > copied && isSchemeChar(text[start - 1])) --start;
        // Nothing before the mark can be a scheme, so it is no address; the text stays uncopied
        // and goes out with a later piece.
        if (start == mark) continue;
        size_t end = mark + 3;
        while (end < text.size() && !endsAddress(text[end])) ++end;
        result.append(text.substr(copied, start - copied));
        result += Loggable(text.substr(start, end - start));
        copied = end;
        // The loop adds 3 before searching on, so the search resumes exactly at the end of the
        // address: with an end of 14, mark becomes 11 and the next search starts at 14.
        mark = end - 3;
    }
    result.append(text.substr(copied));
    return result;
}

std::string WebViewUtils::CookieNames(std::string_view cookies) {
    std::string names;
    size_t start = 0;
    // The bound includes the size, so the last piece may be empty, as after a trailing ";". It has
    // no "=" and adds nothing, and the next start lies past the end.
    while (start <= cookies.size()) {
        size_t end = cookies.find_first_of(";\n", start);
        if (end == std::string_view::npos) end = cookies.size();
        std::string_view pair = cookies.substr(start, end - start);
        // A piece without "=" may be a bare value: only what stands before an "=" is a name.
        const size_t equals = pair.find('=');
        if (equals != std::string_view::npos) {
            std::string_view name = pair.substr(0, equals);
            while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front()))) name.remove_prefix(1);
            while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
            if (!name.empty()) {
                if (!names.empty()) names += ", ";
                names += name;
            }
        }
        start = end + 1;
    }
    return names;
}

}  // namespace VMR::Core::Services::WebView

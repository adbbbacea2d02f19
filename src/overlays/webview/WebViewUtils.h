#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VMR::Core::Services::WebView {

// One query parameter of a link. Key and value are percent-encoded as URI components in its text form, so
// a value can never end early or add parameters of its own.
struct WebViewUrlParameter {
    std::string Key;
    std::string Value;
    std::string ToString() const;
};

class WebViewUtils {
public:
    static constexpr std::string_view DEFAULT_URL_PARAMETER = "source=tcg";

    // The URL with the parameters appended (before any fragment), after "?" or, when it has a query already,
    // after "&". Absent
    // entries are skipped; with no parameter the URL is unchanged (or gets only the source tag).
    static std::string AddParameters(const std::string& url, bool includeSource,
                                     const std::vector<std::optional<WebViewUrlParameter>>& urlParameters);
    static std::string EncodeComponent(std::string_view text);
    // Characters outside the URI character set (spaces, non-ASCII letters) percent-encoded; reserved
    // characters and existing escapes stay as they are.
    static std::string EscapeUriString(std::string_view url);
    // The address without its credentials, query and fragment, which may carry one-time values: what a log
    // may show.
    static std::string Loggable(std::string_view url);
    // Free text from a page or its browser with every absolute address in it cut down as by Loggable.
    static std::string LoggableText(std::string_view text);
    // The names in a cookie report ("a=1; b=2" gives "a, b"), never a value.
    static std::string CookieNames(std::string_view cookies);
};

}  // namespace VMR::Core::Services::WebView

/*
 * Holds the web links of the build's environment and answers questions about addresses. Load reads
 * the JSON file, picks the entry for the environment name and hands it to Configure, which checks
 * the addresses before storing them in one shared WebLinks. The address builders and
 * IsPortalRelated read that shared value, so they work with empty roots until a Load or Configure
 * has succeeded.
 */
#include "utils/URLUtils.h"

#include <boost/json/parse.hpp>
#include <boost/url/parse.hpp>

#include <algorithm>
#include <exception>
#include <map>
#include <optional>

#include "utils/JSON.h"
#include "utils/env/EnvUtils.h"
#include "utils/logging/Log.h"
#include "platform/io/FileBytes.h"

namespace VMR::Core::Utils {

const Json::RecordTable<WebLinks>& WebLinks::JsonTable() {
    // Built on the first call and kept for the program's life; each entry ties a JSON key to the
    // member it fills.
    static const Json::RecordTable<WebLinks> table{{
        Json::Field<&WebLinks::PortalRoot>("PortalRoot"),
        Json::Field<&WebLinks::LoginRoot>("LoginRoot"),
        Json::Field<&WebLinks::SupportRoot>("SupportRoot"),
        Json::Field<&WebLinks::ExplorerRoot>("ExplorerRoot"),
        Json::Field<&WebLinks::MarketplaceCollectionPage>("MarketplaceCollectionPage"),
        Json::Field<&WebLinks::GooglePlayPackage>("GooglePlayPackage"),
        Json::Field<&WebLinks::AppStoreId>("AppStoreId"),
        Json::Field<&WebLinks::WebsiteRoot>("WebsiteRoot"),
        Json::Field<&WebLinks::SsoUrlFormat>("SsoUrlFormat"),
        Json::Field<&WebLinks::InventorySearchTerm>("InventorySearchTerm"),
    }};
    return table;
}

namespace {

// The one stored set of links. Links() returns a reference to it, so a reference held by a caller
// shows the new values after a later Configure.
WebLinks& Current() {
    static WebLinks links;
    return links;
}

std::string Lower(std::string text) {
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

struct Origin {
    std::string Host;
    std::string Port;
    std::string Path;
    // Path is left out on purpose: two addresses with different paths still share an origin.
    bool operator==(const Origin& other) const { return Host == other.Host && Port == other.Port; }
};

// Scheme, host and port of an https address; absent for anything else.
std::optional<Origin> HttpsOrigin(std::string_view url) {
    const auto parsed = boost::urls::parse_uri(boost::core::string_view(url.data(), url.size()));
    // Scheme and host are case-insensitive in a URI, so both are lowercased before they are
    // compared.
    if (!parsed || Lower(std::string(parsed->scheme())) != "https" || parsed->encoded_host().empty()) return std::nullopt;
    Origin origin{Lower(std::string(parsed->encoded_host())), std::string(parsed->port()), std::string(parsed->encoded_path())};
    // 443 is the https default, so an address that spells it out equals one that omits the port.
    if (origin.Port == "443") origin.Port.clear();
    return origin;
}

bool IsOriginOnly(std::string_view root) {
    const auto origin = HttpsOrigin(root);
    // A single trailing "/" already parses as a non-empty path and is refused. The search for "?"
    // and "#" catches a query or fragment, which the path does not include.
    return origin && origin->Path.empty() && root.find_first_of("?#") == std::string_view::npos;
}

}  // namespace

const WebLinks& URLUtils::Links() { return Current(); }

bool URLUtils::Configure(const WebLinks& links, std::string& problem) {
    const std::pair<const char*, const std::string*> roots[] = {{"PortalRoot", &links.PortalRoot},
                                                                 {"LoginRoot", &links.LoginRoot},
                                                                 {"SupportRoot", &links.SupportRoot},
                                                                 {"ExplorerRoot", &links.ExplorerRoot},
                                                                 {"WebsiteRoot", &links.WebsiteRoot}};
    // Stops at the first bad root, so the problem text names one entry even when several are
    // wrong.
    for (const auto& [name, value] : roots) {
        if (!IsOriginOnly(*value)) {
            problem = std::string(name) + " is not an https origin without a trailing \"/\"";
            return false;
        }
    }
    if (!HttpsOrigin(links.MarketplaceCollectionPage)) {
        problem = "MarketplaceCollectionPage is not an https address";
        return false;
    }
    // Optional, but a present entry must be a secure address: it carries a one-time login code.
    std::string ssoSample = links.SsoUrlFormat;
    if (const size_t slot = ssoSample.find("{0}"); slot != std::string::npos) ssoSample.replace(slot, 3, "env");
    if (!links.SsoUrlFormat.empty() && !HttpsOrigin(ssoSample)) {
        problem = "SsoUrlFormat is not an https address";
        return false;
    }
    // Reached only after every check has passed, so a refused set leaves the previous links in
    // force.
    Current() = links;
    return true;
}

bool URLUtils::Load(const std::string& readOnlyDataFolder) {
    const std::string path = readOnlyDataFolder + "/" + std::string(FILE_NAME);
    std::string text;
    if (!Platform::ReadFileInto(path, text)) {
        Logging::Log::Error("Missing web links file " + path + ".", LOG);
        return false;
    }
    std::map<std::string, WebLinks> byEnvironment;
    // Quietly: the one line below names the file, which the converter's own message would not.
    boost::system::error_code parseError;
    // With an error code passed in, a syntax error is reported there instead of thrown, and the
    // returned value is null.
    const boost::json::value document = boost::json::parse(text, parseError);
    bool read = !parseError && document.is_object();
    if (read) {
        try {
            // The converter may throw on a document of the wrong shape; that ends in the same
            // error line as a syntax error.
            Json::FromJson(document, byEnvironment, JSON::Context());
        } catch (const std::exception&) {
            read = false;
        }
    }
    if (!read) {
        Logging::Log::Error("Invalid web links file " + path + ".", LOG);
        return false;
    }
    const auto found = byEnvironment.find(std::string(Env::EnvUtils::GetEnvName()));
    if (found == byEnvironment.end()) {
        Logging::Log::Error("Web links file " + path + " has no entry for " + std::string(Env::EnvUtils::GetEnvName()) + ".", LOG);
        return false;
    }
    std::string problem;
    if (!Configure(found->second, problem)) {
        Logging::Log::Error("Invalid web links file " + path + ": " + problem + ".", LOG);
        return false;
    }
    return true;
}

std::string URLUtils::GetPortalRoot(std::string_view portalRoute, bool) {
    std::string address = Links().PortalRoot;
    // A blank route gives the bare root with no "/" added. Routes are therefore written without a
    // leading slash: "init-wallet" becomes the root followed by "/init-wallet".
    if (!JSON::IsBlank(portalRoute)) {
        address += '/';
        address += portalRoute;
    }
    return address;
}

std::string URLUtils::GetLoginRoot(std::string_view portalRoute) {
    std::string address = Links().LoginRoot;
    if (!JSON::IsBlank(portalRoute)) {
        address += '/';
        address += portalRoute;
    }
    return address;
}

bool URLUtils::IsPortalRelated(std::string_view url) {
    const auto origin = HttpsOrigin(url);
    if (!origin) return false;
    const auto portal = HttpsOrigin(Links().PortalRoot);
    if (portal && *origin == *portal) return true;
    const auto website = HttpsOrigin(Links().WebsiteRoot);
    // rfind from position 0 is a starts-with test: "/portal/vip" matches, while "/portal" and
    // "/portals/vip" do not.
    return website && *origin == *website && origin->Path.rfind("/portal/", 0) == 0;
}

bool URLUtils::IsStripeRelated(std::string_view url) { return Lower(std::string(url)).find("stripe") != std::string::npos; }

}  // namespace VMR::Core::Utils

#pragma once

#include <string>
#include <string_view>

#include "utils/json/Json.h"

namespace VMR::Core::Utils {

// The web roots and link hosts of one environment: settings of the build, read from
// data/web_links.json (an object keyed by environment name).
struct WebLinks {
    std::string PortalRoot;                 // secure origin of the web portal, no trailing "/"
    std::string LoginRoot;                  // secure origin of the sign-in site
    std::string SupportRoot;                // help desk origin
    std::string ExplorerRoot;               // chain explorer origin
    std::string MarketplaceCollectionPage;  // full address of the first premium booster pack's collection
    std::string GooglePlayPackage;          // the app's package identifier
    std::string AppStoreId;                 // the app's App Store identifier (digits)
    std::string WebsiteRoot;                // product website origin
    // The portal's single sign-on entry: https, "{0}" is the environment name in its host
    std::string SsoUrlFormat;
    // The fixed search of the portal's inventory page that opens on one owned card
    std::string InventorySearchTerm;

    static const Json::RecordTable<WebLinks>& JsonTable();
};

class URLUtils {
public:
    static constexpr std::string_view LOG = "URLUtils";
    static constexpr std::string_view FILE_NAME = "web_links.json";

    static constexpr std::string_view PORTAL_ROUTE_INIT_WALLET = "init-wallet";
    static constexpr std::string_view PORTAL_ROUTE_PRODUCT_DETAILS_CARD = "market/product/CARD";
    static constexpr std::string_view PORTAL_ROUTE_PENDING_BURNS = "pending-burns";
    static constexpr std::string_view PORTAL_ROUTE_PENDING_TRANSFERS = "pending-uses";
    static constexpr std::string_view PORTAL_ROUTE_ASSETS_DETAILS = "market/asset";
    static constexpr std::string_view PORTAL_ROUTE_TOKEN = "manage-tokens/buy";
    static constexpr std::string_view PORTAL_ROUTE_CLAIM = "claim-tokens";
    static constexpr std::string_view PORTAL_ROUTE_JWT = "sign-in-jwt";
    static constexpr std::string_view PORTAL_DASHBOARD = "#user-dashboard/overview";
    static constexpr std::string_view PORTAL_VIP = "#user-dashboard/vip-program";
    static constexpr std::string_view PORTAL_MIGRATION = "migration/auth";

    // Reads this environment's links from <folder>/web_links.json; false with one error line naming the
    // file when it is missing or invalid (every root must be an https origin without a trailing "/").
    static bool Load(const std::string& readOnlyDataFolder);
    static bool Configure(const WebLinks& links, std::string& problem);
    static const WebLinks& Links();

    // usePortalV2 selects nothing yet: every build uses the one portal root.
    static std::string GetPortalRoot(std::string_view portalRoute, bool usePortalV2 = false);
    static std::string GetLoginRoot(std::string_view portalRoute);

    static std::string PORTAL() { return GetPortalRoot({}); }
    static std::string KYC() { return GetPortalRoot({}); }
    static std::string INIT_WALLET() { return GetPortalRoot(PORTAL_ROUTE_INIT_WALLET); }
    static std::string PRODUCT_DETAILS_CARD() { return GetPortalRoot(PORTAL_ROUTE_PRODUCT_DETAILS_CARD); }
    static std::string PENDING_BURNS() { return GetPortalRoot(PORTAL_ROUTE_PENDING_BURNS); }
    static std::string PENDING_TRANSFERS() { return GetPortalRoot(PORTAL_ROUTE_PENDING_TRANSFERS); }
    static std::string ASSETS_DETAILS() { return GetPortalRoot(PORTAL_ROUTE_ASSETS_DETAILS); }
    static std::string TOKEN() { return GetPortalRoot(PORTAL_ROUTE_TOKEN); }
    static std::string CLAIM() { return GetPortalRoot(PORTAL_ROUTE_CLAIM); }
    static std::string JWT() { return GetPortalRoot(PORTAL_ROUTE_JWT); }
    static std::string DASHBOARD() { return GetPortalRoot(PORTAL_DASHBOARD); }
    static std::string VIP() { return GetPortalRoot(PORTAL_VIP); }
    static std::string MIGRATION() { return GetLoginRoot(PORTAL_MIGRATION); }

    static std::string SUPPORT() { return Links().SupportRoot + "/hc/en-gb/requests/new"; }
    static std::string IMMUTSCAN_WALLET() { return Links().ExplorerRoot + "/address/"; }
    static std::string OPENSEA_SOLVANE_BOOSTER_PREMIUM_PACK_1() { return Links().MarketplaceCollectionPage; }
    static std::string GOOGLE_PAGE() { return "https://play.google.com/store/apps/details?id=" + Links().GooglePlayPackage; }
    static std::string APPLE_PAGE() { return "https://apps.apple.com/app/id" + Links().AppStoreId; }
    static std::string WEBSITE() { return Links().WebsiteRoot; }
    static std::string CONTACT() { return Links().WebsiteRoot + "/contact"; }
    static std::string PERKS() { return Links().WebsiteRoot + "/portal/vip-program/information"; }

    // True only for an https address on the portal's origin, or on the product website's origin under
    // "/portal/": a link that merely contains the word must not start the portal's sign-on.
    static bool IsPortalRelated(std::string_view url);
    static bool IsStripeRelated(std::string_view url);
};

}  // namespace VMR::Core::Utils

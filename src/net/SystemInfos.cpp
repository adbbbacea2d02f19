/*
 * Flattens the server's optional record into plain values, so that readers need no checks for
 * absent lists or blocks.
 */
#include "net/SystemInfos.h"

namespace VMR::Core::Services::SystemInfo {

SystemInfos::SystemInfos(const std::optional<DTO::TcgApi::FSystemInfo>& info) {
    if (!info) return;
    DashboardFeaturedCardIans = info->DashboardFeaturedVideoIans.value_or(std::vector<std::string>{});
    UnavailableAnimLv3Ians = info->UnavailableAnimLv3Ians.value_or(std::vector<std::string>{});
    DailyMissionReset = info->DailyMissionReset;
    WeeklyMissionReset = info->WeeklyMissionReset;
    // Without a payment block these three switches keep their initial false, while the fields
    // after it are still filled from the record.
    if (info->Payment) {
        IsPaymentStripeEnabled = info->Payment->StripeEnabled;
        IsPaymentPaypalEnabled = info->Payment->PaypalEnabled;
        IsPaymentUtrustEnabled = info->Payment->UtrustEnabled;
    }
    RankedEnabled = info->RankedEnabled;
    ShredEnabled = info->ShredIsEnabled;
}

}  // namespace VMR::Core::Services::SystemInfo

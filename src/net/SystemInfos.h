#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/api/records/FSystemInfo.h"
#include "utils/DateTime.h"

namespace VMR::Core::Services::SystemInfo {

// The server's switches and lists as the client keeps them for the run; an absent record gives the
// defaults (empty lists, switches off, minimum dates).
struct SystemInfos {
    std::vector<std::string> DashboardFeaturedCardIans;
    std::vector<std::string> UnavailableAnimLv3Ians;
    Utils::DateTime DailyMissionReset = Utils::DateTimeFormat::MinValue();
    Utils::DateTime WeeklyMissionReset = Utils::DateTimeFormat::MinValue();
    bool IsPaymentStripeEnabled = false;
    bool IsPaymentPaypalEnabled = false;
    bool IsPaymentUtrustEnabled = false;
    bool RankedEnabled = false;
    bool ShredEnabled = false;

    SystemInfos() = default;
    explicit SystemInfos(const std::optional<DTO::TcgApi::FSystemInfo>& info);
};

}  // namespace VMR::Core::Services::SystemInfo

#pragma once

#include <string_view>

namespace VMR::Core::Utils::Env {

// The server environment of this build. It is fixed when the client is built (the VMR_ENVIRONMENT
// option); nothing changes it at run time.
class EnvUtils {
public:
    static constexpr std::string_view DEV1 = "dev1";
    static constexpr std::string_view DEV2 = "dev2";
    static constexpr std::string_view DEV3 = "dev3";
    static constexpr std::string_view DEV4 = "dev4";
    static constexpr std::string_view TESTING = "testing";
    static constexpr std::string_view COMMUNITY = "community";
    static constexpr std::string_view LIVE = "live";

    static constexpr std::string_view GetEnvName() { return VMR_ENVIRONMENT_NAME; }

    static constexpr bool IsLive() { return GetEnvName() == LIVE; }
    static constexpr bool IsDev1() { return GetEnvName() == DEV1; }
    static constexpr bool IsDev2() { return GetEnvName() == DEV2; }
    static constexpr bool IsDev3() { return GetEnvName() == DEV3; }
    static constexpr bool IsDev4() { return GetEnvName() == DEV4; }
    static constexpr bool IsTesting() { return GetEnvName() == TESTING; }
    static constexpr bool IsCommunity() { return GetEnvName() == COMMUNITY; }
    // A flag of the build; no behaviour depends on it.
    static constexpr bool IsCloudBuild() { return IsLive(); }
};

static_assert(EnvUtils::IsDev1() || EnvUtils::IsDev2() || EnvUtils::IsDev3() || EnvUtils::IsDev4() ||
                  EnvUtils::IsTesting() || EnvUtils::IsCommunity() || EnvUtils::IsLive(),
              "VMR_ENVIRONMENT must be one of dev1, dev2, dev3, dev4, testing, community, live");

}  // namespace VMR::Core::Utils::Env

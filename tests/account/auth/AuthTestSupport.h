#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "account/auth/AuthNetServiceV2.h"
#include "platform/secrets/FileSecretBackend.h"
#include "shell/persistance/PersistanceService.h"
#include "utils/Base64Utils.h"

namespace VMR::Tests::AuthTesting {

// The operations of the sign-in's start-up checks, as the stand-in is scripted with them.
constexpr const char* USER = "UserFindCurrent";
constexpr const char* VERSION = "IsClientVersionCompatible";
constexpr const char* MAINTENANCE = "SystemIsInMaintenance";

using Core::Scenes::Main::Auth::Service::AuthNetServiceV2;
using Core::Services::Persistance::PersistanceService;
using Core::Systems::Persistance::CredentialStore;
using Core::Systems::Persistance::DeviceSettings;
using Core::Systems::Persistance::PersistanceSystem;

// A token whose payload is the given JSON text, in the JWT form "header.payload.signature".
inline std::string TokenWithPayload(const std::string& payloadJson) {
    std::string payload = Core::Utils::Base64Utils::Base64Encode(payloadJson);
    for (auto& c : payload) c = c == '+' ? '-' : c == '/' ? '_' : c;
    while (!payload.empty() && payload.back() == '=') payload.pop_back();
    return "eyJhbGciOiJIUzI1NiJ9." + payload + ".c2lnbmF0dXJl";
}

inline long long UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

inline std::string TokenExpiringIn(long long seconds) {
    const long long now = UnixNow();
    return TokenWithPayload("{\"sub\":\"someone\",\"iat\":" + std::to_string(now) + ",\"exp\":" + std::to_string(now + seconds) + "}");
}

// The account services with the settings facade on a credential store in the test's data folder.
class AuthFixture : public AccountTesting::AccountFixture {
protected:
    AuthFixture()
        : _store("dev1",
                 [file = _data.Path() / Platform::FileSecretBackend::FILE_NAME]()
                     -> Platform::Task<std::unique_ptr<Platform::ISecretBackend>> {
                     co_return std::make_unique<Platform::FileSecretBackend>(file);
                 }),
          _settings(_store, _data.Path().string(), "dev1") {
        _container.Bind<CredentialStore>().FromInstance(_store);
        _container.Bind<PersistanceSystem>().FromInstance(_settings);
        _container.BindInterfacesAndSelfTo<PersistanceService>().AsSingle();
    }

    PersistanceService& Settings() { return _container.Resolve<PersistanceService>(); }

    // True when no captured line holds the text.
    bool NeverLogged(const std::string& secret) const {
        return std::none_of(_log.Lines.begin(), _log.Lines.end(),
                            [&](const auto& entry) { return entry.second.find(secret) != std::string::npos; });
    }

    CredentialStore _store;
    PersistanceSystem _settings;
};

}  // namespace VMR::Tests::AuthTesting

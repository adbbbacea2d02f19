#pragma once

#include <memory>

#include "platform/secrets/ISecretBackend.h"

namespace VMR::Platform {

// Entries kept by the desktop's Secret Service on the session bus. Every call is asynchronous: the
// frame loop pumps the bus replies, it never waits on them.
class SecretServiceBackend final : public ISecretBackend {
public:
    static constexpr std::string_view KIND = "secret-service";

    ~SecretServiceBackend() override;

    // Whether a session bus is configured at all; without one nothing is asked of it.
    static bool HasSessionBus();
    // The backend once a Secret Service has answered; absent when none does.
    static Task<std::unique_ptr<SecretServiceBackend>> ConnectAsync();

    std::string_view Kind() const override { return KIND; }
    Task<std::optional<Entries>> LoadAllAsync() override;
    Task<bool> StoreAsync(std::string name, std::string value) override;
    Task<bool> RemoveAsync(std::string name) override;

    struct Connection;

private:
    explicit SecretServiceBackend(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> _connection;
};

}  // namespace VMR::Platform

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/task/Task.h"

namespace VMR::Platform {

// The platform's credential store: text entries by name, kept across runs. Values never reach a log.
class ISecretBackend {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    virtual ~ISecretBackend() = default;

    // The name under which the choice of backend is recorded.
    virtual std::string_view Kind() const = 0;
    // Every entry of this application; no value when the store cannot be reached.
    virtual Task<std::optional<Entries>> LoadAllAsync() = 0;
    // False when the store refused or could not be reached.
    virtual Task<bool> StoreAsync(std::string name, std::string value) = 0;
    virtual Task<bool> RemoveAsync(std::string name) = 0;
};

}  // namespace VMR::Platform

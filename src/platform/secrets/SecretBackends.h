#pragma once

#include <filesystem>
#include <memory>

#include "platform/secrets/ISecretBackend.h"

namespace VMR::Platform {

// Picks the credential store once, at the first start, and records the pick in the data folder: a later
// start opens the same store or none, never silently another one that lacks the entries.
class SecretBackends {
public:
    static constexpr std::string_view RECORD_FILE_NAME = "credential-store";

    enum class Probe { SecretServiceThenFile, FileOnly };

    // The recorded backend, or at the first start the Secret Service when one answers on the session bus,
    // else the file in the data folder. Absent when the recorded backend cannot be reached (or the record
    // is unreadable): its entries are then unavailable for this run.
    static Task<std::unique_ptr<ISecretBackend>> OpenAsync(std::filesystem::path dataFolder,
                                                           Probe probe = Probe::SecretServiceThenFile);
};

}  // namespace VMR::Platform

/*
 * Opens the credential store named by a small record file, or chooses one and writes that record
 * when there is none. A recorded kind is binding: if its store cannot be opened the caller gets
 * null, with no fallback. The probe argument therefore matters only while no record exists.
 */
#include "platform/secrets/SecretBackends.h"

#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/core/PlatformLog.h"
#include "platform/secrets/FileSecretBackend.h"
#include "platform/secrets/SecretFiles.h"
#include "platform/secrets/SecretServiceBackend.h"

namespace VMR::Platform {

namespace {

// For "secret-service\n", first is 0 and last is 13, so 14 characters remain and the newline
// written with the record is gone. Text of blanks alone gives an empty string.
std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

Task<std::unique_ptr<ISecretBackend>> SecretBackends::OpenAsync(std::filesystem::path dataFolder, Probe probe) {
    const auto record = dataFolder / RECORD_FILE_NAME;
    const auto file = dataFolder / FileSecretBackend::FILE_NAME;
    std::error_code error;
    if (std::filesystem::exists(record, error)) {
        std::ifstream in(record, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string kind = Trim(text.str());
        // A failed read must be caught before the kind is compared, or it would be reported as an
        // unknown store name.
        if (in.bad() || !in.is_open()) {
            PlatformLog::Error("Secrets | Cannot read " + record.string() + "; credentials are unavailable");
            co_return nullptr;
        }
        if (kind == FileSecretBackend::KIND) co_return std::make_unique<FileSecretBackend>(file);
        if (kind == SecretServiceBackend::KIND) {
            auto backend = co_await SecretServiceBackend::ConnectAsync();
            if (!backend) {
                PlatformLog::Error("Secrets | The Secret Service holding the credentials does not answer; "
                                   "credentials are unavailable for this run");
                co_return nullptr;
            }
            co_return backend;
        }
        PlatformLog::Error("Secrets | " + record.string() + " names no known credential store; credentials are "
                           "unavailable");
        co_return nullptr;
    }

    std::unique_ptr<ISecretBackend> chosen;
    if (probe == Probe::SecretServiceThenFile) chosen = co_await SecretServiceBackend::ConnectAsync();
    // Reached with FileOnly, or when the Secret Service connection came back null.
    if (!chosen) chosen = std::make_unique<FileSecretBackend>(file);
    // Written only after a backend exists, so the record never names a service that failed to
    // answer.
    if (!SecretFiles::WritePrivate(record, std::string(chosen->Kind()) + "\n")) {
        // Without the record a later start could pick another store; still usable for this run.
        PlatformLog::Warning("Secrets | Could not record the credential store in use");
    }
    PlatformLog::Info("Secrets | Credentials are kept in the " + std::string(chosen->Kind()) + " store");
    co_return chosen;
}

}  // namespace VMR::Platform

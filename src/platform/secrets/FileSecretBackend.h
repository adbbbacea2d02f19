#pragma once

#include <filesystem>
#include <optional>

#include "platform/secrets/ISecretBackend.h"

namespace VMR::Platform {

// Entries kept in one JSON file that only the user can read (mode 0600), replaced whole through a
// temporary file and a rename, so a crash mid-write leaves the previous file.
class FileSecretBackend final : public ISecretBackend {
public:
    static constexpr std::string_view KIND = "file";
    static constexpr std::string_view FILE_NAME = "credentials.json";

    explicit FileSecretBackend(std::filesystem::path file);

    std::string_view Kind() const override { return KIND; }
    Task<std::optional<Entries>> LoadAllAsync() override;
    Task<bool> StoreAsync(std::string name, std::string value) override;
    Task<bool> RemoveAsync(std::string name) override;

    const std::filesystem::path& FilePath() const { return _file; }

private:
    bool EnsureLoaded();
    bool Save();

    std::filesystem::path _file;
    std::optional<Entries> _entries;
};

}  // namespace VMR::Platform

#pragma once

#include <filesystem>
#include <string_view>

namespace VMR::Platform {

// Whole-file replacement for files that hold secrets or the record of where they are kept.
class SecretFiles {
public:
    // Writes the text to a temporary file of mode 0600 beside the target, flushes it and renames it over
    // the target. False (with one error line, no content) when any step fails; the target is untouched.
    static bool WritePrivate(const std::filesystem::path& file, std::string_view text);
    // Narrows the file's mode to 0600 when group or others could read it.
    static void RestrictToOwner(const std::filesystem::path& file);
};

}  // namespace VMR::Platform

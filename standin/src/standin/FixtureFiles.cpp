#include "standin/FixtureFiles.h"
#include "platform/io/FileBytes.h"

#include <iterator>

namespace VMR::Standin {

namespace fs = std::filesystem;

std::string ReadFixtureText(const fs::path& file) {
    return Platform::ReadFileText(file);
}

std::vector<std::pair<fs::path, std::string>> ReadJsonFixtures(const fs::path& folder) {
    std::vector<std::pair<fs::path, std::string>> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return files;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        files.emplace_back(entry.path(), ReadFixtureText(entry.path()));
    }
    return files;
}

}  // namespace VMR::Standin

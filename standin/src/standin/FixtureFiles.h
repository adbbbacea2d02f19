#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace VMR::Standin {

// A fixture file's whole text; empty when it cannot be read.
std::string ReadFixtureText(const std::filesystem::path& file);

// The ".json" files right inside a folder, each with its whole text; none when the folder is missing.
std::vector<std::pair<std::filesystem::path, std::string>> ReadJsonFixtures(const std::filesystem::path& folder);

}  // namespace VMR::Standin

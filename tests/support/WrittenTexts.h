#pragma once

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "shell/localization/LocalizationService.h"
#include "shell/localization/LocalizationUtils.h"

namespace VMR::Tests {

// Texts written by the test into a folder that stands for the downloaded texts: English categories at
// once, more files (other languages too) through Write.
class WrittenTexts final : public Core::Services::Localization::LocalizationTextSource {
public:
    explicit WrittenTexts(const std::filesystem::path& folder) : _folder(folder) {}
    WrittenTexts(const std::filesystem::path& folder, const std::string& json, const std::string& category = "common") : _folder(folder) {
        Write(category, json);
    }
    // {category, json} for each file.
    WrittenTexts(const std::filesystem::path& folder, std::initializer_list<std::pair<std::string, std::string>> files) : _folder(folder) {
        for (const auto& [category, json] : files) Write(category, json);
    }
    // One category's file, written again over what it held.
    void Write(const std::string& category, const std::string& json,
               DTO::TcgCommon::LanguageCode language = DTO::TcgCommon::LanguageCode::EN_EN) const {
        using Core::Services::Localization::LocalizationUtils;
        const auto path = _folder / LocalizationUtils::GetFileName(language, category, true);
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) return;
        std::fwrite(json.data(), 1, json.size(), file);
        std::fclose(file);
    }
    bool IsTextReady() const override { return true; }
    std::string GetTextLocalPath(const std::string& key) const override {
        const auto path = _folder / (key + ".json");
        return std::filesystem::exists(path) ? path.string() : std::string();
    }

private:
    std::filesystem::path _folder;
};

}  // namespace VMR::Tests

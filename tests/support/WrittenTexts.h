#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "shell/localization/LocalizationService.h"
#include "shell/localization/LocalizationUtils.h"

namespace VMR::Tests {

// One category of English texts, written by the test into a folder that stands for the downloaded texts.
class WrittenTexts final : public Core::Services::Localization::LocalizationTextSource {
public:
    WrittenTexts(const std::filesystem::path& folder, const std::string& json) : _folder(folder) {
        using Core::Services::Localization::LocalizationUtils;
        const auto path = _folder / LocalizationUtils::GetFileName(DTO::TcgCommon::LanguageCode::EN_EN, "common", true);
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

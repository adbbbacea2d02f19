#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utils/json/Json.h"

namespace VMR::Core::Systems::Env {

struct EnvVariable {
    std::string Key;
    std::string Value;

    static const Utils::Json::RecordTable<EnvVariable>& JsonTable();
};

// The flags a build ships with, authored beside the build ("data/EnvVariables.json"). Distinct from the
// build's environment (EnvUtils), which alone names folders and addresses: the name derived here is
// only a label and never becomes a path.
class EnvVariables {
public:
    static constexpr std::string_view LOG = "EnvVariables";
    static constexpr std::string_view FILE_NAME = "EnvVariables.json";

    static constexpr std::string_view KEY_IS_EXTERNAL_TEST = "IS_EXTERNAL_TEST";
    static constexpr std::string_view KEY_USE_OLD_MOCK = "USE_OLD_MOCK";
    static constexpr std::string_view KEY_AUTONOMOUS_REMOTE_ASSETS = "AUTONOMOUS_REMOTE_ASSETS";
    static constexpr std::string_view KEY_SCRIPTING_SYMBOLS = "SCRIPTING_DEFINE_SYMBOL";

    static constexpr std::string_view SYMBOLS_DEV1 = "APP_DEV1";
    static constexpr std::string_view SYMBOLS_DEFAULT = SYMBOLS_DEV1;
    static constexpr std::string_view SYMBOLS_DEV2 = "APP_DEV2";
    static constexpr std::string_view SYMBOLS_TESTING = "APP_TESTING";
    static constexpr std::string_view SYMBOLS_COMMUNITY = "APP_COMMUNITY";
    static constexpr std::string_view SYMBOLS_LIVE = "APP_LIVE";

    std::vector<EnvVariable> Variables;

    // The record in the file; absent, with one error line naming the file, when it is missing or invalid.
    static std::optional<EnvVariables> Load(const std::string& path);

    // The first entry's value; the empty text for a blank key or when no entry has it.
    std::string Get(std::string_view key) const;
    void Set(std::string_view key, std::string value);
    void Remove(std::string_view key);
    void Remove(const std::vector<std::string>& keys);
    // "True" or "False" in any letter case; anything else, and no value, is false.
    bool ParseBool(std::string_view key) const;
    // The last "_"-separated piece of the define symbol, first letter upper-cased ("APP_LIVE" gives LIVE).
    std::string GetEnvName() const;

    static const Utils::Json::RecordTable<EnvVariables>& JsonTable();
};

}  // namespace VMR::Core::Systems::Env

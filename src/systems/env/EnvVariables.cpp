/*
 * Keeps a build's flags as a list of key and value texts and answers lookups by scanning it from
 * the front. Load fills the list from a JSON record, and ParseBool and GetEnvName both read
 * through Get, so they share its rule for blank keys and first matches. Keys are compared exactly,
 * letter case included.
 */
#include "systems/env/EnvVariables.h"

#include <algorithm>

#include "platform/task/Tasks.h"
#include "systems/persistance/SettingText.h"
#include "utils/FileUtils.h"
#include "utils/JSON.h"
#include "utils/RecordFile.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Env {

using Persistance::SettingText;

const Utils::Json::RecordTable<EnvVariable>& EnvVariable::JsonTable() {
    static const Utils::Json::RecordTable<EnvVariable> table{Utils::Json::Rules::Helper, {
        Utils::Json::Field<&EnvVariable::Key>("Key"),
        Utils::Json::Field<&EnvVariable::Value>("Value"),
    }};
    return table;
}

const Utils::Json::RecordTable<EnvVariables>& EnvVariables::JsonTable() {
    static const Utils::Json::RecordTable<EnvVariables> table{Utils::Json::Rules::Helper, {
        Utils::Json::Field<&EnvVariables::Variables>("Variables"),
    }};
    return table;
}

std::optional<EnvVariables> EnvVariables::Load(const std::string& path) {
    return Utils::RecordFile::Read<EnvVariables>(path, LOG);
}

std::string EnvVariables::Get(std::string_view key) const {
    if (SettingText::IsBlank(key)) return {};
    // The first match wins, so a later duplicate of the key stays hidden.
    for (const auto& variable : Variables)
        if (variable.Key == key) return variable.Value;
    return {};
}

void EnvVariables::Set(std::string_view key, std::string value) {
    if (SettingText::IsBlank(key)) return;
    // Replaces the first match in place, the same entry Get reads, and keeps its position. The key
    // is appended only when no entry has it.
    for (auto& variable : Variables) {
        if (variable.Key == key) {
            variable.Value = std::move(value);
            return;
        }
    }
    Variables.push_back({std::string(key), std::move(value)});
}

void EnvVariables::Remove(std::string_view key) {
    // Erases the first match only. If the key occurs twice, the second entry becomes the one Get
    // returns; the overload taking a list erases every match.
    const auto found = std::find_if(Variables.begin(), Variables.end(), [&](const EnvVariable& v) { return v.Key == key; });
    if (found != Variables.end()) Variables.erase(found);
}

void EnvVariables::Remove(const std::vector<std::string>& keys) {
    std::erase_if(Variables, [&](const EnvVariable& v) { return std::find(keys.begin(), keys.end(), v.Key) != keys.end(); });
}

bool EnvVariables::ParseBool(std::string_view key) const {
    const auto value = Get(key);
    bool result = false;
    // A failed parse returns false explicitly, so the answer does not depend on what TryParseBool
    // left in result.
    if (SettingText::IsBlank(value) || !SettingText::TryParseBool(value, result)) return false;
    return result;
}

std::string EnvVariables::GetEnvName() const {
    const auto symbol = Get(KEY_SCRIPTING_SYMBOLS);
    if (SettingText::IsBlank(symbol)) return {};
    // For "APP_DEV1" the last underscore is at index 3, so the name is "DEV1". Without an
    // underscore the whole symbol is used, and a trailing one leaves an empty name.
    const auto last = symbol.rfind('_');
    std::string name = last == std::string::npos ? symbol : symbol.substr(last + 1);
    // The size test also keeps name[0] below from being read on an empty name. Only ASCII letters
    // are changed, independent of locale: "live" becomes "Live".
    if (name.size() < 2) {
        for (auto& c : name)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    } else if (name[0] >= 'a' && name[0] <= 'z') {
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    }
    return name;
}

}  // namespace VMR::Core::Systems::Env

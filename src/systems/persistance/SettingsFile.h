#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/task/Tasks.h"
#include "utils/JSON.h"

namespace VMR::Core::Systems::Persistance {

// The file side of a settings container: one indented JSON object of key names to texts.
class SettingsFile {
public:
    using TextObject = std::map<std::string, std::string>;

    // The whole text, or absent for a blank path, a missing file or a read failure (logged).
    static Platform::Task<std::optional<std::string>> ReadAsync(std::string path, Platform::CancellationToken token);

    // Replaces the file with the map as it is now, through a temporary file and a rename. The write itself
    // runs as an I/O completion of the loop, so the frame goes on meanwhile; failures are logged.
    template <class T>
    static Platform::Task<> WriteMapAsync(std::string path, const std::map<T, std::string>& map,
                                          Platform::CancellationToken token) {
        return WriteTextAsync(std::move(path), TextObjectOf(map), std::move(token));
    }

    // The map of a settings text; absent when the text does not hold one (the reader's message is
    // logged), and for blank text or the literal null.
    template <class T>
    static std::optional<std::map<T, std::string>> ParseMap(std::string_view json) {
        std::map<T, std::string> map;
        if (!Utils::JSON::TryDeserialize(json, map)) return std::nullopt;
        return map;
    }

    static std::optional<TextObject> ParseTextObject(std::string_view json);
    static std::string SerializeTextObject(const TextObject& object);

    static bool IsNullLiteral(std::string_view json);
    // Renames the file to "<name>.corrupt", replacing an older one.
    static void KeepAside(const std::string& path);

private:
    template <class T>
    static TextObject TextObjectOf(const std::map<T, std::string>& map) {
        TextObject object;
        for (const auto& [key, value] : map) object.emplace(std::string(Utils::Json::EnumToName(key)), value);
        return object;
    }
    static Platform::Task<> WriteTextAsync(std::string path, TextObject object, Platform::CancellationToken token);
};

}  // namespace VMR::Core::Systems::Persistance

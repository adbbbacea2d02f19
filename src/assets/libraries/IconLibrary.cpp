/*
 * Loads the icon bindings, checks them and serves sprites by icon kind. Load resolves each sprite
 * and then runs Verify, which parses the type names and marks the usable bindings. The first
 * GetIconSprite call builds an index from the marked bindings, and later calls only read it.
 * Verify therefore has to run before the first lookup, because the index is not rebuilt
 * afterwards.
 */
#include "assets/libraries/IconLibrary.h"

#include "assets/libraries/EditorAssets.h"
#include "contracts/helpers/StringUtils.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Addressables {

namespace {

namespace Json = Utils::Json;

struct IconBindingRecord {
    // Kept as text and not as an IconType, so that a name outside the enum reaches Verify and is
    // reported there with its index.
    std::string Type;
    std::string Sprite;

    static const Json::RecordTable<IconBindingRecord>& JsonTable() {
        static const Json::RecordTable<IconBindingRecord> table{Json::Rules::Media, {
            Json::Field<&IconBindingRecord::Type>("Type"),
            Json::Field<&IconBindingRecord::Sprite>("Sprite"),
        }};
        return table;
    }
};

struct IconLibraryRecord {
    std::vector<IconBindingRecord> IconsBindings;

    static const Json::RecordTable<IconLibraryRecord>& JsonTable() {
        static const Json::RecordTable<IconLibraryRecord> table{Json::Rules::Media, {
            Json::Field<&IconLibraryRecord::IconsBindings>("IconsBindings"),
        }};
        return table;
    }
};

// Scans the enum table for an identical name: "Info" is found, "info" gives an empty result.
std::optional<IconType> ExactType(std::string_view name) {
    for (const auto& entry : JsonEnumTable(IconType{}).Names)
        if (entry.Name == name) return entry.Value;
    return std::nullopt;
}

}  // namespace

std::optional<IconLibrary> IconLibrary::Load(const std::string& path, const EditorAssets& assets) {
    auto record = Utils::RecordFile::Read<IconLibraryRecord>(path, LOG);
    if (!record) return std::nullopt;
    std::vector<IconBinding> bindings;
    for (const IconBindingRecord& entry : record->IconsBindings) {
        IconBinding binding;
        binding.Type = entry.Type;
        if (!assets.Resolve(path, entry.Sprite, binding.Sprite)) return std::nullopt;
        bindings.push_back(std::move(binding));
    }
    IconLibrary library(std::move(bindings));
    // Verify works on the library's own bindings, so it runs after they have moved in. Without it
    // IsValid stays false everywhere and the lookup would find nothing.
    if (auto [ok, report] = library.Verify(); !ok) Utils::Logging::Log::Error(report, LOG);
    return library;
}

std::shared_ptr<Platform::Sprite> IconLibrary::GetIconSprite(IconType type) {
    if (!_dictionnary) {
        _dictionnary.emplace();
        // Assignment through the map's brackets lets the last valid binding of a kind win: with
        // two entries for "Gold", the second sprite is served.
        for (const IconBinding& binding : _iconsBindings)
            if (binding.IsValid) (*_dictionnary)[binding.Parsed] = binding.Sprite;
    }
    auto found = _dictionnary->find(type);
    // A kind without a valid binding gives a null sprite, which callers have to expect.
    return found == _dictionnary->end() ? nullptr : found->second;
}

std::pair<bool, std::string> IconLibrary::Verify() {
    // An empty list counts as a failure, although no single binding is wrong.
    if (_iconsBindings.empty()) {
        const std::string report = "Icons binding is null!";
        Utils::Logging::Log::Error(report, LOG);
        return {false, report};
    }
    std::vector<std::string> messages;
    int valid = 0;
    for (size_t i = 0; i < _iconsBindings.size(); ++i) {
        IconBinding& binding = _iconsBindings[i];
        const std::string index = "[Index: " + std::to_string(i) + "] ";
        std::string message;
        // Exact names only: the letter case counts.
        const auto parsed = ExactType(binding.Type);
        // The first matching problem is the one reported, so a binding adds at most one message.
        // An empty message means that the name parsed and the sprite is present, which is what
        // allows parsed to be dereferenced below.
        if (Utils::StringUtils::IsBlank(binding.Type)) message = index + "Type field is empty";
        else if (!parsed) message = index + "Failed to find enum entry for \"" + binding.Type + "\"";
        else if (!binding.Sprite) message = index + "Sprite for entry " + binding.Type + " is null";
        binding.IsValid = message.empty();
        if (binding.IsValid) {
            binding.Parsed = *parsed;
            ++valid;
        } else {
            messages.push_back(std::move(message));
        }
    }
    // With three bindings and one unknown name, the report begins "Icon library verification
    // result : 2 / 3", then a blank line and the one message.
    std::string report = "Icon library verification result : " + std::to_string(valid) + " / " +
                         std::to_string(_iconsBindings.size());
    if (!messages.empty()) {
        report += "\n\n";
        for (size_t i = 0; i < messages.size(); ++i) report += (i ? "\n" : "") + messages[i];
    }
    return {messages.empty(), report};
}

}  // namespace VMR::Core::Services::Addressables

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace VMR::Core::Scenes::Main::Dashboard {

// One line of a version's body: exactly one of the three is not empty.
struct PatchNoteCategory {
    std::string Category;
    std::string Subtitle;
    std::string Content;
    bool operator==(const PatchNoteCategory&) const = default;
};

// One version block of the patch-note file, as read by the parser.
struct PatchNoteData {
    // The heading's characters before its first blank, e.g. "1.4.2".
    std::string Version;
    // The date line without its backquotes; absent when the block has none.
    std::optional<std::string> Date;
    // The whole heading line, e.g. "1.4.2 Patch Notes".
    std::string VersionType;
    bool IsPatch = false;
    bool isHotfix = false;
    // The heading's words after the version, joined with blanks, e.g. "Patch Notes".
    std::string Type;
    // The heading's second word alone: the dropdown's type text.
    std::string DropdownType;
    std::vector<PatchNoteCategory> Categories;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dashboard/PatchNoteData.h"

namespace VMR::Core::Scenes::Main::Dashboard {

// The patch-note file's own small grammar: "## " version blocks after a skipped preamble and first
// section, "`date`" lines, "### " categories, "-" entries and indented details with "*" spans. Pure.
class PatchNoteParser {
public:
    static constexpr std::string_view LOG = "PatchNoteParser";
    static constexpr std::string_view BLOCK_SEPARATOR = "\n## ";
    static constexpr std::string_view COLOR_OPEN = "<color=#a364ef>";
    static constexpr std::string_view COLOR_CLOSE = "</color>";
    static constexpr std::string_view RICH_TEXT_PATTERN = R"(\*([^\\*]+)\*)";

    // Every version block in file order; a version text seen before keeps its first block only (with a
    // warning), so the dropdown's options and the widgets stay paired by position.
    static std::vector<PatchNoteData> ExtractPatchNoteData(std::string_view patchNoteMarkDown);
    // The pieces that hold version blocks: the text cut at "\n## ", empty pieces dropped, the first two
    // skipped.
    static std::vector<std::string> GetPatchNoteDataBlocks(std::string_view patchNoteMarkDown);
    static PatchNoteData SetupPatchNoteData(std::string_view block);
    static void ParsePatchNoteData(std::string_view block, PatchNoteData& data);
    static std::string SetRichText(std::string_view text);

    // The version with its dots removed, read as one integer; 0 when that is no integer.
    static long long GetIntVersion(std::string_view version);
    // "1.4.2" and "1.4" give "1.4"; a text without "." is its own group; an empty one gives "0".
    static std::string GetIntPrimaryVersion(std::string_view version);
    // Whether a block of `version` shows to an application of `applicationVersion`: the dot-separated
    // parts compare as numbers from the first, a missing part counting as 0, so 2.0.0 is above 1.10.0. A
    // version with a part that is no integer counts as 0.
    static bool IsNotNewer(std::string_view version, std::string_view applicationVersion);
    static int CompareVersions(std::string_view left, std::string_view right);
};

}  // namespace VMR::Core::Scenes::Main::Dashboard

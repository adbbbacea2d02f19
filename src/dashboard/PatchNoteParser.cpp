/*
 * Turns the text of the patch-note file into version records and compares version texts.
 * ExtractPatchNoteData evens out the line ends and has the text cut into blocks; for each block
 * SetupPatchNoteData reads the heading and then hands the block to ParsePatchNoteData, which walks
 * its lines. Detail text is escaped before SetRichText adds the colour tags; the other way round
 * those tags would be escaped too. No state is kept between calls.
 */
#include "dashboard/PatchNoteParser.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "contracts/helpers/StringUtils.h"
#include "utils/RichTextEscape.h"
#include "utils/extensions/RegexExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Dashboard {

namespace PatchNoteGrammar {

// The platform's line terminator, appended after every detail's own line feed.
constexpr std::string_view LINE_TERMINATOR = "\n";

// Cuts out each match from left to right, wherever it stands in the text. `what` must not be
// empty: an empty match would never move `start` on, and the loop would not end.
std::string RemoveAll(std::string_view text, std::string_view what) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t found = text.find(what); found != std::string_view::npos; found = text.find(what, start)) {
        out.append(text.substr(start, found - start));
        start = found + what.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string ReplaceAll(std::string_view text, char what, std::string_view with) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == what) out.append(with);
        else out.push_back(c);
    }
    return out;
}

// "\t42 " has its first kept character at 1 and its last at 2, so the length is 2. The result is a
// view into the argument and is valid only as long as that text lives.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

// A decimal integer with an optional sign, surrounding white space allowed.
std::optional<long long> ParseInteger(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus sign but no plus, so the plus is removed by hand; a lone "+" is
    // then empty and gives no value.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" stops at the "a", and a number too large for long long sets the error; both give no
    // value instead of a partial one.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The parts of a version as numbers; a single 0 when any part is no integer.
std::vector<long long> Parts(std::string_view version) {
    std::vector<long long> parts;
    for (std::string_view piece : Utils::StringUtils::SplitViews(version, ".")) {
        const auto value = ParseInteger(piece);
        // One bad part discards the parts already read: "1.x.3" gives a single 0, not 1 followed
        // by 0.
        if (!value) return {0};
        parts.push_back(*value);
    }
    return parts;
}

}  // namespace PatchNoteGrammar

using namespace PatchNoteGrammar;

// Category lines do not cut a block, because "\n### " has a third "#" where the separator has its
// space. A heading on the very first line has no line feed before it and so belongs to the first
// piece.
std::vector<std::string> PatchNoteParser::GetPatchNoteDataBlocks(std::string_view patchNoteMarkDown) {
    std::vector<std::string> blocks;
    size_t kept = 0;
    for (std::string_view piece : Utils::StringUtils::SplitViews(patchNoteMarkDown, BLOCK_SEPARATOR)) {
        if (piece.empty()) continue;
        // The preamble and the first section: a template or an introduction, never a version.
        if (kept++ < 2) continue;
        blocks.emplace_back(piece);
    }
    return blocks;
}

std::vector<PatchNoteData> PatchNoteParser::ExtractPatchNoteData(std::string_view patchNoteMarkDown) {
    // A file saved with carriage returns reads as the same lines: its dates and titles stay whole.
    std::string text;
    text.reserve(patchNoteMarkDown.size());
    for (size_t i = 0; i < patchNoteMarkDown.size(); ++i)
        if (patchNoteMarkDown[i] != '\r' || i + 1 >= patchNoteMarkDown.size() || patchNoteMarkDown[i + 1] != '\n') text.push_back(patchNoteMarkDown[i]);
    std::vector<PatchNoteData> all;
    std::unordered_set<std::string> seen;
    for (const std::string& block : GetPatchNoteDataBlocks(text)) {
        PatchNoteData data = SetupPatchNoteData(block);
        // Duplicates are found by text, not by number: "1.4" and "1.4.0" both stay, although
        // CompareVersions calls them equal.
        if (!seen.insert(data.Version).second) {
            Utils::Logging::Log::Warning("The version " + data.Version + " appears again in the patch notes; its later block is skipped", LOG);
            continue;
        }
        all.push_back(std::move(data));
    }
    return all;
}

// The heading "1.4.2 Hotfix Patch" gives Version "1.4.2", DropdownType "Hotfix", Type "Hotfix
// Patch" and both marks set. VersionType keeps the whole heading as written, without escaping.
PatchNoteData PatchNoteParser::SetupPatchNoteData(std::string_view block) {
    PatchNoteData data;
    const std::string_view heading = block.substr(0, block.find('\n'));
    data.VersionType = std::string(heading);
    const std::vector<std::string_view> words = Utils::StringUtils::SplitViews(heading, " ");
    // Every piece of the heading is shown in a rich-text label, where the file's markup shows as text.
    data.Version = Utils::RichTextEscape::Escape(words.front());
    if (words.size() > 1) data.DropdownType = Utils::RichTextEscape::Escape(words[1]);
    std::string type;
    for (size_t i = 1; i < words.size(); ++i) {
        if (i > 1) type.push_back(' ');
        type.append(words[i]);
    }
    data.Type = Utils::RichTextEscape::Escape(type);
    data.IsPatch = heading.find("Patch") != std::string_view::npos;
    data.isHotfix = heading.find("Hotfix") != std::string_view::npos;
    ParsePatchNoteData(block, data);
    return data;
}

// The first characters of a line decide its kind, and a line adds at most one entry with one of
// the three texts filled, so the list keeps the file's order. The block's heading line comes
// through here too; starting with a version number, it matches no branch. A later date line
// replaces an earlier one.
void PatchNoteParser::ParsePatchNoteData(std::string_view block, PatchNoteData& data) {
    std::string category;
    std::string subtitle;
    for (std::string_view line : Utils::StringUtils::SplitViews(block, "\n")) {
        if (line.empty()) continue;
        if (line.size() >= 1 && line.front() == '`' && line.back() == '`') {
            data.Date = Utils::RichTextEscape::Escape(RemoveAll(line, "`"));
            continue;
        }
        if (line.starts_with("### ")) {
            // Upper-cased first, so the escape's own markup keeps its case.
            category = Utils::RichTextEscape::Escape(Utils::StringUtils::ToUpper(RemoveAll(line, "### ")));
            data.Categories.push_back({category, "", ""});
            continue;
        }
        if (line.front() == '-') {
            // An entry above the first category is dropped, as are indented lines above the first
            // entry.
            if (category.empty()) continue;
            subtitle = Utils::RichTextEscape::Escape(Utils::StringUtils::ToUpper(RemoveAll(line, "- "))) + "\n";
            data.Categories.push_back({"", subtitle, ""});
            continue;
        }
        if (line.front() == ' ') {
            if (subtitle.empty()) continue;
            // Downloaded text shown as rich text: its own markup shows as text, only the "*" spans colour.
            std::string text = Utils::RichTextEscape::Escape(RemoveAll(line, "- ") + "\n");
            // "  - New *Card*" is "  New *Card*" plus a line feed by now: the leading blanks stay.
            if (text.find('*') != std::string::npos) text = SetRichText(text);
            data.Categories.push_back({"", "", text + std::string(LINE_TERMINATOR)});
        }
    }
}

std::string PatchNoteParser::SetRichText(std::string_view text) {
    std::string joined;
    for (const std::string& piece : Utils::Extensions::RegexExtensions::SplitKeepingGroups(text, RICH_TEXT_PATTERN)) {
        // The end is tested first, so a piece that is a lone "*" opens a span.
        if (!piece.empty() && piece.back() == '*') joined += ReplaceAll(piece, '*', COLOR_OPEN);
        else if (!piece.empty() && piece.front() == '*') joined += ReplaceAll(piece, '*', COLOR_CLOSE);
        else joined += piece;
    }
    return joined;
}

// "1.4.2" gives 142. The result does not order versions: "1.10.0" gives 1100 but "2.0.0" gives
// 200. CompareVersions is the one to order by.
long long PatchNoteParser::GetIntVersion(std::string_view version) { return ParseInteger(RemoveAll(version, ".")).value_or(0); }

std::string PatchNoteParser::GetIntPrimaryVersion(std::string_view version) {
    if (version.empty()) return "0";
    const size_t first = version.find('.');
    if (first == std::string_view::npos) return std::string(version);
    // Without a second dot this is npos, and substr then takes the whole text.
    const size_t second = version.find('.', first + 1);
    return std::string(version.substr(0, second));
}

// Gives -1, 0 or 1. For "1.4" against "1.4.1" the first two parts match, then 0 is below 1 and the
// result is -1.
int PatchNoteParser::CompareVersions(std::string_view left, std::string_view right) {
    const std::vector<long long> a = Parts(left);
    const std::vector<long long> b = Parts(right);
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const long long x = i < a.size() ? a[i] : 0;
        const long long y = i < b.size() ? b[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

bool PatchNoteParser::IsNotNewer(std::string_view version, std::string_view applicationVersion) {
    return CompareVersions(version, applicationVersion) <= 0;
}

}  // namespace VMR::Core::Scenes::Main::Dashboard

/*
 * Checks the patch note parser from the whole text down to single lines, then its version helpers
 * and the regex split. Where a test goes through File, the title and the template section use up
 * the leading pieces the parser drops, so the first block returned is the test's own. Fields are
 * compared as the rich text to be shown, with upper-casing, escapes and added line breaks
 * included. The table tests name the failing row through SCOPED_TRACE.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dashboard/PatchNoteParser.h"
#include "utils/extensions/RegexExtensions.h"

namespace VMR::Tests {
namespace {

using Core::Scenes::Main::Dashboard::PatchNoteCategory;
using Core::Scenes::Main::Dashboard::PatchNoteData;
using Core::Scenes::Main::Dashboard::PatchNoteParser;

// A title line and an introduction section before the versions, as the file is written.
std::string File(const std::string& versions) { return "# Patch notes\nIntro\n## Template\n- ignored\n" + versions; }

// Reduces the blocks to their versions in order, so one comparison covers the count, the order and
// the skipped sections.
std::vector<std::string> Versions(const std::vector<PatchNoteData>& blocks) {
    std::vector<std::string> versions;
    for (const auto& block : blocks) versions.push_back(block.Version);
    return versions;
}

TEST(PatchNoteParserTest, BlocksSkipThePreambleAndTheFirstSection) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> versions;
    };
    // The first two non-empty pieces between headings are dropped. Text before the first heading
    // is one of them; when the text opens with a heading there is none, so Intro and Template both
    // go and 1.0.0 comes first. In the last row the blank heading counts as no piece, which leaves
    // 2.0.0 after T and A.
    const Case cases[] = {
        {"title, introduction, three versions", File("## 1.4.2 Patch Notes\n## 1.4.1 Patch Notes\n## 1.3.9 Patch Notes\n"),
         {"1.4.2", "1.4.1", "1.3.9"}},
        {"starts with a heading: two sections skipped", "## Intro\ntext\n## Template\n## 1.0.0 Patch\n## 0.9.0 Patch\n", {"1.0.0", "0.9.0"}},
        {"only a preamble and one section", "# Title\n## Template\n- a\n", {}},
        {"empty", "", {}},
        {"an empty section is none", "# T\n## A\n## \n## 2.0.0 X\n", {"2.0.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Versions(PatchNoteParser::ExtractPatchNoteData(c.text)), c.versions);
    }
}

TEST(PatchNoteParserTest, HeadingGivesVersionTypeAndMarks) {
    struct Case {
        const char* heading;
        const char* version;
        const char* type;
        const char* dropdownType;
        bool patch;
        bool hotfix;
    };
    // The heading is cut at single blanks: the first word is the version, the second DropdownType,
    // and all text behind the first blank Type. With two blanks, as in 1.5.3, the second word is
    // empty and Type keeps a leading blank. The marks look for Patch and Hotfix with their
    // capital, and not just in the second word, so 1.5.1 is a patch and 1.5.2 is neither.
    const Case cases[] = {
        {"1.4.2 Patch Notes", "1.4.2", "Patch Notes", "Patch", true, false},
        {"1.4.3 Hotfix", "1.4.3", "Hotfix", "Hotfix", false, true},
        {"1.5.0", "1.5.0", "", "", false, false},
        {"1.5.1 Big Patch Notes Day", "1.5.1", "Big Patch Notes Day", "Big", true, false},
        {"1.5.2 patch hotfix", "1.5.2", "patch hotfix", "patch", false, false},
        {"1.5.3  Patch", "1.5.3", " Patch", "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        const auto blocks = PatchNoteParser::ExtractPatchNoteData(File(std::string("## ") + c.heading + "\n### A\n"));
        // Stops on a wrong count, because the lines below index the first block.
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].Version, c.version);
        EXPECT_EQ(blocks[0].VersionType, c.heading);
        EXPECT_EQ(blocks[0].Type, c.type);
        EXPECT_EQ(blocks[0].DropdownType, c.dropdownType);
        EXPECT_EQ(blocks[0].IsPatch, c.patch);
        EXPECT_EQ(blocks[0].isHotfix, c.hotfix);
    }
}

TEST(PatchNoteParserTest, BodyLinesBecomeCategorySubtitleAndContentTriples) {
    struct Case {
        const char* name;
        std::string body;
        std::vector<PatchNoteCategory> categories;
    };
    // An accepted line adds a triple with at most one part filled: three hashes give the category,
    // a dash the subtitle, a leading blank the content. Their order is what links them. Subtitles
    // end in one line break and contents in two. A detail needs an earlier entry, which may stand
    // under a previous category: B still lets the detail under C through.
    const Case cases[] = {
        {"category upper-cased", "### Balance changes\n", {{"BALANCE CHANGES", "", ""}}},
        {"entry with and without a blank after the dash", "### A\n- Fire cards\n-Fire\n",
         {{"A", "", ""}, {"", "FIRE CARDS\n", ""}, {"", "-FIRE\n", ""}}},
        {"every \"- \" removed from a detail, the leading blank kept", "### A\n- B\n - Damage from 3 - 4\n",
         {{"A", "", ""}, {"", "B\n", ""}, {"", "", " Damage from 3 4\n\n"}}},
        {"detail before the first entry, entry before the first category", " lost\n- lost\n### A\n stray\n", {{"A", "", ""}}},
        {"a detail after a new category keeps the old subtitle", "### A\n- B\n### C\n detail\n",
         {{"A", "", ""}, {"", "B\n", ""}, {"C", "", ""}, {"", "", " detail\n\n"}}},
        {"an empty category title stops entries", "### A\n### \n- lost\n", {{"A", "", ""}, {"", "", ""}}},
        {"lines matching no rule", "### A\nplain\n#### deep\n*star\n\ttab\n\n", {{"A", "", ""}}},
        {"markup of the file shows as text", "### A\n- B\n a <b>bold</b> [x]\n",
         {{"A", "", ""}, {"", "B\n", ""}, {"", "", " a <noparse><</noparse>b>bold<noparse><</noparse>/b> [<noparse></noparse>x]\n\n"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto blocks = PatchNoteParser::ExtractPatchNoteData(File("## 1.0.0 Patch\n" + c.body));
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].Categories, c.categories);
    }
}

// An opening angle bracket is wrapped in a noparse pair and an opening square bracket gets an
// empty pair behind it, while closing brackets stay as they are. The date is whatever stands
// between the backticks, so one with a tag in it is taken and escaped like the rest.
TEST(PatchNoteParserTest, TheFilesMarkupShowsAsTextInTitlesSubtitlesAndTheHeading) {
    const auto blocks = PatchNoteParser::ExtractPatchNoteData(
        File("## 1.0<b> [Patch] <i>Notes\n`<u>12/05`\n### <color=red>Cards\n- [b]fire</b>\n ok\n"));
    ASSERT_EQ(blocks.size(), 1u);
    const auto& data = blocks[0];
    EXPECT_EQ(data.Version, "1.0<noparse><</noparse>b>");
    EXPECT_EQ(data.DropdownType, "[<noparse></noparse>Patch]");
    EXPECT_EQ(data.Type, "[<noparse></noparse>Patch] <noparse><</noparse>i>Notes");
    EXPECT_EQ(data.Date, "<noparse><</noparse>u>12/05");
    // Upper-cased, then escaped: the escape's own markup is not upper-cased with the text.
    const std::vector<PatchNoteCategory> expected{{"<noparse><</noparse>COLOR=RED>CARDS", "", ""},
                                                  {"", "[<noparse></noparse>B]FIRE<noparse><</noparse>/B>\n", ""},
                                                  {"", "", " ok\n\n"}};
    EXPECT_EQ(data.Categories, expected);
    EXPECT_TRUE(data.IsPatch);
}

TEST(PatchNoteParserTest, AsterisksColourDoubleSpansAndDropSingleOnes) {
    struct Case {
        const char* detail;
        const char* content;
    };
    // Two bold spans in one line become a single coloured span from the first pair of stars to the
    // last, with the inner stars dropped: in the third row the word between a and b is coloured
    // too.
    const Case cases[] = {
        {" the **new** cards", " the <color=#a364ef>new</color> cards\n\n"},
        {" the *new* cards", " the new cards\n\n"},
        {" **a** and **b**", " <color=#a364ef>a and b</color>\n\n"},
        {" ends **bold**", " ends <color=#a364ef>bold</color>\n\n"},
        {" no star", " no star\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detail);
        const auto blocks = PatchNoteParser::ExtractPatchNoteData(File(std::string("## 1.0.0 P\n### A\n- B\n") + c.detail + "\n"));
        ASSERT_EQ(blocks.size(), 1u);
        // Category, entry and detail make three triples, so index 2 is the detail under test.
        ASSERT_EQ(blocks[0].Categories.size(), 3u);
        EXPECT_EQ(blocks[0].Categories[2].Content, c.content);
    }
}

TEST(PatchNoteParserTest, DateLines) {
    struct Case {
        const char* name;
        std::string body;
        std::optional<std::string> date;
    };
    // A later date line replaces an earlier one, and a line without its closing backtick leaves
    // the date unset rather than empty.
    const Case cases[] = {
        {"one date", "`12/05/2025`\n", "12/05/2025"},
        {"the second of two", "`12/05/2025`\n`13/05/2025`\n", "13/05/2025"},
        {"none", "### A\n", std::nullopt},
        {"not closed", "`12/05/2025\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto blocks = PatchNoteParser::ExtractPatchNoteData(File("## 1.0.0 Patch\n" + c.body));
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].Date, c.date);
    }
}

TEST(PatchNoteParserTest, CarriageReturnLineEndsReadAsPlainOnes) {
    const auto blocks = PatchNoteParser::ExtractPatchNoteData("# T\r\n## Intro\r\n## 1.0.0 Patch Notes\r\n`12/05/2025`\r\n### Cards\r\n- Fire\r\n x\r\n");
    ASSERT_EQ(blocks.size(), 1u);
    // VersionType holds the heading whole, so a carriage return left at the line end would show up
    // here.
    EXPECT_EQ(blocks[0].VersionType, "1.0.0 Patch Notes");
    EXPECT_EQ(blocks[0].Type, "Patch Notes");
    EXPECT_EQ(blocks[0].Date, "12/05/2025");
    const std::vector<PatchNoteCategory> expected{{"CARDS", "", ""}, {"", "FIRE\n", ""}, {"", "", " x\n\n"}};
    EXPECT_EQ(blocks[0].Categories, expected);
    // A lone carriage return inside a line is the file's own text.
    const auto lone = PatchNoteParser::ExtractPatchNoteData(File("## 1.0.1 Patch\n### A\rB\n"));
    ASSERT_EQ(lone.size(), 1u);
    EXPECT_EQ(lone[0].Categories.front().Category, "A\rB");
}

TEST(PatchNoteParserTest, ARepeatedVersionKeepsItsFirstBlock) {
    const auto blocks = PatchNoteParser::ExtractPatchNoteData(File("## 1.4.2 Patch\n### First\n## 1.4.1 Patch\n## 1.4.2 Hotfix\n### Second\n"));
    // The second 1.4.2 is dropped with its body, and the order of first appearance stays.
    EXPECT_EQ(Versions(blocks), (std::vector<std::string>{"1.4.2", "1.4.1"}));
    ASSERT_FALSE(blocks[0].Categories.empty());
    EXPECT_EQ(blocks[0].Categories[0].Category, "FIRST");
}

TEST(PatchNoteParserTest, VersionNumbersAndGroups) {
    struct Case {
        const char* version;
        long long number;
        const char* group;
    };
    // The number is the version's digits run together: 1.4.2 gives 142, and 1.10.0 gives 1100,
    // above the 200 of 2.0.0. It therefore can't order versions; IsNotNewer does that. Text that
    // is no number gives 0. The group is the first two parts as written, leading blank included,
    // and an empty version falls in group 0.
    const Case cases[] = {
        {"1.4.2", 142, "1.4"}, {"1.10.0", 1100, "1.10"}, {"2.0.0", 200, "2.0"}, {"1.4", 14, "1.4"},
        {"beta.1", 0, "beta.1"}, {"", 0, "0"},        {"7", 7, "7"},        {" 1.2.3 ", 123, " 1.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(PatchNoteParser::GetIntVersion(c.version), c.number);
        EXPECT_EQ(PatchNoteParser::GetIntPrimaryVersion(c.version), c.group);
    }
}

TEST(PatchNoteParserTest, VersionsComparePartByPart) {
    struct Case {
        const char* block;
        const char* application;
        bool shown;
    };
    const Case cases[] = {
        {"1.4.2", "1.4.2", true},  {"1.4.1", "1.4.2", true},  {"1.3.9", "1.4.2", true},   {"1.4.2", "1.4.1", false},
        {"1.10.0", "2.0.0", true}, {"1.10.0", "1.9.0", false}, {"1.9.9", "1.10.0", true}, {"1.4", "1.4.0", true},
        {"1.4.0.1", "1.4", false}, {"beta.1", "0.0.1", true}, {"beta.1", "0.0.0", true},  {"1.0.0", "beta.1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.block) + " for " + c.application);
        EXPECT_EQ(PatchNoteParser::IsNotNewer(c.block, c.application), c.shown);
    }
}

TEST(PatchNoteParserTest, RegexSplitKeepsCapturedGroups) {
    using Core::Utils::Extensions::RegexExtensions;
    EXPECT_EQ(RegexExtensions::SplitKeepingGroups("a1b22c", "([0-9]+)"), (std::vector<std::string>{"a", "1", "b", "22", "c"}));
    EXPECT_EQ(RegexExtensions::SplitKeepingGroups("a,b", ","), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(RegexExtensions::SplitKeepingGroups("x", "y"), (std::vector<std::string>{"x"}));
    // Empty pieces stay in the list. The two matches touch each other and both ends of the text,
    // which gives three empty strings and keeps the captured groups at positions 1 and 3.
    EXPECT_EQ(RegexExtensions::SplitKeepingGroups("*a**b*", R"(\*([^\\*]+)\*)"), (std::vector<std::string>{"", "a", "", "b", ""}));
}

}  // namespace
}  // namespace VMR::Tests

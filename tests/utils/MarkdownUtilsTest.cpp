/*
 * Compares Markdown and rich text helpers with the exact tags they must produce. MarkdownUtils
 * turns titles and emphasis into tags, RegexExtensions replaces matches by pattern or callback,
 * and RichTextExtensions wraps a text in a single tag.
 */
#include <gtest/gtest.h>

#include "contracts/helpers/extensions/RichTextExtensions.h"
#include "utils/MarkdownUtils.h"
#include "utils/extensions/RegexExtensions.h"

using VMR::Core::Utils::MarkdownUtils;
using VMR::Core::Utils::Extensions::RegexExtensions;
using VMR::Core::Utils::Extensions::RichTag;
using VMR::Core::Utils::Extensions::RichTextExtensions;

namespace {
// Closing tags run in the reverse order of the opening ones, so a change to one constant needs the
// same change in its partner.
const std::string MAIN = R"(<b><align="center"><size=52>)";
const std::string MAIN_END = "</size></align></b>";
const std::string SUB = "<b><indent=4%><size=42>";
const std::string SUB_END = "</size></indent></b>";
}  // namespace

TEST(MarkdownUtilsTest, TitlesBoldAndItalic) {
    // Titles need a blank after the signs, and two or three signs give the same style. "**a**
    // **b**" must become two bold runs, so a match has to stop at the nearest closing signs.
    // Emphasis may span lines, and it also works inside a title.
    const std::pair<std::string, std::string> cases[] = {
        {"# Terms", MAIN + "Terms" + MAIN_END},
        {"## Privacy", SUB + "Privacy" + SUB_END},
        {"### Deeper", SUB + "Deeper" + SUB_END},
        {"#NoBlank", "#NoBlank"},
        {"intro\n# Terms\ntext", "intro\n" + MAIN + "Terms" + MAIN_END + "\ntext"},
        {"**bold** and *italic*", "<b>bold</b> and <i>italic</i>"},
        {"**a** **b**", "<b>a</b> <b>b</b>"},
        {"*one\ntwo*", "<i>one\ntwo</i>"},
        {"# **Big**", MAIN + "<b>Big</b>" + MAIN_END},
        {"no markup", "no markup"},
    };
    for (const auto& [markdown, rich] : cases) EXPECT_EQ(MarkdownUtils::ToRichText(markdown, 30.0f, false), rich) << markdown;
}

TEST(MarkdownUtilsTest, SubTitleSeparatorsAreOptIn) {
    // The border goes on its own line between the sub title and the body. A main title gets none
    // even with the flag set.
    EXPECT_EQ(MarkdownUtils::ToRichText("## Rules\nbody", 30.0f, true),
              SUB + "Rules" + SUB_END + "\n<sprite=\"border\" name=\"border\">\nbody");
    EXPECT_EQ(MarkdownUtils::ToRichText("# Main", 30.0f, true), MAIN + "Main" + MAIN_END);
}

TEST(RegexExtensionsTest, AnchorsMatchAtEveryLine) {
    // Without line-wise anchors, ^(.)$ would match nothing here, as the whole text is longer than
    // one character.
    EXPECT_EQ(RegexExtensions::RegexReplace("a\nb\nc", "^(.)$", "[$1]"), "[a]\n[b]\n[c]");
    // The callback runs once per match, and \d+ takes "22" as one run.
    EXPECT_EQ(RegexExtensions::RegexReplace("x1y22", R"(\d+)", [](const boost::smatch& m) { return "<" + m.str() + ">"; }),
              "x<1>y<22>");
}

TEST(RichTextExtensionsTest, Tags) {
    EXPECT_EQ(RichTextExtensions::Bold("t"), "<b>t</b>");
    EXPECT_EQ(RichTextExtensions::Italic('c'), "<i>c</i>");
    EXPECT_EQ(RichTextExtensions::Underline("t"), "<u>t</u>");
    EXPECT_EQ(RichTextExtensions::Cross("t"), "<s>t</s>");
    EXPECT_EQ(RichTextExtensions::Color("t", "#FF0000"), "<color=#FF0000>t</color>");
    // A color given as text is inserted unchanged, while a Color object is written as eight hex
    // digits with alpha last. An alpha of 0.5 is 127.5 of 255, which becomes 80 in hex.
    EXPECT_EQ(RichTextExtensions::Color("t", VMR::Platform::Color::Red()), "<color=#FF0000FF>t</color>");
    EXPECT_EQ(RichTextExtensions::Mark('m', VMR::Platform::Color(0, 0, 1, 0.5f)), "<mark=#0000FF80>m</mark>");
    EXPECT_EQ(RichTextExtensions::Format("t", RichTag::Marked, "#123"), "<mark=#123>t</mark>");
    EXPECT_EQ(RichTextExtensions::Format("t", RichTag::Color, "#123"), "<color=#123>t</color>");
    // Tags without a color ignore that argument, and a value that is no known tag returns the text
    // bare.
    EXPECT_EQ(RichTextExtensions::Format("t", RichTag::Crossed, "#123"), "<s>t</s>");
    EXPECT_EQ(RichTextExtensions::Format("t", static_cast<RichTag>(9), "#123"), "t");
}

/*
 * Checks how text becomes measured, wrapped and placed lines, from markup and glyph advances to
 * link hits, and how the font library beneath picks faces and caches shaped runs. Expected sizes
 * are mostly asked of the shipped font rather than written as numbers. Layouts measure with the
 * TextMetrics that is current, which is shared state: a test that installs its own FontLibrary
 * there must have it taken out again, or later tests would measure with the wrong fonts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "platform/content/ContentBundle.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Utf8.h"
#include "platform/zip/ZipArchive.h"
#include "support/ShippedFont.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"

using namespace VMR::Platform;
using VMR::Tests::ShippedFont;

namespace {

// Wrapping is off unless asked for, so a plain measurement gets one line per typed break. RichText
// keeps the struct's default, and several tests rely on that being on.
TextLayoutSettings Settings(float size = 20.0f, bool wrap = false, TextAnchor alignment = TextAnchor::UpperLeft) {
    TextLayoutSettings settings;
    settings.FontSize = size;
    settings.Wrap = wrap;
    settings.Alignment = alignment;
    return settings;
}

// Asks the shipped font directly instead of building a TextLayout, so an expected width does not
// come from the class under test.
float Width(const char* text, float size = 20.0f, bool bold = false) { return ShippedFont::Get().Width(text, size, bold); }
float LineHeight(float size = 20.0f) { return ShippedFont::Get().LineHeight(size); }

// The text of each line of a layout wrapped at a width, each checked to fit it.
std::vector<std::string> WrappedLines(const std::string& text, float width) {
    // The area is far taller than the texts need, so only its width shapes the lines.
    TextLayout layout(text, Settings(20.0f, true));
    layout.Arrange(Rect(0.0f, 0.0f, width, 1000.0f));
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Lines()) {
        EXPECT_LE(line.Width, width) << text;
        std::string shown;
        // A line is a range of the layout's glyph list. Turning the codes back into UTF-8 keeps
        // the spaces at a line's end, which is why expected lines such as "known " carry one.
        for (int k = line.FirstGlyph; k < line.FirstGlyph + line.GlyphCount; ++k) {
            Utf8::Append(shown, layout.Glyphs()[static_cast<size_t>(k)].Code);
        }
        lines.push_back(shown);
    }
    return lines;
}

// Binary mode keeps font and zip bytes unchanged. A file that cannot be opened gives an empty
// string, which callers have to check for.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A content bundle of these files read back from its bytes, as a downloaded one is.
std::unique_ptr<ContentBundle> FontBundle(const TempDirectory& folder, std::map<std::string, std::string> files,
                                          const std::string& index) {
    // The map is a copy, so adding the index leaves the caller's files alone.
    files[std::string(ContentBundle::INDEX)] = index;
    // The file name is fixed, so two bundles need two folders or the second would overwrite the
    // first.
    const auto path = folder.Path() / "fonts.bundle";
    EXPECT_TRUE(ZipArchive::CreateFromEntries(files, path.string()));
    std::string error;
    auto bundle = ContentBundle::Read("fonts", ReadFile(path), error);
    // Only an EXPECT is possible here, since GoogleTest's ASSERT macros need a function returning
    // void. A failed read therefore returns null, and the caller must test for it before using the
    // bundle.
    EXPECT_NE(bundle, nullptr) << error;
    return bundle;
}

std::shared_ptr<FontAsset> FontOf(ContentBundle& bundle, const char* key) {
    std::string error;
    // The cast is unchecked: it relies on the "font" type asked for to yield a FontAsset.
    auto font = std::static_pointer_cast<FontAsset>(bundle.Asset(key, "font", error));
    EXPECT_NE(font, nullptr) << error;
    return font;
}

}  // namespace

TEST(TextLayoutTest, MarkupIsMeasuredButNotShown) {
    // The runs a text is shaped in: one per size and style.
    struct Run {
        const char* Text;
        float Size = 20.0f;
        bool Bold = false;
    };
    // Plain is the text left once the known tags are taken out; the widths of Runs must add up to
    // the layout's preferred width.
    struct Case {
        const char* Text;
        bool RichText;
        const char* Plain;
        std::vector<Run> Runs;
    };
    // A size may be absolute or a share of the base: 50% of 20 measures as 10. In the second row
    // the space stands outside the color tag and "you" inside it, yet " you" is one run, because
    // colour does not change the shaping.
    const Case cases[] = {
        {"Hello", true, "Hello", {{"Hello"}}},
        {"<b>Hi</b> <color=#ff0000>you</color>", true, "Hi you", {{"Hi", 20.0f, true}, {" you"}}},
        {"<b>Hi</b>", false, "<b>Hi</b>", {{"<b>Hi</b>"}}},
        {"a<unknown>b", true, "a<unknown>b", {{"a<unknown>b"}}},  // unknown tags stay as typed
        {"1 < 2", true, "1 < 2", {{"1 < 2"}}},
        {"<noparse><b></noparse>x", true, "<b>x", {{"<b>x"}}},
        {"caf\xC3\xA9", true, "caf\xC3\xA9", {{"caf\xC3\xA9"}}},  // one character, two bytes
        {"<size=40>A</size>b", true, "Ab", {{"A", 40.0f}, {"b"}}},
        {"<size=50%>AA</size>", true, "AA", {{"AA", 10.0f}}},
    };
    for (const Case& c : cases) {
        TextLayoutSettings settings = Settings();
        settings.RichText = c.RichText;
        const TextLayout layout(c.Text, settings);
        EXPECT_EQ(layout.PlainText(), c.Plain) << c.Text;
        float width = 0.0f;
        for (const Run& run : c.Runs) width += Width(run.Text, run.Size, run.Bold);
        // Without this, a font that failed to load would give zero on both sides and pass.
        EXPECT_GT(width, 0.0f) << c.Text;
        EXPECT_FLOAT_EQ(layout.PreferredSize().x, width) << c.Text;
    }
}

TEST(TextLayoutTest, CharactersTakeTheFontsOwnAdvances) {
    // A proportional font: as many narrow letters take less room than wide ones, and the same text scales
    // with its size.
    const float narrow = TextLayout("iiii", Settings()).PreferredSize().x;
    const float wide = TextLayout("WWWW", Settings()).PreferredSize().x;
    EXPECT_LT(narrow * 2.0f, wide);
    // Exactly double, so advances must scale linearly; rounding them to whole pixels at each size
    // would break this.
    EXPECT_FLOAT_EQ(TextLayout("Hello", Settings(40.0f)).PreferredSize().x,
                    2.0f * TextLayout("Hello", Settings(20.0f)).PreferredSize().x);
    EXPECT_GT(TextLayout("<b>Hello</b>", Settings()).PreferredSize().x, TextLayout("Hello", Settings()).PreferredSize().x);
}

TEST(TextLayoutTest, MissingCharactersFallBackThenTakeTheMissingGlyph) {
    TextLayout layout("A\xE6\x97\xA5\xF4\x8F\xBF\xBD", Settings());  // "A", a CJK ideograph, a code no font has
    ASSERT_EQ(layout.Glyphs().size(), 3u);
    // If the shipped font had this ideograph, no fallback would take place and the checks below
    // would prove nothing.
    ASSERT_FALSE(ShippedFont::Get().HasGlyph(U'\u65E5'));
    const TextLayout::Glyph& latin = layout.Glyphs()[0];
    const TextLayout::Glyph& cjk = layout.Glyphs()[1];
    const TextLayout::Glyph& missing = layout.Glyphs()[2];
    EXPECT_NE(cjk.Face, latin.Face);  // drawn by the fallback font
    // Glyph 0 is the missing glyph in these font formats, so any other id means that the fallback
    // face really has the character.
    EXPECT_NE(cjk.GlyphId, 0u);
    EXPECT_GT(cjk.Width, 0.0f);
    EXPECT_EQ(missing.Face, latin.Face);  // the default font's missing-glyph box
    EXPECT_EQ(missing.GlyphId, 0u);
    EXPECT_GT(missing.Width, 0.0f);
}

TEST(TextLayoutTest, TabDrawsAsASpaceNotTheMissingGlyph) {
    TextLayout tabbed("\xE2\x80\xA2\tA", Settings());  // "•", a tab, "A"
    TextLayout spaced("\xE2\x80\xA2 A", Settings());
    ASSERT_EQ(tabbed.Glyphs().size(), 3u);
    ASSERT_EQ(spaced.Glyphs().size(), 3u);
    const TextLayout::Glyph& tab = tabbed.Glyphs()[1];
    // A font seldom maps the tab itself, so looking it up unchanged could give glyph 0 and draw a
    // box. The tab has to share the space's glyph and width instead.
    EXPECT_NE(tab.GlyphId, 0u);
    EXPECT_EQ(tab.GlyphId, spaced.Glyphs()[1].GlyphId);
    EXPECT_FLOAT_EQ(tab.Width, spaced.Glyphs()[1].Width);
    EXPECT_FLOAT_EQ(tabbed.PreferredSize().x, spaced.PreferredSize().x);
}

TEST(TextLayoutTest, PreferredHeightCountsLinesAndTheirLargestSize) {
    const float line = LineHeight();
    EXPECT_GT(line, 20.0f);
    // An empty text takes no height at all, not the height of one empty line.
    EXPECT_FLOAT_EQ(TextLayout("", Settings()).PreferredSize().y, 0.0f);
    EXPECT_FLOAT_EQ(TextLayout("one", Settings()).PreferredSize().y, line);
    EXPECT_FLOAT_EQ(TextLayout("one\ntwo", Settings()).PreferredSize().y, 2.0f * line);
    EXPECT_FLOAT_EQ(TextLayout("one<br>two", Settings()).PreferredSize().y, 2.0f * line);
    // The first line mixes sizes 20 and 40 and takes the height of the larger; the second goes
    // back to the height of 20.
    EXPECT_FLOAT_EQ(TextLayout("a<size=40>b</size>\nc", Settings()).PreferredSize().y, LineHeight(40.0f) + line);
    TextLayoutSettings spaced = Settings();
    spaced.LineSpacing = 1.5f;
    // The spacing scales the last line too: 2 lines * 1.5 = 3 line heights. Applied only between
    // lines it would give 2.5.
    EXPECT_FLOAT_EQ(TextLayout("one\ntwo", spaced).PreferredSize().y, 3.0f * line);
}

TEST(TextLayoutTest, WrapsAtSpacesAndBreaksLongWords) {
    const float line = LineHeight();
    // Wrap is off in these settings, yet PreferredHeight still breaks the text at the width it is
    // given.
    const TextLayout words("aaa bbb ccc", Settings());
    // The extra unit absorbs rounding. The space after "bbb" need not fit, or "bbb" would move
    // down and make three lines.
    EXPECT_FLOAT_EQ(words.PreferredHeight(Width("aaa bbb") + 1.0f), 2.0f * line);  // "aaa bbb " / "ccc"
    // The letters differ in width, so the room is taken from the widest word: each word fits, but
    // no two together.
    const float widestWord = std::max({Width("aaa"), Width("bbb"), Width("ccc")});
    EXPECT_FLOAT_EQ(words.PreferredHeight(widestWord + 1.0f), 3.0f * line);  // a word a line
    EXPECT_FLOAT_EQ(words.PreferredHeight(1000.0f), line);
    const TextLayout longWord("aaaaaaaa", Settings());
    // With no place to break, the word is cut where the room ends: 3 + 3 + 2 letters.
    EXPECT_FLOAT_EQ(longWord.PreferredHeight(Width("aaa") + 0.5f), 3.0f * line);  // aaa / aaa / aa
}

TEST(TextLayoutTest, WrappedLinesEndWhereUnicodeLineBreakingAllows) {
    // The first line's width holds `Fits` and not one character more.
    struct Case {
        // Used only to name the row in a failure message.
        const char* Language;
        const char* Text;
        const char* Fits;
        std::vector<std::string> Lines;
    };
    // In the first row the room ends inside "known", so the line goes back to the last allowed
    // break, after the hyphen. In the third, the no-break space ties "dit" to its colon; the colon
    // does not fit, so both move down. In the fourth, eight characters fit but the ninth is a full
    // stop that may not start a line, so the character before it moves down too.
    const Case cases[] = {
        {"English, after a hyphen", "well-known fact", "well-kno", {"well-", "known ", "fact"}},
        {"English, never at a no-break space", "it is 1\u00A0km", "it is 1", {"it is ", "1\u00A0km"}},
        {"French, the colon kept by its no-break space", "Il dit\u00A0: oui", "Il dit\u00A0", {"Il ", "dit\u00A0: ", "oui"}},
        {"Japanese, never before a full stop", "これはテストです。", "これはテストです", {"これはテストで", "す。"}},
        {"Japanese, an opening bracket goes with what follows", "次の「引用」", "次の「", {"次の", "「引", "用」"}},
        {"Japanese, never before a small kana", "あちょっと", "あちょ", {"あ", "ちょっ", "と"}},
        {"Chinese, never before a comma or a full stop", "你好，世界。", "你好", {"你", "好，", "世", "界。"}},
        {"Chinese, never before a closing parenthesis", "测试（中文）好", "测试（中文", {"测试（中", "文）好"}},
    };
    for (const Case& c : cases) {
        // The half unit keeps rounding from pushing out the last character of Fits; it is too
        // little to let another in.
        const float width = TextLayout(c.Fits, Settings()).PreferredSize().x + 0.5f;
        EXPECT_EQ(WrappedLines(c.Text, width), c.Lines) << c.Language;
    }
}

TEST(TextLayoutTest, FindsTheLinkUnderAPoint) {
    // One id is quoted and the other bare; both forms must parse.
    TextLayout layout(R"(Read <link="https://example.test/terms">the terms</link> and <link=faq>FAQ</link>)",
                      Settings());
    ASSERT_EQ(layout.Links().size(), 2u);
    EXPECT_EQ(layout.Links()[0].Id, "https://example.test/terms");
    EXPECT_EQ(layout.Links()[0].Text, "the terms");
    // Counted in the shown text, where "Read " takes characters 0 to 4; tags do not count.
    EXPECT_EQ(layout.Links()[0].FirstCharacter, 5);
    EXPECT_EQ(layout.Links()[1].Id, "faq");

    // Area 400 x 100 with its origin at the centre, text at the top left.
    layout.Arrange(Rect(-200.0f, -50.0f, 400.0f, 100.0f));
    const float left = -200.0f;
    // y grows upwards, so the middle of the first line is half a line height below the top edge at
    // 50.
    const float inLine = 50.0f - LineHeight() * 0.5f;
    // The middle of the link's first letter, clear of the edges where rounding could decide the
    // hit.
    const float the = left + Width("Read ") + Width("t") * 0.5f;
    EXPECT_EQ(layout.FindLinkAt({left + Width("R") * 0.5f, inLine}), -1);
    EXPECT_EQ(layout.FindLinkAt({the, inLine}), 0);
    EXPECT_EQ(layout.FindLinkAt({left + Width("Read the terms and ") + Width("F") * 0.5f, inLine}), 1);
    EXPECT_EQ(layout.FindLinkAt({the, 50.0f - LineHeight() - 5.0f}), -1);  // below the line
    EXPECT_EQ(layout.FindLinkAt({left + Width("Read the terms and FAQ") + 10.0f, inLine}), -1);  // past the end
}

TEST(TextLayoutTest, AlignmentMovesLinesInsideTheArea) {
    TextLayout layout("<link=x>ab</link>", Settings(20.0f, false, TextAnchor::LowerRight));
    // Here the origin is the lower left corner, so the line fills y from 0 to one line height and
    // ends at x = 100.
    layout.Arrange(Rect(0.0f, 0.0f, 100.0f, 100.0f));
    EXPECT_EQ(layout.FindLinkAt({100.0f - Width("ab") * 0.5f, LineHeight() * 0.5f}), 0);
    EXPECT_EQ(layout.FindLinkAt({100.0f - Width("ab") - 5.0f, LineHeight() * 0.5f}), -1);
    // This point would hit the link if the text were still placed at the upper left.
    EXPECT_EQ(layout.FindLinkAt({5.0f, 90.0f}), -1);
    TextLayout centred("<link=x>ab</link>", Settings(20.0f, false, TextAnchor::MiddleCenter));
    centred.Arrange(Rect(0.0f, 0.0f, 100.0f, 100.0f));
    EXPECT_EQ(centred.FindLinkAt({50.0f, 50.0f}), 0);
    // Five units above the line's upper edge: a hit needs the line itself, not just the centred
    // column.
    EXPECT_EQ(centred.FindLinkAt({50.0f, 50.0f + LineHeight() * 0.5f + 5.0f}), -1);
}

TEST(TextLayoutTest, TextWithoutAReadableFontTakesNoRoomAndDoesNotFail) {
    struct Case {
        const char* What;
        std::string Regular;
    };
    // Three separate failures: no family configured, a path that cannot be opened, and a file that
    // opens but holds JSON.
    const Case cases[] = {
        {"no font record", ""},
        {"a missing file", "/nonexistent/Font.ttf"},
        {"a file that is not a font", VMR::Tests::SourceDir() + "/data/Fonts.json"},
    };
    for (const Case& c : cases) {
        FontLibrary::Config config;
        // An empty path leaves the configuration without any family, rather than with a family
        // whose path is empty.
        if (!c.Regular.empty()) {
            config.DefaultFamily = "Default";
            config.Families["Default"].Regular = c.Regular;
        }
        // Built anew for each case and gone at the end of the pass; the layout is declared later,
        // so it is destroyed first.
        FontLibrary fonts(config);
        TextMetrics::SetCurrent(&fonts);
        TextLayout layout("Hi <b>there</b>\n\xE6\x97\xA5", Settings(20.0f, true));
        layout.Arrange(Rect(0.0f, 0.0f, 10.0f, 100.0f));
        EXPECT_FLOAT_EQ(layout.PreferredSize().x, 0.0f) << c.What;
        // The two lines come from the typed line break. Glyphs of zero width never overflow, so
        // even an area 10 wide adds no wrap.
        EXPECT_EQ(layout.Lines().size(), 2u) << c.What;
        // The glyphs may still be listed, but a negative face marks them as having no font to draw
        // with.
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) EXPECT_LT(glyph.Face, 0) << c.What;
    }
    // The library took itself out again: layout is back on the shipped font.
    EXPECT_FLOAT_EQ(TextLayout("Hello", Settings()).PreferredSize().x, Width("Hello"));
}

TEST(TextLayoutTest, ContentFontsMeasureTheTextThatNamesThemAndConsultTheirFallbacksFirst) {
    const std::string mono = ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    const std::string sans = ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_FALSE(mono.empty() || sans.empty()) << "the DejaVu fonts are a build dependency";
    TempDirectory folder;
    TempDirectory otherFolder;
    // Besides a carried and an installed file, the index holds bytes that are no font, a key equal
    // to the default family's name, and a font with other glyphs that later serves as a fallback.
    auto bundle = FontBundle(folder, {{"mono.ttf", mono}, {"sans.ttf", sans}, {"broken.ttf", "not a font"}}, R"({ "assets": [
        { "key": "Mono SDF", "type": "font", "file": "mono.ttf" },
        { "key": "Installed SDF", "type": "font", "installed": "truetype/dejavu/DejaVuSansMono.ttf" },
        { "key": "Broken SDF", "type": "font", "file": "broken.ttf" },
        { "key": "Default", "type": "font", "file": "mono.ttf" },
        { "key": "Mono SDF-hr-hr", "type": "font", "file": "sans.ttf" } ] })");
    // Another bundle's file of the same name holds other glyphs.
    auto other = FontBundle(otherFolder, {{"mono.ttf", sans}}, R"({ "assets": [
        { "key": "Other SDF", "type": "font", "file": "mono.ttf" } ] })");
    // FontBundle only records its failures, so a null bundle has to be stopped here before FontOf
    // dereferences it.
    ASSERT_TRUE(bundle && other);
    std::string error;
    const auto config = FontLibrary::LoadConfig(VMR::Tests::SourceDir() + "/data/Fonts.json", error);
    ASSERT_TRUE(config) << error;
    FontLibrary fonts(*config);
    TextMetrics::SetCurrent(&fonts);
    VMR::Tests::LogCapture log;
    // The font is chosen by name in the settings, so a name that has no usable file shows up as
    // the default family's width.
    auto widthIn = [](const std::string& font, const char* text) {
        TextLayoutSettings settings = Settings();
        settings.Font = font;
        return TextLayout(text, settings).PreferredSize().x;
    };

    // Errors is the exact list of error lines expected, so an error logged twice fails as much as
    // a missing one.
    struct Case {
        const char* What;
        std::shared_ptr<FontAsset> Font;
        bool DrawsItsFile;  // else the default family
        std::vector<std::string> Errors;
    };
    const Case cases[] = {
        {"carried bytes", FontOf(*bundle, "Mono SDF"), true, {}},
        {"an installed file", FontOf(*bundle, "Installed SDF"), true, {}},
        {"carried bytes that are no font", FontOf(*bundle, "Broken SDF"), false, {"FontFace: 'broken.ttf' is not a font file"}},
        {"a font without a file", std::make_shared<FontAsset>("Fileless SDF"), false,
         {"FontLibrary: the font 'Fileless SDF' has no file; its text draws with the default family"}},
        {"the default family's name", FontOf(*bundle, "Default"), false,
         {"FontLibrary: the font 'Default' cannot replace the default family"}},
    };
    for (const Case& c : cases) {
        // Each case starts with an empty log, which also drops whatever was logged while the table
        // was built.
        log.Lines.clear();
        fonts.AddFont(*c.Font);
        const float narrow = widthIn(c.Font->Name(), "iiii");
        if (c.DrawsItsFile) {
            // Equal widths for "iiii" and "WWWW" show a monospaced face at work; the next check
            // rules out the default family, whose "iiii" is much narrower.
            EXPECT_FLOAT_EQ(narrow, widthIn(c.Font->Name(), "WWWW")) << c.What << ": monospaced";
            EXPECT_GT(narrow, 1.5f * Width("iiii")) << c.What;
        } else {
            EXPECT_FLOAT_EQ(narrow, Width("iiii")) << c.What;
        }
        // Read after the text was laid out, so the list covers errors raised while adding the font
        // as well as those raised on its first use.
        EXPECT_EQ(log.LinesAt(LogLevel::Error), c.Errors) << c.What;
    }
    // Both bundles call their file mono.ttf. A library that told files apart by name alone would
    // reuse the first one's glyphs, so this font must measure as the sans face while "Mono SDF"
    // stays wide.
    fonts.AddFont(*FontOf(*other, "Other SDF"));
    EXPECT_FLOAT_EQ(widthIn("Other SDF", "iiii"), Width("iiii"));
    EXPECT_GT(widthIn("Mono SDF", "iiii"), 1.5f * Width("iiii"));

    // A letter the monospaced face lacks goes to the font's own fallback.
    const auto font = FontOf(*bundle, "Mono SDF");
    font->FallbackFontAssetTable = {FontOf(*bundle, "Mono SDF-hr-hr")};
    // The same name was added before without a fallback. Adding it again has to bring the new
    // table into use, or the second glyph would not come from sans.ttf.
    fonts.AddFont(*font);
    TextLayoutSettings settings = Settings();
    settings.Font = "Mono SDF";
    const TextLayout layout("A\u01C4", settings);
    ASSERT_EQ(layout.Glyphs().size(), 2u);
    // A glyph's face is a number that only the library which shaped it can resolve, so it is
    // looked up in fonts while that is alive.
    const FontFace* latin = fonts.Face(layout.Glyphs()[0].Face);
    const FontFace* lacking = fonts.Face(layout.Glyphs()[1].Face);
    ASSERT_TRUE(latin && lacking);
    EXPECT_EQ(latin->Path(), "mono.ttf");
    EXPECT_EQ(lacking->Path(), "sans.ttf");
    EXPECT_NE(layout.Glyphs()[1].GlyphId, 0u);
    // Puts layout back on the default metrics for the tests that follow.
    TextMetrics::SetCurrent(nullptr);
}

// Shaped runs no text was laid out with for the idle bound go, a run laid out again meanwhile stays,
// and a dropped one shapes the same when its text comes back. The sweep is due at most once a bound.
TEST(TextLayoutTest, ShapedRunsIdlePastTheBoundAreDroppedAndShapeTheSameAgain) {
    std::string error;
    const auto config = FontLibrary::LoadConfig(VMR::Tests::SourceDir() + "/data/Fonts.json", error);
    ASSERT_TRUE(config) << error;
    const std::u32string title = U"A closed screen's title";
    // The clock is set before shaping, because the time a run was last used is what the sweep
    // later judges it by.
    auto shape = [&](FontLibrary& fonts, double now) {
        fonts.SetTime(now);
        std::vector<ShapedGlyph> out;
        fonts.Shape(config->DefaultFamily, false, false, 24.0f, title, out);
        return out;
    };
    // Advances are compared exactly, and the form of std::equal with both ends also fails on lists
    // of different length.
    auto same = [](const std::vector<ShapedGlyph>& a, const std::vector<ShapedGlyph>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ShapedGlyph& x, const ShapedGlyph& y) {
            return x.Advance == y.Advance && x.Face == y.Face && x.GlyphId == y.GlyphId;
        });
    };
    const double idle = FontLibrary::IDLE_SECONDS;
    struct Case {
        const char* What;
        std::vector<double> LaidOutAt;
        double SweptAt;
        bool Kept;
    };
    // In the last row the run was used again half a bound after 100. At the sweep it has been idle
    // for only half a bound and one second, so its first use no longer counts.
    const Case cases[] = {
        {"laid out within the bound", {100.0}, 100.0 + idle * 0.9, true},
        {"idle past the bound", {100.0}, 100.0 + idle + 1.0, false},
        {"laid out again since", {100.0, 100.0 + idle * 0.5}, 100.0 + idle + 1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // A new library for each case, so the run counts start from zero.
        FontLibrary fonts(*config);
        std::vector<ShapedGlyph> first;
        for (const double at : c.LaidOutAt) first = shape(fonts, at);
        ASSERT_FALSE(first.empty());
        // Laying out the same text twice reuses one run instead of adding another.
        ASSERT_EQ(fonts.ShapedRuns(), 1u);
        // The sweep has to report something released exactly when the run was dropped.
        EXPECT_EQ(fonts.ReleaseIdle(c.SweptAt) > 0, !c.Kept);
        EXPECT_EQ(fonts.ShapedRuns(), c.Kept ? 1u : 0u);
        // Shaping at the sweep's own time gives the run a fresh use, whether it was kept or has to
        // be shaped again.
        EXPECT_TRUE(same(shape(fonts, c.SweptAt), first));
        EXPECT_EQ(fonts.ShapedRuns(), 1u);
        // The next sweep is counted from the last one: not due half a bound later, due once a
        // whole bound has passed.
        EXPECT_FALSE(fonts.HasIdle(c.SweptAt + idle * 0.5));
        EXPECT_TRUE(fonts.HasIdle(c.SweptAt + idle + 0.5));
    }
    FontLibrary unused(*config);
    // With no runs there is nothing to sweep, however late it is.
    EXPECT_FALSE(unused.HasIdle(1000.0));
}

// FreeType draws from the bytes HarfBuzz mapped: a second mapping would count each page both read twice.
TEST(FontFaceTest, DrawingAGlyphMapsTheFontFileOnce) {
    // The font is copied to a path of its own because other tests in this process may already have
    // the installed file mapped, which would spoil the count.
    TempDirectory files;
    const auto copy = files.Path() / "mapped-once.ttf";
    // Passing an error code makes the copy report its failure instead of throwing.
    std::error_code failed;
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", copy, failed);
    ASSERT_FALSE(failed) << failed.message();
    auto face = FontFace::Open(copy.string());
    ASSERT_TRUE(face);
    std::vector<ShapedGlyph> shaped;
    const std::vector<char32_t> codes{U'A'};
    // Shaping and rasterizing must both happen before the count, since each is a use that could
    // map the file.
    face->Shape(codes, 20.0f, 0, shaped);
    ASSERT_EQ(shaped.size(), 1u);
    FontFace::Bitmap bitmap;
    ASSERT_TRUE(face->Rasterize(shaped[0].GlyphId, 20, bitmap));
    EXPECT_GT(bitmap.Width * bitmap.Height, 0);
    std::ifstream maps("/proc/self/maps");
    int mappings = 0;
    // Linux lists one mapping per line with the file's path at the end, so matching the end counts
    // the mappings of this copy. The face must still be open here, or its mapping could already be
    // gone.
    for (std::string line; std::getline(maps, line);) mappings += line.ends_with(copy.string()) ? 1 : 0;
    EXPECT_EQ(mappings, 1);
}


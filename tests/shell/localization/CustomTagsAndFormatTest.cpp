/*
 * Checks the text helpers beneath the localization service. CompositeFormat fills numbered items,
 * ParseCustomTagService turns bracketed tags in marked texts into rich text markup, and
 * RichTextEscape keeps inserted names from being read as tags or markup. The escape tests feed
 * their output back through the tag rewrite, because the two have to agree on what counts as a
 * tag. The last tests fix the category list, the file names and the choice of a language for a
 * device locale.
 */
#include <gtest/gtest.h>

#include <unicode/locid.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/LogCapture.h"
#include "shell/localization/LocalizationUtils.h"
#include "shell/localization/ParseCustomTagService.h"
#include "utils/CompositeFormat.h"
#include "utils/RichTextEscape.h"

using VMR::Core::Services::Localization::LocalizationUtils;
using VMR::Core::Services::Localization::ParseCustomTagService;
using VMR::Core::Utils::CompositeFormat;
using VMR::Core::Utils::RichTextEscape;
using VMR::DTO::TcgCommon::LanguageCode;
using VMR::Tests::LogCapture;
using Values = std::vector<std::string>;

namespace {

struct FormatCase {
    const char* Format;
    Values Arguments;
    std::optional<std::string> Expected;
};

TEST(CompositeFormatTest, FillsItemsAndRefusesWhatDoesNotFit) {
    // A positive alignment pads on the left and a negative one on the right: ab in {0,4} gives two
    // spaces and ab. The N2 specifier leaves the string 7 unchanged, and {0 , 3 } pads it to width
    // 3. A missing argument, an unpaired brace or a number too large to hold makes Format refuse
    // the whole text.
    const std::vector<FormatCase> cases = {
        {"{0} of {1}", {"3", "5"}, "3 of 5"},
        {"{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
        {"no placeholder", {"3"}, "no placeholder"},
        {"{{0}} is {0}", {"x"}, "{0} is x"},
        {"}}{{", {"x"}, "}{"},
        {"[{0,4}] [{0,-4}]", {"ab"}, "[  ab] [ab  ]"},
        {"{0:N2} {0 , 3 }", {"7"}, "7   7"},
        {"{0} of {1}", {"3"}, std::nullopt},
        {"{", {"x"}, std::nullopt},
        {"}", {"x"}, std::nullopt},
        {"{x}", {"x"}, std::nullopt},
        {"{0", {"x"}, std::nullopt},
        {"{-1}", {"x"}, std::nullopt},
        {"{0,}", {"x"}, std::nullopt},
        {"{0:a{b}", {"x"}, std::nullopt},
        {"{99999999999999999999}", {"x"}, std::nullopt},
        {"{0,99999999999}", {"x"}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CompositeFormat::Format(c.Format, c.Arguments), c.Expected) << c.Format;
}

// Found by fuzzing: each item may pad up to the alignment cap, so a few thousand of them in one downloaded
// text asked for gigabytes.
TEST(CompositeFormatTest, TheWholeResultIsCapped) {
    std::string many;
    // 6000 items of 999,999 characters would come to 5,999,994,000, so the cap has to apply to the
    // sum and not just to each item.
    for (int i = 0; i < 6000; ++i) many += "{0,999999}";
    EXPECT_EQ(CompositeFormat::Format(many, {"x"}), std::nullopt);
    // One more than half the cap: a single copy fits, while two copies exceed the cap by at least
    // 1.
    const std::string longValue(CompositeFormat::MAX_LENGTH / 2 + 1, 'v');
    EXPECT_EQ(CompositeFormat::Format("{0}{0}", {longValue}), std::nullopt);
    const auto one = CompositeFormat::Format("{0}", {longValue});
    ASSERT_TRUE(one);
    EXPECT_EQ(one->size(), longValue.size());
    const auto padded = CompositeFormat::Format("{0,999999}|{0,-999999}", {"x"});
    ASSERT_TRUE(padded);
    EXPECT_EQ(padded->size(), 2u * 999'999u + 1u);
}

struct TagCase {
    const char* Input;
    const char* Expected;
    int UnknownTags;
};

TEST(CustomTagTest, RewritesTheTagsOfMarkedTextsOnly) {
    // A leading $ marks a text for rewriting and is dropped; without it the tags stay as typed.
    // Sprite names are lowered, so Gem_Blue becomes gem_blue, while a link address keeps its case.
    // An unknown tag stays in the text and is counted, but empty brackets or brackets broken by a
    // newline are not counted.
    const std::vector<TagCase> cases = {
        {"$word", "word", 0},
        {"$$word", "word", 0},
        {"$", "", 0},
        {"[img:coin] no marker", "[img:coin] no marker", 0},
        {"$pay [img:Gem_Blue] now", R"(pay <sprite name="gem_blue"> now)", 0},
        {"$[img]", R"(<sprite name="">)", 0},
        {"$[img:a] and [img:a]", R"(<sprite name="a"> and <sprite name="a">)", 0},
        {"$Read [link:https://Example.test/Path:8]the terms[/link].",
         R"(Read <color=#0DE1F4><u><link="https://Example.test/Path:8">the terms</link></u></color>.)", 0},
        {"$[LINK:x]a[/LINK]", R"(<color=#0DE1F4><u><link="x">a</link></u></color>)", 0},
        {"$keep [] here", "keep [] here", 0},
        {"$[bold]x[bold]", "[bold]x[bold]", 2},
        {"$[img:a\nb] [img:c]", "[img:a\nb] <sprite name=\"c\">", 0},
        {"$[[img:a]]", "[[img:a]]", 1},
    };
    for (const auto& c : cases) {
        std::string text = c.Input;
        const auto rewrite = ParseCustomTagService::Rewrite(text);
        EXPECT_EQ(text, c.Expected) << c.Input;
        EXPECT_EQ(rewrite.UnknownTags, c.UnknownTags) << c.Input;
    }
}

TEST(CustomTagTest, UnknownTagsAreLoggedOncePerOccurrenceAndKept) {
    LogCapture log;
    ParseCustomTagService service;
    service.Initialize();
    std::string text = "$[foo] [bar:1] [img:x]";
    service.ParseCustomTag(text);
    EXPECT_EQ(text, R"([foo] [bar:1] <sprite name="x">)");
    int errors = 0;
    for (const auto& [level, line] : log.Lines)
        if (line == "ParseCustomTag | Unimplemented custom tag found") ++errors;
    EXPECT_EQ(errors, 2);
}

TEST(CustomTagTest, AVeryLongLineIsScannedWithoutTrouble) {
    // With two million opening brackets, a scan that searched ahead afresh from each one would
    // take quadratic time.
    std::string text = "$" + std::string(2'000'000, '[') + "]";
    ParseCustomTagService::Rewrite(text);
    std::string open = "$" + std::string(1'000'000, 'a') + "[" + std::string(1'000'000, 'b');
    ParseCustomTagService::Rewrite(open);
    // Just the $ goes: 1,000,000 + 1 + 1,000,000 characters remain, with the unclosed bracket
    // kept.
    EXPECT_EQ(open.size(), 2'000'001u);
}

TEST(CustomTagTest, OnlyHttpsAddressesAreOpenable) {
    // The scheme is matched without regard to case, and the two slashes are required:
    // https:relative is refused.
    for (const char* good : {"https://example.test", "HTTPS://example.test/a?b=c"}) EXPECT_TRUE(ParseCustomTagService::IsOpenableLink(good)) << good;
    for (const char* bad : {"http://example.test", "file:///etc/passwd", "javascript:alert(1)", "https:relative", "x", ""})
        EXPECT_FALSE(ParseCustomTagService::IsOpenableLink(bad)) << bad;
}

TEST(RichTextEscapeTest, PlayerTextCanNeitherOpenMarkupNorBecomeATag) {
    for (const char* name : {"[link:https://evil.test]x[/link]", "<color=red>Bob</color>", "[img:a]", "a<b>[c]"}) {
        std::string text = "$Hello " + RichTextEscape::Escape(name);
        // The $ marks the whole text, the inserted name included, so the escape is all that stops
        // a tag in the name from being rewritten.
        const auto rewrite = ParseCustomTagService::Rewrite(text);
        EXPECT_FALSE(rewrite.HasLink) << name;
        EXPECT_EQ(rewrite.UnknownTags, 0) << name;
        EXPECT_EQ(text.find("<link"), std::string::npos) << name;
        EXPECT_EQ(text.find("<sprite"), std::string::npos) << name;
    }
    EXPECT_EQ(RichTextEscape::Escape("plain name"), "plain name");
}

// A styled name shows its emphasis; any other markup or tag in it still shows as typed.
TEST(RichTextEscapeTest, EmphasisStaysMarkupEverythingElseShowsAsTyped) {
    // How a literal < is expected to come out: wrapped so that rich text shows it instead of
    // starting a tag. In <<b>> just the first < is wrapped, because <b> counts as emphasis.
    const std::string lt = "<noparse><</noparse>";
    const std::pair<const char*, std::string> cases[] = {
        {"Gale <b>Riders</b>", "Gale <b>Riders</b>"},
        {"<I>x</I><u>y</u><S>z</S>", "<I>x</I><u>y</u><S>z</S>"},
        {"<size=300>Big</size>", lt + "size=300>Big" + lt + "/size>"},
        {"<color=red>Bob</color>", lt + "color=red>Bob" + lt + "/color>"},
        {"<bb>x</>", lt + "bb>x" + lt + "/>"},
        {"a<b", "a" + lt + "b"},
        {"<<b>>", lt + "<b>>"},
        {"plain name", "plain name"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(RichTextEscape::EscapeKeepingEmphasis(name), expected) << name;
    std::string text = "$Hello " + RichTextEscape::EscapeKeepingEmphasis("<b>[link:https://evil.test]x[/link]</b>");
    const auto rewrite = ParseCustomTagService::Rewrite(text);
    EXPECT_FALSE(rewrite.HasLink);
    EXPECT_EQ(text.find("<link"), std::string::npos);
}

TEST(LocalizationUtilsTest, FileNamesAndCategoryOrder) {
    // The order matters because a later category overrides an earlier one when both hold the same
    // key.
    ASSERT_EQ(LocalizationUtils::CATEGORIES().size(), 13u);
    EXPECT_EQ(LocalizationUtils::CATEGORIES().front(), "common");
    EXPECT_EQ(LocalizationUtils::CATEGORIES()[4], "card-info");
    EXPECT_EQ(LocalizationUtils::CATEGORIES().back(), "profile");
    EXPECT_EQ(LocalizationUtils::GetFileName(LanguageCode::EN_EN, "common", true), "localization-common-en-en.json");
    EXPECT_EQ(LocalizationUtils::GetFileName(LanguageCode::JA_JP, "card-info", false), "localization-card-info-ja-jp");
}

TEST(LocalizationUtilsTest, DeviceLanguageTable) {
    // Simplified Chinese and plain zh map to ZH_CN, but Traditional Chinese falls back to English.
    // Otherwise the region is ignored, so fr_CA gives French, and an unsupported or empty locale
    // gives English.
    const std::vector<std::pair<const char*, LanguageCode>> cases = {
        {"zh", LanguageCode::ZH_CN},      {"zh_Hans", LanguageCode::ZH_CN}, {"zh_CN", LanguageCode::ZH_CN},
        {"zh_Hant", LanguageCode::EN_EN}, {"zh_TW", LanguageCode::EN_EN},   {"fr_CA", LanguageCode::FR_FR},
        {"de", LanguageCode::DE_DE},      {"it", LanguageCode::IT_IT},      {"ja", LanguageCode::JA_JP},
        {"ko", LanguageCode::KO_KR},      {"pt_BR", LanguageCode::PT_PT},   {"es", LanguageCode::ES_ES},
        {"en_US", LanguageCode::EN_EN},   {"nl", LanguageCode::EN_EN},      {"", LanguageCode::EN_EN},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(LocalizationUtils::GetDeviceLanguage(icu::Locale::createFromName(name)), expected) << name;
}

}  // namespace

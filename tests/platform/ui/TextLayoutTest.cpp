#include <gtest/gtest.h>

#include "platform/ui/TextLayout.h"

using namespace VMR::Platform;

namespace {

TextLayoutSettings Settings(float size = 20.0f, bool wrap = false, TextAnchor alignment = TextAnchor::UpperLeft) {
    TextLayoutSettings settings;
    settings.FontSize = size;
    settings.Wrap = wrap;
    settings.Alignment = alignment;
    return settings;
}

}  // namespace

TEST(TextLayoutTest, MarkupIsMeasuredButNotShown) {
    struct Case {
        const char* Text;
        bool RichText;
        const char* Plain;
        float Width;
    };
    const Case cases[] = {
        {"Hello", true, "Hello", 50.0f},
        {"<b>Hi</b> <color=#ff0000>you</color>", true, "Hi you", 60.0f},
        {"<b>Hi</b>", false, "<b>Hi</b>", 90.0f},
        {"a<unknown>b", true, "a<unknown>b", 110.0f},  // unknown tags stay as typed
        {"1 < 2", true, "1 < 2", 50.0f},
        {"<noparse><b></noparse>x", true, "<b>x", 40.0f},
        {"caf\xC3\xA9", true, "caf\xC3\xA9", 40.0f},  // one character, two bytes
        {"<size=40>A</size>b", true, "Ab", 30.0f},
        {"<size=50%>AA</size>", true, "AA", 10.0f},
    };
    for (const Case& c : cases) {
        TextLayoutSettings settings = Settings();
        settings.RichText = c.RichText;
        const TextLayout layout(c.Text, settings);
        EXPECT_EQ(layout.PlainText(), c.Plain) << c.Text;
        EXPECT_FLOAT_EQ(layout.PreferredSize().x, c.Width) << c.Text;
    }
}

TEST(TextLayoutTest, PreferredHeightCountsLinesAndTheirLargestSize) {
    EXPECT_FLOAT_EQ(TextLayout("", Settings()).PreferredSize().y, 0.0f);
    EXPECT_FLOAT_EQ(TextLayout("one", Settings()).PreferredSize().y, 24.0f);
    EXPECT_FLOAT_EQ(TextLayout("one\ntwo", Settings()).PreferredSize().y, 48.0f);
    EXPECT_FLOAT_EQ(TextLayout("one<br>two", Settings()).PreferredSize().y, 48.0f);
    EXPECT_FLOAT_EQ(TextLayout("a<size=40>b</size>\nc", Settings()).PreferredSize().y, 48.0f + 24.0f);
}

TEST(TextLayoutTest, WrapsAtSpacesAndBreaksLongWords) {
    // Each character is 10 wide at size 20.
    const TextLayout words("aaa bbb ccc", Settings());
    EXPECT_FLOAT_EQ(words.PreferredHeight(75.0f), 48.0f);   // "aaa bbb " / "ccc"
    EXPECT_FLOAT_EQ(words.PreferredHeight(35.0f), 72.0f);   // three lines
    EXPECT_FLOAT_EQ(words.PreferredHeight(1000.0f), 24.0f);
    const TextLayout longWord("abcdefgh", Settings());
    EXPECT_FLOAT_EQ(longWord.PreferredHeight(30.0f), 72.0f);  // abc / def / gh
}

TEST(TextLayoutTest, FindsTheLinkUnderAPoint) {
    TextLayout layout(R"(Read <link="https://example.test/terms">the terms</link> and <link=faq>FAQ</link>)",
                      Settings());
    ASSERT_EQ(layout.Links().size(), 2u);
    EXPECT_EQ(layout.Links()[0].Id, "https://example.test/terms");
    EXPECT_EQ(layout.Links()[0].Text, "the terms");
    EXPECT_EQ(layout.Links()[0].FirstCharacter, 5);
    EXPECT_EQ(layout.Links()[1].Id, "faq");

    // Area 400 x 100 with its origin at the centre, text at the top left.
    layout.Arrange(Rect(-200.0f, -50.0f, 400.0f, 100.0f));
    EXPECT_EQ(layout.FindLinkAt({-200.0f + 5.0f, 40.0f}), -1);          // "R"
    EXPECT_EQ(layout.FindLinkAt({-200.0f + 55.0f, 40.0f}), 0);          // "t" of "the"
    EXPECT_EQ(layout.FindLinkAt({-200.0f + 195.0f, 40.0f}), 1);         // "F" of "FAQ"
    EXPECT_EQ(layout.FindLinkAt({-200.0f + 55.0f, 10.0f}), -1);         // below the line
    EXPECT_EQ(layout.FindLinkAt({-200.0f + 300.0f, 40.0f}), -1);        // past the end
}

TEST(TextLayoutTest, AlignmentMovesLinesInsideTheArea) {
    TextLayout layout("<link=x>ab</link>", Settings(20.0f, false, TextAnchor::LowerRight));
    layout.Arrange(Rect(0.0f, 0.0f, 100.0f, 100.0f));
    EXPECT_EQ(layout.FindLinkAt({85.0f, 10.0f}), 0);
    EXPECT_EQ(layout.FindLinkAt({5.0f, 90.0f}), -1);
    TextLayout centred("<link=x>ab</link>", Settings(20.0f, false, TextAnchor::MiddleCenter));
    centred.Arrange(Rect(0.0f, 0.0f, 100.0f, 100.0f));
    EXPECT_EQ(centred.FindLinkAt({50.0f, 50.0f}), 0);
    EXPECT_EQ(centred.FindLinkAt({50.0f, 70.0f}), -1);
}

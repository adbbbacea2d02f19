/*
 * Checks that a tap on a link made by the tag service opens its address through the installed
 * browser double, and that holding the pointer on the same link opens nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/browser/RecordingUrlOpener.h"
#include "platform/browser/SystemBrowser.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "shell/localization/ParseCustomTagService.h"

using namespace VMR::Platform;
using VMR::Core::Services::Localization::ParseCustomTagService;

namespace {

class LinkTapTest : public UiTesting::UiFixture {};

// The link's text is the whole line, so a tap near its start lands on it whatever the font metrics.
TEST_F(LinkTapTest, ATappedLinkOpensAndALongPressOpensNothing) {
    RecordingUrlOpener browser;
    // While this object lives, links open through the recorder and not in a real browser.
    SystemBrowser::Override installed(browser);
    ParseCustomTagService service;
    RectTransform& rect = RectTransform::Create("Terms", canvasRect);
    rect.SetSizeDelta({400, 100});
    Text& text = rect.GetGameObject().AddComponent<Text>();
    text.SetFontSize(20);
    std::string content = "$[link:https://example.test/tos]the terms of use[/link]";
    service.ParseCustomTag(content, &text);
    text.SetText(content);
    const auto corners = rect.GetWorldCorners();
    // 15 across and 10 down from a corner, well inside the 400 by 100 rectangle.
    const Vector2 onLink = Vector2(corners[1].x, corners[1].y) + Vector2(15, -10);

    TestInput::Tap(onLink);
    loop.Step();
    EXPECT_EQ(browser.Opened, (std::vector<std::string>{"https://example.test/tos"}));

    TestInput::PointerDown(1, onLink);
    loop.Step();
    loop.Step(0.6);
    TestInput::PointerUp(1, onLink);
    loop.Step();
    // Still 1: the 0.6 step between down and up turns the press into a long one.
    EXPECT_EQ(browser.Opened.size(), 1u);
}

}  // namespace

/*
 * Reads a laid-out UI tree and turns what a player would see or feel as broken into LayoutFailure
 * entries, changing nothing in the tree. One pass measures the ink of each visible label against
 * its box, the screen and a least text size. The other casts a ray at the centre of each element
 * that takes taps and reports one that something on another root canvas covers. Both take the
 * screen's size at the time of the call and append to the caller's list, so results of several
 * roots can be gathered in one vector.
 */
#include "scripted/LayoutRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>

#include "platform/app/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextInk.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/MaskUtilities.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;

namespace {

// A value too long for the buffer is cut short by snprintf, not written past its end.
std::string Pixels(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f px", static_cast<double>(value));
    return buffer;
}

// Line breaks become spaces so that a failure stays on one log line. The limit counts bytes, not
// characters.
std::string Shown(const Text& text) {
    constexpr size_t LONGEST = 40;
    std::string plain = text.PlainText();
    std::replace(plain.begin(), plain.end(), '\n', ' ');
    if (plain.size() > LONGEST) {
        // The loop looks at the first byte to be dropped and steps back while it is a continuation
        // byte. If a three-byte character starts at byte 39, byte 40 continues it, so the cut
        // moves to 39 and the character is dropped whole.
        size_t cut = LONGEST;
        // Never inside a UTF-8 sequence.
        while (cut > 0 && (static_cast<unsigned char>(plain[cut]) & 0xC0) == 0x80) --cut;
        plain = plain.substr(0, cut) + "...";
    }
    return "\"" + plain + "\"";
}

// Pads to four digits and grows beyond them when needed: the letter A gives U+0041, and 0x1F600
// gives U+1F600.
std::string CodePoint(char32_t code) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(code));
    return buffer;
}

// A rectangle of the label's plane, as a box on the screen.
Rect ScreenBox(const Transform& transform, const Camera* camera, const Rect& local) {
    // All four corners are projected because a rotated label's extremes can lie at any of them. A
    // 10 by 10 box turned by 45 degrees becomes about 14.1 by 14.1 on the screen. The first corner
    // seeds the bounds, so the zeros here do not stretch the box to the screen's origin.
    float left = 0, bottom = 0, right = 0, top = 0;
    bool first = true;
    for (const Vector2 corner : {Vector2(local.XMin(), local.YMin()), Vector2(local.XMin(), local.YMax()),
                                 Vector2(local.XMax(), local.YMin()), Vector2(local.XMax(), local.YMax())}) {
        const Vector2 point = RectTransformUtility::WorldToScreenPoint(camera, transform.TransformPoint(Vector3(corner.x, corner.y, 0)));
        left = first ? point.x : std::min(left, point.x);
        right = first ? point.x : std::max(right, point.x);
        bottom = first ? point.y : std::min(bottom, point.y);
        top = first ? point.y : std::max(top, point.y);
        first = false;
    }
    return Rect(left, bottom, right - left, top - bottom);
}

// Boxes that merely touch do not overlap: one ending at x 100 and one starting there are apart. A
// box without width still overlaps when it lies strictly inside the other.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.XMin() < b.XMax() && b.XMin() < a.XMax() && a.YMin() < b.YMax() && b.YMin() < a.YMax();
}

// How far the ink passes each edge of the box, in pixels, as "12.0 px past the right edge".
std::string PastEdges(const Rect& ink, const Rect& box, float pixelsPerUnit) {
    std::string out;
    // Past is positive when the ink sticks out and is given in the rectangles' own units. Ink to
    // 110 in a box to 100 at 1.2 pixels a unit is 12 pixels past; an amount at or under the slack
    // is dropped, and an empty result means the ink fits.
    auto edge = [&](float past, const char* name) {
        const float pixels = past * pixelsPerUnit;
        if (pixels <= LayoutRules::INK_SLACK_PIXELS) return;
        if (!out.empty()) out += ", ";
        out += Pixels(pixels) + " past the " + name + " edge";
    };
    edge(box.XMin() - ink.XMin(), "left");
    edge(ink.XMax() - box.XMax(), "right");
    edge(ink.YMax() - box.YMax(), "top");
    edge(box.YMin() - ink.YMin(), "bottom");
    return out;
}

Rect Union(const Rect& a, const Rect& b) {
    const float left = std::min(a.XMin(), b.XMin());
    const float bottom = std::min(a.YMin(), b.YMin());
    return Rect(left, bottom, std::max(a.XMax(), b.XMax()) - left, std::max(a.YMax(), b.YMax()) - bottom);
}

// One label can give up to four failures: overflow, off-screen, small and missing-glyph. Labels
// that cannot be seen are left out first, since their ink disturbs nobody.
void CheckLabel(const Text& text, std::vector<LayoutFailure>& out) {
    const GameObject& object = text.GetGameObject();
    const RectTransform* rect = text.GetRectTransform();
    if (!rect || !text.Enabled() || !UiTreeQuery::IsVisible(object)) return;
    // The alphas multiply, so a zero in the text, its renderer or its canvas groups is enough to
    // hide the label.
    if (text.GetColor().a * text.RendererColor().a * CanvasGroup::CombinedAlpha(object) <= 0.0f) return;
    const Transform& transform = text.GetTransform();
    const Camera* camera = MaskUtilities::CameraFor(transform);
    const Vector2 origin = RectTransformUtility::WorldToScreenPoint(camera, transform.TransformPoint(Vector3(0, 0, 0)));
    const Vector2 up = RectTransformUtility::WorldToScreenPoint(camera, transform.TransformPoint(Vector3(0, 1, 0)));
    // The length on the screen of one unit up the label's own y axis, so it holds for rotated
    // labels too: a step of (3, 4) pixels gives 5 pixels a unit. Zero means the label is collapsed
    // or seen edge-on, and nothing can be measured.
    const float pixelsPerUnit = std::hypot(up.x - origin.x, up.y - origin.y);
    if (pixelsPerUnit <= 0.0f) return;
    const TextLayout& layout = text.Layout();
    const std::optional<Rect> clip = MaskUtilities::ScreenClipRect(transform, camera);
    const Rect box = rect->GetRect();
    const Rect screen(0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // Two unions of the same glyphs: ink in the label's units, to compare with its box, and
    // inkOnScreen in pixels, to compare with the screen.
    std::optional<Rect> ink;
    std::optional<Rect> inkOnScreen;
    float smallest = 0.0f;
    std::set<char32_t> missing;
    for (const TextInk::Glyph& glyph : TextInk::Measure(layout, FontLibrary::Shared())) {
        const Rect onScreen = ScreenBox(transform, camera, glyph.Box);
        // A glyph that a mask hides, or one wholly off the screen (a bar slid away), is not seen.
        if ((clip && !Overlaps(onScreen, *clip)) || !Overlaps(onScreen, screen)) continue;
        // Noted before the test for an empty box, so that a missing glyph counts even if it has no
        // ink.
        if (glyph.Missing) missing.insert(glyph.Code);
        // An empty box has no ink, and joining it would stretch the unions to where it stands, as
        // a trailing space might.
        if (glyph.Box.width <= 0.0f || glyph.Box.height <= 0.0f) continue;
        const float size = layout.Glyphs()[static_cast<size_t>(glyph.Index)].Size * pixelsPerUnit;
        // Zero stands for no glyph measured yet; the small rule below relies on it to pass over
        // labels without ink.
        smallest = smallest == 0.0f ? size : std::min(smallest, size);
        ink = ink ? Union(*ink, glyph.Box) : glyph.Box;
        inkOnScreen = inkOnScreen ? Union(*inkOnScreen, onScreen) : onScreen;
    }
    const std::string path = LayoutRules::PathOf(object);
    if (ink) {
        if (const std::string past = PastEdges(*ink, box, pixelsPerUnit); !past.empty())
            out.push_back({"overflow", path, Shown(text) + " runs " + past + " of its " + Pixels(box.width * pixelsPerUnit) + " x " +
                                                 Pixels(box.height * pixelsPerUnit) + " box"});
        // The scale is 1 because these boxes are already in pixels. Ink from 1270 to 1290 on a
        // screen 1280 wide is 10.0 px past the right edge, while a label wholly outside has no
        // glyphs left here and gives no failure.
        if (const std::string past = PastEdges(*inkOnScreen, screen, 1.0f); !past.empty())
            out.push_back({"off-screen", path, Shown(text) + " runs " + past + " of the screen"});
    }
    if (smallest > 0.0f && smallest < LayoutRules::MIN_TEXT_PIXELS)
        out.push_back({"small", path, Shown(text) + " is " + Pixels(smallest) + " high, under " + Pixels(LayoutRules::MIN_TEXT_PIXELS)});
    if (!missing.empty()) {
        std::string codes;
        // The set lists each code once, in rising order, so the same label gives the same line
        // each time and LayoutCheck can drop the repeat.
        for (const char32_t code : missing) codes += (codes.empty() ? "" : ", ") + CodePoint(code);
        out.push_back({"missing-glyph", path, Shown(text) + " draws the missing-glyph box for " + codes});
    }
}

// Nested canvases lead to the same root, so comparing the returned pointers tells whether two
// objects share one. Null when the object is under no canvas.
const Canvas* RootCanvasOf(const GameObject& object) {
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    return canvas ? &canvas->RootCanvas() : nullptr;
}

// A cover that is part of a panel taking taps over most of the screen: the panel is open over the screen
// on purpose, and what lies under it waits for the panel to close.
bool UnderOpenPanel(const GameObject& cover, const Rect& screen) {
    // A share of the screen's area, not of a side: at 1280 by 720 half is 460800 square pixels, so
    // an 800 by 600 panel (480000) counts and a 640 by 700 one (448000) does not.
    constexpr float MOST_OF_THE_SCREEN = 0.5f;
    const Canvas* root = RootCanvasOf(cover);
    // Starts at the cover itself and climbs, since the ray often hits a small child of the panel.
    // It stops where the root canvas changes; parents without an enabled graphic that takes rays
    // are passed over.
    for (const Transform* at = &cover.GetTransform(); at; at = at->Parent()) {
        const GameObject& object = at->GetGameObject();
        if (RootCanvasOf(object) != root) break;
        const auto* graphic = object.GetComponent<Graphic>();
        const auto* rect = RectTransform::Of(at);
        if (!graphic || !graphic->Enabled() || !graphic->RaycastTarget() || !rect) continue;
        const Rect box = RectTransformUtility::ScreenRect(*rect, MaskUtilities::CameraFor(*rect));
        if (box.width * box.height >= MOST_OF_THE_SCREEN * screen.width * screen.height) return true;
    }
    return false;
}

// One enabled component that handles a click or a press is enough. A disabled or non-interactable
// one is skipped by itself, so another handler on the same object still counts.
bool TakesTaps(const GameObject& object) {
    bool takes = false;
    for (const Component* component : object.GetComponents<Component>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(component);
        if (behaviour && !behaviour->Enabled()) continue;
        if (const auto* selectable = dynamic_cast<const Selectable*>(component); selectable && !selectable->IsInteractable()) continue;
        takes = takes || dynamic_cast<const IPointerClickHandler*>(component) || dynamic_cast<const IPointerDownHandler*>(component);
    }
    return takes;
}

}  // namespace

// Collected from the object up to its root and written in reverse, as in "Menu:
// Canvas/Panel/Button". Siblings of the same name get the same path.
std::string LayoutRules::PathOf(const GameObject& object) {
    std::vector<const Transform*> chain;
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) chain.push_back(at);
    std::string path = object.GetScene().Name() + ":";
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) path += (at == chain.rbegin() ? " " : "/") + (*at)->GetGameObject().Name();
    return path;
}

void LayoutRules::CheckLabels(const GameObject& root, std::vector<LayoutFailure>& out) {
    for (const Text* text : root.GetComponentsInChildren<Text>()) CheckLabel(*text, out);
}

void LayoutRules::CheckCovered(const GameObject& root, std::vector<LayoutFailure>& out) {
    const EventSystem* events = EventSystem::Current();
    // Without an event system no ray can be cast, so nothing is reported.
    if (!events) return;
    const Rect screen(0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    std::vector<const GameObject*> elements;
    for (const Transform* transform : root.GetComponentsInChildren<Transform>()) {
        const GameObject& object = transform->GetGameObject();
        if (TakesTaps(object) && UiTreeQuery::IsVisible(object) && CanvasGroup::AllowsInteraction(object) &&
            CanvasGroup::AllowsRaycasts(object))
            elements.push_back(&object);
    }
    for (const GameObject* element : elements) {
        const auto* rect = RectTransform::Of(&element->GetTransform());
        const Canvas* own = RootCanvasOf(*element);
        if (!rect || !own) continue;
        const Rect box = RectTransformUtility::ScreenRect(*rect, MaskUtilities::CameraFor(*rect));
        // Only the centre is tried: a box at (100, 200) of 80 by 40 is tapped at (140, 220), and a
        // cover over just its rim goes unreported.
        const Vector2 centre(box.XMin() + box.width * 0.5f, box.YMin() + box.height * 0.5f);
        if (!screen.Contains(centre)) continue;
        const std::vector<RaycastResult> hits = events->RaycastAll(centre);
        // A hit on a descendant counts as the element's own, such as the label on a button.
        auto inside = [element](const RaycastResult& hit) {
            const GameObject* target = hit.Target.Get();
            return target && target->GetTransform().IsChildOf(element->GetTransform());
        };
        const auto reached = std::find_if(hits.begin(), hits.end(), inside);
        // An element that takes no ray at its centre is not the tap's to reach.
        if (reached == hits.end() || reached == hits.begin()) continue;
        const GameObject* cover = hits.front().Target.Get();
        // Overlaps within one root canvas are left alone, as are hits from physics and covers
        // belonging to a large open panel; what remains is something on another canvas lying over
        // the element.
        if (!cover || hits.front().FromPhysics || RootCanvasOf(*cover) == own || UnderOpenPanel(*cover, screen)) continue;
        // A cover faded out that still takes rays eats the tap all the same.
        const bool unseen = CanvasGroup::CombinedAlpha(*cover) <= 0.0f;
        out.push_back({"covered", PathOf(*element), "a tap at its centre lands on " + PathOf(*cover) + (unseen ? " (faded out)" : "")});
    }
}

}  // namespace VMR::Core::Services::Scripted

/*
 * Turns text with markup into glyphs with sizes, widths and, finally, positions. Reset runs Parse,
 * which strips tags into per-glyph style, and then Measure, which shapes runs of equal style to
 * get widths. BreakLines splits those glyphs into lines for both the size queries and Arrange, so
 * they agree on where lines end. Arrange is the step that fills the stored lines and glyph
 * positions, and FindLinkAt depends on it. Working buffers belong to the thread and are shared by
 * its layouts, so their contents hold only until the next use.
 */
#include "platform/ui/TextLayout.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cctype>
#include <memory>

#include "platform/core/PlatformLog.h"
#include "platform/render/Texture.h"
#include "platform/ui/TextSpriteSet.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/Utf8.h"

namespace VMR::Platform {

namespace {

// Tags the text engine understands; anything else between angle brackets is shown as typed.
constexpr std::array<std::string_view, 32> KnownTags = {
    "b",     "i",      "u",       "s",         "color",  "size",    "link",      "material",
    "quad",  "sprite", "font",    "mark",      "alpha",  "sup",     "sub",       "lowercase",
    "uppercase", "smallcaps", "nobr", "noparse", "align", "voffset", "cspace", "mspace",
    "indent", "line-height", "pos", "space", "style", "width", "br", "margin",
};

// Expects a lower-case name, which Parse provides.
bool IsKnownTag(std::string_view name) {
    return std::find(KnownTags.begin(), KnownTags.end(), name) != KnownTags.end();
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast keeps bytes above 127 from reaching tolower as negative values, which is undefined.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view value) {
    // The length check stops a lone quote from counting as both its opening and closing mark. The
    // result is a view into the input, not a copy.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The value of `attribute=` among a tag's attributes (after its name), unquoted; empty when absent.
std::string_view TagAttribute(std::string_view inner, std::string_view attribute) {
    size_t at = inner.find_first_of(" =");
    while (at != std::string_view::npos && at < inner.size()) {
        // Each turn jumps to the next space, skips any run of spaces and tests the word found
        // there. In sprite name="star" the first word tested is name, followed by an equals sign,
        // and the answer is star.
        at = inner.find(' ', at);
        if (at == std::string_view::npos) break;
        while (at < inner.size() && inner[at] == ' ') ++at;
        if (Lower(inner.substr(at, attribute.size())) == attribute && at + attribute.size() < inner.size() &&
            inner[at + attribute.size()] == '=') {
            std::string_view rest = inner.substr(at + attribute.size() + 1);
            if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
                // A value whose quote is not closed counts as absent.
                const size_t end = rest.find(rest.front(), 1);
                return end == std::string_view::npos ? std::string_view() : rest.substr(1, end - 1);
            }
            return rest.substr(0, rest.find(' '));
        }
    }
    return {};
}

bool ParseFloat(std::string_view text, float& out) {
    // std::from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text has to be a number: 12px is refused, though out already holds 12 by then, so
    // callers use out only on success.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// #RGB, #RRGGBB, #RRGGBBAA or a colour name; false for anything else (the span keeps its colour).
bool ParseColor(std::string_view value, Color& out) {
    struct Named {
        std::string_view Name;
        Color Value;
    };
    static constexpr Named Names[] = {
        {"black", {0, 0, 0, 1}},     {"white", {1, 1, 1, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},     {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.63f, 0.125f, 0.94f, 1}},
    };
    // front() below needs at least one character.
    if (value.empty()) return false;
    if (value.front() != '#') {
        const std::string name = Lower(value);
        for (const Named& named : Names) {
            if (named.Name == name) {
                out = named.Value;
                return true;
            }
        }
        return false;
    }
    value.remove_prefix(1);
    const size_t digits = value.size();
    if (digits != 3 && digits != 6 && digits != 8) return false;
    // Alpha stays full unless eight digits are given.
    int channels[4] = {255, 255, 255, 255};
    for (size_t c = 0; c < (digits == 8 ? 4u : 3u); ++c) {
        if (digits == 3) {
            const int d = HexDigit(value[c]);
            if (d < 0) return false;
            // Repeats the digit, as the short form means: 8 becomes 136, the same as 88, and F
            // becomes 255.
            channels[c] = d * 17;
        } else {
            const int high = HexDigit(value[c * 2]);
            const int low = HexDigit(value[c * 2 + 1]);
            if (high < 0 || low < 0) return false;
            channels[c] = high * 16 + low;
        }
    }
    out = Color(channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f);
    return true;
}

// Spaces a line may end with: they hang past the area's edge and take no room there.
bool IsHangingSpace(char32_t code) {
    // The no-break spaces U+00A0, U+2007 and U+202F are left out, since a line may not end at
    // them.
    return code == U' ' || code == U'\t' || code == U'\u3000' || code == U'\u1680' || (code >= U'\u2000' && code <= U'\u2006') ||
           (code >= U'\u2008' && code <= U'\u200A') || code == U'\u205F';
}

// The language-neutral rules: they already keep closing punctuation and small kana off a line's start.
// One iterator per thread, since making one reads the rules again.
icu::BreakIterator* LineBreaker() {
    // Runs once per thread, and a failure is remembered as null, so it is logged once per thread
    // and not for each layout.
    thread_local const std::unique_ptr<icu::BreakIterator> breaker = [] {
        // ICU calls return at once if the status passed in already holds an error, so it has to
        // start at zero.
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status) || !made) {
            PlatformLog::Error(std::string("TextLayout: no Unicode line breaking (") + u_errorName(status) +
                               "); wrapped text breaks after spaces only");
            made.reset();
        }
        return made;
    }();
    // Still owned by the thread; null tells the caller to use its own fallback.
    return breaker.get();
}

// Working buffers of one thread's layouts, kept between them so that laying out again allocates nothing.
struct Scratch {
    // A stack whose bottom entry is the base font size; the top applies to the next glyph.
    std::vector<float> Sizes;
    // Indexes into the layout's links, innermost last.
    std::vector<int> OpenLinks;
    std::vector<Color> Colors;
    std::vector<char32_t> Codes;
    std::vector<ShapedGlyph> Shaped;
    std::vector<int32_t> Starts;
    icu::UnicodeString Utf16;
    // Lines for size queries, kept apart from a layout's own lines so that asking for a size does
    // not disturb an arrangement.
    std::vector<TextLayout::Line> Lines;
};

Scratch& ThreadScratch() {
    thread_local Scratch scratch;
    return scratch;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextLayoutSettings& settings) { Reset(text, settings); }

void TextLayout::Reset(std::string_view text, const TextLayoutSettings& settings) {
    // Stored first because both Parse and Measure read the settings.
    _settings = settings;
    _plain.clear();
    _glyphs.clear();
    _links.clear();
    _lines.clear();
    _breakBefore.clear();
    // The break table is indexed by glyph, so one made for the previous text must not be reused.
    _breaksFound = false;
    Parse(text);
    Measure();
}

void TextLayout::Measure() {
    TextMetrics* metrics = TextMetrics::Current();
    // Runs of one style are shaped together, so kerning and fallback fonts apply across them.
    std::vector<char32_t>& codes = ThreadScratch().Codes;
    std::vector<ShapedGlyph>& shaped = ThreadScratch().Shaped;
    size_t first = 0;
    while (first < _glyphs.size()) {
        const Glyph& head = _glyphs[first];
        size_t end = first;
        codes.clear();
        // Line breaks and pictures end a run, as does a change of size, bold or italic. Colour is
        // not compared, so letters are still shaped together across a colour change.
        while (end < _glyphs.size() && _glyphs[end].Code != U'\n' && !_glyphs[end].InlineSprite && _glyphs[end].Size == head.Size &&
               _glyphs[end].Bold == head.Bold && _glyphs[end].Italic == head.Italic) {
            codes.push_back(_glyphs[end].Code);
            ++end;
        }
        // Nothing was collected, so this glyph is a line break or a picture.
        if (end == first) {
            // A picture is as tall as the font size and keeps its proportions.
            const Sprite* sprite = _glyphs[first].InlineSprite.get();
            const Vector2 size = sprite ? sprite->Size() : Vector2();
            // A 64 by 32 picture at font size 20 gets width 40. A line break has no picture and
            // ends up with width 0.
            _glyphs[first].Width = size.y > 0.0f ? _glyphs[first].Size * size.x / size.y : 0.0f;
            ++first;
            continue;
        }
        shaped.clear();
        metrics->Shape(_settings.Font, head.Bold, head.Italic, head.Size, codes, shaped);
        for (size_t k = first; k < end; ++k) {
            // Results are matched to characters by position, so Shape has to return them in the
            // order given. A character without a result gets no width and no face.
            const ShapedGlyph* one = k - first < shaped.size() ? &shaped[k - first] : nullptr;
            _glyphs[k].Width = one ? one->Advance : 0.0f;
            _glyphs[k].Face = one ? one->Face : -1;
            _glyphs[k].GlyphId = one ? one->GlyphId : 0;
        }
        first = end;
    }
}

void TextLayout::Parse(std::string_view text) {
    // A glyph uses up at least one byte of the text, so the byte count is enough room.
    _glyphs.reserve(text.size());
    _plain.reserve(text.size());
    Scratch& scratch = ThreadScratch();
    std::vector<float>& sizes = scratch.Sizes;
    std::vector<int>& openLinks = scratch.OpenLinks;
    std::vector<Color>& colors = scratch.Colors;
    // The base size is not popped by closing tags, so sizes.back() is valid throughout.
    sizes.assign(1, _settings.FontSize);
    openLinks.clear();
    colors.clear();
    // Counters rather than flags, so closing an inner bold leaves an outer one in force. They stop
    // at zero, so a stray closing tag cannot cancel a later opening one.
    int bold = 0;
    int italic = 0;
    bool noParse = false;

    auto addGlyph = [&](char32_t code) {
        Glyph glyph;
        glyph.Code = code;
        glyph.Size = sizes.back();
        // Only the innermost open link claims the glyph, its text and its length.
        glyph.Link = openLinks.empty() ? -1 : openLinks.back();
        glyph.Bold = bold > 0;
        glyph.Italic = italic > 0;
        glyph.Tinted = !colors.empty();
        if (glyph.Tinted) glyph.Tint = colors.back();
        if (code != U'\n') Utf8::Append(_plain, code);
        else _plain.push_back('\n');
        if (glyph.Link >= 0) {
            TextLink& link = _links[static_cast<size_t>(glyph.Link)];
            Utf8::Append(link.Text, code);
            ++link.Length;
        }
        _glyphs.push_back(glyph);
    };

    size_t i = 0;
    while (i < text.size()) {
        if (_settings.RichText && text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            // A bracket that is not closed falls through and is shown as an ordinary character.
            if (close != std::string_view::npos) {
                const std::string_view body = text.substr(i + 1, close - i - 1);
                const bool closing = !body.empty() && body.front() == '/';
                const std::string_view inner = closing ? body.substr(1) : body;
                const size_t nameEnd = inner.find_first_of("= ");
                const std::string name = Lower(inner.substr(0, nameEnd));
                const std::string_view value =
                    nameEnd != std::string_view::npos && inner[nameEnd] == '=' ? Unquote(inner.substr(nameEnd + 1))
                                                                                : std::string_view();
                // Inside a noparse span even known tags are shown as typed; its own closing tag is
                // the one way out.
                if (noParse) {
                    if (closing && name == "noparse") {
                        noParse = false;
                        i = close + 1;
                        continue;
                    }
                } else if (IsKnownTag(name)) {
                    if (name == "noparse") {
                        noParse = !closing;
                    } else if (name == "br" && !closing) {
                        addGlyph(U'\n');
                    } else if (name == "sprite" && !closing) {
                        std::string_view spriteName = TagAttribute(inner, "name");
                        if (spriteName.empty()) spriteName = value;
                        // A picture that is not found adds no glyph, and its tag still disappears
                        // from the text.
                        if (auto sprite = _settings.Sprites ? _settings.Sprites->Find(spriteName) : nullptr) {
                            Glyph glyph;
                            // The object replacement character gives the line breaker one
                            // character for the picture. It is not added to the plain text or the
                            // link's text, so glyph indexes can run ahead of positions in those
                            // strings, while the link's length does count it.
                            glyph.Code = U'\uFFFC';
                            glyph.Size = sizes.back();
                            glyph.Link = openLinks.empty() ? -1 : openLinks.back();
                            glyph.InlineSprite = std::move(sprite);
                            if (glyph.Link >= 0) ++_links[static_cast<size_t>(glyph.Link)].Length;
                            _glyphs.push_back(std::move(glyph));
                        }
                    } else if (name == "size") {
                        if (closing) {
                            if (sizes.size() > 1) sizes.pop_back();
                        } else {
                            float amount = 0.0f;
                            float size = sizes.back();
                            // Percentages and signed amounts refer to the base size, not the
                            // enclosing span. With base 14, 150% gives 21, +4 gives 18 even inside
                            // a span of 30, and a plain 20 gives 20.
                            if (!value.empty() && value.back() == '%' && ParseFloat(value.substr(0, value.size() - 1), amount)) {
                                size = _settings.FontSize * amount / 100.0f;
                            } else if (!value.empty() && (value.front() == '+' || value.front() == '-') &&
                                       ParseFloat(value, amount)) {
                                size = _settings.FontSize + amount;
                            } else if (ParseFloat(value, amount)) {
                                size = amount;
                            }
                            // Pushed even when the value could not be read, repeating the current
                            // size, so that the closing tag has something to pop. A negative
                            // result, such as 14 with -20, becomes 0.
                            sizes.push_back(std::max(size, 0.0f));
                        }
                    } else if (name == "b") {
                        bold = std::max(0, bold + (closing ? -1 : 1));
                    } else if (name == "i") {
                        italic = std::max(0, italic + (closing ? -1 : 1));
                    } else if (name == "color") {
                        Color color;
                        if (closing) {
                            // A closing tag without an open span is ignored.
                            if (!colors.empty()) colors.pop_back();
                        } else if (ParseColor(value, color)) {
                            colors.push_back(color);
                        } else {
                            // An unreadable colour still opens a span, so its closing tag matches.
                            colors.push_back(colors.empty() ? Color::White() : colors.back());
                        }
                    } else if (name == "link") {
                        if (closing) {
                            if (!openLinks.empty()) openLinks.pop_back();
                        } else {
                            TextLink link;
                            link.Id = std::string(value);
                            // Counted in glyphs, not bytes, and taken before the link's first
                            // glyph is added. A link that is not closed runs to the end of the
                            // text.
                            link.FirstCharacter = static_cast<int>(_glyphs.size());
                            _links.push_back(std::move(link));
                            openLinks.push_back(static_cast<int>(_links.size()) - 1);
                        }
                    }
                    // Known tags with no branch above, such as align or mark, are dropped from the
                    // text without effect.
                    i = close + 1;
                    continue;
                }
            }
        }
        // Next moves i past the character it reads, which is what advances the loop for ordinary
        // text.
        addGlyph(Utf8::Next(text, i));
    }
}

// Computed on the first wrapped query and kept until Reset. A 1 at index i means a line may start
// at glyph i.
const std::vector<uint8_t>& TextLayout::BreakOpportunities() const {
    if (_breaksFound) return _breakBefore;
    _breaksFound = true;
    const size_t count = _glyphs.size();
    _breakBefore.assign(count, 0);
    // A single glyph has nowhere to break.
    icu::BreakIterator* breaker = count > 1 ? LineBreaker() : nullptr;
    if (!breaker) {
        // Allows a break after the last space of a run: in a, space, space, b only the entry for b
        // is set.
        for (size_t i = 1; i < count; ++i)
            _breakBefore[i] = IsHangingSpace(_glyphs[i - 1].Code) && !IsHangingSpace(_glyphs[i].Code) ? 1 : 0;
        return _breakBefore;
    }
    // The glyphs are the visible text, one per code point: where each starts in UTF-16 maps the
    // iterator's offsets back to them.
    icu::UnicodeString& text = ThreadScratch().Utf16;
    std::vector<int32_t>& starts = ThreadScratch().Starts;
    text.truncate(0);
    starts.clear();
    for (const Glyph& glyph : _glyphs) {
        // Characters above U+FFFF take two UTF-16 units, so the glyphs A, an emoji and B start at
        // 0, 1 and 3.
        starts.push_back(text.length());
        text.append(static_cast<UChar32>(glyph.Code));
    }
    breaker->setText(text);
    size_t glyph = 0;
    // The last offset is the end of the text, which is no glyph's start and so marks nothing.
    for (int32_t offset = breaker->next(); offset != icu::BreakIterator::DONE; offset = breaker->next()) {
        while (glyph < count && starts[glyph] < offset) ++glyph;
        if (glyph < count && starts[glyph] == offset) _breakBefore[glyph] = 1;
    }
    // The iterator refers to its text: it is left on one that outlives this call.
    static const icu::UnicodeString none;
    breaker->setText(none);
    return _breakBefore;
}

// Fills each line in turn and goes back to the last allowed break when a glyph does not fit. With
// glyphs 10 wide and an area of 50, aaa bbb overflows at the second b: the first line takes three
// letters and the space with width 30, and the next starts at the first b. The lines cover the
// glyphs in order, without gaps.
void TextLayout::BreakLines(float width, bool wrap, std::vector<Line>& lines) const {
    lines.clear();
    const int count = static_cast<int>(_glyphs.size());
    if (count == 0) return;
    // An area without width cannot wrap anything, so only explicit line breaks count then.
    const bool wrapping = wrap && width > 0.0f;
    const std::vector<uint8_t>* breaks = wrapping ? &BreakOpportunities() : nullptr;

    auto code = [&](int index) { return _glyphs[static_cast<size_t>(index)].Code; };
    auto advance = [&](int index) { return _glyphs[static_cast<size_t>(index)].Width; };
    auto span = [&](int from, int to) {
        float sum = 0.0f;
        for (int k = from; k < to; ++k) sum += advance(k);
        return sum;
    };
    // The small tolerance keeps rounding in the summed widths from wrapping text that fits
    // exactly, as in a label given its own preferred width.
    auto overflows = [&](float lineWidth, float step) { return lineWidth + step > width + 1e-3f; };
    auto finish = [&](int first, int end, float lineWidth) {
        Line line;
        line.FirstGlyph = first;
        line.GlyphCount = end - first;
        line.Width = lineWidth;
        MeasureLine(line);
        lines.push_back(line);
    };
    // A wrapped line keeps the spaces it ends with, but they take no room.
    auto wrapAt = [&](int first, int end) {
        // Stops at the line's first glyph, so a line of nothing but spaces has width 0.
        int last = end;
        while (last > first && IsHangingSpace(code(last - 1))) --last;
        finish(first, end, span(first, last));
    };

    int first = 0;
    int lastBreak = -1;
    float lineWidth = 0.0f;
    for (int i = 0; i < count; ++i) {
        if (code(i) == U'\n') {
            // The break character belongs to the line it ends, so an empty line still has a glyph
            // to take its height from. Text that ends with a break gets no further line after it.
            finish(first, i + 1, lineWidth);
            first = i + 1;
            lineWidth = 0.0f;
            lastBreak = -1;
            continue;
        }
        // Recorded before the overflow test, so a break directly before this glyph can be used at
        // once.
        if (wrapping && i > first && (*breaks)[static_cast<size_t>(i)]) lastBreak = i;
        const float step = advance(i);
        // A space does not start a new line however far out it lies, but its width is still added,
        // so the next visible glyph is the one that wraps.
        if (wrapping && i > first && !IsHangingSpace(code(i)) && overflows(lineWidth, step)) {
            if (lastBreak > first) {
                wrapAt(first, lastBreak);
                first = lastBreak;
                // Glyphs between the break and this one were counted on the old line and now move
                // to the new one.
                lineWidth = span(first, i);
            }
            // No place to break fits (or what follows the last one still does not with this glyph):
            // the run breaks at this glyph, so nothing runs past the area.
            if (i > first && overflows(lineWidth, step)) {
                wrapAt(first, i);
                // A glyph wider than the whole area still gets a line to itself, because the i >
                // first test lets a line's first glyph stay.
                first = i;
                lineWidth = 0.0f;
            }
            lastBreak = -1;
        }
        lineWidth += step;
    }
    if (first < count) finish(first, count, lineWidth);
}

void TextLayout::MeasureLine(Line& line) const {
    float size = 0.0f;
    // The largest glyph on the line sets its height, so one enlarged word moves the lines below it
    // down.
    for (int k = line.FirstGlyph; k < line.FirstGlyph + line.GlyphCount; ++k) {
        size = std::max(size, _glyphs[static_cast<size_t>(k)].Size);
    }
    if (line.GlyphCount == 0) size = _settings.FontSize;
    const LineMetrics metrics = TextMetrics::Current()->Line(_settings.Font, size);
    // Extra spacing goes below the line, so the first line's glyphs stay where the font puts them.
    line.Height = metrics.Height * _settings.LineSpacing;
    line.Ascent = metrics.Ascent;
}

Vector2 TextLayout::PreferredSize() const {
    Vector2 size;
    std::vector<Line>& lines = ThreadScratch().Lines;
    // Only explicit line breaks split the text here, so the width is that of the longest unwrapped
    // line. Empty text has no lines and gives a zero size.
    BreakLines(0.0f, false, lines);
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.Width);
        size.y += line.Height;
    }
    return size;
}

float TextLayout::PreferredHeight(float width) const {
    float height = 0.0f;
    std::vector<Line>& lines = ThreadScratch().Lines;
    // Wraps whatever the settings say, so the caller decides whether wrapping applies. A width of
    // zero or less gives the unwrapped height.
    BreakLines(width, true, lines);
    for (const Line& line : lines) height += line.Height;
    return height;
}

void TextLayout::Arrange(const Rect& area) {
    BreakLines(area.width, _settings.Wrap, _lines);
    float total = 0.0f;
    for (const Line& line : _lines) total += line.Height;

    // Relies on the anchor values running row by row, three to a row: 4 gives row 1 and column 1,
    // the middle centre.
    const int alignment = static_cast<int>(_settings.Alignment);
    const int row = alignment / 3;     // 0 upper, 1 middle, 2 lower
    const int column = alignment % 3;  // 0 left, 1 centre, 2 right
    float top = area.YMax();
    // y grows upwards. For lines totalling 40 in an area from 0 to 100, the block starts at 70
    // when in the middle and at 40 when at the bottom. Text taller than the area sticks out
    // equally at both ends when in the middle.
    if (row == 1) top = area.YMax() - (area.height - total) * 0.5f;
    if (row == 2) top = area.YMin() + total;

    for (size_t index = 0; index < _lines.size(); ++index) {
        Line& line = _lines[index];
        line.Top = top;
        float x = area.XMin();
        // A wrapped line's width leaves out its trailing spaces, so the visible part is what gets
        // centred or meets the right edge. For width 60 in an area from 0 to 100, x starts at 20
        // or 40.
        if (column == 1) x = area.XMin() + (area.width - line.Width) * 0.5f;
        if (column == 2) x = area.XMax() - line.Width;
        for (int k = line.FirstGlyph; k < line.FirstGlyph + line.GlyphCount; ++k) {
            Glyph& glyph = _glyphs[static_cast<size_t>(k)];
            glyph.X = x;
            // Drawing and link hits read Advance, while line breaking reads Width.
            glyph.Advance = glyph.Width;
            glyph.Line = static_cast<int>(index);
            x += glyph.Advance;
        }
        top -= line.Height;
    }
}

int TextLayout::FindLinkAt(Vector2 point) const {
    for (const Glyph& glyph : _glyphs) {
        if (glyph.Link < 0 || glyph.Advance <= 0.0f) continue;
        const Line& line = _lines[static_cast<size_t>(glyph.Line)];
        // The hit area is the glyph's advance by the full line height, edges included, so a point
        // shared by two glyphs goes to the earlier one.
        if (point.x >= glyph.X && point.x <= glyph.X + glyph.Advance && point.y <= line.Top &&
            point.y >= line.Top - line.Height) {
            return glyph.Link;
        }
    }
    return -1;
}

}  // namespace VMR::Platform

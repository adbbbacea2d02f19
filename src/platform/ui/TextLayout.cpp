#include "platform/ui/TextLayout.h"

#include "platform/ui/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cctype>

namespace VMR::Platform {

namespace {

// Tags the text engine understands; anything else between angle brackets is shown as typed.
constexpr std::array<std::string_view, 32> KnownTags = {
    "b",     "i",      "u",       "s",         "color",  "size",    "link",      "material",
    "quad",  "sprite", "font",    "mark",      "alpha",  "sup",     "sub",       "lowercase",
    "uppercase", "smallcaps", "nobr", "noparse", "align", "voffset", "cspace", "mspace",
    "indent", "line-height", "pos", "space", "style", "width", "br", "margin",
};

bool IsKnownTag(std::string_view name) {
    return std::find(KnownTags.begin(), KnownTags.end(), name) != KnownTags.end();
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

bool ParseFloat(std::string_view text, float& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextLayoutSettings& settings) : _settings(settings) {
    Parse(text);
}

void TextLayout::Parse(std::string_view text) {
    std::vector<float> sizes{_settings.FontSize};
    std::vector<int> openLinks;
    bool noParse = false;

    auto addGlyph = [&](char32_t code) {
        Glyph glyph;
        glyph.Code = code;
        glyph.Size = sizes.back();
        glyph.Link = openLinks.empty() ? -1 : openLinks.back();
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
            if (close != std::string_view::npos) {
                const std::string_view body = text.substr(i + 1, close - i - 1);
                const bool closing = !body.empty() && body.front() == '/';
                const std::string_view inner = closing ? body.substr(1) : body;
                const size_t nameEnd = inner.find_first_of("= ");
                const std::string name = Lower(inner.substr(0, nameEnd));
                const std::string_view value =
                    nameEnd != std::string_view::npos && inner[nameEnd] == '=' ? Unquote(inner.substr(nameEnd + 1))
                                                                                : std::string_view();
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
                    } else if (name == "size") {
                        if (closing) {
                            if (sizes.size() > 1) sizes.pop_back();
                        } else {
                            float amount = 0.0f;
                            float size = sizes.back();
                            if (!value.empty() && value.back() == '%' && ParseFloat(value.substr(0, value.size() - 1), amount)) {
                                size = _settings.FontSize * amount / 100.0f;
                            } else if (!value.empty() && (value.front() == '+' || value.front() == '-') &&
                                       ParseFloat(value, amount)) {
                                size = _settings.FontSize + amount;
                            } else if (ParseFloat(value, amount)) {
                                size = amount;
                            }
                            sizes.push_back(std::max(size, 0.0f));
                        }
                    } else if (name == "link") {
                        if (closing) {
                            if (!openLinks.empty()) openLinks.pop_back();
                        } else {
                            TextLink link;
                            link.Id = std::string(value);
                            link.FirstCharacter = static_cast<int>(_glyphs.size());
                            _links.push_back(std::move(link));
                            openLinks.push_back(static_cast<int>(_links.size()) - 1);
                        }
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        addGlyph(Utf8::Next(text, i));
    }
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float width, bool wrap) const {
    std::vector<Line> lines;
    const int count = static_cast<int>(_glyphs.size());
    if (count == 0) return lines;

    auto advance = [&](int index) {
        return _glyphs[static_cast<size_t>(index)].Code == U'\n' ? 0.0f
                                                                : _glyphs[static_cast<size_t>(index)].Size * AdvancePerEm;
    };
    auto span = [&](int from, int to) {
        float sum = 0.0f;
        for (int k = from; k < to; ++k) sum += advance(k);
        return sum;
    };
    auto finish = [&](int first, int end, float lineWidth) {
        Line line;
        line.FirstGlyph = first;
        line.GlyphCount = end - first;
        line.Width = lineWidth;
        line.Height = LineHeightFor(line);
        lines.push_back(line);
    };

    int first = 0;
    int lastSpace = -1;
    float lineWidth = 0.0f;
    for (int i = 0; i < count; ++i) {
        const char32_t code = _glyphs[static_cast<size_t>(i)].Code;
        if (code == U'\n') {
            finish(first, i + 1, lineWidth);
            first = i + 1;
            lineWidth = 0.0f;
            lastSpace = -1;
            continue;
        }
        const float step = advance(i);
        if (wrap && width > 0.0f && code != U' ' && i > first && lineWidth + step > width + 1e-3f) {
            if (lastSpace >= first) {
                // The space that ends a wrapped line takes no room.
                finish(first, lastSpace + 1, span(first, lastSpace));
                first = lastSpace + 1;
                lineWidth = span(first, i);
            } else {
                finish(first, i, lineWidth);
                first = i;
                lineWidth = 0.0f;
            }
            lastSpace = -1;
        }
        if (code == U' ') lastSpace = i;
        lineWidth += step;
    }
    if (first < count) finish(first, count, lineWidth);
    return lines;
}

float TextLayout::LineHeightFor(const Line& line) const {
    float size = 0.0f;
    for (int k = line.FirstGlyph; k < line.FirstGlyph + line.GlyphCount; ++k) {
        size = std::max(size, _glyphs[static_cast<size_t>(k)].Size);
    }
    if (line.GlyphCount == 0) size = _settings.FontSize;
    return size * LineHeightPerEm * _settings.LineSpacing;
}

Vector2 TextLayout::PreferredSize() const {
    Vector2 size;
    for (const Line& line : BreakLines(0.0f, false)) {
        size.x = std::max(size.x, line.Width);
        size.y += line.Height;
    }
    return size;
}

float TextLayout::PreferredHeight(float width) const {
    float height = 0.0f;
    for (const Line& line : BreakLines(width, true)) height += line.Height;
    return height;
}

void TextLayout::Arrange(const Rect& area) {
    _lines = BreakLines(area.width, _settings.Wrap);
    float total = 0.0f;
    for (const Line& line : _lines) total += line.Height;

    const int alignment = static_cast<int>(_settings.Alignment);
    const int row = alignment / 3;     // 0 upper, 1 middle, 2 lower
    const int column = alignment % 3;  // 0 left, 1 centre, 2 right
    float top = area.YMax();
    if (row == 1) top = area.YMax() - (area.height - total) * 0.5f;
    if (row == 2) top = area.YMin() + total;

    for (size_t index = 0; index < _lines.size(); ++index) {
        Line& line = _lines[index];
        line.Top = top;
        float x = area.XMin();
        if (column == 1) x = area.XMin() + (area.width - line.Width) * 0.5f;
        if (column == 2) x = area.XMax() - line.Width;
        for (int k = line.FirstGlyph; k < line.FirstGlyph + line.GlyphCount; ++k) {
            Glyph& glyph = _glyphs[static_cast<size_t>(k)];
            glyph.X = x;
            glyph.Advance = glyph.Code == U'\n' ? 0.0f : glyph.Size * AdvancePerEm;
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
        if (point.x >= glyph.X && point.x <= glyph.X + glyph.Advance && point.y <= line.Top &&
            point.y >= line.Top - line.Height) {
            return glyph.Link;
        }
    }
    return -1;
}

}  // namespace VMR::Platform

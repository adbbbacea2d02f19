#include "platform/ui/Text.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace VMR::Platform {

void Text::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(std::string text) {
    if (_text == text) return;
    _text = std::move(text);
    Changed();
}

void Text::SetFontSize(float size) {
    _fontSize = size;
    Changed();
}

void Text::SetSupportRichText(bool value) {
    _richText = value;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    _alignment = alignment;
    SetVerticesDirty();
}

void Text::SetWrapText(bool wrap) {
    _wrap = wrap;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    _lineSpacing = spacing;
    Changed();
}

TextLayoutSettings Text::Settings() const {
    TextLayoutSettings settings;
    settings.FontSize = _fontSize;
    settings.RichText = _richText;
    settings.Wrap = _wrap;
    settings.LineSpacing = _lineSpacing;
    settings.Alignment = _alignment;
    return settings;
}

std::string Text::PlainText() const { return TextLayout(_text, Settings()).PlainText(); }

TextLayout Text::Layout() const {
    TextLayout layout(_text, Settings());
    if (const RectTransform* rect = GetRectTransform()) layout.Arrange(rect->GetRect());
    return layout;
}

const std::vector<TextLink>& Text::LinkInfo() const {
    _links = TextLayout(_text, Settings()).Links();
    return _links;
}

int Text::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return -1;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, camera, local)) return -1;
    return Layout().FindLinkAt(local);
}

float Text::PreferredWidth() const { return TextLayout(_text, Settings()).PreferredSize().x; }

float Text::PreferredHeight() const {
    const TextLayout layout(_text, Settings());
    const RectTransform* rect = GetRectTransform();
    if (_wrap && rect) return layout.PreferredHeight(rect->GetRect().width);
    return layout.PreferredSize().y;
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
    const TextLayout layout = Layout();
    const Color tint = GetColor();
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (glyph.Advance <= 0.0f || glyph.Code == U' ') continue;
        const TextLayout::Line& line = layout.Lines()[static_cast<size_t>(glyph.Line)];
        const float bottom = line.Top - line.Height;
        mesh.AddUIVertexQuad({UIVertex{Vector3(glyph.X, bottom), tint, Vector2(0.0f, 0.0f)},
                              UIVertex{Vector3(glyph.X, line.Top), tint, Vector2(0.0f, 1.0f)},
                              UIVertex{Vector3(glyph.X + glyph.Advance, line.Top), tint, Vector2(1.0f, 1.0f)},
                              UIVertex{Vector3(glyph.X + glyph.Advance, bottom), tint, Vector2(1.0f, 0.0f)}});
    }
}

}  // namespace VMR::Platform

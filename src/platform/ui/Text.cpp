/*
 * Holds a label's text and settings and derives three things from them on demand: a measured
 * layout, a copy of it arranged in the current rectangle, and the quads drawn from that copy.
 * Setters do no layout themselves; they drop the measurement and mark vertices or layout dirty,
 * and the next reader rebuilds what it needs. Size queries use the measured layout, while drawing
 * and link hits use the arranged one. The font material follows its own path: it is shared until a
 * label asks for its own.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/LayoutChanges.h"
#include "platform/engine/DisplayDamage.h"
#include "platform/render/Material.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/TextShaderProperties.h"
#include "platform/ui/TextSpriteSet.h"

namespace VMR::Platform {

// For changes that can alter sizes. Dropping the measurement also drops the arranged copy, since
// Measured clears that when it rebuilds.
void Text::Changed() {
    _measuredValid = false;
    DisplayDamage::Placed(*this, [this] { SetVerticesDirty(); });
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
    // The layout holds its own copy of the settings, alignment included, so it has to be rebuilt
    // even though no size changes. That is also why SetLayoutDirty is not called.
    _measuredValid = false;
    LayoutChanges::Mark();
    DisplayDamage::Placed(*this, [this] { SetVerticesDirty(); });
}

void Text::SetWrapText(bool wrap) {
    _wrap = wrap;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    _lineSpacing = spacing;
    Changed();
}

void Text::SetEnableVertexGradient(bool on) {
    if (_gradientOn == on) return;
    _gradientOn = on;
    // Colours do not affect glyph widths, so the measurement is kept.
    DisplayDamage::Placed(*this, [this] { SetVerticesDirty(); });
}

void Text::SetColorGradient(const VertexGradient& gradient) {
    _gradient = gradient;
    DisplayDamage::Placed(*this, [this] { SetVerticesDirty(); });
}

// Blends along the bottom and top edges first, then between the two results: at 0.5 across and 0
// up the answer is halfway between the two bottom corners.
Color Text::GradientAt(float across, float up) const {
    across = std::clamp(across, 0.0f, 1.0f);
    up = std::clamp(up, 0.0f, 1.0f);
    const Color bottom = Color::Lerp(_gradient.BottomLeft, _gradient.BottomRight, across);
    const Color top = Color::Lerp(_gradient.TopLeft, _gradient.TopRight, across);
    return Color::Lerp(bottom, top, up);
}

// No set of its own means the default one, so passing null to SetSpriteSet returns the label to
// it.
std::shared_ptr<const TextSpriteSet> Text::SpriteSet() const { return _sprites ? _sprites : TextSpriteSet::Default(); }

void Text::SetSpriteSet(std::shared_ptr<const TextSpriteSet> set) {
    _sprites = std::move(set);
    Changed();
}

namespace {
// Every label starts on this one material and copies it on its first own change, so a label that never
// changes its material makes none. Nothing writes to it.
const std::shared_ptr<Material>& DefaultFontMaterial() {
    static const std::shared_ptr<Material> material = Material::Create(std::string(TextShaderProperties::ShaderName));
    return material;
}
}  // namespace

Text::FontMaterialSlot::FontMaterialSlot() : Current(DefaultFontMaterial()) {}

void Text::SetFontSharedMaterial(std::shared_ptr<Material> material) {
    _fontMaterial.Current = std::move(material);
    // Marks the material as not owned, so the next FontMaterial call copies it before anyone
    // writes.
    _fontMaterial.Own = false;
    UpdateMeshPadding();
    DisplayChanges::Mark();
}

std::shared_ptr<Material> Text::FontMaterial() {
    // Copies once; later calls return the same copy. A label without a material gets null back,
    // and callers have to check for it.
    if (!_fontMaterial.Own && _fontMaterial.Current) {
        _fontMaterial.Current = _fontMaterial.Current->Copy();
        _fontMaterial.Own = true;
    }
    return _fontMaterial.Current;
}

void Text::SetFontMaterial(std::shared_ptr<Material> material) {
    _fontMaterial.Current = std::move(material);
    // A given material counts as owned, so FontMaterial hands it out uncopied and writes reach the
    // caller's object.
    _fontMaterial.Own = _fontMaterial.Current != nullptr;
    UpdateMeshPadding();
    DisplayChanges::Mark();
}

float Text::OutlineWidth() const {
    const Material* material = _fontMaterial.Current.get();
    return material ? material->GetFloat(TextShaderProperties::OutlineWidth) : 0.0f;
}

void Text::SetOutlineWidth(float width) {
    // Going through FontMaterial keeps the write off the material other labels share.
    const auto material = FontMaterial();
    if (!material) return;
    material->SetFloat(TextShaderProperties::OutlineWidth, width);
    DisplayDamage::Placed(*this, [this] { SetVerticesDirty(); });
}

void Text::UpdateMeshPadding() {
    using P = TextShaderProperties;
    float padding = 0.0f;
    if (const Material* m = _fontMaterial.Current.get()) {
        float face = m->GetFloat(P::FaceDilate) + m->GetFloat(P::OutlineSoftness);
        if (m->IsKeywordEnabled(P::OutlineKeyword)) face += m->GetFloat(P::OutlineWidth);
        padding = face;
        if (m->IsKeywordEnabled(P::UnderlayKeyword)) {
            const float offset = std::max(std::abs(m->GetFloat(P::UnderlayOffsetX)), std::abs(m->GetFloat(P::UnderlayOffsetY)));
            padding = std::max(padding, offset + m->GetFloat(P::UnderlayDilate) + m->GetFloat(P::UnderlaySoftness));
        }
        if (m->IsKeywordEnabled(P::GlowKeyword))
            padding = std::max(padding, m->GetFloat(P::GlowOffset) + m->GetFloat(P::GlowOuter));
    }
    // A glyph never grows by more than its own size, whatever the material says.
    _meshPadding = std::clamp(padding, 0.0f, 1.0f);
    DisplayDamage::Placed(*this, [this] { SetVerticesDirty(); });
}

// A setting that affects layout has to be passed here, and its setter has to invalidate the
// measurement.
TextLayoutSettings Text::Settings() const {
    TextLayoutSettings settings;
    settings.FontSize = _fontSize;
    settings.RichText = _richText;
    settings.Wrap = _wrap;
    settings.LineSpacing = _lineSpacing;
    settings.Alignment = _alignment;
    settings.Font = _fontName;
    settings.Sprites = SpriteSet();
    return settings;
}

const TextLayout& Text::Measured() const {
    // The generation numbers catch changes to fonts and sprite sets that did not come through this
    // label's setters.
    if (!_measuredValid || _measuredFonts != TextMetrics::Generation() || _measuredSprites != TextSpriteSet::Generation()) {
        // Laid out again in the layouts already held, which keep their room.
        _arrangedValid = false;
        if (_measured) _measured->Reset(_text, Settings());
        else _measured.emplace(_text, Settings());
        _measuredValid = true;
        _measuredFonts = TextMetrics::Generation();
        _measuredSprites = TextSpriteSet::Generation();
    }
    return *_measured;
}

std::string Text::PlainText() const { return Measured().PlainText(); }

const TextLayout& Text::Layout() const {
    const TextLayout& measured = Measured();
    const RectTransform* rect = GetRectTransform();
    const std::optional<Rect> area = rect ? std::optional<Rect>(rect->GetRect()) : std::nullopt;
    // A resize arranges again without parsing or measuring again. Arranging works on a copy, so
    // the measured layout stays free of any rectangle.
    if (!_arrangedValid || _arrangedRect != area) {
        _arranged = measured;
        _arrangedValid = true;
        if (area) {
            _arranged->Arrange(*area);
            ++_arrangements;
        }
        _arrangedRect = area;
    }
    return *_arranged;
}

const std::vector<TextLink>& Text::LinkInfo() const {
    // Refills one stored list, so a reference from an earlier call sees the new contents.
    _links = Measured().Links();
    return _links;
}

int Text::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return -1;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, camera, local)) return -1;
    // Link hits need placed glyphs, hence Layout and not Measured; the point is in the same local
    // space as the rectangle it was arranged in.
    return Layout().FindLinkAt(local);
}

float Text::PreferredWidth() const { return Measured().PreferredSize().x; }

float Text::PreferredHeight() const {
    const TextLayout& layout = Measured();
    const RectTransform* rect = GetRectTransform();
    // A wrapped label's height follows from its present width, so the width has to be settled
    // before the height is asked for.
    if (_wrap && rect) return layout.PreferredHeight(rect->GetRect().width);
    return layout.PreferredSize().y;
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
    const TextLayout& layout = Layout();
    const Color tint = GetColor();
    const float pad = _meshPadding * _fontSize;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        // Line breaks have no width and are skipped here along with spaces.
        if (glyph.Advance <= 0.0f || glyph.Code == U' ') continue;
        const TextLayout::Line& line = layout.Lines()[static_cast<size_t>(glyph.Line)];
        const float left = glyph.X - pad;
        // With font size 20 and padding 0.1 the pad is 2, so a glyph at 10 with advance 8 gets a
        // quad from 8 to 20. Vertically the quad covers the whole line, not the glyph's own
        // height.
        const float right = glyph.X + glyph.Advance + pad;
        const float top = line.Top + pad;
        const float bottom = line.Top - line.Height - pad;
        mesh.AddUIVertexQuad({UIVertex{Vector3(left, bottom), tint, Vector2(0.0f, 0.0f)},
                              UIVertex{Vector3(left, top), tint, Vector2(0.0f, 1.0f)},
                              UIVertex{Vector3(right, top), tint, Vector2(1.0f, 1.0f)},
                              UIVertex{Vector3(right, bottom), tint, Vector2(1.0f, 0.0f)}});
    }
}

}  // namespace VMR::Platform

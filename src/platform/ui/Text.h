#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/VertexGradient.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/TextLayout.h"

namespace VMR::Platform {

// A text graphic. The text is kept exactly as given (markup included); sizes come from TextLayout, with
// the font's own metrics in every mode. The measured text is kept until the text, its settings or the
// fonts change, since layout passes ask for its sizes several times a frame.
// Its glyphs are drawn with a font material (the TextShaderProperties values), shared by the labels of
// one font until a label reads its own copy.
class TextSpriteSet;

class Text : public Graphic, public ILayoutElement {
public:
    Text() = default;
    Text(const Text&) = default;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // The text as shown: markup removed when rich text is on.
    std::string PlainText() const;
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool value);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    bool WrapText() const { return _wrap; }
    void SetWrapText(bool wrap);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    const std::string& FontName() const { return _fontName; }
    void SetFontName(std::string name) {
        _fontName = std::move(name);
        Changed();
    }

    // The four-corner colours laid over the label's rect, times its colour; off by default.
    bool EnableVertexGradient() const { return _gradientOn; }
    void SetEnableVertexGradient(bool on);
    const VertexGradient& ColorGradient() const { return _gradient; }
    void SetColorGradient(const VertexGradient& gradient);
    // The colour of the gradient at a point of the label's rect given as 0..1 across and up.
    Color GradientAt(float across, float up) const;

    // The pictures <sprite name="..."> draws from: the default set until the label is given its own.
    std::shared_ptr<const TextSpriteSet> SpriteSet() const;
    void SetSpriteSet(std::shared_ptr<const TextSpriteSet> set);

    // The font material drawn with: the font's shared one, or the label's own copy once it has one.
    const std::shared_ptr<Material>& FontSharedMaterial() const { return _fontMaterial.Current; }
    // A new font material (as when the font changes); the label's own copy, if any, is dropped.
    void SetFontSharedMaterial(std::shared_ptr<Material> material);
    // The label's own font material: the first read copies the shared one, so later changes stay local.
    std::shared_ptr<Material> FontMaterial();
    // Makes `material` the label's own font material.
    void SetFontMaterial(std::shared_ptr<Material> material);
    // The outline width of the font material.
    float OutlineWidth() const;
    void SetOutlineWidth(float width);
    // The margin each glyph quad gets around it so the material's effects are not clipped, as a fraction
    // of the font size; recomputed from the material by UpdateMeshPadding.
    float MeshPadding() const { return _meshPadding; }
    void UpdateMeshPadding();

    // The text laid out in the current rectangle; kept until the text, its settings, the fonts or the
    // rectangle change, so a steady frame lays nothing out again.
    const TextLayout& Layout() const;
    // How many times the text was laid out in a rectangle.
    uint64_t Arrangements() const { return _arrangements; }
    const std::vector<TextLink>& LinkInfo() const;
    // Index of the link under a screen point, or -1.
    int FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float FlexibleHeight() const override { return -1.0f; }
    float MinWidth() const override { return 0.0f; }
    float MinHeight() const override { return 0.0f; }
    int LayoutPriority() const override { return 0; }

protected:
    // One quad per visible character.
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    TextLayoutSettings Settings() const;
    void Changed();
    // The text parsed and measured, not yet placed in a rectangle.
    const TextLayout& Measured() const;

    std::string _text;
    float _fontSize = 14.0f;
    bool _richText = true;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
    float _lineSpacing = 1.0f;
    std::string _fontName = "Default";
    // A copy of the label shares the material in use, and copies it on its own first read.
    struct FontMaterialSlot {
        std::shared_ptr<Material> Current;
        bool Own = false;
        FontMaterialSlot();
        FontMaterialSlot(const FontMaterialSlot& other) : Current(other.Current) {}
        FontMaterialSlot& operator=(const FontMaterialSlot& other) {
            Current = other.Current;
            Own = false;
            return *this;
        }
    };
    FontMaterialSlot _fontMaterial;
    float _meshPadding = 0.0f;
    bool _gradientOn = false;
    VertexGradient _gradient;
    std::shared_ptr<const TextSpriteSet> _sprites;
    mutable uint64_t _measuredSprites = 0;
    mutable std::vector<TextLink> _links;
    mutable std::optional<TextLayout> _measured;
    mutable bool _measuredValid = false;
    mutable uint64_t _measuredFonts = 0;
    mutable std::optional<TextLayout> _arranged;
    mutable bool _arrangedValid = false;
    mutable std::optional<Rect> _arrangedRect;
    mutable uint64_t _arrangements = 0;
};

}  // namespace VMR::Platform

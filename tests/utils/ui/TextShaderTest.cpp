/*
 * Checks that effects on one label never leak into the font material it shares with others. The
 * helper's setters and the holder's preset both work on a copy that replaces the shared material
 * on that label, so the tests compare the label's current material with the untouched font. The
 * holder keeps the settings as fields and writes them on its first frame or when ApplyAll is
 * called. Later cases swap the font, add the label late and clone the object, because in each the
 * holder must find the right label and material again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Material.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextShaderProperties.h"
#include "utils/TextShaderHelper.h"
#include "utils/TextShaderHolder.h"

using VMR::Core::Utils::TextShaderHelper;
using VMR::Core::Utils::TextShaderHolder;
using namespace VMR::Platform;
using P = TextShaderProperties;

namespace {

// Labels of one font share its material, as the font loader hands it out.
class TextShaderTest : public testing::Test {
protected:
    // Labels made here start out with the same material object, so any write to it through one
    // label would be visible on the next.
    Text& Label(const std::string& name) {
        auto& rect = RectTransform::Create(name);
        rect.SetSizeDelta({200, 40});
        auto& text = rect.GetGameObject().AddComponent<Text>();
        text.SetFontSharedMaterial(font);
        text.SetText("Hi");
        return text;
    }

    static float Width(const VertexHelper& mesh) {
        // Starting values lie far outside any real position, so the first vertex replaces both.
        // The mesh needs at least one vertex; with none the result would be about -2e9.
        float left = 1e9f;
        float right = -1e9f;
        for (const UIVertex& vertex : mesh.Vertices()) {
            left = std::min(left, vertex.Position.x);
            right = std::max(right, vertex.Position.x);
        }
        return right - left;
    }

    TestLoop loop;
    Engine engine{loop.Loop()};
    // GoogleTest builds a new fixture for each test, so changes to this material don't reach the
    // next one.
    std::shared_ptr<Material> font = Material::Create(std::string(P::ShaderName));
};

}  // namespace

TEST_F(TextShaderTest, HelperChangesOnlyTheLabelsOwnMaterial) {
    Text& label = Label("Score");
    Text& other = Label("Name");
    // The two alphas differ, 0.25 and 0.75, so a setter that keeps the alpha of the wrong colour
    // is caught.
    font->SetColor(P::OutlineColor, Color(0.1f, 0.2f, 0.3f, 0.25f));
    font->SetColor(P::UnderlayColor, Color(0.1f, 0.2f, 0.3f, 0.75f));
    const Color red(1, 0, 0, 0.5f);

    // One row of the table: a change made through the helper, and a check run on the material the
    // label holds afterwards.
    struct Case {
        const char* name;
        std::function<void(Text&)> change;
        std::function<void(const Material&)> expect;
    };
    // Some lambdas capture the local colour by reference, which holds because the table is used up
    // within this function.
    const std::vector<Case> cases = {
        {"outline on", [](Text& t) { TextShaderHelper::SetOutlineEnabled(t, true); },
         [](const Material& m) { EXPECT_TRUE(m.IsKeywordEnabled(P::OutlineKeyword)); }},
        {"underlay on", [](Text& t) { TextShaderHelper::SetUnderlayEnabled(t, true); },
         [](const Material& m) { EXPECT_TRUE(m.IsKeywordEnabled(P::UnderlayKeyword)); }},
        {"glow on", [](Text& t) { TextShaderHelper::SetGlowEnabled(t, true); },
         [](const Material& m) { EXPECT_TRUE(m.IsKeywordEnabled(P::GlowKeyword)); }},
        {"outline colour", [&](Text& t) { TextShaderHelper::SetOutlineColor(t, red); },
         [&](const Material& m) { EXPECT_EQ(m.GetColor(P::OutlineColor), red); }},
        {"outline colour keeping alpha", [&](Text& t) { TextShaderHelper::SetOutlineColor(t, red, false); },
         [&](const Material& m) { EXPECT_EQ(m.GetColor(P::OutlineColor), red.WithAlpha(0.25f)); }},
        {"underlay colour", [&](Text& t) { TextShaderHelper::SetUnderlayColor(t, red); },
         [&](const Material& m) { EXPECT_EQ(m.GetColor(P::UnderlayColor), red); }},
        {"underlay colour keeping alpha", [&](Text& t) { TextShaderHelper::SetUnderlayColor(t, red, false); },
         [&](const Material& m) { EXPECT_EQ(m.GetColor(P::UnderlayColor), red.WithAlpha(0.75f)); }},
        {"underlay thickness", [](Text& t) { TextShaderHelper::SetUnderlayThickness(t, 0.4f); },
         [](const Material& m) {
             EXPECT_FLOAT_EQ(m.GetFloat(P::UnderlayDilate), 0.4f);
             // The two thicknesses are separate properties. One that was never written reads as 0,
             // so a setter that touched both would fail here.
             EXPECT_FLOAT_EQ(m.GetFloat(P::OutlineWidth), 0.0f);
         }},
        {"outline thickness", [](Text& t) { TextShaderHelper::SetOutlineThickness(t, 0.3f); },
         [](const Material& m) {
             EXPECT_FLOAT_EQ(m.GetFloat(P::OutlineWidth), 0.3f);
             EXPECT_FLOAT_EQ(m.GetFloat(P::UnderlayDilate), 0.0f);
         }},
        {"glow colour switches glow on", [&](Text& t) { TextShaderHelper::SetGlowColor(t, red); },
         [&](const Material& m) {
             // Setting the colour is enough to turn glow on; the outline and underlay colour rows
             // check the colour alone.
             EXPECT_TRUE(m.IsKeywordEnabled(P::GlowKeyword));
             EXPECT_EQ(m.GetColor(P::GlowColor), red);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the label back on the shared material, so no change from the previous case carries
        // over.
        label.SetFontSharedMaterial(font);
        c.change(label);
        // If the label still held the font's material, the change would have gone to each label
        // that uses it.
        ASSERT_NE(label.FontSharedMaterial(), font);
        c.expect(*label.FontSharedMaterial());
    }
    // Neither the font nor the other label saw any of it.
    EXPECT_EQ(other.FontSharedMaterial(), font);
    for (const auto keyword : {P::OutlineKeyword, P::UnderlayKeyword, P::GlowKeyword})
        EXPECT_FALSE(font->IsKeywordEnabled(keyword)) << keyword;
    EXPECT_EQ(font->GetColor(P::OutlineColor), Color(0.1f, 0.2f, 0.3f, 0.25f));
    // Asks whether the property exists at all, because reading a missing float gives 0 and would
    // hide the difference.
    EXPECT_FALSE(font->HasProperty(P::GlowColor));
    EXPECT_FALSE(font->HasProperty(P::OutlineWidth));
}

TEST_F(TextShaderTest, SwitchingAFeatureOffKeepsItsValues) {
    Text& label = Label("Score");
    TextShaderHelper::SetOutlineColor(label, Color::Red());
    TextShaderHelper::SetOutlineEnabled(label, true);
    TextShaderHelper::SetOutlineEnabled(label, false);
    // Switching off twice is allowed and has no further effect.
    TextShaderHelper::SetOutlineEnabled(label, false);
    const Material& own = *label.FontSharedMaterial();
    EXPECT_FALSE(own.IsKeywordEnabled(P::OutlineKeyword));
    // Turning the keyword off leaves the colour in the material, so the outline can come back with
    // the same look.
    EXPECT_EQ(own.GetColor(P::OutlineColor), Color::Red());
}

TEST_F(TextShaderTest, HelperOnALabelWithoutFontMaterialDoesNothing) {
    Text& label = Label("Bare");
    // With no material there is nothing to copy. The setters return without creating one, and the
    // label's own outline width stays 0 as well.
    label.SetFontSharedMaterial(nullptr);
    TextShaderHelper::SetGlowColor(label, Color::Red());
    TextShaderHelper::SetOutlineThickness(label, 0.2f);
    label.SetOutlineWidth(0.2f);
    EXPECT_EQ(label.FontSharedMaterial(), nullptr);
    EXPECT_FLOAT_EQ(label.OutlineWidth(), 0.0f);
}

TEST_F(TextShaderTest, PresetIsWrittenToACopyOfTheFontMaterialWhenTheSceneStartsIt) {
    Text& label = Label("Damage");
    Text& other = Label("Heal");
    // Measured before the preset exists, as the reference for the growth checked at the end.
    const float plainWidth = Width(label.Mesh());
    auto& holder = label.GetGameObject().AddComponent<TextShaderHolder>();
    // The fields are filled in before the first frame runs, since that is when the holder writes
    // them to the material.
    holder.Dilate = 0.1f;
    holder.Softness = 0.05f;
    holder.UseOutline = true;
    // Colours here are bytes, while the material holds fractions: 255, 0, 51, 102 become 1, 0, 0.2
    // and 0.4.
    holder.OutlineColor = {255, 0, 51, 102};
    holder.OutlineThickness = 0.2f;
    holder.UseShadow = true;
    holder.ShadowColor = {0, 0, 0, 255};
    holder.ShadowX = 0.5f;
    holder.ShadowY = -0.75f;
    holder.ShadowDilate = 0.1f;
    holder.ShadowSoftness = 0.15f;
    holder.UseGlow = true;
    holder.GlowColor = {0, 255, 0, 128};
    holder.GlowStrength = 0.6f;
    holder.GlowOffset = 0.2f;
    holder.GlowInner = 0.3f;
    holder.GlowOuter = 0.4f;
    loop.StepFrames(1);

    ASSERT_NE(label.FontSharedMaterial(), font);
    const Material& own = *label.FontSharedMaterial();
    EXPECT_FLOAT_EQ(own.GetFloat(P::FaceDilate), 0.1f);
    EXPECT_FLOAT_EQ(own.GetFloat(P::OutlineSoftness), 0.05f);
    EXPECT_TRUE(own.IsKeywordEnabled(P::OutlineKeyword));
    EXPECT_EQ(own.GetColor(P::OutlineColor), Color(1.0f, 0.0f, 0.2f, 0.4f));
    // The thickness is read back through the label, whose outline width has to agree with what the
    // preset wrote.
    EXPECT_FLOAT_EQ(label.OutlineWidth(), 0.2f);
    EXPECT_TRUE(own.IsKeywordEnabled(P::UnderlayKeyword));
    EXPECT_EQ(own.GetColor(P::UnderlayColor), Color::Black());
    EXPECT_FLOAT_EQ(own.GetFloat(P::UnderlayOffsetX), 0.5f);
    EXPECT_FLOAT_EQ(own.GetFloat(P::UnderlayOffsetY), -0.75f);
    EXPECT_FLOAT_EQ(own.GetFloat(P::UnderlayDilate), 0.1f);
    EXPECT_FLOAT_EQ(own.GetFloat(P::UnderlaySoftness), 0.15f);
    EXPECT_TRUE(own.IsKeywordEnabled(P::GlowKeyword));
    EXPECT_EQ(own.GetColor(P::GlowColor), Color(0.0f, 1.0f, 0.0f, 128 / 255.0f));
    EXPECT_FLOAT_EQ(own.GetFloat(P::GlowPower), 0.6f);
    EXPECT_FLOAT_EQ(own.GetFloat(P::GlowOffset), 0.2f);
    EXPECT_FLOAT_EQ(own.GetFloat(P::GlowInner), 0.3f);
    EXPECT_FLOAT_EQ(own.GetFloat(P::GlowOuter), 0.4f);

    // The shadow reaches furthest: 0.75 offset + 0.1 dilation + 0.15 softness, a whole font size.
    EXPECT_FLOAT_EQ(label.MeshPadding(), 1.0f);
    // Padding is measured in font sizes and added on both the left and the right, so a padding of
    // 1 widens the mesh by two font sizes.
    EXPECT_NEAR(Width(label.Mesh()), plainWidth + 2 * label.FontSize(), 1e-3f);

    EXPECT_EQ(other.FontSharedMaterial(), font);
    // Stricter than comparing values: the shared material must not have gained a single property.
    EXPECT_TRUE(font->PropertyNames().empty());
    EXPECT_FALSE(font->IsKeywordEnabled(P::OutlineKeyword));
}

TEST_F(TextShaderTest, PresetWithoutEffectsSwitchesThemOff) {
    Text& label = Label("Title");
    TextShaderHelper::SetOutlineEnabled(label, true);
    TextShaderHelper::SetOutlineThickness(label, 0.3f);
    TextShaderHelper::SetGlowColor(label, Color::Red());
    TextShaderHelper::SetUnderlayEnabled(label, true);
    // The padding is brought up to date with the effects just set. The check that it is above 0
    // gives the final 0 its meaning.
    label.UpdateMeshPadding();
    ASSERT_GT(label.MeshPadding(), 0.0f);

    auto& holder = label.GetGameObject().AddComponent<TextShaderHolder>();
    // The holder's effects are all off by default. Applying it therefore clears what the helper
    // had switched on, and the padding shrinks with it; no frame is needed.
    holder.ApplyAll();
    const Material& own = *label.FontSharedMaterial();
    for (const auto keyword : {P::OutlineKeyword, P::UnderlayKeyword, P::GlowKeyword})
        EXPECT_FALSE(own.IsKeywordEnabled(keyword)) << keyword;
    EXPECT_FLOAT_EQ(label.OutlineWidth(), 0.0f);
    EXPECT_FLOAT_EQ(label.MeshPadding(), 0.0f);
}

TEST_F(TextShaderTest, PresetFollowsAFontChangeWithoutTouchingTheNewFont) {
    Text& label = Label("Gold");
    auto& holder = label.GetGameObject().AddComponent<TextShaderHolder>();
    holder.UseOutline = true;
    holder.OutlineThickness = 0.25f;
    holder.ApplyAll();
    ASSERT_FLOAT_EQ(label.OutlineWidth(), 0.25f);

    auto newFont = Material::Create(std::string(P::ShaderName));
    // Assigning a font material replaces the label's copy, and the preset's outline goes with it.
    // It stays at 0 until ApplyAll writes the preset to a copy of the new font.
    label.SetFontSharedMaterial(newFont);
    EXPECT_FLOAT_EQ(label.OutlineWidth(), 0.0f);
    holder.ApplyAll();
    EXPECT_FLOAT_EQ(label.OutlineWidth(), 0.25f);
    EXPECT_TRUE(label.FontSharedMaterial()->IsKeywordEnabled(P::OutlineKeyword));
    EXPECT_TRUE(newFont->PropertyNames().empty());
    EXPECT_FALSE(newFont->IsKeywordEnabled(P::OutlineKeyword));
}

TEST_F(TextShaderTest, HolderWithoutLabelWaitsForOne) {
    auto& object = RectTransform::Create("Empty").GetGameObject();
    auto& holder = object.AddComponent<TextShaderHolder>();
    holder.UseGlow = true;
    loop.StepFrames(1);
    // Neither the first frame nor an explicit call fails while there is no label; the settings
    // simply wait in the holder.
    holder.ApplyAll();

    auto& label = object.AddComponent<Text>();
    label.SetFontSharedMaterial(font);
    // The label added afterwards is found without SetLabel, and the stored glow goes to its own
    // copy of the material.
    holder.ApplyAll();
    EXPECT_TRUE(label.FontSharedMaterial()->IsKeywordEnabled(P::GlowKeyword));
    EXPECT_FALSE(font->IsKeywordEnabled(P::GlowKeyword));
}

TEST_F(TextShaderTest, ClonedHolderDressesTheClonedLabel) {
    Text& label = Label("Template");
    auto& holder = label.GetGameObject().AddComponent<TextShaderHolder>();
    // The label is set explicitly, so the holder carries a reference that cloning has to redirect.
    // If the copy still pointed at the template, its ApplyAll would dress the wrong label.
    holder.SetLabel(&label);
    holder.UseShadow = true;
    holder.ShadowX = 0.3f;
    loop.StepFrames(1);
    // Remembered to show later that the template keeps this very material, not just an equal one.
    const auto templateMaterial = label.FontSharedMaterial();

    GameObject& copy = Instantiate(label.GetGameObject());
    auto* copyLabel = copy.GetComponent<Text>();
    auto* copyHolder = copy.GetComponent<TextShaderHolder>();
    ASSERT_TRUE(copyLabel && copyHolder);
    // A value different from the template's 0.3 tells the two materials apart: the clone must end
    // up with 0.6 while the template stays at 0.3.
    copyHolder->ShadowX = 0.6f;
    copyHolder->ApplyAll();

    EXPECT_FLOAT_EQ(copyLabel->FontSharedMaterial()->GetFloat(P::UnderlayOffsetX), 0.6f);
    EXPECT_EQ(label.FontSharedMaterial(), templateMaterial);
    EXPECT_FLOAT_EQ(templateMaterial->GetFloat(P::UnderlayOffsetX), 0.3f);
}

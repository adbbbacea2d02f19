/*
 * Checks how UI graphics choose the material they are drawn with, how often they are marked for
 * redraw, when the enable stream fires and when an alpha fade ends. The tests build objects
 * through RectTransform::Create and add the component under test. Material and enable checks read
 * their result straight after the call, with no frame run between, while the fade needs frames of
 * an exact length from the test loop. Values are compared before and after a change, so what
 * creation itself does to an object stays out of the result.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Material.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/CanvasMaterial.h"
#include "platform/ui/Image.h"
#include "platform/ui/ObservableTriggers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextShaderProperties.h"

using namespace VMR::Platform;

namespace {
class GraphicMaterialTest : public testing::Test {
protected:
    // The engine is built from this loop, so the loop has to be declared first; members are also
    // destroyed in reverse order, which takes the engine down while its loop still exists.
    TestLoop loop;
    Engine engine{loop.Loop()};
};
}  // namespace

TEST_F(GraphicMaterialTest, RendersWithItsOwnMaterialUntilAModifierReplacesIt) {
    auto& image = RectTransform::Create("Art").GetGameObject().AddComponent<Image>();
    EXPECT_EQ(image.MaterialForRendering(), nullptr);
    // With no material set the graphic answers null, and the canvas side turns that null into the
    // shared default.
    EXPECT_EQ(&CanvasMaterial::ForRendering(image), CanvasMaterial::Default().get());

    auto own = Material::Create("Card/Layer");
    image.SetMaterial(own);
    EXPECT_EQ(image.MaterialForRendering(), own);

    auto stencil = own->Copy();
    // The modified material only covers the own one: SharedMaterial keeps answering what
    // SetMaterial stored, while both rendering lookups move to the copy.
    image.SetModifiedMaterial(stencil);
    EXPECT_EQ(image.SharedMaterial(), own);
    EXPECT_EQ(image.MaterialForRendering(), stencil);
    EXPECT_EQ(&CanvasMaterial::ForRendering(image), stencil.get());

    // A new own material is drawn as it is until a modifier runs again.
    auto next = Material::Create("Card/Layer");
    image.SetMaterial(next);
    EXPECT_EQ(image.MaterialForRendering(), next);
}

// Labels that were never given a font material start alike; a change made to one, whichever way, stays
// with it, and a label made after it starts as the others did.
TEST_F(GraphicMaterialTest, ALabelsFontMaterialChangeStaysWithThatLabel) {
    using P = TextShaderProperties;
    const auto label = [](const char* name) -> Text& { return RectTransform::Create(name).GetGameObject().AddComponent<Text>(); };
    struct Case {
        const char* Name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*Change)(Text&);
    };
    const Case cases[] = {
        {"outline width", [](Text& text) { text.SetOutlineWidth(0.3f); }},
        {"own material written", [](Text& text) { text.FontMaterial()->SetFloat(P::OutlineWidth, 0.3f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Text& changed = label("Changed");
        Text& untouched = label("Untouched");
        // Holding the material here lets the later checks compare identity and look inside the
        // very object the untouched label started with; the assert guards that dereference.
        const std::shared_ptr<Material> before = untouched.FontSharedMaterial();
        ASSERT_NE(before, nullptr);
        c.Change(changed);
        EXPECT_FLOAT_EQ(changed.OutlineWidth(), 0.3f);
        EXPECT_FLOAT_EQ(untouched.OutlineWidth(), 0.0f);
        EXPECT_EQ(untouched.FontSharedMaterial(), before);
        // The property has to be absent, not merely zero: a write that reached the shared material
        // would leave an entry on it.
        EXPECT_FALSE(before->HasProperty(P::OutlineWidth));
        EXPECT_FLOAT_EQ(label("Later").OutlineWidth(), 0.0f);
    }
}

TEST_F(GraphicMaterialTest, RedrawMarksCountEachMaterialChange) {
    auto& image = RectTransform::Create("Art").GetGameObject().AddComponent<Image>();
    // Creation may already have left marks, so the count is taken relative to this one: one for
    // SetMaterial, one for the explicit call.
    const int start = image.MaterialDirtyMarks();
    image.SetMaterial(Material::Create());
    image.SetMaterialDirty();
    EXPECT_EQ(image.MaterialDirtyMarks(), start + 2);
}

TEST_F(GraphicMaterialTest, EnableStreamPublishesEachReactivationButNotItsOwnAddition) {
    auto& rect = RectTransform::Create("Frame");
    int enables = 0;
    auto subscription = ObservableTriggers::OnEnableAsObservable(rect.GetGameObject()).Subscribe([&](Unit) { ++enables; });
    EXPECT_EQ(enables, 0);
    rect.GetGameObject().SetActive(false);
    rect.GetGameObject().SetActive(true);
    // The object is already active here, so this repeated call must add nothing and the count
    // stays at 1.
    rect.GetGameObject().SetActive(true);
    EXPECT_EQ(enables, 1);
    auto& parent = RectTransform::Create("Parent");
    rect.SetParent(&parent);
    // The frame's own active flag is never touched in this part; it goes off and on through its
    // parent alone, and that counts as a reactivation too.
    parent.GetGameObject().SetActive(false);
    parent.GetGameObject().SetActive(true);
    EXPECT_EQ(enables, 2);
    subscription.Dispose();
}

// A cross-fade of a duration written as a float stops being drawn as running on the frame that reaches
// it, on the clock it was asked for, and shows its target from then on.
TEST_F(GraphicMaterialTest, ACrossFadeEndsOnTheFrameThatReachesItsDuration) {
    struct Case {
        float Duration;
        double Frame;
        int Frames;
        bool Unscaled;
    };
    // 0.2f is slightly more than 0.2, yet six frames of 1/30 s must count as reaching it. A
    // duration longer by 1e-6 is a real difference and needs the seventh frame.
    const Case cases[] = {
        {0.2f, 1.0 / 30.0, 6, true},  {0.2f, 1.0 / 30.0, 6, false},  {0.1f, 1.0 / 30.0, 3, true},
        {0.3f, 1.0 / 60.0, 18, true}, {0.5f, 1.0 / 60.0, 30, false}, {0.2f + 1e-6f, 1.0 / 30.0, 7, true},
    };
    auto& image = RectTransform::Create("Art").GetGameObject().AddComponent<Image>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.Duration << " s at " << c.Frame << (c.Unscaled ? " unscaled" : ""));
        // The row before left the image at alpha 0, so it is made opaque again or there would be
        // nothing to fade.
        image.SetRendererColor(Color(1, 1, 1, 1));
        image.CrossFadeAlpha(0.0f, c.Duration, c.Unscaled);
        loop.StepFrames(c.Frames - 1, c.Frame);
        EXPECT_TRUE(image.Fading());
        EXPECT_GT(image.RendererAlpha(), 0.0f);
        loop.Step(c.Frame);
        EXPECT_FALSE(image.Fading());
        EXPECT_EQ(image.RendererAlpha(), 0.0f);
    }
}

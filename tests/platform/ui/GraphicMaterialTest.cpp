#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Material.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/CanvasMaterial.h"
#include "platform/ui/Image.h"
#include "platform/ui/ObservableTriggers.h"
#include "platform/ui/RectTransform.h"

using namespace VMR::Platform;

namespace {
class GraphicMaterialTest : public testing::Test {
protected:
    TestLoop loop;
    Engine engine{loop.Loop()};
};
}  // namespace

TEST_F(GraphicMaterialTest, RendersWithItsOwnMaterialUntilAModifierReplacesIt) {
    auto& image = RectTransform::Create("Art").GetGameObject().AddComponent<Image>();
    EXPECT_EQ(image.MaterialForRendering(), nullptr);
    EXPECT_EQ(&CanvasMaterial::ForRendering(image), CanvasMaterial::Default().get());

    auto own = Material::Create("Card/Layer");
    image.SetMaterial(own);
    EXPECT_EQ(image.MaterialForRendering(), own);

    auto stencil = own->Copy();
    image.SetModifiedMaterial(stencil);
    EXPECT_EQ(image.SharedMaterial(), own);
    EXPECT_EQ(image.MaterialForRendering(), stencil);
    EXPECT_EQ(&CanvasMaterial::ForRendering(image), stencil.get());

    // A new own material is drawn as it is until a modifier runs again.
    auto next = Material::Create("Card/Layer");
    image.SetMaterial(next);
    EXPECT_EQ(image.MaterialForRendering(), next);
}

TEST_F(GraphicMaterialTest, RedrawMarksCountEachMaterialChange) {
    auto& image = RectTransform::Create("Art").GetGameObject().AddComponent<Image>();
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
    rect.GetGameObject().SetActive(true);
    EXPECT_EQ(enables, 1);
    auto& parent = RectTransform::Create("Parent");
    rect.SetParent(&parent);
    parent.GetGameObject().SetActive(false);
    parent.GetGameObject().SetActive(true);
    EXPECT_EQ(enables, 2);
    subscription.Dispose();
}

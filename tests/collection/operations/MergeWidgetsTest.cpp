#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "collection/operations/MergeWidgets.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace {

using namespace VMR::Platform;
using VMR::Core::Scenes::Main::NewCollection::Merge::UI::FooderWidget;
using VMR::Core::Scenes::Main::NewCollection::Merge::UI::GradeWidget;
using VMR::Core::Scenes::Main::NewCollection::Merge::UI::MergeGradePopupUIController;
using VMR::DTO::TcgCommon::CardGrade;
using VMR::DTO::TcgCommon::GqlCraftingState;

class MergeWidgetsTest : public VMR::Platform::UiTesting::UiFixture {
protected:
    FooderWidget& Fooder() {
        RectTransform& root = Box("Fooder", {0, 0}, {920, 920});
        FooderWidget::Parts parts;
        parts.Mask = Box("Mask", {0, 0}, {920, 920}, &root).GetComponent<Image>();
        parts.BorderMask = Box("BorderMask", {0, 0}, {920, 920}, &root).GetComponent<Image>();
        parts.Border = Box("Border", {0, 0}, {920, 920}, parts.BorderMask.Get()->GetComponent<RectTransform>()).GetComponent<Image>();
        parts.InfoContainer = &Box("Info", {0, 0}, {920, 920}, parts.Mask.Get()->GetComponent<RectTransform>());
        parts.GreenCircle = std::make_shared<Sprite>("Green", nullptr, Rect(0, 0, 1, 1));
        parts.OrangeCircle = std::make_shared<Sprite>("Orange", nullptr, Rect(0, 0, 1, 1));
        parts.RedCircle = std::make_shared<Sprite>("Red", nullptr, Rect(0, 0, 1, 1));
        auto& widget = root.GetGameObject().AddComponent<FooderWidget>();
        widget.SetParts(parts);
        return widget;
    }
    GradeWidget& Grade(const std::shared_ptr<Material>& shared) {
        RectTransform& root = Box("Grade", {0, 0}, {100, 100});
        GradeWidget::Parts parts;
        parts.GradeContainer = &Box("GradeContainer", {0, 0}, {100, 100}, &root);
        parts.DataContainer = &Box("Data", {0, 0}, {100, 100}, parts.GradeContainer.Get());
        Image& vfx = *Box("Vfx", {0, 0}, {100, 100}, parts.GradeContainer.Get()).GetComponent<Image>();
        vfx.SetMaterial(shared);
        parts.Vfx = &vfx;
        RectTransform& name = RectTransform::Create("Name", *parts.DataContainer.Get());
        parts.GradeName = &name.GetGameObject().AddComponent<Text>();
        // Woken with its parts, as a placed template would be.
        root.GetGameObject().SetActive(false);
        auto& widget = root.GetGameObject().AddComponent<GradeWidget>();
        widget.SetParts(parts);
        root.GetGameObject().SetActive(true);
        return widget;
    }
};

TEST_F(MergeWidgetsTest, TheBorderTakesTheStatesColourAndKeepsItForAnUnknownState) {
    auto& fooder = Fooder();
    const Image& border = *fooder.GetParts().Border.Get();
    const struct {
        GqlCraftingState state;
        const char* sprite;
    } steps[] = {{GqlCraftingState::OWNED, "Green"},
                 {GqlCraftingState::NOT_OWNED, "Red"},
                 {GqlCraftingState::OWNED_BUT_NEED_POWER_UP, "Orange"},
                 {GqlCraftingState::Unknown, "Orange"},
                 {static_cast<GqlCraftingState>(7), "Orange"}};
    for (const auto& step : steps) {
        fooder.SetBorderColor(step.state);
        ASSERT_NE(border.GetSprite(), nullptr);
        EXPECT_EQ(border.GetSprite()->Name, step.sprite) << static_cast<int>(step.state);
    }
}

TEST_F(MergeWidgetsTest, TheMaskTurnsToItsSlotWhileItsInfoStaysUpright) {
    auto& fooder = Fooder();
    fooder.SetMaskRotation(120.0f);
    fooder.SetMaskFillAmount(1.0f / 3.0f);
    const auto& parts = fooder.GetParts();
    EXPECT_NEAR(parts.Mask.Get()->GetTransform().LocalEulerAngles().z, 120.0f, 0.01f);
    EXPECT_NEAR(parts.BorderMask.Get()->GetTransform().LocalEulerAngles().z, 120.0f, 0.01f);
    EXPECT_FLOAT_EQ(parts.Mask.Get()->FillAmount(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(parts.BorderMask.Get()->FillAmount(), 1.0f / 3.0f);
    // Inside the turned mask, turned back: upright on screen.
    EXPECT_NEAR(parts.InfoContainer.Get()->Rotation().EulerAngles().z, 0.0f, 0.01f);
}

TEST_F(MergeWidgetsTest, TheGradeFadesOnItsOwnMaterialInItsThreeSteps) {
    auto shared = Material::Create("UI/GradeFx");
    auto& grade = Grade(shared);
    const Image& vfx = *grade.GetParts().Vfx.Get();
    ASSERT_NE(vfx.GetMaterial(), shared.get()) << "the widget draws with its own copy";
    auto run = grade.AnimAwaitable();
    loop.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(vfx.GetMaterial()->GetFloat("_Movement"), 1.0f);
    EXPECT_TRUE(grade.GetParts().DataContainer.Get()->GetGameObject().ActiveSelf());
    loop.StepSeconds(0.11);
    EXPECT_FALSE(grade.GetParts().DataContainer.Get()->GetGameObject().ActiveSelf()) << "hidden after the flash";
    loop.StepSeconds(0.2);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FLOAT_EQ(vfx.GetMaterial()->GetFloat("_Opacity"), 0.0f);
    EXPECT_FLOAT_EQ(vfx.GetMaterial()->GetFloat("_Flash"), 0.0f);
    EXPECT_FLOAT_EQ(grade.GetParts().GradeName.Get()->GetColor().a, 0.0f);
    EXPECT_FALSE(shared->HasProperty("_Movement"));
    // The turn outlasts the fade and ends at two full turns.
    loop.StepSeconds(0.3);
    const float turned = std::fmod(grade.GetTransform().LocalEulerAngles().z + 360.0f, 360.0f);
    EXPECT_NEAR(std::min(turned, 360.0f - turned), 0.0f, 0.5f);
}

TEST_F(MergeWidgetsTest, AGradeDestroyedMidwayEndsItsAnimationQuietly) {
    auto& grade = Grade(Material::Create("UI/GradeFx"));
    auto run = grade.AnimAwaitable();
    loop.StepSeconds(0.2);
    Destroy(grade.GetGameObject());
    loop.StepSeconds(1.0);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FALSE(run.IsFaulted());
}

TEST(MergeGradePopupTest, OddsReadAsShortDecimals) {
    EXPECT_EQ(MergeGradePopupUIController::Percentage(12.5f), "12.5%");
    EXPECT_EQ(MergeGradePopupUIController::Percentage(0.0f), "0%");
    EXPECT_EQ(MergeGradePopupUIController::Percentage(100.0f), "100%");
    EXPECT_EQ(MergeGradePopupUIController::Percentage(33.25f), "33.25%");
}

}  // namespace

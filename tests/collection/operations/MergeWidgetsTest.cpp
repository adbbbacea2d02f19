/*
 * The merge ring's wedges and grade labels are tested at three levels: single widgets built from
 * bare boxes, whole rings built from the shipped art, and a ring drawn off-screen and read back
 * pixel by pixel. MergeWidgetsTest builds one widget at a time and steps the fixture's loop to
 * follow its animation. MergeRingTest makes wedge, grade and separator for each slot, then lets
 * MergeRingSlot::Place lay them out from state, index and slot count. Expected positions come from
 * MergeRingGeometry, so the layout tests check that the widgets agree with that geometry on
 * screen. Parts must be handed to a widget before it is used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/libraries/EditorAssets.h"
#include "collection/operations/MergeRingGeometry.h"
#include "collection/operations/MergeWidgets.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "support/FrameFile.h"
#include "support/TestPaths.h"

namespace {

using namespace VMR::Platform;
using VMR::Core::Scenes::Main::NewCollection::Merge::UI::FooderWidget;
using VMR::Core::Scenes::Main::NewCollection::Merge::UI::GradeWidget;
using VMR::Core::Scenes::Main::NewCollection::Merge::Logic::MergeRingGeometry;
using VMR::Core::Scenes::Main::NewCollection::Merge::UI::MergeGradePopupUIController;
using VMR::Core::Scenes::Main::NewCollection::Merge::UI::MergeRingSlot;
using VMR::DTO::TcgCommon::CardGrade;
using VMR::DTO::TcgCommon::GqlCraftingState;

// Builds the two widgets with just the parts these tests read. The fixture supplies Box, which
// makes a rectangle with an Image on it, and the loop that moves time forward.
class MergeWidgetsTest : public VMR::Platform::UiTesting::UiFixture {
protected:
    // Mask and BorderMask are siblings that turn separately; Border hangs under BorderMask and the
    // info container under Mask, so each child inherits its parent's turn. The three circle
    // sprites have no texture, because the colour test compares nothing but their names.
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
    // The material is passed in by the caller, who can then check that the widget's animation
    // leaves this shared instance alone.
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
    // The order of the steps matters. Orange is the last recognised state, so the two rows after
    // it can only read "Orange" if an unrecognised value leaves the sprite as it was. A fallback
    // to green or red would show up here.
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
    // These are the values of slot 1 in a ring of three: a turn of 360 / 3 * 1 = 120 degrees and a
    // fill of one third. Mask and border mask must get the same pair, or the coloured rim would
    // part from its wedge.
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

// The steps add up to 0.5, 0.61, 0.81 and 1.11 seconds. The movement is complete at the first, the
// data is hidden by the second, opacity, flash and text alpha are down to 0 by the third, and the
// turn is over by the last.
TEST_F(MergeWidgetsTest, TheGradeFadesOnItsOwnMaterialInItsThreeSteps) {
    auto shared = Material::Create("UI/GradeFx");
    auto& grade = Grade(shared);
    const Image& vfx = *grade.GetParts().Vfx.Get();
    // Compares addresses: the widget must have replaced the material it was given before any
    // animation starts, since several grades can be built on one shared material.
    ASSERT_NE(vfx.GetMaterial(), shared.get()) << "the widget draws with its own copy";
    auto run = grade.AnimAwaitable();
    loop.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(vfx.GetMaterial()->GetFloat("_Movement"), 1.0f);
    EXPECT_TRUE(grade.GetParts().DataContainer.Get()->GetGameObject().ActiveSelf());
    // Steps just past 0.6 seconds in total, so the check does not depend on whether a change due
    // at exactly that moment falls in this frame or the next.
    loop.StepSeconds(0.11);
    EXPECT_FALSE(grade.GetParts().DataContainer.Get()->GetGameObject().ActiveSelf()) << "hidden after the flash";
    loop.StepSeconds(0.2);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FLOAT_EQ(vfx.GetMaterial()->GetFloat("_Opacity"), 0.0f);
    EXPECT_FLOAT_EQ(vfx.GetMaterial()->GetFloat("_Flash"), 0.0f);
    EXPECT_FLOAT_EQ(grade.GetParts().GradeName.Get()->GetColor().a, 0.0f);
    // The animation wrote _Movement on the widget's copy. Had it written to the shared material,
    // the property would now exist there too.
    EXPECT_FALSE(shared->HasProperty("_Movement"));
    // The turn outlasts the fade and ends at two full turns.
    loop.StepSeconds(0.3);
    // Full turns bring the angle back to 0, but rounding can leave it on either side. Wrapping to
    // 0..360 and taking the shorter way round handles both: 359.8 gives min(359.8, 0.2) = 0.2,
    // which passes.
    const float turned = std::fmod(grade.GetTransform().LocalEulerAngles().z + 360.0f, 360.0f);
    EXPECT_NEAR(std::min(turned, 360.0f - turned), 0.0f, 0.5f);
}

// The object goes away 0.2 seconds in, before the first step is over. The awaitable must still
// complete, so that whoever waits on it is released, and must not carry an error.
TEST_F(MergeWidgetsTest, AGradeDestroyedMidwayEndsItsAnimationQuietly) {
    auto& grade = Grade(Material::Create("UI/GradeFx"));
    auto run = grade.AnimAwaitable();
    loop.StepSeconds(0.2);
    Destroy(grade.GetGameObject());
    loop.StepSeconds(1.0);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FALSE(run.IsFaulted());
}

// Decimals appear only as far as they are needed: 12.5 keeps one digit, 33.25 keeps two, and whole
// values have no decimal point.
TEST(MergeGradePopupTest, OddsReadAsShortDecimals) {
    EXPECT_EQ(MergeGradePopupUIController::Percentage(12.5f), "12.5%");
    EXPECT_EQ(MergeGradePopupUIController::Percentage(0.0f), "0%");
    EXPECT_EQ(MergeGradePopupUIController::Percentage(100.0f), "100%");
    EXPECT_EQ(MergeGradePopupUIController::Percentage(33.25f), "33.25%");
}

// The ring's wedges built as the merge scene's templates are, from the shipped placeholder art: the
// border is its own radial mask, filled from the top clockwise; the separator's line lies on the top ray.
class MergeRingTest : public VMR::Platform::UiTesting::UiFixture {
protected:
    // Plain pointers into objects that the scene owns. They stay valid until the game objects are
    // destroyed, which the layout test does itself between two rings.
    struct Slot {
        FooderWidget* Fooder = nullptr;
        GradeWidget* Grade = nullptr;
        RectTransform* Separator = nullptr;
    };

    // The ring's own picture is made fully transparent, so that it serves as a parent and a centre
    // to measure from without covering the wedges in the drawn frame.
    MergeRingTest() : assets(VMR::Core::Services::Addressables::EditorAssets::Load(VMR::Tests::SourceDir() + "/data")) {
        ring->GetComponent<Image>()->SetColor({0, 0, 0, 0});
    }

    // Records a failure and still returns null, because a fatal ASSERT cannot be used in a
    // function that returns a value. It also copes with an asset catalogue that failed to load.
    std::shared_ptr<Sprite> Art(const std::string& name) {
        auto sprite = assets ? assets->FindSprite(name) : nullptr;
        EXPECT_NE(sprite, nullptr) << name;
        return sprite;
    }
    // Every wedge is the full 920 by 920 ring picture, cut down by its radial fill and then turned
    // into place. The fill starts at the top, so a turn of 0 puts slot 0 just clockwise of it.
    Image& Wedge(const std::string& name, RectTransform& parent, const std::string& sprite, Color color) {
        Image& image = *Box(name, {0, 0}, {920, 920}, &parent).GetComponent<Image>();
        image.SetSprite(Art(sprite));
        image.SetType(Image::Type::Filled);
        image.SetFillMethod(Image::FillMethod::Radial360);
        image.SetFillOrigin(2);
        image.SetFillClockwise(true);
        image.SetColor(color);
        return image;
    }
    // Builds the objects of one slot without placing them; fill, turn, sprites and visibility are
    // left to MergeRingSlot::Place. The index goes into object names only. Images that merely act
    // as containers are made transparent, so they cannot tint the pixels read later.
    Slot Make(int index) {
        Slot slot;
        RectTransform& root = Box("Fooder" + std::to_string(index), {0, 0}, {920, 920}, ring);
        root.GetComponent<Image>()->SetColor({0, 0, 0, 0});
        FooderWidget::Parts parts;
        parts.Mask = &Wedge("Mask", root, "merge-ring-mask", {0.16f, 0.17f, 0.22f, 1});
        // One image serves as both border and border mask here, unlike in the simpler fixture
        // above, so turning and filling the mask also shapes the coloured circle.
        parts.Border = parts.BorderMask = &Wedge("Border", root, "merge-circle-green", {1, 1, 1, 1});
        parts.InfoContainer = &RectTransform::Create("Info", parts.Mask.Get()->GetTransform());
        parts.CenterContainer = &Box("Center", {0, 0}, {10, 10}, parts.InfoContainer.Get());
        parts.CenterContainer.Get()->GetComponent<Image>()->SetColor({0, 0, 0, 0});
        parts.CraftIcon = &Box("CraftIcon", {0, 0}, {48, 48}, parts.InfoContainer.Get());
        parts.CraftIcon.Get()->GetComponent<Image>()->SetSprite(Art("icon-craft"));
        parts.SeeIcon = &Box("SeeIcon", {0, 0}, {48, 48}, parts.InfoContainer.Get());
        parts.SeeIcon.Get()->GetComponent<Image>()->SetSprite(Art("icon-info"));
        parts.GreenCircle = Art("merge-circle-green");
        parts.OrangeCircle = Art("merge-circle-orange");
        parts.RedCircle = Art("merge-circle-red");
        slot.Fooder = &root.GetGameObject().AddComponent<FooderWidget>();
        slot.Fooder->SetParts(parts);

        RectTransform& grade = Box("Grade" + std::to_string(index), {0, 0}, {920, 920}, ring);
        grade.GetComponent<Image>()->SetColor({0, 0, 0, 0});
        GradeWidget::Parts gradeParts;
        gradeParts.GradeContainer = &Box("GradeContainer", {0, 0}, {64, 40}, &grade);
        gradeParts.GradeContainer.Get()->GetComponent<Image>()->SetColor({0, 0, 0, 0});
        gradeParts.DataContainer = &Box("Data", {0, 0}, {64, 40}, gradeParts.GradeContainer.Get());
        gradeParts.Gems = gradeParts.DataContainer.Get()->GetComponent<Image>();
        gradeParts.Vfx = Box("Vfx", {0, 0}, {64, 40}, gradeParts.GradeContainer.Get()).GetComponent<Image>();
        gradeParts.Vfx.Get()->SetColor({0, 0, 0, 0});
        gradeParts.Vfx.Get()->SetMaterial(assets ? assets->FindMaterial("merge-grade-fx") : nullptr);
        // The object is inactive while the component is added and its parts are set, so the widget
        // first wakes with its parts in place and can make its own copy of the Vfx material.
        grade.GetGameObject().SetActive(false);
        slot.Grade = &grade.GetGameObject().AddComponent<GradeWidget>();
        slot.Grade->SetParts(gradeParts);
        grade.GetGameObject().SetActive(true);

        slot.Separator = &RectTransform::Create("Separator" + std::to_string(index), *ring);
        // The line covers the ring's band from the inner radius 267.5 to the outer 460: its length
        // is 192.5 and its middle lies 363.75 above the centre. Since the separator's origin is
        // the ring's centre, turning the separator swings the line round like a clock hand.
        RectTransform& line = Box("Line", {0, (460.0f + 267.5f) / 2}, {6, 460.0f - 267.5f}, slot.Separator);
        line.GetComponent<Image>()->SetSprite(Art("merge-ring-separator"));
        return slot;
    }
    // Makes and places one slot per state, in index order. The slot count passed to Place is that
    // of the whole ring, so the first wedge already gets its final width while the others do not
    // exist yet.
    std::vector<Slot> Lay(const std::vector<GqlCraftingState>& states, float middleRatio) {
        std::vector<Slot> slots;
        const int n = static_cast<int>(states.size());
        for (int i = 0; i < n; ++i) {
            slots.push_back(Make(i));
            MergeRingSlot::Place(*slots.back().Fooder, *slots.back().Grade, slots.back().Separator, states[static_cast<size_t>(i)], i, n,
                                 middleRatio, {gems, "B"});
        }
        return slots;
    }
    static Vector2 Anchored(const Handle<RectTransform>& part) { return part.Get()->AnchoredPosition(); }
    static bool Shown(const Handle<RectTransform>& part) { return part.Get()->GetGameObject().ActiveSelf(); }

    // Declaration order matters: gems is initialised through Art, which reads assets, so assets
    // has to come first. Members are initialised in this order before the constructor's body runs,
    // and the body in turn needs ring.
    std::optional<VMR::Core::Services::Addressables::EditorAssets> assets;
    std::shared_ptr<Sprite> gems = Art("card-grade-container-air");
    RectTransform* ring = &Box("Ring", {0, 0}, {920, 920});
};

// What the merge scene's editor-set references name: the ring's pictures and the effects' materials with
// the floats the animation writes.
TEST_F(MergeRingTest, TheShippedArtHoldsTheRingsPicturesAndTheEffectsMaterials) {
    ASSERT_TRUE(assets.has_value());
    for (const char* sprite : {"merge-ring-mask", "merge-ring-separator", "merge-circle-green", "merge-circle-orange", "merge-circle-red",
                               "merge-black-hole", "merge-black-hole-particles"})
        EXPECT_NE(assets->FindSprite(sprite), nullptr) << sprite;
    const struct {
        const char* material;
        const char* property;
        float value;
    } floats[] = {{"merge-vfx", "_TwirlStrength", 0}, {"merge-vfx", "_Transparency", 1}, {"merge-black-hole", "_Transparency", 1},
                  {"merge-grade-fx", "_Movement", 0}, {"merge-grade-fx", "_Flash", 0}, {"merge-grade-fx", "_Opacity", 1}};
    // Presence and value are checked apart, because half of the expected values are 0 and a bare
    // comparison could not tell a missing float from one that rests at 0.
    for (const auto& f : floats) {
        const auto material = assets->FindMaterial(f.material);
        ASSERT_NE(material, nullptr) << f.material;
        EXPECT_TRUE(material->HasProperty(f.property)) << f.material << " " << f.property;
        EXPECT_FLOAT_EQ(material->GetFloat(f.property), f.value) << f.material << " " << f.property;
    }
    // The ring's clickable picture, taking taps only where it is opaque: on the ring, not in its hole
    // (where the target card is) nor past its rim.
    Image& clickable = *Box("Clickable", {0, 0}, {920, 920}).GetComponent<Image>();
    clickable.SetSprite(Art("merge-ring-mask"));
    // With a threshold of 1 only fully opaque pixels of the sprite take a tap; the default
    // rectangle test would accept the whole 920 by 920 square.
    clickable.SetAlphaHitTestMinimumThreshold(1.0f);
    loop.Step();
    const Vector2 centre = Centre(*ring);
    // The offsets are from the ring's centre, whose band runs from 267.5 to 460. (250, -250) is
    // about 354 away and hits; (0, 200) is in the hole. (440, 440) is about 622 away, past the rim
    // yet still inside the square, so it shows that the picture and not the box decides.
    const struct {
        Vector2 offset;
        bool hit;
    } taps[] = {{{0, 363}, true}, {{-363, 0}, true}, {{250, -250}, true}, {{0, 0}, false}, {{0, 200}, false}, {{440, 440}, false}};
    for (const auto& tap : taps)
        EXPECT_EQ(clickable.IsRaycastLocationValid({centre.x + tap.offset.x, centre.y + tap.offset.y}, nullptr), tap.hit)
            << tap.offset.x << "," << tap.offset.y;
}

TEST_F(MergeRingTest, EachSlotIsLaidOutOnItsWedgeByItsState) {
    using S = GqlCraftingState;
    struct Case {
        std::vector<S> states;
        float middleRatio;
    };
    // The counts include 1, where a single wedge fills the whole circle, and 7, where the width
    // 360 / 7 is not a round number. The ratio 0.4 lies below the 0.5 at which the label's radius
    // changes; the others lie above it.
    const Case cases[] = {
        {{S::OWNED}, 0.6f},
        {{S::OWNED, S::NOT_OWNED}, 0.6f},
        {{S::OWNED_BUT_NEED_POWER_UP, S::OWNED, S::NOT_OWNED}, 0.6f},
        {{S::OWNED, S::OWNED_BUT_NEED_POWER_UP, S::NOT_OWNED, S::OWNED}, 0.4f},
        {{S::OWNED, S::OWNED, S::NOT_OWNED, S::OWNED, S::OWNED_BUT_NEED_POWER_UP, S::OWNED, S::OWNED}, 0.6f},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.states.size());
        SCOPED_TRACE(std::to_string(n) + " slots");
        const auto slots = Lay(c.states, c.middleRatio);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE("slot " + std::to_string(i));
            const S state = c.states[static_cast<size_t>(i)];
            const auto& parts = slots[static_cast<size_t>(i)].Fooder->GetParts();
            const float w = 360.0f / static_cast<float>(n);
            // Angles can be read back as negative, so they are brought into 0..360 first: slot 3
            // of 4 may read -90, which becomes 270 = 90 * 3.
            const float turned = std::fmod(parts.Mask.Get()->GetTransform().LocalEulerAngles().z + 360.0f, 360.0f);
            EXPECT_NEAR(turned, w * static_cast<float>(i), 0.01f);
            EXPECT_FLOAT_EQ(parts.Mask.Get()->FillAmount(), 1.0f / static_cast<float>(n));
            // The label, the craft icon and the see icon share the middle of the arc, on screen too.
            const Vector2 label = MergeRingGeometry::LabelPoint(i, n, c.middleRatio);
            // The label sits at one of two distances from the centre: 368 when the ratio is below
            // 0.5, otherwise 460, the ring's outer radius.
            EXPECT_NEAR(std::hypot(label.x, label.y), c.middleRatio < 0.5f ? 368.0f : 460.0f, 0.01f);
            const GradeWidget& grade = *slots[static_cast<size_t>(i)].Grade;
            EXPECT_NEAR(Anchored(grade.GetParts().GradeContainer).x, label.x, 0.01f);
            EXPECT_NEAR(Anchored(grade.GetParts().GradeContainer).y, label.y, 0.01f);
            const Vector2 ringCentre = Centre(*ring);
            // Both icons must lie at the label's point whether shown or hidden. They are measured
            // on screen, because their container sits in the turned mask and their local positions
            // are in another frame.
            for (const auto* icon : {&parts.CraftIcon, &parts.SeeIcon}) {
                EXPECT_NEAR(Centre(*icon->Get()).x - ringCentre.x, label.x, 0.05f);
                EXPECT_NEAR(Centre(*icon->Get()).y - ringCentre.y, label.y, 0.05f);
            }
            EXPECT_EQ(Shown(parts.CraftIcon), state == S::OWNED_BUT_NEED_POWER_UP);
            EXPECT_EQ(Shown(parts.SeeIcon), state == S::NOT_OWNED);
            EXPECT_EQ(Shown(grade.GetParts().GradeContainer), state == S::OWNED) << "kept, hidden, for the animation";
            // Comparing two booleans checks both directions: an owned slot must have received the
            // gems sprite, and a slot in another state must not have it.
            EXPECT_EQ(grade.GetParts().Gems.Get()->GetSprite() == gems, state == S::OWNED);
            const std::string border = state == S::OWNED ? "merge-circle-green" : state == S::NOT_OWNED ? "merge-circle-red" : "merge-circle-orange";
            EXPECT_EQ(parts.Border.Get()->SpriteName(), border);
            const auto box = MergeRingGeometry::SlotBox(i, n);
            EXPECT_NEAR(parts.CenterContainer.Get()->SizeDelta().x, box.Size.x, 0.01f);
            EXPECT_NEAR(parts.CenterContainer.Get()->SizeDelta().y, box.Size.y, 0.01f);
            // The centre box sits where the wedge is on screen, though its container turns with the mask.
            EXPECT_NEAR(Centre(*parts.CenterContainer.Get()).x - ringCentre.x, box.Center.x, 0.05f);
            EXPECT_NEAR(Centre(*parts.CenterContainer.Get()).y - ringCentre.y, box.Center.y, 0.05f);
            const float separator = std::fmod(slots[static_cast<size_t>(i)].Separator->LocalEulerAngles().z + 360.0f, 360.0f);
            EXPECT_NEAR(separator, w * static_cast<float>(i), 0.01f);
        }
        for (const Slot& slot : slots) {
            // Each case builds a new ring on the same parent, so the old objects are removed and a
            // frame is run before the next one is laid. The pointers in slots must not be used
            // after this.
            Destroy(slot.Fooder->GetGameObject());
            Destroy(slot.Grade->GetGameObject());
            Destroy(slot.Separator->GetGameObject());
        }
        loop.Step();
    }
}

TEST_F(MergeRingTest, TheSeparatorTurnsAboutZOnlyAndKeepsItsOtherAngles) {
    Slot slot = Make(0);
    // Angles other than 0 are set on x and y first, since a Place that overwrote the whole triple
    // would otherwise go unnoticed. Slot 2 of 4 then has to bring z to 2 * 90 = 180.
    slot.Separator->SetLocalEulerAngles({10, 20, 0});
    MergeRingSlot::Place(*slot.Fooder, *slot.Grade, slot.Separator, GqlCraftingState::OWNED, 2, 4, 0.6f, {gems, "B"});
    const Vector3 angles = slot.Separator->LocalEulerAngles();
    EXPECT_NEAR(angles.x, 10, 0.01f);
    EXPECT_NEAR(angles.y, 20, 0.01f);
    EXPECT_NEAR(angles.z, 180, 0.01f);
}

// A four-slot ring drawn off-screen: each wedge shows its state's border colour where the tree puts it,
// slot 0 just clockwise of the top and the index growing counter-clockwise.
TEST_F(MergeRingTest, AFourSlotRingDrawsEachBorderColourOnItsWedge) {
    // The screen size is set before the display is opened. A height of 1080 leaves room for the
    // 920 ring, which the two assertions on its centre confirm before pixels are read.
    Screen::SetSize(1920, 1080);
    auto display = Display::Open(engine);
    ASSERT_EQ(display->GetMode(), Display::Mode::Offscreen);
    ASSERT_TRUE(assets.has_value());
    using S = GqlCraftingState;
    const std::vector<S> states{S::OWNED, S::OWNED_BUT_NEED_POWER_UP, S::NOT_OWNED, S::OWNED};
    Lay(states, 0.6f);
    loop.StepFrames(3);
    const RgbaImage frame = display->ReadFrame();
    // The frame is written out only when this environment variable holds a path; the checks below
    // do not depend on it.
    if (const char* path = std::getenv("VMR_MERGE_RING_SCREENSHOT")) VMR::Tests::WritePng(frame, path);
    const Vector2 centre = Centre(*ring);
    ASSERT_GE(centre.x - 460, 0);
    ASSERT_LE(centre.y + 460, 1080);
    // Samples the middle of the band, at radius 363.75. Screen positions count up from the bottom
    // while image rows count down from the top, hence the flip: with a height of 1080, y = 797 is
    // read from row 1080 - 1 - 797 = 282.
    const auto at = [&](float degrees) {
        const float radians = degrees * 3.14159265f / 180.0f;
        const float radius = (460.0f + 267.5f) / 2.0f;
        return frame.GetPixel(static_cast<int>(centre.x + radius * std::cos(radians)),
                              frame.Height() - 1 - static_cast<int>(centre.y + radius * std::sin(radians)));
    };
    // Names a colour by the gaps between its channels, so blending and filtering do not matter.
    // Orange is tried before red because it also has red well ahead: (255, 160, 50) is orange
    // since green leads blue by more than 30, while (220, 40, 40) falls through to red. Anything
    // else returns its channels for the failure message.
    const auto kind = [](RgbaImage::Pixel p) -> std::string {
        if (p.G > p.R + 40 && p.G > p.B + 40) return "green";
        if (p.R > p.G + 40 && p.G > p.B + 30) return "orange";
        if (p.R > p.G + 60 && p.R > p.B + 60) return "red";
        return "other " + std::to_string(p.R) + "," + std::to_string(p.G) + "," + std::to_string(p.B);
    };
    // The middles of the four arcs: 45 (slot 0), 135 (slot 1), 225 (slot 2), 315 (slot 3) degrees clockwise
    // of the top, that is 45, 315, 225 and 135 counter-clockwise from +x.
    EXPECT_EQ(kind(at(45)), "green") << "slot 0, upper right";
    EXPECT_EQ(kind(at(135)), "orange") << "slot 1, upper left";
    EXPECT_EQ(kind(at(225)), "red") << "slot 2, lower left";
    EXPECT_EQ(kind(at(315)), "green") << "slot 3, lower right";
    // The hole in the middle stays clear for the target card.
    const auto hole = frame.GetPixel(static_cast<int>(centre.x) + 100, frame.Height() - 1 - static_cast<int>(centre.y) - 100);
    // The point is 100 right of and 100 below the centre, about 141 away and so well inside the
    // inner radius of 267.5. It lies in the direction of slot 3, whose border is green, so green
    // here would mean that wedge reaches into the hole.
    EXPECT_NE(kind(hole), "green");
    // The display is closed before the screen goes back to its defaults. The size is shared by the
    // whole process, and later tests should not inherit this one.
    display.reset();
    Screen::Reset();
}

}  // namespace

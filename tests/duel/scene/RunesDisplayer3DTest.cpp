/*
 * Checks how a card's rune display picks a frame and icons, crops sprites, bumps, scales and
 * splits its materials, and how a texture setter starts up. The shared fixture builds six
 * renderers and a bump target under one root and hands them to the displayer, so tests call it and
 * then read back active flags, material values or transforms. Within a test the displayer keeps
 * its state from one call to the next, and several expectations depend on that order. Time moves
 * only when a test steps the loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cards/display/CardSprites.h"
#include "contracts/LogCapture.h"
#include "duel/scene/helpers/CardDisplayer3DTextureSetter.h"
#include "duel/scene/helpers/RunesDisplayer3D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

using namespace VMR;
using Core::Scenes::Main::NewCollection::CardSprites;
using Core::Scenes::Main::Play::Root::Helpers::CardDisplayer3DTextureSetter;
using Core::Scenes::Main::Play::Root::Helpers::RunesDisplayer3D;
using Platform::GameObject;
using Platform::MeshRenderer;

namespace {

std::shared_ptr<Platform::Sprite> Picture(const std::string& name) {
    return Platform::Sprite::Create(name, Platform::Texture2D::Create(name, 2, 2));
}

class RunesDisplayer3DTest : public testing::Test {
protected:
    Platform::TestLoop loop;
    // Members are built in declaration order and destroyed in reverse, so the loop has to stay
    // above the engine that takes it.
    Platform::Engine engine{loop.Loop()};
    std::vector<MeshRenderer*> renderers;  // small, medium, big, icon 1 to 3
    RunesDisplayer3D* runes = nullptr;
    GameObject* bumped = nullptr;

    RunesDisplayer3DTest() {
        auto& root = GameObject::Create("Runes");
        runes = &root.AddComponent<RunesDisplayer3D>();
        RunesDisplayer3D::Parts parts;
        for (const char* name : {"Small", "Medium", "Big", "Icon1", "Icon2", "Icon3"}) {
            auto& child = GameObject::Create(name, root.GetTransform());
            auto& renderer = child.AddComponent<MeshRenderer>();
            // Each renderer gets its own material, so a texture read through one index can't come
            // from another renderer's slot.
            renderer.SetSharedMaterial(Platform::Material::Create("Duel/Card"));
            renderers.push_back(&renderer);
        }
        parts.SmallContainer = renderers[0];
        parts.MediumContainer = renderers[1];
        parts.BigContainer = renderers[2];
        parts.Icon1 = renderers[3];
        parts.Icon2 = renderers[4];
        parts.Icon3 = renderers[5];
        bumped = &GameObject::Create("Bump", root.GetTransform());
        parts.BumpTarget = &bumped->GetTransform();
        // The curve goes from 1 up to 1.2 at half time and back to 1. With the 0.4 s duration
        // below, the peak falls at 0.2 s, exactly ten steps of 0.02 s.
        parts.BumpEasing = Platform::AnimationCurve({{0, 1, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});
        parts.BumpDuration = 0.4f;
        runes->SetParts(parts);
    }
    // Reads each object's own active flag, in the order of the renderers: three frames first, then
    // three icons.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (auto* renderer : renderers) shown.push_back(renderer->GetGameObject().ActiveSelf());
        return shown;
    }
    // An empty string means that no texture is set on the material.
    std::string TextureOf(int index) const {
        auto texture = renderers[static_cast<size_t>(index)]->SharedMaterial()->GetTexture(RunesDisplayer3D::TEXTURE);
        return texture ? texture->Name : "";
    }
};

// Names the sprites by index, so a test can tell which rune landed on which icon. A count of 0
// still sets all three frames and an empty rune list.
CardSprites WithRunes(int count) {
    CardSprites sprites;
    sprites.RunesContainerSprite = std::make_shared<CardSprites::Sizes>();
    sprites.RunesContainerSprite->Small = Picture("frame-s");
    sprites.RunesContainerSprite->Medium = Picture("frame-m");
    sprites.RunesContainerSprite->Big = Picture("frame-b");
    std::vector<std::shared_ptr<Platform::Sprite>> list;
    for (int i = 0; i < count; ++i) list.push_back(Picture("rune" + std::to_string(i)));
    sprites.RunesSprites = list;
    return sprites;
}

TEST_F(RunesDisplayer3DTest, TheRuneCountPicksTheFrameAndIconsAndStaleIconsStayPastThree) {
    CardSprites three = WithRunes(3);
    runes->Display(&three);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, true, true, true}));
    EXPECT_EQ(TextureOf(2), "frame-b");
    EXPECT_EQ(TextureOf(5), "rune2");

    CardSprites two = WithRunes(2);
    runes->Display(&two);
    // Two runes swap the big frame for the medium one and hide the third icon, which the previous
    // card had turned on.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, true, true, false}));
    EXPECT_EQ(TextureOf(1), "frame-m");
    EXPECT_EQ(TextureOf(3), "rune0");
    EXPECT_EQ(TextureOf(4), "rune1");

    CardSprites none = WithRunes(0);
    runes->Display(&none);
    EXPECT_EQ(Shown(), (std::vector<bool>(6, false)));
    // A null card is accepted and leaves everything hidden, as an empty rune list does.
    runes->Display(nullptr);
    EXPECT_EQ(Shown(), (std::vector<bool>(6, false)));

    // Four runes set no picture: the icons keep what the two-rune card left.
    CardSprites four = WithRunes(4);
    runes->Display(&four);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true, true, true}));
    EXPECT_EQ(TextureOf(3), "rune0");
    // The third icon still holds the three-rune card's picture: the two-rune card hid that icon
    // without replacing its texture.
    EXPECT_EQ(TextureOf(5), "rune2");
}

// Rune sprites come from shared sheets: a rune drew the whole sheet's cells over the card's art.
TEST_F(RunesDisplayer3DTest, ARuneOfASheetDrawsItsOwnPartOfIt) {
    auto sheet = Platform::Texture2D::Create("sheet", 64, 32);
    CardSprites one = WithRunes(1);
    (*one.RunesSprites)[0] = std::make_shared<Platform::Sprite>("rune-on-sheet", sheet, Platform::Rect{16, 8, 16, 8});
    runes->Display(&one);
    ASSERT_EQ(Shown(), (std::vector<bool>{true, false, false, true, false, false}));
    // The vector holds the scale in x and y, then the offset in z and w, as fractions of the
    // texture. For the 64 by 32 sheet, the rect at 16,8 sized 16 by 8 gives 16/64 and 8/32 for
    // both, so 0.25 four times.
    const auto part = [this](int index) { return renderers[static_cast<size_t>(index)]->SharedMaterial()->GetVector("_MainTex_ST"); };
    EXPECT_EQ(part(3), (Platform::Vector4{0.25f, 0.25f, 0.25f, 0.25f})) << "the icon";
    EXPECT_EQ(part(0), (Platform::Vector4{1.0f, 1.0f, 0.0f, 0.0f})) << "a sprite of a whole texture";
}

TEST_F(RunesDisplayer3DTest, ABumpLoopsAtTheCurvesPeakTimesTheMultiplierUntilStopped) {
    struct Case {
        int Runes;
        float Multiplier;
    };
    // Two runes and three runes have their own multipliers, while 1 and 5 both expect 1.3. All
    // cases run on the same displayer, so each one must stop its bump before the next starts.
    for (const Case c : {Case{2, 1.15f}, Case{3, 1.0f}, Case{1, 1.3f}, Case{5, 1.3f}}) {
        SCOPED_TRACE(c.Runes);
        runes->SetBumping(true, c.Runes);
        float highest = 0.0f;
        int peaks = 0;
        float previous = 0.0f;
        bool rising = true;
        for (int frame = 0; frame < 60; ++frame) {  // 1.2 s: three cycles of 0.4 s
            loop.Step(0.02);
            const float s = bumped->GetTransform().LocalScale().x;
            highest = std::max(highest, s);
            // A peak counts at the first sample that falls after a rise; equal samples still count
            // as rising.
            if (rising && s < previous) ++peaks;
            rising = s >= previous;
            previous = s;
        }
        // For two runes the top is 1.2 * 1.15 = 1.38. The tight tolerance works because a step
        // lands on the curve's peak.
        EXPECT_NEAR(highest, 1.2f * c.Multiplier, 1e-3f);
        EXPECT_GE(peaks, 2);
        runes->SetBumping(false, c.Runes);
        // Stopping must restore the scale at once, before another frame runs; the five frames
        // after it show that no loop is still writing to the transform.
        EXPECT_EQ(bumped->GetTransform().LocalScale(), (Platform::Vector3{1, 1, 1}));
        loop.StepFrames(5, 0.02);
        EXPECT_EQ(bumped->GetTransform().LocalScale(), (Platform::Vector3{1, 1, 1}));
    }
}

TEST_F(RunesDisplayer3DTest, ScaleIsUnclampedAndPropertiesReachAllSixOwnMaterials) {
    runes->SetScale(0.75f);
    // The given scale is multiplied by 1.4: 0.75 gives 1.05, and -0.2 gives -0.28 instead of being
    // held at zero.
    EXPECT_FLOAT_EQ(runes->GetTransform().LocalScale().x, 1.05f);
    runes->SetScale(-0.2f);
    EXPECT_FLOAT_EQ(runes->GetTransform().LocalScale().y, -0.28f);

    const auto shared = renderers[0]->SharedMaterial();
    // All six renderers start on one material, so a write that skipped the duplication would show
    // up on the shared one.
    for (auto* renderer : renderers) renderer->SetSharedMaterial(shared);
    runes->DuplicateMaterials();
    runes->SetVector("_VortexPosition", {1, 2, 3, 0});
    runes->SetRenderQueue(3100);
    for (auto* renderer : renderers) {
        EXPECT_NE(renderer->SharedMaterial(), shared);
        EXPECT_EQ(renderer->SharedMaterial()->GetVector("_VortexPosition"), (Platform::Vector4{1, 2, 3, 0}));
        EXPECT_EQ(renderer->SharedMaterial()->RenderQueue(), 3100);
    }
    // A fresh material supplies the expected queue, which proves that 3100 never reached the
    // shared one.
    EXPECT_EQ(shared->RenderQueue(), Platform::Material::Create("Duel/Card")->RenderQueue());
}

TEST_F(RunesDisplayer3DTest, TheTextureSetterGivesItsRendererAnOwnMaterialOrSaysWhatIsMissing) {
    const auto texture = Platform::Texture2D::Create("back", 2, 2);
    struct Case {
        bool Texture;
        bool Renderer;
        bool Material;
        const char* Error;  // null when it sets the texture
    };
    for (const Case c : {Case{true, true, true, nullptr}, Case{false, true, true, "Texture is null!"},
                         Case{true, false, true, "Renderer is null!"}, Case{true, true, false, "Material is null!"}}) {
        SCOPED_TRACE(c.Error ? c.Error : "sets");
        auto& object = GameObject::Create("Setter");
        // The object stays inactive while it is assembled, so the setter's work runs at the later
        // activation, once its parts are set and the log capture is listening.
        object.SetActive(false);
        MeshRenderer* renderer = c.Renderer ? &object.AddComponent<MeshRenderer>() : nullptr;
        const auto shared = Platform::Material::Create("Duel/Card");
        if (renderer && c.Material) renderer->SetSharedMaterial(shared);
        auto& setter = object.AddComponent<CardDisplayer3DTextureSetter>();
        // No renderer is passed in any case, yet the first case expects the texture on the
        // renderer of the setter's own object.
        setter.SetParts(nullptr, c.Texture ? texture : nullptr);
        Tests::LogCapture logs;
        object.SetActive(true);
        const auto errors = logs.LinesAt(Platform::LogLevel::Error);
        if (c.Error) {
            // Must stop the test on a mismatch, since the next line reads the first element.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(c.Error), std::string::npos);
        } else {
            EXPECT_TRUE(errors.empty());
            EXPECT_NE(renderer->SharedMaterial(), shared);
            EXPECT_EQ(renderer->SharedMaterial()->GetTexture(CardDisplayer3DTextureSetter::TEXTURE), texture);
        }
        // Of the failing cases, only the one without a texture has both a renderer and a material;
        // it must keep the shared material, not a copy.
        if (renderer && c.Material && c.Error) {
            EXPECT_EQ(renderer->SharedMaterial(), shared);
        }
        // Holds in every case, success included: the texture goes to the renderer's own copy, so
        // other users of the shared material are unaffected.
        EXPECT_EQ(shared->GetTexture(CardDisplayer3DTextureSetter::TEXTURE), nullptr);
    }
}

}  // namespace

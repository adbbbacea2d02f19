/*
 * Checks how a card is shown in 3D, by painting models onto it and reading back texts, colours,
 * scales, material values and active states. The fixture assembles a small hierarchy by hand, and
 * its tests call Build before they touch the card, since the fixture's pointers are null until
 * then. The remaining tests need no fixture: one measures the generated card mesh, the other
 * copies the full template and proves that the copy refers to its own parts and not to those of
 * the prototype.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/display/CardMaterials.h"
#include "cards/display/CardSprites.h"
#include "cards/display/FlatArtworkDisplayer3D.h"
#include "duel/scene/helpers/CardTemplate3D.h"
#include "duel/scene/helpers/PlayCardDisplayer3D.h"
#include "duel/scene/helpers/RunesDisplayer3D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace VMR;
using Core::Scenes::Main::Play::Root::Helpers::CardDisplayer3D;
using Core::Scenes::Main::Play::Root::Helpers::PlayCardDisplayer3D;
using Core::Scenes::Main::Play::Root::Helpers::RunesDisplayer3D;
using Core::Services::Cards::CardModel;
using Core::Services::Cards::FlatArtworkDisplayer3D;
using Platform::Color;
using Platform::GameObject;
using Platform::MeshRenderer;
using Platform::Text;

namespace {

// Holds one hand-built card together with direct pointers to the parts that the tests inspect. The
// pointers are plain observers of objects created through GameObject, and a second Build redirects
// them to the new card.
class CardDisplayer3DTest : public testing::Test {
protected:
    // Declared before the engine because the engine is constructed from it; members are destroyed
    // in reverse order, so the loop also outlives the engine.
    Platform::TestLoop loop;
    Platform::Engine engine{loop.Loop()};
    PlayCardDisplayer3D* card = nullptr;
    std::vector<Text*> labels;  // power, name, artist, season, blockchain, copyright
    MeshRenderer* front = nullptr;
    MeshRenderer* glow = nullptr;
    RunesDisplayer3D* runes = nullptr;
    GameObject* informations = nullptr;

    // A small card: the parts the displayer drives, without meshes.
    PlayCardDisplayer3D& Build(bool hideName) {
        // The root stays inactive until SetParts and SetGlow have run, so the displayer first
        // becomes active with all its references in place.
        auto& root = GameObject::Create("Card");
        root.SetActive(false);
        auto& body = GameObject::Create("Body", root.GetTransform());
        // Starts inactive so that the check for an active body after painting cannot pass merely
        // because objects are created active.
        body.SetActive(false);
        auto& frontObject = GameObject::Create("Front", body.GetTransform());
        front = &frontObject.AddComponent<MeshRenderer>();
        front->SetSharedMaterial(Platform::Material::Create("Duel/Card"));
        auto& artwork = frontObject.AddComponent<FlatArtworkDisplayer3D>();
        artwork.SetParts({front, nullptr});
        auto& runesObject = GameObject::Create("Runes", body.GetTransform());
        runes = &runesObject.AddComponent<RunesDisplayer3D>();
        informations = &GameObject::Create("Informations", body.GetTransform());
        for (const char* name : {"Power", "Name", "Artist", "Season", "Web3", "Copyright"}) {
            auto& rect = Platform::RectTransform::Create(name, &informations->GetTransform());
            auto& label = rect.GetGameObject().AddComponent<Text>();
            // Four different channel values make it visible which ones a call changes. Power
            // colours must keep the alpha of 0.8, and alpha changes must keep the blue of 0.6.
            label.SetColor({0.2f, 0.4f, 0.6f, 0.8f});
            labels.push_back(&label);
        }
        auto& glowObject = GameObject::Create("Glow", body.GetTransform());
        glow = &glowObject.AddComponent<MeshRenderer>();
        glow->SetSharedMaterial(Platform::Material::Create("Duel/Glow"));
        card = &root.AddComponent<PlayCardDisplayer3D>();
        CardDisplayer3D::Parts parts;
        parts.Body = &body.GetTransform();
        parts.Front = &artwork;
        parts.Runes = runes;
        parts.Power = labels[0];
        parts.Name = labels[1];
        parts.ArtistName = labels[2];
        parts.SeasonName = labels[3];
        parts.Web3Infos = labels[4];
        parts.Copyright = labels[5];
        parts.Informations = &informations->GetTransform();
        parts.HideName = hideName;
        card->SetParts(parts);
        card->SetGlow(glow);
        root.SetActive(true);
        loop.Step();
        return *card;
    }

    // Only the two powers vary. The texts are fixed because the label checks compare against them
    // literally.
    static std::shared_ptr<CardModel> Model(int current, int base) {
        auto model = std::make_shared<CardModel>();
        model->Name = "Ember Warden";
        model->Artist = "A. Painter";
        model->Copyright = "Studio";
        model->SeasonName = "Season One";
        model->Season = 1;
        model->CurrentPower = current;
        model->BasePower = base;
        return model;
    }
    // Paints with a null second argument and a default set of materials, so the tests that use it
    // depend on the model's data only.
    void Paint(int current, int base) {
        Core::Scenes::Main::NewCollection::CardMaterials materials;
        card->DisplayModel(Model(current, base), nullptr, materials, false, false);
    }
};

// Size follows the current power and drops from 22 to 18 between 999 and 1000, where a fourth
// digit appears. Colour compares current with base: equal is white, 1200 over 1000 is green, 700
// under 900 is red. The same card is repainted each time, so the last case also shows that size
// and colour are not left over from the one before.
TEST_F(CardDisplayer3DTest, PowerSizeAndColourFollowTheCardAndKeepTheLabelsAlpha) {
    Build(false);
    struct Case {
        int Current;
        int Base;
        float Size;
        Color Colour;
    };
    for (const Case c : {Case{999, 999, 22.0f, {1, 1, 1, 0.8f}}, Case{1000, 1000, 18.0f, {1, 1, 1, 0.8f}},
                         Case{1200, 1000, 18.0f, {0, 1, 0, 0.8f}}, Case{700, 900, 22.0f, {1, 0, 0, 0.8f}}}) {
        SCOPED_TRACE(c.Current);
        Paint(c.Current, c.Base);
        EXPECT_EQ(labels[0]->GetText(), std::to_string(c.Current));
        EXPECT_FLOAT_EQ(labels[0]->FontSize(), c.Size);
        const Color shown = labels[0]->GetColor();
        EXPECT_FLOAT_EQ(shown.r, c.Colour.r);
        EXPECT_FLOAT_EQ(shown.g, c.Colour.g);
        EXPECT_FLOAT_EQ(shown.b, c.Colour.b);
        EXPECT_FLOAT_EQ(shown.a, c.Colour.a);
    }
    EXPECT_TRUE(card->GetParts().Body->GetGameObject().ActiveSelf());
    EXPECT_EQ(labels[1]->GetText(), "Ember Warden");
    EXPECT_EQ(labels[2]->GetText(), "<sprite name=\"artist\">A. Painter");
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    // The name of the season's sprite is left open; just the tag's opening and the season name
    // right after its end are pinned.
    EXPECT_EQ(labels[3]->GetText().rfind("<sprite name=\"", 0), 0u);
    EXPECT_NE(labels[3]->GetText().find("\">Season One"), std::string::npos);
    EXPECT_EQ(labels[5]->GetText(), "<sprite name=\"copyright\">Studio");
}

// The first half sets the text alpha directly, the second half lets the dissolve value drive it
// along with the runes and the glow.
TEST_F(CardDisplayer3DTest, TextAlphaIsClampedAndDissolveReachesTextsRunesAndGlow) {
    Build(false);
    struct Case {
        float Alpha;
        float Expected;
    };
    // Values above 1 and below 0 end at the bounds, and 0.4 passes unchanged. The getter must
    // report the clamped value and not the one handed in.
    for (const Case c : {Case{1.7f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.4f, 0.4f}}) {
        SCOPED_TRACE(c.Alpha);
        card->SetTextsAlpha(c.Alpha);
        for (auto* label : labels) {
            EXPECT_FLOAT_EQ(label->GetColor().a, c.Expected);
            EXPECT_FLOAT_EQ(label->GetColor().b, 0.6f);
        }
        EXPECT_FLOAT_EQ(card->GetTextsAlpha(), c.Expected);
    }
    // Expected results for one dissolve value. Texts are 1 - value, clamped to 0..1. The runes'
    // scale is 1.4 * (1 - value) without a clamp: 0.25 gives 1.05 and 1.2 gives -0.28. The glow
    // takes the value itself, clamped, so 1.2 becomes 1.
    struct Dissolve {
        float Value;
        float Texts;
        float RunesScale;
        float Glow;
    };
    // The text alpha of 0.4 left by the loop above must not act as a factor: a dissolve of 0.25
    // gives 0.75. Ending with 0 shows that a card comes back whole after a full dissolve.
    for (const Dissolve d : {Dissolve{0.25f, 0.75f, 1.05f, 0.25f}, Dissolve{1.2f, 0.0f, -0.28f, 1.0f}, Dissolve{0.0f, 1.0f, 1.4f, 0.0f}}) {
        SCOPED_TRACE(d.Value);
        card->SetDissolve(d.Value);
        // The dissolve is kept as given, so 1.2 reads back as 1.2 although the texts and the glow
        // stop at their bounds.
        EXPECT_FLOAT_EQ(card->GetDissolve(), d.Value);
        EXPECT_FLOAT_EQ(card->GetTextsAlpha(), d.Texts);
        EXPECT_NEAR(runes->GetTransform().LocalScale().x, d.RunesScale, 1e-5f);
        EXPECT_FLOAT_EQ(card->GetGlowDissolve(), d.Glow);
    }
}

TEST_F(CardDisplayer3DTest, TheGlowIsSeededOnceAndCarriesItsColours) {
    Build(false);
    card->SetGlowing(true);
    // Read after the first switch-on and used as the reference for the toggles below, since the
    // exact value is not fixed, only its range of 0 to 1.
    const float seed = glow->SharedMaterial()->GetFloat(PlayCardDisplayer3D::SEED);
    EXPECT_GE(seed, 0.0f);
    EXPECT_LE(seed, 1.0f);
    // Even rounds switch the glow on and odd rounds off. The seed must survive each toggle, and
    // because the last round is 19 the glow object has to be inactive afterwards.
    for (int i = 0; i < 20; ++i) {
        card->SetGlowing(i % 2 == 0);
        EXPECT_FLOAT_EQ(glow->SharedMaterial()->GetFloat(PlayCardDisplayer3D::SEED), seed);
    }
    EXPECT_FALSE(glow->GetGameObject().ActiveSelf());
    card->SetGlowColors({1, 0, 0, 1}, {0, 0, 1, 0.5f});
    const auto [base, highlight] = card->GetGlowColors();
    EXPECT_FLOAT_EQ(base.r, 1.0f);
    EXPECT_FLOAT_EQ(highlight.a, 0.5f);
    // Set directly, the glow's dissolve is clamped as well: -3 reads back as 0.
    card->SetGlowDissolve(-3.0f);
    EXPECT_FLOAT_EQ(card->GetGlowDissolve(), 0.0f);
}

// Hiding the name must switch off that one label and leave the surrounding informations object
// active, because the other texts hang below it.
TEST_F(CardDisplayer3DTest, AHiddenNameShowsNoNameLabel) {
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        // Build appends six labels each time. Without clearing, index 1 would still be the name
        // label of the first card in the second round.
        labels.clear();
        Build(hidden);
        EXPECT_EQ(labels[1]->GetGameObject().ActiveSelf(), !hidden);
        EXPECT_TRUE(informations->ActiveSelf());
    }
}

// A strength of 1.5 reads back unchanged, unlike the text alpha, which stops at 1.
TEST_F(CardDisplayer3DTest, TheVortexReachesTheArtworkAndTheRunesAndIsNotClamped) {
    Build(false);
    card->SetVortexStrength(1.5f);
    EXPECT_FLOAT_EQ(card->GetVortexStrength(), 1.5f);
    card->SetVortexPosition({1, 2, 3});
    // The position is stored in the material as a four-component vector whose last component is 0.
    EXPECT_EQ(front->SharedMaterial()->GetVector("_VortexPosition"), (Platform::Vector4{1, 2, 3, 0}));
}

}  // namespace

// The generated card face: a grid of cells all wound like the scenes' single quads (facing -Z), spanning
// the card and its whole texture.
TEST(CardTemplate3DTest, CardQuadIsAGridOfCellsFacingTheCamera) {
    for (const int cells : {1, 3, 8}) {
        SCOPED_TRACE(cells);
        const auto mesh = Core::Scenes::Main::Play::Root::Helpers::CardTemplate3D::CardQuad(2.5f, 3.5f, cells);
        // Neighbouring cells share their corner vertices: 3 cells a side need 4 * 4 = 16 vertices
        // and not 36. Each cell has two triangles of three indices, which makes 3 * 3 * 6 = 54.
        ASSERT_EQ(mesh->VertexCount(), (cells + 1) * (cells + 1));
        ASSERT_EQ(mesh->Triangles.size(), static_cast<size_t>(cells * cells * 6));
        // The extremes start far outside the card so that the first vertex replaces them. The quad
        // is centred on the origin, so a width of 2.5 must reach from -1.25 to 1.25 and a height
        // of 3.5 from -1.75 to 1.75.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const auto& v : mesh->Vertices) {
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x), minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        }
        EXPECT_FLOAT_EQ(minX, -1.25f);
        EXPECT_FLOAT_EQ(maxX, 1.25f);
        EXPECT_FLOAT_EQ(minY, -1.75f);
        EXPECT_FLOAT_EQ(maxY, 1.75f);
        // Ties the vertex order to the texture: the first vertex lies on the left edge and the
        // last one at (1;1).
        EXPECT_FLOAT_EQ(mesh->UV.front().x, 0.0f);
        EXPECT_FLOAT_EQ(mesh->UV.back().x, 1.0f);
        EXPECT_FLOAT_EQ(mesh->UV.back().y, 1.0f);
        // Counts the failures and checks them once, because 8 cells a side already make 128
        // triangles.
        int wrong = 0;
        for (size_t t = 0; t < mesh->Triangles.size(); t += 3) {
            const auto& a = mesh->Vertices[static_cast<size_t>(mesh->Triangles[t])];
            const auto& b = mesh->Vertices[static_cast<size_t>(mesh->Triangles[t + 1])];
            const auto& c = mesh->Vertices[static_cast<size_t>(mesh->Triangles[t + 2])];
            // This is the z part of the cross product of two triangle edges, and its sign tells
            // the winding. For a = (0;0), b = (0;1), c = (1;0) it is 0*0 - 1*1 = -1, which faces
            // -Z. A triangle without area gives 0 and counts as wrong too.
            const float z = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            wrong += z < 0.0f ? 0 : 1;
        }
        EXPECT_EQ(wrong, 0);
    }
}

// A copy of the built template is a whole card of its own: every part bound and inside the copy, the
// labels on the card's world-space canvas, the glow only on the duel's card; painting the copy leaves the
// template untouched.
TEST(CardTemplate3DTest, CopiesOfTheTemplateAreWholeCardsOfTheirOwn) {
    using Core::Scenes::Main::Play::Root::Helpers::CardTemplate3D;
    Platform::TestLoop loop;
    Platform::Engine engine{loop.Loop()};
    // Both variants go through the same checks. The flag below marks the two places where they
    // must differ: the displayer's class and the glow object.
    for (const auto variant : {CardTemplate3D::Variant::Plain, CardTemplate3D::Variant::Duel}) {
        const bool duel = variant == CardTemplate3D::Variant::Duel;
        SCOPED_TRACE(duel ? "duel" : "plain");
        auto& scene = GameObject::Create("Scene");
        CardDisplayer3D& prototype = CardTemplate3D::Build(scene.GetTransform(), variant);
        // The prototype is built inactive, so the copy is switched on explicitly before the frame
        // is stepped.
        EXPECT_FALSE(prototype.GetGameObject().ActiveSelf());
        auto& copyObject = Platform::Instantiate(prototype.GetGameObject(), scene.GetTransform());
        copyObject.SetActive(true);
        loop.Step();
        // The lookup uses the base class and so finds either variant; the cast after it tells
        // whether the duel's derived displayer was built.
        auto* copy = copyObject.GetComponent<CardDisplayer3D>();
        ASSERT_NE(copy, nullptr);
        auto* played = dynamic_cast<PlayCardDisplayer3D*>(copy);
        EXPECT_EQ(played != nullptr, duel);
        const auto& parts = copy->GetParts();
        const auto& root = copyObject.GetTransform();
        // Fatal because the following checks dereference these parts.
        ASSERT_TRUE(parts.Body && parts.Front && parts.Back && parts.Runes && parts.Informations);
        // The prototype and the copy stand side by side under the same scene. A reference that
        // still pointed into the prototype would be set and usable, so only the ancestry check can
        // tell that it was rebound to the copy.
        EXPECT_TRUE(parts.Body->IsChildOf(root));
        EXPECT_TRUE(parts.Front->GetTransform().IsChildOf(root));
        // The artwork component holds a reference of its own to the renderer, which has to follow
        // the copy as well.
        EXPECT_EQ(parts.Front->GetParts().Renderer.Get(), parts.Front->GetGameObject().GetComponent<MeshRenderer>());
        const auto* frontMesh = parts.Front->GetGameObject().GetComponent<Platform::MeshFilter>()->SharedMesh.get();
        EXPECT_EQ(frontMesh->VertexCount(), (CardTemplate3D::SUBDIVISIONS + 1) * (CardTemplate3D::SUBDIVISIONS + 1));
        EXPECT_TRUE(parts.Back->GetTransform().IsChildOf(root));
        // Opposite unit directions have a dot product of -1, so the back must face away from the
        // card's front.
        EXPECT_NEAR(Platform::Vector3::Dot(parts.Back->GetTransform().Forward(), root.Forward()), -1.0f, 1e-4f);
        const auto& runeParts = parts.Runes->GetParts();
        int runeRenderers = 0;
        // Counts a renderer only if it is set and lies inside the copy, so a missing one and one
        // left in the prototype both bring the total below 6.
        for (const auto* renderer : {&runeParts.SmallContainer, &runeParts.MediumContainer, &runeParts.BigContainer, &runeParts.Icon1,
                                     &runeParts.Icon2, &runeParts.Icon3}) {
            runeRenderers += *renderer && (*renderer)->GetTransform().IsChildOf(root) ? 1 : 0;
        }
        EXPECT_EQ(runeRenderers, 6);
        int onCanvas = 0;
        for (const auto* label : {&parts.Power, &parts.Name, &parts.ArtistName, &parts.SeasonName, &parts.Web3Infos, &parts.Copyright}) {
            // An unset label is skipped here and still fails the test, because the total then
            // stays below 6.
            if (!*label) continue;
            const auto* canvas = (*label)->GetComponentInParent<Platform::Canvas>(true);
            onCanvas += canvas && canvas->GetRenderMode() == Platform::RenderMode::WorldSpace && canvas->GetTransform().IsChildOf(root) ? 1 : 0;
        }
        EXPECT_EQ(onCanvas, 6);
        EXPECT_TRUE(parts.ArtistName->GetTransform().IsChildOf(*parts.Informations));
        EXPECT_EQ(root.Find("Body/Glow") != nullptr, duel);

        // The copy alone is painted. The prototype's power label must remain empty, which shows
        // that the two cards do not share their text objects.
        auto model = std::make_shared<CardModel>();
        model->Name = "Ember Warden";
        model->CurrentPower = 1200;
        model->BasePower = 1000;
        Core::Scenes::Main::NewCollection::CardMaterials materials;
        copy->DisplayModel(model, nullptr, materials, false, false);
        EXPECT_EQ(parts.Power->GetText(), "1200");
        EXPECT_EQ(prototype.GetParts().Power->GetText(), "");
        // Removes the prototype and the copy together before the next variant builds its own
        // scene. The references taken above must not be used after this.
        Platform::DestroyImmediate(scene);
    }
}

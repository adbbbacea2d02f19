/*
 * Tests the surfaces that draw a card's artwork: the UI one, the in-game one, the 3D one and the
 * flat 3D one. The first tests cover how the UI surface places the artwork in its frame, tilts it
 * under a drag and spreads its layers in depth. The later ones cover what the surfaces write to
 * materials: foil, greyscale, alpha and strength. Materials may be shared between cards or copied
 * by a mask, so these tests also check that the shared one stays as it was and that every copy in
 * use gets the value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/display/ArtworkDisplayer3D.h"
#include "cards/display/ArtworkDisplayerGame.h"
#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/FlatArtworkDisplayer3D.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/pointer/Draggable.h"

namespace {

using namespace VMR;
using namespace VMR::Platform;
using namespace VMR::Core::Services::Cards;

// The engine runs on Loop's loop, so Loop is declared first and destroyed last.
class ArtSurfacesTest : public ::testing::Test {
protected:
    // Each call builds a surface under a new root, so several cases in one test do not disturb
    // each other.
    ArtworkDisplayerUI& Surface(Vector2 frame, Vector2 art) {
        return CardViewTemplates::BuildArtworkDisplayerUI("Art", RectTransform::Create("Root"), {0.0f, 0.0f}, frame, art, Settings);
    }
    // The layers' container stands for all three, since the pivot test shows that they move
    // together.
    static Vector2 ArtPosition(const ArtworkDisplayerUI& surface) {
        return surface.GetParts().LayersArtContainer->AnchoredPosition();
    }
    static std::shared_ptr<Sprite> Art() { return Sprite::Create("art", Texture2D::Create("art", 8, 8)); }

    TestLoop Loop;
    Engine engine{Loop.Loop()};
    CardViewSettings Settings;
};

// Checks one formula by table: the artwork moves by (0.5 - pivot) times its size, and the result
// is held within half of what sticks out of the frame.
TEST_F(ArtSurfacesTest, PivotMovesTheArtworkWithinWhatTheFrameLeavesOfIt) {
    struct Case {
        const char* Name;
        Vector2 Frame, Art, Pivot, Expected;
    };
    // With a 420 x 320 artwork in a 260 x 250 frame: maxX = (420 * 0.71428573 - 260) / 2 = 20, maxY = 35.
    for (const Case& c : {
             // Inside the bounds: x = (0.5 - 0.52) * 420 = -8.4 and y = (0.5 - 0.45) * 320 = 16.
             // At pivot 1 the x offset would be -210, so it is held at -20. The reset entry of -1
             // is not treated apart: (0.5 + 1) * 420 = 630 is held at 20 like any pivot that is
             // too low. An artwork smaller than its frame has no room, so it stays centred
             // whatever its pivot.
             Case{"centre", {260, 250}, {420, 320}, {0.5f, 0.5f}, {0.0f, 0.0f}},
             Case{"inside the bounds", {260, 250}, {420, 320}, {0.52f, 0.45f}, {-8.4f, 16.0f}},
             Case{"clamped right and up", {260, 250}, {420, 320}, {1.0f, 1.0f}, {-20.0f, -35.0f}},
             Case{"clamped left and down", {260, 250}, {420, 320}, {0.0f, 0.0f}, {20.0f, 35.0f}},
             // 364 wide reads as 260 after the factor: no horizontal room although the artwork is wider.
             Case{"width factor", {260, 250}, {364, 320}, {0.9f, 0.5f}, {0.0f, 0.0f}},
             Case{"artwork smaller than its frame", {260, 250}, {200, 200}, {0.9f, 0.1f}, {0.0f, 0.0f}},
             Case{"reset entry", {260, 250}, {420, 320}, {-1.0f, -1.0f}, {20.0f, 35.0f}},
         }) {
        SCOPED_TRACE(c.Name);
        auto& surface = Surface(c.Frame, c.Art);
        surface.SetPivot(c.Pivot);
        // Classic picture, layers and video have to move as one, or the artwork would jump when
        // the surface switches between them.
        for (const auto* container : {&surface.GetParts().ClassicArtContainer, &surface.GetParts().LayersArtContainer,
                                      &surface.GetParts().VideoContainer}) {
            EXPECT_NEAR((*container)->AnchoredPosition().x, c.Expected.x, 1e-3f);
            EXPECT_NEAR((*container)->AnchoredPosition().y, c.Expected.y, 1e-3f);
        }
    }
}

// The surface has to remember its pivot, because the limits depend on the frame's size and the
// offset must be worked out anew without another call to SetPivot.
TEST_F(ArtSurfacesTest, PivotIsReappliedWhenTheFrameResizesOrShowsAgain) {
    auto& surface = Surface({260, 250}, {420, 320});
    surface.SetPivot({1.0f, 0.5f});
    EXPECT_NEAR(ArtPosition(surface).x, -20.0f, 1e-3f);
    auto& frame = dynamic_cast<RectTransform&>(surface.GetTransform());
    // With the frame 10 narrower the room grows: (300 - 250) / 2 = 25. The pivot of 1 still asks
    // for more than that, so the artwork follows the new limit.
    frame.SetSizeDelta({250.0f, 250.0f});
    EXPECT_NEAR(ArtPosition(surface).x, -25.0f, 1e-3f);
    // Moved by someone else while hidden, placed again when shown.
    surface.GetGameObject().SetActive(false);
    // Writes to the container directly, past the surface, so nothing but showing the surface again
    // can put it back.
    surface.GetParts().LayersArtContainer->SetAnchoredPosition({3.0f, 3.0f});
    surface.GetGameObject().SetActive(true);
    EXPECT_NEAR(ArtPosition(surface).x, -25.0f, 1e-3f);
}

// The tilt adds up over drags and is held within the clamp on each axis. Ending the drag starts a
// timed return to zero.
TEST_F(ArtSurfacesTest, DragTiltsWithinTheClampAndReturnsToRestUnlessANewDragStopsIt) {
    Settings.Clamp = 10.0f;
    Settings.Sensitivity = 0.5f;
    auto& surface = Surface({260, 250}, {420, 320});
    surface.ApplyDragDeltaToRotation({8.0f, -4.0f});
    // Half of (8, -4) with the vertical part turned over: (4, 2).
    EXPECT_EQ(surface.Orientation(), (Vector2{4.0f, 2.0f}));
    surface.ApplyDragDeltaToRotation({100.0f, 100.0f});
    // Adds 50 and -50 to the tilt so far: 54 is held at 10 and -48 at -10.
    EXPECT_EQ(surface.Orientation(), (Vector2{10.0f, -10.0f}));
    const Vector3 angles = surface.GetParts().ParallaxRotationTransform->LocalEulerAngles();
    EXPECT_NEAR(angles.x, 10.0f, 1e-3f);
    // Euler angles are read back from 0 to 360, so -10 appears as 350.
    EXPECT_NEAR(angles.y, 350.0f, 1e-3f);

    surface.OnDragEnd();
    // Long enough for the return to have begun and too short for it to end, so the tilt is
    // somewhere between 10 and 0. The test does not fix where, which leaves the easing free to
    // change.
    Loop.StepSeconds(0.175);
    const Vector2 halfway = surface.Orientation();
    EXPECT_GT(halfway.x, 0.0f);
    EXPECT_LT(halfway.x, 10.0f);
    // A new drag stops the return where it is, and the tilt goes on from there.
    surface.ApplyDragDeltaToRotation({0.0f, 0.0f});
    Loop.StepSeconds(0.5);
    EXPECT_EQ(surface.Orientation(), halfway);

    surface.OnDragEnd();
    Loop.StepSeconds(0.4);
    // Compared exactly: the return has to end on zero itself, not close to it.
    EXPECT_EQ(surface.Orientation(), (Vector2{0.0f, 0.0f}));
}

TEST_F(ArtSurfacesTest, DragIsOnlyHeardWhileTheDepthIsSpread) {
    auto& surface = Surface({260, 250}, {420, 320});
    auto* layer = surface.GetParts().Layers[3].Get();
    // The expected values for layer 3 agree with a step per layer: depth 200 - 3 * 50 = 50 and
    // scale 1.35 - 3 * 0.1 = 1.05.
    surface.ActivateParralaxeDepth(true, 200, 50.0f, 1.35f, 0.1f);
    EXPECT_TRUE(surface.GetParts().Draggable->Enabled());
    EXPECT_NEAR(layer->GetTransform().LocalPosition().z, 50.0f, 1e-4f);
    EXPECT_NEAR(layer->GetTransform().LocalScale().x, 1.05f, 1e-4f);
    // The same numbers are passed, but switched off they must not count: depth and scale go back
    // to exactly 0 and 1, and the surface stops listening to drags.
    surface.ActivateParralaxeDepth(false, 200, 50.0f, 1.35f, 0.1f);
    EXPECT_FALSE(surface.GetParts().Draggable->Enabled());
    EXPECT_EQ(layer->GetTransform().LocalPosition().z, 0.0f);
    EXPECT_EQ(layer->GetTransform().LocalScale().x, 1.0f);
}

// The card data's tool writes the layers whose foil switch is on: no list means the default (the first
// layer), an empty one every switch turned off. All four surfaces read it so.
TEST_F(ArtSurfacesTest, EverySurfaceReadsTheFoilLayerListAlike) {
    auto& root = GameObject::Create("Surfaces").GetTransform();
    auto& ui = Surface({260, 250}, {420, 320});
    auto& game = GameObject::Create("Game", root).AddComponent<ArtworkDisplayerGame>();
    auto& threeD = GameObject::Create("ThreeD", root).AddComponent<ArtworkDisplayer3D>();
    ArtworkDisplayerGame::Parts gameParts;
    ArtworkDisplayer3D::Parts threeDParts;
    // Each surface gets as many layers as the flat one has foil flags, so the four lists of flags
    // can be compared entry by entry.
    for (int i = 0; i < FlatArtworkDisplayer3D::FOIL_LAYER_COUNT; ++i) {
        gameParts.Layers.emplace_back(GameObject::Create("GameLayer" + std::to_string(i), root).AddComponent<SpriteRenderer>());
        threeDParts.Layers.emplace_back(GameObject::Create("MeshLayer" + std::to_string(i), root).AddComponent<MeshRenderer>());
    }
    game.SetParts(gameParts);
    threeD.SetParts(threeDParts);
    auto& face = GameObject::Create("Face", root).AddComponent<MeshRenderer>();
    face.SetSharedMaterial(Material::Create("Card/Card3D"));
    auto& flat = face.GetGameObject().AddComponent<FlatArtworkDisplayer3D>();
    flat.SetParts({face, CardViewSettings::MakeTransparentSprite()});
    // The UI surface's layers come from its template, so their number is checked before they are
    // indexed.
    ASSERT_GE(ui.GetParts().Layers.size(), static_cast<size_t>(FlatArtworkDisplayer3D::FOIL_LAYER_COUNT));

    using Flags = std::vector<int>;
    // Reads the flags back from where each surface keeps them: the UI on each layer's material,
    // the game and 3D ones through their renderers, and the flat one as numbered properties,
    // _FoilLayer00 and on, of its single material.
    const auto foiled = [&]() {
        std::vector<std::pair<const char*, Flags>> surfaces = {{"ui", {}}, {"game", {}}, {"3D", {}}, {"flat", {}}};
        for (int i = 0; i < FlatArtworkDisplayer3D::FOIL_LAYER_COUNT; ++i) {
            surfaces[0].second.push_back(ui.GetParts().Layers[i]->GetMaterial()->GetInt("_FoilOn"));
            surfaces[1].second.push_back(gameParts.Layers[i]->ReadInt("_FoilOn"));
            surfaces[2].second.push_back(threeDParts.Layers[i]->ReadInt("_FoilOn"));
            surfaces[3].second.push_back(face.GetMaterial()->GetInt("_FoilLayer0" + std::to_string(i)));
        }
        return surfaces;
    };
    struct Case {
        const char* Name;
        std::optional<std::vector<int>> Listed;
        Flags Expected;
    };
    // The cases run on the same surfaces one after another, so each has to clear the flags of the
    // one before: layer 0, lit by the first case, must go dark in the second.
    for (const Case& c : {Case{"no list", std::nullopt, {1, 0, 0, 0}}, Case{"every switch off", std::vector<int>{}, {0, 0, 0, 0}},
                          Case{"two switches on", std::vector<int>{1, 3}, {0, 1, 0, 1}}}) {
        SCOPED_TRACE(c.Name);
        for (IArtDisplayer* surface : std::initializer_list<IArtDisplayer*>{&ui, &game, &threeD, &flat})
            surface->UpdateLayersDisplayModifier(true, false, c.Listed);
        for (const auto& [surface, flags] : foiled()) EXPECT_EQ(flags, c.Expected) << surface;
        // The flat surface's overall foil switch follows the first argument and stays on even when
        // no layer is listed.
        EXPECT_EQ(face.GetMaterial()->GetInt("_FoilOn"), 1);
    }

    // A missing artwork draws the transparent sprite.
    flat.DisplayLayerArt(nullptr);
    EXPECT_EQ(face.GetMaterial()->GetTexture("_Artwork"), flat.GetParts().Transparent->GetTexture());
}

// A frame shows its pictures only once it has an artwork for them: an image without a sprite would draw a
// white box over the card until the artwork comes, and for good when it never does.
TEST_F(ArtSurfacesTest, AFrameWithoutItsArtworkShowsNoPicture_LayersAndClassicAlike) {
    auto& surface = Surface({260, 250}, {420, 320});
    // Entry 0 is the classic picture, the rest are the layers. ActiveSelf reads each object's own
    // flag, so a hidden parent would not pass for a hidden picture.
    const auto shown = [&surface] {
        std::vector<bool> pictures{surface.GetParts().ClassicArt->GetGameObject().ActiveSelf()};
        for (const auto& layer : surface.GetParts().Layers) pictures.push_back(layer->GetGameObject().ActiveSelf());
        return pictures;
    };
    const std::vector<bool> none(1 + surface.GetParts().Layers.size(), false);
    EXPECT_EQ(shown(), none) << "as built";
    surface.DisplayLayerArt(nullptr);
    EXPECT_EQ(shown(), none) << "layers without an artwork";
    surface.DisplayLayerArt(Art());
    // With an artwork for the layers, every layer shows and the classic picture stays hidden.
    std::vector<bool> layers(1 + surface.GetParts().Layers.size(), true);
    layers[0] = false;
    EXPECT_EQ(shown(), layers);
    surface.DisplayClassicArt(nullptr);
    EXPECT_FALSE(surface.GetParts().ClassicArt->GetGameObject().ActiveSelf()) << "the classic picture without an artwork";
    surface.DisplayClassicArt(Art());
    EXPECT_TRUE(surface.GetParts().ClassicArt->GetGameObject().ActiveSelf());
}

TEST_F(ArtSurfacesTest, ArtAlphaReachesLayersNotYetGivenTheirOwnMaterials) {
    auto shared = Material::Create("Card/Layer");
    auto& surface = Surface({260, 250}, {420, 320});
    // All layers start on one shared material, as they would before anything had to be written to
    // them. Writing an alpha must first give each layer a material of its own, or every other user
    // of the shared one would fade too.
    for (const auto& layer : surface.GetParts().Layers) layer->SetMaterial(shared);
    // A mask's stencil copy is what the layer draws with once it has a texture.
    auto* masked = surface.GetParts().Layers[1].Get();
    surface.SetArtAlpha(0.0f);
    EXPECT_EQ(surface.GetParts().ClassicArt->GetColor().a, 0.0f);
    for (const auto& layer : surface.GetParts().Layers) {
        EXPECT_NE(layer->SharedMaterial(), shared);
        EXPECT_EQ(layer->GetMaterial()->GetColor("_Color").a, 0.0f);
    }
    // The shared material keeps its alpha of 1.
    EXPECT_EQ(shared->GetColor("_Color").a, 1.0f);

    surface.DisplayLayerArt(Art());
    auto stencil = masked->SharedMaterial()->Copy();
    // Stands in for the mask: from here on the layer has two materials, its own and the stencil
    // copy made from it. A value written to its own alone would not reach the copy.
    masked->SetModifiedMaterial(stencil);
    surface.SetArtAlpha(0.5f);
    EXPECT_EQ(stencil->GetColor("_Color").a, 0.5f);
    // The layer properties are written on both of its materials.
    surface.SetFoilStrength(0.7f);
    EXPECT_FLOAT_EQ(stencil->GetFloat("_Strength"), 0.7f);
    EXPECT_FLOAT_EQ(masked->GetMaterial()->GetFloat("_Strength"), 0.7f);
}

// These surfaces write through per-renderer overrides, so the renderers can go on sharing one
// material. The test sets an override of its own beforehand to see that it survives.
TEST_F(ArtSurfacesTest, GameAndThreeDSurfacesWriteFoilAsOverridesKeepingTheOthers) {
    auto shared = Material::Create("Card/Layer");
    auto& root = GameObject::Create("Surfaces").GetTransform();
    auto& game = root.GetGameObject().AddComponent<ArtworkDisplayerGame>();
    auto& threeD = GameObject::Create("ThreeD", root).AddComponent<ArtworkDisplayer3D>();
    ArtworkDisplayerGame::Parts gameParts;
    ArtworkDisplayer3D::Parts threeDParts;
    std::vector<Renderer*> layers;
    for (int i = 0; i < 2; ++i) {
        auto& sprite = GameObject::Create("GameLayer" + std::to_string(i), root).AddComponent<SpriteRenderer>();
        auto& mesh = GameObject::Create("MeshLayer" + std::to_string(i), root).AddComponent<MeshRenderer>();
        gameParts.Layers.emplace_back(sprite);
        threeDParts.Layers.emplace_back(mesh);
        // Pushed in pairs, sprite then mesh, so the layer's number is i / 2 and the even entries
        // belong to the game surface.
        layers.push_back(&sprite);
        layers.push_back(&mesh);
    }
    game.SetParts(gameParts);
    threeD.SetParts(threeDParts);
    game.DisplayLayerArt(Art());
    threeD.DisplayLayerArt(Art());
    for (Renderer* layer : layers) {
        MaterialPropertyBlock block;
        block.SetFloat("_Dissolve", 0.25f);
        // Setting a block replaces the renderer's whole set of overrides. The surfaces therefore
        // have to start from the block already there when they add foil, or _Dissolve would be
        // lost.
        layer->SetPropertyBlock(block);
        layer->SetSharedMaterial(shared);
    }
    game.UpdateLayersDisplayModifier(true, true, std::vector<int>{1});
    threeD.UpdateLayersDisplayModifier(true, true, std::vector<int>{1});
    game.SetFoilStrength(0.8f);
    for (size_t i = 0; i < layers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layers[i]->ReadInt("_FoilOn"), i / 2 == 1 ? 1 : 0);
        // Greyscale applies to every layer, while foil follows the list and lights layer 1 alone.
        EXPECT_EQ(layers[i]->ReadFloat("_GreyscaleFactor"), 1.0f);
        EXPECT_EQ(layers[i]->ReadFloat("_Dissolve"), 0.25f);
        EXPECT_EQ(layers[i]->SharedMaterial(), shared);
    }
    // Strength is written to layer 0 too, although its foil is off.
    EXPECT_EQ(layers[0]->ReadFloat("_Strength"), 0.8f);
    // Reading _FoilOn through a renderer works, yet the shared material has no such property: the
    // value lives in the override.
    EXPECT_FALSE(shared->HasProperty("_FoilOn"));
}

}  // namespace

/*
 * Drives the glow of the duel's card and builds the 3D card template in code. Build creates an
 * inactive tree of quads, runes and canvas labels, gathers handles to them in a Parts value and
 * gives that to the displayer last. The glow methods work on the material of the renderer bound by
 * SetGlow, which the Duel variant does during Build; with no glow bound they do nothing or return
 * defaults.
 */
#include "duel/scene/helpers/PlayCardDisplayer3D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cards/display/FlatArtworkDisplayer3D.h"
#include "duel/scene/helpers/CardTemplate3D.h"
#include "duel/scene/helpers/RunesDisplayer3D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/AnimationCurve.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/math/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

void PlayCardDisplayer3D::RemapReferences(const Platform::ReferenceMap& map) {
    CardDisplayer3D::RemapReferences(map);
    // Copying a card copies the handle as it is; without this remap the copy would light the glow
    // of the card it came from.
    map.Remap(_glow);
}

PlayCardDisplayer3D::PlayCardDisplayer3D(const PlayCardDisplayer3D& other) = default;

void PlayCardDisplayer3D::SetGlow(Platform::Renderer* glow) { _glow = glow; }

void PlayCardDisplayer3D::SetGlowing(bool isGlowing) {
    if (!_glow) return;
    // The seed is drawn at the first call, lit or not, and kept, so the pattern does not jump each
    // time the glow comes on. The flag is copied with the card: a copy draws its own seed as long
    // as its source has not yet been through here.
    if (!_isSeeded) {
        _isSeeded = true;
        if (auto material = _glow->GetMaterial()) material->SetFloat(SEED, Platform::Random::Range(0.0f, 1.0f));
    }
    _glow->GetGameObject().SetActive(isGlowing);
}

std::pair<Platform::Color, Platform::Color> PlayCardDisplayer3D::GetGlowColors() {
    auto material = _glow ? _glow->GetMaterial() : nullptr;
    // With no glow or no material the pair holds two default-constructed colours.
    if (!material) return {};
    return {material->GetColor(BASE_COLOR), material->GetColor(HIGHLIGHT_COLOR)};
}

void PlayCardDisplayer3D::SetGlowColors(Platform::Color baseColor, Platform::Color highlightColor) {
    auto material = _glow ? _glow->GetMaterial() : nullptr;
    if (!material) return;
    material->SetColor(BASE_COLOR, baseColor);
    material->SetColor(HIGHLIGHT_COLOR, highlightColor);
}

float PlayCardDisplayer3D::GetGlowDissolve() {
    auto material = _glow ? _glow->GetMaterial() : nullptr;
    return material ? material->GetFloat(DISSOLVE) : 0.0f;
}

void PlayCardDisplayer3D::SetGlowDissolve(float dissolve) {
    auto material = _glow ? _glow->GetMaterial() : nullptr;
    // Kept within 0..1: 1.4 is stored as 1 and -0.2 as 0. A NaN fails the comparison and is stored
    // as 0 too.
    if (material) material->SetFloat(DISSOLVE, dissolve > 0.0f ? std::min(dissolve, 1.0f) : 0.0f);
}

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::Material;
using Platform::MeshRenderer;
using Platform::Transform;
using Platform::Vector3;

// A placeholder picture: a fill with a border of another colour, `inset` pixels wide.
std::shared_ptr<Platform::Texture2D> CardTemplatePicture(std::string name, int width, int height, Color fill, Color border,
                                                         int inset) {
    auto texture = Platform::Texture2D::Create(std::move(name), width, height);
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(width * height * 4));
    // Clamping comes before the scaling, so a channel outside 0..1 cannot wrap round in the byte;
    // 0.5 becomes 127.5 and rounds to 128.
    const auto byte = [](float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // An inset of 0 makes no pixel an edge and gives a plain fill. A 50 x 70 picture with
            // an inset of 3 keeps a 44 x 64 fill inside its border.
            const bool edge = x < inset || y < inset || x >= width - inset || y >= height - inset;
            const Color c = edge ? border : fill;
            rgba.insert(rgba.end(), {byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
        }
    }
    texture->SetPixels(std::move(rgba));
    return texture;
}

// Even noise for the dissolve: a pixel goes once the dissolve passes its value, so half goes at 0.5.
std::shared_ptr<Platform::Texture2D> CardTemplateNoise() {
    constexpr int size = 32;
    auto texture = Platform::Texture2D::Create("card-noise", size, size);
    std::vector<uint8_t> rgba;
    rgba.reserve(size * size * 4);
    // The start value is fixed, so the noise is the same on every run. It must not be zero: the
    // shifts and xors below would then give zero for ever.
    uint32_t state = 0x9E3779B9u;
    for (int i = 0; i < size * size; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The top eight bits of the state give a grey level from 0 to 255, written alike to red,
        // green and blue under full alpha.
        const auto value = static_cast<uint8_t>(state >> 24);
        rgba.insert(rgba.end(), {value, value, value, 255});
    }
    texture->SetPixels(std::move(rgba));
    return texture;
}

std::shared_ptr<Material> CardTemplateMaterial(std::string name, std::string shader, std::shared_ptr<Platform::Texture2D> texture,
                                               const char* property = "_MainTex") {
    auto material = Material::Create(std::move(shader));
    material->Name = std::move(name);
    // `property` has to name the texture slot the shader reads, which is why the back face and the
    // runes pass their own. A null texture leaves the slot unset.
    if (texture) material->SetTexture(property, std::move(texture));
    return material;
}

MeshRenderer& CardTemplateShape(std::string name, Transform& parent, Vector3 at, std::shared_ptr<Platform::Mesh> mesh,
                                std::shared_ptr<Material> material) {
    // The new object owns its filter and renderer, so the returned reference is good for as long
    // as that object lives.
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.GetTransform().SetLocalPosition(at);
    object.AddComponent<Platform::MeshFilter>().SharedMesh = std::move(mesh);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

// A label of the card's canvas, its rect given by centre and size in canvas units.
Platform::Text& CardTemplateLabel(std::string name, Transform& parent, float x, float y, float width, float height, float size,
                                  Platform::TextAnchor alignment) {
    auto& rect = Platform::RectTransform::Create(std::move(name), parent);
    rect.SetSizeDelta({width, height});
    rect.SetAnchoredPosition({x, y});
    auto& label = rect.GetGameObject().AddComponent<Platform::Text>();
    label.SetFontSize(size);
    label.SetWrapText(false);
    label.SetAlignment(alignment);
    label.SetColor(Color::White());
    return label;
}

// Chosen with the label's rect to fill the badge: 48 x 34 at 2.7 covers about 130 x 92 canvas
// units, and the font size of 22 shows as 59.4.
constexpr float POWER_SCALE = 2.7f;
// The name's 116 x 40 rect covers 232 x 80 at this scale, within its 240 x 80 plate.
constexpr float NAME_SCALE = 2.0f;

// A dark, slightly see-through plate of the card's canvas, under a label that must read over any art.
void CardTemplatePlate(std::string name, Transform& parent, float x, float y, float width, float height) {
    auto& rect = Platform::RectTransform::Create(std::move(name), parent);
    rect.SetSizeDelta({width, height});
    rect.SetAnchoredPosition({x, y});
    auto& plate = rect.GetGameObject().AddComponent<Platform::Image>();
    plate.SetColor({0.05f, 0.06f, 0.09f, 0.82f});
    // The plate is decoration and must not catch pointer hits meant for what lies behind it.
    plate.SetRaycastTarget(false);
}

}  // namespace

std::shared_ptr<Platform::Mesh> CardTemplate3D::CardQuad(float width, float height, int cells) {
    // At least one cell, since `cells` divides below; zero or a negative count gives a single
    // quad. Eight cells make 9 x 9 = 81 vertices and 128 triangles.
    cells = std::max(1, cells);
    auto mesh = Platform::Mesh::Create("CardQuad");
    const int side = cells + 1;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(cells);
            const float v = static_cast<float>(row) / static_cast<float>(cells);
            // Vertices run row by row from the bottom left, centred on the origin: at width 2.5
            // the columns go from -1.25 to 1.25 while u goes from 0 to 1. The index arithmetic
            // below relies on this order.
            mesh->Vertices.push_back({(u - 0.5f) * width, (v - 0.5f) * height, 0.0f});
            mesh->UV.push_back({u, v});
        }
    }
    // Wound as the single quad of the scenes is (bottom-left, top-left, top-right), so it faces -Z.
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            // With 8 cells a row holds 9 vertices, so the cell at row 1, column 2 starts at 11
            // with 20 above it, giving the triangles 11, 20, 21 and 11, 21, 12.
            const int bottomLeft = row * side + column;
            const int topLeft = bottomLeft + side;
            mesh->Triangles.insert(mesh->Triangles.end(), {bottomLeft, topLeft, topLeft + 1, bottomLeft, topLeft + 1, bottomLeft + 1});
        }
    }
    // Normals and bounds come after the vertices because both depend on the finished list.
    mesh->Normals.assign(mesh->Vertices.size(), Vector3::Back());
    mesh->RecalculateBounds();
    return mesh;
}

CardDisplayer3D& CardTemplate3D::WithoutSmallPrint(CardDisplayer3D& card) {
    // GetParts gives a const reference, so the parts are copied, changed and set back whole. The
    // handles stay the same, and the card passed in is the one returned, so the call can wrap
    // Build.
    auto parts = card.GetParts();
    parts.HideInformations = true;
    card.SetParts(std::move(parts));
    return card;
}

CardDisplayer3D& CardTemplate3D::Build(Transform& parent, Variant variant, Platform::Camera* camera) {
    GameObject& card = GameObject::Create("CardTemplate", parent);
    // Built inactive, so nothing starts before its parts are bound.
    card.SetActive(false);
    // What is drawn hangs under Body, so the body can be moved or turned while the card's own
    // transform stays put.
    GameObject& body = GameObject::Create("Body", card.GetTransform());

    // The front toward -Z, the back just behind it turned to face +Z; the labels and runes a little in front.
    MeshRenderer& front = CardTemplateShape(
        "Front", body.GetTransform(), Vector3::Zero(), CardQuad(WIDTH, HEIGHT, SUBDIVISIONS),
        CardTemplateMaterial("card-front", "Duel/Card",
                             CardTemplatePicture("card-front", 50, 70, {0.20f, 0.22f, 0.29f, 1.0f}, {0.72f, 0.60f, 0.32f, 1.0f}, 3)));
    const auto noise = CardTemplateNoise();
    // Set through the shared material, so copies of the template start with the noise already in
    // place. The same texture goes to the glow further down.
    front.SharedMaterial()->SetTexture("_NoiseTex", noise);
    auto& artwork = front.GetGameObject().AddComponent<Services::Cards::FlatArtworkDisplayer3D>();
    artwork.SetParts({&front, Platform::Sprite::Create("transparent", CardTemplatePicture("transparent", 1, 1, {0, 0, 0, 0}, {0, 0, 0, 0}, 0))});
    MeshRenderer& back = CardTemplateShape(
        "Back", body.GetTransform(), {0.0f, 0.0f, 0.01f}, CardQuad(WIDTH, HEIGHT, 1),
        CardTemplateMaterial("card-back", "Unlit/Texture",
                             CardTemplatePicture("card-back", 50, 70, {0.35f, 0.12f, 0.15f, 1.0f}, {0.75f, 0.62f, 0.30f, 1.0f}, 4),
                             CardDisplayer3D::BACK_TEXTURE));
    // Turning the quad, rather than reversing its winding, keeps the picture the right way round
    // when seen from behind.
    back.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});

    GameObject& runesObject = GameObject::Create("Runes", body.GetTransform());
    // Depths must stay in order, lower z being nearer the viewer of the front: glow 0.02, back
    // 0.01, front 0, rune frames -0.01, icons -0.015, canvas -0.02. Equal depths would make
    // surfaces flicker through one another.
    runesObject.GetTransform().SetLocalPosition({0.0f, -0.45f, -0.01f});
    auto runeMaterial = [](const char* name, Color colour) {
        // data() is read as a C string here, so TEXTURE must view a null-terminated one.
        return CardTemplateMaterial(name, "Unlit/Transparent", CardTemplatePicture(name, 8, 8, colour, colour, 0), RunesDisplayer3D::TEXTURE.data());
    };
    const Color frame{0.15f, 0.12f, 0.20f, 0.9f};
    const Color icon{0.95f, 0.80f, 0.35f, 1.0f};
    RunesDisplayer3D::Parts runeParts;
    // Frames sized to one, two and three icons; the icons in the order they fill.
    runeParts.SmallContainer = &CardTemplateShape("SmallContainer", runesObject.GetTransform(), Vector3::Zero(), CardQuad(0.45f, 0.45f, 1),
                                                  runeMaterial("rune-frame-small", frame));
    // Shifted to the middle of the first two icons, at 0 and 0.36. Its width is one 0.45 frame
    // plus one 0.36 step, 0.81; the big frame adds a second step, 1.17, and is centred again.
    runeParts.MediumContainer = &CardTemplateShape("MediumContainer", runesObject.GetTransform(), {0.18f, 0.0f, 0.0f},
                                                   CardQuad(0.81f, 0.45f, 1), runeMaterial("rune-frame-medium", frame));
    runeParts.BigContainer = &CardTemplateShape("BigContainer", runesObject.GetTransform(), Vector3::Zero(), CardQuad(1.17f, 0.45f, 1),
                                                runeMaterial("rune-frame-big", frame));
    // The first icon sits in the middle, the second to its right, the third to its left, so adding
    // a rune never moves those already shown.
    const float iconX[3] = {0.0f, 0.36f, -0.36f};
    // These point into `runeParts`, so the loop has to fill them before the struct is moved into
    // the displayer.
    Platform::Handle<Platform::Renderer>* icons[3] = {&runeParts.Icon1, &runeParts.Icon2, &runeParts.Icon3};
    for (int i = 0; i < 3; ++i) {
        *icons[i] = &CardTemplateShape("Icon" + std::to_string(i + 1), runesObject.GetTransform(), {iconX[i], 0.0f, -0.005f},
                                       CardQuad(0.3f, 0.3f, 1), runeMaterial("rune-icon", icon));
    }
    runeParts.BumpTarget = &runesObject.GetTransform();
    // The curve starts and ends at 1 with its peak of 1.1 halfway, so one bump can follow another
    // without a jump.
    runeParts.BumpEasing = Platform::AnimationCurve{{0.0f, 1.0f}, {0.5f, 1.1f}, {1.0f, 1.0f}};
    runeParts.BumpDuration = 0.6f;
    auto& runes = runesObject.AddComponent<RunesDisplayer3D>();
    runes.SetParts(std::move(runeParts));

    auto& canvasRect = Platform::RectTransform::Create("Canvas", body.GetTransform());
    canvasRect.SetSizeDelta({WIDTH * CANVAS_UNITS, HEIGHT * CANVAS_UNITS});
    canvasRect.SetLocalPosition({0.0f, 0.0f, -0.02f});
    // Scales the 250 x 350 canvas back to the card's 2.5 x 3.5, so a label at x = -60 sits 0.6
    // card units left of the centre.
    canvasRect.SetLocalScale(Vector3::One() * (1.0f / CANVAS_UNITS));
    auto& canvas = canvasRect.GetGameObject().AddComponent<Platform::Canvas>();
    canvas.SetRenderMode(Platform::RenderMode::WorldSpace);
    if (camera) canvas.SetWorldCamera(camera);
    using Platform::TextAnchor;
    CardDisplayer3D::Parts parts;
    parts.Body = &body.GetTransform();
    parts.Front = &artwork;
    parts.Back = &back;
    parts.Runes = &runes;
    // The power is what a player reads on the board at a glance: large, on a dark badge over the art. The
    // name gets a plate of its own too, so both read whatever the art behind them.
    // The labels keep their font sizes and are drawn larger through their scale.
    CardTemplatePlate("PowerBadge", canvasRect, -60.0f, 126.0f, 130.0f, 92.0f);
    // Shares the badge's centre and is created after it, so that the text is drawn over the plate.
    // The badge spans x from -125 to 5, flush with the card's left edge.
    parts.Power = &CardTemplateLabel("Power", canvasRect, -60.0f, 126.0f, 48.0f, 34.0f, CardDisplayer3D::POWER_SIZE, TextAnchor::MiddleCenter);
    parts.Power->GetTransform().SetLocalScale(Vector3::One() * POWER_SCALE);
    CardTemplatePlate("NamePlate", canvasRect, 0.0f, -88.0f, 240.0f, 80.0f);
    parts.Name = &CardTemplateLabel("Name", canvasRect, 0.0f, -88.0f, 116.0f, 40.0f, 16.0f, TextAnchor::MiddleCenter);
    // Wrapping is measured in the label's own units, before the scale: lines break at 116, and the
    // 40 units of height leave room for two lines at size 16.
    parts.Name->SetWrapText(true);
    parts.Name->GetTransform().SetLocalScale(Vector3::One() * NAME_SCALE);
    // One parent for the four small lines lets them be shown or hidden together. Their positions
    // count from its centre, so y = 12 lands at -128 on the canvas.
    auto& informations = Platform::RectTransform::Create("Informations", canvasRect);
    informations.SetSizeDelta({WIDTH * CANVAS_UNITS, 60.0f});
    informations.SetAnchoredPosition({0.0f, -140.0f});
    parts.Informations = &informations;
    // Two columns of 120 meet at the middle and leave 5 units free at either side; the left one is
    // aligned left and the right one right, which keeps short texts apart.
    parts.ArtistName = &CardTemplateLabel("ArtistName", informations, -60.0f, 12.0f, 120.0f, 20.0f, 11.0f, TextAnchor::MiddleLeft);
    parts.SeasonName = &CardTemplateLabel("SeasonName", informations, 60.0f, 12.0f, 120.0f, 20.0f, 11.0f, TextAnchor::MiddleRight);
    parts.Web3Infos = &CardTemplateLabel("Web3Infos", informations, -60.0f, -12.0f, 120.0f, 20.0f, 11.0f, TextAnchor::MiddleLeft);
    parts.Copyright = &CardTemplateLabel("Copyright", informations, 60.0f, -12.0f, 120.0f, 20.0f, 11.0f, TextAnchor::MiddleRight);

    CardDisplayer3D* displayer = nullptr;
    // The glow quad is 2.8 x 3.815, so it sticks out 0.15 at the sides and about 0.16 above and
    // below. The two factors differ to keep that rim nearly even on a card taller than it is wide.
    if (variant == Variant::Duel) {
        auto& duel = card.AddComponent<PlayCardDisplayer3D>();
        // Behind the card and a little larger, so it shows as a rim; lit while the card is playable.
        MeshRenderer& glow = CardTemplateShape(
            "Glow", body.GetTransform(), {0.0f, 0.0f, 0.02f}, CardQuad(WIDTH * 1.12f, HEIGHT * 1.09f, SUBDIVISIONS),
            CardTemplateMaterial("card-glow", "Duel/Glow", CardTemplatePicture("card-glow", 8, 8, {1, 1, 1, 1}, {1, 1, 1, 1}, 0)));
        glow.SharedMaterial()->SetTexture("_NoiseTex", noise);
        // Off until SetGlowing(true), so a fresh copy shows no rim.
        glow.GetGameObject().SetActive(false);
        duel.SetGlow(&glow);
        displayer = &duel;
    } else {
        displayer = &card.AddComponent<CardDisplayer3D>();
    }
    // Last, once the labels and shapes are all in `parts`, which is empty after the move. The glow
    // is not among them, so this leaves the one set above in place.
    displayer->SetParts(std::move(parts));
    return *displayer;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers

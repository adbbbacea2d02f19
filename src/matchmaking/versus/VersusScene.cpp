/*
 * Builds the versus overlay's object tree in code and wires its controllers to it. Register hands
 * BuildVersus to the scene manager; BuildVersus reads the tuning records, lays the layers out from
 * back to front under one canvas, gives each controller its parts and ends by setting the
 * installer, which receives the records and four of the views. Small helpers make the pictures,
 * the cards and the lightning sprites. Objects must exist before the controllers that point at
 * them, so the wiring comes last.
 */
#include "matchmaking/versus/VersusScene.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "matchmaking/versus/VersusBackgroundController.h"
#include "matchmaking/versus/VersusDebugger.h"
#include "matchmaking/versus/VersusExplosionController.h"
#include "matchmaking/versus/VersusInstaller.h"
#include "matchmaking/versus/VersusLightningController.h"
#include "matchmaking/versus/VersusParameters.h"
#include "matchmaking/versus/VersusParticipantWidget.h"
#include "matchmaking/versus/VersusParticipantsController.h"
#include "matchmaking/versus/VersusWiggleController.h"
#include "matchmaking/versus/VersusZoomController.h"
#include "overlays/audio/AudioService.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/app/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/env/EnvUtils.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Transition::Versus {

using namespace Platform;
using E = Context::OverlayElements;

namespace {

// The canvas scales from this size, so the box sizes and offsets below are in its units.
constexpr Vector2 VERSUS_REFERENCE{1920, 1080};
// An alpha of 0 starts a picture invisible. That holds for the backdrop, both bursts, the flash
// and the streaks, whose images are each handed to a controller.
constexpr Color VERSUS_BACKDROP{0.10f, 0.05f, 0.22f, 0.0f};
constexpr Color VERSUS_BAND{0.16f, 0.10f, 0.34f, 1.0f};
constexpr Color VERSUS_PLATFORM{0.30f, 0.24f, 0.52f, 1.0f};
constexpr Color VERSUS_BURST_BACK{1.0f, 0.55f, 0.15f, 0.0f};
constexpr Color VERSUS_BURST_FRONT{1.0f, 0.92f, 0.55f, 0.0f};
constexpr Color VERSUS_FLASH{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Color VERSUS_STREAKS{0.85f, 0.90f, 1.0f, 0.0f};
constexpr Color VERSUS_CARD{0.10f, 0.11f, 0.20f, 0.95f};
constexpr Color VERSUS_FRAME{0.95f, 0.78f, 0.30f, 1.0f};
constexpr Color VERSUS_AVATAR{0.45f, 0.48f, 0.62f, 1.0f};
constexpr Color VERSUS_INK{0.96f, 0.96f, 0.98f, 1.0f};
constexpr Color VERSUS_READY{0.35f, 0.95f, 0.45f, 1.0f};
constexpr Vector2 VERSUS_CARD_SIZE{420, 560};

std::shared_ptr<VersusRecords> ReadVersusRecords() {
    auto records = VersusRecords::Load(Application::ReadOnlyDataPath());
    if (records) return std::make_shared<VersusRecords>(std::move(*records));
    // The start has already refused a missing record; without one here the animations land at once.
    Utils::Logging::Log::Error("The versus records could not be read; the overlay plays without its timings", "VersusScene");
    // The result is never null: after a failed read the caller still gets a full set of default
    // records.
    return std::make_shared<VersusRecords>();
}

// A jagged white stroke on a clear ground, drawn bottom to top; each seed bends it its own way.
std::shared_ptr<Sprite> MakeVersusBolt(int seed) {
    constexpr int W = 32;
    constexpr int H = 128;
    std::vector<uint8_t> pixels(static_cast<size_t>(W * H * 4), 0);
    for (int y = 0; y < H; ++y) {
        const float t = static_cast<float>(y) / H;
        // Two sine waves are added, the slow one varying in pitch with the seed. For seed 0 at y =
        // 64, t is 0.5 and the bend about -5.4, cut to -5, so the centre is column 11. The sum
        // can't pass 11 either way, which keeps the five-pixel stroke within columns 3 to 29 of
        // 32; the bounds check below starts to matter if the waves grow or W shrinks.
        const float bend = std::sin(t * (7.0f + 2.0f * seed)) * 8.0f + std::sin(t * 23.0f + seed) * 3.0f;
        const int centre = W / 2 + static_cast<int>(bend);
        for (int x = centre - 2; x <= centre + 2; ++x) {
            if (x < 0 || x >= W) continue;
            // Four bytes to a pixel: column 16 of row 1 starts at (32 + 16) * 4 = 192.
            const size_t at = static_cast<size_t>((y * W + x) * 4);
            const uint8_t alpha = (x == centre) ? 255 : 150;
            pixels[at] = pixels[at + 1] = pixels[at + 2] = 255;
            pixels[at + 3] = alpha;
        }
    }
    auto texture = Texture2D::Create("versus-bolt-" + std::to_string(seed), W, H);
    texture->SetPixels(std::move(pixels));
    return Sprite::Create("versus-bolt-" + std::to_string(seed), std::move(texture));
}

// The quit footer's height on the shared reference size.
constexpr float VERSUS_FOOTER_STRIP = 150.0f;

// Taps are off by default so that decoration doesn't block the buttons beneath it. Only the tap
// area, the platform and the cancel button pass true.
Image& VersusPicture(RectTransform& rect, Color color, bool raycast = false) {
    Image& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(raycast);
    return image;
}

VersusParticipantWidget& BuildVersusCard(std::string name, RectTransform& side, bool isFromLeft) {
    RectTransform& card = E::Stretch(std::move(name), side);
    VersusParticipantWidget::Parts parts;
    // The slide moves this rect, and the panel with all its contents follows as its child. The
    // anchors are relative to the side, which is half the screen: at 1920 wide a hidden left card
    // covers -960 to 0, a hidden right one 1920 to 2880.
    parts.Rect = &card;
    parts.IsFromLeft = isFromLeft;
    RectTransform& panel = E::Box("Panel", card, {0, 0}, VERSUS_CARD_SIZE);
    VersusPicture(panel, VERSUS_CARD);
    RectTransform& frame = E::Box("Frame", panel, {0, 80}, {300, 300});
    parts.Frame = &VersusPicture(frame, VERSUS_FRAME);
    // A sprite that isn't square keeps its shape inside the square box.
    parts.Frame->SetPreserveAspect(true);
    RectTransform& avatar = E::Box("Avatar", frame, {0, 0}, {260, 260});
    parts.Avatar = &VersusPicture(avatar, VERSUS_AVATAR);
    parts.Avatar->SetPreserveAspect(true);
    parts.NameText = &E::Label("Name", panel, {0, -135}, {VERSUS_CARD_SIZE.x - 30, 70}, 44, VERSUS_INK);
    parts.ReadyText = &E::Label("Ready", panel, {0, -215}, {VERSUS_CARD_SIZE.x - 30, 50}, 34, VERSUS_READY);
    parts.ReadyText->SetText("READY");
    // Off until SetReady turns this same object on.
    parts.ReadyText->GetGameObject().SetActive(false);
    auto& widget = card.GetGameObject().AddComponent<VersusParticipantWidget>();
    widget.SetParts(parts);
    return widget;
}

void BuildVersus(SceneBuildContext& context) {
    auto records = ReadVersusRecords();
    // Under the layout bars: the search and the lobby keep the footer's quit in sight and under the finger,
    // which the full-screen backdrop would otherwise cover.
    RectTransform& root = E::CanvasRoot(context, std::string(VersusScene::CANVAS), Context::CanvasOrder::LAYOUT_BARS - 1);
    E::ScaleWithScreen(root, VERSUS_REFERENCE);

    // Everything that zooms and fades at the end.
    RectTransform& zoomRoot = E::Stretch("Zoom", root);
    auto& group = zoomRoot.GetGameObject().AddComponent<CanvasGroup>();

    RectTransform& backdrop = E::Stretch("Background", zoomRoot);
    Image& backdropImage = VersusPicture(backdrop, VERSUS_BACKDROP);
    // The backdrop takes the taps that strike lightning; the platform and the cards lie above it. The
    // footer's strip is left out: its quit, beneath this overlay, ends the search.
    RectTransform& tapArea = E::Stretch("TapArea", backdrop);
    tapArea.SetOffsetMin({0, VERSUS_FOOTER_STRIP});
    // Clear to the eye, but a raycast target: the image is there only to catch taps for the
    // button.
    VersusPicture(tapArea, Color::Clear(), true);
    auto& lightningButton = tapArea.GetGameObject().AddComponent<Button>();

    RectTransform& foreground = E::Stretch("Foreground", zoomRoot);
    // Starts one full height below the screen. The band is its child and moves with it.
    foreground.SetAnchors({0, -1}, {1, 0});
    RectTransform& band = E::Box("Band", foreground, {0, 0}, {2400, 360});
    band.SetAnchors({0.5f, 0.3f}, {0.5f, 0.3f});
    VersusPicture(band, VERSUS_BAND);
    Image& foregroundImage = VersusPicture(foreground, Color{0.06f, 0.04f, 0.14f, 0.55f});

    RectTransform& lightning = E::Stretch("Lightning", zoomRoot);
    auto makeBolt = [&lightning](std::string name) -> Image& {
        RectTransform& rect = E::Box(std::move(name), lightning, {0, 0}, {180, 900});
        rect.SetAnchors({0.5f, 0.1f}, {0.5f, 0.95f});
        // With a height delta of 0 the anchors alone set the height, replacing the 900 given
        // above: 0.85 of 1080 is 918.
        rect.SetSizeDelta({180, 0});
        Image& image = VersusPicture(rect, VERSUS_INK);
        // A vertical fill lets a bolt be shown up to a fraction of its height.
        image.SetType(Image::Type::Filled);
        image.SetFillMethod(Image::FillMethod::Vertical);
        return image;
    };
    Image& autoBolt = makeBolt("AutoBolt");
    Image& clickBolt = makeBolt("ClickBolt");

    // Narrower than the gap between the two cards, which stand at the middle of each half.
    RectTransform& center = E::Box("Center", zoomRoot, {0, -120}, {480, 300});
    // The cards are 420 wide around 480 and 1440, which leaves 690 to 1230 free: 540 units for
    // this 460.
    RectTransform& platform = E::Box("Platform", center, {0, 0}, {460, 150});
    VersusPicture(platform, VERSUS_PLATFORM, true);
    auto& platformButton = platform.GetGameObject().AddComponent<Button>();
    // A child of the platform, so it follows when the platform moves.
    RectTransform& emblem = E::Box("Emblem", platform, {0, 150}, {120, 120});
    VersusPicture(emblem, VERSUS_FRAME);
    E::Label("Versus", emblem, {0, 0}, {120, 120}, 60, VERSUS_CARD).SetText("VS");

    RectTransform& burstBack = E::Box("BurstBack", zoomRoot, {0, 0}, {2400, 700});
    Image& burstBackImage = VersusPicture(burstBack, VERSUS_BURST_BACK);
    RectTransform& burstFront = E::Box("BurstFront", zoomRoot, {0, 0}, {2400, 360});
    Image& burstFrontImage = VersusPicture(burstFront, VERSUS_BURST_FRONT);
    RectTransform& board = E::Stretch("BoardExplosion", zoomRoot);
    Image& boardImage = VersusPicture(board, VERSUS_FLASH);

    RectTransform& participants = E::Stretch("Participants", zoomRoot);
    RectTransform& playerSide = E::Stretch("PlayerSide", participants);
    playerSide.SetAnchors({0, 0}, {0.5f, 1});
    RectTransform& opponentSide = E::Stretch("OpponentSide", participants);
    opponentSide.SetAnchors({0.5f, 0}, {1, 1});
    VersusParticipantWidget& player = BuildVersusCard("Player", playerSide, true);
    VersusParticipantWidget& opponent = BuildVersusCard("Opponent", opponentSide, false);
    // Between the participants' cards and the quit footer (120 high), room for the text's two lines.
    Text& searching = E::Label("SearchingText", participants, {0, -350}, {1400, 140}, 46, VERSUS_INK);
    // Grown by the search only: shown nowhere else.
    searching.GetTransform().SetLocalScale({0, 0, 0});
    RectTransform& cancel = E::Box("CancelButton", participants, {0, -500}, {300, 80});
    VersusPicture(cancel, VERSUS_CARD, true);
    auto& cancelButton = cancel.GetGameObject().AddComponent<Button>();

    RectTransform& radial = E::Stretch("RadialZoom", zoomRoot);
    Image& radialImage = VersusPicture(radial, VERSUS_STREAKS);

    auto& background = root.GetGameObject().AddComponent<VersusBackgroundController>();
    // Parts are filled by position here and below, and neighbours often share a type. Swapping
    // player and opponent, for instance, would still compile but wire each card to the wrong side.
    background.SetParts({&foregroundImage, &backdropImage, &center});
    auto& explosion = root.GetGameObject().AddComponent<VersusExplosionController>();
    explosion.SetParts({&burstFrontImage, &burstBackImage, &boardImage, &platform, &zoomRoot, &platformButton});
    auto& zoom = root.GetGameObject().AddComponent<VersusZoomController>();
    zoom.SetParts({&group, &radialImage, {&lightning.GetGameObject()}});
    auto& participantsView = participants.GetGameObject().AddComponent<VersusParticipantsController>();
    participantsView.SetParts({&player, &opponent, &searching, &cancelButton});
    auto& lightningView = lightning.GetGameObject().AddComponent<VersusLightningController>();
    // Three seeds give the controller three differently bent bolts.
    lightningView.SetParts({&autoBolt, &clickBolt, &lightningButton, {MakeVersusBolt(0), MakeVersusBolt(1), MakeVersusBolt(2)}});
    auto& wiggle = emblem.GetGameObject().AddComponent<VersusWiggleController>();
    wiggle.SetTarget(emblem);

    // Both conditions must hold: a build outside the editor gets no debugger, nor does an editor
    // on the live environment.
    if (Application::IsEditor() && !Utils::Env::EnvUtils::IsLive())
        context.CreateRoot("VersusDebugger").AddComponent<VersusDebugger>();

    // The records are moved into the installer, so nothing after this may use them here. The views
    // are plain pointers to components that the scene's objects hold.
    context.SetInstaller(VersusInstaller::AsSceneInstaller(
        std::make_shared<VersusInstaller>(std::move(records), VersusInstaller::Views{&background, &explosion, &participantsView, &zoom})));
}

}  // namespace

void VersusScene::Register(SceneManager& scenes) {
    // The builder is passed on, not called, and a name already registered is left as it is.
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), BuildVersus);
}

}  // namespace VMR::Core::Scenes::Transition::Versus

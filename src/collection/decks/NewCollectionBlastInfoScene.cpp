/*
 * Builds the blast information screen in code and registers that builder as a scene. Build creates
 * the canvas, the panel and its pictures, texts and level buttons, and collects them in a Parts
 * value. The finished parts go to a view component on the canvas, and a handle to that view goes
 * to the installer, which binds it for the manager. Parts that only show something have their
 * raycast turned off, so that clicks reach the buttons beneath them.
 */
#include "collection/decks/NewCollectionBlastInfoScene.h"

#include <memory>
#include <string>

#include "collection/decks/NewCollectionBlastInfoInstaller.h"
#include "collection/decks/NewCollectionBlastInfoUIController.h"
#include "collection/shell/NewCollectionConsts.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/widgets/BlastWidget.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo {

using namespace Platform;
using E = Context::OverlayElements;
using C = NewCollectionConsts;

namespace BlastInfoSceneLayout {

constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};
constexpr Color SLOT{0.16f, 0.19f, 0.27f, 1.0f};
// At 70 percent alpha the shade still lets the blast icon show through.
constexpr Color LOCKED{0.05f, 0.05f, 0.08f, 0.70f};
constexpr Color SELECTED{0.95f, 0.80f, 0.30f, 1.0f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color SOFT{0.72f, 0.76f, 0.84f, 1.0f};
constexpr Color OVERLAY{0.0f, 0.0f, 0.0f, 1.0f};
// The video and its level buttons on the left half, the texts on the right.
constexpr Vector2 VIDEO_CENTRE{-380, 70};
// A 16:9 box, used for both the video and its overlay.
constexpr Vector2 VIDEO_SIZE{640, 360};
constexpr float LEVEL_ROW = -230;
constexpr float LEVEL_SIZE = 140;
// Measured from centre to centre: with buttons 140 wide, 60 units stay free between neighbours,
// room enough for a selected button at its larger scale.
constexpr float LEVEL_GAP = 200;
constexpr float TEXT_X = 380;

// Turns the label's raycast off and hands the same label back, so the call can wrap its creation.
Text& Still(Text& text) {
    text.SetRaycastTarget(false);
    return text;
}

void Decorate(RectTransform& rect, Color color) {
    E::Paint(rect, color);
    // Relies on Paint having given the box an Image, as the component is used without a null
    // check.
    rect.GetComponent<Image>()->SetRaycastTarget(false);
}

// A level button: its icon, its level number, the lock shade over the icon and the selection frame.
Common::UI::Gameplay::BlastWidget& LevelButton(int level, Transform& parent, Vector2 position) {
    RectTransform& rect = E::Box("Level" + std::to_string(level), parent, position, {LEVEL_SIZE, LEVEL_SIZE});
    // Painted without Decorate on purpose of the click: this slot carries the Button, so its
    // raycast must stay on.
    E::Paint(rect, SLOT);
    const Vector2 iconSize{LEVEL_SIZE - 30, LEVEL_SIZE - 30};
    RectTransform& iconRect = E::Box("Icon", rect, {0, 8}, iconSize);
    Image& icon = iconRect.GetGameObject().AddComponent<Image>();
    icon.SetRaycastTarget(false);
    icon.SetPreserveAspect(true);
    Text& number = Still(E::Label("LevelText", rect, {0, -LEVEL_SIZE * 0.5f + 14}, {LEVEL_SIZE - 10, 26}, 22, INK));
    RectTransform& lock = E::Box("Lock", rect, {0, 8}, iconSize);
    Decorate(lock, LOCKED);
    Still(E::Label("Sign", lock, {0, 0}, iconSize, 26, SOFT)).SetText("LOCK");
    // Starts hidden; the manager shows it through EnableLock when it paints the blast.
    lock.GetGameObject().SetActive(false);
    // A frame of four bars just outside the button.
    RectTransform& selected = E::Box("Selected", rect, {0, 0}, {LEVEL_SIZE + 16, LEVEL_SIZE + 16});
    // The edge is 70 + 4 = 74, so a bar 8 thick reaches from 70, the button's border, to 78, the
    // border of the 156-unit frame.
    const float edge = LEVEL_SIZE * 0.5f + 4;
    const float span = LEVEL_SIZE + 16;
    for (const auto& [at, size] : {std::pair<Vector2, Vector2>{{0, edge}, {span, 8}},
                                   {{0, -edge}, {span, 8}},
                                   {{edge, 0}, {8, span}},
                                   {{-edge, 0}, {8, span}}})
        Decorate(E::Box("Bar", selected, at, size), SELECTED);
    selected.GetGameObject().SetActive(false);
    auto& widget = rect.GetGameObject().AddComponent<Common::UI::Gameplay::BlastWidget>();
    // The widget is given its parts only after all of them exist; the Button sits on the slot
    // itself, so the whole square is clickable.
    widget.SetParts(&icon, &number, &lock, &selected, &rect.GetGameObject().AddComponent<Button>());
    return widget;
}

void Build(SceneBuildContext& context) {
    context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewCollectionBlastInfoScene::CANVAS), Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    UI::NewCollectionBlastInfoUIController::Parts parts;

    // Between the header and the footer of the 1080 reference.
    RectTransform& main = E::Box("MainContainer", canvas, {0, -35}, {1600, 720});
    Decorate(main, PANEL);
    RectTransform& video = E::Box("VideoRenderer", main, VIDEO_CENTRE, VIDEO_SIZE);
    RawImage& renderer = video.GetGameObject().AddComponent<RawImage>();
    renderer.SetRaycastTarget(false);
    parts.VideoRenderer = &renderer;
    // Shares the video's centre and size, so at full alpha it hides the picture completely. It
    // starts opaque and is faded by the manager.
    RectTransform& overlayRect = E::Box("VideoOverlay", main, VIDEO_CENTRE, VIDEO_SIZE);
    Image& overlay = overlayRect.GetGameObject().AddComponent<Image>();
    overlay.SetColor(OVERLAY);
    overlay.SetRaycastTarget(false);
    parts.VideoOverlay = &overlay;
    // The middle button sits under the video's centre: x is -380 + (i - 1) * 200, giving -580,
    // -380 and -180. Adding them in this order is what makes list index i stand for level i + 1.
    for (int i = 0; i < UI::NewCollectionBlastInfoUIController::LEVEL_COUNT; ++i)
        parts.BlastWidgets.emplace_back(&LevelButton(i + 1, main, {VIDEO_CENTRE.x + (i - 1) * LEVEL_GAP, LEVEL_ROW}));

    // The icon spans x 35 to 125 and the name's box starts at 130, so the two share a line without
    // touching.
    RectTransform& seasonRect = E::Box("SeasonIcon", main, {TEXT_X - 300, 280}, {90, 90});
    Image& season = seasonRect.GetGameObject().AddComponent<Image>();
    season.SetRaycastTarget(false);
    season.SetPreserveAspect(true);
    parts.SeasonIcon = &season;
    Text& name = Still(E::Label("BlastName", main, {TEXT_X + 50, 280}, {600, 80}, 48, INK));
    name.SetAlignment(TextAnchor::MiddleLeft);
    parts.BlastName = &name;
    Text& description = Still(E::Label("BlastDescription", main, {TEXT_X, 50}, {700, 330}, 30, INK));
    description.SetAlignment(TextAnchor::UpperLeft);
    description.SetWrapText(true);
    parts.BlastDescription = &description;
    RectTransform& unlockPanel = E::Box("UnlockPanel", main, {TEXT_X, -230}, {700, 170});
    Decorate(unlockPanel, SLOT);
    Text& unlock = Still(E::Label("UnlockDescription", unlockPanel, {0, 0}, {660, 150}, 28, SOFT));
    unlock.SetWrapText(true);
    parts.UnlockDescription = &unlock;
    parts.UnlockPanel = &unlockPanel.GetGameObject();
    // Hidden until the selected level turns out to be locked.
    unlockPanel.GetGameObject().SetActive(false);

    auto& view = canvas.GetGameObject().AddComponent<UI::NewCollectionBlastInfoUIController>();
    // Moves the parts into the view, so every handle must be filled before this call.
    view.SetParts(std::move(parts));
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(
        std::make_shared<NewCollectionBlastInfoInstaller>(Handle<UI::NewCollectionBlastInfoUIController>(&view))));
}

}  // namespace BlastInfoSceneLayout

void NewCollectionBlastInfoScene::Register(SceneManager& scenes) {
    // The check makes a repeated call harmless, as the scene is not registered twice.
    if (!scenes.IsRegistered(C::NEW_COLLECTION_BLAST_INFO_SCENE)) scenes.Register(std::string(PATH), BlastInfoSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo

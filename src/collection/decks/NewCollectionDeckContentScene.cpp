#include "collection/decks/NewCollectionDeckContentScene.h"

#include <memory>
#include <string>

#include "collection/decks/NewCollectionDeckContentController.h"
#include "collection/decks/NewCollectionDeckContentInstaller.h"
#include "collection/decks/NewCollectionDeckContentStatisticsController.h"
#include "collection/shell/NewCollectionConsts.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

using namespace Platform;
using E = Context::OverlayElements;
using C = NewCollectionConsts;

namespace DeckContentSceneLayout {

constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};
constexpr Color SLOT{0.16f, 0.19f, 0.27f, 1.0f};
constexpr Color KEY{0.22f, 0.46f, 0.62f, 1.0f};
constexpr Color WARNING{0.93f, 0.45f, 0.18f, 1.0f};
constexpr Color SHADE{0.02f, 0.02f, 0.05f, 0.85f};
constexpr Color GAUGE{0.85f, 0.70f, 0.25f, 1.0f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color SOFT{0.60f, 0.64f, 0.72f, 1.0f};
// Six columns of five rows: thirty slots left of the blast column.
constexpr int COLUMNS = 6;
constexpr Vector2 CARD{180, 100};
constexpr float GAP = 10;
constexpr Vector2 GRID_CENTRE{-225, -40};

Text& Still(Text& text) {
    text.SetRaycastTarget(false);
    return text;
}

Button& SignButton(const std::string& name, Transform& parent, Vector2 position, Vector2 size, const std::string& sign) {
    RectTransform& rect = E::Box(name, parent, position, size);
    E::Paint(rect, KEY);
    Still(E::Label("Label", rect, {0, 0}, {size.x - 16, size.y - 8}, 30, INK)).SetText(sign);
    return rect.GetGameObject().AddComponent<Button>();
}

NewCollectionDeckContentStatisticsController& BuildStatistics(RectTransform& canvas, Button& open) {
    RectTransform& shade = E::Stretch("StatsContainer", canvas);
    E::Paint(shade, SHADE);
    RectTransform& panel = E::Box("StatsPanel", shade, {0, -10}, {1200, 700});
    E::Paint(panel, PANEL);
    NewCollectionDeckContentStatisticsController::Parts parts;
    parts.StatsContainer = &shade;
    parts.OpenStatsBtn = &open;
    parts.CloseStatsBtn = &SignButton("CloseStatsBtn", panel, {530, 300}, {100, 70}, "X");
    parts.StatsTotalPowerText = &Still(E::Label("StatsTotalPowerText", panel, {-320, 290}, {280, 56}, 34, INK));
    parts.StatsAveragePowerText = &Still(E::Label("StatsAveragePowerText", panel, {0, 290}, {280, 56}, 34, INK));
    parts.StatsFieldCardsCountText = &Still(E::Label("StatsFieldCardsCountText", panel, {320, 290}, {280, 56}, 34, INK));
    for (size_t i = 0; i < parts.Elements.size(); ++i) {
        const float x = -450.0f + 150.0f * static_cast<float>(i);
        RectTransform& track = E::Box("GaugeTrack" + std::to_string(i), panel, {x, 40}, {50, 300});
        E::Paint(track, SLOT);
        track.GetComponent<Image>()->SetRaycastTarget(false);
        RectTransform& fill = E::Stretch("Gauge", track);
        E::Paint(fill, GAUGE);
        auto* gauge = fill.GetComponent<Image>();
        gauge->SetRaycastTarget(false);
        gauge->SetType(Image::Type::Filled);
        gauge->SetFillMethod(Image::FillMethod::Vertical);
        gauge->SetFillAmount(0);
        parts.Elements[i].Gauge = gauge;
        parts.Elements[i].Count = &Still(E::Label("Count", panel, {x, -150}, {130, 50}, 30, INK));
    }
    parts.RuneInfosContainer = &E::Box("RuneInfosContainer", panel, {0, -260}, {1100, 140});
    shade.GetGameObject().SetActive(false);
    auto& stats = canvas.GetGameObject().AddComponent<NewCollectionDeckContentStatisticsController>();
    stats.SetParts(std::move(parts));
    return stats;
}

void Build(SceneBuildContext& context) {
    context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewCollectionDeckContentScene::CANVAS), Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    NewCollectionDeckContentController::Parts parts;

    // Between the header and the footer of the 1080 reference.
    RectTransform& main = E::Box("MainContainer", canvas, {0, -10}, {1600, 760});
    E::Paint(main, PANEL);
    main.GetComponent<Image>()->SetRaycastTarget(false);

    RectTransform& name = E::Box("DeckNameInput", main, {-450, 335}, {620, 64});
    E::Paint(name, SLOT);
    auto& input = name.GetGameObject().AddComponent<InputField>();
    Text& nameText = E::Label("Text", name, {0, 0}, {600, 56}, 34, INK);
    // The field shows the stored name as it is, markup included.
    nameText.SetSupportRichText(false);
    input.SetTextComponent(&nameText);
    parts.DeckNameInput = &input;
    parts.DeckPowerText = &Still(E::Label("DeckPowerText", main, {20, 335}, {260, 56}, 34, INK));
    parts.CardCountText = &Still(E::Label("CardCountText", main, {300, 335}, {200, 56}, 34, INK));
    RectTransform& warning = E::Box("CardCountWarning", main, {430, 335}, {44, 44});
    E::Paint(warning, WARNING);
    warning.GetComponent<Image>()->SetRaycastTarget(false);
    Still(E::Label("Text", warning, {0, 0}, {40, 40}, 30, INK)).SetText("!");
    warning.GetGameObject().SetActive(false);
    parts.CardCountWarning = &warning;
    Button& openStats = SignButton("OpenStatsBtn", main, {640, 335}, {260, 64}, "i");

    RectTransform& grid = E::Box("CardSlots", main, GRID_CENTRE, {COLUMNS * CARD.x + (COLUMNS - 1) * GAP, 5 * CARD.y + 4 * GAP});
    for (int i = 0; i < NewCollectionDeckContentController::SLOT_COUNT; ++i) {
        const int column = i % COLUMNS;
        const int row = i / COLUMNS;
        const Vector2 position{(static_cast<float>(column) - 2.5f) * (CARD.x + GAP), (2.0f - static_cast<float>(row)) * (CARD.y + GAP)};
        RectTransform& slot = E::Box("CardSlot" + std::to_string(i), grid, position, CARD);
        E::Paint(slot, SLOT);
        slot.GetComponent<Image>()->SetRaycastTarget(false);
        Text& text = Still(E::Label("Text", slot, {0, 0}, {CARD.x - 12, CARD.y - 12}, 22, INK));
        text.SetWrapText(true);
        parts.CardSlots.emplace_back(&text);
    }

    for (int i = 0; i < 3; ++i) {
        const float y = 150.0f - 190.0f * static_cast<float>(i);
        RectTransform& slot = E::Box("BlastSlot" + std::to_string(i), main, {580, y}, {360, 160});
        E::Paint(slot, KEY);
        NewCollectionDeckContentController::BlastSlot blast;
        blast.Button = &slot.GetGameObject().AddComponent<Button>();
        blast.Title = &Still(E::Label("Title", slot, {0, 25}, {340, 60}, 30, INK));
        blast.Level = &Still(E::Label("Level", slot, {0, -40}, {340, 50}, 26, SOFT));
        parts.BlastSlots.push_back(std::move(blast));
    }

    auto& view = canvas.GetGameObject().AddComponent<NewCollectionDeckContentController>();
    view.SetParts(std::move(parts));
    auto& stats = BuildStatistics(canvas, openStats);
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<NewCollectionDeckContentInstaller>(
        Handle<NewCollectionDeckContentController>(&view), Handle<NewCollectionDeckContentStatisticsController>(&stats))));
}

}  // namespace DeckContentSceneLayout

void NewCollectionDeckContentScene::Register(SceneManager& scenes) {
    if (!scenes.IsRegistered(C::NEW_COLLECTION_DECK_CONTENT_SCENE)) scenes.Register(std::string(PATH), DeckContentSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent

/*
 * Builds the opening result scene in code and binds its objects for injection. Register ties
 * BuildOpeningResult to the scene path; the builder creates the card area, the booster panel and
 * the summary, collecting handles to them in Parts structures as it goes. The finished parts go to
 * the two controllers, and the installer binds those together with OpeningResultManager. Much of
 * the tree starts inactive: the summary, its rows and the separator wait until there is something
 * to show.
 */
#include "inventory/result/OpeningResultScene.h"

#include <memory>
#include <string>

#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/rewards/AcknowledgeNetService.h"
#include "inventory/result/CardSingleOverviewService.h"
#include "inventory/result/CollectionProgressService.h"
#include "inventory/result/GridBoosterController.h"
#include "inventory/result/OpeningPoolContainer.h"
#include "inventory/result/OpeningResultManager.h"
#include "inventory/result/OpeningResultUIController.h"
#include "missions/rewards/NewRewardService.h"
#include "overlays/audio/AudioService.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "overlays/loading/LoadingService.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "ui/pooling/PoolScrollRect.h"

namespace VMR::Core::Scenes::Transition::OpeningResult {

using namespace Platform;
using E = Context::OverlayElements;

namespace {

// Opaque: nothing of the inventory below shows through the summary.
constexpr Color RESULT_SHADE{0.02f, 0.02f, 0.05f, 1.0f};
constexpr Color RESULT_PANEL{0.10f, 0.11f, 0.16f, 0.95f};
constexpr Color RESULT_KEY{0.16f, 0.55f, 0.78f, 1.0f};
constexpr Color RESULT_LINE{0.45f, 0.48f, 0.56f, 1.0f};
constexpr Color RESULT_INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color RESULT_SOFT{0.75f, 0.75f, 0.80f, 1.0f};

// The distance from one row to the next. Rows are drawn 8 units lower than this, so 62 gives a 54
// unit row and an 8 unit gap.
constexpr float ROW_HEIGHT = 62;
constexpr float ROWS_TOP = 300;

// Makes a painted box with a centred label and turns it into a button. Pass labelOut when the text
// has to change later; it receives a handle to the label.
Button& ResultKey(const std::string& name, RectTransform& parent, Vector2 position, Vector2 size, const std::string& label,
                  Handle<Text>* labelOut = nullptr) {
    RectTransform& rect = E::Box(name, parent, position, size);
    E::Paint(rect, RESULT_KEY);
    Text& text = E::Label("Label", rect, {0, 0}, size, 34, RESULT_INK);
    text.SetText(label);
    // The label covers the whole box, so it must not take the pointer in place of the button.
    text.SetRaycastTarget(false);
    if (labelOut) *labelOut = &text;
    return rect.GetGameObject().AddComponent<Button>();
}

// Builds one summary line with a fixed caption and a count, and returns the row object with its
// count label so the controller can fill and show it.
OpeningResultUIController::SummaryRow ResultRow(RectTransform& rows, const std::string& name, const std::string& label, float y) {
    RectTransform& row = E::Box(name, rows, {0, y}, {380, ROW_HEIGHT - 8});
    E::Paint(row, RESULT_PANEL);
    // Relies on Paint having given the row its Image: the result is used without a null check, so
    // the two lines cannot be swapped.
    row.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    Text& caption = E::Label("Label", row, {-60, 0}, {240, ROW_HEIGHT - 8}, 30, RESULT_SOFT);
    caption.SetText(label);
    caption.SetRaycastTarget(false);
    Text& count = E::Label("Count", row, {130, 0}, {100, ROW_HEIGHT - 8}, 34, RESULT_INK);
    count.SetRaycastTarget(false);
    // Hidden from the start, so a row stays out of sight until the controller turns it on.
    row.GetGameObject().SetActive(false);
    return {&row.GetGameObject(), &count};
}

OpeningPoolContainer& BuildGrid(RectTransform& summary) {
    // Derived from the cell size, so the columns fill the view exactly and changing COLUMNS widens
    // the grid with them.
    const float width = OpeningResultScene::CELL_WIDTH * OpeningResultScene::COLUMNS;
    RectTransform& view = E::Box("Grid", summary, {230, 20}, {width, 720});
    auto [scroll, content] = Core::UI::PoolScrollRect::BuildVertical(view, {width, 720});
    auto& grid = content.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({OpeningResultScene::CELL_WIDTH, OpeningResultScene::CELL_HEIGHT});
    // A fixed column count keeps COLUMNS cells to a line however many cards there are, so the grid
    // grows downwards only.
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(OpeningResultScene::COLUMNS);

    RectTransform& cell = E::Box("EntryTemplate", content, {0, 0}, {OpeningResultScene::CELL_WIDTH, OpeningResultScene::CELL_HEIGHT});
    // Both anchors sit on the content's top left corner, so the cell keeps its own size when the
    // content grows.
    cell.SetAnchors({0, 1}, {0, 1});
    auto& entry = cell.GetGameObject().AddComponent<OpeningPoolEntry>();
    Services::Cards::CardViewSettings settings;
    settings.TransparentSprite = Services::Cards::CardViewSettings::MakeTransparentSprite();
    auto& card = Services::Cards::CardViewTemplates::BuildNewCard("Card", cell, settings);
    // A 300 by 420 card at half its size fills the cell with a small margin. Its credit lines cannot be read
    // at that size, so it shows as a thumbnail; a tapped card opens at full size with them.
    constexpr float CARD_SCALE = 0.48f;
    // At 0.48, a 300 by 420 card measures 144 by 201.6. The same factor goes to ShowAsThumbnail
    // below, so change the constant and not one of the calls.
    card.GetTransform().SetLocalScale({CARD_SCALE, CARD_SCALE, 1});
    Services::Cards::CardViewTemplates::ShowAsThumbnail(card, CARD_SCALE, true);
    entry.Card = &card;
    entry.SetContent(&card.GetGameObject());

    auto& pool = view.GetGameObject().AddComponent<OpeningPoolContainer>();
    // Comes last, once the entry has its card and content, so the pool is given a complete
    // template.
    pool.SetTemplate(&entry);
    return pool;
}

void BuildOpeningResult(SceneBuildContext& context) {
    RectTransform& root = E::CanvasRoot(context, "OpeningResultCanvas", Context::CanvasOrder::OVERLAY_SCENES);
    E::ScaleWithScreen(root);
    OpeningResultUIController::Parts parts;

    RectTransform& cards = E::Stretch("CardsContainer", root);
    parts.CardsContainer = &cards.GetGameObject();
    parts.PreviousBtn = &ResultKey("PreviousButton", cards, {-820, 0}, {120, 120}, "<");
    parts.NextBtn = &ResultKey("NextButton", cards, {820, 0}, {120, 120}, ">");

    RectTransform& boosterPanel = E::Box("BoosterPanel", root, {0, 300}, {900, 260});
    GridBoosterController::Parts boosterParts;
    boosterParts.MainPanel = &boosterPanel.GetGameObject();
    RectTransform& boosterContainer = E::Box("Container", boosterPanel, {0, 20}, {860, 200});
    // The cast picks the Transform base explicitly, as the handle is typed for Transform and not
    // RectTransform.
    boosterParts.Container = &static_cast<Transform&>(boosterContainer);
    RectTransform& boosterTemplate = E::Box("BoosterTemplate", boosterContainer, {0, 0}, {140, 200});
    boosterParts.BoosterTemplate = &boosterTemplate.GetGameObject().AddComponent<Image>();
    boosterParts.CountText = &E::Label("Count", boosterPanel, {0, -110}, {300, 40}, 30, RESULT_INK);
    auto& booster = boosterPanel.GetGameObject().AddComponent<GridBoosterController>();
    booster.SetParts(std::move(boosterParts));

    RectTransform& summary = E::Stretch("SummaryContainer", root);
    E::Paint(summary, RESULT_SHADE);
    parts.SummaryContainer = &summary.GetGameObject();
    parts.TotalCountText = &E::Label("Total", summary, {-620, 400}, {420, 80}, 48, RESULT_INK);
    RectTransform& rows = E::Box("Rows", summary, {-620, 0}, {400, 720});
    // LABELS and NAMES are both indexed by the controller's Row values. A new row needs an entry
    // at the same place in each, since a shorter list would leave a null pointer that becomes a
    // std::string below.
    static const char* const LABELS[OpeningResultUIController::RowCount] = {"Common",       "Uncommon",  "Rare", "Ultra rare", "Mythic",
                                                                            "Special rare", "Exclusive", "Foil", "Field"};
    static const char* const NAMES[OpeningResultUIController::RowCount] = {"CommonRow",      "UncommonRow",  "RareRow",
                                                                           "UltraRareRow",   "MythicRow",    "SpecialRareRow",
                                                                           "ExclusiveRow",   "FoilRow",      "FieldRow"};
    float y = ROWS_TOP;
    for (int row = 0; row < OpeningResultUIController::RowCount; ++row) {
        // The line goes between the rows above and the foil row. Seven rows of 62 bring y from 300
        // to -134, which puts the separator at -134 + 31 - 4 = -107.
        if (row == OpeningResultUIController::Foil) {
            RectTransform& separator = E::Box("Separator", rows, {0, y + ROW_HEIGHT * 0.5f - 4}, {360, 4});
            E::Paint(separator, RESULT_LINE);
            separator.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
            separator.GetGameObject().SetActive(false);
            parts.Separator = &separator.GetGameObject();
            // Extra room for the line: the foil row moves from -134 to -150, and the row after it
            // lands at -212.
            y -= 16;
        }
        parts.Rows[static_cast<size_t>(row)] = ResultRow(rows, NAMES[row], LABELS[row], y);
        y -= ROW_HEIGHT;
    }
    parts.Pooler = &BuildGrid(summary);
    // The label's handle is kept in the parts because its text is set only when the summary is
    // shown.
    parts.OpenBtn = &ResultKey("OpenButton", summary, {230, -430}, {460, 96}, "", &parts.OpenBtnText);
    summary.GetGameObject().SetActive(false);

    auto& ui = root.GetGameObject().AddComponent<OpeningResultUIController>();
    // Parts is moved away here, so every handle has to be filled in before this call.
    ui.SetParts(std::move(parts));
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<OpeningResultInstaller>(ui, booster)));
}

}  // namespace

OpeningResultInstaller::OpeningResultInstaller(OpeningResultUIController& ui, GridBoosterController& booster) : _ui(&ui), _booster(&booster) {}

void OpeningResultInstaller::InstallLocalBindings(DiContainer& container) {
    // Binds the components already in the scene instead of creating new ones. The handles are
    // dereferenced unchecked, so both objects must still exist when the bindings are installed.
    container.Bind<OpeningResultUIController>().FromInstance(*_ui);
    container.Bind<GridBoosterController>().FromInstance(*_booster);
    // Binding the interfaces too lets the container find the manager as IInitializable and
    // IDisposable, whose methods start and end the sequence.
    container.BindInterfacesAndSelfTo<OpeningResultManager>().AsSingle();
}

void OpeningResultScene::Register(SceneManager& scenes) {
    // The check makes repeated calls harmless: a scene already known under NAME is not registered
    // again.
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), BuildOpeningResult);
}

}  // namespace VMR::Core::Scenes::Transition::OpeningResult

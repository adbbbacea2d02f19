/*
 * Builds the overlay's object tree in code and binds the classes that drive it. Register hands
 * Build to the scene manager, and Build lays out the shade, the panel, the tile and the six odds
 * sections, gathering the pieces the logic needs into Parts structures on the way. Those go to one
 * controller on the canvas root, and the installer set on the context carries that controller, so
 * the manager is injected with one that is already wired. Box positions are offsets from the
 * parent's centre, in units of the 1920 by 1080 reference.
 */
#include "missions/inforeward/InfoRewardScene.h"

#include <memory>
#include <string>
#include <utility>

#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/IconLibrary.h"
#include "assets/libraries/SeasonExtrasService.h"
#include "cards/DisplayCardsService.h"
#include "cards/rewards/NewRewardWidget.h"
#include "cards/rewards/RewardDisplayService.h"
#include "missions/inforeward/GradeStatWidget.h"
#include "missions/inforeward/InfoRewardInstaller.h"
#include "missions/inforeward/InfoRewardManager.h"
#include "missions/inforeward/InfoRewardService.h"
#include "missions/inforeward/InfoRewardUIController.h"
#include "missions/inforeward/RankWidget.h"
#include "missions/inforeward/StatWidget.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Transition::InfoReward {

using namespace Platform;
using E = Context::OverlayElements;
using NewReward::UI::NewRewardWidget;

namespace {

constexpr Vector2 REFERENCE_RESOLUTION{1920, 1080};
constexpr Color SHADE{0.02f, 0.02f, 0.05f, 0.85f};
constexpr Color PANEL{0.10f, 0.11f, 0.16f, 0.97f};
constexpr Color TILE{0.15f, 0.17f, 0.24f, 1.0f};
constexpr Color ENTRY{0.18f, 0.20f, 0.28f, 1.0f};
constexpr Color TRACK{0.08f, 0.09f, 0.13f, 1.0f};
constexpr Color FILL{0.85f, 0.62f, 0.22f, 1.0f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color SOFT{0.75f, 0.75f, 0.80f, 1.0f};

// The panel's two columns: the tile on the left, the subtitle and the description or statistics on the right.
constexpr Vector2 PANEL_SIZE{1560, 880};
// The tile spans x from -740 to -300 (-520 ± 220) and the column from -270 to 730 (230 ± 500).
// That leaves 30 between them and stays inside the panel's half width of 780, so recheck these
// edges when moving or widening either.
constexpr float TILE_X = -520;
constexpr Vector2 TILE_SIZE{440, 780};
constexpr float COLUMN_X = 230;
constexpr float COLUMN_WIDTH = 1000;
constexpr float COLUMN_TOP = 390;
constexpr Vector2 BODY_SIZE{COLUMN_WIDTH, 730};
// The body runs from y -395 to 335 (-30 ± 365), below the subtitle, whose 56 units centred on
// COLUMN_TOP reach down to 362. The description and the statistics use this same rectangle.
constexpr float BODY_Y = -30;
// Four odds a row where an entry is an icon and a number, three where it is named too.
constexpr Vector2 SMALL_CELL{232, 60};
constexpr Vector2 NAMED_CELL{320, 60};
// Four small cells take 4 × 232 + 3 × 16 = 976 and three named ones 3 × 320 + 2 × 16 = 992, both
// within the column's 1000. A wider cell or gap has to keep these sums below that width or use
// fewer columns.
constexpr float CELL_SPACING = 16;

// A tap passes through a picture to whatever lies behind it, and a sprite whose shape differs from
// the box is fitted inside it instead of being stretched.
Image& InfoRewardPicture(std::string name, Transform& parent, Vector2 position, Vector2 size) {
    Image& image = E::Box(std::move(name), parent, position, size).GetGameObject().AddComponent<Image>();
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    return image;
}

// Labels stay on one line unless the caller turns wrapping back on afterwards, as the tile's title
// and description do.
Text& InfoRewardLabel(std::string name, Transform& parent, Vector2 position, Vector2 size, float fontSize, TextAnchor alignment,
                      Color color = INK) {
    Text& text = E::Label(std::move(name), parent, position, size, fontSize, color);
    text.SetAlignment(alignment);
    text.SetWrapText(false);
    return text;
}

// An entry template: its frame laid out for the section's cell size, which the section's grid gives it.
RectTransform& EntryFrame(std::string name, Transform& parent, Vector2 cell) {
    RectTransform& frame = E::Box(std::move(name), parent, {0, 0}, cell);
    Image& background = frame.GetGameObject().AddComponent<Image>();
    background.SetColor(ENTRY);
    background.SetRaycastTarget(false);
    return frame;
}

template <class W>
using SectionParts = UI::InfoRewardUIController::Section<W>;

// A section: a main container holding the grid of its entries, the template first in it.
template <class W>
SectionParts<W> SectionShell(const std::string& name, Transform& content, Vector2 cell, int columns, RectTransform*& grid) {
    RectTransform& main = RectTransform::Create(name + "MainContainer", content);
    auto& column = main.GetGameObject().AddComponent<VerticalLayoutGroup>();
    // The main container takes its height from the grid, so a section grows with each new row of
    // entries and pushes the sections below it down. Forced expansion is off for the height, or
    // spare room would be spread over the rows.
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandWidth(true);
    column.SetChildForceExpandHeight(false);
    RectTransform& entries = RectTransform::Create(name + "Container", main);
    auto& layout = entries.GetGameObject().AddComponent<GridLayoutGroup>();
    layout.SetCellSize(cell);
    layout.SetSpacing({CELL_SPACING, 12});
    layout.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(columns);
    // The caller parents its template under this grid and must set Template itself, since the
    // section returned here has only its two containers filled in.
    grid = &entries;
    SectionParts<W> section;
    section.MainContainer = main.GetGameObject();
    section.Container = &entries;
    return section;
}

// Works outwards from the cell's two edges. In a named cell, 320 wide, the icon covers x -150 to
// -102, the title -96 to 54 and the percentage 54 to 154, so the title has no room left to widen.
// A small cell has no title, and its parts leave Title unset.
SectionParts<UI::StatWidget> StatSection(const std::string& name, Transform& content, bool named) {
    const Vector2 cell = named ? NAMED_CELL : SMALL_CELL;
    RectTransform* grid = nullptr;
    SectionParts<UI::StatWidget> section = SectionShell<UI::StatWidget>(name, content, cell, named ? 3 : 4, grid);
    RectTransform& frame = EntryFrame(name + "Template", *grid, cell);
    const float left = -cell.x / 2;
    UI::StatWidget::Parts parts;
    parts.Icon = InfoRewardPicture("Icon", frame, {left + 34, 0}, {48, 48});
    if (named) {
        parts.Title = InfoRewardLabel("Title", frame, {left + 64 + 75, 0}, {150, 44}, 22, TextAnchor::MiddleLeft);
    }
    parts.Percentage = InfoRewardLabel("Percentage", frame, {cell.x / 2 - 56, 0}, {100, 44}, 24, TextAnchor::MiddleRight);
    auto& widget = frame.GetGameObject().AddComponent<UI::StatWidget>();
    widget.SetParts(std::move(parts));
    section.Template = widget;
    return section;
}

SectionParts<UI::RankWidget> RankSection(Transform& content) {
    RectTransform* grid = nullptr;
    auto section = SectionShell<UI::RankWidget>("Rank", content, SMALL_CELL, 4, grid);
    RectTransform& frame = EntryFrame("RankTemplate", *grid, SMALL_CELL);
    const float left = -SMALL_CELL.x / 2;
    UI::RankWidget::Parts parts;
    // In the 232-wide cell the level covers x -110 to -74, the bar's track -70 to 10 and the
    // percentage 28 to 112.
    parts.RankLv = InfoRewardLabel("RankLv", frame, {left + 24, 0}, {36, 44}, 26, TextAnchor::MiddleCenter);
    RectTransform& track = E::Box("BarTrack", frame, {left + 46 + 40, 0}, {80, 14});
    Image& trackImage = track.GetGameObject().AddComponent<Image>();
    trackImage.SetColor(TRACK);
    trackImage.SetRaycastTarget(false);
    Image& bar = E::Stretch("Bar", track).GetGameObject().AddComponent<Image>();
    bar.SetColor(FILL);
    bar.SetRaycastTarget(false);
    // A filled image shows a share of its width equal to the fill amount: 0.25 would cover 20 of
    // the track's 80 units. It starts at 0, so the template shows an empty bar until a value is
    // set.
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    bar.SetFillAmount(0);
    parts.Bar = bar;
    parts.Percentage = InfoRewardLabel("Percentage", frame, {SMALL_CELL.x / 2 - 46, 0}, {84, 44}, 24, TextAnchor::MiddleRight);
    auto& widget = frame.GetGameObject().AddComponent<UI::RankWidget>();
    widget.SetParts(std::move(parts));
    section.Template = widget;
    return section;
}

SectionParts<UI::GradeStatWidget> GradeSection(Transform& content) {
    RectTransform* grid = nullptr;
    auto section = SectionShell<UI::GradeStatWidget>("Grade", content, SMALL_CELL, 4, grid);
    RectTransform& frame = EntryFrame("GradeTemplate", *grid, SMALL_CELL);
    const float left = -SMALL_CELL.x / 2;
    UI::GradeStatWidget::Parts parts;
    parts.Gems = InfoRewardPicture("Gems", frame, {left + 34, 0}, {48, 48});
    // The grade's name takes x -52 to -8, between the gems, which end at -58, and the percentage,
    // which starts at 10.
    parts.GradeName = InfoRewardLabel("GradeName", frame, {left + 64 + 22, 0}, {44, 44}, 26, TextAnchor::MiddleCenter);
    parts.Percentage = InfoRewardLabel("Percentage", frame, {SMALL_CELL.x / 2 - 56, 0}, {100, 44}, 24, TextAnchor::MiddleRight);
    auto& widget = frame.GetGameObject().AddComponent<UI::GradeStatWidget>();
    widget.SetParts(std::move(parts));
    section.Template = widget;
    return section;
}

// The large tile: the displayer copy shown a quarter larger than in reward lists, the badge in its
// corner, the amount below it and the title under the displayer. Its description lies in the panel's
// description area, so that the area shows or hides it.
NewRewardWidget& RewardTile(RectTransform& panel, RectTransform& descriptionArea) {
    RectTransform& tile = E::Box("RewardDisplayer", panel, {TILE_X, 0}, TILE_SIZE);
    Image& background = tile.GetGameObject().AddComponent<Image>();
    background.SetColor(TILE);
    NewRewardWidget::Parts parts;
    RectTransform& displayer = E::Box("DisplayerContainer", tile, {0, 90}, {300, 420});
    // Scaling enlarges whatever is placed inside as well, so content made for 300 by 420 appears
    // as 375 by 525. Centred at y 90 it reaches down to -172.5, above the amount's top edge at
    // -202.
    displayer.SetLocalScale({1.25f, 1.25f, 1.0f});
    parts.DisplayerContainer = &displayer;
    // The badge's centre lies 48 in from the tile's left and top edges. With a half size of 32,
    // that leaves a margin of 16.
    RectTransform& badge = E::Box("BlockchainStateContainer", tile, {-TILE_SIZE.x / 2 + 48, TILE_SIZE.y / 2 - 48}, {64, 64});
    parts.BlockchainStateContainer = &badge;
    parts.BlockchainState = InfoRewardPicture("BlockchainState", badge, {0, 0}, {64, 64});
    RectTransform& amount = E::Box("AmountContainer", tile, {0, -230}, {140, 56});
    Image& amountBackground = amount.GetGameObject().AddComponent<Image>();
    amountBackground.SetColor({0, 0, 0, 0.6f});
    amountBackground.SetRaycastTarget(false);
    parts.AmountContainer = &amount;
    parts.Amount = InfoRewardLabel("Amount", amount, {0, 0}, {140, 56}, 34, TextAnchor::MiddleCenter);
    Text& title = InfoRewardLabel("Title", tile, {0, -320}, {TILE_SIZE.x - 30, 96}, 36, TextAnchor::MiddleCenter);
    title.SetWrapText(true);
    parts.Title = title;
    // The widget sits on the tile but writes to this label in the other column, so the description
    // area has to exist before the tile is built.
    Text& description = InfoRewardLabel("Description", descriptionArea, {0, 0}, BODY_SIZE, 30, TextAnchor::UpperLeft, SOFT);
    description.SetWrapText(true);
    parts.Description = description;
    auto& widget = tile.GetGameObject().AddComponent<NewRewardWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

void Build(SceneBuildContext& context) {
    RectTransform& root = E::CanvasRoot(context, "InfoRewardCanvas", Context::CanvasOrder::OVERLAY_SCENES);
    // Laid out in full-HD units; the whole panel stays on any screen, wider or taller.
    E::ScaleWithScreen(root, REFERENCE_RESOLUTION);

    // The background is inside the panel's container: a hidden panel lets every tap through again.
    RectTransform& container = E::Stretch("Container", root);
    // Created before the panel, so the panel is drawn over it and gets the taps first where the
    // two overlap.
    RectTransform& background = E::Stretch("Background", container);
    E::Paint(background, SHADE);
    auto& backgroundButton = background.GetGameObject().AddComponent<Button>();

    // Its own image takes the taps on the panel, so that only the background hides it.
    RectTransform& panel = E::Box("Panel", container, {0, 0}, PANEL_SIZE);
    E::Paint(panel, PANEL);
    // Placed on the panel and not on the container, the group affects the tile, the subtitle and
    // the body together and leaves the shade alone.
    auto& group = panel.GetGameObject().AddComponent<CanvasGroup>();

    Text& subTitle =
        InfoRewardLabel("SubTitle", panel, {COLUMN_X, COLUMN_TOP}, {COLUMN_WIDTH, 56}, 34, TextAnchor::MiddleLeft, SOFT);

    RectTransform& description = E::Box("DescriptionContainer", panel, {COLUMN_X, BODY_Y}, BODY_SIZE);
    NewRewardWidget& tile = RewardTile(panel, description);

    // The statistics scroll when a reward has more odds than the area holds.
    RectTransform& outcome = E::Box("OutcomeContainer", panel, {COLUMN_X, BODY_Y}, BODY_SIZE);
    Image& viewportImage = outcome.GetGameObject().AddComponent<Image>();
    // Fully transparent, but it still receives pointer input, so a drag that starts in a gap
    // between entries can scroll the statistics too.
    viewportImage.SetColor({0, 0, 0, 0});
    outcome.GetGameObject().AddComponent<RectMask2D>();
    RectTransform& content = RectTransform::Create("Content", outcome);
    // Anchored to the viewport's top edge across its full width, with the pivot at the top, the
    // content grows downwards and its first section stays in place. The height set below is only a
    // starting value, as the fitter replaces it with the preferred height.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, BODY_SIZE.y});
    auto& sections = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    sections.SetChildControlWidth(true);
    sections.SetChildControlHeight(true);
    sections.SetChildForceExpandWidth(true);
    sections.SetChildForceExpandHeight(false);
    sections.SetSpacing(18);
    auto& fitter = content.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = outcome.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&outcome);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);

    UI::InfoRewardUIController::Parts parts;
    parts.RewardDisplayer = tile;
    parts.Container = container.GetGameObject();
    parts.BgBtn = backgroundButton;
    parts.CGroup = group;
    parts.SubTitle = subTitle;
    parts.OutcomeContainer = outcome.GetGameObject();
    parts.DescriptionContainer = description.GetGameObject();
    // In the order a random card lists them.
    parts.Rarity = StatSection("Rarity", content, false);
    parts.Rank = RankSection(content);
    parts.Grade = GradeSection(content);
    parts.State = StatSection("State", content, true);
    parts.Advancement = StatSection("Advancement", content, true);
    parts.Season = StatSection("Season", content, false);
    // The controller lives on the root, outside the container that is switched off below, so
    // hiding the panel does not deactivate the controller's own object.
    auto& ui = root.GetGameObject().AddComponent<UI::InfoRewardUIController>();
    ui.SetParts(std::move(parts));
    // Hidden until the first reward arrives.
    container.GetGameObject().SetActive(false);
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<InfoRewardInstaller>(ui)));
}

}  // namespace

// Keeps the address only: the controller belongs to the scene's object tree, which must outlive
// the use of this installer.
InfoRewardInstaller::InfoRewardInstaller(UI::InfoRewardUIController& ui) : _ui(&ui) {}

// The manager asks for the controller in its constructor, hence the instance binding. Binding the
// manager's interfaces as well exposes it as IInitializable and IDisposable, through which its
// Initialize and Dispose are reached.
void InfoRewardInstaller::InstallLocalBindings(DiContainer& container) {
    container.Bind<UI::InfoRewardUIController>().FromInstance(*_ui);
    container.BindInterfacesAndSelfTo<Logic::InfoRewardManager>().AsSingle();
}

// Repeated calls do nothing. The check goes by NAME and the registration by PATH, whose file name
// is NAME plus the extension, so the two constants have to change together.
void InfoRewardScene::Register(SceneManager& scenes) {
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), Build);
}

}  // namespace VMR::Core::Scenes::Transition::InfoReward

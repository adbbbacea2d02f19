/*
 * Assembles the scene as a tree of UI objects and wires the controllers that later fill it.
 * Register hands Build to the scene manager as a callback; Build reads the editor's colours and
 * texts into an Authored value, then takes that and a shared Parts struct through the view
 * builders, which create objects and leave pointers to them in Parts. Small helpers such as
 * Caption, Picture and Plate do the repeated work. Parts is moved into the UI controller once the
 * views and the spinner exist, and the installer comes last because it needs pointers to both
 * finished controllers.
 */
#include "profile/leaderboard/LeaderboardScene.h"

#include <filesystem>
#include <memory>
#include <string>

#include "account/UserService.h"
#include "cards/rewards/NewRewardWidget.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/app/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "profile/NewProfileService.h"
#include "profile/leaderboard/LeaderboardInstaller.h"
#include "profile/leaderboard/LeaderboardManager.h"
#include "profile/leaderboard/LeaderboardSceneRecord.h"
#include "profile/leaderboard/ui/LeaderboardNoticeController.h"
#include "profile/leaderboard/ui/LeaderboardNoticePopupController.h"
#include "profile/leaderboard/ui/LeaderboardRewardBonusCurrencyWidget.h"
#include "profile/leaderboard/ui/LeaderboardRewardsController.h"
#include "profile/leaderboard/ui/LeaderboardUIController.h"
#include "profile/leaderboard/ui/PlayerRankUIController.h"
#include "profile/leaderboard/ui/RankPoolContainer.h"
#include "profile/leaderboard/ui/RankShortcutController.h"
#include "shell/localization/Localizable.h"
#include "ui/Clickable.h"
#include "ui/pooling/PoolScrollRect.h"
#include "utils/RecordFile.h"

namespace VMR::Core::Scenes::Main::Leaderboard {

namespace LeaderboardSceneLayout {

using namespace Platform;
using E = Context::OverlayElements;

constexpr Color BACKGROUND{0.06f, 0.08f, 0.12f, 1.0f};
constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};
constexpr Color TRACK{0.19f, 0.22f, 0.29f, 1.0f};
constexpr Color KEY{0.22f, 0.46f, 0.62f, 1.0f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color SOFT{0.72f, 0.76f, 0.84f, 1.0f};
constexpr Color GOLD{0.87f, 0.70f, 0.48f, 1.0f};
constexpr Color SHADE{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Vector2 ROW{920, 80};
// Used by the plain list, the pooled list and the reward list alike, so a change moves the rows of
// all three.
constexpr float ROW_GAP = 6;

// The editor's values, with the ones a missing record leaves: white gradients and plain rows.
struct Authored {
    // Indexed by the integer value of the rank, not by the order of the entries in the record.
    std::vector<VertexGradient> Gradients;
    Color EvenRow{0.16f, 0.20f, 0.28f, 1.0f};
    Color OddRow = PANEL;
    Color Highlight{0.30f, 0.26f, 0.14f, 1.0f};
    std::vector<std::string> NoticePages{"dashboard/leaderboard/notice/1"};
};

// Takes channels as red, green, blue and an optional alpha. Fewer than three values yield the
// fallback, a missing fourth means opaque, and values past the fourth are ignored: {0.2, 0.4, 0.6}
// becomes (0.2, 0.4, 0.6, 1.0), while {0.2, 0.4} gives the fallback.
Color ColorOf(const std::vector<float>& channels, Color fallback) {
    if (channels.size() < 3) return fallback;
    return Color(channels[0], channels[1], channels[2], channels.size() > 3 ? channels[3] : 1.0f);
}

// Starts from the defaults and overwrites them with what the record holds, so Build gets a
// complete value even when the file can't be read.
Authored ReadAuthored() {
    Authored authored;
    const auto path = (std::filesystem::path(Application::ReadOnlyDataPath()) / LeaderboardSceneRecord::FILE).string();
    const auto record = Utils::RecordFile::Read<LeaderboardSceneRecord>(path, Logic::LeaderboardManager::LOG);
    if (!record) return authored;
    for (const auto& entry : record->RankTitleColorGradients) {
        const int index = static_cast<int>(entry.Rank);
        // A negative value would turn into a huge index in the casts below, so such an entry is
        // dropped.
        if (index < 0) continue;
        // Entries may come in any order, so the vector grows to fit and doesn't shrink: an entry
        // of value 4 first makes five slots, and one of value 2 then fills slot 2. Slots without
        // an entry keep a default gradient, and a repeated rank overwrites the earlier one.
        if (authored.Gradients.size() <= static_cast<size_t>(index)) authored.Gradients.resize(static_cast<size_t>(index) + 1);
        authored.Gradients[static_cast<size_t>(index)] = {ColorOf(entry.TopLeft, INK), ColorOf(entry.TopRight, INK),
                                                          ColorOf(entry.BottomLeft, INK), ColorOf(entry.BottomRight, INK)};
    }
    // The current value doubles as the fallback, so a colour list that is too short leaves the
    // default in place.
    authored.EvenRow = ColorOf(record->EvenRowColor, authored.EvenRow);
    authored.OddRow = ColorOf(record->OddRowColor, authored.OddRow);
    authored.Highlight = ColorOf(record->HighlightColor, authored.Highlight);
    // An empty list keeps the default key, so the notice has at least one page.
    if (!record->NoticePages.empty()) authored.NoticePages = record->NoticePages;
    return authored;
}

// Turns the raycast target off so that text lying over a button or switch doesn't take the pointer
// event meant for it.
Text& Caption(std::string name, Transform& parent, Vector2 position, Vector2 size, float fontSize, Color color) {
    Text& text = E::Label(std::move(name), parent, position, size, fontSize, color);
    text.SetRaycastTarget(false);
    return text;
}

Image& Picture(std::string name, Transform& parent, Vector2 position, Vector2 size) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    Image& image = rect.GetGameObject().AddComponent<Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

RectTransform& Plate(std::string name, Transform& parent, Vector2 position, Vector2 size, Color color) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    E::Paint(rect, color);
    // This relies on E::Paint having given the box its Image, so it has to follow that call.
    rect.GetComponent<Image>()->SetRaycastTarget(false);
    return rect;
}

Text& Keyed(Text& text, std::string key) { return Services::Localization::Localizable::Author(text, std::move(key)); }

// Makes a button with fixed text. Unlike Plate it doesn't switch off the painted image's raycast
// target, since the button needs it for clicks. The label box is 12 narrower and 8 lower than the
// button, so a 64 x 56 button gets a 52 x 48 label.
Button& Press(std::string name, Transform& parent, Vector2 position, Vector2 size, const std::string& label, Color color) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    E::Paint(rect, color);
    Caption("Label", rect, {0, 0}, {size.x - 12, size.y - 8}, 26, INK).SetText(label);
    return rect.GetGameObject().AddComponent<Button>();
}

// Same shape as Press, but the text comes from a localization key. The label's Localizable is
// returned through the last parameter so that the caller can hand it to a controller, as
// BuildNotice does for the next button.
Button& KeyedPress(std::string name, Transform& parent, Vector2 position, Vector2 size, std::string key, Color color,
                   Services::Localization::Localizable*& label) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    E::Paint(rect, color);
    Text& text = Keyed(Caption("Label", rect, {0, 0}, {size.x - 12, size.y - 8}, 26, INK), std::move(key));
    label = text.GetGameObject().GetComponent<Services::Localization::Localizable>();
    return rect.GetGameObject().AddComponent<Button>();
}

// A podium place: the avatar in its frame over the name, the level and the points.
UI::RankPoolEntry& PodiumPlace(std::string name, Transform& parent, Vector2 position, float height, const Authored& authored) {
    RectTransform& root = E::Box(std::move(name), parent, position, {250, height});
    Image& background = root.GetGameObject().AddComponent<Image>();
    background.SetColor(TRACK);
    background.SetRaycastTarget(false);
    UI::RankPoolEntry::Parts parts;
    parts.Background = &background;
    // Positions count from the middle of the box, so the top edge is half the height. With a
    // height of 380 top is 190, which puts the avatar at 105, the name at 10, the level at -30 and
    // the points at -66; at 340 they sit 20 lower. Measuring from the top keeps the same spacing
    // in places of different height.
    const float top = height * 0.5f;
    parts.Avatar = &Picture("Avatar", root, {0, top - 85}, {120, 120});
    parts.Frame = &Picture("Frame", root, {0, top - 85}, {140, 140});
    parts.UsernameText = &Caption("Username", root, {0, top - 180}, {230, 40}, 26, INK);
    parts.AccountLevelText = &Caption("Level", root, {0, top - 220}, {230, 32}, 22, SOFT);
    parts.PointsText = &Caption("Points", root, {0, top - 256}, {230, 34}, 26, GOLD);
    auto& entry = root.GetGameObject().AddComponent<UI::RankPoolEntry>();
    entry.SetParts(std::move(parts));
    entry.SetEvenBgColor(authored.EvenRow);
    return entry;
}

// A list row: the place, the avatar in its frame, the name and the points; the highlight replaces the
// background on the player's own row.
UI::RankPoolEntry& RowTemplate(Transform& parent, const Authored& authored) {
    // The columns of the 920 wide row, measured from its middle, don't overlap: place -450 to
    // -360, frame -346 to -274, name -240 to 200, points 270 to 450. Widening one means moving its
    // neighbours.
    RectTransform& root = E::Box("PlayerRankTemplate", parent, {0, 0}, ROW);
    UI::RankPoolEntry::Parts parts;
    RectTransform& background = E::Stretch("Background", root);
    E::Paint(background, authored.OddRow);
    background.GetComponent<Image>()->SetRaycastTarget(false);
    parts.Background = background.GetComponent<Image>();
    RectTransform& highlight = E::Stretch("Highlight", root);
    E::Paint(highlight, authored.Highlight);
    highlight.GetComponent<Image>()->SetRaycastTarget(false);
    highlight.GetGameObject().SetActive(false);
    parts.Highlight = &highlight.GetGameObject();
    // The place goes in the AccountLevelText part, which on the podium holds the line under the
    // name.
    parts.AccountLevelText = &Caption("Place", root, {-405, 0}, {90, 60}, 28, INK);
    parts.Avatar = &Picture("Avatar", root, {-310, 0}, {62, 62});
    parts.Frame = &Picture("Frame", root, {-310, 0}, {72, 72});
    Text& username = Caption("Username", root, {-20, 0}, {440, 56}, 28, INK);
    username.SetAlignment(TextAnchor::MiddleLeft);
    parts.UsernameText = &username;
    parts.PointsText = &Caption("Points", root, {360, 0}, {180, 56}, 28, GOLD);
    auto& entry = root.GetGameObject().AddComponent<UI::RankPoolEntry>();
    entry.SetParts(std::move(parts));
    entry.SetEvenBgColor(authored.EvenRow);
    // The entry is returned active; both callers switch it off, since it serves as a template and
    // not as a visible row.
    return entry;
}

// Builds a clipped vertical list and returns the viewport; rows go under the object passed back
// through content. Anchored and pivoted at the top edge, the content takes the viewport's width
// and grows downwards as the fitter sets its height. Ten active rows of 80 with gaps of 6 make 10
// * 80 + 9 * 6 = 854 points, so a viewport of 640 has 214 to scroll.
RectTransform& ScrollList(std::string name, Transform& parent, Vector2 position, Vector2 size, RectTransform*& content) {
    RectTransform& viewport = E::Box(std::move(name), parent, position, size);
    viewport.GetGameObject().AddComponent<RectMask2D>();
    auto& scroll = viewport.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetViewport(&viewport);
    RectTransform& list = RectTransform::Create("Content", viewport);
    list.SetAnchors({0, 1}, {1, 1});
    list.SetPivot({0.5f, 1});
    list.SetSizeDelta({0, 0});
    auto& column = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(ROW_GAP);
    column.SetChildAlignment(TextAnchor::UpperCenter);
    // With child control and expansion off, the group places the rows but leaves their authored
    // sizes alone, so the 80 high rank rows and the 200 high reward rows both work with this list.
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    list.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&list);
    content = &list;
    return viewport;
}

// A player's own panel (avatar in its frame, tier, points, most played blast) in the podium's lower band.
// Nothing fills it yet: it stays hidden, with its spacer.
UI::PlayerRankUIController& PlayerRankPanel(Transform& podium) {
    // The panel fills y -350 to -250 of the podium, whose half height is 360, below the place
    // captions that end at -232. Its x range of -410 to -10 leaves the right half to the
    // shortcuts, which start at 10.
    RectTransform& spacer = E::Box("PlayerRankSpacer", podium, {-210, -250}, {400, 10});
    spacer.GetGameObject().SetActive(false);
    RectTransform& root = Plate("PlayerRank", podium, {-210, -300}, {400, 100}, TRACK);
    UI::PlayerRankUIController::Parts parts;
    parts.AvatarIcon = &Picture("Avatar", root, {-150, 0}, {72, 72});
    parts.FrameIcon = &Picture("Frame", root, {-150, 0}, {84, 84});
    parts.RankIcon = &Picture("RankIcon", root, {-70, 0}, {56, 56});
    Text& rank = Caption("Rank", root, {30, 20}, {130, 40}, 24, INK);
    parts.RankText = &rank;
    parts.RatingText = &Caption("Rating", root, {30, -22}, {130, 36}, 22, GOLD);
    RectTransform& blast = E::Box("SAContainer", root, {150, 0}, {70, 70});
    parts.SAContainer = &blast.GetGameObject();
    parts.SAIcon = &Picture("SAIcon", blast, {0, 0}, {64, 64});
    parts.Spacer = &spacer.GetGameObject();
    auto& panel = root.GetGameObject().AddComponent<UI::PlayerRankUIController>();
    panel.SetParts(std::move(parts));
    root.GetGameObject().SetActive(false);
    return panel;
}

// One shortcut per tier beside the own panel, best first: an icon that rises when selected and the tier's
// name shown only then. Nothing listens to their clicks yet, so the row stays hidden.
UI::RankShortcutController& RankShortcuts(Transform& podium) {
    using DTO::TcgCommon::ERating;
    RectTransform& row = E::Box("RankShortcuts", podium, {215, -300}, {410, 100});
    UI::RankShortcutController::Parts parts;
    const std::pair<ERating, const char*> tiers[] = {{ERating::CHAMPION, "Champion"}, {ERating::DIAMOND, "Diamond"}, {ERating::PLATINUM, "Platinum"},
                                                     {ERating::GOLD, "Gold"},         {ERating::SILVER, "Silver"},   {ERating::BRONZE, "Bronze"}};
    // Centres of six 64 wide icons, 68 apart: -170, -102, -34, 34, 102 and 170. They span 404 of
    // the row's 410 points, so another tier needs a new start, step or width.
    float x = -170;
    for (const auto& [rating, name] : tiers) {
        RectTransform& rect = E::Box(std::string("Shortcut") + name, row, {x, 0}, {64, 96});
        E::Paint(rect, TRACK);
        Picture("Icon", rect, {0, 0}, {48, 48});
        Text& title = Caption("Title", rect, {0, -34}, {64, 24}, 11, INK);
        title.SetText(name);
        title.GetGameObject().SetActive(false);
        parts.Shortcuts.push_back({&rect.GetGameObject().AddComponent<Button>(), &title, rating});
        x += 68;
    }
    parts.SelectedRatingColor = GOLD;
    parts.NormalRatingColor = SOFT;
    auto& shortcuts = row.GetGameObject().AddComponent<UI::RankShortcutController>();
    shortcuts.SetParts(std::move(parts));
    row.GetGameObject().SetActive(false);
    return shortcuts;
}

// The list as a pooled list, over the same place as the plain one: each player once, the own row
// highlighted. The screen fills the plain list, so this one stays hidden.
UI::RankPoolContainer& RankPool(Transform& board, const Authored& authored) {
    // Position and size repeat those of the plain RankList in BuildGlobalView, and the height is
    // passed again to the scroll builder; change them together.
    RectTransform& viewport = E::Box("RankPool", board, {0, -30}, {940, 640});
    auto [scroll, content] = Core::UI::PoolScrollRect::BuildVerticalFullWidth(viewport, 640);
    auto& column = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(ROW_GAP);
    column.SetChildAlignment(TextAnchor::UpperCenter);
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    // The prototype sits under the viewport and not under the content, so that the layout group
    // doesn't give it a slot among the pooled rows.
    RectTransform& holder = E::Box("EntryTemplateHolder", viewport, {0, 0}, ROW);
    auto& prototype = RowTemplate(holder, authored);
    prototype.GetGameObject().SetActive(false);
    auto& pool = viewport.GetGameObject().AddComponent<UI::RankPoolContainer>();
    pool.SetParts(&prototype, &viewport, &content, &scroll);
    viewport.GetGameObject().SetActive(false);
    return pool;
}

// Puts the podium on the left and the board on the right. On x the podium covers -900 to -40 and
// the board -25 to 935, which fits the 1920 wide reference with a gap of 15 between them.
void BuildGlobalView(RectTransform& canvas, UI::LeaderboardUIController::Parts& parts, const Authored& authored) {
    RectTransform& view = E::Stretch("GlobalView", canvas);
    parts.GlobalView = &view.GetGameObject();

    RectTransform& podium = Plate("Podium", view, {-470, -20}, {860, 720}, PANEL);
    Caption("Title", podium, {0, 320}, {800, 50}, 34, INK).SetText("This week's best");
    // Best first: the winner in the middle, raised.
    const Vector2 places[] = {{0, 40}, {-285, -10}, {285, -10}};
    // This array and the one above need PODIUM_PLACES entries, as that constant bounds the loop.
    // The winner's box spans y -150 to 230 and the other two -180 to 160, so its top is 70 higher.
    const float heights[] = {380, 340, 340};
    for (int i = 0; i < LeaderboardScene::PODIUM_PLACES; ++i) {
        RectTransform& placeholder = Plate("Placeholder" + std::to_string(i + 1), podium, places[i], {250, heights[i]}, TRACK);
        Caption("Label", placeholder, {0, 0}, {230, 60}, 40, SOFT).SetText(std::to_string(i + 1));
        parts.TopRankAvatarPlaceholders.emplace_back(&placeholder.GetGameObject());
        auto& place = PodiumPlace("Top" + std::to_string(i + 1), podium, places[i], heights[i], authored);
        // The placeholder has the same size and position and is left active, so the podium shows
        // its numbered steps before a player is filled in.
        place.GetGameObject().SetActive(false);
        parts.TopRanks.emplace_back(&place);
        // Sits 30 below the step's bottom edge: 40 - 190 - 30 = -180 for the winner and -10 - 170
        // - 30 = -210 for the others. It belongs to the podium and not to the place, so hiding a
        // place leaves its number.
        Caption("Rank" + std::to_string(i + 1), podium, {places[i].x, places[i].y - heights[i] * 0.5f - 30}, {200, 44}, 36, GOLD)
            .SetText("#" + std::to_string(i + 1));
    }
    parts.PlayerRankUI = &PlayerRankPanel(podium);
    RankShortcuts(podium);

    RectTransform& board = Plate("Board", view, {455, -20}, {960, 720}, PANEL);
    Caption("CooldownLabel", board, {-200, 320}, {480, 44}, 26, SOFT).SetText("Next snapshot in");
    Text& cooldown = Caption("Cooldown", board, {240, 320}, {380, 44}, 28, INK);
    parts.CooldownText = &cooldown;
    RectTransform* content = nullptr;
    ScrollList("RankList", board, {0, -30}, {940, 640}, content);
    parts.PlayerRankContainer = content;
    auto& row = RowTemplate(*content, authored);
    row.GetGameObject().SetActive(false);
    parts.PlayerRankTemplate = &row;
    RankPool(board, authored);
}

// One tier of the reward tab: marker, tier icon and names on the left, a line of reward tiles on
// the right. It nests a second template, the reward tile, inside the first, so the parts are wired
// from the inside out: tile, then widget, then row.
UI::LeaderboardRewardRankController& TierRowTemplate(Transform& parent) {
    RectTransform& root = E::Box("RewardRankTemplate", parent, {0, 0}, {1700, 200});
    E::Paint(root, PANEL);
    root.GetComponent<Image>()->SetRaycastTarget(false);
    UI::LeaderboardRewardRankController::Parts parts;
    // The tier's colour sits behind its icon; the name reads on the row's own dark plate.
    RectTransform& tierPlate = E::Box("RankBackground", root, {-740, 0}, {220, 200});
    Image& background = tierPlate.GetGameObject().AddComponent<Image>();
    background.SetColor(Color::White());
    background.SetRaycastTarget(false);
    parts.BackgoundRankImage = &background;
    RectTransform& marker = Plate("PlayerRankMarker", root, {-845, 0}, {10, 200}, GOLD);
    marker.GetGameObject().SetActive(false);
    parts.BackgoundPlayerRank = &marker.GetGameObject();
    Image& shadow = Picture("RankBgIcon", root, {-740, 0}, {170, 170});
    shadow.SetColor(SHADE);
    parts.RankBgIconImage = &shadow;
    parts.RankIconImage = &Picture("RankIcon", root, {-740, 0}, {140, 140});
    Text& name = Caption("RankName", root, {-470, 30}, {300, 56}, 40, INK);
    parts.RankNameText = &name;
    parts.TopPlayersText = &Caption("TopPlayers", root, {-470, -30}, {300, 40}, 24, SOFT);
    RectTransform& rewards = E::Box("Rewards", root, {230, 0}, {1060, 190});
    // Tiles keep their 150 width and are packed from the left with gaps of 14. Six take 6 * 150 +
    // 5 * 14 = 970 of the 1060 points; a seventh would need 1134 and run past the box.
    auto& line = rewards.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    line.SetSpacing(14);
    line.SetChildAlignment(TextAnchor::MiddleLeft);
    line.SetChildControlWidth(false);
    line.SetChildControlHeight(false);
    line.SetChildForceExpandWidth(false);
    line.SetChildForceExpandHeight(false);

    RectTransform& widgetRoot = E::Box("RewardTemplate", rewards, {0, 0}, {150, 180});
    widgetRoot.GetGameObject().AddComponent<Image>().SetColor(SHADE);
    Transition::NewReward::UI::NewRewardWidget::Parts tileParts;
    // Raised by 15 in the 180 high widget, the tile covers y -60 to 90 and leaves the bottom 30
    // points for the quantity line.
    RectTransform& tileRoot = E::Box("Reward", widgetRoot, {0, 15}, {150, 150});
    // The reward displayers are drawn at 160 points: a tile shows one scaled into its box.
    RectTransform& displayer = E::Box("DisplayerContainer", tileRoot, {0, 10}, {160, 160});
    // The displayer ends up 160 * 0.7 = 112 points wide inside the 150 point tile.
    displayer.SetLocalScale({0.7f, 0.7f, 1.0f});
    tileParts.DisplayerContainer = &displayer;
    RectTransform& amount = E::Box("AmountContainer", tileRoot, {45, -40}, {60, 28});
    tileParts.AmountContainer = &amount;
    tileParts.Amount = &Caption("Amount", amount, {0, 0}, {60, 28}, 20, INK);
    RectTransform& badge = E::Box("BlockchainStateContainer", tileRoot, {-55, 55}, {28, 28});
    tileParts.BlockchainStateContainer = &badge;
    tileParts.BlockchainState = &Picture("BlockchainState", badge, {0, 0}, {28, 28});
    tileParts.Title = &Caption("Title", tileRoot, {0, -62}, {146, 28}, 18, INK);
    tileParts.Button = &tileRoot.GetGameObject().AddComponent<Button>();
    auto& tile = tileRoot.GetGameObject().AddComponent<Transition::NewReward::UI::NewRewardWidget>();
    tile.SetParts(std::move(tileParts));
    auto& widget = widgetRoot.GetGameObject().AddComponent<UI::LeaderboardRewardWidget>();
    widget.Reward = &tile;
    widget.QuantityText = &Caption("Quantity", widgetRoot, {0, -76}, {146, 28}, 22, GOLD);
    widgetRoot.GetGameObject().SetActive(false);
    parts.RewardWidgetTemplate = &widget;

    // A currency bonus as its icon and text; the tab paints bonuses on reward tiles, so it stays hidden.
    RectTransform& bonusRoot = E::Box("BonusCurrencyTemplate", rewards, {0, 0}, {150, 180});
    bonusRoot.GetGameObject().AddComponent<Image>().SetColor(SHADE);
    auto& bonus = bonusRoot.GetGameObject().AddComponent<UI::LeaderboardRewardBonusCurrencyWidget>();
    bonus.Icon = &Picture("Icon", bonusRoot, {0, 20}, {110, 110});
    bonus.Quantity = &Caption("Quantity", bonusRoot, {0, -66}, {146, 32}, 24, GOLD);
    bonusRoot.GetGameObject().SetActive(false);

    auto& row = root.GetGameObject().AddComponent<UI::LeaderboardRewardRankController>();
    row.SetParts(std::move(parts));
    return row;
}

// Header parts go to two owners: the "You" box to the UI controller through parts, the tier icon,
// total and next tier to the rewards controller through rewardParts. The latter controller is
// returned because Build hands it to the installer.
UI::LeaderboardRewardsController& BuildPlayerView(RectTransform& canvas, UI::LeaderboardUIController::Parts& parts) {
    RectTransform& view = E::Stretch("PlayerView", canvas);
    parts.PlayerView = &view.GetGameObject();

    RectTransform& header = Plate("RewardHeader", view, {0, 290}, {1760, 150}, PANEL);
    UI::LeaderboardRewardsController::Parts rewardParts;
    rewardParts.PlayerRankIconImage = &Picture("PlayerRankIcon", header, {-780, 0}, {120, 120});
    RectTransform& you = E::Box("You", header, {-480, 0}, {420, 130});
    parts.YouContainer = &you.GetGameObject();
    parts.YouIcon = &Picture("YouIcon", you, {-160, 0}, {90, 90});
    Caption("YouLabel", you, {50, 30}, {300, 40}, 24, SOFT).SetText("Your points");
    parts.YouRankTxt = &Caption("YouPoints", you, {50, -20}, {300, 50}, 36, GOLD);
    RectTransform& total = E::Box("TotalPoints", header, {60, 0}, {420, 130});
    Caption("Label", total, {0, 30}, {400, 40}, 24, SOFT).SetText("Total points");
    rewardParts.TotalPointsText = &Caption("Value", total, {0, -20}, {400, 50}, 36, INK);
    RectTransform& next = E::Box("NextRank", header, {560, 0}, {480, 130});
    Caption("Label", next, {0, 30}, {460, 40}, 24, SOFT).SetText("Next tier at");
    rewardParts.NextRankTxt = &Caption("Value", next, {0, -20}, {460, 50}, 36, INK);
    next.GetGameObject().SetActive(false);

    RectTransform* content = nullptr;
    ScrollList("RewardList", view, {0, -105}, {1760, 620}, content);
    rewardParts.RewardRankController = &TierRowTemplate(*content);
    auto& rewards = view.GetGameObject().AddComponent<UI::LeaderboardRewardsController>();
    rewards.SetParts(std::move(rewardParts));
    return rewards;
}

Common::ToggleSwitch& BuildToggle(RectTransform& canvas) {
    RectTransform& area = E::Box("ViewSwitch", canvas, {0, 392}, {420, 56});
    Caption("GlobalLabel", area, {-150, 0}, {120, 44}, 24, INK).SetText("Global");
    Caption("RewardsLabel", area, {150, 0}, {130, 44}, 24, INK).SetText("Rewards");
    RectTransform& switchRect = Plate("ViewToggle", area, {0, 0}, {110, 50}, TRACK);
    // Plate turned the raycast target off; the switch needs it on again, or the Clickable on this
    // object would get no pointer events through its plate.
    switchRect.GetComponent<Image>()->SetRaycastTarget(true);
    auto& click = switchRect.GetGameObject().AddComponent<Core::UI::Clickable>();
    RectTransform& knob = Plate("Knob", switchRect, {0, 0}, {44, 44}, INK);
    // The knob's position stays at 0, so its pivot alone picks the side: for a 44 wide knob a
    // pivot x of 0 covers 0 to 44 and one of 1 covers -44 to 0.
    knob.SetPivot({Common::ToggleSwitch::OFF_PIVOT_X, 0.5f});
    Image& onIcon = Picture("OnIcon", switchRect, {-30, 0}, {26, 26});
    Image& offIcon = Picture("OffIcon", switchRect, {30, 0}, {26, 26});
    auto& toggle = switchRect.GetGameObject().AddComponent<Common::ToggleSwitch>();
    // Parts and colours are set before the start value, so the switch has what it draws with by
    // the time it gets a state.
    toggle.SetParts(&click, &knob, &onIcon, &offIcon);
    toggle.SetColors(GOLD, SOFT);
    // On for the global view, which shows first.
    toggle.SetStartValue(true);
    return toggle;
}

void BuildNotice(RectTransform& canvas, const Authored& authored) {
    UI::LeaderboardNoticePopupController::Parts parts;
    parts.ShowButton = &Press("NoticeButton", canvas, {870, 392}, {64, 56}, "?", KEY);
    parts.ShowButton.Get()->GetGameObject().AddComponent<UI::LeaderboardNoticeController>();
    RectTransform& popup = E::Stretch("NoticePopup", canvas);
    E::Paint(popup, SHADE);
    parts.Container = &popup.GetGameObject();
    RectTransform& panel = Plate("Panel", popup, {0, 0}, {1000, 520}, PANEL);
    for (size_t i = 0; i < authored.NoticePages.size(); ++i) {
        // The pages share one box and lie on top of each other; none is hidden here, and which one
        // shows is left to the popup controller.
        RectTransform& page = E::Box("Page" + std::to_string(i + 1), panel, {0, 60}, {920, 340});
        Text& text = Caption("Text", page, {0, 0}, {920, 340}, 30, INK);
        text.SetWrapText(true);
        Keyed(text, authored.NoticePages[i]);
        parts.Pages.emplace_back(&page.GetGameObject());
    }
    Services::Localization::Localizable* backLabel = nullptr;
    parts.BackButton = &KeyedPress("BackButton", panel, {-220, -200}, {260, 64}, "common/back", TRACK, backLabel);
    Services::Localization::Localizable* nextLabel = nullptr;
    parts.NextButton = &KeyedPress("NextButton", panel, {220, -200}, {260, 64}, UI::LeaderboardNoticePopupController::CONTINUE_KEY, KEY, nextLabel);
    parts.NextButtonText = nextLabel;
    popup.GetGameObject().SetActive(false);
    // The controller sits on the canvas and not on the popup, so it stays on an active object
    // while the popup is hidden.
    auto& notice = canvas.GetGameObject().AddComponent<UI::LeaderboardNoticePopupController>();
    notice.SetParts(std::move(parts));
}

void Build(SceneBuildContext& context) {
    const Authored authored = ReadAuthored();
    RectTransform& canvas = E::CanvasRoot(context, std::string(LeaderboardScene::CANVAS), Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    RectTransform& background = E::Stretch("Background", canvas);
    E::Paint(background, BACKGROUND);
    background.GetComponent<Image>()->SetRaycastTarget(false);

    UI::LeaderboardUIController::Parts parts;
    BuildGlobalView(canvas, parts, authored);
    auto& rewards = BuildPlayerView(canvas, parts);
    parts.ViewToggleSwitch = &BuildToggle(canvas);
    // Left active, so the loading sign shows from the start until a controller turns it off.
    RectTransform& spinner = Plate("LoadingSpinner", canvas, {0, 0}, {360, 120}, SHADE);
    Caption("Label", spinner, {0, 0}, {340, 100}, 34, INK).SetText("Loading...");
    parts.LoadingSpinner = &spinner.GetGameObject();
    BuildNotice(canvas, authored);

    auto& ui = canvas.GetGameObject().AddComponent<UI::LeaderboardUIController>();
    // parts is moved from here, so a pointer it should carry has to be in it before this line.
    ui.SetParts(std::move(parts));
    ui.SetRankTitleColorGradients(authored.Gradients);
    // Main scenes bring their own: the scene before this one took its event system with it.
    context.CreateRoot("EventSystem").AddComponent<EventSystem>();
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<LeaderboardInstaller>(&ui, &rewards)));
}

}  // namespace LeaderboardSceneLayout

// Checks by NAME but registers by PATH, so the two must stay in step: NAME is PATH's file name
// without the extension. A repeated call finds the scene registered and does nothing.
void LeaderboardScene::Register(Platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), LeaderboardSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::Leaderboard

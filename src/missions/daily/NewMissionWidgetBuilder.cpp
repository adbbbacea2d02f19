/*
 * Builds the object tree of a mission card and of a reward tile in code, then attaches the widget
 * component that drives it. The card builder works from back to front: background, shade, texts
 * and gauge, rewards, then the claim and reroll areas. It collects a handle to each piece that
 * changes later in a Parts value, which goes to the widget at the end. Positions, sizes and most
 * colours come from the layout, so differently shaped cards share this code. The card's reward
 * template is made by the same function that builds a single reward tile.
 */
#include "missions/daily/NewMissionWidgetBuilder.h"

#include <algorithm>
#include <utility>

#include "cards/rewards/NewRewardWidget.h"
#include "missions/daily/NewMissionWidget.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Mission::UI {

namespace {

using namespace Platform;
using E = Context::OverlayElements;
using RewardTile = Transition::NewReward::UI::NewRewardWidget;

constexpr Color TEXT_SHADE{0.0f, 0.0f, 0.0f, 0.6f};

// Captions are taken out of raycasts so that a label lying on a button doesn't catch the press
// meant for it.
Text& MissionCaption(std::string name, Transform& parent, const NewMissionWidgetLayout::Box& box, float fontSize, Color color) {
    Text& text = E::Label(std::move(name), parent, box.Position, box.Size, fontSize, color);
    text.SetRaycastTarget(false);
    return text;
}

// For decoration that must not catch presses. The image is dereferenced without a check because
// E::Paint is relied on to have put one on the rect; surfaces that are to be pressed call E::Paint
// directly instead.
Image& MissionPanel(RectTransform& rect, Color color) {
    E::Paint(rect, color);
    Image& image = *rect.GetComponent<Image>();
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

RewardTile& BuildMissionRewardTile(std::string name, Transform& parent, Vector2 position, Color tile, Color ink) {
    RectTransform& root = E::Box(std::move(name), parent, position, {170, 170});
    E::Paint(root, tile);
    RewardTile::Parts parts;
    // The 160-point displayer leaves 5 points free on each side of the 170-point tile. The badge,
    // centred at (-66, 66) and 28 wide, reaches -80 and 80, flush with the displayer's top left
    // corner.
    parts.DisplayerContainer = &E::Box("DisplayerContainer", root, {0, 0}, {160, 160});
    RectTransform& amount = E::Box("AmountContainer", root, {50, -66}, {60, 30});
    parts.AmountContainer = &amount;
    parts.Amount = &MissionCaption("Amount", amount, {{0, 0}, {60, 30}}, 20, ink);
    RectTransform& badge = E::Box("BlockchainStateContainer", root, {-66, 66}, {28, 28});
    parts.BlockchainStateContainer = &badge;
    RectTransform& state = E::Box("BlockchainState", badge, {0, 0}, {28, 28});
    Image& stateImage = state.GetGameObject().AddComponent<Image>();
    stateImage.SetPreserveAspect(true);
    stateImage.SetRaycastTarget(false);
    parts.BlockchainState = &stateImage;
    // The button sits on the root, whose paint was not taken out of raycasts, so the whole tile
    // can be pressed.
    parts.Button = &root.GetGameObject().AddComponent<Button>();
    auto& widget = root.GetGameObject().AddComponent<RewardTile>();
    widget.SetParts(std::move(parts));
    return widget;
}

NewMissionWidget& BuildNewMissionWidget(Transform& parent, const NewMissionWidgetLayout& layout) {
    RectTransform& root = E::Box(layout.Name, parent, layout.Card.Position, layout.Card.Size);
    NewMissionWidget::Parts parts;
    Image& background = root.GetGameObject().AddComponent<Image>();
    background.SetColor(Color::White());
    background.SetRaycastTarget(false);
    parts.Background = &background;
    // The tile's picture changes with its state and may be light: its texts and gauge sit on a shade that
    // keeps them readable over any of them.
    const float shadeTop = layout.Title.Position.y + layout.Title.Size.y * 0.5f;
    constexpr float SHADE_MARGIN = 8;
    // The shade runs from the title's top edge to 8 points below the lowest of the three other
    // boxes, whichever that is in this layout. With a title centred at 100 and 40 high, the top is
    // 120; if the lowest edge is -110, the bottom is -118, so the shade is 238 high and centred at
    // 1. It has to be created before the texts and gauge to lie beneath them.
    const float shadeBottom = std::min({layout.Description.Position.y - layout.Description.Size.y * 0.5f,
                                        layout.Gauge.Position.y - layout.Gauge.Size.y * 0.5f,
                                        layout.Completion.Position.y - layout.Completion.Size.y * 0.5f}) -
                              SHADE_MARGIN;
    RectTransform& shade = E::Box("TextShade", root, {0, (shadeTop + shadeBottom) * 0.5f},
                                  {layout.Card.Size.x - 2 * SHADE_MARGIN, shadeTop - shadeBottom});
    MissionPanel(shade, TEXT_SHADE);
    Text& title = MissionCaption("Title", root, layout.Title, 30, layout.Ink);
    title.SetWrapText(true);
    parts.Title = &title;
    Text& description = MissionCaption("Description", root, layout.Description, 22, layout.Soft);
    description.SetWrapText(true);
    parts.Description = &description;
    RectTransform& gauge = E::Box("Gauge", root, layout.Gauge.Position, layout.Gauge.Size);
    MissionPanel(gauge, layout.Track);
    // Stretched inside the track, so that SetJauge can treat the right anchor as a fraction of the
    // track's width. It stays white until SetJaugeColor gives it a colour.
    parts.Fill = &MissionPanel(E::Stretch("Fill", gauge), Color::White());
    parts.Completion = &MissionCaption("Completion", root, layout.Completion, layout.CompletionFontSize, layout.Ink);
    RectTransform& rewards = E::Box("RewardContainer", root, layout.Rewards.Position, layout.Rewards.Size);
    auto& row = rewards.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(10);
    row.SetChildAlignment(layout.RewardsAlignment);
    // The row places its children but leaves their size alone, so reward tiles keep their 170
    // points. Three of them take 3 * 170 + 2 * 10 = 530 points, which the layout's reward box has
    // to allow for.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    parts.RewardContainer = &rewards;
    RewardTile& rewardTemplate = BuildMissionRewardTile("RewardTemplate", root, layout.Rewards.Position,
                                                        layout.RewardTileColor, layout.Ink);
    // Switched off here already, so the template doesn't show before the widget's Start runs.
    rewardTemplate.GetGameObject().SetActive(false);
    parts.RewardTemplate = &rewardTemplate;
    RectTransform& claim = E::Box("ClaimButton", root, layout.Claim.Position, layout.Claim.Size);
    E::Paint(claim, layout.ClaimColor);
    MissionCaption("Label", claim, {{0, 0}, layout.Claim.Size}, layout.ClaimFontSize, layout.Ink).SetText("Claim");
    parts.ClaimButton = &claim.GetGameObject().AddComponent<Button>();
    // Uses the claim button's own box, so the mark appears in the button's place once
    // EnableClaimed turns it on.
    RectTransform& claimed = E::Box("Claimed", root, layout.Claim.Position, layout.Claim.Size);
    MissionPanel(claimed, layout.ClaimedColor);
    MissionCaption("Label", claimed, {{0, 0}, layout.Claim.Size}, 26, layout.Soft).SetText("Claimed");
    claimed.GetGameObject().SetActive(false);
    parts.Claimed = &claimed.GetGameObject();
    RectTransform& reroll = E::Box("RerollContainer", root, layout.Reroll.Position, layout.Reroll.Size);
    parts.RerollContainer = &reroll.GetGameObject();
    parts.RerollButton = &reroll.GetGameObject().AddComponent<Button>();
    RectTransform& rerollFill = E::Stretch("RerollFill", reroll);
    E::Paint(rerollFill, layout.RerollColor);
    parts.RerollFill = &rerollFill.GetGameObject();
    // Only the container is switched off; the fill inside stays active, so a single
    // EnableReroll(true) brings up both.
    reroll.GetGameObject().SetActive(false);
    auto& widget = root.GetGameObject().AddComponent<NewMissionWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

}  // namespace VMR::Core::Scenes::Main::Mission::UI

/*
 * Builds the object trees that show rewards, entirely in code. Find turns a displayer name into a
 * template whose Build callback creates a new tree under the given parent on each call. Each tree
 * has a root stretched over the parent, the pictures or card inside it, and a displayer component
 * on the root that receives pointers to those parts through SetParts. The root is what Build
 * returns, and the painter looks for the displayer component on that object, so the component must
 * not move to a child.
 */
#include "cards/rewards/RewardDisplayerTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/rewards/RewardDisplayers.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/widgets/BlastWidget.h"

namespace VMR::Core::Services::Cards {

namespace {

using namespace Platform;
using Scenes::Common::UI::Gameplay::BlastWidget;

RectTransform& Root(std::string name, Transform& parent) {
    RectTransform& rect = RectTransform::Create(std::move(name), parent);
    // Anchors at opposite corners with a zero size delta make the root fill its parent and follow
    // its size.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return rect;
}

// Unlike Root, the box has a fixed size and does not stretch with the parent.
RectTransform& Box(std::string name, Transform& parent, Vector2 size) {
    RectTransform& rect = RectTransform::Create(std::move(name), parent);
    rect.SetSizeDelta(size);
    return rect;
}

Image& Picture(std::string name, Transform& parent, float size) {
    Image& image = Box(std::move(name), parent, {size, size}).GetGameObject().AddComponent<Image>();
    // The picture takes no pointer hits, so it does not block the controls of the tile it covers.
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    return image;
}

// One icon over the tile: atomics, chests, currencies, mint passes and random cards.
template <class D>
GameObject& IconDisplayer(std::string name, Transform& parent) {
    RectTransform& root = Root(std::move(name), parent);
    Image& icon = Picture("Icon", root, RewardDisplayerTemplates::SIZE * 0.8f);
    root.GetGameObject().AddComponent<D>().SetParts(&icon);
    return root.GetGameObject();
}

// Two components share the work: BlastWidget on the inner box holds the visible parts, and
// BlastRewardDisplayer on the root holds the widget.
GameObject& BlastDisplayer(Transform& parent) {
    RectTransform& root = Root("BlastRewardDisplayer", parent);
    RectTransform& widgetRect = Box("Blast", root, {RewardDisplayerTemplates::SIZE * 0.8f, RewardDisplayerTemplates::SIZE * 0.8f});
    // At 0.7 of SIZE inside a box of 0.8, the icon leaves a tenth of SIZE free across each
    // dimension.
    Image& icon = Picture("Icon", widgetRect, RewardDisplayerTemplates::SIZE * 0.7f);
    RectTransform& levelRect = Box("Level", widgetRect, {60.0f, 40.0f});
    levelRect.SetAnchoredPosition({0.0f, -RewardDisplayerTemplates::SIZE * 0.3f});
    Text& level = levelRect.GetGameObject().AddComponent<Text>();
    level.SetFontSize(28.0f);
    level.SetAlignment(TextAnchor::MiddleCenter);
    level.SetRaycastTarget(false);
    RectTransform& lock = Box("Lock", widgetRect, {40.0f, 40.0f});
    // The lock and the selection mark start inactive; the widget still gets pointers to both.
    lock.GetGameObject().SetActive(false);
    RectTransform& selected = Box("Selected", widgetRect, {40.0f, 40.0f});
    selected.GetGameObject().SetActive(false);
    BlastWidget& widget = widgetRect.GetGameObject().AddComponent<BlastWidget>();
    // The parts are handed over once all of them exist; the last one is null because this tree
    // builds nothing for it.
    widget.SetParts(&icon, &level, &lock, &selected, nullptr);
    root.GetGameObject().AddComponent<BlastRewardDisplayer>().SetParts(&widget);
    return root.GetGameObject();
}

// Below its full size a card's small print and name draw under 12 pixels in the smallest window: a
// thumbnail. A reward page's card, at some 0.57, drew them at 7 to 8.
constexpr float THUMBNAIL_SCALE = 1.0f;

GameObject& CardDisplayer(Transform& parent, const CardViewSettings& settings) {
    RectTransform& root = Root("CardRewardDisplayer", parent);
    NewCardUIDisplayer& card = CardViewTemplates::BuildNewCard("Card", root, settings);
    // The card keeps its own proportions and shrinks to the tile's displayer area, whatever the tile's size.
    const Vector2 area = root.Size();
    auto* cardRect = RectTransform::Of(&card.GetTransform());
    // A missing rect counts as size zero, which the test below rejects.
    const Vector2 cardSize = cardRect ? cardRect->Size() : Vector2{};
    // Sizes of zero would divide by zero or scale the card to nothing. In that case the card keeps
    // the scale it was built with and is not turned into a thumbnail.
    if (area.x > 0.0f && area.y > 0.0f && cardSize.x > 0.0f && cardSize.y > 0.0f) {
        // The smaller ratio lets both sides fit: a 300 by 400 card in a 150 by 240 area gives 0.5
        // and 0.6, so it is drawn at 150 by 200. An area larger than the card gives a scale above
        // 1 and enlarges it.
        const float scale = std::min(area.x / cardSize.x, area.y / cardSize.y);
        card.GetTransform().SetLocalScale({scale, scale, 1.0f});
        // A thumbnail keeps its power, drawn large; the tile's own title names the card.
        if (scale < THUMBNAIL_SCALE) CardViewTemplates::ShowAsThumbnail(card, scale, false);
    }
    root.GetGameObject().AddComponent<CardRewardDisplayer>().SetParts(&card);
    return root.GetGameObject();
}

// Build is not told which reward will be shown, so the pictures for all the cosmetic kinds handled
// here are created up front and passed on together.
GameObject& CosmeticDisplayer(Transform& parent) {
    RectTransform& root = Root("CosmeticRewardDisplayer", parent);
    const float size = RewardDisplayerTemplates::SIZE * 0.8f;
    CosmeticRewardDisplayer::Parts parts;
    RectTransform& avatarContainer = Box("AvatarContainer", root, {size, size});
    parts.AvatarContainer = &avatarContainer;
    // The avatar ends up at 0.72 of SIZE, 0.9 of its container's 0.8, which is smaller than the
    // frame picture.
    parts.Avatar = &Picture("Avatar", avatarContainer, size * 0.9f);
    parts.Emote = &Picture("Emote", root, size);
    parts.Frame = &Picture("Frame", root, size);
    parts.Cardback = &Picture("Cardback", root, size);
    parts.Bar = &Picture("Bar", root, size);
    parts.Attack = &Picture("Attack", root, size);
    root.GetGameObject().AddComponent<CosmeticRewardDisplayer>().SetParts(std::move(parts));
    return root.GetGameObject();
}

}  // namespace

// Names must match exactly, including case. Only the card displayer needs settings; the others
// ignore a null pointer there.
std::optional<RewardDisplayerTemplate> RewardDisplayerTemplates::Find(std::string_view name,
                                                                     std::shared_ptr<const CardViewSettings> settings) {
    // The callbacks can run long after this call, when the characters behind the view may be gone,
    // so they capture this owned copy.
    const std::string held(name);
    if (name == "AtomicRewardDisplayer")
        return RewardDisplayerTemplate{held, [held](Transform& parent) -> GameObject& { return IconDisplayer<AtomicRewardDisplayer>(held, parent); }};
    if (name == "ChestRewardDisplayer")
        return RewardDisplayerTemplate{held, [held](Transform& parent) -> GameObject& { return IconDisplayer<ChestRewardDisplayer>(held, parent); }};
    if (name == "CurrencyRewardDisplayer")
        return RewardDisplayerTemplate{held, [held](Transform& parent) -> GameObject& { return IconDisplayer<CurrencyRewardDisplayer>(held, parent); }};
    if (name == "MintPassRewardDisplayer")
        return RewardDisplayerTemplate{held, [held](Transform& parent) -> GameObject& { return IconDisplayer<MintPassRewardDisplayer>(held, parent); }};
    if (name == "RandomCardRewardDisplayer")
        return RewardDisplayerTemplate{held, [held](Transform& parent) -> GameObject& { return IconDisplayer<RandomCardRewardDisplayer>(held, parent); }};
    if (name == "BlastRewardDisplayer")
        return RewardDisplayerTemplate{held, [](Transform& parent) -> GameObject& { return BlastDisplayer(parent); }};
    if (name == "CosmeticRewardDisplayer")
        return RewardDisplayerTemplate{held, [](Transform& parent) -> GameObject& { return CosmeticDisplayer(parent); }};
    // Capturing the shared pointer keeps the settings alive as long as the template or a copy of
    // it exists, so the callback can dereference it without another test.
    if (name == "CardRewardDisplayer" && settings)
        return RewardDisplayerTemplate{held, [settings](Transform& parent) -> GameObject& { return CardDisplayer(parent, *settings); }};
    // Reached for an unknown name and also for the card displayer without settings.
    return std::nullopt;
}

}  // namespace VMR::Core::Services::Cards

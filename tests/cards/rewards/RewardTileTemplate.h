#pragma once

#include <string>

#include "cards/rewards/NewRewardWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Tests {

// A reward tile laid out as the reward screens do: the displayer on top, the badge in a corner, the
// amount below it, then the title and the description.
struct RewardTileTemplate {
    static Core::Scenes::Transition::NewReward::UI::NewRewardWidget& Build(std::string name, Platform::Transform& parent,
                                                                           Platform::Vector2 position = {0.0f, 0.0f}) {
        using namespace Platform;
        RectTransform& root = RectTransform::Create(std::move(name), parent);
        root.SetSizeDelta({240.0f, 320.0f});
        root.SetAnchoredPosition(position);
        Image& background = root.GetGameObject().AddComponent<Image>();
        background.SetColor(Color(0.12f, 0.14f, 0.2f, 1.0f));
        Core::Scenes::Transition::NewReward::UI::NewRewardWidget::Parts parts;
        RectTransform& container = Box("DisplayerContainer", root, {0.0f, 40.0f}, {200.0f, 200.0f});
        parts.DisplayerContainer = &container;
        RectTransform& amountContainer = Box("AmountContainer", root, {80.0f, -50.0f}, {60.0f, 36.0f});
        amountContainer.GetGameObject().AddComponent<Image>().SetColor(Color(0.0f, 0.0f, 0.0f, 0.6f));
        parts.AmountContainer = &amountContainer;
        parts.Amount = &Label("Amount", amountContainer, {0.0f, 0.0f}, {60.0f, 36.0f}, 24.0f);
        RectTransform& badgeContainer = Box("BlockchainStateContainer", root, {-95.0f, 135.0f}, {40.0f, 40.0f});
        parts.BlockchainStateContainer = &badgeContainer;
        Image& badge = Box("BlockchainState", badgeContainer, {0.0f, 0.0f}, {40.0f, 40.0f}).GetGameObject().AddComponent<Image>();
        parts.BlockchainState = &badge;
        parts.Title = &Label("Title", root, {0.0f, -95.0f}, {230.0f, 36.0f}, 24.0f);
        parts.Description = &Label("Description", root, {0.0f, -135.0f}, {230.0f, 30.0f}, 16.0f);
        auto& widget = root.GetGameObject().AddComponent<Core::Scenes::Transition::NewReward::UI::NewRewardWidget>();
        widget.SetParts(std::move(parts));
        return widget;
    }

private:
    static Platform::RectTransform& Box(std::string name, Platform::Transform& parent, Platform::Vector2 position, Platform::Vector2 size) {
        Platform::RectTransform& rect = Platform::RectTransform::Create(std::move(name), parent);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    static Platform::Text& Label(std::string name, Platform::Transform& parent, Platform::Vector2 position, Platform::Vector2 size,
                                 float fontSize) {
        Platform::Text& text = Box(std::move(name), parent, position, size).GetGameObject().AddComponent<Platform::Text>();
        text.SetFontSize(fontSize);
        text.SetColor(Platform::Color::White());
        text.SetAlignment(Platform::TextAnchor::MiddleCenter);
        return text;
    }
};

}  // namespace VMR::Tests

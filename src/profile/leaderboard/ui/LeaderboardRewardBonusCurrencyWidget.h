/*
 * Shows a currency bonus by putting a sprite into an image and a string into a text, each reached
 * through a handle and skipped when that handle gives null.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Leaderboard::UI {

// A currency bonus as an icon and its text.
class LeaderboardRewardBonusCurrencyWidget : public Platform::Behaviour {
public:
    Platform::Handle<Platform::Image> Icon;
    Platform::Handle<Platform::Text> Quantity;

    void SetCurrencyBonus(std::shared_ptr<Platform::Sprite> icon, const std::string& text) {
        // The sprite arrived by value, so this method can hand its own reference on.
        if (auto* image = Icon.Get()) image->SetSprite(std::move(icon));
        if (auto* quantity = Quantity.Get()) quantity->SetText(text);
    }

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(Icon, Quantity); }
};

}  // namespace VMR::Core::Scenes::Main::Leaderboard::UI

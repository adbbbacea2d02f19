/*
 * Drives the reward popup through its public calls and checks what its elements show and what it
 * publishes. Popup builds the panel, hands over either a full or an empty set of parts and steps
 * the loop once before a test uses it. One test reads the texts and icon back after each reward
 * and counts published collect clicks; the other runs the same calls with no elements.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collection/operations/shred/view/NewCollectionShredUIController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace {

using namespace VMR::Platform;
using VMR::Core::Scenes::Main::NewCollection::Branches::Shred::View::NewCollectionShredRewardPopupUIController;

class ShredRewardPopupTest : public VMR::Platform::UiTesting::UiFixture {
protected:
    // With withParts false the panel exists but the parts stay at their defaults, which is the
    // case of a popup lacking its elements.
    NewCollectionShredRewardPopupUIController& Popup(bool withParts) {
        RectTransform& panel = Box("ShredRewardPopup", {0, 0}, {600, 400});
        NewCollectionShredRewardPopupUIController::Parts parts;
        if (withParts) {
            parts.Panel = &panel;
            parts.RewardNameText = &RectTransform::Create("Name", &panel).GetGameObject().AddComponent<Text>();
            // The icon's Image is fetched from the box, while the texts and the button are added
            // as new components.
            parts.RewardIcon = Box("Icon", {0, 40}, {160, 160}, &panel).GetComponent<Image>();
            parts.RewardQuantity = &RectTransform::Create("Quantity", &panel).GetGameObject().AddComponent<Text>();
            parts.CollectButton = &Box("Collect", {0, -150}, {240, 64}, &panel).GetGameObject().AddComponent<Button>();
        }
        auto& popup = panel.GetGameObject().AddComponent<NewCollectionShredRewardPopupUIController>();
        // The parts are moved out here, so later reads must go through GetParts.
        popup.SetParts(std::move(parts));
        loop.Step();
        return popup;
    }
};

// Uses EXPECT throughout, so a failed check still reaches the Dispose at the end; the subscribed
// lambda holds a reference to the local counter.
TEST_F(ShredRewardPopupTest, ShowsTheRewardsNameIconAndQuantity_AndEachCollectClickIsPublished) {
    auto& popup = Popup(true);
    int collected = 0;
    auto subscription = popup.OnSelectCardsModeEvent().Subscribe([&](const VMR::Platform::Unit&) { ++collected; });
    const auto stones = std::make_shared<Sprite>("eternal-stones", nullptr, Rect(0, 0, 1, 1));
    popup.ShowCollectableReward("Eternal stones", stones, "x 1,250");
    const auto& parts = popup.GetParts();
    EXPECT_EQ(parts.RewardNameText.Get()->GetText(), "Eternal stones");
    EXPECT_EQ(parts.RewardIcon.Get()->GetSprite(), stones);
    EXPECT_EQ(parts.RewardQuantity.Get()->GetText(), "x 1,250");
    // Showing a reward must not publish anything by itself; only the taps below may raise the
    // count.
    EXPECT_EQ(collected, 0);
    const auto& collect = static_cast<const RectTransform&>(parts.CollectButton.Get()->GetTransform());
    // Two taps must give a count of 2, which shows the button keeps publishing after the first
    // collect.
    for (int tap = 0; tap < 2; ++tap) {
        TestInput::Tap(Centre(collect));
        loop.Step();
    }
    EXPECT_EQ(collected, 2);
    // A second reward replaces the first one's lines, an absent icon included.
    popup.ShowCollectableReward("Vudoru", nullptr, "x 3");
    EXPECT_EQ(parts.RewardNameText.Get()->GetText(), "Vudoru");
    // The icon must be cleared to null; leaving the earlier sprite would show the first reward's
    // picture beside the second one's name.
    EXPECT_EQ(parts.RewardIcon.Get()->GetSprite(), nullptr);
    EXPECT_EQ(parts.RewardQuantity.Get()->GetText(), "x 3");
    subscription.Dispose();
}

// Passes a complete reward, sprite included, so the missing elements are the only reason for
// nothing to appear.
TEST_F(ShredRewardPopupTest, APopupWithoutItsElementsShowsNothingAndNeverCollects) {
    auto& popup = Popup(false);
    int collected = 0;
    auto subscription = popup.OnSelectCardsModeEvent().Subscribe([&](const VMR::Platform::Unit&) { ++collected; });
    popup.ShowCollectableReward("Ark", std::make_shared<Sprite>("ark", nullptr, Rect(0, 0, 1, 1)), "x 2");
    loop.Step();
    EXPECT_EQ(collected, 0);
    // The true argument includes inactive children, so a text that was created but hidden would
    // also be counted.
    EXPECT_EQ(popup.GetGameObject().GetComponentsInChildren<Text>(true).size(), 0u);
    subscription.Dispose();
}

}  // namespace

/*
 * Taps filter toggles on a test canvas and records the clicks they publish. One toggle is
 * assembled by hand from a control and a label, then cloned, and the clone must publish through
 * its own control. Each tap needs a loop step before its result can be read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFixture.h"
#include "ui/widgets/NewCollectionFilterToggle.h"

namespace VMR::Tests::Collection {
namespace {

using namespace Platform;
using Core::Scenes::Main::NewCollection::Filters::NewCollectionFilterToggle;

// One filter toggle on the fixture's canvas, made on a shown object as the shred and mission screens make theirs.
class FilterToggleTest : public UiTesting::UiFixture {
protected:
    NewCollectionFilterToggle& Make(const std::string& name, Vector2 at) {
        RectTransform& rect = Box(name, at, {120, 60});
        auto& control = rect.GetGameObject().AddComponent<Toggle>();
        // Starts off without raising a change, so the first tap publishes true and the second
        // false.
        control.SetIsOnWithoutNotify(false);
        auto& label = RectTransform::Create("Label", rect).GetGameObject().AddComponent<Text>();
        // Awake on a shown object: the parts come after it.
        auto& filter = rect.GetGameObject().AddComponent<NewCollectionFilterToggle>();
        filter.SetParts({Handle<Toggle>(&control), nullptr, Handle<Text>(&label)});
        return filter;
    }
    void TapOn(const NewCollectionFilterToggle& filter) {
        TestInput::Tap(Centre(static_cast<const RectTransform&>(filter.GetGameObject().GetTransform())));
        loop.Step();
    }
};

TEST_F(FilterToggleTest, ATogglePublishesItsOwnClicksAndACopyOnlyItsOwn) {
    auto& original = Make("Original", {-200, 0});
    std::vector<bool> clicks;
    auto onClick = original.ToggleClickedEvent().Subscribe([&](bool isOn) { clicks.push_back(isOn); });
    loop.Step();
    TapOn(original);
    TapOn(original);
    EXPECT_EQ(clicks, (std::vector<bool>{true, false}));

    auto& copyObject = Instantiate(original.GetGameObject(), original.GetGameObject().GetTransform().Parent());
    auto* copy = copyObject.GetComponent<NewCollectionFilterToggle>();
    ASSERT_NE(copy, nullptr);
    // The clone has to leave the original's spot at x = -200. At 120 wide, toggles at -200 and 200
    // cannot overlap, so a tap hits just one.
    static_cast<RectTransform&>(copyObject.GetTransform()).SetAnchoredPosition({200, 0});
    std::vector<bool> copyClicks;
    auto onCopyClick = copy->ToggleClickedEvent().Subscribe([&](bool isOn) { copyClicks.push_back(isOn); });
    loop.Step();
    TapOn(*copy);
    EXPECT_EQ(copyClicks, std::vector<bool>{true});
    EXPECT_EQ(clicks.size(), 2u) << "the copy's control is its own";
    // A redraw is no click.
    original.SetIsOnAndSelected(true);
    // Two taps left the original off, so this redraw really changes its state, yet the count stays
    // at two.
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_TRUE(original.IsOn());
    // The handlers write to local vectors by reference, so they are detached before the test body
    // ends.
    onClick.Dispose();
    onCopyClick.Dispose();
}

}  // namespace
}  // namespace VMR::Tests::Collection

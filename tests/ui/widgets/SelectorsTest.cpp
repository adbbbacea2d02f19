/*
 * Drives small widgets with a simulated pointer and a stepped loop, then reads the results back
 * from the UI tree. A case builds the objects by hand, passes them over with SetParts and steps
 * the loop, so that the widget has started before it is used. Assertions look at what a player
 * would notice, such as active flags, sibling order, colours and offsets, and at values gathered
 * through event subscriptions. SelectorsTest supplies the tap helper, and the button and spinner
 * fixtures extend it with builders that keep pointers to the parts they made.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "overlays/audio/AudioService.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "ui/widgets/BlastWidget.h"
#include "ui/widgets/CarouselDots.h"
#include "ui/widgets/LoadingSpinnerWidget.h"
#include "overlays/widgets/MultiStatesButton.h"
#include "ui/widgets/SlideSelector.h"
#include "ui/widgets/TwoHandleSlider.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using namespace VMR::Core::Scenes::Common::UI;
using VMR::Core::Scenes::Common::TwoHandleSlider;
using VMR::Core::Scenes::Common::UI::Gameplay::BlastWidget;
using VMR::Core::Services::Audio::AudioLoopTransition;

namespace {

// Keeps the requested keys in call order. The expectations sit inside the call, so a looped or
// delayed request fails the running test even if that test never looks at Played.
class RecordingAudio final : public VMR::Core::Services::Audio::AudioService {
public:
    std::shared_ptr<VMR::Core::Utils::IVerifiableDisposable> PlaySound(const std::string& key,
                                                                      std::optional<AudioLoopTransition> transition,
                                                                      float delay) override {
        Played.push_back(key);
        EXPECT_FALSE(transition.has_value()) << "a one-shot";
        EXPECT_FLOAT_EQ(delay, 0.0f);
        return nullptr;
    }
    std::vector<std::string> Played;
};

std::shared_ptr<Sprite> Picture(const std::string& name) { return std::make_shared<Sprite>(name, nullptr, Rect(0, 0, 8, 8)); }

class SelectorsTest : public UiFixture {
protected:
    Button& ButtonAt(const std::string& name, Vector2 position, RectTransform* parent = nullptr) {
        return Box(name, position, {100, 60}, parent).GetGameObject().AddComponent<Button>();
    }
    // The tap lands on the centre of the target's rect, so a raycast target lying on top there
    // would take it. The step lets the loop handle the input before the caller asserts. The
    // reference cast throws std::bad_cast if the transform is not a RectTransform.
    void Tap(const Component& target) {
        TestInput::Tap(Centre(dynamic_cast<const RectTransform&>(target.GetTransform())));
        loop.Step();
    }
};

TEST_F(SelectorsTest, SlideSelectorReportsClicksAndTheMarkerEndsUnderTheLastChoice) {
    std::vector<Button*> buttons;
    for (int i = 0; i < 3; ++i) buttons.push_back(&ButtonAt("Option" + std::to_string(i), {-200.0f + 200.0f * i, 0}));
    RectTransform& marker = Box("Marker", {0, -300}, {100, 60});
    marker.GetComponent<Image>()->SetRaycastTarget(false);
    auto& selector = canvasRect->GetGameObject().AddComponent<SlideSelector>();
    selector.SetParts(&marker, buttons);
    std::vector<int> picked;
    auto subscription = selector.SelectEvent().Subscribe([&](const int& index) { picked.push_back(index); });
    loop.Step();

    // A click is passed on as an index and nothing more: the marker stays under the canvas until
    // SetSelectedIndex is called.
    Tap(*buttons[1]);
    EXPECT_EQ(picked, std::vector<int>{1});
    EXPECT_EQ(marker.Parent(), canvasRect) << "the owner decides";

    selector.SetSelectedIndex(1);
    EXPECT_EQ(marker.Parent(), &buttons[1]->GetTransform());
    EXPECT_EQ(marker.GetSiblingIndex(), 0);
    loop.StepSeconds(0.1);
    // Reparenting keeps the marker's place on screen, so right after this call its offset from the
    // new button is not zero. The slide then brings that offset to zero within the next 0.3 s.
    selector.SetSelectedIndex(2);
    const Vector2 startOfSecond = marker.AnchoredPosition();
    EXPECT_NE(startOfSecond, Vector2::Zero()) << "kept where it stood on screen";
    loop.StepSeconds(0.3);
    EXPECT_EQ(marker.Parent(), &buttons[2]->GetTransform());
    EXPECT_FLOAT_EQ(marker.AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(marker.AnchoredPosition().y, 0.0f);

    // With three buttons, 3 is one past the end and -1 lies before the start; neither call may
    // move the marker.
    selector.SetSelectedIndex(3);
    selector.DisableIndex(-1);
    EXPECT_EQ(marker.Parent(), &buttons[2]->GetTransform());
    selector.DisableIndex(0);
    EXPECT_FALSE(buttons[0]->GetGameObject().ActiveSelf());
}

TEST_F(SelectorsTest, CarouselDotsRebuildTheRowAndMoveTheFilledDot) {
    RectTransform& row = Box("Row", {0, 0}, {400, 40});
    RectTransform& empty = Box("Empty", {0, 200}, {20, 20});
    // The empty dot is a template: outside the row and inactive, it neither shows nor counts in
    // ChildCount.
    empty.GetGameObject().SetActive(false);
    RectTransform& fill = Box("Fill", {0, 0}, {20, 20}, &row);
    auto& dots = row.GetGameObject().AddComponent<CarouselDots>();
    dots.SetParts(&row, &empty, &fill);
    loop.Step();

    dots.Initialize(4);
    // The second call shows that the row is rebuilt, not extended. The filled dot takes one of the
    // places, so 4 dots are 3 copies of the empty one plus the fill; adding 3 more copies would
    // give 7 children.
    dots.Initialize(4);
    EXPECT_EQ(row.ChildCount(), 4);
    EXPECT_EQ(fill.GetSiblingIndex(), 0);
    dots.SelectFocusDot(2);
    EXPECT_EQ(fill.GetSiblingIndex(), 2);
    dots.SelectFocusDot(0);
    EXPECT_EQ(fill.GetSiblingIndex(), 0);

    dots.Clear();
    EXPECT_EQ(row.ChildCount(), 1);
    EXPECT_FALSE(fill.GetGameObject().ActiveSelf());
}

TEST_F(SelectorsTest, CarouselDotsIgnoreAFocusOutsideTheDots) {
    RectTransform& row = Box("Row", {0, 0}, {400, 40});
    RectTransform& empty = Box("Empty", {0, 200}, {20, 20});
    empty.GetGameObject().SetActive(false);
    RectTransform& fill = Box("Fill", {0, 0}, {20, 20}, &row);
    auto& dots = row.GetGameObject().AddComponent<CarouselDots>();
    dots.SetParts(&row, &empty, &fill);
    loop.Step();
    dots.Initialize(4);
    dots.SelectFocusDot(3);
    ASSERT_EQ(fill.GetSiblingIndex(), 3);
    // Place 1 is neither end of the row, so an index wrongly clamped to 0 or 3 would show up as a
    // move.
    dots.SelectFocusDot(1);
    // Covers the nearest index outside each end, one far off, and both limits of int, where adding
    // or subtracting 1 could overflow.
    for (const int index : {-1, 4, 99, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(index);
        dots.SelectFocusDot(index);
        EXPECT_EQ(fill.GetSiblingIndex(), 1);
        EXPECT_EQ(row.ChildCount(), 4);
    }
    // Without dots, every place is outside them.
    dots.Clear();
    // The fill is now the row's one child and sits at 0 in any case; the child count is what shows
    // that no dot was made.
    dots.SelectFocusDot(0);
    EXPECT_EQ(fill.GetSiblingIndex(), 0);
    EXPECT_EQ(row.ChildCount(), 1);
}

class MultiStatesButtonTest : public SelectorsTest {
protected:
    // State 0 starts active, the others inactive. The displays are children of the button, so
    // these plain pointers go stale when it is destroyed, and the clear at the start of the next
    // call drops them. The recorded indices and sounds are not cleared here.
    MultiStatesButton& Make(int displayCount, std::vector<std::string> sounds) {
        Button& button = ButtonAt("Foil", {0, 0});
        displays.clear();
        for (int i = 0; i < displayCount; ++i) {
            GameObject& display = RectTransform::Create("State" + std::to_string(i), button.GetTransform()).GetGameObject();
            display.SetActive(i == 0);
            displays.push_back(&display);
        }
        auto& multi = button.GetGameObject().AddComponent<MultiStatesButton>();
        multi.Construct(audio);
        multi.SetParts(&button, displays, std::move(sounds));
        subscription = multi.OnStateIndexChanged().Subscribe([this](const int& index) { published.push_back(index); });
        loop.Step();
        return multi;
    }
    // Gives the index of the one active display, -1 if none is active, and -2 if several are. With
    // displays 0 and 2 active, shown goes from -1 to 0 and then to -2, which no expected index
    // matches.
    int Shown() const {
        int shown = -1;
        for (size_t i = 0; i < displays.size(); ++i)
            if (displays[i]->ActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }

    RecordingAudio audio;
    std::vector<GameObject*> displays;
    std::vector<int> published;
    Disposable subscription;
};

TEST_F(MultiStatesButtonTest, PressesCycleTheDisplaysWithTheSoundOfTheStateLeft) {
    MultiStatesButton& multi = Make(3, {"sfx-a", "sfx-b", "sfx-c"});
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i) {
        // The first press leaves state 0, so it plays sfx-a and publishes 1; the third wraps from
        // 2 to 0 and plays sfx-c.
        Tap(multi);
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(published, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(audio.Played, (std::vector<std::string>{"sfx-a", "sfx-b", "sfx-c"}));

    // Setting the state from code switches the display but neither publishes nor plays, hence the
    // counts that stay at 3 below.
    multi.ApplyStateWithIndex(2);
    EXPECT_EQ(Shown(), 2);
    multi.ApplyStateWithIndex(3);
    EXPECT_EQ(Shown(), 2) << "an index outside the displays is ignored";
    EXPECT_EQ(published.size(), 3u);
    EXPECT_EQ(audio.Played.size(), 3u);
}

TEST_F(MultiStatesButtonTest, WithoutSoundsIsSilentAndWithoutDisplaysIgnoresPresses) {
    MultiStatesButton& silent = Make(2, {});
    Tap(silent);
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(audio.Played.empty());
    // The next button is built at the same position, so this one has to go first. Its tap
    // published index 1, which is cleared to let the later check start from nothing.
    engine.DestroyImmediate(silent.GetGameObject());
    published.clear();

    MultiStatesButton& empty = Make(0, {"sfx-a"});
    // There is a sound for state 0 but no display, so the press must stop before it plays or
    // publishes.
    Tap(empty);
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(audio.Played.empty());
}

TEST_F(SelectorsTest, TwoHandleSliderMinHandlePushesTheMaxOneAndTheFillFollows) {
    RectTransform& track = Box("Track", {0, 0}, {400, 40});
    auto makeSlider = [&](const std::string& name, float value) -> Slider& {
        RectTransform& rect = Box(name, {0, 0}, {400, 40}, &track);
        RectTransform& handle = Box("Handle", {0, 0}, {20, 40}, &rect);
        auto& slider = rect.GetGameObject().AddComponent<Slider>();
        slider.SetHandleRect(&handle);
        slider.SetValueWithoutNotify(value);
        return slider;
    };
    Slider& max = makeSlider("Max", 0.5f);
    Slider& min = makeSlider("Min", 0.1f);  // drawn last, so it takes the pointer
    RectTransform& fill = Box("Fill", {0, 0}, {0, 0}, &track);
    // Stretched anchors turn the fill's offsets into insets from the track's edges, which the last
    // checks rely on.
    fill.SetAnchors({0, 0}, {1, 1});
    fill.GetComponent<Image>()->SetRaycastTarget(false);
    GameObject& overlay = Box("Overlay", {0, 0}, {400, 40}, &track).GetGameObject();
    overlay.SetActive(false);
    auto& range = track.GetGameObject().AddComponent<TwoHandleSlider>();
    range.MinSlider = &min;
    range.MaxSlider = &max;
    range.SetParts(&track, &fill, &overlay);
    std::vector<TwoHandleSlider::Range> events;
    auto subscription = range.OnValueChangedEvent().Subscribe([&](const TwoHandleSlider::Range& value) { events.push_back(value); });
    loop.Step();

    // The track is 400 wide, so 160 left of its centre is 40 from its left edge: 40 / 400 = 0.1,
    // right on the minimum handle.
    const Vector2 left = Centre(track) - Vector2(160, 0);
    TestInput::PointerDown(0, left);
    loop.Step();
    for (int step = 1; step <= 10; ++step) {
        // Ten moves of 24 add up to 240, or 0.6 of the track. At step 7 the pointer has gone 168,
        // which puts the minimum near 0.52, past the other handle's 0.5; from there on it pushes
        // the maximum.
        TestInput::PointerMove(0, left + Vector2(24.0f * step, 0));
        loop.Step();
    }
    TestInput::PointerUp(0, left + Vector2(240, 0));
    loop.Step();
    EXPECT_NEAR(min.Value(), 0.7f, 0.05f) << "dragged from 0.1 across 60% of the track";
    EXPECT_FLOAT_EQ(max.Value(), min.Value()) << "pushed along";
    ASSERT_FALSE(events.empty());
    EXPECT_FLOAT_EQ(events.back().first, events.back().second);
    // With both values near 0.7 the fill starts about 280 from the left edge and ends about 120
    // short of the right one, so its width is zero.
    EXPECT_NEAR(fill.OffsetMin().x, min.Value() * 400.0f, 1.0f);
    EXPECT_NEAR(fill.OffsetMax().x, -(1.0f - max.Value()) * 400.0f, 1.0f);

    range.SetInteractable(false);
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_FALSE(min.Interactable());
    EXPECT_FALSE(max.Interactable());
}

TEST_F(SelectorsTest, BlastWidgetShowsItsPartsAndReportsClicks) {
    RectTransform& root = Box("Blast", {0, 0}, {120, 120});
    auto& button = root.GetGameObject().AddComponent<Button>();
    Image& icon = *Box("Icon", {0, 0}, {80, 80}, &root).GetComponent<Image>();
    // The icon covers the centre, where Tap aims, so it is kept from taking the pointer in place
    // of the button.
    icon.SetRaycastTarget(false);
    auto& level = RectTransform::Create("Level", root).GetGameObject().AddComponent<Text>();
    RectTransform& lock = RectTransform::Create("Lock", root);
    RectTransform& selected = RectTransform::Create("Selected", root);
    auto& blast = root.GetGameObject().AddComponent<BlastWidget>();
    blast.SetParts(&icon, &level, &lock, &selected, &button);
    int clicks = 0;
    auto subscription = blast.ClickEvent().Subscribe([&](const Unit&) { ++clicks; });
    loop.Step();

    // A null picture hides the whole icon object, so the next real one has to switch it on again
    // as well as set the sprite.
    blast.SetIcon(nullptr);
    EXPECT_FALSE(icon.GetGameObject().ActiveSelf());
    blast.SetIcon(Picture("fireball"));
    EXPECT_TRUE(icon.GetGameObject().ActiveSelf());
    EXPECT_EQ(icon.SpriteName(), "fireball");
    blast.SetLevel(3);
    EXPECT_EQ(level.GetText(), "3");
    blast.EnableLock(false);
    blast.EnableSelected(true);
    EXPECT_FALSE(lock.GetGameObject().ActiveSelf());
    EXPECT_TRUE(selected.GetGameObject().ActiveSelf());
    Tap(blast);
    EXPECT_EQ(clicks, 1);
}

class LoadingSpinnerTest : public SelectorsTest {
protected:
    LoadingSpinnerWidget& Spinner(std::vector<std::shared_ptr<Sprite>> sprites) {
        RectTransform& root = Box("Spinner", {0, 0}, {100, 100});
        anchor = &Box("Anchor", {0, 0}, {100, 100}, &root);
        main = Box("Main", {0, 0}, {100, 100}, anchor).GetComponent<Image>();
        sub = Box("Sub", {0, 0}, {100, 100}, anchor).GetComponent<Image>();
        auto& spinner = root.GetGameObject().AddComponent<LoadingSpinnerWidget>();
        // Disabled while the parts are handed over, so that enabling it starts the spin with
        // everything in place.
        spinner.SetEnabled(false);
        spinner.SetParts(anchor, main, sub, std::move(sprites), 1.0f);
        spinner.SetEnabled(true);
        return spinner;
    }
    float Turn() const { return anchor->LocalEulerAngles().z; }

    RectTransform* anchor = nullptr;
    Image* main = nullptr;
    Image* sub = nullptr;
};

TEST_F(LoadingSpinnerTest, OnePictureCrossFadesToItselfEveryTurn) {
    Spinner({Picture("only")});
    for (int turn = 0; turn < 2; ++turn) {
        // The three steps add up to 0.3 + 0.42 + 0.28 = 1 s, one full turn. The icons are checked
        // at rest at 0.3 s, in the fade at 0.72 s and after its end at 1 s. The second pass shows
        // that the alphas are reset for the next turn.
        loop.StepSeconds(0.3);
        EXPECT_FLOAT_EQ(main->GetColor().a, 1.0f) << turn;
        EXPECT_FLOAT_EQ(sub->GetColor().a, 0.0f) << turn;
        loop.StepSeconds(0.42);
        EXPECT_LT(main->GetColor().a, 1.0f) << "mid cross-fade, turn " << turn;
        EXPECT_GT(sub->GetColor().a, 0.0f) << turn;
        loop.StepSeconds(0.28);
        EXPECT_EQ(main->SpriteName(), "only");
        EXPECT_EQ(sub->SpriteName(), "only");
    }
}

TEST_F(LoadingSpinnerTest, DisablingDuringACrossFadeLeavesBothIconsOpaque) {
    LoadingSpinnerWidget& spinner = Spinner({Picture("a"), Picture("b")});
    loop.StepSeconds(0.72);
    ASSERT_LT(main->GetColor().a, 1.0f);
    spinner.SetEnabled(false);
    // The clock runs to 1.22 s, past the end of the turn, so a fade that was still alive would
    // have finished by now. The two different sprites show that it was stopped, not completed.
    loop.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(main->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(sub->GetColor().a, 1.0f);
    EXPECT_NE(main->SpriteName(), sub->SpriteName()) << "the fade's end never ran";
}

TEST_F(LoadingSpinnerTest, WithoutPicturesItStillTurns) {
    Spinner({});
    loop.StepSeconds(0.5);
    // The rotation does not depend on the sprites. The absolute value accepts a turn in either
    // direction.
    EXPECT_GT(std::abs(Turn()), 1.0f);
    EXPECT_EQ(main->GetSprite(), nullptr);
    EXPECT_FLOAT_EQ(main->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(sub->GetColor().a, 1.0f);
}

}  // namespace

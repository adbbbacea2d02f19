/*
 * Drives the manager of the collection's element wheel with taps, screen sizes and card loading,
 * and checks what it tells a recording view. The fixture starts the manager while the card extras
 * are still not ready, so the tap and resize tests run on a wheel that has not been filled, and
 * the build test ends the wait with Cards.Ready(). A tap travels from the recorded wheel to the
 * manager, which answers with a selection and, depending on the navigation history, with marks.
 * Screen sizes reach it through the platform system's Refresh().
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardsWorld.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionHeptagramManager.h"
#include "collection/shell/NewCollectionHeptagramService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "duel/hud/heptagram/PlayHeptagramController.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "platform/app/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "systems/device/PlatformSystem.h"

namespace VMR::Tests::Collection {
namespace {

using Core::Scenes::Main::NewCollection::NewCollectionHeptagramManager;
using Element = DTO::TcgCommon::CardElement;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;

// The wheel's view as the manager sees it: every call recorded, the latest mark of each element kept.
class RecordingWheel final : public Core::Scenes::Main::Play::Branches::UI::Heptagram::View::PlayHeptagramController {
public:
    void Fill(const std::vector<Entry>& entries) override {
        ++Fills;
        Filled.clear();
        // Only the presence of an icon is kept, so a test can compare the whole list with plain
        // literals and needs no real icon objects.
        for (const auto& [element, icon] : entries) Filled.push_back({element, icon != nullptr});
    }
    void SetAdvantage(CardElement element, std::optional<bool> isAdvantage) override {
        // The map keeps just the newest mark, so a test for cleared marks passes only if the
        // manager really sent an empty one. MarkCalls counts advantage and affinity calls together
        // and tells "no call at all" from "called with nothing".
        Advantage[element] = isAdvantage;
        ++MarkCalls;
    }
    void SetAffinity(CardElement element, std::optional<CardElement> selected) override {
        Affinity[element] = selected;
        ++MarkCalls;
    }
    void SetSelected(std::optional<CardElement> selected) override { Selected.push_back(selected); }
    void SetScale(float scale) override { Scales.push_back(scale); }
    // Publishes the selection through the base class, the way a tap reaches the manager; the
    // recorded state changes only by what the manager calls in return.
    void Tap(CardElement element) { PublishSelection(element); }

    int Fills = 0;
    std::vector<std::pair<CardElement, bool>> Filled;
    std::map<CardElement, std::optional<bool>> Advantage;
    std::map<CardElement, std::optional<CardElement>> Affinity;
    int MarkCalls = 0;
    std::vector<std::optional<CardElement>> Selected;
    std::vector<float> Scales;
};

// The wheel's manager on the real card extras of the stand-in's content, the collection's navigation over
// the shell's, and the platform's screen metrics.
class NewCollectionHeptagramTest : public ::testing::Test {
protected:
    // The scenes must be registered before a test stacks them, and the subscription to the init
    // event comes before Initialize() so that no raise can be missed.
    void SetUp() override {
        Platform::Screen::SetResolution(1920, 1080, Platform::FullScreenMode::Windowed);
        // Platform is the fixture's member here, while Platform:: above is the namespace, since
        // lookup before :: skips variables. The manager does not exist yet, so this first size is
        // not among the recorded scales.
        Platform.Refresh();
        auto& scenes = Cards.Extras->Shell.World.Scenes();
        for (std::string_view name : {C::NEW_COLLECTION_AUTO_DECK_SCENE, C::NEW_COLLECTION_DECK_EDITION_SCENE})
            scenes.Register("Scenes/" + std::string(name) + ".scene", [name](Platform::SceneBuildContext& context) { context.CreateRoot(std::string(name)); });
        Wheel = &Platform::RectTransform::Create("Wheel").GetGameObject().AddComponent<RecordingWheel>();
        Manager = std::make_unique<NewCollectionHeptagramManager>(*Wheel, Cards.Extras->Extras(), Platform, Navigation, Service);
        _inits = Service.InitDoneEvent().Subscribe([this](const auto&) { ++Inits; });
        Manager->Initialize();
    }
    // Dispose() has to bear a second call, because one test has already disposed the manager when
    // this runs. The screen is static state and is reset so the size does not carry over into the
    // next test.
    void TearDown() override {
        Manager->Dispose();
        _inits.Dispose();
        Navigation.Dispose();
        Platform::Screen::Reset();
    }
    // A failed ASSERT returns from this helper only, not from the test that called it.
    void Stack(std::string_view scene) {
        auto push = Navigation.PushAsync(std::string(scene));
        ASSERT_TRUE(Loop.RunUntil([&] { return push.IsCompleted(); }, 100));
    }

    // Members are built in this order and destroyed in reverse: Loop has to precede Cards, and
    // Layout, Cards, Popups and Bundle have to precede Navigation, which is constructed from them.
    // Manager follows the objects it is given and so is destroyed before them.
    Platform::TestLoop Loop;
    CardsWorld Cards{Loop};
    Core::Services::Layout::LayoutService Layout;
    Core::Scenes::Context::Popup::PopupService Popups;
    Core::Scenes::Main::NewCollection::NewCollectionDeckBundleService Bundle{Cards.Extras->Shell.Nav()};
    Core::Scenes::Main::NewCollection::NewCollectionNavigationService Navigation{Layout, Cards.Extras->Shell.Nav(), Cards.Extras->Shell.Env, Popups,
                                                                               Bundle};
    Core::Systems::Device::PlatformSystem Platform;
    Core::Scenes::Main::NewCollection::NewCollectionHeptagramService Service;
    RecordingWheel* Wheel = nullptr;
    std::unique_ptr<NewCollectionHeptagramManager> Manager;
    int Inits = 0;

private:
    Platform::Disposable _inits;
};

// One tapped element with the two others that get a mark. Around the wheel Fire, Life, Earth,
// Light, Dark, Air, Water, BeatenBy lies one place back and Affine two, wrapping at the start:
// Life gives Fire, then Water.
struct MarksCase {
    const char* Name;
    Element Tapped;
    Element BeatenBy;
    Element Affine;
};

class NewCollectionHeptagramMarksTest : public NewCollectionHeptagramTest, public ::testing::WithParamInterface<MarksCase> {};

TEST_P(NewCollectionHeptagramMarksTest, ATapMarksTheElementWhatBeatsItAndItsPartnerTwoPlacesBack) {
    const MarksCase& c = GetParam();
    Wheel->Tap(c.Tapped);
    EXPECT_EQ(Manager->Selection(), c.Tapped);
    EXPECT_EQ(Wheel->Selected.back(), c.Tapped);
    for (Element x : {Element::FIRE, Element::LIFE, Element::EARTH, Element::LIGHT, Element::DARK, Element::AIR, Element::WATER}) {
        // The tapped element is marked true, the one that beats it false, and the other five get
        // an empty mark. The affinity of both the tapped element and its partner carries the
        // tapped element, not their own.
        const std::optional<bool> advantage = x == c.Tapped ? std::optional<bool>(true) : x == c.BeatenBy ? std::optional<bool>(false) : std::nullopt;
        const std::optional<Element> colour = x == c.Tapped || x == c.Affine ? std::optional<Element>(c.Tapped) : std::nullopt;
        // Asserted first because operator[] below would insert an empty mark for an element the
        // manager never touched, and that would pass as a cleared one.
        ASSERT_TRUE(Wheel->Advantage.contains(x)) << static_cast<int>(x);
        EXPECT_EQ(Wheel->Advantage[x], advantage) << static_cast<int>(x);
        EXPECT_EQ(Wheel->Affinity[x], colour) << static_cast<int>(x);
    }
}

INSTANTIATE_TEST_SUITE_P(Elements, NewCollectionHeptagramMarksTest,
                         ::testing::Values(MarksCase{"Life", Element::LIFE, Element::FIRE, Element::WATER},
                                           MarksCase{"Fire", Element::FIRE, Element::WATER, Element::AIR},
                                           MarksCase{"Water", Element::WATER, Element::AIR, Element::DARK}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(NewCollectionHeptagramTest, TappingTheSelectedElementAgainClearsEveryMark) {
    Wheel->Tap(Element::LIFE);
    Wheel->Tap(Element::LIFE);
    EXPECT_EQ(Manager->Selection(), std::nullopt);
    EXPECT_EQ(Wheel->Selected.back(), std::nullopt);
    // Guards the loop below, which would pass without checking anything on an empty map.
    ASSERT_EQ(Wheel->Advantage.size(), 7u);
    for (const auto& [element, mark] : Wheel->Advantage) EXPECT_EQ(mark, std::nullopt) << static_cast<int>(element);
    for (const auto& [element, colour] : Wheel->Affinity) EXPECT_EQ(colour, std::nullopt) << static_cast<int>(element);
    // A new selection after the clear marks afresh.
    Wheel->Tap(Element::FIRE);
    EXPECT_EQ(Wheel->Advantage[Element::FIRE], std::optional<bool>(true));
}

TEST_F(NewCollectionHeptagramTest, WithTheWizardAnywhereInTheHistoryOnlyTheSelectionShows) {
    Stack(C::NEW_COLLECTION_AUTO_DECK_SCENE);
    Stack(C::NEW_COLLECTION_DECK_EDITION_SCENE);
    // The front is the newest scene, so the wizard now lies beneath the deck edition and is not
    // what the user sees; its presence in the history is enough to hold back the marks.
    ASSERT_EQ(Navigation.MainScenes().front(), C::NEW_COLLECTION_DECK_EDITION_SCENE);
    Wheel->Tap(Element::LIFE);
    EXPECT_EQ(Wheel->Selected.back(), Element::LIFE);
    EXPECT_EQ(Wheel->MarkCalls, 0);
    // Once the wizard has left the history the marks come back.
    Wheel->Tap(Element::LIFE);
    // The tap before this cleared the selection, so the next tap on Life selects it again. Going
    // back drops the edition scene, and the replace then swaps the wizard itself out of the
    // history.
    Navigation.ForceBack(std::string(C::NEW_COLLECTION_AUTO_DECK_SCENE));
    Loop.StepFrames(4);
    auto replace = Navigation.ReplaceAsync(std::string(C::NEW_COLLECTION_DECK_EDITION_SCENE));
    ASSERT_TRUE(Loop.RunUntil([&] { return replace.IsCompleted(); }, 100));
    Wheel->Tap(Element::LIFE);
    EXPECT_EQ(Wheel->Advantage[Element::FIRE], std::optional<bool>(false));
}

TEST_F(NewCollectionHeptagramTest, TheWheelIsBuiltOnlyOnceTheCardExtrasAreReady) {
    // Thirty frames pass without a fill, an init event or a scale, which shows that the build
    // waits for the extras and not merely for time.
    Loop.StepFrames(30);
    EXPECT_EQ(Wheel->Fills, 0);
    EXPECT_EQ(Inits, 0);
    EXPECT_TRUE(Wheel->Scales.empty());
    ASSERT_TRUE(Cards.Ready());
    ASSERT_TRUE(Loop.RunUntil([&] { return Wheel->Fills > 0; }, 10));
    EXPECT_EQ(Wheel->Fills, 1);
    EXPECT_EQ(Inits, 1);
    const std::vector<std::pair<Element, bool>> wheelOrder = {{Element::FIRE, true}, {Element::LIFE, true}, {Element::EARTH, true}, {Element::LIGHT, true},
                                                              {Element::DARK, true}, {Element::AIR, true},  {Element::WATER, true}};
    EXPECT_EQ(Wheel->Filled, wheelOrder);
    ASSERT_FALSE(Wheel->Scales.empty());
    // 1920 by 1080 is wide enough for the upper end of the scale range.
    EXPECT_FLOAT_EQ(Wheel->Scales.back(), 1.3f);
}

// The extras become ready only after the manager is gone, so a wait that outlived Dispose() would
// show up as a fill or an init event.
TEST_F(NewCollectionHeptagramTest, ADisposedManagerStopsAWaitingBuild) {
    Manager->Dispose();
    ASSERT_TRUE(Cards.Ready());
    Loop.StepFrames(10);
    EXPECT_EQ(Wheel->Fills, 0);
    EXPECT_EQ(Inits, 0);
}

// A screen size in pixels and the scale it should give: 300 by 1000 stays at the lower end, 1.0,
// 600 by 1000 falls between at 1.16, and a square screen already reaches 1.3.
struct ScaleCase {
    const char* Name;
    int Width;
    int Height;
    float Scale;
};

class NewCollectionHeptagramScaleTest : public NewCollectionHeptagramTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(NewCollectionHeptagramScaleTest, EveryResizeScalesTheWheelFromOneToOnePointThreeWithTheScreensProportions) {
    Platform::Screen::SetResolution(GetParam().Width, GetParam().Height, Platform::FullScreenMode::Windowed);
    Platform.Refresh();
    // Nothing was recorded before this test's own Refresh(), so the scale comes from it. The Wide
    // case repeats the size from SetUp, so a refresh must send the scale even when the size has
    // not changed.
    ASSERT_FALSE(Wheel->Scales.empty());
    EXPECT_NEAR(Wheel->Scales.back(), GetParam().Scale, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Screens, NewCollectionHeptagramScaleTest,
                         ::testing::Values(ScaleCase{"Wide", 1920, 1080, 1.3f}, ScaleCase{"Square", 1000, 1000, 1.3f},
                                           ScaleCase{"Between", 600, 1000, 1.16f}, ScaleCase{"Tall", 300, 1000, 1.0f}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace VMR::Tests::Collection

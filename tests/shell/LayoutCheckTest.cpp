#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "matchmaking/versus/VersusBackgroundController.h"
#include "matchmaking/versus/VersusParameters.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutHeaderModel.h"
#include "overlays/layout/LayoutService.h"
#include "platform/app/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/loop/TestLoop.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scripted/LayoutBars.h"
#include "scripted/LayoutCheck.h"
#include "scripted/LayoutRules.h"
#include "scripted/RouteSteps.h"

namespace VMR::Tests {
namespace {

using namespace Platform;
using Core::Services::Layout::LayoutFooterModel;
using Core::Services::Layout::LayoutHeaderModel;
using Core::Services::Layout::LayoutService;
using Core::Services::Scripted::LayoutBars;
using Core::Services::Scripted::LayoutCheck;
using Core::Services::Scripted::LayoutFailure;
using Core::Services::Scripted::LayoutRules;
using Core::Services::Scripted::RouteSteps;
using Core::Scenes::Context::CanvasOrder;
using E = Core::Scenes::Context::OverlayElements;

std::vector<std::string> Lines(const std::vector<LayoutFailure>& failures) {
    std::vector<std::string> lines;
    for (const auto& failure : failures) lines.push_back(failure.Line());
    return lines;
}

// One screen-space canvas over a 1280 x 720 screen, at scale 1: positions are pixels from its centre.
class LayoutRulesTest : public testing::Test {
protected:
    LayoutRulesTest() {
        Screen::Reset();
        Screen::SetSize(LayoutCheck::WIDTH, LayoutCheck::HEIGHT);
        GameObject& systemObject = GameObject::Create("EventSystem");
        systemObject.AddComponent<EventSystem>();
        canvas = &Canvas("Screen", 0);
        loop.Step();
    }
    ~LayoutRulesTest() override { Screen::Reset(); }

    RectTransform& Canvas(const std::string& name, int order) {
        RectTransform& rect = RectTransform::Create(name);
        rect.GetGameObject().AddComponent<Platform::Canvas>().SetSortingOrder(order);
        rect.GetGameObject().AddComponent<GraphicRaycaster>();
        return rect;
    }
    RectTransform& Box(const std::string& name, Vector2 position, Vector2 size, RectTransform& parent) {
        RectTransform& rect = RectTransform::Create(name, parent);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    // A scene loaded with a root holding a child of that name with a canvas group at that alpha: a cover
    // or a banner whose fade a test plays by hand.
    CanvasGroup* LoadFading(const std::string& path, const std::string& scene, const std::string& root, const std::string& child,
                            float alpha) {
        engine.Scenes().Register(path, [root, child, alpha](SceneBuildContext& context) {
            RectTransform& faded = RectTransform::Create(child, context.CreateRoot(root).GetTransform());
            faded.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(alpha);
        });
        auto loading = engine.Scenes().LoadSceneAsync(scene);
        if (!loop.RunUntil([&] { return loading.IsCompleted(); }, 100)) return nullptr;
        for (GameObject* top : engine.Scenes().GetSceneByName(scene)->GetRootGameObjects())
            if (Transform* found = top->GetTransform().Find(child)) return found->GetGameObject().GetComponent<CanvasGroup>();
        return nullptr;
    }
    Text& Label(const std::string& name, const std::string& text, float size, Vector2 position, Vector2 box) {
        Text& label = Box(name, position, box, *canvas).GetGameObject().AddComponent<Text>();
        label.SetText(text);
        label.SetFontSize(size);
        label.SetWrapText(false);
        return label;
    }
    Button& ButtonAt(const std::string& name, Vector2 position, RectTransform& parent) {
        RectTransform& rect = Box(name, position, {160, 60}, parent);
        rect.GetGameObject().AddComponent<Image>();
        return rect.GetGameObject().AddComponent<Button>();
    }
    std::vector<std::string> Labels() {
        loop.Step();
        std::vector<LayoutFailure> failures;
        LayoutRules::CheckLabels(canvas->GetGameObject(), failures);
        return Lines(failures);
    }
    std::vector<std::string> Covered() {
        loop.Step();
        std::vector<LayoutFailure> failures;
        LayoutRules::CheckCovered(canvas->GetGameObject(), failures);
        return Lines(failures);
    }
    std::string PathTo(const RectTransform& rect) const { return LayoutRules::PathOf(rect.GetGameObject()); }

    TestLoop loop;
    Engine engine{loop.Loop()};
    RectTransform* canvas = nullptr;
};

TEST_F(LayoutRulesTest, PathsNameTheSceneThenTheObjectsDownTheTree) {
    RectTransform& panel = Box("Panel", {0, 0}, {200, 100}, *canvas);
    RectTransform& title = Box("Title", {0, 0}, {200, 40}, panel);
    const std::string path = PathTo(title);
    EXPECT_EQ(path, title.GetGameObject().GetScene().Name() + ": Screen/Panel/Title");
}

// Each label rule by a fixture that breaks it alone, and a label that keeps them all.
TEST_F(LayoutRulesTest, LabelsThatOverflowRunOffShrinkOrMissGlyphsFailOnce) {
    struct Case {
        const char* Name;
        std::string Text;
        float Size;
        Vector2 Position;
        Vector2 Box;
        std::string Says;  // empty: no failure
    };
    const Case cases[] = {
        {"Fits", "Play", 20, {0, 0}, {200, 40}, ""},
        {"Overflows", "Searching for an opponent", 20, {0, 0}, {120, 40}, "overflow"},
        {"Tall", "Play", 30, {0, 0}, {200, 20}, "overflow"},
        {"Tiny", "Power", 9, {0, 0}, {200, 40}, "small"},
        {"Unknown", "Gold\xF4\x8F\xBF\xBD", 20, {0, 0}, {200, 40}, "missing-glyph"},
        {"Below", "Quit", 20, {0, -370}, {200, 40}, "off-screen"},
        // Wholly off the screen, as a bar slid away: nobody sees it.
        {"Away", "75", 20, {0, 450}, {200, 40}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Text& label = Label(c.Name, c.Text, c.Size, c.Position, c.Box);
        const auto failures = Labels();
        if (c.Says.empty()) {
            EXPECT_TRUE(failures.empty()) << testing::PrintToString(failures);
        } else {
            ASSERT_EQ(failures.size(), 1u) << testing::PrintToString(failures);
            EXPECT_TRUE(failures[0].starts_with(c.Says + " " + PathTo(*label.GetRectTransform()) + ": ")) << failures[0];
        }
        label.GetGameObject().SetActive(false);
    }
    Text& unknown = Label("Shown", "Gold\xF4\x8F\xBF\xBD", 20, {0, 0}, {200, 40});
    const auto failures = Labels();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("U+10FFFD"), std::string::npos) << failures[0];
    // Hidden ones are not read: faded out, or a graphic switched off.
    unknown.SetColor(Color(1, 1, 1, 0));
    EXPECT_TRUE(Labels().empty());
}

TEST_F(LayoutRulesTest, OverflowSaysByHowMuchOnWhichEdge) {
    Label("Wide", "Searching for an opponent", 20, {0, 0}, {120, 40});
    const auto failures = Labels();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("\"Searching for an opponent\" runs "), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("past the right edge of its 120.0 px x 40.0 px box"), std::string::npos) << failures[0];
    EXPECT_EQ(failures[0].find("left edge"), std::string::npos) << failures[0];
}

// A button that a canvas drawn over it takes the tap from fails with what covers it; one covered only
// within its own canvas, one clear, and one that a cover passes taps through to, do not.
TEST_F(LayoutRulesTest, ButtonsCoveredByAnotherCanvasFail) {
    ButtonAt("Covered", {-300, 0}, *canvas);
    ButtonAt("Clear", {300, 0}, *canvas);
    Button& underSibling = ButtonAt("UnderSibling", {0, 200}, *canvas);
    RectTransform& sibling = Box("Sibling", {0, 200}, {200, 80}, *canvas);
    sibling.GetGameObject().AddComponent<Image>();
    ButtonAt("UnderPassThrough", {0, -200}, *canvas);
    Button& disabled = ButtonAt("Disabled", {-300, -200}, *canvas);
    disabled.SetInteractable(false);

    RectTransform& over = Canvas("Overlay", 10);
    RectTransform& cover = Box("Cover", {-300, 0}, {300, 120}, over);
    cover.GetGameObject().AddComponent<Image>();
    Box("Cover", {-300, -200}, {300, 120}, over).GetGameObject().AddComponent<Image>();
    RectTransform& glass = Box("Glass", {0, -200}, {300, 120}, over);
    glass.GetGameObject().AddComponent<Image>().SetRaycastTarget(false);

    const auto failures = Covered();
    ASSERT_EQ(failures.size(), 1u) << testing::PrintToString(failures);
    EXPECT_EQ(failures[0], "covered " + LayoutRules::PathOf(canvas->GetGameObject()) + "/Covered: a tap at its centre lands on " +
                               PathTo(cover));
    (void)underSibling;
}

// A panel opened over the screen (the filters over a collection page) takes the taps of what lies under it
// on purpose, through its own buttons too; a bar of the same canvas over a button does not.
TEST_F(LayoutRulesTest, ButtonsUnderAPanelOpenOverMostOfTheScreenDoNotFail) {
    ButtonAt("UnderPanel", {-300, -100}, *canvas);
    ButtonAt("UnderPanelsButton", {300, -100}, *canvas);
    ButtonAt("UnderBar", {0, 300}, *canvas);

    RectTransform& over = Canvas("Filters", 10);
    RectTransform& panel = Box("Panel", {0, -60}, {1280, 600}, over);
    panel.GetGameObject().AddComponent<Image>();
    ButtonAt("Toggle", {300, -40}, panel);
    RectTransform& bar = Box("Bar", {0, 300}, {1200, 80}, over);
    bar.GetGameObject().AddComponent<Image>();

    EXPECT_EQ(Covered(), (std::vector<std::string>{"covered " + LayoutRules::PathOf(canvas->GetGameObject()) +
                                                   "/UnderBar: a tap at its centre lands on " + PathTo(bar)}));
    // Smaller than half the screen, it is a cover like any other.
    panel.SetSizeDelta({1280, 200});
    EXPECT_EQ(Covered().size(), 3u) << testing::PrintToString(Covered());
}

class LayoutBarsTest : public testing::Test {
protected:
    LayoutBarsTest() {
        for (const char* name : {"DashboardScene", "DashboardV2Scene", "CollectionScene", "AchievementsScene"})
            engine.Scenes().Register(std::string("Scenes/") + name + ".scene", [name](SceneBuildContext& context) { context.CreateRoot(name); });
        // The collection's branches: overlays that are parts of its main scene.
        for (const char* name : {"SetsBranch", "DesignsBranch"})
            engine.Scenes().Register(std::string("Scenes/") + name + ".scene", [name](SceneBuildContext& context) {
                context.SetParentScene("CollectionScene");
                context.CreateRoot(name);
            });
    }
    void Load(const char* name) {
        auto loading = engine.Scenes().LoadSceneAsync(name);
        ASSERT_TRUE(loop.RunUntil([&] { return loading.IsCompleted(); }, 100));
    }
    void Unload(const char* name) {
        auto unloading = engine.Scenes().UnloadSceneAsync(name);
        ASSERT_TRUE(loop.RunUntil([&] { return unloading.IsCompleted(); }, 100));
    }
    std::vector<std::string> Check() const {
        std::vector<LayoutFailure> failures;
        bars.Check(failures);
        return Lines(failures);
    }
    static std::shared_ptr<const LayoutHeaderModel> Header(const char* title) {
        return std::make_shared<LayoutHeaderModel>(std::string(title), std::nullopt);
    }

    TestLoop loop;
    Engine engine{loop.Loop()};
    LayoutService layout;
    LayoutBars bars{engine.Scenes(), layout,
                    [](const std::string& scene) { return scene == "AchievementsScene" || scene.ends_with("Branch"); }};
};

// The achievements overlay's header and quit footer outlive it: both fail, naming it. Main scenes that
// keep the bars of the one before, and bars the dashboard takes back, do not.
TEST_F(LayoutBarsTest, BarsOfAGoneOverlayFail) {
    Load("DashboardScene");
    layout.ShowHeader(Header("Home"));
    layout.ShowFooter(std::make_shared<LayoutFooterModel>(Core::Services::Layout::LayoutFooterTab::Arena));
    Load("CollectionScene");
    Unload("DashboardScene");
    EXPECT_TRUE(Check().empty()) << testing::PrintToString(Check());

    Load("AchievementsScene");
    layout.ShowHeader(Header("Achievements"));
    layout.ShowFooter(std::make_shared<LayoutFooterModel>(std::nullopt));
    EXPECT_TRUE(Check().empty()) << "shown for an overlay still there";
    Unload("AchievementsScene");
    EXPECT_EQ(Check(), (std::vector<std::string>{"stale-bar LayoutScene: LayoutCanvas/Header: shown for AchievementsScene, which is gone",
                                                 "stale-bar LayoutScene: LayoutCanvas/QuitFooter: shown for AchievementsScene, which is gone"}));

    layout.ShowHeader(Header("Collection"));
    layout.ShowFooter(nullptr);
    EXPECT_TRUE(Check().empty()) << testing::PrintToString(Check());
}

// The collection's branches hand their bars on to the next branch, and a tab tapped on a branch goes with
// the collection: neither is a bar left over a gone overlay.
TEST_F(LayoutBarsTest, BarsOfTheCollectionsBranchesAreTheCollections) {
    Load("CollectionScene");
    Load("SetsBranch");
    layout.ShowHeader(Header("Collection"));
    layout.ShowFooter(std::make_shared<LayoutFooterModel>(std::nullopt));
    Load("DesignsBranch");
    Unload("SetsBranch");
    EXPECT_TRUE(Check().empty()) << testing::PrintToString(Check());

    layout.ShowFooter(std::make_shared<LayoutFooterModel>(Core::Services::Layout::LayoutFooterTab::Arena));
    Load("DashboardScene");
    Unload("CollectionScene");
    EXPECT_TRUE(Check().empty()) << testing::PrintToString(Check());
}

// An overlay that leaves puts the tab bar back on the dashboard's tab: that bar is the dashboard's. Its
// header is not.
TEST_F(LayoutBarsTest, ATabBarThatSelectsTheMainSceneShownIsThatScenes) {
    Load("DashboardV2Scene");
    Load("AchievementsScene");
    layout.ShowHeader(Header("Achievements"));
    layout.ShowFooter(std::make_shared<LayoutFooterModel>(Core::Services::Layout::LayoutFooterTab::Arena));
    Unload("AchievementsScene");
    EXPECT_EQ(Check(), (std::vector<std::string>{"stale-bar LayoutScene: LayoutCanvas/Header: shown for AchievementsScene, which is gone"}));
}

// A screen that hides its bars under an overlay and shows the same models again before the overlay has
// gone keeps them: they are the screen's. A model shown again once its first screen has gone is the
// newest scene's.
TEST_F(LayoutBarsTest, AModelHandedBackUnderAnOverlayStaysTheScreensThatFirstShowedIt) {
    Load("CollectionScene");
    const auto card = Header("Card");
    const auto tabs = std::make_shared<LayoutFooterModel>(std::nullopt);
    layout.ShowHeader(card);
    layout.ShowFooter(tabs);
    Load("AchievementsScene");
    layout.ShowHeader(nullptr);
    layout.ShowFooter(nullptr);
    layout.ShowHeader(card);
    layout.ShowFooter(tabs);
    Unload("AchievementsScene");
    EXPECT_TRUE(Check().empty()) << testing::PrintToString(Check());

    Load("AchievementsScene");
    const auto achievements = Header("Achievements");
    layout.ShowHeader(achievements);
    Unload("AchievementsScene");
    Unload("CollectionScene");
    Load("DashboardScene");
    Load("AchievementsScene");
    layout.ShowHeader(achievements);
    EXPECT_TRUE(Check().empty()) << "shown for the overlay loaded again";
    Unload("AchievementsScene");
    EXPECT_EQ(Check(), (std::vector<std::string>{"stale-bar LayoutScene: LayoutCanvas/Header: shown for AchievementsScene, which is gone"}));
}

// The bars' bodies as the layout scene parks them: away and inactive, or shown with the pivot on the
// screen's side. The check waits while one slides.
TEST_F(LayoutBarsTest, BarsAreAtRestOnlyWhereTheirModelsPutThem) {
    std::map<std::string, RectTransform*> bodies;
    engine.Scenes().Register("Scenes/LayoutScene.scene", [&bodies](SceneBuildContext& context) {
        GameObject& root = context.CreateRoot("LayoutCanvas");
        for (const char* bar : {"Header", "TabFooter", "QuitFooter"}) {
            RectTransform& body = RectTransform::Create("Body", RectTransform::Create(bar, root.GetTransform()));
            body.SetPivot({0.5f, std::string(bar) == "Header" ? 0.0f : 1.0f});
            body.GetGameObject().SetActive(false);
            bodies[bar] = &body;
        }
    });
    Load("DashboardScene");
    Load("LayoutScene");
    EXPECT_TRUE(bars.AtRest()) << "nothing asked for, nothing shown";

    layout.ShowHeader(Header("Achievements"));
    EXPECT_FALSE(bars.AtRest()) << "asked for, not yet out";
    bodies["Header"]->GetGameObject().SetActive(true);
    bodies["Header"]->SetPivot({0.5f, 0.4f});
    EXPECT_FALSE(bars.AtRest()) << "on its way";
    bodies["Header"]->SetPivot({0.5f, 1.0f});
    EXPECT_TRUE(bars.AtRest());

    layout.ShowFooter(std::make_shared<LayoutFooterModel>(std::nullopt));
    EXPECT_FALSE(bars.AtRest()) << "the quit footer not yet out";
    bodies["QuitFooter"]->GetGameObject().SetActive(true);
    bodies["QuitFooter"]->SetPivot({0.5f, 0.0f});
    EXPECT_TRUE(bars.AtRest()) << "the tab footer stays away";

    layout.ShowHeader(nullptr);
    EXPECT_FALSE(bars.AtRest()) << "still over the screen, sliding away";
    bodies["Header"]->GetGameObject().SetActive(false);
    EXPECT_TRUE(bars.AtRest());
}

// The layout bars with the tab footer's Collection tab and the quit footer's button, and a full-screen
// overlay drawn over the bars that takes every tap, as the reward overlay does.
class RouteStepsTest : public LayoutBarsTest {
protected:
    RouteStepsTest() {
        Screen::Reset();
        Screen::SetSize(LayoutCheck::WIDTH, LayoutCheck::HEIGHT);
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        engine.Scenes().Register("Scenes/LayoutScene.scene", [this](SceneBuildContext& context) {
            RectTransform& canvas = E::CanvasRoot(context, "LayoutCanvas", CanvasOrder::LAYOUT_BARS);
            struct Part {
                const char* Footer;
                const char* Name;
                float X;
            };
            for (const Part& part : {Part{"TabFooter", "Collection", -200}, Part{"QuitFooter", "QuitButton", 200}}) {
                RectTransform& body = E::Stretch("Body", E::Stretch(part.Footer, canvas));
                RectTransform& button = E::Box(part.Name, body, {part.X, -300}, {200, 80});
                button.GetGameObject().AddComponent<Image>();
                taps.Add(button.GetGameObject().AddComponent<Button>().OnClickAsObservable().Subscribe(
                    [this, name = std::string(part.Name)](const Unit&) { tapped += name + ";"; }));
            }
        });
        engine.Scenes().Register("Scenes/OverlayScene.scene", [this](SceneBuildContext& context) {
            RectTransform& canvas = E::CanvasRoot(context, "OverlayCanvas", CanvasOrder::OVERLAY_SCENES);
            RectTransform& next = E::Stretch("NextButton", canvas);
            next.GetGameObject().AddComponent<Image>();
            taps.Add(next.GetGameObject().AddComponent<Button>().OnClickAsObservable().Subscribe([this](const Unit&) { tapped += "overlay;"; }));
        });
        Load("LayoutScene");
    }
    ~RouteStepsTest() override {
        taps.Dispose();
        EventSystem::ClearPendingInput();
        Screen::Reset();
    }
    CompositeDisposable taps;
    std::string tapped;
    const RouteSteps steps{"TestRoute", 30.0, 0.2};
};

// Under an overlay the footer is not reachable, so the walk waits with it as a player would: a tap then
// would land on the overlay, and the route would wait for a screen that never comes.
TEST_F(RouteStepsTest, TheFootersButtonsUnderAnOverlayAreTappedOnlyOnceTheOverlayIsGone) {
    struct Case {
        const char* Path;
        const char* Tapped;
        bool Quit;
    };
    for (const Case& c : {Case{RouteSteps::COLLECTION_TAB, "Collection;", false}, Case{RouteSteps::QUIT_BUTTON, "QuitButton;", true}}) {
        SCOPED_TRACE(c.Path);
        tapped.clear();
        ASSERT_NE(RouteSteps::Tappable("LayoutScene", c.Path), nullptr);
        Load("OverlayScene");
        ASSERT_NE(RouteSteps::Shown("LayoutScene", c.Path), nullptr);
        EXPECT_EQ(RouteSteps::Tappable("LayoutScene", c.Path), nullptr);
        std::function<bool()> done = [this] { return !tapped.empty(); };
        Task<bool> walk = c.Quit ? steps.QuitUntilAsync(done, "the tap") : steps.TapFooterTabAsync(layout, c.Path, "tab");
        loop.StepSeconds(3.0);
        EXPECT_EQ(tapped, "") << "tapped through the overlay";
        Unload("OverlayScene");
        ASSERT_TRUE(loop.RunUntil([&] { return walk.IsCompleted(); }, 1200));
        EXPECT_TRUE(walk.Result());
        loop.StepFrames(3);
        EXPECT_EQ(tapped, c.Tapped);
    }
}

// At each route step the check logs what fails, once a route: the same screen seen at a later step says
// nothing new, and the next route says it again.
TEST_F(LayoutRulesTest, TheCheckLogsEachFailureOnceARouteAtItsSteps) {
    LogCapture logs;
    LayoutCheck check(engine);
    Label("Tiny", "Power", 9, {0, 0}, {200, 40});
    loop.Step();
    const RouteSteps first{"FirstRoute"};
    const RouteSteps second{"SecondRoute"};
    first.Reached("the panel shows");
    first.Reached("the panel shows again");
    second.Reached("the panel shows");
    const auto warnings = logs.LinesAt(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u) << testing::PrintToString(warnings);
    EXPECT_TRUE(warnings[0].starts_with("LayoutCheck | FirstRoute at \"the panel shows\": small ")) << warnings[0];
    EXPECT_TRUE(warnings[1].starts_with("LayoutCheck | SecondRoute at \"the panel shows\": small ")) << warnings[1];
    EXPECT_EQ(check.FailureCount(), 2u);
}


// A step reached while the scene change's cover still fades is read once the cover is gone, so buttons
// under it are not taken for covered; a cover that never goes is read through after a while, and frames.
TEST_F(LayoutRulesTest, AStepReachedUnderTheSceneChangesCoverIsReadOnceTheCoverGoes) {
    CanvasGroup* fading = LoadFading("Scenes/OverlayScene.scene", "OverlayScene", "OverlayCanvas", "Cover", 0.5f);
    ASSERT_NE(fading, nullptr);

    LogCapture logs;
    LayoutCheck check(engine);
    Label("Tiny", "Power", 9, {0, 0}, {200, 40});
    loop.Step();
    const RouteSteps route{"FadingRoute"};
    route.Reached("the panel shows");
    loop.StepFrames(3);
    EXPECT_TRUE(logs.LinesAt(LogLevel::Warning).empty()) << "read while the cover fades";
    fading->SetAlpha(0.0f);
    loop.Step();
    EXPECT_TRUE(logs.LinesAt(LogLevel::Warning).empty()) << "read while the cover still takes taps";
    fading->SetBlocksRaycasts(false);
    loop.Step();
    auto warnings = logs.LinesAt(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u) << testing::PrintToString(warnings);
    EXPECT_TRUE(warnings[0].starts_with("LayoutCheck | FadingRoute at \"the panel shows\": small ")) << warnings[0];

    fading->SetAlpha(1.0f);
    fading->SetBlocksRaycasts(true);
    Label("Smaller", "Cost", 8, {0, 100}, {200, 40});
    route.Reached("the cover stays");
    loop.StepSeconds(LayoutCheck::SETTLE_SECONDS + 1.0);
    warnings = logs.LinesAt(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u) << testing::PrintToString(warnings);
    EXPECT_TRUE(warnings[1].starts_with("LayoutCheck | FadingRoute at \"the cover stays\": small ")) << warnings[1];

    // On a stalled machine the seconds pass in a few frames, in which a bar's slide barely moves: the read
    // waits for its frames as well.
    Label("Smallest", "Rank", 7, {0, -100}, {200, 40});
    route.Reached("the machine stalls");
    loop.StepFrames(4, LayoutCheck::SETTLE_SECONDS);
    EXPECT_EQ(logs.LinesAt(LogLevel::Warning).size(), 2u) << "four frames in four times its seconds";
    loop.StepFrames(static_cast<int>(LayoutCheck::SETTLE_SECONDS * RouteSteps::LEAST_FRAME_RATE), LayoutCheck::SETTLE_SECONDS);
    warnings = logs.LinesAt(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 3u) << testing::PrintToString(warnings);
    EXPECT_TRUE(warnings[2].starts_with("LayoutCheck | FadingRoute at \"the machine stalls\": small ")) << warnings[2];
}

// On a frame clock run faster than real time, a cover that never goes is still waited out for the real
// seconds an answer behind it could take, not for the clock's.
TEST_F(LayoutRulesTest, OnAFasterFrameClockTheCoverIsWaitedOutInRealSeconds) {
    CanvasGroup* fading = LoadFading("Scenes/OverlayScene.scene", "OverlayScene", "OverlayCanvas", "Cover", 1.0f);
    ASSERT_NE(fading, nullptr);
    fading->SetBlocksRaycasts(true);

    LogCapture logs;
    constexpr double RATE = 2.0;
    LayoutCheck check(engine, RATE);
    Label("Tiny", "Power", 9, {0, 0}, {200, 40});
    loop.Step();
    const RouteSteps route{"FastRoute"};
    route.Reached("the cover stays");
    loop.StepSeconds(LayoutCheck::SETTLE_SECONDS + 1.0);
    EXPECT_TRUE(logs.LinesAt(LogLevel::Warning).empty()) << "read after half the real seconds";
    loop.StepSeconds(LayoutCheck::SETTLE_SECONDS * (RATE - 1.0));
    const auto warnings = logs.LinesAt(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u) << testing::PrintToString(warnings);
    EXPECT_TRUE(warnings[0].starts_with("LayoutCheck | FastRoute at \"the cover stays\": small ")) << warnings[0];
}

// The duel's turn banner slides in past one edge of the screen and out past the other: a step reached
// while it shows is read once it has faded, not as a label run off the screen.
TEST_F(LayoutRulesTest, AStepReachedWhileTheDuelsTurnBannerShowsIsReadOnceItHasFaded) {
    CanvasGroup* banner = LoadFading("Scenes/Play/PlayUiScene.scene", "PlayUiScene", "PlayUiCanvas", "SwapTurn", 1.0f);
    ASSERT_NE(banner, nullptr);

    LogCapture logs;
    LayoutCheck check(engine);
    Label("Tiny", "Power", 9, {0, 0}, {200, 40});
    loop.Step();
    const RouteSteps route{"DuelRoute"};
    route.Reached("the opponent's turn");
    loop.StepFrames(3);
    EXPECT_TRUE(logs.LinesAt(LogLevel::Warning).empty()) << "read while the banner crosses";
    banner->SetAlpha(0.0f);
    loop.Step();
    const auto warnings = logs.LinesAt(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u) << testing::PrintToString(warnings);
    EXPECT_TRUE(warnings[0].starts_with("LayoutCheck | DuelRoute at \"the opponent's turn\": small ")) << warnings[0];
}

// The versus overlay's centre piece rises from below the screen on its way in: a step reached before it
// has risen, on a machine slow enough to reach it in the first frames, is read once it stands still.
TEST_F(LayoutRulesTest, AStepReachedWhileTheVersusCentreRisesIsReadOnceItHasRisen) {
    using Core::Scenes::Transition::Versus::VersusBackgroundController;
    using Core::Scenes::Transition::Versus::VersusBackgroundParameters;
    VersusBackgroundParameters params;
    params.CenterShowDelay = 0.2f;
    params.CenterDuration = 0.4f;
    params.CenterEasing = AnimationCurve::Linear(0, 0, 1, 1);
    RectTransform& holder = E::Stretch("Versus", *canvas);
    holder.GetGameObject().SetActive(false);
    RectTransform& center = Box("Center", {0, 0}, {480, 300}, holder);
    E::Label("Versus", center, {0, 0}, {120, 120}, 60, Color::White()).SetText("VS");
    auto& background = holder.GetGameObject().AddComponent<VersusBackgroundController>();
    background.SetParts({nullptr, nullptr, &center});
    background.Construct(params);
    holder.GetGameObject().SetActive(true);

    LogCapture logs;
    LayoutCheck check(engine);
    auto show = background.ShowAwaitable(true);
    loop.Step();
    const RouteSteps route{"ArenaRoute"};
    route.Reached("the versus overlay searches for an opponent");
    auto reads = [&logs] {
        size_t count = 0;
        for (const std::string& line : logs.LinesAt(LogLevel::Info)) count += line.find("new failures") != std::string::npos;
        return count;
    };
    while (!show.IsCompleted() && reads() == 0) loop.Step();
    EXPECT_TRUE(show.IsCompleted()) << "read while the centre rises";
    loop.Step();
    EXPECT_EQ(reads(), 1u);
    EXPECT_TRUE(logs.LinesAt(LogLevel::Warning).empty()) << testing::PrintToString(logs.LinesAt(LogLevel::Warning));
}

// The loading overlay covers the screen on purpose while a flow waits: a step reached under it, or while
// it goes, is read once it has gone.
TEST_F(LayoutRulesTest, AStepReachedUnderTheLoadingOverlayIsReadOnceItHasGone) {
    engine.Scenes().Register("Scenes/Transition/LoadingScene.scene", [](SceneBuildContext& context) { context.CreateRoot("LoadingCanvas"); });
    auto loading = engine.Scenes().LoadSceneAsync("LoadingScene");
    ASSERT_TRUE(loop.RunUntil([&] { return loading.IsCompleted(); }, 100));

    LogCapture logs;
    LayoutCheck check(engine);
    Label("Tiny", "Power", 9, {0, 0}, {200, 40});
    loop.Step();
    const RouteSteps route{"LoadingRoute"};
    route.Reached("the list shows");
    loop.StepFrames(3);
    EXPECT_TRUE(logs.LinesAt(LogLevel::Warning).empty()) << "read under the loading overlay";
    auto unloading = engine.Scenes().UnloadSceneAsync("LoadingScene");
    ASSERT_TRUE(loop.RunUntil([&] { return unloading.IsCompleted(); }, 100));
    loop.Step();
    const auto warnings = logs.LinesAt(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u) << testing::PrintToString(warnings);
    EXPECT_TRUE(warnings[0].starts_with("LayoutCheck | LoadingRoute at \"the list shows\": small ")) << warnings[0];
}

// A route's wait is bounded by its seconds on a machine running its frames, but a stalled one (each frame
// as long as the loop allows) still gets its frames before the wait runs out.
TEST_F(RouteStepsTest, AWaitRunsOutAfterItsSecondsAndItsFramesWhicheverComesLater) {
    struct Case {
        const char* Name;
        double FrameSeconds;
        int LeastFrames;
        int MostFrames;
    };
    constexpr double SECONDS = 3.0;
    const int stalledFrames = static_cast<int>(SECONDS * RouteSteps::LEAST_FRAME_RATE);
    for (const Case& c : {Case{"running", 1.0 / 60.0, 170, 190}, Case{"stalled", 1.0 / 3.0, stalledFrames, stalledFrames + 2}}) {
        SCOPED_TRACE(c.Name);
        auto wait = steps.WaitForAsync([] { return false; }, "nothing", SECONDS, true);
        int frames = 0;
        while (!wait.IsCompleted() && frames < 1000) {
            loop.Step(c.FrameSeconds);
            ++frames;
        }
        ASSERT_TRUE(wait.IsCompleted());
        EXPECT_FALSE(wait.Result());
        EXPECT_GE(frames, c.LeastFrames);
        EXPECT_LE(frames, c.MostFrames);
    }
}

}  // namespace
}  // namespace VMR::Tests

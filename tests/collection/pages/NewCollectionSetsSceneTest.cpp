/*
 * Drives the collection's sets screen end to end against a scripted server: the fixture starts the
 * app, signs in, opens the screen, and the tests then tap, scroll or drag and read back widgets,
 * request counts and pixels. A test that wants its own set summaries registers the answer before
 * Open, because opening the screen is what fetches them. Time moves only when the test steps the
 * loop, so an action is followed by frames, seconds or a bounded wait before its effect is
 * checked. Request counts are compared with a baseline taken after opening, which keeps the
 * screen's own first requests out of the result.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "collection/decks/CollectionRootWorld.h"
#include "collection/decks/DecksWorld.h"
#include "collection/pages/sets/NewCollectionGlobalCardsPoolContainer.h"
#include "collection/pages/sets/NewCollectionSetsController.h"
#include "collection/pages/sets/SetWidget.h"
#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/NewCollectionRootScene.h"
#include "craft/CraftService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "support/FrameFile.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "shell/ShellDoubles.h"
#include "shell/back/BackService.h"
#include "app/ApplicationShutdown.h"
#include "ui/widgets/StickyButtonsOnScroll.h"
#include "ui/widgets/ToggleSwitch.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/MintCardService.h"
#include "wallet/MintNetService.h"

namespace {

using namespace VMR;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
using Core::Scenes::Main::NewCollection::Branches::Sets::NewCollectionGlobalCardsPoolContainer;
using Core::Scenes::Main::NewCollection::Branches::Sets::NewCollectionSetsController;
using Core::Scenes::Main::NewCollection::Branches::Sets::SetWidget;
namespace Collection = Core::Scenes::Main::NewCollection;

// A summary of one set as the server writes it; counts are owned/total per kind.
boost::json::object Summary(int season, int set, bool prestige, std::pair<int, int> foil, std::pair<int, int> cards,
                            std::pair<int, int> grade, bool allS, bool gradeClaimable) {
    // Turns a pair into the server's shape, first as owned and second as total: {119, 120} becomes
    // userCount 119 of total 120.
    auto data = [](std::pair<int, int> count) { return boost::json::object{{"userCount", count.first}, {"total", count.second}}; };
    // ALL_CARDS goes in first and without thresholds, so nothing is claimable on the cards row by
    // default. The drawing test relies on this position when it fills in thresholds at index 0.
    boost::json::array missions;
    missions.push_back(boost::json::object{{"name", "ALL_CARDS"}, {"thresholds", boost::json::array{}}});
    // Without allS the ALL_S entry is left out altogether, and gradeClaimable then has no effect.
    if (allS)
        missions.push_back(boost::json::object{
            {"name", "ALL_S"},
            {"thresholds", boost::json::array{boost::json::object{{"threshold", 25}, {"canClaim", gradeClaimable}, {"alreadyClaimed", false}}}}});
    // The physical set number joins season and set, so season 2 set 1 gives 21; it stays
    // unambiguous while set is below 10. isComplete is false even when the counts given are full.
    return {{"season", season},      {"set", set},         {"physicalSets", boost::json::array{season * 10 + set}},
            {"isPrestige", prestige}, {"isComplete", false}, {"cardsData", data(cards)},
            {"foilCardsData", data(foil)}, {"gradeSCardsData", data(grade)}, {"missionsStatus", missions}};
}

// The sets screen over the collection root, on the stand-in's 5,000 owned copies and set summaries.
class NewCollectionSetsSceneTest : public ::testing::Test, protected VMR::Tests::Decks::CollectionRootWorld {
protected:
    // The bindings are added before Start, so the services are already registered when the
    // start-up code runs.
    NewCollectionSetsSceneTest() : CollectionRootWorld("complete") {
        auto& app = World.App;
        // As itself: its start reads the chain's limits, which no test here needs.
        app.Bind<Core::Services::Blockchain::MintCardService>().AsSingle();
        app.Bind<Core::Services::Craft::CraftService>().AsSingle();
        app.Bind<Core::Services::Blockchain::MintNetService>().AsSingle();
        app.Bind<Core::Services::Blockchain::BlockchainNetService>().AsSingle();
        // EXPECT and not ASSERT, since a fatal gtest assertion returns from its function and
        // cannot be used in a constructor. After a failed start the failure is recorded and the
        // test body still runs.
        EXPECT_TRUE(Start());
    }

    Collection::NewCollectionNavigationService& Branches() { return FromRoot<Collection::NewCollectionNavigationService>(); }

    // Signs in, pushes the collection root scene and waits for the screen to load. Answers that
    // the first load should see must be registered before this call. False means a wait ran out,
    // so tests assert on it before touching the view.
    bool Open() {
        World.SignIn(8);
        auto push = Nav().PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
        if (!Loop.RunUntil([&] { return push.IsCompleted(); }, 200)) return false;
        return Settle();
    }
    // Waits until navigation is idle and both loading indicators are gone. The six frames come
    // first so that work just requested can begin; polled at once, navigation that has not started
    // yet could pass for finished.
    bool Settle() {
        Loop.StepFrames(6);
        if (!Loop.RunUntil([&] { return !Nav().IsBusy(); }, 2000)) return false;
        // The summaries, the box pictures and the first page of copies.
        Loop.StepSeconds(1.0);
        // View() is tested first because it is null until the scene has loaded. An indicator whose
        // handle is empty counts as hidden here, as Visible returns false for it.
        return Loop.RunUntil([&] { return View() && !Visible(View()->GetParts().SetsLoading) && !Visible(View()->GetParts().CollectionSpinner); },
                             3000);
    }
    // Looks the controller up again on every call, and gives null while the scene is absent or
    // still loading. Call it anew after navigating rather than keeping the pointer, since the
    // scene may have been started again in between.
    NewCollectionSetsController* View() {
        Platform::Scene* scene = Scenes().GetSceneByName(C::NEW_COLLECTION_SETS_SCENE);
        return scene && scene->IsLoaded() ? &scene->Container()->Resolve<NewCollectionSetsController>() : nullptr;
    }
    // Keeps the view's order and skips empty handles. The view lists the server's summaries from
    // last to first, so index 0 is the last set sent. The pointers are not owned and are good only
    // while the widgets live.
    std::vector<SetWidget*> Widgets() {
        std::vector<SetWidget*> widgets;
        if (auto* view = View())
            for (const auto& handle : view->SetWidgets())
                if (auto* widget = handle.Get()) widgets.push_back(widget);
        return widgets;
    }
    // Checks activity through the whole hierarchy, so a part under an inactive parent is not
    // visible even if it is active itself. An empty handle also gives false.
    template <class T>
    static bool Visible(const Platform::Handle<T>& part) {
        const T* found = part.Get();
        return found && found->GetGameObject().ActiveInHierarchy();
    }
    // An empty handle reads as "?", which makes a text comparison fail with a readable message
    // instead of dereferencing null.
    static std::string TextOf(const Platform::Handle<Platform::Text>& text) { return text.Get() ? text.Get()->GetText() : "?"; }
    // Dereferences the view unchecked, so it needs a successful Open first.
    NewCollectionGlobalCardsPoolContainer& Pooler() { return *View()->Pooler(); }
    // Taps the middle of the object's rectangle, found from two opposite corners: (100, 200) and
    // (300, 260) give (200, 230). The ASSERT returns from this helper alone; the calling test goes
    // on after a failure. One loop step lets the input be handled, and slower effects need more
    // steps from the caller.
    void Tap(const Platform::GameObject& object) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&object.GetTransform());
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop.Step();
    }
    void Toggle() {
        auto* toggle = View()->ModeSwitch();
        ASSERT_NE(toggle, nullptr);
        Tap(toggle->GetGameObject());
    }

};

TEST_F(NewCollectionSetsSceneTest, ThreeSummaries_TwoWidgetsSeasonTwoFirst_SwapControlsOnSeasonOneOnly) {
    // The first two summaries share season 1 set 1 and differ in the prestige flag, so they end up
    // in one widget with two boxes. That is why three summaries give two widgets.
    boost::json::array summaries{Summary(1, 1, false, {120, 120}, {119, 120}, {2, 120}, true, true),
                                 Summary(1, 1, true, {0, 0}, {0, 0}, {0, 0}, false, false),
                                 Summary(2, 1, false, {3, 120}, {120, 120}, {0, 120}, false, false)};
    World.Server().Api().AnswerData("getSummaryCollection", boost::json::object{{"getSummaryCollection", summaries}});
    ASSERT_TRUE(Open());
    const auto widgets = Widgets();
    // Fatal, because the lines below index both widgets.
    ASSERT_EQ(widgets.size(), 2u);
    const auto& second = widgets[0]->GetParts();
    const auto& first = widgets[1]->GetParts();
    // Season 2 set 1 first: the server's list is walked backwards.
    EXPECT_EQ(TextOf(second.CardCardCountText), "120/120");
    EXPECT_FALSE(Visible(second.PrestigeCollectionContainer));
    EXPECT_FALSE(Visible(second.SwapBoxesButton));
    EXPECT_FALSE(Visible(second.DotsContainer));
    EXPECT_TRUE(Visible(first.PrestigeCollectionContainer));
    EXPECT_TRUE(Visible(first.SwapBoxesButton));
    EXPECT_TRUE(Visible(first.DotsContainer));

    // Complete counts are plain with their checkmark; the others tag the owned count white.
    EXPECT_EQ(TextOf(first.CardFoilCountText), "120/120");
    EXPECT_TRUE(Visible(first.CardFoilCheckmarkRect));
    EXPECT_EQ(TextOf(first.CardCardCountText), "<color=#ffffff>119</color>/120");
    EXPECT_FALSE(Visible(first.CardCardCheckmarkRect));
    EXPECT_TRUE(Visible(second.CardCardCheckmarkRect));
    // The grade-S marker follows the ALL_S status: claimable on season 1, no status on season 2.
    EXPECT_TRUE(Visible(first.CardMaxGradeClaimableRect));
    EXPECT_FALSE(Visible(second.CardMaxGradeClaimableRect));
    // ALL_CARDS carries no thresholds here, so the cards row has no marker even though the grade
    // row of the same set does.
    EXPECT_FALSE(Visible(first.CardCardClaimableRect));
}

// The normal box's picture stays within its frame and above its progress rows: reaching under them, it
// showed at their sides.
TEST_F(NewCollectionSetsSceneTest, TheBoxPictureEndsAboveItsProgressRowsInsideItsFrame) {
    ASSERT_TRUE(Open());
    const auto widgets = Widgets();
    ASSERT_FALSE(widgets.empty());
    // The cast is unchecked and expects a transform that is a RectTransform. In the result, corner
    // 0 is the bottom left and corner 2 the top right, with y growing upwards.
    const auto corners = [](const Platform::Transform& transform) {
        return static_cast<const Platform::RectTransform&>(transform).GetWorldCorners();
    };
    for (SetWidget* widget : widgets) {
        const auto& parts = widget->GetParts();
        ASSERT_NE(parts.CardBackgroundImage.Get(), nullptr);
        const auto art = corners(parts.CardBackgroundImage.Get()->GetTransform());
        const auto frame = corners(parts.CardCollectionContainer.Get()->GetTransform());
        EXPECT_GE(art[0].x, frame[0].x);
        EXPECT_GE(art[0].y, frame[0].y);
        EXPECT_LE(art[2].x, frame[2].x);
        EXPECT_LE(art[2].y, frame[2].y);
        // The loop walks over pointers to the three handles. The text's parent is the row that is
        // measured, as the row can be taller than its text.
        for (const auto* count : {&parts.CardFoilCountText, &parts.CardCardCountText, &parts.CardMaxGradeCountText}) {
            ASSERT_NE(count->Get(), nullptr);
            const Platform::Transform* row = count->Get()->GetTransform().Parent();
            ASSERT_NE(row, nullptr);
            // The picture's bottom edge must be at or above the row's top edge: a bottom at 300
            // over a top at 290 passes, and touching edges pass too.
            EXPECT_GE(art[0].y, corners(*row)[2].y) << "the picture reaches under the row " << row->GetGameObject().Name();
        }
    }
}

TEST_F(NewCollectionSetsSceneTest, SwipesRightPastFiftyUnitsSwapTheBoxes_TheAnimationLocksTheSwapButtonMeanwhile) {
    ASSERT_TRUE(Open());
    SetWidget* withPrestige = nullptr;
    // The default summaries decide which widgets have a prestige box, so the test searches for a
    // visible swap button rather than relying on an index. With several matches the last one is
    // used.
    for (auto* widget : Widgets())
        if (Visible(widget->GetParts().SwapBoxesButton)) withPrestige = widget;
    ASSERT_NE(withPrestige, nullptr);
    struct Swipe {
        float dx;
        bool swaps;
    };
    // The swipe that swaps comes last because it starts the animation that locks the button; the
    // three before it must leave the widget untouched. 40 is to the right but too short, while -60
    // and -400 are long enough but go left, so distance alone does not swap.
    for (const Swipe swipe : {Swipe{40, false}, Swipe{-60, false}, Swipe{-400, false}, Swipe{60, true}}) {
        // Read again for every swipe, so the check is whether this swipe changed the front box,
        // whatever state the one before it left.
        const bool before = withPrestige->IsCardCollectionBoxInFront();
        Platform::PointerEventData drag;
        drag.PressPosition = {500, 500};
        // The release is also 20 units higher than the press, which shows that a slightly slanted
        // swipe still counts by its horizontal distance.
        drag.Position = {500 + swipe.dx, 520};
        // The handler is called directly with press and release positions, so no drag has to be
        // played through the input system.
        withPrestige->OnEndDrag(drag);
        // The front flag flips as soon as the drag ends, before the animation has moved anything.
        EXPECT_EQ(withPrestige->IsCardCollectionBoxInFront() != before, swipe.swaps) << swipe.dx;
    }
    // The swap started: its animation disabled the button, the card box goes behind after half a second.
    Loop.StepFrames(2);
    auto* swap = withPrestige->GetParts().SwapBoxesButton.Get();
    EXPECT_FALSE(swap->Interactable());
    EXPECT_FALSE(withPrestige->GetParts().CardOpenSetButton.Get()->Interactable());
    EXPECT_TRUE(withPrestige->GetParts().PrestigeOpenSetButton.Get()->Interactable());
    // Longer than the half second after which the box changes places, so the animation is over and
    // the button is released again.
    Loop.StepSeconds(0.7);
    EXPECT_TRUE(swap->Interactable());
    // Sibling index 0 is drawn first and therefore lies behind its siblings.
    EXPECT_EQ(withPrestige->GetParts().CardCollectionContainer.Get()->GetSiblingIndex(), 0);
}

TEST_F(NewCollectionSetsSceneTest, ANewAccountOpensOnTheSets_TheToggledModeIsKeptForTheNextVisit) {
    ASSERT_TRUE(Open());
    const auto& parts = View()->GetParts();
    EXPECT_TRUE(Visible(parts.SetsMainContainer));
    EXPECT_FALSE(Visible(parts.GlobalCollectionContainer));
    EXPECT_FALSE(Visible(parts.FilterButton));
    EXPECT_FALSE(Visible(parts.MultiLockButton));
    // Toggle steps the loop once; the frames after it let the mode change reach the containers.
    Toggle();
    Loop.StepFrames(3);
    EXPECT_TRUE(Visible(View()->GetParts().GlobalCollectionContainer));
    EXPECT_TRUE(Visible(View()->GetParts().FilterButton));

    // Away to the deck list and back: the screen starts again, in the global mode.
    auto away = Branches().ReplaceAsync(std::string(C::NEW_COLLECTION_DECK_SELECTION_SCENE));
    ASSERT_TRUE(Loop.RunUntil([&] { return away.IsCompleted(); }, 400));
    auto back = Branches().ReplaceAsync(std::string(C::NEW_COLLECTION_SETS_SCENE));
    ASSERT_TRUE(Loop.RunUntil([&] { return back.IsCompleted(); }, 400));
    // A completed replace only says that navigation is done. The lists still have to load before
    // the containers can be judged.
    ASSERT_TRUE(Settle());
    // The view is looked up again here, because the parts reference taken at the beginning belongs
    // to the first visit.
    EXPECT_TRUE(Visible(View()->GetParts().GlobalCollectionContainer));
    EXPECT_FALSE(Visible(View()->GetParts().SetsMainContainer));
    EXPECT_TRUE(View()->ModeSwitch()->GetIsOn());
}

TEST_F(NewCollectionSetsSceneTest, SwitchingModesPutsTheHiddenListBackAtItsTop_OnlyTheShownListHoldsItsButtons) {
    ASSERT_TRUE(Open());
    Toggle();
    Loop.StepFrames(3);
    const auto& parts = View()->GetParts();
    ASSERT_TRUE(parts.GlobalSticky.Get() && parts.SetsSticky.Get());
    EXPECT_TRUE(parts.GlobalSticky.Get()->Enabled());
    // The two sticky helpers must never be enabled together, so every switch is checked from both
    // sides.
    EXPECT_FALSE(parts.SetsSticky.Get()->Enabled());
    ASSERT_TRUE(parts.GlobalSticky.Get()->IsInitialized());
    auto* content = parts.GlobalCardsScroll.Get()->Content();
    // The resting position is recorded before scrolling and serves as the exact value to return
    // to.
    const Platform::Vector2 top = content->AnchoredPosition();
    // The normalized position is 1 at the top and 0 at the bottom, so 0.5 is halfway down.
    parts.GlobalCardsScroll.Get()->SetVerticalNormalizedPosition(0.5f);
    Loop.StepFrames(2);
    // Proves that the list really moved, by more than 20 units. Without it, the comparison after
    // the next toggle would also pass for a list that never scrolled.
    ASSERT_GT(content->AnchoredPosition().y, top.y + 20.0f);

    Toggle();
    Loop.StepFrames(3);
    // Compared while the global list is hidden: the reset happens on leaving the mode, not on
    // coming back to it.
    EXPECT_EQ(content->AnchoredPosition(), top);
    EXPECT_FALSE(parts.GlobalSticky.Get()->Enabled());
    EXPECT_TRUE(parts.SetsSticky.Get()->Enabled());
    Toggle();
    Loop.StepFrames(3);
    EXPECT_TRUE(parts.GlobalSticky.Get()->Enabled());
    EXPECT_FALSE(parts.SetsSticky.Get()->Enabled());
}

TEST_F(NewCollectionSetsSceneTest, TheOpenedSetCarriesItsOwnTitleToTheDesignsPage) {
    boost::json::array summaries{Summary(1, 1, false, {1, 9}, {2, 9}, {0, 9}, false, false),
                                 Summary(2, 1, false, {1, 9}, {2, 9}, {0, 9}, false, false)};
    World.Server().Api().AnswerData("getSummaryCollection", boost::json::object{{"getSummaryCollection", summaries}});
    ASSERT_TRUE(Open());
    const auto widgets = Widgets();
    ASSERT_EQ(widgets.size(), 2u);
    // The last widget is the server's first summary: season 1, set 1.
    Tap(widgets[1]->GetParts().CardOpenSetButton.Get()->GetGameObject());
    // The list of main scenes may be empty during the change, so it is tested before front() is
    // called.
    ASSERT_TRUE(Loop.RunUntil([&] { return !Branches().MainScenes().empty() && Branches().MainScenes().front() == C::NEW_COLLECTION_PRODUCTS_SCENE; }, 400));
    const auto& set = FromRoot<Collection::NewCollectionProductsService>().CurrentSet();
    ASSERT_NE(set, nullptr);
    // A missing season or set reads as 0 and fails the comparison, instead of throwing on an empty
    // optional.
    EXPECT_EQ(set->SetData.Season.value_or(0), 1);
    EXPECT_EQ(set->SetData.Set.value_or(0), 1);
    // The designs page shows it as its header's title.
    EXPECT_EQ(set->Title, "Solvane I");
}

TEST_F(NewCollectionSetsSceneTest, FourRefetchTriggersWithinTheWaitCostOneRequest) {
    ASSERT_TRUE(Open());
    // Taken after opening, so the first page's request is already counted.
    const size_t before = World.Count("CardFindAll");
    auto& products = FromRoot<Collection::NewCollectionProductsService>();
    auto& craft = World.Resolve<Core::Services::Craft::CraftService>();
    // Four triggers from two services follow within about 0.15 seconds: two direct refreshes, one
    // power-up and one awakening. The pauses put them in different frames, so they are merged over
    // time and not merely within one frame.
    products.RefreshCards();
    Loop.StepSeconds(0.05);
    craft.NotifyCardPowerUp(std::make_shared<Core::Services::Cards::CardModel>());
    Loop.StepSeconds(0.05);
    // Null models are enough, since the notification itself is what asks for the refetch.
    craft.NotifyCardAwakening(nullptr, nullptr);
    Loop.StepSeconds(0.05);
    products.RefreshCards();
    Loop.StepSeconds(1.0);
    ASSERT_TRUE(Loop.RunUntil([&] { return !Visible(View()->GetParts().CollectionSpinner); }, 3000));
    EXPECT_EQ(World.Count("CardFindAll"), before + 1);
    // The merged request starts from the first page again rather than continuing the list.
    EXPECT_EQ(World.Sent("CardFindAll").at("skip").as_int64(), 0);
}

TEST_F(NewCollectionSetsSceneTest, PastSixtyPercentTheNextPageIsAsked_AFailedPageIsSkipped) {
    ASSERT_TRUE(Open());
    Toggle();
    // Pages are 1,000 copies long, so the skip values run 0, 1000, 2000 as pages are asked for.
    EXPECT_EQ(World.Sent("CardFindAll").at("take").as_int64(), 1000);
    EXPECT_EQ(World.Sent("CardFindAll").at("skip").as_int64(), 0);
    // The test catalogue knows a few of each page's copies: those are the ones listed.
    const int firstPage = Pooler().LoadedCount();
    ASSERT_GT(firstPage, 0);
    const auto firstUuid = (*Pooler().Models)[0]->Uuid;
    auto* scroll = View()->GetParts().GlobalCardsScroll.Get();
    const size_t before = World.Count("CardFindAll");
    // Registered after the first page has loaded, so the error hits the second page.
    World.Server().Api().AnswerErrors("CardFindAll", {"INTERNAL_SERVER_ERROR"});
    // Scrolled down step by step until the last shown copy passes 60 % of the list.
    for (int step = 1; step <= 50 && World.Count("CardFindAll") == before; ++step) {
        // Each step goes down 2 % of the range: step 1 gives 0.98, step 25 gives 0.5 and step 50
        // the bottom. The max keeps rounding from going below 0. Small steps with frames between
        // them let the list notice the threshold as it is passed, and the loop stops at the first
        // new request.
        scroll->SetVerticalNormalizedPosition(std::max(0.0f, 1.0f - 0.02f * static_cast<float>(step)));
        Loop.StepFrames(2);
    }
    ASSERT_EQ(World.Count("CardFindAll"), before + 1);
    EXPECT_GT(Pooler().GetCurrentScrollValue(), 0.6f);
    EXPECT_EQ(World.Sent("CardFindAll").at("skip").as_int64(), 1000);
    // Gives the failed answer time to arrive, so the unchanged count shows that the error added
    // and removed nothing.
    Loop.StepSeconds(0.5);
    EXPECT_EQ(Pooler().LoadedCount(), firstPage);

    // The failed page is not asked again: the next append goes on from where it was.
    World.Server().Api().Forget("CardFindAll");
    for (int step = 0; step <= 50 && World.Count("CardFindAll") == before + 1; ++step) {
        // This pass starts at step 0, which is the top again, so the list crosses the threshold a
        // second time from above.
        scroll->SetVerticalNormalizedPosition(std::max(0.0f, 1.0f - 0.02f * static_cast<float>(step)));
        Loop.StepFrames(2);
    }
    ASSERT_EQ(World.Count("CardFindAll"), before + 2);
    // The offset has moved past the failed page: 2000 follows 1000, although no copy from 1000 to
    // 1999 was received.
    EXPECT_EQ(World.Sent("CardFindAll").at("skip").as_int64(), 2000);
    // Appended behind the first page, which stays.
    Loop.StepSeconds(1.0);
    // At least as many and not strictly more, so a page that adds no listed copies is accepted
    // too. The first copy's uuid below shows that the list was extended and not replaced.
    ASSERT_GE(Pooler().LoadedCount(), firstPage);
    EXPECT_EQ((*Pooler().Models)[0]->Uuid, firstUuid);
}

TEST_F(NewCollectionSetsSceneTest, AnEmptyPageEndsTheList_ScrollingAtTheBottomAsksForNoFurtherPage) {
    ASSERT_TRUE(Open());
    Toggle();
    ASSERT_GT(Pooler().LoadedCount(), 0);
    auto* scroll = View()->GetParts().GlobalCardsScroll.Get();
    const size_t before = World.Count("CardFindAll");
    // A successful answer with no cards, unlike an error: this one ends the list, whereas a failed
    // page is merely passed over.
    World.Server().Api().Answer("CardFindAll", R"({"data":{"cardFindAll":[]}})");
    // Runs through all fifty steps without stopping at a request, so a second, unwanted request
    // would also be sent and counted.
    const auto scrollDown = [&] {
        for (int step = 1; step <= 50; ++step) {
            scroll->SetVerticalNormalizedPosition(std::max(0.0f, 1.0f - 0.02f * static_cast<float>(step)));
            Loop.StepFrames(2);
        }
    };
    scrollDown();
    ASSERT_EQ(World.Count("CardFindAll"), before + 1);
    Loop.StepSeconds(0.5);
    // Up and down the bottom again, as a player looking for more would.
    for (int again = 0; again < 3; ++again) {
        // Going back to the top first makes the list cross the threshold again in every round.
        scroll->SetVerticalNormalizedPosition(1.0f);
        Loop.StepFrames(2);
        scrollDown();
    }
    EXPECT_EQ(World.Count("CardFindAll"), before + 1) << "the list ended with the empty page";
}

TEST_F(NewCollectionSetsSceneTest, ACopyWithoutOwnerOpensNothing_AnOwnedOneItsItemDetails) {
    ASSERT_TRUE(Open());
    Toggle();
    ASSERT_GT(Pooler().LoadedCount(), 0);
    // Held as a shared pointer, so the model with its owner can be put back later.
    const auto first = (*Pooler().Models)[0];
    ASSERT_TRUE(first->OwnerUuid.has_value());
    const std::string uuid = first->Uuid.value_or("");
    // The same copy without owner.
    Pooler().UpdateModel(
        [](const auto& card) {
            // Edits a copy, because changing the model in place would also strip the owner from
            // the one kept for the second half of the test.
            auto orphan = std::make_shared<Core::Services::Cards::CardModel>(*card);
            // Two blanks rather than an empty optional: an owner that is present but blank must
            // count as no owner.
            orphan->OwnerUuid = "  ";
            return orphan;
        },
        [uuid](const auto& card) { return card && card->Uuid == uuid; });
    // Finds the cell by the uuid of the model it shows, and does so on each call, since a model
    // update may change what a cell holds. False means that no cell shows the copy, which the
    // tests treat as a failure and not as a tap without effect.
    const auto tapFirst = [&] {
        for (const auto& handle : Pooler().GetEntries())
            if (auto* entry = handle.Get(); entry && entry->Model && entry->Model->Uuid == uuid) {
                Tap(entry->GetGameObject());
                return true;
            }
        return false;
    };
    ASSERT_TRUE(tapFirst());
    // Leaves time for a wrongly opened details scene to appear before the front scene is checked.
    Loop.StepFrames(10);
    EXPECT_EQ(Branches().MainScenes().front(), C::NEW_COLLECTION_SETS_SCENE);

    // Puts the original model back under the same uuid, so the owner is the one thing that differs
    // between the two taps.
    Pooler().UpdateModel([first](const auto&) { return first; }, [uuid](const auto& card) { return card && card->Uuid == uuid; });
    ASSERT_TRUE(tapFirst());
    ASSERT_TRUE(Loop.RunUntil([&] { return Branches().MainScenes().front() == C::NEW_COLLECTION_ITEM_DETAILS_SCENE; }, 200));
}

TEST_F(NewCollectionSetsSceneTest, AMintedCopyShowsItsNumberWithoutARefetch) {
    ASSERT_TRUE(Open());
    Toggle();
    ASSERT_GT(Pooler().LoadedCount(), 0);
    const auto copy = (*Pooler().Models)[0];
    const std::string uuid = copy->Uuid.value_or("");
    // The uuid is left blank in the text and filled in below with that of the chosen copy. The
    // answer has no blockchain state, so the MINTED state checked later must come from the client.
    auto answer = boost::json::parse(R"({"cardFindByUuid":{"uuid":"","numbering":42,"nftId":"nft-42","ownerUuid":"user-dev"}})").as_object();
    answer["cardFindByUuid"].as_object()["uuid"] = uuid;
    World.Server().Api().AnswerData("CardFindByUuid", answer);
    // Baselines for the two claims at the end: the list was not fetched again, and at least one
    // card was painted again.
    const size_t lists = World.Count("CardFindAll");
    const size_t paints = World.Artworks.PaintedCards.size();
    auto minted = World.Resolve<Core::Services::Blockchain::MintCardService>().MintCardAsync(copy.get(), "0", {});
    ASSERT_TRUE(Loop.RunUntil([&] { return minted.IsCompleted(); }, 3000));
    // The task must have ended without an error and also report true; either one alone could hide
    // a failed mint.
    ASSERT_TRUE(minted.IsSucceeded() && minted.Result());
    Loop.StepFrames(3);
    // Read from the pool again, because the update swaps the stored pointer and the earlier copy
    // still refers to the old model.
    const auto shown = (*Pooler().Models)[0];
    EXPECT_EQ(shown->Numbering, 42);
    EXPECT_EQ(shown->TokenId, "nft-42");
    EXPECT_EQ(shown->BlockchainState, DTO::TcgCommon::BlockchainState::MINTED);
    // A new model for the shown cell, painted again; the list held by others is left as it was.
    EXPECT_NE(copy->Numbering, 42);
    EXPECT_GT(World.Artworks.PaintedCards.size(), paints);
    EXPECT_EQ(World.Count("CardFindAll"), lists);
}

// The sets mode drawn off-screen: the prestige set's normal box in front with its picture, the prestige
// box peeking behind it, and the claimable marker of its cards row.
TEST_F(NewCollectionSetsSceneTest, APrestigeSetDrawsItsFrontBoxAndItsClaimableMarkerWhereTheTreePlacesThem) {
    // The display is opened before the screen, so the frames stepped later are drawn to it.
    auto display = Platform::Display::Open(World.Cards.Extras->Shell.World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    auto claimable = Summary(1, 1, false, {2, 9}, {7, 9}, {1, 9}, true, false);
    // Index 0 is the ALL_CARDS entry. Giving it a claimable threshold turns on the cards row's
    // marker, which Summary leaves off.
    claimable["missionsStatus"].as_array()[0].as_object()["thresholds"] =
        boost::json::array{boost::json::object{{"threshold", 50}, {"canClaim", true}, {"alreadyClaimed", false}}};
    boost::json::array summaries{claimable, Summary(1, 1, true, {0, 0}, {0, 0}, {0, 0}, false, false),
                                 Summary(2, 1, false, {3, 9}, {9, 9}, {0, 9}, false, false)};
    World.Server().Api().AnswerData("getSummaryCollection", boost::json::object{{"getSummaryCollection", summaries}});
    ASSERT_TRUE(Open());
    Loop.StepFrames(3);
    const auto widgets = Widgets();
    ASSERT_EQ(widgets.size(), 2u);
    const Platform::RgbaImage frame = display->ReadFrame();
    // Writes the frame as a PNG for viewing when the environment variable names a path; the checks
    // do not depend on it.
    if (const char* path = std::getenv("VMR_SETS_SCREENSHOT")) VMR::Tests::WritePng(frame, path);
    // Samples the pixel at a transform's centre plus an offset. UI coordinates grow upwards and
    // image rows downwards, so y is mirrored: in a frame 1080 high, y 100 is read from row 979.
    const auto at = [&](const Platform::Transform& transform, Platform::Vector2 offset) {
        const auto corners = static_cast<const Platform::RectTransform&>(transform).GetWorldCorners();
        const Platform::Vector2 point{(corners[0].x + corners[2].x) * 0.5f + offset.x, (corners[0].y + corners[2].y) * 0.5f + offset.y};
        return frame.GetPixel(static_cast<int>(point.x), frame.Height() - 1 - static_cast<int>(point.y));
    };
    // Widget 1 is season 1 because of the reversed order, so it is the one with the prestige box
    // and the marker.
    const auto& parts = widgets[1]->GetParts();
    ASSERT_TRUE(Visible(parts.CardCardClaimableRect));
    ASSERT_FALSE(Visible(widgets[0]->GetParts().CardCardClaimableRect));
    // The claimable marker's red, in its row.
    const auto marker = at(parts.CardCardClaimableRect.Get()->GetTransform(), {0, 0});
    EXPECT_GT(marker.R, 200);
    EXPECT_LT(marker.G, 110);
    // The front box shows the set's picture (the stand-in's khaki square, its name across the middle)
    // below its label, not the prestige box's red.
    const auto& box = static_cast<const Platform::RectTransform&>(parts.CardBackgroundImage.Get()->GetTransform());
    const auto boxCorners = box.GetWorldCorners();
    // A quarter of the box's height below the centre, which is 50 units for a height of 200, to
    // keep clear of the name across the middle.
    const auto front = at(box, {0, -0.25f * (boxCorners[2].y - boxCorners[0].y)});
    // The tolerance of 25 per channel leaves room for scaling and blending: red may lie between
    // 108 and 158.
    EXPECT_NEAR(front.R, 133, 25);
    EXPECT_NEAR(front.G, 131, 25);
    EXPECT_NEAR(front.B, 103, 25);
    // The prestige box peeks out at the top right, behind.
    const auto behind = at(parts.PrestigeCollectionContainer.Get()->GetTransform(), {140, 225});
    // The colours count as different once any one channel is at least 10 apart, so this shows that
    // another box is drawn there without fixing its exact colour.
    EXPECT_FALSE(std::abs(behind.R - front.R) < 10 && std::abs(behind.G - front.G) < 10 && std::abs(behind.B - front.B) < 10);
}

}  // namespace

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationShutdown.h"
#include "cards/CardModel.h"
#include "cards/LockCardService.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "cards/filters/NewCollectionFiltersModel.h"
#include "collection/decks/DecksWorld.h"
#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/operations/stack/NewCollectionCardStackUIController.h"
#include "collection/operations/stack/NewCollectionnCardStackPoolContainer.h"
#include "collection/pages/ItemDetailsService.h"
#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionRootScene.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "craft/CraftService.h"
#include "net/SystemInfoService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "shell/ShellDoubles.h"
#include "shell/back/BackService.h"
#include "standin/GraphQLEndpoint.h"
#include "support/FrameFile.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/MintCardService.h"
#include "wallet/MintNetService.h"

namespace {

using namespace VMR;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
namespace Collection = Core::Scenes::Main::NewCollection;
using Collection::Branches::CardStack::NewCollectionCardStackUIController;
using Collection::Branches::CardStack::NewCollectionnCardStackPoolContainer;
using Collection::Filters::FilterRelatedFeature;
using DTO::TcgCommon::CardRarity;

// The stand-in's designs (copies by IAN): 1,200 copies of a rare, one copy of another rare.
constexpr const char* MANY = "1020410003001";
constexpr const char* SINGLE = "1020120012001";
// A design of which the player owns no copy, used for the empty page.
constexpr const char* NONE = "1029999999001";
// The operation name of the copies query; its count at the server marks how many fetches have been
// made.
constexpr const char* BY_IAN = "CardBattleFindManyByIan";

// The card stack over the collection root, on the stand-in's owned copies over loopback.
class NewCollectionCardStackTest : public ::testing::Test {
protected:
    // The order is needed: static screen, input and pending events left by an earlier test are
    // cleared first, then the services are bound, and only then is the world started. Scenes are
    // given the application container after that, so the root scene can resolve its dependencies
    // from it when it loads.
    NewCollectionCardStackTest() {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1920, 1080);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        Platform::Application::SetReadOnlyDataPath(VMR::Tests::SourceDir() + "/data");
        Infos().ShredEnabled = true;
        auto& app = World.App;
        app.Bind<Core::Scenes::Context::Popup::PopupService>().To<VMR::Tests::RecordingPopupService>();
        app.Bind<Core::Services::Audio::AudioService>().To<VMR::Tests::Collection::RecordingSounds>();
        app.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>();
        app.BindInterfacesAndSelfTo<Core::Services::Navigation::Back::BackService>();
        app.Bind<Collection::NewCollectionDeckBundleService>().AsSingle();
        app.Bind<Core::Services::Blockchain::MintCardService>().AsSingle();
        app.Bind<Core::Services::Craft::CraftService>().AsSingle();
        app.Bind<Core::Services::Blockchain::MintNetService>().AsSingle();
        app.Bind<Core::Services::Blockchain::BlockchainNetService>().AsSingle();
        app.BindInterfacesAndSelfTo<Core::Services::Cards::LockCardService>().AsSingle();
        // A constructor cannot use the fatal ASSERT, so a failed start is recorded here and the
        // test body still runs.
        EXPECT_TRUE(World.Start());
        Scenes().SetApplicationContainer(&app);
        Collection::NewCollectionRootScene::Register(Scenes());
    }
    ~NewCollectionCardStackTest() override {
        // Shuts the application down while World still exists, then points the scene manager back
        // at the shell's own container, since World.App is destroyed together with the fixture's
        // members.
        Core::Injection::ShutDownApplication(World.Cards.Extras->Shell.World, World.App);
        Scenes().SetApplicationContainer(&World.Cards.Extras->Shell.Container);
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
    }

    // The server's system information, shredding allowed unless a test says otherwise.
    Core::Services::SystemInfo::SystemInfos& Infos() { return World.Cards.Extras->Info.Infos; }
    Platform::SceneManager& Scenes() { return World.Cards.Extras->Shell.World.Scenes(); }
    Core::Services::Navigation::NavigationService& Nav() { return World.Cards.Extras->Shell.Nav(); }
    template <class T>
    T& FromRoot() {
        // Works only while the collection's root scene is loaded, so Branches, Stack and Filters
        // may be called after EnterCollection and not before.
        return Scenes().GetSceneByName(C::NEW_COLLECTION_ROOT_SCENE)->Container()->Resolve<T>();
    }
    Collection::NewCollectionNavigationService& Branches() { return FromRoot<Collection::NewCollectionNavigationService>(); }
    Collection::NewCollectionCardStackService& Stack() { return FromRoot<Collection::NewCollectionCardStackService>(); }
    Collection::Filters::NewCollectionFiltersService& Filters() { return FromRoot<Collection::Filters::NewCollectionFiltersService>(); }
    // The front of the list is the scene on top. With no scene open the result is an empty string,
    // which equals no scene's name.
    std::string Top() {
        const auto scenes = Branches().MainScenes();
        return scenes.empty() ? std::string() : scenes.front();
    }
    bool Settled() {
        // A few frames pass before the busy flag is looked at, so that a navigation that has been
        // asked for but has not begun is not taken for a finished one.
        Loop.StepFrames(6);
        return Loop.RunUntil([&] { return !Nav().IsBusy(); }, 2000);
    }

    bool EnterCollection() {
        World.SignIn(8);
        auto push = Nav().PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
        if (!Loop.RunUntil([&] { return push.IsCompleted(); }, 200)) return false;
        Loop.StepFrames(6);
        if (!Settled()) return false;
        // Subscribed after the entry has settled, so Grades records only the changes that the test
        // itself causes.
        _grades = Filters().OnChangeCardGradeSpritesEvent().Subscribe([this](const CardRarity& rarity) { Grades.push_back(rarity); });
        return true;
    }
    // The stack of one design, opened and fetched.
    bool OpenStack(const std::string& ian, bool canShred = true, int count = 1) {
        // Counted before opening, because CardsRx may still hold the list of the stack shown
        // before. Only a count above this one proves that the present list belongs to the new
        // request.
        const size_t asked = World.Count(BY_IAN);
        Stack().OpenCardStack(ian, count, true, false, canShred, false, false);
        // Waits in two stages: the second condition uses View() without a null check, so the scene
        // has to be loaded and on top first. The stack counts as ready when the query was sent, a
        // list is there and the spinner is gone.
        if (!Loop.RunUntil([&] { return View() != nullptr && Top() == C::NEW_COLLECTION_CARD_STACK_SCENE; }, 2000)) return false;
        return Loop.RunUntil([&] { return World.Count(BY_IAN) > asked && Stack().CardsRx().Value() != nullptr && !Visible(View()->GetParts().LoadingSpinner); },
                             3000) &&
               Settled();
    }
    // Null until the stack's scene is loaded. The pointer belongs to that scene, so it should be
    // asked for again after the stack has been left and reopened.
    NewCollectionCardStackUIController* View() {
        Platform::Scene* scene = Scenes().GetSceneByName(C::NEW_COLLECTION_CARD_STACK_SCENE);
        return scene && scene->IsLoaded() ? &scene->Container()->Resolve<NewCollectionCardStackUIController>() : nullptr;
    }
    NewCollectionnCardStackPoolContainer& Pooler() { return *View()->Pooler(); }
    template <class T>
    static bool Visible(const Platform::Handle<T>& part) {
        // Takes the parents into account: a part that is active itself but lies under a hidden
        // canvas is not visible. A handle whose object is gone counts as not visible too.
        const T* found = part.Get();
        return found && found->GetGameObject().ActiveInHierarchy();
    }
    std::string Count() {
        const auto* text = View()->GetParts().CardCount.Get();
        return text ? text->GetText() : "?";
    }
    // Finds the index-th entry that carries a card, skipping pooled entries without a model. The
    // counter moves only for entries that pass the earlier conditions: with card, empty, card,
    // index 1 gives the third entry. Returns null when there are fewer.
    Collection::Branches::CardsSelection::View::NewCollectionSquarePoolEntry* ShownEntry(size_t index) {
        size_t seen = 0;
        for (const auto& handle : Pooler().GetEntries())
            if (auto* entry = handle.Get(); entry && entry->Model && seen++ == index) return entry;
        return nullptr;
    }
    // Reads the mark's own active flag, not its visibility on screen, and treats any missing part
    // on the way as unlocked.
    static bool LockShown(const Collection::Branches::CardsSelection::View::NewCollectionSquarePoolEntry& entry) {
        const auto* square = entry.Displayer.Get() ? entry.Displayer.Get()->Square() : nullptr;
        const auto* mark = square ? square->GetParts().LockedContainer.Get() : nullptr;
        return mark && mark->ActiveSelf();
    }
    // Taps the middle of the object's rectangle, the average of two opposite corners, and runs one
    // frame to deliver it. The tap goes in by position and not to the object, so something lying
    // on top would catch it. A failed ASSERT here leaves this helper, not the calling test.
    void Tap(const Platform::GameObject& object) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&object.GetTransform());
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop.Step();
    }
    // Sends the layout's quit click and returns at once; callers wait with Settled before looking
    // at the scene on top.
    void Quit() { World.Resolve<Core::Services::Layout::LayoutService>().TriggerClick(Core::Services::Layout::LayoutClickType::Quit); }

    // Declared before World, which is constructed with a reference to it and must be destroyed
    // before it.
    Platform::TestLoop Loop;
    // The shipped catalogues, which the stand-in's owned copies are made from.
    VMR::Tests::Decks::DecksWorld World{Loop, VMR::Tests::Decks::DecksWorld::DATA};
    std::vector<CardRarity> Grades;

private:
    // Holds the subscription whose callback writes to Grades. Being declared last, it is destroyed
    // before Grades and World.
    Platform::Disposable _grades;
};

TEST_F(NewCollectionCardStackTest, ThePageOfCopiesAndItsCount) {
    struct Case {
        const char* ian;
        size_t listed;
        const char* count;
        bool noCards;
    };
    ASSERT_TRUE(EnterCollection());
    // The first design has 1,200 copies, yet 1,000 are listed and the label says x1000: the label
    // shows what was fetched, not what is owned. The last has none and must show the notice for no
    // cards instead of an entry.
    for (const Case& row : {Case{MANY, 1000, "x1000", false}, Case{SINGLE, 1, "x1", false}, Case{NONE, 0, "x0", true}}) {
        SCOPED_TRACE(row.ian);
        ASSERT_TRUE(OpenStack(row.ian));
        const auto input = World.Sent(BY_IAN);
        EXPECT_EQ(input.at("ian"), row.ian);
        EXPECT_EQ(input.at("skip"), 0);
        // One page only: the stack never asks for the next.
        const auto& cards = Stack().CardsRx().Value();
        ASSERT_NE(cards, nullptr);
        EXPECT_EQ(cards->size(), row.listed);
        // The pool may have no model list at all, which counts as zero just like an empty list.
        EXPECT_EQ(Pooler().Models ? Pooler().Models->size() : 0u, row.listed);
        EXPECT_EQ(Count(), row.count);
        EXPECT_EQ(Visible(View()->GetParts().NoCardsFoundRect), row.noCards);
        EXPECT_EQ(ShownEntry(0) != nullptr, row.listed > 0);
        Quit();
        ASSERT_TRUE(Settled());
        ASSERT_NE(Top(), C::NEW_COLLECTION_CARD_STACK_SCENE);
    }
    // Leaves a second for any late request to arrive. Three stacks were opened, so the total must
    // be exactly three queries.
    Loop.StepSeconds(1.0);
    EXPECT_EQ(World.Count(BY_IAN), 3u);
}

TEST_F(NewCollectionCardStackTest, TheShredButtonFollowsCanShredAndTheServersSwitch) {
    struct Case {
        bool canShred;
        bool enabled;
        bool shown;
        bool clickable;
    };
    ASSERT_TRUE(EnterCollection());
    // The two inputs act on different things: canShred decides whether the button is visible, the
    // server's switch whether it can be clicked. In the second row it is visible but dead to taps;
    // in the third it is hidden while still marked interactable.
    for (const Case& row : {Case{true, true, true, true}, Case{true, false, true, false}, Case{false, true, false, false}}) {
        SCOPED_TRACE(std::to_string(row.canShred) + std::to_string(row.enabled));
        Infos().ShredEnabled = row.enabled;
        ASSERT_TRUE(OpenStack(SINGLE, row.canShred));
        const auto& button = View()->GetParts().ShredBtn;
        EXPECT_EQ(Visible(button), row.shown);
        ASSERT_NE(button.Get(), nullptr);
        EXPECT_EQ(button.Get()->IsInteractable(), row.enabled);
        int opened = 0;
        // Counts the event rather than looking for a new page. The callback refers to a counter
        // that lives for one round, so the subscription is disposed before the round ends.
        auto watch = Stack().OpenShredEvent().Subscribe([&](const Platform::Unit&) { ++opened; });
        // Tapped where the player sees it: nothing lies over it, the filter shortcut bar included.
        if (row.shown) Tap(button.Get()->GetGameObject());
        Loop.StepFrames(3);
        EXPECT_EQ(opened, row.clickable ? 1 : 0);
        watch.Dispose();
        Quit();
        ASSERT_TRUE(Settled());
    }
}

TEST_F(NewCollectionCardStackTest, AMintAndALockElsewhereUpdateTheirEntryWithoutAFetch) {
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(OpenStack(MANY));
    auto* entry = ShownEntry(1);
    ASSERT_NE(entry, nullptr);
    // Shares ownership of the card, so it can be compared with the entry's model afterwards: the
    // mint has to change this very object and not put a new one in its place.
    const auto copy = entry->Model;
    const std::string uuid = copy->Uuid.value_or("");
    // Both counts are baselines. After the mint there must be one more painted card, meaning that
    // the other entries were not redrawn, and after everything no further copies query.
    const size_t fetches = World.Count(BY_IAN);
    const size_t paints = World.Artworks.PaintedCards.size();

    auto answer = boost::json::parse(R"({"cardFindByUuid":{"uuid":"","numbering":42,"nftId":"nft-42","ownerUuid":"user-dev"}})").as_object();
    // The copy's uuid is known only at run time, so it is written into the parsed answer. The
    // answer has to be in place before the mint starts.
    answer["cardFindByUuid"].as_object()["uuid"] = uuid;
    World.Server().Api().AnswerData("CardFindByUuid", answer);
    auto minted = World.Resolve<Core::Services::Blockchain::MintCardService>().MintCardAsync(copy.get(), "0", {});
    ASSERT_TRUE(Loop.RunUntil([&] { return minted.IsCompleted(); }, 3000));
    ASSERT_TRUE(minted.IsSucceeded() && minted.Result());
    Loop.StepFrames(3);
    EXPECT_EQ(entry->Model, copy);
    EXPECT_EQ(copy->BlockchainState, DTO::TcgCommon::BlockchainState::MINTED);
    EXPECT_EQ(copy->TokenId, "nft-42");
    EXPECT_EQ(copy->Numbering, 42);
    EXPECT_EQ(World.Artworks.PaintedCards.size(), paints + 1);

    auto& locks = World.Resolve<Core::Services::Cards::LockCardService>();
    // The other shown copies keep their marks.
    auto* neighbour = ShownEntry(0);
    ASSERT_NE(neighbour, nullptr);
    // The neighbour may be locked or not in the data, so its present mark is remembered and
    // compared later instead of assuming a value.
    const bool neighbourLocked = LockShown(*neighbour);
    World.Run(locks.LockCardAsync(uuid, {}));
    Loop.StepFrames(2);
    EXPECT_TRUE(LockShown(*entry));
    World.Run(locks.UnlockCardAsync(uuid, {}));
    Loop.StepFrames(2);
    EXPECT_FALSE(LockShown(*entry));
    EXPECT_EQ(LockShown(*neighbour), neighbourLocked);
    EXPECT_EQ(World.Count(BY_IAN), fetches);
}

TEST_F(NewCollectionCardStackTest, LeavingGoesBackOverTheMerge_ElseToTheProductDetails_ElseToTheSets) {
    struct Case {
        const char* name;
        std::vector<std::string> under;
        std::string landing;
    };
    ASSERT_TRUE(EnterCollection());
    const std::string sets(C::NEW_COLLECTION_SETS_SCENE);
    const std::string merge(C::NEW_COLLECTION_MERGE_SCENE);
    const std::string products(C::NEW_COLLECTION_PRODUCTS_SCENE);
    const std::string details(C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE);
    // The scenes in under are pushed from left to right, so the last one is directly beneath the
    // stack. With only the products page there, leaving does not return to it but goes on to the
    // sets.
    for (const Case& row : {Case{"over the merge", {products, details, merge}, merge}, Case{"over the product details", {products, details}, details},
                            Case{"over the designs", {products}, sets}}) {
        SCOPED_TRACE(row.name);
        // Each push settles before the next one starts, which keeps the scenes in the listed
        // order.
        for (const auto& scene : row.under) {
            Branches().PushAsync(scene).Forget();
            ASSERT_TRUE(Settled());
        }
        ASSERT_TRUE(OpenStack(SINGLE));
        // Opening the stack has already announced a rarity. Clearing here means that the check
        // below sees only what leaving sends: exactly one RARE.
        Grades.clear();
        Quit();
        ASSERT_TRUE(Settled());
        EXPECT_EQ(Top(), row.landing);
        EXPECT_EQ(Grades, std::vector<CardRarity>{CardRarity::RARE});
        EXPECT_FALSE(Stack().ForceCraftTabWhenItemDetails);
        // Unwinds to the sets page so that the next row starts from the same place and not on top
        // of this row's scenes.
        Branches().ForceBack(sets);
        ASSERT_TRUE(Settled());
    }
}

TEST_F(NewCollectionCardStackTest, TheGradeIconsFollowTheFirstCopysRarityOnlyWhenItChanges) {
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(OpenStack(MANY));
    ASSERT_FALSE(Stack().CardsRx().Value()->empty());
    const auto first = Stack().CardsRx().Value()->front()->Rarity;
    EXPECT_EQ(Grades, std::vector<CardRarity>{first});

    // The same first copy: no change. A filter that leaves no copy: no change either.
    Grades.clear();
    // One baseline serves both waits: the repeated fetch raises the count above asked, and the
    // filtered one has to raise it above asked + 1. Reusing the first condition for the second
    // wait would let it pass at once.
    const size_t asked = World.Count(BY_IAN);
    Stack().FetchCards();
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count(BY_IAN) > asked && !Visible(View()->GetParts().LoadingSpinner); }, 3000));
    Loop.StepFrames(3);
    EXPECT_TRUE(Grades.empty());
    // The filter is changed on a copy, so the model the service currently holds stays as it was
    // until ApplyTo hands over the new one.
    auto filter = std::make_shared<Collection::Filters::NewCollectionFiltersModel>(*Filters().GetFiltersOf(FilterRelatedFeature::CARD_STACK).Value());
    filter->CardName = "no such card";
    Filters().ApplyTo(filter.get(), FilterRelatedFeature::CARD_STACK);
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count(BY_IAN) > asked + 1 && !Visible(View()->GetParts().LoadingSpinner); }, 3000));
    Loop.StepFrames(3);
    EXPECT_EQ(Count(), "x0");
    EXPECT_TRUE(Visible(View()->GetParts().NoCardsFoundRect));
    EXPECT_TRUE(Grades.empty());
}

TEST_F(NewCollectionCardStackTest, ACopyOpensItsItemPage_TheStackHidesUnderTheItemPageAddedOverIt) {
    ASSERT_TRUE(EnterCollection());
    // Calls the service directly because the fourth argument has to be true here, and the
    // OpenStack helper passes false for it. That flag is what the item page is checked for at the
    // end.
    Stack().OpenCardStack(SINGLE, 1, true, true, true, false, false);
    ASSERT_TRUE(Loop.RunUntil([&] { return View() != nullptr && ShownEntry(0) != nullptr; }, 3000));
    ASSERT_TRUE(Settled());
    const std::string item(C::NEW_COLLECTION_ITEM_DETAILS_SCENE);
    Branches().AddAsync(item).Forget();
    ASSERT_TRUE(Settled());
    // The stack's scene is still loaded under the added page, so its view can be resolved; only
    // its canvas is hidden. Removing the page must bring the canvas back without reopening the
    // stack.
    EXPECT_FALSE(Visible(View()->GetParts().Canvas));
    Branches().RemoveAsync(item).Forget();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Visible(View()->GetParts().Canvas));

    auto* entry = ShownEntry(0);
    const auto copy = entry->Model;
    const auto* square = entry->Displayer.Get()->Square();
    ASSERT_NE(square, nullptr);
    Tap(square->GetGameObject());
    ASSERT_TRUE(Loop.RunUntil([&] { return Top() == item; }, 2000));
    auto& details = FromRoot<Collection::ItemDetailsService>();
    EXPECT_EQ(details.CurrentItemRx().Value(), copy);
    // Opened with the stack's craft-tab flag.
    EXPECT_TRUE(details.ForceOpenOnCraftTab);
}

// Drawn off-screen: the locked copy's badge in its square's top-right corner, none on its unlocked neighbour.
TEST_F(NewCollectionCardStackTest, ALockedCopyDrawsItsBadgeWhereTheTreePlacesIt) {
    auto display = Platform::Display::Open(World.Cards.Extras->Shell.World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(OpenStack(MANY));
    auto* locked = ShownEntry(0);
    auto* unlocked = ShownEntry(1);
    ASSERT_TRUE(locked && unlocked);
    auto& locks = World.Resolve<Core::Services::Cards::LockCardService>();
    // One copy is locked and the other unlocked explicitly, so the picture does not depend on the
    // state either had in the data.
    World.Run(locks.LockCardAsync(locked->Model->Uuid.value_or(""), {}));
    World.Run(locks.UnlockCardAsync(unlocked->Model->Uuid.value_or(""), {}));
    Loop.StepFrames(3);
    const Platform::RgbaImage frame = display->ReadFrame();
    if (const char* path = std::getenv("VMR_CARD_STACK_SCREENSHOT")) VMR::Tests::WritePng(frame, path);
    // Reads the pixel in the middle of an object's rectangle, turning the upward y of the screen
    // into an image row counted from the top.
    const auto at = [&](const Platform::GameObject& object) {
        const auto corners = static_cast<const Platform::RectTransform&>(object.GetTransform()).GetWorldCorners();
        const Platform::Vector2 point{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        return frame.GetPixel(static_cast<int>(point.x), frame.Height() - 1 - static_cast<int>(point.y));
    };
    // Finds the badge by name under the lock mark even when the mark is inactive. This gives the
    // unlocked copy's badge a position, so the test can look at the spot where it would have been
    // drawn.
    const auto badgeOf = [](const Collection::Branches::CardsSelection::View::NewCollectionSquarePoolEntry& entry) -> const Platform::GameObject* {
        const auto* mark = entry.Displayer.Get()->Square()->GetParts().LockedContainer.Get();
        const auto* badge = mark ? mark->GetTransform().Find("LockBadge") : nullptr;
        return badge ? &badge->GetGameObject() : nullptr;
    };
    const auto* lockedBadge = badgeOf(*locked);
    const auto* unlockedBadge = badgeOf(*unlocked);
    ASSERT_TRUE(lockedBadge && unlockedBadge);
    // The badge's orange (its sign is drawn at the centre, so a point off it).
    const auto corners = static_cast<const Platform::RectTransform&>(lockedBadge->GetTransform()).GetWorldCorners();
    // Corner 0 is the bottom left; three pixels inwards and upwards lands on the badge's
    // background, clear of the sign in its middle.
    const auto edge = frame.GetPixel(static_cast<int>(corners[0].x + 3), frame.Height() - 1 - static_cast<int>(corners[0].y + 3));
    EXPECT_GT(edge.R, 200);
    EXPECT_NEAR(edge.G, 158, 30);
    EXPECT_LT(edge.B, 90);
    const auto bare = at(*unlockedBadge);
    // The whole condition is negated: the pixel may share some channels with the badge, but not
    // all of them at once. Green is bounded on both sides, so a white or yellow artwork is not
    // mistaken for orange.
    EXPECT_FALSE(bare.R > 200 && bare.G > 130 && bare.G < 190 && bare.B < 90);
    EXPECT_TRUE(LockShown(*locked));
    EXPECT_FALSE(LockShown(*unlocked));
}

}  // namespace

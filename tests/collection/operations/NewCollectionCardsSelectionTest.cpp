/*
 * Drives the collection's multi-card selection scene as a player would, with requests answered by
 * a loopback server, and checks what was asked, listed, selected and shown. The fixture binds
 * services and starts the application; a test then calls EnterCollection(), which loads the root
 * scene, and Open(), which loads the selection scene and waits for its first page. Taps and
 * service calls change one shared selection in the root scene's service, and the view, the pools
 * and the recorded popups, sounds and toasts are read back afterwards. Nothing advances on its
 * own: Loop has to be stepped before an effect can be seen. Helpers that reach into the view work
 * only between Open() and Close().
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/ApplicationShutdown.h"
#include "cards/CardModel.h"
#include "cards/LockCardService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "cards/filters/NewCollectionFiltersModel.h"
#include "collection/decks/DecksWorld.h"
#include "collection/operations/NewCollectionFullCardSelectionLockWidget.h"
#include "collection/operations/selection/NewCollectionCardsSelectionBasePoolContainer.h"
#include "collection/operations/selection/NewCollectionCardsSelectionController.h"
#include "collection/operations/selection/NewCollectionDeckEditionHeptagramButtonFollow.h"
#include "collection/operations/selection/NewCollectionGlobalLockSelectionCardsPoolContainer.h"
#include "collection/operations/selection/NewCollectionSelectedCardsPoolContainer.h"
#include "collection/pages/NewCollectionSetModel.h"
#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionCardsSelectionService.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionRootScene.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "craft/CraftService.h"
#include "net/SystemInfoService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/toast/ToastService.h"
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
#include "platform/ui/Toggle.h"
#include "shell/ShellDoubles.h"
#include "shell/back/BackService.h"
#include "standin/GraphQLEndpoint.h"
#include "support/FrameFile.h"
#include "ui/swipe/SwipeAnchor.h"
#include "ui/widgets/ToggleSwitch.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/MintCardService.h"
#include "wallet/MintNetService.h"

namespace CardsSelectionTests {

using namespace VMR;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
namespace Collection = Core::Scenes::Main::NewCollection;
namespace Selection = Collection::Branches::CardsSelection::View;
using Collection::NewCollectionCardsSelectionModel;
using Collection::NewCollectionSelectionType;
using Collection::Filters::FilterRelatedFeature;
using DTO::TcgCommon::CardRarity;
using CardPtr = std::shared_ptr<Core::Services::Cards::CardModel>;
using Cards = std::vector<CardPtr>;

// The stand-in's designs (copies by IAN): 1,200 copies of a rare, one copy of another, none of a third.
constexpr const char* MANY = "1020410003001";
constexpr const char* SINGLE = "1020120012001";
constexpr const char* NONE = "1029999999001";
// The two list operations, by the names under which the server counts, stores and delays requests.
// Open() has to wait on the one the context leads to, or it would time out.
constexpr const char* BY_IAN = "CardBattleFindManyByIan";
constexpr const char* ALL = "CardFindAll";

// The assertions compare against these texts once {0} is filled in. There is no plural form, so
// one selected card reads "1 cards match".
const std::string SELECTION_TEXTS = R"({
    "collection/shred/selection": "{0} cards match", "collection/shred/title": "Shred", "collection/unlock": "Lock and unlock",
    "collection/unlock/confirm": "Unlock {0} cards?", "collection/unlock/toast-lock": "{0} cards locked",
    "collection/unlock/toast-unlock": "{0} cards unlocked", "common/confirm": "Confirm",
    "collection/crafting/merge/select-merge": "Choose a copy to merge", "collection/crafting/merge/select-awaken": "Choose a copy to awaken",
    "collection/filters": "Filters", "collection/unlock/validate": "Validate", "collection/shred/selected-cards": "My selection",
    "collection/shred/select-all": "Select all", "collection/shred/reset": "Reset", "collection/crafting/merge/see": "See the card",
    "common/quit": "Quit"})";

// The multi-card selection over the collection root, on the stand-in's owned copies over loopback.
class NewCollectionCardsSelectionTest : public ::testing::Test {
protected:
    // Screen, input and event state are static and outlive a test, so they are reset first. The
    // bindings go in before World.Start() so the started application already holds them, and the
    // root scene is registered after it, once the scene manager points at the application's
    // container.
    NewCollectionCardsSelectionTest() {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1920, 1080);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        Platform::Application::SetReadOnlyDataPath(VMR::Tests::SourceDir() + "/data");
        // Set before the start, so the shred kinds used by most tests are open from the first
        // frame.
        World.Cards.Extras->Info.Infos.ShredEnabled = true;
        auto& app = World.App;
        // Popups() and Sounds() cast the resolved services down to these recording types, so
        // changing either binding makes those casts invalid.
        app.Bind<Core::Scenes::Context::Popup::PopupService>().To<VMR::Tests::RecordingPopupService>();
        app.Bind<Core::Services::Audio::AudioService>().To<VMR::Tests::Collection::RecordingSounds>();
        app.Bind<Core::Scenes::Context::Toast::ToastService>().AsSingle();
        app.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>();
        app.BindInterfacesAndSelfTo<Core::Services::Navigation::Back::BackService>();
        app.Bind<Collection::NewCollectionDeckBundleService>().AsSingle();
        app.Bind<Core::Services::Blockchain::MintCardService>().AsSingle();
        app.Bind<Core::Services::Craft::CraftService>().AsSingle();
        app.Bind<Core::Services::Blockchain::MintNetService>().AsSingle();
        app.Bind<Core::Services::Blockchain::BlockchainNetService>().AsSingle();
        app.BindInterfacesAndSelfTo<Core::Services::Cards::LockCardService>().AsSingle();
        EXPECT_TRUE(World.Start());
        Scenes().SetApplicationContainer(&app);
        Collection::NewCollectionRootScene::Register(Scenes());
        // The callback captures this and writes to Toasts, which is why the subscription is kept
        // and disposed first in the destructor.
        _toasts = World.Resolve<Core::Scenes::Context::Toast::ToastService>().ShowEvent().Subscribe(
            [this](const Core::Scenes::Context::Toast::ToastModel& toast) { Toasts.push_back(toast.Text); });
    }
    // Undoes the setup in an order that matters: the toast callback goes before anything it could
    // write to, the application is shut down while World is still whole, and then the scene
    // manager is given back the shell's own container. Pending input and input state are cleared
    // last so the next test starts without them.
    ~NewCollectionCardsSelectionTest() override {
        _toasts.Dispose();
        Core::Injection::ShutDownApplication(World.Cards.Extras->Shell.World, World.App);
        Scenes().SetApplicationContainer(&World.Cards.Extras->Shell.Container);
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
    }

    Platform::SceneManager& Scenes() { return World.Cards.Extras->Shell.World.Scenes(); }
    Core::Services::Navigation::NavigationService& Nav() { return World.Cards.Extras->Shell.Nav(); }
    // Resolves from the root scene's own container rather than the application's. The scene must
    // already be loaded, so tests call this after EnterCollection() has succeeded.
    template <class T>
    T& FromRoot() {
        return Scenes().GetSceneByName(C::NEW_COLLECTION_ROOT_SCENE)->Container()->Resolve<T>();
    }
    Collection::NewCollectionCardsSelectionService& Service() { return FromRoot<Collection::NewCollectionCardsSelectionService>(); }
    Collection::Filters::NewCollectionFiltersService& Filters() { return FromRoot<Collection::Filters::NewCollectionFiltersService>(); }
    Collection::NewCollectionConsultationService& Consultation() { return FromRoot<Collection::NewCollectionConsultationService>(); }
    VMR::Tests::RecordingPopupService& Popups() {
        return static_cast<VMR::Tests::RecordingPopupService&>(World.Resolve<Core::Scenes::Context::Popup::PopupService>());
    }
    VMR::Tests::Collection::RecordingSounds& Sounds() {
        return static_cast<VMR::Tests::Collection::RecordingSounds&>(World.Resolve<Core::Services::Audio::AudioService>());
    }
    // Steps six frames before looking at the busy flag, so a navigation that begins within those
    // frames is waited for instead of being missed. Returns false if navigation is still busy when
    // the budget runs out.
    bool Settled() {
        Loop.StepFrames(6);
        return Loop.RunUntil([&] { return !Nav().IsBusy(); }, 2000);
    }
    // Signs in, pushes the root scene and waits for the push to complete, then for navigation to
    // come to rest. A false result means the services behind FromRoot() may not exist, so tests
    // assert on it before going on.
    bool EnterCollection() {
        World.SignIn(8);
        auto push = Nav().PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
        if (!Loop.RunUntil([&] { return push.IsCompleted(); }, 200)) return false;
        Loop.StepFrames(6);
        return Settled();
    }
    // Fills in just the kind and the optional IAN. Tests that need a foil flag or set data add
    // them to the returned model before opening.
    static NewCollectionCardsSelectionModel Context(NewCollectionSelectionType kind, std::optional<std::string> ian = std::nullopt) {
        NewCollectionCardsSelectionModel model;
        model.SelectionType = kind;
        model.CardIAN = std::move(ian);
        return model;
    }
    // Opened and its first page answered.
    bool Open(const NewCollectionCardsSelectionModel& context) {
        // Mirrors the choice of request under test: a lock context, or one without an IAN, lists
        // through CardFindAll, the others through CardFindManyByIan. Shred with MANY therefore
        // waits on the second, and Shred alone on the first.
        const std::string operation = context.SelectionType == NewCollectionSelectionType::Lock || !context.CardIAN ? ALL : BY_IAN;
        // Counted before opening, so that requests left over from an earlier selection in the same
        // test don't satisfy the wait.
        const size_t asked = World.Count(operation);
        Service().OpenSelection(std::make_shared<const NewCollectionCardsSelectionModel>(context));
        // The spinner below is reached through View(), which is null until the scene has loaded,
        // so this wait has to come first.
        if (!Loop.RunUntil([&] { return View() != nullptr; }, 2000)) return false;
        // Both conditions are needed. The count rises when the page is asked, not when it is
        // answered, and a hidden spinner alone could be seen before the request has started.
        return Loop.RunUntil([&] { return World.Count(operation) > asked && !Visible(View()->GetParts().LoadingSpinner); }, 3000) && Settled();
    }
    // Waits until the scene is really gone. Without that, a following Open() could find the old
    // view, take it for the new one and read its parts.
    bool Close() {
        Service().CloseSelection();
        return Loop.RunUntil([&] { return View() == nullptr; }, 2000) && Settled();
    }
    // Gives null while the scene is absent or still loading, which Open() and Close() use as their
    // signal. The pointer belongs to the scene's container, so it must be fetched again after a
    // reopen.
    Selection::NewCollectionCardsSelectionController* View() {
        Platform::Scene* scene = Scenes().GetSceneByName(C::NEW_COLLECTION_CARDS_SELECTION_SCENE);
        return scene && scene->IsLoaded() ? &scene->Container()->Resolve<Selection::NewCollectionCardsSelectionController>() : nullptr;
    }
    // Dereferences the view and its pool unchecked, as Locks() does, so a selection must be open.
    // Locks() is the pool shown in lock mode, this one the pool shown in the others.
    Selection::NewCollectionCardsSelectionBasePoolContainer& Square() { return *View()->Pooler(); }
    Selection::NewCollectionGlobalLockSelectionCardsPoolContainer& Locks() { return *View()->GlobalLockPooler(); }
    // A part counts as visible when its handle still resolves and its object and all its parents
    // are active. A missing part gives false, so a negative check also accepts a part that isn't
    // there.
    template <class T>
    static bool Visible(const Platform::Handle<T>& part) {
        const T* found = part.Get();
        return found && found->GetGameObject().ActiveInHierarchy();
    }
    static bool Interactable(const Platform::Handle<Platform::Button>& button) { return button.Get() && button.Get()->IsInteractable(); }
    std::string SelectionCount() { return View()->GetParts().SelectCardCount.Get()->GetText(); }
    // The service may hold a null list instead of an empty one; both count as zero here, and in
    // Loaded() below.
    size_t Selected() {
        const auto& cards = Service().SelectedCardsRx().Value();
        return cards ? cards->size() : 0;
    }
    size_t Loaded() {
        const auto cards = Service().CardsList();
        return cards ? cards->size() : 0;
    }
    // The rarities and states a page request's filter asked for.
    static std::set<std::string> Listed(const boost::json::object& input, const char* member) {
        // A missing filter, a missing member or a value that is not an array all give an empty
        // set. Being a set, it also hides order and duplicates, so comparisons look at which names
        // were asked and nothing else.
        std::set<std::string> names;
        const auto* filters = input.if_contains("filters");
        const auto* list = filters && filters->is_object() ? filters->as_object().if_contains(member) : nullptr;
        if (list && list->is_array())
            for (const auto& name : list->as_array()) names.emplace(name.as_string());
        return names;
    }
    // Goes through the pointer input path instead of calling the control, so a covered or inactive
    // control would not react. The assertion returns from this helper alone; the calling test
    // carries on.
    void Tap(const Platform::GameObject& object) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&object.GetTransform());
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        // Opposite corners average to the centre: corners at (100, 200) and (300, 400) give a tap
        // at (200, 300).
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        // One step lets the event system take the tap, so two taps in a row stay separate. Callers
        // step further frames before checking what the tap changed.
        Loop.Step();
    }
    // Finds the index-th entry that holds a model, not the index-th slot of the pool. The counter
    // sits last in the condition, so empty slots don't advance it: with slots empty, A, B, index 1
    // compares 0 at A, then 1 at B, and returns B. An add entry has a null model and is skipped as
    // well.
    template <class Pool>
    auto* ShownEntry(Pool& pool, size_t index) {
        size_t seen = 0;
        for (const auto& handle : pool.GetEntries())
            if (auto* entry = handle.Get(); entry && entry->Model && seen++ == index) return entry;
        // The cast gives both return statements the same pointer type, which the deduced return
        // type requires; a bare nullptr would not compile.
        return static_cast<typename Pool::Entry*>(nullptr);
    }
    // Held at the bottom frame by frame, as a long drag does, until the operation is asked once more or
    // the list's end shows.
    bool ScrollUntilAsked(const std::string& operation) {
        auto* scroll = Square().GetComponent<Platform::ScrollRect>();
        // The count is taken at the call, so each call waits for one further request, whatever was
        // asked before.
        const size_t before = World.Count(operation);
        // A scroll that stays put tells nothing: the drag wobbles at the bottom.
        for (int frame = 0; frame < 1500 && World.Count(operation) == before; ++frame) {
            // Alternates between 0 and 0.02, both next to the bottom, so the position changes on
            // every frame and the list is told of a scroll each time.
            scroll->SetVerticalNormalizedPosition(frame % 2 == 0 ? 0.0f : 0.02f);
            Loop.Step();
        }
        // False after the full 1500 frames is a useful result too: the paging test takes it as
        // proof that no more pages are asked.
        return World.Count(operation) > before;
    }

    // Must stay above World, which takes a reference to it when constructed; members are built in
    // the order they are declared.
    Platform::TestLoop Loop;
    VMR::Tests::Decks::DecksWorld World{Loop, VMR::Tests::Decks::DecksWorld::DATA, SELECTION_TEXTS};
    std::vector<std::string> Toasts;

private:
    Platform::Disposable _toasts;
};

// Each row sets the consulted set and the filter, opens a shred selection, reads the request it
// sent and closes again. With no rarity chosen, the kind of set decides the defaults; a chosen
// rarity replaces them, so the last row asks for RARE alone although its set is a prestige one.
TEST_F(NewCollectionCardsSelectionTest, AShredListAsksTheDefaultRaritiesOfTheConsultedSet_NeverPhysicalOrFrozen) {
    enum class Set { None, Prestige, Collab, Other };
    struct Case {
        const char* name;
        Set set;
        std::vector<CardRarity> chosen;
        std::set<std::string> asked;
    };
    ASSERT_TRUE(EnterCollection());
    using Natures = std::vector<Collection::Filters::NatureType>;
    for (const Case& row : {
             Case{"no set", Set::None, {}, {"COMMON", "UNCOMMON", "RARE", "SPECIAL_RARE", "ULTRA_RARE", "MYTHIC"}},
             Case{"a prestige set", Set::Prestige, {}, {"SPECIAL_RARE", "EXCLUSIVE", "UNIQUE"}},
             Case{"a collaboration set", Set::Collab, {}, {"SPECIAL_RARE"}},
             Case{"another set", Set::Other, {}, {"COMMON", "UNCOMMON", "RARE", "ULTRA_RARE", "MYTHIC"}},
             Case{"a chosen rarity", Set::Prestige, {CardRarity::RARE}, {"RARE"}},
         }) {
        SCOPED_TRACE(row.name);
        std::shared_ptr<Collection::NewCollectionSetModel> set;
        // For the first row the pointer stays null, which stands for no consulted set.
        if (row.set != Set::None) {
            set = std::make_shared<Collection::NewCollectionSetModel>();
            // The same data for every set, so that the prestige and collaboration flags are the
            // only difference between the rows.
            set->SetData = {3, 1, std::nullopt};
            set->IsPrestige = row.set == Set::Prestige;
            set->IsCollab = row.set == Set::Collab;
        }
        Consultation().SetCurrentSet(set);
        Collection::Filters::NewCollectionFiltersModel chosen;
        chosen.Rarities = row.chosen;
        // Whatever the nature filter says, the shred list leaves out the copies that cannot be shredded.
        chosen.Natures = Natures{Collection::Filters::NatureType::PHYSICAL, Collection::Filters::NatureType::FROZEN,
                                 Collection::Filters::NatureType::STATIC};
        // Applied before opening, so the very first page request already carries the filter.
        Filters().ApplyTo(&chosen, FilterRelatedFeature::CARD_SELECTION);
        ASSERT_TRUE(Open(Context(NewCollectionSelectionType::Shred)));
        const auto input = World.Sent(ALL);
        EXPECT_EQ(Listed(input, "rarities"), row.asked);
        const auto states = Listed(input, "blockchainStates");
        EXPECT_FALSE(states.contains("PHYSICAL"));
        EXPECT_FALSE(states.contains("FROZEN"));
        // Keeps the two checks above from passing merely because the request had no list of
        // states: Listed() would return an empty set in that case.
        EXPECT_FALSE(states.empty());
        ASSERT_TRUE(Close());
    }
}

// Covers two ways to narrow a shred list. An IAN in the context changes the request itself, while
// the set data used further down leaves the request wide and cuts the answer.
TEST_F(NewCollectionCardsSelectionTest, FromAStackOnlyItsIanIsListed_APhysicalSetAboveOneListsSpecialRareOnly) {
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(Open(Context(NewCollectionSelectionType::Shred, SINGLE)));
    EXPECT_EQ(World.Sent(BY_IAN).at("ian"), SINGLE);
    ASSERT_EQ(Loaded(), 1u);
    EXPECT_EQ(Service().CardsList()->front()->IAN, SINGLE);
    ASSERT_TRUE(Close());

    // The whole collection is asked, then cut down to its special rares.
    auto context = Context(NewCollectionSelectionType::Shred);
    context.SetData = Core::Services::Cards::SetDataModel{std::nullopt, std::nullopt, std::vector<int32_t>{1, 2}};
    // Taken so that the unchanged count after opening shows the by-IAN request was not used for a
    // context without an IAN.
    const size_t byIan = World.Count(BY_IAN);
    ASSERT_TRUE(Open(context));
    EXPECT_EQ(World.Count(BY_IAN), byIan);
    const auto listed = Service().CardsList();
    ASSERT_NE(listed, nullptr);
    for (const auto& card : *listed) EXPECT_EQ(card->Rarity, CardRarity::SPECIAL_RARE);
    ASSERT_TRUE(Close());
}

// NONE has no copies, so both kinds get an empty answer and differ only in what they make of it:
// merge puts one null model in the list, which is drawn as the add entry, and awaken leaves the
// list empty and shows the message.
TEST_F(NewCollectionCardsSelectionTest, AnEmptyMergeListOffersTheAddEntry_AnEmptyAwakenListShowsNoCardsWithoutSee) {
    ASSERT_TRUE(EnterCollection());
    auto merge = Context(NewCollectionSelectionType::Merge, NONE);
    // Expected back in the request as the foil filter. The isLocked filter checked below is not
    // set here; the merge kind adds it.
    merge.IsFoil = true;
    ASSERT_TRUE(Open(merge));
    const auto input = World.Sent(BY_IAN);
    EXPECT_EQ(input.at("ian"), NONE);
    EXPECT_EQ(input.at("filters").as_object().at("isLocked"), false);
    EXPECT_EQ(input.at("filters").as_object().at("foil"), true);
    ASSERT_TRUE(Square().Models && Square().Models->size() == 1u);
    EXPECT_EQ(Square().Models->front(), nullptr);
    EXPECT_FALSE(Visible(View()->GetParts().NoCardsFound));
    EXPECT_TRUE(Visible(View()->GetParts().SeeBtn));
    // The empty entry shows its add control instead of a card; tapped, it asks for another selection.
    const auto& entries = Square().GetEntries();
    // ShownEntry() can't be used, since it skips entries with a null model. The entry in use is
    // recognised by its IsEmpty flag being false.
    auto first = std::find_if(entries.begin(), entries.end(), [](const auto& handle) { return handle.Get() && !handle.Get()->IsEmpty; });
    ASSERT_NE(first, entries.end());
    auto* add = first->Get()->AddControl.Get();
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(first->Get()->Displayer.Get()->Square()->GetGameObject().ActiveInHierarchy());
    int adds = 0;
    int sees = 0;
    // Both callbacks capture local counters by reference, so they are disposed before the test
    // goes on and the counters go out of scope.
    auto watchAdd = Service().AddEvent().Subscribe([&](const Platform::Unit&) { ++adds; });
    auto watchSee = Service().SeeEvent().Subscribe([&](const CardPtr&) { ++sees; });
    Tap(add->GetGameObject());
    Loop.StepFrames(2);
    EXPECT_EQ(adds, 1);
    // See has no card to show.
    Tap(View()->GetParts().SeeBtn.Get()->GetGameObject());
    Loop.StepFrames(2);
    EXPECT_EQ(sees, 0);
    watchAdd.Dispose();
    watchSee.Dispose();
    ASSERT_TRUE(Close());

    ASSERT_TRUE(Open(Context(NewCollectionSelectionType::Awaken, NONE)));
    // Either a null list or an empty one will do, as long as there is no null model in it as there
    // was for merge.
    EXPECT_TRUE(!Square().Models || Square().Models->empty());
    EXPECT_TRUE(Visible(View()->GetParts().NoCardsFound));
    EXPECT_FALSE(Visible(View()->GetParts().SeeBtn));
}

// The 1,200 copies make one full page of 1000 and a short one of 200. The requests skip 0, then
// 1000, then 2000, and the last one, answered empty, ends the paging.
TEST_F(NewCollectionCardsSelectionTest, AFullPageAsksTheNextPastSixtyPercent_AnEmptyAnswerEndsThePaging) {
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(Open(Context(NewCollectionSelectionType::Shred, MANY)));
    EXPECT_EQ(World.Sent(BY_IAN).at("skip"), 0);
    ASSERT_EQ(Loaded(), 1000u);
    ASSERT_TRUE(ScrollUntilAsked(BY_IAN));
    // Sixty percent of the 1000 loaded models is 600, so the request must have left after the list
    // had shown models beyond that one.
    EXPECT_GT(Square().ModelMax(), 600);
    EXPECT_EQ(World.Sent(BY_IAN).at("skip"), 1000);
    // The wait above ends when the page is asked. This gives the answer time to arrive and be
    // appended: 1000 + 200 = 1200.
    Loop.StepSeconds(0.5);
    // A short page does not end the paging: the one after it, answered empty, does.
    EXPECT_EQ(Loaded(), 1200u);
    EXPECT_EQ(Square().Models->size(), 1200u);
    ASSERT_TRUE(ScrollUntilAsked(BY_IAN));
    // The offset moves on by whole pages, not by the number of cards received, so it is 2000 here
    // although 1200 are loaded.
    EXPECT_EQ(World.Sent(BY_IAN).at("skip"), 2000);
    Loop.StepSeconds(0.5);
    EXPECT_EQ(Loaded(), 1200u);
    EXPECT_FALSE(ScrollUntilAsked(BY_IAN));
}

// Checks that an answer belonging to an abandoned list can't reach the new one. The second page is
// held back, the filter is changed while it is pending, and the list is then watched until the old
// exchange has been closed.
TEST_F(NewCollectionCardsSelectionTest, ARefreshDuringAnAppendDropsTheLatePage) {
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(Open(Context(NewCollectionSelectionType::Shred, MANY)));
    // Gives the filter change something to clear; without it the check for an empty selection
    // would prove nothing.
    Service().ModifySelectedCardList(Service().CardsList()->front());
    ASSERT_EQ(Selected(), 1u);
    // The second page is held for frames, not seconds, and the new list's first page is not: the late
    // page comes after it whatever the machine's pace.
    World.Server().Api().DelayFrames(BY_IAN, 90);
    ASSERT_TRUE(ScrollUntilAsked(BY_IAN));
    // Lifted as soon as the second page has been asked, so the request for the new list is
    // answered without the delay.
    World.Server().Api().DelayFrames(BY_IAN, 0);
    // Includes the held request, so the new list's first page is exactly asked + 1. The same
    // figure at the end shows that no further page was asked.
    const size_t asked = World.Count(BY_IAN);
    // Baseline for connections the client closed while an answer was pending. The final wait needs
    // to see this number grow.
    const size_t abandoned = World.Server().Server().ClosedWhileWaiting();
    // Back at the top, so the new list asks no page of its own.
    Square().GetComponent<Platform::ScrollRect>()->SetVerticalNormalizedPosition(1.0f);
    // A filter change while the second page is on its way: the list starts again from its first page.
    auto filter = std::make_shared<Collection::Filters::NewCollectionFiltersModel>(*Filters().CurrentFilters());
    // Changes just the rarities on a copy of the current filters, so that everything else in them
    // stays as it was.
    filter->Rarities = {CardRarity::RARE};
    Filters().ApplyTo(filter.get(), FilterRelatedFeature::CARD_SELECTION);
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count(BY_IAN) > asked; }, 2000));
    EXPECT_EQ(World.Count(BY_IAN), asked + 1);
    EXPECT_EQ(World.Sent(BY_IAN).at("skip"), 0);
    // In the shred kind a new filter also empties the selection.
    EXPECT_EQ(Selected(), 0u);
    ASSERT_TRUE(Loop.RunUntil([&] { return !Visible(View()->GetParts().LoadingSpinner); }, 6000)) << "the new first page came";
    EXPECT_EQ(Loaded(), 1000u);
    // The late page's exchange is given up; had its answer been read, it would be appended now.
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Server().Server().ClosedWhileWaiting() > abandoned; }, 3000))
        << "the late page's connection was not given up";
    EXPECT_EQ(World.Count(BY_IAN), asked + 1);
    // The late page holds 200 cards, so appending it would have made this 1200. The pool is
    // checked as well, because it keeps its own list of models.
    EXPECT_EQ(Loaded(), 1000u);
    EXPECT_EQ(Square().Models->size(), 1000u);
}

// Follows one selection through single taps, the select-all toggle, the select button and the
// reset button. After each step the count, the button state and the mark on the card have to agree
// with the service.
TEST_F(NewCollectionCardsSelectionTest, SelectAndSelectAllFollowTheLoadedList) {
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(Open(Context(NewCollectionSelectionType::Shred, MANY)));
    const auto& parts = View()->GetParts();
    EXPECT_FALSE(Interactable(parts.SelectBtn));
    EXPECT_TRUE(Visible(parts.SelectAllToggle));
    EXPECT_TRUE(Visible(parts.ResetBtn));
    EXPECT_EQ(SelectionCount(), "0 cards match");

    // A tap on a card picks it, with its sound, and marks it; a second tap drops it.
    auto* entry = ShownEntry(Square(), 0);
    ASSERT_NE(entry, nullptr);
    auto* square = entry->Displayer.Get()->Square();
    Tap(square->GetGameObject());
    Loop.StepFrames(2);
    EXPECT_EQ(Selected(), 1u);
    EXPECT_TRUE(Interactable(parts.SelectBtn));
    EXPECT_EQ(SelectionCount(), "1 cards match");
    // The panel's own counter is a separate text from the one read by SelectionCount(), so both
    // are compared.
    EXPECT_EQ(parts.SelectedCardsPanelCount.Get()->GetText(), "1 cards match");
    EXPECT_TRUE(square->GetParts().Selected.Get()->ActiveSelf());
    EXPECT_EQ(Sounds().Played.back(), "sfx-collection-select-card");
    Tap(square->GetGameObject());
    Loop.StepFrames(2);
    EXPECT_EQ(Selected(), 0u);
    EXPECT_FALSE(square->GetParts().Selected.Get()->ActiveSelf());
    EXPECT_FALSE(Interactable(parts.SelectBtn));

    struct Case {
        const char* name;
        size_t before;
        size_t after;
    };
    auto* toggle = parts.SelectAllToggle.Get();
    // Holds the list the rows below are cut from. Its size of 1000 is the first page, which is
    // what select-all works on, not the 1,200 copies owned.
    const auto loaded = Service().CardsList();
    // The toggle clears the selection only if everything loaded was already selected; from a
    // partial one it completes it. So 0 and 3 both lead to 1000, and 1000 leads to 0.
    for (const Case& row : {Case{"nothing selected", 0, 1000}, Case{"part selected", 3, 1000}, Case{"all selected", 1000, 0}}) {
        SCOPED_TRACE(row.name);
        // Brings each row to a known start, since the previous one leaves either everything or
        // nothing selected.
        Service().ClearSelectedCards();
        Service().SelectAllCards(std::make_shared<const Cards>(loaded->begin(), loaded->begin() + static_cast<long>(row.before)));
        ASSERT_EQ(Selected(), row.before);
        // Flips the current value instead of setting a fixed one, because the change is what
        // triggers the action and the earlier rows leave the toggle in different states.
        toggle->SetIsOn(!toggle->IsOn());
        Loop.StepFrames(2);
        EXPECT_EQ(Selected(), row.after);
        if (row.after == 1000u) {
            // The last selected card being the last loaded one shows that the list was taken to
            // its end and in its order.
            EXPECT_EQ(Service().SelectedCardsRx().Value()->back(), loaded->back());
        }
        EXPECT_EQ(Interactable(parts.SelectBtn), row.after > 0);
        EXPECT_EQ(entry->Displayer.Get()->Square()->GetParts().Selected.Get()->ActiveSelf(), row.after > 0);
    }
    // The shred scene previews what the select button sends.
    size_t sent = 0;
    auto watch = Service().SelectEvent().Subscribe([&](const auto& cards) { sent = cards ? cards->size() : 0; });
    // The last row left nothing selected, so this flip selects all 1000 again and gives the select
    // button something to send.
    toggle->SetIsOn(!toggle->IsOn());
    Loop.StepFrames(2);
    Tap(parts.SelectBtn.Get()->GetGameObject());
    Loop.StepFrames(2);
    EXPECT_EQ(sent, 1000u);
    // The callback writes to a local by reference and must not outlive it.
    watch.Dispose();
    // The reset button empties it.
    Tap(parts.ResetBtn.Get()->GetGameObject());
    Loop.StepFrames(2);
    EXPECT_EQ(Selected(), 0u);
}

// Walks through both directions of the lock scene. Locking sends its request at once; the switch
// then lists the locked copies, and unlocking sends nothing until the popup's button has been
// used. After each request the selection is empty and a toast gives the number of cards.
TEST_F(NewCollectionCardsSelectionTest, UnlockAsksFirst_LockDoesNot_TheSwitchListsTheOtherState) {
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(Open(Context(NewCollectionSelectionType::Lock)));
    const auto& parts = View()->GetParts();
    EXPECT_EQ(parts.Title.Get()->GetText(), "Lock and unlock");
    EXPECT_TRUE(Visible(parts.GlobalLockPooler));
    EXPECT_FALSE(Visible(parts.Pooler));
    EXPECT_TRUE(Visible(parts.ValidLockBtn));
    EXPECT_FALSE(Visible(parts.SelectBtn));
    EXPECT_FALSE(Interactable(parts.ValidLockBtn));
    // Lock mode first: the unlocked copies.
    EXPECT_EQ(World.Sent(ALL).at("filters").as_object().at("isLocked"), false);
    auto* first = ShownEntry(Locks(), 0);
    auto* second = ShownEntry(Locks(), 1);
    ASSERT_TRUE(first && second);
    // Copied as strings now, because the list is asked again after locking and the entries may
    // then hold other models.
    const std::string firstUuid = first->Model->Uuid.value_or("");
    const std::string secondUuid = second->Model->Uuid.value_or("");
    // Tapped in reverse of the list order on purpose: the request below can then show that it
    // keeps the order of picking.
    Tap(second->Displayer.Get()->GetGameObject());
    Tap(first->Displayer.Get()->GetGameObject());
    Loop.StepFrames(2);
    ASSERT_EQ(Selected(), 2u);
    EXPECT_TRUE(Interactable(parts.ValidLockBtn));

    auto& loading = World.Loading;
    // Drops what opening the scene recorded, so the expected on and off pair belongs to the lock
    // request alone.
    loading.Calls.clear();
    const size_t lists = World.Count(ALL);
    Tap(parts.ValidLockBtn.Get()->GetGameObject());
    // Waits for the lock request and for the list that is asked again after it; the checks that
    // follow rely on both having been sent.
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("CardLockCards") == 1 && World.Count(ALL) > lists; }, 3000));
    EXPECT_TRUE(Popups().Shown.empty());
    // In the order of picking.
    const auto* request = World.Server().Api().Last("CardLockCards");
    ASSERT_NE(request, nullptr);
    // Searches the serialized variables for both ids as one array. For picks B then A it looks for
    // ["B","A"], so a reversed or split list would fail.
    EXPECT_NE(boost::json::serialize(request->Variables).find("[\"" + secondUuid + "\",\"" + firstUuid + "\"]"), std::string::npos)
        << boost::json::serialize(request->Variables);
    EXPECT_EQ(loading.Calls, (std::vector<bool>{true, false}));
    ASSERT_EQ(Toasts.size(), 1u);
    EXPECT_EQ(Toasts.back(), "2 cards locked");
    EXPECT_EQ(Selected(), 0u);

    // The switch empties the selection and lists the locked copies.
    Loop.StepFrames(3);
    // Looked up afresh, since the pool has been refilled and the earlier entry pointers may stand
    // for other cards.
    ASSERT_NE(ShownEntry(Locks(), 0), nullptr);
    Tap(ShownEntry(Locks(), 0)->Displayer.Get()->GetGameObject());
    ASSERT_EQ(Selected(), 1u);
    // Taken right before the switch is tapped, so the list request awaited next can only be one
    // that follows the tap.
    const size_t beforeSwitch = World.Count(ALL);
    Tap(parts.LockStateToggleSwitch.Get()->GetGameObject());
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count(ALL) > beforeSwitch; }, 3000));
    EXPECT_EQ(Sounds().Played.back(), "sfx-ui-toggle-collection");
    EXPECT_EQ(World.Sent(ALL).at("filters").as_object().at("isLocked"), true);
    EXPECT_EQ(Selected(), 0u);
    // The wait above ends when the locked list is asked. Its answer still has to fill the pool
    // before an entry can be read.
    ASSERT_TRUE(Settled());

    // Unlocking waits for the player's confirmation.
    auto* locked = ShownEntry(Locks(), 0);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->Model->IsLocked);
    Tap(locked->Displayer.Get()->GetGameObject());
    Tap(parts.ValidLockBtn.Get()->GetGameObject());
    Loop.StepFrames(3);
    ASSERT_EQ(Popups().Requests.size(), 1u);
    EXPECT_EQ(Popups().Shown.back(), "Lock and unlock: Unlock 1 cards? (buttons)");
    // Checked while the popup is pending, to show that opening it has not sent the request yet.
    EXPECT_EQ(World.Count("CardUnlockCards"), 0u);
    const auto& buttons = Popups().Requests.back()->Buttons;
    ASSERT_TRUE(buttons && buttons->size() == 1u);
    EXPECT_EQ(buttons->front().Name, "Confirm");
    // The recording popup service draws no button to tap, so the stored callback is called
    // directly, as a click would do.
    buttons->front().ClickCallback();
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("CardUnlockCards") == 1; }, 3000));
    Loop.StepFrames(3);
    EXPECT_EQ(Toasts.back(), "1 cards unlocked");
    EXPECT_EQ(Selected(), 0u);
}

// Drawn off-screen: of two selected copies, the unlocked one shows the marker it will have once locked,
// the locked one none; unselected, each shows its own state.
TEST_F(NewCollectionCardsSelectionTest, TheLockMarkerShowsTheStateEachCopyWillHave) {
    // Opened ahead of the scene because the last part of the test reads real pixels back; the mode
    // check makes sure that no window is involved.
    auto display = Platform::Display::Open(World.Cards.Extras->Shell.World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(Open(Context(NewCollectionSelectionType::Lock)));
    const auto listed = Service().CardsList();
    ASSERT_TRUE(listed && listed->size() >= 2u);
    // One locked copy and one not, side by side.
    auto locked = std::make_shared<Core::Services::Cards::CardModel>(*(*listed)[0]);
    locked->IsLocked = true;
    auto unlocked = std::make_shared<Core::Services::Cards::CardModel>(*(*listed)[1]);
    unlocked->IsLocked = false;
    // Fills the pool directly, past the service's list, to get one locked and one unlocked copy in
    // known positions 0 and 1.
    Locks().Fill({locked, unlocked});
    Loop.StepFrames(2);
    auto* lockedEntry = ShownEntry(Locks(), 0);
    auto* unlockedEntry = ShownEntry(Locks(), 1);
    ASSERT_TRUE(lockedEntry && unlockedEntry);
    // True when the entry has a LockedContainer that is active together with its parents. Both a
    // missing and a hidden container count as no marker.
    const auto marker = [](const Selection::NewCollectionFullCardSelectionLockWidget& entry) {
        const auto* found = entry.GetTransform().Find("LockedContainer");
        return found && found->GetGameObject().ActiveInHierarchy();
    };
    struct Case {
        const char* name;
        Cards selection;
        bool lockedMarker;
        bool unlockedMarker;
    };
    // A marker is expected when exactly one of "locked" and "selected" holds. With both copies
    // selected, the locked one shows none and the unlocked one shows it. The last row repeats the
    // first after a full selection, to show that deselecting restores each copy's own state.
    for (const Case& row : {Case{"none selected", {}, true, false}, Case{"the locked one", {locked}, false, false},
                            Case{"the unlocked one", {unlocked}, true, true}, Case{"both", {locked, unlocked}, false, true},
                            Case{"deselected", {}, true, false}}) {
        SCOPED_TRACE(row.name);
        // ModifySelectedCardList() drops a card that is already selected, so each row has to start
        // from an empty selection for its calls to add.
        Service().SelectAllCards(std::make_shared<const Cards>());
        for (const auto& card : row.selection) Service().ModifySelectedCardList(card);
        Loop.StepFrames(1);
        EXPECT_EQ(marker(*lockedEntry), row.lockedMarker);
        EXPECT_EQ(marker(*unlockedEntry), row.unlockedMarker);
    }
    // The last row ended with nothing selected, so these two calls select both copies for the
    // drawn frame.
    Service().ModifySelectedCardList(locked);
    Service().ModifySelectedCardList(unlocked);
    Loop.StepFrames(3);
    const Platform::RgbaImage frame = display->ReadFrame();
    // Writes the frame to a file only if the variable is set; the checks below don't depend on it.
    if (const char* path = std::getenv("VMR_CARDS_SELECTION_SCREENSHOT")) VMR::Tests::WritePng(frame, path);
    // The marker's orange where the tree puts it on the unlocked copy; nothing orange there on the locked one.
    const auto pixelAt = [&](const Selection::NewCollectionFullCardSelectionLockWidget& entry) {
        const auto* found = entry.GetTransform().Find("LockedContainer");
        const auto corners = static_cast<const Platform::RectTransform&>(*found).GetWorldCorners();
        // World coordinates grow upwards and image rows downwards, so y is flipped. In a frame
        // 1080 high, a corner at y 100 is sampled at 100 + 3 = 103, which is row 1080 - 1 - 103 =
        // 976. The offset of 3 moves the sample off the edge into the marker.
        return frame.GetPixel(static_cast<int>(corners[0].x + 3), frame.Height() - 1 - static_cast<int>(corners[0].y + 3));
    };
    const auto shown = pixelAt(*unlockedEntry);
    EXPECT_GT(shown.R, 200);
    // A range instead of one exact value, 128 to 188 for green, leaves room for blending in the
    // drawn frame.
    EXPECT_NEAR(shown.G, 158, 30);
    EXPECT_LT(shown.B, 90);
    const auto bare = pixelAt(*lockedEntry);
    // The container is inactive here but still has a position, so the same spot can be sampled.
    // Any colour passes except one within the orange range.
    EXPECT_FALSE(bare.R > 200 && bare.G > 130 && bare.G < 190 && bare.B < 90);
}

// The panel of selected cards picks its label by the card's advancement: STANDARD shows the rank,
// and COMBO, taken here as the other case, shows the grade. Each check also makes sure that the
// other label is hidden.
TEST_F(NewCollectionCardsSelectionTest, TheSelectedCardsShowRankForStandardCopies_GradeForOthers) {
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(Open(Context(NewCollectionSelectionType::Shred, MANY)));
    const auto listed = Service().CardsList();
    ASSERT_TRUE(listed && listed->size() >= 2u);
    // Copied before the advancement and rank are set, so the cards in the service's list keep
    // their own values.
    auto standard = std::make_shared<Core::Services::Cards::CardModel>(*(*listed)[0]);
    standard->Advancement = DTO::TcgCommon::CardAdvancement::STANDARD;
    standard->Rank = 3;
    auto combo = std::make_shared<Core::Services::Cards::CardModel>(*(*listed)[1]);
    combo->Advancement = DTO::TcgCommon::CardAdvancement::COMBO;
    Service().ModifySelectedCardList(standard);
    Service().ModifySelectedCardList(combo);
    Loop.StepFrames(2);
    // The grid follows the selection and not the loaded list, so its entries 0 and 1 are the two
    // cards in the order they were just added.
    auto& grid = *View()->SelectedPooler();
    auto* first = ShownEntry(grid, 0);
    auto* second = ShownEntry(grid, 1);
    ASSERT_TRUE(first && second);
    const auto& standardParts = first->Displayer.Get()->Square()->GetParts();
    EXPECT_TRUE(standardParts.RankContainer.Get()->ActiveSelf());
    EXPECT_FALSE(standardParts.GradeContainer.Get()->ActiveSelf());
    EXPECT_EQ(standardParts.RankValue.Get()->GetText(), "3");
    const auto& comboParts = second->Displayer.Get()->Square()->GetParts();
    EXPECT_FALSE(comboParts.RankContainer.Get()->ActiveSelf());
    EXPECT_TRUE(comboParts.GradeContainer.Get()->ActiveSelf());
    // The panel shows over the list and leaves by its button.
    const auto& parts = View()->GetParts();
    Tap(parts.ShowSelectedCardsBtn.Get()->GetGameObject());
    Loop.StepFrames(2);
    EXPECT_TRUE(Visible(parts.SelectedCardsPanel));
    Tap(parts.LeaveSelectedCardsBtn.Get()->GetGameObject());
    Loop.StepFrames(2);
    EXPECT_FALSE(Visible(parts.SelectedCardsPanel));
}

// The button's height comes to the larger of its resting height and the drawer's height plus
// distanceAboveButton. All positions are built from the values read from the scene, so the rows
// hold whatever the layout's actual numbers are.
TEST_F(NewCollectionCardsSelectionTest, TheShowSelectionKeyRestsUntilTheDrawerComesNear_ThenRidesAboveIt) {
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(Open(Context(NewCollectionSelectionType::Shred, SINGLE)));
    const auto& parts = View()->GetParts();
    auto* follow = parts.HeptagramFollow.Get();
    ASSERT_NE(follow, nullptr);
    auto* drawer = parts.ShredSwipePanel.Get()->GetGameObject().GetComponent<Platform::RectTransform>();
    auto* button = parts.ShowSelectedCardsBtn.Get()->GetGameObject().GetComponent<Platform::RectTransform>();
    // Read before following starts, as the reference for every expected height below.
    const Platform::Vector2 rest = follow->InitialButtonPosition();
    const float distance = follow->distanceAboveButton;
    EXPECT_FLOAT_EQ(button->LocalPosition().y, rest.y);
    struct Case {
        const char* name;
        float drawerY;
        float buttonY;
    };
    follow->StartFollow();
    // Within reach, the drawer at rest - distance + 10 gives rest + 10 once the distance is added.
    // Just below the reach the sum is exactly rest, so the button doesn't move yet. Back down it
    // would be rest - 1, and the resting height wins.
    for (const Case& row : {Case{"far below", rest.y - distance - 100, rest.y}, Case{"just below the reach", rest.y - distance, rest.y},
                            Case{"within reach", rest.y - distance + 10, rest.y + 10}, Case{"above the key", rest.y + 40, rest.y + 40 + distance},
                            Case{"back down", rest.y - distance - 1, rest.y}}) {
        SCOPED_TRACE(row.name);
        const auto at = drawer->LocalPosition();
        // Moves the drawer in y alone, and the check on x below makes sure that the button doesn't
        // drift sideways.
        drawer->SetLocalPosition({at.x, row.drawerY, at.z});
        Loop.StepFrames(2);
        EXPECT_FLOAT_EQ(button->LocalPosition().y, row.buttonY);
        EXPECT_FLOAT_EQ(button->LocalPosition().x, rest.x);
    }
    // Stopped, the key stays where the last frame put it.
    const auto at = drawer->LocalPosition();
    drawer->SetLocalPosition({at.x, rest.y + 40, at.z});
    Loop.StepFrames(2);
    // Called after the frames that lifted the button, so that it stops in the raised position and
    // not at rest.
    follow->StopFollow();
    drawer->SetLocalPosition({at.x, rest.y - distance - 100, at.z});
    Loop.StepFrames(2);
    // The drawer is now so low that a running follow would have brought the button back to rest.y;
    // the raised height shows that it has really stopped.
    EXPECT_FLOAT_EQ(button->LocalPosition().y, rest.y + 40 + distance);
}

}  // namespace CardsSelectionTests

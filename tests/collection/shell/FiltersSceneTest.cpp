/*
 * Opens the collection with its real filter scene and works it as a player would, by taps, typed
 * text and the back key. A tap changes the scene's widgets, these write to the hub in the root
 * scene's container, and the tests read the result from the hub, the widgets, the network reply or
 * the drawn pixels. Hub, Branches and the name lookups need a successful Open first. Slides and
 * delayed input take time, so the loop is stepped between an action and its check.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/UserNetService.h"
#include "account/UserService.h"
#include "cards/CollectionNetService.h"
#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionRootScene.h"
#include "collection/shell/filters/NewCollectionFilterUIController.h"
#include "collection/shell/filters/NewCollectionFiltersController.h"
#include "collection/shell/filters/NewCollectionFiltersScene.h"
#include "collection/shell/filters/NewCollectionFiltersSceneRecord.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "collection/shell/filters/NewCollectionSortUIController.h"
#include "contracts/LogCapture.h"
#include "net/NetworkTestSupport.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/Scene.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/NavigationWorld.h"
#include "shell/ShellDoubles.h"
#include "shell/back/BackService.h"
#include "app/ApplicationShutdown.h"
#include "shell/localization/LocalizationService.h"
#include "support/FrameFile.h"
#include "support/TestPaths.h"
#include "support/WrittenTexts.h"
#include "systems/analytics/AnalyticsSystem.h"
#include "systems/device/PlatformSystem.h"
#include "ui/widgets/ToggleSwitch.h"

namespace VMR::Tests::Collection {
namespace {

using namespace Platform;
using namespace VMR::DTO::TcgCommon;
using namespace VMR::Core::Scenes::Main::NewCollection::Filters;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
using Scene = NewCollectionFiltersScene;
using SortKey = std::pair<CardBattleSortName, SortOrderDirection>;

// Just the few keys these tests supply; an error logged by the localization service is therefore
// left out of the check for a quiet log.
const std::string FILTER_TEXTS = R"({"collection/filters":"Filters","collection/preset/default":"All cards",
    "collection/preset/delete":"Delete this preset?","common/warning":"Warning","common/delete":"Delete"})";

constexpr auto ASC = SortOrderDirection::ASC;
constexpr auto DESC = SortOrderDirection::DESC;

// The collection opened from a stand-in dashboard with the real filter scene over its root, as the client
// registers it, on the application's services: the real network, user and card services on a stand-in on
// loopback, the shipped scene record, and recording popups and sounds. Frames are stepped by the test.
class FiltersSceneTest : public NetworkTesting::NetworkFixture {
protected:
    FiltersSceneTest() : Shell(Loop(), {"InitScene", "DashboardV2Scene"}), Texts(_data.Path(), FILTER_TEXTS), Localization(Texts, _persistance, Parse) {
        // Screen, input and event state is shared by the whole process, so it is reset here and
        // again in the destructor to keep tests independent. Positions and pixels below rely on
        // the 1920 by 1080 size.
        Screen::Reset();
        Screen::SetSize(1920, 1080);
        Input::Reset();
        EventSystem::ClearPendingInput();
        // Loaded before the bindings because the scene is built from this record. If loading fails
        // the test is marked failed, but the constructor carries on with a default record.
        auto record = NewCollectionFiltersSceneRecord::Load(SourceDir() + "/data");
        EXPECT_TRUE(record.has_value());
        if (record) Record = *record;
        auto& app = Shell.Container;
        app.Bind<Core::Scenes::Context::Popup::PopupService>().To<RecordingPopupService>();
        app.Bind<Core::Services::Audio::AudioService>().To<RecordingSounds>();
        app.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>();
        app.Bind<Core::Scenes::Main::NewCollection::NewCollectionDeckBundleService>();
        app.BindInterfacesAndSelfTo<Core::Services::Navigation::Back::BackService>();
        app.BindInterfacesAndSelfTo<Core::Systems::Device::PlatformSystem>();
        app.Bind<Core::Systems::Network::NetworkSystem>().FromInstance(*_network);
        app.Bind<AnalyticsService>().AsSingle();
        app.BindInterfacesAndSelfTo<Core::Systems::Analytics::AnalyticsSystem>().AsSingle();
        app.BindInterfacesAndSelfTo<Core::Services::User::UserService>().AsSingle();
        app.Bind<Core::Services::User::UserNetService>().AsSingle();
        app.Bind<Core::Services::Cards::CollectionNetService>().AsSingle();
        app.Bind<Core::Services::Localization::LocalizationService>().FromInstance(Localization);
        app.Bind<NewCollectionFiltersSceneRecord>().FromInstance(Record);
        // The start branch stands in as a named object: the sets screen needs the card services.
        const std::string sets(Core::Scenes::Main::NewCollection::NewCollectionConsts::NEW_COLLECTION_SETS_SCENE);
        // Registered under the path the start branch is loaded from, with the collection root as
        // its parent, so opening the collection finds a scene there without building the real one.
        Shell.World.Scenes().Register(std::string(Core::Scenes::Main::NewCollection::NewCollectionBranchPlaceholders::FOLDER) + sets + ".scene",
                                      [sets](SceneBuildContext& context) {
                                          context.SetParentScene(std::string(Core::Scenes::Main::NewCollection::NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE));
                                          context.CreateRoot(sets + "Placeholder");
                                      });
        Core::Scenes::Main::NewCollection::NewCollectionRootScene::Register(Shell.World.Scenes());
        // Starting comes after all bindings and scene registrations, since the shell resolves
        // services and loads scenes from here on.
        Shell.Start("DashboardV2Scene");
        auto load = Localization.ChangeLanguageAsync(LanguageCode::EN_EN);
        // Waits for the language to load, so texts are ready before any test opens the collection.
        // A load that does not finish in time fails here.
        EXPECT_TRUE(Finish(load, 600) && Localization.IsReady());
    }
    ~FiltersSceneTest() override {
        // The application is shut down while the localization and the other members it was given
        // still exist; only then is the localization disposed and the shared input and screen
        // state cleared.
        Core::Injection::ShutDownApplication(Shell.World, Shell.Container);
        Localization.Dispose();
        EventSystem::ClearPendingInput();
        Input::Reset();
        Screen::Reset();
    }

    // The collection entered as the footer does, every scene change it started settled, the panel's
    // first close slide run out.
    bool Open() {
        auto push = Shell.Nav().PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
        // Settle runs only if the push completed in time; otherwise Open returns false and the
        // test stops at its ASSERT_TRUE.
        return Loop().RunUntil([&] { return push.IsCompleted(); }, 200) && Settle();
    }
    bool Settle() {
        // Navigation may still be idle right after a request, so a few frames pass first;
        // otherwise the idle check could succeed before the change has begun. The final 0.3
        // seconds let the panel's slide finish.
        Loop().StepFrames(6);
        if (!Loop().RunUntil([&] { return !Shell.Nav().IsBusy(); }, 200)) return false;
        Loop().StepSeconds(0.3);
        return true;
    }
    Platform::Scene* Filters() { return Shell.World.Scenes().GetSceneByName(C::NEW_COLLECTION_FILTERS_SCENE); }
    Platform::Scene* Root() { return Shell.World.Scenes().GetSceneByName(C::NEW_COLLECTION_ROOT_SCENE); }
    // Resolved anew on each call from the root scene's container. There is no null check, so the
    // collection must be open.
    NewCollectionFiltersService& Hub() { return Root()->Container()->Resolve<NewCollectionFiltersService>(); }
    Core::Scenes::Main::NewCollection::NewCollectionNavigationService& Branches() {
        return Root()->Container()->Resolve<Core::Scenes::Main::NewCollection::NewCollectionNavigationService>();
    }
    Core::Services::Layout::LayoutService& Layout() { return Shell.Container.Resolve<Core::Services::Layout::LayoutService>(); }
    // The cast holds because the constructor binds the audio service to RecordingSounds.
    RecordingSounds& Sounds() { return static_cast<RecordingSounds&>(Shell.Container.Resolve<Core::Services::Audio::AudioService>()); }
    // Searches the roots in order and returns the first match, hidden objects included. Names used
    // in several places, such as Switch or Glow, must be looked up below their own parent instead.
    GameObject* Find(const std::string& name) {
        if (!Filters()) return nullptr;
        for (GameObject* root : Filters()->GetRootGameObjects()) {
            if (root->Name() == name) return root;
            if (auto* found = UiTreeQuery::FindByName(*root, name)) return found;
        }
        return nullptr;
    }
    GameObject& Named(const std::string& name) {
        GameObject* found = Find(name);
        EXPECT_NE(found, nullptr) << name;
        // A missing name fails the test but yields the first root, so the remaining lines can run
        // without a null reference. The filter scene must be loaded for this fallback to work.
        return found ? *found : *Filters()->GetRootGameObjects().front();
    }
    static Vector2 Centre(const GameObject& object) {
        const auto corners = static_cast<const RectTransform&>(object.GetTransform()).GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the middle: (100, 40) and
        // (220, 100) give (160, 70).
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    void Tap(const std::string& name) {
        // The tap goes to a point on the screen, not to the object, so the target must be on
        // screen and uncovered. Open the panel and let its slide finish before tapping anything in
        // it.
        TestInput::Tap(Centre(Named(name)));
        Loop().StepFrames(2);
    }
    // The names of a parent's active children, in order.
    std::vector<std::string> Children(const std::string& parent) {
        std::vector<std::string> names;
        // Looks at each child's own flag, so active children are listed even while the parent is
        // hidden.
        const Transform& transform = Named(parent).GetTransform();
        for (int i = 0; i < transform.ChildCount(); ++i)
            if (transform.GetChild(i).GetGameObject().ActiveSelf()) names.push_back(transform.GetChild(i).GetGameObject().Name());
        return names;
    }
    // Reads the glow's own flag, so the answer is the same whether the panel is open or closed.
    // The toggle must have a Glow below it.
    bool Lit(const std::string& toggle) { return UiTreeQuery::FindByName(Named(toggle), "Glow")->ActiveSelf(); }
    // Unlike Children and Lit, this also needs every parent to be active.
    bool Shown(const std::string& name) { return Named(name).ActiveInHierarchy(); }
    // The slide moves the panel's anchors: 0 is fully open, and 1 is a whole parent width to the
    // right, out of view.
    float PanelX() { return static_cast<const RectTransform&>(Named(std::string(Scene::PANEL)).GetTransform()).AnchorMin().x; }
    // Reduces the current feature's sort options to pairs of name and direction, which can be
    // compared as a list in order.
    std::vector<SortKey> Sent() {
        std::vector<SortKey> keys;
        for (const auto& key : Hub().CurrentFilters()->SortOptions) keys.emplace_back(key.Name, key.Direction);
        return keys;
    }
    void PressBack() {
        // Press and release fall in different frames, so the key is seen going down before it
        // comes up.
        Input::PressKey(KeyCode::Escape);
        Loop().StepFrames(2);
        Input::ReleaseKey(KeyCode::Escape);
        Loop().StepFrames(2);
    }

    NavigationWorld Shell;
    WrittenTexts Texts;
    Core::Services::Localization::ParseCustomTagService Parse;
    Core::Services::Localization::LocalizationService Localization;
    NewCollectionFiltersSceneRecord Record;
    // Members are built before the constructor's body runs, so what is logged while the shell
    // starts is captured as well.
    LogCapture Log;
};

TEST_F(FiltersSceneTest, TheSceneLoadsOverTheRootClosedWithEverySectionInItsOrderAndTheSortListOfItsRecord) {
    ASSERT_TRUE(Open());
    ASSERT_NE(Filters(), nullptr);
    EXPECT_TRUE(Filters()->IsLoaded());
    // The written texts hold only the collection's file; the rest of the run logs nothing.
    std::vector<std::string> errors;
    for (const auto& line : Log.LinesAt(LogLevel::Error))
        if (!line.starts_with("LocalizationService")) errors.push_back(line);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_NEAR(PanelX(), 1.0f, 1e-4) << "closed, off screen to the right";
    EXPECT_FALSE(Shown(std::string(Scene::SHORTCUT_BAR)));
    EXPECT_EQ(Children("ElementFilterToggles"), (std::vector<std::string>{"ElementToggle_LIFE", "ElementToggle_EARTH", "ElementToggle_DARK",
                                                                          "ElementToggle_WATER", "ElementToggle_FIRE", "ElementToggle_LIGHT",
                                                                          "ElementToggle_AIR"}));
    EXPECT_EQ(Children("RarityFilterToggles").size(), 9u);
    EXPECT_EQ(Children("RankShortcuts"), (std::vector<std::string>{"RankQuick_I", "RankQuick_II", "RankQuick_III", "RankQuick_IV", "RankQuick_V"}));
    // Children skips inactive objects, so FIELD is the one power range quick button that is
    // switched on here.
    EXPECT_EQ(Children("PowerRangeShortcuts"), std::vector<std::string>{"PowerRangeQuick_FIELD"});
    EXPECT_EQ(Children("NatureShortcuts"), (std::vector<std::string>{"NatureQuick_NFT", "NatureQuick_STATIC"}));
    EXPECT_FALSE(Shown("SettingsToggles")) << "no preset shows the settings";
    EXPECT_EQ(Children(std::string(Scene::SORT_CONTENT)), (std::vector<std::string>{"Sort_Power", "Sort_Rarity", "Sort_Name", "Sort_Element",
                                                                                     "Sort_Grade", "Sort_Number", "Sort_Animation", "Sort_Id"}));
    EXPECT_TRUE(Named("Sort_Power").GetComponent<SortWidget>()->GetIsDesc());
    EXPECT_FALSE(Named("Sort_Rarity").GetComponent<SortWidget>()->GetIsDesc());
    // This is the current feature before any screen has read its own filters, so a change made now
    // would land in the deck editor's model.
    EXPECT_EQ(Hub().CurrentFeature(), FilterRelatedFeature::DECK_EDITION);
    EXPECT_TRUE(Lit("ElementToggle_FIRE")) << "an unrestricted section shows every toggle lit";
}

TEST_F(FiltersSceneTest, AToggleTappedInThePanelReachesTheNextCardQueryOfTheScreenOnDisplay) {
    ASSERT_TRUE(Open());
    Layout().ShowFooter(std::make_shared<Core::Services::Layout::LayoutFooterModel>(std::nullopt));
    // Kept to check later that closing the panel restores this same footer model and not a new
    // one.
    const auto footer = Layout().Footer().Value();
    // The screen standing in for the collection's card lists: it reads its family's filter, which makes
    // the family current, and opens the panel from its filter button.
    const auto screenFilter = Hub().GetFiltersOf(FilterRelatedFeature::GLOBAL_LIST);
    Hub().Open();
    Loop().StepSeconds(0.3);
    EXPECT_NEAR(PanelX(), 0.0f, 1e-4);
    EXPECT_EQ(Layout().Footer().Value(), nullptr) << "the open panel hides the footer";
    Tap("ElementToggle_FIRE");
    Tap("PowerRangeToggle_FIELD");
    ASSERT_NE(screenFilter.Value(), nullptr);
    // The section began unrestricted with every toggle lit. The first tap narrows it to the tapped
    // value, giving just FIRE rather than everything except FIRE.
    EXPECT_EQ(screenFilter.Value()->Colors, std::vector<CardElement>{CardElement::FIRE});
    EXPECT_EQ(screenFilter.Value()->PowerRanges, std::vector<RangeType>{RangeType::FIELD});
    EXPECT_TRUE(Lit("ElementToggle_FIRE"));
    EXPECT_FALSE(Lit("ElementToggle_WATER"));
    Tap(std::string(Scene::BACK_BUTTON));
    Loop().StepSeconds(0.3);
    EXPECT_NEAR(PanelX(), 1.0f, 1e-4);
    EXPECT_EQ(Layout().Footer().Value(), footer);

    Core::Services::Cards::CollectionNetService net(*_network);
    auto response = Await(net.GetAllCardsAsync(screenFilter.Value().get(), {}, 0, false));
    ASSERT_TRUE(response.IsSuccess());
    // An empty reply would pass the loop below without checking a single card.
    ASSERT_FALSE(response.Data()->empty());
    std::map<std::string, boost::json::object> facts;
    for (const auto& owned : _standin.Owned().Cards()) facts[std::string(owned.Card.at("uuid").as_string())] = owned.Facts.as_object();
    for (const auto& card : *response.Data()) {
        const auto& fact = facts.at(card.Uuid.value_or(""));
        EXPECT_EQ(fact.at("element"), "FIRE") << card.Uuid.value_or("");
        EXPECT_EQ(fact.at("type"), "FIELD") << card.Uuid.value_or("");
    }
    // This read also makes DECK_EDITION current, which is harmless as the last step of the test.
    EXPECT_EQ(Hub().GetFiltersOf(FilterRelatedFeature::DECK_EDITION).Value()->Colors.size(), 0u) << "another family keeps its own filter";
}

TEST_F(FiltersSceneTest, TheSortListSendsItsKeysOnItsFirstTouchAndAfterAPresetsKeys) {
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Hub().CurrentFilters()->SortOptions.empty()) << "nothing is sorted before the player acts";
    Hub().Open();
    Loop().StepSeconds(0.3);
    // Every sort row has its own Switch, so the search starts at the rarity row.
    TestInput::Tap(Centre(*UiTreeQuery::FindByName(Named("Sort_Rarity"), "Switch")));
    Loop().StepFrames(2);
    // One touch sends all eight keys in list order, not only the one touched. POWER was descending
    // from the start and RARITY has just been flipped; the rest are still ascending.
    std::vector<SortKey> expected = {{CardBattleSortName::POWER, DESC},       {CardBattleSortName::RARITY, DESC},
                                     {CardBattleSortName::NAME, ASC},         {CardBattleSortName::ELEMENTS, ASC},
                                     {CardBattleSortName::RANK_GRADE, ASC},   {CardBattleSortName::NUMBERING, ASC},
                                     {CardBattleSortName::ANIMATION_LEVEL, ASC}, {CardBattleSortName::ID, ASC}};
    EXPECT_EQ(Sent(), expected);
    // A preset's keys, as the preset dropdown applies them: the list on screen stays as it was.
    DTO::TcgApi::CardBattleSortOrder byId;
    byId.Name = CardBattleSortName::ID;
    byId.Direction = DESC;
    Hub().SetSortOrder({byId});
    // The preset replaces the eight keys in the model with its single one, while the rows on
    // screen keep their directions.
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_TRUE(Named("Sort_Rarity").GetComponent<SortWidget>()->GetIsDesc());
    TestInput::Tap(Centre(*UiTreeQuery::FindByName(Named("Sort_Rarity"), "Switch")));
    Loop().StepFrames(2);
    // The row still showed descending, so this touch turns RARITY to ascending and sends all eight
    // keys again in place of the preset's one.
    expected[1].second = ASC;
    EXPECT_EQ(Sent(), expected) << "the next touch sends the list's keys";
    Loop().StepSeconds(0.5);
    Tap(std::string(Scene::SORT_RESET_BUTTON));
    // POWER becomes ascending too, although it was descending when the scene opened, so a reset
    // does not bring back the opening state.
    for (auto& key : expected) key.second = ASC;
    EXPECT_EQ(Sent(), expected) << "reset: the first order, all ascending";
    EXPECT_EQ(Sounds().Played.back(), "sfx-reset");
}

TEST_F(FiltersSceneTest, TheNameClearButtonClearsAfterTheWaitAndThePopupsClearOnlyEmptiesTheFields) {
    ASSERT_TRUE(Open());
    Hub().Open();
    Loop().StepSeconds(0.3);
    auto* field = Named("NameInput").GetComponent<InputField>();
    field->SetText("imp");
    // Typed text reaches the model only after a short delay, and 0.35 seconds is enough for it to
    // pass.
    Loop().StepSeconds(0.35);
    EXPECT_EQ(Hub().CurrentFilters()->CardName.value_or(""), "imp");
    EXPECT_TRUE(Shown("NameClearButton"));
    EXPECT_FALSE(Shown("NameGlassIcon"));
    Tap("NameClearButton");
    EXPECT_EQ(Hub().CurrentFilters()->CardName.value_or(""), "imp") << "not before the wait";
    Loop().StepSeconds(0.35);
    // The fallback differs from the expected value on purpose: a missing name would read as \"?\",
    // so this proves the name is present and empty.
    EXPECT_EQ(Hub().CurrentFilters()->CardName.value_or("?"), "");
    EXPECT_EQ(field->GetText(), "") << "the redraw empties the field";

    field->SetText("warden");
    Loop().StepSeconds(0.35);
    ASSERT_EQ(Hub().CurrentFilters()->CardName.value_or(""), "warden");
    Hub().Close();
    Loop().StepSeconds(0.3);
    // The quick search popup, slid in; its clear button shows once a text is confirmed.
    auto* shortcut = Named("ShortcutNameInput").GetComponent<InputField>();
    EXPECT_EQ(shortcut->GetText(), "warden") << "both fields show the model's name";
    // Opens the popup through its component, without going through the button that would normally
    // do it.
    Named("NameFilter").GetComponent<NewCollectionNameFilter>()->ShowQuickAccessPanel(true);
    // The slide's length comes from the scene's record, so the wait follows it, with a small
    // margin before the tap needs the button in place.
    Loop().StepSeconds(Record.AnimDelay + 0.05);
    Tap("ShortcutConfirmButton");
    Loop().StepSeconds(Record.AnimDelay + 0.35);
    ASSERT_TRUE(Shown("ShortcutClearButton"));
    Tap("ShortcutClearButton");
    Loop().StepSeconds(0.35);
    EXPECT_EQ(shortcut->GetText(), "");
    EXPECT_EQ(field->GetText(), "");
    // The fields and the model now differ: both fields are empty while the hub still filters by
    // \"warden\".
    EXPECT_EQ(Hub().CurrentFilters()->CardName.value_or(""), "warden") << "the popup's clear publishes nothing";
}

TEST_F(FiltersSceneTest, TheBarStaysHiddenAfterABackUntilAnotherPresetAndItemDetailsHideBothCanvases) {
    ASSERT_TRUE(Open());
    Hub().ShowFilterShortcut(FilterShortcutPreset::DECK_EDITION);
    Loop().Step();
    ASSERT_TRUE(Shown(std::string(Scene::SHORTCUT_BAR)));
    EXPECT_EQ(Children(std::string(Scene::SHORTCUT_BAR)), (std::vector<std::string>{"ElementShortcuts", "PowerRangeShortcuts"}));
    auto push = Branches().PushAsync(std::string(C::NEW_COLLECTION_PRODUCTS_SCENE));
    ASSERT_TRUE(Settle());
    // Going back from the products scene hides the bar, but the hub's requested preset stays
    // DECK_EDITION. Asking for that preset again is therefore no change and shows nothing, while a
    // different preset does.
    Branches().Back();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown(std::string(Scene::SHORTCUT_BAR))) << "a back hides the bar";
    Hub().ShowFilterShortcut(FilterShortcutPreset::DECK_EDITION);
    Loop().Step();
    EXPECT_FALSE(Shown(std::string(Scene::SHORTCUT_BAR))) << "the same preset again publishes nothing";
    Hub().ShowFilterShortcut(FilterShortcutPreset::CARD_STACK_STANDARD);
    Loop().Step();
    EXPECT_TRUE(Shown(std::string(Scene::SHORTCUT_BAR)));
    // The bar's groups depend on the preset: this one swaps the element and power range groups for
    // nature, quality and rank.
    EXPECT_EQ(Children(std::string(Scene::SHORTCUT_BAR)), (std::vector<std::string>{"NatureShortcuts", "QualityShortcuts", "RankShortcuts"}));

    // One scene change, made by adding or removing the scene, and whether both canvases should be
    // active after it.
    struct Case {
        std::string Scene;
        bool Remove;
        bool Shown;
    };
    const std::string details(C::NEW_COLLECTION_ITEM_DETAILS_SCENE);
    // The cases build on each other and must stay in this order: products leaves the canvases
    // shown, item details added over it hides them, and removing item details shows them again.
    for (const Case& c : {Case{std::string(C::NEW_COLLECTION_PRODUCTS_SCENE), false, true}, Case{details, false, false},
                          Case{details, true, true}}) {
        auto change = c.Remove ? Branches().RemoveAsync(c.Scene) : Branches().AddAsync(c.Scene);
        ASSERT_TRUE(Settle()) << c.Scene;
        // Reads the canvas's own flag, so it is the canvas itself that must be switched and not
        // one of its parents.
        EXPECT_EQ(Named(std::string(Scene::CANVAS)).ActiveSelf(), c.Shown) << c.Scene << c.Remove;
        EXPECT_EQ(Named(std::string(Scene::QUICK_ACCESS_CANVAS)).ActiveSelf(), c.Shown) << c.Scene << c.Remove;
    }
}

TEST_F(FiltersSceneTest, TheBarsQualityButtonStepsTheQualitiesAndItsLastStateAsksForBoth) {
    ASSERT_TRUE(Open());
    Hub().ShowFilterShortcut(FilterShortcutPreset::CARD_STACK_STANDARD);
    Loop().Step();
    // The state shown is the one display of the button that is active.
    const auto state = [&] {
        const auto names = Children("FoilShortcut");
        // None or several active displays give \"?\", which matches no expected state and so fails
        // the comparison.
        return names.size() == 1 ? names.front() : std::string("?");
    };
    struct Step {
        std::vector<QualityType> Qualities;
        std::string Shown;
    };
    // The steps follow one another through the same button: FOIL alone, then NORMAL alone, then
    // both. The last one lists both qualities explicitly instead of leaving the list empty, and
    // the button returns to State0.
    for (const Step& step : {Step{{QualityType::FOIL}, "State1"}, Step{{QualityType::NORMAL}, "State2"},
                             Step{{QualityType::FOIL, QualityType::NORMAL}, "State0"}}) {
        Tap("FoilShortcut");
        EXPECT_EQ(Hub().CurrentFilters()->Qualities, step.Qualities) << step.Shown;
        EXPECT_EQ(state(), step.Shown) << "redrawn from the model";
    }
    // The panel's toggles are drawn from the same model as the bar, so they follow a change made
    // through the bar's button.
    EXPECT_TRUE(Lit("QualityToggle_FOIL"));
    EXPECT_TRUE(Lit("QualityToggle_NORMAL"));
    // A hidden bar hides every group, whatever each one's flag.
    auto& ui = Filters()->Container()->Resolve<NewCollectionFilterUIController>();
    // The first flag stands for the bar and is false, while the nine others ask for their groups
    // to be shown.
    ui.ShowShortcuts(false, true, true, true, true, true, true, true, true, true);
    // Children ignores whether the bar itself is hidden, so an empty list means every group was
    // switched off on its own.
    EXPECT_TRUE(Children(std::string(Scene::SHORTCUT_BAR)).empty());
    EXPECT_FALSE(Shown(std::string(Scene::SHORTCUT_BAR)));
}

TEST_F(FiltersSceneTest, OpenedTheBackKeyClosesThePanelAndTheFooterComesBackAsItWas) {
    ASSERT_TRUE(Open());
    Layout().ShowFooter(std::make_shared<Core::Services::Layout::LayoutFooterModel>(std::nullopt));
    const auto footer = Layout().Footer().Value();
    Hub().Open();
    Loop().StepSeconds(0.3);
    EXPECT_EQ(Layout().Footer().Value(), nullptr);
    PressBack();
    // The hub's state and the footer change at once on the back key; the panel's position is
    // checked only after its slide has had time to finish.
    EXPECT_FALSE(Hub().IsMainOpened().Value());
    EXPECT_EQ(Layout().Footer().Value(), footer);
    Loop().StepSeconds(0.3);
    EXPECT_NEAR(PanelX(), 1.0f, 1e-4);
}

// The open panel drawn off-screen with the deck editor's presets, FIRE and HIGH selected and its bar.
TEST_F(FiltersSceneTest, TheOpenPanelIsDrawnWithItsSelectionsAndTheBarNothingOutsideItsBox) {
    // Opened before the collection, so the frames stepped from here on have a display to be drawn
    // to.
    auto display = Display::Open(Shell.World);
    ASSERT_EQ(display->GetMode(), Display::Mode::Offscreen);
    ASSERT_TRUE(Open());
    // Sets which sections the panel shows, while the next call sets the bar's groups; the two
    // presets are separate and both are needed here.
    Hub().ChangeMainFiltersShowState(MainFiltersPreset::DECK_EDITION);
    Hub().ShowFilterShortcut(FilterShortcutPreset::DECK_EDITION);
    Hub().Open();
    Loop().StepSeconds(0.3);
    Tap("ElementToggle_FIRE");
    Tap("PowerRangeToggle_HIGH");
    Loop().StepFrames(3);
    const RgbaImage frame = display->ReadFrame();
    // The picture is written only when the variable names a path, and none of the checks depend on
    // it.
    if (const char* path = std::getenv("VMR_FILTERS_SCREENSHOT")) WritePng(frame, path);
    const auto at = [&](const std::string& name, float dx, float dy) {
        const auto corners = static_cast<const RectTransform&>(Named(name).GetTransform()).GetWorldCorners();
        // World y grows upwards from the bottom while image rows count down from the top, so the
        // row is flipped: with a height of 1080, a y of 103 is row 976.
        return frame.GetPixel(static_cast<int>(corners[0].x + dx), frame.Height() - 1 - static_cast<int>(corners[0].y + dy));
    };
    // A selected toggle's glow, an unselected toggle's back, the panel and the bar, each at a corner.
    const auto fire = at("ElementToggle_FIRE", 3, 3);
    const auto water = at("ElementToggle_WATER", 3, 3);
    // Compared with an unselected neighbour from the same frame, by a margin of 40, so the check
    // does not depend on an exact colour.
    EXPECT_GT(fire.B, water.B + 40) << "FIRE glows";
    EXPECT_GT(at("PowerRangeToggle_HIGH", 3, 3).B, at("PowerRangeToggle_SMALL", 3, 3).B + 40) << "HIGH glows";
    const auto quickFire = at("ElementQuick_FIRE", 3, 3);
    EXPECT_GT(quickFire.R, 150) << "the bar's FIRE keeps its colour";
    EXPECT_FALSE(Shown("PossessionFilterToggles")) << "the deck editor hides possession";
    // Every shown toggle lies inside its strip, and every strip inside the screen.
    for (const char* strip : {"ElementFilterToggles", "RuneFilterToggles", "PowerRangeFilterToggles", "RarityFilterToggles", "GradeFilterToggles",
                              "CollectionFilterToggles", "AdvancementFilterToggles", "NatureFilterToggles", "QualityFilterToggles"}) {
        const auto box = static_cast<const RectTransform&>(Named(strip).GetTransform()).GetWorldCorners();
        EXPECT_GE(box[0].x, 0.0f) << strip;
        // The limit is the screen width set in the fixture's constructor, and the two have to
        // change together.
        EXPECT_LE(box[2].x, 1920.0f) << strip;
        EXPECT_GE(box[0].y, 0.0f) << strip;
        const Transform& row = Named(strip).GetTransform();
        for (int i = 0; i < row.ChildCount(); ++i) {
            // Inactive children are measured too, so a toggle hidden by the current preset must
            // also fit its strip. The half unit allows for rounding at the edges.
            const auto inner = static_cast<const RectTransform&>(row.GetChild(i)).GetWorldCorners();
            EXPECT_GE(inner[0].x, box[0].x - 0.5f) << row.GetChild(i).GetGameObject().Name();
            EXPECT_LE(inner[2].x, box[2].x + 0.5f) << row.GetChild(i).GetGameObject().Name();
        }
    }
    const auto bar = static_cast<const RectTransform&>(Named(std::string(Scene::SHORTCUT_BAR)).GetTransform()).GetWorldCorners();
    const auto panelArea = static_cast<const RectTransform&>(Named("FiltersPanelArea").GetTransform()).GetWorldCorners();
    // Compares the bar's lower edge with the panel area's upper edge; touching is allowed,
    // overlapping is not.
    EXPECT_GE(bar[0].y, panelArea[2].y) << "the bar lies above the panel";
}

}  // namespace
}  // namespace VMR::Tests::Collection

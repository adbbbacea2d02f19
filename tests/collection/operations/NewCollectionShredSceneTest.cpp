#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "account/NetworkStatusService.h"
#include "account/WebSocketService.h"
#include "app/ApplicationShutdown.h"
#include "cards/CardModel.h"
#include "cards/rewards/RewardsWorld.h"
#include "collection/decks/DecksRewardServices.h"
#include "collection/decks/DecksWorld.h"
#include "collection/operations/shred/NewCollectionShredManager.h"
#include "collection/operations/shred/NewCollectionShredService.h"
#include "collection/operations/shred/view/NewCollectionShredUIController.h"
#include "collection/pages/ItemDetailsService.h"
#include "collection/pages/NewCollectionSetModel.h"
#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionCardsSelectionService.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionRootScene.h"
#include "craft/CraftService.h"
#include "missions/inforeward/InfoRewardService.h"
#include "missions/rewards/NewRewardService.h"
#include "net/websocket/WebSocketSecrets.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/core/PlatformLog.h"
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
#include "profile/NewProfileService.h"
#include "shell/ShellDoubles.h"
#include "shell/back/BackService.h"
#include "standin/CardShreds.h"
#include "standin/GraphQLEndpoint.h"
#include "support/FrameFile.h"
#include "ui/widgets/NewCollectionFilterToggle.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/MintCardService.h"
#include "wallet/MintNetService.h"

namespace {

using namespace VMR;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
namespace Collection = Core::Scenes::Main::NewCollection;
namespace ShredBranch = Collection::Branches::Shred;
using ShredBranch::Logic::NewCollectionShredManager;
using ShredBranch::View::NewCollectionShredUIController;
using ShredBranch::View::NewCollectionUnitShredPopupUIController;
using DTO::TcgCommon::CardRarity;

// Operation names as the server sees them. World.Count() and World.Sent() take them as keys, so a
// wrong letter would look like a request that was never made.
constexpr const char* DUPLICATE_PREVIEW = "CardDisenchantCardsDuplicatePreview";
constexpr const char* DUPLICATE_SHRED = "CardDisenchantCardsDuplicate";
constexpr const char* SELECTION_PREVIEW = "CardDisenchantCardsPreview";
constexpr const char* SELECTION_SHRED = "CardDisenchantCards";

// Builds a set model for SetCurrentSet(). The one number in its list is season * 10 + set, so
// season 1 and set 2 give 12; a set of 10 or more would collide with the next season's numbers.
std::shared_ptr<Collection::NewCollectionSetModel> ShredSet(int season, int set, bool prestige) {
    auto model = std::make_shared<Collection::NewCollectionSetModel>();
    model->SetData = Core::Services::Cards::SetDataModel(season, set, std::vector<int32_t>{season * 10 + set});
    model->IsPrestige = prestige;
    return model;
}

// The shred scene over the collection root, with the reward overlay's services, on the stand-in.
class NewCollectionShredSceneTest : public ::testing::Test {
protected:
    // Screen, input, event system and data path are reached through static calls, so they outlive
    // a single test and are put into a known state first. The bindings come next, because
    // World.Start() has to find them in place.
    NewCollectionShredSceneTest() {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1920, 1080);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        Platform::Application::SetReadOnlyDataPath(VMR::Tests::SourceDir() + "/data");
        World.Cards.Extras->Info.Infos.ShredEnabled = true;
        auto& app = World.App;
        // Recording doubles stand in for popups and sounds.
        app.Bind<Core::Scenes::Context::Popup::PopupService>().To<VMR::Tests::RecordingPopupService>();
        app.Bind<Core::Services::Audio::AudioService>().To<VMR::Tests::Collection::RecordingSounds>();
        app.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>();
        app.BindInterfacesAndSelfTo<Core::Services::Navigation::Back::BackService>();
        app.Bind<Collection::NewCollectionDeckBundleService>().AsSingle();
        app.Bind<Core::Services::Blockchain::MintCardService>().AsSingle();
        app.Bind<Core::Services::Craft::CraftService>().AsSingle();
        app.Bind<Core::Services::Blockchain::MintNetService>().AsSingle();
        app.Bind<Core::Services::Blockchain::BlockchainNetService>().AsSingle();
        Rewarding.Bind(World);
        // The reward overlay's scene, without its views: tests go through it as its logic would.
        Scenes().Register("Scenes/NewRewardScene.scene", [](Platform::SceneBuildContext& context) { context.CreateRoot("NewRewardRoot"); });
        // An EXPECT rather than an ASSERT, because the fatal assertions return from the function
        // and cannot be used in a constructor.
        EXPECT_TRUE(World.Start());
        // Scenes loaded from here on take their services from World.App, where the bindings above
        // were made. The destructor undoes this.
        Scenes().SetApplicationContainer(&app);
        Collection::NewCollectionRootScene::Register(Scenes());
    }
    // The application is shut down while World and its scenes still exist, since members are
    // destroyed after this body. The scene manager then goes back to the shell's container, so it
    // does not keep pointing at World.App. Pending input is dropped so that a tap cannot reach the
    // next test.
    ~NewCollectionShredSceneTest() override {
        Core::Injection::ShutDownApplication(World.Cards.Extras->Shell.World, World.App);
        Scenes().SetApplicationContainer(&World.Cards.Extras->Shell.Container);
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
    }

    Platform::SceneManager& Scenes() { return World.Cards.Extras->Shell.World.Scenes(); }
    Core::Services::Navigation::NavigationService& Nav() { return World.Cards.Extras->Shell.Nav(); }
    // Resolves from the collection root scene's own container. It dereferences the scene without a
    // check, so EnterCollection() must have succeeded first.
    template <class T>
    T& FromRoot() {
        return Scenes().GetSceneByName(C::NEW_COLLECTION_ROOT_SCENE)->Container()->Resolve<T>();
    }
    Collection::NewCollectionNavigationService& Branches() { return FromRoot<Collection::NewCollectionNavigationService>(); }
    ShredBranch::Logic::NewCollectionShredService& Service() { return FromRoot<ShredBranch::Logic::NewCollectionShredService>(); }
    // Taken from World and not from the root or shred scene, so it can still be asked after the
    // shred scene has closed.
    Core::Scenes::Transition::NewReward::Service::NewRewardService& Overlay() {
        return World.Resolve<Core::Scenes::Transition::NewReward::Service::NewRewardService>();
    }
    // The first of the main scenes, or an empty string when there are none, so a comparison fails
    // cleanly instead of reading an empty list.
    std::string Top() {
        const auto scenes = Branches().MainScenes();
        return scenes.empty() ? std::string() : scenes.front();
    }
    // Steps six frames before looking at the navigation, because work started by the last action
    // may not have made it busy yet and an immediate check could pass too early. False means it
    // was still busy at the limit.
    bool Settled() {
        Loop.StepFrames(6);
        return Loop.RunUntil([&] { return !Nav().IsBusy(); }, 2000);
    }
    // Signs in, pushes the root scene and waits for it, and only then sets the set, since the
    // service holding it lives in that scene. A null set stands for the whole collection: the
    // shred scene then shows its global title.
    bool EnterCollection(std::shared_ptr<Collection::NewCollectionSetModel> set = nullptr) {
        World.SignIn(8);
        auto push = Nav().PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
        if (!Loop.RunUntil([&] { return push.IsCompleted(); }, 200)) return false;
        if (!Settled()) return false;
        FromRoot<Collection::NewCollectionConsultationService>().SetCurrentSet(std::move(set));
        return true;
    }
    // Looks the scene up afresh on each call and gives null while it is absent or still loading.
    // Tests use it both to wait for the scene and to prove it has closed.
    Platform::Scene* ShredScene() {
        Platform::Scene* scene = Scenes().GetSceneByName(C::NEW_COLLECTION_SHRED_SCENE);
        return scene && scene->IsLoaded() ? scene : nullptr;
    }
    // This and the two accessors below dereference ShredScene() directly, so call them only once
    // it is known to be non-null.
    NewCollectionShredUIController& View() { return ShredScene()->Container()->Resolve<NewCollectionShredUIController>(); }
    NewCollectionUnitShredPopupUIController& Popup() { return ShredScene()->Container()->Resolve<NewCollectionUnitShredPopupUIController>(); }
    NewCollectionShredManager& Manager() { return ShredScene()->Container()->Resolve<NewCollectionShredManager>(); }
    // The mode choice, opened as the collection's rolling menu opens it.
    bool OpenModeChoice() {
        Service().OpenShredSelectionMode(std::nullopt);
        // The scene can be loaded before its panel is shown, so both are awaited. The null check
        // has to stay first, because View() needs the loaded scene.
        if (!Loop.RunUntil([&] { return ShredScene() != nullptr && Visible(View().GetParts().ShredModeSelectionPanel); }, 2000)) return false;
        return Settled();
    }
    // The duplicates panel with its first preview answered.
    bool OpenDuplicates() {
        if (!OpenModeChoice()) return false;
        // Counted before the tap, so the wait below looks for a new request even if earlier
        // previews were sent in the same test.
        const size_t asked = World.Count(DUPLICATE_PREVIEW);
        Tap(View().GetParts().AllDuplicatesModeButton.Get()->GetGameObject());
        // The preview leaves after a delay, during which nothing blocks yet. Waiting for the
        // unblocked state alone would therefore succeed at once; the higher count shows that the
        // request has really gone out.
        return Loop.RunUntil([&] { return World.Count(DUPLICATE_PREVIEW) > asked && !World.Loading.Blocking; }, 3000) && Settled();
    }
    // False for an empty handle as well as for an inactive object. An active object under an
    // inactive parent also counts as hidden, so closing a panel hides its children for this check.
    template <class T>
    static bool Visible(const Platform::Handle<T>& part) {
        const T* found = part.Get();
        return found && found->GetGameObject().ActiveInHierarchy();
    }
    // A missing text gives "?", which keeps it apart from a text that exists but is empty.
    static std::string TextOf(const Platform::Handle<Platform::Text>& text) { return text.Get() ? text.Get()->GetText() : "?"; }
    // Taps the middle of the rectangle, found from two opposite corners: (100, 200) and (300, 260)
    // give (200, 230). The tap goes to a point on the screen and not to the object itself, so the
    // layout must be ready. A failed ASSERT here leaves only this helper, and the calling test
    // goes on.
    void Tap(const Platform::GameObject& object) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&object.GetTransform());
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        // One step lets the tap be handled before the caller looks at its result.
        Loop.Step();
    }
    void Quit() { World.Resolve<Core::Services::Layout::LayoutService>().TriggerClick(Core::Services::Layout::LayoutClickType::Quit); }
    // Goes through the reward overlay the way the player closes it.
    bool ClaimRewards() {
        // Non-null rewards mean the overlay has something to show, and null means it is done.
        // Next() is called once, so the helper succeeds only if that single step brings the value
        // back to null.
        if (!Loop.RunUntil([&] { return Overlay().RewardsRx().Value() != nullptr; }, 3000)) return false;
        Overlay().Next();
        return Loop.RunUntil([&] { return Overlay().RewardsRx().Value() == nullptr; }, 3000);
    }

    // Declared first because World takes it by reference, and members are built in declaration
    // order and destroyed in reverse. World's texts are one JSON object: CARD_TEXTS is cut at its
    // last closing brace, and the added strings begin with a comma and bring a new brace. Another
    // text needs its comma as well.
    Platform::TestLoop Loop;
    // The card texts, the name random-card rewards take and the shred's counted texts.
    VMR::Tests::Decks::DecksWorld World{Loop, "complete",
                                        VMR::Tests::CARD_TEXTS.substr(0, VMR::Tests::CARD_TEXTS.rfind('}')) +
                                            R"(, "common/card": "cards", "collection/shred/selection": "{0} cards match",)"
                                            R"( "collection/shred/duplicates-confirm": "Shred {0} cards?",)"
                                            R"( "collection/shred/select-x-cards": "Shred {0} cards?"})"};
    // Comes after World, so it is destroyed before the world it was bound to.
    VMR::Tests::Decks::DecksRewardServices Rewarding;
};

// A run of digits gets one tag around the whole of it, so "12" is coloured once and not digit by
// digit. Digits inside a word count too: "S1" keeps its S outside the tag. A text without digits
// comes back unchanged.
TEST(ShredTextsTest, EveryRunOfDigitsIsColoured) {
    EXPECT_EQ(NewCollectionShredManager::ColorDigits("12 cards of 340 match"),
              "<color=#0DE1F4>12</color> cards of <color=#0DE1F4>340</color> match");
    EXPECT_EQ(NewCollectionShredManager::ColorDigits("S1 x7"), "S<color=#0DE1F4>1</color> x<color=#0DE1F4>7</color>");
    EXPECT_EQ(NewCollectionShredManager::ColorDigits("none"), "none");
}

// Follows the first preview from the tap to the panel, with no set chosen, so the title is the
// global one.
TEST_F(NewCollectionShredSceneTest, TheDefaultPreviewAfterTheWait_CarriesTheCounter_AndShowsItsMatchAndRewards) {
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(OpenModeChoice());
    EXPECT_EQ(TextOf(View().GetParts().TitleText), World.Cards.Localization.Get(NewCollectionShredManager::GLOBAL_TITLE_KEY));
    Tap(View().GetParts().AllDuplicatesModeButton.Get()->GetGameObject());
    // Still inside the wait: 0.2 seconds after the tap nothing may have been sent.
    Loop.StepSeconds(0.2);
    EXPECT_EQ(World.Count(DUPLICATE_PREVIEW), 0u);
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count(DUPLICATE_PREVIEW) == 1 && !World.Loading.Blocking; }, 3000));
    // Half a second more would reveal a second preview, for example one set off by filling in the
    // default toggles.
    Loop.StepSeconds(0.5);
    EXPECT_EQ(World.Count(DUPLICATE_PREVIEW), 1u);
    const auto input = World.Sent(DUPLICATE_PREVIEW);
    const auto sent = boost::json::serialize(input);
    // The request must carry the counter's starting value and the default filter, the same state
    // the toggles are checked against below.
    EXPECT_EQ(input.at("copiesToKeep"), 1) << sent;
    EXPECT_EQ(input.at("ranks"), boost::json::array{1}) << sent;
    EXPECT_EQ(input.at("rarities"), (boost::json::array{"COMMON", "UNCOMMON"})) << sent;
    const auto& parts = View().GetParts();
    EXPECT_EQ(View().KeepQuantity(), 1);
    EXPECT_EQ(TextOf(parts.KeepQuantityCount), "1");
    // The stand-in matches 12 copies for 60 static stones.
    EXPECT_NE(TextOf(parts.CardsMatchFoundCountText).find("<color=#0DE1F4>12</color>"), std::string::npos);
    EXPECT_TRUE(Visible(parts.CardsMatchFoundCountText));
    EXPECT_FALSE(Visible(parts.NoCardMatchFiltersText));
    EXPECT_TRUE(parts.ConfirmShredAllDuplicateCardsButton.Get()->IsInteractable());
    // One child is one reward tile, here the static stones.
    EXPECT_EQ(parts.RewardsContainer.Get()->GetTransform().ChildCount(), 1);
    // The toggles follow the default filter: rank 1, common and uncommon, normal copies only.
    EXPECT_TRUE(parts.RankFilterToggles[0].Get()->GetParts().Toggle.Get()->IsOn());
    // The toggles are indexed from 0 and ranks from 1, so index 1 is rank 2, which the default
    // leaves off.
    EXPECT_FALSE(parts.RankFilterToggles[1].Get()->GetParts().Toggle.Get()->IsOn());
    EXPECT_TRUE(parts.UncommonBtn.Get()->GetParts().Toggle.Get()->IsOn());
    EXPECT_FALSE(parts.RareBtn.Get()->GetParts().Toggle.Get()->IsOn());
    EXPECT_TRUE(parts.NormalBtn.Get()->GetParts().Toggle.Get()->IsOn());
    EXPECT_FALSE(parts.FoilBtn.Get()->GetParts().Toggle.Get()->IsOn());
}

TEST_F(NewCollectionShredSceneTest, ThreeChangesWithinTheWaitSendOnePreviewForTheLast_RemovingTheLastRankClearsAtOnce) {
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(OpenDuplicates());
    const auto& parts = View().GetParts();
    const size_t asked = World.Count(DUPLICATE_PREVIEW);
    // Indexes 1 and 2 add ranks 2 and 3 to the default rank 1, and the counter goes from 1 to 2.
    // The 0.1 second pauses are shorter than the wait, so the three changes must end in one
    // request with ranks 1, 2, 3 and two copies to keep.
    Tap(parts.RankFilterToggles[1].Get()->GetGameObject());
    Loop.StepSeconds(0.1);
    Tap(parts.RankFilterToggles[2].Get()->GetGameObject());
    Loop.StepSeconds(0.1);
    Tap(parts.IncreaseQuantityClickable.Get()->GetGameObject());
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count(DUPLICATE_PREVIEW) > asked && !World.Loading.Blocking; }, 3000));
    // Leaves time for a preview from one of the earlier changes to show itself before the count is
    // taken.
    Loop.StepSeconds(0.5);
    EXPECT_EQ(World.Count(DUPLICATE_PREVIEW), asked + 1);
    const auto input = World.Sent(DUPLICATE_PREVIEW);
    EXPECT_EQ(input.at("ranks"), (boost::json::array{1, 2, 3})) << boost::json::serialize(input);
    EXPECT_EQ(input.at("copiesToKeep"), 2);

    // Off with every rank: no match at once, no request, no wait.
    for (int rank : {0, 1, 2}) Tap(parts.RankFilterToggles[static_cast<size_t>(rank)].Get()->GetGameObject());
    Loop.StepFrames(2);
    EXPECT_FALSE(Visible(parts.CardsMatchFoundCountText));
    EXPECT_TRUE(Visible(parts.NoCardMatchFiltersText));
    EXPECT_FALSE(parts.ConfirmShredAllDuplicateCardsButton.Get()->IsInteractable());
    EXPECT_EQ(parts.RewardsContainer.Get()->GetTransform().ChildCount(), 0);
    // Longer than the wait: a preview left over from the first two taps would have been sent by
    // now, and the unchanged count shows that none was.
    Loop.StepSeconds(0.6);
    EXPECT_EQ(World.Count(DUPLICATE_PREVIEW), asked + 1);
}

TEST_F(NewCollectionShredSceneTest, TheKeepCounterNeverGoesBelowOne_AndReopeningResetsItToOne) {
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(OpenDuplicates());
    std::vector<int> published;
    // Collects changes only. The check after the first tap relies on the subscription not handing
    // over the current value at once.
    auto watch = View().CopiesToKeepCountChangedEvent().Subscribe([&](const int& copies) { published.push_back(copies); });
    const auto& parts = View().GetParts();
    // The counter already stands at 1, so this tap must change nothing and publish nothing.
    Tap(parts.ReduceQuantityClickable.Get()->GetGameObject());
    EXPECT_EQ(View().KeepQuantity(), 1);
    EXPECT_TRUE(published.empty());
    Tap(parts.IncreaseQuantityClickable.Get()->GetGameObject());
    Tap(parts.IncreaseQuantityClickable.Get()->GetGameObject());
    EXPECT_EQ(TextOf(parts.KeepQuantityCount), "3");
    // Showing the panel again puts the counter from 3 back to 1 and publishes that 1, which gives
    // 2, 3, 1. The second call finds it at 1 already and adds nothing.
    View().ShowShredAllDuplicateCards(true);
    EXPECT_EQ(published, (std::vector<int>{2, 3, 1}));
    View().ShowShredAllDuplicateCards(true);
    EXPECT_EQ(published.size(), 3u);
    // Setting the toggles from a model publishes nothing and starts no preview (once the counter's own is done).
    Loop.StepSeconds(0.6);
    ASSERT_TRUE(Loop.RunUntil([&] { return !World.Loading.Blocking; }, 3000));
    const size_t asked = World.Count(DUPLICATE_PREVIEW);
    int ranks = 0;
    auto rankWatch = View().RankSelectionChanged().Subscribe([&](const std::pair<bool, int>&) { ++ranks; });
    ShredBranch::Logic::ShredFilterModel model;
    model.Ranks = std::make_shared<std::vector<int>>(std::vector<int>{2, 5});
    View().SetupAllDuplicatesPopupFilters(model);
    // Rank 5 sits at index 4.
    EXPECT_TRUE(parts.RankFilterToggles[4].Get()->GetParts().Toggle.Get()->IsOn());
    Loop.StepSeconds(0.5);
    EXPECT_EQ(ranks, 0);
    EXPECT_EQ(World.Count(DUPLICATE_PREVIEW), asked);
    watch.Dispose();
    rankWatch.Dispose();
}

TEST_F(NewCollectionShredSceneTest, BothModeButtonsOfAPrestigeSetOpenTheSelection_AnotherSetsDuplicatesAreItsOwn) {
    // The chosen set, the button tapped, and whether the card selection should open in place of
    // the duplicates panel.
    struct Case {
        bool prestige;
        bool duplicatesButton;
        bool selection;
    };
    ASSERT_TRUE(EnterCollection());
    // For a prestige set both buttons lead to the selection. For another set the button decides,
    // so only the last row reaches the duplicates panel and sends a preview.
    for (const Case row : {Case{true, true, true}, Case{true, false, true}, Case{false, false, true}, Case{false, true, false}}) {
        SCOPED_TRACE(std::to_string(row.prestige) + std::to_string(row.duplicatesButton));
        // Set before the scene opens, because the title and the preview's season and set follow
        // from the current set.
        FromRoot<Collection::NewCollectionConsultationService>().SetCurrentSet(ShredSet(1, 2, row.prestige));
        ASSERT_TRUE(OpenModeChoice());
        EXPECT_EQ(TextOf(View().GetParts().TitleText), World.Cards.Localization.Get(NewCollectionShredManager::COLLECTION_TITLE_KEY));
        const size_t asked = World.Count(DUPLICATE_PREVIEW);
        const auto& parts = View().GetParts();
        Tap((row.duplicatesButton ? parts.AllDuplicatesModeButton : parts.SelectCardsnModeButton).Get()->GetGameObject());
        // Longer than the preview's wait, so in the last row the request has gone out before it is
        // counted.
        Loop.StepSeconds(0.6);
        ASSERT_TRUE(Settled());
        const auto& selection = FromRoot<Collection::NewCollectionCardsSelectionService>();
        EXPECT_EQ(selection.CurrentSelectionInfoRx().Value() != nullptr, row.selection);
        EXPECT_EQ(Visible(parts.ShredDisplayContainer), !row.selection);
        if (!row.selection) {
            ASSERT_EQ(World.Count(DUPLICATE_PREVIEW), asked + 1);
            const auto input = World.Sent(DUPLICATE_PREVIEW);
            EXPECT_EQ(input.at("seasonAndSet"), (boost::json::object{{"season", 1}, {"set", 2}})) << boost::json::serialize(input);
        }
        // The selection belongs to the collection root and not to the shred scene, so it is closed
        // separately. Otherwise the last row would find the selection of the row before it.
        if (row.selection) FromRoot<Collection::NewCollectionCardsSelectionService>().CloseSelection();
        Service().CloseShredScene();
        ASSERT_TRUE(Settled());
    }
}

TEST_F(NewCollectionShredSceneTest, ADuplicatesShredKeepsTheCounter_GoesThroughTheRewards_ThenOneQuitCloses) {
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(OpenDuplicates());
    const auto& parts = View().GetParts();
    // The view's own close, claimed and popped-reward streams stay silent: the service and the overlay do that work.
    int viewSignals = 0;
    Platform::CompositeDisposable quiet;
    quiet.Add(View().CloseShredEvent().Subscribe([&](const Platform::Unit&) { ++viewSignals; }));
    quiet.Add(View().AllRewardsClaimedEvent().Subscribe([&](const Platform::Unit&) { ++viewSignals; }));
    // This stream holds a current value and hands it over on subscribing. Skip(1) drops that one,
    // so only later values count as signals.
    quiet.Add(View().OnPopShredReward().AsObservable().Skip(1).Subscribe([&](const ShredBranch::Logic::ShredRewardType&) { ++viewSignals; }));
    // The first confirm only opens a popup that repeats the count of 12; the shred is sent by the
    // second one, inside the popup.
    Tap(parts.ConfirmShredAllDuplicateCardsButton.Get()->GetGameObject());
    ASSERT_TRUE(Visible(parts.ShredDuplicateConfirmPopupContainer));
    EXPECT_NE(TextOf(parts.ShredDiplicateCardsCountText).find("12"), std::string::npos);
    Tap(parts.ShredDuplicateConfirmButton.Get()->GetGameObject());
    ASSERT_TRUE(ClaimRewards());
    EXPECT_EQ(viewSignals, 0);
    // The value is still the static stones, though nothing was published while the shred ran.
    EXPECT_EQ(View().OnPopShredReward().Value(), ShredBranch::Logic::ShredRewardType::STATIC_STONES);
    quiet.Dispose();
    ASSERT_EQ(World.Count(DUPLICATE_SHRED), 1u);
    EXPECT_EQ(World.Sent(DUPLICATE_SHRED).at("copiesToKeep"), 1);
    EXPECT_FALSE(World.Loading.Blocking);
    EXPECT_FALSE(Visible(parts.ShredDuplicateConfirmPopupContainer));
    // A duplicates shred goes back to the mode choice and leaves the scene open, which is why a
    // single quit is then enough to close it.
    EXPECT_TRUE(Visible(parts.ShredModeSelectionPanel));
    EXPECT_EQ(Manager().Step(), ShredBranch::Logic::ShredStep::Choice);
    Quit();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(ShredScene(), nullptr);
}

TEST_F(NewCollectionShredSceneTest, AUnitShredClosesAfterItsRewards_ACancelledOneLeavesTheItemPageOpen) {
    ASSERT_TRUE(EnterCollection());
    auto card = std::make_shared<Core::Services::Cards::CardModel>();
    card->Uuid = "owned-1";
    struct Case {
        int count;
        bool confirm;
    };
    // Opened once for both rows: the cancelled shred must leave the page open, and the second row
    // starts from it.
    FromRoot<Collection::ItemDetailsService>().Open(card);
    ASSERT_TRUE(Settled());
    // A count of 1 means the player's last copy, which brings up the warning; 2 does not. The
    // cancelled row comes first, because the confirmed one uses up the card.
    for (const Case row : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(row.count);
        FromRoot<Collection::NewCollectionConsultationService>().SetCurrentOpenedCardCount(row.count);
        FromRoot<Collection::ItemDetailsService>().OnShredCard(card);
        ASSERT_TRUE(Loop.RunUntil([&] { return ShredScene() != nullptr && Visible(Popup().GetParts().Panel); }, 3000));
        const auto& parts = Popup().GetParts();
        EXPECT_EQ(TextOf(parts.TitleText), World.Cards.Localization.Get(NewCollectionShredManager::ONE_CARD_TITLE_KEY));
        EXPECT_EQ(Visible(parts.LastCardWarning), row.count == 1);
        EXPECT_EQ(parts.RewardsContainer.Get()->GetTransform().ChildCount(), 1);
        EXPECT_FALSE(Visible(View().GetParts().ShredDisplayContainer));
        if (!row.confirm) {
            Tap(parts.CancelButton.Get()->GetGameObject());
            Loop.StepFrames(3);
            EXPECT_FALSE(Visible(parts.Panel));
            EXPECT_FALSE(Service().IsInItemDetails);
            // Cancelling must bring the player back to the item page, with the service no longer
            // marked as working from it.
            EXPECT_EQ(Top(), C::NEW_COLLECTION_ITEM_DETAILS_SCENE);
            continue;
        }
        Tap(parts.ConfirmButton.Get()->GetGameObject());
        // The popup closes on the tap itself, before the rewards arrive.
        EXPECT_FALSE(Visible(parts.Panel));
        ASSERT_TRUE(ClaimRewards());
        ASSERT_TRUE(Settled());
        EXPECT_EQ(World.Sent(SELECTION_SHRED).at("cardUuids"), boost::json::array{"owned-1"});
        // Nothing here closes the scene: a unit shred does so itself once its rewards are claimed.
        EXPECT_EQ(ShredScene(), nullptr);
    }
}

TEST_F(NewCollectionShredSceneTest, ASelectionShredKeepsTheSceneOpen_ASecondCopyTitlesThePopupWithTheCount) {
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(OpenModeChoice());
    Tap(View().GetParts().SelectCardsnModeButton.Get()->GetGameObject());
    ASSERT_TRUE(Settled());
    auto first = std::make_shared<Core::Services::Cards::CardModel>();
    first->Uuid = "owned-1";
    auto second = std::make_shared<Core::Services::Cards::CardModel>();
    second->Uuid = "owned-2";
    auto& selection = FromRoot<Collection::NewCollectionCardsSelectionService>();
    // The cards are sent in the order they were picked, which the preview's input is checked for
    // below.
    selection.ModifySelectedCardList(first);
    selection.ModifySelectedCardList(second);
    selection.ShredPreview();
    ASSERT_TRUE(Loop.RunUntil([&] { return Visible(Popup().GetParts().Panel); }, 3000));
    // With two cards the title is the counted text with "2" filled in, not the single-card title
    // of a unit shred.
    EXPECT_EQ(TextOf(Popup().GetParts().TitleText), World.Cards.Localization.Get(NewCollectionShredManager::SELECT_X_CARDS_KEY, {"2"}));
    EXPECT_EQ(World.Sent(SELECTION_PREVIEW).at("cardUuids"), (boost::json::array{"owned-1", "owned-2"}));
    Tap(Popup().GetParts().ConfirmButton.Get()->GetGameObject());
    ASSERT_TRUE(ClaimRewards());
    ASSERT_TRUE(Settled());
    // Unlike a unit shred, one made from the selection leaves the scene open after the rewards.
    EXPECT_NE(ShredScene(), nullptr);
    EXPECT_FALSE(World.Loading.Blocking);
}

TEST_F(NewCollectionShredSceneTest, AShredWithoutRewardModelsShowsNoOverlayAndKeepsTheScene) {
    // Set before anything is shredded: the reward lookup then succeeds but finds no models.
    World.Server().Api().AnswerData("RewardFindOne", boost::json::object{{"rewardFindOne", boost::json::array{}}});
    ASSERT_TRUE(EnterCollection());
    auto card = std::make_shared<Core::Services::Cards::CardModel>();
    card->Uuid = "owned-1";
    FromRoot<Collection::ItemDetailsService>().Open(card);
    ASSERT_TRUE(Settled());
    FromRoot<Collection::ItemDetailsService>().OnShredCard(card);
    ASSERT_TRUE(Loop.RunUntil([&] { return ShredScene() != nullptr && Visible(Popup().GetParts().Panel); }, 3000));
    bool shown = false;
    // Remembers whether rewards were ever shown, so an overlay that opened and closed again
    // between two checks would still be caught.
    auto watch = Overlay().RewardsRx().Subscribe([&](const auto& rewards) { shown = shown || rewards != nullptr; });
    Tap(Popup().GetParts().ConfirmButton.Get()->GetGameObject());
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("RewardFindOne") > 0 && !World.Loading.Blocking; }, 3000));
    // Gives a late overlay time to appear before its absence is checked.
    Loop.StepSeconds(1.0);
    EXPECT_FALSE(shown);
    EXPECT_NE(ShredScene(), nullptr);
    watch.Dispose();
}

// A shred of minted copies waits behind the overlay for the chain's burn, however the burn ends.
TEST_F(NewCollectionShredSceneTest, AUnitShredWaitsForTheBurnBehindTheOverlay_ABurnNeverSentReleasesItAtTheLimit) {
    using End = Standin::CardShreds::BurnEnd;
    // How many polls answer "pending", how the burn then ends, whether rewards follow, and how
    // many polls are expected in all.
    struct Case {
        const char* name;
        int pending;
        End end;
        bool rewarded;
        size_t polls;
    };
    // Both rows take three polls for different reasons. In the first, two pending answers are
    // followed by a completed one. In the second, the burn never gets sent and the limit of three
    // ends the wait.
    const Case cases[] = {
        {"pending twice, then completed", 2, End::Completed, true, 3},
        {"never sent", 0, End::NeverSent, false, 3},
    };
    ASSERT_TRUE(EnterCollection());
    Service().BurnLimits.MaxPolls = 3;
    auto& items = FromRoot<Collection::ItemDetailsService>();
    auto card = std::make_shared<Core::Services::Cards::CardModel>();
    card->Uuid = "owned-1";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World.Server().Shreds().ScriptBurns(c.pending, c.end);
        // The counters run on across the rows, so each row compares against its own starting
        // point.
        const size_t polls = World.Count("BlockchainBurnRequestFindOne");
        const size_t lookups = World.Count("RewardFindOne");
        int successes = 0;
        auto watch = Service().OnShredSuccess().Subscribe([&](const Platform::Unit&) { ++successes; });
        bool overlay = false;
        auto rewards = Overlay().RewardsRx().Subscribe([&](const auto& shown) { overlay = overlay || shown != nullptr; });
        std::vector<std::string> lines;
        // Keeps error lines only, to check later whether the burn request was named in one.
        Platform::PlatformLog::SetSink([&](Platform::LogLevel level, std::string_view line) {
            if (level >= Platform::LogLevel::Error) lines.emplace_back(line);
        });
        // Opened anew for each row, because a finished shred closes the item page.
        items.Open(card);
        ASSERT_TRUE(Settled());
        items.OnShredCard(card);
        ASSERT_TRUE(Loop.RunUntil([&] { return ShredScene() != nullptr && Visible(Popup().GetParts().Panel); }, 3000));
        Tap(Popup().GetParts().ConfirmButton.Get()->GetGameObject());
        ASSERT_TRUE(Loop.RunUntil([&] { return World.Count(SELECTION_SHRED) > 0 && World.Server().Shreds().BurnRequests().size() > 0; }, 600));
        Loop.StepSeconds(1.0);
        // With a burn outstanding, the loading overlay must still be up a second after the shred
        // was sent.
        EXPECT_TRUE(World.Loading.Blocking) << "the wait is behind the overlay";
        if (c.rewarded) {
            ASSERT_TRUE(ClaimRewards());
        } else {
            ASSERT_TRUE(Loop.RunUntil([&] { return !World.Loading.Blocking; }, 2000));
            Loop.StepSeconds(1.0);
        }
        Platform::PlatformLog::SetSink(nullptr);
        ASSERT_TRUE(Settled());
        EXPECT_FALSE(World.Loading.Blocking);
        EXPECT_EQ(World.Count("BlockchainBurnRequestFindOne") - polls, c.polls);
        // Rewards are looked up only after a completed burn; giving up at the limit must not ask
        // for them.
        EXPECT_EQ(World.Count("RewardFindOne") - lookups, c.rewarded ? 1u : 0u);
        EXPECT_EQ(World.Sent("BlockchainBurnRequestFindOne").at("burnRequestUuid").as_string(), World.Server().Shreds().BurnRequests().back());
        EXPECT_EQ(overlay, c.rewarded);
        EXPECT_EQ(successes, 1) << "the copies are gone either way: the lists are refreshed";
        EXPECT_EQ(items.CurrentItemRx().Value(), nullptr) << "the shredded copy's page is closed";
        const auto named = std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(World.Server().Shreds().BurnRequests().back()) != std::string::npos;
        });
        // A burn that was given up leaves one error line with its request's id, so it can be
        // traced; a completed one leaves none.
        EXPECT_EQ(named, c.rewarded ? 0 : 1);
        rewards.Dispose();
        watch.Dispose();
        // The rewarded shred has closed the scene by itself, while the other leaves it open.
        // Closing it here lets the next row start from the same state.
        if (ShredScene()) Service().CloseShredScene();
        ASSERT_TRUE(Settled());
    }
}

// The scene closed while its duplicates shred is on the way: the shred still ends in its rewards.
TEST_F(NewCollectionShredSceneTest, AShredSentBeforeTheSceneClosesStillEndsInItsRewards) {
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(OpenDuplicates());
    const auto& parts = View().GetParts();
    // The two taps send the shred, and the scene is closed right after, before its rewards have
    // been claimed. The references to the view's parts are not used past that point.
    Tap(parts.ConfirmShredAllDuplicateCardsButton.Get()->GetGameObject());
    Tap(parts.ShredDuplicateConfirmButton.Get()->GetGameObject());
    Service().CloseShredScene();
    ASSERT_TRUE(ClaimRewards());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(ShredScene(), nullptr);
    // Closing the scene must neither repeat the shred nor leave the loading overlay up.
    EXPECT_EQ(World.Count(DUPLICATE_SHRED), 1u);
    EXPECT_FALSE(World.Loading.Blocking);
}

// Drawn off-screen: the duplicates panel's confirm button in its key colour, clear of the keep row and the tiles.
TEST_F(NewCollectionShredSceneTest, TheDuplicatesPanelDrawsItsConfirmButtonBelowItsRewards) {
    // Opened before the scenes load and checked to be off-screen, so the frame can be read without
    // a window.
    auto display = Platform::Display::Open(World.Cards.Extras->Shell.World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    ASSERT_TRUE(EnterCollection());
    ASSERT_TRUE(OpenDuplicates());
    Loop.StepFrames(3);
    const Platform::RgbaImage frame = display->ReadFrame();
    // Optional: with the variable set, the frame is also written to that path for looking at. The
    // result of the test does not depend on it.
    if (const char* path = std::getenv("VMR_SHRED_SCREENSHOT")) VMR::Tests::WritePng(frame, path);
    const auto& parts = View().GetParts();
    // World corners with corner 0 at the bottom left and corner 1 above it, y growing upwards. The
    // cast is unchecked, so pass only UI objects, which have a RectTransform.
    const auto box = [](const Platform::GameObject& object) {
        return static_cast<const Platform::RectTransform&>(object.GetTransform()).GetWorldCorners();
    };
    const auto button = box(parts.ConfirmShredAllDuplicateCardsButton.Get()->GetGameObject());
    const auto rewards = box(parts.RewardsContainer.Get()->GetGameObject());
    const auto keep = box(parts.IncreaseQuantityClickable.Get()->GetGameObject());
    // The button's top edge lies under the rewards' bottom edge, and the rewards' top edge under
    // the keep row, so the three cannot overlap vertically.
    EXPECT_LT(button[1].y, rewards[0].y);
    EXPECT_LT(rewards[1].y, keep[0].y);
    // Samples a point four units in from the button's bottom-left corner. Image rows count from
    // the top while world y grows upwards, so y is flipped: in a frame 1080 high, a corner at y
    // 100 is read from row 1080 - 1 - 104 = 975.
    const auto edge = frame.GetPixel(static_cast<int>(button[0].x + 4), frame.Height() - 1 - static_cast<int>(button[0].y + 4));
    // Each channel may differ by up to 20, so red passes from 36 to 76. That allows for blending
    // but not for a different button colour.
    EXPECT_NEAR(edge.R, 56, 20);
    EXPECT_NEAR(edge.G, 117, 20);
    EXPECT_NEAR(edge.B, 158, 20);
}

}  // namespace

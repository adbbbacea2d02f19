#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationShutdown.h"
#include "assets/libraries/EditorAssets.h"
#include "assets/libraries/MaterialsExtrasLibrary.h"
#include "cards/CardModel.h"
#include "cards/NetCardService.h"
#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/rewards/AcknowledgeNetService.h"
#include "collection/decks/DecksWorld.h"
#include "collection/operations/CraftRewardService.h"
#include "collection/operations/MergeUIController.h"
#include "collection/operations/MergeWidgets.h"
#include "collection/operations/NewCollectionMergeDataService.h"
#include "collection/operations/NewCollectionMergeManager.h"
#include "collection/operations/NewCollectionMergeService.h"
#include "collection/pages/ItemDetailsService.h"
#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionCardsSelectionService.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionRootScene.h"
#include "craft/CraftService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/popup/logic/PopupRequest.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/math/Vector2.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "shell/ShellDoubles.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/back/BackService.h"
#include "standin/GraphQLEndpoint.h"
#include "support/FrameFile.h"
#include "ui/Clickable.h"
#include "ui/widgets/SlideSelector.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/MintCardService.h"
#include "wallet/MintNetService.h"

namespace {

using namespace VMR;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
namespace Collection = Core::Scenes::Main::NewCollection;
namespace Reward = Collection::CraftReward;
namespace Merge = Collection::Merge;
using Merge::UI::MergeUIController;
namespace json = boost::json;

// These operation names are used both to queue an answer and to count or read the requests sent.
// The answer's data field is the same name with a small first letter: CardMergeFillPreview is
// answered under cardMergeFillPreview.
constexpr const char* PREVIEW = "CardMergeFillPreview";
constexpr const char* PRICE_PREVIEW = "CraftBulkPowerUpAndAwakenPreview";
constexpr const char* MERGE = "CraftAwakenToAltCombo";
constexpr const char* BULK = "CraftBulkPowerUpAndAwaken";
constexpr const char* BURN = "BlockchainBurnRequestFindOne";
// Kept as a string, because the tests compare it unchanged with the targetIan of the requests.
constexpr const char* TARGET_IAN = "1020110006002";

// The reward screen's requests as the merge hands them over.
class RecordingCraftReward final : public Reward::CraftRewardService {
public:
    using Inject = Platform::Deps<>;
    // Appends the source and the intro flag but overwrites the cards and extras, so earlier
    // requests can still be counted while only the latest cards are kept. The background is not
    // recorded.
    void DisplayRewards(Reward::CraftRewardSource source, Cards cards, bool intro, Reward::CraftRewardBgBgType, Rewards extras) override {
        Sources.push_back(source);
        Shown = std::move(cards);
        Animated.push_back(intro);
        Extras = std::move(extras);
    }
    // Forwards to the other overload, so a request through either form lands in the same lists
    // once. The integer is dropped on the way.
    void DisplayRewards(Reward::CraftRewardSource source, Cards cards, int, bool intro, Reward::CraftRewardBgBgType background,
                        Rewards extras) override {
        DisplayRewards(source, std::move(cards), intro, background, std::move(extras));
    }
    // Counted apart from DisplayRewards, because a merge hands over its rewards first and asks for
    // the intro only when its animation is over.
    void DisplayIntro() override { ++Intros; }
    void Close() override {}
    // Nothing here pushes to the subject, so a subscriber gets a valid stream without events.
    Platform::Observable<Platform::Unit> IntroEvent() const override { return _intro.AsObservable(); }

    // Gets one entry per request. Tests wait for it to become non-empty, which means it must be
    // cleared before a second action, or that wait would end at once on the old entry.
    std::vector<Reward::CraftRewardSource> Sources;
    std::vector<bool> Animated;
    Cards Shown;
    Rewards Extras;
    int Intros = 0;

private:
    Platform::Subject<Platform::Unit> _intro;
};

// One slot of a fill preview as the server would describe it. The defaults give a plain grade C
// copy, so a test spells out only what matters: {"own-s", "OWNED", "S"} differs from the usual
// slot in its grade alone.
struct FodderSlot {
    const char* uuid;
    const char* state;
    const char* grade = "C";
    bool foil = false;
};

// The merge scene over the collection root on the stand-in; each test answers the fill preview it needs.
class NewCollectionMergeSceneTest : public ::testing::Test {
protected:
    NewCollectionMergeSceneTest() {
        // Screen, input and event system are static state shared by the whole process, so whatever
        // an earlier test left there is cleared before anything is built.
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1920, 1080);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        Platform::Application::SetReadOnlyDataPath(VMR::Tests::SourceDir() + "/data");
        auto& app = World.App;
        // The doubles are bound by instance, so the test reads the very objects the screen writes
        // to.
        app.Bind<Core::Scenes::Context::Popup::PopupService>().FromInstance(Popups);
        app.Bind<Core::Services::Audio::AudioService>().FromInstance(Sounds);
        app.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>();
        app.BindInterfacesAndSelfTo<Core::Services::Navigation::Back::BackService>();
        app.Bind<Collection::NewCollectionDeckBundleService>().AsSingle();
        app.Bind<Core::Services::Blockchain::MintCardService>().AsSingle();
        app.Bind<Core::Services::Blockchain::MintNetService>().AsSingle();
        app.Bind<Core::Services::Blockchain::BlockchainNetService>().AsSingle();
        app.Bind<Core::Services::Craft::CraftService>().AsSingle();
        app.Bind<Core::Scenes::Transition::Inbox::Services::AcknowledgeNetService>().AsSingle();
        // Bound under the class and the interface alike, so a request made through either type
        // reaches the same recorder.
        app.Bind<Reward::CraftRewardService>().FromInstance(Rewards).AlsoAs<Core::Scenes::Main::Craft::ICraftRewardDisplay>();
        // The editor's art and materials, as the application binds them.
        Assets = Core::Services::Addressables::EditorAssets::Load(VMR::Tests::SourceDir() + "/data");
        // A non-fatal check, since googletest's fatal ones cannot be used in a constructor. The
        // code therefore goes on after a failure, and the test of Assets below keeps the empty
        // optional from being dereferenced.
        EXPECT_TRUE(Assets.has_value());
        if (Assets) {
            // A failed load falls back to the default-constructed library, and the check on the
            // two materials below then reports it.
            Materials = Core::Services::Addressables::MaterialsExtrasLibrary::Load(VMR::Tests::SourceDir() + "/data/MaterialsExtrasLibrary.json", *Assets)
                                .value_or(Materials);
            app.Bind<Core::Services::Addressables::EditorAssets>().FromInstance(*Assets);
        }
        // The ring test compares these two by pointer. Were they null, an avatar without any
        // material would match them and the comparison would prove nothing.
        EXPECT_TRUE(Materials.FoilInUI && Materials.Greyscale);
        app.Bind<Core::Services::Addressables::MaterialsExtrasLibrary>().FromInstance(Materials);
        // All bindings are made by now. The scene manager gets this container before the root
        // scene is registered, and the destructor takes it away again.
        EXPECT_TRUE(World.Start());
        Scenes().SetApplicationContainer(&app);
        Collection::NewCollectionRootScene::Register(Scenes());
        // A copy the stand-in's player owns, whose design the catalogue knows.
        for (const auto& owned : World.Server().Owned().Cards())
            if (World.Cards.Cards->Create(std::string(owned.Card.at("catalogId").as_string()))) {
                // The first owned card the catalogue can turn into a model. If none qualifies the
                // template stays empty, and Record throws on its missing catalogId.
                Template = owned.Card.as_object();
                break;
            }
    }
    ~NewCollectionMergeSceneTest() override {
        // Runs in the destructor's body, while the recorders, materials and world are all still
        // alive, because members are destroyed only after the body ends.
        Core::Injection::ShutDownApplication(World.Cards.Extras->Shell.World, World.App);
        // Points the scene manager back at the shell's own container, so it does not keep the
        // address of World.App while the members go away.
        Scenes().SetApplicationContainer(&World.Cards.Extras->Shell.Container);
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
    }

    Platform::SceneManager& Scenes() { return World.Cards.Extras->Shell.World.Scenes(); }
    Core::Services::Navigation::NavigationService& Nav() { return World.Cards.Extras->Shell.Nav(); }
    // Needs the root scene to be present, as the lookup result is used without a check. Call it
    // only after Open has entered the collection.
    template <class T>
    T& FromRoot() {
        return Scenes().GetSceneByName(C::NEW_COLLECTION_ROOT_SCENE)->Container()->Resolve<T>();
    }
    Collection::NewCollectionNavigationService& Branches() { return FromRoot<Collection::NewCollectionNavigationService>(); }
    Collection::NewCollectionCardsSelectionService& Selection() { return FromRoot<Collection::NewCollectionCardsSelectionService>(); }
    // Gives null for a scene that is still loading as well as for an absent one, so waiting for a
    // non-null result also waits for the load to finish.
    Platform::Scene* MergeScene() {
        Platform::Scene* scene = Scenes().GetSceneByName(C::NEW_COLLECTION_MERGE_SCENE);
        return scene && scene->IsLoaded() ? scene : nullptr;
    }
    // Valid only while the merge scene is loaded. References taken from it belong to that scene
    // and must be fetched again after the merge is closed and reopened.
    MergeUIController& Ui() { return MergeScene()->Container()->Resolve<MergeUIController>(); }
    Merge::Service::NewCollectionMergeDataService& Data() { return MergeScene()->Container()->Resolve<Merge::Service::NewCollectionMergeDataService>(); }
    // The frames come first because a navigation asked for a moment ago may not be busy yet, and
    // the idle check would then pass before it had begun.
    bool Settled() {
        Loop.StepFrames(6);
        return Loop.RunUntil([&] { return !Nav().IsBusy(); }, 2000);
    }

    // A fodder record: the stand-in's card with its own uuid, foil flag and grade (the catalogue id's
    // second and last parts).
    json::object Record(const FodderSlot& slot) const {
        // Works on a copy, so the template stays as the server had it for the next slot.
        json::object card = Template;
        card["uuid"] = slot.uuid;
        std::string id(card.at("catalogId").as_string());
        // Overwrites the single character after the first dash, then replaces everything after the
        // last dash with the grade. With a foil slot of grade S, an id of the form X-0-C becomes
        // X-1-C and then X-1-S.
        id[id.find('-') + 1] = slot.foil ? '1' : '0';
        card["catalogId"] = id.substr(0, id.rfind('-') + 1) + slot.grade;
        return card;
    }
    // Queues the next fill preview, with its cards in the order of the slots, which the tests rely
    // on as the order of the ring. By default the odds promise grade B for certain. Passing null
    // odds sends a null gradeOdds field, not an empty list.
    void AnswerPreview(const std::vector<FodderSlot>& slots, json::value odds = json::array{{{"grade", "B"}, {"odd", 100}}},
                       bool enough = true) {
        json::array cards;
        for (const FodderSlot& slot : slots)
            cards.push_back({{"card", Record(slot)}, {"inDeck", false}, {"inColdWallet", false}, {"state", slot.state}});
        World.Server().Api().AnswerData(
            PREVIEW, json::object{{"cardMergeFillPreview",
                                   {{"reagents", json::array{}},
                                    {"cards", cards},
                                    {"priceData",
                                     {{"stoneType", "STATIC"}, {"stoneAmount", 30}, {"currency", "GOLD"}, {"currencyAmount", 500}, {"hasEnoughCurrencies", enough}}},
                                    {"gradeOdds", odds},
                                    {"elementOdds", json::array{}}}}});
    }
    // The merge opened on the target, eternal or not, with its first preview answered; the collection
    // first entered when it is not yet.
    bool Open(bool isEternal = false, bool isFoil = false) {
        // A second Open in the same test finds the root scene loaded and skips the sign-in and the
        // push. The test that merges a plain and then an eternal target depends on this.
        if (!Scenes().GetSceneByName(C::NEW_COLLECTION_ROOT_SCENE) || !Scenes().GetSceneByName(C::NEW_COLLECTION_ROOT_SCENE)->IsLoaded()) {
            World.SignIn(8);
            auto push = Nav().PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
            if (!Loop.RunUntil([&] { return push.IsCompleted(); }, 200) || !Settled()) return false;
        }
        // Made by hand instead of taken from the owned cards, so the expected texts are fixed: the
        // name shows as TARGET and the power as 40. A new model is made at each Open.
        Target = std::make_shared<Core::Services::Cards::CardModel>();
        Target->IAN = TARGET_IAN;
        Target->Name = "Target";
        Target->CurrentPower = 40;
        Target->Advancement = DTO::TcgCommon::CardAdvancement::COMBO;
        // Taken before the merge is opened, so the wait below needs a new request and cannot be
        // satisfied by one from an earlier Open.
        const size_t asked = World.Count(PREVIEW);
        FromRoot<Merge::Service::NewCollectionMergeService>().OpenMerge(Target, isEternal, isFoil);
        // The order of the waits matters. Data() reaches into the merge scene, so the scene must
        // be loaded before the fooders can be looked at, and the short-circuit keeps that order
        // when a wait fails. Navigation is checked last, as the caller is about to tap.
        return Loop.RunUntil([&] { return MergeScene() != nullptr && World.Count(PREVIEW) > asked; }, 2000) &&
               Loop.RunUntil([&] { return Data().FoodersRx().Value() != nullptr; }, 2000) && Settled();
    }
    // Asks for a new preview through the foil selector, to the side it is not on, until its ring is built.
    bool Repreview() {
        // The old list is remembered by pointer and the wait is for a different one, so a preview
        // with the same contents still counts as new. Queue the answer before calling this. The
        // target's foil flag flips at each call, because tapping the side already shown asks for
        // nothing.
        const auto shown = Data().FoodersRx().Value();
        auto* slide = Ui().GetParts().FoilSlide.Get();
        Tap(Item(*slide, Data().IsTargetFoilRx().Value() ? 0 : 1));
        return Loop.RunUntil([&] { return Data().FoodersRx().Value() != shown; }, 2000) && Settled();
    }
    // Relies on the selector's children being its items in order. On the foil selector item 0 is
    // the plain side and item 1 the foil side.
    static const Platform::GameObject& Item(const Core::Scenes::Common::UI::SlideSelector& slide, int index) {
        return slide.GetGameObject().GetTransform().GetChild(index).GetGameObject();
    }
    // The item the selector's marker sits in.
    static std::string SelectedItem(const Core::Scenes::Common::UI::SlideSelector& slide) {
        // The marker is a child of the chosen item, so the parent's name tells the selection, as
        // in Item0. An empty string means no item holds it, which fails a comparison with any
        // item's name.
        const auto& row = slide.GetGameObject().GetTransform();
        for (int i = 0; i < row.ChildCount(); ++i) {
            const auto& item = row.GetChild(i);
            for (int j = 0; j < item.ChildCount(); ++j)
                if (item.GetChild(j).GetGameObject().Name() == "SelectIcon") return item.GetGameObject().Name();
        }
        return "";
    }
    // Taps the middle of the object's box through the input system instead of calling its handler.
    // Corners 0 and 2 are opposite ones: (100, 200) and (300, 260) give a tap at (200, 230). A
    // failed ASSERT here ends only this helper, and the test carries on.
    void Tap(const Platform::GameObject& object) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&object.GetTransform());
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop.Step();
    }
    void TapAction() { Tap(Ui().GetParts().Action.Get()->GetGameObject()); }
    // A missing text reads as a question mark, so the comparison fails with a readable value
    // instead of a null access.
    static std::string TextOf(const Platform::Handle<Platform::Text>& text) { return text.Get() ? text.Get()->GetText() : "?"; }
    // A request without the key gives an empty list, the same as a key holding an empty array. The
    // row with no slots accepts either.
    std::vector<std::string> Uuids(const char* operation, const char* key) {
        std::vector<std::string> uuids;
        const auto input = World.Sent(operation);
        if (input.contains(key))
            for (const auto& uuid : input.at(key).as_array()) uuids.emplace_back(uuid.as_string());
        return uuids;
    }

    // The order of the members matters. They are built from top to bottom and destroyed in
    // reverse: World needs Loop to exist when it is built, and the recorders, assets and materials
    // handed to its container must outlive it.
    Platform::TestLoop Loop;
    VMR::Tests::RecordingPopupService Popups;
    VMR::Tests::Collection::RecordingSounds Sounds;
    RecordingCraftReward Rewards;
    std::optional<Core::Services::Addressables::EditorAssets> Assets;
    // Kept so the ring test can compare the avatars' materials with these by pointer.
    Core::Services::Addressables::MaterialsExtrasLibrary Materials;
    VMR::Tests::Decks::DecksWorld World{Loop};
    json::object Template;
    std::shared_ptr<Core::Services::Cards::CardModel> Target;
};

// Opening moves both selectors to the target's values, and each move could ask for a preview of
// its own; the test holds the whole start to a single request. The target is eternal and not foil,
// hence Item1 on the state selector and Item0 on the foil one.
TEST_F(NewCollectionMergeSceneTest, TheStartMovesTheSelectorsToTheTargetAndAsksOneAutofilledPreview_AnOwnValueClearsTheChoices) {
    AnswerPreview({{"own-1", "OWNED"}, {"own-2", "OWNED"}});
    ASSERT_TRUE(Open(true, false));
    // Gives a surplus request time to go out before the count is read.
    Loop.StepSeconds(0.5);
    EXPECT_EQ(World.Count(PREVIEW), 1u);
    const auto input = World.Sent(PREVIEW);
    const auto sent = json::serialize(input);
    EXPECT_EQ(input.at("targetIan"), TARGET_IAN) << sent;
    EXPECT_EQ(input.at("autofill"), true) << sent;
    // Looks for the word in the serialised request, so the check does not depend on which field
    // carries it.
    EXPECT_NE(sent.find("MINTED"), std::string::npos) << sent;
    const auto& parts = Ui().GetParts();
    EXPECT_EQ(SelectedItem(*parts.FoilSlide.Get()), "Item0");
    EXPECT_EQ(SelectedItem(*parts.StateSlide.Get()), "Item1");
    EXPECT_EQ(TextOf(parts.TargetTitle), "TARGET");
    EXPECT_EQ(TextOf(parts.TargetPower), "40");
    ASSERT_EQ(Data().ManualFooders().size(), 2u);

    // The foil selector on the side it already shows: the choices go, no preview.
    const bool ambient = std::find(Sounds.Played.begin(), Sounds.Played.end(), "sfx-craft-merge-ambient-loop") != Sounds.Played.end();
    EXPECT_TRUE(ambient);
    // Emptied so that the comparison below covers the whole list: the tap must play its one sound
    // and nothing else.
    Sounds.Played.clear();
    Tap(Item(*parts.FoilSlide.Get(), 0));
    // Without this pause the unchanged preview count would prove little, as a late request could
    // still follow.
    Loop.StepSeconds(0.5);
    EXPECT_TRUE(Data().ManualFooders().empty());
    EXPECT_EQ(World.Count(PREVIEW), 1u);
    EXPECT_EQ(Sounds.Played, std::vector<std::string>{"sfx-ui-untoggle-card"});
}

// The gain text spans the lowest to the highest grade with positive odds, and the popup shows the
// percentage of each grade, zero included.
TEST_F(NewCollectionMergeSceneTest, ThePowerGainFollowsThePositiveOdds_ZeroOddsReachOnlyThePopup) {
    AnswerPreview({{"own-1", "OWNED"}});
    ASSERT_TRUE(Open());
    struct Case {
        const char* name;
        json::value odds;
        const char* gain;
        const char* percentB;
    };
    // Reading the expected texts, C adds 0, B 15, A 30 and S 45. The range row lists C, S and B
    // out of order and still gives 0 to 45. In the zero odds row B is left out of the gain, so A
    // alone gives 30. The rows must keep their order, since the null odds row expects the texts of
    // the row before it.
    const Case cases[] = {
        {"B alone", json::array{{{"grade", "B"}, {"odd", 100}}}, "[+15]", "100%"},
        {"a range", json::array{{{"grade", "C"}, {"odd", 50}}, {{"grade", "S"}, {"odd", 12.5}}, {{"grade", "B"}, {"odd", 37.5}}}, "[+0 ~ 45]", "37.5%"},
        {"zero odds", json::array{{{"grade", "A"}, {"odd", 100}}, {{"grade", "B"}, {"odd", 0}}}, "[+30]", "0%"},
        // No odds at all: the text and the popup stay as the previous preview left them.
        {"no odds", nullptr, "[+30]", "0%"},
        {"none positive", json::array{{{"grade", "B"}, {"odd", 0}}}, "", "0%"},
    };
    // Can be kept across the rows, because a new preview rebuilds the ring but does not reload the
    // scene.
    const auto& grades = MergeScene()->Container()->Resolve<Merge::UI::MergeGradePopupUIController>().GetParts();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        AnswerPreview({{"own-1", "OWNED"}}, row.odds);
        ASSERT_TRUE(Repreview());
        EXPECT_EQ(TextOf(Ui().GetParts().PowerGain), row.gain);
        EXPECT_EQ(TextOf(grades.B.Percentage), row.percentB);
    }
}

// The slots decide the request. All owned copies merge, with every uuid in slot order. One copy
// that needs a power up turns the action into the bulk request, which names only the copies
// needing it. One missing design stops everything, and an empty ring still merges with an empty
// list.
TEST_F(NewCollectionMergeSceneTest, TheActionFollowsTheSlots) {
    struct Case {
        const char* name;
        std::vector<FodderSlot> slots;
        const char* operation;  // none: nothing is sent
        std::vector<std::string> uuids;
        bool interactable;
    };
    const Case cases[] = {
        {"all owned, slot order", {{"own-2", "OWNED"}, {"own-1", "OWNED"}, {"own-3", "OWNED"}}, MERGE, {"own-2", "own-1", "own-3"}, true},
        {"a mix", {{"own-1", "OWNED"}, {"up-1", "OWNED_BUT_NEED_POWER_UP"}, {"up-2", "OWNED_BUT_NEED_POWER_UP"}}, BULK, {"up-1", "up-2"}, true},
        {"a missing design", {{"own-1", "OWNED"}, {"none-1", "NOT_OWNED"}}, nullptr, {}, false},
        {"an empty list", {}, MERGE, {}, true},
    };
    AnswerPreview({{"own-1", "OWNED"}});
    ASSERT_TRUE(Open());
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        AnswerPreview(row.slots);
        ASSERT_TRUE(Repreview());
        EXPECT_EQ(Ui().GetParts().Action.Get()->IsInteractable(), row.interactable);
        // The rows share one server, so what counts is the growth since this point, not the
        // totals.
        const size_t merges = World.Count(MERGE), bulks = World.Count(BULK);
        // Pressed as the button would be, interactable or not, so the rule itself is what is tested.
        Ui().GetParts().Action.Get()->OnClick().Invoke();
        Loop.StepSeconds(0.5);
        // The action covers the screen while it runs, so the cover lifting marks the end of the
        // flow, whatever it sent.
        ASSERT_TRUE(Loop.RunUntil([&] { return !World.Loading.Blocking; }, 3000));
        if (!row.operation) {
            EXPECT_EQ(World.Count(MERGE), merges);
            EXPECT_EQ(World.Count(BULK), bulks);
            continue;
        }
        // The operations are compared as pointers, which works because the table holds the
        // constants themselves. A new row has to use MERGE or BULK too, not a literal with the
        // same text.
        ASSERT_EQ(World.Count(row.operation), (row.operation == MERGE ? merges : bulks) + 1);
        EXPECT_EQ(Uuids(row.operation, row.operation == MERGE ? "cardToSacrificeUuids" : "cardsUuids"), row.uuids);
        EXPECT_EQ(World.Sent(row.operation).at("targetIan"), TARGET_IAN);
        // The bulk action also asks for a price, and it must be for the same cards it then sends,
        // or the player would see the price of something else.
        if (row.operation == BULK) {
            EXPECT_GE(World.Count(PRICE_PREVIEW), 1u);
            EXPECT_EQ(Uuids(PRICE_PREVIEW, "cardsUuids"), row.uuids);
        }
        // Lets a merge's animation run out. The screen hides its controls meanwhile, and the next
        // row begins by tapping the foil selector.
        Loop.StepSeconds(6.0);
    }
}

// A grade S copy among the fodder puts a question before the merge. Button 0 refuses and button 1
// accepts.
TEST_F(NewCollectionMergeSceneTest, AGradeSFodderAsksFirst_NoSendsNothing_YesMerges) {
    AnswerPreview({{"own-1", "OWNED"}, {"own-s", "OWNED", "S"}});
    ASSERT_TRUE(Open());
    // Checks the setup first: the grade travels inside the catalogue id that Record builds, so a
    // slip there would remove the popup for the wrong reason.
    ASSERT_EQ(Data().FoodersRx().Value()->size(), 2u);
    ASSERT_EQ(Data().FoodersRx().Value()->at(1).CardModel->Grade, DTO::TcgCommon::CardGrade::S);
    // Refusing has to come first, because the merge count below is a total: 0 after the refusal,
    // then 1 after the acceptance.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        Popups.Requests.clear();
        TapAction();
        ASSERT_EQ(Popups.Requests.size(), 1u);
        const auto& request = *Popups.Requests.front();
        ASSERT_TRUE(request.Buttons && request.Buttons->size() == 2);
        const auto& button = request.Buttons->at(yes ? 1 : 0);
        // A button may carry no callback, in which case pressing it does nothing here.
        if (button.ClickCallback) button.ClickCallback();
        Loop.StepSeconds(0.5);
        EXPECT_EQ(World.Count(MERGE), yes ? 1u : 0u);
        Loop.StepSeconds(6.0);
    }
}

// Follows one merge from the tap to the rest state, first for a plain target and then for an
// eternal one, and pins the order of the steps: request, cover, acknowledgement, rewards,
// animation, intro.
TEST_F(NewCollectionMergeSceneTest, AMergeLeavesBeforeTheSnapshot_WaitsForTheBurnOnlyWhenEternal_AndPlaysTheIntroAfterTheAnimation) {
    struct Case {
        bool eternal;
        size_t burnAsks;
    };
    for (const Case row : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(row.eternal);
        Rewards.Sources.clear();
        Rewards.Intros = 0;
        AnswerPreview({{"own-1", "OWNED"}, {"own-2", "OWNED"}});
        // The answer names a pending burn in both cases, so whether the burn is looked up depends
        // on the eternal flag alone.
        World.Server().Api().AnswerData(MERGE, json::object{{"craftAwakenToAltCombo",
                                                             {{"burnRequest", {{"uuid", "burn-1"}, {"status", "PENDING"}}},
                                                              {"newCardUuid", "card-301"},
                                                              {"rewardUuid", nullptr}}}});
        // Completed at the first lookup, so the eternal case asks exactly once and the plain one
        // not at all.
        World.Server().Api().AnswerData(BURN, json::object{{"blockchainBurnRequestFindOne", {{"uuid", "burn-1"}, {"status", "COMPLETED"}}}});
        if (row.eternal) {
            ASSERT_TRUE(Open(true));
        } else {
            ASSERT_TRUE(Open(false));
        }
        int merges = 0;
        // The callback captures a local by reference, so the subscription is disposed of before
        // the loop body ends.
        auto watch = FromRoot<Merge::Service::NewCollectionMergeService>().MergeEvent().Subscribe([&](const Platform::Unit&) { ++merges; });
        // The baselines are taken after Open, which sends a preview of its own, and before the
        // tap.
        const size_t burns = World.Count(BURN), acks = World.Count("CardAcknowledgeCard"), previews = World.Count(PREVIEW);
        const size_t merged = World.Count(MERGE);
        TapAction();
        // The snapshot waits its 200 ms; the request is already out.
        Loop.StepFrames(2);
        EXPECT_EQ(World.Count(MERGE), merged + 1);
        EXPECT_TRUE(World.Loading.Blocking);
        ASSERT_TRUE(Loop.RunUntil([&] { return !Rewards.Sources.empty(); }, 3000));
        // The cover must be gone when the rewards are handed over, while the animation has yet to
        // play.
        EXPECT_FALSE(World.Loading.Blocking);
        EXPECT_EQ(Rewards.Sources.front(), Reward::CraftRewardSource::Merge);
        EXPECT_EQ(Rewards.Animated.front(), true);
        EXPECT_EQ(World.Count(BURN) - burns, row.burnAsks);
        // A single new card is acknowledged through the singular operation; the bulk action uses
        // CardAcknowledgeCards.
        EXPECT_EQ(World.Count("CardAcknowledgeCard") - acks, 1u);
        EXPECT_EQ(merges, 1);
        EXPECT_EQ(Rewards.Intros, 0) << "the intro waits for the animation";
        // The rewards are requested while the controls are hidden for the animation. That is the
        // middle state, and both facts change once the intro is asked for.
        EXPECT_FALSE(Ui().GetParts().UiContainer.Get()->GetGameObject().ActiveSelf());
        ASSERT_TRUE(Loop.RunUntil([&] { return Rewards.Intros == 1; }, 3000));
        // At rest again, for the next merge of the same target, on a fresh autofilled preview.
        EXPECT_TRUE(Ui().GetParts().UiContainer.Get()->GetGameObject().ActiveSelf());
        // Checks the content as well as the count, since a preview sent with autofill off would
        // raise the count too.
        ASSERT_TRUE(Loop.RunUntil([&] { return World.Count(PREVIEW) > previews && World.Sent(PREVIEW).at("autofill") == true; }, 2000));
        watch.Dispose();
        // Leaves the merge so that the next case opens a new scene instead of finding this one.
        Branches().ForceBack(std::string(C::NEW_COLLECTION_SETS_SCENE));
        ASSERT_TRUE(Settled());
    }
}

// The first half answers without a burn and the second with one that stays pending, both on the
// same eternal target.
TEST_F(NewCollectionMergeSceneTest, APowerUpAndAwakenShowsItsCardsWithoutAnimation_AndABurnThatNeverLandsReleasesTheCover) {
    AnswerPreview({{"own-1", "OWNED"}, {"up-1", "OWNED_BUT_NEED_POWER_UP"}});
    // A null burn request means there is nothing to wait for, even though the target is eternal.
    World.Server().Api().AnswerData(BULK, json::object{{"craftBulkPowerUpAndAwaken",
                                                        {{"burnRequest", nullptr}, {"newCardsUuids", json::array{"card-300"}}, {"rewardUuid", nullptr}}}});
    ASSERT_TRUE(Open(true));
    TapAction();
    ASSERT_TRUE(Loop.RunUntil([&] { return !Rewards.Sources.empty(); }, 3000));
    EXPECT_EQ(Rewards.Sources.front(), Reward::CraftRewardSource::Awakening);
    EXPECT_EQ(Rewards.Animated.front(), false);
    EXPECT_EQ(World.Count("CardAcknowledgeCards"), 1u);
    EXPECT_TRUE(Ui().GetParts().UiContainer.Get()->GetGameObject().ActiveSelf());
    // Time enough for an intro to follow, as it would after a merge, so the zero below means that
    // none is due.
    Loop.StepSeconds(3.0);
    EXPECT_EQ(Rewards.Intros, 0);
    EXPECT_FALSE(World.Loading.Blocking);

    // The chain never confirms: past the shipped limit the flow ends with the cover gone and no new card.
    Rewards.Sources.clear();
    World.Server().Api().AnswerData(BULK, json::object{{"craftBulkPowerUpAndAwaken",
                                                        {{"burnRequest", {{"uuid", "burn-9"}, {"status", "PENDING"}}},
                                                         {"newCardsUuids", json::array{"card-300"}},
                                                         {"rewardUuid", nullptr}}}});
    // Answers pending to each lookup, so the flow can end only by running into its own limit.
    World.Server().Api().AnswerData(BURN, json::object{{"blockchainBurnRequestFindOne", {{"uuid", "burn-9"}, {"status", "PENDING"}}}});
    // Fetching the new cards would be the step after a confirmed burn, so this count must not move
    // when the wait is given up.
    const size_t lookups = World.Count("CardFindManyByUuids");
    TapAction();
    // A second lookup shows that the flow is polling. The steps are a quarter of a second long, as
    // there is a lot of waiting to get through.
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count(BURN) >= 2; }, 2000, 0.25));
    EXPECT_TRUE(World.Loading.Blocking);
    ASSERT_TRUE(Loop.RunUntil([&] { return !World.Loading.Blocking; }, 4000, 0.25));
    EXPECT_EQ(World.Count("CardFindManyByUuids"), lookups);
    EXPECT_TRUE(Rewards.Sources.empty());
}

// The cover belongs to an action that lives in the merge scene. If leaving did not release it, the
// collection would stay blocked with nobody left to lift it.
TEST_F(NewCollectionMergeSceneTest, ClosingTheSceneDuringAnActionReleasesTheCover) {
    AnswerPreview({{"own-1", "OWNED"}});
    World.Server().Api().AnswerData(MERGE, json::object{{"craftAwakenToAltCombo",
                                                         {{"burnRequest", {{"uuid", "burn-2"}, {"status", "PENDING"}}},
                                                          {"newCardUuid", "card-301"},
                                                          {"rewardUuid", nullptr}}}});
    World.Server().Api().AnswerData(BURN, json::object{{"blockchainBurnRequestFindOne", {{"uuid", "burn-2"}, {"status", "PENDING"}}}});
    ASSERT_TRUE(Open(true));
    TapAction();
    // Leaves only after a burn lookup has gone out, so the scene is closed in the middle of the
    // wait and not before it.
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count(BURN) >= 1; }, 2000, 0.25));
    ASSERT_TRUE(World.Loading.Blocking);
    Branches().ForceBack(std::string(C::NEW_COLLECTION_SETS_SCENE));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(MergeScene(), nullptr);
    EXPECT_FALSE(World.Loading.Blocking);
    // Read after the scene is gone, so one more lookup in the following seconds would mean that
    // the wait has outlived it.
    const size_t asked = World.Count(BURN);
    Loop.StepSeconds(5.0);
    EXPECT_EQ(World.Count(BURN), asked) << "the wait ends with the scene";
}

// Walks the whole selection path: a wedge opens a Merge selection, a pick there changes the
// fodder, add stacks an Awaken selection for the previous design, and a pick in that one leaves
// for the item page.
TEST_F(NewCollectionMergeSceneTest, APickReplacesTheCopyOfItsDesign_AddOpensThePreviousDesign_ASecondPickOpensTheCraftTab) {
    AnswerPreview({{"own-1", "OWNED"}, {"own-2", "OWNED"}});
    ASSERT_TRUE(Open());
    // Taken before the pick. The pick replaces the shown list, and the later steps still need slot
    // 0's card from the first preview.
    const auto fooders = Data().FoodersRx().Value();
    ASSERT_EQ(fooders->size(), 2u);
    auto& selection = Selection();
    auto& manager = MergeScene()->Container()->Resolve<Merge::Logic::NewCollectionMergeManager>();
    // A tap on slot 0's wedge, just clockwise of the top.
    const auto* ring = dynamic_cast<const Platform::RectTransform*>(&Ui().GetParts().FooderClickable.Get()->GetTransform());
    ASSERT_NE(ring, nullptr);
    const auto corners = ring->GetWorldCorners();
    const Platform::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    // Both axes get 0.7 of this radius, which puts the tap about 0.4 of the ring's width from the
    // centre, or 0.79 of its outer radius. The hole ends at 267.5 / 460, about 0.58, so the point
    // lies on the band.
    const float radius = (corners[2].x - corners[0].x) * 0.4f;
    manager.OnClick({centre.x + radius * 0.7f, centre.y + radius * 0.7f});
    ASSERT_TRUE(selection.CurrentSelectionInfoRx().Value());
    EXPECT_EQ(selection.CurrentSelectionInfoRx().Value()->SelectionType, Collection::NewCollectionSelectionType::Merge);
    EXPECT_EQ(selection.CurrentSelectionInfoRx().Value()->CardIAN, fooders->at(0).CardModel->IAN);
    ASSERT_TRUE(Settled());

    // The same design under another uuid, as if the player had chosen a different copy of slot 0's
    // card.
    auto picked = std::make_shared<Core::Services::Cards::CardModel>(*fooders->at(0).CardModel);
    picked->Uuid = "own-9";
    const size_t asked = World.Count(PREVIEW);
    selection.ModifySelectedCardList(picked);
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count(PREVIEW) > asked; }, 2000));
    const auto input = World.Sent(PREVIEW);
    // Autofill has to be off here, or the server would be asked to choose again over the player's
    // pick.
    EXPECT_EQ(input.at("autofill"), false) << json::serialize(input);
    // own-1 gives way, own-2 stays, and the new copy goes to the end rather than into the freed
    // place.
    EXPECT_EQ(Uuids(PREVIEW, "cardsUuidToSacrifice"), (std::vector<std::string>{"own-2", "own-9"}));
    EXPECT_EQ(manager.OpenSelections(), 0u);
    ASSERT_TRUE(Settled());

    // Through add: the previous design's Awaken selection, and a pick there goes to the craft tab.
    manager.OnClick({centre.x + radius * 0.7f, centre.y + radius * 0.7f});
    ASSERT_TRUE(Settled());
    selection.AddCard();
    // Add puts the second selection on top of the first instead of replacing it, which is what
    // lets back return to the Merge one.
    ASSERT_EQ(manager.OpenSelections(), 2u);
    const auto awaken = selection.CurrentSelectionInfoRx().Value();
    ASSERT_TRUE(awaken);
    EXPECT_EQ(awaken->SelectionType, Collection::NewCollectionSelectionType::Awaken);
    const std::string ian = fooders->at(0).CardModel->IAN.value_or("");
    // The design number is the four digits from position 6, lowered by one and padded back to
    // four, since the conversion drops leading zeros. In 1020110006002 those digits are 0006, so
    // the result is 1020110005002. A shorter or empty string would throw in substr.
    std::string digits = std::to_string(std::stoi(ian.substr(6, 4)) - 1);
    digits.insert(0, 4 - digits.size(), '0');
    EXPECT_EQ(awaken->CardIAN, ian.substr(0, 6) + digits + ian.substr(10));
    ASSERT_TRUE(Settled());
    selection.ModifySelectedCardList(picked);
    ASSERT_TRUE(Settled());
    // The item page of the picked copy, asked on its craft tab towards the alternate art.
    auto& item = FromRoot<Collection::ItemDetailsService>();
    // Expects the very model that was picked to reach the item page.
    EXPECT_EQ(item.CurrentItemRx().Value(), picked);
    EXPECT_EQ(Branches().MainScenes().front(), C::NEW_COLLECTION_ITEM_DETAILS_SCENE);
    EXPECT_FALSE(selection.CurrentSelectionInfoRx().Value());
}

// Back in a selection undoes one level. From the Awaken selection it returns to the Merge one, and
// from there it closes the list.
TEST_F(NewCollectionMergeSceneTest, BackInTheSelectionsPopsOneAtATime_ClosingAfterTheLast) {
    AnswerPreview({{"own-1", "OWNED"}});
    ASSERT_TRUE(Open());
    auto& selection = Selection();
    auto& manager = MergeScene()->Container()->Resolve<Merge::Logic::NewCollectionMergeManager>();
    // Without a selection opened here, back does nothing.
    selection.BackSelection();
    EXPECT_EQ(manager.OpenSelections(), 0u);
    const auto* ring = dynamic_cast<const Platform::RectTransform*>(&Ui().GetParts().FooderClickable.Get()->GetTransform());
    const auto corners = ring->GetWorldCorners();
    // A point 10 to the right of the middle and 40 below the top edge of the ring's box, near the
    // outer rim of the top wedge.
    manager.OnClick({(corners[0].x + corners[2].x) * 0.5f + 10, corners[2].y - 40});
    ASSERT_TRUE(Settled());
    selection.AddCard();
    ASSERT_TRUE(Settled());
    selection.BackSelection();
    // Two selections were open, so one back leaves one. The check on its type below shows that it
    // was the upper one that went.
    EXPECT_EQ(manager.OpenSelections(), 1u);
    ASSERT_TRUE(selection.CurrentSelectionInfoRx().Value());
    EXPECT_EQ(selection.CurrentSelectionInfoRx().Value()->SelectionType, Collection::NewCollectionSelectionType::Merge);
    selection.BackSelection();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(manager.OpenSelections(), 0u);
    EXPECT_FALSE(selection.CurrentSelectionInfoRx().Value());
}

// The merge can be entered as a new main scene or as a layer over the current one, and leaving has
// to undo the matching kind. Both cases end on the sets scene here, the first through the layout's
// quit click and the second through the screen's own back button.
TEST_F(NewCollectionMergeSceneTest, BackLeavesByTheWayTheMergeCameIn) {
    AnswerPreview({{"own-1", "OWNED"}});
    ASSERT_TRUE(Open());
    // Pushed over the sets: back goes to the sets.
    World.Resolve<Core::Services::Layout::LayoutService>().TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(MergeScene(), nullptr);
    EXPECT_EQ(Branches().MainScenes().front(), C::NEW_COLLECTION_SETS_SCENE);

    // Added over the current branch: back removes it alone.
    FromRoot<Merge::Service::NewCollectionMergeService>().OpenMergeAsTransition(Target, false, false);
    // This way in bypasses Open, so the scene has to be waited for before Ui() may be used.
    ASSERT_TRUE(Loop.RunUntil([&] { return MergeScene() != nullptr; }, 2000));
    ASSERT_TRUE(Settled());
    Tap(Ui().GetParts().Back.Get()->GetGameObject());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(MergeScene(), nullptr);
    EXPECT_EQ(Branches().MainScenes().front(), C::NEW_COLLECTION_SETS_SCENE);
}

// Up to three slots paint their card's artwork; from four on they show its avatar instead, on the foil
// material for a foil card and the greyscale one for a missing design.
TEST_F(NewCollectionMergeSceneTest, TheRingPaintsArtworkUpToThreeSlots_AvatarsWithTheirMaterialFromFour) {
    AnswerPreview({{"own-1", "OWNED"}});
    ASSERT_TRUE(Open());
    struct Case {
        const char* name;
        std::vector<FodderSlot> slots;
    };
    // The five-slot row contains each state, a foil owned copy and a foil missing design, so every
    // branch of the material choice below is reached.
    const Case cases[] = {
        {"three slots", {{"own-1", "OWNED"}, {"none-1", "NOT_OWNED"}, {"foil-1", "OWNED", "C", true}}},
        {"five slots",
         {{"own-1", "OWNED"}, {"none-1", "NOT_OWNED"}, {"foil-1", "OWNED", "C", true}, {"up-1", "OWNED_BUT_NEED_POWER_UP"},
          {"none-2", "NOT_OWNED", "C", true}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Artwork requests from before this rebuild are skipped by starting the search here.
        const size_t asked = World.Artworks.Looks.size();
        AnswerPreview(row.slots);
        ASSERT_TRUE(Repreview());
        const auto& widgets = Ui().GetFooders();
        ASSERT_EQ(widgets.size(), row.slots.size());
        const bool avatars = row.slots.size() >= 4;
        if (avatars) {
            // The avatars may become visible some frames after the ring is built, so all of them
            // are waited for before any is examined.
            ASSERT_TRUE(Loop.RunUntil([&] {
                return std::all_of(widgets.begin(), widgets.end(), [](const auto& w) { return w.Get()->GetParts().Avatar.Get()->GetGameObject().ActiveSelf(); });
            }, 500));
        }
        for (size_t i = 0; i < widgets.size(); ++i) {
            SCOPED_TRACE(row.slots[i].uuid);
            const auto& slot = row.slots[i];
            const bool missing = std::string(slot.state) == "NOT_OWNED";
            const auto& card = *Data().FoodersRx().Value()->at(i).CardModel;
            ASSERT_EQ(card.IsFoil, slot.foil);
            const auto& parts = widgets[i].Get()->GetParts();
            // Taken as the interface pointer, because that is the form in which the recorder keeps
            // the displayer it compares with.
            const Core::Services::Cards::IArtDisplayer* art = parts.Art.Get();
            std::vector<VMR::Tests::Decks::RecordingArtworks::Look> looks;
            for (size_t k = asked; k < World.Artworks.Looks.size(); ++k)
                if (World.Artworks.Looks[k].Displayer == art) looks.push_back(World.Artworks.Looks[k]);
            EXPECT_EQ(parts.Art.Get()->GetGameObject().ActiveSelf(), !avatars);
            EXPECT_EQ(parts.Avatar.Get()->GetGameObject().ActiveSelf(), avatars);
            if (!avatars) {
                // Exactly one request per slot: a second would mean that the ring paints a card
                // twice in one rebuild.
                ASSERT_EQ(looks.size(), 1u);
                EXPECT_EQ(looks[0].Ian, card.IAN.value_or("?"));
                EXPECT_TRUE(looks[0].IsFull);
                EXPECT_EQ(looks[0].IsFoil, slot.foil);
                EXPECT_EQ(looks[0].IsGreyscale, missing);
                EXPECT_EQ(looks[0].SkinAsked, DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0);
                continue;
            }
            // From four slots on no artwork may be asked for, even though the hidden art displayer
            // still exists.
            EXPECT_TRUE(looks.empty());
            const auto* avatar = parts.Avatar.Get();
            ASSERT_TRUE(avatar->GetSprite());
            EXPECT_EQ(avatar->GetSprite()->Name, "avatar-character-" + card.IAN.value_or("?"));
            // Foil before greyscale: a missing foil design keeps its foil look.
            const auto* expected = slot.foil ? Materials.FoilInUI.get() : missing ? Materials.Greyscale.get() : nullptr;
            // Compared by pointer, so the library's own material must be in use and not a copy. In
            // the five-slot row own-1 and up-1 expect none, none-1 the greyscale one, and foil-1
            // and none-2 the foil one.
            EXPECT_EQ(avatar->SharedMaterial().get(), expected);
        }
    }
}

// The merge animation fades the grade labels from the top slot clockwise round, 225 ms apart, each with
// its disappearing sound; once the reward intro has started the screen is back at rest.
TEST_F(NewCollectionMergeSceneTest, TheMergeAnimationTakesTheGradesFromTheTopClockwise_ThenTheScreenIsAtRest) {
    const std::vector<FodderSlot> slots = {{"own-1", "OWNED"}, {"own-2", "OWNED"}, {"own-3", "OWNED"}, {"own-4", "OWNED"}};
    AnswerPreview(slots);
    World.Server().Api().AnswerData(MERGE, json::object{{"craftAwakenToAltCombo",
                                                         {{"burnRequest", nullptr}, {"newCardUuid", "card-301"}, {"rewardUuid", nullptr}}}});
    ASSERT_TRUE(Open());
    // The handles are copied once, and the movement check tolerates a label that has since gone
    // away.
    const auto grades = Ui().GetGrades();
    ASSERT_EQ(grades.size(), 4u);
    // Returns -1 when the label, its effect or the material is missing. That can be taken neither
    // for a label at rest, which reads 0, nor for one that has started, which reads above 0.
    const auto movement = [](const Platform::Handle<Merge::UI::GradeWidget>& grade) {
        const auto* widget = grade.Get();
        const auto* vfx = widget ? widget->GetParts().Vfx.Get() : nullptr;
        return vfx && vfx->GetMaterial() ? vfx->GetMaterial()->GetFloat(Merge::UI::GradeWidget::MOVEMENT) : -1.0f;
    };
    for (const auto& grade : grades) ASSERT_EQ(movement(grade), 0.0f);
    const auto disappearing = [&] {
        return std::count_if(Sounds.Played.begin(), Sounds.Played.end(),
                             [](const std::string& key) { return key.starts_with("sfx-craft-merge-rarity-disappear-"); });
    };
    // Clears what opening the scene has played, so the counts below belong to this merge.
    Sounds.Played.clear();
    TapAction();
    // At 5 ms a step, the 225 ms between two labels is 45 steps. The tolerance of two steps allows
    // each start to be seen one frame late.
    constexpr double dt = 0.005;
    // The reward request comes as the animation begins, so it serves as the starting mark for the
    // timing.
    ASSERT_TRUE(Loop.RunUntil([&] { return !Rewards.Sources.empty(); }, 3000, dt));

    // Each label's first moving frame, with the disappearing sounds played by then.
    std::vector<double> started(grades.size(), -1.0);
    std::vector<long> soundsBy(grades.size(), -1);
    std::vector<int> order;
    double now = 0.0;
    // Three seconds is only a stop against an endless loop: the last of four labels is due 3 x 225
    // = 675 ms after the first.
    while (order.size() < grades.size() && now < 3.0) {
        Loop.Step(dt);
        now += dt;
        // All labels are examined at each step, and a start is noted once, when the value first
        // rises above 0. The sounds are counted in that same step, which ties each sound to its
        // label.
        for (size_t i = 0; i < grades.size(); ++i)
            if (started[i] < 0 && movement(grades[i]) > 0.0f) {
                started[i] = now;
                soundsBy[i] = disappearing();
                order.push_back(static_cast<int>(i));
            }
    }
    // The slots are numbered the other way round the ring, so going clockwise from the top visits
    // 0, then 3, 2 and 1.
    EXPECT_EQ(order, (std::vector<int>{0, 3, 2, 1}));
    for (size_t k = 1; k < order.size(); ++k)
        EXPECT_NEAR(started[static_cast<size_t>(order[k])] - started[static_cast<size_t>(order[k - 1])], 0.225, 2 * dt) << k;
    // One sound when the first label starts, two by the second, and so on: none comes early and
    // none is left out.
    for (size_t k = 0; k < order.size(); ++k) EXPECT_EQ(soundsBy[static_cast<size_t>(order[k])], static_cast<long>(k + 1)) << k;

    // The rest of the animation moves what the rest state puts back.
    const auto& parts = Ui().GetParts();
    auto* vfx = parts.Vfx.Get();
    ASSERT_TRUE(vfx && vfx->GetMaterial());
    // The peaks are gathered while the animation runs, because the rest state puts all of these
    // values back and nothing could be seen of them afterwards.
    float strongest = 0.0f, faintest = 1.0f;
    bool flashed = false;
    // The condition samples the screen each time it is checked and ends the wait when the intro
    // has been asked for.
    ASSERT_TRUE(Loop.RunUntil([&] {
        strongest = std::max(strongest, vfx->GetMaterial()->GetFloat(MergeUIController::TWIRL_STRENGTH));
        faintest = std::min(faintest, parts.TargetGroup.Get()->Alpha());
        flashed = flashed || parts.FlashParticles.Get()->GetGameObject().ActiveSelf();
        return Rewards.Intros == 1;
    }, 2000));
    // One half is far from the rest values of 0 for the twirl and 1 for the target's alpha, so
    // passing it shows real movement without fixing the exact curve.
    EXPECT_GT(strongest, 0.5f);
    EXPECT_LT(faintest, 0.5f);
    EXPECT_TRUE(flashed);
    EXPECT_EQ(std::count(Sounds.Played.begin(), Sounds.Played.end(), "sfx-craft-merge-animation"), 1);

    // From here on the checks are for the rest state. Anything left over would show up at the
    // start of the next merge on the same screen.
    for (const auto* particles : {&parts.FlashParticles, &parts.IdleParticles, &parts.StartParticles})
        EXPECT_FALSE(particles->Get()->GetGameObject().ActiveSelf());
    for (const auto* hole : {&parts.BlackHole, &parts.BlackHoleParticles}) {
        auto* renderer = hole->Get();
        // The angle is checked through a remainder that lies between -180 and 180, so 359.99
        // degrees reads as -0.01 and counts as a whole turn, where a plain comparison with 0 would
        // fail.
        ASSERT_NE(renderer, nullptr);
        // The two turns' tween outlives the animation by a few frames, ending on a whole turn.
        EXPECT_NEAR(std::remainder(renderer->GetTransform().LocalEulerAngles().z, 360.0f), 0.0f, 0.05f);
        EXPECT_EQ(renderer->GetMaterial()->GetFloat(MergeUIController::TRANSPARENCY), 1.0f);
    }
    EXPECT_TRUE(parts.FooderContainer.Get()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.SeparatorContainer.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(parts.TargetGroup.Get()->Alpha(), 1.0f);
    EXPECT_EQ(vfx->GetMaterial()->GetFloat(MergeUIController::TRANSPARENCY), 1.0f);
    EXPECT_EQ(vfx->GetMaterial()->GetFloat(MergeUIController::TWIRL_STRENGTH), 0.0f);
    EXPECT_TRUE(parts.UiContainer.Get()->GetGameObject().ActiveSelf());
}

// Drawn off-screen with four slots: the ring and the price area side by side, both on the screen, and
// each wedge's border in its state's colour where the tree puts the wedge.
TEST_F(NewCollectionMergeSceneTest, TheRingAndThePriceAreaDrawSideBySideOnTheScreen_EachWedgeInItsStatesColour) {
    auto display = Platform::Display::Open(World.Cards.Extras->Shell.World);
    // The pixels are read back from an off-screen frame, so any other mode would make the checks
    // below meaningless.
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    AnswerPreview({{"own-1", "OWNED"}, {"up-1", "OWNED_BUT_NEED_POWER_UP"}, {"none-1", "NOT_OWNED"}, {"own-2", "OWNED"}});
    ASSERT_TRUE(Open());
    Loop.StepFrames(5);
    ASSERT_EQ(Ui().GetFooders().size(), 4u);
    const Platform::RgbaImage frame = display->ReadFrame();
    // Writes the frame to the path in this variable for looking at by hand. The checks do not
    // depend on it.
    if (const char* path = std::getenv("VMR_MERGE_SCREENSHOT")) VMR::Tests::WritePng(frame, path);
    const auto box = [](const Platform::GameObject& object) {
        return static_cast<const Platform::RectTransform&>(object.GetTransform()).GetWorldCorners();
    };
    const auto ring = box(Ui().GetParts().FooderClickable.Get()->GetGameObject());
    const auto* action = Ui().GetParts().Action.Get();
    // The action button's parent stands for the whole price area, so its box is what has to stay
    // clear of the ring.
    const auto price = box(action->GetTransform().Parent()->GetGameObject());
    EXPECT_LT(ring[2].x, price[0].x);
    for (const auto& corners : {ring, price}) {
        EXPECT_GE(corners[0].x, 0.0f);
        EXPECT_GE(corners[0].y, 0.0f);
        EXPECT_LE(corners[2].x, static_cast<float>(frame.Width()));
        EXPECT_LE(corners[2].y, static_cast<float>(frame.Height()));
    }

    const Platform::Vector2 centre{(ring[0].x + ring[2].x) * 0.5f, (ring[0].y + ring[2].y) * 0.5f};
    // The ring is 920 units wide in its own layout, twice the outer radius of 460. This factor
    // turns such units into pixels of the frame.
    const float scale = (ring[2].x - ring[0].x) / 920.0f;
    // Names a colour by how far its channels lie apart, which leaves room for blending. Orange has
    // to be tested before red: (240, 160, 40) passes both tests, as 240 is more than 60 above each
    // of the others. An unknown colour is returned with its numbers, so a failure shows what was
    // drawn.
    const auto kind = [](Platform::RgbaImage::Pixel p) -> std::string {
        if (p.G > p.R + 40 && p.G > p.B + 40) return "green";
        if (p.R > p.G + 40 && p.G > p.B + 30) return "orange";
        if (p.R > p.G + 60 && p.R > p.B + 60) return "red";
        return "other " + std::to_string(p.R) + "," + std::to_string(p.G) + "," + std::to_string(p.B);
    };
    // In slot order: owned is green, a copy needing a power up orange, a missing design red.
    const char* expected[] = {"green", "orange", "red", "green"};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        // The wedge's middle direction from its box as laid out; read halfway across the ring, 30 degrees to
        // either side, clear of the avatar and the label on the middle ray.
        const auto* box = Ui().GetFooders()[i].Get()->GetParts().CenterContainer.Get();
        const auto corners = box->GetWorldCorners();
        const float middle = std::atan2((corners[0].y + corners[2].y) * 0.5f - centre.y, (corners[0].x + corners[2].x) * 0.5f - centre.x);
        // Halfway between the inner radius of 267.5 and the outer one of 460, which is 363.75
        // units before scaling.
        const float radius = (460.0f + 267.5f) * 0.5f * scale;
        for (const float side : {-1.0f, 1.0f}) {
            const float angle = middle + side * 30.0f * 3.14159265f / 180.0f;
            const int x = static_cast<int>(centre.x + radius * std::cos(angle));
            // The layout counts y from the bottom and the picture counts rows from the top. In a
            // frame 1080 high, y = 300 is row 779.
            const int y = frame.Height() - 1 - static_cast<int>(centre.y + radius * std::sin(angle));
            EXPECT_EQ(kind(frame.GetPixel(x, y)), expected[i]) << side;
        }
    }
}

// A lone copy's wedge is the whole ring: its art shows through the ring only, never as a white square
// filling the ring's box to its corners.
// The ring takes taps on its band only: a tap in a corner of its square, outside the ring, picks no slot,
// and the card in its hole is left to itself.
TEST_F(NewCollectionMergeSceneTest, ATapOutsideTheRingsBandPicksNoSlot_ATapOnTheBandPicksIt) {
    // With one slot the wedge goes all the way round, so any point on the band belongs to slot 0
    // and the direction of the tap does not matter.
    AnswerPreview({{"own-1", "OWNED"}});
    ASSERT_TRUE(Open());
    auto& selection = Selection();
    const auto ring = static_cast<const Platform::RectTransform&>(Ui().GetParts().FooderClickable.Get()->GetGameObject().GetTransform())
                          .GetWorldCorners();
    const Platform::Vector2 centre{(ring[0].x + ring[2].x) * 0.5f, (ring[0].y + ring[2].y) * 0.5f};
    const float half = (ring[2].x - ring[0].x) * 0.5f;
    // At 0.9 of the half width on both axes the tap is about 1.27 outer radii from the centre:
    // inside the square that belongs to the ring, but outside the ring itself.
    Platform::TestInput::Tap({centre.x + 0.9f * half, centre.y + 0.9f * half});
    Loop.StepFrames(2);
    EXPECT_FALSE(selection.CurrentSelectionInfoRx().Value()) << "a corner of the ring's square";
    // Between the radii (267.5 and 460 of 460), on the diagonal.
    Platform::TestInput::Tap({centre.x + 0.55f * half, centre.y + 0.55f * half});
    // 0.55 on both axes is about 0.78 of the outer radius, while the hole ends at about 0.58.
    Loop.StepFrames(2);
    ASSERT_TRUE(selection.CurrentSelectionInfoRx().Value()) << "the band";
    EXPECT_EQ(selection.CurrentSelectionInfoRx().Value()->SelectionType, Collection::NewCollectionSelectionType::Merge);
}

// At 1280 x 720 the ring is drawn about 440 pixels wide: its band and border pictures have at least
// that many pixels across, so no step of a small picture scaled up shows along their edges, and their
// edges are smoothed rather than cut.
TEST_F(NewCollectionMergeSceneTest, TheRingsPicturesHaveAtLeastThePixelsTheRingTakesOnTheScreen) {
    // Replaces the size set by the fixture, and comes before Open so that the ring is laid out for
    // this screen from the start.
    Platform::Screen::SetSize(1280, 720);
    AnswerPreview({{"own-1", "OWNED"}, {"up-1", "OWNED_BUT_NEED_POWER_UP"}, {"none-1", "NOT_OWNED"}});
    ASSERT_TRUE(Open());
    Loop.StepFrames(5);
    ASSERT_EQ(Ui().GetFooders().size(), 3u);
    const auto ring = static_cast<const Platform::RectTransform&>(Ui().GetParts().FooderClickable.Get()->GetGameObject().GetTransform())
                          .GetWorldCorners();
    const float drawn = ring[2].x - ring[0].x;
    // Guards the comparisons below: a ring that had collapsed to nothing would make any picture
    // look large enough.
    ASSERT_GT(drawn, 400.0f);
    for (const auto& fodder : Ui().GetFooders()) {
        const auto& parts = fodder.Get()->GetParts();
        // The mask shapes the band and the border is drawn on its edge, so both have to meet the
        // same size and smoothness.
        for (const auto* image : {parts.Mask.Get(), parts.Border.Get()}) {
            const auto& sprite = image->GetSprite();
            ASSERT_TRUE(sprite && sprite->GetTexture()) << image->GetGameObject().Name();
            SCOPED_TRACE(sprite->Name);
            EXPECT_GE(sprite->GetRect().width, drawn);
            EXPECT_GE(sprite->GetRect().height, drawn);
            // Along the middle row, from the outer edge inwards: some pixel is part covered.
            const auto& texture = *sprite->GetTexture();
            const auto& pixels = texture.Pixels();
            ASSERT_FALSE(pixels.empty());
            // The index of the middle row's first pixel. A pixel takes four bytes with alpha last,
            // so in a 512 x 512 picture pixel 10 of that row has its alpha at (131072 + 10) x 4 +
            // 3 = 524331.
            const size_t row = static_cast<size_t>(texture.Height() / 2) * static_cast<size_t>(texture.Width());
            bool smoothed = false;
            for (int x = 0; x < texture.Width() / 2; ++x) {
                const uint8_t alpha = pixels[(row + static_cast<size_t>(x)) * 4 + 3];
                // A cut edge jumps from 0 straight to the filled value and has no pixel in
                // between. One partly covered pixel on the way in is enough.
                smoothed = smoothed || (alpha > 0 && alpha < 150);
            }
            EXPECT_TRUE(smoothed);
        }
    }
}

// With a single slot the art is at its largest and nothing but the ring's shape trims it, so the
// corners of the box are where an untrimmed picture would show.
TEST_F(NewCollectionMergeSceneTest, ALoneCopysArtStaysInsideTheRing_TheBoxsCornersShowNoWhiteSquare) {
    auto display = Platform::Display::Open(World.Cards.Extras->Shell.World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    AnswerPreview({{"own-1", "OWNED"}});
    ASSERT_TRUE(Open());
    Loop.StepFrames(5);
    ASSERT_EQ(Ui().GetFooders().size(), 1u);
    const Platform::RgbaImage frame = display->ReadFrame();
    const auto ring = static_cast<const Platform::RectTransform&>(Ui().GetParts().FooderClickable.Get()->GetGameObject().GetTransform())
                          .GetWorldCorners();
    const Platform::Vector2 centre{(ring[0].x + ring[2].x) * 0.5f, (ring[0].y + ring[2].y) * 0.5f};
    const float half = (ring[2].x - ring[0].x) * 0.5f;
    // Counts the corners that are nearly white in all three channels. The background may have any
    // other colour, so the test does not depend on what is drawn behind the ring.
    int white = 0;
    // Near each corner of the ring's box, well outside its outer radius (460 of 460).
    for (const float sx : {-0.9f, 0.9f})
        for (const float sy : {-0.9f, 0.9f}) {
            // The four points lie about 1.27 outer radii from the centre. Rows are flipped here
            // too, because the frame starts at its top.
            const int x = static_cast<int>(centre.x + sx * half);
            const int y = frame.Height() - 1 - static_cast<int>(centre.y + sy * half);
            const auto p = frame.GetPixel(x, y);
            white += p.R > 220 && p.G > 220 && p.B > 220 ? 1 : 0;
        }
    EXPECT_EQ(white, 0);
}

}  // namespace

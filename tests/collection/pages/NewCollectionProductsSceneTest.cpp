/*
 * Runs the collection's products screen and set missions screen against a scripted server, driving
 * them with taps and service calls and checking painted parts, published values, the scene stack
 * and the requests sent. Open signs in, pushes the collection root and passes on to OpenSet, which
 * makes the set current in two services; Settle then waits until the scene is loaded, navigation
 * is idle and the spinner is gone. The missions fixture builds on this and reaches its screen
 * through the mission button. Stack and mission answers must be scripted before the screen that
 * fetches them is opened.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/ContractJson.h"
#include "cards/CardModel.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/display/ProductUIDisplayer.h"
#include "account/NetworkStatusService.h"
#include "account/WebSocketService.h"
#include "cards/rewards/RewardsWorld.h"
#include "collection/decks/CollectionRootWorld.h"
#include "collection/decks/DecksRewardServices.h"
#include "collection/decks/DecksWorld.h"
#include "missions/inforeward/InfoRewardService.h"
#include "missions/rewards/NewRewardService.h"
#include "net/websocket/WebSocketSecrets.h"
#include "profile/NewProfileService.h"
#include "collection/operations/NewCollectionMergeService.h"
#include "collection/pages/NewCollectionSetModel.h"
#include "collection/pages/ProductDetailsService.h"
#include "collection/pages/missions/NewCollectionMissionRewardWidget.h"
#include "collection/pages/missions/NewCollectionMissionsService.h"
#include "collection/pages/missions/NewCollectionMissionsUIController.h"
#include "collection/pages/products/NewCollectionProductPoolContainer.h"
#include "collection/pages/products/NewCollectionProductsController.h"
#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/NewCollectionRootScene.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "craft/CraftService.h"
#include "overlays/layout/LayoutHeaderModel.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "support/FrameFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "shell/ShellDoubles.h"
#include "shell/back/BackService.h"
#include "app/ApplicationShutdown.h"
#include "shop/NewShopService.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/MintCardService.h"
#include "wallet/MintNetService.h"

namespace {

using namespace VMR;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
using Core::Scenes::Main::NewCollection::Branches::Products::NewCollectionProductPoolContainer;
using Core::Scenes::Main::NewCollection::Missions::NewCollectionMissionsUIController;
using Core::Scenes::Main::NewCollection::Branches::Products::NewCollectionProductsController;
namespace Collection = Core::Scenes::Main::NewCollection;
using Collection::Filters::MainFiltersPreset;

// The shop as opened.
class RecordingShop final : public Core::Services::Shop::NewShopService {
public:
    using Inject = Platform::Deps<>;
    void OpenShop() override { ++Opened; }
    int Opened = 0;
};

// The single entry in the set list is season * 10 + set, so season 1, set 1 gives 11, the number
// the scripted summary further down carries under physicalSets. Season 2, set 2 is the one pair
// marked as a collab. Counts and claim flags keep their defaults until a test fills them in.
std::shared_ptr<Collection::NewCollectionSetModel> Set(int season, int set, bool prestige) {
    auto model = std::make_shared<Collection::NewCollectionSetModel>();
    model->SetData = Core::Services::Cards::SetDataModel(season, set, std::vector<int32_t>{season * 10 + set});
    model->IsPrestige = prestige;
    model->IsCollab = season == 2 && set == 2;
    model->Title = "Set " + std::to_string(season) + "-" + std::to_string(set) + (prestige ? " prestige" : "");
    return model;
}

// The card designs of a set over the collection root, on the stand-in's owned copies.
class NewCollectionProductsSceneTest : public ::testing::Test, protected VMR::Tests::Decks::CollectionRootWorld {
protected:
    // The card texts and the name random-card rewards take.
    NewCollectionProductsSceneTest()
        : CollectionRootWorld("complete", VMR::Tests::CARD_TEXTS.substr(0, VMR::Tests::CARD_TEXTS.rfind('}')) +
                                              R"(, "common/card": "cards", "reward/ark/name": "Rir", "reward/currency/name": "Currency"})") {
        // The base was given the shared card texts cut before their last closing brace and
        // continued with three more entries and a new brace, so the result is still one JSON
        // object. The bindings below must be in place before Start runs the application.
        auto& app = World.App;
        app.Bind<Core::Services::Blockchain::MintCardService>().AsSingle();
        app.Bind<Core::Services::Craft::CraftService>().AsSingle();
        app.Bind<Core::Services::Blockchain::MintNetService>().AsSingle();
        app.Bind<Core::Services::Blockchain::BlockchainNetService>().AsSingle();
        app.Bind<Core::Services::Shop::NewShopService>().To<RecordingShop>();
        Rewarding.Bind(World);
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow. A failed start is therefore recorded and the test body still runs.
        EXPECT_TRUE(Start());
    }
    // The reward services go after the application that reaches them.
    ~NewCollectionProductsSceneTest() override { ShutDown(); }

    Collection::NewCollectionNavigationService& Branches() { return FromRoot<Collection::NewCollectionNavigationService>(); }
    // Gives an empty string while no main scene is up, so the wait loops can poll it in the middle
    // of a navigation.
    std::string Top() {
        const auto scenes = Branches().MainScenes();
        return scenes.empty() ? std::string() : scenes.front();
    }
    Collection::NewCollectionProductsService& Products() { return FromRoot<Collection::NewCollectionProductsService>(); }
    Collection::Filters::NewCollectionFiltersService& Filters() { return FromRoot<Collection::Filters::NewCollectionFiltersService>(); }

    // The collection on its sets, then the set opened as the sets screen opens it.
    bool Open(const std::shared_ptr<Collection::NewCollectionSetModel>& set) {
        // Needed once per test; after it, OpenSet alone can show another set. Each wait is bounded
        // and gives false when it runs out, so the caller's ASSERT_TRUE stops the test instead of
        // hanging it.
        World.SignIn(8);
        auto push = Nav().PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
        if (!Loop.RunUntil([&] { return push.IsCompleted(); }, 200)) return false;
        // A completed push is not taken as the end of navigation: some frames run and then Nav
        // must report that it is idle, or OpenSet could start in the middle of a scene change.
        Loop.StepFrames(6);
        if (!Loop.RunUntil([&] { return !Nav().IsBusy(); }, 2000)) return false;
        return OpenSet(set);
    }
    // The set is held in two places, the consultation service and the products service. The first
    // is filled before OpenSerie, so the set is already current there when the products scene
    // starts. Both are expected to be empty again after a quit.
    bool OpenSet(const std::shared_ptr<Collection::NewCollectionSetModel>& set) {
        FromRoot<Collection::NewCollectionConsultationService>().SetCurrentSet(set);
        Products().OpenSerie(set);
        return Settle();
    }
    // The first wait must see a view before the second one may use it, since View() is null until
    // the scene has loaded. The three frames between them keep a spinner that has not come on yet
    // from being taken for a finished load.
    bool Settle() {
        if (!Loop.RunUntil([&] { return View() != nullptr && !Nav().IsBusy(); }, 2000)) return false;
        Loop.StepFrames(3);
        return Loop.RunUntil([&] { return !Visible(View()->GetParts().LoadingSpinner); }, 3000);
    }
    // Resolves the controller from the scene's own container and gives null while the scene is
    // absent or still loading. The pointer belongs to that load of the scene, so ask again after
    // navigating away and back instead of keeping it.
    NewCollectionProductsController* View() {
        Platform::Scene* scene = Scenes().GetSceneByName(C::NEW_COLLECTION_PRODUCTS_SCENE);
        return scene && scene->IsLoaded() ? &scene->Container()->Resolve<NewCollectionProductsController>() : nullptr;
    }
    NewCollectionProductPoolContainer& Pooler() { return *View()->Pooler(); }
    // Walks the pool's entries and passes over dead handles and entries without a model or card,
    // so it can be called while the pool is partly filled. Null means that no tile shows this
    // uuid. Look the tile up again after a reload.
    Core::Services::Cards::ProductUIDisplayer* TileOf(const std::string& uuid) {
        for (const auto& handle : Pooler().GetEntries())
            if (auto* entry = handle.Get(); entry && entry->Model && entry->Model->CardModel && entry->Model->CardModel->Uuid == uuid)
                return entry->Displayer.Get();
        return nullptr;
    }
    // Counts a part as visible when it and its parents are active; a dead handle counts as hidden.
    // The tag checks below use ActiveSelf instead, which looks at the tag's own switch whatever
    // its parents do.
    template <class T>
    static bool Visible(const Platform::Handle<T>& part) {
        const T* found = part.Get();
        return found && found->GetGameObject().ActiveInHierarchy();
    }
    static std::string TextOf(const Platform::Handle<Platform::Text>& text) { return text.Get() ? text.Get()->GetText() : "?"; }
    // Taps the middle of the object's rectangle, taken from two opposite corners: x values of 100
    // and 300 give 200. The tap goes through the input system, so whatever lies at that point
    // receives it. The ASSERT leaves only this helper, not the calling test.
    void Tap(const Platform::GameObject& object) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&object.GetTransform());
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop.Step();
    }

    // Stacks of the stand-in's first owned cards that the test catalogue knows, each with the flags given;
    // `unknown` makes a stack whose card no catalogue entry matches.
    struct Stack {
        // Counts from 0 through the owned cards that the catalogue knows, not through all owned
        // cards. With the flags following in declared order, {3, true} is the fourth known card
        // with only its gold claimable.
        int card;
        bool canClaimGold = false;
        bool canAwaken = false;
        bool canMerge = false;
        bool unknown = false;
    };
    // Scripts the stack query and returns the uuids in the order of the stacks given, including
    // those of unknown stacks, so result i always belongs to stack i.
    std::vector<std::string> AnswerStacks(const std::vector<Stack>& stacks) {
        boost::json::array page;
        std::vector<std::string> uuids;
        std::vector<const boost::json::value*> known;
        // Keeps the cards from which the catalogue can create a model, in the server's order. The
        // stored pointers refer to the server's own cards and are used only within this call.
        for (const auto& owned : World.Server().Owned().Cards())
            if (World.Cards.Cards->Create(std::string(owned.Card.at("catalogId").as_string()))) known.push_back(&owned.Card);
        for (const Stack& stack : stacks) {
            // This is a copy, so changing its catalog id leaves the server's card as it was. at()
            // throws when a test asks for more cards than the catalogue knows.
            boost::json::object card = known.at(static_cast<size_t>(stack.card))->as_object();
            if (stack.unknown) card["catalogId"] = "ZZZZZZZZZZZZZ-unknown";
            uuids.emplace_back(card.at("uuid").as_string());
            page.push_back(boost::json::object{{"count", 1},
                                               {"card", card},
                                               {"canAwaken", stack.canAwaken},
                                               {"awakenData", boost::json::array()},
                                               {"canMerge", stack.canMerge},
                                               {"mergeData", boost::json::array()},
                                               {"canClaimGold", stack.canClaimGold},
                                               {"reagentIans", boost::json::array()}});
        }
        // Takes effect for fetches made from now on, which is why the tests call this helper
        // before Open.
        World.Server().Api().AnswerData("CardBattleStackFindMany", boost::json::object{{"cardBattleStackFindMany", page}});
        return uuids;
    }

    VMR::Tests::Decks::DecksRewardServices Rewarding;
};

TEST_F(NewCollectionProductsSceneTest, EachKindOfSetPaintsItsBoxAreaAndAsksForItsFilterPreset) {
    struct Case {
        int season, set;
        bool prestige;
        // Three states: unset, false and true. Only true is expected to show the claimable
        // notification.
        std::optional<bool> cardClaimable;
        bool flagsShown;
        float height;
        MainFiltersPreset preset;
        bool notification;
    };
    // The first three rows change only the claim state. The fourth turns prestige on, which hides
    // flags and missions and lowers the box from 680 to 540. The fifth is season 2, set 2, which
    // Set marks as a collab, and it differs from a plain set only in its preset.
    const Case cases[] = {
        {1, 1, false, std::nullopt, true, 680, MainFiltersPreset::PRODUCT_LIST, false},
        {1, 1, false, false, true, 680, MainFiltersPreset::PRODUCT_LIST, false},
        {1, 1, false, true, true, 680, MainFiltersPreset::PRODUCT_LIST, true},
        {1, 1, true, std::nullopt, false, 540, MainFiltersPreset::PRESTIGE_PRODUCT_LIST, false},
        {2, 2, false, std::nullopt, true, 680, MainFiltersPreset::COLLAB_PRODUCT_LIST, false},
    };
    bool opened = false;
    for (const Case& c : cases) {
        auto set = Set(c.season, c.set, c.prestige);
        set->IsCardClaimable = c.cardClaimable;
        // Only the first row signs in and pushes the root; the later rows open their set over the
        // collection that is already up. This also checks that nothing painted for the set before,
        // such as the notification of row three, is left behind.
        ASSERT_TRUE(opened ? OpenSet(set) : Open(set));
        opened = true;
        const auto& parts = View()->GetParts();
        const std::string label = set->Title + " " + std::to_string(c.cardClaimable.value_or(-1));
        EXPECT_EQ(Visible(parts.FlagContainer), c.flagsShown) << label;
        EXPECT_EQ(Visible(parts.MissionContainer), c.flagsShown) << label;
        EXPECT_EQ(Visible(parts.PrestigeTextRect), c.prestige) << label;
        EXPECT_EQ(parts.SetContainer.Get()->SizeDelta().y, c.height) << label;
        EXPECT_EQ(parts.SetContainer.Get()->SizeDelta().x, 420) << label;
        EXPECT_EQ(Filters().MainFiltersPresetRequested().Value(), c.preset) << label;
        EXPECT_EQ(Visible(parts.ClaimableNotification), c.notification) << label;
        const auto header = World.Resolve<Core::Services::Layout::LayoutService>().Header().Value();
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->Title.value_or(""), set->Title) << label;
    }
    // Only the set's designs are asked for, in one page.
    const auto sent = World.Sent("CardBattleStackFindMany");
    EXPECT_EQ(sent.at("skip").as_int64(), 0);
}

TEST_F(NewCollectionProductsSceneTest, TheGradeCounterIsAlwaysPlain_TheOthersTagTheirCountUntilComplete) {
    auto set = Set(1, 1, false);
    set->FoilCount = 12;
    set->FoilMaxCount = 40;
    set->CardsCount = 40;
    set->CardsMaxCount = 40;
    set->GradeCount = 12;
    set->GradeMaxCount = 40;
    ASSERT_TRUE(Open(set));
    const auto& parts = View()->GetParts();
    // Foil is at 12 of 40 and gets the colour tag round its owned count. Cards are at 40 of 40, so
    // the tag goes and the whole text takes CompletedColor. Grade is also at 12 of 40, yet stays
    // without a tag.
    EXPECT_EQ(TextOf(parts.FoilCountText), "<color=#ffffff>12</color>/40");
    EXPECT_EQ(TextOf(parts.CardsCountText), "40/40");
    EXPECT_EQ(TextOf(parts.GradeCountText), "12/40");
    EXPECT_FALSE(Visible(parts.FoilComplete));
    EXPECT_TRUE(Visible(parts.CardsComplete));
    EXPECT_FALSE(Visible(parts.GradeComplete));
    EXPECT_EQ(parts.CardsCountText.Get()->GetColor(), parts.CompletedColor);
    EXPECT_NE(parts.FoilCountText.Get()->GetColor(), parts.CompletedColor);
}

// A stack whose card converts to nothing drops out alone: the designs after it keep their own flags.
TEST_F(NewCollectionProductsSceneTest, AnUnconvertibleStackLeavesItsNeighboursFlagsAlone) {
    // The second stack is the unknown one and has all its flags set. If flags were matched to
    // products by their place in the answer, the second product would show three true values
    // instead of the third stack's single canAwaken.
    const auto uuids = AnswerStacks({{0, false, false, true}, {1, true, true, true, true}, {2, false, true, false}, {3, true, false, false}});
    ASSERT_TRUE(Open(Set(1, 1, false)));
    const auto products = Products().ProductsRx().Value();
    ASSERT_NE(products, nullptr);
    ASSERT_EQ(products->size(), 3u);
    struct Expected {
        std::string uuid;
        bool canClaimGold, canAwaken, canMerge;
    };
    // uuids[1] is left out on purpose, so product 1 is compared with stack 2 and product 2 with
    // stack 3.
    const Expected expected[] = {{uuids[0], false, false, true}, {uuids[2], false, true, false}, {uuids[3], true, false, false}};
    for (size_t i = 0; i < 3; ++i) {
        const auto& product = (*products)[i];
        EXPECT_EQ(product.CardModel->Uuid.value_or(""), expected[i].uuid) << i;
        EXPECT_EQ(product.CanClaimGold, expected[i].canClaimGold) << i;
        EXPECT_EQ(product.CanAwaken, expected[i].canAwaken) << i;
        EXPECT_EQ(product.CanMerge, expected[i].canMerge) << i;
        auto* tile = TileOf(expected[i].uuid);
        ASSERT_NE(tile, nullptr) << i;
        // Each flag has its own tag: gold drives the lore tag, awaken the craft tag and merge the
        // merge tag.
        EXPECT_EQ(tile->GetParts().LoreTag.Get()->ActiveSelf(), expected[i].canClaimGold) << i;
        EXPECT_EQ(tile->GetParts().CraftTag.Get()->ActiveSelf(), expected[i].canAwaken) << i;
        EXPECT_EQ(tile->GetParts().MergeTag.Get()->ActiveSelf(), expected[i].canMerge) << i;
    }
    EXPECT_FALSE(Visible(View()->GetParts().NoCardsFoundRect));
}

TEST_F(NewCollectionProductsSceneTest, ALoreClaimedEventHidesThatDesignsTagOnly_WithoutARefetch) {
    const auto uuids = AnswerStacks({{0, true}, {1, true}});
    ASSERT_TRUE(Open(Set(1, 1, false)));
    // Counted after Open, so the check at the end sees only requests caused by the events.
    const size_t fetches = World.Count("CardBattleStackFindMany");
    auto& details = FromRoot<Collection::ProductDetailsService>();
    // No tile has this uuid, so the event must pass without changing anything.
    details.OnLoreClaimed("someone-else");
    details.OnLoreClaimed(uuids[1]);
    Loop.StepFrames(2);
    EXPECT_TRUE(TileOf(uuids[0])->GetParts().LoreTag.Get()->ActiveSelf());
    EXPECT_FALSE(TileOf(uuids[1])->GetParts().LoreTag.Get()->ActiveSelf());
    // The models are checked as well as the tiles: the flag has to turn false in the data for
    // uuids[1] and stay true for uuids[0], so that painting again from the models gives the same
    // picture.
    for (const auto& model : *Pooler().Models)
        EXPECT_EQ(model->CanClaimGold, model->CardModel->Uuid != uuids[1]) << model->CardModel->Uuid.value_or("");
    EXPECT_EQ(World.Count("CardBattleStackFindMany"), fetches);
}

TEST_F(NewCollectionProductsSceneTest, TheTagsOpenTheirPages_CraftOnlyForAlternativeDesigns_MergeFoilUnderASingleFoilQuality) {
    // One stack with all three flags on, so each of its tags is active and can be tapped.
    const auto uuids = AnswerStacks({{0, true, true, true}});
    ASSERT_TRUE(Open(Set(1, 1, false)));
    auto* tile = TileOf(uuids[0]);
    ASSERT_NE(tile, nullptr);
    // The card is shared with the pool's model, so the advancement written below is the one the
    // tap handler sees.
    auto card = (*Pooler().Models)[0]->CardModel;
    auto& details = FromRoot<Collection::ProductDetailsService>();
    auto& merge = FromRoot<Collection::Merge::Service::NewCollectionMergeService>();

    // A craft tag on a design that is not an alternative one does nothing.
    card->Advancement = DTO::TcgCommon::CardAdvancement::COMBO;
    Tap(*tile->GetParts().CraftTag.Get());
    Loop.StepFrames(3);
    EXPECT_FALSE(details.OpenedFromCraftShortcut());
    EXPECT_EQ(Top(), C::NEW_COLLECTION_PRODUCTS_SCENE);

    // The merge tag with no merge data, the list filtered to foil copies only.
    Filters().SetQuality({Collection::Filters::QualityType::FOIL});
    // Changing the quality filter loads the list again. The tile is then looked up afresh and the
    // advancement set once more, because the tile and card taken earlier need not be the ones
    // shown now.
    ASSERT_TRUE(Loop.RunUntil([&] { return !Visible(View()->GetParts().LoadingSpinner); }, 3000));
    tile = TileOf(uuids[0]);
    ASSERT_NE(tile, nullptr);
    (*Pooler().Models)[0]->CardModel->Advancement = DTO::TcgCommon::CardAdvancement::COMBO;
    Tap(*tile->GetParts().MergeTag.Get());
    // The target is there as soon as the tap has been handled, before the merge scene is on top.
    // With no merge data in the stack, the foil flag comes from the filter, and the ASSERT guards
    // the two reads after it.
    ASSERT_TRUE(merge.Target.has_value());
    EXPECT_TRUE(merge.Target->IsFoil);
    EXPECT_FALSE(merge.Target->IsEternal);
    ASSERT_TRUE(Loop.RunUntil([&] { return Top() == C::NEW_COLLECTION_MERGE_SCENE; }, 400));
}

TEST_F(NewCollectionProductsSceneTest, ADesignOpensOnItsOverview_ItsLoreTagOnTheLore_TheCraftTagWithTheShortcut) {
    const auto uuids = AnswerStacks({{0, true, true, false}});
    ASSERT_TRUE(Open(Set(1, 1, false)));
    auto& details = FromRoot<Collection::ProductDetailsService>();
    // Read before the first tap, because the pool goes away with the products scene when the
    // details page opens.
    const auto ian = (*Pooler().Models)[0]->CardModel->IAN.value_or("");
    struct Case {
        const char* tag;
        Collection::ItemNavTab tab;
        bool shortcut;
    };
    // Lore comes before Craft on purpose: the craft tap expects Overview again, which shows that
    // the Lore tab chosen by the tap before is not kept.
    for (const Case c : {Case{"Card", Collection::ItemNavTab::Overview, false}, Case{"Lore", Collection::ItemNavTab::Lore, false},
                         Case{"Craft", Collection::ItemNavTab::Overview, true}}) {
        // Looked up in each round, because going back loads the scene anew and brings new tiles.
        // The advancement is set each round for the same reason, as the craft tag acts only on an
        // alternative design.
        auto* tile = TileOf(uuids[0]);
        ASSERT_NE(tile, nullptr) << c.tag;
        (*Pooler().Models)[0]->CardModel->Advancement = DTO::TcgCommon::CardAdvancement::ALTERNATIVE;
        const auto& parts = tile->GetParts();
        const Platform::GameObject& target = std::string(c.tag) == "Card"   ? parts.CardDisplayer.Get()->GetGameObject()
                                             : std::string(c.tag) == "Lore" ? *parts.LoreTag.Get()
                                                                            : *parts.CraftTag.Get();
        Tap(target);
        ASSERT_TRUE(Loop.RunUntil([&] { return Top() == C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE; }, 400)) << c.tag;
        EXPECT_EQ(details.CurrentProductIAN(), ian) << c.tag;
        EXPECT_EQ(details.DefaultTab(), c.tab) << c.tag;
        EXPECT_EQ(details.GetOpenedFromCraftShortcut(true), c.shortcut) << c.tag;
        // Back from the design's page: the screen loads again with the products published last.
        Branches().Back();
        ASSERT_TRUE(Settle()) << c.tag;
    }
}

TEST_F(NewCollectionProductsSceneTest, TheCanvasHidesUnderTheMergeOrItemDetails_UntilTheLastOfThemIsRemoved) {
    ASSERT_TRUE(Open(Set(1, 1, false)));
    // The reference can be kept through this test, since the other scenes are added over the
    // products scene, which stays loaded below them.
    const auto& parts = View()->GetParts();
    // Finishes one scene change before the next begins. A failing ASSERT in here leaves the lambda
    // only, and the test goes on.
    const auto step = [&](Platform::Task<> task) { ASSERT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, 400)); };
    step(Branches().AddAsync(std::string(C::NEW_COLLECTION_ITEM_DETAILS_SCENE)));
    EXPECT_FALSE(Visible(parts.CanvasContainer));
    step(Branches().AddAsync(std::string(C::NEW_COLLECTION_MERGE_SCENE)));
    // Item details is still up after this removal. Code that showed the canvas again on any
    // removal, without asking what remains, would fail the next check.
    step(Branches().RemoveAsync(std::string(C::NEW_COLLECTION_MERGE_SCENE)));
    EXPECT_FALSE(Visible(parts.CanvasContainer));
    step(Branches().RemoveAsync(std::string(C::NEW_COLLECTION_ITEM_DETAILS_SCENE)));
    EXPECT_TRUE(Visible(parts.CanvasContainer));
}

TEST_F(NewCollectionProductsSceneTest, TheQuitFooterGoesBackToTheSetsAndLeavesNoCurrentSet) {
    ASSERT_TRUE(Open(Set(1, 1, false)));
    const auto footer = World.Resolve<Core::Services::Layout::LayoutService>().Footer().Value();
    ASSERT_NE(footer, nullptr);
    EXPECT_FALSE(footer->Tab.has_value());
    // Sends the click through the layout service, the same channel as the footer, and not by
    // tapping a button.
    World.Resolve<Core::Services::Layout::LayoutService>().TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
    // Waits for an idle navigation as well as the new top scene, because the products scene has to
    // be unloaded by the time View() is expected to be null.
    ASSERT_TRUE(Loop.RunUntil([&] { return Top() == C::NEW_COLLECTION_SETS_SCENE && !Nav().IsBusy(); }, 400));
    // Both holders filled by OpenSet must be empty, or a later screen could still act on the set
    // that was left.
    EXPECT_EQ(Products().CurrentSet(), nullptr);
    EXPECT_EQ(FromRoot<Collection::NewCollectionConsultationService>().CurrentCardSet, nullptr);
    EXPECT_EQ(View(), nullptr);
}

TEST_F(NewCollectionProductsSceneTest, TheMissionsButtonClearsTheProductsAndPushesTheSetMissions) {
    ASSERT_TRUE(Open(Set(1, 1, false)));
    Tap(View()->GetParts().MissionButton.Get()->GetGameObject());
    ASSERT_TRUE(Loop.RunUntil([&] { return Top() == C::NEW_COLLECTION_MISSIONS_SCENE; }, 400));
    // The list is dropped but the set is kept, since the missions screen pushed here works on that
    // current set.
    EXPECT_EQ(Products().ProductsRx().Value(), nullptr);
    EXPECT_NE(Products().CurrentSet(), nullptr);
}

// The screen drawn off-screen: the set's box area beside the grid, the first designs painted in their cells.
TEST_F(NewCollectionProductsSceneTest, TheBoxAreaAndTheGridDrawSideBySide) {
    // Opened before the screen, so that the frames of the test are drawn into it. The mode is
    // asserted because the pixel read below needs the off-screen picture.
    auto display = Platform::Display::Open(World.Cards.Extras->Shell.World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    // {1} has no flags, so the picture holds a design without tags beside designs with one tag and
    // with three.
    AnswerStacks({{0, true, true, true}, {1}, {2, false, false, true}, {3, true}});
    auto set = Set(1, 1, false);
    set->FoilCount = 3;
    set->FoilMaxCount = 9;
    set->CardsCount = 9;
    set->CardsMaxCount = 9;
    // Needed for the pixel check at the end: without a claimable card mission the notification is
    // hidden and its red would not be in the frame.
    set->IsCardClaimable = true;
    ASSERT_TRUE(Open(set));
    Loop.StepFrames(3);
    const Platform::RgbaImage frame = display->ReadFrame();
    // The picture is written as a PNG only when the variable holds a path; a normal run writes
    // nothing.
    if (const char* path = std::getenv("VMR_PRODUCTS_SCREENSHOT")) VMR::Tests::WritePng(frame, path);
    const auto& parts = View()->GetParts();
    // Returns the low and the high corner of a rectangle. For a box without rotation these two
    // bound it on both axes.
    const auto box = [](const Platform::Handle<Platform::RectTransform>& rect) {
        const auto corners = rect.Get()->GetWorldCorners();
        return std::pair{corners[0], corners[2]};
    };
    // The box area ends left of the grid's area and both stay on the screen.
    const auto [setLow, setHigh] = box(parts.SetContainer);
    const auto* grid = dynamic_cast<const Platform::RectTransform*>(&parts.Pooler.Get()->GetTransform());
    ASSERT_NE(grid, nullptr);
    const auto gridCorners = grid->GetWorldCorners();
    EXPECT_LT(setHigh.x, gridCorners[0].x);
    EXPECT_GE(setLow.x, 0);
    EXPECT_LE(gridCorners[2].x, 1920);
    EXPECT_GE(setLow.y, 0);
    EXPECT_LE(setHigh.y, 1080);
    // The claimable notification's red, where the tree places it.
    const auto [markLow, markHigh] = box(parts.ClaimableNotification);
    // The corners measure y from the bottom and the frame counts its rows from the top, so the row
    // is turned round: in a frame 1080 high, y 0 is row 1079 and y 1079 is row 0. Without the -1,
    // y 0 would fall one row outside.
    const auto pixel = frame.GetPixel(static_cast<int>((markLow.x + markHigh.x) * 0.5f),
                                      frame.Height() - 1 - static_cast<int>((markLow.y + markHigh.y) * 0.5f));
    // Checked as a range rather than an exact colour, which leaves room for blending and
    // smoothing.
    EXPECT_GT(pixel.R, 200);
    EXPECT_LT(pixel.G, 110);
}

// The set missions over the same collection: the view as the design's screen pushes it, and the claim
// service against the stand-in.
class NewCollectionSetMissionsTest : public NewCollectionProductsSceneTest {
protected:
    // Works like View() for the missions scene: null until it is loaded, and to be asked for again
    // after the scene is replaced.
    NewCollectionMissionsUIController* Missions() {
        Platform::Scene* scene = Scenes().GetSceneByName(C::NEW_COLLECTION_MISSIONS_SCENE);
        return scene && scene->IsLoaded() ? &scene->Container()->Resolve<NewCollectionMissionsUIController>() : nullptr;
    }
    // Returns once the scene is up and navigation is idle, which says nothing about the track.
    // Tests that read the shipped steps must also wait for the widget count and for the loading
    // overlay to go.
    bool OpenMissions(const std::shared_ptr<Collection::NewCollectionSetModel>& set) {
        if (!Open(set)) return false;
        Tap(View()->GetParts().MissionButton.Get()->GetGameObject());
        return Loop.RunUntil([&] { return Missions() != nullptr && !Nav().IsBusy(); }, 400);
    }
};

TEST_F(NewCollectionSetMissionsTest, StepsAlternateSides_AClaimTurnsClaimableStepsClaimed_FlagsGoToTheStepsAfterTheStart) {
    ASSERT_TRUE(OpenMissions(Set(1, 1, false)));
    auto& view = *Missions();
    EXPECT_FALSE(view.GetParts().StepTemplate.Get()->GetGameObject().ActiveSelf());
    // The start marker, then four steps set as the track builds them: mirrored every other one.
    auto* start = view.CreateWidget();
    ASSERT_NE(start, nullptr);
    start->Set(false, true, "0%", "", false);
    struct Step {
        bool claimable, claimed;
    };
    // In order: already claimed, claimable, locked, locked. The start marker is widget 0, so
    // steps[i - 1] describes widget i in the checks below.
    const Step steps[] = {{false, true}, {true, false}, {false, false}, {false, false}};
    // Starts as true and flips after each step, so widgets 1 and 3 are mirrored and 2 and 4 are
    // not. That is the i % 2 == 1 test used below.
    bool mirror = true;
    for (const Step step : steps) {
        auto* widget = view.CreateWidget();
        ASSERT_NE(widget, nullptr);
        widget->Set(step.claimable, step.claimed, "x%", "", mirror);
        mirror = !mirror;
    }
    // This test makes no loop step after opening the screen, so the five are the start marker and
    // the four steps made by hand.
    ASSERT_EQ(view.Widgets().size(), 5u);
    const int padding = view.Widgets()[0].Get()->GetParts().Layout.Get()->Padding().Left;
    for (size_t i = 1; i < 5; ++i) {
        const auto& parts = view.Widgets()[i].Get()->GetParts();
        // Mirroring turns the sign of the start marker's value: if that is 30, widgets 1 to 4 have
        // -30, 30, -30 and 30. The connector's x position follows the same pattern.
        EXPECT_EQ(parts.Layout.Get()->Padding().Left, i % 2 == 1 ? -padding : padding) << i;
        EXPECT_EQ(parts.ConnectorContainer.Get()->AnchoredPosition().x,
                  (i % 2 == 1 ? -1.0f : 1.0f) * view.Widgets()[0].Get()->GetParts().ConnectorContainer.Get()->AnchoredPosition().x)
            << i;
        EXPECT_EQ(parts.ClaimableContainer.Get()->GetGameObject().ActiveSelf(), steps[i - 1].claimable) << i;
        // The locked connector is for a step that is neither claimable nor claimed, here widgets 3
        // and 4.
        EXPECT_EQ(parts.LockedConnector.Get()->GetGameObject().ActiveSelf(), !steps[i - 1].claimable && !steps[i - 1].claimed) << i;
        // Black on a lit step, white on a locked one.
        EXPECT_EQ(parts.ThresholdText.Get()->GetColor().r, steps[i - 1].claimable || steps[i - 1].claimed ? 0.0f : 1.0f) << i;
    }
    // Widget 2 was claimable and becomes claimed. Widget 3 was locked and must stay unclaimed, so
    // a claim may not sweep the whole track.
    view.OnClaimSucceed();
    EXPECT_TRUE(view.Widgets()[2].Get()->GetParts().ClaimedContainer.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.Widgets()[2].Get()->IsClaimable());
    EXPECT_FALSE(view.Widgets()[3].Get()->GetParts().ClaimedContainer.Get()->GetGameObject().ActiveSelf());
    // The list has no entry for the start marker, so it runs one behind the widgets: the true at
    // index 2 belongs to widget 3. An assignment without that shift would light widget 2 instead.
    view.UpdateRewardsClaimableState({false, false, true, false});
    EXPECT_TRUE(view.Widgets()[3].Get()->IsClaimable());
    EXPECT_FALSE(view.Widgets()[0].Get()->IsClaimable());
}

TEST_F(NewCollectionSetMissionsTest, TheGaugeIsClampedAndItsNextRewardEffectShowsUntilFull) {
    ASSERT_TRUE(OpenMissions(Set(1, 1, false)));
    auto& view = *Missions();
    const auto* fill = dynamic_cast<const Platform::RectTransform*>(&view.GetParts().GaugeFill.Get()->GetTransform());
    ASSERT_NE(fill, nullptr);
    struct Case {
        float fill, anchor;
        bool effect;
    };
    // Values outside 0 to 1 are clamped: 1.7 fills to 1 and -0.2 to 0. The effect follows the
    // clamped value and shows while it is below 1.
    for (const Case c : {Case{0.5f, 0.5f, true}, Case{1.0f, 1.0f, false}, Case{1.7f, 1.0f, false}, Case{-0.2f, 0.0f, true}}) {
        view.SetGaugeFill(c.fill);
        EXPECT_FLOAT_EQ(fill->AnchorMax().y, c.anchor) << c.fill;
        EXPECT_EQ(view.GetParts().NextRewardEffect.Get()->GetGameObject().ActiveSelf(), c.effect) << c.fill;
    }
    // The counters: foil and grade plain only while their mission can be claimed, cards once complete.
    auto set = Set(1, 1, false);
    set->FoilCount = 3;
    set->FoilMaxCount = 9;
    set->IsFoilClaimable = true;
    // Nothing owned out of nothing counts as complete, so the text stays plain and the general
    // check mark shows.
    set->CardsCount = 0;
    set->CardsMaxCount = 0;
    set->GradeCount = 2;
    set->GradeMaxCount = 9;
    view.RefreshSetInfos(*set);
    const auto& parts = view.GetParts();
    // Foil is incomplete at 3 of 9 but claimable, so it loses the tag without gaining the check
    // mark. Grade, at 2 of 9 and not claimable, keeps the tag.
    EXPECT_EQ(TextOf(parts.FoilCountText), "3/9");
    EXPECT_EQ(TextOf(parts.CardCountText), "0/0");
    EXPECT_EQ(TextOf(parts.MaxGradeCountText), "<color=#ffffff>2</color>/9");
    EXPECT_TRUE(parts.GeneralCheck.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.FoilCheck.Get()->GetGameObject().ActiveSelf());
    view.ClearClaimableNotifications();
    EXPECT_FALSE(parts.GeneralClaimButton.Get()->Interactable());
    EXPECT_FALSE(parts.FoilClaimButton.Get()->Interactable());
    EXPECT_FALSE(parts.GradeClaimButton.Get()->Interactable());
}

TEST_F(NewCollectionSetMissionsTest, AClaimSendsOneRequestForTheSetAndClearsItsFlags_AFailedOneGivesNothing) {
    auto set = Set(3, 1, false);
    set->IsCardClaimable = true;
    set->IsFoilClaimable = true;
    // Opens the products screen only. The claim is made on the service directly, and what it needs
    // from this step is the set being current.
    ASSERT_TRUE(Open(set));
    auto& missions = FromRoot<Collection::Missions::NewCollectionMissionsService>();
    const size_t before = World.Count("CardClaimCollectionMission");
    auto claim = missions.ClaimCollectionMission(3, 1, {});
    ASSERT_TRUE(Loop.RunUntil([&] { return claim.IsCompleted(); }, 2000));
    ASSERT_TRUE(claim.Result().has_value());
    EXPECT_EQ(World.Count("CardClaimCollectionMission"), before + 1);
    const auto sent = World.Sent("CardClaimCollectionMission");
    EXPECT_EQ(sent.at("season").as_int64(), 3);
    EXPECT_EQ(sent.at("set").as_int64(), 1);
    // The service edits the shared model that OpenSet made current, so the outcome can be read
    // through the test's own pointer. The grade flag, which the test never set, must also end as
    // false; an unset optional would not compare equal.
    EXPECT_EQ(set->IsCardClaimable, std::optional<bool>(false));
    EXPECT_EQ(set->IsFoilClaimable, std::optional<bool>(false));
    EXPECT_EQ(set->IsMaxGradeClaimable, std::optional<bool>(false));

    // Set again so that the failing claim has something to lose: after the error it must still be
    // true, leaving the player able to try again.
    set->IsCardClaimable = true;
    World.Server().Api().AnswerErrors("CardClaimCollectionMission", {"INTERNAL_SERVER_ERROR"});
    auto failed = missions.ClaimCollectionMission(3, 1, {});
    ASSERT_TRUE(Loop.RunUntil([&] { return failed.IsCompleted(); }, 2000));
    EXPECT_FALSE(failed.Result().has_value());
    EXPECT_EQ(set->IsCardClaimable, std::optional<bool>(true));
    // The scripted error is for the claim request alone, so the status request still answers after
    // it.
    auto status = missions.GetCollectionMissionsStatus(3, 1, {});
    ASSERT_TRUE(Loop.RunUntil([&] { return status.IsCompleted(); }, 2000));
    ASSERT_TRUE(status.Result().has_value());
    ASSERT_TRUE(status.Result()->MissionsStatus.has_value());
    EXPECT_EQ(status.Result()->MissionsStatus->front().Name, DTO::TcgCommon::ECollectionMission::ALL_CARDS);
}

// The shipped status of set 1-1: ALL_CARDS at 25 (claimed), 50 (claimable), 75 and 100; ALL_FOIL and
// ALL_S with nothing to claim; the summary counts 7 of 9 cards.
TEST_F(NewCollectionSetMissionsTest, TheShippedTrackGivesFiveAlternatingSteps_TheButtonsAndGaugeFollowTheStatus) {
    // The totals are the set's own; the refresh brings only what the player owns.
    auto set = Set(1, 1, false);
    set->CardsMaxCount = 9;
    ASSERT_TRUE(OpenMissions(set));
    // Five widgets are the start marker and the four thresholds of ALL_CARDS. The overlay must be
    // gone too, because the buttons and the gauge are checked as they stand after the load.
    ASSERT_TRUE(Loop.RunUntil([&] { return Missions()->Widgets().size() == 5 && !World.Loading.Blocking; }, 3000));
    auto& view = *Missions();
    const auto& widgets = view.Widgets();
    const char* thresholds[] = {"0%", "25%", "50%", "75%", "100%"};
    const int padding = widgets[0].Get()->GetParts().Layout.Get()->Padding().Left;
    for (size_t i = 0; i < 5; ++i) {
        const auto& parts = widgets[i].Get()->GetParts();
        EXPECT_EQ(TextOf(parts.ThresholdText), thresholds[i]) << i;
        // The start marker is the reference for the padding and is itself not mirrored, so it is
        // left out.
        if (i > 0) {
            EXPECT_EQ(parts.Layout.Get()->Padding().Left, i % 2 == 1 ? -padding : padding) << i;
        }
    }
    EXPECT_FALSE(widgets[0].Get()->GetParts().RewardContainer.Get()->GetGameObject().ActiveSelf());
    // Each step's Rir reward is named by its currency, not by the kind "Currency".
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(TextOf(widgets[i].Get()->GetParts().TypeText), "Rir") << i;
    // Widget 1 is the 25 % step and widget 2 the 50 % step, the claimed and the claimable one of
    // the shipped status.
    EXPECT_TRUE(widgets[1].Get()->GetParts().ClaimedContainer.Get()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(widgets[2].Get()->IsClaimable());
    EXPECT_NE(widgets[2].Get()->Reward(), nullptr);
    const auto& parts = view.GetParts();
    // Only ALL_CARDS has a claimable step, so only its button may be pressed.
    EXPECT_TRUE(parts.GeneralClaimButton.Get()->Interactable());
    EXPECT_FALSE(parts.FoilClaimButton.Get()->Interactable());
    EXPECT_FALSE(parts.GradeClaimButton.Get()->Interactable());
    const auto* fill = dynamic_cast<const Platform::RectTransform*>(&parts.GaugeFill.Get()->GetTransform());
    // The test never set the owned count: 7 comes from the summary and 9 from the set, which fills
    // the gauge to about 0.778.
    EXPECT_NEAR(fill->AnchorMax().y, 7.0f / 9.0f, 1e-4);
    EXPECT_EQ(TextOf(parts.CardCountText), "<color=#ffffff>7</color>/9");
}

TEST_F(NewCollectionSetMissionsTest, AClaimSendsOneRequest_MarksTheStepsAtOnce_AndTheRefreshBringsTheButtonsBack) {
    ASSERT_TRUE(OpenMissions(Set(1, 1, false)));
    ASSERT_TRUE(Loop.RunUntil([&] { return Missions()->Widgets().size() == 5 && !World.Loading.Blocking; }, 3000));
    auto& view = *Missions();
    // Both counters are taken after the first load, so the comparisons below see only what the tap
    // causes.
    const size_t claims = World.Count("CardClaimCollectionMission");
    const size_t refreshes = World.Count("CardGetCollectionMissionsStatus");
    Tap(view.GetParts().GeneralClaimButton.Get()->GetGameObject());
    // The claimed mark is waited for before the refresh, and the checks up to the next wait
    // describe the state between the two: step no longer claimable, buttons off.
    ASSERT_TRUE(Loop.RunUntil([&] { return view.Widgets()[2].Get()->GetParts().ClaimedContainer.Get()->GetGameObject().ActiveSelf(); }, 3000));
    EXPECT_EQ(World.Count("CardClaimCollectionMission"), claims + 1);
    EXPECT_FALSE(view.Widgets()[2].Get()->IsClaimable());
    EXPECT_FALSE(view.GetParts().GeneralClaimButton.Get()->Interactable());
    EXPECT_FALSE(view.GetParts().FoilClaimButton.Get()->Interactable());
    // Asks for exactly one more status request. If a second one followed before the overlay went,
    // the condition could no longer hold and the wait would run out.
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("CardGetCollectionMissionsStatus") == refreshes + 1 && !World.Loading.Blocking; }, 3000));
    Loop.StepFrames(3);
    // The shipped status still has the 50 % step claimable: the refresh gives the buttons and the mark back.
    EXPECT_TRUE(view.GetParts().GeneralClaimButton.Get()->Interactable());
    EXPECT_TRUE(view.Widgets()[2].Get()->IsClaimable());
    EXPECT_EQ(view.Widgets().size(), 5u);
    // Counted a second time after the refresh, since a button that came back must not send a claim
    // by itself.
    EXPECT_EQ(World.Count("CardClaimCollectionMission"), claims + 1);
}

TEST_F(NewCollectionSetMissionsTest, AClaimShowsTheGrantedCardsBeforeTheOtherRewards) {
    // The answer lists the currency first and the card second, so finding the card at index 0
    // below shows that the order is changed on the way to the overlay.
    World.Server().Api().AnswerData("CardClaimCollectionMission", boost::json::parse(R"({"cardClaimCollectionMission":{"rewards":[
        {"type":"CURRENCIES","currencyPayload":{"type":"ARK","amount":50}},
        {"type":"SPECIFIC_CARDS","cardPayload":{"catalogId":"1020110001001-0-SOLVANE-AIR-1-C","uuids":["b-1"],"count":1}}]}})"));
    ASSERT_TRUE(OpenMissions(Set(1, 1, false)));
    ASSERT_TRUE(Loop.RunUntil([&] { return Missions()->Widgets().size() == 5 && !World.Loading.Blocking; }, 3000));
    auto& overlay = World.Resolve<Core::Scenes::Transition::NewReward::Service::NewRewardService>();
    Tap(Missions()->GetParts().GeneralClaimButton.Get()->GetGameObject());
    // The overlay's value is null until rewards are handed to it, so this wait covers both the
    // claim and the building of the rewards.
    ASSERT_TRUE(Loop.RunUntil([&] { return overlay.RewardsRx().Value() != nullptr; }, 3000));
    const auto shown = *overlay.RewardsRx().Value();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->Type, DTO::TcgCommon::RewardType::SPECIFIC_CARDS);
    EXPECT_EQ(shown[1]->Type, DTO::TcgCommon::RewardType::CURRENCIES);
}

// A random-cards step names its kind with the reward's name and shows its description in the tile.
TEST_F(NewCollectionSetMissionsTest, ARandomCardsStepTakesItsTypeFromTheRewardsNameAndShowsItsDescription) {
    // Used twice: inside the scripted status, and below to build the reward the step is compared
    // with.
    const auto random = boost::json::parse(
        R"({"type":"RANDOM_CARDS","count":2,"payload":{"potentialRandomCardOdds":{"rarityOdds":[{"rarity":"MYTHIC","odds":100}]}}})");
    boost::json::object status{{"cardGetCollectionMissionsStatus",
                                {{"missionsStatus", boost::json::array{boost::json::object{
                                                        {"name", "ALL_CARDS"},
                                                        {"thresholds", boost::json::array{boost::json::object{{"threshold", 50},
                                                                                                              {"canClaim", false},
                                                                                                              {"alreadyClaimed", false},
                                                                                                              {"reward", random}}}}}}}}}};
    World.Server().Api().AnswerData("CardGetCollectionMissionsStatus", status);
    ASSERT_TRUE(OpenMissions(Set(1, 1, false)));
    // Two widgets are the start marker and the single scripted threshold.
    ASSERT_TRUE(Loop.RunUntil([&] { return Missions()->Widgets().size() == 2 && !World.Loading.Blocking; }, 3000));
    DTO::TcgApi::FPotentialReward potential;
    DTO::ContractJson::Read(boost::json::serialize(random), potential);
    // Builds the same reward through the reward services, so the expected texts come from there
    // and are not written into the test.
    auto expected = Rewarding.Rewards->CreateRewardAsync(potential, {});
    ASSERT_TRUE(Loop.RunUntil([&] { return expected.IsCompleted(); }, 2000));
    ASSERT_NE(expected.Result(), nullptr);
    const std::string name = expected.Result()->Name.value_or("");
    const std::string description = expected.Result()->Description.value_or("");
    ASSERT_FALSE(name.empty());
    // If the two texts were equal, the checks below could not tell a step that mixes them up from
    // a correct one.
    ASSERT_NE(name, description);
    auto* step = Missions()->Widgets()[1].Get();
    EXPECT_EQ(TextOf(step->GetParts().TypeText), name);
    ASSERT_NE(step->Reward(), nullptr);
    // The reward held by the step carries the description in its Name, while the plain name
    // appears only in TypeText.
    EXPECT_EQ(step->Reward()->Name.value_or(""), description);
}

TEST_F(NewCollectionSetMissionsTest, ASetOfNoCardsAtAllShowsAFullGauge) {
    // Makes one owned and total pair in the shape the summary uses for its three counters.
    auto data = [](int owned, int total) { return boost::json::object{{"userCount", owned}, {"total", total}}; };
    boost::json::object summary{{"season", 1},           {"set", 1},
                                {"physicalSets", boost::json::array{11}},
                                {"isPrestige", false},   {"isComplete", false},
                                {"cardsData", data(0, 0)},
                                {"foilCardsData", data(0, 0)},
                                {"gradeSCardsData", data(0, 0)},
                                {"missionsStatus", boost::json::array{}}};
    World.Server().Api().AnswerData("getSummaryCollection", boost::json::object{{"getSummaryCollection", boost::json::array{summary}}});
    ASSERT_TRUE(OpenMissions(Set(1, 1, false)));
    // Only the summary is scripted here. The track is still the shipped one, so it has its usual
    // five widgets.
    ASSERT_TRUE(Loop.RunUntil([&] { return Missions()->Widgets().size() == 5 && !World.Loading.Blocking; }, 3000));
    const auto& parts = Missions()->GetParts();
    const auto* fill = dynamic_cast<const Platform::RectTransform*>(&parts.GaugeFill.Get()->GetTransform());
    ASSERT_NE(fill, nullptr);
    // 0 of 0 is shown as full, with the anchor at 1 and no next-reward effect, in line with the
    // plain "0/0" text.
    EXPECT_FLOAT_EQ(fill->AnchorMax().y, 1.0f);
    EXPECT_FALSE(parts.NextRewardEffect.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(parts.CardCountText), "0/0");
}

TEST_F(NewCollectionSetMissionsTest, AFetchWithoutTheTrackOrTheSetIsAFailure_OnlyTheOverlayComesOff) {
    struct Case {
        const char* name;
        std::function<void(Standin::GraphQLEndpoint&)> script;
    };
    // Three ways for the load to lack something it needs: the status request fails, the status has
    // no ALL_CARDS track, or the summary does not list the set.
    const Case cases[] = {
        {"status error", [](Standin::GraphQLEndpoint& api) { api.AnswerErrors("CardGetCollectionMissionsStatus", {"INTERNAL_SERVER_ERROR"}); }},
        {"no ALL_CARDS",
         [](Standin::GraphQLEndpoint& api) {
             api.AnswerData("CardGetCollectionMissionsStatus",
                            boost::json::parse(R"({"cardGetCollectionMissionsStatus":{"missionsStatus":[{"name":"ALL_FOIL","thresholds":[]}]}})"));
         }},
        {"set not summarised",
         [](Standin::GraphQLEndpoint& api) { api.AnswerData("getSummaryCollection", boost::json::parse(R"({"getSummaryCollection":[]})")); }},
    };
    bool opened = false;
    for (const Case& c : cases) {
        c.script(World.Server().Api());
        if (!opened) {
            ASSERT_TRUE(OpenMissions(Set(1, 1, false))) << c.name;
            opened = true;
        } else {
            // Later rows replace the missions scene with itself, which loads it again and so
            // fetches again under the new script, without signing in a second time.
            auto reopen = Branches().ReplaceAsync(std::string(C::NEW_COLLECTION_MISSIONS_SCENE));
            ASSERT_TRUE(Loop.RunUntil([&] { return reopen.IsCompleted() && Missions() != nullptr; }, 400)) << c.name;
        }
        // Lets the load begin first, so that an overlay that has not come on yet is not mistaken
        // for one that has come off.
        Loop.StepSeconds(1.0);
        ASSERT_TRUE(Loop.RunUntil([&] { return !World.Loading.Blocking; }, 3000)) << c.name;
        // Not even the start marker is made when the load fails.
        EXPECT_TRUE(Missions()->Widgets().empty()) << c.name;
        // Both scripted answers are removed whichever the row used, so the next row fails through
        // its own script alone.
        World.Server().Api().Forget("CardGetCollectionMissionsStatus");
        World.Server().Api().Forget("getSummaryCollection");
    }
}

TEST_F(NewCollectionSetMissionsTest, AQuitWhileTheOwnProfileIsOpenStays_AfterItClosesAQuitLeaves) {
    ASSERT_TRUE(OpenMissions(Set(1, 1, false)));
    ASSERT_TRUE(Loop.RunUntil([&] { return !World.Loading.Blocking && Missions()->Widgets().size() == 5; }, 3000));
    auto& layout = World.Resolve<Core::Services::Layout::LayoutService>();
    auto& profile = World.Resolve<Core::Scenes::Transition::Profile::Service::NewProfileService>();
    Tap(Missions()->GetParts().ProfileButton.Get()->GetGameObject());
    Loop.StepFrames(5);
    layout.TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
    // A quit that was wrongly accepted needs time to change the scene, so frames pass before the
    // top scene is checked.
    Loop.StepFrames(10);
    EXPECT_EQ(Top(), C::NEW_COLLECTION_MISSIONS_SCENE);
    profile.CloseProfile();
    Loop.StepFrames(5);
    // The same click as before, now with the profile closed, so the closed profile is what makes
    // the difference between staying and leaving.
    layout.TriggerClick(Core::Services::Layout::LayoutClickType::Quit);
    ASSERT_TRUE(Loop.RunUntil([&] { return Top() == C::NEW_COLLECTION_PRODUCTS_SCENE; }, 400));
}

}  // namespace

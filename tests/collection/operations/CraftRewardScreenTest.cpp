/*
 * Runs the craft reward screen inside a signed-in collection, from the request on
 * CraftRewardService to its removal. A test opens the collection once, asks for rewards, waits for
 * navigation to settle and then reads the texts, blocks, materials and particles from the screen's
 * parts. An animated request waits for DisplayIntro before the next button works; a direct one can
 * be left at once. Timings are measured by counting loop frames at 60 per second. Pressing next on
 * the last card closes the screen, which lets one test go through several requests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "account/NetworkStatusService.h"
#include "account/WebSocketService.h"
#include "app/ApplicationShutdown.h"
#include "assets/RuneModel.h"
#include "cards/CardModel.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/rewards/RewardsWorld.h"
#include "collection/decks/DecksRewardServices.h"
#include "collection/decks/DecksWorld.h"
#include "collection/operations/CraftRewardService.h"
#include "collection/operations/CraftRewardUIController.h"
#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionRootScene.h"
#include "contracts/api/records/FGrantedReward.h"
#include "contracts/helpers/StringUtils.h"
#include "craft/CraftService.h"
#include "missions/inforeward/InfoRewardService.h"
#include "missions/rewards/NewRewardService.h"
#include "net/websocket/WebSocketSecrets.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "profile/NewProfileService.h"
#include "shell/ShellDoubles.h"
#include "shell/back/BackService.h"
#include "support/FrameFile.h"

namespace {

using namespace VMR;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
namespace Collection = Core::Scenes::Main::NewCollection;
using Collection::CraftReward::CraftRewardBgBgType;
using Collection::CraftReward::CraftRewardService;
using Collection::CraftReward::CraftRewardSource;
using Collection::CraftReward::CraftRewardUIController;
using Core::Services::Cards::CardModel;
using DTO::TcgCommon::CardGrade;

// A fragment, not a complete JSON object: it starts with a comma and ends with the closing brace,
// because it replaces the last brace of CARD_TEXTS where World is built.
const std::string REWARD_TEXTS = R"(, "collection/crafting/power-up/awaken": "Awaken", "collection/crafting/awakening/result": "Awakened!",
    "collection/crafting/merge/merge": "Merge", "collection/crafting/merge/result": "Merged!",
    "collection/crafting/power-up/result/title": "Power-up", "collection/crafting/power-up/result": "Stronger!",
    "collection/crafting/reward/next": "Next", "collection/crafting/reward/grade": "Grade", "collection/crafting/reward/rank": "Rank",
    "collection/crafting/reward/power": "Power", "collection/crafting/reward/runes": "Runes"})";

// The collection over the stand-in with the application's card painter double, texts and reward overlay;
// the reward screen is added over the start branch as the craft flows add it.
class CraftRewardScreenTest : public ::testing::Test {
protected:
    // Screen, input, event system and data path are static platform state shared between tests, so
    // they are set before anything is built on them. The bindings have to be in place before
    // World.Start.
    CraftRewardScreenTest() {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1920, 1080);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        Platform::Application::SetReadOnlyDataPath(VMR::Tests::SourceDir() + "/data");
        auto& app = World.App;
        // The doubles take the place of the popup and audio services, so sounds played by the
        // screen can be read back as names.
        app.Bind<Core::Scenes::Context::Popup::PopupService>().To<VMR::Tests::RecordingPopupService>();
        app.Bind<Core::Services::Audio::AudioService>().To<VMR::Tests::Collection::RecordingSounds>();
        app.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>();
        app.BindInterfacesAndSelfTo<Core::Services::Navigation::Back::BackService>();
        app.Bind<Collection::NewCollectionDeckBundleService>().AsSingle();
        app.Bind<Core::Services::Craft::CraftService>().AsSingle();
        Rewarding.Bind(World);
        EXPECT_TRUE(World.Start());
        // Scenes loaded from here on get World.App as their application container; the destructor
        // puts the shell's own container back.
        Scenes().SetApplicationContainer(&app);
        Collection::NewCollectionRootScene::Register(Scenes());
    }
    ~CraftRewardScreenTest() override {
        // Shuts the application down while its services and scenes still exist, before the
        // container is switched and the members are destroyed.
        Core::Injection::ShutDownApplication(World.Cards.Extras->Shell.World, World.App);
        Scenes().SetApplicationContainer(&World.Cards.Extras->Shell.Container);
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
    }

    Platform::SceneManager& Scenes() { return World.Cards.Extras->Shell.World.Scenes(); }
    Core::Services::Navigation::NavigationService& Nav() { return World.Cards.Extras->Shell.Nav(); }
    // Null until the collection is open. Service and Branches use the result unchecked, so a test
    // must have passed Open first.
    Platform::Scene* Root() { return Scenes().GetSceneByName(C::NEW_COLLECTION_ROOT_SCENE); }
    CraftRewardService& Service() { return Root()->Container()->Resolve<CraftRewardService>(); }
    Collection::NewCollectionNavigationService& Branches() { return Root()->Container()->Resolve<Collection::NewCollectionNavigationService>(); }
    Core::Services::Layout::LayoutService& Layout() { return World.Resolve<Core::Services::Layout::LayoutService>(); }
    Core::Scenes::Transition::NewReward::Service::NewRewardService& Overlay() {
        return World.Resolve<Core::Scenes::Transition::NewReward::Service::NewRewardService>();
    }
    // The cast holds because the constructor bound the audio service to this type.
    VMR::Tests::Collection::RecordingSounds& Sounds() {
        return static_cast<VMR::Tests::Collection::RecordingSounds&>(World.Resolve<Core::Services::Audio::AudioService>());
    }

    // Signs in before pushing the root scene, and returns false if the push does not complete
    // within its limit.
    bool Open() {
        World.SignIn(8);
        auto push = Nav().PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
        if (!Loop.RunUntil([&] { return push.IsCompleted(); }, 200)) return false;
        return Settle();
    }
    // Runs a few frames before asking whether navigation is busy; without them a request that has
    // not reached navigation yet could pass for one that has finished.
    bool Settle() {
        Loop.StepFrames(6);
        return Loop.RunUntil([&] { return !Nav().IsBusy(); }, 2000);
    }
    // Null while the scene is absent, still loading or without a container, so the tests use it
    // both to see that the screen is up and to see that it has gone.
    CraftRewardUIController* View() {
        Platform::Scene* scene = Scenes().GetSceneByName(C::NEW_COLLECTION_CRAFT_REWARD_SCENE);
        return scene && scene->IsLoaded() && scene->Container() ? scene->Container()->TryResolve<CraftRewardUIController>() : nullptr;
    }
    // Needs the screen to be present. It is looked up on each call, so the parts of a removed
    // screen are not kept by accident.
    const CraftRewardUIController::Parts& Parts() { return View()->GetParts(); }
    // Looks at the whole chain of parents, so a part inside a hidden block counts as hidden. An
    // unset handle does too.
    template <class T>
    static bool Visible(const Platform::Handle<T>& part) {
        const T* found = part.Get();
        return found && found->GetGameObject().ActiveInHierarchy();
    }
    static std::string TextOf(const Platform::Handle<Platform::Text>& text) { return text.Get() ? text.Get()->GetText() : "?"; }
    std::string Power() { return TextOf(Parts().CardDisplayer.Get()->GetParts().Power); }
    bool NextInteractable() { return Parts().NextBtn.Get()->Interactable(); }
    // Returns -1 when the image or its material is missing, a value none of the expectations use,
    // so a missing part cannot pass as an opacity of 0.
    static float MaterialFloat(const Platform::Handle<Platform::Image>& image, std::string_view name) {
        return image.Get() && image.Get()->GetMaterial() ? image.Get()->GetMaterial()->GetFloat(name) : -1.0f;
    }
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the button's centre. A failed
    // assertion here leaves this helper only, not the calling test.
    void Tap(const Platform::Handle<Platform::Button>& button) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&button.Get()->GetTransform());
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop.StepFrames(2);
    }

    // The intro counts from basePower up to power. The fixed rank 3 is what the rank text is
    // compared with.
    static std::shared_ptr<CardModel> Card(const std::string& name, std::optional<CardGrade> grade, int basePower = 10, int power = 40) {
        auto card = std::make_shared<CardModel>();
        card->Uuid = "uuid-" + name;
        card->IAN = "1020110001001";
        card->Name = name;
        card->Title = name + " title";
        card->Grade = grade;
        card->Rank = 3;
        card->BasePower = basePower;
        card->CurrentPower = power;
        return card;
    }
    // The screen added and its manager started.
    bool Show(CraftRewardSource source, std::vector<std::shared_ptr<CardModel>> cards, bool animated, int bonus = 0,
              std::vector<DTO::TcgApi::FGrantedReward> extras = {}) {
        // DisplayRewards takes the bonus before the animated flag, the reverse of Show's own
        // order. The background is blue for each screen opened this way.
        Service().DisplayRewards(source, std::move(cards), bonus, animated, CraftRewardBgBgType::Blue, std::move(extras));
        return Settle() && View() != nullptr;
    }
    // Frames, at 60 per second, until the condition holds.
    int FramesUntil(const std::function<bool()>& condition, int limit = 600) {
        // Tests the condition before stepping, so a condition that already holds gives 0. Reaching
        // the limit gives -1, which is why callers check for at least 0 before using the count.
        // The default of 600 frames is ten seconds.
        for (int frame = 0; frame < limit; ++frame) {
            if (condition()) return frame;
            Loop.Step();
        }
        return -1;
    }

    // Has to come before World, which is built with it.
    Platform::TestLoop Loop;
    // Cuts CARD_TEXTS just before its last brace and appends REWARD_TEXTS, which brings its own,
    // so the result is one object with both sets of texts.
    VMR::Tests::Decks::DecksWorld World{Loop, "complete", VMR::Tests::CARD_TEXTS.substr(0, VMR::Tests::CARD_TEXTS.rfind('}')) + REWARD_TEXTS};
    VMR::Tests::Decks::DecksRewardServices Rewarding;
};

TEST_F(CraftRewardScreenTest, TheRequestAddsTheScreenAndItsCloseRemovesItWithTheQuitFooter) {
    ASSERT_TRUE(Open());
    const std::string scene(C::NEW_COLLECTION_CRAFT_REWARD_SCENE);
    Service().DisplayRewards(CraftRewardSource::Merge, {Card("A", CardGrade::B)}, true, CraftRewardBgBgType::Orange, {});
    // This overload takes no bonus and sets the stored one to 0.
    EXPECT_EQ(Service().RankUpBonusPower, 0);
    // The footer is taken away by the request itself, before the screen has loaded.
    EXPECT_EQ(Layout().Footer().Value(), nullptr);
    ASSERT_TRUE(Settle());
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(Layout().Header().Value(), nullptr) << "the screen hides the header while it shows";
    Service().Close();
    // The cards are dropped during Close, while the removal of the screen still needs time to
    // settle.
    EXPECT_EQ(Service().GetCards(), nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(View(), nullptr);
    ASSERT_NE(Layout().Footer().Value(), nullptr);
    EXPECT_TRUE(Layout().Footer().Value()->IsQuitOnly());
    EXPECT_NE(Layout().Header().Value(), nullptr) << "the header it hid comes back";
    // The source and its flags stay for whoever reads them until the next request.
    EXPECT_EQ(Service().RewardSource, CraftRewardSource::Merge);
    EXPECT_EQ(Service().IntroBgType(), CraftRewardBgBgType::Orange);
}

// Title and card name appear in capitals, whereas the congratulation and the card's title keep
// their spelling. Grade and rank texts are filled in each case, even where their block is hidden.
TEST_F(CraftRewardScreenTest, EachSourceHasItsTextsAndBlocks) {
    struct Case {
        CraftRewardSource source;
        std::string title, congrat;
        bool grade, rank;
    };
    // The last row uses a value that none of the others has: the screen still opens, with empty
    // texts and neither block.
    const Case cases[] = {
        {CraftRewardSource::Awakening, "AWAKEN", "Awakened!", true, false},
        {CraftRewardSource::PowerUpAndAwakening, "AWAKEN", "Awakened!", true, false},
        {CraftRewardSource::Merge, "MERGE", "Merged!", true, false},
        {CraftRewardSource::PowerUp, "POWER-UP", "Stronger!", false, true},
        {static_cast<CraftRewardSource>(9), "", "", false, false},
    };
    ASSERT_TRUE(Open());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.source));
        ASSERT_TRUE(Show(c.source, {Card("Ayla", CardGrade::A)}, false));
        EXPECT_EQ(TextOf(Parts().PageTitleText), c.title);
        EXPECT_EQ(TextOf(Parts().CongratText), c.congrat);
        EXPECT_EQ(Visible(Parts().GradeWidget), c.grade);
        EXPECT_EQ(Visible(Parts().RankWidget), c.rank);
        EXPECT_EQ(TextOf(Parts().CardNameText), "AYLA");
        EXPECT_EQ(TextOf(Parts().CardDescriptionText), "Ayla title");
        EXPECT_EQ(TextOf(Parts().GradeText), "A");
        EXPECT_EQ(TextOf(Parts().RankText), "3");
        // The direct display: nothing to wait for, the mask gone, the data shown.
        EXPECT_TRUE(NextInteractable());
        EXPECT_FLOAT_EQ(MaterialFloat(Parts().CardMaskFx, "_Opacity"), 0.0f);
        EXPECT_FLOAT_EQ(Parts().CGroup.Get()->Alpha(), 1.0f);
        // One card means one press closes the screen, and it must be gone before the next case
        // asks for its own.
        Tap(Parts().NextBtn);
        ASSERT_TRUE(Settle());
        ASSERT_EQ(View(), nullptr);
    }
}

TEST_F(CraftRewardScreenTest, TheBonusBlockShowsOnlyAPositiveBonusAndTheRuneBlockOnlyRunes) {
    ASSERT_TRUE(Open());
    auto runed = Card("Runed", CardGrade::C);
    // One default rune is enough, since the block depends on the list having an entry and not on
    // what the entry says.
    runed->Runes = std::make_shared<std::vector<Core::Services::Cards::RuneModel>>(1);
    ASSERT_TRUE(Show(CraftRewardSource::Awakening, {runed}, false, 12));
    EXPECT_TRUE(Visible(Parts().PowerWidget));
    EXPECT_EQ(TextOf(Parts().BonusPowerText), "+12");
    EXPECT_TRUE(Visible(Parts().RuneWidget));
    Tap(Parts().NextBtn);
    ASSERT_TRUE(Settle());
    // A merge after an awakening carries no bonus of its own.
    Service().DisplayRewards(CraftRewardSource::Merge, {Card("Plain", std::nullopt)}, false, CraftRewardBgBgType::Blue, {});
    // This request passes no bonus, so the 12 of the screen before must not show again.
    ASSERT_TRUE(Settle());
    ASSERT_NE(View(), nullptr);
    EXPECT_FALSE(Visible(Parts().PowerWidget));
    EXPECT_FALSE(Visible(Parts().RuneWidget));
    // A card without a grade shows a slash.
    EXPECT_EQ(TextOf(Parts().GradeText), "/");
}

TEST_F(CraftRewardScreenTest, ThreeCardsGoOneByOneAndOnlyTheLastPressHandsOverTheExtras) {
    ASSERT_TRUE(Open());
    // Given as an extra reward beside the cards; it belongs to the reward overlay, which opens
    // after this screen.
    DTO::TcgApi::FGrantedReward pass;
    pass.Type = DTO::TcgCommon::RewardType::MINT_PASSES;
    pass.MintPassPayload.emplace().Type = DTO::TcgCommon::MintPassType::MINT_PASS_RED;
    pass.MintPassPayload->Count = 1;
    // The test keeps its pointer to this card because the screen changes the skin on the shared
    // model, and that is checked after the card has been shown.
    auto parallax = Card("Third", CardGrade::S);
    parallax->Skin = DTO::TcgCommon::ECardSkin::PARALLAX;
    ASSERT_TRUE(Show(CraftRewardSource::Awakening, {Card("First", CardGrade::A), Card("Second", CardGrade::B), parallax}, false, 0, {pass}));
    std::vector<std::string> names{TextOf(Parts().CardNameText)};
    // The first two presses only move on to the next card: the screen stays and the overlay gets
    // nothing.
    for (int press = 0; press < 2; ++press) {
        Tap(Parts().NextBtn);
        names.push_back(TextOf(Parts().CardNameText));
        EXPECT_EQ(Overlay().RewardsRx().Value(), nullptr) << "no extras before the last card";
        EXPECT_NE(View(), nullptr);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"FIRST", "SECOND", "THIRD"}));
    EXPECT_EQ(parallax->Skin, DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0) << "shown, and kept, at level 0";
    Tap(Parts().NextBtn);
    // The extras arrive some time after the last press, so the test waits for them before it
    // checks that the screen has closed.
    ASSERT_TRUE(Loop.RunUntil([&] { return Overlay().RewardsRx().Value() != nullptr; }, 600));
    EXPECT_EQ(Overlay().RewardsRx().Value()->size(), 1u);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Service().GetCards(), nullptr);
}

// The count-up lasts 0.3 s per gem: S has five, C two, a card without grade one.
TEST_F(CraftRewardScreenTest, TheIntroCountsThePowerUpOverTheGradesTime) {
    struct Case {
        std::optional<CardGrade> grade;
        double seconds;
    };
    ASSERT_TRUE(Open());
    for (const Case& c : {Case{CardGrade::S, 1.5}, Case{CardGrade::C, 0.6}, Case{std::nullopt, 0.3}}) {
        SCOPED_TRACE(c.seconds);
        // Counts from 100 to 160, so the start and the end of the count-up can be recognised by
        // their text.
        ASSERT_TRUE(Show(CraftRewardSource::Merge, {Card("Ayla", c.grade, 100, 160)}, true));
        EXPECT_FALSE(NextInteractable()) << "an animated request waits for its intro";
        Service().DisplayIntro();
        Loop.Step();
        // One step after the request the power is still the base value and the mask is at full
        // flash, so the count-up has not started yet.
        EXPECT_EQ(Power(), "100");
        EXPECT_FLOAT_EQ(MaterialFloat(Parts().CardMaskFx, "_Flash"), 1.0f);
        EXPECT_TRUE(Visible(Parts().IdleBlueBgParticles));
        EXPECT_FALSE(Visible(Parts().IdleOrangeBgParticles));
        // The glow marks the start of the count-up, so the frames counted below begin here and not
        // at the intro request.
        ASSERT_GE(FramesUntil([&] { return Visible(Parts().GlowParticles); }), 0);
        EXPECT_EQ(Sounds().Played.back(), "sfx-craft-merge-glow-loop");
        const int frames = FramesUntil([&] { return Power() == "160"; });
        ASSERT_GE(frames, 0);
        // Allows two and a half frames either way: 1.5 s is 90 frames, so 88 to 92 pass, and 0.3 s
        // is 18 frames, so 16 to 20 pass.
        EXPECT_NEAR(frames / 60.0, c.seconds, 2.5 / 60.0);
        ASSERT_GE(FramesUntil([&] { return NextInteractable(); }), 0);
        EXPECT_NEAR(MaterialFloat(Parts().GlowParticleMesh, "_CenterPower"), 0.387f, 1e-4);
        // From here on the screen must look like a direct display: no mask, data fully visible and
        // the animator at rest.
        EXPECT_FLOAT_EQ(MaterialFloat(Parts().CardMaskFx, "_Opacity"), 0.0f);
        EXPECT_FLOAT_EQ(Parts().CGroup.Get()->Alpha(), 1.0f);
        EXPECT_TRUE(Parts().Animator.Get()->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
        Tap(Parts().NextBtn);
        ASSERT_TRUE(Settle());
        ASSERT_EQ(View(), nullptr);
    }
}

// From the reveal state's start to the impact: 0.2 s, plus whatever the state lasts beyond 0.45 s.
TEST_F(CraftRewardScreenTest, TheRevealWaitsOnlyForTheStateBeyondItsShortestLength) {
    ASSERT_TRUE(Open());
    // 0.45 s is exactly the shortest length and adds nothing; 0.3 s is below it and must not
    // shorten the wait; 1.25 s is 0.8 s beyond it, so 0.2 + 0.8 gives 1.0 s.
    for (const auto& [length, seconds] : {std::pair{0.45f, 0.2}, std::pair{0.3f, 0.2}, std::pair{1.25f, 1.0}}) {
        SCOPED_TRACE(length);
        ASSERT_TRUE(Show(CraftRewardSource::Merge, {Card("Ayla", CardGrade::B)}, true));
        // Set on the running screen's animator, after Show and before the intro that plays the
        // state.
        Parts().Animator.Get()->AddState("Reveal2", length, false, "Idle");
        Service().DisplayIntro();
        // The animator being enabled marks the start of the reveal, and the frames are counted
        // from there to the impact.
        ASSERT_GE(FramesUntil([&] { return Parts().Animator.Get()->Enabled(); }), 0);
        const int frames = FramesUntil([&] { return Visible(Parts().ImpactParticles); });
        ASSERT_GE(frames, 0);
        EXPECT_NEAR(frames / 60.0, seconds, 2.5 / 60.0);
        // The intro has to run to its end before the tap, because the next button does not react
        // earlier.
        ASSERT_GE(FramesUntil([&] { return NextInteractable(); }), 0);
        Tap(Parts().NextBtn);
        ASSERT_TRUE(Settle());
    }
}

TEST_F(CraftRewardScreenTest, AnIntroSentWhileTheScreenLoadsStillPlays) {
    ASSERT_TRUE(Open());
    Service().DisplayRewards(CraftRewardSource::Merge, {Card("Early", CardGrade::A, 5, 35)}, true, CraftRewardBgBgType::Blue, {});
    // Sent right after the request, before any frame has run, so there is no screen yet to receive
    // it and the service has to remember it.
    Service().DisplayIntro();
    ASSERT_TRUE(Settle());
    ASSERT_NE(View(), nullptr);
    // Both conditions must hold in the same frame: the button is free and the count has reached
    // the card's power.
    ASSERT_GE(FramesUntil([&] { return NextInteractable() && Power() == "35"; }), 0);
    // Held for one request only: the next screen waits for its own.
    Tap(Parts().NextBtn);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Show(CraftRewardSource::Merge, {Card("Later", CardGrade::A)}, true));
    // Four seconds without an intro request; an intro left over from the first screen would have
    // freed the button by then.
    Loop.StepSeconds(4.0);
    EXPECT_FALSE(NextInteractable());
}

// The screen removed and added again for the same request (left while it shows), before its intro, during
// it or after it: the fresh screen plays the intro asked for that request, and the player can go on.
TEST_F(CraftRewardScreenTest, AFreshScreenForTheSameRequestPlaysItsIntro) {
    struct Case {
        const char* name;
        // Frames the first screen runs after the intro was asked, or none: the intro comes after the reload.
        std::optional<int> introFrames;
    };
    ASSERT_TRUE(Open());
    const std::string scene(C::NEW_COLLECTION_CRAFT_REWARD_SCENE);
    // At 60 frames per second, 20 frames are a third of a second into the intro and 240 are four
    // seconds after it was asked for.
    for (const Case& c : {Case{"before the intro", std::nullopt}, Case{"during the intro", 20}, Case{"after the intro", 240}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Show(CraftRewardSource::Merge, {Card("Ayla", CardGrade::B, 10, 70)}, true));
        if (c.introFrames) {
            Service().DisplayIntro();
            Loop.StepFrames(*c.introFrames);
        }
        // Goes through navigation and not through Service().Close(), which would drop the cards.
        // The request therefore survives and the fresh screen can pick it up.
        auto removal = Nav().RemoveTransitionSceneAsync(scene);
        ASSERT_TRUE(Loop.RunUntil([&] { return removal.IsCompleted(); }, 600));
        auto addition = Nav().AddTransitionSceneAsync(scene);
        ASSERT_TRUE(Loop.RunUntil([&] { return addition.IsCompleted(); }, 600));
        ASSERT_TRUE(Settle());
        ASSERT_NE(View(), nullptr);
        // Only the first case asks here. In the other two the intro was asked of the removed
        // screen, and the fresh one has to play it without being asked again.
        if (!c.introFrames) Service().DisplayIntro();
        ASSERT_GE(FramesUntil([&] { return NextInteractable(); }), 0) << "the fresh screen never lets the player go on";
        // The final power shows that the fresh screen has filled in the card as well as freeing
        // the button.
        ASSERT_GE(FramesUntil([&] { return Power() == "70"; }), 0);
        Tap(Parts().NextBtn);
        ASSERT_TRUE(Settle());
        ASSERT_EQ(View(), nullptr);
    }
}

// With no card there is nothing to reveal, so the intro must free the button within a few frames
// and one press must close the screen.
TEST_F(CraftRewardScreenTest, AnAnimatedRequestWithoutCardsStillLetsThePlayerGo) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Show(CraftRewardSource::Merge, {}, true));
    Service().DisplayIntro();
    Loop.StepFrames(3);
    EXPECT_TRUE(NextInteractable());
    Tap(Parts().NextBtn);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(View(), nullptr);
}

// The screen drawn off-screen after its intro: the card and its data side by side, both inside the frame,
// the next button under them.
TEST_F(CraftRewardScreenTest, AfterTheIntroTheCardAndItsDataDrawApartInsideTheFrame) {
    // Opened before the collection, on the same world the scenes are loaded into. The mode is
    // asserted because the frame is read back later.
    auto display = Platform::Display::Open(World.Cards.Extras->Shell.World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    ASSERT_TRUE(Open());
    // A grade, one rune and the bonus of 30 bring in the blocks of a merge, so the data area is
    // measured with its content.
    auto card = Card("Ayla of the dunes", CardGrade::A, 20, 50);
    card->Runes = std::make_shared<std::vector<Core::Services::Cards::RuneModel>>(1);
    ASSERT_TRUE(Show(CraftRewardSource::Merge, {card}, true, 30));
    Service().DisplayIntro();
    ASSERT_GE(FramesUntil([&] { return NextInteractable(); }), 0);
    Loop.StepFrames(3);
    const Platform::RgbaImage frame = display->ReadFrame();
    // Writes the frame to a PNG only when the environment variable names a path; the checks do not
    // depend on it.
    if (const char* path = std::getenv("VMR_CRAFT_REWARD_SCREENSHOT")) VMR::Tests::WritePng(frame, path);
    // Returns the low and the high corner of a part in world coordinates, where y grows upwards.
    // The reference cast throws if the transform is not a RectTransform.
    const auto box = [](const Platform::Transform& transform) {
        const auto corners = dynamic_cast<const Platform::RectTransform&>(transform).GetWorldCorners();
        return std::pair{corners[0], corners[2]};
    };
    const auto [cardLow, cardHigh] = box(Parts().CardDisplayer.Get()->GetTransform());
    const auto [dataLow, dataHigh] = box(Parts().EvolutionContainer.Get()->GetTransform());
    const auto [nextLow, nextHigh] = box(Parts().NextBtn.Get()->GetTransform());
    EXPECT_LT(cardHigh.x, dataLow.x) << "the card ends left of its data";
    const auto [effectLow, effectHigh] = box(Parts().IdleBlueBgParticles.Get()->GetTransform());
    const auto [congratLow, congratHigh] = box(Parts().CongratText.Get()->GetTransform());
    EXPECT_LT(effectHigh.y, congratLow.y) << "the card's effects stay under the texts";
    EXPECT_GT(cardLow.y, nextHigh.y) << "the card rests above the next button";
    // The limits are the screen size set in the constructor, so card, data and button must each
    // lie completely inside it.
    for (const auto& [low, high] : {std::pair{cardLow, cardHigh}, std::pair{dataLow, dataHigh}, std::pair{nextLow, nextHigh}}) {
        EXPECT_GE(low.x, 0);
        EXPECT_GE(low.y, 0);
        EXPECT_LE(high.x, 1920);
        EXPECT_LE(high.y, 1080);
    }
    // The image counts its rows from the top while the corners count from the bottom, so y is
    // flipped: a centre at 100 in a frame 1080 high is row 979. The sample is taken 140 to the
    // left of the button's centre.
    const auto pixel = frame.GetPixel(static_cast<int>((nextLow.x + nextHigh.x) * 0.5f) - 140,
                                      frame.Height() - 1 - static_cast<int>((nextLow.y + nextHigh.y) * 0.5f));
    // Asks only that blue clearly exceeds red, so small differences in drawing do not matter,
    // while a missing button would have to leave an equally blue background to pass.
    EXPECT_GT(pixel.B, pixel.R + 40) << "the next key's colour";
}

}  // namespace

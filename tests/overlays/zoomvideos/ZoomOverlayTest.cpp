/*
 * Drives the zoom overlay end to end in a test world: a card goes into ZoomService, the scene
 * loads, and the tests look at the resulting paint request, panel texts and scene list. The
 * painter is replaced by a recorder that paints nothing and finishes at once, so its list of calls
 * shows what reached it. Each test calls Boot first, because the bindings must be in place before
 * the world starts. Loading takes several turns of the loop, so the tests wait on a condition with
 * a limit before they check results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../OverlayWorld.h"
#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/ArtworkDisplayerUI.h"
#include "contracts/LogCapture.h"
#include "overlays/zoom/ZoomService.h"
#include "platform/ui/Text.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Scenes::Transition::Zoom::ZoomService;
using Core::Services::Cards::CardModel;

namespace {

// Records what the zoom asks to paint.
class RecordingArt final : public Core::Services::Cards::DisplayCardsService {
public:
    // The base is built without collaborators, which suffices because the one method these tests
    // reach is overridden below.
    RecordingArt() : DisplayCardsService(NoCollaborators{}) {}
    struct Call {
        std::string Ian;
        bool IsFull;
        bool IsFoil;
        bool IsGreyscale;
        Skin SkinValue;
        // True when the displayer is an ArtworkDisplayerUI. The dynamic_cast yields null for
        // another type or a null displayer, and both are recorded as false.
        bool OnZoomArt;
    };
    Task<> DisplayArtworkAwaitable(std::string ian, Core::Services::Cards::IArtDisplayer* displayer, bool isFull, bool isFoil,
                                   bool isGreyscale, Skin skin, SpritePtr, bool, Progress, bool checkVideoSettings) override {
        // Checked on each paint request, so every test that reaches the painter also verifies this
        // flag.
        EXPECT_FALSE(checkVideoSettings);
        Calls.push_back({ian, isFull, isFoil, isGreyscale, skin,
                         dynamic_cast<Core::Services::Cards::ArtworkDisplayerUI*>(displayer) != nullptr});
        co_return;
    }
    std::vector<Call> Calls;
};

class ZoomOverlayTest : public Tests::Overlays::OverlayWorld {
protected:
    static constexpr const char* ZOOM = "ZoomScene";

    // Passing false leaves DisplayCardsService unbound, which is how the failure test makes the
    // scene's set-up fail. Art is bound as a ready instance so that the tests can read its Calls
    // directly.
    void Boot(bool withPainter = true) {
        if (withPainter) World.Container.Bind<Core::Services::Cards::DisplayCardsService>().FromInstance(Art);
        World.Container.Bind<ZoomService>().AsSingle();
        Start({});
    }
    ZoomService& Zoom() { return Resolve<ZoomService>(); }
    static std::shared_ptr<CardModel> Card(std::string ian, std::string name, std::string artist, bool foil) {
        auto card = std::make_shared<CardModel>();
        card->IAN = std::move(ian);
        card->Name = std::move(name);
        card->Artist = std::move(artist);
        card->IsFoil = foil;
        return card;
    }
    bool Open() { return World.World.Scenes().GetSceneByName(ZOOM) != nullptr; }
    GameObject& Panel() { return Get(ZOOM, "ZoomCanvas/InfoContainer"); }
    // Looks the label up anew on each call, so the text read is the current one even after a
    // second card.
    std::string TextOf(const std::string& name) { return Get(ZOOM, "ZoomCanvas/InfoContainer/" + name).GetComponent<Text>()->GetText(); }

    Tests::LogCapture Logs;
    RecordingArt Art;
};

TEST_F(ZoomOverlayTest, ShowPaintsTheFullArtAndATapOnItTogglesTheNamePanel) {
    Boot();
    std::vector<std::shared_ptr<CardModel>> published;
    // Subscribed before Show, so that a result published early is not missed.
    auto sub = Zoom().DisplayCardResultEvent().Subscribe([&](const std::shared_ptr<CardModel>& card) { published.push_back(card); });
    Zoom().Show(Card("1020110001001", "Ember Fox", "A. Painter", true));
    ASSERT_TRUE(Loop.RunUntil([&] { return !published.empty(); }, 300));
    EXPECT_TRUE(Open());
    // An ASSERT rather than an EXPECT: the lines below index Calls[0], which must not happen on an
    // empty list.
    ASSERT_EQ(Art.Calls.size(), 1u);
    EXPECT_EQ(Art.Calls[0].Ian, "1020110001001");
    EXPECT_TRUE(Art.Calls[0].IsFull);
    EXPECT_TRUE(Art.Calls[0].IsFoil);
    EXPECT_FALSE(Art.Calls[0].IsGreyscale);
    EXPECT_TRUE(Art.Calls[0].OnZoomArt);
    EXPECT_TRUE(Panel().ActiveSelf());
    EXPECT_EQ(TextOf("CardName"), "Ember Fox");
    EXPECT_EQ(TextOf("ArtistName"), "A. Painter");

    GameObject& art = Get(ZOOM, "ZoomCanvas/Art/ArtButton");
    Tap(art);
    EXPECT_FALSE(Panel().ActiveSelf());
    Tap(art);
    EXPECT_TRUE(Panel().ActiveSelf());
    // The third tap leaves the panel hidden on purpose. Only then does the later check that it is
    // active prove that a second Show brings it back.
    Tap(art);
    EXPECT_FALSE(Panel().ActiveSelf());

    // Another card while open: no second scene, the new card painted and the panel back.
    Zoom().Show(Card("1020110002001", "Tide Owl", "B. Drawer", false));
    ASSERT_TRUE(Loop.RunUntil([&] { return published.size() == 2; }, 300));
    ASSERT_EQ(Art.Calls.size(), 2u);
    EXPECT_EQ(Art.Calls[1].Ian, "1020110002001");
    EXPECT_TRUE(Panel().ActiveSelf());
    EXPECT_EQ(TextOf("CardName"), "Tide Owl");
    size_t zooms = 0;
    // Each comparison adds 0 or 1, so the sum is the number of loaded scenes with this name; a
    // second copy would give 2.
    for (auto* scene : World.World.Scenes().LoadedScenes()) zooms += scene->Name() == ZOOM;
    EXPECT_EQ(zooms, 1u);
    sub.Dispose();
}

TEST_F(ZoomOverlayTest, QuitRemovesTheSceneAndLaterCardsReachNoPainter) {
    Boot();
    Zoom().Show(Card("1020110001001", "Ember Fox", "A. Painter", false));
    ASSERT_TRUE(Loop.RunUntil([&] { return !Art.Calls.empty(); }, 300));
    Tap(Get(ZOOM, "ZoomCanvas/QuitButton"));
    ASSERT_TRUE(Loop.RunUntil([&] { return !Open(); }, 300));
    EXPECT_FALSE(World.Nav().IsTransitionSceneLoaded(ZOOM));
    // With the scene gone nothing listens any more: a card published now is not painted.
    Loop.StepFrames(3);
    // The one call is the paint from the first Show. It is also the starting count for the wait
    // below, which expects exactly one more.
    EXPECT_EQ(Art.Calls.size(), 1u);
    // And the overlay opens again.
    Zoom().Show(Card("1020110002001", "Tide Owl", "B. Drawer", false));
    ASSERT_TRUE(Loop.RunUntil([&] { return Art.Calls.size() == 2; }, 300));
}

TEST_F(ZoomOverlayTest, NoCardOpensNothing) {
    Boot();
    Zoom().Show(nullptr);
    // There is no event to wait for when nothing should happen, so a few frames are stepped to let
    // a wrongly started load show itself.
    Loop.StepFrames(5);
    EXPECT_FALSE(Open());
    bool logged = false;
    for (const auto& [level, line] : Logs.Lines) logged |= line.find("There is no card to zoom") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(ZoomOverlayTest, AnOverlayThatCannotLoadReleasesTheWaitAndPublishesNothing) {
    // Without a painter the scene's set-up fails.
    Boot(false);
    std::vector<std::shared_ptr<CardModel>> published;
    auto sub = Zoom().DisplayCardResultEvent().Subscribe([&](const std::shared_ptr<CardModel>& card) { published.push_back(card); });
    // ShowAsync is used for its task: with nothing published, its completion is the only thing to
    // wait on. It must end as succeeded, so the failed load does not reach the caller as an error.
    auto show = Zoom().ShowAsync(Card("1020110001001", "Ember Fox", "A. Painter", false));
    ASSERT_TRUE(Loop.RunUntil([&] { return show.IsCompleted(); }, 300));
    EXPECT_TRUE(show.IsSucceeded());
    EXPECT_TRUE(published.empty());
    EXPECT_FALSE(World.Nav().IsTransitionSceneLoaded(ZOOM));
    sub.Dispose();
}

}  // namespace

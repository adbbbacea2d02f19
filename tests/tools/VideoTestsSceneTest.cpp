/*
 * Loads the video test scene through the scene manager and checks which video each card really
 * plays. The fixture fills the media cache, binds the video services into its own container,
 * registers the tool scenes and keeps the controller found in the loaded scene. The tests then run
 * the loop until the videos play and work back from a card's renderer to the reader that feeds it.
 * Board and hand draw on the same readers, so one video can serve two cards at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/display/DisplayWorld.h"
#include "platform/di/Di.h"
#include "platform/engine/SceneManager.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Renderer.h"
#include "systems/reachables/utils/MediaType.h"
#include "systems/video/keys/VideoAssetsService.h"
#include "systems/video/reader/VideoReader.h"
#include "tools/DeveloperToolScenes.h"
#include "tools/videotests/VideoTestsScene.h"
#include "ui/Clickable.h"

namespace VMR::Core::Tools::VideoTests {
namespace {

// Pads the number to three digits: 14 becomes "014" and gives "1020110014001". It takes at most
// three digits, because for a longer number 3 - size wraps round to a huge count.
std::string VideoTestsIan(int n) {
    std::string number = std::to_string(n);
    return "1020110" + std::string(3 - number.size(), '0') + number + "001";
}

// The scene in an editor run over the stand-in's media: the real video system on the media cache, the
// shipped key pattern.
class VideoTestsSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(World.PrepareMedia());
        // The board waits for the whole media cache.
        for (auto type : {Systems::Reachables::Utils::MediaType::Video, Systems::Reachables::Utils::MediaType::Text}) {
            auto download = World.Extras->Reachables().DownloadMediaTypeAsync(type);
            ASSERT_TRUE(World.Finish(download, 3000));
        }
        ASSERT_TRUE(World.Extras->Reachables().IsReady());
        // Register adds the tool scenes in an editor run, so the flag has to be set before it is
        // called.
        Platform::Application::SetEditor(true);
        App.Bind<Services::Video::VideoAssetsService>().FromInstance(Keys);
        App.Bind<Systems::Video::VideosSystem>().FromInstance(World.Videos());
        App.Bind<Systems::Reachables::Logic::ReachablesSystem>().FromInstance(World.Extras->Reachables());
        // The bindings above must be complete by the time the scene loads, since its objects are
        // injected from this container.
        Scenes().SetApplicationContainer(&App);
        DeveloperToolScenes::Register(Scenes());
        auto loading = Scenes().LoadSceneAsync(VideoTestsScene::NAME);
        ASSERT_TRUE(Loop.RunUntil([&] { return loading.IsCompleted(); }, 20));
        ASSERT_NE(loading.Result(), nullptr);
        Platform::Transform* root = nullptr;
        // Root objects are searched by name, as the scene may hold others beside the one that
        // carries the controller.
        for (auto* object : loading.Result()->GetRootGameObjects())
            if (object->Name() == "VideoTests") root = &object->GetTransform();
        ASSERT_NE(root, nullptr);
        Controller = root->GetGameObject().GetComponent<VideoTestsController>();
        ASSERT_NE(Controller, nullptr);
    }
    void TearDown() override {
        // The scene goes first, while the container and the key service it was given still exist.
        World.Extras->Shell.World.UnloadScenes();
        // App is declared after World and so is destroyed before it. Handing back the shell's own
        // container keeps the scene manager from holding a pointer to a dead one.
        Scenes().SetApplicationContainer(&World.Extras->Shell.Container);
        Platform::Application::SetEditor(false);
    }
    Platform::SceneManager& Scenes() { return World.Extras->Shell.World.Scenes(); }
    // Tries each of the 19 IANs at both levels and returns the reader that has this card's
    // renderer among its users. Null means that no video is bound to the card.
    const Systems::Video::VideoReader* ReaderOf(const VideoTestsCard* card) {
        for (int n = 1; n <= 19; ++n) {
            for (const char* level : {"-2-small", "-1-small"}) {
                const auto* reader = World.Videos().GetReader(VideoTestsIan(n) + level);
                // There may be no reader for a key, so the pointer is tested before it is used.
                if (reader && reader->IsUsing(card->Renderer.Get())) return reader;
            }
        }
        return nullptr;
    }
    // The same search as ReaderOf, but it returns the key, which tells the IAN and the level
    // apart. An empty string stands for a card without video.
    std::string KeyOf(const VideoTestsCard* card) {
        for (int n = 1; n <= 19; ++n) {
            for (const char* level : {"-2-small", "-1-small"}) {
                const std::string key = VideoTestsIan(n) + level;
                const auto* reader = World.Videos().GetReader(key);
                if (reader && reader->IsUsing(card->Renderer.Get())) return key;
            }
        }
        return {};
    }

    Platform::TestLoop Loop;
    // The order of these members matters: World is built on Loop, and Keys on World, so each must
    // be declared after what it uses.
    Tests::DisplayWorld World{Loop};
    Services::Video::VideoAssetsService Keys{World.VideoKeys, World.Videos()};
    Platform::DiContainer App;
    // Owned by the loaded scene, so the pointer is valid only until TearDown unloads it.
    VideoTestsController* Controller = nullptr;
};

TEST_F(VideoTestsSceneTest, SlotsAreNamedByPlaceAndPlayTheirIansLevelTwoSmallFallingBackOrStayingEmpty) {
    ASSERT_TRUE(Loop.RunUntil([&] { return Controller->IsReady(); }, 10));
    const auto& board = Controller->Board->Cards;
    const auto& hand = Controller->Hand->Cards;
    ASSERT_EQ(board.size(), 16u);
    ASSERT_EQ(hand.size(), 6u);
    EXPECT_EQ(board.front()->GetGameObject().Name(), "Card-0-0");
    EXPECT_EQ(board[1]->GetGameObject().Name(), "Card-1-0");
    // The column runs fastest over four columns: index 4 is column 0 of row 1, and index 15 is
    // column 3 of row 3.
    EXPECT_EQ(board[4]->GetGameObject().Name(), "Card-0-1");
    EXPECT_EQ(board.back()->GetGameObject().Name(), "Card-3-3");
    EXPECT_EQ(hand.front()->GetGameObject().Name(), "Card-0");
    EXPECT_EQ(hand.back()->GetGameObject().Name(), "Card-5");
    EXPECT_FALSE(Controller->Board->Template->GetGameObject().ActiveSelf());

    // IAN 14 is the last one expected at level 2 and IAN 15 the one on the fallback level, so both
    // kinds are playing before the slots are compared.
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Videos().IsPlaying(VideoTestsIan(14) + "-2-small"); }, 3000));
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Videos().IsPlaying(VideoTestsIan(15) + "-1-small"); }, 3000));
    // Board slot i plays IAN i + 1; each list starts again at the first IAN.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(KeyOf(board[static_cast<size_t>(i)]), VideoTestsIan(i + 1) + "-2-small") << i;
    EXPECT_EQ(KeyOf(board[14]), VideoTestsIan(15) + "-1-small") << "level 2 missing: the key falls back";
    EXPECT_EQ(KeyOf(board[15]), "") << "no video at all: the slot stays empty";
    for (int i = 0; i < 6; ++i) EXPECT_EQ(KeyOf(hand[static_cast<size_t>(i)]), VideoTestsIan(i + 1) + "-2-small") << i;
    const auto errors = World.Lines(Platform::LogLevel::Error);
    // Only the board reaches IAN 16; the hand ends at IAN 6, hence a single line.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "VideoTestsManager | Can't find a video for random IAN " + VideoTestsIan(16)), 1);
    const auto infos = World.Lines(Platform::LogLevel::Info);
    EXPECT_NE(std::find(infos.begin(), infos.end(), "VideoTestsManager | Key is : " + VideoTestsIan(1) + "-2-small"), infos.end());
}

TEST_F(VideoTestsSceneTest, ATapUnbindsItsSlotWhileTheOthersKeepPlaying) {
    const std::string first = VideoTestsIan(1) + "-2-small";
    ASSERT_TRUE(Loop.RunUntil([&] { return Controller->IsReady() && World.Videos().IsPlaying(first); }, 3000));
    // The hand's card must be bound before the tap, or the check below could not show that it kept
    // its video.
    ASSERT_TRUE(Loop.RunUntil([&] { return ReaderOf(Controller->Hand->Cards.front()) != nullptr; }, 3000));
    VideoTestsCard* tapped = Controller->Board->Cards.front();
    ASSERT_NE(ReaderOf(tapped), nullptr);
    tapped->Clickable->SimulateLeftClick();
    Loop.StepFrames(3);
    // The card has lost its reader, while the reader itself lives on for the hand's card.
    EXPECT_EQ(ReaderOf(tapped), nullptr);
    // The hand's first slot plays the same video and keeps it.
    EXPECT_EQ(KeyOf(Controller->Hand->Cards.front()), first);
    EXPECT_TRUE(World.Videos().IsPlaying(first));
    EXPECT_EQ(KeyOf(Controller->Board->Cards[1]), VideoTestsIan(2) + "-2-small");
}

}  // namespace
}  // namespace VMR::Core::Tools::VideoTests

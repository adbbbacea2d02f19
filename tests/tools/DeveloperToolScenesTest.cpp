/*
 * Checks that the developer tool scenes reach the scene manager in an editor run and stay out of a
 * player's run, and that the loaded test scene refreshes the user once. Each test sets the editor
 * flag first, because Register decides by it, then registers against the fixture's own engine. The
 * flag is static state shared by the whole process, so the fixture clears up after every test.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/app/Application.h"
#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/loop/TestLoop.h"
#include "support/FakeUserService.h"
#include "tools/DeveloperToolScenes.h"
#include "tools/cardexport/CardExportScene.h"
#include "tools/videotests/TestScene.h"
#include "tools/videotests/VideoTestsScene.h"

namespace VMR::Core::Tools {
namespace {

// The player's run looks up each of these by name. A scene added to Register belongs here too, or
// that lookup passes it by.
constexpr std::string_view TOOL_SCENES[] = {"CardExportScene", "VideoTests", "TestScene", "CenterArtScene",
                                            "CardDisplayDataScene"};

class DeveloperToolScenesTest : public ::testing::Test {
protected:
    ~DeveloperToolScenesTest() override {
        // This body runs before the members are destroyed, so the engine and its loop still exist
        // while the scenes unload.
        Scenes.UnloadScenes();
        // SetEditor changes static state that would otherwise carry over into the next test.
        Platform::Application::Reset();
    }
    Platform::TestLoop Loop;
    Platform::Engine Scenes{Loop.Loop()};
};

TEST_F(DeveloperToolScenesTest, APlayersRunRegistersNoToolScene) {
    Platform::Application::SetEditor(false);
    EXPECT_FALSE(DeveloperToolScenes::Allowed());
    EXPECT_TRUE(DeveloperToolScenes::Register(Scenes.Scenes()).empty());
    for (const auto name : TOOL_SCENES) EXPECT_FALSE(Scenes.Scenes().IsRegistered(name)) << name;
}

TEST_F(DeveloperToolScenesTest, AnEditorRunRegistersTheToolScenesOnce) {
    Platform::Application::SetEditor(true);
    ASSERT_TRUE(DeveloperToolScenes::Allowed());
    const auto registered = DeveloperToolScenes::Register(Scenes.Scenes());
    EXPECT_EQ(registered, (std::vector<std::string_view>{CardExport::CardExportScene::NAME, VideoTests::VideoTestsScene::NAME, VideoTests::TestScene::NAME,
                                                        "CenterArtScene", "CardDisplayDataScene"}));
    for (const auto name : registered) EXPECT_TRUE(Scenes.Scenes().IsRegistered(name)) << name;
    EXPECT_TRUE(DeveloperToolScenes::Register(Scenes.Scenes()).empty()) << "a second call adds nothing";
}

TEST_F(DeveloperToolScenesTest, TheTestSceneRefreshesTheUserOnceWhenItStarts) {
    Platform::Application::SetEditor(true);
    Platform::DiContainer app;
    Tests::FakeUserService users;
    app.Bind<Services::User::UserService>().FromInstance(users);
    // The scene gets its user service through this container, so binding and container are in
    // place before the load.
    Scenes.Scenes().SetApplicationContainer(&app);
    DeveloperToolScenes::Register(Scenes.Scenes());

    auto loading = Scenes.Scenes().LoadSceneAsync(VideoTests::TestScene::NAME);
    ASSERT_TRUE(Loop.RunUntil([&] { return loading.IsCompleted(); }));
    ASSERT_NE(loading.Result(), nullptr);
    // The extra frames give a repeated refresh time to show; one refresh per frame would push the
    // count past 1.
    Loop.StepFrames(10);
    EXPECT_EQ(users.Refreshes, 1);
}

}  // namespace
}  // namespace VMR::Core::Tools

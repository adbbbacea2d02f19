/*
 * Drives the two art tool scenes as a user would, with taps and the space bar, and checks the JSON
 * files they write. The fixture builds a display world, copies the atlas into a data folder of its
 * own and registers the scenes; Open then loads one and hands back its manager once loading is
 * over. Each confirmed artwork leaves the manager's work list and starts a save, so a test waits
 * for that save before it reads the file. What is already stored decides which artworks a newly
 * opened scene still offers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <boost/json.hpp>

#include "cards/display/DisplayWorld.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/di/Di.h"
#include "platform/engine/SceneManager.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Button.h"
#include "tools/DeveloperToolScenes.h"
#include "tools/centerart/ArtToolScenes.h"

namespace VMR::Core::Tools::CenterArt {
namespace {

// Reads the whole file unchanged. A file that cannot be opened gives an empty string, which the
// JSON parser then rejects by throwing.
std::string ArtToolText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An art tool scene in an editor run on a 1920 x 1080 screen, the card painter and the content on the
// stand-in, the read-only data folder a copy the test owns. The art area is 400 x 600, centred at
// (760, 580) on the screen.
class ArtToolScenesTest : public ::testing::Test {
protected:
    // The lower left corner of the art area, half its size away from its centre: 760 - 200 = 560
    // and 580 - 300 = 280. Tests add an offset within the 400 x 600 area to reach a chosen point.
    static constexpr float AREA_LEFT = 560.0f;
    static constexpr float AREA_BOTTOM = 280.0f;

    void SetUp() override {
        ASSERT_TRUE(World.Ready());
        Platform::Screen::SetSize(1920, 1080);
        Platform::Application::SetEditor(true);
        std::filesystem::create_directories(Data / "Atlas");
        for (const auto& file : std::filesystem::directory_iterator(Tests::DisplayWorld::DATA + "/Atlas"))
            std::filesystem::copy_file(file.path(), Data / "Atlas" / file.path().filename());
        Platform::Application::SetReadOnlyDataPath(Data.string());
        Platform::EventSystem::ClearPendingInput();
        // In the default scene: one made in the active scene would go with the scenes a test unloads.
        auto& engine = World.Extras->Shell.World;
        // Taps reach the scenes through this component, so it has to outlive a scene that a test
        // closes and opens again.
        engine.CreateGameObject("EventSystem", nullptr, &engine.DefaultScene()).AddComponent<Platform::EventSystem>();
        Scenes().SetApplicationContainer(&World.Extras->Shell.Container);
        // Bound before any scene opens, so that the service is there when a scene's own container,
        // under the application's, resolves its manager.
        World.Extras->Shell.Container.Bind<Services::Cards::DisplayCardsService>().FromInstance(World.Display());
        DeveloperToolScenes::Register(Scenes());
    }
    void TearDown() override {
        World.Extras->Shell.World.UnloadScenes();
        Platform::Application::SetEditor(false);
        Platform::Screen::Reset();
    }
    Platform::SceneManager& Scenes() { return World.Extras->Shell.World.Scenes(); }
    // Waits twice: first for the scene, whose container can then resolve the manager, and then for
    // the manager's own loading, after which its work list is complete. The reference belongs to
    // the loaded scene, so take a new one after unloading.
    template <class Manager>
    Manager& Open(std::string_view scene) {
        auto loading = Scenes().LoadSceneAsync(scene);
        EXPECT_TRUE(Loop.RunUntil([&] { return loading.IsCompleted(); }, 20));
        auto* container = loading.Result()->Container();
        Manager& manager = container->template Resolve<Manager>();
        EXPECT_TRUE(Loop.RunUntil([&] { return !manager.IsLoading(); }, 3000));
        return manager;
    }
    void ClickAt(float x, float y) {
        Platform::TestInput::Tap({x, y});
        Loop.StepFrames(2);
    }
    // The key is released and more frames are run, so that the next call counts as a new press and
    // not as the same key still held down.
    void Space() {
        Platform::Input::PressKey(Platform::KeyCode::Space);
        Loop.StepFrames(2);
        Platform::Input::ReleaseKey(Platform::KeyCode::Space);
        Loop.StepFrames(2);
    }
    // A failed ASSERT here leaves only this helper, not the test that called it, so the test goes
    // on to its next line.
    void Saved(const ArtToolManager& manager) {
        ASSERT_TRUE(Loop.RunUntil([&] { return manager.LastSave().IsCompleted(); }, 200));
        EXPECT_TRUE(manager.LastSave().Result());
    }
    boost::json::object File(std::string_view name) { return boost::json::parse(ArtToolText(Data / name)).as_object(); }

    // The order of these members matters: the world is built on the loop, and the data path is
    // taken from the world's temporary folder.
    Platform::TestLoop Loop;
    Tests::DisplayWorld World{Loop};
    std::filesystem::path Data = World.Temp.Path() / "readonly";
};

TEST_F(ArtToolScenesTest, CentringWalksTheAtlasByClickSpaceAndNextSavingTheLatestMapEachTime) {
    auto& manager = Open<CenterArtManager>(ArtToolScenes::CENTER_ART);
    ASSERT_EQ(manager.WorkList().size(), 3u);
    EXPECT_EQ(manager.WorkList().front()->Name, "1020110001001-full");

    // A quarter across, three quarters up; then the space bar.
    ClickAt(AREA_LEFT + 100, AREA_BOTTOM + 450);
    Space();
    ASSERT_EQ(manager.WorkList().size(), 2u);
    // The work list shrinks before the file is known to be written, so the save has to finish
    // before the file is read.
    Saved(manager);
    auto first = File("art-pivot.json");
    ASSERT_TRUE(first.contains("1020110001001")) << "stored under the IAN, without its suffix";
    // The tap was 100 of 400 across and 450 of 600 up, which is stored as the fractions 0.25 and
    // 0.75.
    EXPECT_NEAR(first["1020110001001"].at("X").to_number<double>(), 0.25, 1e-4);
    EXPECT_NEAR(first["1020110001001"].at("Y").to_number<double>(), 0.75, 1e-4);

    // The centre, then the Next button: one artwork each.
    ClickAt(AREA_LEFT + 200, AREA_BOTTOM + 300);
    // The Next button, given as an offset from the screen's centre at (960, 540): the tap lands at
    // (1380, 120).
    ClickAt(960 + 420, 540 - 420);
    ASSERT_EQ(manager.WorkList().size(), 1u);
    Saved(manager);
    auto second = File("art-pivot.json");
    // The file holds the whole map so far, so the first artwork is still in it beside the second.
    EXPECT_EQ(second.size(), 2u);
    EXPECT_NEAR(second["1020110002001"].at("X").to_number<double>(), 0.5, 1e-4);
    EXPECT_NEAR(second["1020110002001"].at("Y").to_number<double>(), 0.5, 1e-4);

    // No click this time: the space bar alone records the last artwork and empties the list.
    Space();
    EXPECT_TRUE(manager.WorkList().empty());
    Saved(manager);
    EXPECT_EQ(File("art-pivot.json").size(), 3u);
    // Nothing left: Next does nothing.
    Space();
    EXPECT_EQ(File("art-pivot.json").size(), 3u);
}

TEST_F(ArtToolScenesTest, DisplayDataSkipsChosenFoilStoresEmptyLayersAndResetBringsAllBackWithTheOldDot) {
    auto& manager = Open<CardDisplayDataManager>(ArtToolScenes::CARD_DISPLAY_DATA);
    ASSERT_GE(manager.WorkList().size(), 2u);
    // The name and the count are copied out now, as the manager goes away with its scene below.
    const std::string skipped = ArtToolManager::GetIanFromSpriteName(manager.WorkList().front()->Name);
    const size_t all = manager.WorkList().size();
    World.Extras->Shell.World.UnloadScenes();
    Loop.StepFrames(2);

    // An entry with foil layers (even none) is done; the old pivots place the dot.
    std::ofstream(Data / "card-display-data.json") << R"({")" << skipped << R"(": {"PivotX": 0.1, "PivotY": 0.2, "FoilLayers": [], "FoilStrength": 1}})";
    // Both streams are temporaries, closed at the end of their statements, so the files are
    // complete before the scene opens. The two entries hold different pivots on purpose, so the
    // dot's place will show which one was used.
    std::ofstream(Data / "art-pivot.json") << R"({")" << skipped << R"(": {"X": 0.25, "Y": 0.75}})";
    auto& reopened = Open<CardDisplayDataManager>(ArtToolScenes::CARD_DISPLAY_DATA);
    ASSERT_NE(Platform::EventSystem::Current(), nullptr) << "taps need the event system through the unload";
    ASSERT_EQ(reopened.WorkList().size(), all - 1);
    EXPECT_NE(ArtToolManager::GetIanFromSpriteName(reopened.WorkList().front()->Name), skipped);

    // No foil layer toggled: an empty list, not an absent one.
    const std::string next = ArtToolManager::GetIanFromSpriteName(reopened.WorkList().front()->Name);
    Space();
    Saved(reopened);
    auto stored = File("card-display-data.json");
    ASSERT_TRUE(stored.contains(next));
    ASSERT_TRUE(stored[next].as_object().contains("FoilLayers"));
    EXPECT_TRUE(stored[next].at("FoilLayers").as_array().empty());

    // Reset: strengths -1, foil layers gone, every artwork back, the skipped one with its old dot.
    ClickAt(960 + 640, 540 - 420);
    // Loading may not have begun in the first frame after the tap, so IsLoading alone could end
    // the wait too early. The full count can be reached only once the skipped and the stored
    // artwork are both back.
    ASSERT_TRUE(Loop.RunUntil([&] { return !reopened.IsLoading() && reopened.WorkList().size() == all; }, 3000));
    auto reset = File("card-display-data.json");
    // The entry itself survives the reset. Without its foil layers it no longer counts as done,
    // which is why its artwork is offered again.
    EXPECT_EQ(reset[skipped].at("FoilStrength").to_number<double>(), -1.0);
    EXPECT_FALSE(reset[skipped].as_object().contains("FoilLayers"));
    EXPECT_EQ(ArtToolManager::GetIanFromSpriteName(reopened.WorkList().front()->Name), skipped);
    Platform::RectTransform* dot = nullptr;
    for (auto* root : Scenes().GetSceneByName(ArtToolScenes::CARD_DISPLAY_DATA)->GetRootGameObjects())
        if (auto* found = root->GetTransform().Find("Content/ArtArea/ClickArea/Dot")) dot = dynamic_cast<Platform::RectTransform*>(found);
    ASSERT_NE(dot, nullptr);
    // The dot sits at the art-pivot.json values: 0.25 * 400 = 100 and 0.75 * 600 = 450. The pivots
    // of 0.1 and 0.2 from the display data would have put it at (40, 120).
    EXPECT_NEAR(dot->AnchoredPosition().x, 100.0f, 0.01f);
    EXPECT_NEAR(dot->AnchoredPosition().y, 450.0f, 0.01f);
}

}  // namespace
}  // namespace VMR::Core::Tools::CenterArt

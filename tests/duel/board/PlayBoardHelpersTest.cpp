/*
 * Exercises the small helpers under the duel board: blending and applying transforms, handing card
 * displayers over by uuid, and turning named slot tiles into board positions. Each test builds
 * what it needs from scratch, with its own loop and engine wherever scene objects are involved, so
 * nothing carries over from one test to the next. The transfer and slot tests also capture the
 * log, because a refused insert or a bad tile returns no error and shows up as a line to count.
 */
#include <gtest/gtest.h>

#include <string>

#include "duel/board/world/board/slots/PlayBoardSlotsController.h"
#include "duel/board/world/helpers/TransformState.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/parameters/PlayBoardParameters.h"
#include "platform/render/Mesh.h"
#include "duel/board/world/transfer/PlayTransferHolder.h"
#include "duel/board/world/transfer/PlayTransferService.h"
#include "duel/scene/helpers/PlayCardDisplayer3D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Renderer.h"
#include "contracts/LogCapture.h"

namespace VMR::Tests {
namespace {

using Core::Scenes::Main::Play::Branches::World::Helpers::TransformState;
using Platform::Quaternion;
using Platform::Vector3;

TEST(TransformStateTest, ABlendOutsideZeroToOneClampsPositionScaleAndRotationAlike) {
    const TransformState a({0, 0, 0}, Quaternion::Identity(), {1, 1, 1});
    const TransformState b({2, 4, 6}, Quaternion::Euler(0, 90, 0), {3, 3, 3});
    struct Case {
        float T;
        const TransformState* Expected;
    } cases[] = {{-1.0f, &a}, {0.0f, &a}, {1.0f, &b}, {2.5f, &b}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.T);
        const auto blended = TransformState::Lerp(a, b, c.T);
        EXPECT_LT((blended.Position - c.Expected->Position).Magnitude(), 1e-5f);
        EXPECT_LT((blended.Scale - c.Expected->Scale).Magnitude(), 1e-5f);
        // Rotations are compared by angle because a quaternion and its negation are the same
        // rotation, so comparing components could fail on equal results.
        EXPECT_LT(Quaternion::Angle(blended.Rotation, c.Expected->Rotation), 0.01f);
    }
    // Halfway through a quarter turn must be 45 degrees, which shows that the factor is used
    // between the ends and not just snapped to one of them.
    const auto half = TransformState::Lerp(a, b, 0.5f);
    EXPECT_NEAR(Quaternion::Angle(half.Rotation, Quaternion::Euler(0, 45, 0)), 0.0f, 0.01f);
}

TEST(TransformStateTest, ReadingAndApplyingMixWorldAndLocalAsAskedAndTheScaleIsAlwaysLocal) {
    Platform::TestLoop loop;
    Platform::Engine engine(loop.Loop());
    auto& parent = engine.CreateGameObject("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    auto& child = Platform::GameObject::Create("Child", parent.GetTransform());
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // Both flags false read the world position: the parent stands at 10 and doubles its child's
    // offset of 1, giving 10 + 2 * 1 = 12. The scale stays the child's own 1, although the parent
    // makes it look twice as large.
    const TransformState world(child.GetTransform(), false, false);
    EXPECT_LT((world.Position - Vector3(12, 0, 0)).Magnitude(), 1e-5f);
    EXPECT_LT((world.Scale - Vector3(1, 1, 1)).Magnitude(), 1e-5f);
    // With the first flag true, 5 is written as the local position. Taken as a world position it
    // would have come back as (5 - 10) / 2 = -2.5 under this parent.
    TransformState({5, 0, 0}, Quaternion::Identity(), {3, 3, 3}).ApplyTo(child.GetTransform(), true, false);
    EXPECT_LT((child.GetTransform().LocalPosition() - Vector3(5, 0, 0)).Magnitude(), 1e-5f);
    EXPECT_LT((child.GetTransform().LocalScale() - Vector3(3, 3, 3)).Magnitude(), 1e-5f);
}

TEST(PlayTransferServiceTest, TheLastInsertUnderAUuidWinsAnExtractGivesItOnceAndBlankInputsAreRefused) {
    Platform::TestLoop loop;
    Platform::Engine engine(loop.Loop());
    LogCapture log;
    // Counts the captured lines that contain the text, whatever their level.
    const auto count = [&log](const std::string& text) {
        size_t found = 0;
        for (const auto& [level, line] : log.Lines) found += line.find(text) != std::string::npos ? 1 : 0;
        return found;
    };
    auto& holderObject = engine.CreateGameObject("Holder");
    auto& holder = holderObject.AddComponent<Core::Scenes::Main::Play::Branches::World::Transfer::PlayTransferHolder>();
    Core::Scenes::Main::Play::Branches::World::Transfer::PlayTransferService transfer(holder);
    using Displayer = Core::Scenes::Main::Play::Root::Helpers::PlayCardDisplayer3D;
    auto& first = engine.CreateGameObject("First").AddComponent<Displayer>();
    auto& second = engine.CreateGameObject("Second").AddComponent<Displayer>();
    transfer.Insert(std::string("card-1"), &first);
    // The second insert takes over the uuid, but the first displayer is neither destroyed nor
    // detached; it is just no longer reachable by that uuid.
    transfer.Insert(std::string("card-1"), &second);
    EXPECT_EQ(first.GetTransform().Parent(), &holder.GetTransform()) << "the first stays under the holder";
    EXPECT_EQ(transfer.Extract(std::string("card-1")), &second);
    // Extracting removes the entry, so the same uuid gives null the second time, just as a uuid
    // that was never inserted does.
    EXPECT_EQ(transfer.Extract(std::string("card-1")), nullptr);
    EXPECT_EQ(transfer.Extract(std::string("card-2")), nullptr);

    auto& third = engine.CreateGameObject("Third").AddComponent<Displayer>();
    // A uuid of spaces counts as blank, like a missing one, and both log the same line, hence the
    // count of 2 below. The displayer is left where it was, without a parent.
    transfer.Insert(std::string("  "), &third);
    transfer.Insert(std::nullopt, &third);
    transfer.Insert(std::string("card-3"), nullptr);
    EXPECT_EQ(third.GetTransform().Parent(), nullptr);
    EXPECT_EQ(count("Can't transfer a card with a null or empty uuid!"), 2u);
    EXPECT_EQ(count("Can't transfer a null card displayer!"), 1u);
}

}  // namespace
}  // namespace VMR::Tests

namespace VMR::Tests {
namespace {

// A tile whose name gives no cell is left out with a line; a cell without a tile registers no position,
// with a line of its own, and the board's positions still become ready.
TEST(PlayBoardSlotsScanTest, ABadTileNameIsLoggedAndMissingCellsRegisterNothingButTheBoardIsReady) {
    Platform::TestLoop loop;
    Platform::Engine engine(loop.Loop());
    LogCapture log;
    Core::Scenes::Main::Play::Root::Parameters::PlayBoardParameters params;
    params.BoardCardAltitude = 0.05f;
    Core::Scenes::Main::Play::Root::Helpers::PlayCoordinatesService coordinates;
    auto& root = engine.CreateGameObject("Slots");
    auto& tiles = Platform::GameObject::Create("Tiles", root.GetTransform());
    auto& colliders = Platform::GameObject::Create("Colliders", root.GetTransform());
    // The first name holds one number, which is not enough for a cell; the second gives column 2
    // and row 3.
    for (const char* name : {"Slot_1", "Slot_2_3"}) {
        auto& tile = Platform::GameObject::Create(name, tiles.GetTransform());
        auto mesh = Platform::Mesh::Create("Tile");
        // Two opposite corners are enough for the bounds of a flat 1 by 1 tile; no triangles are
        // needed, as nothing is drawn.
        mesh->Vertices = {{-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}};
        mesh->RecalculateBounds();
        tile.AddComponent<Platform::MeshFilter>().SharedMesh = mesh;
        tile.AddComponent<Platform::MeshRenderer>();
        tile.GetTransform().SetPosition({2, 0, 3});
    }
    auto& slots = root.AddComponent<Core::Scenes::Main::Play::Branches::World::Board::Slots::View::PlayBoardSlotsController>();
    slots.Construct(params, coordinates);
    slots.SetParts(nullptr, tiles.GetTransform(), colliders.GetTransform(), nullptr, nullptr);
    // The results are read only after a step of the loop, once the controller has its parameters
    // and its parts.
    loop.Step();
    const auto count = [&log](const std::string& text) {
        size_t found = 0;
        for (const auto& [level, line] : log.Lines) found += level == Platform::LogLevel::Error && line.find(text) != std::string::npos ? 1 : 0;
        return found;
    };
    EXPECT_EQ(count("Failed to parse board slot name: Slot_1"), 1u);
    // One tile out of the board's 4 by 4 cells was understood, so 16 - 1 = 15 cells are reported.
    EXPECT_EQ(count("its position is not registered"), 15u);
    EXPECT_TRUE(coordinates.IsReady());
    // The registered point takes x and z from the tile, while its height of 0.05 is the card
    // altitude from the parameters and not the tile's own 0.
    EXPECT_LT((coordinates.GetPosition({2, 3}) - Vector3(2, 0.05f, 3)).Magnitude(), 1e-5f);
    // Only the tile that gave a cell gets a collider.
    EXPECT_EQ(colliders.GetTransform().ChildCount(), 1);
}

}  // namespace
}  // namespace VMR::Tests

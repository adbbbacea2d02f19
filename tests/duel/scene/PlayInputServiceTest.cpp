/*
 * Drives the input service through a real container, board, totems, physics and camera, and checks
 * two things: what the hovered slot publishes, and which position a preview gets. Hovering goes in
 * through SetSlot and ClearSlot, the pointer through the static Platform::Input, and the result
 * comes back from GetPreviewPosition or GetRaycastHit. What lies on a cell is set up through the
 * board and totem services, which the filters are judged against. The pointer tests depend on the
 * 800 × 600 screen set by the fixture and on PlaceCameraAndTile having run first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "contracts/LogCapture.h"
#include "duel/scene/helpers/PlayDelayService.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlayTotemsService.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace PlayInputServiceTestSupport {

using VMR::Core::Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel;
using VMR::Core::Scenes::Main::Play::Root::Gameplay::Models::PlayRootModel;
using VMR::Core::Scenes::Main::Play::Root::Gameplay::Models::PlayTotemModel;
using VMR::Core::Scenes::Main::Play::Root::Gameplay::Services::PlayBoardService;
using VMR::Core::Scenes::Main::Play::Root::Gameplay::Services::PlayTotemsService;
using VMR::Core::Scenes::Main::Play::Root::Helpers::PlayDelayService;
using VMR::Core::Scenes::Main::Play::Root::Helpers::PlayInputService;
using VMR::Core::Scenes::Main::Play::Root::Helpers::PreviewFilter;
using Coordinates = VMR::Core::Scenes::Main::Play::Utils::Grid::Coordinates;
using Slot = PlayInputService::Slot;
namespace Platform = VMR::Platform;
using Platform::Vector3;

// The duel's root services in their own container, a 800 × 600 screen, and, when asked, the main camera
// 10 units in front of a table tile that covers the middle of the view.
class PlayInputServiceTest : public ::testing::Test {
protected:
    // With this size the pointer position (400, 300) is the middle of the view, which the pointer
    // cases rely on.
    PlayInputServiceTest() {
        Platform::Screen::SetSize(800, 600);
        Container.Bind<PlayDelayService>().AsSingle();
        Container.BindInterfacesAndSelfTo<PlayBoardService>().AsSingle();
        Container.BindInterfacesAndSelfTo<PlayTotemsService>().AsSingle();
        Container.BindInterfacesAndSelfTo<PlayInputService>().AsSingle();
        Container.Start();
    }
    ~PlayInputServiceTest() override {
        // Disposed here, in the destructor body, while Logs, Engine and Loop still exist, since
        // members are destroyed only afterwards. Input and Screen are static state, so without the
        // two resets the pointer and the screen size would carry over into the next test.
        Container.Dispose();
        Platform::Input::Reset();
        Platform::Screen::Reset();
    }

    // Kept out of the constructor so that a test can first run without a camera. The tile is 1
    // deep and stays at its default position, so the face towards the camera at z = -10 lies at z
    // = -0.5, the depth the tests expect of a hit.
    void PlaceCameraAndTile() {
        Platform::GameObject& camera = Platform::GameObject::Create("Main Camera");
        camera.SetTag(Platform::Camera::MainCameraTag);
        camera.GetTransform().SetPosition({0, 0, -10});
        Camera = &camera.AddComponent<Platform::Camera>();
        Platform::GameObject& tile = Platform::GameObject::Create("Tile");
        tile.AddComponent<Platform::BoxCollider>().Size = {4, 4, 1};
    }

    PlayInputService& Input() { return Container.Resolve<PlayInputService>(); }
    PlayBoardService& Board() { return Container.Resolve<PlayBoardService>(); }
    PlayTotemsService& Totems() { return Container.Resolve<PlayTotemsService>(); }

    // Loop has to stay above Engine: members are built in declaration order and Engine takes the
    // loop in its initialiser.
    Platform::TestLoop Loop;
    Platform::Engine Engine{Loop.Loop()};
    VMR::Tests::LogCapture Logs;
    Platform::DiContainer Container;
    // Not owned, and null until PlaceCameraAndTile runs, so only tests that call it may
    // dereference this.
    Platform::Camera* Camera = nullptr;
};

std::shared_ptr<PlayCardModel> Card(const std::string& uuid) {
    auto model = std::make_shared<VMR::Core::Services::Cards::CardModel>();
    model->Uuid = uuid;
    return std::make_shared<PlayCardModel>(model);
}

TEST_F(PlayInputServiceTest, EveryHoverPublishesANewSlotAndClearingPublishesOnlyWhenASlotWasHovered) {
    std::vector<Slot> seen;
    auto subscription = Input().HoveredSlot().Subscribe([&](const Slot& slot) { seen.push_back(slot); });
    // Subscribing replays the current value, a null slot, so index 0 is taken before the first
    // call below.
    ASSERT_EQ(seen, (std::vector<Slot>{nullptr}));

    // Nothing is hovered yet, so this clear adds no entry. The whole run gives replay, hover,
    // hover, clear: 4 entries, with the first and the last ClearSlot silent.
    Input().ClearSlot();
    Input().SetSlot({1, 2}, {5, 6, 7});
    Input().SetSlot({1, 2}, {5, 6, 7});
    Input().ClearSlot();
    Input().ClearSlot();
    ASSERT_EQ(seen.size(), 4u);
    ASSERT_TRUE(seen[1] && seen[2]);
    // Slots compare by identity: the same cell and position set twice still give two different
    // objects, so observers are told of the second hover too.
    EXPECT_NE(seen[1], seen[2]);
    EXPECT_EQ(seen[2]->Coordinates, Coordinates(1, 2));
    EXPECT_EQ(seen[2]->Position, Vector3(5, 6, 7));
    EXPECT_EQ(seen[3], nullptr);
    subscription.Dispose();
}

TEST_F(PlayInputServiceTest, ThePreviewIsOnTheHoveredSlotOnlyWhenItSuitsTheFilterElseUnderThePointer) {
    PlaceCameraAndTile();
    const Coordinates cell(2, 1);
    const Vector3 slotPosition(5, 7, 9);
    enum class Content { Nothing, Card, Totem, Root, CardAndTotem, NoSlotHovered };
    // Conforms is the flag the call writes back; OnTheSlot tells whether the slot's position is
    // returned rather than the point under the pointer.
    struct Case {
        Content On;
        PreviewFilter Filter;
        bool Conforms;
        bool OnTheSlot;
    };
    // FreeSlot wants neither card nor totem, and a root does not count as occupying the cell. Card
    // wants a card, whether or not a totem shares the cell. All accepts whatever a hovered slot
    // holds. None conforms even with no slot hovered, yet leaves the preview under the pointer, so
    // it is the one filter where the two flags differ.
    const std::vector<Case> cases{
        {Content::Nothing, PreviewFilter::FreeSlot, true, true},
        {Content::Nothing, PreviewFilter::Card, false, false},
        {Content::Nothing, PreviewFilter::All, true, true},
        {Content::Nothing, PreviewFilter::None, true, false},
        {Content::Card, PreviewFilter::FreeSlot, false, false},
        {Content::Card, PreviewFilter::Card, true, true},
        {Content::Card, PreviewFilter::All, true, true},
        {Content::Totem, PreviewFilter::FreeSlot, false, false},
        {Content::Totem, PreviewFilter::Card, false, false},
        {Content::Totem, PreviewFilter::All, true, true},
        {Content::Totem, PreviewFilter::None, true, false},
        {Content::Root, PreviewFilter::FreeSlot, true, true},
        {Content::Root, PreviewFilter::Card, false, false},
        {Content::CardAndTotem, PreviewFilter::FreeSlot, false, false},
        {Content::CardAndTotem, PreviewFilter::Card, true, true},
        {Content::NoSlotHovered, PreviewFilter::FreeSlot, false, false},
        {Content::NoSlotHovered, PreviewFilter::Card, false, false},
        {Content::NoSlotHovered, PreviewFilter::All, false, false},
        {Content::NoSlotHovered, PreviewFilter::None, true, false},
    };
    // Two pointer positions over the tile: the point under the pointer follows it.
    const std::vector<Vector3> pointers{{400, 300, 0}, {460, 250, 0}};
    // The rows share one fixture and one cell, so each pass has to undo what it placed.
    for (size_t index = 0; index < cases.size(); ++index) {
        const Case& testCase = cases[index];
        SCOPED_TRACE("case " + std::to_string(index));
        const bool withCard = testCase.On == Content::Card || testCase.On == Content::CardAndTotem;
        const bool withTotem = testCase.On == Content::Totem || testCase.On == Content::CardAndTotem;
        using VMR::DTO::TcgCommon::RootType;
        using VMR::DTO::TcgCommon::TotemType;
        if (withCard) {
            ASSERT_TRUE(Board().Insert(cell, Card("card-" + std::to_string(index)), false));
        }
        if (withTotem) {
            ASSERT_TRUE(Totems().InsertTotem(
                cell, std::make_shared<const PlayTotemModel>("totem", TotemType::PUMPKIN, 3)));
        }
        if (testCase.On == Content::Root) {
            ASSERT_TRUE(Totems().InsertRoot(
                cell, std::make_shared<const PlayRootModel>("root", RootType::DESTRUCTIBLE_ROOT, 2)));
        }
        if (testCase.On != Content::NoSlotHovered)
            Input().SetSlot(cell, slotPosition);

        for (const Vector3& pointer : pointers) {
            Platform::Input::SetMousePosition(pointer);
            // Starts as the opposite of the expected value, so a call that never writes the flag
            // fails.
            bool conforms = !testCase.Conforms;
            const Vector3 preview = Input().GetPreviewPosition(testCase.Filter, conforms);
            EXPECT_EQ(conforms, testCase.Conforms);
            // The overload without the flag has to return the same position.
            EXPECT_EQ(Input().GetPreviewPosition(testCase.Filter), preview);
            if (testCase.OnTheSlot) {
                // The slot position (5, 7, 9) lies off the tile, which reaches only 2 units from
                // its centre in x and y, so it can't be mistaken for a ray hit.
                EXPECT_EQ(preview, slotPosition);
                continue;
            }
            // On the tile's near face, right under the pointer.
            EXPECT_NEAR(preview.z, -0.5f, 1e-4f);
            // Projecting the hit back to the screen undoes the ray cast, so x and y must return to
            // the pointer within a hundredth of a pixel.
            const Vector3 onScreen = Camera->WorldToScreenPoint(preview);
            EXPECT_NEAR(onScreen.x, pointer.x, 1e-2f);
            EXPECT_NEAR(onScreen.y, pointer.y, 1e-2f);
        }

        // Empties the cell for the next row. A card left over from case 6 would make case 8, a
        // totem under the Card filter, conform, and a slot still hovered would spoil the
        // NoSlotHovered rows.
        Input().ClearSlot();
        if (Board().Cards().Item(cell))
            Board().Remove(cell);
        if (Totems().ContainsTotemAt(cell))
            Totems().RemoveTotem(cell);
        if (Totems().Roots().Item(cell))
            Totems().RemoveRoot(cell);
    }
    EXPECT_TRUE(Logs.LinesAt(Platform::LogLevel::Error).empty());
}

TEST_F(PlayInputServiceTest, WithoutAMainCameraTheHitIsTheOriginWithALineAndTheCameraIsLookedForAgain) {
    Platform::Input::SetMousePosition({400, 300, 0});
    bool conforms = false;
    // Conformity does not depend on the camera: None still sets the flag to true while the
    // position falls back to the origin.
    EXPECT_EQ(Input().GetPreviewPosition(PreviewFilter::None, conforms), Vector3::Zero());
    EXPECT_TRUE(conforms);
    EXPECT_EQ(Input().GetRaycastHit(), Vector3::Zero());
    // Two lookups, two lines: each call that finds no camera reports it.
    EXPECT_EQ(Logs.LinesAt(Platform::LogLevel::Error),
              (std::vector<std::string>(2, "PlayInputService | No main cam found!")));

    // The camera appears only after two failed lookups, so a service that remembered the failure
    // would still return the origin here.
    PlaceCameraAndTile();
    EXPECT_NEAR(Input().GetRaycastHit().z, -0.5f, 1e-4f);
    // A pointer beyond the tile hits nothing: the origin again, silently.
    Platform::Input::SetMousePosition({5, 5, 0});
    EXPECT_EQ(Input().GetRaycastHit(), Vector3::Zero());
    EXPECT_EQ(Logs.LinesAt(Platform::LogLevel::Error).size(), 2u);
}

}  // namespace PlayInputServiceTestSupport

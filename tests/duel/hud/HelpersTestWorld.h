/*
 * Gives slot-selection and rune-input tests a running service container with a live view, and the
 * probes to see what came of it. The constructor builds the view's object tree; Start binds the
 * services, starts the container, places the cells and sends the initialise step, so it comes
 * before any helper that resolves a service. PutCard, PutTotem, ReleaseOver and SwapTurn act
 * through those services, whereas Marker and ShownSelectors read the object tree itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "utils/DateTime.h"
#include "duel/hud/runeinput/PlayRuneInputService.h"
#include "duel/hud/slotselection/PlaySlotSelectionController.h"
#include "duel/hud/slotselection/PlaySlotSelectionService.h"
#include "duel/scene/InitStepFixture.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/helpers/PlayDelayService.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/models/PlaySwapTurnModel.h"
#include "duel/scene/models/PlayTotemModel.h"
#include "duel/scene/parameters/PlayBlastSlotsParameters.h"
#include "duel/scene/parameters/PlayBoardParameters.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "duel/scene/services/PlayTotemsService.h"
#include "platform/app/Input.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "support/TestPaths.h"

namespace VMR::Tests::DuelHelpers {

namespace Root = Core::Scenes::Main::Play::Root;
namespace Helpers = Core::Scenes::Main::Play::Branches::Helpers;
using Coordinates = Core::Scenes::Main::Play::Utils::Grid::Coordinates;
using Helpers::SlotSelection::PlaySlotSelectionController;
using Helpers::SlotSelection::PlaySlotSelectionPoolOperator;
using Helpers::SlotSelection::PlaySlotSelectionService;
using SelectionTask = Platform::Task<std::optional<Coordinates>>;
namespace Common = DTO::TcgCommon;

// A 4 x 4 board measured at (x, 0, y), the duel's root state services, the initialise step and the
// slot-selection view on two small marker templates: the helpers sub-scene's services run on them as
// in a duel, frame by frame on the manual clock.
class HelpersTestWorld : public ::testing::Test {
protected:
    // Nothing is bound yet at this point, so a test can still change BoardParameters or the view
    // before it calls Start.
    HelpersTestWorld() {
        BoardParameters.BoardSelectorsAltitude = 0.05f;
        BlastSlots = Root::Parameters::PlayBlastSlotsParameters::Load(SourceDir() + "/data/duel/PlayBlastSlotsParameters.json");
        EXPECT_TRUE(BlastSlots);
        Platform::GameObject& view = Platform::GameObject::Create("SlotSelection");
        View = &view.AddComponent<PlaySlotSelectionController>();
        View->SelectorTemplate = Template("SelectorTemplate", view);
        View->SelectorsContainer = Platform::GameObject::Create("Selectors", view.GetTransform()).GetTransform();
        View->SelectedTemplate = Template("SelectedTemplate", view);
        View->SelectedsContainer = Platform::GameObject::Create("Selecteds", view.GetTransform()).GetTransform();
    }
    // Disposes in the body because members are destroyed only after it: the services shut down
    // while BoardParameters, BlastSlots and Engine still exist. The checks cover a test that never
    // called Start or disposed the container itself. Input state is static, so the reset keeps a
    // held button from reaching the next test.
    ~HelpersTestWorld() override {
        if (Scene.Container.IsStarted() && !Scene.Container.IsDisposed()) Scene.Container.Dispose();
        Platform::Input::Reset();
    }

    // `blasts` empty: the player has no blast list.
    void Start(bool withBlasts = true, bool sendInit = true) {
        auto& c = Scene.Container;
        c.Bind<Root::Helpers::PlayDelayService>().AsSingle();
        c.BindInterfacesAndSelfTo<Root::Gameplay::Services::PlaySwapTurnService>().AsSingle();
        c.BindInterfacesAndSelfTo<Root::Gameplay::Services::PlayBoardService>().AsSingle();
        c.BindInterfacesAndSelfTo<Root::Gameplay::Services::PlayTotemsService>().AsSingle();
        c.BindInterfacesAndSelfTo<Root::Helpers::PlayInputService>().AsSingle();
        c.Bind<Root::Helpers::PlayCoordinatesService>().AsSingle();
        c.Bind<Root::Parameters::PlayBoardParameters>().FromInstance(BoardParameters);
        c.Bind<Root::Parameters::PlayBlastSlotsParameters>().FromInstance(*BlastSlots);
        c.Bind<PlaySlotSelectionController>().FromInstance(*View);
        c.BindInterfacesAndSelfTo<PlaySlotSelectionService>().AsSingle();
        c.BindInterfacesAndSelfTo<Helpers::RuneInput::PlayRuneInputService>().AsSingle();
        // Comes before the container starts, so a derived fixture's bindings take part in the same
        // start; called from the constructor, the override would not be reached.
        BindMore(c);
        c.Start();
        auto& coordinates = c.Resolve<Root::Helpers::PlayCoordinatesService>();
        // Cell (x, y) sits at world (x, 0, y), so cell (2, 1) is at (2, 0, 1), the rule
        // ReleaseOver also follows. All sixteen cells go in before SetReady, so the grid is not
        // announced half filled.
        for (int32_t x = 0; x < 4; ++x)
            for (int32_t y = 0; y < 4; ++y)
                coordinates.Populate(Coordinates(x, y), {static_cast<float>(x), 0.0f, static_cast<float>(y)});
        coordinates.SetReady(true);
        InitStepFixture::Side player;
        if (withBlasts) player.Blasts = std::vector{InitStepFixture::Blast(Common::SpecialAttack::SA_FIREBALL, 1, 1)};
        if (sendInit) SendInit(player);
        // These two frames run even when sendInit is false; the services are then started and the
        // cells placed, and the test picks its own moment for SendInit.
        Scene.Loop.StepFrames(2);
    }

    void SendInit(InitStepFixture::Side player = {}) { Scene.Send({.Player = player, .Opponent = InitStepFixture::Side{}}); }

    // What a fixture built on this one adds to the scene's bindings, after the helpers' own.
    virtual void BindMore(Platform::DiContainer& container) { (void)container; }

    PlaySlotSelectionService& Selection() { return Scene.Container.Resolve<PlaySlotSelectionService>(); }
    Helpers::RuneInput::PlayRuneInputService& Runes() {
        return Scene.Container.Resolve<Helpers::RuneInput::PlayRuneInputService>();
    }
    Root::Gameplay::Services::PlayBoardService& Board() {
        return Scene.Container.Resolve<Root::Gameplay::Services::PlayBoardService>();
    }
    Root::Gameplay::Services::PlayTotemsService& Totems() {
        return Scene.Container.Resolve<Root::Gameplay::Services::PlayTotemsService>();
    }

    // ASSERT_TRUE leaves only this helper: a refused insert fails the test, but the caller carries
    // on with its next line unless it checks for the failure.
    void PutCard(const Coordinates& cell, bool isControlled) {
        auto model = std::make_shared<Core::Services::Cards::CardModel>();
        model->Uuid = "card " + cell.ToString();
        auto card = std::make_shared<Root::Gameplay::Models::PlayCardModel>(model);
        card->IsControlled = isControlled;
        ASSERT_TRUE(Board().Insert(cell, card, false));
    }
    void PutTotem(const Coordinates& cell) {
        ASSERT_TRUE(Totems().InsertTotem(
            cell, std::make_shared<const Root::Gameplay::Models::PlayTotemModel>("totem " + cell.ToString(),
                                                                                  Common::TotemType::PUMPKIN, 3)));
    }

    // Hovers the cell (none: off the board), releases the primary button and steps the frame that sees it.
    void ReleaseOver(std::optional<Coordinates> cell) {
        auto& input = Scene.Container.Resolve<Root::Helpers::PlayInputService>();
        if (cell)
            input.SetSlot(*cell, {static_cast<float>(cell->X), 0.0f, static_cast<float>(cell->Y)});
        else
            input.ClearSlot();
        // A release needs a frame with the button down first: the first step sees the press, the
        // second the release. Each call therefore takes two frames, and the slot is not cleared
        // here afterwards.
        Platform::Input::SetMouseButton(0, true);
        Scene.Loop.Step();
        Platform::Input::SetMouseButton(0, false);
        Scene.Loop.Step();
    }
    // Sets a model with the same fixed values at each call and steps no frame; the test steps the
    // loop itself.
    void SwapTurn() {
        Scene.Container.Resolve<Root::Gameplay::Services::PlaySwapTurnService>().Set(
            std::make_shared<const Root::Gameplay::Models::PlaySwapTurnModel>(2, false, false, false, 1, 1,
                                                                              Core::Utils::DateTime{}));
    }

    // The marker as the tree holds it; null when there is none.
    Platform::GameObject* Marker(const std::string& kind, const Coordinates& cell) const {
        // Any kind other than "Selector" is looked up among the selected markers. The templates
        // hang under the view, outside both containers, so they are not found here.
        auto& container = kind == "Selector" ? View->SelectorsContainer.Value() : View->SelectedsContainer.Value();
        Platform::Transform* found = container.Find(kind + " " + cell.ToString());
        return found ? &found->GetGameObject() : nullptr;
    }
    // The cells whose selector shows, row by row.
    std::vector<Coordinates> ShownSelectors() const {
        std::vector<Coordinates> cells;
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 4; ++x) {
                // A marker can exist and be inactive, so finding it is not enough. With y in the
                // outer loop, selectors on (0, 1) and (3, 0) come back as (3, 0), (0, 1).
                const auto* marker = Marker("Selector", Coordinates(x, y));
                if (marker && marker->ActiveSelf()) cells.emplace_back(x, y);
            }
        return cells;
    }
    std::vector<std::string> Errors() const { return Scene.Errors(std::string(PlaySlotSelectionService::LOG)); }

    InitStepFixture::SceneFixture Scene;
    // Declared after Scene because its initialiser takes Scene's loop; the reverse order of
    // destruction then ends the engine first.
    Platform::Engine Engine{Scene.Loop.Loop()};
    Root::Parameters::PlayBoardParameters BoardParameters;
    std::optional<Root::Parameters::PlayBlastSlotsParameters> BlastSlots;
    PlaySlotSelectionController* View = nullptr;

private:
    static Platform::MeshRenderer& Template(const std::string& name, Platform::GameObject& parent) {
        Platform::GameObject& object = Platform::GameObject::Create(name, parent.GetTransform());
        object.AddComponent<Platform::MeshFilter>();
        auto& renderer = object.AddComponent<Platform::MeshRenderer>();
        // Switched off once its components are on, so the template itself does not show as a
        // marker.
        object.SetActive(false);
        return renderer;
    }
};

}  // namespace VMR::Tests::DuelHelpers

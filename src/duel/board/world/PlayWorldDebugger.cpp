/*
 * Injects made-up duel actions and camera moves for trying out the board by hand. The public mock
 * methods are thin presets over MockHandCard and MockAffinity, which build a one-entry action list
 * marked with the mock source and pass it to the facade. The camera methods call the camera
 * directly. Calls made before Construct has supplied the dependencies do nothing.
 */
#include "duel/board/world/PlayWorldDebugger.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <memory>
#include <vector>

#include "cards/CardModelUtils.h"
#include "duel/board/world/helpers/PlayCamera.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/DuelAction.h"
#include "duel/client/models/protocol/actions/AffinityAddAction.h"
#include "duel/client/models/protocol/actions/AffinityRemoveAction.h"
#include "duel/client/models/protocol/actions/HandCardInsertAction.h"
#include "duel/client/models/protocol/actions/HandOverflowAction.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/services/PlayHandService.h"
#include "platform/app/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World {

namespace {
namespace Protocol = Services::Duel::Models::Protocol;
using Services::Duel::MessageSource;
}  // namespace

void PlayWorldDebugger::Awake() {
    // The flag is written both ways: the pointer object is switched on in the editor and off in
    // any other run, whatever state it was saved in.
    if (_pointer) _pointer->GetGameObject().SetActive(Platform::Application::IsEditor());
}

void PlayWorldDebugger::MockHandCard(bool isOverflow) {
    // The mock card is copied from the hand, so with an empty hand there is nothing to copy and no
    // action is sent.
    if (!_hand || !_facade || _hand->Cards().Count() == 0) return;
    const auto& first = _hand->Cards()[0];
    if (!first) return;
    // Works on a clone so that the changes below do not reach the model of the card really in the
    // hand.
    auto model = Services::Cards::CardModelUtils::Clone(first->Model());
    if (!model) return;
    // The clone carries the original's id; a fresh random one keeps the two cards distinguishable.
    model->Uuid = boost::uuids::to_string(boost::uuids::random_generator()());
    auto card = std::make_shared<Root::Gameplay::Models::PlayCardModel>(model);
    card->IsDrawn = true;
    std::vector<std::shared_ptr<Protocol::DuelAction>> actions;
    // The same card goes into either action: an overflow reports it as not fitting the hand, an
    // insert adds it.
    if (isOverflow)
        actions.push_back(std::make_shared<Protocol::DuelAction>(std::make_shared<Protocol::Actions::HandOverflowAction>(card, MessageSource::Mock)));
    else
        actions.push_back(std::make_shared<Protocol::DuelAction>(std::make_shared<Protocol::Actions::HandCardInsertAction>(card, MessageSource::Mock)));
    _facade->MockActions(actions);
}

void PlayWorldDebugger::MockAffinity(bool isAdd, bool isPlayers) {
    if (!_facade) return;
    // Both presets use this fixed pair of coordinates, (0, 0) to (0, 1), so a removal targets the
    // same pair as an earlier add.
    const Play::Utils::Grid::Coordinates start(0, 0);
    const Play::Utils::Grid::Coordinates end(0, 1);
    std::vector<std::shared_ptr<Protocol::DuelAction>> actions;
    // An add turns the flag into an affinity state, player or opponent, while a removal passes the
    // flag on as it is.
    if (isAdd)
        actions.push_back(std::make_shared<Protocol::DuelAction>(std::make_shared<Protocol::Actions::AffinityAddAction>(
            start, end, isPlayers ? DTO::TcgCommon::AffinityState::PLAYER : DTO::TcgCommon::AffinityState::OPPONENT, MessageSource::Mock)));
    else
        actions.push_back(std::make_shared<Protocol::DuelAction>(
            std::make_shared<Protocol::Actions::AffinityRemoveAction>(start, end, isPlayers, MessageSource::Mock)));
    _facade->MockActions(actions);
}

void PlayWorldDebugger::MockDraw() { MockHandCard(false); }
void PlayWorldDebugger::MockOverflow() { MockHandCard(true); }
void PlayWorldDebugger::MockAffinityPlayer() { MockAffinity(true, true); }
void PlayWorldDebugger::MockAffinityOpponent() { MockAffinity(true, false); }
void PlayWorldDebugger::MockAffinityOff() { MockAffinity(false, true); }
void PlayWorldDebugger::AnimateCameraZoom() {
    if (_cam) _cam->ZoomAnimation();
}
void PlayWorldDebugger::AnimateCameraBlast(bool isInputOngoing) {
    if (_cam) _cam->BlastAnimation(isInputOngoing);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World

/*
 * Extends the board world with a player's hand: it opens a duel with chosen cards, plays them with
 * synthetic pointer input and scripts the answers to the commands this sends. OpenWithHand comes
 * first, since the other helpers need the loaded scenes and a settled camera. A test then sets its
 * Answer before the gesture that triggers the command, and afterwards reads back what was sent
 * through Requests and Input. Action messages built here draw on the same numbering as those of
 * BoardWorld's Send.
 */
#pragma once

#include <boost/json.hpp>

#include <string>
#include <vector>

#include "duel/board/BoardWorld.h"
#include "duel/board/world/hand/PlayHandBehaviour.h"
#include "duel/board/world/hand/PlayHandController.h"
#include "duel/board/world/hand/PlayHandWidget.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "utils/JSON.h"

namespace VMR::Tests::DuelTesting::BoardTesting {

using HandView = World::Hand::View::PlayHandController;

inline FActionMessage HandRemoveOf(const char* uuid, bool isTransfer) {
    auto r = BoardRecord(ActionTypes::HAND_CARD_REMOVE, LOCAL);
    r.HandCardRemove = DTO::TcgGame::FHandCardRemoveAction{.CardUuid = uuid, .IsTransfer = isTransfer};
    return r;
}
inline FActionMessage HandInsertOf(const char* uuid) {
    auto r = BoardRecord(ActionTypes::HAND_CARD_INSERT, LOCAL);
    r.HandCardInsert = DTO::TcgGame::FHandCardInsertAction{.Card = CardRecord(uuid)};
    return r;
}

// A started duel whose player holds a start hand, on the player's turn with some playable power; the
// commands the hand sends reach the stand-in, which answers as each test scripts it.
class HandWorld : public BoardWorld {
protected:
    using BoardWorld::BoardWorld;

    // Used in place of Open, not after it: INIT is number 1 and START takes the next, 2. Only
    // START carries the reconnection source. A failed ASSERT leaves this method alone, so the
    // calling test still runs on.
    void OpenWithHand(const std::vector<std::string>& uuids, int32_t power = 5, bool reconnection = false) {
        Start();
        auto init = Step(1, StepTypes::INIT);
        init.Step->Initialize->YouStart = true;
        init.Step->Initialize->PlayerAllowedToPlay = true;
        init.Step->Initialize->Player->PlayablePower = power;
        init.Step->Initialize->Player->MaximumPlayablePower = 10;
        Enqueue(std::move(init));
        ASSERT_TRUE(PushRoot());
        ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
        Loop().StepFrames(2);
        auto start = Step(NextNumbering(), StepTypes::START);
        // Emplaced even when no uuids are given, so the message then carries an empty hand rather
        // than none.
        start.Step->Start->PlayerHand.emplace();
        for (const auto& uuid : uuids) start.Step->Start->PlayerHand->push_back(CardRecord(uuid));
        Enqueue(std::move(start), reconnection ? MessageSource::Reconnection : MessageSource::WebSocket);
        Loop().StepFrames(1);
        // Screen points are projected through the duel camera, so one taken during its intro would
        // no longer fit a few frames later.
        SettleCamera();
    }

    HandView& Hand() { return WorldService<HandView>(); }
    StateServices::PlayHandService& HandState() { return RootService<StateServices::PlayHandService>(); }
    Core::Scenes::Main::Play::Root::UI::PlayUiService& Ui() { return RootService<Core::Scenes::Main::Play::Root::UI::PlayUiService>(); }
    std::shared_ptr<Core::Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel> CardOf(const std::string& uuid) {
        return HandState().Get(uuid);
    }

    Platform::Vector2 ScreenOfWorld(Platform::Vector3 point) {
        const auto screen = Cam().GetCamera()->WorldToScreenPoint(point);
        return {screen.x, screen.y};
    }
    // The widget is used unchecked, so the index must be that of a card now in the hand.
    Platform::Vector2 ScreenOfHand(int32_t index) { return ScreenOfWorld(Hand().GetWidget(index)->GetTransform().Position()); }

    // Presses the card, pulls it straight up for five steps, then moves it to the target and holds there.
    void PullCard(int32_t index, Platform::Vector2 to) {
        // Read once before the press, as the widget may move when its card is taken. The pointer
        // is still down on return, so a Release has to follow.
        const auto from = ScreenOfHand(index);
        Platform::TestInput::PointerDown(0, from);
        Loop().StepFrames(1);
        Platform::Vector2 at = from;
        for (int i = 0; i < 5; ++i) {
            at = at + Platform::Vector2(0.0f, 25.0f);
            Platform::TestInput::PointerMove(0, at);
            Loop().StepFrames(1);
        }
        // The start point stays fixed while i grows, so the steps are equal and the last lands on
        // the target: from y 200 to 500 the pointer goes 250, 300 and so on to 500. Each move gets
        // its own frame.
        for (int i = 1; i <= 6; ++i) {
            Platform::TestInput::PointerMove(0, at + (to - at) * (static_cast<float>(i) / 6.0f));
            Loop().StepFrames(1);
        }
        Loop().StepSeconds(0.4);
    }
    void Release(Platform::Vector2 at) {
        Platform::TestInput::PointerUp(0, at);
        Loop().StepFrames(2);
    }
    void DragCardTo(int32_t index, Platform::Vector2 to) {
        PullCard(index, to);
        Release(to);
    }

    // A reply document of a duel command: its probe (successful unless told) and one action message.
    std::string CommandReply(const std::string& operation, std::vector<FActionMessage> records, bool success = true) {
        // The probe comes first and is numbered 0. Only a reply with records takes a number from
        // the duel's sequence, so a refusal without records leaves no gap before the next message.
        std::vector<FGameMessage> messages;
        auto probe = Probe(0, DTO::TcgGame::ProbeTypes::REQUEST_RESULT);
        probe.Probe->RequestResult->Success = success;
        messages.push_back(std::move(probe));
        if (!records.empty()) {
            FGameMessage message = Envelope(DTO::TcgGame::MessageTypes::ACTION, NextNumbering(), DUEL);
            message.Actions = std::move(records);
            messages.push_back(std::move(message));
        }
        std::string field = operation;
        // The reply's field is the operation's name with a small first letter. The shift holds
        // only for a capital A to Z, so the name must start with one.
        field[0] = static_cast<char>(field[0] - 'A' + 'a');
        std::string list;
        for (const auto& message : messages) {
            std::string json;
            // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used
            // in a method that returns a string.
            EXPECT_TRUE(Core::Utils::JSON::TrySerialize(message, json));
            list += (list.empty() ? "" : ",") + json;
        }
        return R"({"data":{")" + field + R"(":[)" + list + "]}}";
    }
    void Answer(const std::string& operation, std::vector<FActionMessage> records, bool success = true) {
        // The reply is built now, not when the command arrives, so its number is taken here: right
        // after OpenWithHand it gets 3 and a later Send gets 4.
        _standin.Game().Answer(operation, CommandReply(operation, std::move(records), success));
    }
    size_t Requests(const std::string& operation) { return _standin.Game().Count(operation); }
    // The input of the operation's last request.
    boost::json::object Input(const std::string& operation) {
        const auto* request = _standin.Game().Last(operation);
        // Without a request or an input object the result is empty, so a test can look for a key
        // without checking first.
        if (!request || !request->Variables.is_object()) return {};
        const auto* input = request->Variables.as_object().if_contains("input");
        return input && input->is_object() ? input->as_object() : boost::json::object{};
    }
    size_t Logged(std::string_view text) const {
        return static_cast<size_t>(std::count_if(_log.Lines.begin(), _log.Lines.end(), [&](const auto& entry) {
            return entry.second.find(text) != std::string::npos;
        }));
    }
    // The card stands in its widget (home) rather than out of the fan or parked.
    bool IsHome(const Displayer* card, int32_t index) {
        auto* widget = Hand().GetWidget(index);
        return card && widget && card->GetTransform().Parent() == &widget->GetTransform() && !widget->IsExcluded;
    }
};

}  // namespace VMR::Tests::DuelTesting::BoardTesting

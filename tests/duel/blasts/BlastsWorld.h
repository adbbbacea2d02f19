/*
 * Builds a duel with the blasts sub-scene loaded and gives tests the means to drive and observe
 * it. OpenWithBlasts signs in, queues the initialise step with each side's blasts, opens the root
 * scene, waits for the sub-scenes and then plays the start step. After that a test feeds records
 * made by the two builders, moves the pointer over cells or reports drags itself, and reads edges,
 * balls, sounds and requests. The accessors resolve from the loaded scenes, so they need the duel
 * to be open.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "duel/blasts/PlayBlastsScene.h"
#include "duel/blasts/fireball/view/PlayFireballBallController.h"
#include "duel/blasts/fireball/view/PlayFireballBallWidget.h"
#include "duel/blasts/fireball/view/PlayFireballEdgesController.h"
#include "duel/blasts/fireball/view/PlayFireballEdgesWidget.h"
#include "duel/board/HandWorld.h"
#include "duel/scene/helpers/PlayInputModel.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/parameters/blasts/BlastFireballParameters.h"
#include "duel/scene/services/PlayBlastInput.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlayRuneService.h"

namespace VMR::Tests::DuelTesting::BoardTesting {

namespace FireballView = Core::Scenes::Main::Play::Branches::Blasts::Fireball::View;
using DTO::TcgCommon::SpecialAttack;
using Core::UI::DragPhase;
using BlastInputPtr = std::shared_ptr<const StateServices::PlayBlastInput>;

// What a test says about one blast of a side. Uses fills both the uses left and their maximum, and
// -1 stands for unlimited uses.
struct BlastSlot {
    SpecialAttack Name = SpecialAttack::SA_FIREBALL;
    int32_t Level = 1;
    int32_t Cost = 2;
    int32_t Uses = 2;
};

// The record a server sends once a fireball was thrown. It is a single-phase attack, hence phase 1
// of 1, and the initiator decides whose throw it is.
inline FActionMessage BlastFireballOf(int32_t level, int32_t x, int32_t y, const char* initiator) {
    auto r = BoardRecord(ActionTypes::SPECIAL_ATTACK, initiator);
    r.SpecialAttack.emplace();
    r.SpecialAttack->Name = SpecialAttack::SA_FIREBALL;
    r.SpecialAttack->Level = level;
    r.SpecialAttack->CurrentPhase = 1;
    r.SpecialAttack->MaxPhase = 1;
    r.SpecialAttack->FireBall = DTO::TcgGame::FSAFireBall{.TargetPosition = BoardAt(x, y)};
    return r;
}
// The count update that follows a blast. It carries the new counts as absolute values, not as
// differences.
inline FActionMessage BlastCountsOf(std::vector<DTO::TcgGame::FSpecialAttackCount> counts, const char* initiator) {
    auto r = BoardRecord(ActionTypes::SPECIAL_ATTACK_COUNT_UPDATE, initiator);
    r.SpecialAttackCountUpdate.emplace();
    r.SpecialAttackCountUpdate->Counts = std::move(counts);
    return r;
}

// The duel with the real blasts sub-scene on top of the board's: the player's blasts as the test gives
// them, on the player's turn; blast commands reach the stand-in on loopback.
class BlastsWorld : public HandWorld {
protected:
    BlastsWorld() : BlastsWorld("{}") {}
    // With the real recovery, the derived world joins one of the stand-in's scripted duels itself; with the
    // stand-in's content, assets load from it once the derived world downloads it.
    explicit BlastsWorld(const std::string& texts, bool realRecovery = false, bool standinContent = false)
        : HandWorld(texts, realRecovery, standinContent) {
        // The sub-scene has to be known before OpenWithBlasts pushes the root, which loads it with
        // the board's.
        Core::Scenes::Main::Play::Branches::Blasts::PlayBlastsScene::Register(World.Scenes());
    }
    // Puts back the role a spectator's OpenWithBlasts changed.
    ~BlastsWorld() override { Status().SetRole(Core::Services::Duel::DuelRole::Player); }

    // The ASSERT lines leave this function alone, not the calling test, which goes on after a
    // failed opening. An empty list leaves that side's blast levels unset in the initialise step.
    void OpenWithBlasts(std::vector<BlastSlot> blasts, bool isSpectator = false, std::vector<BlastSlot> opponent = {}) {
        Start();
        BeforeInit();
        if (isSpectator) Status().SetRole(Core::Services::Duel::DuelRole::Spectator);
        // The initialise step takes number 1 and is queued before the root opens, so the scenes
        // find the duel's state when they load. The start step takes the next number once they are
        // up.
        auto init = Step(1, StepTypes::INIT);
        init.Step->Initialize->YouStart = true;
        init.Step->Initialize->PlayerAllowedToPlay = true;
        init.Step->Initialize->Player->PlayablePower = 5;
        init.Step->Initialize->Player->MaximumPlayablePower = 10;
        const auto levels = [](const std::vector<BlastSlot>& slots) {
            std::vector<DTO::TcgGame::FSpecialAttackLevel> list;
            for (const auto& slot : slots)
                list.push_back({.Name = slot.Name, .Level = slot.Level, .Cost = slot.Cost, .UsesLeft = slot.Uses, .UsesMax = slot.Uses});
            return list;
        };
        if (!blasts.empty()) init.Step->Initialize->Player->SpecialAttackLevels = levels(blasts);
        if (PlayerEmotes) init.Step->Initialize->Player->EmoteIds = PlayerEmotes;
        if (!opponent.empty()) init.Step->Initialize->Opponent->SpecialAttackLevels = levels(opponent);
        Enqueue(std::move(init));
        ASSERT_TRUE(PushRoot());
        ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
        Loop().StepFrames(2);
        // Sent after the sub-scenes have loaded and run two frames, so they see the duel start as
        // a change.
        Enqueue(Step(NextNumbering(), StepTypes::START));
        Loop().StepFrames(1);
        SettleCamera();
    }

    // What a world adds once signed in, before the duel's first step.
    virtual void BeforeInit() {}
    // The emotes the player owns in the duel OpenWithBlasts opens; none unless set.
    std::optional<std::vector<std::string>> PlayerEmotes;

    Platform::Scene& BlastsScene() { return *SceneOf(std::string(Core::Scenes::Main::Play::Branches::Blasts::PlayBlastsScene::NAME)); }
    FireballView::PlayFireballBallController& Ball() { return BlastsScene().Container()->Resolve<FireballView::PlayFireballBallController>(); }
    FireballView::PlayFireballEdgesController& Edges() {
        return BlastsScene().Container()->Resolve<FireballView::PlayFireballEdgesController>();
    }
    StateServices::PlayBlastService& Blast() { return RootService<StateServices::PlayBlastService>(); }
    const Core::Scenes::Main::Play::Root::Parameters::Blasts::BlastFireballParameters& FireballParams() {
        return RootService<Core::Scenes::Main::Play::Root::Parameters::Blasts::BlastFireballParameters>();
    }
    Core::Scenes::Main::Play::Root::Helpers::PlayInputService& InputState() {
        return RootService<Core::Scenes::Main::Play::Root::Helpers::PlayInputService>();
    }

    static BlastInputPtr FireballInput(int32_t level) { return std::make_shared<StateServices::PlayBlastInput>(SpecialAttack::SA_FIREBALL, level); }
    // One report of a drag begun on the bar's blast, the pointer where it stands.
    void DragReport(DragPhase phase, const BlastInputPtr& input) {
        // Goes straight to the blast service, past the bar's button, so a test can report a phase
        // without a pointer gesture. The frame after it lets the views react.
        Blast().Drag(Core::UI::DragEvent{.Phase = phase}, input);
        Loop().StepFrames(1);
    }
    // Moves the pointer over the cell, as a dragged blast would; the board's slots report the hover.
    void HoverCell(int32_t x, int32_t y) {
        Platform::TestInput::PointerMove(0, ScreenOf(x, y));
        Loop().StepFrames(2);
    }
    void HoverOffBoard() {
        Platform::TestInput::PointerMove(0, {20.0f, 20.0f});
        Loop().StepFrames(2);
    }
    std::optional<Coordinates> Hovered() {
        const auto slot = InputState().HoveredSlot().Value();
        return slot ? std::optional<Coordinates>(slot->Coordinates) : std::nullopt;
    }

    // Gives -1 for a cell without an edge widget, which Raised then counts as not glowing.
    float SlotHeight(int32_t x, int32_t y) {
        auto* slot = Edges().GetSlot(Coordinates(x, y));
        return slot ? slot->GetHeight() : -1.0f;
    }
    float BoardHeight() { return Edges().GetBoardEdges()->GetHeight(); }
    // The cells whose edge glows at all, in board order.
    std::vector<Coordinates> Raised() {
        std::vector<Coordinates> cells;
        // Runs x outside and y inside over the 4 by 4 board, so an expected list must be sorted
        // that way: (0;1) comes before (1;0). Heights up to 0.001 count as flat.
        for (int32_t x = 0; x < 4; ++x)
            for (int32_t y = 0; y < 4; ++y)
                if (SlotHeight(x, y) > 1e-3f) cells.emplace_back(x, y);
        return cells;
    }
    FireballView::PlayFireballBallWidget& BallOf(int32_t level) { return *Ball().GetWidget(level); }
    bool BallShown(int32_t level) { return BallOf(level).GetBall()->GetGameObject().ActiveSelf(); }
    bool ImpactShown(int32_t level) { return BallOf(level).GetImpact()->GetGameObject().ActiveSelf(); }
    // Passes once at least this many requests have arrived, so a test that cares about extra ones
    // has to compare the exact count afterwards.
    bool WaitForRequests(const std::string& operation, size_t count) {
        return Loop().RunUntil([&] { return Requests(operation) >= count; }, 300);
    }
    // Gives the delay of the key's first play, or nothing if it was not played. Delays may hold
    // older entries than Played, so the two lists are matched from their ends: with 5 delays and 3
    // plays, the first play belongs to the delay at index 2.
    std::optional<float> DelayOf(const std::string& key) const {
        for (size_t i = 0; i < Sounds.Played.size(); ++i)
            if (Sounds.Played[i] == key) return Sounds.Delays[Sounds.Delays.size() - Sounds.Played.size() + i];
        return std::nullopt;
    }
};

}  // namespace VMR::Tests::DuelTesting::BoardTesting

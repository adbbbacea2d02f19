#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/leaderboard/ui/LeaderboardUIController.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Scenes::Main::Leaderboard::Model::RankModel;
using Core::Scenes::Main::Leaderboard::Model::RankModelPtr;
using Core::Scenes::Main::Leaderboard::UI::LeaderboardUIController;
using Core::Scenes::Main::Leaderboard::UI::RankPoolEntry;

namespace {

// A top list past the podium: the 97 rows a full answer of 100 users gives.
constexpr int ROWS = 97;

// The leaderboard's list as the scene lays it out: a column of rows, each with its place, name, points,
// avatar and frame, under a canvas.
struct Board {
    TestLoop Loop;
    Platform::Engine World{Loop.Loop()};
    RectTransform* Content = nullptr;
    LeaderboardUIController* Ui = nullptr;

    Board() {
        RectTransform& canvas = RectTransform::Create("Canvas");
        canvas.GetGameObject().AddComponent<Canvas>();
        canvas.SetSizeDelta({1920, 1080});
        Content = &RectTransform::Create("Content", &canvas);
        auto& column = Content->GetGameObject().AddComponent<VerticalLayoutGroup>();
        column.SetSpacing(6);
        column.SetChildControlWidth(false);
        column.SetChildControlHeight(false);
        Content->GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        RectTransform& row = RectTransform::Create("Row", Content);
        row.SetSizeDelta({920, 80});
        RankPoolEntry::Parts parts;
        parts.Background = &row.GetGameObject().AddComponent<Image>();
        auto text = [&](const char* name) {
            RectTransform& rect = RectTransform::Create(name, &row);
            rect.SetSizeDelta({200, 56});
            return &rect.GetGameObject().AddComponent<Text>();
        };
        auto image = [&](const char* name) {
            RectTransform& rect = RectTransform::Create(name, &row);
            rect.SetSizeDelta({62, 62});
            return &rect.GetGameObject().AddComponent<Image>();
        };
        parts.AccountLevelText = text("Place");
        parts.UsernameText = text("Username");
        parts.PointsText = text("Points");
        parts.Avatar = image("Avatar");
        parts.Frame = image("Frame");
        auto& entry = row.GetGameObject().AddComponent<RankPoolEntry>();
        entry.SetParts(std::move(parts));
        row.GetGameObject().SetActive(false);
        Ui = &canvas.GetGameObject().AddComponent<LeaderboardUIController>();
        LeaderboardUIController::Parts ui;
        ui.PlayerRankTemplate = &entry;
        ui.PlayerRankContainer = Content;
        Ui->SetParts(std::move(ui));
        Loop.StepFrames(2);
    }
};

// Rows whose sprites are already loaded, as the screen's caches hand them out on a second visit.
std::vector<RankModelPtr> Models(bool sharedAvatar) {
    auto shared = std::make_shared<Sprite>("avatar-shared", nullptr, Rect(0, 0, 4, 4));
    auto frame = std::make_shared<Sprite>("frame", nullptr, Rect(0, 0, 4, 4));
    std::vector<RankModelPtr> rows;
    rows.reserve(ROWS);
    for (int i = 0; i < ROWS; ++i) {
        auto model = std::make_shared<RankModel>();
        model->Username = "Player" + std::to_string(i);
        model->Points = 3000 - i;
        model->Level = 20;
        model->AvatarSprite = sharedAvatar ? shared : std::make_shared<Sprite>("avatar-" + std::to_string(i), nullptr, Rect(0, 0, 4, 4));
        model->FrameSprite = frame;
        rows.push_back(std::move(model));
    }
    return rows;
}

// The frame of the scene with nothing new to show.
void BM_LeaderboardEmptyFrame(benchmark::State& state) {
    Board board;
    for (auto _ : state) board.Loop.Step();
}
BENCHMARK(BM_LeaderboardEmptyFrame)->Unit(benchmark::kMicrosecond);

// The frame that adds the whole list: the rows cloned, painted and laid out (the hitch a player sees).
void BM_LeaderboardAddRowsFrame(benchmark::State& state) {
    Board board;
    const auto rows = Models(state.range(0) != 0);
    for (auto _ : state) {
        board.Ui->SetRanks(&rows);
        board.Loop.Step();
        state.PauseTiming();
        board.Ui->ClearRanks();
        board.Loop.Step();
        state.ResumeTiming();
    }
    state.SetLabel(state.range(0) != 0 ? "one shared avatar" : "97 distinct avatars");
}
BENCHMARK(BM_LeaderboardAddRowsFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

// Fifty cards painted in one frame through DisplayCardsService::DisplayCardAsync (small artwork, static
// skin) beside assigning the same sprites to the same views' images directly, the baseline of the ratio.
// Both rounds include the frame that follows, in which the painter finishes the artwork's depth step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/DisplayWorld.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "platform/core/PlatformLog.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "utils/FileUtils.h"
#include "support/TestPaths.h"

namespace {

using namespace VMR;
using namespace VMR::Platform;
using namespace VMR::Core::Services::Cards;
using DTO::TcgCommon::ECardSkin;

constexpr int CARDS = 50;

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Gives the first ids in the order the file lists them, or fewer if it holds fewer than count. A
// missing file leaves the text empty, and parse throws on that.
std::vector<std::string> CatalogueIans(int count) {
    std::ifstream in(::VMR::Tests::SourceDir() + "/data/catalogs/map-cards.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> ians;
    const boost::json::value catalogue = boost::json::parse(text);
    for (const auto& [ian, card] : catalogue.as_object()) {
        ians.emplace_back(ian);
        if (static_cast<int>(ians.size()) == count) break;
    }
    return ians;
}

// What the painter puts on a view, set by hand.
void AssignDirectly(NewCardUIDisplayer& view, const DisplayCardsService::CardSprites& sprites) {
    const auto& parts = view.GetParts();
    parts.Border->SetSprite(sprites.BorderSprite);
    parts.Element->SetSprite(sprites.ElementSprite);
    parts.Rarity->SetSprite(sprites.RaritySprite);
    parts.GradeContainer->SetSprite(sprites.GradeContainerSprite);
    parts.Grade->SetSprite(sprites.GradeSprite);
    // The title container is optional. Without one the background is set to null, which also
    // clears whatever the painter had put there in the same round.
    parts.NameBackground->SetSprite(sprites.TitleContainer ? sprites.TitleContainer->Small : nullptr);
    // The artwork is not an image sprite here: its texture goes straight into the material of each
    // layer, or null when there is no artwork.
    for (const auto& layer : parts.Art->GetParts().Layers)
        layer->GetMaterial()->SetTexture("_MainTex", sprites.ArtworkSprite ? sprites.ArtworkSprite->GetTexture() : nullptr);
}

void PaintFiftyCardsPerFrame(benchmark::State& state) {
    PlatformLog::SetSink([](LogLevel, std::string_view) {});
    TestLoop loop;
    // Held by pointer so that it can be destroyed by hand before logging is restored. The loop is
    // declared first and so outlives it.
    auto world = std::make_unique<Tests::DisplayWorld>(loop);
    if (!world->Ready()) {
        world.reset();
        PlatformLog::SetSink(nullptr);
        state.SkipWithError("the card extras did not preload from the stand-in");
        return;
    }
    auto& display = world->Display();
    // Views, models and sprites are parallel lists: index i is the same card in all three. The
    // views are plain pointers and are used only while the world exists.
    std::vector<NewCardUIDisplayer*> views;
    std::vector<std::shared_ptr<CardModel>> models;
    std::vector<DisplayCardsService::CardSprites> sprites;
    for (const std::string& ian : CatalogueIans(CARDS)) {
        views.push_back(&CardViewTemplates::BuildNewCard("Card" + std::to_string(views.size()), world->Root(), world->Settings));
        auto model = Tests::MakeCard(ian);
        model->OwnerUuid = "player-1";
        models.push_back(model);
        // Sprites are gathered before the timed part, so the baseline pays for assignment alone.
        // The result is read without stepping the loop, and a gather that has not succeeded by
        // then leaves a default CardSprites.
        auto gather = display.GetCardSpritesAsync(model, CardDisplayerType::Card, false, false, {});
        sprites.push_back(gather.IsSucceeded() ? gather.Result() : DisplayCardsService::CardSprites{});
    }
    double painted = 1e9;
    double direct = 1e9;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // The tasks are kept so that their outcome can be tested after both clocks have been read.
        std::vector<Task<>> paints;
        paints.reserve(views.size());
        // All the paintings are started before the single step that follows, which puts them in
        // one frame.
        for (size_t i = 0; i < views.size(); ++i)
            paints.push_back(display.DisplayCardAsync(models[i], views[i], false, {}, std::nullopt, std::nullopt, ECardSkin::ANIMATION_LEVEL_0));
        loop.Step();
        const double paintRound = Seconds(start);

        start = std::chrono::steady_clock::now();
        for (size_t i = 0; i < views.size(); ++i) AssignDirectly(*views[i], sprites[i]);
        // The baseline steps a frame as well, so the fixed cost of a frame weighs on both sides of
        // the ratio.
        loop.Step();
        const double directRound = Seconds(start);

        const bool done = std::all_of(paints.begin(), paints.end(), [](const Task<>& task) { return task.IsSucceeded(); });
        if (!done) {
            // The state has to be marked as skipped before the loop is left early.
            state.SkipWithError("a painting did not finish within its frame");
            break;
        }
        painted = std::min(painted, paintRound);
        direct = std::min(direct, directRound);
        // The reported time covers both rounds together; the counters separate them.
        state.SetIterationTime(paintRound + directRound);
    }
    state.counters["painter_ms"] = painted * 1e3;
    state.counters["direct_ms"] = direct * 1e3;
    // Guards the division in case the direct time is zero. As an example, 6 ms painted against 2
    // ms direct gives 3.
    state.counters["ratio"] = direct > 0.0 ? painted / direct : 0.0;
    // The world goes first, so anything it logs while closing is still swallowed.
    world.reset();
    PlatformLog::SetSink(nullptr);
}

// The same views are painted again in all 20 rounds, so only the first round meets freshly built
// ones.
BENCHMARK(PaintFiftyCardsPerFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

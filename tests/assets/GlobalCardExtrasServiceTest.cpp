/*
 * Exercises the service that preloads card sprites and serves them by card attribute, on a loop
 * whose time the tests step by hand. The usual path builds a world, downloads content, steps past
 * the wait for the media cache, runs until the service is ready, then compares sprite names,
 * counters and captured log lines. The order matters: before the wait has passed nothing is
 * preloaded, so a lookup made too early would say nothing about the preload. Two tests serve a
 * small catalog of their own, so that each name in it and each failure can be accounted for
 * exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/CardExtrasWorld.h"
#include "contracts/LogCapture.h"
#include "platform/app/Application.h"
#include "support/ContentServer.h"
#include "support/TempDirectory.h"

namespace {

using namespace VMR;
using namespace VMR::Platform;
using namespace VMR::DTO::TcgCommon;
using Core::Services::Addressables::GlobalCardExtrasService;
using Sprite = Platform::Sprite;

// Turns a null sprite into text, so that a lookup that finds nothing can sit in the same tables of
// expected names as one that succeeds, and a failed comparison prints a name instead of reading
// through null.
std::string NameOf(const std::shared_ptr<Sprite>& sprite) { return sprite ? sprite->Name : "(none)"; }

// A small content: one artwork per small group (the broken group's names a file its bundle lacks), the
// card-body names of the classification rules, a single rarity sprite and a font.
std::string SmallContent(const std::string& brokenGroup = {}) {
    // Bundles are collected as comma-joined JSON text. The helper below puts the comma before
    // every entry but the first, since a trailing or doubled comma would make the catalog invalid
    // JSON.
    std::string bundles;
    const auto add = [&](const std::string& name, const std::string& label, const std::vector<std::string>& keys) {
        std::string assets;
        // A broken bundle still lists a.png under its files while its assets ask for missing.png,
        // so the catalog itself stays well formed and the failure comes when the group is loaded.
        const std::string file = label == brokenGroup ? "missing.png" : "a.png";
        for (size_t i = 0; i < keys.size(); ++i)
            assets += std::string(i ? "," : "") + R"({ "key": ")" + keys[i] + R"(", "type": "sprite", "file": ")" + file +
                      R"(", "rect": [0, 0, 2, 2] })";
        bundles += std::string(bundles.empty() ? "" : ",") + R"({ "name": ")" + name + R"(", "labels": [")" + label +
                   R"("], "files": { "a.png": { "width": 2, "height": 2, "color": [1, 2, 3, 255] } }, "assets": [ )" + assets + " ] }";
    };
    // The number makes both the bundle name and the artwork key unique: the first group gets
    // bundle small-1 and key 1000000000001-small, which a lookup finds by the card id
    // 1000000000001.
    int n = 0;
    for (const std::string& group : GlobalCardExtrasService::SmallArtworksGroups()) {
        ++n;
        add("small-" + std::to_string(n), group, {"100000000000" + std::to_string(n) + "-small"});
    }
    // The names cover both sides of each rule: kinds with a usable value, a bare kind such as
    // grade, an element that is none, and anim names with too few or too many parts. The counts
    // expected further down depend on this list, so a name added here can change them.
    add("body", "sprite-card-body",
        {"element-fire", "element-nothing", "border-rare-s2-standard", "animation-x-3", "animation-x-specialrare", "anim-x-flex",
         "anim-flex", "anim-x-y-flex", "reinforcement-x-S2", "border-leader-icon", "grade", "element"});
    add("extras", "sprite-card-extras", {"rarity-rare"});
    // The shipped labels walk more of the content than these tests look at: those labels hold nothing.
    for (const char* label : {"sprite-card-artworks-full", "sprite-cosmetics", "sprite-collection-boxes", "sprite-rewards", "audio", "scenes"}) add(label, label, {});
    // The leading comma is written without a check because the bundles added above guarantee that
    // the text is no longer empty.
    bundles += R"(, { "name": "fonts", "labels": ["font-default"],
        "assets": [ { "key": "NotoSans-Bold SDF", "type": "font", "installed": "truetype/dejavu/DejaVuSans-Bold.ttf" } ] })";
    return R"({ "bundles": [ )" + bundles + " ] }";
}

// Holds what a test's worlds share: the loop, the log capture, a temporary folder and the server.
// Worlds are locals of the test body, so they are destroyed before this fixture and may refer to
// its members throughout their life.
class GlobalCardExtrasServiceTest : public ::testing::Test {
protected:
    GlobalCardExtrasServiceTest() {
        std::string error;
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // start is recorded here and the test body still runs.
        EXPECT_TRUE(_standin.Start(error)) << error;
    }
    // Runs after the test's own world is gone and before the members below are destroyed, so
    // application state set by one test does not reach the next.
    ~GlobalCardExtrasServiceTest() override { Application::Reset(); }

    // Builds and starts a world without downloading anything, which leaves a test free to change
    // its settings or dispose the service first. The counter gives each world a folder of its own,
    // so a second one in the same test would not find the first one's files.
    std::unique_ptr<Tests::CardExtrasWorld> World(std::string contentUrl = {}) {
        auto world = std::make_unique<Tests::CardExtrasWorld>(Loop, _standin, _temp.Path() / std::to_string(++_worlds), std::move(contentUrl));
        world->Shell.Start("InitScene");
        return world;
    }
    // Content downloaded, then the media cache's time limit passed.
    std::unique_ptr<Tests::CardExtrasWorld> Preloaded(std::string contentUrl = {}) {
        auto world = World(std::move(contentUrl));
        EXPECT_TRUE(world->DownloadContent(Loop));
        // Half a second beyond the limit, so that rounding in the steps cannot leave the wait just
        // short of its end. The loop below then gives the loads the frames they need.
        Loop.StepSeconds(world->GlobalExtras.MediaCacheWaitSeconds() + 0.5);
        auto& extras = world->Extras();
        EXPECT_TRUE(Loop.RunUntil([&] { return extras.IsReady(); }, 4000));
        return world;
    }
    // Steps the loop until the task has finished and hands back its result, so a test can use an
    // asynchronous load inside a plain comparison.
    template <class T>
    T Run(Task<T> task) {
        EXPECT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, 2000));
        return task.Result();
    }
    std::vector<std::string> Lines(LogLevel level) const { return Log.LinesAt(level); }
    // Counts matching lines at every log level. Matching by prefix lets a test leave out the part
    // of a message that varies, such as a total or the reason for a failure.
    size_t Count(const std::string& prefix) const {
        return std::count_if(Log.Lines.begin(), Log.Lines.end(), [&](const auto& line) { return line.second.starts_with(prefix); });
    }

    TestLoop Loop;
    Tests::LogCapture Log;
    TempDirectory _temp;
    // Takes its io from Loop, so Loop must stay declared above it: members are built in the order
    // of declaration and destroyed in reverse, which also ends the server before the loop.
    Standin::Standin _standin{Loop.Io(), Standin::Standin::Options{}};
    int _worlds = 0;
};

TEST_F(GlobalCardExtrasServiceTest, WithoutTheMediaCacheThePreloadStartsAfterTheTimeLimitAndFilesTheStandinContent) {
    auto world = World();
    ASSERT_TRUE(world->DownloadContent(Loop));
    auto& extras = world->Extras();
    // Counted from the content's readiness, in unscaled time.
    Time::SetTimeScale(0.0);
    // With the limit of 10 s that the log line names, this stops at 9 s, where nothing may have
    // started or been logged; the next step of 1.5 s reaches 10.5 s and crosses it.
    Loop.StepSeconds(world->GlobalExtras.MediaCacheWaitSeconds() - 1.0);
    EXPECT_EQ(extras.PreloadCount(), 0);
    EXPECT_FALSE(extras.IsReady());
    EXPECT_EQ(Count("GlobalCardExtrasService | The media cache is not ready"), 0u);
    Loop.StepSeconds(1.5);
    ASSERT_TRUE(Loop.RunUntil([&] { return extras.IsReady(); }, 4000));
    // The scale is set through a static call and outlives this world, so it goes back to normal
    // once the wait has been proved.
    Time::SetTimeScale(1.0);
    // Still not ready at the end, which shows that the preload went ahead on the time limit and
    // not because the cache turned up late.
    EXPECT_FALSE(world->Reachables().IsReady());
    EXPECT_EQ(Count("GlobalCardExtrasService | The media cache is not ready after 10 s"), 1u);

    // The shipped counts agree with the stand-in's content: 141 small artworks, 133 card-body sprites
    // counted, and the 78 single sprites, each found.
    EXPECT_EQ(extras.PreloadCount(), 141 + 133 + 78);
    EXPECT_EQ(extras.PreloadCurrent(), extras.PreloadCount());
    EXPECT_EQ(Count("GlobalCardExtrasService | Finished loading global card assets ! (352 / 352)"), 1u);
    EXPECT_EQ(extras.PreloadProgress(), 1.0f);
    EXPECT_TRUE(Lines(LogLevel::Error).empty()) << Lines(LogLevel::Error).front();
    EXPECT_EQ(NameOf(extras.GetSmallArtworkSprite("1020110001001")), "1020110001001-small");
    EXPECT_EQ(NameOf(extras.LeaderIconSprite()), "border-leader-icon");
    EXPECT_EQ(NameOf(extras.FieldBorderMaskSprite()), "field-border-mask");
    EXPECT_EQ(NameOf(extras.DefaultdBorderMaskSprite()), "card-default-border-mask");
}

// Counts that fall short of the content (an older data folder with newer content) never carry the
// progress past its end.
TEST_F(GlobalCardExtrasServiceTest, ContentBeyondItsCountsKeepsTheProgressWithinZeroToOne) {
    auto world = World();
    // Both counts are zeroed before the download, leaving only the 78 single sprites in the total
    // while 352 are still filed. Unclamped, the progress would end at 352 / 78, about 4.5.
    world->Labels.CardsCount = 0;
    world->Labels.CardBodyCount = 0;
    ASSERT_TRUE(world->DownloadContent(Loop));
    auto& extras = world->Extras();
    std::vector<float> progress;
    // Steps by hand instead of using RunUntil so that every frame's progress is sampled. The first
    // frames fall inside the wait, when the total is still zero.
    for (int frame = 0; frame < 4000 && !extras.IsReady(); ++frame) {
        Loop.Step(0.1);
        progress.push_back(extras.PreloadProgress());
    }
    ASSERT_TRUE(extras.IsReady());
    EXPECT_EQ(Count("GlobalCardExtrasService | Finished loading global card assets ! (352 / 78)"), 1u);
    EXPECT_EQ(extras.PreloadProgress(), 1.0f);
    // A zero total divided into zero would give NaN, which fails both comparisons, so this also
    // covers the frames before the preload starts.
    EXPECT_TRUE(std::all_of(progress.begin(), progress.end(), [](float value) { return value >= 0.0f && value <= 1.0f; }));
}

TEST_F(GlobalCardExtrasServiceTest, LookupsByCardAttribute) {
    auto world = Preloaded();
    auto& extras = world->Extras();
    struct Case {
        std::shared_ptr<Sprite> Got;
        const char* Expected;
    };
    // The rows fix the fallbacks as well as the plain cases. A border with no rarity is the
    // opponent's and one with no faction uses s1, while a grade with an unknown faction value of 7
    // uses s0 and one with no rarity gives nothing. COMBO is spelled alternative in a border's
    // name but combo in an advancement's. PENDING_MINT already shows the same icon as MINTED.
    for (const Case& c : {
             Case{extras.GetBorderSprite(std::nullopt, std::nullopt, CardAdvancement::COMBO), "border-opponent-s1-alternative"},
             Case{extras.GetBorderSprite(CardRarity::SPECIAL_RARE, CardFaction::KORVELL, CardAdvancement::STANDARD),
                  "border-special-rare-s2-standard"},
             Case{extras.GetGradeSprite(CardRarity::RARE, CardFaction::VARROW), "grade-rare-s3"},
             Case{extras.GetGradeSprite(CardRarity::RARE, static_cast<CardFaction>(7)), "grade-rare-s0"},
             Case{extras.GetGradeSprite(std::nullopt, CardFaction::SOLVANE), "(none)"},
             Case{extras.GetAnimationLevelSprite(BlockchainState::MINTABLE), "(none)"},
             Case{extras.GetAnimationLevelSprite(BlockchainState::PENDING_MINT), "icon-eternal"},
             Case{extras.GetAnimationLevelSprite(BlockchainState::MINTED), "icon-eternal"},
             Case{extras.GetAnimationLevelSprite(BlockchainState::FROZEN), "icon-frozen"},
             Case{extras.GetGradeIconSprite(CardRarity::RARE, std::nullopt), "(none)"},
             Case{extras.GetGradeIconSprite(CardRarity::RARE, CardGrade::A), "grade-icon-rare-a"},
             Case{extras.GetRarityCardSprite(CardRarity::ULTRA_RARE), "rarity-ultra-rare"},
             Case{extras.GetRoundRaritySprite(CardRarity::MYTHIC), "round-rarity-mythic"},
             Case{extras.GetRoundRaritySprite(std::nullopt), "(none)"},
             Case{extras.GetAdvancementSprite(CardAdvancement::COMBO), "advancement-combo"},
             Case{extras.GetCardFrame(CardRarity::DIVINE), "card-frame-divine"},
             Case{extras.GetPowerBackgroundSprite(CardRarity::COMMON), "power-background-common"},
             Case{extras.GetAnimationLevelRarityBackground(CardRarity::ULTRA_RARE, 3), "animation-frame-ultrarare"},
             Case{extras.GetElementIconSprite(CardElement::WATER), "element-water"},
             Case{extras.GetFactionIconSprite(CardFaction::VARROW), "faction-varrow"},
             Case{extras.GetReinforcementSprite(CardFaction::SOLVANE), "reinforcement-s1"},
             Case{extras.GetSquareBorderSprite(CardRarity::RARE), "border-square-rare"},
             // From the shipped library, not the content.
             Case{extras.GetBorderSprite(CardElement::FIRE, true), "card-field-border-fire"},
             Case{extras.GetPowerBackgroundSprite(std::optional(CardElement::AIR)), "card-frame-bg-air"},
             Case{extras.GetSmallArtworkSprite(""), "(none)"},
         })
        EXPECT_EQ(NameOf(c.Got), c.Expected);
    const std::vector<Core::Services::Cards::RuneModel> runes{{ECardRune::LOOT, 1}, {ECardRune::MAGE, 2}};
    // The sprites come back in the order of the runes, so the second rune, MAGE, is at index 1. An
    // empty list gives no value at all, which a caller must tell apart from an empty vector.
    const auto sprites = extras.GetRunesSprites(&runes);
    ASSERT_TRUE(sprites.has_value());
    ASSERT_EQ(sprites->size(), 2u);
    EXPECT_EQ((*sprites)[1]->Name, "card-rune-mage");
    const std::vector<Core::Services::Cards::RuneModel> noRunes;
    EXPECT_FALSE(extras.GetRunesSprites(&noRunes).has_value());

    // An empty id must finish with null without opening a content handle, so the number of live
    // handles is compared before and after. Full artworks are not part of the preload and are
    // loaded on request.
    const auto live = world->Content.LiveHandles().size();
    EXPECT_EQ(Run(extras.GetFullArtworkSpriteAsync("", {}, true)), nullptr);
    EXPECT_EQ(world->Content.LiveHandles().size(), live);
    EXPECT_EQ(NameOf(Run(extras.GetFullArtworkSpriteAsync("1020110001001", {}, true))), "1020110001001-full");
}

TEST_F(GlobalCardExtrasServiceTest, CardBodyNamesAreClassifiedByTheirParts) {
    Tests::ContentServer server(Loop);
    std::string error;
    ASSERT_TRUE(server.Start(SmallContent(), error)) << error;
    auto world = Preloaded(server.CatalogUrl());
    auto& extras = world->Extras();
    std::shared_ptr<Sprite> cached;
    struct Case {
        const char* Name;
        bool Found;
        std::string Got;
    };
    // Reads the shared variable only after a hit, so a sprite left there by an earlier row cannot
    // pass for a find. NameOf returns a copy, so later rows cannot change the text of earlier
    // ones.
    const auto inCache = [&](const char* address) { return extras.HasInCache(address, cached) ? NameOf(cached) : "(none)"; };
    // Found says whether Got must equal Name or be "(none)". Some names are looked up twice, by
    // attribute and by full name, because the two paths can differ: the leader icon has its own
    // accessor but is not in the cache.
    for (const Case& c : {
             Case{"element-fire", true, NameOf(extras.GetElementIconSprite(CardElement::FIRE))},
             Case{"border-rare-s2-standard", true, inCache("border-rare-s2-standard")},
             Case{"border-rare-s2-standard", true, NameOf(extras.GetBorderSprite(CardRarity::RARE, CardFaction::KORVELL, CardAdvancement::STANDARD))},
             // Filed under the key without its kind: only the full name finds it.
             Case{"rare-s2-standard", false, inCache("rare-s2-standard")},
             Case{"animation-x-3", true, inCache("animation-x-3")},
             Case{"animation-x-specialrare", true, NameOf(extras.GetAnimationLevelRarityBackground(CardRarity::SPECIAL_RARE, 0))},
             Case{"reinforcement-x-S2", true, NameOf(extras.GetReinforcementSprite(CardFaction::KORVELL))},
             // The leader icon's name also reads as a border; the leader rule comes first.
             Case{"border-leader-icon", true, NameOf(extras.LeaderIconSprite())},
             Case{"border-leader-icon", false, inCache("border-leader-icon")},
             Case{"rarity-rare", true, inCache("rarity-rare")},
         })
        EXPECT_EQ(c.Got, c.Found ? c.Name : "(none)") << c.Name;
    // Five artworks; element-fire, the border, both animations, anim-x-flex, the leader icon and one
    // rarity. element-nothing, anim-flex, anim-x-y-flex, the reinforcement and the bare kinds are not counted.
    EXPECT_EQ(extras.PreloadCurrent(), 5 + 6 + 1);
    // Every other single sprite is missing: each warns once and is filed nowhere.
    EXPECT_EQ(Count("GlobalCardExtrasService | Missing sprite for key : rarity-common"), 1u);
    EXPECT_EQ(extras.GetRarityCardSprite(CardRarity::COMMON), nullptr);
    // The sum is 8 + 27 + 36 + 6 = 77, which is the 78 single sprites less rarity-rare, the one
    // this content holds. These are warnings, so the error list below must stay empty.
    EXPECT_EQ(Count("GlobalCardExtrasService | Missing sprite for key : "), 8u + 9 * 3 + 9 * 4 + 6);
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

// One group that cannot load ends the preload early but does not keep the service from becoming
// ready, so code waiting for it is not held up forever.
TEST_F(GlobalCardExtrasServiceTest, AFailedGroupIsLoggedAndTheServiceIsReadyWithWhatItFiled) {
    Tests::ContentServer server(Loop);
    std::string error;
    ASSERT_TRUE(server.Start(SmallContent("sprite-card-artworks-small-s2-2"), error)) << error;
    auto world = Preloaded(server.CatalogUrl());
    auto& extras = world->Extras();
    EXPECT_TRUE(extras.IsReady());
    const auto errors = Lines(LogLevel::Error);
    // Asserted rather than expected because the next check reads the first element, which does not
    // exist if nothing was logged.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("GlobalCardExtrasService | Preloading the card sprites failed: the group "
                                      "sprite-card-artworks-small-s2-2 did not load ("))
        << errors[0];
    // The groups before it were filed; nothing after it was loaded.
    EXPECT_EQ(NameOf(extras.GetSmallArtworkSprite("1000000000001")), "1000000000001-small");
    EXPECT_EQ(extras.GetElementIconSprite(CardElement::FIRE), nullptr);
    // Each group holds one artwork, so 2 means that two groups were filed before the broken one.
    // The finishing line is still logged, and the prefix below stops before the total.
    EXPECT_EQ(extras.PreloadCurrent(), 2);
    EXPECT_EQ(Count("GlobalCardExtrasService | Finished loading global card assets ! (2 / "), 1u);
}

TEST_F(GlobalCardExtrasServiceTest, DisposedWhileWaitingItNeverBecomesReadyAndLogsNoError) {
    auto world = World();
    auto& extras = world->Extras();
    // Disposed before the content arrives, so the wait is cancelled from its very beginning. The
    // download and the full time limit then pass, and neither may start the preload or turn the
    // cancellation into an error.
    extras.Dispose();
    ASSERT_TRUE(world->DownloadContent(Loop));
    Loop.StepSeconds(world->GlobalExtras.MediaCacheWaitSeconds() + 1.0);
    EXPECT_FALSE(extras.IsReady());
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

TEST_F(GlobalCardExtrasServiceTest, CacheFirstLoadsTakePreloadedSpritesFromMemory) {
    auto world = World();
    ASSERT_TRUE(world->DownloadContent(Loop));
    auto& assets = world->Addressables();
    // Before the preload everything is loaded.
    const size_t pendingBefore = assets.PendingCount();
    EXPECT_EQ(NameOf(Run(assets.GetSingleWithCacheAsync(std::string("border-rare-s2-standard"), true))), "border-rare-s2-standard");
    EXPECT_EQ(assets.PendingCount(), pendingBefore + 1);
    assets.ReleasePendings();

    Loop.StepSeconds(world->GlobalExtras.MediaCacheWaitSeconds() + 0.5);
    auto& extras = world->Extras();
    ASSERT_TRUE(Loop.RunUntil([&] { return extras.IsReady(); }, 4000));
    std::shared_ptr<Sprite> cached;
    // One name from each of four families: border, small artwork, rarity and grade icon.
    for (const std::string address : {"border-rare-s2-standard", "1020110001001-small", "rarity-rare", "grade-icon-rare-s"}) {
        ASSERT_TRUE(extras.HasInCache(address, cached)) << address;
        const auto live = world->Content.LiveHandles().size();
        // Compares the pointers, not the names, so a second copy loaded from content would fail.
        // The string and the reference forms, and both values of the flag, must give the cached
        // sprite without leaving a handle behind.
        EXPECT_EQ(Run(assets.GetSingleWithCacheAsync(address, true)), cached) << address;
        EXPECT_EQ(Run(assets.GetSingleWithCacheAsync(ContentReference{address}, false)), cached) << address;
        EXPECT_EQ(assets.PendingCount(), 0u);
        EXPECT_EQ(assets.UnreleasedCount(), 0u);
        EXPECT_EQ(world->Content.LiveHandles().size(), live) << address;
    }
    // The round rarities are kept in a table the cache does not search: such a sprite is loaded.
    EXPECT_FALSE(extras.HasInCache("round-rarity-rare", cached));
    EXPECT_EQ(NameOf(Run(assets.GetSingleWithCacheAsync(std::string("round-rarity-rare"), true))), "round-rarity-rare");
    EXPECT_EQ(assets.PendingCount(), 1u);
}

}  // namespace

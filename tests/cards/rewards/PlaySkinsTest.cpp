/*
 * Checks how play skins are chosen, how they fall back and how their assets load. The rule tests
 * work on skins built in memory, except for the one that measures the text colours in the data
 * folder. The loading tests run tasks against the content service of a rewards world and read back
 * sprite names and log lines. Log text counts as behaviour here: a failed lookup or a missing
 * sprite is recognised by the exact line it writes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cards/rewards/RewardsWorld.h"
#include "platform/audio/AudioClip.h"
#include "support/TestPaths.h"

namespace {

using namespace VMR;
using Core::Scenes::Main::Play::Root::Parameters::Skins::PlaySkinAttackAssets;
using Core::Scenes::Main::Play::Root::Parameters::Skins::PlaySkinParameters;
using Core::Scenes::Main::Play::Root::Parameters::Skins::PlaySkinsParameters;
using Platform::TestLoop;
using Tests::NameOf;


// Counts lines, not occurrences, and matches anywhere in the line. A shared beginning such as
// "Missing sprite with key: " therefore counts the lines for every key at once.
size_t Count(const std::vector<std::string>& lines, const std::string& text) {
    size_t found = 0;
    for (const auto& line : lines)
        if (line.find(text) != std::string::npos) ++found;
    return found;
}

// Sets just the two lookup keys; the rest keeps its defaults, and leaving out the second key gives
// a skin with a blank bar key.
PlaySkinParameters Skin(std::string attackKey, std::string blastBarKey = {}) {
    PlaySkinParameters skin;
    skin.AttackKey = std::move(attackKey);
    skin.BlastBarKey = std::move(blastBarKey);
    return skin;
}

TEST(PlaySkinsRulesTest, DamagesGiveTheirLevel_TheLevelThreeTestFirst) {
    PlaySkinsParameters skins;
    skins.Level2Threshold = 4;
    skins.Level3Threshold = 7;
    // Both thresholds are inclusive: 4 is already level 2 and 7 already level 3. Zero and negative
    // damages stay at level 1.
    const std::vector<std::pair<int, int>> cases = {{3, 1}, {4, 2}, {6, 2}, {7, 3}, {100, 3}, {0, 1}, {-5, 1}};
    for (const auto& [damages, level] : cases) EXPECT_EQ(skins.GetLevelFromDamages(damages), level) << damages;
    // Thresholds the wrong way round reveal the order of the tests: 5 reaches 4, so it gives level
    // 3 although it is below the level 2 threshold of 7.
    skins.Level2Threshold = 7;
    skins.Level3Threshold = 4;
    EXPECT_EQ(skins.GetLevelFromDamages(5), 3);
}

TEST(PlaySkinsRulesTest, LookupsTakeTheFirstWholeMatch_ElseTheDefaultWithAnErrorLine) {
    Tests::LogCapture log;
    PlaySkinsParameters skins;
    skins.Default = Skin("eta-default", "bar-default");
    skins.Default.Name = "Default";
    // The first two share an attack key, so only the order of the list can decide between them.
    // The third has blank keys and is there for the absent id.
    skins.Skins = {Skin("eta-fireball", "bar-solvane"), Skin("eta-fireball", "bar-twin"), Skin("", "")};
    skins.Skins[0].Name = "First";
    skins.Skins[2].Name = "Blank";
    EXPECT_EQ(skins.GetAttack("eta-fireball").Name, "First");
    EXPECT_EQ(skins.GetAttack(std::nullopt).Name, "Blank") << "an absent id matches the skin without a key";
    EXPECT_EQ(skins.GetBlastBar("bar-solvane").Name, "First");
    // Checked before the failing lookups, to show that a match writes nothing, not even for the
    // absent id.
    EXPECT_TRUE(log.Lines.empty());
    EXPECT_EQ(skins.GetAttack("ETA-FIREBALL").Name, "Default") << "case-sensitive";
    EXPECT_EQ(skins.GetBlastBar("bar-none").Name, "Default");
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(log.Lines.size(), 2u);
    EXPECT_EQ(log.Lines[0].first, Platform::LogLevel::Error);
    EXPECT_EQ(log.Lines[0].second, "Didn't find attack skin with id ETA-FIREBALL") << "no prefix";
    EXPECT_EQ(log.Lines[1].second, "Didn't find blast bar skin with id bar-none");
}

// One colour paints the value on the gauge's lit body and the gain above it on the duel bar's dark
// panel: only a light one reads on both (an orange skin's value vanished into its orange gauge).
TEST(PlaySkinsRulesTest, EveryShippedSkinsBarTextIsLight) {
    const auto sheet = Core::Services::Addressables::EditorAssets::Load(Tests::SourceDir() + "/data");
    ASSERT_TRUE(sheet);
    const auto skins = PlaySkinsParameters::Load(Tests::SourceDir() + "/data/PlaySkinsParameters.json", *sheet);
    ASSERT_TRUE(skins);
    // Undoes the sRGB curve, since the luminance weights apply to linear light. A channel of 0.5
    // becomes about 0.214.
    auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    // The default skin is kept apart from the list, so it has to be added by hand. The pointers
    // stay valid because the loaded skins are not changed while they are in use.
    std::vector<const PlaySkinParameters*> all{&skins->Default};
    for (const auto& skin : skins->Skins) all.push_back(&skin);
    for (const PlaySkinParameters* skin : all) {
        const Platform::Color color = skin->BlastBarTextColor;
        // The weights add up to 1, so white gives 1. An orange of (1, 0.5, 0) gives about 0.2126 +
        // 0.7152 * 0.214 = 0.37 and would fail the limit of 0.7.
        const float luminance = 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
        EXPECT_GE(luminance, 0.7f) << skin->Name;
        // Luminance ignores alpha, so a light but see-through colour has to be caught separately.
        EXPECT_GE(color.a, 1.0f) << skin->Name;
    }
}

TEST(PlaySkinsRulesTest, AudioKeysAndIconsFallBackToLevelOne) {
    PlaySkinParameters skin;
    skin.AttackAudioStartLevel1Key = "start-1";
    skin.AttackAudioStartLevel2Key = "  ";
    skin.AttackAudioStartLevel3Key = "start-3";
    skin.AttackAudioImpactLevel1Key = "impact-1";
    skin.AttackAudioImpactLevel2Key = "impact-2";
    EXPECT_EQ(skin.GetAudioStartKey(1), "start-1");
    EXPECT_EQ(skin.GetAudioStartKey(2), "start-1") << "white space is blank";
    EXPECT_EQ(skin.GetAudioStartKey(3), "start-3");
    // There is no fourth level, and the sound falls back to level 1 rather than to the highest
    // one.
    EXPECT_EQ(skin.GetAudioStartKey(4), "start-1");
    EXPECT_EQ(skin.GetAudioImpactKey(2), "impact-2");
    // Sounds drop straight to level 1: level 3 has no key and gives "impact-1", although level 2
    // has its own.
    EXPECT_EQ(skin.GetAudioImpactKey(3), "impact-1");

    PlaySkinAttackAssets assets;
    assets.EnabledLevel1Icon = std::make_shared<Platform::Sprite>("one", nullptr, Platform::Rect{});
    EXPECT_EQ(assets.GetEnabledIcon(3), assets.EnabledLevel1Icon);
    assets.EnabledLevel2Icon = std::make_shared<Platform::Sprite>("two", nullptr, Platform::Rect{});
    // Icons step down one level at a time, unlike the sounds: level 3 is absent, so level 2 is
    // used as soon as it exists.
    EXPECT_EQ(assets.GetEnabledIcon(3), assets.EnabledLevel2Icon);
    EXPECT_EQ(assets.GetEnabledIcon(2), assets.EnabledLevel2Icon);
    // Levels outside the range go to the nearest end: 0 gives the level 1 icon, and 5 below gives
    // the level 3 icon.
    EXPECT_EQ(assets.GetEnabledIcon(0), assets.EnabledLevel1Icon);
    assets.EnabledLevel3Icon = std::make_shared<Platform::Sprite>("three", nullptr, Platform::Rect{});
    EXPECT_EQ(assets.GetEnabledIcon(5), assets.EnabledLevel3Icon);
}

class PlaySkinsLoadTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(World.Ready()); }

    template <class T>
    T Load(const Platform::Task<T>& task) {
        return World.Run(task);
    }

    // Declared before the world that refers to it, so it is also destroyed after it.
    TestLoop Loop;
    Tests::RewardsWorld World{Loop};
};

TEST_F(PlaySkinsLoadTest, ShippedSkins_LoadTheirIconsAndFrames) {
    auto& skins = World.SkinParams;
    // Uses the loaded threshold itself instead of a number, so the check survives a change of the
    // data as long as the bound stays inclusive.
    EXPECT_EQ(skins.GetLevelFromDamages(skins.Level3Threshold), 3);
    auto defaultTask = PlaySkinsParameters::LoadAttackAsync(&skins.Default, &World.Cards.Extras->Addressables());
    const auto byDefault = Load(defaultTask);
    ASSERT_TRUE(byDefault);
    EXPECT_EQ(NameOf(byDefault->EnabledLevel1Icon), "attack-default-level-1");
    EXPECT_EQ(NameOf(byDefault->DisabledIcon), "attack-default-disabled");
    EXPECT_EQ(NameOf(byDefault->GetEnabledIcon(3)), "attack-default-level-1") << "no level-2 or level-3 key";
    // Fatal, as the size and the third frame are read through it next.
    ASSERT_TRUE(byDefault->FramesSequence);
    ASSERT_EQ(byDefault->FramesSequence->size(), 3u);
    EXPECT_EQ(NameOf((*byDefault->FramesSequence)[2]), "attack-default-frame-3");
    EXPECT_EQ(Count(World.Cards.Lines(Platform::LogLevel::Info), "Loaded 3 frames for attack!"), 1u);

    const auto& fireball = skins.GetAttack("eta-fireball");
    auto fireballTask = PlaySkinsParameters::LoadAttackAsync(&fireball, &World.Cards.Extras->Addressables());
    const auto fire = Load(fireballTask);
    ASSERT_TRUE(fire);
    // A skin without frames is no failure: the sequence stays absent, the icons still load and an
    // info line says so.
    EXPECT_FALSE(fire->FramesSequence);
    EXPECT_EQ(Count(World.Cards.Lines(Platform::LogLevel::Info), "No frames sequence for this attack!"), 1u);
    EXPECT_EQ(NameOf(fire->GetEnabledIcon(2)), "attack-fireball-level-2");
    EXPECT_EQ(NameOf(fire->GetEnabledIcon(3)), "attack-fireball-level-3");

    // The last argument chooses the gauge: false loads the opponent's, true the player's, as the
    // missing-sprite test shows.
    auto barTask = PlaySkinsParameters::LoadBlastBarAsync(&skins.GetBlastBar("bar-fireball"), &World.Cards.Extras->Addressables(), false);
    const auto bar = Load(barTask);
    ASSERT_TRUE(bar);
    EXPECT_EQ(NameOf(bar->OpenButton), "blast-bar-fireball-open");
    EXPECT_EQ(NameOf(bar->CloseButton), "blast-bar-fireball-close");
    EXPECT_EQ(NameOf(bar->Gauge), "blast-bar-fireball-gauge-opponent");
    // Covers the three loads above together, since the error lines pile up in one log.
    EXPECT_EQ(Count(World.Errors(), "Missing sprite with key: "), 0u);
}

TEST_F(PlaySkinsLoadTest, ShippedSkins_NameSoundsTheContentHolds) {
    auto& skins = World.SkinParams;
    for (const PlaySkinParameters* skin : std::vector<const PlaySkinParameters*>{&skins.Default, &skins.GetAttack("eta-fireball")}) {
        for (int level = 1; level <= 3; ++level) {
            // The keys come through the fallback, so a level without its own sound repeats the
            // level 1 key and its clip is simply requested again.
            for (const std::string& key : {skin->GetAudioStartKey(level), skin->GetAudioImpactKey(level)}) {
                SCOPED_TRACE(key);
                EXPECT_EQ(key.find('_'), std::string::npos) << "clips are keyed with dashes, as every duel sound";
                auto clip = Load(World.Cards.Extras->Addressables().GetSingleAsync<Platform::AudioClip>(key, true));
                // A clip object alone is not enough; it must hold sound data as well.
                EXPECT_TRUE(clip && clip->HasData());
            }
        }
    }
}

TEST_F(PlaySkinsLoadTest, MissingSprites_AreLoggedOnceByTheirOwnKeyAndLeftAbsent) {
    // Mixes keys that exist with four that do not, so one missing sprite can be seen not to spoil
    // its neighbours.
    PlaySkinParameters skin;
    skin.EnabledLevel1IconKey = "attack-default-level-1";
    skin.EnabledLevel2IconKey = "attack-nowhere-level-2";
    skin.DisabledIconKey = "attack-nowhere-disabled";
    skin.BlastBarOpenButtonKey = "blast-bar-default-open";
    skin.BlastBarCloseButtonKey = "blast-bar-nowhere-close";
    skin.BlastBarPlayerGaugeKey = "blast-bar-nowhere-gauge";
    skin.BlastBarOpponentGaugeKey = "blast-bar-default-gauge-opponent";
    auto& service = World.Cards.Extras->Addressables();

    auto attackTask = PlaySkinsParameters::LoadAttackAsync(&skin, &service);
    const auto attack = Load(attackTask);
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->DisabledIcon, nullptr);
    EXPECT_EQ(attack->EnabledLevel2Icon, nullptr) << "stored even when absent";
    // The absent level 2 icon counts as not set, so the lookup falls through to level 1.
    EXPECT_EQ(NameOf(attack->GetEnabledIcon(2)), "attack-default-level-1");
    auto barTask = PlaySkinsParameters::LoadBlastBarAsync(&skin, &service, true);
    const auto bar = Load(barTask);
    ASSERT_TRUE(bar);
    EXPECT_EQ(NameOf(bar->OpenButton), "blast-bar-default-open");
    EXPECT_EQ(bar->CloseButton, nullptr);
    // The player's gauge is missing and the opponent's exists, yet the result stays empty: one
    // side is not swapped for the other.
    EXPECT_EQ(bar->Gauge, nullptr);

    const auto errors = World.Errors();
    EXPECT_EQ(Count(errors, "Missing sprite with key: attack-nowhere-disabled"), 1u);
    EXPECT_EQ(Count(errors, "Missing sprite with key: blast-bar-nowhere-close"), 1u);
    EXPECT_EQ(Count(errors, "Missing sprite with key: blast-bar-nowhere-gauge"), 1u);
    // A missing level 2 icon is not reported, so of the four missing sprites only the disabled
    // icon, the close button and the gauge make up the three lines counted next.
    EXPECT_EQ(Count(errors, "Missing sprite with key: attack-nowhere-level-2"), 0u);
    EXPECT_EQ(Count(errors, "Missing sprite with key: "), 3u);

    auto none = PlaySkinsParameters::LoadAttackAsync(nullptr, &service);
    // Without a skin, or without the service below, the task still completes and gives an empty
    // result.
    EXPECT_FALSE(Load(none));
    auto noService = PlaySkinsParameters::LoadBlastBarAsync(&skin, nullptr, true);
    EXPECT_FALSE(Load(noService));
}

}  // namespace

/*
 * Checks the tuning records read from the JSON files in the data folder. One test copies those
 * files to a temporary folder and breaks them one field at a time, to show that loading then fails
 * as a whole with a single error naming the file. The others load the shipped files afresh and
 * check curves, blends and the choice of colours and materials. Blends, colours and materials are
 * compared with values of the same loaded records, so retuning a number does not by itself break
 * those checks.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "duel/scene/parameters/PlayTuningRecords.h"
#include "platform/render/Material.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "utils/FileUtils.h"

using namespace VMR;
using namespace Core::Scenes::Main::Play::Root::Parameters;
using Platform::Color;

namespace {

namespace fs = std::filesystem;

// Load takes this folder, while the record files themselves lie in its duel subfolder.
fs::path ShippedFolder() { return fs::path(Tests::SourceDir()) / "data"; }

// If loading fails, the expectation marks the test as failed without stopping it, and the caller
// goes on with default records instead of reading an empty optional.
PlayTuningRecords Shipped() {
    auto records = PlayTuningRecords::Load(ShippedFolder().string());
    EXPECT_TRUE(records.has_value());
    return records ? std::move(*records) : PlayTuningRecords{};
}

// Compares channel by channel with the float tolerance of gtest, so tiny rounding differences do
// not count.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

// Every way of breaking one field of a record: each top-level field removed, each curve emptied, and each
// field of a nested object (a side's colours, a gradient's corner, a material's shader) removed.
std::vector<std::pair<std::string, boost::json::object>> Broken(const boost::json::object& record) {
    // Each entry pairs a label for the trace with a complete record that has one defect. The
    // record passed in is never changed.
    std::vector<std::pair<std::string, boost::json::object>> broken;
    for (const auto& field : record) {
        const std::string key(field.key());
        boost::json::object copy = record;
        copy.erase(field.key());
        broken.emplace_back(key + " removed", copy);
        const auto& value = field.value();
        // An array whose first element is an object is taken for a curve. It yields two entries,
        // one without the field and one with the field present but empty; an array of plain
        // numbers yields only the first.
        if (value.is_array() && !value.as_array().empty() && value.as_array()[0].is_object()) {
            copy = record;
            copy[key] = boost::json::array{};
            broken.emplace_back(key + " without keys", copy);
        }
        if (value.is_object() && !value.as_object().empty()) {
            // Starts again from the full record because the field was erased from the copy above.
            // Without this, operator[] would add the key back as null and as_object would throw.
            copy = record;
            // Takes out the first member of the nested object, so a field of this kind also yields
            // two entries.
            copy[key].as_object().erase(value.as_object().begin()->key());
            broken.emplace_back(key + "." + std::string(value.as_object().begin()->key()) + " removed", copy);
        }
    }
    return broken;
}

TEST(PlayTuningRecordsTest, EveryShippedFileIsReadAndABrokenFieldStopsTheReadingNamingItsFile) {
    const auto names = PlayTuningRecords::Names();
    ASSERT_EQ(names.size(), 20u);
    // Called only for the expectation inside it: the untouched files must load before broken ones
    // can prove anything.
    Shipped();
    TempDirectory folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data);
    // All writing below happens in this copy, so the shipped files stay as they are.
    fs::copy(ShippedFolder() / "duel", data / "duel", fs::copy_options::recursive);
    for (const auto name : names) {
        SCOPED_TRACE(std::string(name));
        const fs::path file = data / "duel" / (std::string(name) + ".json");
        // The original text is kept as read, to be written back once the variants of this file are
        // done.
        const auto text = Core::Utils::FileUtils::TryRead(file.string());
        ASSERT_TRUE(text.has_value());
        const boost::json::object shipped = boost::json::parse(*text).as_object();
        for (const auto& [what, record] : Broken(shipped)) {
            SCOPED_TRACE(what);
            // The stream is a temporary that closes at the end of the statement, so the whole text
            // is on disk before Load reads it.
            std::ofstream(file, std::ios::trunc) << boost::json::serialize(record);
            // A new capture for each variant, so errors of the one before are not counted.
            Tests::LogCapture logs;
            EXPECT_FALSE(PlayTuningRecords::Load(data.string()).has_value());
            const auto errors = logs.LinesAt(Platform::LogLevel::Error);
            // One error and no more: a broken field is reported once. The check of the path below
            // makes sure that it points to the file that was changed.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
        }
        // Without this the file would stay broken, and errors meant to come from the next one
        // could come from here instead.
        std::ofstream(file, std::ios::trunc) << *text;
    }
    // Every file has been restored by now, so the missing one is the only possible cause of the
    // failure. It is reported like a broken field, with one error that names it.
    fs::remove(data / "duel" / "BlastHackParameters.json");
    Tests::LogCapture logs;
    EXPECT_FALSE(PlayTuningRecords::Load(data.string()).has_value());
    ASSERT_EQ(logs.LinesAt(Platform::LogLevel::Error).size(), 1u);
    EXPECT_NE(logs.LinesAt(Platform::LogLevel::Error)[0].find("BlastHackParameters.json"), std::string::npos);
}

TEST(PlayTuningRecordsTest, ShippedCurvesThatReadersLandOnEndAtRest) {
    const PlayTuningRecords records = Shipped();
    // The jump starts at 0, is above one half midway and is back at 0 at the end, so the card it
    // lifts is not left in the air.
    EXPECT_FLOAT_EQ(records.Capture.JumpEasing.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(records.Capture.JumpEasing.Evaluate(1.0f), 0.0f);
    EXPECT_GT(records.Capture.JumpEasing.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(records.Capture.PowerDiffAlphaEasing.Evaluate(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(records.Board.SlotImpactEasing.Evaluate(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(records.Board.DiveEasing.Evaluate(1.0f), 0.0f);
    // The hand lies closer on wide screens, the camera higher and steeper on tall ones.
    EXPECT_GT(records.Camera.TallAltitude, records.Camera.WideAltitude);
    EXPECT_GT(records.Camera.AnimTallAltitude, records.Camera.TallAltitude);
    EXPECT_GT(records.Hand.HandAltitudeTall, records.Hand.HandAltitudeWide);
}

TEST(PlayTuningRecordsTest, ScreenShapeBlendsGoFromTallToWideAndAreClamped) {
    const PlayTuningRecords records = Shipped();
    const auto& camera = records.Camera;
    struct Case {
        float Factor;
        float Wide;  // share of the wide value
    };
    // Factors below 0 count as 0 and those above 1 as 1, so -1 expects the pure tall value and 2
    // the pure wide one.
    for (const Case c : {Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}, Case{0.5f, 0.5f}, Case{1.0f, 1.0f}, Case{2.0f, 1.0f}}) {
        SCOPED_TRACE(c.Factor);
        // With a tall value of 10, a wide value of 6 and a share of 0.5 this gives 10 + 0.5 * (6 -
        // 10) = 8.
        const auto mix = [&](float tall, float wide) { return tall + c.Wide * (wide - tall); };
        EXPECT_FLOAT_EQ(camera.GetAltitude(c.Factor), mix(camera.TallAltitude, camera.WideAltitude));
        EXPECT_FLOAT_EQ(camera.GetShift(c.Factor), mix(camera.TallShift, camera.WideShift));
        EXPECT_FLOAT_EQ(camera.GetTilt(c.Factor), mix(camera.TallTilt, camera.WideTilt));
        EXPECT_FLOAT_EQ(camera.GetAnimAltitude(c.Factor), mix(camera.AnimTallAltitude, camera.AnimWideAltitude));
        EXPECT_FLOAT_EQ(records.Hand.GetAltitude(c.Factor), mix(records.Hand.HandAltitudeTall, records.Hand.HandAltitudeWide));
        // The minimum takes the tall side of the blend here and the maximum the wide side.
        EXPECT_FLOAT_EQ(records.CardSelection.GetAngleDelta(c.Factor),
                        mix(records.CardSelection.CardSelectionAngleDeltaMin, records.CardSelection.CardSelectionAngleDeltaMax));
    }
}

TEST(PlayTuningRecordsTest, TheSplineFlightLastsItsTwoSegmentsWithoutTheTurn) {
    PlayBoardParameters board = Shipped().Board;
    board.SplineStartDuration = 0.2f;
    board.SplineMiddleDuration = 0.5f;
    board.SplineEndDuration = 0.3f;
    // Start and end add up to 0.2 + 0.3 = 0.5; adding the middle duration as well would give 1.0.
    EXPECT_FLOAT_EQ(board.SplineTotalDuration(), 0.5f);
}

TEST(PlayTuningRecordsTest, TheFieldColourFollowsTheElementAndDefaultsOtherwise) {
    using Element = DTO::TcgCommon::CardElement;
    const PlayFieldParameters field = Shipped().Field;
    struct Case {
        std::optional<Element> Of;
        // Points into the local field record. The check compares addresses, so two elements that
        // happen to share a colour value are still told apart, and GetColor has to return a
        // reference to the member itself.
        const Color* Expected;
    };
    // No element, Unknown and the number 42, which is cast to the enum here, all end at the
    // default colour.
    for (const Case c : {Case{std::nullopt, &field.Default}, Case{Element::AIR, &field.Air}, Case{Element::DARK, &field.Dark},
                         Case{Element::EARTH, &field.Earth}, Case{Element::FIRE, &field.Fire}, Case{Element::LIFE, &field.Life},
                         Case{Element::LIGHT, &field.Light}, Case{Element::WATER, &field.Water},
                         Case{Element::Unknown, &field.Default}, Case{static_cast<Element>(42), &field.Default}}) {
        SCOPED_TRACE(c.Of ? static_cast<int>(*c.Of) : -100);
        EXPECT_EQ(&field.GetColor(c.Of), c.Expected);
    }
}

TEST(PlayTuningRecordsTest, SlotMaterialsFollowTheBlastAndFallBackOnTheFireballs) {
    using Blast = DTO::TcgCommon::SpecialAttack;
    // A local copy that outlives the loop, since the rows hold raw pointers to the materials it
    // refers to.
    const PlayBlastSlotsParameters slots = Shipped().BlastSlots;
    struct Case {
        Blast Of;
        const Platform::Material* Selector;
        const Platform::Material* Selected;
    };
    // SA_NONE and Unknown have no materials of their own and take the fireball pair. Both getters
    // are checked by address, not by what the material looks like.
    for (const Case c : {Case{Blast::SA_NONE, slots.FireballSelector.get(), slots.FireballSelected.get()},
                         Case{Blast::SA_FIREBALL, slots.FireballSelector.get(), slots.FireballSelected.get()},
                         Case{Blast::SA_DRAW_OF_FATE, slots.DrawOfFateSelector.get(), slots.DrawOfFateSelected.get()},
                         Case{Blast::SA_DRONE_COMMAND, slots.DroneSelector.get(), slots.DroneSelected.get()},
                         Case{Blast::SA_GRAVITATIONAL_WAVE, slots.WaveSelector.get(), slots.WaveSelected.get()},
                         Case{Blast::SA_HACK, slots.HackSelector.get(), slots.HackSelected.get()},
                         Case{Blast::Unknown, slots.FireballSelector.get(), slots.FireballSelected.get()}}) {
        SCOPED_TRACE(static_cast<int>(c.Of));
        EXPECT_EQ(&slots.GetSelector(c.Of), c.Selector);
        EXPECT_EQ(&slots.GetSelected(c.Of), c.Selected);
    }
    // If the two were one object, the fireball rows could not show that GetSelector and
    // GetSelected differ.
    EXPECT_NE(slots.FireballSelector.get(), slots.FireballSelected.get());
    EXPECT_FALSE(slots.HackSelected->ShaderName().empty());
}

TEST(PlayTuningRecordsTest, PowerDifferencesAreSignedFromOneAndZeroTakesTheNegativeColours) {
    const PlayTuningRecords records = Shipped();
    const auto& capture = records.Capture;
    struct Case {
        int Diff;
        const char* Text;
        bool Positive;
    };
    // Zero is printed without a sign and coloured as a negative number, so 1 is the smallest
    // difference that counts as positive.
    for (const Case c : {Case{3, "+3", true}, Case{1, "+1", true}, Case{0, "0", false}, Case{-2, "-2", false}}) {
        SCOPED_TRACE(c.Diff);
        EXPECT_EQ(PlayCaptureParameters::PowerDiffText(c.Diff), c.Text);
        ExpectColor(capture.PowerDiffOutline(c.Diff), c.Positive ? capture.PowerDiffPositiveColor : capture.PowerDiffNegativeColor);
        // One corner is enough to tell which of the two gradients was chosen.
        ExpectColor(capture.PowerDiffGradient(c.Diff).TopLeft,
                    (c.Positive ? capture.PowerDiffPositiveGradient : capture.PowerDiffNegativeGradient).TopLeft);
        // The blast bar has its own pair of outline colours but follows the same rule for the
        // sign.
        ExpectColor(records.BlastBar.PowerDiffOutline(c.Diff),
                    c.Positive ? records.BlastBar.PowerDiffPositiveOutline : records.BlastBar.PowerDiffNegativeOutline);
    }
    // Both sides' colours are told apart, or a positive number would read as a loss.
    EXPECT_NE(capture.PowerDiffPositiveColor.g, capture.PowerDiffNegativeColor.g);
    // The shake grows in proportion to the number passed in, with no fixed part: three times the
    // input gives three times the magnitude.
    EXPECT_FLOAT_EQ(records.Fireball.ImpactShakeMagnitudeAt(3), 3.0f * records.Fireball.ImpactShakeMagnitudeAt(1));
}

}  // namespace

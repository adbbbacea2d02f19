/*
 * Tests the container that maps setting keys to texts and keeps them in a JSON file. A container
 * has to be read before it accepts values; the read also fixes the path that later writes go to.
 * Reads and writes are tasks driven by the fixture's loop, so tests can hold one half-way and set
 * a value, cancel, queue another operation or destroy the container. Results are checked both
 * through the typed getters and in the file itself, because the text on disk is what later runs
 * must parse.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/TestLoop.h"
#include "platform/task/Tasks.h"
#include "systems/persistance/DeviceSettings.h"
#include "systems/persistance/PersistanceContainer.h"
#include "TempFolder.h"

using namespace VMR::Platform;
using namespace VMR::Core::Systems::Persistance;
using VMR::Core::Utils::DateTime;
using VMR::Core::Utils::DateTimeFormat;

namespace {

// The order counts: a stored number is read as the value at that position, so "2" means FR_FR in
// the test of older texts.
enum class TestLanguage { DE_DE, EN_EN, FR_FR };
// The unnamed parameter just selects the table for this enum; each pair ties a value to the text
// stored in the file.
constexpr auto JsonEnumTable(TestLanguage) {
    using enum TestLanguage;
    return VMR::Core::Utils::Json::MakeEnumTable<TestLanguage>({{DE_DE, "DE_DE"}, {EN_EN, "EN_EN"}, {FR_FR, "FR_FR"}});
}

using Container = PersistanceContainer<DeviceSettings>;

// Parsing throws on broken JSON and as_object on anything but an object, so a damaged file fails
// the calling test.
boost::json::object FileObject(const std::filesystem::path& file) {
    return boost::json::parse(TempFolder::Read(file)).as_object();
}

// GoogleTest builds a new fixture for each test, so no loop or folder is shared between them.
class PersistanceContainerTest : public ::testing::Test {
protected:
    TestLoop Loop;
    TempFolder Folder;
    // The file sits in a subfolder that the fixture does not create, so a first write has to make
    // it.
    std::string File() const { return (Folder.Path() / "env" / "device-settings.json").string(); }

    // Drives the loop until the task completes or the limit of 600 is used up, then takes the
    // result. On a timeout ASSERT_TRUE returns from this helper alone; the calling test goes on
    // with the failure recorded.
    template <class T>
    void Await(Task<T> task) {
        ASSERT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, 600));
        task.Result();
    }
    void Read(Container& container) { Await(container.ReadAsync(File())); }
    void Write(Container& container) { Await(container.WriteAsync()); }
};

}  // namespace

TEST_F(PersistanceContainerTest, UnknownOrMiscasedKeysAreDroppedAndLeaveTheFileWithTheNextWrite) {
    // Keys must match by exact name: "music" does not replace "Music", and "0" is not taken as the
    // number of a key.
    TempFolder::Write(File(), R"({"Music":"0.5","Volume":"1","music":"0.1","0":"x","Effects":"0.25"})");
    Container container;
    Read(container);
    EXPECT_EQ(container.ToString(), "[Music = 0.5]\n[Effects = 0.25]");
    // Reading never rewrites the file.
    EXPECT_TRUE(FileObject(File()).contains("Volume"));

    EXPECT_EQ(container.Set(DeviceSettings::ShowVideos, true), std::optional<bool>(true));
    Write(container);
    const auto object = FileObject(File());
    // Music, Effects and the new ShowVideos; the three unknown members are gone because the file
    // is written from the map.
    EXPECT_EQ(object.size(), 3u);
    EXPECT_FALSE(object.contains("Volume"));
    EXPECT_FALSE(object.contains("music"));
    EXPECT_EQ(object.at("ShowVideos").as_string(), "True");
    // The written file is indented, one member per line.
    EXPECT_NE(TempFolder::Read(File()).find('\n'), std::string::npos);
}

TEST_F(PersistanceContainerTest, FilesWithoutSettingsGiveAnEmptyReadyContainer) {
    // An absent content means that no file is created at all; keptAside tells whether the read
    // must move the file out of the way.
    struct Case {
        std::string name;
        std::optional<std::string> content;
        bool keptAside;
    };
    const std::vector<Case> cases = {
        {"missing", std::nullopt, false}, {"empty", "", false},           {"blank", "  \n", false},
        {"null", "null", false},          {"invalid", "{\"Music\":", true}, {"array", "[1,2]", true},
        {"object value", R"({"Music": {"a": 1}})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the folder so that a ".corrupt" file from an earlier case cannot satisfy or spoil
        // this one.
        std::filesystem::remove_all(Folder.Path() / "env");
        if (c.content) TempFolder::Write(File(), *c.content);
        Container container;
        Read(container);
        EXPECT_TRUE(container.IsReady());
        EXPECT_EQ(container.ToString(), "");
        EXPECT_EQ(container.GetFloat(DeviceSettings::Music, 0.6f), 0.6f);
        // Whatever the file held, the container accepts values after the read.
        EXPECT_EQ(container.Set(DeviceSettings::Music, 0.7f), std::optional<bool>(true));
        // Missing, blank and null contents count as no settings. Content that cannot be used,
        // including an object with a nested value, moves to ".corrupt" with its text intact, so
        // nothing is lost to the next write.
        const auto aside = File() + ".corrupt";
        EXPECT_EQ(std::filesystem::exists(aside), c.keptAside);
        if (c.keptAside) {
            EXPECT_EQ(TempFolder::Read(aside), *c.content);
            EXPECT_FALSE(std::filesystem::exists(File()));
        }
    }
}

TEST_F(PersistanceContainerTest, SetIsRefusedBeforeTheFirstReadAndReportsAnUnchangedText) {
    Container container;
    // Set has three answers: true for a changed text, nullopt for the text already stored, and
    // false when the value is refused.
    EXPECT_EQ(container.Set(DeviceSettings::Music, std::string("0.5")), std::optional<bool>(false));
    EXPECT_FALSE(container.IsReady());
    EXPECT_EQ(container.GetFloat(DeviceSettings::Music, 0.6f), 0.6f);
    // Without a read there is no path to write to; the write still completes and creates no file.
    Write(container);
    EXPECT_FALSE(std::filesystem::exists(File()));

    Read(container);
    EXPECT_EQ(container.Set(DeviceSettings::Music, std::string("0.5")), std::optional<bool>(true));
    EXPECT_EQ(container.Set(DeviceSettings::Music, std::string("0.5")), std::nullopt);
    // An absent value is refused, not treated as a removal: "0.5" is still there afterwards.
    EXPECT_EQ(container.Set(DeviceSettings::Music, std::optional<float>()), std::optional<bool>(false));
    EXPECT_EQ(container.Set(DeviceSettings::Music, static_cast<const char*>(nullptr)), std::optional<bool>(false));
    EXPECT_EQ(container.GetString(DeviceSettings::Music, "-"), "0.5");
    // An optional text: its value when present, an absent value otherwise.
    EXPECT_EQ(container.Set(DeviceSettings::Music, std::optional<std::string>("0.25")), std::optional<bool>(true));
    EXPECT_EQ(container.Set(DeviceSettings::Music, std::optional<std::string>("0.25")), std::nullopt);
    EXPECT_EQ(container.Set(DeviceSettings::Music, std::optional<std::string>()), std::optional<bool>(false));
    EXPECT_EQ(container.GetString(DeviceSettings::Music, "-"), "0.25");

    // Clear takes the container back to its state before the first read, so values are refused
    // again.
    container.Clear();
    EXPECT_FALSE(container.IsReady());
    EXPECT_EQ(container.Set(DeviceSettings::Music, 0.1f), std::optional<bool>(false));
}

TEST_F(PersistanceContainerTest, EveryTypeReadsBackFromDiskInANewContainer) {
    // 14 March 2026, 15:09:26, with whole seconds because the stored form checked below has no
    // fraction.
    const auto date = DateTime{std::chrono::sys_days{std::chrono::year{2026} / 3 / 14}} + std::chrono::hours{15} +
                      std::chrono::minutes{9} + std::chrono::seconds{26};
    {
        // The block destroys the first container, so the second one can get its values from disk
        // alone.
        Container container;
        Read(container);
        container.Set(DeviceSettings::ScreenDisplayMode, std::string("Borderless window"));
        container.Set(DeviceSettings::ShowVideos, false);
        container.Set(DeviceSettings::RevisionTOS, -42);
        container.Set(DeviceSettings::Music, 0.1f);
        container.Set(DeviceSettings::Language, TestLanguage::FR_FR);
        container.Set(DeviceSettings::LastActiveAccount, date);
        // An empty text is a stored value, not a missing one: the getter below returns it instead
        // of its default.
        container.Set(DeviceSettings::ScreenRatio, std::string());
        Write(container);
    }
    Container container;
    Read(container);
    EXPECT_EQ(container.GetString(DeviceSettings::ScreenDisplayMode, ""), "Borderless window");
    EXPECT_EQ(container.GetBool(DeviceSettings::ShowVideos, true), false);
    EXPECT_EQ(container.GetInt(DeviceSettings::RevisionTOS, 0), -42);
    // An exact comparison is right here: 0.1f is written as "0.1", and that text parses back to
    // the same float.
    EXPECT_EQ(container.GetFloat(DeviceSettings::Music, 0.6f), 0.1f);
    EXPECT_EQ(container.GetEnum(DeviceSettings::Language, TestLanguage::DE_DE), TestLanguage::FR_FR);
    EXPECT_EQ(container.GetDateNullable(DeviceSettings::LastActiveAccount), date);
    EXPECT_EQ(container.GetString(DeviceSettings::ScreenRatio, "default"), "");

    const auto object = FileObject(File());
    EXPECT_EQ(object.at("Music").as_string(), "0.1");
    EXPECT_EQ(object.at("Language").as_string(), "FR_FR");
    // Dates are stored in UTC, marked by the trailing Z, independent of the device's locale.
    EXPECT_EQ(object.at("LastActiveAccount").as_string(), "2026-03-14T15:09:26Z");
}

TEST_F(PersistanceContainerTest, GettersParseOlderTextsAndFallBackToTheDefault) {
    TempFolder::Write(File(), R"({"Music":"0,75","Effects":"1e-2","FoilIntensityInUI":"",
        "ShowVideos":"TRUE","ShowVFX":"1","RevisionTOS":" 42 ","Orientation":"4.2","Ratio":"2147483648",
        "Language":"en_en","ColorblindMode":" EN_EN ","LastGamemode":"2"})");
    Container container;
    Read(container);
    // A decimal comma is accepted as well as a point, so "0,75" gives 0.75; an exponent works too.
    EXPECT_EQ(container.GetFloat(DeviceSettings::Music, 0), 0.75f);
    EXPECT_EQ(container.GetFloat(DeviceSettings::Effects, 0), 0.01f);
    // An empty text is no number, so the default is returned, not zero.
    EXPECT_EQ(container.GetFloat(DeviceSettings::FoilIntensityInUI, 0.8f), 0.8f);
    EXPECT_TRUE(container.GetBool(DeviceSettings::ShowVideos, false));
    EXPECT_FALSE(container.GetBool(DeviceSettings::ShowVFX, false));
    EXPECT_EQ(container.GetInt(DeviceSettings::RevisionTOS, 0), 42);
    // An integer must be whole and in range: "4.2" is not cut to 4, and "2147483648", one above
    // the largest 32-bit int, does not wrap around.
    EXPECT_EQ(container.GetInt(DeviceSettings::Orientation, 7), 7);
    EXPECT_EQ(container.GetInt(DeviceSettings::Ratio, 7), 7);
    // Enum names are case-sensitive, unlike booleans, but blanks around them are ignored and a
    // number is taken as the value.
    EXPECT_EQ(container.GetEnumNullable<TestLanguage>(DeviceSettings::Language), std::nullopt);
    EXPECT_EQ(container.GetEnumNullable<TestLanguage>(DeviceSettings::ColorblindMode), TestLanguage::EN_EN);
    EXPECT_EQ(container.GetEnumNullable<TestLanguage>(DeviceSettings::LastGamemode), TestLanguage::FR_FR);
    EXPECT_EQ(container.GetEnum(DeviceSettings::Fullscreen, TestLanguage::DE_DE), TestLanguage::DE_DE);
    EXPECT_EQ(container.GetDateNullable(DeviceSettings::Music), std::nullopt);
}

TEST_F(PersistanceContainerTest, DatesWrittenInTheDeviceCultureStillRead) {
    // ICU's default locale and time zone belong to the whole process, so both are saved here and
    // put back at the end.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale previousLocale = icu::Locale::getDefault();
    std::unique_ptr<icu::TimeZone> previousZone(icu::TimeZone::createDefault());
    icu::Locale::setDefault(icu::Locale("de_DE"), status);
    // adoptDefault takes ownership of the zone, so nothing here deletes it.
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("UTC"));

    // The first text is the German short form, day before month with a two-digit year; the second
    // has a date without a time.
    TempFolder::Write(File(), R"({"LastActiveAccount":"14.03.26, 15:09:26","LastWebviewAccount":"2026-03-14"})");
    Container container;
    Read(container);
    const auto expected = DateTime{std::chrono::sys_days{std::chrono::year{2026} / 3 / 14}} + std::chrono::hours{15} +
                          std::chrono::minutes{9} + std::chrono::seconds{26};
    EXPECT_EQ(container.GetDateNullable(DeviceSettings::LastActiveAccount), expected);
    // A date without a time is read as midnight.
    EXPECT_EQ(container.GetDateNullable(DeviceSettings::LastWebviewAccount),
              DateTime{std::chrono::sys_days{std::chrono::year{2026} / 3 / 14}});

    // The checks above do not leave the test when they fail, so the restore is reached even then.
    // The release hands the saved zone over to ICU.
    icu::Locale::setDefault(previousLocale, status);
    icu::TimeZone::adoptDefault(previousZone.release());
}

TEST_F(PersistanceContainerTest, QueuedWritesRunInOrderAndTheLastOneWins) {
    Container container;
    Read(container);
    container.Set(DeviceSettings::Music, std::string("first"));
    // No frame runs between the two writes, so the second is queued while the first is still
    // pending.
    auto first = container.WriteAsync();
    container.Set(DeviceSettings::Music, std::string("second"));
    auto second = container.WriteAsync();
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());
    // Waiting for the second alone is enough: the first must have completed before it.
    Await(second);
    EXPECT_TRUE(first.IsSucceeded());
    EXPECT_EQ(FileObject(File()).at("Music").as_string(), "second");
}

TEST_F(PersistanceContainerTest, AReadDuringAWriteWaitsAndSeesTheWrittenState) {
    Container container;
    Read(container);
    container.Set(DeviceSettings::Music, std::string("0.3"));
    auto write = container.WriteAsync();
    ASSERT_FALSE(write.IsCompleted());

    Container other;
    // This read drives the shared loop while the write is on its way. Its value is not checked,
    // since the write may or may not have landed yet.
    Read(other);
    // The same container reads its own file again; the read must not bring back a state older than
    // the pending write.
    auto reread = container.ReadAsync(File());
    EXPECT_FALSE(reread.IsCompleted());
    Await(reread);
    EXPECT_TRUE(write.IsSucceeded());
    EXPECT_EQ(container.GetString(DeviceSettings::Music, ""), "0.3");

    // The same through a second container on the file, once the write is on disk.
    Read(other);
    EXPECT_EQ(other.GetString(DeviceSettings::Music, ""), "0.3");
}

TEST_F(PersistanceContainerTest, AReadWaitingForAWriteCanBeCanceledWithoutChange) {
    Container container;
    Read(container);
    container.Set(DeviceSettings::Music, std::string("0.3"));
    auto write = container.WriteAsync();
    CancellationTokenSource source;
    // A different path makes a leak visible: had the canceled read taken effect, Path would no
    // longer be the first file.
    auto read = container.ReadAsync((Folder.Path() / "elsewhere.json").string(), source.Token());
    source.Cancel();
    // The token belongs to the read, so the write is expected to complete as well.
    ASSERT_TRUE(Loop.RunUntil([&] { return read.IsCompleted() && write.IsCompleted(); }, 100));
    EXPECT_TRUE(read.IsCanceled());
    EXPECT_EQ(container.Path(), File());
    EXPECT_EQ(container.GetString(DeviceSettings::Music, ""), "0.3");
}

TEST_F(PersistanceContainerTest, ThreeSetsEachFollowedByAWriteAllReachTheFile) {
    Container container;
    Read(container);
    std::vector<Task<>> writes;
    container.Set(DeviceSettings::Music, 0.2f);
    writes.push_back(container.WriteAsync());
    container.Set(DeviceSettings::Effects, 0.4f);
    writes.push_back(container.WriteAsync());
    container.Set(DeviceSettings::ShowVFX, true);
    writes.push_back(container.WriteAsync());
    // The map keeps all earlier values, so the last write carries all three and is the one to wait
    // for.
    Await(writes.back());
    const auto object = FileObject(File());
    EXPECT_EQ(object.at("Music").as_string(), "0.2");
    EXPECT_EQ(object.at("Effects").as_string(), "0.4");
    EXPECT_EQ(object.at("ShowVFX").as_string(), "True");
}

TEST_F(PersistanceContainerTest, ReadingAgainMergesTheFileIntoTheMap) {
    TempFolder::Write(File(), R"({"Music":"0.5"})");
    Container container;
    Read(container);
    // Neither value is written, so the second read meets a map that differs from the file.
    container.Set(DeviceSettings::Music, std::string("0.9"));
    container.Set(DeviceSettings::Effects, std::string("0.1"));
    Read(container);
    // The file wins for the keys it has, so "0.9" falls back to "0.5"; Effects is not in the file
    // and keeps its value.
    EXPECT_EQ(container.GetString(DeviceSettings::Music, ""), "0.5");
    EXPECT_EQ(container.GetString(DeviceSettings::Effects, ""), "0.1");
}

// A value set while the file is being read again is newer than the file: the read's merge keeps it,
// and the next read still reads the file rather than taking the map for its copy.
TEST_F(PersistanceContainerTest, AValueSetWhileTheFileIsReadOutlivesTheRead) {
    TempFolder::Write(File(), R"({"Music":"0.5","Effects":"0.2"})");
    Container container;
    Read(container);
    // Changes the file behind the container's back, so the second read has two new values to bring
    // in.
    TempFolder::Write(File(), R"({"Music":"0.6","Effects":"0.3"})");
    auto reread = container.ReadAsync(File());
    ASSERT_FALSE(reread.IsCompleted());
    container.Set(DeviceSettings::Music, std::string("0.9"));
    Await(reread);
    // The merge is decided key by key: Music was set during the read and is kept, Effects was not
    // and takes the file's "0.3".
    EXPECT_EQ(container.GetString(DeviceSettings::Music, ""), "0.9");
    EXPECT_EQ(container.GetString(DeviceSettings::Effects, ""), "0.3");
    // Set after the read, the file wins again on the next read.
    Read(container);
    EXPECT_EQ(container.GetString(DeviceSettings::Music, ""), "0.6");
}

// A read of the same file again, with the map unchanged since, finds what the file holds now: edited
// (another value, or the same length written later), gone, or kept as it was.
TEST_F(PersistanceContainerTest, ReadingAnUntouchedFileAgainKeepsTheMapAndAChangedOneIsReadAgain) {
    namespace fs = std::filesystem;
    // Change is applied to the file between two reads; Music is the text expected afterwards,
    // empty when the key must be gone.
    struct Case {
        const char* Name;
        std::function<void(const std::string&)> Change;
        const char* Music;
    };
    // Moves the time stamp two seconds on, so that a change from "0.5" to "0.7", equal in length,
    // differs in time even where the clock is coarse.
    const auto later = [](const std::string& file) {
        fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(2));
    };
    const Case cases[] = {
        {"untouched", [](const std::string&) {}, "0.5"},
        {"edited", [](const std::string& file) { TempFolder::Write(file, R"({"Music":"0.75"})"); }, "0.75"},
        {"same length, written later", [&](const std::string& file) { TempFolder::Write(file, R"({"Music":"0.7"})"); later(file); }, "0.7"},
        {"removed", [](const std::string& file) { fs::remove(file); }, ""},
    };
    for (const Case& c : cases) {
        TempFolder::Write(File(), R"({"Music":"0.5"})");
        Container container;
        Read(container);
        ASSERT_EQ(container.GetString(DeviceSettings::Music, ""), "0.5") << c.Name;
        c.Change(File());
        // Nothing was set since the first read, so the map must follow the file: with the file
        // removed the old "0.5" disappears, yet the container stays ready.
        Read(container);
        EXPECT_EQ(container.GetString(DeviceSettings::Music, ""), c.Music) << c.Name;
        EXPECT_TRUE(container.IsReady()) << c.Name;
    }
}

TEST_F(PersistanceContainerTest, AHalfWrittenTemporaryFileLeavesThePreviousFileWhole) {
    {
        Container container;
        Read(container);
        container.Set(DeviceSettings::Music, std::string("0.5"));
        Write(container);
    }
    const auto previous = TempFolder::Read(File());
    // What a crash in the middle of the next replacement leaves behind.
    TempFolder::Write(Folder.Path() / "env" / ".device-settings.json.x7Yz2Q.partial", R"({"Music":"0.)");

    Container container;
    Read(container);
    // The leftover is neither read nor taken for the settings file, which keeps its exact bytes
    // and is not set aside as corrupt.
    EXPECT_EQ(TempFolder::Read(File()), previous);
    EXPECT_EQ(container.GetString(DeviceSettings::Music, ""), "0.5");
    EXPECT_FALSE(std::filesystem::exists(File() + ".corrupt"));
}

TEST_F(PersistanceContainerTest, AContainerGoneDuringAWriteLeavesTheWriteHarmless) {
    // Both tasks are declared outside the block, so they outlive the container that started them.
    Task<> write;
    Task<> read;
    {
        auto container = std::make_unique<Container>();
        Read(*container);
        container->Set(DeviceSettings::Music, std::string("0.3"));
        write = container->WriteAsync();
        // The read is queued behind the write, so the container is destroyed with one operation
        // running and one waiting.
        read = container->ReadAsync(File());
        ASSERT_FALSE(write.IsCompleted());
    }
    // Both tasks must still complete, or their callers would wait forever. How the read ends is
    // left open; the write must reach the file.
    ASSERT_TRUE(Loop.RunUntil([&] { return write.IsCompleted() && read.IsCompleted(); }, 100));
    EXPECT_EQ(FileObject(File()).at("Music").as_string(), "0.3");
}

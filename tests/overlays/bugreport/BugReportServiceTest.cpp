/*
 * Drives the whole bug-report flow through the real scenes: an F1 release, the prompt, the form,
 * the zip and the upload. The outcome is read from the popup, the captured log, the reports the
 * loopback server received and the files left on disk. Boot comes first in each test, since it
 * starts the server and the container that Service() and Resolve() need. Time passes only as a
 * test steps Loop, so waits are predicates with a limit. The last tests call the service directly,
 * with FrameWorkerHold keeping file jobs waiting so that a cancel can land between giving a job
 * and running it.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "BugReportWorld.h"
#include "duel/client/models/protocol/DuelStep.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "platform/image/ImageCodec.h"
#include "platform/io/FileWorker.h"
#include "platform/task/CancellationToken.h"
#include "shell/session/UserModel.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Scenes::Transition::BugReport::BugReportService;

namespace {

class BugReportServiceTest : public Tests::Overlays::BugReportWorld {
protected:
    // Gives an empty object when the archive has no details.json, so a later at() throws for the
    // missing key and the test fails there.
    boost::json::object Details(const std::map<std::string, std::string>& archive) {
        const auto it = archive.find("details.json");
        if (it == archive.end()) return {};
        return boost::json::parse(it->second).as_object();
    }
    // Adds 0 or 1 per captured line, so a text found twice in one line counts once. The count
    // covers the log since the fixture was built; a test that sends more than once has to compare
    // with an earlier count.
    size_t ErrorsContaining(const std::string& text) {
        size_t count = 0;
        for (const auto& [level, line] : Logs.Lines) count += level == LogLevel::Error && line.find(text) != std::string::npos;
        return count;
    }
    // The user goes into the fake user service that Boot binds. The language set here is what the
    // details test expects back as "EN_EN".
    void Sign(std::string uuid, std::string name, std::string email) {
        auto user = std::make_shared<Core::Models::UserModel>();
        user->Uuid = std::move(uuid);
        user->Username = std::move(name);
        user->Email = std::move(email);
        user->LanguageCode = DTO::TcgCommon::LanguageCode::EN_EN;
        Users.SetUser(user);
    }
    // Feeds the duel status service an initialize step. It needs a booted container, and it
    // returns void because ASSERT_TRUE can only be used in such a function.
    void InRankedDuel(std::string duelUuid) {
        DTO::TcgGame::FInitializeStep record;
        record.DuelUuid = std::move(duelUuid);
        record.DuelType = DTO::TcgCommon::DuelType::RANKED;
        namespace Protocol = Core::Services::Duel::Models::Protocol;
        auto step = std::make_shared<const Protocol::DuelStep>(std::make_shared<const Protocol::Steps::InitializeStep>(
            record, Core::Services::Duel::MessageSource::WebSocket));
        auto set = Resolve<Core::Services::Duel::DuelStatusService>().SetStepAsync(step, {});
        // Setting the step is asynchronous, so the loop runs until it is done; a report sent
        // before that could miss the duel.
        ASSERT_TRUE(Loop.RunUntil([&] { return set.IsCompleted(); }, 100));
    }
};

TEST_F(BugReportServiceTest, F1PromptsAndConfirmingAddsTheFormWhichTakesItsScreenshotBeforeShowing) {
    Boot();
    ReleaseF1();
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(PopupText("Title"), "Key pressed");
    EXPECT_EQ(PopupText("Message"), "Report a bug?");
    ASSERT_EQ(PopupButtons().size(), 2u);
    EXPECT_EQ(PopupButtonLabel(0), "Cancel");
    EXPECT_EQ(PopupButtonLabel(1), "Report");
    // Index 1 is "Report", as the labels just checked show. Tap is used rather than
    // TapPopupButton, which would step 0.4 seconds on and could skip the moment when the form is
    // loaded but still invisible.
    Tap(*PopupButtons().at(1));
    EXPECT_TRUE(Service().IsOpened());
    ASSERT_TRUE(Loop.RunUntil([&] { return FormLoaded(); }, 300));
    // Invisible until the screenshot is kept; the PNG is gone by then.
    EXPECT_EQ(FormAlpha(), 0.0f);
    ASSERT_TRUE(Loop.RunUntil([&] { return Service().HasScreenshot(); }, 600));
    // Checked as soon as the screenshot is kept: the form may have begun to appear by now but must
    // not be fully shown.
    EXPECT_LT(FormAlpha(), 1.0f);
    EXPECT_TRUE(std::filesystem::is_directory(WorkingFolder()));
    EXPECT_FALSE(std::filesystem::exists(WorkingFolder() / "screenshot.png"));
    ASSERT_TRUE(Loop.RunUntil([&] { return FormAlpha() >= 1.0f; }, 300));

    // While the confirmed form is open, neither a key nor a shake prompts.
    Loop.StepSeconds(1.1);
    // The 1.1 seconds before this outlast the one-second cooldown between F1 releases. Without
    // them the key would be swallowed by the cooldown, and the missing popup would prove nothing
    // about the open form.
    ReleaseF1();
    // Shake events carry true and F1 events false, so this is the shake's case without moving any
    // sensor.
    Service().Open(true);
    Loop.Step();
    EXPECT_FALSE(PopupShown());
}

TEST_F(BugReportServiceTest, CancellingThePromptKeepsTheFormClosedAndTheNextKeyPromptsAgain) {
    Boot();
    ReleaseF1();
    TapPopupButton(0);
    EXPECT_FALSE(Service().IsOpened());
    // Gives a form opened by mistake time to load before the check.
    Loop.StepSeconds(0.5);
    EXPECT_FALSE(FormLoaded());
    // Together with the 0.5 seconds above this makes 1.1, just past the F1 cooldown, so the second
    // release is not dropped.
    Loop.StepSeconds(0.6);
    ReleaseF1();
    EXPECT_TRUE(PopupShown());
}

TEST_F(BugReportServiceTest, ASendByTapsAndTypingUploadsOneZipPartAndLeavesNoFilesBehind) {
    struct Case {
        const char* Name;
        bool Screenshot;
        bool EngineLogs;
        std::vector<std::string> Entries;
        size_t MissingLogErrors;
    };
    // Entries are in the order of the std::map that ArchiveOf returns, which is byte order: '-'
    // sorts before '.', so Player-prev.log comes before Player.log, and capitals come before small
    // letters. Each absent engine log costs one error, hence 2 in the second case.
    const std::vector<Case> cases{
        {"screenshot and engine logs", true, true, {"Player-prev.log", "Player.log", "details.json", "screenshot.jpg"}, 0},
        {"no screenshot, no engine logs", false, false, {"details.json"}, 2},
    };
    Boot();
    // Both cases share one boot, so the server's reports and the captured log grow from one to the
    // next.
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.Name);
        // Clears what the case before wrote, or the second case would still find the engine logs.
        // Removing a file that is not there is no error.
        std::filesystem::remove(Persistent / "Player.log");
        std::filesystem::remove(Persistent / "Player-prev.log");
        if (c.EngineLogs) {
            WriteFile(Persistent / "Player.log", "[e] an unobserved failure\n");
            WriteFile(Persistent / "Player-prev.log", "[i] the run before\n");
        }
        // Taken before the send so that only this case's errors are counted in the difference
        // below.
        const size_t errorsBefore = ErrorsContaining("file to copy!");
        OpenForm();
        FillAndSend("Stuck", "The board froze", c.Screenshot);
        ASSERT_TRUE(AwaitOutcome());
        EXPECT_EQ(PopupText("Title"), "Reported");
        EXPECT_EQ(PopupText("Message"), "Thank you");
        EXPECT_EQ(PopupButtonLabel(0), "Ok");
        EXPECT_EQ(ErrorsContaining("file to copy!") - errorsBefore, c.MissingLogErrors);

        // One report per pass: 1 after the first case, 2 after the second. It is an ASSERT because
        // back() on an empty list is undefined.
        ASSERT_EQ(Server.Bugs().Reports().size(), i + 1);
        const auto& report = Server.Bugs().Reports().back();
        ASSERT_EQ(report.Parts.size(), 1u);
        EXPECT_EQ(report.Parts[0].Name, "file");
        EXPECT_TRUE(report.Parts[0].IsFile);
        EXPECT_EQ(report.Parts[0].FileName, "bug-report.zip");
        EXPECT_EQ(report.Parts[0].ContentType, "application/zip");
        const auto archive = ArchiveOf(report);
        std::vector<std::string> names;
        for (const auto& [name, bytes] : archive) names.push_back(name);
        EXPECT_EQ(names, c.Entries);
        if (c.EngineLogs) {
            EXPECT_EQ(archive.at("Player.log"), "[e] an unobserved failure\n");
        }
        if (c.Screenshot) {
            const auto& jpeg = archive.at("screenshot.jpg");
            // Sniff gets only the bytes, so this shows that the entry really is a JPEG and not a
            // PNG under a new name.
            EXPECT_EQ(ImageCodec::Sniff(std::span(reinterpret_cast<const uint8_t*>(jpeg.data()), jpeg.size())),
                      ImageFormat::Jpeg);
        }
        const auto details = Details(archive);
        EXPECT_EQ(details.at("Title").as_string(), "Stuck");
        EXPECT_EQ(details.at("Description").as_string(), "The board froze");
        // FillAndSend leaves the dropdowns alone, so the two categories and the reproduction are
        // the values the form starts with.
        EXPECT_EQ(details.at("MainCategory").as_string(), "authentication");
        EXPECT_EQ(details.at("SecondaryCategory").as_string(), "password");
        EXPECT_EQ(details.at("Reproduction").as_string(), "always");

        TapPopupButton(0);
        ASSERT_TRUE(Loop.RunUntil([&] { return !FormLoaded(); }, 300));
        EXPECT_FALSE(Service().IsOpened());
        EXPECT_FALSE(std::filesystem::exists(WorkingFolder()));
        EXPECT_FALSE(std::filesystem::exists(Archive()));
        // Outlasts the F1 cooldown, so that OpenForm in the next pass gets its prompt.
        Loop.StepSeconds(1.1);
    }
}

TEST_F(BugReportServiceTest, DetailsFollowTheAccountAndTheDuelInFieldOrder) {
    Boot();
    // Signed out with nothing stored: no account keys at all.
    OpenForm();
    FillAndSend("Title", "Text", false);
    ASSERT_TRUE(AwaitOutcome());
    auto details = Details(ArchiveOf(Server.Bugs().Reports().back()));
    EXPECT_FALSE(details.contains("Username"));
    EXPECT_FALSE(details.contains("UserUuid"));
    EXPECT_FALSE(details.contains("UserEmail"));
    EXPECT_FALSE(details.contains("DuelType"));
    EXPECT_EQ(details.at("IsConnected"), boost::json::value(false));
    // Outside a duel the id is still written, as an empty string, while the duel type is left out
    // altogether.
    EXPECT_EQ(details.at("DuelUuid").as_string(), "");
    EXPECT_EQ(details.at("Env").as_string(), "dev1");
    EXPECT_TRUE(details.at("System").as_object().contains("Screen"));
    TapPopupButton(0);
    ASSERT_TRUE(Loop.RunUntil([&] { return !FormLoaded(); }, 300));
    Loop.StepSeconds(1.1);

    // Signed in, in a ranked duel: its id, the type as its number, the keys in field order.
    Sign("user-1", "Ada", "ada@example.test");
    // Has to come before the send, as does Sign: the details are expected to show both.
    InRankedDuel("duel-7");
    OpenForm();
    FillAndSend("Title", "Text", false);
    ASSERT_TRUE(AwaitOutcome());
    details = Details(ArchiveOf(Server.Bugs().Reports().back()));
    EXPECT_EQ(details.at("Username").as_string(), "Ada");
    EXPECT_EQ(details.at("UserUuid").as_string(), "user-1");
    EXPECT_EQ(details.at("UserEmail").as_string(), "ada@example.test");
    EXPECT_EQ(details.at("IsConnected"), boost::json::value(true));
    EXPECT_EQ(details.at("DuelUuid").as_string(), "duel-7");
    // RANKED, set in InRankedDuel, is written as the number 4 and not by name.
    EXPECT_EQ(details.at("DuelType"), boost::json::value(4));
    EXPECT_EQ(details.at("Language").as_string(), "EN_EN");
    // A boost::json object iterates in insertion order and the parser inserts in text order, so
    // this list is the order of the keys in the file itself.
    std::vector<std::string> keys;
    for (const auto& member : details) keys.emplace_back(member.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"Username", "UserUuid", "UserEmail", "Title", "Description", "IsConnected",
                                              "DuelUuid", "DuelType", "Version", "Env", "Language", "System",
                                              "MainCategory", "SecondaryCategory", "Reproduction"}));
}

TEST_F(BugReportServiceTest, TheBearerGoesWithTheUploadOnlyWhileATokenIsSet) {
    Boot();
    auto& network = Resolve<Core::Systems::Network::NetworkSystem>();
    // The order matters: nothing clears the token again, so the pass without one must run first.
    for (bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "token set" : "no token");
        if (signedIn) network.SetAccessToken("secret-token");
        OpenForm();
        FillAndSend("Title", "Text", false);
        ASSERT_TRUE(AwaitOutcome());
        // A reference into the server's list, so it is read before the next pass adds another
        // report.
        const auto& request = Server.Bugs().Reports().back().Http;
        EXPECT_EQ(request.Headers.Get("Authorization"),
                  signedIn ? std::optional<std::string>("Bearer secret-token") : std::nullopt);
        EXPECT_EQ(request.Headers.Get("Cookie"), std::nullopt);
        TapPopupButton(0);
        ASSERT_TRUE(Loop.RunUntil([&] { return !FormLoaded(); }, 300));
        Loop.StepSeconds(1.1);
    }
}

// Each failure shows the failure popup, closes the form and leaves neither archive nor working folder.
class BugReportFailureTest : public BugReportServiceTest {};

TEST_F(BugReportFailureTest, AServerErrorTellsThePlayerAndLeavesNothing) {
    Boot();
    // Changes only the answer: the upload still reaches the server, and the 500 comes back to be
    // logged as InternalServerError.
    Server.Bugs().SetStatus(500);
    OpenForm();
    FillAndSend("Title", "Text");
    ASSERT_TRUE(AwaitOutcome());
    EXPECT_EQ(PopupText("Title"), "Error");
    EXPECT_EQ(PopupText("Message"), "Not sent");
    EXPECT_EQ(ErrorsContaining("Failed to upload file, status code is : InternalServerError"), 1u);
    EXPECT_EQ(ErrorsContaining("Message is: "), 1u);
    // The archive is already gone when the popup shows. The working folder is checked only after
    // the form has unloaded.
    EXPECT_FALSE(std::filesystem::exists(Archive()));
    // No popup button is tapped here; after a failure the form goes away by itself.
    ASSERT_TRUE(Loop.RunUntil([&] { return !FormLoaded(); }, 300));
    EXPECT_FALSE(std::filesystem::exists(WorkingFolder()));
}

TEST_F(BugReportFailureTest, ARefusedConnectionIsLoggedOnceAndEndsLikeAFailedSend) {
    // Bound and never listening: the port refuses connections, and no server of a test running alongside
    // can take it meanwhile (a closed port can be handed out again at once).
    boost::asio::ip::tcp::acceptor closed(Loop.Io());
    closed.open(boost::asio::ip::tcp::v4());
    // Port 0 lets the system choose a free port, which local_endpoint() then reports. The acceptor
    // has to live until the test ends, as it is what keeps the port taken.
    closed.bind({boost::asio::ip::make_address("127.0.0.1"), 0});
    const auto port = closed.local_endpoint().port();
    Boot("http://127.0.0.1:" + std::to_string(port) + "/bug-report");
    OpenForm();
    FillAndSend("Title", "Text");
    ASSERT_TRUE(AwaitOutcome());
    EXPECT_EQ(PopupText("Title"), "Error");
    EXPECT_EQ(ErrorsContaining("Failed to send the bug report"), 1u);
    EXPECT_FALSE(std::filesystem::exists(Archive()));
    ASSERT_TRUE(Loop.RunUntil([&] { return !FormLoaded(); }, 300));
    EXPECT_FALSE(std::filesystem::exists(WorkingFolder()));
}

TEST_F(BugReportFailureTest, AScreenshotThatCannotBeWrittenEndsLikeAFailedSend) {
    Boot();
    OpenForm();
    // A folder where the screenshot's file should go.
    std::filesystem::create_directories(WorkingFolder() / "screenshot.jpg");
    // The screenshot must be asked for, since a report without one has no screenshot.jpg to write
    // and would not meet the folder in its way.
    FillAndSend("Title", "Text", true);
    ASSERT_TRUE(AwaitOutcome());
    EXPECT_EQ(PopupText("Title"), "Error");
    // The failure comes before the upload, so the server has received nothing.
    EXPECT_TRUE(Server.Bugs().Reports().empty());
    EXPECT_FALSE(std::filesystem::exists(Archive()));
    ASSERT_TRUE(Loop.RunUntil([&] { return !FormLoaded(); }, 300));
    EXPECT_FALSE(std::filesystem::exists(WorkingFolder()));
}

TEST_F(BugReportFailureTest, CancelDuringTheUploadClosesWithoutAPopupAndLeavesNothing) {
    // A peer that takes the request and never answers.
    boost::asio::ip::tcp::acceptor silent(Loop.Io(), {boost::asio::ip::make_address("127.0.0.1"), 0});
    // Keeps the accepted connection open for the whole test. If it were destroyed early, the
    // client would see the connection close and the send would fail instead of hanging.
    boost::asio::ip::tcp::socket held(Loop.Io());
    bool accepted = false;
    // The handler runs on the loop's own io context, so accepted can only change while the loop is
    // being stepped.
    silent.async_accept(held, [&](const boost::system::error_code& error) { accepted = !error; });
    Boot("http://127.0.0.1:" + std::to_string(silent.local_endpoint().port()) + "/bug-report");
    OpenForm();
    FillAndSend("Title", "Text");
    // Both conditions together place the test inside the upload: the archive has been written and
    // the peer has taken the connection.
    ASSERT_TRUE(Loop.RunUntil([&] { return accepted && std::filesystem::exists(Archive()); }, 2000));
    Loop.StepFrames(5);
    Tap(FormPart("Panel/CancelButton"));
    ASSERT_TRUE(Loop.RunUntil([&] { return !FormLoaded(); }, 300));
    // Leaves time for a late popup to appear, so that its absence means something.
    Loop.StepSeconds(0.5);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(std::filesystem::exists(Archive()));
    EXPECT_FALSE(std::filesystem::exists(WorkingFolder()));
    EXPECT_FALSE(Service().IsOpened());
    // A cancel by the player must not be logged as a failed send.
    EXPECT_EQ(ErrorsContaining("Failed to send"), 0u);
}

// File jobs end before the next frame in tests. While armed, this keeps the file worker busy from the
// start of each frame until the test releases it, so the jobs a frame gives are still waiting when the
// test acts after it.
class FrameWorkerHold {
public:
    // The hook captures this, so the object must stay where it is until Stop has removed the hook.
    // Hold uses members that are constructed after _hook, which works because the hook first runs
    // when the loop is next stepped.
    explicit FrameWorkerHold(PlayerLoop& loop)
        : _loop(loop), _hook(loop.AddHook(LoopStage::Input, -1000000, [this] { Hold(); })) {}
    // Also covers a test that leaves early on a failed ASSERT, where the worker would otherwise
    // keep spinning. After an explicit Stop it finds no hook and no gate, and changes nothing.
    ~FrameWorkerHold() { Stop(); }
    // Lets the held jobs run and holds no more frames.
    void Stop() {
        // The hook goes first so that no later frame can hold the worker again. The release has to
        // come before WaitForIdle, which would otherwise wait on the job that is being held.
        if (_hook) _loop.RemoveHook(*_hook);
        _hook.reset();
        Release();
        FileWorker::WaitForIdle(std::chrono::seconds(30));
    }
    // Steps frames, each with the worker held, until the predicate holds after one; the worker stays held.
    bool StepUntil(TestLoop& loop, const std::function<bool()>& predicate, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            // Lets the jobs given in the frame before run. The step then holds the worker anew
            // through the hook, so the predicate is asked while this frame's jobs are still
            // waiting.
            Release();
            loop.Step();
            if (predicate()) return true;
        }
        return false;
    }

private:
    void Release() {
        // Opens the gate and drops this side's reference; the waiting job has its own, so the flag
        // lives until that job has read it.
        if (_open) _open->store(true);
        _open.reset();
    }
    void Hold() {
        // At most one gate is in place at a time: without this check a frame stepped without a
        // Release would replace the flag, and the first job could never be let go.
        if (_open) return;
        _open = std::make_shared<std::atomic<bool>>(false);
        // Captures the shared pointer by value, because Release resets _open while the job may
        // still be polling the flag.
        std::function<bool()> work = [open = _open] {
            while (!open->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return true;
        };
        _holds.push_back(FileWorker::RunAsync<bool>(std::move(work)));
    }

    // Must outlive this object, whose destructor removes the hook from it.
    PlayerLoop& _loop;
    std::optional<PlayerLoop::HookId> _hook;
    // Set exactly while a hold is in place; null means that the worker is free.
    std::shared_ptr<std::atomic<bool>> _open;
    std::vector<Task<bool>> _holds;
};

// The archive job runs off the loop and outlives a cancelled wait. Given but not yet run when the report is
// cancelled and the form closed, it must not zip the working folder of the form opened again at once.
TEST_F(BugReportServiceTest, AZipJobStillWaitingWhenTheReportIsCancelledAndClosedWritesNoArchive) {
    Boot();
    // The zip step deletes an old archive just before it gives its job: the sign that the job waits.
    WriteFile(Archive(), "old");
    FrameWorkerHold hold(Loop.Loop());
    CancellationTokenSource form;
    // Called without the form, so the test owns the token and decides the very frame in which the
    // report is cancelled.
    auto report = Service().ReportAsync(
        Core::Scenes::Transition::BugReport::BugReportSettingsModel(
            Core::Scenes::Transition::BugReport::BugReportMainCategory::Visual,
            Core::Scenes::Transition::BugReport::BugReportSecondaryCategory::Fps,
            Core::Scenes::Transition::BugReport::BugReportReproduction::Always, "Title", "Text", false),
        form.Token());
    // The old archive vanishing is seen with the worker still held, so the zip job has been given
    // but has not run.
    ASSERT_TRUE(hold.StepUntil(Loop, [&] { return !std::filesystem::exists(Archive()); }, 100));

    form.Cancel();
    Service().Close();
    // The form opened again: its working folder is back, with its screenshot.
    std::filesystem::create_directories(WorkingFolder());
    // Gives a late job something to zip. With an empty or absent folder, a missing archive would
    // not show that the job held back.
    WriteFile(WorkingFolder() / "screenshot.png", "png");
    // Returns once the worker is idle, so the zip job has had its turn before the next check.
    hold.Stop();
    EXPECT_FALSE(std::filesystem::exists(Archive()));
    // The report's own code continues on the loop, so it needs a few frames to end as cancelled.
    Loop.StepFrames(3);
    EXPECT_TRUE(report.IsCanceled());
    EXPECT_FALSE(std::filesystem::exists(Archive()));
    EXPECT_TRUE(Server.Bugs().Reports().empty());
    EXPECT_EQ(ErrorsContaining("zip"), 0u);
}

TEST_F(BugReportServiceTest, CloseDeletesAnArchiveLeftBehind) {
    Boot();
    std::filesystem::create_directories(WorkingFolder());
    WriteFile(Archive(), "old");
    // No form was opened in this test: Close must clear both the archive and the working folder
    // from what is on disk.
    Service().Close();
    EXPECT_FALSE(std::filesystem::exists(Archive()));
    EXPECT_FALSE(std::filesystem::exists(WorkingFolder()));
}

}  // namespace

/*
 * Checks which addresses may be opened and how they reach the program that opens them. UrlPolicy
 * decides by the text of the address, and both XdgUrlOpener and SystemBrowser refuse what it
 * refuses before anything is started or recorded. Tests replace the last step, either with a
 * spawner that records its arguments or with an opener installed for a scope; one test starts real
 * processes.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include "platform/browser/RecordingUrlOpener.h"
#include "platform/browser/SystemBrowser.h"
#include "platform/browser/UrlPolicy.h"
#include "platform/browser/XdgUrlOpener.h"

using namespace VMR::Platform;

namespace {

// Holds what the fake spawner was given and what it answers. A Result of 0 counts as started and
// -1 as a failure to start.
struct SpawnRecord {
    std::vector<std::vector<std::string>> Calls;
    pid_t Result = 0;
};

// The lambda keeps a reference to the record, so the record must outlive the opener. It also reads
// Result at call time, so a test may change it later.
XdgUrlOpener RecordingXdg(SpawnRecord& record) {
    return XdgUrlOpener([&record](const std::vector<std::string>& arguments) {
        record.Calls.push_back(arguments);
        return record.Result;
    });
}

}  // namespace

TEST(SystemBrowser, OnlyHttpAndHttpsAddressesAreOpenable) {
    struct Case {
        const char* Url;
        bool Openable;
    };
    const Case cases[] = {
        {"https://portal.example.test/path?a=1&b=2#top", true},
        {"http://127.0.0.1:8080/", true},
        {"HTTPS://Example.test/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"ftp://example.test/a", false},
        {"/home/user/file.html", false},
        {"example.test", false},
        {"https://", false},
        {"https:///path-only", false},
        {"https://example.test/a b", false},
        {"https://example.test/\n--help", false},
        {"https://example.test/`id`|cat", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlPolicy::IsOpenable(c.Url), c.Openable) << c.Url;
}

TEST(SystemBrowser, DesktopOpenerPassesTheAddressAsOneArgumentWithoutAShell) {
    SpawnRecord record;
    auto opener = RecordingXdg(record);
    const std::string url = "https://example.test/a?x=1&y=$(touch /tmp/owned);rm -rf ~ #frag";
    // Spaces are refused, so a hostile address is made of shell characters only.
    const std::string hostile = "https://example.test/a?x=1&y=$(touch%20/tmp/owned);id&z='q'#frag";
    EXPECT_FALSE(opener.OpenUrl(url));
    EXPECT_TRUE(opener.OpenUrl(hostile));

    // Two addresses were tried but only the accepted one may have been spawned. It arrives as a
    // single element, with its shell characters unchanged.
    ASSERT_EQ(record.Calls.size(), 1u);
    EXPECT_EQ(record.Calls[0], (std::vector<std::string>{"xdg-open", hostile}));
}

TEST(SystemBrowser, RefusedAddressesNeverReachTheOpener) {
    SpawnRecord record;
    auto xdg = RecordingXdg(record);
    EXPECT_FALSE(xdg.OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(xdg.OpenUrl("javascript:alert(document.cookie)"));
    EXPECT_TRUE(record.Calls.empty());

    RecordingUrlOpener recording;
    // From here to the end of the scope the static SystemBrowser calls go to this recorder, so no
    // real browser is started.
    SystemBrowser::Override installed(recording);
    EXPECT_FALSE(SystemBrowser::OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(SystemBrowser::OpenUrl("javascript:alert(1)"));
    EXPECT_TRUE(SystemBrowser::OpenUrl("https://help.example.test/"));
    EXPECT_EQ(recording.Opened, (std::vector<std::string>{"https://help.example.test/"}));
}

TEST(SystemBrowser, OverrideRestoresThePreviousOpener) {
    RecordingUrlOpener outer;
    RecordingUrlOpener inner;
    SystemBrowser::Override first(outer);
    {
        // Overrides nest: the inner one takes the calls only inside this block, and its destructor
        // puts the outer one back, so the second address must land in outer.
        SystemBrowser::Override second(inner);
        SystemBrowser::OpenUrl("https://a.test/");
    }
    SystemBrowser::OpenUrl("https://b.test/");
    EXPECT_EQ(inner.Opened, (std::vector<std::string>{"https://a.test/"}));
    EXPECT_EQ(outer.Opened, (std::vector<std::string>{"https://b.test/"}));
}

TEST(SystemBrowser, FailureToStartTheOpenerIsReported) {
    SpawnRecord record;
    record.Result = -1;
    auto opener = RecordingXdg(record);
    EXPECT_FALSE(opener.OpenUrl("https://example.test/"));
}

TEST(SystemBrowser, SpawnerStartsAProgramFromItsArgumentVector) {
    // A harmless program stands in for the opener: it proves the vector is executed as given.
    const pid_t child = XdgUrlOpener::SpawnDetached({"true", "https://example.test/"});
    ASSERT_GT(child, 0);
    int status = -1;
    // The started process is still a direct child, so it can be waited for here; this also
    // collects its exit status.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // A program that cannot be found is reported to the caller as -1, not as a child that starts
    // and then exits with an error.
    EXPECT_EQ(XdgUrlOpener::SpawnDetached({"vmr-no-such-program-anywhere", "https://example.test/"}), -1);
}

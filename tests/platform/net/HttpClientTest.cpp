#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "support/NetTest.h"
#include "support/TempDirectory.h"
#include "support/TestCertificate.h"
#include "platform/net/HttpClient.h"
#include "platform/net/MultipartForm.h"
#include "standin/HttpServer.h"

namespace VMR::Tests {
namespace {

using namespace VMR::Platform;
using Standin::HttpServer;
using Standin::ServerReply;
using Standin::ServerRequest;

// Serves `content` at `path` from a file in `dir`, in chunks with a pause after each.
void ServeSlowly(HttpServer& server, const std::string& path, const std::filesystem::path& dir,
                 const std::string& content, size_t chunkBytes) {
    const auto file = dir / "source.bin";
    {
        // The inner block closes the stream, and so flushes it, before the route exists; a request
        // can't find a half-written file.
        std::ofstream out(file, std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    // The handler runs long after this function has returned, so the path and chunk size are
    // captured by value. References to them would dangle.
    server.Route(path, [file, chunkBytes](const ServerRequest&) {
        ServerReply reply;
        reply.ContentType = "application/octet-stream";
        reply.File = file;
        reply.ChunkBytes = chunkBytes;
        // Paced by the loop's frames, so that a slow machine still sees each piece arrive on its own.
        reply.ChunkPauseFrames = 2;
        return reply;
    });
}

// Fixture with one plain server and one client. The base class owns the loop, so it is built
// before both members and destroyed after them.
class HttpClientTest : public NetTest {
protected:
    // Port 0 lets the system pick a free port, so tests running side by side don't collide. EXPECT
    // is used because the ASSERT macros return a value expression and don't compile in a
    // constructor.
    HttpClientTest() : _server(Loop().Io()) {
        std::string error;
        EXPECT_TRUE(_server.Start(0, error)) << error;
    }
    // Joins without adding a slash, so the path must start with one. The result holds the port
    // picked by Start and is of use only after it.
    std::string Url(const std::string& path) const { return _server.BaseUrl() + path; }

    HttpServer _server;
    HttpClient _client;
};

TEST_F(HttpClientTest, PostRoundTrip_CarriesHeadersAndBodyBothWays) {
    ServerRequest seen;
    _server.Route("/echo", [&](const ServerRequest& request) {
        // The request is copied out so that the checks can read it after the exchange is over.
        seen = request;
        auto reply = ServerReply::Json(R"({"answer":42})", 201);
        reply.Headers.Set("X-Reply", "yes");
        return reply;
    });
    _client.DefaultHeaders().Set("User-Agent", "VmrClient/1");
    _client.DefaultHeaders().Set("Authorization", "Bearer default");
    // The query travels in the URL but reaches the handler split off: Path is "/echo" and Query is
    // "x=1", without the question mark.
    auto request = HttpRequest::Post(Url("/echo?x=1"), R"({"query":"q"})", "application/json");
    // Authorization is set both as a default and on this request. The request's value must win,
    // while User-Agent, set only as a default, is still filled in.
    request.Headers.Set("Authorization", "Bearer mine");

    auto task = _client.SendAsync(request);
    ASSERT_TRUE(Finish(task));
    const HttpResponse response = task.Result();

    EXPECT_EQ(seen.Method, "POST");
    EXPECT_EQ(seen.Path, "/echo");
    EXPECT_EQ(seen.Query, "x=1");
    EXPECT_EQ(seen.Body, R"({"query":"q"})");
    EXPECT_EQ(seen.Headers.Get("Content-Type"), "application/json");
    EXPECT_EQ(seen.Headers.Get("User-Agent"), "VmrClient/1");
    EXPECT_EQ(seen.Headers.Get("Authorization"), "Bearer mine");
    // The port is chosen at run time, so the expected Host value is put together from it.
    EXPECT_EQ(seen.Headers.Get("Host"), "127.0.0.1:" + std::to_string(_server.Port()));
    ASSERT_TRUE(response.HasResponse()) << response.ErrorMessage;
    EXPECT_EQ(response.Status, 201);
    EXPECT_TRUE(response.IsSuccessStatus());
    // Set as "X-Reply" and looked up as "x-reply": header names compare without regard to case.
    EXPECT_EQ(response.Headers.Get("x-reply"), "yes");
    EXPECT_EQ(response.Body, R"({"answer":42})");
}

TEST_F(HttpClientTest, Completion_ResumesTheAwaiterInTheUpdatePhase) {
    _server.Route("/ok", [](const ServerRequest&) { return ServerReply::Text("ok"); });
    // Starts at a stage other than the expected one, so an awaiter that never gets past its
    // co_await can't pass the check.
    LoopStage stage = LoopStage::Idle;
    // The closure outlives the coroutine that refers to its captures.
    auto body = [&]() -> Task<> {
        auto response = co_await _client.SendAsync(HttpRequest::Get(Url("/ok")));
        // Read directly after the co_await with no suspension in between, so this is the stage in
        // which the awaiter was resumed.
        stage = PlayerLoop::Current().Stage();
        EXPECT_EQ(response.Body, "ok");
    };
    auto awaiting = body();
    ASSERT_TRUE(Finish(awaiting));
    EXPECT_EQ(stage, LoopStage::Update);
}

TEST_F(HttpClientTest, CancelWhileWaitingForTheAnswer_EndsCanceledAndClosesTheConnection) {
    _server.Route("/slow", [](const ServerRequest&) {
        auto reply = ServerReply::Json("{}");
        // Long enough that the answer doesn't come first; what ends the task is the cancellation.
        reply.DelaySeconds = 30;
        return reply;
    });
    CancellationTokenSource source;
    auto task = _client.SendAsync(HttpRequest::Get(Url("/slow")), source.Token());
    // Once the server has counted the request, connecting and sending are over, so the cancel
    // below falls in the wait for the answer.
    ASSERT_TRUE(Until([&] { return _server.RequestCount() == 1; }));
    EXPECT_TRUE(task.IsPending());

    source.Cancel();
    ASSERT_TRUE(Finish(task, 2000));
    EXPECT_TRUE(task.IsCanceled());
    // The server notices the closed socket only when the loop polls again, hence another wait
    // instead of a direct check.
    EXPECT_TRUE(Until([&] { return _server.ClosedWhileWaiting() == 1; }, 2000));
}

TEST_F(HttpClientTest, EveryAnswerHeld_StaysPendingAtLeastTheLowerBoundAndArrivesWhole) {
    _server.Route("/held", [](const ServerRequest&) { return ServerReply::Text("held"); });
    // The lower bound of 0.3 seconds is the 300 milliseconds checked below.
    _server.HoldEveryAnswer(0.3, 0.4, 7);
    // Taken before the send, so the measured span covers the whole hold and can't come out shorter
    // than it. A steady clock is unaffected by changes to the system time.
    const auto sent = std::chrono::steady_clock::now();
    auto task = _client.SendAsync(HttpRequest::Get(Url("/held")));
    ASSERT_TRUE(Finish(task));
    EXPECT_GE(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(300));
    ASSERT_TRUE(task.Result().HasResponse()) << task.Result().ErrorMessage;
    EXPECT_EQ(task.Result().Body, "held");
}

TEST_F(HttpClientTest, TokenCanceledBeforeTheCall_EndsCanceledWithoutConnecting) {
    CancellationTokenSource source;
    source.Cancel();
    auto task = _client.SendAsync(HttpRequest::Get(Url("/any")), source.Token());
    // Checked without running the loop first: the task must already be canceled when the call
    // returns.
    EXPECT_TRUE(task.IsCanceled());
    // Gives a connection time to show up at the server; without these frames a count of zero would
    // prove little.
    Loop().StepFrames(5);
    EXPECT_EQ(_server.RequestCount(), 0u);
}

TEST_F(HttpClientTest, Download_ReportsIncreasingProgressAndWritesTheSameBytes) {
    TempDirectory temp;
    const auto& dir = temp.Path();
    const std::string content = RandomBytes(3 * 1024 * 1024);
    // 3 MiB in pieces of 128 KiB makes 24 pieces with a pause after each, which leaves many frames
    // in which partial progress can be seen.
    ServeSlowly(_server, "/media/big.bin", dir, content, 128 * 1024);
    auto progress = std::make_shared<HttpProgress>();
    // The "nested" folder does not exist yet, so the download has to create it.
    const auto target = dir / "nested" / "big.bin";
    auto task = _client.DownloadAsync(HttpRequest::Get(Url("/media/big.bin")), target, progress);
    std::vector<uint64_t> samples;
    // The condition does two jobs: each evaluation records a progress sample and then tells
    // whether the task has ended.
    ASSERT_TRUE(Until([&] {
        samples.push_back(progress->Received);
        return task.IsCompleted();
    }));
    const HttpResponse response = task.Result();

    ASSERT_TRUE(response.IsSuccessStatus()) << response.ErrorMessage;
    EXPECT_TRUE(std::is_sorted(samples.begin(), samples.end()));
    // A set, because several frames may see the same count. Samples 0, 131072, 131072, 262144 and
    // 3145728 would leave two values: the repeat collapses, and the start and the full size are
    // excluded.
    std::set<uint64_t> partial;
    for (auto sample : samples) {
        if (sample > 0 && sample < content.size()) partial.insert(sample);
    }
    EXPECT_GE(partial.size(), 3u) << "progress should be seen between start and end";
    EXPECT_EQ(progress->Total, content.size());
    EXPECT_TRUE(progress->Done);
    EXPECT_EQ(response.BytesReceived, content.size());
    // A successful download puts its bytes in the file and leaves the in-memory body empty.
    EXPECT_TRUE(response.Body.empty());
    EXPECT_EQ(ReadFile(target), content);
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".download"));
}

TEST_F(HttpClientTest, DownloadOfAnErrorAnswer_LeavesTheFileAlone) {
    TempDirectory temp;
    const auto& dir = temp.Path();
    const auto target = dir / "keep.txt";
    {
        // A file with known content already sits at the target, so the test can tell if the error
        // answer replaced or emptied it.
        std::ofstream out(target);
        out << "previous";
    }
    _server.Route("/missing", [](const ServerRequest&) { return ServerReply::Json(R"({"error":"gone"})", 404); });
    auto task = _client.DownloadAsync(HttpRequest::Get(Url("/missing")), target);
    ASSERT_TRUE(Finish(task));
    const HttpResponse response = task.Result();
    EXPECT_EQ(response.Status, 404);
    // Unlike the body of a successful download, that of an error answer is returned in memory,
    // where the caller can read the reason.
    EXPECT_EQ(response.Body, R"({"error":"gone"})");
    EXPECT_EQ(ReadFile(target), "previous");
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".download"));
}

TEST_F(HttpClientTest, DownloadCutShort_FailsAndKeepsNoPartialFile) {
    TempDirectory temp;
    const auto& dir = temp.Path();
    _server.Route("/cut", [](const ServerRequest&) {
        ServerReply reply = ServerReply::Text(std::string(100000, 'x'));
        // The connection ends at 10 bytes, far short of the 100000-byte body, so the client must
        // not take what it has for a complete file.
        reply.CutAfterBytes = 10;
        return reply;
    });
    const auto target = dir / "cut.bin";
    auto task = _client.DownloadAsync(HttpRequest::Get(Url("/cut")), target);
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(task.Result().Error, HttpError::ReceiveFailed);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".download"));
}

TEST_F(HttpClientTest, ClientDestroyedMidDownload_EndsCanceledAndKeepsNoFile) {
    TempDirectory temp;
    const auto& dir = temp.Path();
    // 4 MiB in pieces of 8 KiB is 512 pieces. With two frames of pause after each, the transfer is
    // far from done when the client goes away.
    ServeSlowly(_server, "/trickle", dir, std::string(4 * 1024 * 1024, 'x'), 8 * 1024);
    const auto target = dir / "trickle.bin";
    auto progress = std::make_shared<HttpProgress>();
    // Declared outside the block so that the task outlives the client that started it and can be
    // examined afterwards.
    Task<HttpResponse> task;
    {
        HttpClient owner;
        task = owner.DownloadAsync(HttpRequest::Get(Url("/trickle")), target, progress);
        // Waits for the first body bytes, so the client is destroyed in the middle of the transfer
        // and not while still connecting.
        ASSERT_TRUE(Until([&] { return progress->Received > 0; }));
        ASSERT_TRUE(task.IsPending());
    }
    // The transfer ends without its owner and without the server's help.
    ASSERT_TRUE(Finish(task, 2000));
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".download"));
    EXPECT_TRUE(Until([&] { return _server.OpenConnections() == 0; }, 2000));
}

// The client quits: its HTTP client goes and the loop never polls again, so the io_context drops the
// transfer unfinished. Everything it held is freed (the sanitizer build reports any leak) and the task ends.
TEST(HttpClientQuitTest, LoopEndingMidDownload_FreesTheTransferAndKeepsNoFile) {
    TempDirectory temp;
    const auto& dir = temp.Path();
    const auto target = dir / "quit.bin";
    auto progress = std::make_shared<HttpProgress>();
    Task<HttpResponse> task;
    {
        // Destruction runs in reverse order: the client first, then the server, and the loop last.
        // The task, the progress and the folder are declared outside and survive all three.
        TestLoop loop;
        loop.Loop().SetIoWait(std::chrono::microseconds(500));
        HttpServer server(loop.Io());
        std::string error;
        ASSERT_TRUE(server.Start(0, error)) << error;
        ServeSlowly(server, "/trickle", dir, std::string(4 * 1024 * 1024, 'x'), 8 * 1024);
        HttpClient client;
        task = client.DownloadAsync(HttpRequest::Get(server.BaseUrl() + "/trickle"), target, progress);
        ASSERT_TRUE(loop.RunUntil([&] { return progress->Received > 0; }));
        ASSERT_TRUE(task.IsPending());
    }
    // There is no loop left to run, so the task must have been ended by the teardown itself.
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".download"));
}

TEST_F(HttpClientTest, Redirects_AreFollowedForGetUpToTheLimit) {
    _server.Route("/final", [](const ServerRequest&) { return ServerReply::Text("arrived"); });
    // Builds a route handler that answers with the given redirect. The location is captured by
    // value because the handler outlives this call.
    auto redirect = [](std::string location, int status = 302) {
        return [location, status](const ServerRequest&) {
            ServerReply reply = ServerReply::Text("", "text/plain", status);
            reply.Headers.Set("Location", location);
            return reply;
        };
    };
    // "final" has no leading slash and is resolved against "/relative", giving "/final". Starting
    // at "/absolute" therefore takes two hops, a 307 and then a 301.
    _server.Route("/relative", redirect("final", 301));
    _server.Route("/absolute", redirect(Url("/relative"), 307));
    // Routes loop0 to loop5 each point to the next, and loop6 answers. From loop1 that is five
    // hops and still allowed; from loop0 it is six, one too many.
    for (int i = 0; i < 6; ++i) _server.Route("/loop" + std::to_string(i), redirect("/loop" + std::to_string(i + 1)));
    _server.Route("/loop6", [](const ServerRequest&) { return ServerReply::Text("too far"); });

    struct Case {
        std::string Method;
        std::string Path;
        HttpError Error;
        int Status;
        std::string Body;
    };
    // Giving up on redirects yields an error with status 0 and no body. The POST is not followed
    // at all: its 301 comes back as an ordinary answer without an error.
    const std::vector<Case> cases = {
        {"GET", "/absolute", HttpError::None, 200, "arrived"},
        {"GET", "/loop1", HttpError::None, 200, "too far"},  // exactly five hops
        {"GET", "/loop0", HttpError::TooManyRedirects, 0, ""},
        {"POST", "/relative", HttpError::None, 301, ""},
    };
    for (const auto& c : cases) {
        HttpRequest request = HttpRequest::Get(Url(c.Path));
        request.Method = c.Method;
        auto task = _client.SendAsync(request);
        ASSERT_TRUE(Finish(task)) << c.Path;
        const HttpResponse response = task.Result();
        EXPECT_EQ(response.Error, c.Error) << c.Method << " " << c.Path << ": " << response.ErrorMessage;
        EXPECT_EQ(response.Status, c.Status) << c.Path;
        EXPECT_EQ(response.Body, c.Body) << c.Path;
    }
}

TEST_F(HttpClientTest, RedirectToAnotherOrigin_DropsCredentials) {
    // Same host but another port, which is enough to make it another origin.
    HttpServer other(Loop().Io());
    std::string error;
    ASSERT_TRUE(other.Start(0, error)) << error;
    ServerRequest seen;
    other.Route("/land", [&](const ServerRequest& request) {
        seen = request;
        return ServerReply::Text("landed");
    });
    _server.Route("/away", [&](const ServerRequest&) {
        ServerReply reply = ServerReply::Text("", "text/plain", 302);
        reply.Headers.Set("Location", other.BaseUrl() + "/land");
        return reply;
    });
    _client.DefaultHeaders().Set("Authorization", "Bearer secret");
    auto request = HttpRequest::Get(Url("/away"));
    // One credential comes from the client's defaults and one from the request itself, so both
    // sources are covered. X-Kept shows that ordinary headers still travel along.
    request.Headers.Set("Cookie", "session=1");
    request.Headers.Set("X-Kept", "1");
    auto task = _client.SendAsync(request);
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(task.Result().Body, "landed");
    EXPECT_EQ(task.Result().FinalUrl, other.BaseUrl() + "/land");
    EXPECT_FALSE(seen.Headers.Contains("Authorization"));
    EXPECT_FALSE(seen.Headers.Contains("Cookie"));
    EXPECT_EQ(seen.Headers.Get("X-Kept"), "1");
}

TEST_F(HttpClientTest, FailuresComeBackAsValues) {
    HttpServer closed(Loop().Io());
    std::string error;
    ASSERT_TRUE(closed.Start(0, error));
    // The address is saved while the server runs; after Stop it names a port on which nobody
    // listens.
    const std::string closedUrl = closed.BaseUrl() + "/";
    closed.Stop();
    _server.Route("/big", [](const ServerRequest&) { return ServerReply::Text(std::string(100, 'x')); });
    _server.Route("/late", [](const ServerRequest&) {
        auto reply = ServerReply::Text("late");
        reply.DelaySeconds = 10;
        return reply;
    });
    _server.Route("/drop", [](const ServerRequest&) { return ServerReply::Dropped(); });

    struct Case {
        std::string Name;
        HttpRequest Request;
        HttpError Error;
    };
    auto limited = HttpRequest::Get(Url("/big"));
    limited.MaxResponseBytes = 10;
    auto timed = HttpRequest::Get(Url("/late"));
    timed.TimeoutSeconds = 0.2;
    auto badHeader = HttpRequest::Get(Url("/big"));
    // Written out as it stands, the line break would end the X-Bad line and turn "Injected" into a
    // header of its own. The client must refuse to send it.
    badHeader.Headers.Set("X-Bad", "a\r\nInjected: 1");
    // A host under ".invalid" can't be resolved, so UnsupportedScheme for it, and not a connection
    // error, means that plain HTTP off loopback is refused by its address alone.
    const std::vector<Case> cases = {
        {"not an address", HttpRequest::Get("no scheme here"), HttpError::InvalidUrl},
        {"ftp", HttpRequest::Get("ftp://127.0.0.1/file"), HttpError::UnsupportedScheme},
        {"plain http off loopback", HttpRequest::Get("http://example.invalid/"), HttpError::UnsupportedScheme},
        {"nobody listening", HttpRequest::Get(closedUrl), HttpError::ConnectFailed},
        {"body over the limit", limited, HttpError::ResponseTooLarge},
        {"caller's time limit", timed, HttpError::Timeout},
        {"connection dropped", HttpRequest::Get(Url("/drop")), HttpError::ReceiveFailed},
        {"line break in a header", badHeader, HttpError::SendFailed},
    };
    for (const auto& c : cases) {
        auto task = _client.SendAsync(c.Request);
        ASSERT_TRUE(Finish(task)) << c.Name;
        // Even a failed request completes its task successfully; the failure lives in the
        // response, and reading Result does not throw.
        ASSERT_TRUE(task.IsSucceeded()) << c.Name;
        const HttpResponse response = task.Result();
        EXPECT_EQ(response.Error, c.Error) << c.Name << ": " << ToString(response.Error) << " " << response.ErrorMessage;
        EXPECT_FALSE(response.IsSuccessStatus()) << c.Name;
        EXPECT_FALSE(response.ErrorMessage.empty()) << c.Name;
    }
}

TEST_F(HttpClientTest, Https_VerifiesTheChainAndTheHostName) {
    // The cases below keep pointers to these two certificates, so they must stay alive until the
    // loop over the cases ends.
    const auto matching = TestCertificate::Create("IP:127.0.0.1");
    const auto otherHost = TestCertificate::Create("DNS:other.example");
    struct Case {
        std::string Name;
        const TestCertificate* Served;
        bool Trusted;
        bool Succeeds;
    };
    const std::vector<Case> cases = {
        {"self-signed, not trusted", &matching, false, false},
        {"trusted, names this address", &matching, true, true},
        {"trusted, names another host", &otherHost, true, false},
    };
    for (const auto& c : cases) {
        HttpServer secure(Loop().Io());
        secure.UseTls(c.Served->ServerContext());
        secure.Route("/hello", [](const ServerRequest&) { return ServerReply::Text("secret hello"); });
        std::string error;
        ASSERT_TRUE(secure.Start(0, error)) << error;
        TlsClientOptions options;
        // Trust is granted per client through its options, which is why each case builds its own
        // client.
        if (c.Trusted) options.ExtraAuthoritiesPem.push_back(c.Served->CertificatePem);
        HttpClient client(options);
        auto task = client.SendAsync(HttpRequest::Get(secure.BaseUrl("https") + "/hello"));
        ASSERT_TRUE(Finish(task)) << c.Name;
        const HttpResponse response = task.Result();
        if (c.Succeeds) {
            EXPECT_TRUE(response.IsSuccessStatus()) << c.Name << ": " << response.ErrorMessage;
            EXPECT_EQ(response.Body, "secret hello") << c.Name;
        } else {
            EXPECT_EQ(response.Error, HttpError::TlsFailed) << c.Name << ": " << response.ErrorMessage;
            // After a failed handshake, nothing of the server's answer may reach the caller.
            EXPECT_TRUE(response.Body.empty()) << c.Name;
        }
    }
}

TEST_F(HttpClientTest, MultipartForm_SendsFieldsAndAFilePart) {
    ServerRequest seen;
    _server.Route("/upload", [&](const ServerRequest& request) {
        seen = request;
        return ServerReply::Json("{}");
    });
    // A fixed boundary makes the body predictable byte for byte, so it can be compared as a whole.
    MultipartForm form("BOUNDARY");
    form.AddText("kind", "bug");
    // The length is given because the data holds a zero byte: built from the literal alone, the
    // string would stop after 4 of the 7 bytes. The quotes in the file name must arrive as %22.
    form.AddFile("file", "bug-\"report\".zip", "application/zip", std::string("PK\x03\x04\0\r\n", 7));
    // Body and content type are left empty here; ApplyTo fills in both.
    auto request = HttpRequest::Post(Url("/upload"), "", "");
    form.ApplyTo(request);
    auto task = _client.SendAsync(request);
    ASSERT_TRUE(Finish(task));
    ASSERT_TRUE(task.Result().IsSuccessStatus());
    EXPECT_EQ(seen.Headers.Get("Content-Type"), "multipart/form-data; boundary=BOUNDARY");
    // The file data ends in a line break of its own, which must survive; the one that belongs to
    // the closing boundary follows it.
    const std::string expected = std::string(
                                     "--BOUNDARY\r\n"
                                     "Content-Disposition: form-data; name=\"kind\"\r\n\r\n"
                                     "bug\r\n"
                                     "--BOUNDARY\r\n"
                                     "Content-Disposition: form-data; name=\"file\"; filename=\"bug-%22report%22.zip\"\r\n"
                                     "Content-Type: application/zip\r\n\r\n") +
                                 std::string("PK\x03\x04\0\r\n", 7) + "\r\n--BOUNDARY--\r\n";
    EXPECT_EQ(seen.Body, expected);
}

}  // namespace
}  // namespace VMR::Tests

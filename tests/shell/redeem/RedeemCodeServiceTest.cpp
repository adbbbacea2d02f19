#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "net/NetworkTestSupport.h"
#include "platform/loop/TestLoop.h"
#include "platform/secrets/SecretBackends.h"
#include "support/TempDirectory.h"
#include "support/WrittenTexts.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"
#include "overlays/loading/LoadingService.h"
#include "profile/NewProfileNetService.h"
#include "shell/ShellDoubles.h"
#include "net/http/NetworkResponse.h"
#include "shell/localization/LocalizationService.h"
#include "shell/localization/LocalizationUtils.h"
#include "shop/redeem/RedeemCodeService.h"

using namespace VMR::Platform;
using VMR::Core::Systems::Network::Http::NetworkResponse;
using VMR::Core::Systems::Network::Http::NetworkError;
using namespace VMR::Core::Services;
using VMR::DTO::TcgCommon::LanguageCode;
using VMR::Core::Models::UserModel;
using Answer = NetworkResponse<std::optional<VMR::DTO::TcgApi::FSuccess>>;
using Strings = std::vector<std::string>;

namespace {

// The profile's redeem request: records the codes sent and answers as scripted, after a few frames.
class ScriptedProfile final : public VMR::Core::Scenes::Transition::Profile::Service::NewProfileNetService {
public:
    Task<Answer> RedeemCodeAsync(std::string code, CancellationToken token) override {
        // Recorded before the wait, so a request that a newer one supersedes still counts as sent.
        Sent.push_back(code);
        // Copied before the wait: changing Reply while a request is pending affects later
        // requests, not this one.
        const Answer reply = Reply;
        co_await DelayFrame(Frames, token);
        co_return reply;
    }
    // A false flag is still a delivered answer, unlike Answer::Failure(), so the two reach the
    // service by different routes.
    static Answer Succeeded(bool flag) {
        VMR::DTO::TcgApi::FSuccess success;
        success.Success = flag;
        return Answer::Success(success);
    }
    // The error code travels as the message of the one error added to a failed answer.
    static Answer Refused(const std::string& code) {
        Answer answer = Answer::Failure();
        NetworkError error;
        error.Message = code;
        answer.AddError(error);
        return answer;
    }
    Answer Reply = Succeeded(true);
    int Frames = 1;
    Strings Sent;
};

using CountingUsers = VMR::Tests::FakeUserService;

// Hide has an entry of its own, so comparing with exactly "on", "off" also proves that Hide was
// not called.
class JournalLoading final : public VMR::Core::Scenes::Transition::Loading::LoadingService {
public:
    void EnableBlockingLoading(bool visible, const std::optional<std::string>&) override {
        Calls.push_back(visible ? "on" : "off");
    }
    void Hide() override { Calls.push_back("hide"); }
    Strings Calls;
};

// The English texts the redeem flow shows, in a folder of the test's own.
VMR::Tests::WrittenTexts ShopTexts(const std::filesystem::path& folder) {
    return VMR::Tests::WrittenTexts(folder, {{"common", R"({"common/warning": "Warning"})"},
                                 {"error", R"({"error/unknown-error": "Something went wrong.", "error/code-already-used": "Already used."})"},
                                 {"shop", R"({"shop/redeem/title": "Gift code", "shop/redeem-success": "Enjoy!",
                         "shop/redeem-user-ban": "Try again in {0} h {1} min."})"}});
}

class RedeemCodeServiceTest : public ::testing::Test {
protected:
    // The language change needs the loop to run, so it is pumped to completion here; the popup
    // texts the tests compare are the English ones.
    RedeemCodeServiceTest() {
        auto load = _localization.ChangeLanguageAsync(LanguageCode::EN_EN);
        EXPECT_TRUE(_loop.RunUntil([&] { return load.IsCompleted(); }, 600));
        _users.SetUser(std::make_shared<UserModel>());
        (void)_redeem.RedeemEvent().Subscribe([this](const bool& value) { _events.push_back(value); });
    }
    // _events is declared after _redeem and is therefore destroyed first. Disposing in the
    // destructor body happens while the list that the subscription writes to is still there.
    ~RedeemCodeServiceTest() override { _redeem.Dispose(); }

    // The end of the ban is set relative to the fake clock, so a negative duration makes a ban
    // that is already over. The user is replaced by a new model, not edited.
    void Ban(std::chrono::minutes remaining) {
        auto user = std::make_shared<UserModel>();
        user->RedeemCodeBannedUnlockAt = _time.Now + remaining;
        _users.SetUser(user);
    }
    // Returns once the task is done or the limit of 100 is used up. Raising _profile.Frames near
    // that limit would make this helper fail.
    void Redeem(const std::string& code) {
        auto task = _redeem.RedeemCodeAsync(code, {});
        EXPECT_TRUE(_loop.RunUntil([&] { return task.IsCompleted(); }, 100));
    }

    TestLoop _loop;
    VMR::Tests::LogCapture _log;
    // Must come before the credentials, persistence and texts, whose initialisers read its path.
    TempDirectory _data;
    VMR::Core::Systems::Persistance::CredentialStore _credentials{
        "dev1", [data = _data.Path()] { return SecretBackends::OpenAsync(data, SecretBackends::Probe::FileOnly); }};
    VMR::Core::Systems::Persistance::PersistanceSystem _persistance{_credentials, (_data.Path() / "data").string(), "dev1"};
    VMR::Tests::WrittenTexts _texts = ShopTexts(_data.Path());
    Localization::ParseCustomTagService _parse;
    Localization::LocalizationService _localization{_texts, _persistance, _parse};
    ScriptedProfile _profile;
    CountingUsers _users;
    VMR::Tests::FakeTimeService _time;
    VMR::Tests::RecordingPopupService _popup;
    JournalLoading _loading;
    Redeem::RedeemCodeService _redeem{_profile, _users, _time, _localization, _popup, _loading};
    std::vector<bool> _events;
};

// The popup double joins title and text with a colon, so the title key "Gift code" and the success
// text are both checked by one string.
TEST_F(RedeemCodeServiceTest, ACodeIsTrimmedUpperCasedAndItsSuccessShown) {
    Redeem("  abc-12 ");
    EXPECT_EQ(_profile.Sent, Strings{"ABC-12"});
    EXPECT_EQ(_popup.Shown, Strings{"Gift code: Enjoy!"});
    EXPECT_EQ(_events, std::vector<bool>{true});
    EXPECT_EQ(_loading.Calls, (Strings{"on", "off"}));
    EXPECT_EQ(_users.Refreshes, 1);
}

// A false success flag and a failure without an error both fall back to the unknown-error text,
// while CODE_ALREADY_USED picks the text stored under error/code-already-used. The title changes
// from "Gift code" to "Warning", and the event still fires, with false.
TEST_F(RedeemCodeServiceTest, FailuresShowTheirErrorText) {
    struct Case {
        Answer Reply;
        const char* Shown;
    };
    const Case cases[] = {
        {ScriptedProfile::Succeeded(false), "Warning: Something went wrong."},
        {Answer::Failure(), "Warning: Something went wrong."},
        {ScriptedProfile::Refused("CODE_ALREADY_USED"), "Warning: Already used."},
    };
    for (const auto& c : cases) {
        _popup.Shown.clear();
        _events.clear();
        _profile.Reply = c.Reply;
        Redeem("x");
        EXPECT_EQ(_popup.Shown, Strings{c.Shown}) << c.Shown;
        EXPECT_EQ(_events, std::vector<bool>{false}) << c.Shown;
    }
}

TEST_F(RedeemCodeServiceTest, ABannedPlayerSeesTheBanAndSendsNothing) {
    // The wait is 1565 minutes, shown as 26 h 5 min: 1565 / 60 is 26 with 5 left over, and the
    // hours are not turned into days.
    Ban(std::chrono::hours(26) + std::chrono::minutes(5));
    Redeem("gift");
    EXPECT_EQ(_popup.Shown, Strings{"Gift code: Try again in 26 h 5 min."});
    EXPECT_TRUE(_profile.Sent.empty());
    EXPECT_TRUE(_events.empty());
    EXPECT_TRUE(_loading.Calls.empty());

    // A ban that has ended lets the code through.
    Ban(-std::chrono::minutes(1));
    Redeem("gift");
    // One entry in total, so the banned attempt left nothing behind to be sent later.
    EXPECT_EQ(_profile.Sent, Strings{"GIFT"});
}

// Spaces alone trim down to nothing, so there is neither a popup nor a request. The second half
// overlaps two redemptions and expects one event, one popup and one on/off pair from them.
TEST_F(RedeemCodeServiceTest, ABlankCodeDoesNothingAndANewerRedemptionSilencesTheOlder) {
    Redeem("   ");
    EXPECT_TRUE(_popup.Shown.empty());
    EXPECT_TRUE(_profile.Sent.empty());

    // With a reply held for 30 frames, "first" is still waiting when "second" starts two frames
    // later.
    _profile.Frames = 30;
    _redeem.RedeemCode("first");
    _loop.StepFrames(2);
    _redeem.RedeemCode("second");
    // The older one has ended; the cover it shares with the newer one stays up until that one ends.
    _loop.StepFrames(5);
    EXPECT_EQ(_loading.Calls, (Strings{"on"}));
    ASSERT_TRUE(_loop.RunUntil([&] { return _events.size() == 1; }, 100));
    // Longer than the 30 frames a reply takes, so a late result from the older redemption would
    // show up in the checks below.
    _loop.StepFrames(40);
    EXPECT_EQ(_profile.Sent, (Strings{"FIRST", "SECOND"}));
    EXPECT_EQ(_events, std::vector<bool>{true});
    EXPECT_EQ(_popup.Shown, Strings{"Gift code: Enjoy!"});
    EXPECT_EQ(_loading.Calls, (Strings{"on", "off"}));
}

// The real gateway on a stand-in: what the player typed reaches the server trimmed and upper-cased.
class RedeemCodeOnStandinTest : public VMR::Tests::NetworkTesting::NetworkFixture {
protected:
    // _network and _persistance come from the base fixture, which is constructed before the
    // members here that use them.
    RedeemCodeOnStandinTest() {
        _network->SetAccessToken("standin-token");
        auto load = _localization.ChangeLanguageAsync(LanguageCode::EN_EN);
        EXPECT_TRUE(Finish(load));
        _users.SetUser(std::make_shared<UserModel>());
    }
    ~RedeemCodeOnStandinTest() override { _redeem.Dispose(); }

    TempDirectory _textFolder;
    VMR::Tests::WrittenTexts _texts = ShopTexts(_textFolder.Path());
    Localization::ParseCustomTagService _parse;
    Localization::LocalizationService _localization{_texts, _persistance, _parse};
    VMR::Core::Scenes::Transition::Profile::Service::NewProfileNetService _gateway{*_network};
    CountingUsers _users;
    VMR::Tests::FakeTimeService _time;
    VMR::Tests::RecordingPopupService _popup;
    JournalLoading _loading;
    Redeem::RedeemCodeService _redeem{_gateway, _users, _time, _localization, _popup, _loading};
};

TEST_F(RedeemCodeOnStandinTest, TheCodeReachesTheServerTrimmedAndItsAnswerIsShown) {
    struct Case {
        const char* Typed;
        std::string Answer;
        const char* Shown;
    };
    const Case cases[] = {
        {"  spring-gift \t", R"({"data":{"redeemCodesClaimReward":{"success":true}}})", "Gift code: Enjoy!"},
        {" used ", VMR::Standin::GraphQLEndpoint::ErrorsDocument({"CODE_ALREADY_USED"}), "Warning: Already used."},
    };
    // Matched to the cases by index, so a new case needs its entry here too.
    const char* sent[] = {"SPRING-GIFT", "USED"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.Typed);
        _popup.Shown.clear();
        // The answer has to be in place before the redemption starts, as the request goes out
        // while the task runs.
        _standin.Api().AnswerOnce("RedeemCodesClaimReward", c.Answer);
        auto task = _redeem.RedeemCodeAsync(c.Typed, {});
        ASSERT_TRUE(Finish(task));
        const auto* request = _standin.Api().Last("RedeemCodesClaimReward");
        // Stops the test when no request arrived, because the next line dereferences the pointer.
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->Variables.at("input").at("code").as_string(), sent[i]);
        EXPECT_EQ(_popup.Shown, Strings{c.Shown});
    }
}

}  // namespace

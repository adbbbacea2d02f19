#include <gtest/gtest.h>

#include "account/auth/AuthLanguageManager.h"
#include "account/auth/AuthSceneWorld.h"
#include "account/auth/AuthTosManager.h"
#include "account/auth/ui/AuthDownloadUIController.h"
#include "account/auth/ui/AuthLanguageUIController.h"
#include "account/auth/ui/AuthTosUIController.h"
#include "account/auth/ui/LanguageWidget.h"

namespace VMR::Tests::AuthTesting {
namespace {

using Core::Scenes::Main::Auth::Logic::AuthLanguageManager;
using Core::Scenes::Main::Auth::Logic::AuthTosManager;
using Core::Scenes::Main::Auth::UI::AuthDownloadUIController;
using Core::Scenes::Main::Auth::UI::AuthLanguageUIController;
using Core::Scenes::Main::Auth::UI::AuthTosUIController;
using Core::Scenes::Main::Auth::UI::LanguageWidget;

// A start with a stored sign-in and the content in place: the language, terms and download screens are never asked for, so they
// stand unmade until a test asks for them.
class AuthLateScreensTest : public AuthSceneWorld {
protected:
    void SetUp() override {
        Boot();
        Settings().Set(DeviceSettings::Language, LanguageCode::EN_EN, true);
        Settings().Set(DeviceSettings::RevisionTOS, int32_t{1}, true);
        Settings().Set(DeviceSettings::AccessToken, Standin::DeviceAuth::MakeJwt("standin-user", 7 * 24 * 3600), true);
        OpenAuthScene();
        ASSERT_TRUE(UntilStep(AuthStep::LoggedIn, 60000));
        // The next run finds the content in place too.
        Restart();
        OpenAuthScene();
        ASSERT_TRUE(UntilStep(AuthStep::LoggedIn, 60000));
        Settle();
    }
    template <class T>
    T& View(const std::string& screen) {
        return *Part(screen).GetComponent<T>();
    }
    template <class T>
    T& SceneResolve() {
        return Scene()->Container()->Resolve<T>();
    }
    bool Has(const std::string& path) { return Find(AUTH, "AuthCanvas/" + path) != nullptr; }
    int Children(const std::string& path) { return Part(path).GetTransform().ChildCount(); }
    std::vector<std::string> FilledCodes() {
        std::vector<std::string> filled;
        for (const char* code : {"DE_DE", "EN_EN", "ES_ES", "FR_FR", "IT_IT", "JA_JP", "KO_KR", "PT_PT", "ZH_CN"}) {
            if (Part(std::string("LanguageScreen/Language_") + code).GetComponent<LanguageWidget>()->IsFilled()) filled.emplace_back(code);
        }
        return filled;
    }
    // Another step, then this one again: the screen's second showing.
    void ShowAgain(AuthStep step) {
        Auth().NavToStep(AuthStep::LogIn);
        Settle();
        Auth().NavToStep(step);
        Settle();
    }
};

TEST_F(AuthLateScreensTest, AStoredStartMakesNoneOfTheThreeScreens) {
    EXPECT_FALSE(View<AuthLanguageUIController>("LanguageScreen").IsMade());
    EXPECT_FALSE(View<AuthTosUIController>("TosScreen").IsMade());
    EXPECT_FALSE(View<AuthDownloadUIController>("DownloadScreen").IsMade());
    for (const char* screen : {"LanguageScreen", "TosScreen", "DownloadScreen"}) EXPECT_EQ(Children(screen), 0) << screen;
}

// A pick made before the screen exists shows on it; its buttons reach the manager from then on, once, and
// a second showing keeps the same buttons.
TEST_F(AuthLateScreensTest, Language_APickMadeBeforeTheFirstShowingShowsOnTheMadeScreen) {
    SceneResolve<AuthLanguageManager>().OnSelectLanguage(LanguageCode::FR_FR);
    Auth().NavToStep(AuthStep::Language);
    Settle();
    ASSERT_TRUE(Shown("LanguageScreen/Language_FR_FR"));
    EXPECT_EQ(FilledCodes(), std::vector<std::string>{"FR_FR"});
    EXPECT_TRUE(Interactable("LanguageScreen/ConfirmButton"));
    const int children = Children("LanguageScreen");

    ShowAgain(AuthStep::Language);
    EXPECT_EQ(Children("LanguageScreen"), children);
    Tap("LanguageScreen/Language_JA_JP");
    EXPECT_EQ(FilledCodes(), std::vector<std::string>{"JA_JP"});
    Tap("LanguageScreen/ConfirmButton");
    EXPECT_EQ(Auth().CurrentLanguageRx().Value(), LanguageCode::JA_JP);
}

// Asked for with and without its return button: the page is made once, each request starts unticked, and
// the tick box made late still drives the confirm button.
TEST_F(AuthLateScreensTest, Terms_MadeAtTheFirstRequestAndReadyAtEachOne) {
    auto& terms = SceneResolve<AuthTosManager>();
    int lines = -1;
    for (const bool withReturn : {true, false}) {
        SCOPED_TRACE(withReturn ? "first, with return" : "again, without");
        terms.OnDisplayTOS(withReturn);
        Settle();
        ASSERT_TRUE(Shown("TosScreen/ConfirmButton"));
        EXPECT_EQ(Part("TosScreen/ReturnButton").ActiveSelf(), withReturn);
        EXPECT_FALSE(Interactable("TosScreen/ConfirmButton"));
        EXPECT_FALSE(Part("TosScreen/CheckBox/CheckMark").ActiveSelf());
        if (lines < 0) lines = Children("TosScreen/Scroll/Content");
        EXPECT_EQ(Children("TosScreen/Scroll/Content"), lines) << "the page is built once";
        Tap("TosScreen/CheckBox");
        EXPECT_TRUE(Interactable("TosScreen/ConfirmButton"));
        EXPECT_TRUE(Part("TosScreen/CheckBox/CheckMark").ActiveSelf());
    }
    // The shipped terms: ten lines and the hidden template.
    EXPECT_EQ(lines, 11);
}

// Fed before its first showing, as a start with nothing to download feeds it, the download screen keeps
// what it was fed and shows it when it is made.
TEST_F(AuthLateScreensTest, Download_FedBeforeItsFirstShowingShowsThatData) {
    auto& view = View<AuthDownloadUIController>("DownloadScreen");
    view.SetDownloadPercentage(0.42f);
    view.SetDownloadDescription("Downloading the cards");
    EXPECT_FALSE(view.IsMade()) << "fed, not yet shown";
    Auth().NavToStep(AuthStep::Download);
    Settle();
    ASSERT_TRUE(Shown("DownloadScreen/DownloadPercentage"));
    EXPECT_EQ(TextOf("DownloadScreen/DownloadPercentage"), "42%");
    EXPECT_EQ(TextOf("DownloadScreen/DownloadDescription"), "Downloading the cards");
    const auto* fill = dynamic_cast<const Platform::RectTransform*>(&Part("DownloadScreen/DownloadBar/Fill").GetTransform());
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.42f);
    const int children = Children("DownloadScreen");
    ShowAgain(AuthStep::Download);
    EXPECT_EQ(Children("DownloadScreen"), children);
}

// The scene replaced while a screen made late fades in, and again before any is made: the old screens
// go with it and the new scene makes none.
TEST_F(AuthLateScreensTest, SceneLeftWhileAScreenMadeLateFadesIn) {
    for (const bool made : {true, false}) {
        SCOPED_TRACE(made ? "mid-fade" : "unmade");
        Platform::Handle<AuthLanguageUIController> old(&View<AuthLanguageUIController>("LanguageScreen"));
        if (made) {
            Auth().NavToStep(AuthStep::Language);
            Loop.StepSeconds(0.2, FRAME);
            ASSERT_TRUE(old->IsMade());
        }
        Nav().Replace(AUTH, {}, true);
        ASSERT_TRUE(Until([&] { return !old && Step() == AuthStep::LoggedIn; }, 60000));
        Settle();
        EXPECT_FALSE(View<AuthLanguageUIController>("LanguageScreen").IsMade());
    }
}

}  // namespace
}  // namespace VMR::Tests::AuthTesting

/*
 * Checks single screens of the sign-in scene by driving them directly instead of playing the flow
 * through. SetUp opens the scene with nothing stored, so the language question is pending and the
 * other screens can be filled, stepped and read without the flow moving under them. Tests reach
 * the views as components of parts found by path, and the services through the scene's container.
 * Time passes in stepped frames, which lets a fade or the slideshow be caught at a chosen moment.
 */
#include <gtest/gtest.h>

#include "account/auth/AuthDownloadManager.h"
#include "account/auth/AuthSceneWorld.h"
#include "account/auth/ui/AuthDownloadUIController.h"
#include "account/auth/ui/AuthRegisterUIController.h"
#include "account/auth/ui/AuthUIControllerV2.h"
#include "account/auth/ui/LanguageWidget.h"
#include "account/auth/ui/TOSPoolContainer.h"
#include "assets/libraries/EditorAssets.h"
#include "platform/ui/Image.h"

namespace VMR::Tests::AuthTesting {
namespace {

using Core::Scenes::Main::Auth::Logic::AuthDownloadManager;
using Core::Scenes::Main::Auth::UI::AuthDownloadUIController;
using Core::Scenes::Main::Auth::UI::LanguageWidget;

// The sign-in scene as the first start opens it: the language question pending, the other screens idle.
class AuthScreensTest : public AuthSceneWorld {
protected:
    void SetUp() override {
        Boot();
        OpenAuthScene();
        ASSERT_TRUE(UntilStep(AuthStep::Language));
        Settle();
    }
    bool Filled(const std::string& code) {
        return Part("LanguageScreen/Language_" + code).GetComponent<LanguageWidget>()->IsFilled();
    }
    std::vector<std::string> FilledCodes() {
        std::vector<std::string> filled;
        // The result follows the order of this list, not the order of the picks, so expected lists
        // have to be written in the same order: FR_FR before IT_IT.
        for (const char* code : {"DE_DE", "EN_EN", "ES_ES", "FR_FR", "IT_IT", "JA_JP", "KO_KR", "PT_PT", "ZH_CN"}) {
            if (Filled(code)) filled.emplace_back(code);
        }
        return filled;
    }
    void Hover(const std::string& code) {
        Platform::TestInput::Hover(Centre(Part("LanguageScreen/Language_" + code)));
        Loop.Step(FRAME);
        Loop.Step(FRAME);
    }
    AuthDownloadUIController& Download() { return *Part("DownloadScreen").GetComponent<AuthDownloadUIController>(); }
};

TEST_F(AuthScreensTest, Language_HoverFillsPickingMovesTheFillConfirmSendsTheLastPick) {
    EXPECT_TRUE(FilledCodes().empty());
    EXPECT_FALSE(Interactable("LanguageScreen/ConfirmButton"));
    struct Action {
        std::string Name;
        std::function<void()> Run;
        std::vector<std::string> Filled;
    };
    // The actions build on one another. Before a pick the fill follows the pointer, so Korean
    // replaces German. A pick keeps its fill, so hovering Italian with French picked fills both,
    // and hovering French leaves just the one. Leaving takes away the hover fill but not the pick.
    const std::vector<Action> actions = {
        {"hover German", [&] { Hover("DE_DE"); }, {"DE_DE"}},
        {"hover Korean", [&] { Hover("KO_KR"); }, {"KO_KR"}},
        {"pick Japanese", [&] { Tap("LanguageScreen/Language_JA_JP"); }, {"JA_JP"}},
        {"pick French", [&] { Tap("LanguageScreen/Language_FR_FR"); }, {"FR_FR"}},
        {"hover Italian", [&] { Hover("IT_IT"); }, {"FR_FR", "IT_IT"}},
        {"hover French", [&] { Hover("FR_FR"); }, {"FR_FR"}},
        {"leave", [&] { Platform::TestInput::Leave(); Loop.Step(FRAME); Loop.Step(FRAME); }, {"FR_FR"}},
    };
    for (const auto& action : actions) {
        action.Run();
        EXPECT_EQ(FilledCodes(), action.Filled) << action.Name;
    }
    EXPECT_TRUE(Interactable("LanguageScreen/ConfirmButton"));
    // Chinese is hovered right before the confirm to show that the pick is sent, and not the
    // language the pointer passed over last.
    Hover("ZH_CN");
    Tap("LanguageScreen/ConfirmButton");
    ASSERT_TRUE(Until([&] { return Auth().CurrentLanguageRx().Value() == LanguageCode::FR_FR; }, 60));
    EXPECT_EQ(Auth().LanguageForUpdateUser, LanguageCode::FR_FR);
}

TEST_F(AuthScreensTest, DownloadPercentage_IsClampedAndCutToAWholeNumber) {
    struct Case {
        float Value;
        float Bar;
        std::string Text;
    };
    Download().Prepare();
    // Values outside 0 to 1 are clamped: 1.5 gives a full bar and 100%, -0.2 an empty bar and 0%.
    // The text is cut, not rounded: 0.999 is 99.9 percent and shows 99%, while the bar keeps
    // 0.999.
    for (const auto& c : {Case{1.5f, 1.0f, "100%"}, Case{-0.2f, 0.0f, "0%"}, Case{0.999f, 0.999f, "99%"}, Case{0.5f, 0.5f, "50%"}}) {
        Download().SetDownloadPercentage(c.Value);
        const auto* fill = dynamic_cast<const Platform::RectTransform*>(&Part("DownloadScreen/DownloadBar/Fill").GetTransform());
        EXPECT_FLOAT_EQ(fill->AnchorMax().x, c.Bar) << c.Value;
        EXPECT_EQ(TextOf("DownloadScreen/DownloadPercentage"), c.Text) << c.Value;
    }
}

TEST_F(AuthScreensTest, Steps_ANewStepStopsThePreviousFadeAndLeavesOneScreen) {
    Auth().NavToStep(AuthStep::TOS);
    // About nine frames, less than the second that Settle allows for a fade, so the next step is
    // meant to come while the terms are still fading in.
    Loop.StepSeconds(0.3, FRAME);
    Auth().NavToStep(AuthStep::Download);
    Settle();
    EXPECT_TRUE(Shown("DownloadScreen"));
    EXPECT_FALSE(Shown("TosScreen"));
    EXPECT_FALSE(Shown("LanguageScreen"));
    EXPECT_FALSE(Part("TosScreen").ActiveSelf());
    // Counted before the same step is asked for again; an equal count afterwards proves that no
    // second line was written.
    const size_t shows = std::count_if(Logs.Lines.begin(), Logs.Lines.end(),
                                       [](const auto& line) { return line.second.find("Showing the Download step") != std::string::npos; });
    Auth().NavToStep(AuthStep::Download);
    EXPECT_EQ(std::count_if(Logs.Lines.begin(), Logs.Lines.end(),
                            [](const auto& line) { return line.second.find("Showing the Download step") != std::string::npos; }),
              static_cast<long>(shows))
        << "the same step publishes nothing";
}

// Which slot shows which picture after each transition, for slideshows of one, two and three cards.
TEST_F(AuthScreensTest, Slideshow_SlotsTakeTurnsAcrossTheWrap) {
    auto& assets = Resolve<Core::Services::Addressables::EditorAssets>();
    const std::vector<std::string> names = {"deck-box-fire", "deck-box-water", "deck-box-earth"};
    struct Case {
        size_t Cards;
        // Per transition: the slot shown afterwards ("1" ArtDisplayer, "2" ArtDisplayer2) and its picture.
        std::vector<std::pair<std::string, std::string>> Shown;
    };
    // The first card starts in slot 2, so the first transition shows slot 1, and the slots then
    // alternate. After transition t, counted from 0, the picture is card (t + 1) modulo the number
    // of cards. Three cards give 1, 2, 0, that is water, earth, fire; two give 1, 0, 1; a single
    // card gives 0 each time.
    const Case cases[] = {
        {1, {{"1", "deck-box-fire"}, {"2", "deck-box-fire"}, {"1", "deck-box-fire"}}},
        {2, {{"1", "deck-box-water"}, {"2", "deck-box-fire"}, {"1", "deck-box-water"}}},
        {3, {{"1", "deck-box-water"}, {"2", "deck-box-earth"}, {"1", "deck-box-fire"}}},
    };
    auto& manager = Scene()->Container()->Resolve<AuthDownloadManager>();
    for (const auto& c : cases) {
        auto& view = Download();
        view.Ians = {"1020110001001", "1020110001002", "1020110001003"};
        // Both lists get the same length, because a card without a picture ends the show, as the
        // next test checks.
        view.Ians.resize(c.Cards);
        view.Sprites.clear();
        for (size_t i = 0; i < c.Cards; ++i) view.Sprites.push_back(assets.FindSprite(names[i]));
        manager.StartAnim();
        Loop.Step(FRAME);
        EXPECT_EQ(view.GetParts().ArtDisplayer2->SpriteName(), "deck-box-fire");
        EXPECT_FLOAT_EQ(view.GetParts().ArtDisplayer2->GetColor().a, 1.0f);
        EXPECT_FLOAT_EQ(view.GetParts().ArtDisplayer->GetColor().a, 0.0f);
        for (size_t transition = 0; transition < c.Shown.size(); ++transition) {
            const auto& [slot, picture] = c.Shown[transition];
            auto& shown = slot == "1" ? view.GetParts().ArtDisplayer : view.GetParts().ArtDisplayer2;
            auto& hidden = slot == "1" ? view.GetParts().ArtDisplayer2 : view.GetParts().ArtDisplayer;
            ASSERT_TRUE(Until([&] { return shown->GetColor().a == 1.0f && hidden->GetColor().a == 0.0f; }, 400))
                << c.Cards << " cards, transition " << transition;
            EXPECT_EQ(shown->SpriteName(), picture) << c.Cards << " cards, transition " << transition;
            // On to the next cycle's fades.
            Loop.StepSeconds(1.6, FRAME);
        }
    }
}

TEST_F(AuthScreensTest, Slideshow_AShorterPictureListEndsTheShowWithAnErrorLine) {
    auto& view = Download();
    // Two cards but one picture: card 0 can be shown, card 1 has nothing behind it. Eight seconds,
    // about 240 frames, leave time for the first transition to come up, and slot 2 has to keep the
    // first picture.
    view.Ians = {"1020110001001", "1020110001002"};
    view.Sprites = {Resolve<Core::Services::Addressables::EditorAssets>().FindSprite("deck-box-fire")};
    Scene()->Container()->Resolve<AuthDownloadManager>().StartAnim();
    Loop.StepSeconds(8.0, FRAME);
    const bool logged = std::any_of(Logs.Lines.begin(), Logs.Lines.end(), [](const auto& line) {
        return line.first == Platform::LogLevel::Error && line.second.find("No picture for card 1") != std::string::npos;
    });
    EXPECT_TRUE(logged);
    EXPECT_EQ(view.GetParts().ArtDisplayer2->SpriteName(), "deck-box-fire");
}

TEST_F(AuthScreensTest, Terms_OneLineElementPerLineWithTheLinkMadeClickable) {
    Auth().NavToStep(AuthStep::TOS);
    Settle();
    auto& content = Part("TosScreen/Scroll/Content");
    std::vector<std::string> lines;
    for (int i = 0; i < content.GetTransform().ChildCount(); ++i) {
        auto& child = content.GetTransform().GetChild(i).GetGameObject();
        // LineTemplate begins with Line as well, so it is shut out by its full name; counting it
        // would make eleven lines instead of ten.
        if (child.Name().rfind("Line", 0) == 0 && child.Name() != "LineTemplate") {
            lines.push_back(child.GetComponent<Platform::Text>()->GetText());
        }
    }
    // The shipped text: a title and four paragraphs between blank lines, and the empty piece after the
    // last line feed.
    ASSERT_EQ(lines.size(), 10u);
    // Even indexes hold text and odd ones the blank lines between: the title at 0, the paragraphs
    // at 2, 4, 6 and 8. That makes nine, and the empty piece at index 9 is the tenth.
    EXPECT_TRUE(lines[9].empty());
    EXPECT_NE(lines[0].find("Terms of service"), std::string::npos);
    EXPECT_TRUE(lines[1].empty());
    EXPECT_NE(lines[2].find("<b>Vellmoor</b>"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[8].find('$'), std::string::npos);
    EXPECT_EQ(lines[8].find("[link"), std::string::npos) << lines[8];
    EXPECT_NE(lines[8].find("https://www.vellmoor-game.example/terms"), std::string::npos) << lines[8];
    EXPECT_FALSE(Part("TosScreen/Scroll/Content/LineTemplate").ActiveSelf());
}

TEST_F(AuthScreensTest, FlowlessViews_AnswerAsBuilt) {
    auto& single = *Part("Unused/AuthV2").GetComponent<Core::Scenes::Main::Auth::UI::AuthUIControllerV2>();
    int logins = 0;
    auto subscription = single.LoginEvent().Subscribe([&](const Platform::Unit&) { ++logins; });
    // The click event is invoked directly instead of tapped, so the test does not depend on
    // whether the view can be seen; Register further down is hidden.
    Part("Unused/AuthV2/LoginButton").GetComponent<Platform::Button>()->OnClick().Invoke();
    EXPECT_EQ(logins, 1);
    // The lambda holds logins by reference, so the subscription is ended while the counter still
    // exists.
    subscription.Dispose();

    auto& entry = *Part("Unused/TOSPool/Content/Row").GetComponent<Core::Scenes::Main::Auth::UI::TOSPoolEntry>();
    entry.SetText("A line of terms");
    EXPECT_EQ(TextOf("Unused/TOSPool/Content/Row/Text"), "A line of terms");
    EXPECT_NE(Part("Unused/TOSPool").GetComponent<Core::Scenes::Main::Auth::UI::TOSPoolContainer>(), nullptr);

    auto& form = *Part("Unused/Register").GetComponent<Core::Scenes::Main::Auth::UI::AuthRegisterUIController>();
    EXPECT_FALSE(Shown("Unused/Register"));
    EXPECT_TRUE(form.UsernameInput && form.EmailInput);
    int returns = 0;
    int confirms = 0;
    auto onReturn = form.ReturnEvent().Subscribe([&](const Platform::Unit&) { ++returns; });
    auto onConfirm = form.ConfirmEvent().Subscribe([&](const Platform::Unit&) { ++confirms; });
    Part("Unused/Register/ConfirmButton").GetComponent<Platform::Button>()->OnClick().Invoke();
    // returns stands first in the pair, so (0, 1) means that the confirm button raised only its
    // own event.
    EXPECT_EQ(std::make_pair(returns, confirms), std::make_pair(0, 1));
    Part("Unused/Register/ReturnButton").GetComponent<Platform::Button>()->OnClick().Invoke();
    EXPECT_EQ(std::make_pair(returns, confirms), std::make_pair(1, 1));
    form.SetConfirmInteractable(false);
    EXPECT_FALSE(Interactable("Unused/Register/ConfirmButton"));
    form.SetConfirmInteractable(true);
    EXPECT_TRUE(Interactable("Unused/Register/ConfirmButton"));
    onReturn.Dispose();
    onConfirm.Dispose();
}

}  // namespace
}  // namespace VMR::Tests::AuthTesting

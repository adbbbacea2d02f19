/*
 * Turns the terms text into a page of separate lines and passes the player's answer on to the auth
 * service. Initialize listens for requests at once, but hooks the screen's own events and builds
 * the page only when the screen is made. After that, each request resets the screen, and its tick
 * box decides whether confirm can be pressed.
 */
#include "account/auth/AuthTosManager.h"

#include <string>
#include <vector>

#include "account/auth/ui/AuthTosUIController.h"
#include "account/auth/ui/AuthUIController.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/localization/ParseCustomTagService.h"
#include "utils/MarkdownUtils.h"

namespace VMR::Core::Scenes::Main::Auth::Logic {

namespace {

// Every line feed splits, empty pieces kept: n line feeds give n + 1 lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t found = text.find('\n'); found != std::string::npos; found = text.find('\n', start)) {
        lines.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    // What follows the last line feed is kept even when empty: "a\n" gives "a" and "", and an
    // empty text gives one empty line.
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

void AuthTosManager::Initialize() {
    auto* screen = _ui.TOS.Get();
    _disposables.Add(_auth.DisplayTOSEvent().Subscribe([this](const bool& displayReturn) { OnDisplayTOS(displayReturn); }));
    if (!screen) return;
    // The page is made at the screen's first showing, which a start with the terms accepted never reaches.
    if (screen->IsMade()) {
        FollowScreen(*screen);
        return;
    }
    _disposables.Add(screen->MadeEvent().Subscribe([this](const Platform::Unit&) {
        // The screen is looked up again when the event arrives, so no pointer from Initialize is
        // kept in the subscription.
        if (auto* made = _ui.TOS.Get()) FollowScreen(*made);
    }));
}

// Meant to run once for a screen: a second run would subscribe each handler again, and build the
// page again.
void AuthTosManager::FollowScreen(UI::AuthTosUIController& screen) {
    _disposables.Add(screen.ConfirmEvent().Subscribe([this](const Platform::Unit&) { OnConfirm(); }));
    _disposables.Add(screen.ReturnEvent().Subscribe([this](const Platform::Unit&) { OnReturn(); }));
    _disposables.Add(screen.ToggleEvent().Subscribe([this](const bool& on) { OnToggleValueChanged(on); }));
    BuildPage(screen);
}

void AuthTosManager::BuildPage(UI::AuthTosUIController& screen) {
    const std::string rich = Utils::MarkdownUtils::ToRichText(screen.TosContent(), PARAGRAPH_SIZE, false);
    const auto copies = screen.SetTos(SplitLines(rich));
    for (auto* copy : copies) {
        std::string text = "$" + copy->GetText();
        // The parser works on the local string and also gets the text object; what it leaves in
        // the string is then written back as the line's text.
        _tags.ParseCustomTag(text, copy);
        copy->SetText(std::move(text));
    }
}

void AuthTosManager::OnDisplayTOS(bool displayReturn) {
    // The step changes first, because showing the screen is what normally makes it; the resets
    // below then act on a finished page.
    _auth.NavToStep(AuthStep::TOS);
    auto* screen = _ui.TOS.Get();
    if (!screen) return;
    // Its showing has made it; made here too, should the step be shown later.
    screen->Prepare();
    if (auto* check = screen->Check()) check->SetIsOn(false);
    screen->EnableReturnBtn(displayReturn);
    screen->ResetScrollRect();
}

void AuthTosManager::OnToggleValueChanged(bool on) {
    auto* screen = _ui.TOS.Get();
    if (!screen) return;
    screen->EnableCheck(on);
    screen->SetConfirmInteractable(on);
}

}  // namespace VMR::Core::Scenes::Main::Auth::Logic

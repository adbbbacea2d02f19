/*
 * Turns button handles into click streams and switches between the options and the loading line.
 * Missing parts are skipped.
 */
#include "account/auth/ui/AuthLogInUIController.h"

namespace VMR::Core::Scenes::Main::Auth::UI {

// The button is looked up at the call: a stream asked for before SetParts is not connected to the
// button set later.
Platform::Observable<Platform::Unit> AuthLogInUIController::Clicks(const Platform::Handle<Platform::Button>& button) {
    auto* target = button.Get();
    return target ? target->OnClickAsObservable() : Platform::Observable<Platform::Unit>();
}

void AuthLogInUIController::SetButtonActive(const Platform::Handle<Platform::Button>& button, bool on) {
    if (auto* target = button.Get()) target->GetGameObject().SetActive(on);
}

void AuthLogInUIController::ShowLoading(bool on) {
    if (auto* loading = _parts.LoadingContainer.Get()) loading->SetActive(on);
    if (auto* options = _parts.OptionsContainer.Get()) options->SetActive(!on);
}

void AuthLogInUIController::SetLoadingText(const std::string& text) {
    if (auto* line = _parts.LoadingText.Get()) line->SetText(text);
}

}  // namespace VMR::Core::Scenes::Main::Auth::UI

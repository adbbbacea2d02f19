/*
 * Fills the logged-in screen and exposes its buttons as click streams. The parts come through
 * SetParts, which has to run before the streams are asked for or values are set, since a missing
 * part is skipped and the value is not kept.
 */
#include "account/auth/ui/AuthLoggedInUIController.h"

#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Auth::UI {

namespace {

// A missing button gives a default stream, so callers can subscribe without a null check.
Platform::Observable<Platform::Unit> ClicksOf(const Platform::Handle<Platform::Button>& handle) {
    auto* button = handle.Get();
    return button ? button->OnClickAsObservable() : Platform::Observable<Platform::Unit>();
}

}  // namespace

// Defined here because the header only forward-declares the button, image and text types, while
// the includes above complete them for the handles in Parts.
AuthLoggedInUIController::AuthLoggedInUIController() = default;
AuthLoggedInUIController::~AuthLoggedInUIController() = default;

void AuthLoggedInUIController::SetParts(Parts parts) { _parts = std::move(parts); }

Platform::Observable<Platform::Unit> AuthLoggedInUIController::EnterEvent() const { return ClicksOf(_parts.EnterBtn); }
Platform::Observable<Platform::Unit> AuthLoggedInUIController::FeddbackEvent() const { return ClicksOf(_parts.FeedbackBtn); }
Platform::Observable<Platform::Unit> AuthLoggedInUIController::SettingsEvent() const { return ClicksOf(_parts.SettingsBtn); }
Platform::Observable<Platform::Unit> AuthLoggedInUIController::LogOutEvent() const { return ClicksOf(_parts.LogOutBtn); }

void AuthLoggedInUIController::SetUsername(const std::string& text) {
    if (auto* name = _parts.Username.Get()) name->SetText(text);
}

void AuthLoggedInUIController::SetAvatar(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* image = _parts.Avatar.Get()) image->SetSprite(std::move(sprite));
}

void AuthLoggedInUIController::SetFrame(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* image = _parts.Frame.Get()) image->SetSprite(std::move(sprite));
}

// Switches the container only; sprites already set stay on their images.
void AuthLoggedInUIController::EnableAvatar(bool on) {
    if (auto* container = _parts.AvatarContainer.Get()) container->SetActive(on);
}

}  // namespace VMR::Core::Scenes::Main::Auth::UI

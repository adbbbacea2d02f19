/*
 * Runs the code panel: it rewrites the typed code into its display form and offers the two
 * buttons' clicks as observables. Start subscribes to the field, and each change starts a task
 * that waits a frame before it writes. The lifetime source made in Start cancels those tasks when
 * the panel is destroyed.
 */
#include "matchmaking/lobby/preparation/view/LobbyCodeController.h"

#include "contracts/helpers/StringUtils.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "ui/widgets/AnimatedCanvasGroup.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Lobby::Preparation::View {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;

LobbyCodeController::~LobbyCodeController() { CancellationTokenSourceExtensions::CancelAndDispose(_lifetime); }

void LobbyCodeController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Group, _parts.CodeField, _parts.JoinButton, _parts.SpectateButton);
}

void LobbyCodeController::Start() {
    _lifetime = std::make_unique<CancellationTokenSource>();
    if (auto* field = _parts.CodeField.Get())
        _changes = field->OnValueChangedAsObservable().Subscribe([this](const std::string& text) { FormatAsync(text).Forget(); });
}

void LobbyCodeController::OnDestroy() {
    // Unsubscribed before the source goes, so that no further text change starts a rewrite during
    // teardown.
    _changes.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_lifetime);
    _lifetime.reset();
}

std::string LobbyCodeController::Code() const {
    auto* field = _parts.CodeField.Get();
    return field ? field->GetText() : std::string();
}

bool LobbyCodeController::IsVisible() const {
    auto* group = _parts.Group.Get();
    return group && group->IsVisible();
}

Task<> LobbyCodeController::SetVisibleAwaitable(bool isVisible) {
    if (auto* group = _parts.Group.Get()) return group->ShowAwaitable(isVisible);
    return {};
}

Observable<Unit> LobbyCodeController::JoinEvent() const {
    // A missing button gives a default observable, so callers can subscribe without a check of
    // their own.
    auto* button = _parts.JoinButton.Get();
    return button ? button->OnClickAsObservable() : Observable<Unit>();
}

Observable<Unit> LobbyCodeController::SpectateButton() const {
    auto* button = _parts.SpectateButton.Get();
    return button ? button->OnClickAsObservable() : Observable<Unit>();
}

void LobbyCodeController::SetButtonsInteractable(bool isInteractable) {
    for (auto* button : {_parts.JoinButton.Get(), _parts.SpectateButton.Get()})
        if (button) button->SetInteractable(isInteractable);
}

Task<> LobbyCodeController::FormatAsync(std::string code) {
    // There is no source before Start or after OnDestroy, and this method is public, so a call at
    // those times ends here.
    if (!_lifetime) co_return;
    const CancellationToken token = _lifetime->Token();
    Handle<InputField> field = _parts.CodeField;
    co_await NextFrame(token);
    // Looked up only after the wait, since the field can be destroyed during that frame.
    auto* live = field.Get();
    if (!live || token.IsCancellationRequested()) co_return;
    const std::string formatted = Utils::StringUtils::FormatLobbyCode(code);
    live->SetTextWithoutNotify(formatted);
    // The rewrite can change the text's length, so the old caret position may no longer fit. The
    // caret goes to the end, even after an edit in the middle of the code.
    live->SetCaretPosition(static_cast<int>(formatted.size()));
}

}  // namespace VMR::Core::Scenes::Transition::Lobby::Preparation::View

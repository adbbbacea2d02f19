/*
 * Passes calls for the player or the opponent on to the matching card, and animates the searching
 * label. The label runs in two phases: a scale tween, then, for a search, a loop that rewrites its
 * text with a changing number of dots. Each SetSearching call renews the token source before it
 * starts SearchingAsync, and the loop ends once its token is cancelled. Construct and SetParts
 * must both have run before the label can animate.
 */
#include "matchmaking/versus/VersusParticipantsController.h"

#include <optional>
#include <utility>

#include "contracts/helpers/StringUtils.h"
#include "matchmaking/versus/VersusParameters.h"
#include "matchmaking/versus/VersusParticipantWidget.h"
#include "matchmaking/versus/VersusTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/localization/LocalizationService.h"
#include "utils/ScreenMotion.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Versus {

using Utils::Extensions::CancellationTokenSourceExtensions;

VersusParticipantsController::~VersusParticipantsController() { CancellationTokenSourceExtensions::CancelAndDispose(_searchToken); }

void VersusParticipantsController::SetParts(const Parts& parts) {
    _player = Platform::Handle<VersusParticipantWidget>(parts.Player);
    _opponent = Platform::Handle<VersusParticipantWidget>(parts.Opponent);
    _searchingText = Platform::Handle<Platform::Text>(parts.SearchingText);
    _cancelButton = Platform::Handle<Platform::Button>(parts.CancelButton);
}

void VersusParticipantsController::Awake() { Hide(); }

void VersusParticipantsController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_searchToken);
    _searchToken.reset();
}

VersusParticipantWidget* VersusParticipantsController::Side(bool isPlayer) const {
    return isPlayer ? _player.Get() : _opponent.Get();
}

// The cards jump out of view at once, while a label that is showing shrinks over its tween.
void VersusParticipantsController::Hide() {
    if (auto* player = _player.Get()) player->Hide();
    if (auto* opponent = _opponent.Get()) opponent->Hide();
    SetSearching(false);
}

void VersusParticipantsController::SetCancelInteractable(bool isInteractable) {
    Platform::Button* button = _cancelButton.Get();
    if (!button) return;
    button->SetInteractable(isInteractable);
    // The whole object follows the flag, so a cancel that can't be pressed is hidden, not greyed
    // out.
    button->GetGameObject().SetActive(isInteractable);
}

void VersusParticipantsController::SetParticipant(bool isPlayer, const std::string& name, std::shared_ptr<Platform::Sprite> avatar,
                                                  std::shared_ptr<Platform::Sprite> frame) {
    if (auto* side = Side(isPlayer)) side->SetParticipant(name, std::move(avatar), std::move(frame));
}

void VersusParticipantsController::ShowParticipant(bool isPlayer, bool isVisible) {
    if (auto* side = Side(isPlayer)) side->Show(isVisible);
}

void VersusParticipantsController::SetReady(bool isPlayer, bool isReady) {
    if (auto* side = Side(isPlayer)) side->SetReady(isReady);
}

void VersusParticipantsController::SetSearching(bool isSearching) {
    _searchToken = CancellationTokenSourceExtensions::Renew(_searchToken);
    SearchingAsync(isSearching, _searchToken->Token()).Forget();
}

Platform::Task<> VersusParticipantsController::SearchingAsync(bool isSearching, Platform::CancellationToken token) {
    Platform::Text* label = _searchingText.Get();
    if (!label || !_params) co_return;
    // Only a label exactly at its end scale stops here. One caught partway, say at 0.4, goes on to
    // the tween, which sets the scale from the curve and not from 0.4.
    if (label->GetTransform().LocalScale().x == (isSearching ? 1.0f : 0.0f)) co_return;
    const Platform::AnimationCurve easing = isSearching ? _params->SearchingShowEasing : _params->SearchingHideEasing;
    Platform::Handle<Platform::Text> held(label);
    // The label grows from nothing and shrinks back to it; its dots then run for as long as the search.
    std::optional<Utils::ScreenMotion::Scope> moving;
    // Held in an optional so that it can end with the tween; a plain local would last through the
    // dots loop, as long as the whole search.
    moving.emplace();
    auto tween = VersusTweens::LinearAsync(
        [held, easing, isSearching](float p) {
            if (Platform::Text* live = held.Get()) {
                const float e = easing.Evaluate(p);
                // The hide curve is also read forwards and then turned over: e = 0.25 leaves the
                // label at 0.75 of its size.
                const float k = isSearching ? e : 1.0f - e;
                live->GetTransform().SetLocalScale({k, k, k});
            }
        },
        0.0f, 1.0f, _params->SearchingDuration, token);
    co_await tween;
    moving.reset();
    if (!isSearching || token.IsCancellationRequested()) co_return;

    const std::string text =
        Utils::StringUtils::ToUpper(_localization ? _localization->Get(SEARCHING_KEY) : std::string());
    std::string fixedLine;
    std::string dottedLine = text;
    // Only a text with exactly one line break is split: "A\nB" keeps "A" fixed and puts the dots
    // on "B". With none, or with two or more, the whole text takes the dots below an empty first
    // line.
    if (const auto split = text.find('\n'); split != std::string::npos && text.find('\n', split + 1) == std::string::npos) {
        fixedLine = text.substr(0, split);
        dottedLine = text.substr(split + 1);
    }
    // A zero interval would step the dots every frame; the loop still yields at each step.
    const float interval = _params->SearchingDeltaTime;
    int dots = 0;
    while (!token.IsCancellationRequested()) {
        if (interval > 0.0f) {
            auto pause = Platform::Delay(interval, token);
            co_await pause;
        } else {
            auto pause = Platform::NextFrame(token);
            co_await pause;
        }
        // The wait may have ended because of a cancel, so the token is read again before the text
        // is touched.
        if (token.IsCancellationRequested()) co_return;
        dots = (dots + 1) % 4;
        // The count has already moved on, so the first text written carries one dot, and 3 wraps
        // to 0. The handle is looked up anew since the label may have gone during the wait.
        if (Platform::Text* live = held.Get()) live->SetText(fixedLine + "\n" + Utils::StringUtils::WithDots(dottedLine, dots));
    }
}

}  // namespace VMR::Core::Scenes::Transition::Versus

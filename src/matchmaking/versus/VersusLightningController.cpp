/*
 * Drives two lightning images: one struck in an endless loop, the other struck on each button
 * click together with a thunder. Awake hides both, hooks the button and starts the loop; from then
 * on the loop and the clicks share StrikeAsync but have a cancellation source each, so cutting a
 * click strike leaves the loop running. The pictures and the tuning record must be set before
 * Awake, because the loop checks them once at its start and ends if either is missing. OnDestroy
 * cancels both sources.
 */
#include "matchmaking/versus/VersusLightningController.h"

#include <utility>

#include "matchmaking/versus/VersusParameters.h"
#include "matchmaking/versus/VersusTweens.h"
#include "overlays/audio/AudioService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Transition::Versus {

using Utils::Extensions::CancellationTokenSourceExtensions;

// Cancels here as well as in OnDestroy, because the coroutines use this object's fields and must
// be told to stop before those fields go.
VersusLightningController::~VersusLightningController() {
    CancellationTokenSourceExtensions::CancelAndDispose(_autoToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_clickToken);
}

// The raw pointers go into handles, and each later use fetches the object again and tests it for
// null.
void VersusLightningController::SetParts(Parts parts) {
    _autoLightning = Platform::Handle<Platform::Image>(parts.AutoLightning);
    _clickLightning = Platform::Handle<Platform::Image>(parts.ClickLightning);
    _button = Platform::Handle<Platform::Button>(parts.Button);
    _sprites = std::move(parts.Sprites);
}

void VersusLightningController::Awake() {
    if (Platform::Image* bolt = _autoLightning.Get()) bolt->GetGameObject().SetActive(false);
    if (Platform::Image* bolt = _clickLightning.Get()) bolt->GetGameObject().SetActive(false);
    if (Platform::Button* button = _button.Get()) button->OnClick().AddListener([this] { OnClick(); });
    // Past its opening check, the loop ends only through the token of this source.
    _autoToken = CancellationTokenSourceExtensions::Renew(_autoToken);
    AutoLoopAsync(_autoToken->Token()).Forget();
}

void VersusLightningController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_autoToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_clickToken);
    _autoToken.reset();
    _clickToken.reset();
}

// Returns the thunder for the current index and moves the index on, wrapping at SOUND_COUNT:
// indices 0, 1, 2 give thunder 1, 2, 3, and then 0 comes round again.
Services::Audio::AudioPlaySounds VersusLightningController::GetSound() {
    using Services::Audio::AudioPlaySounds;
    const int index = _soundIndex;
    _soundIndex = index + 1 >= SOUND_COUNT ? 0 : index + 1;
    switch (index) {
        case 1: return AudioPlaySounds::sfx_play_versus_thunder_2;
        case 2: return AudioPlaySounds::sfx_play_versus_thunder_3;
        default: return AudioPlaySounds::sfx_play_versus_thunder_1;
    }
}

void VersusLightningController::OnClick() {
    _clickToken = CancellationTokenSourceExtensions::Renew(_clickToken);
    if (!_sprites.empty()) StrikeAsync(_clickLightning, _clickToken->Token()).Forget();
    // The thunder is taken before the audio test, so the rotation moves on even when no service
    // was injected.
    const auto sound = GetSound();
    if (_audio) _audio->PlaySound(sound);
}

Platform::Task<> VersusLightningController::AutoLoopAsync(Platform::CancellationToken token) {
    if (_sprites.empty() || !_params) {
        Utils::Logging::Log::Error(MISSING_SPRITES, std::string_view("VersusLightningController"));
        co_return;
    }
    auto delay = VersusTweens::WaitAsync(_params->TimeBeforeStart, token);
    co_await delay;
    while (!token.IsCancellationRequested()) {
        // A new pause is drawn each round and counts from the end of the previous strike, which is
        // awaited below. With a pause of 2 s and a strike of 0.5 s, bolts start 2.5 s apart.
        const float pause = Platform::Random::Range(_params->MinDelay, _params->MaxDelay);
        // A pause of nothing would strike again within the same frame for ever.
        if (pause > 0.0f) {
            auto wait = Platform::Delay(pause, token);
            co_await wait;
        } else {
            auto wait = Platform::NextFrame(token);
            co_await wait;
        }
        // A wait that comes back after a cancel must not begin one more strike.
        if (token.IsCancellationRequested()) co_return;
        auto strike = StrikeAsync(_autoLightning, token);
        co_await strike;
    }
}

// Plays one whole strike on the given image: random look first, then the fill from 0 to 1, then
// the fade, then hidden again.
Platform::Task<> VersusLightningController::StrikeAsync(Platform::Handle<Platform::Image> bolt, Platform::CancellationToken token) {
    Platform::Image* image = bolt.Get();
    if (!image || _sprites.empty() || !_params) co_return;
    const VersusLightningParameters& params = *_params;
    auto& rect = image->RectRef();
    const float x = Platform::Random::Range(0.1f, 0.9f);
    // Both anchors get the same x, so the bolt hangs on one vertical line between 10% and 90% of
    // the parent's width, while its vertical anchors stay as placed.
    rect.SetAnchors({x, rect.AnchorMin().y}, {x, rect.AnchorMax().y});
    // The index relies on the integer Range leaving out its upper bound.
    image->SetSprite(_sprites[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(_sprites.size())))]);
    // One factor serves all four channels, so the colour lies on the straight line between the two
    // ends: red from 0.2 to 1.0 with t = 0.5 gives 0.6.
    const float t = Platform::Random::Value();
    const auto& a = params.StartColor;
    const auto& b = params.EndColor;
    image->SetColor({a.r + t * (b.r - a.r), a.g + t * (b.g - a.g), a.b + t * (b.b - a.b), a.a + t * (b.a - a.a)});
    const float scaleX = Platform::Random::Value() < 0.5f ? 1.0f : -1.0f;
    const float scaleY = Platform::Random::Value() < 0.5f ? 1.0f : -1.0f;
    image->GetTransform().SetLocalScale({scaleX, scaleY, 1.0f});
    // A vertical mirror also turns the fill direction over, so the origin switches along with the
    // sign of the scale.
    image->SetFillOrigin(scaleY > 0.0f ? 1 : 0);
    image->SetFillAmount(0.0f);
    image->GetGameObject().SetActive(true);

    // A zero or negative duration from the record is replaced by the minimum of 0.05 s.
    const float appearance = params.AppearanceDuration > 0.0f ? params.AppearanceDuration : MIN_APPEARANCE_DURATION;
    auto tween = VersusTweens::LinearAsync(
        [bolt](float fill) {
            // The image may be destroyed while the tween runs, so every step resolves the handle
            // again instead of using the pointer from above.
            if (Platform::Image* live = bolt.Get()) live->SetFillAmount(fill);
        },
        0.0f, 1.0f, appearance, token);
    co_await tween;
    // A cut strike stays drawn as far as it got.
    if (token.IsCancellationRequested()) co_return;
    auto tween2 = VersusTweens::LinearAsync(
        [bolt](float alpha) {
            if (Platform::Image* live = bolt.Get()) {
                auto color = live->GetColor();
                color.a = alpha;
                live->SetColor(color);
            }
        },
        1.0f, 0.0f, params.FadeDuration, token);
    co_await tween2;
    // A click strike is cut by a newer one on the same image; hiding it here would blank the bolt
    // that the newer strike has just shown.
    if (token.IsCancellationRequested()) co_return;
    if (Platform::Image* live = bolt.Get()) live->GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Transition::Versus

/*
 * Follows the stream of aim input and turns it into hint text, sound and a panel transition. An
 * input with a value fills the panel and shows it, and a null one hides it with the last text
 * still in place. Resize events take a separate path that just sets the bottom padding. Initialize
 * starts both subscriptions and Dispose ends them and stops the running transition.
 */
#include "duel/blasts/hint/PlayBlastHintManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cards/blasts/PlayBlastsLibrary.h"
#include "contracts/helpers/StringUtils.h"
#include "duel/blasts/hint/PlayBlastHintController.h"
#include "duel/scene/services/PlayBlastInput.h"
#include "duel/scene/services/PlayBlastService.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "overlays/audio/AudioService.h"
#include "shell/localization/LocalizationService.h"
#include "systems/device/PlatformSystem.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastHint::Logic {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using DTO::TcgCommon::SpecialAttack;
}  // namespace

PlayBlastHintManager::PlayBlastHintManager(Core::Services::Audio::AudioService& audio, Core::Systems::Device::PlatformSystem& platform,
                                           Core::Services::Localization::LocalizationService& localization,
                                           const Blasts::View::PlayBlastsLibrary& blastsLibrary,
                                           Root::Gameplay::Services::PlayBlastService& blast, View::PlayBlastHintController& view)
    : _audio(audio), _platform(platform), _localization(localization), _blastsLibrary(blastsLibrary), _blast(blast), _view(view) {}

PlayBlastHintManager::~PlayBlastHintManager() = default;

// Both callbacks capture this, so Dispose has to run before the manager is destroyed.
void PlayBlastHintManager::Initialize() {
    _disposables.Add(_blast.OngoingInput().Subscribe(
        [this](const Root::Gameplay::Services::PlayBlastService::InputValue& input) { OnInput(input); }));
    _disposables.Add(_platform.ObservableResizeEvent().Subscribe([this](const Platform::Unit&) { OnResize(); }));
    // Sets the padding once by hand, so that the panel is placed without waiting for a resize.
    OnResize();
}

// Subscriptions go first, so that no further input can start a transition with a new token after
// the old one is cancelled.
void PlayBlastHintManager::Dispose() {
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

// The padding runs from 220 to 280 as the normalised middle goes from 0 to 1, and values outside
// are clamped. At 0.375 the sum is 242.5 and gives 242; at 0.625 it is 257.5 and gives 258.
void PlayBlastHintManager::OnResize() {
    // Halves go to the even neighbour.
    const float padding = 220.0f + 60.0f * std::clamp(_platform.MiddleNormalized(), 0.0f, 1.0f);
    if (auto* view = _view.Get()) view->SetPaddingBottom(static_cast<int>(std::nearbyint(padding)));
}

// A null input means that the aim has ended.
void PlayBlastHintManager::OnInput(const std::shared_ptr<const Root::Gameplay::Services::PlayBlastInput>& input) {
    auto* view = _view.Get();
    if (input) {
        // A first-level draw of fate explains itself on its own screen.
        if (input->Name == SpecialAttack::SA_DRAW_OF_FATE && input->Level == 1) return;
        // Remembered because the null input that ends the aim carries no name, yet the hide sound
        // depends on it.
        _last = input->Name;
        // The key is part of the localisation paths. For a key k at level 2 the texts come from
        // "entity/blast/k/name" and "entity/blast/k/description/level-2", so a new blast or level
        // needs entries there.
        const std::string key = Core::Utils::StringUtils::SanitizeEnum(input->Name, true);
        const std::string level = std::to_string(input->Level);
        const std::string title = _localization.Get("entity/blast/" + key + "/name");
        const std::string description = _localization.Get("entity/blast/" + key + "/description/level-" + level);
        const std::string subtitle = _localization.Get("common/level") + " " + level;
        if (view) view->Set(title, subtitle, description, _blastsLibrary.GetIcon(input->Name, input->Level), input->Level);
    }
    if (_last == SpecialAttack::SA_FIREBALL)
        _audio.PlaySound(input ? Core::Services::Audio::AudioPlaySounds::sfx_play_blast_fireball_hint_show
                               : Core::Services::Audio::AudioPlaySounds::sfx_play_blast_fireball_hint_hide);
    // Renewed before the transition starts, so each one runs on a token of its own and Dispose can
    // cancel the latest.
    _token = CancellationTokenSourceExtensions::Renew(_token);
    // Nobody awaits the transition; the token is the way to stop it.
    if (view) view->SetVisibleAsync(input != nullptr, _token->Token()).Forget();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastHint::Logic

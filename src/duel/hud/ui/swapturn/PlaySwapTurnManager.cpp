/*
 * Turns each turn swap into a sound and a banner. Initialize subscribes to the swap stream and
 * puts each model into a queue whose worker is BannerAsync; that coroutine builds the localized
 * texts, plays the sound and waits for the view. Its task lasts as long as the banner, which is
 * what lets the queue keep banners apart.
 */
#include "duel/hud/ui/swapturn/PlaySwapTurnManager.h"

#include <string>

#include "contracts/helpers/extensions/RichTextExtensions.h"
#include "duel/hud/ui/swapturn/PlaySwapTurnController.h"
#include "duel/scene/models/PlaySwapTurnModel.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "overlays/audio/AudioService.h"
#include "platform/task/CancellationToken.h"
#include "shell/localization/LocalizationService.h"
#include "utils/AsyncQueue.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::SwapTurn {

PlaySwapTurnManager::PlaySwapTurnManager(Core::Services::Audio::AudioService& audio,
                                         Core::Services::Localization::LocalizationService& localization,
                                         Root::Gameplay::Services::PlaySwapTurnService& swapTurn, PlaySwapTurnController& view)
    : _audio(audio), _localization(localization), _swapTurn(swapTurn), _view(&view) {}

// Defined here because the queue's type is complete here; the unique_ptr member needs that to
// delete it.
PlaySwapTurnManager::~PlaySwapTurnManager() = default;

void PlaySwapTurnManager::Initialize() {
    _disposables.Add(_swapTurn.SwapTurn().Subscribe([this](const Model& model) {
        if (!model) return;
        // The queue is made with the first non-null model, so it stays null in a duel without a
        // swap and Dispose has to test it.
        if (!_queue)
            _queue = std::make_unique<Core::Utils::AsyncQueue<Model>>(
                [this](Model item, Platform::CancellationToken token) { return BannerAsync(std::move(item), std::move(token)); });
        _queue->Enqueue(model);
    }));
}

void PlaySwapTurnManager::Dispose() {
    if (_queue) _queue->Dispose();
    _disposables.Dispose();
}

Platform::Task<> PlaySwapTurnManager::BannerAsync(Model model, Platform::CancellationToken token) {
    // Gives play/swap-turn-banner/your-turn on the player's turn and
    // play/swap-turn-banner/opponent-turn otherwise.
    const std::string titleKey = std::string("play/swap-turn-banner/") + (model->IsPlayersTurn ? "your" : "opponent") + "-turn";
    std::string title = _localization.Get(titleKey);
    // Coloured before it goes into the translated line, so the colour covers the number alone and
    // not the words around it.
    const std::string number = Core::Utils::Extensions::RichTextExtensions::Color(std::to_string(model->TurnNumber), TURN_NUMBER_COLOR);
    std::string turn = _localization.Get("play/swap-turn-banner/turn-number", {number});
    _audio.PlaySound(Core::Services::Audio::AudioPlaySounds::sfx_play_swap_turn);
    // Looked up after the sound, so a swap is still heard when the view is gone.
    auto* view = _view.Get();
    if (!view) co_return;
    co_await view->ShowAsync(std::move(title), std::move(turn), model->IsPlayersTurn, token);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::SwapTurn

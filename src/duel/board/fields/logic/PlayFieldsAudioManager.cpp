/*
 * Turns changes of the duel's element field into sound. The subscription opened by Initialize
 * hands field values to OnFieldChanged, which drops updates that keep the element and otherwise
 * cancels the running sequence and starts a new one. That coroutine closes the old loop with its
 * outro, plays the intro, waits, then starts the new loop. _element names the field being sounded,
 * while _loop is set only once the intro delay has passed.
 */
#include "duel/board/fields/logic/PlayFieldsAudioManager.h"

#include "contracts/helpers/StringUtils.h"
#include "duel/scene/models/PlayFieldModel.h"
#include "duel/scene/services/PlayFieldService.h"
#include "overlays/audio/AudioService.h"
#include "platform/task/Awaiters.h"
#include "utils/CompositeFormat.h"
#include "utils/IVerifiableDisposable.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Fields::Logic {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
}

PlayFieldsAudioManager::PlayFieldsAudioManager(Services::Audio::AudioService& audio, Root::Gameplay::Services::PlayFieldService& service)
    : _audio(audio), _service(service) {}

PlayFieldsAudioManager::~PlayFieldsAudioManager() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PlayFieldsAudioManager::Initialize() {
    _sub = _service.Field().Subscribe([this](const Root::Gameplay::Services::PlayFieldService::FieldValue& field) { OnFieldChanged(field); });
}

void PlayFieldsAudioManager::Dispose() {
    // The subscription goes first, so no later field value can start a new sequence while the rest
    // is torn down.
    _sub.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    if (_loop) _loop->Dispose();
    _loop.reset();
    _element.reset();
}

// A format that cannot be filled in yields an empty key instead of an error.
std::string PlayFieldsAudioManager::KeyOf(std::string_view format, DTO::TcgCommon::CardElement element) {
    return Core::Utils::CompositeFormat::Format(std::string(format), {Core::Utils::StringUtils::SanitizeEnum(element)}).value_or(std::string());
}

void PlayFieldsAudioManager::OnFieldChanged(std::shared_ptr<const Root::Gameplay::Models::PlayFieldModel> field) {
    // A change of the remaining turns alone leaves the intro, the pending loop and the loop alone.
    if (_element && field && field->Element == *_element) return;
    // Renewing the token cancels a sequence still waiting in its intro, so two pending loops
    // cannot both start.
    _token = CancellationTokenSourceExtensions::Renew(_token);
    ChangeFieldAsync(std::move(field), _token->Token()).Forget();
}

Platform::Task<> PlayFieldsAudioManager::ChangeFieldAsync(std::shared_ptr<const Root::Gameplay::Models::PlayFieldModel> field,
                                                          Platform::CancellationToken token) {
    // Must run before _element is overwritten, because the outro key is built from the old
    // element.
    StopLoop();
    if (!field) {
        // Ended during its intro: nothing plays any more, so a later field of the same element sounds again.
        _element.reset();
        co_return;
    }
    const auto element = field->Element;
    _element = element;
    _audio.PlaySound(KeyOf(INTRO_FORMAT, element));
    co_await Platform::Delay(INTRO_DURATION, token);
    // If the field changes 0.4 s into the 1 s intro, this sequence ends here and its loop never
    // starts.
    if (token.IsCancellationRequested()) co_return;
    _loop = _audio.PlaySound(KeyOf(LOOP_FORMAT, element), Services::Audio::AudioLoopTransition::Raw);
}

void PlayFieldsAudioManager::StopLoop() {
    // A field that ends during its intro has no loop yet and therefore gets no outro.
    if (!_loop || !_element) return;
    const auto element = *_element;
    _loop->Dispose();
    _loop.reset();
    _element.reset();
    _audio.PlaySound(KeyOf(OUTRO_FORMAT, element));
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Fields::Logic

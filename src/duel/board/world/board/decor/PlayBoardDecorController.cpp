/*
 * Fades one material property between 0 and 1 as the field changes. Start subscribes to the field,
 * SetMossVisible drops requests that change nothing, and SetMossVisibleAsync runs the fade from
 * wherever the property currently stands.
 */
#include "duel/board/world/board/decor/PlayBoardDecorController.h"

#include "duel/scene/models/PlayFieldModel.h"
#include "duel/scene/parameters/PlayFieldParameters.h"
#include "duel/scene/services/PlayFieldService.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Decor {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
}

PlayBoardDecorController::~PlayBoardDecorController() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PlayBoardDecorController::Start() {
    if (!_service) return;
    _sub = _service->Field().Subscribe([this](const Root::Gameplay::Services::PlayFieldService::FieldValue& field) {
        // An empty field counts as not LIFE, so the moss fades out when the field is cleared.
        SetMossVisible(field && field->Element == DTO::TcgCommon::CardElement::LIFE);
    });
}

void PlayBoardDecorController::OnDestroy() {
    // The subscription ends first, so that no field change can start a new fade after the token is
    // cancelled.
    _sub.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void PlayBoardDecorController::SetMossVisible(bool isVisible) {
    // The flag starts false, so a first field other than LIFE starts no fade and leaves the
    // material as it is.
    if (isVisible == _isVisible) return;
    _isVisible = isVisible;
    // Ends the fade in progress, so that two fades do not write the property against each other.
    _token = CancellationTokenSourceExtensions::Renew(_token);
    SetMossVisibleAsync(isVisible, _token->Token()).Forget();
}

Platform::Task<> PlayBoardDecorController::SetMossVisibleAsync(bool isVisible, Platform::CancellationToken token) {
    if (!_renderer || !_fieldParams || _renderer->GetMaterials().size() < 2 || !_renderer->GetMaterials()[1]) {
        _log.Error("No moss material on board!");
        co_return;
    }
    const auto moss = _renderer->GetMaterials()[1];
    // Starting from the present value avoids a jump when a fade is reversed: one stopped at 0.4 on
    // its way in goes from 0.4 to 0, over the full duration.
    const float start = moss->GetFloat(PROPERTY);
    const float end = isVisible ? 1.0f : 0.0f;
    if (start == end) co_return;
    Core::Utils::Interpolation::Progress step = [moss, start, end](float eased) {
        // Clamped because an easing may overshoot. From 0.4 to 1, an eased 0.5 gives 0.7, and an
        // eased 1.1 still gives 1.
        moss->SetFloat(PROPERTY, start + (end - start) * Platform::Mathf::Clamp01(eased));
    };
    co_await Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, _fieldParams->FieldDuration,
                                               isVisible ? _fieldParams->FieldShowEasing : _fieldParams->FieldHideEasing, token);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Decor

/*
 * Turns the event decor on or off once the duel's mode is known, then fades the hole's material as
 * the element field comes and goes. Start applies the mode at once or lets StartAsync wait for the
 * duel to be initialized; both paths end in SetDecor, which subscribes to the field in the event
 * mode alone. Each field value then starts a new fade from the alpha reached so far. One token
 * source serves first the wait and then the fades, so destruction has a single thing to cancel.
 */
#include "duel/board/event/decor/PlayDecorController.h"

#include <functional>

#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/scene/models/PlayFieldModel.h"
#include "duel/scene/services/PlayFieldService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/task/Awaiters.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Decor {

namespace Extensions = Core::Utils::Extensions;

// Repeats OnDestroy's cleanup for an instance destroyed without it; after OnDestroy the token is
// already empty here.
PlayDecorController::~PlayDecorController() {
    Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _fieldSub.Dispose();
}

void PlayDecorController::SetParts(Platform::GameObject& decor, Platform::Renderer& holeRenderer) {
    _decor = decor;
    _holeRenderer = holeRenderer;
}

void PlayDecorController::RemapReferences(const Platform::ReferenceMap& map) {
    map.Remap(_decor);
    map.Remap(_holeRenderer);
}

// A missing renderer or material reads as 0, the same as a fully faded hole.
float PlayDecorController::HoleAlpha() const {
    if (!_holeRenderer) return 0.0f;
    const auto material = _holeRenderer->GetMaterial();
    return material ? material->GetFloat(PROPERTY) : 0.0f;
}

void PlayDecorController::Start() {
    if (!_status) return;
    if (_status->IsDuelInitialized()) {
        SetDecor();
        return;
    }
    _token = std::make_unique<Platform::CancellationTokenSource>();
    StartAsync(_token->Token()).Forget();
}

void PlayDecorController::OnDestroy() {
    Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    _fieldSub.Dispose();
}

Platform::Task<> PlayDecorController::StartAsync(Platform::CancellationToken token) {
    auto* status = _status;
    // Captures the service pointer rather than this, so polling does not touch the component.
    std::function<bool()> initialized = [status] { return status->IsDuelInitialized(); };
    co_await Platform::WaitUntil(initialized, token);
    // A cancelled wait may mean the component is being destroyed, so no member is used past this
    // point.
    if (token.IsCancellationRequested()) co_return;
    // Stays the last step: a field value renews _token, the very source this wait was started
    // with.
    SetDecor();
}

void PlayDecorController::SetDecor() {
    const auto init = _status->Init().Value();
    const bool isEvent = init && init->DuelMode == DTO::TcgCommon::DuelMode::CURSE_OF_THE_PUMPKIN;
    if (_decor) _decor->SetActive(isEvent);
    // Outside the event mode there is no subscription, so the hole keeps its alpha.
    if (!isEvent || !_fields) return;
    _fieldSub = _fields->Field().Subscribe(
        [this](const Root::Gameplay::Services::PlayFieldService::FieldValue& field) { OnFieldChanged(field); });
}

void PlayDecorController::OnFieldChanged(const std::shared_ptr<const Root::Gameplay::Models::PlayFieldModel>& field) {
    _token = Extensions::CancellationTokenSourceExtensions::Renew(_token);
    SetHoleVisibleAsync(field == nullptr, _token->Token()).Forget();
}

Platform::Task<> PlayDecorController::SetHoleVisibleAsync(bool isVisible, Platform::CancellationToken token) {
    if (!_holeRenderer) co_return;
    // Reading the material gives the hole its own copy.
    const auto material = _holeRenderer->GetMaterial();
    if (!material) co_return;
    // Starting from the current alpha avoids a jump when a fade is interrupted: from 0.4 towards
    // 1, an eased value of 0.5 gives 0.4 + 0.6 * 0.5 = 0.7.
    const float start = material->GetFloat(PROPERTY);
    const float end = isVisible ? 1.0f : 0.0f;
    Core::Utils::Interpolation::Progress step = [material, start, end](float eased) { material->SetFloat(PROPERTY, start + (end - start) * eased); };
    co_await Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, HOLE_DURATION, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Decor

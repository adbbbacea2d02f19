/*
 * Shows a battle's power difference as a number cloned from a hidden template. Spawn places and
 * colours the clone, then starts AnimateAsync without waiting for it; that task moves and fades
 * the number and finally destroys it. Several numbers can be in flight at once, and they share one
 * token source, which OnDestroy or the destructor cancels.
 */
#include "duel/board/world/board/attack/PlayBoardPowerDiffController.h"

#include "duel/scene/parameters/PlayCaptureParameters.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextShaderProperties.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Attack::View {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
}

// OnDestroy may already have reset the source, or Spawn may never have made one, so the helper is
// also called with an empty pointer.
PlayBoardPowerDiffController::~PlayBoardPowerDiffController() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PlayBoardPowerDiffController::SetParts(Platform::Text& numberTemplate, Platform::Transform& container) {
    _template = numberTemplate;
    _container = container;
}

void PlayBoardPowerDiffController::Awake() {
    // The template serves only as a pattern, so it is hidden here and each clone is switched on in
    // Spawn.
    if (_template) _template->GetGameObject().SetActive(false);
}

void PlayBoardPowerDiffController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void PlayBoardPowerDiffController::Spawn(int powerDiff, Platform::Vector3 position) {
    // Does nothing until both the parts and the parameters have been supplied.
    if (!_template || !_container || !_params) return;
    auto& number = Platform::Instantiate(_template.Value(), &_container.Value());
    number.GetTransform().SetPosition(position);
    // Starts fully transparent so the number cannot show before its first animation step; that
    // animation later changes only the alpha.
    number.SetColor(Platform::Color(1.0f, 1.0f, 1.0f, 0.0f));
    number.FontMaterial()->SetColor(Platform::TextShaderProperties::OutlineColor, _params->PowerDiffOutline(powerDiff));
    number.SetColorGradient(_params->PowerDiffGradient(powerDiff));
    number.SetEnableVertexGradient(true);
    number.SetText(Root::Parameters::PlayCaptureParameters::PowerDiffText(powerDiff));
    number.GetGameObject().SetActive(true);
    // Created once and reused, not renewed, so a new number does not cancel those still rising.
    if (!_token) _token = std::make_unique<Platform::CancellationTokenSource>();
    AnimateAsync(number, _token->Token()).Forget();
}

Platform::Task<> PlayBoardPowerDiffController::AnimateAsync(Platform::Handle<Platform::Text> number, Platform::CancellationToken token) {
    // Read after Spawn set the world position, so this is the same point expressed in the
    // container's space.
    const auto origin = number->GetTransform().LocalPosition();
    const auto shift = _params->PowerDiffShift;
    const float length = _params->PowerDiffLength;
    // The path is centred on the shifted origin. With origin y 3, shift y 1 and length 0.5, the
    // number rises from 3.5 to 4.5, and z is set to 0.
    const Platform::Vector3 start(origin.x + shift.x, origin.y + shift.y - length, 0.0f);
    const Platform::Vector3 end(origin.x + shift.x, origin.y + shift.y + length, 0.0f);
    const float duration = _params->PowerDiffDuration;
    float elapsed = 0.0f;
    while (true) {
        const float p = duration > 0.0f ? Platform::Mathf::Clamp01(elapsed / duration) : 1.0f;
        if (!number) co_return;
        // The clamp keeps the number between start and end even if the easing curve overshoots.
        number->GetTransform().SetLocalPosition(start + (end - start) * Platform::Mathf::Clamp01(_params->PowerDiffMoveEasing.Evaluate(p)));
        auto color = number->GetColor();
        color.a = _params->PowerDiffAlphaEasing.Evaluate(p);
        number->SetColor(color);
        if (p >= 1.0f) break;
        co_await Platform::NextFrame(token);
        elapsed += static_cast<float>(Platform::Time::DeltaTime());
    }
    // Destroys the clone's whole object, not just its text component, so finished numbers do not
    // pile up in the container.
    if (number) Platform::Destroy(number->GetGameObject());
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Attack::View

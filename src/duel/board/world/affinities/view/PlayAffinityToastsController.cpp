/*
 * Shows short floating texts when a link is created or deleted. Spawn copies the text template,
 * styles the copy for the kind of event and starts AnimateAsync as a detached task, which moves
 * and fades the text and then destroys it. The running toasts share one token source, so
 * destroying the controller cancels them together.
 */
#include "duel/board/world/affinities/view/PlayAffinityToastsController.h"

#include "contracts/helpers/StringUtils.h"
#include "duel/scene/parameters/PlayAffinityParameters.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Text.h"
#include "utils/TextShaderHelper.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::View {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
}

PlayAffinityToastsController::~PlayAffinityToastsController() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PlayAffinityToastsController::SetParts(Platform::Text& textTemplate, Platform::Transform& container) {
    _template = textTemplate;
    _container = container;
}

void PlayAffinityToastsController::Awake() {
    // The template only serves as a source for copies, so it must not be seen itself.
    if (_template) _template->GetGameObject().SetActive(false);
}

void PlayAffinityToastsController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void PlayAffinityToastsController::Spawn(bool isCreation, const std::string& text, const Platform::Vector3& position) {
    // A toast is optional decoration, so a missing part skips it without an error.
    if (!_template || !_container || !_params) return;
    auto& toast = Platform::Instantiate(_template.Value(), &_container.Value());
    // The two kinds are pushed apart so they don't overlap at the same spot: for (2, 1, 0), a
    // creation toast goes to (1.9, 1.1, 0) and a deletion toast to (2.1, 0.9, 0). This must
    // precede AnimateAsync, which takes its origin from the result.
    toast.GetTransform().SetPosition(position + (isCreation ? Platform::Vector3(-0.1f, 0.1f, 0.0f) : Platform::Vector3(0.1f, -0.1f, 0.0f)));
    (void)toast.FontMaterial();
    toast.SetEnableVertexGradient(true);
    toast.SetColorGradient(isCreation ? _params->ToastCreationGradient : _params->ToastDeletionGradient);
    toast.SetText(Core::Utils::StringUtils::ToUpper(text));
    Core::Utils::TextShaderHelper::SetGlowColor(toast, isCreation ? _params->ToastCreationGlow : _params->ToastDeletionGlow);
    Core::Utils::TextShaderHelper::SetOutlineColor(toast, isCreation ? _params->ToastCreationOutline : _params->ToastDeletionOutline, true);
    Core::Utils::TextShaderHelper::SetOutlineEnabled(toast, true);
    Core::Utils::TextShaderHelper::SetUnderlayEnabled(toast, false);
    // The copy comes from an inactive template, so it is switched on once its text and colours are
    // set, which avoids showing the template's look.
    toast.GetGameObject().SetActive(true);
    // Created on the first toast and reused, so a new toast doesn't cancel the earlier ones.
    if (!_token) _token = std::make_unique<Platform::CancellationTokenSource>();
    AnimateAsync(Platform::Handle<Platform::Text>(&toast), _token->Token()).Forget();
}

Platform::Task<> PlayAffinityToastsController::AnimateAsync(Platform::Handle<Platform::Text> text, Platform::CancellationToken token) {
    // The position was set in world space, but the motion is worked out in the container's local
    // space.
    const auto origin = text->GetTransform().LocalPosition();
    const auto shift = _params->ToastShift;
    const float length = _params->ToastLength;
    // The path is centred on the shifted origin and is twice ToastLength long. With origin y 1,
    // shift y 0.2 and length 0.5, the text moves from y 0.7 to y 1.7. Local z is forced to 0.
    const Platform::Vector3 start(origin.x + shift.x, origin.y + shift.y - length, 0.0f);
    const Platform::Vector3 end(origin.x + shift.x, origin.y + shift.y + length, 0.0f);
    const float duration = _params->ToastDuration;
    float elapsed = 0.0f;
    while (true) {
        // With a duration of 0.8 and 0.2 elapsed, t is 0.25. A zero or negative duration gives 1
        // at once, which avoids the division and ends the loop after one pass.
        const float t = duration > 0.0f ? Platform::Mathf::Clamp01(elapsed / duration) : 1.0f;
        // Checked on every pass, because the text can be destroyed while the task waits for the
        // next frame.
        if (!text) co_return;
        text->GetTransform().SetLocalPosition(start + (end - start) * Platform::Mathf::Clamp01(_params->ToastMoveEasing.Evaluate(t)));
        auto color = text->GetColor();
        // Replaces only the alpha, so the colour channels of the text stay as they are.
        color.a = _params->ToastAlphaEasing.Evaluate(t);
        text->SetColor(color);
        // Tested after the update, so the final position and alpha are applied before the loop
        // ends.
        if (t >= 1.0f) break;
        co_await Platform::NextFrame(token);
        elapsed += static_cast<float>(Platform::Time::DeltaTime());
    }
    if (text) Platform::Destroy(text->GetGameObject());
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::View

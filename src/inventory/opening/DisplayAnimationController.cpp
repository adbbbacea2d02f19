/*
 * Holds the handles of the display opening's view and runs its pulsing tear hint.
 * SetTearOpenPulseActive owns the pulse through the cancellation source in _hint: it renews the
 * source on each call, then either starts PulseAsync on the new token or hides the text. The pulse
 * loops until its token is cancelled, which a further call, OnDestroy or the destructor brings
 * about.
 */
#include "inventory/opening/DisplayAnimationController.h"

#include <utility>

#include "duel/scene/helpers/CardDisplayer3D.h"
#include "inventory/opening/BoosterAnimationWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/task/Awaiters.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::DisplayAnimation::Scene {

using namespace Platform;
using Utils::Easing;
using Utils::Interpolation;
using Utils::Extensions::CancellationTokenSourceExtensions;

// _hint is not in the initialiser list, so the copy gets a fresh source from the member's default.
// Sharing is impossible with a unique_ptr, and each copy must be able to stop its own pulse.
DisplayAnimationController::DisplayAnimationController(const DisplayAnimationController& other)
    : MonoBehaviour(other), _parts(other._parts) {}

DisplayAnimationController::~DisplayAnimationController() { CancellationTokenSourceExtensions::CancelAndDispose(_hint); }

// The enum value is the array index, so 0 to 2 give a box, while -1 or 3 gives null.
const DisplayBoxParts* DisplayAnimationController::Display(Asset::DisplayAnimationType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(_parts.Displays.size())) return nullptr;
    return &_parts.Displays[static_cast<size_t>(index)];
}

void DisplayAnimationController::SetTearOpenPulseActive(bool active) {
    // Renewing comes first in both cases, so that two pulses never write the alpha at once.
    _hint = CancellationTokenSourceExtensions::Renew(_hint);
    if (active) {
        PulseAsync(_hint->Token()).Forget();
    } else {
        // A cancelled pulse can stop at any alpha, for instance 0.4, so the text is hidden
        // explicitly.
        SetHintAlpha(0.0f);
    }
}

// One cycle lasts 0.9 seconds: 0.2 in, 0.1 held and 0.6 out. The callbacks capture this, so the
// token has to be cancelled before the controller goes away. Cancellation is the normal way out
// and is swallowed below.
Task<> DisplayAnimationController::PulseAsync(CancellationToken token) {
    try {
        while (!token.IsCancellationRequested()) {
            auto in = Interpolation::Async([this](float t) { SetHintAlpha(t); }, 0.0f, 1.0f, HINT_IN_SECONDS,
                                           Easing::EasingFunction::EaseInQuint, token);
            co_await in;
            auto hold = Delay(HINT_HOLD_MS / 1000.0, token);
            co_await hold;
            // Quint easing keeps the text bright for much of the fade: halfway through, 0.5 to the
            // fifth is about 0.03, which leaves an alpha near 0.97.
            auto out = Interpolation::Async([this](float t) { SetHintAlpha(1.0f - t); }, 0.0f, 1.0f, HINT_OUT_SECONDS,
                                            Easing::EasingFunction::EaseInQuint, token);
            co_await out;
        }
    } catch (const OperationCanceledException&) {
    }
}

void DisplayAnimationController::SetHintAlpha(float alpha) {
    Text* text = _parts.TearOpenTxt.Get();
    if (!text) return;
    Color color = text->GetColor();
    color.a = alpha;
    text->SetColor(color);
}

void DisplayAnimationController::OnDestroy() { CancellationTokenSourceExtensions::CancelAndDispose(_hint); }

void DisplayAnimationController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.CardButton, _parts.UniqueBoosterWidget, _parts.DuplicatedBoosterContainer, _parts.SkipButton,
                 _parts.TearOpenTxt, _parts.CardDisplayerTemplate, _parts.OverlayCamera);
    map.Remap(_parts.SlidingOpenColliders);
    for (DisplayBoxParts& box : _parts.Displays) {
        map.RemapAll(box.RootObject, box.Renderer, box.AnimController, box.VfxObject);
        map.Remap(box.BoosterRenderers);
    }
}

}  // namespace VMR::Core::Scenes::Transition::DisplayAnimation::Scene

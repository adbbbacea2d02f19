/*
 * Runs a card of the opening result: its back, its group alpha and an animated glow. Awake makes
 * the material copy that the glow animates, so the parts must be set before it. Glow and
 * ScatterGlow both renew the cancellation source, then start GlowAsync without waiting for it.
 * Destruction cancels the glow still running.
 */
#include "cards/display/OpeningCardDisplayer.h"

#include "cards/display/NewCardUIDisplayer.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/Clickable.h"
#include "ui/pointer/Draggable.h"
#include "ui/pointer/Hoverable.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::OpeningResult {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;

// A copy runs no glow of the original and makes its own material copy when it wakes.
OpeningCardDisplayer::OpeningCardDisplayer(const OpeningCardDisplayer& other) : Behaviour(other), _parts(other._parts) {}

OpeningCardDisplayer::~OpeningCardDisplayer() { CancellationTokenSourceExtensions::CancelAndDispose(_glowToken); }

void OpeningCardDisplayer::SetParts(Parts parts) { _parts = std::move(parts); }

void OpeningCardDisplayer::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.CardDisplayer, _parts.CardbackClickable, _parts.CardbackHoverable, _parts.CardbackDraggable,
                 _parts.CardBack, _parts.Glow, _parts.Group);
}

void OpeningCardDisplayer::Awake() {
    if (_parts.GlowMaterial) {
        // SetFloat on the shared material would animate the glow of every card using it, so this
        // card works on a copy.
        _glowMaterial = std::make_shared<Material>(*_parts.GlowMaterial);
        if (auto* glow = _parts.Glow.Get()) glow->SetMaterial(_glowMaterial);
    }
}

void OpeningCardDisplayer::OnDestroy() { CancellationTokenSourceExtensions::CancelAndDispose(_glowToken); }

Services::Cards::NewCardUIDisplayer* OpeningCardDisplayer::CardDisplayer() const { return _parts.CardDisplayer.Get(); }

Image* OpeningCardDisplayer::CardBack() const { return _parts.CardBack.Get(); }

void OpeningCardDisplayer::EnableCardBack(bool state) {
    if (auto* back = _parts.CardBack.Get()) back->GetGameObject().SetActive(state);
}

void OpeningCardDisplayer::SetCardback(std::shared_ptr<Sprite> sprite) {
    if (auto* back = _parts.CardBack.Get()) back->SetSprite(std::move(sprite));
}

// Without a group the card counts as fully opaque, and SetAlpha has no effect.
float OpeningCardDisplayer::Alpha() const {
    auto* group = _parts.Group.Get();
    return group ? group->Alpha() : 1.0f;
}

void OpeningCardDisplayer::SetAlpha(float alpha) {
    if (auto* group = _parts.Group.Get()) group->SetAlpha(alpha);
}

// Every glow gets its token here, so that starting one supersedes the one before.
CancellationToken OpeningCardDisplayer::RenewGlow() {
    _glowToken = CancellationTokenSourceExtensions::Renew(_glowToken);
    return _glowToken->Token();
}

// Forward shows the glow, moves it to -1 and leaves it visible. Reverse moves it to -1.13 and then
// hides it; it does not switch the object on first.
void OpeningCardDisplayer::Glow(bool reverse) {
    const CancellationToken token = RenewGlow();
    if (!reverse) {
        if (auto* glow = _parts.Glow.Get()) glow->GetGameObject().SetActive(true);
        GlowAsync(-1.0f, GLOW_DURATION, false, token).Forget();
    } else {
        GlowAsync(-1.13f, GLOW_DURATION, true, token).Forget();
    }
}

// Shows the glow, moves it to 0 over the caller's duration, then hides it.
void OpeningCardDisplayer::ScatterGlow(float duration) {
    const CancellationToken token = RenewGlow();
    if (auto* glow = _parts.Glow.Get()) glow->GetGameObject().SetActive(true);
    GlowAsync(0.0f, duration, true, token).Forget();
}

Task<> OpeningCardDisplayer::GlowAsync(float to, float duration, bool hideAtEnd, CancellationToken token) {
    // The material and the handle are copied into the coroutine, because this object may be gone
    // when it resumes; nothing after the wait reads a member.
    std::shared_ptr<Material> material = _glowMaterial;
    // Without a material copy the call ends here, before any tween or hiding.
    if (!material) co_return;
    Handle<Image> glow = _parts.Glow;
    // Named, not temporaries of the co_await expression: the compiler may destroy those twice.
    Utils::Interpolation::Progress progress = [material](float value) { material->SetFloat(GLOW_PROPERTY, value); };
    // Starts from the material's current value, so a glow reversed halfway turns back from where
    // it stands instead of jumping.
    auto tween = Utils::Interpolation::Async(std::move(progress), material->GetFloat(GLOW_PROPERTY), to, duration,
                                             Utils::Easing::EasingFunction::Linear, token);
    co_await tween;
    // A cancelled glow must not hide the image, since a newer glow may have just shown it.
    if (hideAtEnd && !token.IsCancellationRequested()) {
        if (auto* image = glow.Get()) image->GetGameObject().SetActive(false);
    }
}

}  // namespace VMR::Core::Scenes::Transition::OpeningResult

/*
 * Shows a card's runes by putting textures on up to three icons and one of three frames, then
 * switching the parts on or off by rune count. Material setters go through one helper that visits
 * the six renderers, skipping the unset ones. The bump is a detached task that rescales its target
 * in a loop; the token source held by the component is what stops it, so SetBumping and OnDestroy
 * both cancel it before letting it go.
 */
#include "duel/scene/helpers/RunesDisplayer3D.h"

#include <array>

#include "cards/display/CardSprites.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

namespace {

using SpritePtr = std::shared_ptr<Platform::Sprite>;

// The scale and offset of the renderer's main texture.
constexpr const char* MAIN_TEXTURE_PART = "_MainTex_ST";

// A null sprite clears the texture, so a reused part does not keep the picture of an earlier card.
void SetRuneTexture(const Platform::Handle<Platform::Renderer>& renderer, const SpritePtr& sprite) {
    if (!renderer) return;
    if (auto material = renderer->GetMaterial()) {
        material->SetTexture(RunesDisplayer3D::TEXTURE, sprite ? sprite->GetTexture() : nullptr);
        // A sprite of a shared atlas draws only its own part of it, not the whole sheet.
        const auto part = sprite ? sprite->TexturePart() : std::nullopt;
        // Scale comes first, then offset: (1, 1, 0, 0) covers the whole texture. It is written
        // even when the sprite has no part of its own, or the part set for an earlier sprite would
        // stay in force.
        material->SetVector(MAIN_TEXTURE_PART, part.value_or(Platform::Vector4(1.0f, 1.0f, 0.0f, 0.0f)));
    }
}

void ShowRunePart(const Platform::Handle<Platform::Renderer>& renderer, bool shown) {
    if (renderer) renderer->GetGameObject().SetActive(shown);
}

// Any count other than 2 or 3 gets the one-rune multiplier, 0 included.
float RuneBumpMultiplier(int runesCount) {
    if (runesCount == 2) return RunesDisplayer3D::TWO_RUNE_MULTIPLIER;
    if (runesCount == 3) return RunesDisplayer3D::THREE_RUNE_MULTIPLIER;
    return RunesDisplayer3D::ONE_RUNE_MULTIPLIER;
}

}  // namespace

// The loop holds addresses, so no handle is copied, and a part that was not set is skipped. A
// renderer added to Parts must be listed here to receive the material changes.
template <class F>
void RunesDisplayer3D::ForEachRenderer(F&& apply) {
    for (const auto* renderer : {&_parts.SmallContainer, &_parts.MediumContainer, &_parts.BigContainer, &_parts.Icon1,
                                 &_parts.Icon2, &_parts.Icon3}) {
        if (*renderer) apply(**renderer);
    }
}

void RunesDisplayer3D::Display(const NewCollection::CardSprites* sprites) {
    // A pointer to the list inside the optional; null stands for both no sprites and no rune list,
    // and gives a count of 0.
    const auto* runes = sprites && sprites->RunesSprites ? &*sprites->RunesSprites : nullptr;
    const size_t count = runes ? runes->size() : 0;
    const auto* frames = sprites ? sprites->RunesContainerSprite.get() : nullptr;
    // Each branch writes only the parts its count will show. A missing frame set still shows the
    // frame's renderer, but with its texture cleared.
    if (count == 3) {
        SetRuneTexture(_parts.Icon1, (*runes)[0]);
        SetRuneTexture(_parts.Icon2, (*runes)[1]);
        SetRuneTexture(_parts.Icon3, (*runes)[2]);
        SetRuneTexture(_parts.BigContainer, frames ? frames->Big : nullptr);
    } else if (count == 2) {
        SetRuneTexture(_parts.Icon1, (*runes)[0]);
        SetRuneTexture(_parts.Icon2, (*runes)[1]);
        SetRuneTexture(_parts.MediumContainer, frames ? frames->Medium : nullptr);
    } else if (count == 1) {
        SetRuneTexture(_parts.Icon1, (*runes)[0]);
        SetRuneTexture(_parts.SmallContainer, frames ? frames->Small : nullptr);
    }
    // Set on every call, so parts left on by an earlier card are switched off. A count of 0 hides
    // all six, which makes Display with null a way to blank the runes.
    ShowRunePart(_parts.SmallContainer, count == 1);
    ShowRunePart(_parts.MediumContainer, count == 2);
    ShowRunePart(_parts.BigContainer, count == 3);
    ShowRunePart(_parts.Icon1, count > 0);
    ShowRunePart(_parts.Icon2, count > 1);
    ShowRunePart(_parts.Icon3, count > 2);
}

void RunesDisplayer3D::SetScale(float scale) {
    // Relative to the default: a scale of 1 gives 1.4 on each axis, and 0.5 gives 0.7.
    const float s = scale * DEFAULT_SCALE;
    GetTransform().SetLocalScale({s, s, s});
}

void RunesDisplayer3D::SetBumping(bool isBumping, int runesCount) {
    // Cancelled before a new loop starts; otherwise two loops would write the scale of the same
    // target.
    if (_token) {
        _token->Cancel();
        _token.reset();
    }
    if (isBumping) {
        _token = std::make_unique<Platform::CancellationTokenSource>();
        // Nothing awaits the task, so from here on it is stopped through the token, or by its
        // target going away.
        BumpAsync(runesCount, _token->Token()).Forget();
    } else if (_parts.BumpTarget) {
        _parts.BumpTarget->SetLocalScale({1, 1, 1});
    }
}

Platform::Task<> RunesDisplayer3D::BumpAsync(int runesCount, Platform::CancellationToken token) {
    // The parts are read once, before the loop. SetParts during a bump therefore takes effect only
    // at the next SetBumping.
    const float multiplier = RuneBumpMultiplier(runesCount);
    const Platform::Handle<Platform::Transform> target = _parts.BumpTarget;
    const Platform::AnimationCurve easing = _parts.BumpEasing;
    // A cycle of no length would loop within one frame forever.
    const float duration = _parts.BumpDuration > 0.0f ? _parts.BumpDuration : 0.1f;
    Core::Utils::Interpolation::Progress bump = [target, easing, multiplier](float progress) {
        if (!target) return;
        // The result is the scale itself, not a factor on the current one: where the curve gives
        // 1, two runes stand at 1.15.
        const float s = easing.Evaluate(progress) * multiplier;
        target->SetLocalScale({s, s, s});
    };
    // One pass is one full cycle from 0 to 1. The progress runs linearly because the curve already
    // does the easing.
    while (!token.IsCancellationRequested() && target) {
        co_await Core::Utils::Interpolation::Async(bump, 0.0f, 1.0f, duration, Core::Utils::Easing::EasingFunction::Linear, token);
    }
}

void RunesDisplayer3D::SetVector(std::string_view propertyName, Platform::Vector4 vector) {
    ForEachRenderer([&](Platform::Renderer& renderer) {
        if (auto material = renderer.GetMaterial()) material->SetVector(propertyName, vector);
    });
}

void RunesDisplayer3D::SetFloat(std::string_view propertyName, float value) {
    ForEachRenderer([&](Platform::Renderer& renderer) {
        if (auto material = renderer.GetMaterial()) material->SetFloat(propertyName, value);
    });
}

void RunesDisplayer3D::SetRenderQueue(int renderQueue) {
    ForEachRenderer([&](Platform::Renderer& renderer) {
        if (auto material = renderer.GetMaterial()) material->SetRenderQueue(renderQueue);
    });
}

// Gives each renderer its own copy of its shared material, so later changes to it do not reach
// other users of the original.
void RunesDisplayer3D::DuplicateMaterials() {
    ForEachRenderer([](Platform::Renderer& renderer) {
        if (auto shared = renderer.SharedMaterial()) renderer.SetSharedMaterial(shared->Copy());
    });
}

void RunesDisplayer3D::OnDestroy() {
    if (_token) {
        _token->Cancel();
        _token.reset();
    }
}

// Lists every handle in Parts; the easing and the duration are plain values and need no remapping.
// A handle added to Parts belongs here too.
void RunesDisplayer3D::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.SmallContainer, _parts.MediumContainer, _parts.BigContainer, _parts.Icon1, _parts.Icon2, _parts.Icon3,
                 _parts.BumpTarget);
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers

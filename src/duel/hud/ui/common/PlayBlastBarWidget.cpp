/*
 * Draws and animates the playable power gauge, its blast dots and the button beside it. A power
 * change goes through SetPlayablePower, which ends running previews, starts a tween of the shader
 * fill and, for a non-zero difference, a floating number. A preview moves the same shader property
 * but leaves the committed _fill alone, and is refused while a committed change is still running.
 * The animations are coroutines started without waiting, each on a token source held by its widget
 * and cancelled in OnDestroy. SetParameters must come first, since without the record the power
 * and preview tweens return at once.
 */
#include "duel/hud/ui/common/PlayBlastBarWidget.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cards/skins/PlaySkinAttackAssets.h"
#include "cards/skins/PlaySkinParameters.h"
#include "contracts/helpers/extensions/RichTextExtensions.h"
#include "duel/hud/ui/common/PlayBumper.h"
#include "duel/scene/parameters/PlayBlastBarParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/task/Awaiters.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextShaderProperties.h"
#include "ui/Clickable.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/RepeatedTween.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/TaskExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common {

namespace {
using Core::Utils::Easing;
using Core::Utils::Interpolation;
using Core::Utils::Extensions::CancellationTokenSourceExtensions;

// Stands in when no Clickable is set: the subscribe function drops the observer and returns an
// empty Disposable, so a caller can subscribe without checking and receives no clicks.
Platform::Observable<Core::UI::ClickEvent> GaugeNoClicks() {
    return Platform::Observable<Core::UI::ClickEvent>([](Platform::Observer<Core::UI::ClickEvent>) { return Platform::Disposable(); });
}

// Null is accepted, so callers can pass the result of Get() on an unset handle.
void GaugeActive(Platform::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

// Changes alpha only, so a red, green and blue set elsewhere survive the fade.
void GaugeFadeTo(Platform::Graphic* graphic, float alpha) {
    if (!graphic) return;
    auto color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}
}  // namespace

// ---- dot

void PlayBlastBarDotWidget::SetBlast(std::shared_ptr<Platform::Sprite> blast) {
    const bool shown = blast != nullptr;
    // Both pictures are switched on together when there is a sprite, so SetEnabled has to follow
    // to choose between them.
    for (auto* image : {_parts.Enabled.Get(), _parts.Disabled.Get()}) {
        if (!image) continue;
        image->SetSprite(blast);
        image->GetGameObject().SetActive(shown);
    }
}

// With a sprite, true shows Enabled alone, false shows Disabled alone, and an empty value shows
// Disabled with Lock on. Without a sprite both icons stay hidden and only the lock can appear,
// which is why SetBlast must come before this call.
void PlayBlastBarDotWidget::SetEnabled(std::optional<bool> isEnabled) {
    const auto hasSprite = [](const Platform::Image* image) { return image && image->GetSprite() != nullptr; };
    GaugeActive(_parts.Enabled.Get(), isEnabled == true && hasSprite(_parts.Enabled.Get()));
    GaugeActive(_parts.Disabled.Get(), isEnabled != true && hasSprite(_parts.Disabled.Get()));
    GaugeActive(_parts.Lock.Get(), !isEnabled.has_value());
}

// ---- gauge

PlayBlastBarWidget::~PlayBlastBarWidget() = default;

Platform::Observable<Core::UI::ClickEvent> PlayBlastBarWidget::LeftClickEvent() const {
    return _parts.Clickable ? _parts.Clickable->LeftClickEvent() : GaugeNoClicks();
}
Platform::Observable<Core::UI::ClickEvent> PlayBlastBarWidget::RightClickEvent() const {
    return _parts.Clickable ? _parts.Clickable->RightClickEvent() : GaugeNoClicks();
}

float PlayBlastBarWidget::ReadProperty(const Platform::Graphic* graphic, std::string_view name) {
    if (!graphic) return 0.0f;
    // Reads the material used for drawing, which may not be the object GetMaterial returns;
    // WriteProperty therefore writes to both, and a later read gives back the written value.
    const auto& material = graphic->MaterialForRendering();
    return material ? material->GetFloat(name) : 0.0f;
}

void PlayBlastBarWidget::WriteProperty(Platform::Graphic* graphic, std::string_view name, float value) {
    if (!graphic) return;
    if (auto* own = graphic->GetMaterial()) own->SetFloat(name, value);
    // The pointer comparison avoids a second write when both calls give the same material.
    if (const auto& drawn = graphic->MaterialForRendering(); drawn && drawn.get() != graphic->GetMaterial()) drawn->SetFloat(name, value);
    graphic->SetMaterialDirty();
}

// Uses two different values: the argument for the fill and _fill for the particles. With _fill at
// 0.5 and a preview of 0.9, the fill is drawn at 0.9 and the particles at 0.8 * 0.5 = 0.4. A
// committed change must therefore update _fill before calling this.
void PlayBlastBarWidget::WriteFrontFill(float fill) {
    WriteProperty(_parts.MainRenderer.Get(), PROPERTY_FILL, fill);
    // The particles follow the committed fill, not a preview.
    WriteProperty(_parts.MainRenderer.Get(), PROPERTY_PARTICLES, MAX_PARTICLES * std::clamp(_fill, 0.0f, 1.0f));
}

void PlayBlastBarWidget::WriteBackFill(float fill) { WriteProperty(_parts.SubRenderer.Get(), PROPERTY_FILL, fill); }

// A maximum of zero gives an empty gauge instead of a division by zero. 6 of 12 gives 0.5; there
// is no upper limit, so 12 of 10 gives 1.2.
float PlayBlastBarWidget::EndFillOf(int shown, int maxPower) {
    return maxPower == 0 ? 0.0f : static_cast<float>(shown) / static_cast<float>(maxPower);
}

void PlayBlastBarWidget::SetSkin(const Root::Parameters::Skins::PlaySkinParameters& skin,
                                 const Root::Parameters::Skins::PlaySkinBlastBarAssets& assets) {
    for (auto* text : {_parts.ValueText.Get(), _parts.GainText.Get()})
        if (text) text->SetColor(skin.BlastBarTextColor);
    // Read before the materials are swapped, because the copies arrive with the fill stored in the
    // skin's material. The value is written back below so that a skin change does not move the
    // gauge.
    const float fill = ReadProperty(_parts.MainRenderer.Get(), PROPERTY_FILL);
    // Own copies, so this gauge's writes never reach the skin's shared materials.
    if (skin.BlastBarMaterial)
        if (auto* main = _parts.MainRenderer.Get()) main->SetMaterial(skin.BlastBarMaterial->Copy());
    if (skin.BlastBarPreviewMaterial)
        if (auto* sub = _parts.SubRenderer.Get()) sub->SetMaterial(skin.BlastBarPreviewMaterial->Copy());
    // A skin whose gauge picture failed to load keeps the editor's body rather than a blank one.
    if (auto* body = _parts.Body.Get(); body && assets.Gauge) body->SetSprite(assets.Gauge);
    // Both layers take the front's fill, so a back layer that was still lagging or previewing
    // jumps level with the front.
    WriteFrontFill(fill);
    WriteBackFill(fill);
    // The new material has its own blast value, so the blend and the sweep are started again on
    // it.
    SetBlasting(true);
}

void PlayBlastBarWidget::SetBlasting(bool isBlasting) {
    _blastingToken = CancellationTokenSourceExtensions::Renew(_blastingToken);
    BlastingAsync(isBlasting, _blastingToken->Token()).Forget();
}

Platform::Task<> PlayBlastBarWidget::BlastingAsync(bool isBlasting, Platform::CancellationToken token) {
    // Starting from the drawn value avoids a jump when a blend is turned round: switched off at
    // 0.4, it runs from 0.4 down to 0.
    const float start = ReadProperty(_parts.MainRenderer.Get(), PROPERTY_BLAST);
    const float end = isBlasting ? 1.0f : 0.0f;
    Interpolation::Progress blend = [this, start, end](float t) { WriteProperty(_parts.MainRenderer.Get(), PROPERTY_BLAST, start + (end - start) * t); };
    co_await Interpolation::Async(blend, 0.0f, 1.0f, BLAST_SECONDS, Easing::EasingFunction::EaseInOutCubic, token);
    // A cancelled run must not go on to touch the reflection, which may by now belong to a newer
    // run.
    if (token.IsCancellationRequested()) co_return;
    if (!isBlasting) {
        WriteProperty(_parts.MainRenderer.Get(), PROPERTY_REFLECT, 0.0f);
        co_return;
    }
    // The record refuses a sweep of no length: this loop would otherwise restart within one frame forever.
    const float sweep = _params && _params->ReflectDuration > 0.0f ? _params->ReflectDuration : 1.0f;
    Interpolation::Progress shine = [this](float t) { WriteProperty(_parts.MainRenderer.Get(), PROPERTY_REFLECT, t); };
    // The sweep repeats, so it is the cancelling of _blastingToken that ends it.
    co_await Core::Utils::RepeatedTween(std::move(shine), 0.0f, 1.0f, sweep, Easing::EasingFunction::EaseInOutCubic, token);
}

// Commits a new power: the number changes at once and the gauge follows. The difference is used
// only for the floating text; the fill is worked out from power and maxPower.
void PlayBlastBarWidget::SetPlayablePower(int power, int maxPower, int powerDiff) {
    // Negative power is shown as 0 and drawn as an empty gauge.
    const int shown = std::max(power, 0);
    if (auto* text = _parts.ValueText.Get()) text->SetText(std::to_string(shown));
    const float endFill = EndFillOf(shown, maxPower);
    // Previews write the same fill property as SetAsync, so they are cancelled first; otherwise
    // two tweens would fight over each layer.
    CancellationTokenSourceExtensions::CancelAndDispose(_mainPreviewToken);
    _mainPreviewToken.reset();
    CancellationTokenSourceExtensions::CancelAndDispose(_subPreviewToken);
    _subPreviewToken.reset();
    _setToken = CancellationTokenSourceExtensions::Renew(_setToken);
    // The task is kept so that PreviewPlayablePower can ask whether it is still pending. Forget is
    // called on a copy, which leaves the member in place for that question.
    _setTask = SetAsync(endFill, _setToken->Token());
    Platform::Task<>(_setTask).Forget();
    // A zero difference starts no new number and leaves one already in flight alone.
    if (powerDiff != 0) {
        _powerDiffToken = CancellationTokenSourceExtensions::Renew(_powerDiffToken);
        PowerDiffAsync(powerDiff, _parts.IsPowerDiffAscending, _powerDiffToken->Token()).Forget();
    }
}

Platform::Task<> PlayBlastBarWidget::SetAsync(float endFill, Platform::CancellationToken token) {
    if (!_params) co_return;
    // Both tweens start from what is drawn, so a change that arrives in mid-animation or after a
    // preview continues from the visible position.
    const float mainStart = ReadProperty(_parts.MainRenderer.Get(), PROPERTY_FILL);
    const float subStart = ReadProperty(_parts.SubRenderer.Get(), PROPERTY_FILL);
    // Compared with the committed fill, not the drawn one, and taken before the tween starts to
    // overwrite _fill. With _fill at 0.8 and a front preview already at 0.5, committing 0.5 still
    // counts as a loss, so the back layer waits and then drops.
    const bool decrease = endFill < _fill;
    Interpolation::Progress both = [this, mainStart, subStart, endFill, decrease](float p) {
        const float t = std::clamp(p, 0.0f, 1.0f);
        // _fill moves with every step, so an interrupted run leaves it at the point reached, not
        // at the target.
        _fill = mainStart + t * (endFill - mainStart);
        WriteFrontFill(_fill);
        // On a gain the back rises with the front; on a loss it is left where it was, which makes
        // the lost part visible.
        if (!decrease) WriteBackFill(subStart + t * (endFill - subStart));
    };
    co_await Interpolation::Async(both, 0.0f, 1.0f, _params->FillDuration, _params->FillEasing, token);
    if (!decrease || token.IsCancellationRequested()) co_return;
    // Only a loss gets here. The token is checked again after the wait, so a newer change is not
    // followed by an old drop.
    co_await Platform::Delay(_params->FillDelay, token);
    if (token.IsCancellationRequested()) co_return;
    // subStart is still the right start, since the first tween did not write the back layer on a
    // loss and previews are refused while this task is pending.
    Interpolation::Progress back = [this, subStart, endFill](float p) { WriteBackFill(subStart + std::clamp(p, 0.0f, 1.0f) * (endFill - subStart)); };
    co_await Interpolation::Async(back, 0.0f, 1.0f, _params->FillDuration, _params->FillEasing, token);
}

void PlayBlastBarWidget::PreviewPlayablePower(int power, int maxPower, bool useMainFill) {
    // A committed change has priority: a preview asked for during it is dropped, not queued, and
    // the number is left alone too.
    if (Core::Utils::Extensions::TaskExtensions::IsPending(_setTask)) return;
    const int shown = std::max(power, 0);
    if (auto* text = _parts.ValueText.Get()) text->SetText(std::to_string(shown));
    // A reference, so the renewed source is stored in the member. Each layer has its own source,
    // which lets a front and a back preview run side by side.
    auto& token = useMainFill ? _mainPreviewToken : _subPreviewToken;
    token = CancellationTokenSourceExtensions::Renew(token);
    PreviewAsync(EndFillOf(shown, maxPower), useMainFill, token->Token()).Forget();
}

// Moves one layer and leaves _fill as it was, so the next SetAsync still tells gain from loss by
// the committed power.
Platform::Task<> PlayBlastBarWidget::PreviewAsync(float endFill, bool useMainFill, Platform::CancellationToken token) {
    if (!_params) co_return;
    Platform::Image* target = useMainFill ? _parts.MainRenderer.Get() : _parts.SubRenderer.Get();
    const float start = ReadProperty(target, PROPERTY_FILL);
    Interpolation::Progress preview = [this, start, endFill, useMainFill](float p) {
        const float fill = start + std::clamp(p, 0.0f, 1.0f) * (endFill - start);
        if (useMainFill) {
            WriteFrontFill(fill);
        } else {
            WriteBackFill(fill);
        }
    };
    co_await Interpolation::Async(preview, 0.0f, 1.0f, _params->FillDuration, _params->FillEasing, token);
}

Platform::Task<> PlayBlastBarWidget::PowerDiffAsync(int powerDiff, bool isAscending, Platform::CancellationToken token) {
    auto* text = _parts.PowerDiffText.Get();
    if (!text || !_params) co_return;
    // Starts transparent, so the new text is not seen before the first step sets its alpha.
    text->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    if (auto material = text->FontMaterial()) material->SetColor(Platform::TextShaderProperties::OutlineColor, _params->PowerDiffOutline(powerDiff));
    text->SetColorGradient(_params->PowerDiffGradient(powerDiff));
    text->SetEnableVertexGradient(true);
    // to_string already gives the minus sign, so only the plus is added: 3 becomes "+3" and -2
    // becomes "-2".
    text->SetText((powerDiff >= 0 ? "+" : "") + std::to_string(powerDiff));
    const float direction = isAscending ? 1.0f : -1.0f;
    Interpolation::Progress flight = [this, direction](float p) {
        // Looked up again at each step instead of reusing the pointer from above, so a handle that
        // has become empty is skipped.
        auto* diff = _parts.PowerDiffText.Get();
        if (!diff) return;
        if (auto* rect = diff->GetRectTransform()) {
            // The tween itself is linear; the record's two curves shape height and alpha
            // separately. An eased value of 0.5 with a height of 30 gives y = 15 when ascending
            // and -15 when not. The clamp keeps a curve that overshoots within the height.
            const float y = direction * std::clamp(_params->PowerDiffPositionEasing.Evaluate(p), 0.0f, 1.0f) * _params->PowerDiffHeight;
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        }
        GaugeFadeTo(diff, _params->PowerDiffAlphaEasing.Evaluate(p));
    };
    co_await Interpolation::Async(flight, 0.0f, 1.0f, _params->PowerDiffDuration, Easing::EasingFunction::Linear, token);
    // After a cancel the text may already show a newer difference, so it is not cleared.
    if (token.IsCancellationRequested()) co_return;
    if (auto* diff = _parts.PowerDiffText.Get()) diff->SetText("");
}

void PlayBlastBarWidget::SetPlayablePowerGain(int gain) {
    auto* text = _parts.GainText.Get();
    if (!text) return;
    // 3 gives "+3/t"; zero and negative gains leave the label empty.
    text->SetText(gain < 1 ? std::string() : "+" + std::to_string(gain) + "/t");
}

void PlayBlastBarWidget::SetBlastAvailable(int index, std::optional<bool> isAvailable) {
    PlayBlastBarDotWidget* dots[] = {_parts.FirstDot.Get(), _parts.SecondDot.Get(), _parts.ThirdDot.Get()};
    // Indices 0, 1 and 2 are the first, second and third dot; other indices and unset dots are
    // ignored.
    if (index < 0 || index > 2 || !dots[index]) return;
    dots[index]->SetEnabled(isAvailable);
}

void PlayBlastBarWidget::SetBlastSprites(std::shared_ptr<Platform::Sprite> first, std::shared_ptr<Platform::Sprite> second,
                                         std::shared_ptr<Platform::Sprite> third) {
    if (auto* dot = _parts.FirstDot.Get()) dot->SetBlast(std::move(first));
    if (auto* dot = _parts.SecondDot.Get()) dot->SetBlast(std::move(second));
    if (auto* dot = _parts.ThirdDot.Get()) dot->SetBlast(std::move(third));
}

void PlayBlastBarWidget::SetLootCharges(int current, int max) {
    if (auto* text = _parts.LootChargesText.Get())
        text->SetText(Core::Utils::Extensions::RichTextExtensions::Color(std::to_string(current), Platform::Color::White()) + "/" +
                      std::to_string(max));
    // Shown only while partly charged: 2 of 5 is visible, 0 of 5 and 5 of 5 are hidden.
    if (auto* container = _parts.LootChargesContainer.Get()) container->GetGameObject().SetActive(current > 0 && current < max);
}

void PlayBlastBarWidget::Bump() {
    if (auto* bumper = _parts.Bumper.Get()) bumper->Bump();
}

void PlayBlastBarWidget::OnDestroy() {
    // Loops over addresses because unique_ptr cannot be copied. The step functions capture this,
    // so the animations have to be stopped before the widget goes.
    for (auto* token : {&_setToken, &_mainPreviewToken, &_subPreviewToken, &_blastingToken, &_powerDiffToken})
        CancellationTokenSourceExtensions::CancelAndDispose(*token);
}

// ---- button

PlayBlastButtonWidget::~PlayBlastButtonWidget() = default;

Platform::Observable<Core::UI::ClickEvent> PlayBlastButtonWidget::LeftClickEvent() const {
    return _parts.Clickable ? _parts.Clickable->LeftClickEvent() : GaugeNoClicks();
}
Platform::Observable<Core::UI::ClickEvent> PlayBlastButtonWidget::RightClickEvent() const {
    return _parts.Clickable ? _parts.Clickable->RightClickEvent() : GaugeNoClicks();
}

// Puts the open picture on both layers at once, without a fade. It does not cancel a fade that is
// already running.
void PlayBlastButtonWidget::SetSkin(const Root::Parameters::Skins::PlaySkinBlastBarAssets& assets) {
    _openSprite = assets.OpenButton;
    _closeSprite = assets.CloseButton;
    if (auto* image = _parts.Underlay.Get()) image->SetSprite(_openSprite);
    if (auto* image = _parts.Overlay.Get()) image->SetSprite(_openSprite);
}

void PlayBlastButtonWidget::SetState(bool isOpened) {
    // Without both pictures there is nothing to fade between, so the button keeps what it shows.
    if (!_openSprite || !_closeSprite) return;
    _token = CancellationTokenSourceExtensions::Renew(_token);
    FadeAsync(isOpened ? _closeSprite : _openSprite, _token->Token()).Forget();
}

// The overlay takes the new picture while transparent and fades in over the old one on the
// underlay. The underlay is changed last, once it is covered, so the two can swap without a gap.
Platform::Task<> PlayBlastButtonWidget::FadeAsync(std::shared_ptr<Platform::Sprite> target, Platform::CancellationToken token) {
    if (auto* overlay = _parts.Overlay.Get()) {
        GaugeFadeTo(overlay, 0.0f);
        overlay->SetSprite(target);
    }
    Interpolation::Progress fade = [this](float p) { GaugeFadeTo(_parts.Overlay.Get(), _parts.Easing.Evaluate(p)); };
    co_await Interpolation::Async(fade, 0.0f, 1.0f, _parts.Duration, Easing::EasingFunction::Linear, token);
    // A cancelled fade leaves the underlay alone, so the next one again starts over the last
    // picture that was completed.
    if (token.IsCancellationRequested()) co_return;
    if (auto* underlay = _parts.Underlay.Get()) underlay->SetSprite(target);
}

void PlayBlastButtonWidget::Bump() {
    if (auto* bumper = _parts.Bumper.Get()) bumper->Bump();
}

void PlayBlastButtonWidget::OnDestroy() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common

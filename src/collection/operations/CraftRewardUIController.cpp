/*
 * Turns each call on the view into changes of its scene parts, which are looked up through handles
 * at the moment of the call. A part whose handle gives null is skipped, so the setters need no
 * complete set of parts. Visibility and texts go through two small helpers, while the effects
 * write shader properties into the materials of images. Awake gives the card mask a material of
 * its own, and the later strength and opacity writes rely on that.
 */
#include "collection/operations/CraftRewardUIController.h"

#include "cards/display/NewCardUIDisplayer.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/CompositeFormat.h"

namespace VMR::Core::Scenes::Main::NewCollection::CraftReward {

using namespace Platform;

namespace CraftRewardViewParts {

// Switches the game object that carries the part, not the component alone, so one helper serves
// handles of different types.
template <class T>
void Show(const Handle<T>& part, bool show) {
    if (T* found = part.Get()) found->GetGameObject().SetActive(show);
}

void Write(const Handle<Text>& part, const std::string& text) {
    if (Text* found = part.Get()) found->SetText(text);
}

// An image can be drawn with another material instance than the one set on it. The value goes to
// both, or the change might not show on screen; when they are the same object, the second write is
// left out.
void SetFloat(const Handle<Image>& part, std::string_view property, float value) {
    Image* image = part.Get();
    if (!image) return;
    if (Material* own = image->GetMaterial()) own->SetFloat(property, value);
    const auto& drawn = image->MaterialForRendering();
    if (drawn && drawn.get() != image->GetMaterial()) drawn->SetFloat(property, value);
}

}  // namespace CraftRewardViewParts

using CraftRewardViewParts::Show;
using CraftRewardViewParts::Write;

void CraftRewardUIController::Awake() {
    // The mask's values are the reveal's own: the shared material stays untouched.
    if (Image* mask = _parts.CardMaskFx.Get())
        if (const auto& shared = mask->SharedMaterial()) mask->SetMaterial(shared->Copy());
}

// Null when the handle finds nothing, as with GetAnimator, so callers check before use.
Services::Cards::NewCardUIDisplayer* CraftRewardUIController::CardDisplayer() const { return _parts.CardDisplayer.Get(); }
Animator* CraftRewardUIController::GetAnimator() const { return _parts.Animator.Get(); }

Observable<Unit> CraftRewardUIController::NextEvent() const {
    if (Button* next = _parts.NextBtn.Get()) return next->OnClickAsObservable();
    // Without a button the caller still gets an observable object and needs no null check of its
    // own.
    return Observable<Unit>();
}

void CraftRewardUIController::SetNextInteractable(bool state) {
    if (Button* next = _parts.NextBtn.Get()) next->SetInteractable(state);
}

void CraftRewardUIController::SetEvolutionContainerVisible(bool visible) { Show(_parts.EvolutionContainer, visible); }
void CraftRewardUIController::ShowGradeWidget(bool show) { Show(_parts.GradeWidget, show); }
void CraftRewardUIController::ShowRankWidget(bool show) { Show(_parts.RankWidget, show); }
void CraftRewardUIController::ShowPowerWidget(bool show) { Show(_parts.PowerWidget, show); }
void CraftRewardUIController::ShowRuneWidget(bool show) { Show(_parts.RuneWidget, show); }
void CraftRewardUIController::SetPageTitle(const std::string& title) { Write(_parts.PageTitleText, title); }
void CraftRewardUIController::SetCardName(const std::string& text) { Write(_parts.CardNameText, text); }
void CraftRewardUIController::SetCardDescription(const std::string& text) { Write(_parts.CardDescriptionText, text); }
void CraftRewardUIController::SetCongratText(const std::string& text) { Write(_parts.CongratText, text); }
void CraftRewardUIController::SetGrade(const std::string& grade) { Write(_parts.GradeText, grade); }
void CraftRewardUIController::SetRank(int rank) { Write(_parts.RankText, std::to_string(rank)); }

// The sign comes from the format: a power of 5 is written as "+5". If formatting yields no value,
// the text is emptied and does not keep the previous number.
void CraftRewardUIController::SetBonusPower(int power) {
    Write(_parts.BonusPowerText, Utils::CompositeFormat::Format(BONUS_FORMAT, {std::to_string(power)}).value_or(""));
}

// The state governs only the idle particles part. The two backgrounds follow bgType on each call,
// whatever the state is, so choosing one colour also switches the other off.
void CraftRewardUIController::EnableIdleParticles(bool state, CraftRewardBgBgType bgType) {
    Show(_parts.IdleParticles, state);
    Show(_parts.IdleBlueBgParticles, bgType == CraftRewardBgBgType::Blue);
    Show(_parts.IdleOrangeBgParticles, bgType == CraftRewardBgBgType::Orange);
}

void CraftRewardUIController::EnableFlashParticles(bool state) { Show(_parts.FlashParticles, state); }
void CraftRewardUIController::EnableImpact(bool state) { Show(_parts.ImpactParticles, state); }
void CraftRewardUIController::EnableGlow(bool state) { Show(_parts.GlowParticles, state); }

// Writes to the material set on the image only; the mask's setters go through SetFloat and also
// reach the material used for rendering.
void CraftRewardUIController::SetFlashOpacity(float alpha) {
    if (Image* mesh = _parts.FlashParticleMesh.Get())
        if (Material* material = mesh->GetMaterial()) material->SetFloat(FLASH_OPACITY, alpha);
}

void CraftRewardUIController::SetGlowStrength(float strength) {
    if (Image* mesh = _parts.GlowParticleMesh.Get())
        if (Material* material = mesh->GetMaterial()) material->SetFloat(GLOW_STRENGTH, strength);
}

void CraftRewardUIController::SetMaskStrength(float strength) { CraftRewardViewParts::SetFloat(_parts.CardMaskFx, MASK_STRENGTH, strength); }
void CraftRewardUIController::SetMaskOpacity(float alpha) {
    CraftRewardViewParts::SetFloat(_parts.CardMaskFx, MASK_OPACITY, alpha);
    // What the mask's shader does with its opacity, for a renderer that draws the image plainly.
    if (Image* mask = _parts.CardMaskFx.Get()) {
        // Reads the colour back and replaces only its alpha, so the tint of the mask image is
        // kept.
        Color color = mask->GetColor();
        color.a = alpha;
        mask->SetColor(color);
    }
}

// One value fades everything under the canvas group together, so the texts and blocks in it need
// no fades of their own.
void CraftRewardUIController::SetDataAlpha(float alpha) {
    if (CanvasGroup* group = _parts.CGroup.Get()) group->SetAlpha(alpha);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::CraftReward

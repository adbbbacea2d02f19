/*
 * Updates the merge screen through the handles in _parts and leaves every decision about merging
 * to its caller. A setter looks its part up first and does nothing when the part is absent. Awake
 * gives the effect image a material of its own before the twirl setters write to it, and Start
 * hides the templates that the Create methods later copy. Those copies are kept as handles in
 * three lists, from which Clear destroys them.
 */
#include "collection/operations/MergeUIController.h"

#include "collection/operations/MergeWidgets.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/di/InstantiationService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Merge::UI {

using namespace Platform;

namespace MergeViewParts {

// Switches the whole game object, so everything beneath it goes with it. A handle that no longer
// finds its part makes this a no-op.
template <class T>
void Toggle(const Handle<T>& part, bool show) {
    if (T* found = part.Get()) found->GetGameObject().SetActive(show);
}

void Put(const Handle<Text>& part, const std::string& text) {
    if (Text* found = part.Get()) found->SetText(text);
}

// Destroys what the handles still point at, then forgets them.
template <class T>
void DestroyAll(std::vector<Handle<T>>& list) {
    // An entry may have been destroyed elsewhere already, hence the check. The list is emptied
    // either way, so no dead handle stays behind.
    for (auto& handle : list)
        if (T* found = handle.Get()) Platform::Destroy(found->GetGameObject());
    list.clear();
}

// Copies a template under the given parent, through the injected service when there is one and
// through the platform's own Instantiate otherwise. The result is null only when the template is
// absent; an absent parent still gives a copy, made with a null parent.
template <class T>
T* FromTemplate(Services::Instantiation::InstantiationService* instantiation, const Handle<T>& model, const Handle<RectTransform>& parent) {
    const T* original = model.Get();
    if (!original) return nullptr;
    Transform* under = parent.Get();
    T& made = instantiation ? instantiation->Instantiate(*original, under) : Platform::Instantiate(*original, under);
    // The template is kept inactive, so the copy is switched on explicitly.
    made.GetGameObject().SetActive(true);
    return &made;
}

}  // namespace MergeViewParts


// A missing button gives a default-made observable, so callers receive an observable in either
// case and never a null pointer.
Observable<Unit> MergeUIController::ClicksOf(const Handle<Button>& button) {
    if (Button* found = button.Get()) return found->OnClickAsObservable();
    return Observable<Unit>();
}

void MergeUIController::Awake() {
    // The twirl and transparency are this screen's own: the shared material stays untouched.
    if (RawImage* vfx = _parts.Vfx.Get())
        if (const auto& shared = vfx->SharedMaterial()) vfx->SetMaterial(shared->Copy());
}

void MergeUIController::Start() {
    // Taps on the ring and the target count only on their drawn pixels.
    if (Image* ring = _parts.RingImage.Get()) ring->SetAlphaHitTestMinimumThreshold(1.0f);
    if (Image* background = _parts.TargetBackground.Get()) background->SetAlphaHitTestMinimumThreshold(1.0f);
    // The templates serve only as models for the Create methods and must not show beside their
    // copies.
    if (FooderWidget* fooder = _parts.FooderTemplate.Get()) fooder->GetGameObject().SetActive(false);
    if (GradeWidget* grade = _parts.GradeTemplate.Get()) grade->GetGameObject().SetActive(false);
    MergeViewParts::Toggle(_parts.SeparatorTemplate, false);
    // The callbacks capture this, so their subscriptions go into _popupButtons, which OnDestroy
    // disposes. A subscription left out of it could call into a destroyed screen.
    if (Button* info = _parts.Info.Get()) _popupButtons.Add(info->OnClickAsObservable().Subscribe([this](const Unit&) { ShowInfoPopup(true); }));
    for (const auto* closing : {&_parts.Background, &_parts.Quit})
        if (Button* button = closing->Get()) _popupButtons.Add(button->OnClickAsObservable().Subscribe([this](const Unit&) { ShowInfoPopup(false); }));
}

void MergeUIController::EnableStatBtn(bool state) { MergeViewParts::Toggle(_parts.Stat, state); }
void MergeUIController::EnableCostBtn(bool state) { MergeViewParts::Toggle(_parts.Cost, state); }

// Afterwards GetFooders, GetSeparators and GetGrades return empty lists until the Create methods
// fill them again. The templates and containers stay, so a new ring can be built at once.
void MergeUIController::Clear() {
    MergeViewParts::DestroyAll(_fooderWidgets);
    MergeViewParts::DestroyAll(_separators);
    MergeViewParts::DestroyAll(_gradeWidgets);
}

// The copy is listed as soon as it is made, because Clear finds copies only through the lists.
// Without a template nothing is listed and null is returned, so the three lists can differ in
// length.
FooderWidget* MergeUIController::CreateFooder() {
    FooderWidget* made = MergeViewParts::FromTemplate(_instantiation, _parts.FooderTemplate, _parts.FooderContainer);
    if (made) _fooderWidgets.emplace_back(made);
    return made;
}

GradeWidget* MergeUIController::CreateGrade() {
    GradeWidget* made = MergeViewParts::FromTemplate(_instantiation, _parts.GradeTemplate, _parts.GradeContainer);
    if (made) _gradeWidgets.emplace_back(made);
    return made;
}

RectTransform* MergeUIController::CreateSeparator() {
    RectTransform* made = MergeViewParts::FromTemplate(_instantiation, _parts.SeparatorTemplate, _parts.SeparatorContainer);
    if (made) _separators.emplace_back(made);
    return made;
}

void MergeUIController::EnableUi(bool state) { MergeViewParts::Toggle(_parts.UiContainer, state); }
void MergeUIController::SetPowerGain(const std::string& text) { MergeViewParts::Put(_parts.PowerGain, text); }
void MergeUIController::SetPower(int power) { MergeViewParts::Put(_parts.TargetPower, std::to_string(power)); }
void MergeUIController::SetRarityName(const std::string& text) { MergeViewParts::Put(_parts.RarityName, text); }

void MergeUIController::SetRarityBorder(std::shared_ptr<Sprite> sprite) {
    if (Image* border = _parts.RarityBorder.Get()) border->SetSprite(std::move(sprite));
}

void MergeUIController::SetTargetTitle(const std::string& text) { MergeViewParts::Put(_parts.TargetTitle, text); }
void MergeUIController::SetTargetDescription(const std::string& text) { MergeViewParts::Put(_parts.TargetDescription, text); }

void MergeUIController::SetPrice(const std::string& title, const std::string& cost) {
    MergeViewParts::Put(_parts.PriceTitle, title);
    MergeViewParts::Put(_parts.PriceCost, cost);
}

// The channels come one by one: MergeRules::PRICE_SHORT is passed as 1, 0.61, 0.61, 1. Title and
// cost take the same colour.
void MergeUIController::SetColorPrice(float r, float g, float b, float a) {
    for (const auto* text : {&_parts.PriceTitle, &_parts.PriceCost})
        if (Text* found = text->Get()) found->SetColor({r, g, b, a});
}

void MergeUIController::SetActionInteractable(bool state) {
    if (Button* action = _parts.Action.Get()) action->SetInteractable(state);
}

void MergeUIController::SetFeedback(const std::string& text) { MergeViewParts::Put(_parts.Feedback, text); }

void MergeUIController::EnableActionBtn(bool state) {
    // The chosen sprite is copied out of _parts and not moved, since the next change of state
    // needs it again.
    if (Image* image = _parts.ActionImage.Get()) image->SetSprite(state ? _parts.EnableBtnSprite : _parts.DisableBtnSprite);
}

void MergeUIController::ShowInfoPopup(bool state) { MergeViewParts::Toggle(_parts.InfoContainer, state); }
void MergeUIController::EnableVfx(bool state) { MergeViewParts::Toggle(_parts.Vfx, state); }

void MergeUIController::SetVfxTexture(std::shared_ptr<Texture> texture) {
    if (RawImage* vfx = _parts.Vfx.Get()) vfx->SetTexture(std::move(texture));
}

void MergeUIController::EnableStartParticles(bool state) { MergeViewParts::Toggle(_parts.StartParticles, state); }
void MergeUIController::EnableIdleParticles(bool state) { MergeViewParts::Toggle(_parts.IdleParticles, state); }
void MergeUIController::EnableFlashParticles(bool state) { MergeViewParts::Toggle(_parts.FlashParticles, state); }

// Separators are created under SeparatorContainer and not under FooderContainer, so hiding the
// ring takes both calls. GradeContainer is not switched here.
void MergeUIController::EnableFooders(bool state) {
    MergeViewParts::Toggle(_parts.FooderContainer, state);
    MergeViewParts::Toggle(_parts.SeparatorContainer, state);
}

void MergeUIController::EnableBlackHole(bool state) {
    MergeViewParts::Toggle(_parts.BlackHole, state);
    MergeViewParts::Toggle(_parts.BlackHoleParticles, state);
}

// The alpha goes into the material's _Transparency value and not into the renderer's colour, so it
// shows only if the shader reads that property.
void MergeUIController::SetBlackHoleAlpha(float alpha) {
    for (const auto* part : {&_parts.BlackHole, &_parts.BlackHoleParticles})
        if (SpriteRenderer* renderer = part->Get())
            if (auto material = renderer->GetMaterial()) material->SetFloat(TRANSPARENCY, alpha);
}

void MergeUIController::SetBlackHoleAngle(float angle) {
    // Replaces the whole local rotation: x and y become 0 whatever they were before.
    for (const auto* part : {&_parts.BlackHole, &_parts.BlackHoleParticles})
        if (SpriteRenderer* renderer = part->Get()) renderer->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
}

// A masked image can be drawn with a material derived from its own, and a value written to the own
// one alone might then not show. Both are written; comparing the pointers avoids a second write
// when they are the same object.
void MergeUIController::SetVfxFloat(std::string_view property, float value) {
    RawImage* vfx = _parts.Vfx.Get();
    if (!vfx) return;
    if (Material* own = vfx->GetMaterial()) own->SetFloat(property, value);
    const auto& drawn = vfx->MaterialForRendering();
    if (drawn && drawn.get() != vfx->GetMaterial()) drawn->SetFloat(property, value);
}

void MergeUIController::SetTwirlStrength(float strength) { SetVfxFloat(TWIRL_STRENGTH, strength); }
// The black hole uses the same property name, but on its renderers' materials, so this fades the
// twirl alone.
void MergeUIController::SetTwirlAlpha(float alpha) { SetVfxFloat(TRANSPARENCY, alpha); }

void MergeUIController::SetTargetAlpha(float alpha) {
    if (CanvasGroup* group = _parts.TargetGroup.Get()) group->SetAlpha(alpha);
}

// All or nothing: alpha becomes 1 or 0. The game objects stay active, unlike with EnableUi, which
// switches its container off.
void MergeUIController::EnableGlobalContainer(bool state) {
    for (const auto& part : _parts.GlobalGroups)
        if (CanvasGroup* group = part.Get()) group->SetAlpha(state ? 1.0f : 0.0f);
}

void MergeUIController::SetColorIcon(std::shared_ptr<Sprite> sprite) {
    if (Image* icon = _parts.TraitIcon.Get()) icon->SetSprite(std::move(sprite));
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::UI

/*
 * Puts a card model on a 3D card by handing texts, sprites and effect values to the parts held in
 * _parts. A part may be absent, and its step is then skipped. DisplayModel fills the whole card,
 * while the smaller setters change one aspect of it afterwards. Dissolve is shared by several
 * parts: it drives the front, the labels' alpha and the runes' scale together, and a later
 * DisplayModel keeps the power label's alpha.
 */
#include "duel/scene/helpers/CardDisplayer3D.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cards/CardModel.h"
#include "cards/display/CardSprites.h"
#include "cards/display/FlatArtworkDisplayer3D.h"
#include "contracts/helpers/CardUtils.h"
#include "duel/scene/helpers/RunesDisplayer3D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

namespace {

void ShowCardPart(const Platform::Handle<Platform::Transform>& part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}

void WriteLabel(const Platform::Handle<Platform::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// Rewrites alpha alone, so a green or red power label keeps its tint through a fade.
void KeepColourSetAlpha(const Platform::Handle<Platform::Text>& label, float alpha) {
    if (!label) return;
    auto colour = label->GetColor();
    colour.a = alpha;
    label->SetColor(colour);
}

}  // namespace

void CardDisplayer3D::SetParts(Platform::Transform* body, Platform::Renderer* back) {
    _parts.Body = body;
    _parts.Back = back;
}

// A part handle added to _parts has to join this list too, or it is not remapped.
void CardDisplayer3D::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.Body, _parts.Front, _parts.Back, _parts.Runes, _parts.Power, _parts.Name, _parts.Informations,
                 _parts.ArtistName, _parts.SeasonName, _parts.Web3Infos, _parts.Copyright);
}

// Applies the two hide flags to the objects themselves; DisplayModel still writes the name's text
// while its object is inactive.
void CardDisplayer3D::Start() {
    if (_parts.Name) _parts.Name->GetGameObject().SetActive(!_parts.HideName);
    ShowCardPart(_parts.Informations, !_parts.HideInformations);
}

Services::Cards::IArtDisplayer* CardDisplayer3D::ArtDisplayer() { return _parts.Front.Get(); }

// An absent model leaves the card untouched, body visibility included. Absent sprites skip only
// the artwork and runes, and the texts are still written.
void CardDisplayer3D::DisplayModel(const CardModelPtr& model, const CardSprites* sprites, const CardMaterials&, bool isFoil,
                                   bool isGreyScale) {
    if (!model) return;
    ShowCardPart(_parts.Body, true);
    // Comes before ApplySprites, so the runes already have their own materials when they display
    // the sprites.
    DuplicateMaterials();
    ApplySprites(*model, sprites);
    if (_parts.Power) {
        _parts.Power->SetText(std::to_string(model->CurrentPower));
        // The size switches at four digits: 999 still uses POWER_SIZE, 1000 uses LONG_POWER_SIZE.
        _parts.Power->SetFontSize(model->CurrentPower < 1000 ? POWER_SIZE : LONG_POWER_SIZE);
        auto colour = GetPowerColor(model->CurrentPower, model->BasePower);
        // GetPowerColor returns full alpha, so the label's present alpha is carried over;
        // otherwise a card refreshed mid-dissolve would show its power opaque again.
        colour.a = _parts.Power->GetColor().a;
        _parts.Power->SetColor(colour);
    }
    WriteLabel(_parts.Name, model->Name.value_or(""));
    if (auto* front = _parts.Front.Get()) {
        front->SetGreyscale(isGreyScale);
        front->SetFoil(isFoil);
    }
    WriteLabel(_parts.ArtistName, "<sprite name=\"artist\">" + model->Artist.value_or(""));
    WriteLabel(_parts.SeasonName, "<sprite name=\"" + Core::Utils::CardUtils::GetIconFromSeasonAndSet(model->Season, model->Set) +
                                      "\">" + model->SeasonName.value_or(""));
    WriteLabel(_parts.Web3Infos, model->Web3Description.value_or(""));
    WriteLabel(_parts.Copyright, "<sprite name=\"copyright\">" + model->Copyright.value_or(""));
    if (!_parts.HideInformations) ShowCardPart(_parts.Informations, true);
}

void CardDisplayer3D::ApplySprites(const Services::Cards::CardModel& model, const CardSprites* sprites) {
    if (!sprites) return;
    if (auto* front = _parts.Front.Get()) {
        front->SetBorder(sprites->BorderSprite);
        front->SetRarity(sprites->RaritySprite);
        // An ungraded model clears both grade sprites, so a card that is displayed again does not
        // keep the previous model's grade.
        if (model.Grade) {
            front->SetGrade(sprites->GradeSprite, sprites->GradeContainerSprite);
        } else {
            front->SetGrade(nullptr, nullptr);
        }
        const auto& titles = sprites->TitleContainer;
        // The title container is chosen by the card's name, and it goes away together with a
        // hidden name.
        front->SetTitleContainer(_parts.HideName || !titles ? nullptr : titles->GetForCardName(model.Name.value_or("")));
    }
    if (auto* runes = _parts.Runes.Get()) runes->Display(sprites);
}

void CardDisplayer3D::SetBackSide(std::shared_ptr<Platform::Texture> texture) {
    Platform::Renderer* back = _parts.Back.Get();
    if (!back) return;
    if (auto material = back->GetMaterial()) material->SetTexture(BACK_TEXTURE, std::move(texture));
}

// The front and the runes both need the position; the runes take it as a four-component vector
// with w at 0.
void CardDisplayer3D::SetVortexPosition(Platform::Vector3 position) {
    if (auto* front = _parts.Front.Get()) front->SetVortexPosition(position);
    if (auto* runes = _parts.Runes.Get()) runes->SetVector(VORTEX_POSITION, {position.x, position.y, position.z, 0.0f});
}

float CardDisplayer3D::GetVortexStrength() {
    auto* front = _parts.Front.Get();
    return front ? front->GetVortexStrength() : 0.0f;
}

void CardDisplayer3D::SetVortexStrength(float strength) {
    if (auto* front = _parts.Front.Get()) front->SetVortexStrength(strength);
}

void CardDisplayer3D::SetVortexIntensity(float intensity) {
    if (auto* front = _parts.Front.Get()) front->SetVortexIntensity(intensity);
}

float CardDisplayer3D::GetDissolve() {
    auto* front = _parts.Front.Get();
    return front ? front->GetDissolve() : 0.0f;
}

// A dissolve of 0.25 leaves labels at alpha 0.75 and runes at scale 0.75. OnDissolveChanged runs
// last, when these parts already have the new value.
void CardDisplayer3D::SetDissolve(float dissolve) {
    if (auto* front = _parts.Front.Get()) front->SetDissolve(dissolve);
    SetTextsAlpha(1.0f - dissolve);
    SetRunesScale(1.0f - dissolve);
    OnDissolveChanged(dissolve);
}

void CardDisplayer3D::SetCaptureImmune(bool isImmune) {
    if (auto* front = _parts.Front.Get()) front->SetImmune(isImmune);
}

// Changes the digits only; tint and font size stay as DisplayModel last set them.
void CardDisplayer3D::SetPower(int power) { WriteLabel(_parts.Power, std::to_string(power)); }

// Green above the base power, red below it, white when equal: 1200 on a base of 1000 is green.
Platform::Color CardDisplayer3D::GetPowerColor(int currentPower, int basePower) {
    if (currentPower > basePower) return {0, 1, 0, 1};
    if (currentPower < basePower) return {1, 0, 0, 1};
    return {1, 1, 1, 1};
}

// The power label stands in for all labels, since SetTextsAlpha gives them the same value; without
// it the answer is fully opaque.
float CardDisplayer3D::GetTextsAlpha() const { return _parts.Power ? _parts.Power->GetColor().a : 1.0f; }

void CardDisplayer3D::SetTextsAlpha(float alpha) {
    // Written as a comparison with 0 so that NaN, which fails it, also ends as 0.
    const float clamped = alpha > 0.0f ? std::min(alpha, 1.0f) : 0.0f;
    for (const auto* label : {&_parts.Power, &_parts.Name, &_parts.ArtistName, &_parts.SeasonName, &_parts.Web3Infos,
                              &_parts.Copyright}) {
        KeepColourSetAlpha(*label, clamped);
    }
}

void CardDisplayer3D::SetRunesScale(float scale) {
    if (auto* runes = _parts.Runes.Get()) runes->SetScale(scale);
}

void CardDisplayer3D::SetRunesBumping(bool areBumping, int runesCount) {
    if (auto* runes = _parts.Runes.Get()) runes->SetBumping(areBumping, runesCount);
}

// Runs its work once per displayer, however often DisplayModel is called. The flag is set even
// when there are no runes.
void CardDisplayer3D::DuplicateMaterials() {
    if (_areMaterialsDuplicated) return;
    _areMaterialsDuplicated = true;
    if (auto* runes = _parts.Runes.Get()) runes->DuplicateMaterials();
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers

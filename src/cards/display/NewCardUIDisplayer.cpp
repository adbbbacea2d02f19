/*
 * Fills the full UI card from a model and its sprites, and switches between the data and the
 * loading skeleton. DisplayModel writes pictures and texts, then lays out the name, whose anchors
 * and font size depend on the text just written. The small setters change one aspect between two
 * displays, but a new display resets the power, the random grade and the materials. The flag set
 * by KeepNameAcrossPlate lasts across displays and turns the name layout off.
 */
#include "cards/display/NewCardUIDisplayer.h"

#include <algorithm>
#include <cmath>

#include "cards/CardModel.h"
#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/display/CardMaterials.h"
#include "cards/display/CardSprites.h"
#include "cards/display/CardViewHelpers.h"
#include "cards/display/RunesDisplayerUI.h"
#include "contracts/helpers/CardUtils.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"

namespace VMR::Core::Services::Cards {

using namespace Platform;

using CardViewHelpers::Put;
using CardViewHelpers::Show;
using CardViewHelpers::Write;

// Every handle in Parts must be listed here; one left out would not be remapped with the others.
void NewCardUIDisplayer::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.DataContainer, _parts.SkeletonContainer, _parts.CGroup, _parts.Art, _parts.Runes, _parts.Border, _parts.Element,
                 _parts.Rarity, _parts.GradeContainer, _parts.Grade, _parts.RandomGrade, _parts.NameBackground, _parts.Power, _parts.Name,
                 _parts.ArtistName, _parts.SeasonName, _parts.Web3Infos, _parts.Copyright, _parts.Clickable);
}

UI::Clickable* NewCardUIDisplayer::Clickable() const { return _parts.Clickable.Get(); }

IArtDisplayer* NewCardUIDisplayer::ArtDisplayer() { return _parts.Art.Get(); }

std::string NewCardUIDisplayer::SpriteTag(const std::string& name) { return "<sprite name=\"" + name + "\">"; }

void NewCardUIDisplayer::DisplayData() {
    Show(_parts.DataContainer, true);
    Show(_parts.SkeletonContainer, false);
}

void NewCardUIDisplayer::DisplaySkeleton() {
    Show(_parts.DataContainer, false);
    Show(_parts.SkeletonContainer, true);
}

void NewCardUIDisplayer::DisplayModel(const CardModelPtr& model, const CardSprites* sprites, const CardMaterials& materials, bool,
                                      bool isGreyScale) {
    // Runs before the null check, so even a call without a model or sprites replaces the skeleton
    // with the data last written.
    DisplayData();
    // A view asked to paint nothing keeps what it shows.
    if (!model || !sprites) return;
    Put(_parts.Border, sprites->BorderSprite);
    Put(_parts.Element, sprites->ElementSprite);
    Put(_parts.Rarity, sprites->RaritySprite);
    Put(_parts.GradeContainer, sprites->GradeContainerSprite);
    Put(_parts.Grade, sprites->GradeSprite);
    Show(_parts.GradeContainer, model->Grade.has_value());
    // Undoes an earlier EnableRandomGrade, so a reused view shows the real grade again.
    Show(_parts.RandomGrade, false);
    Show(_parts.Grade, true);

    const std::string name = model->Name.value_or("");
    SetPower(model->CurrentPower);
    Write(_parts.Name, name);
    Put(_parts.NameBackground, sprites->TitleContainer ? sprites->TitleContainer->GetForCardName(name) : nullptr);
    // Must follow the write of the name, since the layout reads the label's own text.
    if (!_nameAcrossPlate) LayNameInShare();
    Write(_parts.ArtistName, SpriteTag("artist") + model->Artist.value_or(""));
    Write(_parts.SeasonName, SpriteTag(Utils::CardUtils::GetIconFromSeasonAndSet(model->Season, model->Set)) + model->SeasonName.value_or(""));
    Write(_parts.Web3Infos, model->Web3Description.value_or(""));
    Write(_parts.Copyright, SpriteTag("copyright") + model->Copyright.value_or(""));
    if (auto* runes = _parts.Runes.Get()) runes->Display(sprites);
    // Foil is the art surface's business; greyscale also dims the element and the border.
    ApplyMaterials(isGreyScale ? materials.GreyscaleMaterial : nullptr);
}

// Turning it on just stops later layouts and moves nothing by itself; the caller places the name.
void NewCardUIDisplayer::KeepNameAcrossPlate(bool keep) {
    _nameAcrossPlate = keep;
    if (!keep) LayNameInShare();
}

void NewCardUIDisplayer::LayNameInShare() {
    auto* label = _parts.Name.Get();
    auto* rect = label ? label->GetRectTransform() : nullptr;
    if (!rect) return;
    // The share is centred: an anchor of 0.2 spans 0.2 to 0.8 of the plate's width. The vertical
    // anchors are kept.
    const float anchor = Utils::CardUtils::GetAnchorX(label->GetText());
    rect->SetAnchorMin({anchor, rect->AnchorMin().y});
    rect->SetAnchorMax({1.0f - anchor, rect->AnchorMax().y});
    FitName(*label, *rect);
}

void NewCardUIDisplayer::FitName(Platform::Text& label, Platform::RectTransform& rect) {
    // Two words broke onto two lines in the plate's middle share: a name of few but wide letters takes a
    // long name's share, then a name keeps one line, a little smaller where it must, and wraps past that.
    constexpr float LEAST_SHARE = 0.8f;
    // Taken once, at the first fitting. Reading it each time would start from an already reduced
    // size, and names would shrink from card to card.
    if (_nameFontSize <= 0.0f) _nameFontSize = label.FontSize();
    label.SetFontSize(_nameFontSize);
    // Wrapping goes off and the built size comes back before measuring, so that the width is that
    // of one full-size line.
    label.SetWrapText(false);
    const float wide = label.PreferredWidth();
    if (wide > rect.Size().x && rect.AnchorMin().x > Utils::CardUtils::LONG_NAME_ANCHOR_X) {
        rect.SetAnchorMin({Utils::CardUtils::LONG_NAME_ANCHOR_X, rect.AnchorMin().y});
        rect.SetAnchorMax({1.0f - Utils::CardUtils::LONG_NAME_ANCHOR_X, rect.AnchorMax().y});
    }
    // Read again because the anchors may just have widened. Past the next line the width exceeds a
    // positive room, so the division is never by zero.
    const float room = rect.Size().x;
    if (room <= 0.0f || wide <= room) return;
    // From size 40 in a room of 180, a name 200 wide gets 36 on one line. One 300 wide would need
    // 24, below the least size of 32, so it is set at 32 and wraps.
    const float fitted = std::floor(_nameFontSize * room / wide);
    label.SetFontSize(std::max(fitted, std::ceil(_nameFontSize * LEAST_SHARE)));
    label.SetWrapText(fitted < _nameFontSize * LEAST_SHARE);
}

void NewCardUIDisplayer::SetPower(int power) { Write(_parts.Power, std::to_string(power)); }

void NewCardUIDisplayer::ShowPower(bool show) { Show(_parts.Power, show); }

void NewCardUIDisplayer::SetAlpha(float a) {
    if (auto* group = _parts.CGroup.Get()) group->SetAlpha(a);
}

void NewCardUIDisplayer::EnableRandomGrade(bool state) {
    Show(_parts.RandomGrade, state);
    Show(_parts.Grade, !state);
}

void NewCardUIDisplayer::ApplyMaterials(std::shared_ptr<Material> material) {
    // The element gets a copy of the pointer first, because the border's call moves it away.
    if (auto* element = _parts.Element.Get()) element->SetMaterial(material);
    if (auto* border = _parts.Border.Get()) border->SetMaterial(std::move(material));
}

}  // namespace VMR::Core::Services::Cards

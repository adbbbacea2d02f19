/*
 * Shows a card's elements as slices of a ring, one image per element, by setting how far each is
 * filled and how far it is turned. EnableColors works from _bindings, so Bind must run after each
 * change to _parts.
 */
#include "cards/display/CardColorWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"

namespace VMR::Core::Services::Cards {

using namespace Platform;
using DTO::TcgCommon::CardElement;

void CardColorWidget::SetParts(Parts parts) {
    _parts = std::move(parts);
    Bind();
}

void CardColorWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.GreenColor, _parts.BrownColor, _parts.PurpleColor, _parts.BlueColor, _parts.RedColor, _parts.YellowColor,
                 _parts.WhiteColor);
    // The bindings hold copies of the handles, which would still point at the old images after a
    // remap.
    Bind();
}

void CardColorWidget::Bind() {
    _bindings = {{CardElement::LIFE, _parts.GreenColor}, {CardElement::EARTH, _parts.BrownColor}, {CardElement::DARK, _parts.PurpleColor},
                 {CardElement::WATER, _parts.BlueColor}, {CardElement::FIRE, _parts.RedColor},   {CardElement::LIGHT, _parts.YellowColor},
                 {CardElement::AIR, _parts.WhiteColor}};
}

void CardColorWidget::EnableColors(const std::vector<CardElement>* cardColors) {
    if (!cardColors || cardColors->empty()) return;
    // Repeats are dropped but the order is kept, as a slice's place follows the card's list and
    // not _bindings.
    std::vector<CardElement> distinct;
    for (CardElement color : *cardColors)
        if (std::find(distinct.begin(), distinct.end(), color) == distinct.end()) distinct.push_back(color);
    const float count = static_cast<float>(distinct.size());
    for (const auto& [element, handle] : _bindings) {
        auto* slice = handle.Get();
        if (!slice) continue;
        const auto at = std::find(distinct.begin(), distinct.end(), element);
        const bool shown = at != distinct.end();
        slice->GetGameObject().SetActive(shown);
        if (!shown) continue;
        const float index = static_cast<float>(at - distinct.begin());
        // Rounded up to a whole percent so that slices overlap slightly rather than leave a gap:
        // three colours give 0.34 each.
        slice->SetFillAmount(std::ceil(100.0f / count) / 100.0f);
        // Three colours start at 200, 80 and -40 degrees.
        slice->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 200.0f - (360.0f / count) * index});
    }
}

}  // namespace VMR::Core::Services::Cards

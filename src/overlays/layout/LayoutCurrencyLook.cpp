/*
 * Maps each header currency to a name, a colour and a glyph, and combines the last two into a
 * square icon. The three switches list the enumerators without a default case, so a new currency
 * needs an entry in each of them; until then it gets the fallback after the switch.
 */
#include "overlays/layout/LayoutCurrencyLook.h"

#include "overlays/common/OverlayElements.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Context::Layout {

using namespace Platform;
using E = OverlayElements;

std::string LayoutCurrencyLook::Name(Currency currency) {
    switch (currency) {
        case Currency::Rir: return "Rir";
        case Currency::Vudoru: return "Vudoru";
        case Currency::VmrToken: return "Token";
        case Currency::StaticStones: return "Static";
        case Currency::EternalStones: return "Eternal";
        case Currency::FreeMint: return "Mints";
    }
    // Reached only by a value outside the listed cases, such as an integer cast to the enum; it
    // gets an empty name.
    return {};
}

Color LayoutCurrencyLook::Colour(Currency currency) {
    switch (currency) {
        case Currency::Rir: return {0.95f, 0.75f, 0.2f, 1.0f};
        case Currency::Vudoru: return {0.35f, 0.8f, 0.95f, 1.0f};
        case Currency::VmrToken: return {0.65f, 0.45f, 0.95f, 1.0f};
        case Currency::StaticStones: return {0.35f, 0.85f, 0.45f, 1.0f};
        case Currency::EternalStones: return {0.95f, 0.4f, 0.5f, 1.0f};
        case Currency::FreeMint: return {0.85f, 0.85f, 0.85f, 1.0f};
    }
    // The fallback is a near-white, distinct from the slightly darker grey of FreeMint.
    return {0.95f, 0.95f, 0.95f, 1.0f};
}

std::string LayoutCurrencyLook::Symbol(Currency currency) {
    switch (currency) {
        case Currency::Rir: return "\u25C6";            // diamond
        case Currency::Vudoru: return "\u25CF";         // disc
        case Currency::VmrToken: return "\u2605";       // star
        case Currency::StaticStones: return "\u25B2";   // triangle
        case Currency::EternalStones: return "\u2726";  // four-pointed star
        case Currency::FreeMint: return "\u271A";       // cross
    }
    // An unlisted value still shows a visible mark instead of an empty square.
    return "?";
}

RectTransform& LayoutCurrencyLook::BuildIcon(Transform& parent, Currency currency, Vector2 position, float size) {
    RectTransform& icon = E::Box("Icon", parent, position, {size, size});
    E::Paint(icon, Colour(currency));
    // Paint() has just added this image, so the lookup finds it. It would take ray casts by
    // default, and the icon would then catch taps meant for the element it sits on.
    icon.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    // The glyph is scaled with the square and stays smaller than it: a size of 50 gives a font
    // size of 31. Its box fills the icon, so the label's centred alignment puts it in the middle.
    Text& symbol = E::Label("Symbol", icon, {0, 0}, {size, size}, size * 0.62f, SYMBOL_INK);
    symbol.SetText(Symbol(currency));
    symbol.SetRaycastTarget(false);
    return icon;
}

}  // namespace VMR::Core::Scenes::Context::Layout

/*
 * Measures a card's labels in screen pixels each frame, then rescales the power with its badge and
 * switches the name with its plate on or off. Both tests use the built scales in Parts, so a
 * growth applied in one frame does not feed into the next.
 */
#include "duel/scene/helpers/CardTextsOnScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/engine/Transform.h"
#include "platform/ui/MaskUtilities.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

using namespace Platform;

namespace {

// Screen pixels of the label's font at the given scale, measured up its own axis as a reader sees it.
float FontPixels(const Text& text, float scale) {
    const Transform& transform = text.GetTransform();
    // The projected length holds the current scale, so it is divided out before `scale` is
    // applied. A scale of zero or less counts as 0 pixels, which leaves the power ungrown and
    // hides the name.
    const float current = transform.LocalScale().y;
    if (current <= 0.0f) return 0.0f;
    const Camera* camera = MaskUtilities::CameraFor(transform);
    const Vector2 origin = RectTransformUtility::WorldToScreenPoint(camera, transform.TransformPoint(Vector3(0, 0, 0)));
    const Vector2 up = RectTransformUtility::WorldToScreenPoint(camera, transform.TransformPoint(Vector3(0, 1, 0)));
    return text.FontSize() * std::hypot(up.x - origin.x, up.y - origin.y) * scale / current;
}

}  // namespace

void CardTextsOnScreen::LateUpdate() {
    if (Text* power = _parts.Power.Get(); power && power->GetGameObject().ActiveInHierarchy()) {
        const float pixels = FontPixels(*power, _parts.PowerScale);
        // 10 pixels give 12.5 / 10 = 1.25; 5 pixels would ask for 2.5 and stop at 2; 20 pixels
        // stay at 1.
        const float growth = pixels > 0.0f ? std::clamp(LEAST_PIXELS / pixels, 1.0f, MOST_GROWTH) : 1.0f;
        if (std::abs(power->GetTransform().LocalScale().x - _parts.PowerScale * growth) > 1e-3f) {
            power->GetTransform().SetLocalScale(Vector3::One() * (_parts.PowerScale * growth));
            if (Transform* badge = _parts.PowerBadge.Get()) badge->SetLocalScale(Vector3::One() * growth);
        }
    }
    if (Text* name = _parts.Name.Get()) {
        // The measure reads the transform and font size, so it still works while the label is
        // disabled and can bring it back.
        const bool readable = FontPixels(*name, _parts.NameScale) >= LEAST_PIXELS;
        if (name->Enabled() != readable) name->SetEnabled(readable);
        if (GameObject* plate = _parts.NamePlate.Get(); plate && plate->ActiveSelf() != readable) plate->SetActive(readable);
    }
}

void CardTextsOnScreen::RemapReferences(const ReferenceMap& map) { map.RemapAll(_parts.Name, _parts.NamePlate, _parts.Power, _parts.PowerBadge); }

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers

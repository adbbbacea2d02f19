/*
 * Searches an object tree and turns it into text by walking the children recursively in their
 * sibling order. Dump collects one line per object through DumpInto, which appends to a single
 * string; the fixed order of the appended marks keeps the text comparable between runs. FindByName
 * shares the same depth-first order, while FindByPath leaves the walk to Transform. IsVisible
 * combines activity, group alpha and clipping into one answer.
 */
#include "platform/ui/UiTreeQuery.h"

#include <cstdio>

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/MaskUtilities.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VMR::Platform {

namespace {
// Three significant digits hide small float noise: 0.33333 becomes 0.333, 1 stays 1, and 1234
// becomes 1.23e+03.
std::string Number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3g", static_cast<double>(value));
    return buffer;
}

// Escapes line breaks, so that a multi-line text cannot split an object's line, and quotes and
// backslashes, so that the end of the text stays unambiguous.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void DumpInto(const GameObject& object, int depth, std::string& out) {
    // Two spaces per level: an object at depth 3 is indented by six.
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += object.Name();
    if (!object.ActiveSelf()) out += " [inactive]";
    // Clipping is asked just for objects active in the hierarchy; an inactive one gets no clipped
    // mark, whatever the masks above it.
    if (const auto* rect = RectTransform::Of(&object.GetTransform());
        rect && object.ActiveInHierarchy() && MaskUtilities::IsFullyClipped(*rect)) {
        out += " [clipped]";
    }
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        // Written for each group even at alpha 1, unlike visibleAlpha below, which appears only
        // under 1.
        out += " alpha=" + Number(group->Alpha());
        if (!group->Interactable()) out += " noninteractable";
        if (!group->BlocksRaycasts()) out += " passthrough";
    }
    for (const Text* text : object.GetComponents<Text>()) out += " text=" + Quoted(text->GetText());
    for (const Image* image : object.GetComponents<Image>()) {
        if (image->GetSprite()) out += " sprite=" + image->SpriteName();
        if (image->GetType() == Image::Type::Filled) out += " fill=" + Number(image->FillAmount());
    }
    for (const RawImage* raw : object.GetComponents<RawImage>()) {
        if (raw->GetTexture()) out += " texture=" + raw->GetTexture()->Name;
    }
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        if (const Material* material = graphic->GetMaterial()) {
            // An unnamed material is identified by its shader instead.
            out += " material=" + (material->Name.empty() ? material->ShaderName() : material->Name);
        }
        if (!graphic->Enabled()) out += " hidden";
        if (graphic->VisibleColor().a < 1.0f) out += " visibleAlpha=" + Number(graphic->VisibleColor().a);
    }
    for (const Toggle* toggle : object.GetComponents<Toggle>()) out += toggle->IsOn() ? " on" : " off";
    for (const Slider* slider : object.GetComponents<Slider>()) out += " value=" + Number(slider->Value());
    for (const Scrollbar* bar : object.GetComponents<Scrollbar>()) out += " value=" + Number(bar->Value());
    for (const InputField* field : object.GetComponents<InputField>()) out += " input=" + Quoted(field->GetText());
    for (const Selectable* selectable : object.GetComponents<Selectable>()) {
        if (!selectable->Interactable()) out += " disabled";
    }
    out += '\n';
    const Transform& transform = object.GetTransform();
    // Children of inactive objects are written too, so the dump shows the whole subtree.
    for (int i = 0; i < transform.ChildCount(); ++i) DumpInto(transform.GetChild(i).GetGameObject(), depth + 1, out);
}

GameObject* FindName(const GameObject& object, std::string_view name, bool includeInactive) {
    // Ends the whole branch: nothing below an inactive object is active in the hierarchy either.
    if (!includeInactive && !object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name) return const_cast<GameObject*>(&object);
    const Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        // A match deep under an earlier sibling wins over a later sibling itself: with children A
        // (holding an Ok) and Ok, the one inside A is returned.
        if (GameObject* found = FindName(transform.GetChild(i).GetGameObject(), name, includeInactive)) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* UiTreeQuery::FindByPath(const GameObject& root, std::string_view path) {
    Transform* found = root.GetTransform().Find(path);
    return found ? &found->GetGameObject() : nullptr;
}

GameObject* UiTreeQuery::FindByName(const GameObject& root, std::string_view name, bool includeInactive) {
    return FindName(root, name, includeInactive);
}

bool UiTreeQuery::IsVisible(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    // Uses the combined alpha, so one fully faded group can hide the element even if its own group
    // is opaque.
    if (CanvasGroup::CombinedAlpha(object) <= 0.0f) return false;
    const auto* rect = RectTransform::Of(&object.GetTransform());
    // An object with a plain transform has no rectangle to clip and counts as visible here.
    return !rect || !MaskUtilities::IsFullyClipped(*rect);
}

std::string UiTreeQuery::Dump(const GameObject& root) {
    std::string out;
    DumpInto(root, 0, out);
    return out;
}

}  // namespace VMR::Platform

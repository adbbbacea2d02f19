/*
 * Keeps a chosen index into a list of options, mirrors it in a caption, and builds a temporary
 * list of toggles to choose from. Pointer clicks and submits lead to Show, which clones the
 * template, fills it and puts a click-catching blocker beneath it. Picking an item goes through
 * SetValue and then Hide, while the blocker, a cancel or disabling the dropdown goes to Hide
 * alone. The handle to the cloned list doubles as the open state, so there is no separate flag to
 * keep in step.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VMR::Platform {

namespace {
constexpr int ListSortingOrder = 30000;
}  // namespace

// The open list, the blocker and the value listeners are left out on purpose of the copy: it
// starts closed, and its Hide cannot destroy the list of the dropdown it was copied from.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      _options(other._options),
      _value(other._value),
      _template(other._template),
      _captionText(other._captionText),
      _captionImage(other._captionImage) {}

Dropdown::~Dropdown() = default;

void Dropdown::RemapReferences(const ReferenceMap& map) {
    // The references copied by the constructor are passed to the map here; a new reference member
    // that is copied needs a line of its own.
    Selectable::RemapReferences(map);
    map.Remap(_template);
    map.Remap(_captionText);
    map.Remap(_captionImage);
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    _options = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) _options.push_back({text, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    // Back to the first index without invoking the value event.
    _value = 0;
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* text) {
    _captionText = Handle<Text>(text);
    RefreshShownValue();
}

// Brings the value into the range of the options: with three options 7 becomes 2 and -1 becomes 0,
// and without options the result is 0. The event depends on the clamped value, so asking for 7
// while 2 is chosen fires nothing.
void Dropdown::Set(int value, bool sendCallback) {
    const int clamped = _options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    if (clamped == _value && value == clamped) {
        RefreshShownValue();
        return;
    }
    const bool changed = clamped != _value;
    _value = clamped;
    RefreshShownValue();
    // Invoked last, so that a listener reading Value() or the caption finds the new choice.
    if (changed && sendCallback) _onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    // An index outside the options, as with an empty list, gives an empty option: the caption text
    // is cleared and the image disabled.
    const OptionData shown =
        _value >= 0 && _value < static_cast<int>(_options.size()) ? _options[static_cast<size_t>(_value)] : OptionData{};
    if (Text* caption = _captionText.Get()) caption->SetText(shown.Text);
    if (Image* image = _captionImage.Get()) {
        image->SetSprite(shown.Image);
        image->SetEnabled(shown.Image != nullptr);
    }
}

void Dropdown::Show() {
    // An open list is left alone; a second one would overwrite the handles by which Hide finds the
    // first.
    if (!IsActiveAndEnabled() || !IsInteractable() || IsExpanded()) return;
    RectTransform* templateRect = _template.Get();
    if (!templateRect) return;
    Engine& engine = GetGameObject().GetEngine();

    GameObject& list = engine.Instantiate(templateRect->GetGameObject(), templateRect->Parent());
    list.SetName("Dropdown List");
    _list = Handle<GameObject>(&list);
    Toggle* itemToggle = list.GetComponentInChildren<Toggle>(true);
    if (itemToggle) {
        GameObject& itemTemplate = itemToggle->GetGameObject();
        // The item template stays in the list as the source of the copies but must not show as an
        // entry itself. Each copy is switched on further down, once its label and toggle are set.
        itemTemplate.SetActive(false);
        Transform* container = itemTemplate.GetTransform().Parent();
        // The listeners hold a handle instead of this, so a call that arrives after the dropdown
        // is gone finds null and does nothing.
        Handle<Dropdown> self(this);
        for (size_t i = 0; i < _options.size(); ++i) {
            GameObject& item = engine.Instantiate(itemTemplate, container);
            item.SetName("Item " + std::to_string(i) + ": " + _options[i].Text);
            if (Text* label = item.GetComponentInChildren<Text>(true)) label->SetText(_options[i].Text);
            if (auto* toggle = item.GetComponent<Toggle>()) {
                // Set before the listener is added, so marking the current option cannot count as
                // a choice and close the list.
                toggle->SetIsOnWithoutNotify(static_cast<int>(i) == _value);
                const int index = static_cast<int>(i);
                // The new toggle state is ignored: switching the current option off also closes
                // the list, and SetValue then sees the same index and fires no event.
                toggle->OnValueChanged().AddListener([self, index](bool) {
                    if (Dropdown* dropdown = self.Get()) {
                        dropdown->SetValue(index);
                        dropdown->Hide();
                    }
                });
            }
            item.SetActive(true);
        }
    }
    // The list draws above everything; the blocker just under it catches clicks elsewhere.
    Canvas& listCanvas = list.GetComponent<Canvas>() ? *list.GetComponent<Canvas>() : list.AddComponent<Canvas>();
    listCanvas.SetOverrideSorting(true);
    listCanvas.SetSortingOrder(ListSortingOrder);
    if (!list.GetComponent<GraphicRaycaster>()) list.AddComponent<GraphicRaycaster>();
    // Activated only after the items and the canvas sorting are in place.
    list.SetActive(true);

    Canvas* root = GetGameObject().GetComponentInParent<Canvas>();
    // Without a canvas above the dropdown the list still opens, but there is no blocker to close
    // it.
    if (root) {
        Canvas& rootCanvas = root->RootCanvas();
        RectTransform& blocker = RectTransform::Create("Blocker", rootCanvas.GetTransform());
        // Anchors from zero to one with no size delta stretch the blocker over the whole root
        // canvas.
        blocker.SetAnchors(Vector2::Zero(), Vector2::One());
        blocker.SetSizeDelta(Vector2::Zero());
        blocker.SetAnchoredPosition(Vector2::Zero());
        GameObject& blockerObject = blocker.GetGameObject();
        Canvas& blockerCanvas = blockerObject.AddComponent<Canvas>();
        blockerCanvas.SetOverrideSorting(true);
        // Sorting orders compare within one layer, so the blocker takes the list's layer; 29999
        // then lies just below the list's 30000.
        blockerCanvas.SetSortingLayerName(listCanvas.SortingLayerName());
        blockerCanvas.SetSortingOrder(ListSortingOrder - 1);
        blockerObject.AddComponent<GraphicRaycaster>();
        // Fully transparent, but it gives the raycaster a graphic to hit and the button its
        // clicks.
        blockerObject.AddComponent<Image>().SetColor(Color::Clear());
        Handle<Dropdown> self(this);
        blockerObject.AddComponent<Button>().OnClick().AddListener([self] {
            if (Dropdown* dropdown = self.Get()) dropdown->Hide();
        });
        _blocker = Handle<GameObject>(&blockerObject);
    }
}

void Dropdown::Hide() {
    if (GameObject* list = _list.Get()) Destroy(*list);
    if (GameObject* blocker = _blocker.Get()) Destroy(*blocker);
    // Resetting the handles makes IsExpanded() false at once, whenever the destruction itself
    // takes effect. With nothing open, the whole method has no effect.
    _list.Reset();
    _blocker.Reset();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != InputButton::Left) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData& eventData) {
    (void)eventData;
    Show();
}

void Dropdown::OnCancel(BaseEventData& eventData) {
    (void)eventData;
    Hide();
}

void Dropdown::OnDisable() {
    // The list hangs under the template's parent and the blocker under the root canvas, so
    // disabling this component would not remove them by itself.
    Hide();
    Selectable::OnDisable();
}

}  // namespace VMR::Platform

/*
 * Builds dropdown rows by cloning a template, publishes the selected index and text, and animates
 * the container's height to open and close the list. Fill replaces the values and rows and wires
 * each row's click to SetSelection followed by SetOpened, while a click on the body toggles
 * through SetOpened. SetOpened publishes the new state, renews the cancellation token and starts
 * SetHeightAsync, so one animation replaces another. Start records the base draw order, which
 * opening raises and a completed close restores.
 */
#include "ui/widgets/CustomDropdown.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"
#include "ui/widgets/CustomDropdownEntry.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/RectTransformExtensions.h"

namespace VMR::Core::UI {

using Platform::RectTransform;
using Platform::Vector2;
using Utils::Extensions::CancellationTokenSourceExtensions;
using Utils::Extensions::RectTransformExtensions;

// Copies settings, part references and default values, but no filled values, rows, selection or
// open state. A copy gets its rows from its own Start or a later Fill.
CustomDropdown::CustomDropdown(const CustomDropdown& other)
    : Platform::Behaviour(other),
      IsInteractable(other.IsInteractable),
      DropdownIndex(other.DropdownIndex),
      _rect(other._rect),
      _vLayout(other._vLayout),
      _click(other._click),
      _label(other._label),
      _labelIcon(other._labelIcon),
      _interactionIcon(other._interactionIcon),
      _canvas(other._canvas),
      _template(other._template),
      _container(other._container),
      _defaultValues(other._defaultValues) {}

CustomDropdown::~CustomDropdown() { Release(); }

void CustomDropdown::SetParts(const Parts& parts) {
    _rect = parts.Rect;
    _vLayout = parts.VLayout;
    _click = parts.Click;
    _label = parts.Label;
    _labelIcon = parts.LabelIcon;
    _interactionIcon = parts.InteractionIcon;
    _canvas = parts.Canvas;
    _template = parts.Template;
    _container = parts.Container;
}

void CustomDropdown::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_rect, _vLayout, _click, _label, _labelIcon, _interactionIcon, _canvas, _template, _container);
}

void CustomDropdown::Start() {
    if (Platform::Canvas* canvas = _canvas.Get()) {
        _initialSortingOrder = canvas->RootCanvas().SortingOrder() + SORTING_ORDER_ROOT_DELTA;
        canvas->SetSortingOrder(_initialSortingOrder);
    }
    // The template serves as a source for clones and stays hidden; Add activates each clone
    // itself.
    if (CustomDropdownEntry* entryTemplate = _template.Get()) entryTemplate->GetGameObject().SetActive(false);
    SetInteractable(IsInteractable);
    if (const Clickable* click = _click.Get()) {
        _bodyClick = click->ClickEvent().Subscribe([this](const UI::ClickEvent&) {
            if (IsInteractable) SetOpened(!_isOpened.Value());
        });
    }
    // Values filled before Start win over the defaults.
    if (!_defaultValues.empty() && !_values) Fill(_defaultValues);
}

// Drops values, click subscriptions and rows together, so no row handler outlives the list its
// index refers to. The published selection and open state keep their last values.
void CustomDropdown::Clear() {
    _values.reset();
    _entryClicks.Clear();
    for (const auto& handle : _entries) {
        if (CustomDropdownEntry* entry = handle.Get()) Platform::Destroy(entry->GetGameObject());
    }
    _entries.clear();
}

void CustomDropdown::Fill(const std::vector<std::string>& texts, int selection) {
    std::vector<Value> values;
    values.reserve(texts.size());
    for (const std::string& text : texts) values.emplace_back(text, nullptr);
    Fill(values, selection);
}

void CustomDropdown::Fill(const std::vector<Value>& values, int selection) {
    Clear();
    // An empty list leaves _values unset: TrySelect then returns false, and the body still shows
    // the previous selection.
    if (values.empty()) return;
    _values = values;
    for (size_t i = 0; i < values.size(); ++i) {
        CustomDropdownEntry* entry = Add(values[i].first, values[i].second);
        // Without a template or container there are no rows, yet the values remain selectable
        // through TrySelect.
        if (!entry) continue;
        const int index = static_cast<int>(i);
        _entryClicks.Add(entry->ClickEvent().Subscribe([this, index](const UI::ClickEvent&) {
            if (!_values || index >= static_cast<int>(_values->size())) return;
            // Copied because SetSelection still needs the label after publishing the index, and a
            // subscriber that refills the dropdown at that moment would replace _values.
            const Value picked = (*_values)[static_cast<size_t>(index)];
            SetSelection(picked.first, picked.second, index);
            SetOpened(false);
        }));
    }
    // An index out of range, such as -1, selects nothing and leaves the earlier selection in
    // place.
    TrySelect(selection);
}

CustomDropdownEntry* CustomDropdown::Add(const std::string& text, std::shared_ptr<Platform::Sprite> icon) {
    CustomDropdownEntry* entryTemplate = _template.Get();
    RectTransform* container = _container.Get();
    if (!entryTemplate || !container) return nullptr;
    CustomDropdownEntry& entry = Platform::Instantiate(*entryTemplate, &container->GetTransform());
    entry.SetText(text);
    entry.SetIcon(std::move(icon));
    entry.SetHeight(RowHeight());
    entry.GetGameObject().SetActive(true);
    _entries.emplace_back(&entry);
    return &entry;
}

bool CustomDropdown::TrySelect(int index) {
    if (!_values || index < 0 || index >= static_cast<int>(_values->size())) return false;
    const Value& value = (*_values)[static_cast<size_t>(index)];
    SetSelection(value.first, value.second, index);
    return true;
}

bool CustomDropdown::TrySelect(const std::string& value) {
    if (!_values) return false;
    // With duplicate texts the first match is selected.
    auto found = std::find_if(_values->begin(), _values->end(), [&](const Value& item) { return item.first == value; });
    if (found == _values->end()) return false;
    return TrySelect(static_cast<int>(found - _values->begin()));
}

void CustomDropdown::SetSelection(const std::string& label, std::shared_ptr<Platform::Sprite> icon, int index) {
    Platform::Image* labelIcon = _labelIcon.Get();
    // The first sprite found on the body becomes the icon for values that have none. It is read
    // before SetSprite below replaces it.
    if (labelIcon && labelIcon->GetSprite() && !_initialLabelIcon) _initialLabelIcon = labelIcon->GetSprite();
    if (!icon) icon = _initialLabelIcon;
    if (Platform::Text* text = _label.Get()) {
        text->SetText(label);
        float left = LABEL_MARGIN;
        if (icon && labelIcon) {
            const auto& iconRect = static_cast<const RectTransform&>(labelIcon->GetTransform());
            // The label starts one margin after the icon's width: an icon at x 10 that is 30 wide
            // gives 10 + 30 + 20 = 60. Without an icon the label starts at 20.
            left = iconRect.AnchoredPosition().x + iconRect.GetRect().width + LABEL_MARGIN;
        }
        if (RectTransform* rect = text->GetRectTransform()) RectTransformExtensions::SetLeft(*rect, left);
    }
    if (labelIcon) {
        const bool hasIcon = icon != nullptr;
        labelIcon->SetSprite(std::move(icon));
        labelIcon->GetGameObject().SetActive(hasIcon);
    }
    // The index is published before the text, so a subscriber to the index that reads
    // SelectedValue still sees the previous text.
    _selectedIndex.SetValue(index);
    _selectedValue.SetValue(label);
}

// Keeps the flag, the click part and the icon in step; writing the public field alone would change
// just the flag. A list that is already open stays open.
void CustomDropdown::SetInteractable(bool isInteractable) {
    IsInteractable = isInteractable;
    if (Clickable* click = _click.Get()) click->IsInteractable = isInteractable;
    if (Platform::GameObject* icon = _interactionIcon.Get()) icon->SetActive(isInteractable);
}

float CustomDropdown::RowHeight() const {
    const RectTransform* rect = _rect.Get();
    return rect ? rect->GetRect().height : 0.0f;
}

void CustomDropdown::SetOpened(bool isOpened) {
    // With no rows the open state cannot change in either direction.
    if (_entries.empty()) return;
    const float rowHeight = RowHeight();
    const float count = static_cast<float>(_entries.size());
    const RectTransform* body = _rect.Get();
    const float bodyY = body ? body->Position().y : 0.0f;
    // The open list needs one row height for the body and one per entry. With 5 rows of 40 that is
    // 240, so a body at y 200 opens above and one at y 300 opens below.
    const bool openingAbove = bodyY < rowHeight * (count + 1.0f);
    _isOpened.SetValue(isOpened);
    _token = CancellationTokenSourceExtensions::Renew(_token);
    SetHeightAsync(isOpened, openingAbove, _token->Token()).Forget();
}

Platform::Task<> CustomDropdown::SetHeightAsync(bool isOpened, bool openingAbove, Platform::CancellationToken token) {
    // The animation step holds this handle instead of the dropdown, so it can check on every call
    // whether the container still exists.
    Platform::Handle<RectTransform> container = _container;
    if (!container) co_return;
    const float rowHeight = RowHeight();
    // Starting from the current height lets a reversed animation continue from where the last one
    // stopped.
    const float start = RectTransformExtensions::GetHeight(*container);
    // Closed, the container shrinks to one row height. Its pivot and padding are left alone, so it
    // closes towards the edge it opened from.
    float target = rowHeight;
    if (isOpened) {
        if (Platform::VerticalLayoutGroup* layout = _vLayout.Get()) {
            const int padding = static_cast<int>(std::nearbyint(rowHeight));
            Platform::RectOffset offset = layout->Padding();
            // One row of padding on the body's side keeps the entries clear of the body: at the
            // top when opening below, at the bottom when opening above.
            offset.Top = openingAbove ? 0 : padding;
            offset.Bottom = openingAbove ? padding : 0;
            layout->SetPadding(offset);
        }
        // Pivot and anchors share one edge so that a change of height moves the opposite edge: 0
        // grows the list upwards, 1 downwards.
        const float edge = openingAbove ? 0.0f : 1.0f;
        container->SetPivot({container->Pivot().x, edge});
        container->SetAnchorMin({container->AnchorMin().x, edge});
        container->SetAnchorMax({container->AnchorMax().x, edge});
        target = rowHeight * (static_cast<float>(_entries.size()) + 1.0f);
        if (Platform::Canvas* canvas = _canvas.Get()) {
            // With a base order of 15 and a DropdownIndex of 2, the open list draws at 15 + 2 + 10
            // = 27.
            canvas->SetSortingOrder(_initialSortingOrder + DropdownIndex + SORTING_ORDER_OPEN_GAIN);
        }
    }
    // Built outside the await: a temporary in the awaited expression would be destroyed twice.
    Utils::Interpolation::Progress step = [container](float height) {
        if (RectTransform* rect = container.Get()) RectTransformExtensions::SetHeight(*rect, height);
    };
    Platform::Task<> tween =
        Utils::Interpolation::Async(std::move(step), start, target, ANIMATION_DURATION, Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
    // A newer animation has taken over; it sets the draw order itself.
    if (token.IsCancellationRequested()) co_return;
    // The draw order drops after the close has finished, so the shrinking list stays in front
    // until then.
    if (!isOpened) {
        if (Platform::Canvas* canvas = _canvas.Get()) canvas->SetSortingOrder(_initialSortingOrder);
    }
}

// Runs from OnDestroy and again from the destructor. Cancelling comes first, so that an unfinished
// animation leaves SetHeightAsync at its token check instead of going on to the canvas.
void CustomDropdown::Release() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    _bodyClick.Dispose();
    _entryClicks.Dispose();
    _selectedIndex.Dispose();
    _selectedValue.Dispose();
    _isOpened.Dispose();
}

}  // namespace VMR::Core::UI

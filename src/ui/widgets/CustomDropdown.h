/*
 * Stores a dropdown's scene parts, its values with their rows, and its selection and open state.
 * An owner supplies the parts before Start and the values through Fill or the defaults, then
 * observes the read-only properties. Clicks and direct calls go through the same public methods,
 * so both update the body and notify subscribers alike.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class VerticalLayoutGroup;
}  // namespace VMR::Platform

namespace VMR::Core::UI {

class Clickable;
class CustomDropdownEntry;

// A list of values, with optional icons, that opens below its body (or above, when it would not fit)
// and shows the selection on the body.
class CustomDropdown : public Platform::Behaviour {
public:
    // Closed, the canvas sorts at the root canvas's order plus this; opening adds
    // SORTING_ORDER_OPEN_GAIN and DropdownIndex on top.
    static constexpr int SORTING_ORDER_ROOT_DELTA = 10;
    static constexpr int SORTING_ORDER_OPEN_GAIN = 10;
    static constexpr float ANIMATION_DURATION = 0.25f;
    static constexpr float LABEL_MARGIN = 20.0f;
    using Value = std::pair<std::string, std::shared_ptr<Platform::Sprite>>;

    // Each part may stay null; the code checks it before use and leaves out what depends on it.
    struct Parts {
        Platform::RectTransform* Rect = nullptr;
        Platform::VerticalLayoutGroup* VLayout = nullptr;
        Clickable* Click = nullptr;
        Platform::Text* Label = nullptr;
        Platform::Image* LabelIcon = nullptr;
        Platform::GameObject* InteractionIcon = nullptr;
        Platform::Canvas* Canvas = nullptr;
        CustomDropdownEntry* Template = nullptr;
        Platform::RectTransform* Container = nullptr;
    };

    CustomDropdown() = default;
    CustomDropdown(const CustomDropdown& other);
    ~CustomDropdown() override;

    void SetParts(const Parts& parts);
    // Read in Start, and there only if nothing has been filled yet, so a later call changes
    // nothing on this dropdown.
    void SetDefaultValues(std::vector<std::string> values) { _defaultValues = std::move(values); }

    // Gates clicks on the body. Change it through SetInteractable, which also updates the click
    // part and the icon.
    bool IsInteractable = true;
    // Extra draw order while open, set by the dropdown group.
    int DropdownIndex = 0;

    Platform::ReadOnlyReactiveProperty<int> SelectedIndex() const { return _selectedIndex.AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<std::optional<std::string>> SelectedValue() const { return _selectedValue.AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<bool> IsOpened() const { return _isOpened.AsReadOnly(); }

    // Selects the first value.
    void Fill(const std::vector<std::string>& texts) { Fill(texts, 0); }
    void Fill(const std::vector<std::string>& texts, int selection);
    void Fill(const std::vector<Value>& values, int selection);
    bool TrySelect(int index);
    bool TrySelect(const std::string& value);
    // Does not look at IsInteractable, so code can open or close a dropdown that ignores presses.
    void SetOpened(bool isOpened);
    void SetInteractable(bool isInteractable);
    void SetSelection(const std::string& label, std::shared_ptr<Platform::Sprite> icon, int index);
    // Adds a row without a value or click handling: it counts towards the open height, but
    // TrySelect does not know it. Returns null when the template or container is missing.
    CustomDropdownEntry* Add(const std::string& text, std::shared_ptr<Platform::Sprite> icon);
    void Clear();

    const std::vector<Platform::Handle<CustomDropdownEntry>>& Entries() const { return _entries; }

protected:
    void Start() override;
    void OnDestroy() override { Release(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Task<> SetHeightAsync(bool isOpened, bool openingAbove, Platform::CancellationToken token);
    float RowHeight() const;
    void Release();

    Platform::Handle<Platform::RectTransform> _rect;
    Platform::Handle<Platform::VerticalLayoutGroup> _vLayout;
    Platform::Handle<Clickable> _click;
    Platform::Handle<Platform::Text> _label;
    Platform::Handle<Platform::Image> _labelIcon;
    Platform::Handle<Platform::GameObject> _interactionIcon;
    Platform::Handle<Platform::Canvas> _canvas;
    Platform::Handle<CustomDropdownEntry> _template;
    Platform::Handle<Platform::RectTransform> _container;
    std::vector<std::string> _defaultValues;

    // Is 0 even before a selection has been made; SelectedValue, empty until then, tells the two
    // cases apart.
    Platform::ReactiveProperty<int> _selectedIndex{0};
    Platform::ReactiveProperty<std::optional<std::string>> _selectedValue{std::nullopt};
    Platform::ReactiveProperty<bool> _isOpened{false};
    // Unset before the first non-empty Fill and after Clear.
    std::optional<std::vector<Value>> _values;
    std::vector<Platform::Handle<CustomDropdownEntry>> _entries;
    // Belongs to the latest height animation; SetOpened renews it to stop the one before.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    int _initialSortingOrder = 0;
    std::shared_ptr<Platform::Sprite> _initialLabelIcon;
    // Kept apart from _bodyClick because Clear drops the row subscriptions while the body must go
    // on reacting.
    Platform::CompositeDisposable _entryClicks;
    Platform::Disposable _bodyClick;
};

}  // namespace VMR::Core::UI

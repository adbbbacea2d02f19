/*
 * Declares a row and the dropdown that opens a list of such rows. The dropdown keeps its options
 * as shared data and, while open, a handle to each row; a row holds handles to its widgets and
 * passes a cancel up to the dropdown. The list and its blocker exist only while it is open, so
 * List and Blocker give null otherwise. The virtual create and destroy methods let a subclass
 * supply these objects in its own way.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace VMR::Platform {
class Canvas;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Sprite;
class Text;
class Toggle;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Dashboard::UI {

// One row of the open version list: the version, its type word, its patch and hotfix marks and the
// highlight of the version being read.
class PatchNoteCustomDropDownItem : public Platform::Behaviour, public Platform::IPointerEnterHandler, public Platform::ICancelHandler {
public:
    // Handles do not keep the widgets alive, so the accessors below can return null and their
    // callers test for it.
    struct Parts {
        Platform::Handle<Platform::Text> Text;
        Platform::Handle<Platform::Text> TypeText;
        Platform::Handle<Platform::RectTransform> PatchContainer;
        Platform::Handle<Platform::RectTransform> HotfixContainer;
        Platform::Handle<Platform::RectTransform> BackgroundSelected;
        Platform::Handle<Platform::Toggle> Toggle;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    Platform::Text* text() const { return _parts.Text.Get(); }
    Platform::Text* typeText() const { return _parts.TypeText.Get(); }
    Platform::Toggle* toggle() const { return _parts.Toggle.Get(); }

    void IsSelected(bool isSelected);
    bool HighlightShown() const;
    void SetIsPatchOrHotfix(bool isPatch, bool isHotfix);
    // In whole units, and 0 when the row has no RectTransform.
    int GetHeight() const;

    void OnPointerEnter(Platform::PointerEventData& eventData) override;
    void OnCancel(Platform::BaseEventData& eventData) override;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

// The version dropdown: a caption the panel sets itself, a list of at most 900 units opened towards the
// option marked last, a background growing with it and an arrow that turns. The list template is used as
// it is: it brings its own item, scroll view and drawing order above the blocker.
class PatchNoteCustomDropDown : public Platform::Selectable,
                                public Platform::IPointerClickHandler,
                                public Platform::ISubmitHandler,
                                public Platform::ICancelHandler {
public:
    static constexpr std::string_view LOG = "PatchNoteCustomDropDown";
    // The list has to sort above this, or the blocker would take the clicks meant for the rows.
    static constexpr int BLOCKER_SORTING_ORDER = 26;

    // Held by shared pointer, so a flag changed through another holder is seen at the next
    // opening; Show itself also clears IsSelected flags.
    struct OptionData {
        OptionData() = default;
        explicit OptionData(std::string text) : text(std::move(text)) {}
        explicit OptionData(std::shared_ptr<Platform::Sprite> image) : image(std::move(image)) {}
        OptionData(std::string text, std::string typeText, bool isPatchnote, bool isHotfix,
                   std::shared_ptr<Platform::Sprite> image = nullptr)
            : text(std::move(text)), typeText(std::move(typeText)), image(std::move(image)), IsPatchnote(isPatchnote), IsHotfix(isHotfix) {}
        std::string text;
        std::string typeText;
        std::shared_ptr<Platform::Sprite> image;
        // Asks for the highlight alone: it neither ticks the row nor changes the dropdown's value.
        bool IsSelected = false;
        int WidgetID = 0;
        bool IsPatchnote = false;
        bool IsHotfix = false;
    };
    using Option = std::shared_ptr<OptionData>;

    // Opening needs just the Template; the other handles are tested before use and may be unset.
    struct Parts {
        Platform::Handle<Platform::RectTransform> Template;
        Platform::Handle<Platform::RectTransform> Background;
        Platform::Handle<Platform::Text> CaptionText;
        Platform::Handle<Platform::Text> CaptionTypeText;
        Platform::Handle<Platform::RectTransform> PatchNoteRect;
        Platform::Handle<Platform::RectTransform> HotfixRect;
        Platform::Handle<Platform::Image> CaptionImage;
        // Its presence also decides whether -1 is an allowed value.
        Platform::Handle<Platform::Graphic> Placeholder;
        Platform::Handle<Platform::RectTransform> Arrow;
    };
    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    PatchNoteCustomDropDown() = default;
    // The copy shares the option objects with its source, but starts with no listeners, no open
    // list and a template still to be checked.
    PatchNoteCustomDropDown(const PatchNoteCustomDropDown& other);
    ~PatchNoteCustomDropDown() override;

    const std::vector<Option>& options() const { return m_Options; }
    void AddOption(Option option);
    void ClearOptions();
    int value() const { return m_Value; }
    // Ignored while there are no options, so add them before setting a value; one out of range is
    // clamped.
    void SetValue(int value, bool sendCallback);
    void SetValueWithoutNotify(int input) { SetValue(input, false); }
    // Updates the caption image and the placeholder; the caption's words come from SetLabel and
    // SetType.
    void RefreshShownValue();
    Platform::UiEvent<int>& onValueChanged() { return m_OnValueChanged; }

    void Show();
    void Hide();
    bool IsExpanded() const;
    Platform::GameObject* List() const { return m_Dropdown.Get(); }
    Platform::GameObject* Blocker() const { return m_Blocker.Get(); }
    const std::vector<Platform::Handle<PatchNoteCustomDropDownItem>>& Items() const { return m_Items; }
    void SetOptionItemSelected(bool isSeleted, int index);
    // Can lie outside the current options, so check it before using it as an index.
    int LastOptionSelected() const { return _lastOptionSelected; }
    float DropdownSizeYMax() const { return m_dropdownSizeYMax; }

    void SetLabel(const std::string& label);
    void SetType(const std::string& type);
    void ShowType(bool isPatch, bool isHotfix);

    void OnPointerClick(Platform::PointerEventData& eventData) override;
    void OnSubmit(Platform::BaseEventData& eventData) override;
    void OnCancel(Platform::BaseEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

    // An override has to connect the click to Hide itself, because the base version attaches that
    // listener here.
    virtual Platform::GameObject& CreateBlocker(Platform::RectTransform& parent);
    virtual void DestroyBlocker(Platform::GameObject& blocker);
    // Show looks for the row template inside the returned object, so an override must include a
    // PatchNoteCustomDropDownItem to get rows.
    virtual Platform::GameObject& CreateDropdownList(Platform::GameObject& templateObject);
    virtual void DestroyDropdownList(Platform::GameObject& list);
    virtual Platform::GameObject& CreateItem(Platform::GameObject& itemTemplate);
    // Called for each live row before the list is destroyed. Empty here because the rows are part
    // of the list and go with it.
    virtual void DestroyItem(PatchNoteCustomDropDownItem& item) { (void)item; }

private:
    bool ValidateTemplate();
    void AddItem(const Option& option, Platform::GameObject& itemTemplate);
    void OpenInsideCanvas(Platform::RectTransform& listRect, Platform::Canvas& rootCanvas);
    void OnSelectItem(Platform::Toggle& toggle);
    void DestroyListNow();
    void TurnArrow(float degrees);

    Parts _parts;
    std::vector<Option> m_Options;
    // An index into m_Options, or -1 for no choice when there is a placeholder.
    int m_Value = 0;
    Platform::UiEvent<int> m_OnValueChanged;
    // Limits the visible list, not its content, which keeps the full height of its rows.
    float m_dropdownSizeYMax = 900;
    // Being alive is what counts as expanded; no separate flag is kept.
    Platform::Handle<Platform::GameObject> m_Dropdown;
    Platform::Handle<Platform::GameObject> m_Blocker;
    std::vector<Platform::Handle<PatchNoteCustomDropDownItem>> m_Items;
    bool validTemplate = false;
    // Not reset by ClearOptions, so after a shorter refill it can point past the end; Show checks
    // the range before scrolling to it.
    int _lastOptionSelected = 0;
    float m_backgroundStartingSize = 0;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI

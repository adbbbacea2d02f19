/*
 * Opens a list of options as live copies of a template and reports the one picked. A click or
 * submit leads to Show, which clones the template, fills one row per option through AddItem, sizes
 * and places the list and puts a transparent blocker beside it. A row's toggle calls OnSelectItem,
 * which hands the row's index to SetValue and then closes through Hide. The ticked row follows
 * m_Value while the highlight follows the options' IsSelected flags, so the two can differ.
 * OnDisable empties the options, so they have to be added again afterwards.
 */
#include "dashboard/PatchNoteCustomDropDown.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/math/Mathf.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Dashboard::UI {

using namespace Platform;

namespace PatchNoteDropDownParts {

// An unset or dead handle is skipped, so callers need no check for parts a layout leaves out.
void SetActive(const Handle<RectTransform>& rect, bool active) {
    if (auto* live = rect.Get()) live->GetGameObject().SetActive(active);
}

RectTransform* RectOf(GameObject& object) { return RectTransform::Of(&object.GetTransform()); }

}  // namespace PatchNoteDropDownParts

using PatchNoteDropDownParts::RectOf;

// ---- item

void PatchNoteCustomDropDownItem::RemapReferences(const ReferenceMap& map) {
    // Rows are clones, and AddItem writes through these handles, so each one in Parts has to be
    // listed to lead to the clone's own children instead of the template's.
    map.RemapAll(_parts.Text, _parts.TypeText, _parts.PatchContainer, _parts.HotfixContainer, _parts.BackgroundSelected, _parts.Toggle);
}

void PatchNoteCustomDropDownItem::IsSelected(bool isSelected) { PatchNoteDropDownParts::SetActive(_parts.BackgroundSelected, isSelected); }

// Reads the object's own active flag, so a highlighted row inside a hidden list still counts as
// highlighted.
bool PatchNoteCustomDropDownItem::HighlightShown() const {
    auto* highlight = _parts.BackgroundSelected.Get();
    return highlight && highlight->GetGameObject().ActiveSelf();
}

void PatchNoteCustomDropDownItem::SetIsPatchOrHotfix(bool isPatch, bool isHotfix) {
    PatchNoteDropDownParts::SetActive(_parts.PatchContainer, isPatch);
    PatchNoteDropDownParts::SetActive(_parts.HotfixContainer, isHotfix);
}

// The cast drops the fraction before Show multiplies by the row count: a height of 60.8 counts as
// 60, so ten rows make 600 units of content.
int PatchNoteCustomDropDownItem::GetHeight() const {
    auto* rect = RectOf(GetGameObject());
    return rect ? static_cast<int>(rect->GetRect().height) : 0;
}

void PatchNoteCustomDropDownItem::OnPointerEnter(PointerEventData& eventData) {
    (void)eventData;
    if (auto* events = EventSystem::Current()) events->SetSelectedGameObject(&GetGameObject());
}

void PatchNoteCustomDropDownItem::OnCancel(BaseEventData& eventData) {
    (void)eventData;
    // The search includes inactive parents; a row with no dropdown above it ignores the cancel.
    if (auto* dropdown = GetComponentInParent<PatchNoteCustomDropDown>(true)) dropdown->Hide();
}

// ---- dropdown

PatchNoteCustomDropDown::PatchNoteCustomDropDown(const PatchNoteCustomDropDown& other)
    : Selectable(other),
      _parts(other._parts),
      m_Options(other.m_Options),
      m_Value(other.m_Value),
      m_dropdownSizeYMax(other.m_dropdownSizeYMax),
      _lastOptionSelected(other._lastOptionSelected) {}

PatchNoteCustomDropDown::~PatchNoteCustomDropDown() = default;

void PatchNoteCustomDropDown::RemapReferences(const ReferenceMap& map) {
    Selectable::RemapReferences(map);
    map.RemapAll(_parts.Template, _parts.Background, _parts.CaptionText, _parts.CaptionTypeText, _parts.PatchNoteRect, _parts.HotfixRect,
                 _parts.CaptionImage, _parts.Placeholder, _parts.Arrow);
}

void PatchNoteCustomDropDown::SetParts(Parts parts) {
    _parts = std::move(parts);
    // A new template has to be checked again, so the next Show runs ValidateTemplate before
    // cloning it.
    validTemplate = false;
    RefreshShownValue();
}

void PatchNoteCustomDropDown::Awake() {
    Selectable::Awake();
    if (auto* image = _parts.CaptionImage.Get()) image->SetEnabled(image->GetSprite() != nullptr);
    PatchNoteDropDownParts::SetActive(_parts.Template, false);
    if (auto* background = _parts.Background.Get()) {
        // Measured before Show stretches the background to list height plus this value; measuring
        // it again after an opening would add the last list's height on top.
        m_backgroundStartingSize = background->GetRect().height;
        background->GetGameObject().SetActive(false);
    }
}

void PatchNoteCustomDropDown::Start() {
    Selectable::Start();
    RefreshShownValue();
}

void PatchNoteCustomDropDown::AddOption(Option option) {
    // Null options are dropped here, which lets Show and SetOptionItemSelected dereference each
    // entry without a check.
    if (!option) return;
    m_Options.push_back(std::move(option));
    RefreshShownValue();
}

void PatchNoteCustomDropDown::ClearOptions() {
    m_Options.clear();
    // With a placeholder, -1 means that nothing is picked. Without one the value returns to 0
    // although no option is left, which RefreshShownValue handles by testing for empty options
    // first. No callback is sent.
    m_Value = _parts.Placeholder.Get() ? -1 : 0;
    RefreshShownValue();
}

void PatchNoteCustomDropDown::SetValue(int value, bool sendCallback) {
    // Picking the option that already is the value only closes the list.
    if (value == m_Value || m_Options.empty()) return;
    // The lower bound is -1 only when a placeholder can stand for no choice. With three options, 7
    // becomes 2, and -4 becomes -1 with a placeholder or 0 without.
    const int lowest = _parts.Placeholder.Get() ? -1 : 0;
    m_Value = std::clamp(value, lowest, static_cast<int>(m_Options.size()) - 1);
    RefreshShownValue();
    if (sendCallback) m_OnValueChanged.Invoke(m_Value);
}

void PatchNoteCustomDropDown::RefreshShownValue() {
    static const OptionData NO_OPTION_DATA;
    const OptionData* shown = &NO_OPTION_DATA;
    // The upper bound keeps the index inside the list: value 5 with three options shows index 2.
    // With no options or value -1 the blank default stays, and its null image switches the caption
    // image off.
    if (!m_Options.empty() && m_Value >= 0) shown = m_Options[static_cast<size_t>(std::min<int>(m_Value, static_cast<int>(m_Options.size()) - 1))].get();
    if (auto* image = _parts.CaptionImage.Get()) {
        image->SetSprite(shown->image);
        image->SetEnabled(shown->image != nullptr);
    }
    if (auto* placeholder = _parts.Placeholder.Get()) placeholder->SetEnabled(m_Options.empty() || m_Value == -1);
    // The caption is the panel's: it names the version being read, not the value.
}

bool PatchNoteCustomDropDown::IsExpanded() const { return m_Dropdown.IsAlive(); }

// Success is remembered until SetParts, so later openings skip the search; a failed check is
// repeated and logged again at the next Show.
bool PatchNoteCustomDropDown::ValidateTemplate() {
    validTemplate = false;
    RectTransform* templateRect = _parts.Template.Get();
    if (!templateRect) {
        Utils::Logging::Log::Error("The dropdown template is not assigned. The template needs to be assigned and must have a child GameObject with a Toggle component serving as the item.", LOG);
        return false;
    }
    GameObject& templateObject = templateRect->GetGameObject();
    Toggle* itemToggle = templateObject.GetComponentInChildren<Toggle>(true);
    // The item must lie below the template: were the template itself the item, each row would be a
    // copy of the whole list.
    if (!itemToggle || &itemToggle->GetGameObject() == &templateObject) {
        Utils::Logging::Log::Error("The dropdown template is not valid. The template must have a child GameObject with a Toggle component serving as the item.", LOG);
        return false;
    }
    Transform* itemParent = itemToggle->GetTransform().Parent();
    if (!itemParent || !RectTransform::Of(itemParent)) {
        Utils::Logging::Log::Error("The dropdown template is not valid. The child GameObject with a Toggle component (the item) must have a RectTransform on its parent.", LOG);
        return false;
    }
    validTemplate = true;
    return true;
}

// Does nothing when disabled, not interactable, already open or outside a canvas. The steps build
// on one another: the rows decide the content height, that decides the list height, and the list's
// final corners decide whether it is flipped.
void PatchNoteCustomDropDown::Show() {
    if (!IsActiveAndEnabled() || !IsInteractable() || IsExpanded()) return;
    Canvas* nearest = GetComponentInParent<Canvas>();
    if (!nearest) return;
    Canvas& rootCanvas = nearest->RootCanvas();
    if (!validTemplate && !ValidateTemplate()) {
        PatchNoteDropDownParts::SetActive(_parts.Template, false);
        return;
    }
    RectTransform& templateRect = *_parts.Template.Get();
    templateRect.GetGameObject().SetActive(true);
    GameObject& list = CreateDropdownList(templateRect.GetGameObject());
    list.SetName("Dropdown List");
    list.SetActive(true);
    m_Dropdown = Handle<GameObject>(&list);

    // Searched in the clone, so the rows are made inside the new list and go away with it. Without
    // an item component the list still opens, but with no rows.
    auto* itemTemplate = list.GetComponentInChildren<PatchNoteCustomDropDownItem>(true);
    RectTransform* content = itemTemplate ? RectTransform::Of(itemTemplate->GetTransform().Parent()) : nullptr;
    float itemHeight = 0;
    m_Items.clear();
    if (itemTemplate && content) {
        itemTemplate->GetGameObject().SetActive(true);
        itemHeight = static_cast<float>(itemTemplate->GetHeight());
        bool anySelected = false;
        PatchNoteCustomDropDownItem* previous = nullptr;
        for (size_t i = 0; i < m_Options.size(); ++i) {
            const Option& option = m_Options[i];
            AddItem(option, itemTemplate->GetGameObject());
            PatchNoteCustomDropDownItem& item = *m_Items.back().Get();
            if (Toggle* toggle = item.toggle()) {
                // The tick is set without notifying and before the listener is added, so opening
                // the list is not taken for a pick.
                toggle->SetIsOnWithoutNotify(static_cast<int>(i) == m_Value);
                // The listener holds handles instead of plain pointers, so a change arriving after
                // the dropdown or the row is gone is ignored.
                Handle<PatchNoteCustomDropDown> self(this);
                Handle<Toggle> picked(toggle);
                toggle->OnValueChanged().AddListener([self, picked](bool) {
                    if (self.Get() && picked.Get()) self.Get()->OnSelectItem(*picked.Get());
                });
                if (toggle->IsOn())
                    if (auto* events = EventSystem::Current()) events->SetSelectedGameObject(&item.GetGameObject());
            }
            anySelected = anySelected || option->IsSelected;
            item.IsSelected(option->IsSelected);
            // Opening the list uses up the flags, except the one at _lastOptionSelected: after
            // SetOptionItemSelected(true, 2), option 2 is highlighted again at later openings.
            if (static_cast<int>(i) != _lastOptionSelected) option->IsSelected = false;
            previous = &item;
        }
        (void)previous;
        // With no option flagged the second row is highlighted. The option's flag stays unset, so
        // this is decided anew at the next opening.
        if (!anySelected && m_Items.size() >= 2) m_Items[1].Get()->IsSelected(true);
        Vector2 contentSize = content->SizeDelta();
        contentSize.y = itemHeight * static_cast<float>(m_Items.size());
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, contentSize.y);
        // Twenty rows of 60 make 1200 units of content in a list capped at 900, and the rest is
        // reached by scrolling; five rows give 300 for both.
        if (auto* listRect = RectOf(list))
            listRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, std::min(contentSize.y, m_dropdownSizeYMax));
    }
    if (auto* listRect = RectOf(list)) OpenInsideCanvas(*listRect, rootCanvas);
    templateRect.GetGameObject().SetActive(false);
    // Hidden, not destroyed: it has to stay the content's first child, because OnSelectItem
    // subtracts one from the sibling index to skip it.
    if (itemTemplate) itemTemplate->GetGameObject().SetActive(false);

    if (auto* parent = RectTransform::Of(list.GetTransform().Parent())) m_Blocker = Handle<GameObject>(&CreateBlocker(*parent));

    if (auto* scroll = list.GetComponentInChildren<ScrollRect>(true)) {
        scroll->SetVerticalNormalizedPosition(1);
        // The remembered index can be negative or past the rows, such as 8 with five rows; the
        // scroll then stays where it was just set.
        const bool known = content && _lastOptionSelected >= 0 && _lastOptionSelected < static_cast<int>(m_Items.size());
        if (known) {
            auto* lastRect = RectOf(m_Items[static_cast<size_t>(_lastOptionSelected)].Get()->GetGameObject());
            Vector2 at = content->AnchoredPosition();
            at.y = 1 - (content->GetRect().height + (lastRect ? lastRect->AnchoredPosition().y : 0)) - 250;
            content->SetAnchoredPosition(at);
        }
    }
    if (auto* background = _parts.Background.Get()) {
        background->GetGameObject().SetActive(true);
        const float listHeight = RectOf(list) ? RectOf(list)->GetRect().height : 0;
        // A starting height of 80 and a list of 300 give a background of 380.
        background->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, listHeight + m_backgroundStartingSize);
    }
    TurnArrow(90);
}

// Corners are brought into the canvas's own space before they are compared with its bounds. A
// corner on the edge counts as inside even with a rounding error: with a lower bound of -540, only
// one clearly below it, such as -600, flips the list vertically.
void PatchNoteCustomDropDown::OpenInsideCanvas(RectTransform& listRect, Canvas& rootCanvas) {
    auto* canvasRect = RectTransform::Of(&rootCanvas.GetTransform());
    if (!canvasRect) return;
    const Rect bounds = canvasRect->GetRect();
    const auto corners = listRect.GetWorldCorners();
    // Each axis on its own: a list that would run past the canvas on one side opens the other way.
    for (int axis = 0; axis < 2; ++axis) {
        const float low = axis == 0 ? bounds.XMin() : bounds.YMin();
        const float high = axis == 0 ? bounds.XMax() : bounds.YMax();
        const bool outside = std::any_of(corners.begin(), corners.end(), [&](const Vector3& corner) {
            const float at = canvasRect->InverseTransformPoint(corner)[axis];
            return (at < low && !Mathf::Approximately(at, low)) || (at > high && !Mathf::Approximately(at, high));
        });
        if (outside) RectTransformUtility::FlipLayoutOnAxis(listRect, axis, false, false);
    }
}

// The template must carry a PatchNoteCustomDropDownItem, which Show ensures by finding it through
// that component.
void PatchNoteCustomDropDown::AddItem(const Option& option, GameObject& itemTemplate) {
    GameObject& created = CreateItem(itemTemplate);
    auto* item = created.GetComponent<PatchNoteCustomDropDownItem>();
    created.SetActive(true);
    // The count is taken before the row is added, so numbering starts at 0: a first option with
    // text "1.2" is named "Item 0: 1.2", one without text "Item 0".
    created.SetName("Item " + std::to_string(m_Items.size()) + (option->text.empty() ? std::string() : ": " + option->text));
    if (Toggle* toggle = item->toggle()) toggle->SetIsOnWithoutNotify(false);
    if (Text* text = item->text()) text->SetText(option->text);
    if (Text* type = item->typeText()) type->SetText(option->typeText);
    item->SetIsPatchOrHotfix(option->IsPatchnote, option->IsHotfix);
    m_Items.emplace_back(item);
}

// Also works with nothing open, as dead handles are skipped. Rows go through DestroyItem while the
// list still exists, and the handles are reset at once so that IsExpanded turns false immediately.
void PatchNoteCustomDropDown::DestroyListNow() {
    if (GameObject* list = m_Dropdown.Get()) {
        for (auto& item : m_Items)
            if (auto* live = item.Get()) DestroyItem(*live);
        m_Items.clear();
        DestroyDropdownList(*list);
    }
    m_Dropdown.Reset();
    if (GameObject* blocker = m_Blocker.Get()) DestroyBlocker(*blocker);
    m_Blocker.Reset();
    if (auto* background = _parts.Background.Get()) background->GetGameObject().SetActive(false);
}

// Ignored while inactive, which is why OnDisable calls DestroyListNow directly. The selection
// returns to the dropdown because the row that may hold it goes away with the list.
void PatchNoteCustomDropDown::Hide() {
    if (!IsActiveAndEnabled()) return;
    DestroyListNow();
    if (auto* events = EventSystem::Current()) events->SetSelectedGameObject(&GetGameObject());
    TurnArrow(-90);
}

// Sets the z angle outright instead of adding to it, so repeated calls do not build up; Show
// passes 90 and Hide -90.
void PatchNoteCustomDropDown::TurnArrow(float degrees) {
    if (auto* arrow = _parts.Arrow.Get()) {
        Vector3 angles = arrow->LocalEulerAngles();
        angles.z = degrees;
        arrow->SetLocalEulerAngles(angles);
    }
}

void PatchNoteCustomDropDown::OnSelectItem(Toggle& toggle) {
    // Clicking the ticked row turns it off, so it is ticked again, without notifying, to keep this
    // method from being entered twice. SetValue then finds the value unchanged and sends no
    // callback.
    if (!toggle.IsOn()) toggle.SetIsOnWithoutNotify(true);
    // The first child of the content is the item template.
    const int index = toggle.GetTransform().GetSiblingIndex() - 1;
    if (index < 0) return;
    // The callback runs before Hide, so its listeners still find the list open.
    SetValue(index, true);
    Hide();
}

// An index out of range is stored but flags nothing. With no options nothing is stored, so add
// them first. An open list is not repainted, since the flags are read in Show.
void PatchNoteCustomDropDown::SetOptionItemSelected(bool isSeleted, int index) {
    if (m_Options.empty()) return;
    for (auto& option : m_Options) option->IsSelected = false;
    if (index >= 0 && index < static_cast<int>(m_Options.size())) m_Options[static_cast<size_t>(index)]->IsSelected = isSeleted;
    _lastOptionSelected = index;
}

void PatchNoteCustomDropDown::SetLabel(const std::string& label) {
    if (auto* caption = _parts.CaptionText.Get()) caption->SetText(label);
}

void PatchNoteCustomDropDown::SetType(const std::string& type) {
    if (auto* caption = _parts.CaptionTypeText.Get()) caption->SetText(type);
}

void PatchNoteCustomDropDown::ShowType(bool isPatch, bool isHotfix) {
    PatchNoteDropDownParts::SetActive(_parts.PatchNoteRect, isPatch);
    PatchNoteDropDownParts::SetActive(_parts.HotfixRect, isHotfix);
}

void PatchNoteCustomDropDown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != InputButton::Left) return;
    if (IsExpanded()) Hide();
    else Show();
}

// Unlike a click, a submit does not close an open list: Show returns early then.
void PatchNoteCustomDropDown::OnSubmit(BaseEventData& eventData) {
    (void)eventData;
    Show();
}

void PatchNoteCustomDropDown::OnCancel(BaseEventData& eventData) {
    (void)eventData;
    Hide();
}

// Closes the list without Hide's active check, then drops the options, so the value falls back to
// -1 or 0.
void PatchNoteCustomDropDown::OnDisable() {
    DestroyListNow();
    ClearOptions();
    Selectable::OnDisable();
}

// Anchors from zero to one with no extra size make the blocker fill the list's parent. It has a
// canvas of its own for the sorting order, and that canvas needs its own raycaster to receive
// clicks.
GameObject& PatchNoteCustomDropDown::CreateBlocker(RectTransform& parent) {
    RectTransform& blocker = RectTransform::Create("Blocker", parent);
    blocker.SetAnchors(Vector2::Zero(), Vector2::One());
    blocker.SetSizeDelta(Vector2::Zero());
    blocker.SetAnchoredPosition(Vector2::Zero());
    GameObject& object = blocker.GetGameObject();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(BLOCKER_SORTING_ORDER);
    object.AddComponent<GraphicRaycaster>();
    // The clear image shows nothing but gives the raycaster a target; without it clicks would pass
    // through the blocker.
    object.AddComponent<Image>().SetColor(Color::Clear());
    Handle<PatchNoteCustomDropDown> self(this);
    object.AddComponent<Button>().OnClick().AddListener([self] {
        if (auto* dropdown = self.Get()) dropdown->Hide();
    });
    return object;
}

void PatchNoteCustomDropDown::DestroyBlocker(GameObject& blocker) { Platform::Destroy(blocker); }

GameObject& PatchNoteCustomDropDown::CreateDropdownList(GameObject& templateObject) {
    return GetGameObject().GetEngine().Instantiate(templateObject, templateObject.GetTransform().Parent());
}

void PatchNoteCustomDropDown::DestroyDropdownList(GameObject& list) { Platform::Destroy(list); }

GameObject& PatchNoteCustomDropDown::CreateItem(GameObject& itemTemplate) {
    // Rows join the template's parent in option order, which OnSelectItem relies on to turn a
    // sibling index into an option index.
    return GetGameObject().GetEngine().Instantiate(itemTemplate, itemTemplate.GetTransform().Parent());
}

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI

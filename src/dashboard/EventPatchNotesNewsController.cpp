/*
 * Fills and shows the patch-note panel, whose parts may be made late. Methods that need the
 * panel's parts go through Made, which builds them on first use, while Start and ShowLoading read
 * only what is there and never cause a build. Notes are copies of a hidden template, and version
 * options go both to the dropdown and to OptionWithoutTitle.
 */
#include "dashboard/EventPatchNotesNewsController.h"

#include "dashboard/PatchNoteWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/di/InstantiationService.h"

namespace VMR::Core::Scenes::Main::Dashboard::UI {

using namespace Platform;

// Covers parts that exist by the time the panel starts; Made does the same for parts built later.
void EventPatchNotesNewsController::Start() {
    if (auto* patchTemplate = _content.Current().PatchNoteTemplate.Get()) patchTemplate->SetActive(false);
}

const EventPatchNotesNewsController::Parts& EventPatchNotesNewsController::Made() const {
    // Made after the panel's start: the template is hidden as its start hides it.
    if (_content.Make(*this) && HasStarted()) {
        if (auto* patchTemplate = _content.Current().PatchNoteTemplate.Get()) patchTemplate->SetActive(false);
    }
    return _content.Current();
}

void EventPatchNotesNewsController::Show(bool show) {
    // Built before activation, so the panel has its content when it appears. Hiding does not build
    // anything.
    if (show) Made();
    GetGameObject().SetActive(show);
}

bool EventPatchNotesNewsController::IsShown() const { return GetGameObject().ActiveSelf(); }

void EventPatchNotesNewsController::ShowLoading(bool show) {
    if (auto* loading = _content.Current().Loading.Get()) loading->GetGameObject().SetActive(show);
}

// Returns null when the template, its widget, the container or the service is missing, so callers
// must test the result.
PatchNoteWidget* EventPatchNotesNewsController::AddPatchNote() {
    auto* patchTemplate = Made().PatchNoteTemplate.Get();
    auto* container = Made().ContentContainer.Get();
    auto* widget = patchTemplate ? patchTemplate->GetComponent<PatchNoteWidget>() : nullptr;
    if (!widget || !container || !_instantiate) return nullptr;
    PatchNoteWidget& created = _instantiate->Instantiate(*widget, container);
    // The copy comes from a template that is switched off, so it is switched on here.
    created.GetGameObject().SetActive(true);
    return &created;
}

void EventPatchNotesNewsController::CreateOption(const std::string& nameVersion, const std::string& type, bool isPatchnote, bool isHotfix) {
    auto option = std::make_shared<PatchNoteCustomDropDown::OptionData>(nameVersion, type, isPatchnote, isHotfix);
    if (auto* dropdown = Made().DropDown.Get()) dropdown->AddOption(option);
    // The option is recorded even without a dropdown. The move comes last because it empties the
    // local pointer.
    OptionWithoutTitle.push_back(std::move(option));
}

void EventPatchNotesNewsController::OnDropDownLabelChange(const std::string& label, const std::string& type, bool isPatch, bool isHotfix) {
    // An empty label keeps the current caption and does not build the panel.
    if (label.empty()) return;
    auto* dropdown = Made().DropDown.Get();
    if (!dropdown) return;
    dropdown->SetLabel(label);
    dropdown->SetType(type);
    dropdown->ShowType(isPatch, isHotfix);
}

PatchNoteCustomDropDown::Option EventPatchNotesNewsController::GetOption(int index) const {
    auto* dropdown = Made().DropDown.Get();
    // An index outside the list gives null: with three options, -1 and 3 are both refused.
    if (!dropdown || index < 0 || index >= static_cast<int>(dropdown->options().size())) return nullptr;
    return dropdown->options()[static_cast<size_t>(index)];
}

// Returns a list of its own, so adding or removing entries in it does not alter the dropdown.
std::vector<PatchNoteCustomDropDown::Option> EventPatchNotesNewsController::GetOptions() const {
    auto* dropdown = Made().DropDown.Get();
    return dropdown ? dropdown->options() : std::vector<PatchNoteCustomDropDown::Option>{};
}

float EventPatchNotesNewsController::GetContentYPos() const {
    auto* container = Made().ContentContainer.Get();
    return container ? container->AnchoredPosition().y : 0;
}

void EventPatchNotesNewsController::SetContentYPos(float value) {
    // Also sets the horizontal offset back to 0.
    if (auto* container = Made().ContentContainer.Get()) container->SetAnchoredPosition({0, value});
}

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI

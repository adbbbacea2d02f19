#pragma once

#include <string>
#include <vector>

#include "ui/PanelContent.h"
#include "dashboard/PatchNoteCustomDropDown.h"
#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/ReactiveProperty.h"

namespace VMR::Platform {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}

namespace VMR::Core::Scenes::Main::Dashboard::UI {

class PatchNoteWidget;

// The patch-note panel: a scroll view of version widgets, the version dropdown with its caption, a close
// button and a loading mark. It only lays out; the patch-note manager decides what shows.
class EventPatchNotesNewsController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::RectTransform> ContentContainer;
        Platform::Handle<Platform::ScrollRect> ScrollRect;
        Platform::Handle<Platform::GameObject> PatchNoteTemplate;
        Platform::Handle<Platform::Button> CloseButton;
        Platform::Handle<Platform::GameObject> PatchNotesPage;
        Platform::Handle<PatchNoteCustomDropDown> DropDown;
        Platform::Handle<Platform::RectTransform> Loading;
    };
    void SetParts(Parts parts) { _content.Set(std::move(parts)); }
    // The loading mark lies beside the root and comes made; the builder makes the panel under the root when
    // the notes are first filled or shown.
    void DeferParts(Parts rootParts, Core::UI::PanelContent<Parts>::Builder builder) { _content.Defer(std::move(rootParts), builder); }
    // Makes the parts when they are still to be made.
    const Parts& GetParts() const { return Made(); }
    bool IsMade() const { return _content.IsMade(); }

    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiate = &instantiation; }

    std::string CurrentGroupView;
    std::vector<PatchNoteCustomDropDown::Option> OptionWithoutTitle;
    Platform::ReactiveProperty<int> OnChangePatchNoteRX{0};

    void Show(bool show);
    bool IsShown() const;
    void ShowLoading(bool show);
    PatchNoteWidget* AddPatchNote();
    void CreateOption(const std::string& nameVersion, const std::string& type, bool isPatchnote, bool isHotfix);
    void OnDropDownLabelChange(const std::string& label, const std::string& type, bool isPatch, bool isHotfix);
    PatchNoteCustomDropDown::Option GetOption(int index) const;
    std::vector<PatchNoteCustomDropDown::Option> GetOptions() const;
    void ClearOptionWithoutTitle() { OptionWithoutTitle.clear(); }
    float GetContentYPos() const;
    void SetContentYPos(float value);

protected:
    void Start() override;

private:
    const Parts& Made() const;

    mutable Core::UI::PanelContent<Parts> _content;
    Services::Instantiation::InstantiationService* _instantiate = nullptr;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI

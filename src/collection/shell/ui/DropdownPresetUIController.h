/*
 * Declares a dropdown that is filled while it runs and reports by index. It needs its parts before
 * Awake and the instantiation service before CreateOption. Callers add options, mark the current
 * one with SetSelected and start over with ClearOptions, while the four events carry the user's
 * choices back to them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collection/shell/ui/DropdownCallbacks.h"
#include "platform/di/Roles.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Image;
class Material;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}

namespace VMR::Core::Scenes::Main::NewCollection::UI {

class DropdownPresetOption;

// The dropdown of filter presets: options made at run time, each with save and delete, and a row that
// adds a preset, kept last.
class DropdownPresetUIController : public Platform::Behaviour {
public:
    // Half a turn from the closed angle, about the z axis. ShowOptions sets the angle outright, so
    // repeated calls do not add up.
    static constexpr float ARROW_OPEN_DEGREES = -90.0f;
    static constexpr float ARROW_CLOSED_DEGREES = 90.0f;

    struct Parts {
        Platform::Handle<Platform::GameObject> OptionsPanel;
        // Hidden in Awake; its clones go under OptionsPanel.
        Platform::Handle<DropdownPresetOption> OptionTemplate;
        Platform::Handle<Platform::Button> DropdownButton;
        Platform::Handle<Platform::Button> AddPresetButton;
        Platform::Handle<Platform::GameObject> AddPresetRow;
        Platform::Handle<Platform::Text> SelectedText;
        Platform::Handle<Platform::Image> Background;
        Platform::Handle<Platform::Image> Arrow;
        // Losing the focus closes the panel, unless a press inside the panel took it.
        Platform::Handle<Platform::GameObject> FocusSelectable;
        std::shared_ptr<Platform::Material> GreyscaleMaterial;
    };
    DropdownPresetUIController() = default;
    DropdownPresetUIController(const DropdownPresetUIController&) = delete;
    ~DropdownPresetUIController() override { _subscriptions.Dispose(); }
    void SetParts(Parts parts) { _parts = std::move(parts); }

    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    // Keeps a pointer and no ownership, so the service must outlive the last CreateOption call.
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    DropdownCallbacks<int> SelectOptionEvent;
    DropdownCallbacks<int> DeleteOptionEvent;
    DropdownCallbacks<int> SaveOptionEvent;
    DropdownCallbacks<> AddPresetEvent;

    void ShowOptions(bool state);
    bool IsOpen() const { return _isOpen; }
    // Null without an instantiation service or a template.
    DropdownPresetOption* CreateOption(const std::string& name, bool disableDelete);
    // The selected option shows its save button in place of its delete button; option 0 is left alone.
    void SetSelected(int index);
    // Destroys the option objects as well as forgetting them, so pointers from CreateOption or
    // Options must not be used after it.
    void ClearOptions();
    void SetSelectedText(const std::string& text);
    void EnableAddPreset(bool state);
    void Enable(bool state);
    // Raises the event and nothing more; the option stays in the list.
    void OnDeleteOption(int index) { DeleteOptionEvent.Raise(index); }
    void OnSaveOption(int index) { SaveOptionEvent.Raise(index); }
    std::vector<DropdownPresetOption*> Options() const;

protected:
    void Awake() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    void Select(int index);

    Parts _parts;
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
    // An option's position here is the index its callbacks were given.
    std::vector<Platform::Handle<DropdownPresetOption>> _options;
    bool _isOpen = false;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::UI

#pragma once

#include <memory>
#include <vector>

#include "collection/shell/ui/DropdownCallbacks.h"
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

namespace VMR::Core::Scenes::Main::NewCollection::UI {

class DropdownAnimationOption;

// A dropdown of animation levels placed in the scene; levels above the highest unlocked one are locked.
class DropdownAnimationUIController : public Platform::Behaviour {
public:
    static constexpr float ARROW_OPEN_DEGREES = 90.0f;
    static constexpr float ARROW_CLOSED_DEGREES = -90.0f;

    struct Parts {
        std::vector<Platform::Handle<DropdownAnimationOption>> Options;
        Platform::Handle<Platform::GameObject> OptionsPanel;
        Platform::Handle<Platform::Button> DropdownButton;
        Platform::Handle<Platform::Text> SelectedText;
        Platform::Handle<Platform::Image> Background;
        Platform::Handle<Platform::Image> Arrow;
        // Its deselection (the focus going elsewhere) closes the panel.
        Platform::Handle<Platform::GameObject> FocusSelectable;
        std::shared_ptr<Platform::Material> GreyscaleMaterial;
    };
    DropdownAnimationUIController() = default;
    DropdownAnimationUIController(const DropdownAnimationUIController&) = delete;
    ~DropdownAnimationUIController() override { _subscriptions.Dispose(); }
    void SetParts(Parts parts) { _parts = std::move(parts); }

    DropdownCallbacks<int> SelectOptionEvent;

    void ShowOptions(bool state);
    bool IsOpen() const { return _isOpen; }
    // Options 0 up to the smaller of level and the last index are unlocked, every later one locked.
    void SetMaximumAnimation(int level);
    // Nothing for an index outside the options.
    void SetSelectedOption(int index);
    void Enable(bool state);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    void Select(int index);

    Parts _parts;
    bool _isOpen = false;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::UI

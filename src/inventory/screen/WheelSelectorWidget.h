#pragma once

#include <memory>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Image;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Hoverable;
}
namespace VMR::Core::Services::Addressables {
class IconLibrary;
}

namespace VMR::Core::Scenes::Main::Inventory::UI {

// The state selector: a main option that opens a wheel of option buttons over a full-screen blocker. The
// first entry of the option list is the main option's number (0: no state filter); picking an option
// swaps it with the main one, icons included.
class WheelSelectorWidget : public Platform::Behaviour {
public:
    static constexpr Platform::Color HOVER_TINT{0.0f, 234.0f / 255.0f, 1.0f, 1.0f};

    struct Option {
        Platform::Handle<Platform::Button> Button;
        Platform::Handle<Platform::GameObject> Hover;
        Platform::Handle<Platform::Image> Icon;
        Platform::Handle<Core::UI::Hoverable> Hoverable;
    };
    struct Parts {
        Platform::Handle<Platform::Button> MainButton;
        Platform::Handle<Platform::Image> MainIcon;
        Platform::Handle<Platform::GameObject> Container;
        Platform::Handle<Platform::Button> Blocker;
        std::vector<Option> Options;
    };
    WheelSelectorWidget() = default;
    WheelSelectorWidget(const WheelSelectorWidget&) = delete;
    ~WheelSelectorWidget() override { _subscriptions.Dispose(); }

    void SetParts(Parts parts);
    // The icons as the scene sets them: every state for the main option, then each option's state.
    using InjectMethod = Platform::Deps<Services::Addressables::IconLibrary>;
    void Construct(Services::Addressables::IconLibrary& icons);

    Platform::Observable<int> SelectOptionEvent() const { return _selectOption->AsObservable(); }
    int GetSelectedOption() const { return _options.empty() ? 0 : _options.front(); }
    void Show(bool state);
    bool IsShown() const;

protected:
    void Awake() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    void OnOption(size_t index);
    void OnHover(size_t index, bool hovered);

    Parts _parts;
    std::vector<int> _options{0};
    Platform::CompositeDisposable _subscriptions;
    std::unique_ptr<Platform::Subject<int>> _selectOption = std::make_unique<Platform::Subject<int>>();
};

}  // namespace VMR::Core::Scenes::Main::Inventory::UI

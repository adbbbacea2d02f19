/*
 * Declares the popup's view, which is given its scene references by SetParts and its cloning
 * service by Construct. Awake subscribes to the buttons found in the parts, so SetParts has to
 * come before it. The subscriptions point back at this object, which is why it cannot be copied
 * and drops them when it ends.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"

namespace VMR::Platform {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}

namespace VMR::Core::Scenes::Main::Inventory::UI {

class RateWidget;

// The drop-rate popup of a chest: title, description, the three fixed rates and one rate per rarity.
// Its close button and its background hide it.
class ChestRatePopupUIController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::GameObject> Main;
        Platform::Handle<Platform::RectTransform> RateContainer;
        // Source of the rarity rows; switched off in Awake.
        Platform::Handle<RateWidget> RateTemplate;
        Platform::Handle<Platform::Text> Title;
        Platform::Handle<Platform::Text> Description;
        Platform::Handle<Platform::Text> FoilRate;
        Platform::Handle<Platform::Text> StandardRate;
        Platform::Handle<Platform::Text> AltRate;
        Platform::Handle<Platform::Button> CloseButton;
        Platform::Handle<Platform::Button> BackgroundButton;
    };
    // Has to be spelled out: declaring the copy constructor below, even as deleted, suppresses the
    // implicit default one.
    ChestRatePopupUIController() = default;
    ChestRatePopupUIController(const ChestRatePopupUIController&) = delete;
    // Covers a controller destroyed without OnDestroy having run, so no click can reach a dead
    // object.
    ~ChestRatePopupUIController() override { _subscriptions.Dispose(); }
    void SetParts(Parts parts) { _parts = std::move(parts); }

    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    // Keeps a pointer, so the service must outlive its use here; before this call CreateRateWidget
    // returns null.
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    void Show(bool state);
    bool IsShown() const;
    void ClearWidgets();
    // The row is borrowed: it belongs to the popup and must not be used after ClearWidgets.
    RateWidget* CreateRateWidget();
    void SetTitle(const std::string& text);
    void SetDescription(const std::string& text);
    void SetFoilRate(float rate);
    void SetStandardRate(float rate);
    void SetAltRate(float rate);

protected:
    void Awake() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    Parts _parts;
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
    // The clones only, never the template, so ClearWidgets leaves the source for later rows
    // intact.
    std::vector<Platform::Handle<RateWidget>> _widgets;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::Inventory::UI

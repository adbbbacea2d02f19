/*
 * Declares the shared base of fold-out menus: derived classes add their own actions and reach the
 * common parts through _menu. An override of Start, OnDestroy or RemapReferences should call the
 * base version, or the opening button and the container miss that step.
 */
#pragma once

#include "platform/di/Roles.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"

namespace VMR::Platform {
class Button;
class GameObject;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Audio {
class AudioService;
}

namespace VMR::Core::Scenes::Main::NewCollection::UI {

// A button that folds a small menu of actions open and shut.
class NewCollectionBaseRollingMenu : public Platform::Behaviour {
public:
    struct MenuParts {
        Platform::Handle<Platform::Button> OpenRollingMenuButton;
        Platform::Handle<Platform::GameObject> Container;
    };
    NewCollectionBaseRollingMenu() = default;
    // The audio pointer and the subscriptions are not copied: a copy is silent until its own
    // Construct and deaf to clicks until its own Start.
    NewCollectionBaseRollingMenu(const NewCollectionBaseRollingMenu& other) : Behaviour(other), _menu(other._menu) {}
    ~NewCollectionBaseRollingMenu() override { _menuSubscriptions.Dispose(); }
    void SetMenuParts(MenuParts parts) { _menu = std::move(parts); }

    using InjectMethod = Platform::Deps<Services::Audio::AudioService>;
    void Construct(Services::Audio::AudioService& audio) { _audio = &audio; }

    void SwitchMenuState();
    bool IsMenuOpen() const;

protected:
    void Start() override;
    void OnDestroy() override { _menuSubscriptions.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

    MenuParts _menu;

private:
    // Borrowed, and null until Construct is called.
    Services::Audio::AudioService* _audio = nullptr;
    Platform::CompositeDisposable _menuSubscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::UI
